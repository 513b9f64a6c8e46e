/*
 * Closes a paid receipt by appending its total and tender lines to the journal, then running the
 * postings that read the stored lines back, all inside one transaction. The order matters: the
 * postings find the receipt by year and number, so its lines must be written first. The result
 * carries the last line number, the change and the points for the caller.
 */
#include "closing/receipt_closing.h"

#include "closing/closing_lines.h"
#include "core/db/transazione.h"
#include "core/records/current_line.h"
#include "printing/print_state.h"
#include "sales/journal.h"
#include "sales/stock_update.h"

namespace orvella::closing {

EsitoChiusura chiudiScontrino(const std::shared_ptr<db::Database>& db, const DatiChiusura& d) {
    EsitoChiusura esito;
    db::Transazione transazione(*db);
    const sales::ContestoRiga contesto{.tessera = d.tessera,
                                       .desrep = QStringLiteral(" "),
                                       .bannoc = d.scontrino.bannoc,
                                       .bnumer = d.scontrino.bnumer,
                                       .progressivo = d.progressivo,
                                       .codutente = d.codutente,
                                       .operatore = d.operatore,
                                       .adesso = d.adesso};
    // One record serves all the lines: department and quantity are set once, while the loop
    // overwrites kind, code, description and amount each time.
    records::DatiRigaCorrente riga;
    riga.codrep = 0;
    riga.quantitaRiga = 1;
    for (const RigaChiusura& r : righeChiusura(d.pagamento)) {
        riga.tiporecord = r.etichetta.tiporecord;
        riga.eanrig = QString::fromUtf8(r.etichetta.eanrig);
        riga.descrizioneRiga = QString::fromUtf8(r.etichetta.descrizione);
        riga.prezzoRiga = r.importo;
        sales::RigaMovimento movimento = sales::componiRiga(riga, contesto);
        esito.bns = sales::appendiRiga(db, movimento);
        if (r.etichetta.tiporecord == records::TipoRecord::rigaResto)
            esito.resto = r.importo;
    }
    sales::scriviTessera(*db, d.scontrino.bnumer, d.scontrino.bannoc, d.tessera);
    esito.punti = aggiornaPunti(*db, d.scontrino, d.tessera, d.pagamento.totale, d.regola);
    sales::aggiornaGiacenze(*db, d.scontrino.bannoc, d.scontrino.bnumer);
    aggiornaReparti(*db, d.scontrino);
    // Counts receipts by their total line, so it depends on the loop above having appended it.
    aggiornaCommesso(*db, d.scontrino, d.operatore);
    segnaStampato(*db, d.scontrino);
    // Stays empty when aggiornaPunti found no card or holder; registraPunti is called in that case
    // too.
    std::optional<printing::PuntiRegistrati> punti;
    if (esito.punti)
        punti = printing::PuntiRegistrati{esito.punti->guadagnati, esito.punti->usati,
                                          esito.punti->saldo};
    printing::registraPunti(*db, d.scontrino.bannoc, d.scontrino.bnumer, punti);
    // A receipt of total 0 has no total line: no fiscal reprint reaches it.
    if (d.pagamento.totale != 0)
        printing::segnaDaStampare(*db, d.codutente,
                                  {.bannoc = d.scontrino.bannoc, .bnumer = d.scontrino.bnumer});
    transazione.commit();
    return esito;
}

} // namespace orvella::closing
