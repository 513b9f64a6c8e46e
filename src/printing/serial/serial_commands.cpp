/*
 * Formats single commands for the serial printers, as byte strings with no state kept between
 * calls. The functions for whole commands are put together from the operand functions for text,
 * amount and quantity, so quoting and number format are each decided in one place.
 */
#include "printing/serial/serial_commands.h"

#include "core/format/number_text.h"
#include "printing/printer_text.h"

namespace orvella::printing::serial {
namespace {

constexpr char virgolette = '"';

QByteArray ascii(const QString& cifre) {
    return cifre.toLatin1();
}

// The sale form after its prefixes: "text"<amount>H<department>R.
QByteArray formaVendita(const RigaScontrino& riga, std::int64_t prezzo) {
    return descrizione(riga.descrizione, 20) + importo(prezzo) + 'H' +
           ascii(QString::number(riga.codrep)) + 'R';
}

} // namespace

QByteArray testo(const QString& testo, int larghezza) {
    // The steps run from the inside out. Cutting after the encoding makes the width count bytes,
    // and adding the outer quotes last keeps the cut from removing the closing one.
    return virgolette + taglia(inCp1252(togliVirgolette(senzaControlli(testo))), larghezza) +
           virgolette;
}

QByteArray descrizione(const QString& descrizione, int larghezza) {
    // Control characters go first, because one at the edge of the text could stop the trim and
    // leave blanks behind it.
    return testo(senzaControlli(descrizione).trimmed(), larghezza);
}

QByteArray importo(std::int64_t centesimi) {
    return ascii(formattaImporto(centesimi));
}

QByteArray quantita(double quantita) {
    return ascii(format::testoQuantita(quantita));
}

QByteArray rigaVendita(const RigaVendita& riga) {
    const RigaScontrino& r = *riga.riga;
    switch (riga.forma) {
    case FormaRiga::Vendita: {
        // A quantity of 1.5 gives the prefix 1,5* and a quantity of 1 gives none.
        const QByteArray prefisso =
            riga.quantita == 1 ? QByteArray() : quantita(riga.quantita) + '*';
        return prefisso + formaVendita(r, riga.importo);
    }
    case FormaRiga::Storno:
    case FormaRiga::Reso: {
        const QByteArray modificatore = riga.forma == FormaRiga::Storno ? "0M" : "9M";
        // The quantity is negative here and is sent without its sign: -3 gives 3*, since 0M or 9M
        // already marks the direction.
        const QByteArray prefisso =
            riga.quantita == -1 ? QByteArray() : quantita(-riga.quantita) + '*';
        return modificatore + prefisso + formaVendita(r, riga.importo);
    }
    case FormaRiga::Sconto:
        // Here the amount precedes the text, the reverse of a sale.
        return importo(riga.importo) + "H3M" + descrizione(r.descrizione, 16) + '@';
    }
    // Reached only by a value outside the enum's four forms; the result is an empty command.
    return {};
}

QByteArray scontoSubtotale(std::int64_t centesimi) {
    return '=' + importo(centesimi) + "H4M";
}

QByteArray pagamento(std::int64_t centesimi, int tender) {
    return importo(centesimi) + 'H' + ascii(QString::number(tender)) + 'T';
}

QByteArray rigaTesto(const QString& t, int larghezza) {
    return testo(t, larghezza) + '@';
}

QByteArray rigaVuota() {
    return QByteArrayLiteral("@");
}

QByteArray rigaDisplay(int riga, const QString& t) {
    return testo(t) + ascii(QString::number(riga)) + '%';
}

} // namespace orvella::printing::serial
