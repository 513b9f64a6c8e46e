/*
 * Shows a failure's cause as a critical message between fixed warning text and dots.
 */
#include "screens/shared/db_access.h"

#include "screens/shared/message_box.h"

namespace orvella {

void mostraErrore(const QString& causa, QWidget* owner) {
    ShowMsg(QStringLiteral("ATTENZIONE!!! %1...").arg(causa), vbCritical, owner);
}

} // namespace orvella
