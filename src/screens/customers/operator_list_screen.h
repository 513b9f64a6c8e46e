#pragma once
// The operator list ope01 ("Gestione Operatori"), opened by the archives
// menu's OPERATORI: every operator of commessi by code with the four rights of
// the home screen's keys (ARCHIVI DI BASE, TEST CASSA, CHIUSURA FISCALE,
// VENDITA) shown "SI" or "NO"; no password is ever listed. A code typed in
// codcw lists from the number the whole text reads as (from 0 when it is not
// a number), a name typed in ricw from that name on, in name order; the boxes
// keep their colour and Enter moves no focus. A click on a data row chooses
// its operator (SelezioneCorrente.operatoreScelto, 0: none), kept by searches
// and deletions; a double click is VEDI.
//
// NUOVO and VEDI open the operator screen ope02 over the list (for a new
// operator, or the chosen one), which refreshes the list when it is done.
// CANCELLA deletes the chosen operator's whole row, except the supervisor
// (operator 1), the operator logged in and the last one left, each refused
// with its message. STAMPA prints every operator's counters on the till's
// printer and tells the outcome: the success only after a good send. The grid
// takes the focus whenever the screen becomes the active window.

#include "screens/shared/list_screen.h"

namespace orvella {

class ope01 : public SchermoElenco {
    Q_OBJECT
public:
    ope01();

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    void vistaMostrata() override;
    void Form_Activate() override;

private:
    void stampa();
};

} // namespace orvella
