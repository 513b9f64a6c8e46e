/*
 * Reads closed receipts back from the journal tables: the archive's list with its totals, the
 * operators to choose from, and the lines, caption and copy data of one receipt. The two list
 * functions take no database: they fill a DatiStatoElenco with select, filter and order. The
 * others query at once. condizione gives the list and its totals the same filter, while
 * delloScontrino and valoriChiave together pick out one receipt.
 */
#include "closing/receipt_archive_db.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_check.h"
#include "core/records/line_kinds.h"
#include "customers/card_holder.h"

#include <string>

namespace orvella::closing {

namespace {

using records::Giornale;

// The condition of the listed receipts and its values; without WHERE.
struct Condizione {
    QString testo;
    db::Parametri parametri;
};

// Values are added in the order of their question marks, operator before day. totaliArchivio binds
// the same parametri to a text of its own, so a change of order or a new condition here must be
// matched there.
Condizione condizione(const FiltroArchivio& f) {
    Condizione c{QStringLiteral("tiporecord = %1").arg(records::TipoRecord::rigaTotale), {}};
    if (f.operatore) {
        c.testo += QStringLiteral(" AND operatore = ?");
        c.parametri.emplace_back(*f.operatore);
    }
    if (f.giorno) {
        c.testo += QStringLiteral(" AND bdator = ?");
        c.parametri.emplace_back(*f.giorno);
    }
    return c;
}

// The lines of one receipt.
constexpr const char* delloScontrino = "bdator = ? AND progressivo = ?";

db::Parametri valoriChiave(const records::ChiaveRistampa& k) {
    return {k.giorno, k.progressivo};
}

// Expects a select of two aggregates, the count first and the cents second, which gives one row
// even when nothing matches.
TotaliArchivio leggiTotali(db::Database& db, const std::string& sql,
                           const db::Parametri& parametri) {
    db::Query q(db, sql, parametri);
    TotaliArchivio t;
    if (q.next()) {
        t.scontrini = q.valore(0).intero();
        t.centesimi = q.valore(1).intero();
    }
    return t;
}

} // namespace

// Returns one of two fixed names, which is why the callers can join it into the SQL text, where a
// table name cannot be bound.
const char* tabellaGiornale(Giornale giornale) {
    return giornale == Giornale::Chiusure ? "venmo" : "movimenti";
}

void impostaElencoScontrini(db::DatiStatoElenco& stato, const FiltroArchivio& filtro) {
    // The operator is shown by name where commessi has the code.
    stato.sqlSelect = QStringLiteral("SELECT bnumer AS Nr, bdator AS Data, bora AS Ora, "
                                     "coalesce((SELECT rtrim(c.dsccommesso) FROM commessi c "
                                     "WHERE c.codcommesso = m.operatore), m.operatore) AS "
                                     "CodCommesso, prezzo AS Totale, progressivo AS "
                                     "Progressivo FROM %1 m ")
                          .arg(QLatin1String(tabellaGiornale(filtro.giornale)));
    const Condizione c = condizione(filtro);
    db::impostaFiltro(stato, c.testo, c.parametri);
    // The time of day alone orders the list; the line's place only keeps
    // receipts of the same time in one order from page to page.
    stato.sqlOrder = QStringLiteral(" ORDER BY bora DESC, m.rowid DESC");
}

// Example: 1001 cents over 2 receipts give quoto 500 and resto 1; doppio 2 reaches 2, so the
// result is 501. 1000 cents over 3 leave resto 1; doppio 2 stays below 3 and 333 stands.
std::int64_t TotaliArchivio::media() const {
    if (scontrini <= 0)
        return 0;
    // Whole cents, an exact half away from zero, without a double between.
    const std::int64_t quoto = centesimi / scontrini;
    const std::int64_t resto = centesimi % scontrini;
    // The remainder takes the sign of centesimi, so the sign is dropped before comparing; -1001
    // over 2 then gives -501.
    const std::int64_t doppio = resto < 0 ? -2 * resto : 2 * resto;
    return doppio >= scontrini ? quoto + (centesimi < 0 ? -1 : 1) : quoto;
}

TotaliArchivio totaliArchivio(db::Database& db, const FiltroArchivio& filtro) {
    const Condizione c = condizione(filtro);
    // Both tables must pass the check, even when a day is given and somme_archivio alone would be
    // read; otherwise the journal itself is summed.
    if (filtro.giornale == Giornale::Chiusure && db::sommeTenute(db, "somme_archivio", "venmo") &&
        db::sommeTenute(db, "somme_archivio_operatori", "somme_archivio")) {
        // Without a day, the sums of every day by operator: one row an
        // operator, however many days the archive holds.
        std::string sql = "SELECT coalesce(sum(scontrini), 0), coalesce(sum(centesimi), 0) FROM ";
        // The constant condition lets either filter follow with AND. The text of c is not used
        // here, since its kind test is written for journal lines.
        sql +=
            filtro.giorno ? "somme_archivio WHERE 1 = 1" : "somme_archivio_operatori WHERE 1 = 1";
        if (filtro.operatore)
            sql += " AND operatore = ?";
        if (filtro.giorno)
            sql += " AND bdator = ?";
        return leggiTotali(db, sql, c.parametri);
    }
    // Each price is rounded to cents before the sum: 19.99 * 100 is 1998.9999999999998 as a
    // double, which a bare cast would cut to 1998. A total line without a price adds 0 and is
    // still counted.
    return leggiTotali(db,
                       std::string("SELECT count(*), coalesce(sum(CAST(round(coalesce(prezzo, 0)"
                                   " * 100) AS INTEGER)), 0) FROM ") +
                           tabellaGiornale(filtro.giornale) + " WHERE " + c.testo.toStdString(),
                       c.parametri);
}

std::vector<OperatoreArchivio> operatoriArchivio(db::Database& db) {
    std::vector<OperatoreArchivio> operatori;
    db::Query q(db, "SELECT codcommesso, dsccommesso FROM commessi ORDER BY dsccommesso, "
                    "codcommesso");
    while (q.next()) {
        QString nome = q.valore(1).testo();
        while (nome.endsWith(u' '))
            nome.chop(1);
        operatori.push_back({static_cast<int>(q.valore(0).intero()), nome});
    }
    return operatori;
}

void impostaRigheScontrino(db::DatiStatoElenco& stato, const records::ChiaveRistampa& chiave) {
    stato.sqlSelect = QStringLiteral("SELECT eanrig AS Codice, descrizione AS Descrizione, "
                                     "quantita AS Quantita, prezzo AS Prezzo, totrig AS TotRig "
                                     "FROM %1 ")
                          .arg(QLatin1String(tabellaGiornale(chiave.giornale)));
    db::impostaFiltro(stato, QString::fromLatin1(delloScontrino), valoriChiave(chiave));
    stato.sqlOrder = QStringLiteral(" ORDER BY bns, rowid");
}

// Number and card come from the same line, the first in the order of the viewer's grid. Each early
// return hands back what is known so far: without a card the number stands alone.
TestataScontrino testataScontrino(db::Database& db, const records::ChiaveRistampa& chiave) {
    TestataScontrino t;
    db::Query prima(db,
                    std::string("SELECT bnumer, tessera FROM ") + tabellaGiornale(chiave.giornale) +
                        " WHERE " + delloScontrino + " ORDER BY bns, rowid LIMIT 1",
                    valoriChiave(chiave));
    if (!prima.next())
        return t;
    if (!prima.valore(0).isNull())
        t.bnumer = static_cast<int>(prima.valore(0).intero());
    const db::Valore tessera = prima.valore(1);
    if (tessera.isNull())
        return t;
    if (const auto titolare = customers::titolareTessera(db, tessera.testo()))
        t.parteCliente = QStringLiteral(" - Cliente: ") + titolare->cognome.trimmed() + u' ' +
                         titolare->nome.trimmed();
    return t;
}

printing::RistampaScontrino ristampaScontrino(db::Database& db,
                                              const records::ChiaveRistampa& chiave) {
    printing::RistampaScontrino r;
    db::Query righe(db,
                    std::string("SELECT tiporecord, quantita, prezzo, totrig, descrizione,"
                                " numcassa, bnumer, EXISTS (SELECT 1 FROM commessi c WHERE"
                                " c.codcommesso = m.operatore), (SELECT c.dsccommesso FROM"
                                " commessi c WHERE c.codcommesso = m.operatore) FROM ") +
                        tabellaGiornale(chiave.giornale) + " m WHERE " + delloScontrino +
                        " ORDER BY bns, rowid",
                    valoriChiave(chiave));
    auto numero = [](const db::Valore& v) {
        return v.isNull() ? std::nullopt : std::optional<double>(v.reale());
    };
    while (righe.next()) {
        printing::RigaRistampa riga;
        riga.tiporecord = static_cast<int>(righe.valore(0).intero());
        riga.quantita = righe.valore(1).reale();
        riga.prezzo = righe.valore(2).centesimi();
        riga.totrig = righe.valore(3).centesimi();
        riga.descrizione = righe.valore(4).testo();
        riga.numcassa = numero(righe.valore(5));
        riga.bnumer = numero(righe.valore(6));
        // The EXISTS column tells a missing commessi row, which leaves operatore unset, from a row
        // whose name is null.
        if (righe.valore(7).intero() != 0)
            riga.operatore = righe.valore(8).testo();
        r.righe.push_back(std::move(riga));
    }
    return r;
}

} // namespace orvella::closing
