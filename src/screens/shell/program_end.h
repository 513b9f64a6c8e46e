#pragma once
// The end of the program asked by the system (SIGTERM at shutdown, SIGINT):
// what F7 on the login screen does, from wherever the till is.
//
//   system::allaTerminazione(terminaProgramma);   // in main()

namespace orvella {

// Ends the program: every event loop ends at once (a message box or the
// authorisation dialog that is open answers as its Close command would, and
// none opened from here on waits); every loaded screen is unloaded, the
// newest first, so that each does what its unload does (the till is marked
// closed, the scanner port closed, the keyboards go); the till's outside
// programs (the AXON driver, the update agent) are ended. An open receipt is
// left open in the journal, to be resumed at the next start.
void terminaProgramma();

} // namespace orvella
