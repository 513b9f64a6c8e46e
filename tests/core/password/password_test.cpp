/*
 * Checks how passwords are hashed and compared. hashDi makes two hashes of one text: verificaLogin
 * compares the ten-character form, verificaIntera the whole text. Both return whether the password
 * matches and whether the stored value should be written again.
 */
#include "core/password/password.h"

#include <gtest/gtest.h>

using namespace orvella::password;

TEST(Password, LoginFormCutsAndPadsToTen) {
    EXPECT_EQ(formaLogin("1234"), QStringLiteral("1234      "));
    EXPECT_EQ(formaLogin("123456789012"), QStringLiteral("1234567890"));
}

TEST(Password, HashedLoginComparesTheFirstTenCharacters) {
    const Hash h = hashDi("123456789012");
    EXPECT_TRUE(eHash(h.login));
    EXPECT_FALSE(h.login.contains("1234"));
    // The last two digits of "123456789099" differ from the hashed password, but they lie beyond
    // the tenth and do not count. Nine digits are padded with a blank and fail.
    struct Caso {
        const char* digitato;
        bool valida;
    } casi[] = {{"1234567890", true},
                {"123456789099", true},
                {"123456789", false},
                {"", false},
                {"1234567891", false}};
    for (const auto& c : casi) {
        EXPECT_EQ(verificaLogin(h.login, c.digitato).valida, c.valida) << c.digitato;
        EXPECT_FALSE(verificaLogin(h.login, c.digitato).daRiscrivere);
    }
}

TEST(Password, WholeTextCheckIsExactAndCaseSensitive) {
    const Hash h = hashDi("Abc123");
    EXPECT_TRUE(verificaIntera(h.intera, h.login, "Abc123").valida);
    EXPECT_FALSE(verificaIntera(h.intera, h.login, "abc123").valida);
    EXPECT_FALSE(verificaIntera(h.intera, h.login, "Abc123 ").valida);
    EXPECT_FALSE(verificaIntera(h.intera, h.login, "").valida);
}

TEST(Password, EmptyStoredValuesNeverMatch) {
    EXPECT_FALSE(verificaLogin("", "").valida);
    // Here stored and typed text are equal, so a bare comparison would match; a blank stored value
    // must be refused before it.
    EXPECT_FALSE(verificaLogin("   ", "   ").valida);
    EXPECT_FALSE(verificaIntera("", "", "").valida);
}

TEST(Password, ClearTextFromAnOlderDatabaseMatchesOnceAndAsksForARewrite) {
    Verifica v = verificaLogin("4321", "4321");
    EXPECT_TRUE(v.valida);
    EXPECT_TRUE(v.daRiscrivere);
    EXPECT_FALSE(verificaLogin("4321", "432").valida);
    // With no whole-text hash, the login value is compared instead.
    v = verificaIntera("", "4321", "4321");
    EXPECT_TRUE(v.valida);
    EXPECT_TRUE(v.daRiscrivere);
    EXPECT_FALSE(verificaIntera("", "4321", "43210").valida);
}
