#pragma once
// The register reports of the archive screens, on printer types "1" (serial
// XON/XOFF CUSTOM) and "3" (AXON); the other types have none.
//
// Department takings (STAMPA of the department list): for every department
// the totals stored with it (reparti.incasso, reparti.quantità), whatever the
// period the screen shows. Operator counters (STAMPA of the operator list):
// for every operator the counters of commessi. The caller gives the rows in
// the order they print (departments by code; operators as read).
//
// The serial document, each line one command string:
//   j
//   the shop header's lines 1 to 6 on 32 columns (shop_header.h), no "EURO"
//   "    STAMPA TOTALI REGISTRI" or "   STAMPA MOVIMENTI OPERATORI", then @
//   per row: its name, trimmed, its first 32 characters; then
//     a department  "Cod.Rep.: 3 - IVA: 22", "Tot.Incasso: 1.234,50",
//                   "Tot.Quantità: 3"
//     an operator   "Cod.Operatore: 1", "Tot.Incasso: 0,00", "Tot.Scontrini: 12",
//                   "Tot.Scontr.Annull.: 0"
//   and @ after each row
//   J
// The AXON document has no shop header: 7/1/1/ and the title, w/1/1/, per row
// its lines as 7/1/1/ records and w/1/1/, then m/. There the operator's code
// line ends with a blank ("7/1/1/Cod.Operatore: 1 ").
//
// Amounts in the form "#,###,##0.00", quantities and counters "#,###,##0"
// (whole, an exact half away from zero: 2,5 gives 3). A value without content
// (Null) prints its label alone. Every text goes through the encoder of its
// protocol: a double quote prints as a blank on the serial printer and stays
// in the command file, where a "/" is a blank.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::printing {

// A row of reparti.
struct RigaReparto {
    int codice = 0;                      // reparto
    QString descrizione;                 // as stored
    QString iva;                         // the VAT code as stored
    std::optional<std::int64_t> incasso; // cents
    std::optional<double> quantita;
};

struct ReportReparti {
    std::optional<DatiAzienda> azienda; // none when utenti has no row 1
    std::vector<RigaReparto> reparti;
};

// A row of commessi.
struct RigaOperatore {
    int codice = 0;                      // codcommesso
    QString nome;                        // dsccommesso as stored
    std::optional<std::int64_t> incasso; // tot_incasso, cents
    std::optional<double> scontrini;     // tot_scontrini
    std::optional<double> annullati;     // tot_scontrini_annullati
};

struct ReportOperatori {
    std::optional<DatiAzienda> azienda;
    std::vector<RigaOperatore> operatori;
};

QList<QByteArray> documentoRepartiXONXOFFc(const ReportReparti& report);
QList<axon::Record> documentoRepartiAXON(const ReportReparti& report);
QList<QByteArray> documentoOperatoriXONXOFFc(const ReportOperatori& report);
QList<axon::Record> documentoOperatoriAXON(const ReportOperatori& report);

// The report on `stampante`, built for its type ("1", "3") and sent by the
// printer dispatch (printer_dispatch.h); every other type sends nothing and is
// DocumentoNonPrevisto.
Esito stampaReparti(const Stampante& stampante, const ReportReparti& report);
Esito stampaOperatori(const Stampante& stampante, const ReportOperatori& report);

} // namespace orvella::printing
