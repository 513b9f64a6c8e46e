// The encoders of the two printer protocols: whatever a text holds, it stays
// inside its operand or field, in the printer's code page.

#include "printing/axon/receipt_axon.h"
#include "printing/printer_text.h"
#include "printing/serial/receipt_serial.h"
#include "printing/serial/serial_commands.h"
#include "receipt_fixtures.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;
namespace axon = orvella::printing::axon;

namespace {

TEST(TestiStampante, CodicePaginaWindows1252) {
    struct Caso {
        QString testo;
        QByteArray byte;
    };
    // A character outside the code page becomes one "?", so two ideograms give two. The euro
    // literal is split because a hex escape would otherwise take the following 5 as another of its
    // digits.
    const Caso casi[] = {
        {QStringLiteral("Città €5"), "Citt\xE0 \x80"
                                     "5"},
        {QStringLiteral("Tot.Quantità: "), "Tot.Quantit\xE0: "},
        {QStringLiteral("ŒŸ…„"), "\x8C\x9F\x85\x84"},
        {QStringLiteral("日本"), "??"},
        {QStringLiteral("caffè ☕ 😀"), "caff\xE8 ? ?"}, // a pair of halves is one character
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(printing::inCp1252(c.testo), c.byte) << c.testo.toStdString();
    }
    // Control characters vanish without leaving a space, and U+0085, above the ASCII range, counts
    // as one of them.
    EXPECT_EQ(printing::senzaControlli(QStringLiteral("AC\tQUA\r\n\x11\x13\u0085")), "ACQUA");
}

TEST(TestiStampante, IlTestoSerialeNonEsceDalleVirgolette) {
    struct Caso {
        QString testo;
        // A width of -1 means no cut.
        int larghezza;
        QByteArray operando;
    };
    // A quote inside the text would end the operand, so it becomes a space, while control
    // characters are dropped. The width counts the text without the enclosing quotes: three euro
    // signs at width 2 leave two bytes between them.
    const Caso casi[] = {
        {QStringLiteral("A\"@a\"1T\"K"), -1, "\"A @a 1T K\""},
        {QStringLiteral("RIGA\r\nDUE\x13"), -1, "\"RIGADUE\""},
        {QStringLiteral("€€€"), 2, "\"\x80\x80\""},
        {QStringLiteral("a/b"), -1, "\"a/b\""}, // "/" is nothing to this protocol
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(printing::serial::testo(c.testo, c.larghezza), c.operando)
            << c.testo.toStdString();
    }
}

TEST(TestiStampante, IlCampoAxonNonEsceDalSuoCampo) {
    struct Caso {
        QString testo;
        int larghezza;
        QByteArray campo;
    };
    // Here the slash is the separator, so it becomes a space: "AN/NA\r\nq/2" gives "AN NAq 2", the
    // line break dropped with nothing in its place.
    const Caso casi[] = {
        {QStringLiteral("AN/NA\r\nq/2"), -1, "AN NAq 2"},
        {QStringLiteral("\"virgolette\""), -1, "\"virgolette\""}, // a quote is nothing here
        {QStringLiteral("Città"), 3, "Cit"},
    };
    for (const Caso& c : casi) {
        // The prefix given to the constructor keeps its slashes; only text added through testo is
        // changed.
        EXPECT_EQ(axon::Record("7/1/1/").testo(c.testo, c.larghezza).byte(), "7/1/1/" + c.campo)
            << c.testo.toStdString();
    }
    // A number field drops what does not belong to a number instead of putting a space there, so
    // the slash, the line break and the letter all go and 1.5/2 closes up to 1.52.
    EXPECT_EQ(axon::Record("x/").numero(QStringLiteral("1.5/2\r\nq")).byte(), "x/1.52");
}

// Texts typed by people (descriptions, operator and customer names, card
// codes) carrying what would be commands of each protocol.
IstantaneaScontrino scontrinoOstile() {
    // One text carries the quote, the slash, a line break and a control character, so the same
    // receipt tries both protocols.
    const QString ostile = QStringLiteral("X\"a\"1T\"K\r\nq/2\u0013/W/");
    RigaScontrino vendita = articolo(ostile, 1, 150, 3);
    // The amounts agree, so a wrong total can only come from the texts: 150 - 50 - 10 = 90, and
    // 100 in cash less 10 of restoTicket is 90 too.
    IstantaneaScontrino s = scontrino({vendita, riga(rigaArticolo, ostile, 0, -50, 3, ostile),
                                       riga(rigaScontoPerc, ostile, 1, -10), chiusura(totale, 90),
                                       chiusura(contanti, 100), chiusura(restoTicket, 10)});
    s.operatore = ostile;
    s.tessera = QStringLiteral("\"a\"K/1");
    s.cliente = printing::ClienteScontrino{ostile, ostile, 10};
    s.stampaNomeCliente = true;
    return s;
}

TEST(TestiStampante, TestiOstiliNonCambianoIlDocumentoSeriale) {
    const QByteArray flusso = printing::documentoXONXOFFc(scontrinoOstile()).join();
    // The bytes are read back as a printer would read them, so a text that broke out of its
    // operand would show up as an error, a drawer opening or a changed receipt.
    const FlussoStampante f = analizzaFlusso(flusso);
    ASSERT_TRUE(f.valido()) << f.errori.join('\n').toStdString();
    EXPECT_EQ(f.apertureCassetto, 0);
    ASSERT_EQ(f.scontrini.size(), 1);
    EXPECT_TRUE(f.scontrini[0].chiuso);
    EXPECT_FALSE(f.scontrini[0].annullato);
    EXPECT_EQ(f.scontrini[0].totale, 90);
    // the comment and card lines, each one text line inside the receipt
    EXPECT_EQ(f.scontrini[0].righe.size(), 1 + 5 + 2 + 5);
    ASSERT_EQ(f.nonFiscali.size(), 1);
    EXPECT_EQ(f.nonFiscali[0].righe.size(), 7);
}

TEST(TestiStampante, TestiOstiliNonCambianoIlDocumentoAxon) {
    // The same receipt with harmless texts serves as the model: the hostile one must give records
    // of the same shape.
    IstantaneaScontrino pulito = scontrinoOstile();
    const QString innocuo = QStringLiteral("TESTO");
    for (RigaScontrino& r : pulito.righe) {
        // Rows from 10 up keep their descrizione in both receipts.
        if (r.tiporecord < 10) {
            r.descrizione = innocuo;
        }
    }
    pulito.operatore = innocuo;
    pulito.tessera = innocuo;
    pulito.cliente = printing::ClienteScontrino{innocuo, innocuo, 10};
    const QList<axon::Record> ostili = printing::documentoAXON(scontrinoOstile());
    const QList<axon::Record> attesi = printing::documentoAXON(pulito);
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(ostili.size(), attesi.size());
    for (qsizetype i = 0; i < ostili.size(); ++i) {
        const QByteArray& r = ostili[i].byte();
        EXPECT_FALSE(r.contains('\r') || r.contains('\n') || r.contains('\x13')) << r.toStdString();
        // An equal count of slashes means that no text has added a field or moved the ones after
        // it.
        EXPECT_EQ(r.count('/'), attesi[i].byte().count('/')) << r.toStdString();
        EXPECT_EQ(r.left(2), attesi[i].byte().left(2));
    }
}

} // namespace
