#pragma once

#include <string>
#include <string_view>

namespace orvan::upload {

// The digest the photo service expects for the user name and password in its addresses: MD5 of
// the text's bytes with bytes 0<->5 and 2<->10 exchanged, as 32 lower-case hex digits. Empty only
// when the crypto library fails.
std::string ServiceDigest(std::string_view text);

} // namespace orvan::upload
