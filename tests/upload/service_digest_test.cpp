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
        { "b\xc3\xa4r", "4a921e5e9189181b1dbcfeb551676808" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(orvan::upload::ServiceDigest(c.text), c.digest);
    }
}

} // namespace
