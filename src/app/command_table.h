#pragma once

#include <QString>

#include <span>

namespace orvan::app {

// One row per frame command: its number (also the number of its text), its keys ("; " between
// two) and its toolbar image (-1: not on the toolbar). Whether it is enabled or checked is decided by
// command_rules.h.
struct CommandSpec {
    int id;
    const char* shortcut;
    int image;
    bool checkable;
};

std::span<const CommandSpec> commandTable();
const CommandSpec* findCommand(int id);

// The toolbar's left-to-right order; 0 stands for a separator. The first tree button and the
// stop-slide-show button are left out: they only ever replace their neighbours' images.
std::span<const int> toolbarLayout();

// Tooltip of a command or control: its numbered text without the leading line break; no tooltip
// for a single blank. The transfer command says it will soon be available until the page view
// has warmed up.
QString tooltipFor(int id, bool htmlViewReady);

} // namespace orvan::app
