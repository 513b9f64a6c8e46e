#include "closing/unprinted_documents.h"

#include "closing/drawer_closing.h"
#include "core/db/query.h"
#include "core/records/line_kinds.h"
#include "printing/receipt_journal.h"

namespace orvella::closing {

std::vector<printing::DocumentoDaStampare> togliScomparsi(db::Database& db, int codutente) {
    std::vector<printing::DocumentoDaStampare> scomparsi;
    for (const printing::DocumentoDaStampare& d : printing::documentiDaStampare(db, codutente)) {
        // A receipt by its total line, a drawer document by a line of its kind.
        const int tipo = d.cassetto ? tipoDelGenere(*d.cassetto) : records::TipoRecord::rigaTotale;
        const bool nelGiornale =
            db.valore("SELECT EXISTS (SELECT 1 FROM movimenti WHERE bannoc = ?1 AND bnumer = ?2"
                      " AND tiporecord = ?3) OR EXISTS (SELECT 1 FROM venmo WHERE bannoc = ?1"
                      " AND bnumer = ?2 AND tiporecord = ?3)",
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
