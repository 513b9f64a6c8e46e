// The version the program was built as: the project's version in
// CMakeLists.txt, and the order of versions that the update's refusal of an
// older release follows.

#include "shell/version.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orvella::test {
namespace {

TEST(Version, IsTheProjectVersionOfTheBuild) {
    QFile cmake(QStringLiteral(ORVELLA_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    // Without a match captured(1) would be an empty string, so the assertion on hasMatch() ends
    // the test before the comparison.
    const auto trovato = QRegularExpression(R"(project\(orvella VERSION ([0-9.]+))")
                             .match(QString::fromUtf8(cmake.readAll()));
    ASSERT_TRUE(trovato.hasMatch());
    EXPECT_EQ(shell::versioneProgramma(), trovato.captured(1));
    EXPECT_TRUE(shell::versioneValida(shell::versioneProgramma()));
}

// Parts compare as numbers, so "1.0.10" comes after "1.0.9", which text order would reverse. A
// missing part counts as zero: "1.2" equals "1.2.0" and precedes "1.2.1".
TEST(Version, VersionsAreOrderedNumberByNumber) {
    struct Caso {
        const char* a;
        const char* b;
        int ordine;
    } casi[] = {
        {"1.0.1", "1.0.1", 0}, {"1.0.1", "1.0.2", -1}, {"1.0.10", "1.0.9", 1},
        {"1.2", "1.2.0", 0},   {"1.2", "1.2.1", -1},   {"2", "1.99.99", 1},
        {"1.10", "1.9", 1},    {"0.9", "1", -1},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(shell::confrontaVersioni(c.a, c.b), c.ordine) << c.a << " " << c.b;
        // The swapped pair must give the opposite sign, and 0 for equal versions.
        EXPECT_EQ(shell::confrontaVersioni(c.b, c.a), -c.ordine) << c.b << " " << c.a;
    }
    for (const char* buona : {"1", "0", "1.0.1", "10.20.30.40", "999999999"})
        EXPECT_TRUE(shell::versioneValida(buona)) << buona;
    // The edges of the accepted form: four parts pass but five fail, "0" passes but "01" fails,
    // and 999999999 passes where the ten digits of 1000000000 do not.
    for (const char* storta : {"", ".", "1.", ".1", "1..2", "01", "1.02", "1.2.3.4.5", "1a",
                               "-1", "1 ", " 1", "1000000000", "1,2", "v1"})
        EXPECT_FALSE(shell::versioneValida(storta)) << storta;
}

} // namespace
} // namespace orvella::test
