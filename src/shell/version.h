#pragma once
// The version the program was built as (the project's version in
// CMakeLists.txt), and the rule that orders versions: numbers joined by dots,
// compared number by number, a missing number counting as 0
// ("1.2" = "1.2.0" < "1.2.1" < "1.10").

#include <QString>

namespace orvella::shell {

// The version of this build, e.g. "1.1.0".
QString versioneProgramma();

// Whether `testo` is a version: one to four numbers of at most nine digits,
// joined by dots, none with a leading zero but 0 itself.
bool versioneValida(const QString& testo);

// Negative when `a` comes before `b`, zero when they are the same version,
// positive when `a` is newer. Both must be valid versions.
int confrontaVersioni(const QString& a, const QString& b);

} // namespace orvella::shell
