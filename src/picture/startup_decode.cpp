#include "picture/startup_decode.h"

#include <filesystem>
#include <future>
#include <vector>

namespace orvan::picture::startup_decode {

namespace {

struct Started {
    std::string path;
    DisplayDecodeSettings settings;
    std::future<std::optional<DecodedForDisplay>> decoded;
};

std::optional<Started>& started()
{
    static std::optional<Started> value;
    return value;
}

std::vector<std::future<std::optional<DecodedForDisplay>>>& abandoned()
{
    static std::vector<std::future<std::optional<DecodedForDisplay>>> value;
    return value;
}

// The window may name the file another way ("folder//a.jpg", "./a.jpg") than the start did.
bool sameFile(const std::string& a, const std::string& b)
{
    return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

} // namespace

void start(const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter)
{
    started() = Started { path, settings,
        std::async(std::launch::async, [path, settings, formatter = std::move(formatter)] {
            return Picture::decodeForDisplay(path, settings, formatter);
        }) };
}

bool has(const std::string& path)
{
    return started() && sameFile(started()->path, path);
}

std::optional<DecodedForDisplay> take(const std::string& path, const DisplayDecodeSettings& settings)
{
    if (!has(path))
        return std::nullopt;
    Started taken = std::move(*started());
    started().reset();
    if (!(taken.settings == settings)) {
        // Not waited for now: the decode ends on its own and is dropped at exit.
        abandoned().push_back(std::move(taken.decoded));
        return std::nullopt;
    }
    return taken.decoded.get();
}

} // namespace orvan::picture::startup_decode
