#pragma once
// The receipt viewer ristampa02 ("DETTAGLI SCONTRINO"), shown by the receipt
// archive's VEDI over the archive: every line of the receipt chosen there
// (SelezioneCorrente.chiaveRistampa), whatever its kind, in line order; the
// caption names its number, its day and the customer of its card. RISTAMPA
// prints it again as a non-fiscal copy on printer types "1" and "3"
// (printing/courtesy_reprint.h), after a question; the other types print
// nothing. A copy that fails is told with its cause and the viewer stays on
// the receipt. No right is asked here: the archive asked it.
//
// Every load reads the chosen receipt afresh, so VEDI pressed again with
// another choice shows that one.

#include "screens/shared/list_screen.h"

namespace orvella {

class ristampa02 : public SchermoElenco {
    Q_OBJECT
public:
    ristampa02();

protected:
    void nessunaScelta() override {}
    void scegli(const QString& chiave) override { (void)chiave; }
    void scegliRiga(int riga) override { (void)riga; }
    std::optional<db::Valore> scelta() const override { return std::nullopt; }
    void mostraDettaglio(forms::Form* ritorno) override { (void)ritorno; }
    void cancella(const db::Valore& chiave) override { (void)chiave; }
    void tastoAltro(const TastoElenco& tasto) override;
    void preparaElenco() override;
    void caricato() override;
    void doppioClic() override {}

private:
    void stampa_Click();
};

} // namespace orvella
