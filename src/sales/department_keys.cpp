// The department keys rep(1..6) with their page keys avw and inw, and the
// PLU keys plu(1..32).

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::setto_reparti() {
    // Not built yet: the department keys show page 0, the PLU keys the
    // articles of department 1.
}

void ven02c::rep_Click(int Index) {
    // Not built yet: a department line at the typed amount or the fixed
    // price, or the department's articles on the PLU keys.
    (void)Index;
}

void ven02c::avw_Click() {
    // Not built yet: the previous page of departments.
}

void ven02c::inw_Click() {
    // Not built yet: the next page of departments.
}

void ven02c::plu_Click(int Index) {
    // Not built yet: plu(1) and plu(32) page the articles; the others enter
    // their article's code in the code box.
    (void)Index;
}

} // namespace orvella
