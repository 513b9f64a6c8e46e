#include "closing/unprinted_documents.h"

#include "closing/drawer_closing.h"
#include "core/db/query.h"
#include "printing/receipt_journal.h"

namespace orvella::closing {

std::optional<QString> operatoreDelDocumento(db::Database& db, int bannoc, int bnumer) {
    const db::Valore nome = db.valore("SELECT c.dsccommesso FROM movimenti m JOIN commessi c"
                                      " ON c.codcommesso = m.operatore"
                                      " WHERE m.bannoc = ? AND m.bnumer = ? ORDER BY m.bns LIMIT 1",
                                      {bannoc, bnumer});
    if (nome.isNull())
        return std::nullopt;
    return nome.testo().leftJustified(30, u' ', true);
}

printing::Esito stampaDocumentoSegnato(db::Database& db, const printing::Stampante& stampante,
                                       const printing::DocumentoDaStampare& d,
                                       const ChiStampa& chi) {
    printing::segnaDaStampare(db, chi.codutente, d);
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
