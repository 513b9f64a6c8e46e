/*
 * Strips group and other permissions from files the process creates afterwards.
 */
#include "platform/system/private_files.h"

#include <sys/stat.h>

namespace orvella::system {

void fileNuoviPrivati() {
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace orvella::system
