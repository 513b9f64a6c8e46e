// The serial scanner on MSComm2, through a pseudo-terminal standing for the
// scanner's port: a read counts only when it ends in CR (one cut short sounds
// the error tone), garbage is refused like a typed code, and a read goes
// where the open frame wants it.

#include "platform/serial/mscomm.h"
#include "road_fixture.h"
#include "support/test_printer.h"

#include <QSignalSpy>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString nonTrovato = QStringLiteral("ATTENZIONE!!! 1-Codice non trovato...");

class Scanner : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        ASSERT_TRUE(porta_.pronta()) << porta_.errore().toStdString();
        porta_.installaComePorta(3);
        records::ImpostazioniCassa.scannerSeriale = true;
        records::ImpostazioniCassa.portaScanner = 3;
    }
    ven02c& apriConScanner() {
        ven02c& s = apri();
        EXPECT_TRUE(s.MSComm2.portOpen()) << s.MSComm2.lastError().toStdString();
        EXPECT_EQ(s.MSComm2.settings(), "2400,n,8,1");
        return s;
    }
    // The scanner sends `dati`; returns once the screen has handled the read.
    void scansiona(ven02c& s, const QByteArray& dati) {
        QSignalSpy letto(&s.MSComm2, &serial::MSComm::onComm);
        ASSERT_TRUE(porta_.invia(dati));
        ASSERT_TRUE(letto.wait(5000)) << "the read arrived";
    }
    TestPrinter porta_;
};

TEST_F(Scanner, AReadCountsOnlyWhenItEndsInCarriageReturn) {
    struct Caso {
        QByteArray dati;
        const char* descrizione; // the line written, "" none
        bool rifiutato;          // the error tone and "1-Codice non trovato"
        bool tono = rifiutato;   // the error tone
    } casi[] = {
        {"8001234000011\r", "SPAGHETTI 500G", false},
        {"8001234000011", "", false, true},     // no CR: dropped whole, not silently
        {"8001234000011\r\n", "", false, true}, // CR LF: dropped too
        {"\r", "", false},                      // blank: ignored
        {"   \r", "", false},
        {"\x01\x02ZZ\r", "", true, true},
        {QByteArray(200, '9') + "\r", "", true, true},
        {"%?*'_\r", "", true, true},
        {"\xff\xfe\x80\r", "", true, true},
        {"2000%10000000\r", "", true, true},
        {"17\r", "CAFFE' ESPRESSO", false}, // the screen goes on selling
    };
    ven02c& s = apriConScanner();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dati.toStdString());
        ToneRecorder toni;
        ModalHelper dialoghi;
        if (c.rifiutato)
            dialoghi.press("OK");
        const auto prima = righe().size();
        scansiona(s, c.dati);
        dialoghi.verify();
        const auto r = righe();
        if (*c.descrizione) {
            ASSERT_EQ(r.size(), prima + 1);
            EXPECT_EQ(r.back().at("descrizione").testo(), QString::fromUtf8(c.descrizione));
        } else {
            EXPECT_EQ(r.size(), prima);
        }
        EXPECT_EQ(toni.toni, c.tono ? toniErrore : QList<ToneRecorder::Tono>{});
        if (c.rifiutato) {
            EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), nonTrovato);
        }
        EXPECT_EQ(s.eanw->text(), "");
    }
}

TEST_F(Scanner, AQuantityTypedBeforeTheScanStaysInFront) {
    ven02c& s = apriConScanner();
    ModalHelper nessunDialogo;
    s.eanw->setText(QStringLiteral("3X"));
    scansiona(s, "8001234000011\r");
    ASSERT_EQ(righe().size(), 1u);
    EXPECT_EQ(rigaScontrino(0).at("quantita").reale(), 3);
}

TEST_F(Scanner, WithTheCardFrameOpenTheReadSearchesForTheCard) {
    ven02c& s = apriConScanner();
    {
        ModalHelper nessunDialogo;
        s.funz->click();
        s.cliente->click();
        scansiona(s, "0401000000036\r");
    }
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 3);
    EXPECT_FALSE(s.Frame3->isVisible());
    EXPECT_TRUE(righe().empty());
    s.cliente->click();
    ModalHelper dialoghi;
    dialoghi.press("OK");
    scansiona(s, "8001234000011\r");
    EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), "ATTENZIONE!!! Cliente non trovato...");
    EXPECT_EQ(s.tessw->text(), "8001234000011") << "the frame stays open with the text";
    EXPECT_TRUE(righe().empty());
}

TEST_F(Scanner, AReadUnderAMessageOrInADrawerDocumentIsRefusedWithTheTone) {
    ven02c& s = apriConScanner();
    ToneRecorder toni;
    {
        ModalHelper dialoghi;
        dialoghi.then([&](QWidget* messaggio) {
            scansiona(s, "8001234000011\r");
            for (auto* tasto : messaggio->findChildren<forms::MyCommandButton*>())
                if (tasto->isVisible() && tasto->caption() == "OK")
                    tasto->click();
        });
        digita(s, QStringLiteral("ZZZ")); // refused: its message is open during the read
    }
    EXPECT_EQ(toni.toni, toniErrore + toniErrore);
    EXPECT_TRUE(righe().empty());

    toni.toni.clear();
    s.inCorso.modoCassetto = ven02c::ModoCassetto::fondo;
    ModalHelper nessunDialogo;
    scansiona(s, "8001234000011\r");
    EXPECT_EQ(toni.toni, toniErrore);
    EXPECT_TRUE(righe().empty());
    EXPECT_EQ(s.eanw->text(), "");
}

} // namespace
} // namespace orvella::test
