// A new shop's first morning, by touch alone on the real X server: the
// supervisor logs in (a wrong password first), makes an operator with a
// password and every right, goes out; the new operator logs in without a
// restart, makes a VAT rate, a department and an article, and sells the
// article for cash on the test printer. Run on a bare server and under
// openbox (the test program's --gestore=openbox).

#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/customers/operator_detail_screen.h"
#include "screens/customers/operator_list_screen.h"
#include "screens/sales/sales_screen.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "touch_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class Strada : public Tocchi {
protected:
    void SetUp() override {
        Tocchi::SetUp();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        stampante_.installaComePorta(1); // the demo's printer port
    }

    // Logs in on the login screen as `operatore` with `password`, by touch:
    // the operator from the list, the password on the full keyboard, its
    // invio. The home screen, or null.
    main* accedi(const QString& operatore, const QString& password) {
        com02& login = forms::schermo<com02>();
        EXPECT_TRUE(scegli(login.DBCombo1, operatore));
        EXPECT_EQ(tocca(login.passw), login.passw);
        EXPECT_TRUE(inCima(completa()));
        EXPECT_TRUE(digita(completa(), password));
        EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
        return forms::formCaricato<main>() ? &forms::schermo<main>() : nullptr;
    }

    // The key of the sales screen's keypad with this digit.
    static forms::MyCommandButton* cifra(ven02c& s, QChar c) {
        for (int i = s.cx.lbound(); i <= s.cx.ubound(); ++i)
            if (s.cx[i].caption() == QString(c))
                return &s.cx[i];
        ADD_FAILURE() << "no key " << QString(c).toStdString();
        return nullptr;
    }

    TestPrinter stampante_;
};

TEST_F(Strada, ANewOperatorMakesAnArticleAndSellsIt) {
    forms::schermo<com02>().show(); // as the program starts
    com02& login = forms::schermo<com02>();

    // A wrong password: its message answered by touch, the keyboard comes
    // back with the next touch of the box, the typed text taken back.
    {
        ModalHelper dialoghi;
        dialoghi.then(toccaTasto(QStringLiteral("OK")));
        EXPECT_EQ(accedi(QStringLiteral("SUPERVISORE"), QStringLiteral("4321")), nullptr);
        dialoghi.verify();
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "ATTENZIONE!!! La Password inserita non è corretta...");
    }
    EXPECT_EQ(tocca(login.passw), login.passw);
    ASSERT_TRUE(inCima(completa())) << "the keyboard is back on top";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(premi(completa(), QStringLiteral("canc")));
    EXPECT_EQ(login.passw->text(), "");
    EXPECT_TRUE(digita(completa(), QStringLiteral("1234")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
    ASSERT_TRUE(forms::formCaricato<main>()) << "the supervisor is in";

    // The new operator: code and password on the keypad, the name on the
    // full keyboard, every right.
    EXPECT_EQ(tocca(forms::schermo<main>().archivi), forms::schermo<main>().archivi);
    ASSERT_TRUE(forms::formCaricato<mainA>());
    EXPECT_EQ(tocca(forms::schermo<mainA>().operatori), forms::schermo<mainA>().operatori);
    ASSERT_TRUE(forms::formCaricato<ope01>());
    EXPECT_TRUE(toccaNome(&forms::schermo<ope01>(), "Command1")); // NUOVO
    ASSERT_TRUE(forms::formCaricato<ope02>());
    {
        ope02& o = forms::schermo<ope02>();
        EXPECT_TRUE(scrivi<tastieraNum>(o.codw, QStringLiteral("7")));
        EXPECT_TRUE(scrivi<tastiera>(o.descw, QStringLiteral("MARIO")));
        EXPECT_TRUE(scrivi<tastieraNum>(o.passwordw, QStringLiteral("2468")));
        EXPECT_EQ(o.codw->text(), "7");
        EXPECT_EQ(o.descw->text(), "MARIO");
        EXPECT_EQ(o.passwordw->text(), "2468");
        EXPECT_TRUE(toccaCasella(o.tutto));
        EXPECT_EQ(o.tutto->value(), 1);
        EXPECT_EQ(
            conRisposte(o.Command1, {QStringLiteral("Yes")}),
            QStringList{"ATTENZIONE!!! Sei sicuro di voler confermare le abilitazioni attuali?"});
    }
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 7"), "MARIO");

    // Out: the operator list, the menu and the home screen go; the login
    // screen shows the new operator.
    ASSERT_TRUE(forms::formCaricato<ope01>());
    EXPECT_TRUE(toccaNome(&forms::schermo<ope01>(), "Command5")); // ESCI
    EXPECT_EQ(tocca(forms::schermo<mainA>().uscita), forms::schermo<mainA>().uscita);
    {
        ModalHelper dialoghi;
        dialoghi.then(toccaTasto(QStringLiteral("Yes")));
        EXPECT_EQ(tocca(forms::schermo<main>().uscita), forms::schermo<main>().uscita);
    }
    ASSERT_FALSE(forms::formCaricato<main>());
    EXPECT_GE(login.DBCombo1->findText(QStringLiteral("MARIO")), 0)
        << "the list is read again when the login screen shows again";
    main* home = accedi(QStringLiteral("MARIO"), QStringLiteral("2468"));
    ASSERT_TRUE(home) << "the new operator logs in without a restart";
    EXPECT_EQ(records::OperatoreCorrente.codcommesso, 7);

    // A VAT rate of 7%; its code typed short is refused, and corrected on
    // the keypad that the next touch of the box brings back. Its keys under
    // the keyboard show once the screen is touched where it shows.
    EXPECT_EQ(tocca(home->archivi), home->archivi);
    ASSERT_TRUE(forms::formCaricato<mainA>());
    mainA& menu = forms::schermo<mainA>();
    EXPECT_EQ(tocca(menu.iva), menu.iva);
    ASSERT_TRUE(forms::formCaricato<iva01>());
    EXPECT_TRUE(toccaNome(&forms::schermo<iva01>(), "Command1")); // NUOVO
    ASSERT_TRUE(forms::formCaricato<iva02>());
    {
        iva02& v = forms::schermo<iva02>();
        EXPECT_TRUE(scrivi<tastieraNum>(v.codw, QStringLiteral("7")));
        EXPECT_TRUE(scrivi<tastiera>(v.descw, QStringLiteral("IVA 7")));
        EXPECT_TRUE(scrivi<tastiera>(v.dscbrevew, QStringLiteral("7%")));
        EXPECT_TRUE(scrivi<tastieraNum>(v.percw, QStringLiteral("7")));
        EXPECT_EQ(conRisposte(v.Command1, {QStringLiteral("OK")}),
                  QStringList{"ATTENZIONE!!! Il codice deve essere numerico ..."});
        ASSERT_TRUE(forms::formCaricato<iva02>()) << "the short code is refused";
        EXPECT_TRUE(toccaCasella(v.codw));
        ASSERT_TRUE(inCima(numerica()));
        EXPECT_TRUE(premi(numerica(), QStringLiteral("canc")));
        EXPECT_TRUE(digita(numerica(), QStringLiteral("07")));
        EXPECT_TRUE(salvato(v.Command1));
    }
    EXPECT_EQ(valore("SELECT dscaliquo || '/' || dscbreve || '/' || perce FROM aliquote"
                     " WHERE codali = '07'"),
              "IVA 7/7%/7.0");
    EXPECT_TRUE(toccaNome(&forms::schermo<iva01>(), "Command4")); // ESCI

    // A department at that rate.
    EXPECT_EQ(tocca(menu.reparti), menu.reparti);
    ASSERT_TRUE(forms::formCaricato<ali04>());
    EXPECT_TRUE(toccaNome(&forms::schermo<ali04>(), "Command1")); // NUOVO
    ASSERT_TRUE(forms::formCaricato<ali04a>());
    {
        ali04a& r = forms::schermo<ali04a>();
        EXPECT_TRUE(toccaCasella(r.codw));
        EXPECT_EQ(r.codw->text(), "7") << "the next free code proposed";
        EXPECT_TRUE(premi(numerica(), QStringLiteral("canc")));
        EXPECT_TRUE(digita(numerica(), QStringLiteral("9")));
        EXPECT_TRUE(scrivi<tastiera>(r.descw, QStringLiteral("FIORI")));
        EXPECT_TRUE(scegli(r.ivaw, QStringLiteral("IVA 7")));
        EXPECT_TRUE(salvato(r.Command1));
    }
    EXPECT_EQ(
        valore("SELECT descrizione || '/' || ifnull(iva, '-') FROM reparti WHERE reparto = 9"),
        "FIORI/07");
    EXPECT_TRUE(toccaNome(&forms::schermo<ali04>(), "Command2")); // ESCI

    // The article: the article search, its list, NUOVO; the lists of the
    // screen show once it is touched where it shows.
    EXPECT_EQ(tocca(menu.articoli), menu.articoli);
    ASSERT_TRUE(forms::formCaricato<lis01>());
    EXPECT_TRUE(toccaNome(&forms::schermo<lis01>(), "Command1")); // ELENCO
    ASSERT_TRUE(forms::formCaricato<art06>());
    EXPECT_TRUE(toccaNome(&forms::schermo<art06>(), "Command1")); // NUOVO
    ASSERT_TRUE(forms::formCaricato<art15>());
    const QString codice = QStringLiteral("2000000000091");
    {
        art15& a = forms::schermo<art15>();
        EXPECT_TRUE(scrivi<tastieraNum>(a.eanw, codice));
        EXPECT_TRUE(scrivi<tastiera>(a.desarw, QStringLiteral("ROSA ROSSA")));
        EXPECT_TRUE(toccaCasella(a.przpuw));
        ASSERT_TRUE(inCima(numerica())) << "the price keypad opens above the full keyboard";
        EXPECT_TRUE(digita(numerica(), QStringLiteral("2,50")));
        EXPECT_TRUE(scegli(a.DBCombo6, QStringLiteral("FIORI")));
        EXPECT_TRUE(scegli(a.DBCombo4, QStringLiteral("IVA 7")));
        EXPECT_EQ(a.eanw->text(), codice);
        EXPECT_EQ(a.desarw->text(), "ROSA ROSSA");
        EXPECT_TRUE(salvato(a.Command1));
    }
    EXPECT_EQ(valore("SELECT desart || '/' || codrep || '/' || ivart || '/' || przpub"
                     " FROM codean WHERE eanare = ?",
                     {codice}),
              "ROSA ROSSA/9/7/2.5");

    // Back home (the saved article has closed its lists), then the sale.
    ASSERT_TRUE(inVista(menu.uscita));
    EXPECT_EQ(tocca(menu.uscita), menu.uscita);
    EXPECT_EQ(tocca(home->vendita), home->vendita);
    ASSERT_TRUE(forms::formCaricato<ven02c>());
    ven02c& s = forms::schermo<ven02c>();
    for (const QChar c : codice)
        EXPECT_EQ(tocca(cifra(s, c)), cifra(s, c)) << QString(c).toStdString();
    EXPECT_EQ(tocca(s.ci), s.ci);
    ASSERT_EQ(s.flex1->rows(), 2) << "the article's line";
    EXPECT_EQ(s.flex1->textMatrix(1, 2), "ROSA ROSSA");
    EXPECT_EQ(s.totcow->text(), "2,50");
    const int numero = records::ScontrinoCorrente.bnumer;
    stampante_.svuota();
    {
        ModalHelper nessunDialogo;
        EXPECT_EQ(tocca(s.contw), s.contw); // CONTANTI
    }
    ASSERT_TRUE(attendiFinche(
        [&] { return analizzaFlusso(stampante_.ricevuti()).scontrini.value(0).chiuso; }));
    const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
    EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
    EXPECT_EQ(f.scontrini.value(0).totale, 250);
    EXPECT_EQ(valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND eanrig = ?"
                     " AND bflag3 = 'S' AND operatore = 7",
                     {numero, codice}),
              "1");
}

} // namespace
} // namespace orvella::test
