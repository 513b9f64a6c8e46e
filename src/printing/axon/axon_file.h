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
// A failure's words name no path: the path goes to the log.
//
// The fiscal reprint asks what a pending file holds before it starts the
// driver again (documentoInAttesa): a fiscal receipt (its first record "W/")
// or a drawer document (a record "6/") is a recorded document that must not
// be lost, so the reprint keeps it for the driver and waits for it to be
// taken (attendiPresa); anything else pending (a force-close, a report, a
// drawer opening) may be removed.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"

#include <QList>
#include <QString>
#include <optional>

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

// What the command file `file` holds while the driver has not taken it; none
// when there is no file or only a display update.
struct InAttesa {
    bool daConservare = false;    // a fiscal receipt or a drawer document (or unreadable)
    std::optional<int> scontrino; // the fiscal receipt's number (its RIFERIMENTO NUM.)
};
std::optional<InAttesa> documentoInAttesa(const QString& file);

// Waits, at most `millisecondi`, until the driver has taken the document
// pending in `file`; true when nothing (or only a display update) is pending.
bool attendiPresa(const QString& file, int millisecondi);

} // namespace orvella::printing::axon
