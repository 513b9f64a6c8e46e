#pragma once
// What the two on-screen keyboards share: a small window without caption or
// border that never takes the focus from the screens (the box being typed
// into keeps it), moves to AggancioTastiera.tastLeft, tastTop and comes to the
// front each time it is shown (also when it was already shown), and does not
// keep the program alive. A touch on its screen brings the screen above it;
// the next touch of a box shows the box's keyboard again. Its keys are the
// control array `tasto`.
//
// A key gives a key text; premiTasto hands it to the box of every slot marked
// "S" in the keyboard's flags of AggancioTastiera (keyboard_slots.h), through
// scriviTasto:
//   - a text that does not begin with "{" is appended to the end of the box's
//     text, wherever its caret is (the box's Change runs as for any change),
//     also when the box is locked;
//   - a keystroke text ("{BKSP}", "{ENTER}", ...) puts the focus in the box and
//     its caret after the last character, then the keystroke is delivered to
//     the box and processed (keyboard_keystrokes.h). The keyboard itself never
//     has the focus, so none goes back to it.

#include "core/records/keyboard_attachment.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "screens/shared/keyboard_slots.h"

#include <QHash>
#include <span>

namespace orvella {

// A key in the graphical style of the keyboards and of the authorisation
// dialog: flat `sfondo` with a thin frame, darker while pressed, caption in
// `testo` (colours &H00BBGGRR&). The key's BackColor and ForeColor follow.
void coloraTasto(forms::CommandButton& tasto, quint32 sfondo, quint32 testo = 0);

class TastieraSuSchermo : public forms::Form {
    Q_OBJECT
public:
    forms::ControlArray<forms::CommandButton> tasto{QStringLiteral("tasto")};

    void scriviTasto(const QString& testoTasto, QWidget* casella);
    // The owner screen of this keyboard is loaded (a keystroke may have
    // closed it).
    bool chiamanteCaricato() const;

    // The caption of key i as the layout gives it ("&" is an ampersand).
    QString caption(int indice) const;

protected:
    // Where a keyboard finds its target in AggancioTastiera and its table.
    struct Aggancio {
        std::array<records::TestoFisso<1>, records::DatiAggancioTastiera::numeroSlot>
            records::DatiAggancioTastiera::*flag;
        QPointer<QWidget> records::DatiAggancioTastiera::*owner;
        std::span<const SlotTastiera> (*campi)();
    };

    TastieraSuSchermo(const QString& nome, int larghezza, int altezza, Aggancio aggancio);

    // A key of the array, its caption in `font` on `colore` (&H00BBGGRR&).
    void creaTasto(int indice, const forms::Twips& dove, const QString& caption, const QFont& font,
                   quint32 colore);
    void impostaCaption(int indice, const QString& caption);
    // The key text goes to the box of each marked slot; an empty text does nothing.
    void premiTasto(const QString& testoTasto);

    void Form_Activate() override;

private:
    Aggancio aggancio_;
    QHash<int, QString> captions_; // as the layouts give them; the keys show "&" as "&&"
};

} // namespace orvella
