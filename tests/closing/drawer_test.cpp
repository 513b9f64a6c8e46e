// The drawer documents on the real sales screen, as the operator makes them:
// PRELIEVO, VERSAMENTO or FONDO CASSA, amounts with Invio (a withdrawal's
// description in its frame), the same key again. On each printer type: the
// serial test printer (types "1" and "4"), the AXON command file taken by the
// driver's stand-in (type "3"), nothing (type "2"). Every document ends with
// its lines closed, its number used up and the till totals moved, whether
// or not it was printed; a print that failed is told with its cause. No sale
// enters a drawer document, and a document a stopped program left open comes
// back as that document.

#include "closing/drawer_closing.h"
#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "printing/axon/axon_driver.h"
#include "printing/drawer_documents.h"
#include "sales/code_entry.h"
#include "sales/road/road_fixture.h"
#include "screens/shared/keyboard.h"
#include "shell/till.h"
#include "support/axon_driver_standin.h"
#include "support/printer_stream.h"
#include "support/supervisor_answers.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>

namespace orvella::test {
namespace {

using printing::GenereCassetto;
using testing::ModalHelper;
namespace k = records::TipoRecord;

const QString msgScontrinoAperto =
    QStringLiteral("ATTENZIONE!!! Scontrino aperto. Chiudere prima il conto...");
const QString msgDescrizioneVuota =
    QStringLiteral("ATTENZIONE!!! Inserire la descrizione del prelievo...");

QByteArray fileAxon(const QList<printing::axon::Record>& records) {
    QByteArray f;
    for (const auto& r : records)
        f += r.byte() + "\r\n";
    return f;
}

class DocumentiDiCassa : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        stampante_.installaComePorta(2);
        records::ImpostazioniCassa.portaStampante = 2;
        ASSERT_TRUE(QDir().mkpath(installazione_->dirCassa() + QStringLiteral("axon")));
        db_ = database();
    }

    // The AXON driver's stand-in, started as the till starts it.
    std::unique_ptr<DriverAxonFinto> avviaDriver() {
        auto driver = std::make_unique<DriverAxonFinto>(
            printing::axon::percorsoDriver(installazione_->cartella()),
            records::PercorsiCassa.fileAxon);
        QString errore;
        EXPECT_TRUE(printing::axon::avviaDriverAxon(driver->percorso(), &errore))
            << errore.toStdString();
        return driver;
    }

    // A float of `importo` printed earlier (its document closed): the balance
    // a withdrawal may take.
    void fondoStampato(std::int64_t importo) {
        rigaGiornale(*db_, 1, k::rigaFondoCassa, QStringLiteral("FONDO CASSA"), importo);
        db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    }

    // The screen on the functions panel of printer type `tipo`, after a
    // float of `fondo` printed earlier, with the withdrawal begun (the
    // supervisor authorises the cashier).
    ven02c& inPrelievo(records::TipoPorta tipo, std::int64_t fondo) {
        records::ImpostazioniCassa.tipoporta = tipo;
        fondoStampato(fondo);
        ven02c& s = apri();
        s.mostraFunzioni();
        ModalHelper dialoghi;
        concedi(dialoghi);
        s.prelievo->click();
        return s;
    }

    // The key of each document.
    static forms::MyCommandButton* tasto(ven02c& s, GenereCassetto genere) {
        switch (genere) {
        case GenereCassetto::Prelievo:
            return s.prelievo;
        case GenereCassetto::Versamento:
            return s.versamento;
        case GenereCassetto::FondoCassa:
            return s.fondo;
        }
        return nullptr;
    }

    // Types an amount and presses Invio; a withdrawal's description is then
    // typed in its frame and entered.
    static void importo(ven02c& s, const QString& testo, const QString& descrizione = {}) {
        s.eanw->setText(testo);
        s.ci->click();
        if (!descrizione.isNull()) {
            EXPECT_TRUE(s.descPrelievo->isVisible());
            QTest::keyClicks(s.prelw, descrizione);
            QTest::keyClick(s.prelw, Qt::Key_Return);
        }
    }

    // The document as the printer types should have it.
    printing::DocumentoCassetto atteso(std::vector<std::int64_t> importi, int bnumer,
                                       int larghezza = 32) const {
        return {std::move(importi),
                QStringLiteral("CASSIERE").leftJustified(30),
                1,
                bnumer,
                larghezza,
                shell::leggiAzienda(*db_)};
    }

    std::int64_t saldo() const {
        return closing::calcolaTotaliDalGiornale(*db_, records::ImpostazioniCassa.bannoc, 1)
            .saldo();
    }

    // The pending lines of receipt `bnumer`.
    std::int64_t pendenti(int bnumer) const {
        return db_
            ->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 = 'P'", {bnumer})
            .intero();
    }

    TestPrinter stampante_;
    std::shared_ptr<db::Database> db_;
};

TEST_F(DocumentiDiCassa, EachDocumentOnEachPrinterTypeIsClosedAndPrinted) {
    fondoStampato(100000);
    auto driver = avviaDriver();
    ven02c& s = apri();
    s.mostraFunzioni();
    for (const records::TipoPorta tipo :
         {records::TipoPorta::customSeriale, records::TipoPorta::axon, records::TipoPorta::xonxoff,
          records::TipoPorta::epsonFp81}) {
        for (const GenereCassetto genere :
             {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa}) {
            const bool prelievo = genere == GenereCassetto::Prelievo;
            SCOPED_TRACE("type " + records::testoTipoPorta(tipo).toStdString() + ", kind " +
                         std::to_string(closing::tipoDelGenere(genere)));
            records::ImpostazioniCassa.tipoporta = tipo;
            const int numero = records::ScontrinoCorrente.bnumer;
            const std::int64_t saldoPrima = saldo();
            // The driver has taken what came before.
            ASSERT_TRUE(
                attendiFinche([&] { return !QFile::exists(records::PercorsiCassa.fileAxon); }));
            const auto documentiPrima = driver->documenti().size();
            forms::MyCommandButton* chiave = tasto(s, genere);
            ModalHelper dialoghi;
            if (prelievo)
                concedi(dialoghi); // the cashier withdraws with the supervisor
            chiave->click();
            dialoghi.verify();
            EXPECT_TRUE(chiave->isLatched());
            EXPECT_NE(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
            EXPECT_FALSE(s.annSco->isEnabled());
            EXPECT_FALSE(s.apri->isEnabled());
            EXPECT_TRUE(s.uscita->isEnabled());
            EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
            importo(s, QStringLiteral("2550"), prelievo ? QStringLiteral("  BANCA ") : QString());
            importo(s, QStringLiteral("10,5"), prelievo ? QStringLiteral("FORNITORE") : QString());
            EXPECT_EQ(s.totcow->text(), "0,00") << "drawer lines are not in the receipt total";
            EXPECT_EQ(saldo() - saldoPrima, prelievo ? -3600 : 3600)
                << "the totals move as the lines are written";
            if (tipo == records::TipoPorta::customSeriale) {
                // A withdrawal line goes to the customer display, the others do not.
                EXPECT_EQ(
                    attendiFinche([&] { return stampante_.ricevuti().contains("\"FORNITORE\""); },
                                  prelievo ? 5000 : 50),
                    prelievo);
            }
            stampante_.svuota();
            chiave->click();

            // The lines, closed.
            const auto r = leggiRighe(*db_, "bnumer = ?", {numero});
            ASSERT_EQ(r.size(), 2u);
            const QStringList descrizioni =
                prelievo ? QStringList{"BANCA", "FORNITORE"}
                         : QStringList(2, genere == GenereCassetto::Versamento
                                              ? QStringLiteral("== VERSAMENTO ==")
                                              : QStringLiteral("== FONDO CASSA =="));
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(r[i].at("tiporecord").intero(), closing::tipoDelGenere(genere));
                EXPECT_EQ(r[i].at("descrizione").testo(), descrizioni[i]);
                EXPECT_EQ(r[i].at("quantita").reale(), 1);
                EXPECT_EQ(r[i].at("prezzo").centesimi(), i == 0 ? 2550 : 1050);
                EXPECT_EQ(r[i].at("totrig").centesimi(), i == 0 ? 2550 : 1050);
                EXPECT_EQ(r[i].at("bflag3").testo(), "S");
            }
            // The print of the type.
            const printing::DocumentoCassetto d = atteso({2550, 1050}, numero);
            const QByteArray tipo1 = printing::documentoCassettoXONXOFFc(genere, d).comandi.join();
            const QByteArray tipo4 = printing::documentoCassettoXONXOFF(genere, d).join();
            if (tipo == records::TipoPorta::customSeriale) {
                ASSERT_TRUE(stampante_.attendiByte(tipo1.size()));
                EXPECT_EQ(stampante_.ricevuti(), tipo1);
                EXPECT_TRUE(analizzaFlusso(stampante_.ricevuti()).valido());
            } else if (tipo == records::TipoPorta::xonxoff) {
                ASSERT_TRUE(stampante_.attendiByte(tipo4.size()));
                EXPECT_EQ(stampante_.ricevuti(), tipo4);
                const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
                ASSERT_EQ(f.documentiCassetto.size(), 1);
                EXPECT_EQ(f.documentiCassetto[0].importi, (QList<qint64>{2550, 1050}));
            } else {
                EXPECT_TRUE(stampante_.ricevuti().isEmpty());
            }
            if (tipo == records::TipoPorta::axon) {
                // The document, last (a display update still waiting may have
                // given way to it).
                const QByteArray file = fileAxon(printing::documentoCassettoAXON(genere, d));
                EXPECT_TRUE(attendiFinche([&] {
                    return !driver->documenti().isEmpty() && driver->documenti().last() == file;
                }));
            } else {
                QThread::msleep(50);
                EXPECT_EQ(driver->documenti().size(), documentiPrima) << "no command file";
            }
            // The next receipt, the mode over.
            EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
            EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
            EXPECT_EQ(db_->valore("SELECT statoscontrino FROM utenti").testo(), "C");
            EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
            EXPECT_FALSE(chiave->isLatched());
            for (forms::MyCommandButton* t : {s.prelievo, s.versamento, s.fondo, s.annSco, s.apri})
                EXPECT_TRUE(t->isEnabled()) << t->objectName().toStdString();
            EXPECT_TRUE(s.funzioni2->isVisible()) << "the screen stays on the functions panel";
            EXPECT_EQ(s.flex1->rows(), 1) << "an empty grid";
            EXPECT_TRUE(s.caption().startsWith(
                QStringLiteral("Gestione Vendite - Numero %1 ").arg(numero + 1)));
            EXPECT_EQ(records::RigaCorrente.tiporecord, k::rigaArticolo);
            EXPECT_EQ(saldo() - saldoPrima, prelievo ? -3600 : 3600);
        }
    }
    // A sale takes the next number, alone.
    const int numero = records::ScontrinoCorrente.bnumer;
    ModalHelper nessunDialogo;
    digita(s, QStringLiteral("8001234000011"));
    EXPECT_EQ(righeComeTesto(*db_, numero), "3:99");
    EXPECT_EQ(righeComeTesto(*db_, numero - 1), "22:2550 22:1050");
}

TEST_F(DocumentiDiCassa, AModeBeginsOnlyWithNoReceiptOpenAndWithItsRight) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    ven02c& s = apri();
    s.mostraFunzioni();
    // A receipt open: refused, the key back up.
    scrivi(s, articolo(1));
    const int numero = records::ScontrinoCorrente.bnumer;
    for (forms::MyCommandButton* chiave : {s.versamento, s.fondo, s.prelievo}) {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        chiave->click();
        EXPECT_EQ(dialoghi.seen().value(0).texts, QStringList{msgScontrinoAperto});
        EXPECT_FALSE(chiave->isLatched());
        EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
        EXPECT_TRUE(s.annSco->isEnabled());
    }
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    s.ricominciaScontrino();
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);

    // The cashier has no right to withdraw: the supervisor refuses, nothing changes.
    {
        ModalHelper dialoghi;
        rifiuta(dialoghi);
        s.prelievo->click();
        dialoghi.verify();
    }
    EXPECT_FALSE(s.prelievo->isLatched());
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_TRUE(s.versamento->isEnabled());
    // Without the right to the float either.
    db_->exec("UPDATE commessi SET fondo_cassa = 0 WHERE codcommesso = 2");
    s.permessi = sales::leggiPermessi(*db_, 2);
    {
        ModalHelper dialoghi;
        rifiuta(dialoghi);
        s.fondo->click();
    }
    EXPECT_FALSE(s.fondo->isLatched());
    EXPECT_EQ(db_->valore("SELECT statoscontrino FROM utenti").testo(), "C");

    // Pressed twice without an amount: nothing printed, no number used.
    stampante_.svuota(); // the display's line of the sale
    {
        ModalHelper nessunDialogo;
        s.versamento->click();
        EXPECT_TRUE(s.versamento->isLatched());
        EXPECT_FALSE(s.fondo->isEnabled());
        s.versamento->click();
    }
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    QThread::msleep(50);
    EXPECT_TRUE(stampante_.ricevuti().isEmpty());
}

TEST_F(DocumentiDiCassa, AWithdrawalIsBoundByTheBalanceAndNeedsItsDescription) {
    ven02c& s = inPrelievo(records::TipoPorta::xonxoff, 5000);
    const int numero = records::ScontrinoCorrente.bnumer;
    auto prelievi = [&] {
        return righeComeTesto(*db_, numero);
    };
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        importo(s, QStringLiteral("5001"));
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "Impossibile fare un prelievo di importo superiore a € 50,00.");
        EXPECT_FALSE(s.descPrelievo->isVisible());
        EXPECT_EQ(s.eanw->text(), "");
    }
    ModalHelper dialoghi;
    importo(s, QStringLiteral("3000"));
    ASSERT_TRUE(s.descPrelievo->isVisible());
    EXPECT_FALSE(s.prelievo->isEnabled()) << "the document cannot end while it is described";
    EXPECT_FALSE(s.numeri->isEnabled());
    EXPECT_EQ(s.focusWidget(), s.prelw);
    // An empty description: its own message, nothing recorded, the frame open.
    dialoghi.press("OK");
    QTest::keyClicks(s.prelw, QStringLiteral("   "));
    QTest::keyClick(s.prelw, Qt::Key_Return);
    EXPECT_EQ(dialoghi.seen().value(0).texts, QStringList{msgDescrizioneVuota});
    EXPECT_TRUE(s.descPrelievo->isVisible());
    EXPECT_EQ(prelievi(), "");
    QTest::keyClicks(s.prelw, QStringLiteral("BANCA"));
    QTest::keyClick(s.prelw, Qt::Key_Return);
    EXPECT_EQ(prelievi(), "19:3000");
    EXPECT_FALSE(s.descPrelievo->isVisible());
    EXPECT_TRUE(s.prelievo->isEnabled());
    EXPECT_TRUE(s.numeri->isEnabled());
    EXPECT_EQ(s.eanw->text(), "");
    EXPECT_EQ(s.prelw->text(), "");
    EXPECT_EQ(s.focusWidget(), s.eanw);

    // The second is tested against the balance less the first.
    dialoghi.press("OK");
    importo(s, QStringLiteral("2001"));
    EXPECT_EQ(dialoghi.seen().value(1).texts.value(0),
              "Impossibile fare un prelievo di importo superiore a € 20,00.");
    // Esc drops the amount.
    importo(s, QStringLiteral("2000"));
    ASSERT_TRUE(s.descPrelievo->isVisible());
    QTest::keyClicks(s.prelw, QStringLiteral("SPESE"));
    QTest::keyClick(s.prelw, Qt::Key_Escape);
    EXPECT_FALSE(s.descPrelievo->isVisible());
    EXPECT_EQ(s.eanw->text(), "");
    EXPECT_EQ(prelievi(), "19:3000");
    // Equal to the balance: taken.
    importo(s, QStringLiteral("2000"), QStringLiteral("SPESE"));
    EXPECT_EQ(prelievi(), "19:3000 19:2000");
    EXPECT_EQ(saldo(), 0);
    stampante_.svuota();
    s.prelievo->click();
    ASSERT_TRUE(stampante_.attendiByte(18));
    EXPECT_EQ(stampante_.ricevuti(), "11M3000H1T2000H1T=");
    EXPECT_EQ(dialoghi.seen().size(), 2);
}

// On a till without a physical keyboard: a touch on the box opens the full
// keyboard, whose keys type the description and whose "invio" enters it.
TEST_F(DocumentiDiCassa, TheOnScreenKeyboardTypesAndEntersTheDescription) {
    records::ImpostazioniCassa.tastVirt = true;
    ven02c& s = inPrelievo(records::TipoPorta::epsonFp81, 5000);
    const int numero = records::ScontrinoCorrente.bnumer;
    ModalHelper nessunDialogo;
    importo(s, QStringLiteral("1500"));
    ASSERT_TRUE(s.descPrelievo->isVisible());
    QTest::mouseClick(s.prelw, Qt::LeftButton);
    ASSERT_TRUE(forms::formCaricato<tastiera>());
    tastiera& k = forms::schermo<tastiera>();
    EXPECT_TRUE(k.isVisible());
    const auto premi = [&](const QString& caption) {
        for (const int i : k.tasto.indices()) {
            if (k.caption(i) == caption) {
                k.tasto[i].click();
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    };
    for (const QChar c : QStringLiteral("spese"))
        premi(QString(c));
    EXPECT_EQ(s.prelw->text(), "spese");
    premi(QStringLiteral("invio"));
    EXPECT_TRUE(attendiFinche([&] { return !s.descPrelievo->isVisible(); }));
    EXPECT_FALSE(k.isVisible()) << "the keyboard goes with the frame";
    const auto r = leggiRighe(*db_, "bnumer = ?", {numero});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at("descrizione").testo(), "spese");
    EXPECT_EQ(r[0].at("prezzo").centesimi(), 1500);
    EXPECT_EQ(s.focusWidget(), s.eanw);
}

TEST_F(DocumentiDiCassa, NoSaleEntersADrawerDocument) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::epsonFp81;
    ven02c& s = apri();
    s.mostraFunzioni();
    {
        ModalHelper nessunDialogo;
        s.versamento->click();
    }
    const int numero = records::ScontrinoCorrente.bnumer;
    struct Caso {
        const char* nome;
        const char* testo;
        bool invio; // the keypad's Invio, else Enter in the code box
    };
    const Caso casi[] = {
        {"an article code with Enter", "8001234000011", false},
        {"an article code with Invio", "8001234000011", true},
        {"N X code", "3X8001234000011", false},
        {"N X V with Invio", "2x750", true},
        {"N X V with Enter", "2X7,50", false},
        {"an amount beyond any line", "10000000", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        if (c.invio) {
            s.eanw->setText(QString::fromLatin1(c.testo));
            s.ci->click();
        } else {
            digita(s, QString::fromLatin1(c.testo));
        }
        EXPECT_EQ(toni.toni, toniErrore);
        EXPECT_EQ(dialoghi.seen().value(0).texts, QStringList{sales::msgImporto});
        EXPECT_EQ(s.eanw->text(), "");
        EXPECT_EQ(righeComeTesto(*db_, numero), "");
        EXPECT_EQ(records::RigaCorrente.quantitaRiga, 1) << "the line's quantity stays 1";
    }
    // ESCI refuses while the document is open.
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        s.uscita->click();
        EXPECT_EQ(dialoghi.seen().value(0).texts, QStringList{msgScontrinoAperto});
        EXPECT_TRUE(forms::formCaricato<ven02c>());
        EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::versamento);
    }
    // A plain amount, with Enter as with Invio, and the largest one.
    ToneRecorder toni;
    ModalHelper nessunDialogo;
    digita(s, QStringLiteral("750"));
    importo(s, QStringLiteral("9999999"));
    EXPECT_TRUE(toni.toni.isEmpty());
    EXPECT_EQ(righeComeTesto(*db_, numero), "20:750 20:9999999");
    s.versamento->click();
    EXPECT_EQ(righeComeTesto(*db_, numero + 1), "");
}

TEST_F(DocumentiDiCassa, APrinterHoldingXoffDuringAWithdrawalIsToldAndTheDocumentIsClosed) {
    ven02c& s = inPrelievo(records::TipoPorta::customSeriale, 10000);
    {
        ModalHelper nessunDialogo;
        importo(s, QStringLiteral("5000"), QStringLiteral("BANCA"));
    }
    const int numero = records::ScontrinoCorrente.bnumer;
    ASSERT_TRUE(stampante_.trattieniXoff());
    {
        ModalHelper dialoghi(60000);
        dialoghi.press("OK");
        s.prelievo->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        const QString testo = dialoghi.seen()[0].texts.value(0);
        EXPECT_TRUE(
            testo.startsWith(QStringLiteral("ATTENZIONE!!! Il prelievo numero %1 è chiuso e "
                                            "registrato, ma non è stato stampato: ")
                                 .arg(numero)))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains("tempo scaduto")) << testo.toStdString();
    }
    EXPECT_EQ(db_->valore("SELECT bflag3 FROM movimenti WHERE bnumer = ?", {numero}).testo(), "S");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(saldo(), 5000);

    // The printer takes again: the next document is printed whole, and its
    // end says the withdrawal still waits.
    ASSERT_TRUE(stampante_.rilasciaXon());
    stampante_.svuota();
    {
        ModalHelper nessunDialogo;
        s.versamento->click();
        importo(s, QStringLiteral("1000"));
    }
    ModalHelper avviso;
    avviso.press("OK");
    s.versamento->click();
    avviso.verify();
    EXPECT_TRUE(avviso.seen().value(0).texts.join(u' ').startsWith(
        QStringLiteral("ATTENZIONE!!! Il prelievo numero %1 è chiuso e registrato, ma non è "
                       "ancora stato stampato.")
            .arg(numero)))
        << avviso.seen().value(0).texts.join(u' ').toStdString();
    const QByteArray atteso = printing::documentoCassettoXONXOFFc(GenereCassetto::Versamento,
                                                                  this->atteso({1000}, numero + 1))
                                  .comandi.join();
    ASSERT_TRUE(attendiFinche([&] { return stampante_.ricevuti().endsWith(atteso); }));
}

TEST_F(DocumentiDiCassa, ALineWidthTooSmallIsToldAndTheDocumentIsClosed) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.largScontrino = 12;
    ven02c& s = apri();
    s.mostraFunzioni();
    ModalHelper dialoghi;
    s.fondo->click();
    importo(s, QStringLiteral("15000"));
    const int numero = records::ScontrinoCorrente.bnumer;
    dialoghi.press("OK");
    s.fondo->click();
    const QString testo = dialoghi.seen().value(0).texts.value(0);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("ATTENZIONE!!! Il fondo cassa numero %1 è chiuso e "
                                                "registrato, ma non è stato stampato: ")
                                     .arg(numero)))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("non entra nella larghezza di stampa di 12 caratteri: ne servono "
                               "almeno 17"))
        << testo.toStdString();
    QThread::msleep(50);
    EXPECT_TRUE(stampante_.ricevuti().isEmpty()) << "nothing of it was sent";
    EXPECT_EQ(db_->valore("SELECT bflag3 FROM movimenti WHERE bnumer = ?", {numero}).testo(), "S");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
}

TEST_F(DocumentiDiCassa, ApriCassettoOpensTheDrawerOfTypesOneAndThree) {
    auto driver = avviaDriver();
    ven02c& s = apri();
    struct Caso {
        records::TipoPorta tipo;
        QByteArray porta, file;
    };
    const Caso casi[] = {
        {records::TipoPorta::customSeriale, "a", {}},
        {records::TipoPorta::axon, {}, "q/2\r\n"},
        {records::TipoPorta::xonxoff, {}, {}},
        {records::TipoPorta::epsonFp81, {}, {}},
    };
    // The cashier opens the drawer with the supervisor, during a receipt too.
    scrivi(s, articolo(1));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        records::ImpostazioniCassa.tipoporta = c.tipo;
        stampante_.svuota();
        const auto documenti = driver->documenti().size();
        ModalHelper dialoghi;
        concedi(dialoghi); // no other dialog: types "2" and "4" say nothing
        s.apri->click();
        dialoghi.verify();
        if (!c.porta.isEmpty()) {
            ASSERT_TRUE(stampante_.attendiByte(c.porta.size()));
        }
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(driver->attendiDocumenti(int(documenti) + 1));
        }
        QThread::msleep(50);
        EXPECT_EQ(stampante_.ricevuti(), c.porta);
        EXPECT_EQ(driver->documenti().size(), documenti + (c.file.isEmpty() ? 0 : 1));
        if (!c.file.isEmpty()) {
            EXPECT_EQ(driver->documenti().last(), c.file);
        }
        EXPECT_EQ(s.focusWidget(), s.eanw);
    }
    // Refused: nothing sent.
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    stampante_.svuota();
    ModalHelper dialoghi;
    rifiuta(dialoghi);
    s.apri->click();
    QThread::msleep(50);
    EXPECT_TRUE(stampante_.ricevuti().isEmpty());
    dialoghi.verify();
    // A printer that is not there is told.
    system::scriviConf(QStringLiteral("serial/COM9"), installazione_->cartella() + "/nessuna");
    records::ImpostazioniCassa.portaStampante = 9;
    concedi(dialoghi);
    dialoghi.press("OK");
    s.apri->click();
    EXPECT_TRUE(dialoghi.seen().value(2).texts.value(0).startsWith(
        QStringLiteral("ATTENZIONE!!! Il cassetto non è stato aperto: ")))
        << dialoghi.seen().value(2).texts.value(0).toStdString();
}

// The end of a document is one transaction: when the database refuses its
// last write (the till record's receipt state), the lines it had marked
// closed are open again, nothing is printed and the document stays open, its
// mode on; once the database takes writes again, the same key ends it once.
TEST_F(DocumentiDiCassa, ALastWriteRefusedLeavesTheDocumentWhollyOpen) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::xonxoff;
    ven02c& s = apri();
    s.mostraFunzioni();
    const int numero = records::ScontrinoCorrente.bnumer;
    {
        ModalHelper nessunDialogo;
        s.versamento->click();
        importo(s, QStringLiteral("2550"));
        importo(s, QStringLiteral("10,5"));
    }
    ASSERT_EQ(righeComeTesto(*db_, numero), "20:2550 20:1050");
    // The lines can be marked; the till record's state "C" cannot be saved.
    db_->exec("CREATE TRIGGER guasto BEFORE UPDATE OF statoscontrino ON utenti"
              " WHEN NEW.statoscontrino = 'C' BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        s.versamento->click();
        dialoghi.verify();
        EXPECT_TRUE(dialoghi.seen().value(0).texts.value(0).startsWith(
            QStringLiteral("ATTENZIONE!!! Errore nell'archivio")))
            << dialoghi.seen().value(0).texts.value(0).toStdString();
    }
    EXPECT_EQ(pendenti(numero), 2) << "no line of the document is closed";
    EXPECT_EQ(db_->valore("SELECT statoscontrino FROM utenti WHERE codutente = 1").testo(), "A");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::versamento) << "the mode stays on";
    EXPECT_TRUE(s.versamento->isLatched());

    // Mended, the same key ends it: closed and printed once.
    db_->exec("DROP TRIGGER guasto");
    {
        ModalHelper nessunDialogo;
        s.versamento->click();
    }
    ASSERT_TRUE(stampante_.attendiByte(17));
    EXPECT_EQ(stampante_.ricevuti(), "10M2550H1T1050H1T=") << "one document, printed once";
    EXPECT_EQ(pendenti(numero), 0);
    EXPECT_EQ(righeComeTesto(*db_, numero), "20:2550 20:1050");
    EXPECT_EQ(db_->valore("SELECT statoscontrino FROM utenti WHERE codutente = 1").testo(), "C");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
}

TEST_F(DocumentiDiCassa, ADocumentLeftOpenComesBackAsThatDocument) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::xonxoff;
    // A deposit of 12,00 that a stopped program left pending.
    rigaGiornale(*db_, 7, k::rigaVersamento, QStringLiteral("VERSAMENTO"), 1200, 1, 0,
                 QStringLiteral(" "), QStringLiteral("== VERSAMENTO =="));
    ModalHelper nessunDialogo;
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 7);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::versamento);
    EXPECT_TRUE(s.versamento->isLatched());
    EXPECT_TRUE(s.funzioni2->isVisible()) << "on the panel of its key";
    EXPECT_FALSE(s.fondo->isEnabled());
    EXPECT_FALSE(s.indietro->isEnabled());
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(s.flex1->rows(), 2) << "its line in the grid";
    // No sale joins it; an amount does.
    {
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        digita(s, QStringLiteral("8001234000011"));
        EXPECT_EQ(toni.toni, toniErrore);
    }
    importo(s, QStringLiteral("800"));
    s.versamento->click();
    EXPECT_EQ(righeComeTesto(*db_, 7), "20:1200 20:800");
    ASSERT_TRUE(stampante_.attendiByte(17));
    EXPECT_EQ(stampante_.ricevuti(), "10M1200H1T800H1T=");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 8);
    EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bflag3 = 'P'").intero(), 0);
    chiudi();
    // Once closed it is not taken up again.
    ven02c& dopo = apri();
    EXPECT_EQ(dopo.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 8);
}

// A database can hold a pending drawer document behind a newer open receipt.
// Whenever the screen takes the next receipt up (after a close, an annulment,
// a suspension or another drawer document), such a document comes back as
// that document, its mode on, never as a sale receipt.
TEST_F(DocumentiDiCassa, ADocumentLeftOpenBehindAReceiptComesBackAfterIt) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::epsonFp81;
    const auto deposito = [&](int bnumer, std::int64_t importo) {
        rigaGiornale(*db_, bnumer, k::rigaVersamento, QStringLiteral("VERSAMENTO"), importo, 1, 0,
                     QStringLiteral(" "), QStringLiteral("== VERSAMENTO =="));
    };
    const auto vendita = [&](int bnumer) {
        rigaGiornale(*db_, bnumer, k::rigaArticolo, QStringLiteral("8001234000011"), 99);
    };
    deposito(3, 300);
    rigaGiornale(*db_, 4, k::rigaFondoCassa, QStringLiteral("FONDO CASSA"), 5000, 1, 0,
                 QStringLiteral(" "), QStringLiteral("== FONDO CASSA =="));
    vendita(5);
    deposito(6, 1200);
    vendita(7);
    db_->exec("UPDATE commessi SET sospendi_scontrino = 1, annulla_scontrino = 1"
              " WHERE codcommesso = 2");
    ModalHelper dialoghi;
    ven02c& s = apri();
    const auto comeDocumento = [&](int bnumer, ven02c::ModoCassetto modo,
                                   forms::MyCommandButton* tasto) {
        ASSERT_EQ(records::ScontrinoCorrente.bnumer, bnumer);
        EXPECT_EQ(s.inCorso.modoCassetto, modo);
        EXPECT_TRUE(tasto->isLatched());
        EXPECT_TRUE(s.funzioni2->isVisible()) << "on the panel of its key";
        for (forms::MyCommandButton* t : {s.prelievo, s.versamento, s.fondo, s.sosSco, s.annSco})
            EXPECT_EQ(t->isEnabled(), t == tasto) << t->objectName().toStdString();
        ToneRecorder toni;
        dialoghi.press("OK");
        digita(s, QStringLiteral("8001234000011"));
        EXPECT_EQ(toni.toni, toniErrore) << "no sale joins it";
        tasto->click();
    };
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 7);
    s.contw->click(); // closed, paid in cash
    comeDocumento(6, ven02c::ModoCassetto::versamento, s.versamento);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 5);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno) << "a sale receipt";
    s.sosSco->click();
    comeDocumento(4, ven02c::ModoCassetto::fondo, s.fondo);
    // The suspended sale is not taken up; the deposit behind it is.
    comeDocumento(3, ven02c::ModoCassetto::versamento, s.versamento);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 8);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
    for (const int bnumer : {3, 4, 6})
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 = 'P'",
                              {bnumer})
                      .intero(),
                  0)
            << bnumer;
    EXPECT_EQ(righeComeTesto(*db_, 3) + " " + righeComeTesto(*db_, 4) + " " +
                  righeComeTesto(*db_, 6),
              "20:300 22:5000 20:1200");
    EXPECT_EQ(dialoghi.seen().size(), 3) << "only the refusals of the sales";

    // An annulment takes the next receipt up the same way.
    vendita(8);
    deposito(9, 100);
    vendita(10);
    s.ricominciaScontrino();
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 10);
    s.mostraFunzioni();
    dialoghi.press("Yes");
    s.annSco->click();
    comeDocumento(9, ven02c::ModoCassetto::versamento, s.versamento);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 8);
    EXPECT_EQ(righeComeTesto(*db_, 9), "20:100");
}

// What a pending receipt is: a drawer document only when every line is a
// pending drawer line of one kind.
TEST_F(DocumentiDiCassa, APendingDrawerDocumentIsOneKindOfPendingDrawerLines) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        const char* dopo; // SQL run on the receipt's lines, or nullptr
        std::optional<GenereCassetto> genere;
    };
    const Caso casi[] = {
        {"no line", {}, nullptr, std::nullopt},
        {"a withdrawal", {k::rigaPrelievo, k::rigaPrelievo}, nullptr, GenereCassetto::Prelievo},
        {"a deposit", {k::rigaVersamento}, nullptr, GenereCassetto::Versamento},
        {"a float", {k::rigaFondoCassa}, nullptr, GenereCassetto::FondoCassa},
        {"a sale", {k::rigaArticolo}, nullptr, std::nullopt},
        {"drawer and sale lines", {k::rigaVersamento, k::rigaArticolo}, nullptr, std::nullopt},
        {"two drawer kinds", {k::rigaVersamento, k::rigaFondoCassa}, nullptr, std::nullopt},
        {"closed", {k::rigaVersamento}, "UPDATE movimenti SET bflag3 = 'S'", std::nullopt},
        {"one line closed",
         {k::rigaVersamento, k::rigaVersamento},
         "UPDATE movimenti SET bflag3 = 'S' WHERE bns = 1",
         std::nullopt},
        {"annulled", {k::rigaPrelievo}, "UPDATE movimenti SET bflag1 = 'A'", std::nullopt},
        {"suspended", {k::rigaPrelievo}, "UPDATE movimenti SET bflag2 = 'S'", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        db_->exec("DELETE FROM movimenti");
        for (const int tipo : c.tipi)
            rigaGiornale(*db_, 5, tipo, QStringLiteral("X"), 100);
        if (c.dopo)
            db_->exec(c.dopo);
        EXPECT_EQ(closing::documentoCassettoPendente(*db_, {records::ImpostazioniCassa.bannoc, 5}),
                  c.genere);
    }
}

} // namespace
} // namespace orvella::test
