#include "screens/shared/keyboard_keystrokes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

namespace orvella {
namespace {

struct Tasto {
    int key;
    QString testo; // what the key types ("\b" for Backspace), empty for none
};

std::optional<Tasto> tastoDi(const QString& tasti) {
    if (tasti.size() < 3 || !tasti.startsWith(u'{') || !tasti.endsWith(u'}'))
        return std::nullopt;
    const QString nome = tasti.mid(1, tasti.size() - 2);
    if (nome.size() == 1) {
        const QChar c = nome.at(0);
        const int key =
            c.unicode() < 127 && c.isPrint() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        return Tasto{key, nome};
    }
    struct Nome {
        const char* nome;
        int key;
        char testo;
    };
    static constexpr std::array<Nome, 8> nomi{{
        {"BKSP", Qt::Key_Backspace, '\b'},
        {"TAB", Qt::Key_Tab, '\t'},
        {"ENTER", Qt::Key_Return, '\r'},
        {"ESC", Qt::Key_Escape, '\x1b'},
        {"UP", Qt::Key_Up, 0},
        {"DOWN", Qt::Key_Down, 0},
        {"LEFT", Qt::Key_Left, 0},
        {"RIGHT", Qt::Key_Right, 0},
    }};
    for (const Nome& n : nomi)
        if (nome == QLatin1String(n.nome))
            return Tasto{n.key, n.testo ? QString(QChar(n.testo)) : QString()};
    if (nome.startsWith(u'F')) {
        bool numero = false;
        const int f = nome.mid(1).toInt(&numero);
        if (numero && f >= 1 && f <= 12 && nome.mid(1) == QString::number(f))
            return Tasto{Qt::Key_F1 + f - 1, QString()};
    }
    return std::nullopt;
}

} // namespace

bool inviaTasti(QWidget* casella, const QString& tasti) {
    const std::optional<Tasto> tasto = tastoDi(tasti);
    if (!casella || !tasto)
        return false;
    QPointer<QWidget> destinatario(casella);
    QKeyEvent premuto(QEvent::KeyPress, tasto->key, Qt::NoModifier, tasto->testo);
    QCoreApplication::sendEvent(casella, &premuto);
    if (destinatario) {
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto->key, Qt::NoModifier, tasto->testo);
        QCoreApplication::sendEvent(casella, &rilasciato);
    }
    return true;
}

} // namespace orvella
