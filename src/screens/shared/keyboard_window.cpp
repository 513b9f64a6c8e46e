#include "screens/shared/keyboard_window.h"

#include "screens/shared/keyboard_keystrokes.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvella {
namespace {

void aggiungiInFondo(QWidget* casella, const QString& testo) {
    if (auto* riga = qobject_cast<QLineEdit*>(casella)) {
        riga->setText(riga->text() + testo);
    } else if (auto* righe = qobject_cast<QPlainTextEdit*>(casella)) {
        QTextCursor fondo(righe->document());
        fondo.movePosition(QTextCursor::End);
        fondo.insertText(testo);
    }
}

void cursoreInFondo(QWidget* casella) {
    if (auto* riga = qobject_cast<QLineEdit*>(casella))
        riga->end(false);
    else if (auto* righe = qobject_cast<QPlainTextEdit*>(casella))
        righe->moveCursor(QTextCursor::End);
}

} // namespace

void coloraTasto(forms::CommandButton& tasto, quint32 sfondo, quint32 testo) {
    tasto.setBackColor(sfondo);
    tasto.setForeColor(testo);
    const QColor colore = forms::vbColor(sfondo);
    tasto.setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2;"
                       " border: 1px solid #8c8c8c; }"
                       "QPushButton:pressed { background-color: %3; }")
            .arg(colore.name(), forms::vbColor(testo).name(), colore.darker(125).name()));
}

TastieraSuSchermo::TastieraSuSchermo(const QString& nome, int larghezza, int altezza,
                                     Aggancio aggancio)
    : Form(nome, larghezza, altezza), aggancio_(aggancio) {
    setBorder(Border::None);
    setAcceptsFocus(false);
    setCountsForQuit(false);
    setCaption(QString());
}

void TastieraSuSchermo::creaTasto(int indice, const forms::Twips& dove, const QString& caption,
                                  const QFont& font, quint32 colore) {
    forms::CommandButton& t = tasto.create(indice, this, dove);
    t.setFocusPolicy(Qt::NoFocus);
    t.setFont(font);
    coloraTasto(t, colore);
    impostaCaption(indice, caption);
}

void TastieraSuSchermo::impostaCaption(int indice, const QString& caption) {
    captions_[indice] = caption;
    QString mostrata = caption;
    tasto[indice].setCaption(mostrata.replace(u'&', QLatin1String("&&")));
}

QString TastieraSuSchermo::caption(int indice) const {
    return captions_.value(indice);
}

void TastieraSuSchermo::premiTasto(const QString& testoTasto) {
    if (testoTasto.isEmpty())
        return;
    for (const SlotTastiera& voce : aggancio_.campi()) {
        if (!isLoaded())
            return; // a keystroke closed the screens, and this keyboard with them
        if ((records::AggancioTastiera.*aggancio_.flag)[voce.slot] == "S")
            if (QWidget* casella = casellaDelSlot(voce))
                scriviTasto(testoTasto, casella);
    }
}

void TastieraSuSchermo::scriviTasto(const QString& testoTasto, QWidget* casella) {
    if (!casella)
        return;
    if (!testoTasto.startsWith(u'{')) {
        aggiungiInFondo(casella, testoTasto);
        return;
    }
    casella->setFocus(Qt::OtherFocusReason);
    cursoreInFondo(casella);
    // The keyboard never took the focus, so there is none to give back: the
    // box keeps it, or whatever the keystroke moved it to (the next box, the
    // screen its Enter opened), also when the keystroke closed the owner.
    inviaTasti(casella, testoTasto);
}

bool TastieraSuSchermo::chiamanteCaricato() const {
    const auto* owner =
        qobject_cast<const forms::Form*>((records::AggancioTastiera.*aggancio_.owner).data());
    return owner && forms::formCaricato(owner);
}

void TastieraSuSchermo::Form_Activate() {
    forms::place(this, records::AggancioTastiera.tastLeft, records::AggancioTastiera.tastTop);
}

} // namespace orvella
