#pragma once
// The start of an operator's shift and what goes with it: where the
// installation lives, and the outside programs of the till (the AXON printer
// driver, the server-update agent) that a shift ends and starts.
//
//   shell::impostaPercorsi();     // PercorsiCassa.unita, dirCassa, dbDati
//   shell::terminaProgrammiEsterni();
//   if (ImpostazioniCassa.tipoporta == TipoPorta::axon) shell::avviaDriverAxon();
//
// The till's "drive" is the folder the program was started in: the outside
// programs are those whose program file lies below it
// (<unita>/programmi/axon/axonfpid.exe for the driver), so a program of the
// same name that belongs to anything else on the machine is left alone.

#include <QString>

namespace orvella::shell {

// PercorsiCassa.unita := the current folder; dirCassa := unita + "/orvella/";
// dbDati := dirCassa + "dati.mdb". The settings reader (orvella.conf) is
// pointed at dirCassa.
void impostaPercorsi();

// PercorsiCassa.fileAxon := dirCassa + "axon/scontrino.tx".
void impostaFileAxon();

// The AXON driver's program: <unita>/programmi/axon/axonfpid.exe.
QString programmaDriverAxon();

// Ends every running program of this till whose name contains
// "velastro.exe" or "axonFPiD.exe", in any letter case (the printer driver's
// printing::axon::terminaProcessi). Processes that cannot be ended are left
// running; nothing is reported.
void terminaProgrammiEsterni();

// Starts the AXON driver detached. False (with the cause) when its program is
// missing or cannot run; the shift goes on without it.
bool avviaDriverAxon(QString* errore = nullptr);

} // namespace orvella::shell
