#pragma once
// The customer display, driven through the fiscal printer: printer type "1"
// (serial, comandiDisplayXONXOFFc) and "3" (command file, recordDisplayAXON);
// the other types have no display. Two lines: a text and an amount in the form
// "#,###,##0.00" right-aligned to the display's width (largDisplay) with blanks in
// front (none when it is wider; never cut).
//
//   type "1"  "ACQUA"1%  then  "                3,50"2%      (two writes)
//             the text whole, double quotes made blanks
//   type "3"  7/0/1/ACQUA  then  7/0/0/                3,50  (two records)
//             the text as the fiscal printer takes it (descrizioneFiscale):
//             20 characters, "/" made blank, "totale" made "TOT."
//
// Callers pass the amount in cents: the sales screen's new line (its total),
// a deleted line (its unit price with the sign reversed) and the payment panel
// ("T O T A L E" and the receipt total). On type "3" an update while the
// command file still holds a document the driver has not taken is dropped (a
// pending display update it replaces); on type "1" an update is skipped at
// once while the printer has let its last document or update time out, until
// a document goes through whole (serial_transport.h), so that ringing up
// stays instant while the printer holds XOFF.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace orvella::printing {

QList<QByteArray> comandiDisplayXONXOFFc(const QString& testo, int64_t centesimi, int larghezza);
QList<axon::Record> recordDisplayAXON(const QString& testo, int64_t centesimi, int larghezza);

// Shows `testo` and `centesimi` on the display of the printer's type, at the
// display's width, through the printer dispatch (printer_dispatch.h); on a
// type without a display nothing is sent and it succeeds. The sale ignores
// the outcome, as on the real display: a display that fails says nothing and
// the caller goes on.
Esito aggiornaDisplay(const Stampante& stampante, const QString& testo, int64_t centesimi);

} // namespace orvella::printing
