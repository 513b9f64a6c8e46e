#include "platform/forms/guard.h"

#include "platform/system/log.h"

#include <QApplication>

namespace orvella::forms {
namespace {

Segnalatore& segnalatore() {
    static Segnalatore s;
    return s;
}

QWidget* finestraDi(QWidget* owner) {
    if (owner)
        return owner->window();
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}

} // namespace

void impostaSegnalatore(Segnalatore s) {
    segnalatore() = std::move(s);
}

namespace detail {

void segnala(QWidget* owner, const std::exception& errore) {
    if (segnalatore()) {
        // A failure while telling of a failure goes to standard error: the
        // reporter must never throw out of the guard.
        try {
            segnalatore()(finestraDi(owner), errore);
            return;
        } catch (...) {
        }
    }
    system::registra(QString::fromUtf8(errore.what()));
}

void segnalaSconosciuto(QWidget* owner) {
    const std::runtime_error errore("errore sconosciuto");
    segnala(owner, errore);
}

} // namespace detail

} // namespace orvella::forms
