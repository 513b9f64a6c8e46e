#pragma once
// The general-data screen `info01` ("Informazioni Generali sul Programma"),
// opened by the archives menu's DATI GENERALI over the menu. A column of keys
// chooses one of five pages; each key reads its page's rows again before the
// page shows:
//
//   info      "Informazioni generali": the last fiscal closing and program
//             update (info rows 1 and 2), the program's information
//   server    "Aggiornamento server": what the last server update brought (info
//             rows 3 to 11) and the key that counts the updates waiting in the
//             server's mailbox, ends the update agent and waits for it
//             (server_update_page.cpp)
//   punti     the loyalty-point rule (funzioni row 1)
//   totale    the preset discounts on the subtotal (rows 2 and 3)
//   articolo  the preset discounts on an article (rows 4 and 5)
//             (the rule pages: rule_pages.cpp)
//
// The Conferma of a rule page is allowed by the operator's right dati_punti,
// dati_totale or dati_articolo; it stores its rows in one transaction, and the
// sales screen applies them the next time it opens. Uscita unloads the screen
// and the screen that opened it (setChiamante) shows again.

#include "platform/forms/form.h"
#include "settings/rule_checks.h"
#include "settings/rules_db.h"
#include "shell/mailbox.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class CheckBox;
class Frame;
class Label;
class MyCommandButton;
class TextBox;
class Timer;
} // namespace orvella::forms

namespace orvella {

class info01 : public forms::Form {
    Q_OBJECT
public:
    info01();
    ~info01() override;

    // Hides the five pages.
    void nascondiPagine();
    // The page loads, run by their keys before the page shows.
    void caricaInfo();
    void caricaAggiornamento();
    void caricaPunti();
    void caricaScontiTotale();
    void caricaScontiArticolo();

    // The page keys.
    forms::MyCommandButton* info;
    forms::MyCommandButton* server;
    forms::MyCommandButton* punti;
    forms::MyCommandButton* totale;
    forms::MyCommandButton* articolo;
    forms::MyCommandButton* MyButton1;
    forms::MyCommandButton* MyButton2;
    forms::MyCommandButton* esci;

    // The pages.
    forms::Frame* gen;
    forms::Frame* agg;
    forms::Frame* pun;
    forms::Frame* sto;
    forms::Frame* sar;

    // gen: Informazioni generali
    forms::Frame* Frame1;
    forms::TextBox* chiusGw;
    forms::TextBox* chiusHw;
    forms::MyCommandButton* aggInfo1;
    forms::Frame* Frame2;
    forms::TextBox* orvellaGw;
    forms::TextBox* orvellaHw;
    forms::MyCommandButton* aggInfo2;
    forms::Frame* Frame3;
    forms::Label* Label5;

    // agg: Aggiornamento server
    forms::Frame* Frame5;
    forms::TextBox* vlsGw;
    forms::TextBox* vlsHw;
    forms::MyCommandButton* aggInfoR;
    forms::Frame* Frame4;
    forms::TextBox* artw;
    forms::TextBox* offw;
    forms::TextBox* repw;
    forms::TextBox* comw;
    forms::TextBox* tesw;
    forms::TextBox* aliw;
    forms::TextBox* socw;
    forms::TextBox* infw;
    forms::TextBox* altw;
    forms::MyCommandButton* aggiornaVLS;
    // The wait of each attempt (10 seconds) while the agent works.
    forms::Timer* Timer1;

    // pun: the points rule
    forms::Frame* Frame6;
    forms::TextBox* sogliaw;
    forms::Frame* Frame7;
    forms::TextBox* sogliaG1w;
    forms::TextBox* sogliaG2w;
    forms::Frame* Frame8;
    forms::CheckBox* lun;
    forms::CheckBox* mar;
    forms::CheckBox* mer;
    forms::CheckBox* gio;
    forms::CheckBox* ven;
    forms::CheckBox* sab;
    forms::CheckBox* dom;
    forms::MyCommandButton* confPunti;

    // sto: the discounts on the subtotal
    forms::Label* Label32;
    forms::Frame* Frame9;
    forms::TextBox* totpercw;
    forms::TextBox* totpercG1w;
    forms::TextBox* totpercG2w;
    forms::Frame* Frame10;
    forms::TextBox* totvalw;
    forms::TextBox* totvalG1w;
    forms::TextBox* totvalG2w;
    forms::MyCommandButton* totConf;

    // sar: the discounts on an article
    forms::Label* Label31;
    forms::Frame* Frame11;
    forms::TextBox* artpercw;
    forms::TextBox* artpercG1w;
    forms::TextBox* artpercG2w;
    forms::Frame* Frame12;
    forms::TextBox* artvalw;
    forms::TextBox* artvalG1w;
    forms::TextBox* artvalG2w;
    forms::MyCommandButton* artConf;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // The amount and days of a rule, as a block of a page shows them.
    struct CaselleRegola {
        forms::TextBox* importo;
        forms::TextBox* inizio;
        forms::TextBox* fine;
    };
    // A discount page: its percentage block (row `codice`), its value block
    // (row `codice` + 1).
    struct PaginaSconti {
        forms::Label* titolo;
        forms::Frame* cornicePerc;
        CaselleRegola perc;
        forms::Frame* corniceVal;
        CaselleRegola val;
        forms::MyCommandButton* conferma;
        int codice;
    };

    void creaPagine();
    void creaGenerale();
    void creaAggiornamento();
    void creaPunti();
    PaginaSconti creaSconti(forms::Frame* pagina, bool articolo);
    db::Database& database();
    void mostraPagina(forms::Frame* pagina, void (info01::*carica)());
    void abilitaConferme();

    void aggInfo1_Click();
    void aggInfo2_Click();
    void aggInfoR_Click();
    void aggiungiInfo(int da, int a, forms::MyCommandButton* tasto);

    // The update attempts (server_update_page.cpp).
    bool contaAggiornamenti();
    void aggiornaVLS_Click();
    void tentativo();
    void Timer1_Timer();
    void fineAggiornamento();

    // The rule pages (rule_pages.cpp).
    void confPunti_Click();
    void caricaSconti(const PaginaSconti& pagina);
    void confermaSconti(const PaginaSconti& pagina);
    // The checks of a page's Conferma on its boxes, which show the rewritten
    // texts afterwards; a refusal is told and its box takes the focus.
    std::optional<std::vector<settings::ValoriBlocco>>
    controllaCaselle(const std::vector<CaselleRegola>& caselle,
                     const std::vector<settings::RegoleBlocco>& regole);
    // Stores the rules in one transaction and tells the success; false (told)
    // when the database refused them.
    bool salva(const std::vector<std::pair<int, settings::Regola>>& regole);

    std::shared_ptr<db::Database> db_;
    PaginaSconti scontiTotale_;
    PaginaSconti scontiArticolo_;
    // The counts of the last contaAggiornamenti, and the attempts done.
    shell::AggiornamentiInAttesa inAttesa_;
    int tentativi_ = 0;
};

} // namespace orvella
