#include "screens/shared/keyboard_numeric.h"

#include "platform/forms/look.h"

namespace orvella {
namespace {

struct Tasto {
    int indice;
    const char* caption;
    int left;
    int top;
    int width;
};

constexpr int canc = 13;
constexpr int invio = 14;

constexpr std::array<Tasto, 15> tasti{{
    {7, "7", 0, 0, 840},
    {8, "8", 840, 0, 840},
    {9, "9", 1680, 0, 840},
    {canc, "canc", 2520, 0, 1680},
    {4, "4", 0, 700, 840},
    {5, "5", 840, 700, 840},
    {6, "6", 1680, 700, 840},
    {10, "00", 2520, 700, 840},
    {12, "-", 3360, 700, 840},
    {1, "1", 0, 1400, 840},
    {2, "2", 840, 1400, 840},
    {3, "3", 1680, 1400, 840},
    {0, "0", 2520, 1400, 840},
    {11, ",", 3360, 1400, 840},
    {invio, "invio", 0, 2100, 4200},
}};

} // namespace

tastieraNum::tastieraNum()
    : TastieraSuSchermo(QStringLiteral("tastieraNum"), larghezza, altezza,
                        {&records::DatiAggancioTastiera::flagTastieraNum,
                         &records::DatiAggancioTastiera::formTastieraNum, &campiTastieraNum}) {
    const QFont carattere = forms::vbFont(QStringLiteral("Tahoma"), 18, true);
    const QFont piccolo = forms::vbFont(QStringLiteral("Tahoma"), 15.75, true);
    for (const Tasto& t : tasti) {
        const bool comando = t.indice == canc || t.indice == invio;
        creaTasto(t.indice, {t.left, t.top, t.width, 700}, QString::fromLatin1(t.caption),
                  comando ? piccolo : carattere,
                  comando ? forms::rgb(0xCD, 0xEB, 0xFF) : forms::rgb(0xFF, 0xFF, 0xFF));
    }
    forms::collega(tasto.onClick, this, &tastieraNum::tasto_Click);
}

void tastieraNum::tasto_Click(int Index) {
    if (Index == canc)
        premiTasto(QStringLiteral("{BKSP}"));
    else if (Index == invio)
        premiTasto(QStringLiteral("{ENTER}"));
    else
        premiTasto(caption(Index));
}

} // namespace orvella
