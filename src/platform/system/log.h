#pragma once
// The program's log: what went wrong in technical words (the statement, the
// file, SQLite's code, a system error), for the maintainer. The operator is
// told in short words on the screen; the detail is written here.
//
//   system::registra(QStringLiteral("errore nell'archivio: ") + dettaglio);
//
// Each line, with its date and time, goes to standard error and to
// orvella.log in the installation folder (the folder of orvella.conf, see
// config.h), mode 0600. The file is bounded: when a line would take it past
// dimensioneMassimaRegistro bytes it becomes orvella.log.1 (the older one is
// dropped) and a new file begins. The secrets of orvella.conf (the update
// password and key) never reach it: they are written as "***" wherever a line
// holds them. Operator passwords are never handed to the log.

#include <QString>

namespace orvella::system {

constexpr qint64 dimensioneMassimaRegistro = 1024 * 1024;

// orvella.log in the installation folder (empty when no folder is set).
QString percorsoRegistro();

// Writes one line to the log. A log that cannot be written leaves the line on
// standard error only; it never fails the caller.
void registra(const QString& testo);

} // namespace orvella::system
