#pragma once
// Small text helpers of the database layer: names in SQL text, case-blind
// comparison of names, and cutting UTF-8 text to a number of characters.

#include <string>
#include <string_view>

namespace orvella::db {

// A table or field name as a quoted SQL identifier: "società" -> "\"società\"".
std::string identificatore(std::string_view nome);

// Names compare as SQLite compares them: ASCII letters without case.
bool stessoNome(std::string_view a, std::string_view b);

// The first `caratteri` characters (code points) of a UTF-8 text.
std::string_view tagliaUtf8(std::string_view testo, int caratteri);

// The text without leading and trailing blanks (spaces, tabs, line breaks).
std::string_view senzaSpazi(std::string_view testo);

// The text after a leading keyword ("WHERE", "ORDER BY"), if it has one.
std::string_view senzaParolaIniziale(std::string_view testo, std::string_view parola);

} // namespace orvella::db
