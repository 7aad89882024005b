#include "upload/credentials.h"

#include "upload/password_scrambler.h"
#include "upload/utf8_text.h"
#include "upload/value_store.h"

namespace orvan::upload {

namespace {

const std::string kStoreUserName = "StoreUserName";
const std::string kStorePassword = "StorePassword";
const std::string kUserName = "FTPUserName";
const std::string kPassword = "FTPUserPassword2";

constexpr int kMissingBoth = 33014;
constexpr int kMissingPassword = 33015;
constexpr int kMissingUserName = 33016;

// The scrambled password is a string of arbitrary bytes, but the settings hold UTF-8 text: it is
// kept with each byte as the character of that number.
std::string storedPassword(const std::string& stored)
{
    if (stored.empty() || stored.front() != '\n')
        return stored; // an old plain value, shown as it is
    const auto bytes = utf8ToBytes(stored);
    if (!bytes)
        return {};
    std::string plain = PasswordScrambler::Unscramble(*bytes);
    // Values written in an 8-bit code page come back as bytes that are not UTF-8.
    return isValidUtf8(plain) ? plain : bytesToUtf8(plain);
}

} // namespace

Credentials LoadCredentials(const ValueStore& store)
{
    Credentials credentials;
    credentials.storeUserName = store.readNumber(kStoreUserName, 0) != 0;
    credentials.storePassword = store.readNumber(kStorePassword, 0) != 0;
    if (credentials.storeUserName)
        credentials.userName = store.readString(kUserName);
    if (credentials.storePassword)
        credentials.password = storedPassword(store.readString(kPassword));
    return credentials;
}

Credentials SaveCredentials(ValueStore& store, const Credentials& typed, PasswordScrambler& scrambler)
{
    Credentials saved = typed;
    saved.userName = lowerCaseUtf8(typed.userName);
    saved.password = lowerCaseUtf8(typed.password);
    store.writeNumber(kStoreUserName, saved.storeUserName ? 1 : 0);
    store.writeNumber(kStorePassword, saved.storePassword ? 1 : 0);
    store.writeString(kUserName, saved.storeUserName ? saved.userName : std::string());
    store.writeString(
        kPassword, saved.storePassword ? bytesToUtf8(scrambler.Scramble(saved.password)) : std::string());
    return saved;
}

std::optional<CredentialProblem> checkCredentials(const Credentials& credentials)
{
    using Field = CredentialProblem::Field;
    if (credentials.userName.empty() && credentials.password.empty())
        return CredentialProblem { kMissingBoth, Field::UserName };
    if (credentials.userName.empty())
        return CredentialProblem { kMissingUserName, Field::UserName };
    if (credentials.password.empty())
        return CredentialProblem { kMissingPassword, Field::Password };
    return std::nullopt;
}

} // namespace orvan::upload
