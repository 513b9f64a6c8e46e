// A scanner that types like a keyboard sends its code to whatever holds the
// focus: after every key and panel of the sales screen the focus is back in
// the code box, and a code that cannot reach it is never lost without a
// sound.

#include "road_fixture.h"

#include <QApplication>
#include <QWindow>
#include <functional>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString spaghetti = QStringLiteral("8001234000011");

class Fuoco : public Strada {
protected:
    // The operator's finger on a key or box: a real press and release, which
    // moves the focus as the window system does.
    static void tocca(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The scanner reads `codice`: its characters and its final Enter reach the
    // window, which hands them to the widget that has the focus.
    static void scansiona(ven02c& s, const QString& codice) {
        for (QChar c : codice)
            QTest::keyClick(s.windowHandle(), c.toLatin1());
        QTest::keyClick(s.windowHandle(), Qt::Key_Return);
    }

    int vendite() const {
        int n = 0;
        for (const Riga& r : righe())
            n += r.at("eanrig").testo().trimmed() == spaghetti;
        return n;
    }
};

TEST_F(Fuoco, AScanAfterAnyKeyOrPanelLandsInTheCodeBox) {
    ven02c& s = apri();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    struct Caso {
        const char* nome;
        std::function<void()> passi;
    };
    const Caso casi[] = {
        {"SOSPENDI SCONTRINO",
         [&] {
             digita(s, spaghetti);
             tocca(s.funz);
             tocca(s.sosSco);
         }},
        {"ALTRE FUNZIONI",
         [&] {
             tocca(s.funz);
         }},
        {"ALTRE FUNZIONI then VENDITA",
         [&] {
             tocca(s.funz);
             tocca(s.indietro);
         }},
        {"ULTIMO SCONTRINO refused with a receipt open, then OK",
         [&] {
             tocca(s.funz);
             ModalHelper dialoghi;
             dialoghi.press("OK");
             tocca(s.ultSco);
         }},
        {"GESTIONE PROBLEMI then CHIUDI",
         [&] {
             tocca(s.funz);
             tocca(s.info);
             tocca(s.Command7);
         }},
        {"ALTRI PAGAMENTI then Torna Indietro",
         [&] {
             digita(s, spaghetti);
             tocca(s.pagam);
             tocca(s.Command2);
         }},
        {"a department page key",
         [&] {
             tocca(s.inw);
         }},
        {"a keypad key",
         [&] {
             tocca(&s.cx[5]);
         }},
        {"the total box",
         [&] {
             tocca(s.totcow);
         }},
        {"the grid's scroll key",
         [&] {
             tocca(s.giuw);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        s.mostraHome();
        s.eanw->clear();
        s.eanw->setFocus();
        c.passi();
        s.eanw->clear();
        const int prima = vendite();
        ToneRecorder toni;
        {
            ModalHelper nessunDialogo;
            scansiona(s, spaghetti);
        }
        EXPECT_EQ(QApplication::focusWidget(), s.eanw);
        EXPECT_EQ(vendite(), prima + 1) << "the scanned article is sold";
        EXPECT_TRUE(toni.toni.isEmpty());
        EXPECT_TRUE(s.eanw->text().isEmpty());
    }
}

TEST_F(Fuoco, AScanTheCodeBoxCannotTakeIsRefusedWithTheErrorSound) {
    ven02c& s = apri();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    tocca(s.funz);
    tocca(s.info); // the printer-trouble frame covers the screen, the keypad is off
    ASSERT_FALSE(s.numeri->isEnabled());
    ToneRecorder toni;
    {
        ModalHelper nessunDialogo;
        scansiona(s, spaghetti);
    }
    EXPECT_EQ(vendite(), 0);
    EXPECT_FALSE(toni.toni.isEmpty()) << "the operator hears that the code was not taken";
    tocca(s.Command7);
    EXPECT_EQ(QApplication::focusWidget(), s.eanw);
}

} // namespace
} // namespace orvella::test
