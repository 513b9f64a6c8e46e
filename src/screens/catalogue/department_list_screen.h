#pragma once
// The department list ali04 ("Gestione Reparti"), opened by the archives
// menu's REPARTI and by the sales screen's CONSULTAZIONE REPARTI (each sets
// where it returns): every department of reparti by code with its takings,
// quantity and average price over a period of whole days ("Del Giorno":
// today; "Giorni precedenti": the days typed in Dal and Al, day before
// month), from the journal of the current period and of earlier closings,
// with the two totals under the grid. NUOVO, CANCELLA, VEDI create, delete
// and open a department through the detail ali04a, which shows the list
// again, loaded afresh; STAMPA prints the register totals report (the totals
// stored with each department) on the till's printer. The chosen department
// is RigaCorrente.codrep (0: none). A department that an article carries is
// not deleted.
//
// The grid shows the period's figures from the moment it opens; a delete keeps
// the period and its figures. A date that does not read as one leaves the
// figures as they are; Enter on it says so.

#include "catalogue/departments_db.h"
#include "screens/catalogue/period_frame.h"
#include "screens/shared/list_screen.h"

#include <optional>

namespace orvella {

class ali04 : public SchermoElenco, public PeriodoIncassi {
    Q_OBJECT
public:
    ali04();

    // The period's takings into the grid's columns and the totals.
    void calcolaVenditeReparti(const QDate& dal, const QDate& al);

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    void caricato() override;
    void vistaMostrata() override;

private:
    void stampa();

    std::optional<catalogue::IncassiReparti> incassi_;
};

} // namespace orvella
