#pragma once
// TipoPorta: the till's fiscal printer type, the one character of
// utenti.tipoporta. The till's load reads it once (shell/till.h) into
// ImpostazioniCassa.tipoporta; every writer takes it in printing::Stampante
// and goes through the one dispatch of printing/printer_dispatch.h.
//
//   customSeriale  "1"  XON/XOFF CUSTOM: a CUSTOM fiscal printer on a serial
//                       port, driven by command strings under XON/XOFF flow
//                       control; it prints every document (the fiscal
//                       receipt, the drawer documents and opening, the
//                       reports, the courtesy copy, the force-close, the test
//                       print) and drives the customer display
//   epsonFp81      "2"  EPSON FP81: the program sends it nothing
//   axon           "3"  AXON: every document is a command file that the
//                       outside driver axonfpid.exe reads and prints; the
//                       same documents and display as type "1"
//   xonxoff        "4"  XON/XOFF: a plain fiscal printer on a serial port,
//                       command strings under XON/XOFF; only the fiscal
//                       receipt, the drawer documents and the force-close
//
// Each value is the stored character. A field that holds none of the four (a
// blank or damaged one) keeps its first character as read: it is a type
// without any document (the writers treat it as a printer that has none), the
// settings screen writes it back as it found it, and a message can name it.
// A Null field reads as "1".

#include <QString>
#include <QVariant>

namespace orvella::records {

enum class TipoPorta : char16_t {
    nessuno = u' ', // blank: before the till's load, or a blank field
    customSeriale = u'1',
    epsonFp81 = u'2',
    axon = u'3',
    xonxoff = u'4',
};

// The type of the field utenti.tipoporta: Null is "1"; otherwise the first
// character of its text (blank when the text is empty).
TipoPorta tipoPortaDaCampo(const QVariant& campo);

// The type as utenti.tipoporta stores it: its character, empty for blank.
QString testoTipoPorta(TipoPorta tipo);

} // namespace orvella::records
