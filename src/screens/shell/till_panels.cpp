/*
 * Builds the left panel with company data, lamps, operator and clock, and the empty right panel
 * and keys that a shell screen fills. The PannelloCassa constructor sets up controls with their
 * fonts and fixed captions; the changing texts come later, when the owning screen calls
 * mostraSocieta, mostraData, mostraOra and accendi. No timer runs in this code, so a shown value
 * stands until the next call.
 */
#include "screens/shell/till_panels.h"

#include "core/format/date_text.h"
#include "platform/forms/label.h"
#include "platform/forms/look.h"
#include "platform/forms/my_command_button.h"
#include "platform/system/clock.h"
#include "shell/till.h"
#include "shell/version.h"

namespace orvella {
namespace {

forms::Label* etichetta(QWidget* parent, const char* nome, const forms::Twips& dove,
                        double punti = 9.75, bool grassetto = false,
                        Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new forms::Label(parent, QString::fromLatin1(nome), dove);
    l->setFont(forms::vbFont(QStringLiteral("Arial"), punti, grassetto));
    l->setAlignment(allineamento);
    return l;
}

forms::Frame* cornice(QWidget* parent, const char* nome, const char* titolo,
                      const forms::Twips& dove) {
    auto* f = new forms::Frame(parent, QString::fromLatin1(nome), dove);
    f->setCaption(QString::fromUtf8(titolo));
    f->setFont(forms::vbFont(QStringLiteral("Arial"), 9.75, true));
    return f;
}

// The lamps share left edge, width and height, so only the top is passed. With tops at 2280, 3120
// and 3960 and a height of 735, 105 twips stay free between two lamps.
forms::MyCommandButton* lampada(QWidget* parent, const char* nome, int top) {
    auto* b = new forms::MyCommandButton(parent, QString::fromLatin1(nome), {60, top, 2775, 735});
    b->setFont(forms::vbFont(QStringLiteral("Arial"), 14.25, true));
    b->setForeColor(0x00000000);
    // Disabled, a lamp does not react to a touch, and without a focus policy it takes no keyboard
    // focus from the real keys.
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

PannelloCassa::PannelloCassa(QWidget* parent)
    : forms::PictureBox(parent, QStringLiteral("Picture1"), {0, 0, 2955, 8535}) {
    // Colours hold blue in the high byte and red in the low one, as coloreRosso 0x000000F5 shows;
    // this is red A0, green E0, blue FF, a light blue.
    setBackColor(0x00FFE0A0);
    setBorderStyle(false);

    Frame1 = cornice(this, "Frame1", "SOCIETA'", {60, 120, 2775, 1935});
    Label4 = etichetta(Frame1, "Label4", {120, 360, 2535, 375}, 11.25, true);
    Label5 = etichetta(Frame1, "Label5", {120, 780, 2535, 315});
    Label6 = etichetta(Frame1, "Label6", {120, 1140, 735, 315});
    Label7 = etichetta(Frame1, "Label7", {900, 1140, 1755, 315});
    Label8 = etichetta(Frame1, "Label8", {120, 1500, 2535, 315});

    pv = lampada(this, "pv", 2280);
    pvo = lampada(this, "pvo", 3120);
    pvc = lampada(this, "pvc", 3960);

    Frame4 = cornice(this, "Frame4", "OPERATORE", {60, 4920, 2775, 855});
    commessow = etichetta(Frame4, "commessow", {120, 330, 2535, 435}, 12, true, Qt::AlignCenter);

    // The doubled ampersand shows as one; a single one would be taken as the mark of a shortcut
    // letter.
    Frame2 = cornice(this, "Frame2", "DATA && ORA", {60, 5880, 2775, 1455});
    datw = etichetta(Frame2, "datw", {120, 330, 2535, 495}, 15.75, true, Qt::AlignCenter);
    oraw = etichetta(Frame2, "oraw", {120, 840, 2535, 495}, 15.75, true, Qt::AlignCenter);

    Label10 = etichetta(this, "Label10", {60, 7440, 2775, 375}, 8.25, false, Qt::AlignCenter);
    // The version this program was built as, not a fixed one.
    Label10->setCaption(QStringLiteral("Marvosi - vers.") + shell::versioneProgramma());
}

// Without data the labels keep the text they had, so a panel filled earlier goes on showing the
// earlier company.
void PannelloCassa::mostraSocieta(const std::optional<shell::DatiSocieta>& societa) {
    if (!societa) {
        return;
    }
    Label4->setCaption(societa->dscutente);
    Label5->setCaption(societa->indirizzo);
    Label6->setCaption(societa->cap);
    Label7->setCaption(societa->localita);
    Label8->setCaption(QStringLiteral("P.Iva : ") + societa->piva);
}

void PannelloCassa::mostraData() {
    datw->setCaption(format::testoData(system::oggi()));
}

// Leaves the date alone: a screen that stays open past midnight needs mostraData as well.
void PannelloCassa::mostraOra() {
    oraw->setCaption(format::testoOra(system::oraAttuale()));
}

// The panel starts at 2880, which is 75 twips inside the 2955 of PannelloCassa but clear of its
// controls, whose right edge is 60 + 2775 = 2835.
forms::PictureBox* pannelloTasti(QWidget* schermo) {
    auto* pannello =
        new forms::PictureBox(schermo, QStringLiteral("Picture9"), {2880, 0, 12000, 9000});
    pannello->setBackColor(0x00FFEBCD);
    pannello->setBorderStyle(false);
    return pannello;
}

// The key comes back without a click handler; connecting onClick is up to the caller.
forms::MyCommandButton* tastoShell(QWidget* parent, const char* nome, const char* testo,
                                   const forms::Twips& dove, double punti) {
    auto* b = new forms::MyCommandButton(parent, QString::fromLatin1(nome), dove);
    b->setCaption(QString::fromUtf8(testo));
    b->setFont(forms::vbFont(QStringLiteral("Arial"), punti, true));
    return b;
}

// The parameter hides the builder function lampada inside this body. Caption and colour change
// together, so state and colour cannot drift apart.
void PannelloCassa::accendi(forms::MyCommandButton* lampada, const QString& testo, quint32 colore) {
    lampada->setCaption(testo);
    lampada->setBackColor(colore);
}

} // namespace orvella
