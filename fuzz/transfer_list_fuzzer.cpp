// Feeds arbitrary bytes to the readers of stored upload data: the transfer list file and the
// stored password. Whatever the list reader accepts must write back and read back the same, and
// every password must survive scrambling and unscrambling.
#include "upload/password_scrambler.h"
#include "upload/transfer_list_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const auto decoded = orvan::upload::decodeTransferList(bytes, 100);
    const auto again
        = orvan::upload::decodeTransferList(orvan::upload::encodeTransferList(decoded.paths), 100);
    if (!again.complete || again.paths != decoded.paths)
        std::abort();

    orvan::upload::PasswordScrambler::Unscramble(bytes);
    if (!bytes.empty() && bytes.front() != '\n') {
        orvan::upload::PasswordScrambler scrambler(static_cast<std::uint32_t>(size));
        if (orvan::upload::PasswordScrambler::Unscramble(scrambler.Scramble(bytes)) != bytes)
            std::abort();
    }
    return 0;
}
