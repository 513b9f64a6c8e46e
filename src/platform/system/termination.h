#pragma once
// SIGTERM (a system shutdown sends it first) and SIGINT (Ctrl+C) end the
// program the way it ends itself, not halfway through a handler. The signal
// handler only writes a byte to a pipe; the event loop that runs at that
// moment (the main one, or the nested loop of a message box or a dialog)
// sees it and calls the program's own end.
//
//   system::allaTerminazione(terminaProgramma);   // once, after the QApplication

#include <functional>

namespace orvella::system {

// Calls `fine` on the event loop each time SIGTERM or SIGINT arrives (a
// second signal while `fine` runs is not seen twice). Needs the application
// object; called once.
void allaTerminazione(std::function<void()> fine);

} // namespace orvella::system
