/*
 * Remembers in three tables what printing needs between one attempt and the next: the points of a
 * receipt, the documents still to print, and whether a receipt was cut off. A document is marked
 * with segnaDaStampare, and the outcome of sending it later removes the mark or flags it as
 * failed. The cut-off flag belongs to a codutente, not to a document, and stays until a receipt or
 * an unlocking succeeds. Where a table does not exist, its reads give empty results and its writes
 * do nothing.
 */
#include "printing/print_state.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_check.h"

namespace orvella::printing {

namespace {

// These names serve the table checks only. The SQL texts spell the tables out again, so a renamed
// table must be changed in both places.
constexpr const char* punti = "punti_scontrino";
constexpr const char* stato = "stato_stampa";
constexpr const char* segni = "documenti_da_stampare";

// The kind of a marked document as the table keeps it: "S" a fiscal receipt,
// "P" a withdrawal, "V" a deposit, "F" a float.
const char* codiceDelGenere(const std::optional<GenereCassetto>& cassetto) {
    if (!cassetto)
        return "S";
    switch (*cassetto) {
    case GenereCassetto::Prelievo:
        return "P";
    case GenereCassetto::Versamento:
        return "V";
    case GenereCassetto::FondoCassa:
        return "F";
    }
    return "S";
}

// Reverses codiceDelGenere by trying each drawer kind, so the letters are written in one place; a
// new kind must join this list. "P" gives Prelievo, while "S" and any unknown code give none,
// which callers read as a fiscal receipt.
std::optional<GenereCassetto> genereDelCodice(const QString& codice) {
    for (const GenereCassetto g :
         {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa})
        if (codice == QLatin1String(codiceDelGenere(g)))
            return g;
    return std::nullopt;
}

// Inserts the row when this codutente has none yet. It does not check that the table exists, so
// the caller must have done so.
void segnaTroncato(db::Database& db, int codutente) {
    db.exec("INSERT INTO stato_stampa (codutente, troncato) VALUES (?, 1)"
            " ON CONFLICT (codutente) DO UPDATE SET troncato = 1",
            {codutente});
}

} // namespace

void registraPunti(db::Database& db, int bannoc, int bnumer,
                   const std::optional<PuntiRegistrati>& p) {
    if (!db::haTabella(db, punti))
        return;
    // Recording a receipt without points removes an earlier row, so old points cannot come back
    // with it.
    if (!p) {
        db.exec("DELETE FROM punti_scontrino WHERE bannoc = ? AND bnumer = ?", {bannoc, bnumer});
        return;
    }
    // A second recording replaces the figures and does not add to them: 10 points recorded twice
    // stay 10. A missing balance is stored as null.
    db.exec(
        "INSERT INTO punti_scontrino (bannoc, bnumer, guadagnati, usati, saldo)"
        " VALUES (?, ?, ?, ?, ?) ON CONFLICT (bannoc, bnumer) DO UPDATE SET"
        " guadagnati = excluded.guadagnati, usati = excluded.usati, saldo = excluded.saldo",
        {bannoc, bnumer, p->guadagnati, p->usati, p->saldo ? db::Valore(*p->saldo) : db::Valore()});
}

// None means either no row or no table; the caller cannot tell which.
std::optional<PuntiRegistrati> puntiRegistrati(db::Database& db, int bannoc, int bnumer) {
    if (!db::haTabella(db, punti))
        return std::nullopt;
    db::Query q(db,
                "SELECT guadagnati, usati, saldo FROM punti_scontrino WHERE bannoc = ? AND "
                "bnumer = ?",
                {bannoc, bnumer});
    if (!q.next())
        return std::nullopt;
    PuntiRegistrati r{q.valore(0).intero(), q.valore(1).intero(), std::nullopt};
    // A null balance stays none, so it is not mistaken for a balance of 0.
    if (!q.valore(2).isNull())
        r.saldo = q.valore(2).reale();
    return r;
}

StatoStampa leggiStatoStampa(db::Database& db, int codutente) {
    StatoStampa s;
    // Read before the test on the other table, so the marked documents are returned even where
    // stato_stampa does not exist.
    s.daStampare = documentiDaStampare(db, codutente);
    if (!db::haTabella(db, stato))
        return s;
    s.troncato =
        db.valore("SELECT troncato FROM stato_stampa WHERE codutente = ?", {codutente}).intero() !=
        0;
    return s;
}

std::vector<DocumentoDaStampare> documentiDaStampare(db::Database& db, int codutente) {
    std::vector<DocumentoDaStampare> documenti;
    if (!db::haTabella(db, segni))
        return documenti;
    db::Query q(db,
                "SELECT bannoc, bnumer, documento, fallito FROM documenti_da_stampare"
                " WHERE codutente = ? ORDER BY ordine",
                {codutente});
    while (q.next()) {
        documenti.push_back({.bannoc = static_cast<int>(q.valore(0).intero()),
                             .bnumer = static_cast<int>(q.valore(1).intero()),
                             .cassetto = genereDelCodice(q.valore(2).testo()),
                             .fallito = q.valore(3).intero() != 0});
    }
    return documenti;
}

void segnaDaStampare(db::Database& db, int codutente, const DocumentoDaStampare& d) {
    if (!db::haTabella(db, segni))
        return;
    // Marking a document again clears its failure and updates its kind, but leaves ordine alone,
    // so it keeps its place in the list. The fallito of d is ignored: a mark starts as not failed.
    db.exec("INSERT INTO documenti_da_stampare (codutente, bannoc, bnumer, documento, fallito)"
            " VALUES (?, ?, ?, ?, 0)"
            " ON CONFLICT (codutente, bannoc, bnumer) DO UPDATE SET fallito = 0,"
            " documento = excluded.documento",
            {codutente, d.bannoc, d.bnumer, codiceDelGenere(d.cassetto)});
}

void registraInviato(db::Database& db, int codutente, int bannoc, int bnumer, const Esito& esito) {
    // Success needs no table check here because togliSegno makes its own.
    if (esito.riuscito()) {
        togliSegno(db, codutente, bannoc, bnumer);
        return;
    }
    if (!db::haTabella(db, segni))
        return;
    // An update and not an insert: a failed document that was never marked does not enter the
    // list.
    db.exec("UPDATE documenti_da_stampare SET fallito = 1"
            " WHERE codutente = ? AND bannoc = ? AND bnumer = ?",
            {codutente, bannoc, bnumer});
}

void togliSegno(db::Database& db, int codutente, int bannoc, int bnumer) {
    if (!db::haTabella(db, segni))
        return;
    db.exec("DELETE FROM documenti_da_stampare WHERE codutente = ? AND bannoc = ? AND bnumer = ?",
            {codutente, bannoc, bnumer});
}

// Settles the document's mark first, then the cut-off flag, which has three cases: success clears
// it, a cut-off sets it, and any other failure leaves it alone. If a receipt is cut off and the
// retry cannot open the port, the flag stays 1, since the retry says nothing about the receipt
// left open.
void registraScontrinoInviato(db::Database& db, int codutente, int bannoc, int bnumer,
                              const Esito& esito) {
    registraInviato(db, codutente, bannoc, bnumer, esito);
    if (!db::haTabella(db, stato))
        return;
    if (esito.riuscito()) {
        db.exec("UPDATE stato_stampa SET troncato = 0 WHERE codutente = ?", {codutente});
    } else if (esito.troncato) {
        segnaTroncato(db, codutente);
    }
}

// Only a successful outcome clears the flag. The marks of the documents still to print are not
// touched.
void registraSblocco(db::Database& db, int codutente, const Esito& esito) {
    if (!db::haTabella(db, stato) || !esito.riuscito())
        return;
    db.exec("UPDATE stato_stampa SET troncato = 0 WHERE codutente = ?", {codutente});
}

} // namespace orvella::printing
