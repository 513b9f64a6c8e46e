// Discounts on the sales screen: the article discount keys of the home panel
// (scontoPerc1, scontoVal1: right sconto_articoli), the subtotal discount keys
// of Frame4 (scontoPerc2, scontoVal2: right sconto_totale), and the subtotal
// percent discount that movim recomputes after every line.
//
// Each key checks its right only when it gives a discount (taking it back
// needs none); refused: the key released, the code box emptied, the focus to
// the code box.

#include "closing/discounts.h"

#include "sales/sale_engine.h"
#include "screens/sales/sales_screen.h"

namespace orvella {

void ven02c::scontoPerc1_Click() {
    // Not built yet: the percent discount on the last article.
}

void ven02c::scontoVal1_Click() {
    // Not built yet: the value discount on the last article.
}

void ven02c::scontoPerc2_Click() {
    // Not built yet: the percent discount on the subtotal.
}

void ven02c::scontoVal2_Click() {
    // Not built yet: the value discount on the subtotal.
}

void ven02c::ricalcolaScontoPerc() {
    // With no such line only the refreshes run.
    closing::ricalcolaScontoPerc(*db_, records::ScontrinoCorrente.bnumer,
                                 records::ScontrinoCorrente.bannoc, inCorso.percentualeSconto);
    movimenti->requery();
    aggiornaGriglia();
    caltot(); // and vedo
}

void ven02c::scontoPercTotale(const QString& descrizione, const QString& codice) {
    const std::int64_t importo = closing::importoScontoPerc(
        closing::subtotaleVendite(*db_, records::ScontrinoCorrente.bnumer,
                                  records::ScontrinoCorrente.bannoc),
        inCorso.percentualeSconto);
    // The line before the discount stays described in RigaCorrente.
    const sales::Ripristina riga(records::RigaCorrente);
    records::RigaCorrente.prezzoRiga = importo;
    records::RigaCorrente.quantitaRiga = 1;
    records::RigaCorrente.descrizioneRiga = descrizione;
    records::RigaCorrente.codrep = 1;
    records::RigaCorrente.eanrig = codice;
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaScontoPerc;
    movimSconto();
}

} // namespace orvella
