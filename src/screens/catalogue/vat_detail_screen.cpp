/*
 * Builds the four-box form for one VAT rate and moves the rate between those boxes and the
 * archive. What ties the steps together is SelezioneCorrente.codali: consegnato() reads it to tell
 * a rate to edit from a new one, carica() reads the rate it names, and salva() leaves the saved
 * code in it. salva() stops at the first refusal and returns false, with the message tied to the
 * box to correct.
 */
#include "screens/catalogue/vat_detail_screen.h"

#include "catalogue/vat_rates_db.h"
#include "core/format/number_parse.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/shared/archive_look.h"

namespace orvella {

iva02::iva02()
    : SchermoDettaglio({.nome = QStringLiteral("iva02"),
                        .caption = QStringLiteral("Modifica aliquota"),
                        .captionNuovo = QStringLiteral("Inserimento aliquota IVA"),
                        .dirittoConferma = "iva_gestione",
                        .conferma = {0, 6600, 3615, 1920},
                        .annulla = {8280, 6600, 3615, 1920}}) {
    Frame1 = riquadroArchivio(this, "Frame1", "Dati aliquota IVA", {0, 0, 11955, 6615});
    etichettaArchivio(Frame1, "Label2", "Codice", {600, 960, 3500, 495}, 14.25);
    etichettaArchivio(Frame1, "Label3", "Descrizione", {600, 2160, 3500, 495}, 14.25);
    etichettaArchivio(Frame1, "Label4", "Descrizione breve", {600, 3480, 3500, 495}, 14.25);
    etichettaArchivio(Frame1, "Label5", "Percentuale", {600, 4800, 3500, 495}, 14.25);
    codw = casella(Frame1, "codw", {4320, 840, 3015, 585}, 2, Tastiera::Numerica, 38);
    descw = casella(Frame1, "descw", {4320, 2040, 7095, 585}, 35, Tastiera::Completa, 46);
    dscbrevew = casella(Frame1, "dscbrevew", {4320, 3240, 7095, 585}, 35, Tastiera::Completa, 47);
    percw = casella(Frame1, "percw", {4320, 4560, 3015, 585}, 35, Tastiera::Numerica, 39);
    casellaChiave(codw);
}

// "00", the value nessunaScelta() leaves, reads as 0 and so means a new rate; "04" reads as 4 and
// means an existing one.
bool iva02::consegnato() const {
    return format::numeroIniziale(records::SelezioneCorrente.codali) != 0;
}

void iva02::nessunaScelta() {
    records::SelezioneCorrente.codali = "00";
}

bool iva02::carica() {
    const auto aliquota = catalogue::leggiAliquota(db(), records::SelezioneCorrente.codali);
    if (!aliquota) {
        return false;
    }
    codw->setText(aliquota->codali);
    bloccaChiave();
    descw->setText(aliquota->dscaliquo);
    dscbrevew->setText(aliquota->dscbreve);
    // A rate stored without a percent leaves the box empty, so it is not mistaken for a rate of 0.
    percw->setText(aliquota->perce ? catalogue::testoPercentuale(*aliquota->perce) : QString());
    return true;
}

bool iva02::salva() {
    // The comma becomes a dot in the box itself before anything reads it, so the check and
    // percentualeDigitata() work on the same text: "22,5" reaches both as "22.5".
    percw->setText(percw->text().replace(u',', u'.'));
    if (const auto errore =
            catalogue::controllaAliquota(codw->text(), descw->text(), percw->text())) {
        QWidget* dove = errore->campo == catalogue::CampoAliquota::Codice        ? codw
                        : errore->campo == catalogue::CampoAliquota::Descrizione ? descw
                                                                                 : percw;
        rifiuta(errore->messaggio, dove);
        return false;
    }
    const catalogue::Aliquota aliquota{codw->text(), descw->text(), dscbrevew->text(),
                                       catalogue::percentualeDigitata(percw->text())};
    // consegnato() must still give the answer it gave at opening, which is why codali changes only
    // after the write has succeeded. Set earlier, it would pass a new rate off as an existing one.
    if (catalogue::salvaAliquota(db(), aliquota, !consegnato()) ==
        catalogue::EsitoScrittura::ChiaveEsistente) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Esiste già un'aliquota con il codice %1: "
                               "l'aliquota non è stata salvata...")
                    .arg(aliquota.codali),
                codw);
        return false;
    }
    records::SelezioneCorrente.codali = aliquota.codali;
    return true;
}

forms::Form& iva02::elencoDaRicaricare() {
    return forms::schermo<iva01>();
}

} // namespace orvella
