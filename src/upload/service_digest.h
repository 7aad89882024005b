#pragma once

#include <string>
#include <string_view>

namespace orvan::upload {

// The digest the photo service expects for the user name and password in its addresses: MD5 of
// the text's bytes with bytes 0<->5 and 2<->10 exchanged, as 32 lower-case hex digits. The bytes
// are the Windows-1252 form of the UTF-8 text where every character has a code there (as the
// service's other clients send them, so "müller" signs in from everywhere), else the UTF-8 bytes.
// Empty only when the crypto library fails.
std::string ServiceDigest(std::string_view text);

} // namespace orvan::upload
