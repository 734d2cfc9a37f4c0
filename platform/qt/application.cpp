#include "application.h"

#include "settings.h"
#include "view_scale.h"

#include <text/fill.h>

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The windowing platform the command line or the environment asks for, as
// the toolkit reads them ("-platform NAME" outranks QT_QPA_PLATFORM); empty
// for the default one.
std::string chosenPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            return argv[i + 1];
    }
    return environment("QT_QPA_PLATFORM");
}

// The display platforms: X11 (the toolkit's default here) and Wayland.
bool needsDisplay(const std::string& platform)
{
    return platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
}

std::string displayName()
{
    const std::string x = environment("DISPLAY");
    return x.empty() ? environment("WAYLAND_DISPLAY") : x;
}

[[noreturn]] void noWindow(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(kNoWindowStatus);
}

// While the application object is made: the program's name, the platform
// asked for, and the toolkit's remarks held back until it is known that a
// window can be opened (a failed start is then told in one line only).
struct Start {
    std::string program;
    std::string platform;
    QtMessageHandler previous = nullptr;
    struct Remark {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };
    std::vector<Remark> remarks;
};
Start* g_start = nullptr;

void holdRemark(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The platform did not start: the toolkit would abort after this.
        const std::string& platform = g_start->platform;
        if (!needsDisplay(platform))
            noWindow(fill(kPlatformFailed, {g_start->program, platform}));
        const std::string display = displayName();
        noWindow(display.empty() ? fill(kNoDisplay, {g_start->program})
                                 : fill(kDisplayUnavailable, {g_start->program, display}));
    }
    g_start->remarks.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::unique_ptr<QApplication> startApplication(std::string_view program, int& argc, char** argv)
{
    Start start{std::string(program), chosenPlatform(argc, argv), nullptr, {}};
    if (needsDisplay(start.platform) && displayName().empty())
        noWindow(fill(kNoDisplay, {start.program}));

    view::startAtRememberedScale(program);
    g_start = &start;
    start.previous = qInstallMessageHandler(holdRemark);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The settings of every program of the project lie under one name.
    QCoreApplication::setOrganizationName(QString::fromUtf8(settings::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())));
    qInstallMessageHandler(start.previous);
    g_start = nullptr;
    for (const Start::Remark& r : start.remarks) {
        const auto text = [](const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
        const QMessageLogContext context(text(r.file), r.line, text(r.function), text(r.category));
        start.previous(r.type, context, r.text);
    }
    return application;
}

}  // namespace platform
