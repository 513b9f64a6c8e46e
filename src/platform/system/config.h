#pragma once
// orvella.conf: the settings that Windows or the original's controls held and
// that no table keeps. One INI file in the installation folder, mode 0600,
// read with QSettings. Secrets in it (the update password) are never shown or
// logged.
//
//   [serial]      COM1=/dev/ttyUSB0 ...     device of each serial port number
//   [sistema]     disconnetti=, arresta=, spegni=
//                                          commands for log off, shut down, power off
//   [aggiornamento] server=, utente=, password=, cartella=, chiave_pubblica=
//                                          the software update (key: Ed25519, hex)
//   [rete]        radice=                  the folder the servers' shares are
//                                          mounted in (default /mnt)

#include <QString>
#include <QStringList>

namespace orvella::system {

// The installation folder (PercorsiCassa.dirCassa, ending in '/') whose
// orvella.conf the functions below read. Set by the login screen at start-up.
void impostaCartellaConf(const QString& dirCassa);
QString cartellaConf();
QString percorsoConf();

// A value of the file ("gruppo/chiave"), empty when missing.
QString valoreConf(const QString& chiave);

// The device of serial port `numero`: serial/COM<n>, else /dev/ttyS<n-1>.
QString dispositivoSeriale(int numero);

// Writes a value (used by the set-up tool and by tests); keeps mode 0600.
void scriviConf(const QString& chiave, const QString& valore);

} // namespace orvella::system
