#pragma once
// The characters a printer is sent. Both printer protocols take single bytes
// of the Windows ANSI code page (Windows-1252); what the till holds is
// Unicode text from the database and from the keyboard. Every variable text
// on its way to a printer passes here, through the encoder of its protocol
// (serial_commands.h, axon_records.h), which also takes its delimiters out.
//
//   senzaControlli("AC\tQUA\r\n")   "ACQUA"   control characters removed
//   inCp1252("Città €5")            the bytes 43 69 74 74 E0 20 80 35
//   inCp1252("日本")                "??"      a character the code page lacks
//                                            is "?" (a pair of UTF-16 halves
//                                            counts as one character)

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace orvella::printing {

// The text without its control characters (U+0000 to U+001F, U+007F to
// U+009F): no line end, tab, XON or XOFF can reach a printer.
QString senzaControlli(const QString& testo);

// The text in Windows-1252, one byte per character.
QByteArray inCp1252(const QString& testo);

// The first `larghezza` characters of a cleaned and encoded text (one byte
// each); all of them when `larghezza` is below 0.
QByteArray taglia(const QByteArray& testo, int larghezza);

// The texts of the fiscal documents:
//
//   descrizioneFiscale(t)       a line text for the fiscal printer: its first
//                               20 characters, "/" made blank; when it holds
//                               "totale" in any case it is upper-cased and
//                               "TOTALE" becomes "TOT.":
//                               "Subtotale/2" -> "SUBTOT. 2"
//   togliVirgolette(t)          every double quote made a blank
//   formattaImporto(centesimi)  the amount as bare cent digits for printer
//                               commands: no sign, no separators, at least
//                               three digits: 123450 -> "123450", 5 -> "005",
//                               -250 -> "250", 0 -> "000"
//   lineaTrattini(n)            n "-" characters; "" for n <= 0
QString descrizioneFiscale(const QString& testo);
QString togliVirgolette(const QString& testo);
QString formattaImporto(std::int64_t centesimi);
QString lineaTrattini(int numero);

} // namespace orvella::printing
