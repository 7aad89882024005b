/*
 * Converts camera date text and file times into DateTime values. ParseExifDate scans the text with
 * ReadInt and Expect, range-checks day, month and year, then normalises the result through
 * std::chrono so that overflowing days or hours roll forward. File times come from statx birth
 * time or last_write_time and are turned into local time with localtime_r. EarlierTime picks the
 * earlier of two optional times.
 */
#include "exif/exif_date.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>

namespace orvan::exif {

namespace {

std::optional<DateTime> LocalFromSeconds(std::time_t seconds)
{
    std::tm local {};
    if (localtime_r(&seconds, &local) == nullptr)
        return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0.
    return DateTime { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec };
}

// Reads a decimal number the way scanf's %d does (leading white space, an optional sign), but
// saturates instead of overflowing.
bool ReadInt(std::string_view text, std::size_t& pos, int& value)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    const std::size_t first = pos;
    long long number = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        // Past INT_MAX, further digits are consumed but no longer added, so "99999999999" reads as
        // INT_MAX; a minus sign gives -INT_MAX.
        if (number <= std::numeric_limits<int>::max())
            number = number * 10 + (text[pos] - '0');
    }
    // No digits means failure, with pos left after any space and sign already skipped.
    if (pos == first)
        return false;
    if (number > std::numeric_limits<int>::max())
        number = std::numeric_limits<int>::max();
    value = static_cast<int>(negative ? -number : number);
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char wanted)
{
    if (pos >= text.size() || text[pos] != wanted)
        return false;
    ++pos;
    return true;
}

} // namespace

std::optional<DateTime> ParseExifDate(std::string_view text)
{
    DateTime read;
    std::size_t pos = 0;
    // No Expect stands between day and hour: the space there is skipped by the next ReadInt, which
    // also lets a sign through.
    const bool complete = ReadInt(text, pos, read.year) && Expect(text, pos, ':')
        && ReadInt(text, pos, read.month) && Expect(text, pos, ':') && ReadInt(text, pos, read.day)
        && ReadInt(text, pos, read.hour) && Expect(text, pos, ':') && ReadInt(text, pos, read.minute)
        && Expect(text, pos, ':') && ReadInt(text, pos, read.second);
    // Hours, minutes and seconds are not range-checked here; they are carried over by the
    // calculation below.
    if (!complete || read.day < 1 || read.day > 31 || read.month < 1 || read.month > 12 || read.year < 1900
        || read.year > 2038)
        return std::nullopt;

    using namespace std::chrono;
    const sys_days firstOfMonth = year { read.year } / month { static_cast<unsigned>(read.month) } / 1;
    // Day 31 of month 2 at hour 25 in a non-leap year: the first of the month plus 30 days reaches
    // the 3rd of month 3, and 25 hours more gives the 4th at 01:00. A negative minute rolls back
    // the same way.
    const sys_seconds moment = firstOfMonth + days { read.day - 1 } + hours { read.hour }
        + minutes { read.minute } + seconds { read.second };
    const sys_days day = floor<days>(moment);
    const year_month_day date { day };
    const hh_mm_ss<seconds> time { moment - day };
    return DateTime { static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()) };
}

std::optional<DateTime> LocalDateTime(std::filesystem::file_time_type time)
{
    const auto system = std::chrono::file_clock::to_sys(time);
    return LocalFromSeconds(std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system)));
}

std::optional<DateTime> FileCreationTime(const std::filesystem::path& path)
{
    struct statx status { };
    // A failed call, or a file system that reports no birth time, gives no time.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) != 0 || !(status.stx_mask & STATX_BTIME))
        return std::nullopt;
    return LocalFromSeconds(status.stx_btime.tv_sec);
}

std::optional<DateTime> FileModificationTime(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload reports a missing file without throwing.
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return LocalDateTime(modified);
}

std::optional<DateTime> EarlierTime(const std::optional<DateTime>& a, const std::optional<DateTime>& b)
{
    // When a is absent, b is returned even if it is absent too; on equal times a is kept.
    if (!a || (b && *b < *a))
        return b;
    return a;
}

} // namespace orvan::exif
