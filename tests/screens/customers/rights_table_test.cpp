// The table of the 43 rights against the screens that read them: every
// control it names is enabled exactly by its column (all rights, all but
// that one, no commessi row at all), every control that a screen gates is in
// it, every screen it names is checked here, and the sales screen's
// protected keys are the table's, each asking for its own column.

#include "operators_fixture.h"
#include "sales/sales_rights.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/customers/offer_list_screen.h"
#include "screens/sales/sales_screen.h"
#include "screens/settings/general_data_screen.h"
#include "screens/settings/till_settings_screen.h"

#include <set>

namespace orvella::test {
namespace {

using records::ModoLettura;

template <class Schermo> forms::Form& schermoDi() {
    return forms::schermo<Schermo>();
}

// The screens that gate controls, each loaded as it opens.
const std::map<QString, forms::Form& (*)()>& schermi() {
    static const std::map<QString, forms::Form& (*)()> tabella = {
        {"main", &schermoDi<main>},   {"mainA", &schermoDi<mainA>},
        {"iva01", &schermoDi<iva01>}, {"iva02", &schermoDi<iva02>},
        {"ali04", &schermoDi<ali04>}, {"ali04a", &schermoDi<ali04a>},
        {"ope01", &schermoDi<ope01>}, {"ope02", &schermoDi<ope02>},
        {"ute01", &schermoDi<ute01>}, {"info01", &schermoDi<info01>},
        {"cli03", &schermoDi<cli03>}, {"cli01", &schermoDi<cli01>},
        {"off01", &schermoDi<off01>}, {"off02", &schermoDi<off02>},
        {"lis01", &schermoDi<lis01>}, {"art06", &schermoDi<art06>},
        {"art15", &schermoDi<art15>},
    };
    return tabella;
}

struct Cancello {
    QString colonna;
    QString controllo;
};

class TabellaDirittiTest : public OperatoriTest {
protected:
    // The controls the table says `schermo` enables.
    static std::vector<Cancello> cancelli(const QString& schermo) {
        std::vector<Cancello> c;
        for (const records::Diritto& d : records::tabellaDiritti)
            for (const records::LettoreDiritto& l : d.lettori)
                if (l.schermo && l.modo == ModoLettura::Abilita && schermo == l.schermo)
                    c.push_back({QString::fromUtf8(d.colonna), QString::fromLatin1(l.controllo)});
        return c;
    }

    // Each named control of `schermo`, loaded afresh for `operatore`: whether
    // it is enabled, and whether the screen itself turned it off.
    struct Stato {
        bool acceso;
        bool spento;
    };
    std::map<QString, Stato> stati(const QString& schermo, int operatore) {
        comeOperatore(operatore, "OPERATORE");
        records::SelezioneCorrente.operatoreScelto = 2;
        forms::Form& f = schermi().at(schermo)();
        f.load();
        std::map<QString, Stato> visti;
        for (const QWidget* w : f.findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                visti.emplace(w->objectName(),
                              Stato{w->isEnabled(), w->testAttribute(Qt::WA_ForceDisabled)});
        f.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return visti;
    }

    // Which of the table's controls are enabled on `schermo` for `operatore`.
    std::set<QString> abilitati(const QString& schermo, int operatore) {
        const std::map<QString, Stato> visti = stati(schermo, operatore);
        std::set<QString> accesi;
        for (const Cancello& c : cancelli(schermo)) {
            const auto w = visti.find(c.controllo);
            EXPECT_NE(w, visti.end()) << schermo.toStdString() << "." << c.controllo.toStdString();
            if (w != visti.end() && w->second.acceso)
                accesi.insert(c.controllo);
        }
        return accesi;
    }

    // The controls of `schermo` that the screen turned off for `operatore`.
    std::set<QString> spenti(const QString& schermo, int operatore) {
        std::set<QString> fermi;
        for (const auto& [nome, stato] : stati(schermo, operatore))
            if (stato.spento)
                fermi.insert(nome);
        return fermi;
    }
};

TEST_F(TabellaDirittiTest, EachGatedControlOfABuiltScreenIsEnabledByItsOwnColumn) {
    records::PercorsiCassa.dbDati = installazione_.percorsoDatabase();
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (30, 'TUTTI'), (31, 'MENO')");
    impostaDiritti(30, 1);
    int controllati = 0;
    for (const auto& [schermo, apri] : schermi()) {
        const std::vector<Cancello> suoi = cancelli(schermo);
        EXPECT_FALSE(suoi.empty()) << schermo.toStdString() << " gates nothing in the table";
        std::set<QString> tutti;
        for (const Cancello& c : suoi)
            tutti.insert(c.controllo);
        EXPECT_EQ(abilitati(schermo, 30), tutti) << schermo.toStdString() << ": every right";
        EXPECT_TRUE(abilitati(schermo, 99).empty()) << schermo.toStdString() << ": no row";
        for (const Cancello& c : suoi) {
            impostaDiritti(31, 1);
            db_->exec("UPDATE commessi SET \"" + c.colonna.toStdString() +
                          "\" = 0 WHERE codcommesso = 31",
                      {});
            std::set<QString> attesi = tutti;
            for (const Cancello& altro : suoi)
                if (altro.colonna == c.colonna)
                    attesi.erase(altro.controllo);
            EXPECT_EQ(abilitati(schermo, 31), attesi)
                << schermo.toStdString() << " without " << c.colonna.toStdString();
            ++controllati;
        }
    }
    EXPECT_GE(controllati, 31); // 4 of main, 8 of mainA, 19 of the archive screens
}

TEST_F(TabellaDirittiTest, EveryScreenOfTheTableIsCheckedAndEveryGateIsInTheTable) {
    for (const records::Diritto& d : records::tabellaDiritti)
        for (const records::LettoreDiritto& l : d.lettori) {
            if (l.schermo && l.modo == ModoLettura::Abilita) {
                EXPECT_TRUE(schermi().count(QString::fromLatin1(l.schermo)))
                    << l.schermo << " of " << d.colonna << " is not checked here";
            }
        }

    // What a screen turns off without any right (no commessi row) that it
    // leaves on with every right is a gate: the table must name it.
    records::PercorsiCassa.dbDati = installazione_.percorsoDatabase();
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (30, 'TUTTI')");
    impostaDiritti(30, 1);
    for (const auto& [schermo, apri] : schermi()) {
        const std::set<QString> tutti = spenti(schermo, 30);
        std::set<QString> cancellati;
        for (const QString& nome : spenti(schermo, 99))
            if (!tutti.count(nome))
                cancellati.insert(nome);
        std::set<QString> nellaTabella;
        for (const Cancello& c : cancelli(schermo))
            nellaTabella.insert(c.controllo);
        EXPECT_EQ(cancellati, nellaTabella) << schermo.toStdString();
    }
}

TEST_F(TabellaDirittiTest, TheSalesScreenAsksForTheSupervisorOnTheTablesKeys) {
    std::set<std::string> tabella, letti;
    for (const records::Diritto& d : records::tabellaDiritti)
        for (const records::LettoreDiritto& l : d.lettori)
            if (l.schermo && l.modo == ModoLettura::Supervisore)
                tabella.insert(d.colonna);
    for (int slot = 0; slot < sales::numeroPermessi; ++slot) {
        const std::string colonna = sales::colonnaPermesso(static_cast<sales::Permesso>(slot));
        if (!colonna.empty())
            letti.insert(colonna);
    }
    EXPECT_EQ(letti, tabella);

    db_->exec("UPDATE utenti SET tipoporta = '2'");
    comeOperatore(2, "CASSIERE");
    forms::schermo<main>().show();
    ven02c& s = forms::schermo<ven02c>();
    s.load();
    for (const records::Diritto& d : records::tabellaDiritti)
        for (const records::LettoreDiritto& l : d.lettori)
            if (l.schermo && l.modo == ModoLettura::Supervisore) {
                EXPECT_NE(s.findChild<QWidget*>(QString::fromLatin1(l.controllo)), nullptr)
                    << l.controllo;
            }
}

TEST_F(TabellaDirittiTest, EveryRightButAccontiNamesItsReader) {
    for (const records::Diritto& d : records::tabellaDiritti)
        EXPECT_EQ(d.lettori[0].schermo == nullptr, std::string(d.colonna) == "acconti")
            << d.colonna;
}

} // namespace
} // namespace orvella::test
