// The rule pages of info01: the loyalty-point rule (pun, funzioni row 1) and
// the preset discounts on the subtotal (sto, rows 2 and 3) and on an article
// (sar, rows 4 and 5). Their Conferma checks the page (settings/rule_checks.h)
// and stores its rows in one transaction (settings/rules_db.h).

#include "core/db/valore.h"
#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/settings/general_data_controls.h"
#include "screens/settings/general_data_screen.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"

namespace orvella {

using namespace info01_controlli;

namespace {

const char* const msgSalvato = "Aggiornamento eseguito con successo ...";
constexpr quint32 fondoPunti = 0x00F2D6CC;

forms::MyCommandButton* tastoConferma(QWidget* pagina, const char* nome, const forms::Twips& dove) {
    return tastoPagina(pagina, nome, "Conferma", dove);
}

// Stored thresholds are euros held in a double; they pass through centesimiDaEuro before they are
// formatted, so the points page and both discount pages write an amount the same way.
QString testoSoglia(double soglia) {
    return format::testoImporto(db::centesimiDaEuro(soglia));
}

} // namespace

void info01::creaPunti() {
    Frame6 = riquadro(pun, "Frame6", "Soglia Punto", {1680, 600, 6255, 1215}, fondoPunti);
    sogliaw = casellaRegola(Frame6, "sogliaw", 1920, 480);
    Frame7 =
        riquadro(pun, "Frame7", "Validità Raccolta Punti", {1680, 2160, 6255, 1935}, fondoPunti);
    etichetta(Frame7, "Dal", {1320, 600, 1200, 435});
    sogliaG1w = casellaRegola(Frame7, "sogliaG1w", 2640, 480);
    etichetta(Frame7, "Al", {1320, 1320, 1200, 435});
    sogliaG2w = casellaRegola(Frame7, "sogliaG2w", 2640, 1200);
    Frame8 = riquadro(pun, "Frame8", "Soglia Punto", {1680, 4440, 6255, 2895}, fondoPunti);
    // Each row pairs a member pointer with its box, and the loop stores the new CheckBox through
    // it. The rows only place the boxes: caricaPunti and confPunti_Click keep their own Monday to
    // Sunday arrays, which tie a box to its index in giorniDoppi.
    const struct {
        forms::CheckBox* info01::*membro;
        const char* nome;
        const char* testo;
        int left;
        int top;
    } giorni[] = {
        {&info01::lun, "lun", "Lunedì", 840, 480},     {&info01::mar, "mar", "Martedì", 3360, 480},
        {&info01::mer, "mer", "Mercoledì", 840, 1080}, {&info01::gio, "gio", "Giovedì", 3360, 1080},
        {&info01::ven, "ven", "Venerdì", 840, 1680},   {&info01::sab, "sab", "Sabato", 3360, 1680},
        {&info01::dom, "dom", "Domenica", 2160, 2280},
    };
    for (const auto& g : giorni) {
        auto* c =
            new forms::CheckBox(Frame8, QString::fromLatin1(g.nome), {g.left, g.top, 2055, 495});
        c->setCaption(QString::fromUtf8(g.testo));
        c->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
        this->*g.membro = c;
    }
    confPunti = tastoConferma(pun, "confPunti", {3120, 7560, 3945, 1215});
    forms::collega(confPunti->onClick, this, &info01::confPunti_Click);
    // The keypad and the full keyboard number their slots separately: 35 and 36 are days here,
    // while the article page uses the same two numbers for its amounts on the keypad.
    agganciaCasellaNum(sogliaw, 32, this);
    agganciaCasella(sogliaG1w, 35, this);
    agganciaCasella(sogliaG2w, 36, this);
}

info01::PaginaSconti info01::creaSconti(forms::Frame* pagina, bool suArticolo) {
    const quint32 fondo = suArticolo ? 0x00F5D7EF : 0x00C7FFAD;
    const QByteArray prefisso = suArticolo ? "art" : "tot";
    PaginaSconti p;
    // The first of two consecutive rows: the percentage block uses codice and the value block
    // codice + 1, so the subtotal page works on rows 2 and 3 and the article page on 4 and 5.
    p.codice = suArticolo ? 4 : 2;
    // Centred across the page: the free font that stands in for Verdana is wider.
    p.titolo = new forms::Label(pagina, QString::fromLatin1(suArticolo ? "Label31" : "Label32"),
                                {480, 480, 8445, 600});
    p.titolo->setCaption(suArticolo ? QStringLiteral("SCONTI SULL'ARTICOLO")
                                    : QStringLiteral("SCONTI SUL TOTALE"));
    p.titolo->setFont(forms::vbFont(QStringLiteral("Verdana"), 26, true));
    p.titolo->setAlignment(Qt::AlignCenter);
    // A block "perc" or "val": totpercw, totpercG1w, totpercG2w in its frame.
    auto blocco = [&](const char* cornice, const char* titolo, int left, const char* tipo,
                      forms::Frame*& f) {
        f = riquadro(pagina, cornice, titolo, {left, 1320, 4095, 2535}, fondo);
        etichetta(f, "Importo", {240, 720, 1000, 435});
        etichetta(f, "Dal", {240, 1440, 1000, 435});
        etichetta(f, "Al", {360, 1920, 900, 435});
        const QByteArray nome = prefisso + tipo;
        CaselleRegola c;
        c.importo = casellaRegola(f, (nome + "w").constData(), 1320, 600);
        // caricaSconti leaves the amount alone when the row is missing, so this text is what such
        // a block shows until somebody types in it.
        c.importo->setText(QStringLiteral("0,00"));
        c.inizio = casellaRegola(f, (nome + "G1w").constData(), 1320, 1320);
        c.fine = casellaRegola(f, (nome + "G2w").constData(), 1320, 1800);
        return c;
    };
    p.perc =
        blocco(suArticolo ? "Frame11" : "Frame9", "Sconto Percentuale", 480, "perc", p.cornicePerc);
    p.val = blocco(suArticolo ? "Frame12" : "Frame10", "Sconto Valore", 4920, "val", p.corniceVal);
    p.conferma =
        tastoConferma(pagina, suArticolo ? "artConf" : "totConf", {3000, 7200, 3945, 1215});
    // The key must not refer to the local p, which ends with this call. It keeps the address of
    // the member instead, so the caller has to store the returned page in scontiArticolo_ or
    // scontiTotale_, matching suArticolo, before the key can be pressed.
    const PaginaSconti* questa = suArticolo ? &scontiArticolo_ : &scontiTotale_;
    p.conferma->onClick = [this, questa] {
        confermaSconti(*questa);
    };

    // The keyboards' slots: the amounts on the keypad, the days on the full one.
    const int altra = suArticolo ? 2 : 0;
    // With altra 0 the subtotal page takes keypad slots 33 and 34 and full keyboard slots 37 to
    // 40; with altra 2 the article page takes 35 and 36, and 41 to 44. The days shift by twice
    // altra because each page has four of them against two amounts.
    agganciaCasellaNum(p.perc.importo, 33 + altra, this);
    agganciaCasellaNum(p.val.importo, 34 + altra, this);
    agganciaCasella(p.perc.inizio, 37 + 2 * altra, this);
    agganciaCasella(p.perc.fine, 38 + 2 * altra, this);
    agganciaCasella(p.val.inizio, 39 + 2 * altra, this);
    agganciaCasella(p.val.fine, 40 + 2 * altra, this);
    return p;
}

// Without row 1 the boxes keep what they show, days included; unlike the discount pages, nothing
// falls back to today.
void info01::caricaPunti() {
    const auto regola = settings::leggiRegola(database(), 1);
    if (regola) {
        sogliaw->setText(testoSoglia(regola->soglia));
        sogliaG1w->setText(format::testoData(regola->inizio));
        sogliaG2w->setText(format::testoData(regola->fine));
        // Index 0 is Monday and 6 is Sunday, the order in which confPunti_Click stores them. The
        // loop runs to the size of giorniDoppi, so that must not exceed these seven boxes.
        forms::CheckBox* const giorni[] = {lun, mar, mer, gio, ven, sab, dom};
        for (std::size_t i = 0; i < regola->giorniDoppi.size(); ++i)
            giorni[i]->setValue(regola->giorniDoppi[i] ? 1 : 0);
    }
    repaint();
}

void info01::caricaScontiTotale() {
    caricaSconti(scontiTotale_);
}

void info01::caricaScontiArticolo() {
    caricaSconti(scontiArticolo_);
}

// A block with its row shows the row; without one (or with days never set)
// its days are today's, and a missing row keeps the amount shown.
void info01::caricaSconti(const PaginaSconti& pagina) {
    // Read once, so that both blocks get the same day even if midnight passes while the rows are
    // read.
    const QString oggi = format::testoData(system::oggi());
    const std::pair<const CaselleRegola*, int> blocchi[] = {{&pagina.perc, pagina.codice},
                                                            {&pagina.val, pagina.codice + 1}};
    for (const auto& [caselle, codice] : blocchi) {
        const auto regola = settings::leggiRegola(database(), codice);
        if (regola)
            caselle->importo->setText(testoSoglia(regola->soglia));
        // Both days must be valid to be shown. A row with a start but no end gets today in both
        // boxes, while its amount is still shown.
        const bool conGiorni = regola && regola->inizio.isValid() && regola->fine.isValid();
        caselle->inizio->setText(conGiorni ? format::testoData(regola->inizio) : oggi);
        caselle->fine->setText(conGiorni ? format::testoData(regola->fine) : oggi);
    }
    repaint();
}

// The two lists run in parallel: caselle[i] is checked by regole[i], and the values come back in
// the same order, which is how the callers tell them apart by position. Nothing is stored here.
std::optional<std::vector<settings::ValoriBlocco>>
info01::controllaCaselle(const std::vector<CaselleRegola>& caselle,
                         const std::vector<settings::RegoleBlocco>& regole) {
    std::vector<settings::BloccoRegola> blocchi;
    for (const CaselleRegola& c : caselle)
        blocchi.push_back({c.importo->text(), c.inizio->text(), c.fine->text()});
    const settings::EsitoControllo esito = settings::controllaBlocchi(blocchi, regole);
    // The texts go back into the boxes before the outcome is looked at, so the operator sees the
    // rewritten form after a refusal too.
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        caselle[i].importo->setText(blocchi[i].importo);
        caselle[i].inizio->setText(blocchi[i].inizio);
        caselle[i].fine->setText(blocchi[i].fine);
    }
    if (!esito.rifiuto)
        return esito.valori;
    const settings::Rifiuto& r = *esito.rifiuto;
    ShowMsg(r.messaggio, vbCritical, this);
    // The refusal names its block by index and its field by CampoBlocco; block 1 with Inizio, for
    // instance, is the start day of the value block. The focus moves after the message has
    // returned, so the operator lands on the box to correct.
    const CaselleRegola& c = caselle.at(r.blocco);
    (r.campo == settings::CampoBlocco::Importo  ? c.importo
     : r.campo == settings::CampoBlocco::Inizio ? c.inizio
                                                : c.fine)
        ->setFocus();
    return std::nullopt;
}

// database() comes first because salvaRegole receives the shared pointer db_ itself, which may
// still be empty until that call fills it. The success message is reached only when nothing inside
// proteggi failed.
bool info01::salva(const std::vector<std::pair<int, settings::Regola>>& regole) {
    if (!forms::proteggi(this, [&] {
            database();
            settings::salvaRegole(db_, regole);
        }))
        return false;
    ShowMsg(QString::fromUtf8(msgSalvato), vbInformation, this);
    return true;
}

void info01::confPunti_Click() {
    const auto valori =
        controllaCaselle({{sogliaw, sogliaG1w, sogliaG2w}}, {settings::regolePunti});
    if (!valori)
        return;
    const settings::ValoriBlocco& v = valori->at(0);
    settings::Regola regola{v.importo, v.inizio, v.fine, {}};
    forms::CheckBox* const giorni[] = {lun, mar, mer, gio, ven, sab, dom};
    // Only the value 1 counts as a ticked day; any other state is stored as false.
    for (std::size_t i = 0; i < regola.giorniDoppi.size(); ++i)
        regola.giorniDoppi[i] = giorni[i]->value() == 1;
    salva({{1, regola}});
}

// Both blocks are checked before either is stored, so a refusal in the value block also keeps the
// percentage block out of the database. The days of double points do not concern discounts and
// stay at their empty default.
void info01::confermaSconti(const PaginaSconti& pagina) {
    const auto valori = controllaCaselle(
        {pagina.perc, pagina.val}, {settings::regoleScontoPerc, settings::regoleScontoValore});
    if (!valori)
        return;
    auto regola = [](const settings::ValoriBlocco& v) {
        return settings::Regola{v.importo, v.inizio, v.fine, {}};
    };
    salva({{pagina.codice, regola(valori->at(0))}, {pagina.codice + 1, regola(valori->at(1))}});
}

} // namespace orvella
