#pragma once
// What the serial fiscal printer makes of the bytes it received: the stream
// parsed command by command and played on a model of the printer, which
// keeps a fiscal receipt's total and tenders, the non-fiscal documents, the
// drawer documents of type "4" and the display lines. Whatever a printer
// would refuse is an error, with its place in the stream:
//
//   - a byte outside 20..7E hex and 80..FF hex (no CR, LF, XON, XOFF);
//   - a text operand without its closing quote, or one that nothing uses;
//   - an amount of fewer than 3 digits, an unknown selector or command;
//   - a sale without text; a void, return or quantity not followed by a sale;
//     a line discount not followed by its text line; a subtotal discount not
//     preceded by "="; a tender, discount or print line outside a document;
//   - a document still open at the end (a receipt its tenders do not cover,
//     "j" without "J", a drawer document without "=").
//
// Command grammar:
//   text      '"' bytes '"'
//   number    digits and ','
//   command   text | number '*' | amount 'H' digits ('R'|'T'|'M')
//             | digits 'T' | digits 'M' | ('1'|'2') '%'
//             | '=' | '@' | 'j' | 'J' | 'a' | 'K'

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace orvella::test {

struct ScontrinoFiscale {
    qint64 totale = 0;       // cents: sales less voids, returns and discounts
    qint64 pagato = 0;       // cents: the tenders
    QList<QByteArray> righe; // the text lines printed inside it
    bool chiuso = false;     // the tenders covered it
    bool annullato = false;  // cleared with "K"
};

struct DocumentoNonFiscale {
    QList<QByteArray> righe; // an empty line is an empty text
};

struct DocumentoCassetto {
    int selettore = 0;     // 10 deposit or float, 11 withdrawal
    QList<qint64> importi; // cents
};

struct FlussoStampante {
    QList<QByteArray> comandi; // each command as it came, text operands apart
    QList<ScontrinoFiscale> scontrini;
    QList<DocumentoNonFiscale> nonFiscali;
    QList<DocumentoCassetto> documentiCassetto;
    QList<QByteArray> display; // the display lines: "1:" or "2:" then the text
    int apertureCassetto = 0;
    QStringList errori;

    bool valido() const { return errori.isEmpty(); }
};

FlussoStampante analizzaFlusso(const QByteArray& flusso);

} // namespace orvella::test
