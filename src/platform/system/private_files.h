#pragma once
// The files the till makes are its user's alone: the database holds the
// operators' password hashes, the settings file the update account.
//
//   system::fileNuoviPrivati();   // at start, before any file is made

namespace orvella::system {

// Sets the process's umask so that every new file and folder is readable and
// writable by its owner only (077).
void fileNuoviPrivati();

} // namespace orvella::system
