#include "shell/mailbox.h"

#include <QFileInfo>

namespace orvella::shell {

bool reteCollegata(const QString& dbRete) {
    // An empty name must not count: a lookup of "" would find the current
    // folder's files.
    if (dbRete.trimmed().isEmpty()) {
        return false;
    }
    const QFileInfo file(dbRete);
    return file.isFile() && !file.isHidden();
}

} // namespace orvella::shell
