#pragma once

#include <optional>
#include <string>

namespace orvan::upload {

class PasswordScrambler;
class ValueStore;

// The service account as the transfer panel holds it, and whether each part is kept.
struct Credentials {
    std::string userName;
    std::string password;
    bool storeUserName = false;
    bool storePassword = false;
};

// Fills the panel's fields from the settings; a stored password that does not unscramble gives
// an empty password (the start check then asks for it).
Credentials LoadCredentials(const ValueStore& store);

// Lower-cases both texts (they are used that way for the transfer too), writes the four settings
// values and returns the lower-cased credentials.
Credentials SaveCredentials(ValueStore& store, const Credentials& typed, PasswordScrambler& scrambler);

// What is missing before a transfer may start: the message number and which field gets the focus.
struct CredentialProblem {
    enum class Field { UserName, Password };
    int message;
    Field focus;
};
std::optional<CredentialProblem> checkCredentials(const Credentials& credentials);

} // namespace orvan::upload
