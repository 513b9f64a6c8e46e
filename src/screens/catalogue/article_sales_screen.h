#pragma once
// The article sales consultation art07 ("Consultazione Articoli"), opened by
// the sales screen's CONSULTAZIONE ARTICOLI (which stays open beneath):
// every article by description with its takings, quantity and average price
// over a period of whole days (from the journal of the current period and of
// earlier closings, in exact cents by article code), with the two totals,
// which are the sums of the listed articles. VEDI (or a double click) opens
// the chosen article in the detail art15 over it; its figures stay as they
// are until the period changes. No right governs its keys.

#include "catalogue/article_sales_db.h"
#include "screens/catalogue/period_frame.h"
#include "screens/shared/list_screen.h"

#include <optional>

namespace orvella {

class art07 : public SchermoElenco, public PeriodoIncassi {
    Q_OBJECT
public:
    art07();

    // The period's takings into the grid's columns and the totals.
    void calcolaVenditeArticoli(const QDate& dal, const QDate& al);

protected:
    void nessunaScelta() override { scelto_.clear(); }
    void scegli(const QString& chiave) override { scelto_ = chiave; }
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override { (void)chiave; }
    void caricato() override { apriPeriodo(); }
    void vistaMostrata() override;

private:
    QString scelto_;
    std::optional<catalogue::IncassiArticoli> incassi_;
};

} // namespace orvella
