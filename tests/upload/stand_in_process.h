#pragma once

#include <string>
#include <vector>

namespace orvan::upload::testing {

// One of the stand-in servers under tests/tools, run as a child process on 127.0.0.1 for the
// length of a test. The server prints its port first; the process is ended with the object.
class StandInProcess {
public:
    StandInProcess(const std::string& script, const std::vector<std::string>& arguments);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    int port() const { return port_; } // 0 when the server did not come up
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int pid_ = -1;
    int port_ = 0;
};

// A loopback port that nothing listens on (taken and released at once).
int closedPort();

// Where the stand-in scripts live: ORVAN_TEST_TOOLS, else the source tree's tests/tools.
std::string toolsFolder();

// Runs a program to its end and returns its exit code; its standard output and error go to
// `output`. `environment` adds or replaces NAME=value settings.
int runProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment,
    std::string& output);

} // namespace orvan::upload::testing
