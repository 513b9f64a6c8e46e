/*
 * Recognises a receipt made of drawer lines, closes it and prints it.
 * chiudiEStampaDocumentoCassetto runs two halves in order: chiudiDocumentoCassetto commits the
 * closed lines with their print mark, and only then does inviaDocumentoCassetto use the printer,
 * because paper cannot be rolled back. The amounts read inside the transaction are handed on to
 * the print, so the journal is not read again. A database error in the first half reaches the
 * caller before anything is sent.
 */
#include "closing/drawer_closing.h"

#include "core/db/query.h"
#include "core/db/schema_check.h"
#include "core/db/transazione.h"
#include "core/records/journal_flags.h"
#include "core/records/line_kinds.h"
#include "platform/system/log.h"
#include "printing/print_state.h"
#include "sales/journal.h"

#include <string>

namespace orvella::closing {

using printing::GenereCassetto;

std::optional<GenereCassetto> genereDelTipo(int tiporecord) {
    switch (tiporecord) {
    case records::TipoRecord::rigaPrelievo:
        return GenereCassetto::Prelievo;
    case records::TipoRecord::rigaVersamento:
        return GenereCassetto::Versamento;
    case records::TipoRecord::rigaFondoCassa:
        return GenereCassetto::FondoCassa;
    default:
        return std::nullopt;
    }
}

// The inverse of genereDelTipo; the two must change together. The switch has no default, so a
// compiler can warn of an enumerator left out, and the 0 after it serves a value outside the
// enumerators.
int tipoDelGenere(GenereCassetto genere) {
    switch (genere) {
    case GenereCassetto::Prelievo:
        return records::TipoRecord::rigaPrelievo;
    case GenereCassetto::Versamento:
        return records::TipoRecord::rigaVersamento;
    case GenereCassetto::FondoCassa:
        return records::TipoRecord::rigaFondoCassa;
    }
    return 0;
}

std::optional<GenereCassetto> documentoCassettoPendente(db::Database& db, const Scontrino& s) {
    // Built once, from constants alone; the receipt's year and number are bound. The sum counts
    // the lines that meet both flag conditions, and coalesce covers an empty receipt, where it
    // would be null.
    static const std::string sql =
        std::string("SELECT count(*), coalesce(sum(") + records::FlagMovimenti::sqlPendente +
        " AND " + records::FlagMovimenti::sqlNeAnnullataNeSospesa +
        "), 0), min(tiporecord), max(tiporecord) FROM movimenti WHERE bnumer = ? AND bannoc = ?";
    db::Query q(db, sql, {s.bnumer, s.bannoc});
    if (!q.next())
        return std::nullopt;
    const auto righe = q.valore(0).intero();
    // Three lines with one closed compare 2 with 3, and kinds 19 and 20 give a minimum of 19 and a
    // maximum of 20: neither is a drawer document. The count is tested first because the minimum
    // and maximum are null without lines. A pending receipt of sales of a single kind gets past
    // this test and is turned away by genereDelTipo.
    if (righe == 0 || q.valore(1).intero() != righe || q.valore(2).intero() != q.valore(3).intero())
        return std::nullopt;
    return genereDelTipo(static_cast<int>(q.valore(2).intero()));
}

namespace {

// A table name cannot be a bound parameter, so it is joined into the SQL: pass only literals, as
// the callers here do. Amounts are appended to what importi already holds.
void leggiImporti(db::Database& db, const char* giornale, const Scontrino& s,
                  std::vector<std::int64_t>& importi) {
    db::Query righe(db,
                    std::string("SELECT prezzo FROM ") + giornale +
                        " WHERE bnumer = ? AND bannoc = ? ORDER BY bns",
                    {s.bnumer, s.bannoc});
    while (righe.next())
        importi.push_back(righe.valore(0).centesimi());
}

} // namespace

std::vector<std::int64_t> importiDocumento(db::Database& db, const Scontrino& s) {
    std::vector<std::int64_t> importi;
    leggiImporti(db, "movimenti", s, importi);
    // venmo is read only when movimenti gave no line, so amounts of the two journals never mix.
    // The table is looked for first because a query on a missing one would fail.
    if (importi.empty() && db::haTabella(db, "venmo"))
        leggiImporti(db, "venmo", s, importi);
    return importi;
}

std::vector<std::int64_t> chiudiDocumentoCassetto(db::Database& db,
                                                  const DatiDocumentoCassetto& d) {
    db::Transazione transazione(db);
    std::vector<std::int64_t> importi;
    leggiImporti(db, "movimenti", d.scontrino, importi);
    // This closes the receipt's lines whatever their kind, so the caller must already know that it
    // is a drawer document.
    segnaStampato(db, d.scontrino);
    // The state is saved even for a document without lines; only the print mark below depends on
    // having some.
    sales::salvaStatoScontrino(db, d.codutente, QStringLiteral("C"));
    if (!importi.empty())
        printing::segnaDaStampare(
            db, d.codutente,
            {.bannoc = d.scontrino.bannoc, .bnumer = d.scontrino.bnumer, .cassetto = d.genere});
    transazione.commit();
    return importi;
}

printing::Esito inviaDocumentoCassetto(db::Database& db, const DatiDocumentoCassetto& d,
                                       const std::vector<std::int64_t>& importi,
                                       const printing::Stampante& stampante) {
    const printing::DocumentoCassetto documento{.importi = importi,
                                                .operatore = d.operatore,
                                                .nrcassa = d.nrcassa,
                                                .bnumer = d.scontrino.bnumer,
                                                .largScontrino = stampante.largScontrino,
                                                .azienda = d.azienda};
    const printing::Esito esito = printing::stampaDocumentoCassetto(stampante, d.genere, documento);
    try {
        // Called after a failed send as well as a good one, since the outcome decides what becomes
        // of the mark. An error let through here would cost the caller the result of a print
        // already made.
        printing::registraInviato(db, d.codutente, d.scontrino.bannoc, d.scontrino.bnumer, esito);
    } catch (const db::Errore& e) {
        // The send is over whatever the mark says; the panel may then offer a
        // document that went out, and the operator checks the paper.
        system::registra(QStringLiteral("stato della stampa del documento %1 non registrato: %2")
                             .arg(d.scontrino.bnumer)
                             .arg(e.messaggio()));
    }
    return esito;
}

EsitoDocumentoCassetto chiudiEStampaDocumentoCassetto(db::Database& db,
                                                      const DatiDocumentoCassetto& d,
                                                      const printing::Stampante& stampante) {
    EsitoDocumentoCassetto esito;
    esito.importi = chiudiDocumentoCassetto(db, d);
    if (esito.importi.empty())
        return esito;
    esito.stampa = inviaDocumentoCassetto(db, d, esito.importi, stampante);
    return esito;
}

} // namespace orvella::closing
