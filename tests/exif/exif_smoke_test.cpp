#include <gtest/gtest.h>

// Keeps the executable present until the library's own tests land.
TEST(ExifLibrary, Links) { SUCCEED(); }
