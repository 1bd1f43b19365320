#include "host/ProgramEntry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QUrl>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "host/AppUpdateManager.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelShell.h"
#include "host/QuitOnSignal.h"
#include "host/ScreenPicture.h"
#include "host/SingleApplication.h"
#include "runtime/Singleton.h"

QString QdChooseUiLanguage(const QStringList& uiLanguages) {
    static const QStringList known = {"es", "en", "de", "fi", "fr"};
    for (QString entry : uiLanguages) {
        entry = entry.section('_', 0, 0).section('-', 0, 0);
        if (known.contains(entry)) return entry;
    }
    return "en";
}

void QdSetShellContext(QQmlContext* context, Quandrel* application, QObject* dataObject) {
    ScreenPicture::RegisterType();
    auto* data = qobject_cast<QuandrelData*>(dataObject);
    context->setContextProperty("qObjApp", application);
    context->setContextProperty("qObjData", dataObject);
    context->setContextProperty("workDir", QUrl::fromLocalFile(QCoreApplication::applicationDirPath()));
    context->setContextProperty("dp", data ? data->dp() : 1.0);
    context->setContextProperty("ImageDir", data ? data->imageDir() : QString());
    context->setContextProperty("isPhone", data ? data->isPhone() : false);
    context->setContextProperty("sp", data ? data->sp() : 1.0);
}

void QdChooseSceneGraph() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")) return;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Nothing then draws with OpenGL, but the X platform would still load
    // the system's GL driver when it starts (with a software rasteriser,
    // about 50 MB resident): it is told not to, unless a GL integration is
    // asked for.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The windows' repaints reach the X server in the connection's stream,
    // not through shared memory: before it paints over a part it handed
    // over that way, the X platform waits for a round trip to the server,
    // which at every blink of the caret wakes both the desktop thread and
    // the X event thread; sending a blink's few kilobytes costs less. The
    // pixels shown are the same.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void QdShareHeapsFromNow() {
#if defined(__GLIBC__)
    // The limit counts from the first thread that asks for a heap after
    // it is set; the heaps taken until then stay with their threads.
    mallopt(M_ARENA_MAX, 1);
#endif
}

int QuandrelMain(int argc, char** argv) {
    // Started as the update check's helper: that check and nothing else.
    if (argc > 1 && std::strcmp(argv[1], AppUpdateManager::kHelperArgument) == 0)
        return AppUpdateManager::RunHelper(argc, argv);
    QdChooseSceneGraph();
    auto* app = new SingleApplication(argc, argv, "Quandrel");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (app->isRunning()) {
        app->sendMessage(app->lastMessage());
        delete app;
        return 0;
    }

    QdQuitOnTerminateSignal(app);
    AppUpdateManager::SetHelperProgram(QCoreApplication::applicationFilePath());
    auto* translator = new QTranslator;
    translator->load(":/language/language_" + QdChooseUiLanguage(QLocale::system().uiLanguages()));
    QCoreApplication::installTranslator(translator);

    auto* shell = new QuandrelShell;
    // Without its window the program could never be closed: it stops at once.
    const bool shown = shell->Start();

    // A signal during the start (its dialogs run before the main loop) ends
    // the program here; one that comes later quits the main loop.
    int exitCode = 0;
    if (!QdTerminationRequested())
        exitCode = shown ? app->exec() : 1;

    if (!shell->ShutDown()) {
        // The calculator thread still runs: the objects it uses are not
        // taken from under it. The window settings are saved by now.
        qWarning("The calculator did not stop; the program ends without tidying up");
        std::_Exit(exitCode);
    }
    delete shell;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QdDestroySingletons();
    delete app;
    return exitCode;
}
