#pragma once
// The printer trouble tests' fixture: the sales screen on the demo
// installation with the serial test printer on port 2, port 5 with no device
// (a printer unplugged), the AXON command file's folder and the till's
// folder for the driver; the cashier holds the reprint and withdrawal
// rights. Receipts are closed and the trouble panel's Ristampa fiscale is
// pressed as the operator does it, each message answered and read back.

#include "closing_fixture.h"
#include "printing/serial/serial_transport.h"
#include "support/modal_helper.h"
#include "support/test_printer.h"

#include <QDir>

namespace orvella::test {

// What each dialog showed, its texts joined.
inline QStringList testiDi(const testing::ModalHelper& dialoghi) {
    QStringList t;
    for (const auto& d : dialoghi.seen())
        t << d.texts.join(u' ');
    return t;
}

// A serial printer that does not take a receipt, on each serial type: one
// unplugged (its port has no device), or one holding XOFF.
struct StampanteFerma {
    const char* nome;
    records::TipoPorta tipo;
    bool staccata;
    const char* causa;     // in the message's cause
    const char* consiglio; // in what the message says to do
};
inline constexpr StampanteFerma stampantiFerme[] = {
    {"CUSTOM holding XOFF", records::TipoPorta::customSeriale, false, "tempo scaduto",
     "abbia la carta"},
    {"CUSTOM unplugged", records::TipoPorta::customSeriale, true, "COM5", "collegata alla cassa"},
    {"XON/XOFF holding XOFF", records::TipoPorta::xonxoff, false, "tempo scaduto",
     "abbia la carta"},
    {"XON/XOFF unplugged", records::TipoPorta::xonxoff, true, "COM5", "collegata alla cassa"},
};

class StampaInProva : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        db_ = database();
        db_->exec("UPDATE commessi SET ristampa_scontrino = 1, prelievo = 1 WHERE codcommesso = 2");
        records::PercorsiCassa.unita = installazione_->cartella();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        stampante_.installaComePorta(2);
        system::scriviConf(QStringLiteral("serial/COM5"),
                           installazione_->cartella() + QStringLiteral("/staccata"));
        QDir().mkpath(installazione_->dirCassa() + QStringLiteral("axon"));
    }

    // Sets the printer up as the settings would, and opens the screen.
    ven02c& apriCon(records::TipoPorta tipo, int porta = 2) {
        ven02c& s = apri();
        records::ImpostazioniCassa.tipoporta = tipo;
        records::ImpostazioniCassa.portaStampante = porta;
        return s;
    }

    // A receipt of one article at `importo` paid in cash, closed by `tasto`
    // (CONTANTI when none); `avvisi` messages answered, none expected
    // otherwise. What they said.
    QStringList chiudiScontrino(ven02c& s, std::int64_t importo, int avvisi,
                                forms::MyCommandButton* tasto = nullptr) {
        scrivi(s, articolo(1, importo));
        testing::ModalHelper dialoghi(30000);
        for (int i = 0; i < avvisi; ++i)
            dialoghi.press("OK");
        (tasto ? tasto : s.contw)->click();
        dialoghi.verify();
        return testiDi(dialoghi);
    }

    // GESTIONE PROBLEMI, then Ristampa fiscale answered with `risposte`.
    QStringList ristampaFiscale(ven02c& s, const QStringList& risposte) {
        if (!s.funzioni2->isVisible())
            s.funz->click(); // ALTRE FUNZIONI
        s.info->click();
        EXPECT_TRUE(s.infoFr->isVisible());
        testing::ModalHelper dialoghi(30000);
        for (const QString& r : risposte)
            dialoghi.press(r);
        s.ristampa->click();
        dialoghi.verify();
        return testiDi(dialoghi);
    }

    // The screen on the printer `c`, which does not take what comes.
    ven02c& apriFerma(const StampanteFerma& c) {
        ven02c& s = apriCon(c.tipo, c.staccata ? 5 : 2);
        if (!c.staccata)
            trattieni();
        return s;
    }
    // The printer `c` works again: plugged in, or taking data.
    void rimettiInFunzione(const StampanteFerma& c) {
        if (c.staccata)
            records::ImpostazioniCassa.portaStampante = 2;
        else
            EXPECT_TRUE(stampante_.rilasciaXon());
        stampante_.svuota();
    }

    // Flow control comes on with a first document; then the printer holds.
    void trattieni() {
        ASSERT_TRUE(printing::serial::inviaDocumento(2, {"@"}).riuscito());
        ASSERT_TRUE(stampante_.attendiByte(1));
        ASSERT_TRUE(stampante_.trattieniXoff());
        stampante_.svuota();
    }

    std::shared_ptr<db::Database> db_;
    TestPrinter stampante_;
};

} // namespace orvella::test
