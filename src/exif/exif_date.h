#pragma once

#include "exif/date_formatter.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvan::exif {

// Reads a camera date "YYYY:MM:DD hh:mm:ss". Accepted when day is 1-31, month 1-12 and year
// 1900-2038; the result is a proper calendar time (a day 31 in a short month or an hour of 24 or
// more carries over into the following days).
std::optional<DateTime> ParseExifDate(std::string_view text);

// The local calendar time of a file time.
std::optional<DateTime> LocalDateTime(std::filesystem::file_time_type time);

// The local creation (birth) time of a file, where its file system records one.
std::optional<DateTime> FileCreationTime(const std::filesystem::path& path);
// The local modification time of a file.
std::optional<DateTime> FileModificationTime(const std::filesystem::path& path);
// The earlier of the known times: a file's date.
std::optional<DateTime> EarlierTime(const std::optional<DateTime>& a, const std::optional<DateTime>& b);

} // namespace orvan::exif
