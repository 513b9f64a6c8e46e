/*
 * Draws a keyboard of 62 keys, keeps its shift, lock and alt modes, and turns a click into key
 * text. The layouts only change captions, and an ordinary key types the caption it shows at that
 * moment, so the captions are themselves part of the state. The constructor creates the keys
 * blank, connects their clicks and then writes the normal layout; each load switches the modes off
 * again. tasto_Click handles the mode keys itself and hands the text of a typing key to
 * premiTasto.
 */
#include "screens/shared/keyboard_full.h"

#include "platform/forms/look.h"

namespace orvella {
namespace {

using Layout = std::array<const char*, tastiera::numeroTasti>;

// The captions of each layout by key; null keeps the caption the key shows.
// The letters come from lettereMinuscole and lettereMaiuscole.
constexpr Layout layoutDi(std::initializer_list<std::pair<int, const char*>> tasti) {
    // Starts with every entry null, so a key that a table leaves out keeps its caption in
    // applica().
    Layout layout{};
    for (const auto& [indice, caption] : tasti)
        layout[std::size_t(indice)] = caption;
    return layout;
}

// Left out are keys 15 to 24, 29 to 37 and 42 to 48, the letters that righeLettere covers.
constexpr Layout normali = layoutDi({
    {0, "\\"},    {1, "1"},     {2, "2"},    {3, "3"},      {4, "4"},      {5, "5"},
    {6, "6"},     {7, "7"},     {8, "8"},    {9, "9"},      {10, "0"},     {11, "'"},
    {12, "ì"},    {13, "canc"}, {14, "tab"}, {25, "è"},     {26, "+"},     {27, "ù"},
    {28, "lock"}, {38, "ò"},    {39, "à"},   {40, "invio"}, {41, "shift"}, {49, ","},
    {50, "."},    {51, "-"},    {52, "<"},   {53, "su"},    {54, "shift"}, {55, "ctrl"},
    {56, "alt"},  {57, " "},    {58, "alt"}, {59, "sx"},    {60, "giu"},   {61, "dx"},
});

constexpr Layout maiuscoli = layoutDi({
    {0, "|"},     {1, "!"},     {2, "\""},   {3, "£"},      {4, "$"},      {5, "%"},
    {6, "&"},     {7, "/"},     {8, "("},    {9, ")"},      {10, "="},     {11, "?"},
    {12, "^"},    {13, "canc"}, {14, "tab"}, {25, "é"},     {26, "*"},     {27, "§"},
    {28, "lock"}, {38, "ç"},    {39, "°"},   {40, "invio"}, {41, "Shift"}, {49, ";"},
    {50, ":"},    {51, "_"},    {52, ">"},   {53, "su"},    {54, "Shift"}, {55, "ctrl"},
    {56, "alt"},  {57, " "},    {58, "alt"}, {59, "sx"},    {60, "giu"},   {61, "dx"},
});

// Replaces 18 captions and leaves the rest as they are; key 17 is the e key, which becomes €.
constexpr Layout alternativi = layoutDi({
    {0, "Esc"},
    {1, "F1"},
    {2, "F2"},
    {3, "F3"},
    {4, "F4"},
    {5, "F5"},
    {6, "F6"},
    {7, "F7"},
    {8, "F8"},
    {9, "F9"},
    {10, "F10"},
    {11, "F11"},
    {12, "F12"},
    {17, "€"},
    {25, "["},
    {26, "]"},
    {38, "@"},
    {39, "#"},
});

// The letter keys, by row.
struct Lettere {
    int primo;
    const char* lettere;
};
// A letter's key is primo plus its place in the string, counted from 0: f is at place 3 of the
// second row, so its key is 29 + 3 = 32.
constexpr std::array<Lettere, 3> righeLettere{
    {{15, "qwertyuiop"}, {29, "asdfghjkl"}, {42, "zxcvbnm"}}};

// Left edges of the columns of rows 1 to 4 (twips).
constexpr std::array<int, 14> colonne{0,    840,  1670, 2520, 3360, 4200,  5040,
                                      5880, 6720, 7560, 8400, 9240, 10080, 10920};
constexpr int larghezzaTasto = 840;
constexpr int altezzaTasto = 700;

// The first key and the number of keys of rows 1 to 4.
constexpr std::array<std::pair<int, int>, 4> righe{{{0, 14}, {14, 14}, {28, 13}, {41, 14}}};

constexpr int invio = 40;
constexpr int lock = 28;
constexpr int shiftSinistro = 41, shiftDestro = 54;
constexpr int ctrl = 55;
constexpr int altSinistro = 56, altDestro = 58;

constexpr quint32 bianco = forms::rgb(0xFF, 0xFF, 0xFF);
constexpr quint32 comando = forms::rgb(0xCD, 0xEB, 0xFF);
constexpr quint32 freccia = forms::rgb(0xA0, 0xE0, 0xFF);
constexpr quint32 acceso = forms::rgb(0x35, 0xAF, 0xFF);

// accendi() gives a key that goes dark the comando colour, so the keys it lights must belong to
// this set to regain their first colour.
bool eComando(int i) {
    return i == 13 || i == 14 || i == lock || i == invio || i == shiftSinistro ||
           i == shiftDestro || i == ctrl || i == altSinistro || i == altDestro;
}

bool eFreccia(int i) {
    return i == 53 || i == 59 || i == 60 || i == 61;
}

// The key text of the keys that do not type their caption.
const char* testoSpeciale(int i) {
    switch (i) {
    case 13:
        return "{BKSP}";
    case 14:
        return "{TAB}";
    case invio:
        return "{ENTER}";
    case 53:
        return "{UP}";
    case 59:
        return "{LEFT}";
    case 60:
        return "{DOWN}";
    case 61:
        return "{RIGHT}";
    default:
        return nullptr;
    }
}

} // namespace

tastiera::tastiera()
    : TastieraSuSchermo(QStringLiteral("tastiera"), larghezza, altezza,
                        {&records::DatiAggancioTastiera::flagTastiera,
                         &records::DatiAggancioTastiera::formTastiera, &campiTastiera}) {
    const QFont carattere = forms::vbFont(QStringLiteral("Tahoma"), 18, true);
    const QFont piccolo = forms::vbFont(QStringLiteral("Tahoma"), 15.75, true);
    const auto crea = [&](int i, int left, int top, int width) {
        creaTasto(i, {left, top, width, altezzaTasto}, QString(), eComando(i) ? piccolo : carattere,
                  eComando(i)   ? comando
                  : eFreccia(i) ? freccia
                                : bianco);
    };
    // These four rows hold keys 0 to 54 without a gap; keys 55 to 61 are placed one by one below.
    for (int riga = 0; riga < int(righe.size()); ++riga) {
        const auto [primo, quanti] = righe[std::size_t(riga)];
        for (int colonna = 0; colonna < quanti; ++colonna) {
            const int i = primo + colonna;
            // "invio" reaches the right edge, as the last key of the other rows.
            // Each key ends where the next column begins (the third column
            // begins 10 twips early): keys meet, none covers its neighbour.
            const std::size_t fine = std::size_t(colonna + (i == invio ? 2 : 1));
            // Key 2 runs from 1670 to 2520 and is 850 wide. Key 40 is in column 12, so fine is 14,
            // past the last column: it runs from 10080 to 10920 + 840 = 11760 and is 1680 wide.
            const int destra =
                fine < colonne.size() ? colonne[fine] : colonne.back() + larghezzaTasto;
            const int left = colonne[std::size_t(colonna)];
            crea(i, left, riga * altezzaTasto, destra - left);
        }
    }
    const int fondo = 4 * altezzaTasto;
    crea(ctrl, 0, fondo, larghezzaTasto);
    crea(altSinistro, 840, fondo, larghezzaTasto);
    // The space bar fills the gap from 1680 to 8400, where the right alt key begins; the row ends
    // at 11760 like those above.
    crea(57, 1680, fondo, 6720);
    crea(altDestro, 8400, fondo, larghezzaTasto);
    crea(59, 9240, fondo, larghezzaTasto);
    crea(60, 10080, fondo, larghezzaTasto);
    crea(61, 10920, fondo, larghezzaTasto);
    forms::collega(tasto.onClick, this, &tastiera::tasto_Click);
    tastiNormali();
}

void tastiera::Form_Load() {
    // A load forgets the modes of the last use. Flags, key colours and captions are reset
    // together, since the toggles rely on them agreeing.
    shift_ = lock_ = alt_ = false;
    accendi({shiftSinistro, shiftDestro, lock, altSinistro, altDestro}, false);
    tastiNormali();
}

void tastiera::applica(const Layout& layout) {
    for (int i = 0; i < numeroTasti; ++i)
        if (layout[std::size_t(i)])
            impostaCaption(i, QString::fromUtf8(layout[std::size_t(i)]));
}

void tastiera::tastiNormali() {
    applica(normali);
    lettereMinuscole();
}

void tastiera::tastiShift() {
    applica(maiuscoli);
    lettereMaiuscole();
}

void tastiera::tastiAlt() {
    applica(alternativi);
}

void tastiera::lettereMinuscole() {
    for (const Lettere& riga : righeLettere)
        for (int k = 0; riga.lettere[k]; ++k)
            impostaCaption(riga.primo + k, QString(QLatin1Char(riga.lettere[k])));
}

void tastiera::lettereMaiuscole() {
    for (const Lettere& riga : righeLettere)
        for (int k = 0; riga.lettere[k]; ++k)
            impostaCaption(riga.primo + k, QString(QLatin1Char(riga.lettere[k])).toUpper());
}

void tastiera::accendi(std::initializer_list<int> tasti, bool on) {
    for (int i : tasti)
        coloraTasto(tasto[i], on ? acceso : comando);
}

void tastiera::toggleShift() {
    if (shift_)
        tastiNormali();
    else
        tastiShift();
    // shift_ still holds the old mode here, so !shift_ is the new one. The mode lasts until a
    // shift key is pressed again or the form loads; typing does not end it.
    accendi({shiftSinistro, shiftDestro}, !shift_);
    shift_ = !shift_;
}

void tastiera::toggleLock() {
    // Lock changes only the letters: digits and signs keep the captions they show.
    if (lock_)
        lettereMinuscole();
    else
        lettereMaiuscole();
    accendi({lock}, !lock_);
    lock_ = !lock_;
}

void tastiera::toggleAlt() {
    if (alt_)
        tastiNormali();
    else
        tastiAlt();
    accendi({altSinistro, altDestro}, !alt_);
    alt_ = !alt_;
}

void tastiera::tasto_Click(int Index) {
    switch (Index) {
    case lock:
        toggleLock();
        return;
    case shiftSinistro:
    case shiftDestro:
        toggleShift();
        return;
    case altSinistro:
    case altDestro:
        toggleAlt();
        return;
    case ctrl:
        return;
    default:
        break;
    }
    // Looked up by key number before the caption is used; otherwise key 13 would type the word
    // canc.
    if (const char* speciale = testoSpeciale(Index)) {
        premiTasto(QString::fromLatin1(speciale));
        return;
    }
    // With alt on, key 5 shows F5 and sends {F5}, and key 0 sends {ESC}. Keys above 12, such as 17
    // with €, go on to type their caption.
    if (Index <= 12 && alt_) {
        premiTasto(u'{' + caption(Index).toUpper() + u'}');
        return;
    }
    premiTasto(caption(Index));
}

} // namespace orvella
