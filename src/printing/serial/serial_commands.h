#pragma once
// The command strings of the serial fiscal printers (printer types "1",
// XON/XOFF CUSTOM, and "4", plain XON/XOFF). A command ends with its own
// letter; nothing is added between commands (no CR, LF, length or checksum).
//
// Operands:
//   amount       cent digits without sign or separators: 0,50 -> 050, 12 -> 1200
//   quantity     shortest text with a decimal comma: 2, 1,5, 0,25
//   department   decimal digits: 1, 12
//   text         between double quotes (byte 22 hex)
//
// Every text goes through `testo`, the one encoder of this protocol: control
// characters removed, each double quote made a blank (so the text can never
// end early and what follows it can never run as a command), Windows-1252, cut
// to its width. No command string is made by joining raw text.

#include "printing/receipt_lines.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace orvella::printing::serial {

// The text operand: "text".
QByteArray testo(const QString& testo, int larghezza = -1);
// A line's description: without leading and trailing blanks, cut to
// `larghezza`, as a text operand.
QByteArray descrizione(const QString& descrizione, int larghezza);

QByteArray importo(std::int64_t centesimi);
QByteArray quantita(double quantita);

// The command of a line of the sale pass (receipt_lines.h):
//   sale          [2*]"ACQUA"150H3R      (the prefix unless the quantity is 1)
//   void          0M[3*]"ACQUA"150H3R    (the prefix unless the quantity is -1)
//   return        9M[3*]"ACQUA"150H3R
//   line discount 150H3M"SCONTO"@        (the text cut to 16)
QByteArray rigaVendita(const RigaVendita& riga);

// =250H4M
QByteArray scontoSubtotale(std::int64_t centesimi);

// 1000H1T: tender 1 notes and coins or debit card (every tender on type "4"),
// 3 credit card, 4 meal tickets.
QByteArray pagamento(std::int64_t centesimi, int tender);

// "text"@ and the empty line @.
QByteArray rigaTesto(const QString& testo, int larghezza = -1);
QByteArray rigaVuota();

// "text"1% and "text"2%: the two lines of the customer display.
QByteArray rigaDisplay(int riga, const QString& testo);

inline constexpr char inizioNonFiscale[] = "j";
inline constexpr char fineNonFiscale[] = "J";
inline constexpr char cassetto[] = "a";
inline constexpr char annulla[] = "K";
inline constexpr char saldoContanti[] = "1T";

} // namespace orvella::printing::serial
