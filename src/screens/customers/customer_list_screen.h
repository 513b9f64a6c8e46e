#pragma once
// The customer list cli03 ("Gestione Clienti"), opened by the filter cli02's
// ELENCO: the customers of clienti by code, those of the chosen state only
// (SelezioneCorrente.filtroStato "A" or "S"; a blank: all), the state shown
// as "ATTIVO" or "SOSPESO". Four search boxes (surname, VAT number, address,
// code) each list, on every change, the customers from the typed value on in
// that field's order; a search chooses nothing and drops the state filter.
// The chosen customer is SelezioneCorrente.codcliente (0: none).
//
// NUOVO closes the list and opens the customer editor cli01 for the next
// code, returning to the list's own opener; VEDI (a click, or Enter in the
// grid) opens it for the chosen customer over the list, which it refreshes
// after a save; Enter on VEDI opens it for the chosen customer in place of
// the list. CANCELLA suspends the chosen customer (stato "S"): no row is ever
// deleted. ESCI closes the list and blanks the filter.

#include "screens/shared/list_screen.h"

namespace orvella {

class cli03 : public SchermoElenco {
    Q_OBJECT
public:
    cli03();

protected:
    void Form_Unload(bool& cancel) override;
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    void preparaElenco() override;
    void caricato() override;
    void vistaMostrata() override;
    void rigaMancata() override;

private:
    void nuovo();
    void vediInvio();
    void flex1_KeyPress(int& KeyAscii);
};

} // namespace orvella
