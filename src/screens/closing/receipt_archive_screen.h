#pragma once
// The receipt archive ristampa01 ("Gestione Scontrini"), opened by the sales
// screen's CONSULTAZIONE SCONTRINI behind the reprint right: the closed
// receipts of the current journal (SENZA CHIUSURA, movimenti) or of earlier
// closings (CHIUSURE PRECEDENTI, venmo), narrowed by operator and by day,
// latest time of day first, with their number, summed total and average in
// exact cents (closing/receipt_archive_db.h).
//
// A click on a row chooses its receipt: SelezioneCorrente.chiaveRistampa, a
// typed key (journal, day, number in the day) taken from the row's values as
// read, never from its shown text. The choice is cleared only when the screen
// opens: a list rebuilt after a change of filter keeps it, and VEDI then opens
// that receipt in the viewer ristampa02, which stays over the archive.
//
// The filters rebuild the list on every change: the operator chooser (empty:
// every operator), the two journal options, the day box when its text is a
// date (day before month); a day box whose text is no date leaves the day out
// of the next rebuild, so every day is listed. A touch into the day box
// selects its whole text and opens the full keyboard (when the keyboards are
// on); its Enter brings the list back in front of the keyboard.

#include "screens/shared/list_screen.h"

namespace orvella::forms {
class DataCombo;
class Frame;
class OptionButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

class ristampa01 : public SchermoElenco {
    Q_OBJECT
public:
    ristampa01();

    forms::Frame* Frame1; // "Dati Scontrino"
    forms::Frame* Frame2; // "Chiusura fiscale"
    forms::DataCombo* oper;
    forms::OptionButton* Option2; // SENZA CHIUSURA
    forms::OptionButton* Option1; // CHIUSURE PRECEDENTI
    forms::TextBox* Text1;        // the day
    forms::TextBox* nrtotw;
    forms::TextBox* imptotw;
    forms::TextBox* impmedw;

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    void scegliRiga(int riga) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void preparaElenco() override;
    std::int64_t contaElenco() override;
    void doppioClic() override {} // a double click only chooses

private:
    void cercaScontrini();
    void impostaQueryScontrini();
    void oper_Click();
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void Text1_GotFocus();
    void Text1_Click();
    void Text1_KeyPress(int& KeyAscii);
};

} // namespace orvella
