#pragma once
// The AXON driver program, axonfpid.exe, which runs beside the till, reads the
// command file and drives the printer and its display. The till ends it and
// starts it again at fixed moments (the login, the settings' confirmation, the
// home screen's unload, the printer-trouble keys); it keeps no handle of it:
// each time it looks the running programs up afresh by name.
//
// The driver's fixed places, below the folder the till started in
// (`unita`, PercorsiCassa.unita):
//   programmi/axon/axonfpid.exe          login, settings, fiscal reprint
//   program files/axonfpid/axonfpid.exe  the retry key

#include <QString>
#include <QStringList>

namespace orvella::printing::axon {

// The name part its running processes are known by.
inline constexpr char nomeDriver[] = "axonFPiD.exe";
// The server-update agent, ended together with the driver.
inline constexpr char nomeAgenteAggiornamento[] = "velastro.exe";

QString percorsoDriver(const QString& unita);
QString percorsoDriverRiprova(const QString& unita);

// Ends every running program of this till (its program file below `unita`)
// whose name contains one of `nomi`; the letter case counts only when asked.
// What cannot be ended stays.
void terminaProcessi(const QString& unita, const QStringList& nomi,
                     Qt::CaseSensitivity maiuscole = Qt::CaseInsensitive);

// Starts the driver at `percorso` and returns at once; false, with the cause,
// when it cannot be started (missing or not executable).
bool avviaDriverAxon(const QString& percorso, QString* errore = nullptr);

} // namespace orvella::printing::axon
