#pragma once
// The printer a document goes to, as the till is set up. Every writer takes
// it as an argument and reads nothing else of the till's configuration: the
// screens hand over what the home screen loaded (shell::stampanteCassa).
//
//   tipoporta      the printer type (records::TipoPorta): "1" CUSTOM and "4"
//                  plain XON/XOFF on a serial port, "3" AXON command file,
//                  "2" nothing sent; it chooses how every document is built
//                  and sent (printer_dispatch.h)
//   porta          the printer's serial port number (types "1" and "4")
//   fileAxon       the command file of type "3" (axon/scontrino.tx of the
//                  installation folder)
//   largDisplay    characters of a customer-display line
//   largScontrino  characters of a printed line

#include "core/records/printer_type.h"

#include <QString>

namespace orvella::printing {

struct Stampante {
    records::TipoPorta tipoporta = records::TipoPorta::nessuno;
    int porta = 0;
    QString fileAxon;
    int largDisplay = 0;
    int largScontrino = 0;
};

} // namespace orvella::printing
