#pragma once
// The supervisor's answers in the authorisation dialog, queued on a modal
// helper: the demo supervisor's password typed on the dialog's keys and OK,
// or ANNULLA.

#include "screens/shared/authorization_dialog.h"
#include "support/modal_helper.h"

#include <QString>

namespace orvella::test {

inline void concedi(testing::ModalHelper& dialoghi) {
    dialoghi.then([](QWidget* w) {
        auto& d = *qobject_cast<autorizza01*>(w);
        for (QChar c : QStringLiteral("1234"))
            d.tasto[c.digitValue()].click();
        d.Command1->click();
    });
}

inline void rifiuta(testing::ModalHelper& dialoghi) {
    dialoghi.then([](QWidget* w) { qobject_cast<autorizza01*>(w)->Command2->click(); });
}

} // namespace orvella::test
