/*
 * Blocks the calling thread; zero or a negative time returns at once.
 */
#include "platform/system/sleep.h"

#include <chrono>
#include <thread>

namespace orvella::system {

void Sleep(int millisecondi) {
    if (millisecondi > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(millisecondi));
    }
}

} // namespace orvella::system
