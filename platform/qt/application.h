// The start of a windowed program: its application object, or one line
// saying why no window can be opened.
#pragma once

#include <QApplication>

#include <memory>
#include <string_view>

namespace platform {

// Why no window can be opened, on standard error: "%1" the program's name,
// "%2" the display or the windowing platform.
inline constexpr const char* kNoDisplay =
    "%1: окно открыть негде: не задан дисплей (переменная DISPLAY или WAYLAND_DISPLAY).";
inline constexpr const char* kDisplayUnavailable = "%1: окно открыть негде: дисплей «%2» недоступен.";
inline constexpr const char* kPlatformFailed = "%1: окно открыть негде: графическая платформа «%2» не запустилась.";

// The exit status of a windowed program that could not open its window.
inline constexpr int kNoWindowStatus = 1;

// Makes the program's application object.  When no window can be opened
// (no display is set for the default windowing platform, or the platform
// does not start) it prints the reason in one line on standard error and
// ends the program with kNoWindowStatus, where the toolkit would abort with
// its own English text.  A platform asked for by QT_QPA_PLATFORM or
// -platform (offscreen for tests) is used as the toolkit would.
std::unique_ptr<QApplication> startApplication(std::string_view program, int& argc, char** argv);

}  // namespace platform
