/*
 * Builds the text boxes, keys, frames and labels of the general-data pages: the caller chooses
 * parent and position, while fonts and most colours are fixed here. Both kinds of text box pass
 * through casella, which sets what they share, and differ in length, background and locking.
 * Nothing is kept between calls; the pointer handed back is the caller's handle on the new
 * control, and labels hand back none.
 */
#include "screens/settings/general_data_controls.h"

#include "platform/forms/forms.h"
#include "settings/rule_checks.h"

namespace orvella::info01_controlli {
namespace {

// Blue is the high byte and red the low one, so 0x00FF0000 is pure blue, not red.
constexpr quint32 coloreTasti = 0x00F5D1B6;
constexpr quint32 coloreSottoPuntatore = 0x00CCF4FF;
constexpr quint32 testoBlu = 0x00FF0000;

forms::TextBox* casella(QWidget* parent, const char* nome, const forms::Twips& dove, int lunghezza,
                        quint32 fondo) {
    auto* t = new forms::TextBox(parent, QString::fromLatin1(nome), dove);
    t->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    t->setMaxLength(lunghezza);
    t->setAlignment(Qt::AlignCenter);
    t->setBackColor(fondo);
    t->setForeColor(testoBlu);
    return t;
}

} // namespace

forms::MyCommandButton* tastoPagina(QWidget* parent, const char* nome, const char* testo,
                                    const forms::Twips& dove) {
    auto* k = new forms::MyCommandButton(parent, QString::fromLatin1(nome), dove);
    // Captions are decoded as UTF-8 because some hold accented letters, such as "fedeltà"; control
    // names are plain ASCII, for which Latin-1 is enough.
    k->setCaption(QString::fromUtf8(testo));
    k->setFont(forms::vbFont(QStringLiteral("Consolas"), 14.25, true));
    k->setBackColor(coloreTasti);
    k->setBackColor(forms::MyCommandButton::State::Hover, coloreSottoPuntatore);
    return k;
}

forms::Frame* riquadro(QWidget* parent, const char* nome, const char* titolo,
                       const forms::Twips& dove, quint32 colore) {
    auto* f = new forms::Frame(parent, QString::fromLatin1(nome), dove);
    f->setCaption(QString::fromUtf8(titolo));
    f->setBackColor(colore);
    f->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25));
    return f;
}

void etichetta(QWidget* parent, const char* testo, const forms::Twips& dove) {
    auto* l = new forms::Label(parent, QString(), dove);
    l->setCaption(QString::fromUtf8(testo));
    l->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 15.75));
}

void etichettaDataOra(QWidget* parent) {
    // Each label sits 60 below the top of its box: 420 beside the box at 360, 1140 beside the one
    // at 1080. Move them together.
    etichetta(parent, "Data", {600, 420, 1500, 435});
    etichetta(parent, "Ora", {600, 1140, 1500, 435});
}

forms::TextBox* casellaInfo(QWidget* parent, const char* nome, int top, int lunghezza, int left) {
    forms::TextBox* t = casella(parent, nome, {left, top, 2535, 495}, lunghezza, 0x00E0E0E0);
    // Locked against typing only: the page still fills the box with setText.
    t->setLocked(true);
    return t;
}

forms::MyCommandButton* tastoInserisci(QWidget* parent, const char* nome, int left) {
    auto* k = new forms::MyCommandButton(parent, QString::fromLatin1(nome), {left, 480, 975, 975});
    k->setCaption(QStringLiteral("Inserisci"));
    k->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    k->setVisible(false);
    return k;
}

forms::TextBox* casellaRegola(QWidget* parent, const char* nome, int left, int top) {
    return casella(parent, nome, {left, top, 2535, 495}, settings::larghezzaCasella, 0x00FFFFFF);
}

} // namespace orvella::info01_controlli
