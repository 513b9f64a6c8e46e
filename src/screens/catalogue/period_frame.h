#pragma once
// The period of whole days of the takings screens (the department list ali04
// and the article sales consultation art07), and the totals under their grid:
//
//   class ali04 : public SchermoElenco, public PeriodoIncassi { ... };
//   ali04::ali04() : SchermoElenco(...), PeriodoIncassi(this, slotDal, slotAl,
//                        [this](const QDate& dal, const QDate& al) { calcola(dal, al); }) {}
//   apriPeriodo();                 // the load: "Del Giorno", today
//   mostraTotali(cent, pezzi);     // after each computation
//
// The frame "Selezione Date" holds "Del Giorno" (today; the boxes Dal and Al
// locked and grey) and "Giorni precedenti" (the boxes unlocked). Whenever the
// text of either box changes, four digits without "/" are completed with the
// year, and when both boxes hold valid dates (day before month) the screen's
// computation runs; a date that does not read as one leaves the figures as
// they are, and Enter on it says so. A click on an unlocked box opens the
// numeric keypad at its slot. The totals frame shows "Totale Incasso" and
// "Totale Quantità".

#include <QDate>
#include <cstdint>
#include <functional>

class QWidget;

namespace orvella::forms {
class Form;
class Frame;
class OptionButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

class PeriodoIncassi {
public:
    using Calcolo = std::function<void(const QDate& dal, const QDate& al)>;
    PeriodoIncassi(forms::Form* schermo, int slotDal, int slotAl, Calcolo calcola);

    void apriPeriodo();
    // Repaints the date boxes: grey while locked, yellow otherwise.
    void chiaroDate();
    void mostraTotali(std::int64_t incasso, std::int64_t quantita);

    forms::Frame* Frame1;         // "Selezione Date"
    forms::OptionButton* Option2; // "Del Giorno"
    forms::OptionButton* Option1; // "Giorni precedenti"
    forms::TextBox* data1w;
    forms::TextBox* data2w;
    forms::Frame* Frame2; // the totals
    forms::TextBox* imptotw;
    forms::TextBox* impmedw;

private:
    forms::TextBox* casellaData(const char* nome, int left, int slot);
    void data_Change(forms::TextBox* box);
    void data_KeyPress(forms::TextBox* box, int& KeyAscii);
    void Option1_Click();
    void Option2_Click();
    void oggi();

    forms::Form* schermo_;
    Calcolo calcola_;
    bool impostaDate_ = false;
};

} // namespace orvella
