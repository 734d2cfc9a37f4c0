// main() of the monkey test programs: GoogleTest inside a MonkeyApplication,
// with Qt's messages judged while a monkey runs.
#include "monkey.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void judgeMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    using platform::testing::Monkey;
    if (Monkey::running()) {
        switch (type) {
        case QtDebugMsg:
        case QtInfoMsg: return;
        case QtWarningMsg: Monkey::reportWarning(text); return;
        case QtCriticalMsg: Monkey::reportFault(QStringLiteral("critical message: ") + text); return;
        case QtFatalMsg:
            std::fprintf(stderr, "\nmonkey: FATAL message: %s\n", text.toUtf8().constData());
            Monkey::printContext();
            break;
        }
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    g_previousHandler = qInstallMessageHandler(judgeMessage);
    platform::testing::MonkeyApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // a language the monkey picks is not the user's
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
