#pragma once
// How the screens tell the operator that something failed.
//
// A handler that throws (the forms layer's guard catches it: guard.h) is told
// in a stop-icon message: a database failure (missing or damaged file, a lock
// held too long, a write refused) as "ATTENZIONE!!! Errore nell'archivio: "
// with its cause, any other error of the program with its own words. The
// program sets this reporter once at start (installaSegnalazioneErrori).
//
// mostraErrore is the same stop-icon message for a failure a screen finds
// itself (a print not sent, an outside program that failed).

#include <QString>

class QWidget;

namespace orvella {

// Makes the message box the reporter of the forms layer's guard.
void installaSegnalazioneErrori();

// "ATTENZIONE!!! " followed by the cause and "...", with the stop icon.
void mostraErrore(const QString& causa, QWidget* owner);

} // namespace orvella
