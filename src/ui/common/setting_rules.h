#pragma once

#include <QString>

#include <cstdint>

namespace orvan::ui {

// The corrections of the settings that the user types or the store holds, shared by the store and
// the settings panels.

// AutoShowDelay as read from the store: outside 1 ... 10000 seconds it is 10.
int correctedDelay(std::uint32_t stored);
// The delay as the user types it: not a whole number, or below 1, gives 10; a large number is
// kept as typed (the store corrects it when it is read again).
int delayFromText(const QString& text);

// MonitorGamma (gamma x 100) as read from the store: outside 20 ... 500 it is 100.
int correctedGamma(std::uint32_t stored);
// Gamma as the user types it ("2.555") to gamma x 100, truncated; 100 when out of range or not a
// number. A comma is no decimal point here: "1,5" is no number.
int gammaFromText(const QString& text);
// Gamma x 100 as the edit shows it: 100 as "1.00".
QString gammaText(int gamma);

} // namespace orvan::ui
