/*
 * Turns a widget into a PNG, painting a caption bar above it because grab() takes only the client
 * area. Modal dialogs block their caller, so saveModal() queues a timer callback before opening
 * one; the callback runs in the dialog's own event loop, saves through save() and closes it. An
 * optional inspector, kept in one static slot, sees each window before it is grabbed.
 */
#include "capture.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace orvella::screenshot {

namespace {

std::function<void(QWidget*)>& inspector() {
    static std::function<void(QWidget*)> seen;
    return seen;
}

} // namespace

void setInspector(std::function<void(QWidget* window)> look) {
    inspector() = std::move(look);
}

bool save(QWidget* window, const QString& file) {
    if (inspector())
        inspector()(window);
    const QPixmap client = window->grab();
    const QString caption = window->windowTitle();
    // A window without a caption or without a frame gets no bar: an 800 by 600 form becomes 800 by
    // 624 with a caption and keeps its size without one.
    const int bar = caption.isEmpty() || window->windowFlags() & Qt::FramelessWindowHint ? 0 : 24;
    QPixmap shot(client.width(), client.height() + bar);
    shot.fill(Qt::white);
    QPainter p(&shot);
    if (bar) {
        p.fillRect(0, 0, shot.width(), bar, QColor(0x1F, 0x4E, 0x8C));
        p.setPen(Qt::white);
        p.setFont(forms::vbFont(QStringLiteral("Arial"), 9, true));
        p.drawText(QRect(8, 0, shot.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, caption);
    }
    p.drawPixmap(0, bar, client);
    p.end();
    return shot.save(file, "PNG");
}

static QWidget* shownModal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            return w;
    return nullptr;
}

bool saveModal(const std::function<void()>& open, const QString& file) {
    bool saved = false, seen = false;
    int tries = 0;
    // Once the dialog is the active window, so that its focused key shows so.
    std::function<void()> shoot = [&] {
        QWidget* dialog = shownModal();
        // Without a modal window nothing is retried and seen stays false, which makes saveModal()
        // return false.
        if (!dialog)
            return;
        // Tries again every 10 ms, at most 99 times, so about one second; after that the dialog is
        // saved even if it never became active.
        if (!dialog->isActiveWindow() && ++tries < 100) {
            QTimer::singleShot(10, shoot);
            return;
        }
        seen = true;
        saved = save(dialog, file);
        // A form is unloaded in the regular way; a dialog that is no form, or a form that refuses
        // to unload, is hidden instead, so that open() can return.
        if (auto* form = qobject_cast<forms::Form*>(dialog); !form || !form->unload())
            dialog->hide();
    };
    // Has to be queued before open(), which does not come back until the dialog is closed.
    QTimer::singleShot(0, shoot);
    open();
    return seen && saved;
}

} // namespace orvella::screenshot
