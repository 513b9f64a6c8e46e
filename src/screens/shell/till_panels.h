#pragma once
// The panels that the home screen and the archives menu share.
//
// The left panel `Picture1`:
// the frame "SOCIETA'" with the company data (Label4 to Label8), the lamps
// `pv` (till number), `pvo` (till state) and `pvc` (network state), the frame
// "OPERATORE" with `commessow`, the date and time frame with `datw` and
// `oraw`, and the fixed text `Label10`. The lamps are disabled touch keys that
// only show a caption on a colour.

#include "platform/forms/containers.h"

#include <optional>

namespace orvella::forms {
class Label;
class MyCommandButton;
struct Twips;
} // namespace orvella::forms

namespace orvella::shell {
struct DatiSocieta;
}

namespace orvella {

// Lamp colours.
inline constexpr quint32 coloreVerde = 0x0000F500;
inline constexpr quint32 coloreRosso = 0x000000F5;

class PannelloCassa : public forms::PictureBox {
    Q_OBJECT
public:
    explicit PannelloCassa(QWidget* parent);

    // Label4 := name, Label5 := address, Label6 := postcode, Label7 := town,
    // Label8 := "P.Iva : " and the VAT number; nothing leaves them empty.
    void mostraSocieta(const std::optional<shell::DatiSocieta>& societa);
    // datw := today (dd/mm/yyyy), oraw := now (hh.nn.ss), from the till's clock.
    void mostraData();
    void mostraOra();
    // A lamp's caption on its colour.
    static void accendi(forms::MyCommandButton* lampada, const QString& testo, quint32 colore);

    forms::Frame* Frame1;
    forms::Label* Label4;
    forms::Label* Label5;
    forms::Label* Label6;
    forms::Label* Label7;
    forms::Label* Label8;
    forms::MyCommandButton* pv;
    forms::MyCommandButton* pvo;
    forms::MyCommandButton* pvc;
    forms::Frame* Frame4;
    forms::Label* commessow;
    forms::Frame* Frame2;
    forms::Label* datw;
    forms::Label* oraw;
    forms::Label* Label10;
};

// The right panel `Picture9` of a screen (2880, 0, 12000 x 9000), which holds
// its keys.
forms::PictureBox* pannelloTasti(QWidget* schermo);

// A touch key of the shell's screens: its caption in bold Arial of `punti`.
forms::MyCommandButton* tastoShell(QWidget* parent, const char* nome, const char* testo,
                                   const forms::Twips& dove, double punti);

} // namespace orvella
