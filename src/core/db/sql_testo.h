#pragma once
// Small text helpers of the database layer: names in SQL text, case-blind
// comparison of names, cutting UTF-8 text to a number of characters, and the
// searches that ignore letter case.

#include <QString>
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

// --- searches without regard to letter case --------------------------------
// SQLite's own NOCASE, LIKE and lower() know the 26 ASCII letters only, and
// Italian texts hold accented capitals ('CAFFÈ' against 'caffè'). Every
// connection of the program therefore has the SQL function piega(x): the text
// with every capital of the Italian alphabet, the Latin-1 capitals À to Þ
// included (× aside), turned into its small letter; other characters, Null
// and numbers as they are. The text index of the articles (FTS5) folds case
// at least as widely, so what it names always includes what piega matches.
// piega is used only in the program's own statements, never in the schema:
// the database stays readable and writable by any program (the sqlite3 tool,
// chiusura.exe), which has no such function.
inline constexpr const char* funzionePiega = "piega";
std::string piegaUtf8(std::string_view testo);
// The same into `uscita`, which has room for testo.size() bytes.
void piegaUtf8(std::string_view testo, char* uscita);

// `espressione` folded: "piega(<espressione>)".
QString piegato(const QString& espressione);
// "`campo` holds the LIKE pattern of the statement's next parameter (made
// with likeLetterale from the typed `testo`), without regard to letter
// case", ESCAPE '\': the field and the pattern folded alike, or as they are
// when `testo` is all ASCII (LIKE's own folding is then the same, and
// cheaper).
QString condizioneContiene(const QString& campo, const QString& testo);

} // namespace orvella::db
