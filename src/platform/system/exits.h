#pragma once
// The operating-system exits of the login screen's USCITA: log off, shut down,
// power off. Each runs the command set for it in orvella.conf, section
// [sistema] (`disconnetti`, `arresta`, `spegni`), through /bin/sh -c, and
// reports how it went. A setting left empty runs nothing and fails, so an
// installation (or a test machine) without the commands is never switched off.
//
// The command runs to its end (at most `attesa`); its exit status 0 is a
// success. A command still running at the limit is stopped and fails.

#include <QString>
#include <chrono>

namespace orvella::system {

enum class Uscita {
    Disconnetti, // log off
    Arresta,     // shut down
    Spegni,      // power off
};

// The orvella.conf key of an exit ("sistema/spegni" ...).
QString chiave(Uscita uscita);

bool esci(Uscita uscita, QString* errore = nullptr,
          std::chrono::milliseconds attesa = std::chrono::seconds(60));

} // namespace orvella::system
