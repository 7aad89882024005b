#include <gtest/gtest.h>

// Keeps the executable present until the library's own tests land.
TEST(OperationsLibrary, Links) { SUCCEED(); }
