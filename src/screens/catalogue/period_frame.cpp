/*
 * Gives a list screen its period boxes and totals, and calls the screen back with the two dates
 * whenever a new period is ready. Option2 fixes both dates to today and locks them; Option1
 * unlocks them for typing. Changes to either box go through data_Change, which computes once both
 * read as dates, while oggi holds it off with impostaDate_ and computes by itself. The screen
 * answers through mostraTotali.
 */
#include "screens/catalogue/period_frame.h"

#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

forms::TextBox* totale(QWidget* parent, const char* nome, const forms::Twips& dove) {
    auto* box = new forms::TextBox(parent, QString::fromLatin1(nome), dove);
    box->setLocked(true);
    box->setBackColor(coloreGrigio);
    box->setForeColor(0x00FF0000);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    return box;
}

} // namespace

// Only builds and wires the controls: nothing is computed until the screen calls apriPeriodo, when
// its own members are ready for the callback.
PeriodoIncassi::PeriodoIncassi(forms::Form* schermo, int slotDal, int slotAl, Calcolo calcola)
    : schermo_(schermo), calcola_(std::move(calcola)) {
    Frame1 = riquadroArchivio(schermo, "Frame1", "Selezione Date", {0, 540, 11910, 870});
    Option2 = new forms::OptionButton(Frame1, QStringLiteral("Option2"), {240, 330, 2000, 420});
    Option2->setCaption(QStringLiteral("Del Giorno"));
    Option1 = new forms::OptionButton(Frame1, QStringLiteral("Option1"), {2400, 330, 2600, 420});
    Option1->setCaption(QStringLiteral("Giorni precedenti"));
    etichettaArchivio(Frame1, "Label2", "Dal", {5300, 360, 500, 375});
    data1w = casellaData("data1w", 5820, slotDal);
    etichettaArchivio(Frame1, "Label3", "Al", {8200, 360, 400, 375});
    data2w = casellaData("data2w", 8620, slotAl);
    forms::collega(Option1->onClick, this, &PeriodoIncassi::Option1_Click);
    forms::collega(Option2->onClick, this, &PeriodoIncassi::Option2_Click);

    Frame2 = riquadroArchivio(schermo, "Frame2", "", {0, 5940, 11910, 990});
    etichettaArchivio(Frame2, "Label4", "Totale Incasso", {240, 330, 2000, 375});
    imptotw = totale(Frame2, "imptotw", {2300, 240, 3000, 555});
    etichettaArchivio(Frame2, "Label5", "Totale Quantità", {6000, 330, 2200, 375});
    // impmedw takes the total quantity, as its label says, and not an average.
    impmedw = totale(Frame2, "impmedw", {8300, 240, 3000, 555});
}

// The box starts locked and grey until Option1 is chosen. Ten characters are just enough for a
// full date such as 14/03/2026. The keypad opens only on an unlocked box.
forms::TextBox* PeriodoIncassi::casellaData(const char* nome, int left, int slot) {
    auto* box = new forms::TextBox(Frame1, QString::fromLatin1(nome), {left, 270, 2000, 495});
    box->setMaxLength(10);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    box->setLocked(true);
    box->setBackColor(coloreGrigio);
    box->onChange = [this, box] {
        data_Change(box);
    };
    box->onKeyPress = [this, box](int& KeyAscii) {
        data_KeyPress(box, KeyAscii);
    };
    box->onGotFocus = [this] {
        chiaroDate();
    };
    box->onClick = [this, box, slot] {
        if (!box->isLocked()) {
            apriTastieraNum(slot, schermo_);
        }
    };
    return box;
}

// If today is already selected, setting the option again cannot be relied on for a click, so oggi
// is called directly.
void PeriodoIncassi::apriPeriodo() {
    if (Option2->value()) {
        oggi();
    } else {
        Option2->setValue(true); // its click sets today
    }
}

void PeriodoIncassi::oggi() {
    // The day is read once, so both boxes and the computation agree even if midnight passes
    // meanwhile.
    const QDate adesso = system::oggi();
    // Without this flag, filling data1w would start a computation with the old date still in
    // data2w.
    impostaDate_ = true;
    for (forms::TextBox* box : {data1w, data2w}) {
        box->setLocked(true);
        box->setText(format::testoData(adesso));
    }
    impostaDate_ = false;
    chiaroDate();
    calcola_(adesso, adesso);
}

void PeriodoIncassi::Option2_Click() {
    oggi();
}

// Leaves today's dates in place and computes nothing: the figures stay as they are until a box
// changes.
void PeriodoIncassi::Option1_Click() {
    for (forms::TextBox* box : {data1w, data2w}) {
        box->setLocked(false);
        box->setBackColor(coloreBianco);
    }
}

// Repaints both boxes, not just the one that took the focus, so their colours keep telling locked
// from open.
void PeriodoIncassi::chiaroDate() {
    for (forms::TextBox* box : {data1w, data2w})
        box->setBackColor(box->isLocked() ? coloreGrigio : coloreFocus);
}

// Takings arrive in cents, 1250 for twelve and a half euros; the quantity is a plain whole number.
void PeriodoIncassi::mostraTotali(std::int64_t incasso, std::int64_t quantita) {
    imptotw->setText(format::testoImporto(incasso));
    impmedw->setText(format::testoIntero(double(quantita)));
}

void PeriodoIncassi::data_Change(forms::TextBox* box) {
    if (impostaDate_) {
        return; // oggi() computes once both boxes are set
    }
    const QString testo = box->text();
    // Four characters without a slash, such as 1403, are completed with the current year. setText
    // raises a new change, and that pass does the computing, so this one must stop here.
    if (testo.size() == 4 && !testo.contains(u'/')) {
        box->setText(format::completaData(testo, system::oggi().year()));
        return; // its own change goes on
    }
    // While either box does not read as a date nothing is computed, and the last figures remain
    // during typing.
    const std::optional<QDate> dal = format::dataDaTesto(data1w->text());
    const std::optional<QDate> al = format::dataDaTesto(data2w->text());
    if (dal && al) {
        calcola_(*dal, *al);
    }
}

void PeriodoIncassi::data_KeyPress(forms::TextBox* box, int& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) {
        return;
    }
    // Enter is consumed whether or not the date is good. Only an unlocked box is checked; a bad
    // date is selected and focused again so that typing replaces it.
    KeyAscii = 0;
    if (!box->isLocked() && !format::dataDaTesto(box->text())) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Data non valida: scrivere giorno/mese/anno "
                               "(14/03/2026)..."),
                vbOKOnly + vbCritical, schermo_);
        box->selectAll();
        box->setFocus();
    }
}

} // namespace orvella
