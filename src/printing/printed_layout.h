#pragma once
// Placing texts on a line of the non-fiscal documents (the shop header, the
// drawer documents, the reports, the courtesy reprint) before the encoder of
// the protocol takes the line (serial_commands.h, axon_records.h). Widths
// count printed characters: a variable text is first made what the printer
// will print of it (`testoStampato`), then measured, so that what is centred
// or right-aligned stays so once the encoder has cleaned it.
//
//   testoStampato("AC\tQUA 😀")            "ACQUA ?"   no control characters; a
//                                                     character outside the
//                                                     Basic Multilingual Plane
//                                                     one "?", as Windows-1252
//                                                     prints it
//   spaziCentratura("ACME SRL!", 32)       12          (32 - 9) / 2 = 11,5: an
//   spaziCentratura("ACME SRL!!!", 32)     10          exact half goes to the
//                                                     even neighbour (10,5)
//   spaziCentratura(t, A)                  0           t of A characters or
//                                                     more, or A <= 0
//   spaziTra("CONTANTI", "50,00", 32)      19          the blanks that end the
//                                                     amount in the last column;
//                                                     below 0 when they do not fit
//   allineato("CONTANTI", "50,00", 32)     "CONTANTI" 19 blanks "50,00"; no
//                                                     blank when they do not fit

#include <QString>

namespace orvella::printing {

QString testoStampato(const QString& testo);

// The blanks that centre `testo` (as it is given) on `larghezza` columns.
int spaziCentratura(const QString& testo, int larghezza);

int spaziTra(const QString& sinistra, const QString& destra, int larghezza);
QString allineato(const QString& sinistra, const QString& destra, int larghezza);

// `n` blanks; none when `n` is below 1.
QString spazi(int n);

} // namespace orvella::printing
