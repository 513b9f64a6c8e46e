// The frames, keys and boxes of the sales screen with their places (twips,
// inside their frame), and the wiring of every control to its handler.

#include "screens/sales/sales_screen.h"
#include "screens/shared/arrows.h"

#include <QPainter>

namespace orvella {

using forms::CommandButton;
using forms::Frame;
using forms::MyCommandButton;
using forms::rgb;
using forms::TextBox;
using forms::Twips;

namespace {

// The window and the frames made by pannello share this colour, so an untitled frame, which has no
// border either, shows no edge against the form.
constexpr quint32 sfondo = rgb(0xBE, 0xE7, 0xF3);
constexpr quint32 tastoChiaro = rgb(0xF4, 0xF8, 0xFC);
constexpr quint32 tastoAzzurro = rgb(0xB6, 0xD1, 0xF5);
constexpr quint32 tastoVerde = rgb(0xB9, 0xE6, 0xB0);
constexpr quint32 tastoGiallo = rgb(0xFF, 0xEC, 0xA8);
constexpr quint32 tastoRosso = rgb(0xF5, 0xB5, 0xB0);
// Set for the Pressed state by tasto, and again by hand for the keypad keys, which are made
// through cx.create and so do not pass through tasto. The rep and plu keys do not set it.
constexpr quint32 tastoPremuto = rgb(0xF0, 0x9A, 0x3E);
constexpr quint32 sfondoRiquadro = rgb(0xFF, 0xF6, 0xD8); // the frames over a panel

// Builds a frame at 0,0 of its parent with just its size. The frames nested in totax and infoFr
// are moved with forms::place straight after; those set on the window itself stay at the origin as
// far as the crea methods go, so whatever shows them has to give them their place.
Frame* pannello(QWidget* parent, const char* nome, int larghezza, int altezza,
                const QString& titolo = QString()) {
    auto* f = new Frame(parent, QString::fromLatin1(nome), {0, 0, larghezza, altezza});
    f->setBackColor(sfondo);
    f->setCaption(titolo);
    // The border follows the title: a frame with a caption is drawn as a titled box, one without
    // is a plain area that just groups its controls.
    f->setBorderStyle(!titolo.isEmpty());
    f->setFont(forms::vbFont(QStringLiteral("Arial"), 9.75, true));
    return f;
}

// The common maker of flat keys: Arial bold, the given colour at rest and the shared orange while
// pressed. The coordinates are twips relative to the parent frame, not to the window.
MyCommandButton* tasto(QWidget* parent, const char* nome, const Twips& dove, const QString& caption,
                       quint32 colore = tastoChiaro, double punti = 9.75) {
    auto* k = new MyCommandButton(parent, QString::fromLatin1(nome), dove);
    k->setCaption(caption);
    k->setBackColor(colore);
    k->setBackColor(MyCommandButton::State::Pressed, tastoPremuto);
    k->setFont(forms::vbFont(QStringLiteral("Arial"), punti, true));
    return k;
}

// A key with a latched look that each press flips (mode and discount keys).
MyCommandButton* tastoAStato(QWidget* parent, const char* nome, const Twips& dove,
                             const QString& caption, quint32 colore = tastoChiaro) {
    MyCommandButton* k = tasto(parent, nome, dove, caption, colore);
    // The press itself flips the latch, so a handler that refuses must put it back: ultSco_Click
    // calls setLatched(false) when a receipt is open, and sosSco_Click ends by setting the key
    // from scontrinoSospeso.
    k->setToggleOnClick(true);
    return k;
}

// Callers pass just the horizontal alignment; the vertical centring is added here with an OR, so
// Qt::AlignRight becomes right and centred.
TextBox* casella(QWidget* parent, const char* nome, const Twips& dove, double punti,
                 Qt::Alignment allineamento = Qt::AlignLeft) {
    auto* t = new TextBox(parent, QString::fromLatin1(nome), dove);
    t->setFont(forms::vbFont(QStringLiteral("Arial"), punti, true));
    t->setAlignment(allineamento | Qt::AlignVCenter);
    return t;
}

// The callers drop the returned pointer: a label is never touched again after it is built, and it
// lives on through the parent handed to it.
forms::Label* etichetta(QWidget* parent, const char* nome, const Twips& dove,
                        const QString& caption, double punti = 9.75) {
    auto* l = new forms::Label(parent, QString::fromLatin1(nome), dove);
    l->setCaption(caption);
    l->setFont(forms::vbFont(QStringLiteral("Arial"), punti, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

// The order matters. collegaEventi dereferences the control pointers, so it must follow the crea
// methods that set them. soloCaselleColFuoco walks the controls that exist at that moment, so one
// created after it would keep its own focus policy. mostraHome comes last, when the panels it
// deals with are built.
ven02c::ven02c() : Form(QStringLiteral("ven02c"), 12000, 9000) {
    setCaption(captionDisegno);
    setBackColor(sfondo);
    MSComm2.setObjectName(QStringLiteral("MSComm2"));
    // In the MSComm notation this is 2400 baud, no parity, 8 data bits and 1 stop bit. Just the
    // settings are stored here; the constructor does not open the port itself.
    MSComm2.setSettings(QStringLiteral("2400,n,8,1"));

    creaReparti();
    creaPlu();
    creaGriglia();
    creaTastiera();
    creaHome();
    creaFunzioni();
    creaPagamento();
    creaTotali();
    creaTessera();
    creaPrezzo();
    creaInfo();
    creaDescPrelievo();
    collegaEventi();
    soloCaselleColFuoco();
    mostraHome();
}

// Works by exclusion: what is not in the list loses the focus. A new box that the operator must
// type into has to be added to caselle, or neither a touch nor the Tab key will bring the cursor
// into it.
void ven02c::soloCaselleColFuoco() {
    // A touch on a key, the grid or a box that only shows a value leaves the
    // focus where it is: in the code box, where a scanner that types like a
    // keyboard sends its codes. Only the boxes the operator types into take it.
    const QList<QWidget*> caselle = {eanw, tessw, riceanw, prelw};
    // findChildren descends through the frames, so keys and boxes nested at any depth are reached,
    // locked boxes such as totcow included.
    for (QWidget* w : findChildren<QWidget*>())
        if (!caselle.contains(w))
            w->setFocusPolicy(Qt::NoFocus);
}

ven02c::~ven02c() = default;

// A row of six department keys between two arrows. The keys start at 1600 and are 1450 wide, so
// they end at 10300; the right arrow starts at 10320 and ends at 11900, the width of the panel.
void ven02c::creaReparti() {
    rep1 = pannello(this, "rep1", 11900, 1000);
    avw = new CommandButton(rep1, QStringLiteral("avw"), {0, 0, 1600, 1000});
    avw->setIcon(freccia(Verso::Sinistra, 48));
    avw->setIconSize({48, 48});
    const int sinistre[] = {1600, 3050, 4500, 5950, 7400, 8850};
    // The keys are numbered from 1 while sinistre counts from 0, hence the i - 1. Key 6 takes
    // sinistre[5], 8850.
    for (int i = 1; i <= 6; ++i) {
        MyCommandButton& k = rep.create(i, rep1, {sinistre[i - 1], 0, 1450, 1000});
        k.setCaption(QStringLiteral("..."));
        k.setBackColor(tastoAzzurro);
        k.setFont(forms::vbFont(QStringLiteral("Arial"), 9.75, true));
    }
    inw = new CommandButton(rep1, QStringLiteral("inw"), {10320, 0, 1580, 1000});
    inw->setIcon(freccia(Verso::Destra, 48));
    inw->setIconSize({48, 48});
}

// Lays out 32 keys in four rows of eight, numbered from 1 along the rows.
void ven02c::creaPlu() {
    Frame2 = pannello(this, "Frame2", 11900, 2890);
    // Nine values for eight columns: the last is the right edge of the panel, so that colonna + 1
    // stays inside the array when the width of the eighth column is worked out.
    const int sinistre[] = {0, 1490, 2970, 4440, 5920, 7400, 8880, 10400, 11900};
    const int alti[] = {0, 720, 1440, 2160};
    for (int i = 1; i <= 32; ++i) {
        // Row and column come from the number counted from 0. Key 10 gives 9 / 8 = 1 and 9 % 8 =
        // 1, so it sits at 1490, 720 and is 2970 - 1490 = 1480 wide. Key 32 gives row 3 and column
        // 7, at 10400, 2160.
        const int riga = (i - 1) / 8, colonna = (i - 1) % 8;
        // Each key ends where the next column begins: none covers another.
        const int larghezza = sinistre[colonna + 1] - sinistre[colonna];
        MyCommandButton& k = plu.create(i, Frame2, {sinistre[colonna], alti[riga], larghezza, 700});
        k.setBackColor(tastoChiaro);
        k.setFont(forms::vbFont(QStringLiteral("Arial"), 8.25, true));
        // The first and the last key carry an arrow in place of a text, which leaves numbers 2 to
        // 31 for captions. Changing the count of keys means changing the 32 here as well as in the
        // loop.
        if (i == 1 || i == 32)
            k.setPicture(freccia(i == 1 ? Verso::Sinistra : Verso::Destra, 36));
        else
            k.setCaption(QStringLiteral("..."));
    }
}

void ven02c::creaGriglia() {
    Frame1 = pannello(this, "Frame1", 7500, 2535);
    flex1 = new forms::FlexGrid(Frame1, QStringLiteral("flex1"), {0, 0, 6735, 2505});
    // With rows of at least 400 the grid, 2505 high, has room for about six of them, the heading
    // row included.
    flex1->setRowHeightMin(400);
    flex1->setFont(forms::vbFont(QStringLiteral("Arial"), 9.75, true));
    suw = new CommandButton(Frame1, QStringLiteral("suw"), {6720, 0, 750, 1260});
    suw->setIcon(freccia(Verso::Su, 40));
    suw->setIconSize({40, 40});
    giuw = new CommandButton(Frame1, QStringLiteral("giuw"), {6720, 1260, 750, 1260});
    giuw->setIcon(freccia(Verso::Giu, 40));
    giuw->setIconSize({40, 40});
}

// The code box above a keypad. The key numbers and the places on the panel are kept apart: cifre
// and posti are both read by the key number, so their entries must stay in the same order.
void ven02c::creaTastiera() {
    numeri = pannello(this, "numeri", 4455, 4600);
    eanw = casella(numeri, "eanw", {20, 70, 3735, 780}, 20);
    // Four rows of three keys, with X and canc above Invio on the right.
    const char* cifre[] = {"X", "1", "2", "3", "4",  "5", "6",
                           "7", "8", "9", "0", "00", ",", "canc"};
    // Turns a column and a row of the keypad into a rectangle: columns are 1090 apart from 20,
    // rows 900 apart from 900. Key 2 stands at column 1, row 2, which gives 1110, 2700. The
    // arguments are column first, the reverse of the lambda in creaFunzioni.
    auto dove = [](int colonna, int riga) {
        return Twips{20 + colonna * 1090, 900 + riga * 900, 1090, 900};
    };
    // Digits 7 8 9 / 4 5 6 / 1 2 3 / 0 00 , as on a till's keypad.
    const std::pair<int, int> posti[] = {
        {3, 0},                 // X
        {0, 2}, {1, 2}, {2, 2}, // 1 2 3
        {0, 1}, {1, 1}, {2, 1}, // 4 5 6
        {0, 0}, {1, 0}, {2, 0}, // 7 8 9
        {0, 3}, {1, 3}, {2, 3}, // 0 00 ,
        {3, 1},                 // canc
    };
    // The number passed to create identifies the key from then on. From 1 to 9 it equals the
    // digit, but 0 is key 10, 00 is 11, the comma 12 and canc 13, while X is 0. To move a key,
    // change posti and leave the numbers alone.
    for (int i = 0; i <= 13; ++i) {
        Twips t = dove(posti[i].first, posti[i].second);
        // The fourth column leaves the regular step: dove would put it at 3290, and it is set to
        // 3300 and 1100 wide to line up with Invio below it.
        if (posti[i].first == 3)
            t.left = 3300, t.width = 1100;
        MyCommandButton& k = cx.create(i, numeri, t);
        k.setCaption(QString::fromLatin1(cifre[i]));
        k.setBackColor(i == 13 ? tastoRosso : (i == 0 ? tastoGiallo : tastoChiaro));
        k.setBackColor(MyCommandButton::State::Pressed, tastoPremuto);
        k.setFont(forms::vbFont(QStringLiteral("Arial"), 15.75, true));
    }
    // Invio fills rows 2 and 3 of the right-hand column: its top is 900 + 2 * 900 = 2700 and its
    // height two rows of 900. That is why posti gives no key a place at column 3 below row 1.
    ci = tasto(numeri, "ci", {3300, 2700, 1100, 1800}, QStringLiteral("Invio"), tastoVerde, 12);
}

// The panel of the normal sale: payment keys on top, functions and discounts below, and three
// boxes on the right that show the total, the change and the quantity.
void ven02c::creaHome() {
    home = pannello(this, "home", 7500, 2160);
    // Each key ends where the next begins.
    contw = tasto(home, "contw", {0, 0, 1560, 1005}, QStringLiteral("CONTANTI"), tastoVerde, 12);
    tickw = tasto(home, "tickw", {1560, 0, 1560, 1005}, QStringLiteral("TICKET"), tastoGiallo, 12);
    pagam =
        tasto(home, "pagam", {3120, 0, 1605, 1005}, QStringLiteral("ALTRI PAGAMENTI"), tastoGiallo);
    uscita = tasto(home, "uscita", {0, 1080, 1080, 1005}, QStringLiteral("ESCI"), tastoRosso);
    funz = tasto(home, "funz", {1080, 1080, 1080, 1005}, QStringLiteral("ALTRE FUNZIONI"),
                 tastoAzzurro);
    // This key has exactly the rectangle of funz, so just one of the two can be in view at a time.
    // Neither is hidden here; the code that switches panels has to keep them apart.
    indietro =
        tasto(home, "indietro", {1080, 1080, 1080, 1005}, QStringLiteral("VENDITA"), tastoAzzurro);
    // The discount keys exist twice, here and as scontoVal2 and scontoPerc2 in Frame4, and each of
    // the four has its own latch and handler. chiudiScontrino saves the latch and the enabled
    // state of all four and puts them back when the close fails.
    scontoVal1 =
        tastoAStato(home, "scontoVal1", {2160, 1080, 1080, 1005}, QStringLiteral("SCONTO €"));
    scontoPerc1 =
        tastoAStato(home, "scontoPerc1", {3240, 1080, 1080, 1005}, QStringLiteral("SCONTO %"));
    apri = tasto(home, "apri", {4320, 1080, 1095, 1005}, QStringLiteral("APRI CASSETTO"));

    etichetta(home, "Label1", {4920, 0, 2535, 240}, QStringLiteral("Totale Conto"));
    totcow = casella(home, "totcow", {4920, 240, 2535, 615}, 21.75, Qt::AlignRight);
    etichetta(home, "Label2", {5520, 1080, 1335, 240}, QStringLiteral("Resto"));
    rw = casella(home, "rw", {5520, 1320, 1335, 555}, 12, Qt::AlignRight);
    etichetta(home, "Label3", {6840, 1080, 615, 240}, QStringLiteral("Q.tà"));
    quantiw = casella(home, "quantiw", {6840, 1320, 615, 555}, 12, Qt::AlignRight);
    // Locked keeps the operator from typing, while the program still writes the text:
    // chiudiScontrino sets the change in rw, or empties it when there is none.
    for (TextBox* t : {totcow, rw, quantiw})
        t->setLocked(true);
}

// A grid of four rows by four columns. The keys that hold a mode are made with tastoAStato, the
// ones that run a single action with tasto.
void ven02c::creaFunzioni() {
    funzioni2 = pannello(this, "funzioni2", 11900, 3900);
    // Each key ends where the next column and row begin; the last ones keep
    // their 2970 x 975.
    const int sinistre[] = {0, 2960, 5910, 8870, 8870 + 2970};
    // Like sinistre, this has one value more than there are rows, the end of the last one, so that
    // dove can take the next entry for the height at row 3 too.
    const int alti[] = {0, 975, 1935, 2880, 2880 + 975};
    // Row first, then column. dove(1, 2) gives left 5910, top 975, width 8870 - 5910 = 2960 and
    // height 1935 - 975 = 960. An index above 3 would read past the end of the arrays.
    auto dove = [&](int riga, int colonna) {
        return Twips{sinistre[colonna], alti[riga], sinistre[colonna + 1] - sinistre[colonna],
                     alti[riga + 1] - alti[riga]};
    };
    ultSco = tastoAStato(funzioni2, "ultSco", dove(0, 0), QStringLiteral("ULTIMO SCONTRINO"));
    annSco = tasto(funzioni2, "annSco", dove(0, 1), QStringLiteral("ANNULLA SCONTRINO"));
    sosSco = tastoAStato(funzioni2, "sosSco", dove(0, 2), QStringLiteral("SOSPENDI SCONTRINO"));
    MyButton3 = tasto(funzioni2, "MyButton3", dove(0, 3), QStringLiteral("CONSULTAZIONE REPARTI"),
                      tastoAzzurro);
    prelievo = tastoAStato(funzioni2, "prelievo", dove(1, 0), QStringLiteral("PRELIEVO"));
    versamento = tastoAStato(funzioni2, "versamento", dove(1, 1), QStringLiteral("VERSAMENTO"));
    fondo = tastoAStato(funzioni2, "fondo", dove(1, 2), QStringLiteral("FONDO CASSA"));
    MyButton5 = tasto(funzioni2, "MyButton5", dove(1, 3), QStringLiteral("CONSULTAZIONE ARTICOLI"),
                      tastoAzzurro);
    totale = tasto(funzioni2, "totale", dove(2, 0), QStringLiteral("VISUALIZZA TOTALI"));
    cliente = tasto(funzioni2, "cliente", dove(2, 1), QStringLiteral("VISUALIZZA CLIENTI"));
    articolo = tasto(funzioni2, "articolo", dove(2, 2), QStringLiteral("VISUALIZZA PREZZO"));
    MyButton6 = tasto(funzioni2, "MyButton6", dove(2, 3), QString(), tastoAzzurro);
    info = tasto(funzioni2, "info", dove(3, 0), QStringLiteral("GESTIONE PROBLEMI"));
    forza = tasto(funzioni2, "forza", dove(3, 1), QStringLiteral("CONSULTAZIONE SCONTRINI"));
    ripUlt = tasto(funzioni2, "ripUlt", dove(3, 2), QStringLiteral("RIPETI ULTIMO"));
    MyButton4 = tasto(funzioni2, "MyButton4", dove(3, 3), QString(), tastoAzzurro);
}

// Builds two separate frames for the payment: pagamento with the tenders and amounts, and Frame4
// with the closing keys and the subtotal discounts. Their widths, 7500 and 4500, together fill the
// 12000 of the window.
void ven02c::creaPagamento() {
    pagamento = pannello(this, "pagamento", 7500, 8585);
    // Five rows of a tender key and its amount, each row ending where the
    // next begins; all inside the panel.
    const int alti[] = {890, 1970, 3050, 4125, 5200, 6280};
    // The three arrays below run in parallel with the rows: entry i of nomi, caption and importi
    // describes the same tender. A change of order must be made in all of them and in the
    // assignments after the loop.
    const char* nomi[] = {"pagBan", "pagCar", "pagTic", "pagRitick", "pagCon"};
    const char* caption[] = {"Bancomat", "Carta Credito", "Tickets", "Rientro Ticket", "Contanti"};
    const char* importi[] = {"bancow", "cartew", "ticketw", "riticketw", "contaw"};
    MyCommandButton* tender[5];
    MyCommandButton* ammontare[5];
    for (int i = 0; i < 5; ++i) {
        // The heights differ slightly because they are taken from the starts of the rows: Bancomat
        // gets 1970 - 890 = 1080, Tickets 4125 - 3050 = 1075. The sixth entry of alti closes the
        // last row.
        const int altezza = alti[i + 1] - alti[i];
        tender[i] = tasto(pagamento, nomi[i], {0, alti[i], 3300, altezza},
                          QString::fromUtf8(caption[i]), tastoGiallo, 14.25);
        // The amounts are shown on disabled keys: they only show their caption.
        ammontare[i] = tasto(pagamento, importi[i], {3360, alti[i], 4020, altezza},
                             QStringLiteral("0,00"), tastoChiaro, 18);
        ammontare[i]->setEnabled(false);
        // These keys stay disabled for good, so the colours that count are those of the Disabled
        // state: a light ground and black text keep the amount readable instead of greyed.
        ammontare[i]->setBackColor(MyCommandButton::State::Disabled, tastoChiaro);
        ammontare[i]->setForeColor(MyCommandButton::State::Disabled, rgb(0, 0, 0));
    }
    // The members are matched to the rows by position alone. Nothing checks it: a row moved in the
    // arrays without a change here would tie a key to the handler of another tender.
    pagBan = tender[0], pagCar = tender[1], pagTic = tender[2], pagRitick = tender[3],
    pagCon = tender[4];
    bancow = ammontare[0], cartew = ammontare[1], ticketw = ammontare[2], riticketw = ammontare[3],
    contaw = ammontare[4];

    etichetta(pagamento, "Label4", {120, 55, 3000, 855}, QStringLiteral("Totale"), 18);
    // The caption starts empty and is filled by pagaEChiudi, which also writes the five amounts
    // and restow at each press before it checks the payment. The key ends at 55 + 835 = 890, where
    // the first tender row begins.
    tot2w = tasto(pagamento, "tot2w", {3360, 55, 4020, 835}, QString(), tastoVerde, 21.75);
    etichetta(pagamento, "Label5", {120, 6290, 3000, 705}, QStringLiteral("Resto"), 18);
    restow = tasto(pagamento, "restow", {3360, 6290, 4020, 705}, QString(), tastoChiaro, 18);
    for (MyCommandButton* k : {tot2w, restow}) {
        k->setEnabled(false);
        k->setForeColor(MyCommandButton::State::Disabled, rgb(0, 0, 0));
    }
    // Set outside the loop because the two differ: the total stays green and the change light.
    tot2w->setBackColor(MyCommandButton::State::Disabled, tastoVerde);
    restow->setBackColor(MyCommandButton::State::Disabled, tastoChiaro);
    Command2 = tasto(pagamento, "Command2", {0, 7080, 7500, 1505}, QStringLiteral("Torna Indietro"),
                     tastoAzzurro, 14.25);

    // The parent is the window, not pagamento, so showing or hiding the payment panel does not
    // carry this frame along; it has to be shown and placed on its own.
    Frame4 = pannello(this, "Frame4", 4500, 4085);
    // The two closing keys on the left, the subtotal discounts beside them on
    // the right, each whole inside the frame: no key covers another or runs
    // past the window's edge.
    annPag = tasto(Frame4, "annPag", {0, 0, 2940, 1440}, QStringLiteral("ANNULLA PAGAMENTI"),
                   tastoRosso, 12);
    // Starts where ANNULLA PAGAMENTI ends and reaches the foot of the frame: 1440 + 2645 = 4085.
    // The discount column closes at the same height, 2040 + 2045.
    stampa = tasto(Frame4, "stampa", {0, 1440, 2940, 2645}, QStringLiteral("Stampa Scontrino"),
                   tastoVerde, 15.75);
    scontoVal2 =
        tastoAStato(Frame4, "scontoVal2", {2940, 0, 1560, 2040}, QStringLiteral("SCONTO €"));
    scontoPerc2 =
        tastoAStato(Frame4, "scontoPerc2", {2940, 2040, 1560, 2045}, QStringLiteral("SCONTO %"));
}

// The till totals, built from a table: every entry becomes a titled frame with one locked box in
// it, and the box is stored in the member that the entry points to.
void ven02c::creaTotali() {
    totax = pannello(this, "totax", 11925, 8585, QStringLiteral("Totali"));
    // One total. casella is the address of the screen's member, so that the loop can assign it;
    // riga and colonna are places in the grid, and a colonna of -1 asks for the centre.
    struct Voce {
        const char* cornice;
        const char* titolo;
        TextBox** casella;
        const char* nome;
        int riga, colonna;
    };
    const Voce voci[] = {
        {"Frame5", "Fondo Cassa", &apw, "apw", 0, 0},
        {"Frame6", "Acconti", &accontow, "accontow", 0, 1},
        {"Frame9", "Versamenti", &versamentow, "versamentow", 1, 0},
        {"Frame10", "Prelievi", &prw, "prw", 1, 1},
        {"Frame11", "Carte Credito", &caw, "caw", 2, 0},
        {"Frame12", "Bancomat", &baw, "baw", 2, 1},
        {"Frame13", "Contanti", &cow, "cow", 3, 0},
        {"Frame14", "Tickets", &tiw, "tiw", 3, 1},
        {"Frame15", "Resto Tickets", &retw, "retw", 4, 0},
        {"Frame16", "Rientro Tickets", &ritw, "ritw", 4, 1},
        {"Frame17", "Saldo", &saw, "saw", 5, -1},
    };
    for (const Voce& v : voci) {
        // Column 0 starts at 600 and column 1 at 6225. The centred frame starts at 3410, about
        // half of what remains when its 5100 is taken from the panel's 11925.
        const int sinistra = v.colonna < 0 ? 3410 : 600 + v.colonna * 5625;
        Frame* f = pannello(totax, v.cornice, 5100, 1050, QString::fromUtf8(v.titolo));
        // Rows are 1150 apart and the frames 1050 high, which leaves a gap of 100. Row 5, the
        // Saldo, starts at 6230 and ends at 7280, above the Chiudi key at 7500; a seventh row
        // would run into that key.
        forms::place(f, sinistra, 480 + v.riga * 1150);
        *v.casella = casella(f, v.nome, {240, 330, 4620, 600}, 15.75, Qt::AlignRight);
        (*v.casella)->setLocked(true);
    }
    Command1 = new CommandButton(totax, QStringLiteral("Command1"), {4462, 7500, 3000, 800});
    Command1->setCaption(QStringLiteral("Chiudi"));
    Command1->setFont(forms::vbFont(QStringLiteral("Arial"), 12, true));
}

void ven02c::creaTessera() {
    Frame3 = pannello(this, "Frame3", 7455, 2415, QStringLiteral("Tessera Punti Cliente"));
    // Replaces the ground given by pannello with the colour kept for frames that open over a
    // panel, so that the box stands out from what lies under it.
    Frame3->setBackColor(sfondoRiquadro);
    tessw = casella(Frame3, "tessw", {960, 360, 5655, 510}, 15.75);
    tessw->setMaxLength(20);
    Command5 = tasto(Frame3, "Command5", {120, 960, 2775, 1335}, QStringLiteral("Ricerca"),
                     tastoVerde, 12);
    Command6 = tasto(Frame3, "Command6", {4560, 960, 2775, 1335}, QStringLiteral("Annulla"),
                     tastoRosso, 12);
}

// The same size and arrangement as the card frame of creaTessera, with its own box and keys.
// Unlike tessw, riceanw gets no maximum length here.
void ven02c::creaPrezzo() {
    visualizza =
        pannello(this, "visualizza", 7455, 2415, QStringLiteral("Visualizza Prezzo Articolo"));
    visualizza->setBackColor(sfondoRiquadro);
    riceanw = casella(visualizza, "riceanw", {960, 360, 5655, 510}, 15.75);
    Command3 = tasto(visualizza, "Command3", {120, 960, 2775, 1335}, QStringLiteral("Ricerca"),
                     tastoVerde, 12);
    Command4 = tasto(visualizza, "Command4", {4560, 960, 2775, 1335}, QStringLiteral("Annulla"),
                     tastoRosso, 12);
}

void ven02c::creaInfo() {
    infoFr = pannello(this, "infoFr", 11925, 8585,
                      QStringLiteral("Risoluzione dei problemi Stampa Scontrino"));
    Frame8 = pannello(infoFr, "Frame8", 5400, 2900, QStringLiteral("Scontrino non stampato"));
    forms::place(Frame8, 480, 600);
    MyButton2 = tasto(Frame8, "MyButton2", {300, 600, 4800, 2000},
                      QStringLiteral("Risolvi problema"), tastoGiallo, 14.25);
    // The doubled ampersand shows as a single one; one alone would be taken as the mark of a
    // shortcut letter.
    Frame7 = pannello(infoFr, "Frame7", 5400, 2900,
                      QStringLiteral("Scontrino bloccato && SALDO sul display"));
    forms::place(Frame7, 6045, 600);
    MyButton1 = tasto(Frame7, "MyButton1", {300, 600, 4800, 2000},
                      QStringLiteral("Risolvi problema"), tastoGiallo, 14.25);
    // Runs under both frames: it starts at 480 like Frame8 and ends at 11445, where Frame7 ends
    // (6045 + 5400).
    ristampa = tasto(infoFr, "ristampa", {480, 3900, 10965, 1800},
                     QStringLiteral("Ristampa fiscale"), tastoAzzurro, 15.75);
    Command7 = tasto(infoFr, "Command7", {480, 6100, 10965, 1800}, QStringLiteral("CHIUDI"),
                     tastoRosso, 15.75);
}

void ven02c::creaDescPrelievo() {
    descPrelievo = pannello(this, "descPrelievo", 7815, 975,
                            QStringLiteral("Inserisci Descrizione del Prelievo"));
    descPrelievo->setBackColor(sfondoRiquadro);
    prelw = casella(descPrelievo, "prelw", {120, 300, 7575, 555}, 14.25);
    // Typing stops at 30 characters. The limit belongs to the box alone, so text that reaches a
    // description by another way is not cut by it.
    prelw->setMaxLength(30);
}

void ven02c::collegaEventi() {
    // Every handler runs inside the forms layer's guard: a database failure is
    // a message, and the screen stays usable.
    using forms::collega;
    // chiudiScontrino and flex1_Click depend on this guard: after a database error they put the
    // screen back and throw again, leaving the message to it. A handler connected in another way
    // would let that exception escape into the event loop.
    collega(avw->onClick, this, &ven02c::avw_Click);
    collega(inw->onClick, this, &ven02c::inw_Click);
    // One connection serves the whole key array. rep, plu and cx are members held by value, hence
    // the dot where the single controls have an arrow.
    collega(rep.onClick, this, &ven02c::rep_Click);
    collega(plu.onClick, this, &ven02c::plu_Click);

    collega(flex1->onClick, this, &ven02c::flex1_Click);
    collega(suw->onClick, this, &ven02c::suw_Click);
    collega(giuw->onClick, this, &ven02c::giuw_Click);

    collega(eanw->onKeyPress, this, &ven02c::eanw_KeyPress);
    collega(eanw->onClick, this, &ven02c::eanw_Click);
    collega(eanw->onGotFocus, this, &ven02c::eanw_GotFocus);
    collega(cx.onClick, this, &ven02c::cx_Click);
    collega(ci->onClick, this, &ven02c::ci_Click);
    // onComm is named as a pointer to member together with its object, unlike the onClick members
    // of the controls, so it is wired through collegaSegnale.
    forms::collegaSegnale(&MSComm2, &serial::MSComm::onComm, this, &ven02c::MSComm2_OnComm);

    collega(contw->onClick, this, &ven02c::contw_Click);
    collega(tickw->onClick, this, &ven02c::tickw_Click);
    collega(pagam->onClick, this, &ven02c::pagam_Click);
    collega(uscita->onClick, this, &ven02c::uscita_Click);
    collega(funz->onClick, this, &ven02c::funz_Click);
    collega(indietro->onClick, this, &ven02c::indietro_Click);
    collega(scontoVal1->onClick, this, &ven02c::scontoVal1_Click);
    collega(scontoPerc1->onClick, this, &ven02c::scontoPerc1_Click);
    collega(apri->onClick, this, &ven02c::apri_Click);

    collega(ultSco->onClick, this, &ven02c::ultSco_Click);
    collega(annSco->onClick, this, &ven02c::annSco_Click);
    collega(sosSco->onClick, this, &ven02c::sosSco_Click);
    collega(MyButton3->onClick, this, &ven02c::MyButton3_Click);
    collega(prelievo->onClick, this, &ven02c::prelievo_Click);
    collega(versamento->onClick, this, &ven02c::versamento_Click);
    collega(fondo->onClick, this, &ven02c::fondo_Click);
    collega(MyButton5->onClick, this, &ven02c::MyButton5_Click);
    collega(totale->onClick, this, &ven02c::totale_Click);
    collega(cliente->onClick, this, &ven02c::cliente_Click);
    collega(articolo->onClick, this, &ven02c::articolo_Click);
    collega(info->onClick, this, &ven02c::info_Click);
    collega(forza->onClick, this, &ven02c::forza_Click);
    collega(ripUlt->onClick, this, &ven02c::ripUlt_Click);
    // MyButton4 and MyButton6 have no caption and no action.

    collega(pagBan->onClick, this, &ven02c::pagBan_Click);
    collega(pagCar->onClick, this, &ven02c::pagCar_Click);
    collega(pagTic->onClick, this, &ven02c::pagTic_Click);
    collega(pagRitick->onClick, this, &ven02c::pagRitick_Click);
    // pagaEChiudi also calls this handler directly, up to twice, when nothing has been tendered
    // and the total is above zero. It must therefore work without a real press of the key.
    collega(pagCon->onClick, this, &ven02c::pagCon_Click);
    collega(Command2->onClick, this, &ven02c::Command2_Click);
    collega(annPag->onClick, this, &ven02c::annPag_Click);
    // stampa_Click takes the captions of the payment panel with statoPagamento before anything
    // changes them, and pagaEChiudi hands them on so that a failed close can show them again.
    collega(stampa->onClick, this, &ven02c::stampa_Click);
    collega(scontoVal2->onClick, this, &ven02c::scontoVal2_Click);
    collega(scontoPerc2->onClick, this, &ven02c::scontoPerc2_Click);

    collega(Command1->onClick, this, &ven02c::Command1_Click);

    collega(Command5->onClick, this, &ven02c::Command5_Click);
    collega(Command6->onClick, this, &ven02c::Command6_Click);
    collega(tessw->onKeyPress, this, &ven02c::tessw_KeyPress);

    collega(Command3->onClick, this, &ven02c::Command3_Click);
    collega(Command4->onClick, this, &ven02c::Command4_Click);
    collega(riceanw->onKeyPress, this, &ven02c::riceanw_KeyPress);

    collega(MyButton1->onClick, this, &ven02c::MyButton1_Click);
    collega(MyButton2->onClick, this, &ven02c::MyButton2_Click);
    collega(ristampa->onClick, this, &ven02c::ristampa_Click);
    collega(Command7->onClick, this, &ven02c::Command7_Click);

    collega(prelw->onClick, this, &ven02c::prelw_Click);
    collega(prelw->onKeyDown, this, &ven02c::prelw_KeyDown);
}

} // namespace orvella
