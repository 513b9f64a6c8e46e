#pragma once
// The shop header of the non-fiscal documents: who issued the document (the
// company record, utenti codutente 1), then an empty line and the column label
// "EURO" over the amounts. On the width W, quote standing for the text line's
// double quotes:
//
//   1  the company name, centred on W
//   2  the street address, centred on W
//   3  "TEL. " and the telephone, centred on W - 5 as measured on the number
//   4  the town, " (", the province, ")", centred on W - 5 as measured on the
//      town (a longer province makes the line end further right)
//   5  "    PARTITA IVA " and the VAT number as stored, not trimmed
//   6  an empty line
//   7  W - 4 blanks and "EURO", ending in column W
//
// With W = 32 and "BAR CENTRALE" (12 characters) line 1 is 10 blanks and the
// name; an empty telephone gives 14 blanks and "TEL. ". The other fields are
// trimmed; a field without a value (Null) is empty text. A text longer than
// its width is printed whole, without pad. A W below 5 (0 when the till has
// no line width) is no failure: the pads are none and line 7 is "EURO".
// Without the company record lines 1 to 4 are 12 blanks and "--------", and
// line 5 carries "-----------" for the VAT number.
//
// The serial drawer documents of type "1" print it on the receipt width
// (ImpostazioniCassa.largScontrino), after their "j"; the courtesy reprint and
// the reports on 32 columns, the reports without line 7; the AXON reprint
// takes its texts (`intestazione`) into its own records.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvella::printing {

// The company record as stored.
struct DatiAzienda {
    QString dscutente; // company name (up to 50 characters)
    QString indirizzo;
    QString telefono1;
    QString localita;
    QString pr; // province
    QString piva;
};

// The texts of the header's lines 1 to 5 and 7, laid out and cleaned of what a
// printer cannot print (printed_layout.h), not yet encoded.
struct Intestazione {
    QString nome;
    QString indirizzo;
    QString telefono;
    QString localita;
    QString partitaIva;
    QString euro;
};

Intestazione intestazione(const std::optional<DatiAzienda>& azienda, int larghezza);

// The seven text lines of the serial printer (intestazioneXONXOFFc), each
// one command string.
QList<QByteArray> intestazioneXONXOFFc(const std::optional<DatiAzienda>& azienda, int larghezza);

} // namespace orvella::printing
