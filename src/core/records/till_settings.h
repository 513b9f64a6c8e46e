#pragma once
// ImpostazioniCassa: the till configuration, from utenti (the till record,
// codutente 1) and comunicazioni rows 1 to 5. One per program; the home
// screen's load fills it and the settings screen refreshes it after saving.
// At program start the numbers are 0, the flags false and the texts blank.
//
//   codutente       always 1 once loaded: key of the till record
//   nrcassa         utenti.nrcassa, the till number
//   dscutente       utenti.dscutente, company name (30 characters)
//   bannoc          accounting year; not stored: 0 at a home or archives load
//                   makes it the current year; the settings screen's year list
//                   changes it for the rest of the run
//   statocassa      "A" open, "C" closed (utenti.statocassa; Null leaves it)
//   tipoporta       the printer type (TipoPorta, printer_type.h), read once
//                   from utenti.tipoporta; blank (nessuno) before the load
//   portaStampante  comunicazioni row 1 param2: serial port of the printer;
//                   0 when the row is missing
//   scannerSeriale  comunicazioni row 2 param1 is "S": the scanner is serial
//   portaScanner    comunicazioni row 3 param2: serial port of the scanner
//   largDisplay     comunicazioni row 4 param2: characters of a display line
//   largScontrino   comunicazioni row 5 param2: characters of a printed line
//   tastVirt        utenti.tastVirt is "S": the on-screen keyboards are on
//   tipo            utenti.tipo, kept so the settings screen writes it back
//   codneg          utenti.codneg, kept for the settings screen

#include "core/records/fixed_text.h"
#include "core/records/printer_type.h"

namespace orvella::records {

struct DatiImpostazioniCassa {
    int codutente = 0;
    int nrcassa = 0;
    TestoFisso<30> dscutente;
    int bannoc = 0;
    TestoFisso<1> statocassa;
    TipoPorta tipoporta = TipoPorta::nessuno;
    int portaStampante = 0;
    bool scannerSeriale = false;
    int portaScanner = 0;
    int largDisplay = 0;
    int largScontrino = 0;
    bool tastVirt = false;
    TestoFisso<1> tipo;
    int codneg = 0;

    void azzera() { *this = {}; }
};

extern DatiImpostazioniCassa ImpostazioniCassa;

} // namespace orvella::records
