// An empty Qt Quick window of the game's size: the floor that the game's start is measured against.
#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { qInfo("first frame"); },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
