#pragma once
// Sleep: holds the program for a time, as the original's pauses did (the
// scanner read's 100 ms, the 1-second pause after the fiscal closing): the
// screen does not react meanwhile.

namespace orvella::system {

void Sleep(int millisecondi);

} // namespace orvella::system
