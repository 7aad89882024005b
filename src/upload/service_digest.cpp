/*
 * Computes the service's sign-in digest through OpenSSL's EVP interface, converting the text to
 * Windows-1252 first whenever that conversion succeeds.
 */
#include "upload/service_digest.h"

#include "upload/utf8_text.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <utility>

namespace orvan::upload {

namespace {

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

std::string ServiceDigest(std::string_view text)
{
    // On success the view points into codePage, which lives until the function returns; otherwise
    // it keeps the caller's UTF-8 bytes.
    const std::optional<std::string> codePage = utf8ToWindows1252(text);
    if (codePage)
        text = *codePage;
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int size = 0;
    // If any step fails, or the digest is not 16 bytes long, the function returns the empty text.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1
        || EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1
        || EVP_DigestFinal_ex(context.get(), digest.data(), &size) != 1 || size != 16)
        return {};
    std::swap(digest[0], digest[5]);
    std::swap(digest[2], digest[10]);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // The high nibble comes first, so byte 0xA5 becomes "a5".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

} // namespace orvan::upload
