#pragma once

#include <QString>

#include <initializer_list>

namespace orvan::ui {

// The numbered German text `id` as a QString, its "%s" places filled with `values` in order.
QString uiText(int id, std::initializer_list<QString> values = {});

} // namespace orvan::ui
