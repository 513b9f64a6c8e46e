// The article search lis01, the article list art06 and the article detail
// art15 on the real widgets over the demo installation: the filter and the
// searches (hostile text included), new, changed and deleted articles with
// their refusals, and the return to each opener.

#include "catalogue_fixture.h"
#include "core/db/query.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace orvella::test {
namespace {

class ArticoliTest : public CatalogoTest {
protected:
    lis01& ricerca(int operatore = 1) {
        mainA& m = menu(operatore);
        m.articoli->click();
        EXPECT_TRUE(forms::formCaricato<lis01>());
        return forms::schermo<lis01>();
    }

    // ELENCO on the search as it stands; the list it opens.
    art06& elenco(lis01& r) {
        testing::ModalHelper nessunDialogo;
        r.Command1->click();
        nessunDialogo.verify();
        EXPECT_FALSE(forms::formCaricato<lis01>());
        EXPECT_TRUE(forms::formCaricato<art06>());
        return forms::schermo<art06>();
    }

    // Every code of the list, paging down through it.
    static QStringList tutti(art06& l) {
        QStringList codici;
        while (l.StatoElenco.primaRiga > 1)
            l.suw->click();
        codici = chiavi(l);
        const auto pagina = l.StatoElenco.righePagina;
        while (l.StatoElenco.primaRiga - 1 + pagina < l.StatoElenco.numRecord) {
            l.giuw->click();
            codici << chiavi(l).last();
        }
        return codici;
    }

    // The codes the database holds for a condition, in description order.
    QStringList codici(const QString& condizione) {
        QStringList c;
        db::Query q(
            *db_,
            ("SELECT eanare FROM codean WHERE " + condizione + " ORDER BY desart").toStdString());
        while (q.next())
            c << q.valore(0).testo();
        return c;
    }

    // Types into a search box of the list and presses Enter.
    static void cerca(art06& l, const char* casella, const QString& testo) {
        forms::TextBox* box = l.casella(QString::fromLatin1(casella));
        box->setFocus();
        box->setText(testo);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The detail opened by the list's NUOVO or by lis01's NUOVO.
    art15& dettaglio() {
        EXPECT_TRUE(forms::formCaricato<art15>());
        return forms::schermo<art15>();
    }

    // A new article through lis01's NUOVO with the boxes given.
    art15& nuovoDallaRicerca(const QString& codice, const QString& descrizione,
                             const QString& prezzo) {
        lis01& r = ricerca();
        premi(r.Command3, QStringList());
        art15& d = dettaglio();
        d.eanw->setText(codice);
        d.desarw->setText(descrizione);
        d.przpuw->setText(prezzo);
        d.DBCombo6->setBoundText("3");
        return d;
    }

    QString campo(const QString& eanare, const char* nome) {
        return db_
            ->valore(std::string("SELECT '' || ") + nome + " FROM codean WHERE eanare = ?",
                     {eanare})
            .testo();
    }
};

const QString operazioneEseguita = QStringLiteral("Operazione eseguita con successo ...");

TEST_F(ArticoliTest, TheSearchFilterNarrowsTheListByEachCriterionAndByTheirSum) {
    const struct {
        const char* codice;
        const char* descrizione;
        int reparto; // 0: none
        const char* opzione;
        QString attesi; // the same articles as a plain query
    } casi[] = {
        {"", "", 0, "Option1", "1 = 1"},
        {"123", "", 0, "Option1", "instr(eanare, '123') > 0"},
        {" 123 ", "CAFFE", 0, "Option1", "instr(eanare, '123') > 0 AND desart LIKE '%CAFFE%'"},
        {"", "d'orzo", 0, "Option1", "desart = 'CAFFE'' D''ORZO'"},
        {"", "", 4, "Option1", "codrep = 4"},
        {"", "", 0, "Option4", "tipart = 1"},
        {"", "", 0, "Option3", "tipart = 2"},
        {"", "", 0, "Option2", "tipart = 3"},
        {"", "", 0, "Option5", "tipart = 4"},
        {"", "CAFFE", 1, "Option5", "codrep = 1 AND tipart = 4 AND desart LIKE '%CAFFE%'"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + "|" + c.descrizione + "|" + c.opzione);
        lis01& r = ricerca();
        EXPECT_TRUE(r.Option1->value());
        EXPECT_FALSE(r.Label23->isVisible());
        r.eanw->setText(QString::fromUtf8(c.codice));
        r.ricew->setText(QString::fromUtf8(c.descrizione));
        if (c.reparto)
            r.DBCombo1->setBoundText(QString::number(c.reparto));
        r.findChild<forms::OptionButton*>(c.opzione)->setValue(true);
        art06& l = elenco(r);
        const QStringList attesi = codici(c.attesi);
        EXPECT_EQ(l.nrartw->caption(), QString::number(attesi.size()));
        EXPECT_EQ(tutti(l), attesi);
        l.unload();
    }
    // The articles sold by weight come only under "Tutti".
    EXPECT_FALSE(codici("tipart = 5").isEmpty());
}

// An accented capital is its small letter in every article search: the
// search's filter (its count on the list), the list's own boxes and the
// department's name, typed either way.
TEST_F(ArticoliTest, AccentedCapitalsAreFoundTypedEitherWay) {
    db_->exec("INSERT INTO reparti (reparto, descrizione) VALUES (40, 'CAFFETTERIA E SPECIALITÀ')");
    db_->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart) VALUES"
              " ('0000000007011', 'CAFFÈ GINSENG', 1, 40, 1),"
              " ('0000000007012', 'caffè d''orzo grande', 1, 40, 1),"
              " ('0000000007013', 'TÈ VERDE', 1, 1, 1)");
    for (const char* testo : {"caffè", "CAFFÈ", "Caffè"}) {
        SCOPED_TRACE(testo);
        lis01& r = ricerca();
        r.ricew->setText(QString::fromUtf8(testo));
        art06& l = elenco(r);
        EXPECT_EQ(chiavi(l), QStringList({"0000000007011", "0000000007012"}));
        EXPECT_EQ(l.nrartw->caption(), "2");
        cerca(l, "ricw", QString::fromUtf8("tè v"));
        EXPECT_EQ(chiavi(l), QStringList()) << "within the filter";
        l.unload();
    }
    lis01& r = ricerca();
    art06& l = elenco(r);
    for (const auto& [casella, testo] : {std::pair{"ricw", "TÈ"},
                                         {"ricw", "tè"},
                                         {"gruw", "specialità"},
                                         {"gruw", "SPECIALITÀ"}}) {
        SCOPED_TRACE(std::string(casella) + " " + testo);
        cerca(l, casella, QString::fromUtf8(testo));
        EXPECT_EQ(chiavi(l), QString::fromLatin1(casella) == QLatin1String("ricw")
                                 ? QStringList({"0000000007013"})
                                 : QStringList({"0000000007011", "0000000007012"}));
    }
}

TEST_F(ArticoliTest, TypedPatternCharactersAreFoundLiterallyOrNotAtAll) {
    db_->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart) VALUES"
              " ('0000000007001', 'SCONTO 50% SU TUTTO', 1, 1, 1),"
              " ('0000000007002', 'A_B \\ C', 1, 1, 1)");
    for (const auto& [testo, trovati] :
         std::vector<std::pair<QString, QStringList>>{{"50%", {"0000000007001"}},
                                                      {"%", {"0000000007001"}},
                                                      {"_", {"0000000007002"}},
                                                      {"\\", {"0000000007002"}},
                                                      {"' OR 1=1 --", {}},
                                                      {"[A]", {}}}) {
        SCOPED_TRACE(testo.toStdString());
        lis01& r = ricerca();
        r.ricew->setText(testo);
        if (trovati.isEmpty()) {
            EXPECT_EQ(premi(r.Command1, {"OK"}),
                      QStringList({"ATTENZIONE!!! Nessun articolo trovato..."}));
            ASSERT_TRUE(forms::formCaricato<lis01>() && r.isVisible())
                << "the search stays with its criteria";
            EXPECT_EQ(r.ricew->text(), testo);
            r.unload();
            continue;
        }
        art06& l = elenco(r);
        EXPECT_EQ(chiavi(l), trovati);
        // The same text in the list's own searches.
        cerca(l, "ricw", testo);
        EXPECT_EQ(chiavi(l), trovati);
        cerca(l, "gruw", testo);
        EXPECT_EQ(l.nrartw->caption(), "0");
        l.unload();
    }
}

TEST_F(ArticoliTest, TheListSearchesOnEnterOverTheFilterAndEachReplacesTheLast) {
    lis01& r = ricerca();
    r.Option5->setValue(true); // the PLU articles: the bar's and the pastry's
    art06& l = elenco(r);
    mostraAttivo(l);
    const QStringList plu = codici("tipart = 4");
    EXPECT_EQ(riga(l, 0), QStringList({"CodiceEan", "Descrizione", "Iva", "PrzPub", "Reparto",
                                       "Acqu", "Vend", "Giac"}));

    // Typing alone searches nothing; Enter does.
    forms::TextBox* ricw = l.casella("ricw");
    ricw->setFocus();
    QTest::keyClicks(ricw, "CORNETTO");
    EXPECT_EQ(l.nrartw->caption(), QString::number(plu.size()));
    QTest::keyClick(ricw, Qt::Key_Return);
    EXPECT_EQ(chiavi(l), codici("tipart = 4 AND desart LIKE 'CORNETTO%'"));
    EXPECT_EQ(l.nrartw->caption(), "3");

    // A code search replaces it (on the filter, not on the description).
    cerca(l, "eanw", "17");
    EXPECT_EQ(chiavi(l), codici("tipart = 4 AND instr(eanare, '17') > 0"));
    // The code box empties itself when it gets the focus; Enter on it empty
    // changes nothing.
    forms::TextBox* eanw = l.casella("eanw");
    ricw->setFocus();
    eanw->setFocus();
    EXPECT_EQ(eanw->text(), "");
    QTest::keyClick(eanw, Qt::Key_Return);
    EXPECT_EQ(chiavi(l), codici("tipart = 4 AND instr(eanare, '17') > 0"));

    // The department box: by department code; emptied, the filter alone.
    cerca(l, "gruw", "PASTIC");
    EXPECT_EQ(chiavi(l), codici("tipart = 4 AND codrep = 2"));
    cerca(l, "gruw", "   ");
    EXPECT_EQ(l.nrartw->caption(), QString::number(plu.size()));
    cerca(l, "gruw", "BAR");
    EXPECT_EQ(l.nrartw->caption(), QString::number(codici("tipart = 4 AND codrep = 1").size()));
    // An empty description box: the filter in description order.
    cerca(l, "ricw", "");
    EXPECT_EQ(tutti(l), plu);

    // Prices with two decimals, received quantities as whole numbers.
    db_->exec("UPDATE codean SET przpub = 1234.5, qtaEntrata = 2.6, qtaUscita = 1.5,"
              " giacenza = 1.1 WHERE eanare = '0000000000161'");
    cerca(l, "ricw", "BOMBOLONE");
    EXPECT_EQ(riga(l, 1), QStringList({"0000000000161", "BOMBOLONE", "10", "1.234,50",
                                       "PASTICCERIA", "3", "1.5", "1.1"}));
}

TEST_F(ArticoliTest, ANewArticleIsCheckedPaddedAndNeverWrittenOverAnOther) {
    art15& d = nuovoDallaRicerca("", "", "");
    EXPECT_EQ(d.caption(), "Inserimento articolo");
    EXPECT_TRUE(d.Option1->value());
    EXPECT_TRUE(d.valore_appw->isLocked());
    EXPECT_EQ(d.qtaEntrataw->text(), "0");
    const struct {
        const char* codice;
        const char* descrizione;
        const char* prezzo;
        const char* reparto;
        const char* iva;
        QString messaggio;
    } rifiuti[] = {
        {"12a", "X", "1", "3", "",
         "ATTENZIONE!!! Il Codice EAN deve essere formato da sole cifre, "
         "al massimo 13..."},
        {"12 3", "X", "1", "3", "",
         "ATTENZIONE!!! Il Codice EAN deve essere formato da sole cifre, al massimo 13..."},
        {"8001234000011", "X", "1", "3", "",
         "ATTENZIONE!!! Codice EAN già presente in archivio..."},
        {"17", "X", "1", "3", "", "ATTENZIONE!!! Codice EAN già presente in archivio..."},
        {"555", "   ", "1", "3", "",
         "ATTENZIONE!!! La Descrizione articolo deve essere inserita..."},
        {"555", "X", "0", "3", "",
         "ATTENZIONE!!! Il Prezzo di vendita al pubblico non può essere zero..."},
        {"555", "X", "0,004", "3", "",
         "ATTENZIONE!!! Il Prezzo di vendita al pubblico non può essere zero..."},
        {"555", "X", "1,2,3", "3", "",
         "ATTENZIONE!!! Il Prezzo di vendita al pubblico non è un numero valido..."},
        {"555", "X", "1", "", "", "ATTENZIONE!!! Devi selezionare un reparto..."},
    };
    for (const auto& c : rifiuti) {
        SCOPED_TRACE(c.codice);
        d.eanw->setText(c.codice);
        d.desarw->setText(c.descrizione);
        d.przpuw->setText(c.prezzo);
        d.DBCombo6->setBoundText(c.reparto);
        EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({c.messaggio}));
        // A save let through unloads the screen: nothing of it is read then.
        ASSERT_TRUE(forms::formCaricato<art15>() && d.isVisible())
            << "the screen stays with what was typed";
        EXPECT_EQ(d.desarw->text(), c.descrizione);
    }
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE eanare = '0000000000555'"), "0");
    EXPECT_EQ(campo("0000000000017", "desart"), "CAFFE' ESPRESSO");

    // Digits with blanks around them; 75 characters keep their first 50; a
    // price with a point and no comma has it as its decimal comma.
    const QString lunga = QString(50, u'A') + QString(25, u'B');
    d.eanw->setText(" 555 ");
    d.desarw->setText(lunga);
    d.przpuw->setText("2.5");
    d.qtaEntrataw->setText("10");
    d.DBCombo6->setBoundText("3");
    d.DBCombo4->setBoundText("04");
    EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({operazioneEseguita}));
    EXPECT_EQ(valore("SELECT desart || '|' || przpub || '|' || ivart || '|' || codrep || '|' || "
                     "tipart || '|' || valore_app || '|' || qtaEntrata || '|' || giacenza || '|' "
                     "|| pezzi_app FROM codean WHERE eanare = '0000000000555'"),
              QString(50, u'A') + "|2.5|4|3|1|0.0|10.0|10.0|0");
    // The save of a search's NUOVO opens the search again.
    EXPECT_FALSE(forms::formCaricato<art15>());
    EXPECT_TRUE(forms::formCaricato<lis01>());
    EXPECT_EQ(forms::schermo<lis01>().chiamante(), &forms::schermo<mainA>());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&forms::schermo<lis01>())) << "over the menu";

    // An empty code is "0000000000000"; the same code again is refused.
    for (const auto& [codice, detto] : std::vector<std::pair<QString, QString>>{
             {"", operazioneEseguita},
             {"0", "ATTENZIONE!!! Codice EAN già presente in archivio..."},
             {"0000000000000", "ATTENZIONE!!! Codice EAN già presente in archivio..."}}) {
        forms::schermo<lis01>().unload();
        art15& n = nuovoDallaRicerca(codice, "ZERO", "1");
        EXPECT_EQ(premi(n.Command1, {"OK"}), QStringList({detto})) << codice.toStdString();
        n.unload();
    }
    EXPECT_EQ(campo("0000000000000", "desart"), "ZERO");
}

// A code longer than 13 digits reaches the check whole however it comes into
// the box, and is refused: no article is saved under its first 13 digits.
TEST_F(ArticoliTest, ACodeOfMoreThanThirteenDigitsIsRefusedHoweverItIsEntered) {
    const QString lungo = QStringLiteral("80012340001359");
    const QString conteggio = valore("SELECT count(*) FROM codean");
    const struct {
        const char* come;
        std::function<void(forms::TextBox*)> entra;
    } modi[] = {
        {"typed",
         [&](forms::TextBox* box) {
             digita(box, lungo);
         }},
        {"pasted",
         [&](forms::TextBox* box) {
             box->setFocus();
             QGuiApplication::clipboard()->setText(lungo);
             box->paste();
         }},
        {"scanned",
         [&](forms::TextBox* box) {
             digita(box, lungo);
             QTest::keyClick(box, Qt::Key_Return); // a scanner ends its code with Enter
         }},
    };
    for (const auto& m : modi) {
        SCOPED_TRACE(m.come);
        art15& d = nuovoDallaRicerca("", "CODICE LUNGO", "1");
        m.entra(d.eanw);
        EXPECT_EQ(d.eanw->text(), lungo);
        EXPECT_EQ(premi(d.Command1, {"OK"}),
                  QStringList({"ATTENZIONE!!! Il Codice EAN deve essere formato da sole cifre, "
                               "al massimo 13..."}));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(valore("SELECT count(*) FROM codean"), conteggio);
        EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE desart = 'CODICE LUNGO'"), "0");
        d.unload();
        forms::schermo<lis01>().unload();
    }
}

TEST_F(ArticoliTest, PricesPointsAndQuantitiesAreReadAndStoredAsTheTillWritesThem) {
    const struct {
        const char* opzione;
        const char* prezzo;
        const char* punti; // typed after choosing the type; nullptr: untouched
        const char* entrata;
        QString messaggio;   // empty: saved
        const char* salvato; // przpub|valore_app|tipart|qtaEntrata|giacenza
    } casi[] = {
        {"Option2", "0", nullptr, "0", "ATTENZIONE!!! Punti Carta Fidelity non valido ...", ""},
        {"Option2", "0", "0", "0", "ATTENZIONE!!! Punti Carta Fidelity non valido ...", ""},
        {"Option2", "0", "-1", "0", "ATTENZIONE!!! Punti Carta Fidelity non valido ...", ""},
        {"Option2", "0", "abc", "0", "ATTENZIONE!!! Punti Carta Fidelity non valido ...", ""},
        {"Option2", "0", "150", "0", {}, "0.0|150.0|2|0.0|-4.0"},
        {"Option1", "-5", nullptr, "0", {}, "-5.0|0.0|1|0.0|-4.0"},
        {"Option3", "1.234,50", nullptr, "10", {}, "1234.5|0.0|3|10.0|6.0"},
        {"Option4", "1.234", nullptr, "2.5", {}, "1.23|0.0|4|2.5|-1.5"},
        {"Option5", "7,555", nullptr, "", {}, "7.56|0.0|5|0.0|-4.0"},
        {"Option1", "1", nullptr, "1x", "ATTENZIONE!!! La quantità non è un numero valido...", ""},
    };
    db_->exec("UPDATE codean SET qtaUscita = 4, giacenza = 99 WHERE eanare = '8001234000011'");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.opzione) + " " + c.prezzo);
        mainA& m = menu();
        art15& d = art15::apri("8001234000011", "L", &m);
        d.findChild<forms::OptionButton*>(c.opzione)->setValue(true);
        d.przpuw->setText(c.prezzo);
        if (c.punti)
            d.valore_appw->setText(c.punti);
        d.qtaEntrataw->setText(c.entrata);
        const QStringList detti = premi(d.Command1, {"OK"});
        SCOPED_TRACE(detti.join("|").toStdString());
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(detti, QStringList({c.messaggio}));
            d.unload();
            continue;
        }
        EXPECT_EQ(detti, QStringList({operazioneEseguita}));
        EXPECT_EQ(valore("SELECT przpub || '|' || valore_app || '|' || tipart || '|' || "
                         "qtaEntrata || '|' || giacenza FROM codean WHERE eanare = "
                         "'8001234000011'"),
                  c.salvato);
    }
}

TEST_F(ArticoliTest, AGiftOpensWithItsPointsAndOtherTypesLockTheirBox) {
    mainA& m = menu();
    // An existing gift: its points are shown, and an unchanged save passes.
    art15& d = art15::apri("0000000000918", "L", &m);
    EXPECT_TRUE(d.Option2->value());
    EXPECT_FALSE(d.valore_appw->isLocked());
    EXPECT_EQ(d.valore_appw->text(), "100");
    EXPECT_EQ(d.przpuw->text(), "0,00");
    EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({operazioneEseguita}));
    EXPECT_EQ(campo("0000000000918", "valore_app"), "100.0");

    // A gift without points opens with "0", which is refused as it stands.
    db_->exec("UPDATE codean SET valore_app = NULL WHERE eanare = '0000000000925'");
    art15& g = art15::apri("0000000000925", "L", &m);
    EXPECT_EQ(g.valore_appw->text(), "0");
    EXPECT_EQ(premi(g.Command1, {"OK"}),
              QStringList({"ATTENZIONE!!! Punti Carta Fidelity non valido ..."}));
    g.unload();

    // An ordinary article keeps the points it carries, locked; another type
    // and back empties them.
    art15& a = art15::apri("8001234000066", "L", &m);
    EXPECT_TRUE(a.Option1->value());
    EXPECT_TRUE(a.valore_appw->isLocked());
    EXPECT_EQ(a.valore_appw->text(), "-5");
    EXPECT_EQ(premi(a.Command1, {"OK"}), QStringList({operazioneEseguita}));
    EXPECT_EQ(campo("8001234000066", "valore_app"), "-5.0");
    art15& b = art15::apri("8001234000066", "L", &m);
    b.Option4->setValue(true);
    EXPECT_EQ(b.valore_appw->text(), "");
    b.Option1->setValue(true);
    premi(b.Command1, {"OK"});
    EXPECT_EQ(campo("8001234000066", "valore_app"), "0.0");

    // A weighed article opens as such and is saved back so.
    art15& p = art15::apri("2000010000005", "L", &m);
    EXPECT_TRUE(p.Option5->value());
    premi(p.Command1, {"OK"});
    EXPECT_EQ(campo("2000010000005", "tipart"), "5");
}

TEST_F(ArticoliTest, AnExistingArticleKeepsItsCodeAndShowsItsOffer) {
    mainA& m = menu();
    art15& d = art15::apri("8001234000080", "L", &m);
    EXPECT_EQ(d.caption(), "Modifica articolo");
    EXPECT_EQ(d.eanw->text(), "8001234000080");
    EXPECT_TRUE(d.eanw->isLocked()) << "an article keeps its code";
    EXPECT_EQ(d.eanw->backColor(), coloreGrigio);
    EXPECT_EQ(d.numpw->text(), "1");
    EXPECT_EQ(d.desoffw->text(), "PROMO ACQUA NATURALE");
    EXPECT_EQ(d.przsalw->text(), "0,35");
    EXPECT_EQ(d.data1w->text(), db_->valore("SELECT data_inizio FROM offerte WHERE offerta = 1")
                                    .data()
                                    .toString("dd/MM/yyyy"));
    EXPECT_EQ(d.DBCombo4->text(), "IVA 22% ORDINARIA");
    EXPECT_EQ(d.DBCombo6->text(), "BEVANDE");
    // Typing into the locked code box (also with its keypad) changes nothing;
    // the save is the article's under its own code, and says so truly.
    records::ImpostazioniCassa.tastVirt = true;
    digita(d.eanw, "1");
    d.eanw->onClick();
    EXPECT_FALSE(forms::formCaricato<tastieraNum>()) << "a locked code takes no keypad";
    records::ImpostazioniCassa.tastVirt = false;
    EXPECT_EQ(d.eanw->text(), "8001234000080");
    d.desarw->setText("ACQUA NATURALE 50CL");
    d.DBCombo6->setBoundText("3");
    EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({operazioneEseguita}));
    EXPECT_EQ(campo("8001234000080", "desart || '|' || codrep || '|' || numpro"),
              "ACQUA NATURALE 50CL|3|1");
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE eanare IN ('0000000000001',"
                     " '80012340000801')"),
              "0");

    // An offer that no longer exists is told at the load; the rate "99" is
    // refused until another is chosen.
    db_->exec("INSERT INTO aliquote (codali, dscaliquo) VALUES ('99', 'MANCANTE')");
    db_->exec("UPDATE codean SET numpro = 77, ivart = 99 WHERE eanare = '8001234000097'");
    testing::ModalHelper dialoghi;
    dialoghi.press("OK");
    art15& e = art15::apri("8001234000097", "L", &m);
    dialoghi.verify();
    EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
              "ATTENZIONE!!! All'articolo è associata un'offerta inesistente...");
    EXPECT_EQ(e.desoffw->text(), "");
    EXPECT_EQ(premi(e.Command1, {"OK"}),
              QStringList({"ATTENZIONE!!! L'aliquota iva  non può essere nulla..."}));
    e.DBCombo4->setBoundText("22");
    EXPECT_EQ(premi(e.Command1, {"OK"}), QStringList({operazioneEseguita}));
    EXPECT_EQ(campo("8001234000097", "ivart"), "22");
}

TEST_F(ArticoliTest, TheDetailReturnsToTheScreenThatOpenedIt) {
    // From the list's VEDI: the list is read again with its search.
    lis01& r = ricerca();
    art06& l = elenco(r);
    cerca(l, "ricw", "ACQUA");
    l.flex1->onClick(2);
    EXPECT_EQ(l.scelto(), "8001234000080");
    premi(l.tasto("Command4"), QStringList());
    art15& d = dettaglio();
    EXPECT_TRUE(l.isVisible()) << "the list stays beneath";
    d.desarw->setText("ACQUA ZZ");
    premi(d.Command1, {"OK"});
    EXPECT_FALSE(forms::formCaricato<art15>());
    EXPECT_FALSE(forms::formCaricato<lis01>()) << "not the search";
    EXPECT_EQ(chiavi(l), QStringList({"8001234000097", "8001234000080"}));

    // ANNULLA of an existing article: no question, nothing written.
    l.flex1->onClick(1);
    l.flex1->onDblClick(1);
    art15& v = dettaglio();
    v.desarw->setText("MAI");
    EXPECT_EQ(premi(v.Command2, QStringList()), QStringList());
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(campo("8001234000097", "desart"), "ACQUA FRIZZANTE 0,5L");

    // The list's NUOVO closes the list: the detail comes back to the menu.
    premi(l.tasto("Command1"), QStringList());
    EXPECT_FALSE(forms::formCaricato<art06>());
    art15& n = dettaglio();
    EXPECT_EQ(n.caption(), "Inserimento articolo");
    EXPECT_EQ(premi(n.Command2, {"No"}),
              QStringList({"Sei sicuro di voler uscire senza salvare questo Articolo ?"}));
    EXPECT_TRUE(n.isVisible());
    premi(n.Command2, {"Yes"});
    EXPECT_FALSE(forms::formCaricato<art15>());
    EXPECT_FALSE(forms::formCaricato<lis01>());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible());

    // The search's NUOVO left by ANNULLA: back to the menu too.
    lis01& r2 = ricerca();
    premi(r2.Command3, QStringList());
    premi(dettaglio().Command2, {"Yes"});
    EXPECT_FALSE(forms::formCaricato<lis01>());

    // ESCI of the list opens the search afresh.
    art06& l2 = elenco(ricerca());
    premi(l2.tasto("cmdesc"), QStringList());
    EXPECT_FALSE(forms::formCaricato<art06>());
    EXPECT_TRUE(forms::formCaricato<lis01>());
    EXPECT_EQ(forms::schermo<lis01>().chiamante(), &forms::schermo<mainA>());
}

TEST_F(ArticoliTest, DeletingTellsWhatAnOpenReceiptOrAnOfferLosesAndAsksAgain) {
    art06& l = elenco(ricerca());
    const QString scegliPrima = QStringLiteral("Selezionare l'articolo desiderato...");
    EXPECT_EQ(premi(l.tasto("Command2"), {"OK"}), QStringList({scegliPrima}));
    EXPECT_EQ(premi(l.tasto("Command4"), {"OK"}), QStringList({scegliPrima}));
    const QString domanda =
        QStringLiteral("Sei sicuro di voler cancellare l'articolo selezionato?");

    // An article of no receipt and no offer: the question, then it goes.
    cerca(l, "ricw", "TRAMEZZINO");
    l.flex1->onClick(1);
    EXPECT_EQ(premi(l.tasto("Command2"), {"No"}), QStringList({domanda}));
    EXPECT_EQ(campo("0000000000116", "desart"), "TRAMEZZINO");
    EXPECT_EQ(premi(l.tasto("Command2"), {"Yes"}), QStringList({domanda}));
    EXPECT_EQ(campo("0000000000116", "desart"), "");
    EXPECT_EQ(l.nrartw->caption(), "0");
    // The deleted code stays chosen: VEDI opens it as a new article, with
    // no message.
    EXPECT_EQ(premi(l.tasto("Command4"), QStringList()), QStringList());
    EXPECT_EQ(dettaglio().caption(), "Modifica articolo");
    EXPECT_EQ(dettaglio().eanw->text(), "");
    dettaglio().unload();

    // Sold in an open receipt and held by an offer: told, asked again.
    db_->exec("INSERT INTO movimenti (bannoc, bnumer, bns, tiporecord, eanrig, descrizione,"
              " quantita, prezzo, totrig, bflag3) VALUES (2026, 9, 1, 3, '8001234000127',"
              " 'BIRRA BIONDA 33CL', 1, 1.8, 1.8, 'P')");
    cerca(l, "ricw", "BIRRA");
    l.flex1->onClick(1);
    const QStringList detti = premi(l.tasto("Command2"), {"Yes", "No"});
    ASSERT_EQ(detti.size(), 2);
    EXPECT_EQ(detti[1], "ATTENZIONE!!! L'articolo selezionato è venduto in uno scontrino ancora "
                        "aperto: lo scontrino si chiuderà con la sua descrizione e il suo prezzo, "
                        "ma la giacenza dell'articolo non sarà più aggiornata; inoltre fa parte "
                        "dell'offerta 2 BIRRA PRENDI 3 PAGHI 2: l'offerta non lo comprenderà più. "
                        "Vuoi eliminarlo comunque?");
    EXPECT_EQ(campo("8001234000127", "numpro"), "2") << "No keeps it";
    premi(l.tasto("Command2"), {"Yes", "Yes"});
    EXPECT_EQ(campo("8001234000127", "desart"), "");
    EXPECT_EQ(valore("SELECT descrizione FROM movimenti WHERE bnumer = 9"), "BIRRA BIONDA 33CL");
}

TEST_F(ArticoliTest, KeysFollowTheRightsAndFailClosed) {
    operatoreCon(7, {"archivi", "articoli"});
    records::PercorsiCassa.dbDati = installazione_.percorsoDatabase();
    struct Caso {
        int operatore;
        bool gestione;
    };
    for (const Caso c : {Caso{1, true}, Caso{7, false}, Caso{9, false}}) {
        SCOPED_TRACE(c.operatore);
        comeOperatore(c.operatore, "OPERATORE");
        lis01& r = lis01::mostra(nullptr);
        EXPECT_EQ(r.Command3->isEnabled(), c.gestione);
        EXPECT_TRUE(r.Command1->isEnabled());
        art06& l = elenco(r);
        EXPECT_EQ(l.tasto("Command1")->isEnabled(), c.gestione);
        EXPECT_EQ(l.tasto("Command2")->isEnabled(), c.gestione);
        EXPECT_TRUE(l.tasto("Command4")->isEnabled());
        EXPECT_TRUE(l.tasto("cmdesc")->isEnabled());
        art15& d = art15::apri("0000000000017", "L", &l);
        EXPECT_EQ(d.Command1->isEnabled(), c.gestione);
        EXPECT_TRUE(d.Command2->isEnabled());
        d.unload();
        l.unload();
    }
}

} // namespace
} // namespace orvella::test
