#include "host/QuandrelShell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <vector>

#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/CalculatorThreadPort.h"
#include "host/ProgramEntry.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHelp.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuitOnSignal.h"
#include "host/ScreenPicture.h"
#include "host/SingleApplication.h"
#include "host/StartUpFonts.h"
#include "host/StartUpWrites.h"
#include "host/ThreadHeap.h"
#include "runtime/Singleton.h"

namespace {
// How long the shut-down waits for the calculator's final save before it
// quits the thread (which waits longer still).
constexpr int kFinishPolls = 30;
constexpr int kFinishPollMs = 100;
// How long the start waits for the calculator to ask for its document
// before it makes the page all the same (the load then comes in the loop).
constexpr int kFirstLoadWaitMs = 3000;
// How long the settings writes of the start wait for the first frame
// before they are written all the same.
constexpr int kHeldWritesMs = 2000;
// How long the start sleeps between its looks at what it waits for (the
// calculator's first request, the shipped fonts), serving the engine's
// loader thread at each look: the loader stands still until it is served,
// and a millisecond's sleep held it (and the calculator's request) that
// long, several times a start, while it compiles the page the first frame
// waits for.
constexpr unsigned long kWaitStepUs = 100;

// The engine's loader thread has this thread set up each module it loads
// (an event of type User to an object of its own) and waits for that:
// served while the start keeps this thread busy, the page's loading goes
// on meanwhile instead of only once the page is made.
void serveEngineLoader() { QCoreApplication::sendPostedEvents(nullptr, QEvent::User); }

// The calculator's first request is the document load, which runs on this
// thread; served before the page is made, the calculator builds its first
// picture while the page is made instead of after it.
void serveFirstDocumentLoad() {
    CalculatorPort& port = TheCalculatorPort();
    QObject* controller = port.Controller();
    if (!controller || !Singleton<QuandrelFile>::Exists())
        return;
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    QElapsedTimer clock;
    clock.start();
    while (file->IsReloadPending() && !port.IsCalculatorThreadEnded() && !QdTerminationRequested() &&
           clock.elapsed() < kFirstLoadWaitMs) {
        QCoreApplication::sendPostedEvents(controller, QEvent::MetaCall);
        serveEngineLoader();
        if (file->IsReloadPending())
            QThread::usleep(kWaitStepUs);
    }
}

// True while the engine's loader thread still compiles a page the start
// asked it for.
bool anyLoading(const std::vector<QQmlComponent*>& components) {
    for (const QQmlComponent* component : components)
        if (component->isLoading())
            return true;
    return false;
}

// The page main.qml shows for a saved window mode (its Const.WindowMode).
const char* modePage(int mode) {
    switch (mode) {
    case 1: return "qrc:/ModeWindowResizable.qml";
    case 2: return "qrc:/ModeWindowLandscape.qml";
    default: return "qrc:/ModeWindowFixed.qml";
    }
}
}

QuandrelShell::QuandrelShell() = default;

void QuandrelShell::dropPreloads() {
    for (QQmlComponent* preload : preloads)
        delete preload;
    preloads.clear();
}

QuandrelShell::~QuandrelShell() {
    if (Singleton<QmlInvoker>::Exists() && Singleton<QmlInvoker>::Instance()->Root() == root)
        Singleton<QmlInvoker>::Instance()->SetRoot(nullptr);
    delete root;
    delete component;
    dropPreloads();
    delete engine;  // deletes the application object too
    delete data;
}

bool QuandrelShell::Start() {
    fonts.Start();
    // The engine comes next: the main page and the page of the window mode
    // the last run left (with the base every page is made on, its bars, the
    // screen view and the window module) are loaded in its loader thread
    // while the rest of the start goes on here and the calculator starts
    // and loads its document. The page made below takes them from there,
    // waiting only for what is left. (The pages need no controls library:
    // the parts that do are made after the first frame.)
    engine = new QQmlApplicationEngine;
    loaderHeap = std::make_unique<LoaderHeapInterceptor>(engine);
    ScreenPicture::RegisterType();
    const int mode = QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true);
    for (const char* url : {"qrc:/main.qml", modePage(mode)}) {
        auto* preload = new QQmlComponent(engine, engine);
        preload->loadUrl(QUrl(url), QQmlComponent::Asynchronous);
        preloads.push_back(preload);
    }
    // The font thread and the engine's loader thread have begun (each with
    // a heap of its own); those that begin later share.
    QdShareHeapsFromNow();

    // The reverse character table is filled at its first use, not here:
    // nothing to the first frame converts text, and a first use on the GUI
    // thread (keys, paste) and the calculator thread at once fills it once.
    InstallCalculatorThreadPort();
    QD_InitializeScreenImages();
    // Between its own steps this thread serves the engine's loader thread,
    // which stands at each module it loads until the module is set up
    // here: the first comes while the application object is made.
    serveEngineLoader();

    // The settings writes of the start (on a first start, a dozen saves
    // flushed to disk) wait for the first frame: Quandrel::onLaunched
    // writes them.
    HoldStartUpWrites();
    // A first start's new document too, written when the frame is shown.
    DeferStartUpDocument();
    application = new Quandrel;
    engine->addImageProvider("qObjApp", application);
    QObject::connect(application, &Quandrel::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    // The files later starts hand over go to the application object from
    // now on: one that comes while the start's own boxes are up (a damaged
    // document's) is kept until the load is done. What came before is read
    // at the first turn of a loop.
    if (auto* single = qobject_cast<SingleApplication*>(QCoreApplication::instance())) {
        QObject::connect(single, &SingleApplication::messageAvailable, application, &Quandrel::onOtherInstance);
        QMetaObject::invokeMethod(single, &SingleApplication::checkForMessage, Qt::QueuedConnection);
    }
    serveEngineLoader();
    started = application->Initialize();
    // Ended meanwhile by a signal: no page; ShutDown stops what started.
    if (!started || QdTerminationRequested())
        return false;
    serveEngineLoader();
    serveFirstDocumentLoad();
    if (QdTerminationRequested())
        return false;

    serveEngineLoader();
    // The page's texts need the shipped fonts among their fallbacks: the
    // font thread has added them by now, or is doing so, and this waits.
    // Meanwhile the engine's loader thread is served: it stands still at
    // each module it loads until this thread has set the module up, and
    // while this thread only waited here, the page's compiled components
    // came that much later (by up to 10 ms).
    while (!fonts.WaitForShippedFonts(0)) {
        serveEngineLoader();
        QThread::usleep(kWaitStepUs);
    }
    QdAddShippedFonts();
    // The page made next would wait for the loader thread inside its
    // creation while that still compiles the pages: this thread makes its
    // own engine of the default font meanwhile (the page's bars ask for its
    // height first, and their texts are shaped with it), work the page's
    // creation then no longer does. Only once the font thread is done:
    // before that the engine would wait for the font data that thread fills,
    // under the font database's lock.
    if (anyLoading(preloads) && fonts.IsDone()) {
        QdWarmDefaultFont();
        serveEngineLoader();
    }
    data = new QuandrelData;
    QdSetShellContext(engine->rootContext(), application, data);
    component = new QQmlComponent(engine, QUrl("qrc:/main.qml"));
    root = component->create();
    if (!root) {
        qWarning("%s", qPrintable(component->errorString()));
        return false;
    }
    Singleton<QmlInvoker>::Instance()->SetRoot(root);
    dropPreloads();
    QTimer::singleShot(kHeldWritesMs, application, &FlushStartUpWrites);
    return true;
}

bool QuandrelShell::ShutDown() {
    // A start cut short, or an end before the first frame: the settings
    // the start wrote go to disk.
    FlushStartUpWrites();
    bool ended = true;
    if (started) {
        started = false;
        Singleton<QuandrelFile>::Instance()->OnAppExit();
        Singleton<QuandrelHelp>::Instance()->OnAppExit();
        CalculatorPort& port = TheCalculatorPort();
        for (int i = 0; i < kFinishPolls && !port.IsCalculatorFinished(); ++i) QThread::msleep(kFinishPollMs);
        port.FinishCalculator();
        ended = port.IsCalculatorThreadEnded();
    }
    fonts.Finish();
    if (Singleton<QmlInvoker>::Exists()) Singleton<QmlInvoker>::Instance()->SetRoot(nullptr);
    delete root;
    root = nullptr;
    delete component;
    component = nullptr;
    dropPreloads();
    delete engine;
    engine = nullptr;
    application = nullptr;
    delete data;
    data = nullptr;
    return ended;
}
