// The start-up benchmark's yardstick: the least a Qt Quick program does to
// show a window, on the same scene graph as the calculator's program, and
// reporting its first frame the same way. It links Qt alone. With
// --caret it also blinks a caret, the yardstick of work while idle in an
// application whose caret blinks.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

Q_LOGGING_CATEGORY(lcStartup, "quandrel.startup", QtWarningMsg)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // With --caret, a caret blinks as the calculator's does (a 2 x 16
    // bar, shown and hidden every 0.5 s): the least a window pays for that.
    const bool caret = app.arguments().contains(QStringLiteral("--caret"));
    engine.loadData(QByteArray("import QtQuick 2.15\n"
                               "import QtQuick.Window 2.15\n"
                               "Window { visible: true; width: 320; height: 528; color: \"white\"\n"
                               "  Text { anchors.centerIn: parent; text: \"0\" }\n") +
                    (caret ? "  Rectangle { id: caret; x: 20; y: 20; width: 2; height: 16; color: \"black\" }\n"
                             "  Timer { interval: 500; running: true; repeat: true;\n"
                             "          onTriggered: caret.visible = !caret.visible }\n"
                           : "") +
                    "}\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        static bool reported = false;
        if (!reported)
            qCInfo(lcStartup) << "first screen frame shown";
        reported = true;
    });
    return app.exec();
}
