#pragma once
// What the tests of the non-fiscal documents share: the shop's company
// record, the text lines as the serial printer gets them, and the documents
// as one readable text for a failing comparison.

#include "printing/axon/axon_records.h"
#include "printing/shop_header.h"
#include "support/printer_stream.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <string>

namespace orvella::test {

// `n` blanks.
inline QByteArray sp(int n) {
    return QByteArray(n, ' ');
}

// The serial text line of `testo`: "testo"@.
inline QByteArray linea(const QByteArray& testo) {
    return '"' + testo + "\"@";
}

// BAR ROSSI of Milano.
inline printing::DatiAzienda barRossi() {
    return {QStringLiteral("BAR ROSSI"),   QStringLiteral("VIA ROMA 1"),
            QStringLiteral("0612 345678"), QStringLiteral("MILANO"),
            QStringLiteral("MI"),          QStringLiteral("01234567890")};
}

// Each command or record on its own line, for a readable difference.
inline std::string elenco(const QList<QByteArray>& comandi) {
    return comandi.join('\n').toStdString();
}

inline QList<QByteArray> righe(const QList<printing::axon::Record>& records) {
    QList<QByteArray> r;
    for (const printing::axon::Record& record : records) {
        r.append(record.byte());
    }
    return r;
}

inline std::string elenco(const QList<printing::axon::Record>& records) {
    return elenco(righe(records));
}

// Texts that carry what would be commands of each protocol: a double quote
// and serial commands, line ends, XOFF, AXON separators and records, and more
// than any width.
inline QString ostile() {
    return QStringLiteral("X\"a\"1T\"K\r\nq/2\u0013/W/ E MOLTO ALTRO TESTO ANCORA 😀");
}

inline printing::DatiAzienda aziendaOstile() {
    return {ostile(), ostile(), ostile(), ostile(), ostile(), ostile()};
}

// The serial printer takes `comandi` as one non-fiscal document of `righe`
// printed lines, and nothing else: no receipt, no drawer opening.
inline void unNonFiscale(const QList<QByteArray>& comandi, qsizetype righe) {
    const FlussoStampante f = analizzaFlusso(comandi.join());
    ASSERT_TRUE(f.valido()) << f.errori.join('\n').toStdString();
    ASSERT_EQ(f.nonFiscali.size(), 1);
    EXPECT_EQ(f.nonFiscali[0].righe.size(), righe);
    EXPECT_TRUE(f.scontrini.isEmpty());
    EXPECT_TRUE(f.documentiCassetto.isEmpty());
    EXPECT_EQ(f.apertureCassetto, 0);
}

// The records of a document of hostile texts are those of the same document
// of plain texts: as many, each with as many fields, none with a line end or
// a control character.
inline void stessiRecord(const QList<printing::axon::Record>& ostili,
                         const QList<printing::axon::Record>& puliti) {
    const QList<QByteArray> o = righe(ostili);
    const QList<QByteArray> p = righe(puliti);
    ASSERT_EQ(o.size(), p.size());
    for (qsizetype i = 0; i < o.size(); ++i) {
        EXPECT_FALSE(o[i].contains('\r') || o[i].contains('\n') || o[i].contains('\x13'))
            << o[i].toStdString();
        EXPECT_EQ(o[i].count('/'), p[i].count('/')) << o[i].toStdString();
    }
}

} // namespace orvella::test
