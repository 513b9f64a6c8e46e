#pragma once
// The printer type in a test's messages (SCOPED_TRACE, a failed EXPECT_EQ):
// its stored character, "3" for AXON, "" for blank.

#include "core/records/printer_type.h"

#include <ostream>

namespace orvella::records {

inline std::ostream& operator<<(std::ostream& os, TipoPorta tipo) {
    return os << '"' << testoTipoPorta(tipo).toStdString() << '"';
}

} // namespace orvella::records
