#include "catalogue/articles_db.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/sql_testo.h"
#include "core/db/transazione.h"
#include "core/format/typed_text.h"

namespace orvella::catalogue {

namespace {

const QString ordineDescrizione = QStringLiteral(" ORDER BY codean.desart");

std::optional<double> reale(const db::Valore& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.reale());
}

std::optional<int> intero(const db::Valore& v) {
    return v.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(v.intero()));
}

db::Valore oNull(const std::optional<double>& v) {
    return v ? db::Valore(*v) : db::Valore();
}

db::Valore oNull(const std::optional<int>& v) {
    return v ? db::Valore(*v) : db::Valore();
}

QString contiene(const QString& testo) {
    return QStringLiteral("%") + db::likeLetterale(testo) + QStringLiteral("%");
}

// The runs of three characters of `testo` that the index is asked for: a
// code's last three (codes are padded with zeros in front), a description's
// first and last; the index's candidates are those that hold all. Each run
// asked costs a look-up in every part of a large index, and a candidate the
// runs let through is only tested on its text: two runs at the ends of a
// description already leave few.
QStringList trigrammi(const char* campo, const QString& testo) {
    QStringList tutti;
    for (qsizetype i = 0; i + 3 <= testo.size(); ++i)
        if (!tutti.contains(testo.mid(i, 3)))
            tutti << testo.mid(i, 3);
    if (QLatin1String(campo) == QLatin1String("eanare")) {
        return tutti.size() <= 3 ? tutti : tutti.mid(tutti.size() - 3);
    }
    if (tutti.size() <= 2) {
        return tutti;
    }
    return {tutti.first(), tutti.last()};
}

QString frase(const QString& testo) {
    QString f = testo;
    f.replace(u'"', QStringLiteral("\"\""));
    return u'"' + f + u'"';
}

// Candidates beyond these many make the plain test the quicker road (one
// read of the catalogue, and the first page found at once in description
// order among so many).
constexpr int candidatiMassimi = 20000;

// "The field holds the text", found literally and without regard to letter
// case (accented capitals included). A whole code is its key. With the text
// index and a text of three characters or more (the index's runs), the
// candidates come from the index unless they are too many; each is tested on
// its own field, so the rows are always those of the plain test (the index
// folds case at least as widely as the test does, so it misses none).
Condizione contieneTesto(db::Database& db, const char* campo, const QString& testo) {
    const QString prova =
        db::condizioneContiene(QStringLiteral("codean.") + QLatin1String(campo), testo);
    if (QLatin1String(campo) == QLatin1String("eanare") && testo.size() >= lunghezzaCodice) {
        return {QStringLiteral("codean.eanare = ? AND ") + prova, {testo, contiene(testo)}};
    }
    // The index's runs are of three characters: a character outside the
    // basic plane (two in the text) would split them.
    if (testo.size() < 3 || testo.toUcs4().size() != testo.size() || !indiceTesto(db)) {
        return {prova, {contiene(testo)}};
    }
    QStringList termini;
    for (const QString& t : trigrammi(campo, testo))
        termini << frase(t);
    const QString domanda = QLatin1String(campo) + QStringLiteral(" : (") +
                            termini.join(QStringLiteral(" AND ")) + u')';
    if (!db.valore("SELECT rowid FROM codean_testo WHERE codean_testo MATCH ? LIMIT 1 OFFSET ?",
                   {domanda, candidatiMassimi})
             .isNull()) {
        return {prova, {contiene(testo)}};
    }
    return {QStringLiteral("codean.rowid IN (SELECT rowid FROM codean_testo WHERE codean_testo"
                           " MATCH ?) AND ") +
                prova,
            {domanda, contiene(testo)}};
}

db::Ricerca ricercaTesto(db::Database& db, const char* campo, const QString& testo,
                         const QString& ordine) {
    Condizione c = contieneTesto(db, campo, testo);
    return {c.sql, std::move(c.parametri), ordine};
}

} // namespace

std::optional<QString> codiceNuovoArticolo(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.size() > lunghezzaCodice || !format::soloCifre(t)) {
        return std::nullopt;
    }
    return t.rightJustified(lunghezzaCodice, u'0');
}

std::optional<Articolo> leggiArticolo(db::Database& db, const QString& eanare) {
    db::Query q(db,
                "SELECT eanare, desart, przpub, ivart, codrep, tipart, valore_app, numpro,"
                " qtaEntrata, qtaUscita, giacenza FROM codean WHERE eanare = ?",
                {eanare});
    if (!q.next()) {
        return std::nullopt;
    }
    Articolo a;
    a.eanare = q.valore(0).testo();
    a.desart = q.valore(1).testo();
    if (!q.valore(2).isNull()) {
        a.przpub = q.valore(2).centesimi();
    }
    a.ivart = intero(q.valore(3));
    a.codrep = intero(q.valore(4));
    a.tipart = intero(q.valore(5));
    a.valore_app = reale(q.valore(6));
    a.numpro = intero(q.valore(7));
    a.qtaEntrata = reale(q.valore(8));
    a.qtaUscita = reale(q.valore(9));
    a.giacenza = reale(q.valore(10));
    return a;
}

bool articoloEsiste(db::Database& db, const QString& eanare) {
    return !db.valore("SELECT 1 FROM codean WHERE eanare = ?", {eanare}).isNull();
}

EsitoScrittura salvaArticolo(db::Database& db, const Articolo& a, bool nuovo) {
    const db::Parametri campi = {a.desart.left(lunghezzaDescrizione),
                                 db::Valore::daCentesimi(a.przpub.value_or(0)),
                                 a.ivart.value_or(0),
                                 oNull(a.codrep),
                                 oNull(a.tipart),
                                 a.valore_app.value_or(0),
                                 oNull(a.qtaEntrata),
                                 oNull(a.qtaUscita),
                                 oNull(a.giacenza),
                                 a.eanare};
    if (!nuovo && db.exec("UPDATE codean SET desart = ?, przpub = ?, ivart = ?, codrep = ?,"
                          " tipart = ?, valore_app = ?, qtaEntrata = ?, qtaUscita = ?,"
                          " giacenza = ?, pezzi_app = 0 WHERE eanare = ?",
                          campi) > 0) {
        return EsitoScrittura::Scritta;
    }
    // A new article, or one that went while its detail was open.
    try {
        db.exec("INSERT INTO codean (desart, przpub, ivart, codrep, tipart, valore_app,"
                " qtaEntrata, qtaUscita, giacenza, eanare, pezzi_app)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                campi);
    } catch (const db::ChiaveDuplicata&) {
        return EsitoScrittura::ChiaveEsistente;
    }
    return EsitoScrittura::Scritta;
}

std::optional<OffertaArticolo> leggiOfferta(db::Database& db, int offerta) {
    db::Query q(db,
                "SELECT descrizione, data_inizio, data_fine, prezzo, sconto FROM offerte"
                " WHERE offerta = ?",
                {offerta});
    if (!q.next()) {
        return std::nullopt;
    }
    OffertaArticolo o;
    o.descrizione = q.valore(0).testo();
    if (!q.valore(1).isNull()) {
        o.dataInizio = q.valore(1).data();
    }
    if (!q.valore(2).isNull()) {
        o.dataFine = q.valore(2).data();
    }
    if (!q.valore(3).isNull()) {
        o.prezzo = q.valore(3).centesimi();
    }
    o.sconto = reale(q.valore(4));
    return o;
}

UsoArticolo usoArticolo(db::Database& db, const QString& eanare) {
    UsoArticolo uso;
    // A sale line carries the article's code as it stands (13 characters).
    uso.righeAperte = db.valore("SELECT count(*) FROM movimenti WHERE eanrig = ?"
                                " AND tiporecord IN (3, 21) AND bflag3 = 'P'"
                                " AND (bflag1 IS NULL OR bflag1 <> 'A')",
                                {eanare})
                          .intero();
    db::Query q(db,
                "SELECT codean.numpro, offerte.descrizione FROM codean"
                " LEFT JOIN offerte ON offerte.offerta = codean.numpro WHERE codean.eanare = ?",
                {eanare});
    if (q.next()) {
        uso.offerta = static_cast<int>(q.valore(0).intero());
        uso.descrizioneOfferta = q.valore(1).testo();
    }
    return uso;
}

bool cancellaArticolo(db::Database& db, const QString& eanare) {
    return db.exec("DELETE FROM codean WHERE eanare = ?", {eanare}) > 0;
}

bool indiceTesto(db::Database& db) {
    return !db.valore("SELECT 1 FROM sqlite_master WHERE name = 'codean_testo'").isNull();
}

Condizione condizioneFiltro(db::Database& db, const FiltroArticoli& filtro) {
    QStringList parti;
    Condizione c;
    const auto aggiungi = [&](const Condizione& parte) {
        parti << parte.sql;
        c.parametri.insert(c.parametri.end(), parte.parametri.begin(), parte.parametri.end());
    };
    if (const QString codice = filtro.codice.trimmed(); !codice.isEmpty()) {
        aggiungi(contieneTesto(db, "eanare", codice));
    }
    if (const QString descrizione = filtro.descrizione.trimmed(); !descrizione.isEmpty()) {
        aggiungi(contieneTesto(db, "desart", descrizione));
    }
    if (filtro.reparto) {
        parti << QStringLiteral("codean.codrep = ?");
        c.parametri.emplace_back(*filtro.reparto);
    }
    if (filtro.tipo) {
        parti << QStringLiteral("codean.tipart = ?");
        c.parametri.emplace_back(*filtro.tipo);
    }
    c.sql = parti.join(QStringLiteral(" AND "));
    return c;
}

bool esistonoArticoli(db::Database& db, const Condizione& condizione) {
    const QString sql =
        QStringLiteral("SELECT 1 FROM codean") +
        (condizione.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizione.sql) +
        QStringLiteral(" LIMIT 1");
    return !db.valore(sql.toStdString(), condizione.parametri).isNull();
}

std::optional<db::Ricerca> ricercaArticoli(db::Database& db, CampoRicerca campo,
                                           const QString& testo, bool taglia) {
    switch (campo) {
    case CampoRicerca::codice:
        if (testo.isEmpty()) {
            return std::nullopt;
        }
        return ricercaTesto(db, "eanare", testo, ordineDescrizione);
    case CampoRicerca::reparto:
        if (testo.trimmed().isEmpty()) {
            // No order of its own: the table's keeps the paging steady.
            return db::Ricerca{{}, {}, QStringLiteral(" ORDER BY codean.rowid")};
        }
        return db::Ricerca{
            QStringLiteral("codean.codrep IN (SELECT reparto FROM reparti WHERE ") +
                db::condizioneContiene(QStringLiteral("reparti.descrizione"), testo) + u')',
            {contiene(testo)},
            QStringLiteral(" ORDER BY codean.codrep, codean.desart")};
    case CampoRicerca::descrizione:
        if (testo.isEmpty()) {
            return db::Ricerca{{}, {}, ordineDescrizione};
        }
        return ricercaTesto(db, "desart", taglia ? testo.trimmed() : testo, ordineDescrizione);
    }
    return std::nullopt;
}

std::optional<OffertaPrecedente> inserisciInOfferta(db::Database& db, const QString& eanare,
                                                    int offerta) {
    db::Transazione t(db);
    OffertaPrecedente prima;
    {
        db::Query q(db, "SELECT numpro FROM codean WHERE eanare = ?", {eanare});
        if (!q.next()) {
            return std::nullopt;
        }
        prima.numpro = intero(q.valore(0));
    }
    db.exec("UPDATE codean SET numpro = ? WHERE eanare = ?", {offerta, eanare});
    t.commit();
    return prima;
}

} // namespace orvella::catalogue
