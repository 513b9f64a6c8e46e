/*
 * Finds the marked documents whose lines are gone and sends a remaining one to the writer it
 * needs. Both lookups go through the same short list of journals, the current one first, so a
 * document moved by a fiscal closing is still found. A print marks the document, settles the
 * operator's name, then takes the drawer path when d.cassetto holds a kind and the receipt path
 * otherwise.
 */
#include "closing/unprinted_documents.h"

#include "closing/drawer_closing.h"
#include "core/db/query.h"
#include "core/db/schema_check.h"
#include "core/records/line_kinds.h"
#include "printing/receipt_journal.h"

namespace orvella::closing {

namespace {

// The journal, and the journal of earlier closings where a fiscal closing
// has moved closed documents (a database without it has only the first).
std::vector<const char*> giornali(db::Database& db) {
    if (db::haTabella(db, "venmo"))
        return {"movimenti", "venmo"};
    return {"movimenti"};
}

} // namespace

std::vector<printing::DocumentoDaStampare> togliScomparsi(db::Database& db, int codutente) {
    std::vector<printing::DocumentoDaStampare> scomparsi;
    const std::vector<const char*> tabelle = giornali(db);
    for (const printing::DocumentoDaStampare& d : printing::documentiDaStampare(db, codutente)) {
        // A receipt by its total line, a drawer document by a line of its kind.
        const int tipo = d.cassetto ? tipoDelGenere(*d.cassetto) : records::TipoRecord::rigaTotale;
        // Once true it stays true, and the || then skips the query on the next journal. Only the
        // table name is joined into the SQL, and it comes from the fixed list of giornali; the
        // values are bound.
        bool nelGiornale = false;
        for (const char* tabella : tabelle)
            nelGiornale =
                nelGiornale || db.valore(std::string("SELECT EXISTS (SELECT 1 FROM ") + tabella +
                                             " WHERE bannoc = ? AND bnumer = ? AND tiporecord = ?)",
                                         {d.bannoc, d.bnumer, tipo})
                                       .intero() != 0;
        if (!nelGiornale) {
            printing::togliSegno(db, codutente, d.bannoc, d.bnumer);
            scomparsi.push_back(d);
        }
    }
    return scomparsi;
}

std::optional<QString> operatoreDelDocumento(db::Database& db, int bannoc, int bnumer) {
    for (const char* tabella : giornali(db)) {
        // The join drops lines whose operatore is not in commessi, so the name comes from the
        // lowest bns that has a known operator, not necessarily from the first line.
        const db::Valore nome =
            db.valore(std::string("SELECT c.dsccommesso FROM ") + tabella +
                          " m JOIN commessi c ON c.codcommesso = m.operatore"
                          " WHERE m.bannoc = ? AND m.bnumer = ? ORDER BY m.bns LIMIT 1",
                      {bannoc, bnumer});
        // Null means no matching line or a null name; either way the next journal is tried. A name
        // of 5 characters gets 25 blanks, one of 34 is cut to 30.
        if (!nome.isNull())
            return nome.testo().leftJustified(30, u' ', true);
    }
    return std::nullopt;
}

printing::Esito stampaDocumentoSegnato(db::Database& db, const printing::Stampante& stampante,
                                       const printing::DocumentoDaStampare& d,
                                       const ChiStampa& chi) {
    printing::segnaDaStampare(db, chi.codutente, d);
    // This name reaches either writer; chi.operatore stands in when neither journal yields one.
    const QString operatore = operatoreDelDocumento(db, d.bannoc, d.bnumer).value_or(chi.operatore);
    if (d.cassetto) {
        const DatiDocumentoCassetto dati{.scontrino = {d.bannoc, d.bnumer},
                                         .codutente = chi.codutente,
                                         .genere = *d.cassetto,
                                         .operatore = operatore,
                                         .nrcassa = chi.nrcassa,
                                         .azienda = chi.azienda};
        return inviaDocumentoCassetto(db, dati, importiDocumento(db, dati.scontrino), stampante);
    }
    return printing::stampaScontrinoDaGiornale(db, stampante,
                                               {.bannoc = d.bannoc,
                                                .bnumer = d.bnumer,
                                                .operatore = operatore,
                                                .nrcassa = chi.nrcassa,
                                                .codutente = chi.codutente});
}

} // namespace orvella::closing
