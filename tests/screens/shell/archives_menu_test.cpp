// The archives menu mainA over the home screen: its left panel (company data
// read again, lamps and caption copied from the home screen), its keys and
// their rights, CLIENTI's empty choice and USCITA.

#include "installazione.h"
#include "platform/forms/forms.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/till_panels.h"
#include "screens_fixture.h"

#include <QTemporaryDir>

namespace orvella::test {
namespace {

using forms::MyCommandButton;

class MenuTest : public SchermiTest {
protected:
    mainA& apri(int operatore = 1, const char* nome = "SUPERVISORE") {
        comeOperatore(operatore, nome);
        forms::schermo<main>().show();
        mainA& menu = forms::schermo<mainA>();
        menu.show();
        return menu;
    }
};

TEST_F(MenuTest, ShowsTheCompanyAndTheHomeScreensLampsAsTheyWereWhenItOpened) {
    QTemporaryDir rete;
    system::scriviConf("rete/radice", rete.path());
    db_->exec("UPDATE utenti SET nomedbrete = 'negozio'");
    main& home = forms::schermo<main>();
    comeOperatore(2, "CASSIERE");
    home.show();
    ASSERT_EQ(home.Picture1->pvc->caption(), "NON COLLEGATA");
    // The network comes up after the home screen looked: the menu does not look again.
    QDir().mkpath(rete.filePath("negozio/cassa1"));
    ASSERT_TRUE(installazione::creaCaselle(rete.filePath("negozio/cassa1/caselle.mdb")).riuscito());
    db_->exec("UPDATE utenti SET indirizzo = 'VIA NUOVA 2'");
    system::impostaOrologio(momento().addSecs(60));
    mainA& menu = forms::schermo<mainA>();
    menu.show();
    const PannelloCassa& p = *menu.Picture1;
    EXPECT_EQ(menu.caption(), home.caption());
    EXPECT_EQ(p.Label4->caption(), "BAR BOTTEGA DEMO");
    EXPECT_EQ(p.Label5->caption(), "VIA NUOVA 2") << "the company data are read again";
    EXPECT_EQ(p.Label8->caption(), "P.Iva : 00000000000");
    controllaLampade(p);
    EXPECT_EQ(p.commessow->caption(), "CASSIERE");
    EXPECT_EQ(p.datw->caption(), "14/03/2026");
    EXPECT_EQ(p.oraw->caption(), "10.26.30");
    system::impostaOrologio(momento().addSecs(61));
    menu.Timer1->onTimer();
    EXPECT_EQ(p.oraw->caption(), "10.26.31");
}

TEST_F(MenuTest, KeysFollowTheRightsAndTheUpdateAndUscitaAreForEveryone) {
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso, archivi, articoli, iva, dati) "
              "VALUES (5, 'MAGAZZINO', 1, 1, 1, 1)");
    struct Caso {
        int operatore;
        // articoli, offerte, reparti, iva, clienti, operatori, societa, dati, aggiorna, uscita
        QList<bool> attesi;
    };
    const Caso casi[] = {
        {1, {true, true, true, true, true, true, true, true, true, true}},
        {2, {true, false, false, false, true, false, false, false, true, true}},
        {5, {true, false, false, true, false, false, false, true, true, true}},
        {9, {false, false, false, false, false, false, false, false, true, true}},
    };
    for (const Caso& caso : casi) {
        mainA& m = apri(caso.operatore, "OPERATORE");
        const QList<bool> visti = {m.articoli->isEnabled(), m.offerte->isEnabled(),
                                   m.reparti->isEnabled(),  m.iva->isEnabled(),
                                   m.clienti->isEnabled(),  m.operatori->isEnabled(),
                                   m.societa->isEnabled(),  m.ristampa->isEnabled(),
                                   m.aggiorna->isEnabled(), m.uscita->isEnabled()};
        EXPECT_EQ(visti, caso.attesi) << "operator " << caso.operatore;
        m.unload();
        forms::schermo<main>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuTest, ClientiStartsWithNoCustomerAndUscitaUncoversTheHomeScreen) {
    mainA& menu = apri();
    EXPECT_EQ(menu.caption(), "GESTIONALE ORVELLA - BAR BOTTEGA DEMO - 2026");
    records::SelezioneCorrente.codcliente = 12;
    menu.clienti->click();
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0);
    // The screens of the other keys come later; until then their keys change
    // nothing. (SOCIETA' and DATI GENERALI open theirs: tests/screens/settings.)
    for (MyCommandButton* k :
         {menu.articoli, menu.offerte, menu.reparti, menu.iva, menu.operatori, menu.aggiorna})
        k->click();
    EXPECT_TRUE(forms::formCaricato<main>());
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "A");
    menu.uscita->click();
    EXPECT_FALSE(forms::formCaricato<mainA>());
    EXPECT_TRUE(forms::formCaricato<main>());
    EXPECT_TRUE(forms::schermo<main>().isVisible());
}

} // namespace
} // namespace orvella::test
