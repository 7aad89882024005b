#pragma once

#include <string>
#include <vector>

namespace orvan::upload {

// Everything a session starts from, copied from the window's state when the transfer starts, so
// the worker never reads the window's transfer list.
struct UploadJob {
    std::string userName; // lower-cased
    std::string password; // lower-cased, plain
    std::vector<std::string> pending;
    std::string albumFolder; // not empty: resume into this album without signing in
    bool passive = false;
};

} // namespace orvan::upload
