/*
 * Builds the common widgets of the archive screens, each already placed, captioned and set in
 * Times New Roman, and tells whether a box takes typing at the moment. Nothing is kept between
 * calls, so the order of calls is free.
 */
#include "screens/shared/archive_look.h"

#include "platform/forms/containers.h"
#include "platform/forms/label.h"
#include "platform/forms/look.h"
#include "platform/forms/my_command_button.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvella {

forms::Label* bandaTitolo(QWidget* schermo, const QString& testo, const forms::Twips& dove) {
    auto* banda = new forms::Label(schermo, QStringLiteral("Label1"), dove);
    banda->setCaption(testo);
    banda->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 24, true));
    banda->setAlignment(Qt::AlignCenter);
    banda->setBackColor(0x00FFD0B0);
    // Colours are written blue, green, red from the high byte down: 0x00FF0000 is pure blue, not
    // red.
    banda->setForeColor(0x00FF0000);
    return banda;
}

forms::MyCommandButton* tastoArchivio(QWidget* parent, const char* nome, const char* testo,
                                      const forms::Twips& dove) {
    auto* tasto = new forms::MyCommandButton(parent, QString::fromLatin1(nome), dove);
    // The caption is read as UTF-8, so accented letters such as the one in "Località" survive; the
    // name goes through Latin-1 and should stay plain ASCII.
    tasto->setCaption(QString::fromUtf8(testo));
    tasto->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    return tasto;
}

forms::Label* etichettaArchivio(QWidget* parent, const char* nome, const char* testo,
                                const forms::Twips& dove, double punti, bool grassetto) {
    auto* l = new forms::Label(parent, QString::fromLatin1(nome), dove);
    l->setCaption(QString::fromUtf8(testo));
    l->setFont(forms::vbFont(QStringLiteral("Times New Roman"), punti, grassetto));
    return l;
}

forms::Frame* riquadroArchivio(QWidget* parent, const char* nome, const char* testo,
                               const forms::Twips& dove) {
    auto* f = new forms::Frame(parent, QString::fromLatin1(nome), dove);
    f->setCaption(QString::fromUtf8(testo));
    f->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    return f;
}

// The box must not be null. Qt also reports a box as disabled when a parent is, so a box inside a
// disabled frame gives false.
bool modificabile(const QWidget* casella) {
    if (!casella->isEnabled()) {
        return false;
    }
    if (const auto* riga = qobject_cast<const QLineEdit*>(casella)) {
        return !riga->isReadOnly();
    }
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(casella)) {
        return !testo->isReadOnly();
    }
    // Other widgets have no read-only state checked here: being enabled is enough.
    return true;
}

} // namespace orvella
