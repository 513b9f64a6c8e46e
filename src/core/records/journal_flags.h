#pragma once
// The journal flags of movimenti (and venmo). Each is a text of one character;
// Null means the state never happened.
//
//   bflag1  Null not annulled       "A" annulled (every line of the receipt)
//   bflag2  Null never suspended    "S" suspended   " " suspended and recalled
//   bflag3  "P" pending (every new line)   "S" closed: printed at closing,
//           annulled, or its drawer document printed

namespace orvella::records::FlagMovimenti {

inline constexpr const char* bflag1Annullato = "A";
inline constexpr const char* bflag2Sospeso = "S";
inline constexpr const char* bflag2Richiamato = " ";
inline constexpr const char* bflag3Pendente = "P";
inline constexpr const char* bflag3Chiuso = "S";

// The same states as SQL conditions on a line of movimenti, for the queries
// that select by them (a Null flag is a state that never happened).
inline constexpr const char* sqlPendente = "bflag3 = 'P'";
inline constexpr const char* sqlNeAnnullataNeSospesa =
    "(bflag1 IS NULL OR bflag1 <> 'A') AND (bflag2 IS NULL OR bflag2 <> 'S')";

} // namespace orvella::records::FlagMovimenti
