#pragma once
// TipoPorta: the printer type, utenti.tipoporta, held in
// ImpostazioniCassa.tipoporta (one character). A caller tests the type once per
// printer writer and does nothing for a type that has no writer.

#include <QString>
#include <QVariant>

namespace orvella::records::TipoPorta {

inline constexpr const char* customSeriale = "1"; // XON/XOFF CUSTOM on a serial port
inline constexpr const char* epsonFp81 = "2";     // EPSON FP81: nothing is sent
inline constexpr const char* axon = "3";          // AXON: the driver's command file
inline constexpr const char* xonxoff = "4";       // plain XON/XOFF on a serial port

// The type read from the field utenti.tipoporta: a Null field reads as "1".
QString daCampo(const QVariant& campo);

} // namespace orvella::records::TipoPorta
