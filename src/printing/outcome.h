#pragma once
// The outcome of sending a printed document: it went out, or it did not, with
// the cause in words for the operator. The fiscal receipt's closing shows the
// cause; a document of a printer type that prints nothing is a success. A
// document the configured type does not print at all (a report on type "4")
// is DocumentoNonPrevisto, so that the screen can say so.

#include <QString>

namespace orvella::printing {

enum class Causa {
    Nessuna,              // sent (or nothing to send)
    PortaNonDisponibile,  // the printer's port could not be selected or opened
    ScritturaNonRiuscita, // a write failed or timed out; the rest was discarded
    ComandoNonPreso,      // the driver has not taken the previous command file
    FileNonScritto,       // the command file could not be written
    GiornaleNonLetto,     // the receipt could not be read from the journal
    RigaTroppoLarga,      // a line does not fit the printed line width; nothing was sent
    DocumentoNonPrevisto, // the configured printer type has no such document; nothing was sent
};

struct Esito {
    Causa causa = Causa::Nessuna;
    QString messaggio; // empty on success
    // Not sent whole, but part of it reached the printer before the rest was
    // discarded (a serial document cut off by the printer's flow control): a
    // fiscal receipt may be left open inside the printer.
    bool troncato = false;

    bool riuscito() const { return causa == Causa::Nessuna; }

    static Esito inviato() { return {}; }
    static Esito fallito(Causa causa, const QString& messaggio) { return {causa, messaggio}; }
};

} // namespace orvella::printing
