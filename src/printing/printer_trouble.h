#pragma once
// The printer-trouble keys of the sales screen's panel (GESTIONE PROBLEMI), by
// printer type, as plain steps that the panel runs:
//
//   force-close of a receipt left open in the printer (sbloccaScontrino):
//     "1", "4"  the clear "K", then the tender without amount "1T" (two
//               command strings): the printer settles the open balance in cash
//     "3"       the command file holds the one record "5/1/0////" (a pending
//               fiscal document is never overwritten, axon_file.h)
//     "2"       nothing is sent
//   retry of type "3" (riavviaAXON): the driver's running programs ended, the
//     driver started again
//   the fiscal reprint's first steps (preparaRistampaFiscale), whatever the
//     type: the command file removed, the driver's programs ended; for type
//     "3" the driver started again. The receipt itself is then printed by the
//     receipt writer of the type (receipt_journal.h). On type "3" a command
//     file that still holds a fiscal receipt or a drawer document the driver
//     has not taken is never removed: the driver, started again, takes it
//     (the reprint waits for it, at most axon::attesaPresaMs), or the reprint
//     is told it still waits and writes nothing after it.
//
// The driver's programs are those below the till's folder `unita` whose name
// holds "axonFPiD.exe", letter case ignored (axon_driver.h). The retry starts
// the program at the retry key's own place (program files/axonfpid/) when it
// is there, else the one the login starts (programmi/axon/), so that the key
// never leaves the printer without its driver on an installation that has
// only the latter. A driver that cannot be started is reported.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvella::printing {

QList<QByteArray> comandiSbloccoXONXOFF();
QList<axon::Record> recordSbloccoAXON();

// By the printer's type, through the printer dispatch (printer_dispatch.h);
// "2" (and a type without a printer) sends nothing and succeeds.
Esito sbloccaScontrino(const Stampante& stampante);

// False, with the cause, when the driver could not be started again.
bool riavviaAXON(const QString& unita, QString* errore = nullptr);
struct PreparazioneRistampa {
    bool driverAvviato = true; // false: the driver could not be started (`errore` says why)
    QString errore;
    // Type "3": a document the driver had not taken was kept in the command
    // file, and the driver took it (its fiscal receipt's number, when it was
    // one: that receipt is printed now), or has not taken it yet.
    bool conservato = false;
    bool inAttesa = false;
    std::optional<int> scontrinoPreso;
};
PreparazioneRistampa preparaRistampaFiscale(const Stampante& stampante, const QString& unita);

} // namespace orvella::printing
