#include "app/game.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

namespace {

QtMessageHandler printMessage = nullptr;

void failOnFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category;
    const bool fromViews = message.contains("qrc:") || category == "qml" || category == "velqora.stage";
    if (type == QtCriticalMsg || (type == QtWarningMsg && fromViews))
        ADD_FAILURE() << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("VELQORA_TEST_ON_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The threaded loop would drive animations by its own clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Test processes would race for the cache files of QML that was not precompiled.
    qputenv("QML_DISK_CACHE_PATH", "/dev/null");
    QStandardPaths::setTestModeEnabled(true);

    app::Game::prepareProcess();
    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnFaults);
    return RUN_ALL_TESTS();
}
