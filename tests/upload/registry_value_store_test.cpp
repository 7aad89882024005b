/*
 * Checks that credentials written through one RegistryValueStore come back through a new store,
 * which can only read them from the settings file. ORVAN_CONFIG_DIR points at a temporary folder
 * during the test and is cleared at the end. The passwords are chosen so that their scrambled
 * forms hold awkward bytes.
 */
#include "app/registry_value_store.h"

#include "support/temporary_folder.h"
#include "upload/credentials.h"
#include "upload/password_scrambler.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {

TEST(RegistryValueStore, CredentialsSurviveTheSettingsFile)
{
    const orvan::test_support::TemporaryFolder folder;
    ASSERT_TRUE(folder.valid());
    ::setenv("ORVAN_CONFIG_DIR", folder.path().c_str(), 1);

    // Passwords whose scrambled form holds a line feed, a zero byte (a space at position 33) and
    // bytes above 127.
    const std::string passwords[] = { "geheim", std::string(33, 'a') + " b", "märz€", std::string(40, 'z') };
    for (const std::string& password : passwords) {
        SCOPED_TRACE(password);
        orvan::app::RegistryValueStore store;
        orvan::upload::PasswordScrambler scrambler;
        orvan::upload::SaveCredentials(store, { "Anna", password, true, true }, scrambler);
        // A fresh store is passed here, so the password must come back through the file. The
        // account name comes back lower-cased, as the next check shows.
        const auto loaded = orvan::upload::LoadCredentials(orvan::app::RegistryValueStore());
        EXPECT_EQ(loaded.userName, "anna");
        EXPECT_EQ(loaded.password, password);
        EXPECT_TRUE(loaded.storePassword);
    }

    orvan::app::RegistryValueStore store;
    // A name that was never written yields the given default for numbers and an empty text for
    // strings.
    EXPECT_EQ(store.readNumber("NotThere", 7u), 7u);
    EXPECT_EQ(store.readString("NotThere"), "");
    ::unsetenv("ORVAN_CONFIG_DIR");
}

} // namespace
