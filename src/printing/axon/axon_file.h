#pragma once
// The AXON command file: every document of printer type "3" is one file
// `scontrino.tx` in the folder `axon` of the installation folder
// (Stampante::fileAxon), which the outside driver program reads and
// removes. Each record is a line ended by CR LF, the last one too; bytes of
// Windows-1252, no header.
//
// A document is written whole to a temporary file in the same folder and
// renamed into place, so the driver never reads half of one. The driver takes
// a document by removing the file; while a file is there it has not been
// taken. A pending customer-display update (a file of display records "7/0/"
// only) is worth nothing once something newer is due: any document or update
// replaces it at once. Any other pending document is never overwritten:
//   - a customer-display update finding one is dropped (the display shows
//     the next one);
//   - any other document waits for the driver to take it, at most
//     `attesaPresaMs`, then is not written and is reported.
// A document that cannot be written (folder missing, disk full) is reported.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"

#include <QList>
#include <QString>

namespace orvella::printing::axon {

inline constexpr int attesaPresaMs = 3000;

enum class Genere {
    Documento, // waits for a pending document to be taken
    Display,   // dropped while a document is pending
};

// The command file of the installation folder `dirCassa` (ending in '/').
QString percorsoFile(const QString& dirCassa);
// Creates the folder of the command file `file` when it is missing (mode
// 0700); false with the cause.
bool preparaCartella(const QString& file, QString* errore = nullptr);

// Writes one document (its records in order) as the command file `file`.
Esito scriviDocumento(const QString& file, const QList<Record>& records,
                      Genere genere = Genere::Documento);

} // namespace orvella::printing::axon
