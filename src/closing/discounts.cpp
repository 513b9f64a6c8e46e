// Discounts on the sales screen: the article discount keys of the home panel
// (scontoPerc1, scontoVal1: right sconto_articoli), the subtotal discount keys
// of Frame4 (scontoPerc2, scontoVal2: right sconto_totale), and the subtotal
// percent discount that movim recomputes after every line.
//
// Each key checks its right only when it gives a discount (taking it back
// needs none); refused: the key released, the code box emptied, the focus to
// the code box.

#include "closing/discounts.h"

#include "core/db/query.h"
#include "core/format/rounding.h"
#include "sales/sale_engine.h"
#include "sales/sales_screen.h"

namespace orvella {

namespace closing {

std::int64_t subtotaleVendite(db::Database& db, int bnumer, int bannoc) {
    std::int64_t somma = 0;
    db::Query righe(db,
                    "SELECT totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                    " AND tiporecord IN (2, 3)",
                    {bnumer, bannoc});
    while (righe.next())
        somma += righe.valore(0).centesimi();
    return somma;
}

std::int64_t importoScontoPerc(std::int64_t base, double percentuale) {
    return -format::arrotondaCentesimi(static_cast<double>(base) * percentuale / 100.0);
}

bool scontoSulTotale(const QString& eanrig, const QString& descrizione) {
    return eanrig.trimmed() == codiceScontoCliente ||
           !descrizione.trimmed().endsWith(QLatin1String("ART."));
}

std::optional<std::int64_t> rigaScontoTotale(db::Database& db, int bnumer, int bannoc) {
    db::Query righe(db,
                    "SELECT rowid, eanrig, descrizione FROM movimenti"
                    " WHERE bnumer = ? AND bannoc = ? AND tiporecord = 4 ORDER BY bns",
                    {bnumer, bannoc});
    while (righe.next())
        if (scontoSulTotale(righe.valore(1).testo(), righe.valore(2).testo()))
            return righe.valore(0).intero();
    return std::nullopt;
}

bool ricalcolaScontoPerc(db::Database& db, int bnumer, int bannoc, double percentuale) {
    const auto riga = rigaScontoTotale(db, bnumer, bannoc);
    if (!riga)
        return false;
    const db::Valore importo = db::Valore::daCentesimi(
        importoScontoPerc(subtotaleVendite(db, bnumer, bannoc), percentuale));
    db.exec("UPDATE movimenti SET prezzo = ?, totrig = ? WHERE rowid = ?",
            {importo, importo, *riga});
    return true;
}

int togliScontoCliente(db::Database& db, int bnumer, int bannoc) {
    return static_cast<int>(db.exec("DELETE FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                                    " AND tiporecord = 4 AND trim(eanrig) = ? AND bflag3 = 'P'",
                                    {bnumer, bannoc, codiceScontoCliente}));
}

} // namespace closing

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
                                 records::ImpostazioniCassa.bannoc, percentualeSconto);
    movimenti->requery();
    aggiornaGriglia();
    caltot(); // and vedo
}

void ven02c::scontoPercTotale(const QString& descrizione, const QString& codice) {
    const std::int64_t importo = closing::importoScontoPerc(
        closing::subtotaleVendite(*db_, records::ScontrinoCorrente.bnumer,
                                  records::ImpostazioniCassa.bannoc),
        percentualeSconto);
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
