#include "screens/shell/archives_menu.h"

#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/offer_list_screen.h"
#include "screens/customers/operator_list_screen.h"
#include "screens/settings/general_data_screen.h"
#include "screens/settings/till_settings_screen.h"
#include "screens/shared/error_report.h"
#include "screens/shared/keyboard.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/till_panels.h"
#include "screens/shell/update_screen.h"
#include "shell/till.h"

namespace orvella {

using forms::MyCommandButton;

namespace {

// A screen the menu opens, shown without waiting over it: it returns here.
template <class Schermo> void mostraSopra() {
    Schermo& schermo = forms::schermo<Schermo>();
    schermo.setChiamante(&forms::schermo<mainA>());
    schermo.show();
}

// The screens the keys open. Each is shown here, without waiting, once it
// exists; until then its key does nothing.
void mostraArticoli() { // lis01, the article search
    mostraSopra<lis01>();
}
void mostraClienti() { // cli02, the customer search
    mostraSopra<cli02>();
}
void mostraReparti() { // ali04, the department list
    mostraSopra<ali04>();
}
void mostraOperatori() { // ope01, the operator list
    mostraSopra<ope01>();
}
void mostraOfferte() { // off01, the offer list
    mostraSopra<off01>();
}
void mostraAliquote() { // iva01, the VAT-rate list
    mostraSopra<iva01>();
}
void mostraDatiGenerali() { // info01, the general data
    mostraSopra<info01>();
}
// aggSW, the software update.
void mostraAggiornamento() {
    forms::schermo<aggSW>().show();
}
// ute01, the company and till settings: true once it is shown. Left, it
// brings back the home screen, loaded afresh: its load reads the settings
// stored meanwhile into ImpostazioniCassa.
bool mostraImpostazioni() {
    ute01& impostazioni = forms::schermo<ute01>();
    impostazioni.setRitorno([] {
        if (forms::formCaricato<main>())
            forms::schermo<main>().unload();
        forms::schermo<main>().show();
    });
    impostazioni.show();
    return impostazioni.isLoaded() && !impostazioni.isUnloaded();
}

struct Tasto {
    MyCommandButton* mainA::*membro;
    const char* nome;
    const char* testo;
    int left;
    int top;
    const char* diritto; // nullptr: enabled for every operator
    void (*mostra)();    // the screen it opens; nullptr: the menu's own handler
};

const Tasto tasti[] = {
    {&mainA::articoli, "articoli", "ARTICOLI", 125, 240, "articoli", mostraArticoli},
    {&mainA::offerte, "offerte", "OFFERTE", 2375, 240, "offerte", mostraOfferte},
    {&mainA::reparti, "reparti", "REPARTI", 4625, 240, "reparti", mostraReparti},
    {&mainA::iva, "iva", "ALIQUOTE IVA", 6875, 240, "iva", mostraAliquote},
    {&mainA::clienti, "clienti", "CLIENTI", 125, 3120, "clienti", nullptr},
    {&mainA::operatori, "operatori", "OPERATORI", 6875, 3120, "operatori", mostraOperatori},
    {&mainA::societa, "societa", "SOCIETA'", 125, 5880, "società", nullptr},
    {&mainA::ristampa, "ristampa", "DATI GENERALI", 2375, 5880, "dati", mostraDatiGenerali},
    {&mainA::aggiorna, "aggiorna", "AGGIORNA SOFTWARE", 4625, 5880, nullptr, mostraAggiornamento},
    {&mainA::uscita, "uscita", "USCITA", 6875, 5880, nullptr, nullptr},
};

} // namespace

mainA::mainA() : Form(QStringLiteral("mainA"), 11910, 8520) {
    forms::place(this, 45, 435);

    Picture1 = new PannelloCassa(this);
    Picture9 = pannelloTasti(this);
    for (const Tasto& t : tasti) {
        MyCommandButton* b =
            tastoShell(Picture9, t.nome, t.testo, {t.left, t.top, 2000, 1995}, 14.25);
        if (t.mostra) {
            b->onClick = t.mostra;
        }
        this->*t.membro = b;
    }
    forms::collega(clienti->onClick, this, &mainA::clienti_Click);
    forms::collega(societa->onClick, this, &mainA::societa_Click);
    forms::collega(uscita->onClick, this, &mainA::uscita_Click);

    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"), 1000);
    forms::collega(Timer1->onTimer, Picture1, &PannelloCassa::mostraOra);
}

mainA::~mainA() = default;

void mainA::Form_Load() {
    std::optional<shell::DatiSocieta> societaLetta;
    records::DatiDirittiOperatore diritti; // none until the operator's row is read
    forms::proteggi(this, [&] {
        db::Database& db = db::Database::inUso(db_, records::PercorsiCassa.dbDati);
        societaLetta = shell::leggiSocieta(db);
        diritti = shell::leggiDiritti(db, records::OperatoreCorrente.codcommesso);
    });
    Picture1->mostraSocieta(societaLetta);
    Picture1->mostraData();
    Picture1->mostraOra();
    if (records::ImpostazioniCassa.bannoc == 0) {
        records::ImpostazioniCassa.bannoc = system::oggi().year();
    }
    abilitaPulsanti(diritti);
    copiaDallaHome();
}

void mainA::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void mainA::abilitaPulsanti(const records::DatiDirittiOperatore& diritti) {
    for (const Tasto& t : tasti) {
        if (t.diritto) {
            (this->*t.membro)->setEnabled(diritti.consentito(QString::fromUtf8(t.diritto)));
        }
    }
}

// The lamps, the operator and the caption as the home screen shows them now;
// they are not worked out again.
void mainA::copiaDallaHome() {
    if (!forms::formCaricato<main>()) {
        return;
    }
    const main& home = forms::schermo<main>();
    Picture1->pv->setCaption(home.Picture1->pv->caption());
    for (auto lampada : {&PannelloCassa::pvo, &PannelloCassa::pvc}) {
        const MyCommandButton* da = home.Picture1->*lampada;
        PannelloCassa::accendi(Picture1->*lampada, da->caption(), da->backColor());
    }
    Picture1->commessow->setCaption(home.Picture1->commessow->caption());
    setCaption(home.caption());
}

void mainA::uscita_Click() {
    unload();
}

void mainA::clienti_Click() {
    records::SelezioneCorrente.codcliente = 0;
    mostraClienti();
}

void mainA::societa_Click() {
    if (!mostraImpostazioni()) {
        return;
    }
    forms::schermo<main>().unload();
    unload();
}

} // namespace orvella
