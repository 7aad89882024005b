/*
 * Checks how credentials are saved to and loaded from a ValueStore, held here in a MapValueStore.
 * Saving lower-cases both texts, records the two keep flags as numbers, and writes the password
 * through a PasswordScrambler only when it is kept. Loading reads the same names back and must
 * accept plain, scrambled and 8-bit code page password forms. The start checks and the UTF-8
 * helpers that saving relies on are tested alongside.
 */
#include "upload/credentials.h"

#include "map_value_store.h"
#include "upload/password_scrambler.h"
#include "upload/utf8_text.h"

#include <gtest/gtest.h>

using namespace orvan::upload;
using orvan::upload::testing::MapValueStore;

namespace {

Credentials typed(std::string user, std::string password, bool keepUser, bool keepPassword)
{
    // Field order: user name, password, keep user name, keep password.
    return Credentials { std::move(user), std::move(password), keepUser, keepPassword };
}

TEST(Credentials, SavedTextsAreLowerCasedAndReadBack)
{
    struct Case {
        const char* name;
        Credentials typed;
        std::string user; // as loaded afterwards
        std::string password;
    };
    const Case cases[] = {
        { "both kept", typed("Anna.Berg", "GeHeim", true, true), "anna.berg", "geheim" },
        { "umlauts", typed("JÖRG", "MÄRZ€Ü", true, true), "jörg", "märz€ü" },
        { "forty characters", typed("x", std::string(40, 'P'), true, true), "x", std::string(40, 'p') },
        { "nothing kept", typed("Anna", "geheim", false, false), "", "" },
        { "only the name kept", typed("Anna", "geheim", true, false), "anna", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapValueStore store;
        // Old values are seeded so that the cases keeping nothing show that saving replaces them
        // with empty text.
        store.strings["FTPUserName"] = "old";
        store.strings["FTPUserPassword2"] = "old";
        PasswordScrambler scrambler(5);
        const Credentials saved = SaveCredentials(store, c.typed, scrambler);
        EXPECT_EQ(saved.userName, lowerCaseUtf8(c.typed.userName));
        EXPECT_EQ(saved.password, lowerCaseUtf8(c.typed.password));
        EXPECT_EQ(store.numbers["StoreUserName"], c.typed.storeUserName ? 1u : 0u);
        EXPECT_EQ(store.numbers["StorePassword"], c.typed.storePassword ? 1u : 0u);
        EXPECT_EQ(store.strings["FTPUserName"], c.user);
        EXPECT_TRUE(isValidUtf8(store.strings["FTPUserPassword2"]));
        // The password text is empty exactly when the password is not kept; kept passwords are
        // scrambled yet remain valid UTF-8.
        EXPECT_EQ(store.strings["FTPUserPassword2"].empty(), !c.typed.storePassword);

        const Credentials loaded = LoadCredentials(store);
        EXPECT_EQ(loaded.userName, c.user);
        EXPECT_EQ(loaded.password, c.password);
        EXPECT_EQ(loaded.storeUserName, c.typed.storeUserName);
        EXPECT_EQ(loaded.storePassword, c.typed.storePassword);
    }
}

TEST(Credentials, EmptyPasswordIsStoredAsEmptyText)
{
    MapValueStore store;
    PasswordScrambler scrambler(5);
    SaveCredentials(store, typed("anna", "", true, true), scrambler);
    // An empty password is kept as empty text, while the flag still says it is stored.
    EXPECT_EQ(store.strings.at("FTPUserPassword2"), "");
    EXPECT_EQ(store.numbers.at("StorePassword"), 1u);
}

TEST(Credentials, StoredPasswordForms)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string expected;
    };
    // "ü" of an 8-bit code page (0xFC) scrambles to 0x03 at position 0.
    std::string codePage = "\n\x03"
                           "0f";
    // Old layout of a one-character password: mark, one scrambled byte, "0f", then 19 filler
    // groups to reach 20.
    for (int i = 0; i < 19; ++i)
        codePage += "1b ";
    // Literals are split after hex escapes, so following hex digits such as "0f" stay separate
    // characters. The code page case must come back as the two UTF-8 bytes of "ü".
    const Case cases[] = {
        { "plain value kept as typed", "Plain Wort", "Plain Wort" },
        { "scrambled with a character beyond one byte",
            "\n\xe2\x82\xac"
            "0f",
            "" },
        { "does not unscramble", "\nzz", "" },
        { "8-bit code page value", codePage, "\xc3\xbc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapValueStore store;
        store.numbers["StorePassword"] = 1;
        store.strings["FTPUserPassword2"] = c.stored;
        // StorePassword is set in every case, so only the stored form decides the result.
        EXPECT_EQ(LoadCredentials(store).password, c.expected);
    }
}

TEST(Credentials, StartChecks)
{
    struct Case {
        const char* user;
        const char* password;
        int message; // 0: may start
        CredentialProblem::Field focus;
    };
    using Field = CredentialProblem::Field;
    // An empty user name is reported with focus on that field whatever the password is; an empty
    // password alone moves focus to the password field.
    const Case cases[] = {
        { "", "", 33014, Field::UserName },
        { "", "pw", 33016, Field::UserName },
        { "anna", "", 33015, Field::Password },
        { "anna", "pw", 0, Field::UserName },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto problem = checkCredentials(typed(c.user, c.password, false, false));
        // A problem exists exactly when a message is expected, and its focus is checked only then.
        ASSERT_EQ(problem.has_value(), c.message != 0);
        if (problem) {
            EXPECT_EQ(problem->message, c.message);
            EXPECT_EQ(problem->focus, c.focus);
        }
    }
}

TEST(Utf8Text, LowerCaseKeepsBytesItCannotRead)
{
    EXPECT_EQ(lowerCaseUtf8("ÄÖÜ ABC ÉÈ Ω"), "äöü abc éè ω");
    // The literal is split so that "B" is not read into the "\xff" escape, and the length 4 is
    // given explicitly. The byte \xff and the lone \xc3 are kept, while the letters around them
    // are lowered.
    EXPECT_EQ(lowerCaseUtf8(std::string("A\xff"
                                        "B\xc3",
                  4)),
        std::string("a\xff"
                    "b\xc3",
            4));
    // The explicit length keeps the leading NUL, where a constructor taking only a char pointer
    // would stop. Every byte from 0x00 to 0xff shown here must survive the round trip through
    // UTF-8.
    EXPECT_EQ(
        utf8ToBytes(bytesToUtf8(std::string("\x00\x7f\x80\xff", 4))), std::string("\x00\x7f\x80\xff", 4));
    // "€" needs more than one byte, so it has no byte form.
    EXPECT_FALSE(utf8ToBytes("€").has_value());
    EXPECT_FALSE(isValidUtf8("\xc0\xaf")); // overlong "/"
}

} // namespace
