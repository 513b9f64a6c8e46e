#pragma once
// The offer list off01 ("Gestione Offerte"), opened by the archives menu's
// OFFERTE: every offer of offerte by description with its first and last
// day and its two times. Three filters act when Enter is pressed in their
// box, each replacing the others: a text found anywhere in the description
// (an empty box: every offer), the offers starting on or after a date, or
// ending on or before one (day before month; a text that is no date is
// refused and the list stays). The chosen offer is
// SelezioneCorrente.numOfferta (0: none), the row clicked; a click off the
// rows says so and chooses none.
//
// NUOVO opens the offer editor off02 for the next number, VEDI (or a double
// click) for the chosen offer, over the list, which it refreshes after a
// save. CANCELLA deletes the chosen offer after asking (its articles leave
// it first), then offers to delete every offer whose last day has passed.

#include "screens/shared/list_screen.h"

namespace orvella {

class off01 : public SchermoElenco {
    Q_OBJECT
public:
    off01();

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    void caricato() override;
    void rigaMancata() override;
    void doppioClic() override;
    std::optional<db::Ricerca> ricercaPropria(const RicercaElenco& ricerca,
                                              const QString& testo) override;

private:
    void nuovo();
    void cancellaEScadute();
    void flex1_KeyPress(int& KeyAscii);
};

} // namespace orvella
