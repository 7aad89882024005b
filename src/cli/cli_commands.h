#pragma once

#include <string>
#include <vector>

namespace orvan::cli {

// Each command receives the words after its own name and returns the process exit code.
using Arguments = std::vector<std::string>;

int runExif(const Arguments& args);
int runDecode(const Arguments& args);
int runRotate(const Arguments& args);
int runRedEye(const Arguments& args);
int runIndex(const Arguments& args);
int runUpload(const Arguments& args);

} // namespace orvan::cli
