#include "upload/service_digest.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceDigest, Md5WithBytesExchanged)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        { "", "001d09d98fd4b204e9808c98ecf8427e" }, // plain MD5 d41d8cd98f00b204e9800998ecf8427e
        { "anna", "010f0a38ffa75afaa9ab9eacabee2e13" },
        { "geheim", "e66356a013e882faf61f6ece1cb1ab5c" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(orvan::upload::ServiceDigest(c.text), c.digest);
    }
}

// Accounts made on the service's other clients were digested over Windows-1252 bytes; a
// character that code page lacks leaves the whole text in UTF-8.
TEST(ServiceDigest, TakesWindows1252BytesWhereTheCodePageHoldsEveryCharacter)
{
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        { "m\xc3\xbcller", "600cd0b6eeb5b53230073343c0c57f8c" }, // over "m\xfcller"
        { "b\xc3\xa4r", "7c921dc429dfcacae1c97e90351c0e9d" },
        { "stra\xc3\x9f"
          "e",
            "956c7bd302ae05b4afe750d592a7bdb2" }, // over "stra\xdf" "e"
        { "\xe2\x82\xac"
          "uro",
            "073be4a413205e7675816dbe9354295b" }, // the euro sign is 0x80 there
        { "\xc5\x82ukasz", "2a495c65694f4e50ba6f886e14fe85c4" }, // no code for U+0142: UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(orvan::upload::ServiceDigest(c.text), c.digest);
    }
}

} // namespace
