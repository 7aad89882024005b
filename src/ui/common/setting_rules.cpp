/*
 * Corrects stored and typed delay and gamma values: a value outside its range falls back to the
 * default, not to the nearest limit, so a gamma of 600 read from the store becomes 100.
 */
#include "ui/common/setting_rules.h"

#include <cmath>

namespace orvan::ui {

namespace {

constexpr int kDefaultDelay = 10;
constexpr int kMaxDelay = 10000;
constexpr int kDefaultGamma = 100;
constexpr int kMinGamma = 20;
constexpr int kMaxGamma = 500;

} // namespace

int correctedDelay(std::uint32_t stored)
{
    // A stored 0 gives 10, and so does 10001.
    return stored >= 1 && stored <= kMaxDelay ? static_cast<int>(stored) : kDefaultDelay;
}

int delayFromText(const QString& text)
{
    bool ok = false;
    const int delay = text.trimmed().toInt(&ok);
    return ok && delay >= 1 ? delay : kDefaultDelay;
}

int correctedGamma(std::uint32_t stored)
{
    return stored >= kMinGamma && stored <= kMaxGamma ? static_cast<int>(stored) : kDefaultGamma;
}

int gammaFromText(const QString& text)
{
    bool ok = false;
    const double gamma = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(gamma))
        return kDefaultGamma;
    // A tiny allowance keeps "2.555" at 255 although 2.555 * 100 is 255.4999... in binary.
    const double scaled = std::trunc(gamma * 100.0 + 1e-9);
    // The range is checked after truncation: "0.199" scales to 19 and falls back to 100, while
    // "5.009" scales to 500 and stays.
    if (scaled < kMinGamma || scaled > kMaxGamma)
        return kDefaultGamma;
    return static_cast<int>(scaled);
}

QString gammaText(int gamma)
{
    // Always two decimals, so 255 shows as "2.55".
    return QString::number(gamma * 0.01, 'f', 2);
}

} // namespace orvan::ui
