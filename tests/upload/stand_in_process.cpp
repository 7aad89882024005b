/*
 * Runs helper programs as child processes whose standard output goes into a pipe. StandInProcess
 * starts a Python script from toolsFolder(), waits up to 20 s for a first line "PORT n", and
 * stores n as the port. Its destructor ends the child with SIGTERM and reaps it. runProgram uses
 * the same spawn but keeps all output, standard error included, until the child closes it, then
 * returns the exit code. closedPort finds a loopback port with no listener.
 */
#include "stand_in_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvan::upload::testing {

namespace {

// The system's interpreter carries the distribution's FTP server module; a user's own python3
// on PATH may not.
std::string python()
{
    return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

// The pointers point into the strings' own buffers, so `words` must outlive the result and stay
// unchanged. The closing null pointer is the end mark that execvpe requires.
std::vector<char*> argv(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a child with its standard output on a pipe; returns the pid and the read end. Everything
// the child needs is prepared before the fork, so it only calls async-signal-safe functions.
int spawn(std::vector<std::string> command, const std::vector<std::string>& extraEnvironment, bool withErrors,
    int& readEnd)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string setting = *entry;
        // The name keeps its '=', so "HOME=/tmp" among the extras drops only an inherited "HOME=…"
        // entry, not one such as "HOMEDIR=…".
        const std::string name = setting.substr(0, setting.find('=') + 1);
        const bool replaced = std::any_of(extraEnvironment.begin(), extraEnvironment.end(),
            [&name](const std::string& extra) { return extra.rfind(name, 0) == 0; });
        if (!replaced)
            environment.push_back(setting);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    auto words = argv(command);
    auto settings = argv(environment);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    // In the child, the pipe's write end replaces standard output, and standard error too when
    // asked. If exec fails, the child leaves with code 127. The parent closes its write end so
    // that a read sees end of file once the child's copies are closed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        if (withErrors)
            ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execvpe(words[0], words.data(), settings.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    readEnd = pipeEnds[0];
    return pid;
}

} // namespace

StandInProcess::StandInProcess(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command { python(), toolsFolder() + "/" + script };
    command.insert(command.end(), arguments.begin(), arguments.end());
    int readEnd = -1;
    pid_ = spawn(command, {}, false, readEnd);
    if (pid_ <= 0)
        return;
    std::string firstLine;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polling in 200 ms steps keeps the 20 s deadline checked. A read of zero or an error means
    // the child closed its output or exited, and the port then stays 0.
    while (firstLine.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd wait { readEnd, POLLIN, 0 };
        if (::poll(&wait, 1, 200) <= 0)
            continue;
        char chunk[64];
        const ssize_t got = ::read(readEnd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        firstLine.append(chunk, static_cast<size_t>(got));
    }
    ::close(readEnd);
    // Only a first chunk that starts with "PORT " sets the port; anything else leaves it 0.
    if (firstLine.rfind("PORT ", 0) == 0)
        port_ = std::atoi(firstLine.c_str() + 5);
}

StandInProcess::~StandInProcess()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

int closedPort()
{
    // The zeroed address asks for port 0, so bind takes any free loopback port and getsockname
    // reports which one. Closing the socket releases the port again. If bind fails, 0 is returned.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

std::string toolsFolder()
{
    const char* configured = std::getenv("ORVAN_TEST_TOOLS");
    // An empty ORVAN_TEST_TOOLS counts as unset.
    return configured && *configured ? configured : ORVAN_TEST_TOOLS_DIR;
}

int runProgram(
    const std::vector<std::string>& command, const std::vector<std::string>& environment, std::string& output)
{
    int readEnd = -1;
    const pid_t pid = spawn(command, environment, true, readEnd);
    if (pid <= 0)
        return -1;
    char chunk[4096];
    ssize_t got = 0;
    // Reads until end of file and retries a read interrupted by a signal. Output that arrives
    // before a failed read is kept.
    while ((got = ::read(readEnd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            output.append(chunk, static_cast<size_t>(got));
    }
    ::close(readEnd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, the same as a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace orvan::upload::testing
