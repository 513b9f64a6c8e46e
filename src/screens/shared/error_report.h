#pragma once
// How the screens tell the operator that something failed.
//
// A handler that throws (the forms layer's guard catches it: guard.h) is told
// in a stop-icon message: a database failure (missing or damaged file, a lock
// held too long, a write refused) as "ATTENZIONE!!! Errore nell'archivio: "
// with its cause in the operator's words (db::Errore::causa), any other error
// as an error of the program. No statement and no path is ever shown: the
// technical detail goes to the program's log (platform/system/log.h). The
// program sets this reporter once at start (installaSegnalazioneErrori).
//
// mostraErrore is the same stop-icon message for a failure a screen finds
// itself (a print not sent, an outside program that failed).

#include <QString>
#include <exception>

class QWidget;

namespace orvella {

// Makes the message box the reporter of the forms layer's guard.
void installaSegnalazioneErrori();

// What the operator reads of a failure, to follow "ATTENZIONE!!! ": its
// technical detail is written to the program's log.
QString descriviErrore(const std::exception& errore);

// "ATTENZIONE!!! " followed by the cause and "...", with the stop icon.
void mostraErrore(const QString& causa, QWidget* owner);

} // namespace orvella
