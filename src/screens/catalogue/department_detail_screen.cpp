/*
 * Shows one department for editing and writes it back, supplying the steps that SchermoDettaglio
 * leaves to its subclass. RigaCorrente.codrep, shared with the list, sets the mode: 0 stands for a
 * new department, another number for the one to load. prepara fills the VAT choices, carica or
 * nuovo the boxes, and salva gathers the boxes into a Reparto and writes it. The margin options
 * act on margw through their click handlers, so an option has to be set before the margin's text.
 */
#include "screens/catalogue/department_detail_screen.h"

#include "catalogue/departments_db.h"
#include "catalogue/vat_rates_db.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"

namespace orvella {

ali04a::ali04a()
    : SchermoDettaglio({.nome = QStringLiteral("ali04a"),
                        .caption = QStringLiteral("Modifica reparto"),
                        .captionNuovo = QStringLiteral("Inserimento reparto"),
                        .dirittoConferma = "reparti_gestione",
                        .conferma = {0, 6600, 3615, 1920},
                        .annulla = {8280, 6600, 3615, 1920}}) {
    Frame1 = riquadroArchivio(this, "Frame1", "Dati reparto", {0, 0, 11910, 1260});
    etichettaArchivio(Frame1, "Label1", "Codice", {240, 420, 1100, 375});
    codw = casella(Frame1, "codw", {1350, 330, 2200, 585}, 10, Tastiera::Numerica, 8);
    etichettaArchivio(Frame1, "Label2", "Descrizione", {3900, 420, 1600, 375});
    descw = casella(Frame1, "descw", {5500, 330, 6200, 585}, 35, Tastiera::Completa, 8);
    // codw is the key box: carica locks it once a stored department is shown, while nuovo leaves
    // it open, since the proposed code may be changed.
    casellaChiave(codw);

    Frame2 = riquadroArchivio(this, "Frame2", "Informazioni reparto", {0, 1320, 11910, 2880});
    etichettaArchivio(Frame2, "Label3", "IVA", {240, 480, 1000, 375});
    ivaw = new forms::DataCombo(Frame2, QStringLiteral("ivaw"), {1350, 390, 5000, 495});
    ivaw->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    registra(ivaw, ivaw);
    etichettaArchivio(Frame2, "Label4", "Prezzo", {240, 1500, 1000, 375});
    przw = casella(Frame2, "przw", {1350, 1410, 2500, 585}, 10, Tastiera::Numerica, 9);
    Frame3 = riquadroArchivio(Frame2, "Frame3", "Margine fisso", {6700, 300, 5000, 2400});
    opt1 = new forms::OptionButton(Frame3, QStringLiteral("opt1"), {360, 480, 1400, 420});
    opt1->setCaption(QStringLiteral("SI"));
    opt2 = new forms::OptionButton(Frame3, QStringLiteral("opt2"), {2160, 480, 1400, 420});
    opt2->setCaption(QStringLiteral("NO"));
    margw = casella(Frame3, "margw", {360, 1320, 2500, 585}, 10, Tastiera::Numerica, 10);
    forms::collega(opt1->onClick, this, &ali04a::opt1_Click);
    forms::collega(opt2->onClick, this, &ali04a::opt2_Click);

    Frame4 = riquadroArchivio(this, "Frame4", "Note", {0, 4260, 11910, 2280});
    notew = new forms::MultiLineTextBox(Frame4, QStringLiteral("notew"), {120, 330, 11640, 1830});
    notew->setVerticalScrollBar(true);
    notew->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12));
    registra(notew, notew);
    // The notes box is built here and not by casella, so it needs its own click handler to open
    // the keyboard, and only while the notes may be changed.
    notew->onClick = [this] {
        if (modificabile(notew)) {
            apriTastiera(9, this);
        }
    };
}

// Each row pairs the description shown with the VAT code behind it: carica selects by that code
// and salva reads it back through boundText.
void ali04a::prepara() {
    QList<forms::DataCombo::Row> righe;
    for (const auto& [codali, descrizione] : catalogue::aliquotePerDescrizione(db()))
        righe.append({descrizione, codali});
    ivaw->setRows(righe);
    ivaw->setBoundText(QString());
}

// salva also uses this to tell a new department from a stored one, so codrep must stay 0 until the
// new one has been written.
bool ali04a::consegnato() const {
    return records::RigaCorrente.codrep != 0;
}

void ali04a::nessunaScelta() {
    records::RigaCorrente.codrep = 0;
}

// Without a proposal codw is left as it is, for the user to type the code.
void ali04a::nuovo() {
    if (const auto proposto = catalogue::prossimoReparto(db())) {
        codw->setText(QString::number(*proposto));
    }
}

// Returns false before touching any box when the department cannot be read.
bool ali04a::carica() {
    const auto reparto = catalogue::leggiReparto(db(), records::RigaCorrente.codrep);
    if (!reparto) {
        return false;
    }
    codw->setText(QString::number(reparto->reparto));
    bloccaChiave();
    descw->setText(reparto->descrizione);
    // SI is set first and gives way only to N, so any other stored flag shows as SI. Both come
    // before margw is filled: NO's click clears that box and would wipe a margin written earlier.
    opt1->setValue(true);
    if (reparto->fmarg == QLatin1String("N")) {
        opt2->setValue(true);
    }
    notew->setText(reparto->note);
    ivaw->setBoundText(reparto->iva);
    margw->setText(reparto->marg ? format::testoQuantita(*reparto->marg) : QString());
    przw->setText(reparto->prezzo ? format::testoImporto(*reparto->prezzo) : QString());
    return true;
}

void ali04a::opt1_Click() {
    margw->setEnabled(true);
    margw->setBackColor(coloreBianco);
}

// Clearing the box, and not just disabling it, makes salva write a margin of 0 once NO is chosen.
void ali04a::opt2_Click() {
    margw->clear();
    margw->setEnabled(false);
    margw->setBackColor(coloreGrigio);
}

// Either refusal returns false with codrep untouched, so a refused new department still counts as
// new at the next attempt.
bool ali04a::salva() {
    const std::optional<int> codice = catalogue::codiceReparto(codw->text());
    if (!codice) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Il codice deve essere un numero intero da 1 a %1...")
                    .arg(catalogue::codiceRepartoMassimo),
                codw);
        return false;
    }
    catalogue::Reparto r;
    r.reparto = *codice;
    r.descrizione = descw->text();
    r.note = notew->text();
    r.iva = ivaw->boundText();
    // A blank margin is written as 0, so one that was missing when loaded is stored as 0 after a
    // save. The flag below is S unless NO is chosen, even when neither option is set.
    r.marg = margw->text().isEmpty() ? 0.0 : format::numeroDecimale(margw->text());
    r.fmarg = opt2->value() ? QStringLiteral("N") : QStringLiteral("S");
    // Typed in euros, kept in cents: a price of twelve and a half euros is stored as 1250.
    r.prezzo = format::centesimiDaEuro(format::numeroDecimale(przw->text()));
    if (catalogue::salvaReparto(db(), r, !consegnato()) ==
        catalogue::EsitoScrittura::ChiaveEsistente) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Esiste già un reparto con il codice %1: il reparto "
                               "non è stato salvato...")
                    .arg(r.reparto),
                codw);
        return false;
    }
    // Set only after the write has gone through: from here consegnato is true, and a further save
    // is an update of this code.
    records::RigaCorrente.codrep = r.reparto;
    return true;
}

forms::Form& ali04a::elencoDaRicaricare() {
    return forms::schermo<ali04>();
}

} // namespace orvella
