#pragma once
// How a screen tells the operator what came of a document it sent to the
// till's printer (the archive lists' STAMPA):
// * sent: "Stampa effettuata con successo..." (information icon), and only then;
// * the configured printer type has no such document (Causa::DocumentoNonPrevisto):
//   its message followed by " Nulla è stato stampato..." (information icon);
// * any other failure: "ATTENZIONE!!! Stampa non riuscita: " and its cause
//   (stop icon, mostraErrore).

#include "printing/outcome.h"

class QWidget;

namespace orvella {

void riferisciStampa(const printing::Esito& esito, QWidget* owner);

} // namespace orvella
