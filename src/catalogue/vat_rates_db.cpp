/*
 * Reads, checks, writes and deletes the rows of aliquote. The detail's texts go through
 * controllaAliquota first; percentualeDigitata expects a percent that passed there, and its value
 * belongs in the Aliquota given to salvaAliquota. A missing percent travels as an empty optional
 * and is stored as Null, so it stays apart from a rate of 0.
 */
#include "catalogue/vat_rates_db.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"

#include <QRegularExpression>

namespace orvella::catalogue {

namespace {

db::Valore percento(const std::optional<double>& perce) {
    return perce ? db::Valore(*perce) : db::Valore();
}

// A code already in the table leaves here as db::ChiaveDuplicata; salvaAliquota turns it into
// ChiaveEsistente for a new rate.
void inserisci(db::Database& db, const Aliquota& a) {
    db.exec("INSERT INTO aliquote (codali, dscaliquo, dscbreve, perce) VALUES (?, ?, ?, ?)",
            {a.codali, a.dscaliquo, a.dscbreve, percento(a.perce)});
}

} // namespace

std::optional<Aliquota> leggiAliquota(db::Database& db, const QString& codali) {
    db::Query q(db, "SELECT codali, dscaliquo, dscbreve, perce FROM aliquote WHERE codali = ?",
                {codali});
    if (!q.next()) {
        return std::nullopt;
    }
    Aliquota a{q.valore(0).testo(), q.valore(1).testo(), q.valore(2).testo(), std::nullopt};
    if (!q.valore(3).isNull()) {
        a.perce = q.valore(3).reale();
    }
    return a;
}

EsitoScrittura salvaAliquota(db::Database& db, const Aliquota& a, bool nuova) {
    if (nuova) {
        try {
            inserisci(db, a);
        } catch (const db::ChiaveDuplicata&) {
            return EsitoScrittura::ChiaveEsistente;
        }
        return EsitoScrittura::Scritta;
    }
    // The count of changed rows decides: 0 means that no rate has this code any more. The code
    // itself is only the search key here and is not changed.
    if (db.exec("UPDATE aliquote SET dscaliquo = ?, dscbreve = ?, perce = ? WHERE codali = ?",
                {a.dscaliquo, a.dscbreve, percento(a.perce), a.codali}) == 0) {
        inserisci(db, a); // it went while its detail was open: it comes back as typed
    }
    return EsitoScrittura::Scritta;
}

Cancellazione cancellaAliquota(db::Database& db, const QString& codali) {
    Cancellazione c;
    c.articoli = db.valore("SELECT count(*) FROM codean WHERE ivart = ?", {codali}).intero();
    c.reparti = db.valore("SELECT count(*) FROM reparti WHERE iva = ?", {codali}).intero();
    // Both counts are taken before the decision, so InUso carries the articles and the departments
    // together.
    if (c.articoli > 0 || c.reparti > 0) {
        c.esito = Cancellazione::Esito::InUso;
        return c;
    }
    c.esito = db.exec("DELETE FROM aliquote WHERE codali = ?", {codali}) > 0
                  ? Cancellazione::Esito::Cancellata
                  : Cancellazione::Esito::NonTrovata;
    return c;
}

std::vector<std::pair<QString, QString>> aliquotePerDescrizione(db::Database& db) {
    std::vector<std::pair<QString, QString>> righe;
    db::Query q(db, "SELECT codali, dscaliquo FROM aliquote ORDER BY dscaliquo, codali");
    while (q.next()) {
        righe.emplace_back(q.valore(0).testo(), q.valore(1).testo());
    }
    return righe;
}

std::optional<ErroreAliquota> controllaAliquota(const QString& codice, const QString& descrizione,
                                                const QString& percentuale) {
    static const QRegularExpression dueCifre(QStringLiteral("^[0-9]{2}$"));
    // Lets "4.5", "4.", ".5" and "+4" through; refuses an empty text, a lone "." and "4,5".
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    // The pattern sees the trimmed code, the length test the raw one: " 22" fits the pattern but
    // has three characters and is refused, so a code that passes has no blanks to be stored with.
    if (!dueCifre.match(codice.trimmed()).hasMatch() || codice.size() != 2) {
        return ErroreAliquota{CampoAliquota::Codice,
                              QStringLiteral("ATTENZIONE!!! Il codice deve essere numerico ...")};
    }
    if (codice == QLatin1String("00")) {
        return ErroreAliquota{
            CampoAliquota::Codice,
            QStringLiteral(
                "ATTENZIONE!!! Il codice 00 non è ammesso: indica nessuna aliquota ...")};
    }
    if (descrizione.trimmed().isEmpty()) {
        return ErroreAliquota{
            CampoAliquota::Descrizione,
            QStringLiteral("ATTENZIONE!!! La Descrizione deve essere inserita...")};
    }
    const QString p = percentuale.trimmed();
    // The pattern allows a sign, so negative values are refused here: "-1" fails, "-0" passes.
    // There is no upper limit.
    if (!numero.match(p).hasMatch() || format::numeroIniziale(p) < 0) {
        return ErroreAliquota{
            CampoAliquota::Percentuale,
            QStringLiteral("ATTENZIONE!!! La percentuale deve essere inserita ...")};
    }
    return std::nullopt;
}

double percentualeDigitata(const QString& percentuale) {
    return format::numeroIniziale(percentuale.trimmed()) + 0.0; // "-0" is 0
}

QString testoPercentuale(double perce) {
    return format::testoQuantita(perce);
}

} // namespace orvella::catalogue
