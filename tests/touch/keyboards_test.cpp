// The detail screens of the archives finished by touch alone on the real X
// server: a keyboard shown again comes above the other one, a box refused by
// its message is corrected on the keyboard its next touch brings back, and
// the controls a keyboard covers show once the screen is touched where it
// shows (the article's lists, the VAT rate's keys, the operator's rights,
// the customer's card, the points rule's days).

#include "platform/forms/buttons.h"
#include "platform/forms/tab_control.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/customers/operator_detail_screen.h"
#include "screens/customers/operator_list_screen.h"
#include "screens/settings/general_data_screen.h"
#include "touch_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class Dettagli : public Tocchi {
protected:
    // ope02 for a new operator, from the menu as the supervisor opens it.
    ope02* nuovoOperatore() {
        ope01* elenco = apre<ope01>(menu().operatori);
        return elenco ? apre<ope02>(elenco, "Command1") : nullptr; // NUOVO
    }
};

// Code (keypad), name (full keyboard), password (keypad): the keypad shown
// again comes above the full keyboard, and the password's digits go to the
// password, none in clear into the name.
TEST_F(Dettagli, AKeypadShownAgainComesAboveTheFullKeyboard) {
    ope02* o = nuovoOperatore();
    ASSERT_TRUE(o);
    EXPECT_TRUE(scrivi<tastieraNum>(o->codw, QStringLiteral("12")));
    EXPECT_TRUE(toccaCasella(o->descw));
    ASSERT_TRUE(inCima(completa()));
    EXPECT_TRUE(toccaCasella(o->passwordw));
    ASSERT_TRUE(inCima(numerica())) << "the keypad, already shown, comes to the front";
    EXPECT_TRUE(digita(numerica(), QStringLiteral("1357")));
    EXPECT_EQ(o->codw->text(), "12");
    EXPECT_EQ(o->descw->text(), "");
    EXPECT_EQ(o->passwordw->text(), "1357");
}

// CONFERMA refuses the code with a message; once it is answered, the next
// touch of the code box brings its keypad back to the front and the code is
// corrected there.
TEST_F(Dettagli, ACodeRefusedByItsMessageIsCorrectedOnTheKeypadItsTouchBringsBack) {
    struct Caso {
        const char* nome;
        QString daCorreggere; // typed on the keypad first
        QString messaggio;
        QString corretto;  // typed after canc
        const char* letto; // SQL: the saved row's text
        QString atteso;
    };
    const Caso casi[] = {
        {"ali04a", QStringLiteral("1"),
         QStringLiteral("ATTENZIONE!!! Esiste già un reparto con il codice 1: il reparto non è "
                        "stato salvato..."),
         QStringLiteral("8"), "SELECT descrizione FROM reparti WHERE reparto = 8",
         QStringLiteral("PROVA")},
        {"iva02", QStringLiteral("8"),
         QStringLiteral("ATTENZIONE!!! Il codice deve essere numerico ..."), QStringLiteral("08"),
         "SELECT dscaliquo FROM aliquote WHERE codali = '08'", QStringLiteral("PROVA")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        mainA& m = menu();
        SchermoDettaglio* d = nullptr;
        forms::TextBox* codw = nullptr;
        if (QLatin1String(caso.nome) == QLatin1String("ali04a")) {
            ali04* elenco = apre<ali04>(m.reparti);
            ASSERT_TRUE(elenco);
            ali04a* r = apre<ali04a>(elenco, "Command1");
            ASSERT_TRUE(r);
            d = r;
            codw = r->codw;
            EXPECT_TRUE(scrivi<tastiera>(r->descw, caso.atteso));
        } else {
            iva01* elenco = apre<iva01>(m.iva);
            ASSERT_TRUE(elenco);
            iva02* v = apre<iva02>(elenco, "Command1");
            ASSERT_TRUE(v);
            d = v;
            codw = v->codw;
            EXPECT_TRUE(scrivi<tastiera>(v->descw, caso.atteso));
            EXPECT_TRUE(scrivi<tastieraNum>(v->percw, QStringLiteral("8")));
        }
        EXPECT_TRUE(toccaCasella(codw));
        EXPECT_TRUE(svuota(numerica(), codw));
        EXPECT_TRUE(digita(numerica(), caso.daCorreggere));
        EXPECT_EQ(conRisposte(d->Command1, {QStringLiteral("OK")}), QStringList{caso.messaggio});
        ASSERT_TRUE(forms::formCaricato(d)) << "refused, the screen stays";

        EXPECT_TRUE(toccaCasella(codw));
        ASSERT_TRUE(inCima(numerica())) << "the keypad is back on top";
        EXPECT_TRUE(svuota(numerica(), codw));
        EXPECT_TRUE(digita(numerica(), caso.corretto));
        EXPECT_EQ(codw->text(), caso.corretto);
        EXPECT_TRUE(salvato(d->Command1));
        EXPECT_EQ(valore(caso.letto), caso.atteso);
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// art15: the description's keyboard covers the department and VAT lists and
// the price box's keypad; the keypad, shown again, opens above it, and the
// lists show once the screen is touched where it shows.
TEST_F(Dettagli, TheArticlesListsAndPriceKeypadShowByTouch) {
    lis01* ricerca = apre<lis01>(menu().articoli);
    ASSERT_TRUE(ricerca);
    art06* elenco = apre<art06>(ricerca, "Command1"); // ELENCO
    ASSERT_TRUE(elenco);
    art15* a = apre<art15>(elenco, "Command1"); // NUOVO
    ASSERT_TRUE(a);
    EXPECT_TRUE(scrivi<tastieraNum>(a->eanw, QStringLiteral("2000000000084")));
    EXPECT_TRUE(scrivi<tastiera>(a->desarw, QStringLiteral("TULIPANO")));
    EXPECT_FALSE(toccabile(a->DBCombo6)) << "the keyboard covers the lists";
    EXPECT_FALSE(toccabile(a->DBCombo4));

    EXPECT_EQ(tocca(a->przpuw), a->przpuw);
    ASSERT_TRUE(inCima(numerica())) << "the price keypad opens above the full keyboard";
    EXPECT_TRUE(digita(numerica(), QStringLiteral("1,20")));

    EXPECT_TRUE(toccaLibero(a));
    EXPECT_TRUE(toccabile(a->DBCombo6)) << "the screen comes above the keyboards";
    EXPECT_TRUE(toccabile(a->DBCombo4));
    EXPECT_TRUE(scegli(a->DBCombo6, QStringLiteral("BAR")));
    EXPECT_TRUE(scegli(a->DBCombo4, QStringLiteral("IVA 10% RIDOTTA")));
    EXPECT_EQ(a->desarw->text(), "TULIPANO");
    EXPECT_EQ(a->przpuw->text(), "1,20");
    EXPECT_TRUE(salvato(a->Command1));
    EXPECT_EQ(valore("SELECT desart || '/' || codrep || '/' || ivart || '/' || przpub"
                     " FROM codean WHERE eanare = '2000000000084'"),
              "TULIPANO/1/10/1.2");
}

// iva02: the short description's keyboard covers CONFERMA and ANNULLA (a
// strip of a few pixels left); a touch on the screen where it shows brings
// both back, and each answers.
TEST_F(Dettagli, TheVatRatesKeysShowByTouch) {
    iva01* elenco = apre<iva01>(menu().iva);
    ASSERT_TRUE(elenco);
    iva02* v = apre<iva02>(elenco, "Command1");
    ASSERT_TRUE(v);
    EXPECT_TRUE(scrivi<tastieraNum>(v->codw, QStringLiteral("08")));
    EXPECT_TRUE(scrivi<tastiera>(v->descw, QStringLiteral("IVA 8")));
    EXPECT_TRUE(scrivi<tastiera>(v->dscbrevew, QStringLiteral("8%")));
    EXPECT_TRUE(scrivi<tastieraNum>(v->percw, QStringLiteral("8")));
    EXPECT_TRUE(toccaCasella(v->dscbrevew));
    EXPECT_FALSE(toccabile(v->Command1)) << "the keyboard covers the keys";
    EXPECT_FALSE(toccabile(v->Command2));

    EXPECT_TRUE(toccaLibero(v));
    EXPECT_TRUE(toccabile(v->Command1));
    ASSERT_TRUE(toccabile(v->Command2));
    EXPECT_EQ(conRisposte(v->Command2, {QStringLiteral("No")}), // ANNULLA, and stay
              QStringList{"Sei sicuro di voler uscire senza salvare i dati?"});
    ASSERT_TRUE(forms::formCaricato(v));
    EXPECT_TRUE(salvato(v->Command1));
    EXPECT_EQ(valore("SELECT dscaliquo || '/' || dscbreve || '/' || perce FROM aliquote"
                     " WHERE codali = '08'"),
              "IVA 8/8%/8.0");
}

// ope02: the password's keypad covers two of the rights tabs; a touch on
// the screen where it shows brings them back, a tab and a right are touched,
// and no key of the keypad is pressed by a touch meant for the screen.
TEST_F(Dettagli, TheOperatorsRightsTabsShowByTouch) {
    ope02* o = nuovoOperatore();
    ASSERT_TRUE(o);
    EXPECT_TRUE(scrivi<tastieraNum>(o->passwordw, QStringLiteral("2468")));
    constexpr int articoliIva = 1;
    const QPoint linguetta = o->tab1->tabRect(articoliIva).center();
    EXPECT_FALSE(inVista(o->tab1, linguetta)) << "the keypad covers the tab";

    EXPECT_TRUE(toccaLibero(o));
    ASSERT_TRUE(inVista(o->tab1, linguetta));
    QWidget* principale = o->tab1->page(o->tab1->tab()); // the strip is drawn on the page
    EXPECT_EQ(tocca(o->tab1, linguetta), principale);
    EXPECT_EQ(o->tab1->tab(), articoliIva);
    forms::CheckBox* diritto = o->casellaDi(QStringLiteral("articoli_gestione"));
    ASSERT_TRUE(diritto);
    ASSERT_TRUE(diritto->isVisible());
    const int prima = diritto->value();
    EXPECT_EQ(tocca(diritto), diritto);
    EXPECT_NE(diritto->value(), prima);
    EXPECT_EQ(o->passwordw->text(), "2468") << "no key of the keypad was pressed";
}

// cli01: a new customer with a card. The name's full keyboard covers the
// card box, which shows once the screen is touched where it shows; its
// keypad comes over the full keyboard.
TEST_F(Dettagli, ACustomerWithACard) {
    mainA& m = menu();
    cli02* ricerca = apre<cli02>(m.clienti);
    ASSERT_TRUE(ricerca);
    cli03* elenco = apre<cli03>(ricerca, "Command1"); // ELENCO
    ASSERT_TRUE(elenco);
    cli01* c = apre<cli01>(elenco, "Command2"); // NUOVO
    ASSERT_TRUE(c);
    EXPECT_TRUE(scrivi<tastiera>(c->cognomew, QStringLiteral("BIANCHI")));
    EXPECT_TRUE(scrivi<tastiera>(c->nomew, QStringLiteral("ANNA")));
    EXPECT_FALSE(toccabile(c->tesseraw)) << "the name's keyboard covers the card box";
    EXPECT_TRUE(toccaCasella(c->tesseraw));
    ASSERT_TRUE(inCima(numerica()));
    EXPECT_TRUE(digita(numerica(), QStringLiteral("0401000000999")));
    EXPECT_EQ(conRisposte(c->Command1, {}), QStringList{}) << "saved without a word";
    EXPECT_FALSE(forms::formCaricato(c));
    EXPECT_EQ(valore("SELECT cognome || ' ' || nome FROM clienti WHERE tessera = '0401000000999'"),
              "BIANCHI ANNA");
}

// info01, the points rule: the threshold's keypad covers the boxes of the
// days, which show once the screen is touched where it shows; the days are
// typed on the full keyboard and the rule is saved.
TEST_F(Dettagli, ThePointsRulesDaysByTouch) {
    info01* g = apre<info01>(menu().ristampa); // DATI GENERALI
    ASSERT_TRUE(g);
    EXPECT_EQ(tocca(g->punti), g->punti);
    ASSERT_TRUE(g->pun->isVisible());
    EXPECT_TRUE(toccaCasella(g->sogliaw));
    EXPECT_TRUE(svuota(numerica(), g->sogliaw));
    EXPECT_TRUE(digita(numerica(), QStringLiteral("20")));
    EXPECT_FALSE(toccabile(g->sogliaG1w)) << "the keypad covers the days";
    EXPECT_FALSE(toccabile(g->sogliaG2w));
    EXPECT_TRUE(toccaCasella(g->sogliaG1w));
    EXPECT_TRUE(svuota(completa(), g->sogliaG1w));
    EXPECT_TRUE(digita(completa(), QStringLiteral("01/04/2026")));
    EXPECT_TRUE(toccaCasella(g->sogliaG2w));
    ASSERT_TRUE(inCima(completa()));
    EXPECT_TRUE(svuota(completa(), g->sogliaG2w));
    EXPECT_TRUE(digita(completa(), QStringLiteral("30/04/2026")));
    const QStringList detto = conRisposte(g->confPunti, {QStringLiteral("OK")});
    EXPECT_EQ(valore("SELECT soglia || ' ' || data_in || ' ' || data_fi FROM funzioni"
                     " WHERE codice = 1"),
              "20.0 2026-04-01 2026-04-30")
        << detto.join(" | ").toStdString();
}

} // namespace
} // namespace orvella::test
