#include "host/CoreThread.h"

#include <QtGlobal>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "apps/launcher/RegistInitializeNewDefaults.h"
#include "apps/program/SentenceActiveFolder.h"
#include "cas/kernel/ErrorFrames.h"
#include "host/CalculatorController.h"
#include "host/CalculatorScreen.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

// A fresh CAS heap of its full size, bound and (optionally) reset.
bool startCasHeap(bool reset) {
    CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
    try {
        malloc_ini();
        malloc_init();
        if (reset)
            do_free_all();
    } catch (const CasError& e) {
        qWarning("The CAS heap could not be set up (error %d)", e.code);
        return false;
    }
    return true;
}

void stopCasHeap() { malloc_destroy(); }

void callHook(void (*hook)()) {
    if (hook)
        hook();
}

QuandrelWindow* windowObject() {
    return Singleton<QuandrelWindow>::Exists() ? Singleton<QuandrelWindow>::Instance() : nullptr;
}

int virtualWidth() {
    QuandrelWindow* w = windowObject();
    return w ? w->kit_virtual_xsize() : KIT_VIRTUAL_XSIZE.load();
}

int virtualHeight() {
    QuandrelWindow* w = windowObject();
    return w ? w->kit_virtual_ysize() : KIT_VIRTUAL_YSIZE.load();
}

// Applications that can show the sideways display: the launcher, Main,
// graph and table, conics and the physics add-in.
bool showsSideways(int app) { return app == 0 || app == 1 || app == 5 || app == 10 || app == 18; }

const char kSettingsFile[] = "Settings2";
// What a missing "Language" reads as.
constexpr int kNoLanguage = -1;

void storeLanguageAndBattery() {
    QuandrelSettingsInt stored(kSettingsFile, "App", "Language", 1, false);
    stored = Qd_GetLangNo();
    QuandrelSettingsInt battery(kSettingsFile, "App", "Battery", 0, false);
    battery = Qd_GetBatteryNo();
}

} // namespace

CoreThread::CoreThread(CalculatorController* c, QObject* parent) : QObject(parent), controller(c) {}

CoreThread::~CoreThread() = default;

void CoreThread::UpdateScreen() { emit screenUpdated(); }

void CoreThread::Reload() {
    // Nothing to load: the run goes on without a round trip to the desktop
    // thread, which may be busy making the window.
    if (auto pending = calculatorHooks().isReloadPending; !pending || pending())
        emit reloaded();
    TheCalculatorUtilizer().CancelRestart();
}

void CoreThread::Start() {
    QD_SetCalculatorThread(true);
    calculatorHooks().firstStartAnswered = &storeLanguageAndBattery;

    // No language stored: a first start, whose launcher asks for the
    // language, the keyboard layout and the battery type before anything.
    int language = QuandrelSettingsInt(kSettingsFile, "App", "Language", kNoLanguage, true);
    IconMenuInfo_CheckAndClear(kIconMenuInfoFirstStart);
    if (language == kNoLanguage) {
        IconMenuInfo_Set(kIconMenuInfoFirstStart);
        language = 1;
    } else if (language < 0 || language > 4) {
        language = 1;
        QuandrelSettingsInt stored(kSettingsFile, "App", "Language", 1, false);
        stored = language;
    }
    Qd_SetLangNo(language);
    Qd_SetBatteryNo(QuandrelSettingsInt(kSettingsFile, "App", "Battery", 0, true) == 1 ? 1 : 0);

    if (startCasHeap(false))
        Reload();
    stopCasHeap();

    emit calculatorStarted();
    do {
        RunCalculator();
    } while (IsQuandrelRunning());

    // Unanswered first-start questions store nothing: the next start asks.
    if (!IconMenuInfo_Check(kIconMenuInfoFirstStart))
        storeLanguageAndBattery();

    const CalculatorHooks& hooks = calculatorHooks();
    if (startCasHeap(true)) {
        callHook(hooks.initSystem);
        if (hooks.autoSave)
            hooks.autoSave(true);
    }
    stopCasHeap();

    callHook(hooks.destroyKeypadFactory);
    callHook(hooks.clearFlashSaveCallback);
    UnlockQuandrelProcess();
    QD_SetCalculatorThread(false);
    if (controller)
        controller->SetFinished();
}

void CoreThread::RunCalculator() {
    const CalculatorHooks& hooks = calculatorHooks();
    CalculatorUtilizer& utilizer = TheCalculatorUtilizer();

    const bool casReady = startCasHeap(true);
    if (casReady)
        callHook(hooks.initSystem);

    KitRect frame(0, 0, CalculatorScreen::kFrameSize - 1, CalculatorScreen::kFrameSize - 1);
    auto* screen = new CalculatorScreen(frame);
    connect(screen, &CalculatorScreen::screenUpdated, this, &CoreThread::UpdateScreen, Qt::DirectConnection);
    KitThing::SetScreenPtr(screen);

    AppTopInitialize();
    if (hooks.setDebugInformationDisplayFlag)
        hooks.setDebugInformationDisplayFlag(0);
    CalcBusyDispOFF();

    auto* queue = new KitMessageQueue;
    utilizer.InstallQueue(queue);

    Reload();
    RegistInitializeNewDefaults();

    KitRect whole(0, 0, CalculatorScreen::kFrameSize - 1, CalculatorScreen::kFrameSize - 1);
    auto* pm = new KitPresentationManager(whole);
    KitThing::SetPresentationManagerPtr(pm);
    CheckSideway();
    KitMessage resize(MsgResize, pm, pm);
    resize.rect = KitRect(0, 0, static_cast<short>(virtualWidth() - 1), static_cast<short>(virtualHeight() - 1));
    pm->Message(resize);

    KitAppInitialize(pm);
    screen->Invalidate(pm->clientRect);
    callHook(hooks.showKeypad);

    pm->Execute();

    callHook(hooks.destroyKeypad);
    delete pm;
    KitThing::SetPresentationManagerPtr(nullptr);
    utilizer.RemoveQueue();
    delete queue;
    KitThing::SetScreenPtr(nullptr);
    delete screen;

    if (hooks.autoSave)
        hooks.autoSave(false);
    if (casReady)
        callHook(hooks.destroySystem);
    stopCasHeap();
    SentenceSetActiveFolVar("", "");
    // The application's windows, pictures and engine are gone: the freed
    // memory the allocator keeps goes back to the system before the next
    // application takes what it needs.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void CoreThread::CheckSideway() {
    if (!IsSideway() || showsSideways(GetCurrentApplication()))
        return;
    QuandrelWindow* window = windowObject();
    if (window && window->Mode() == 2) {
        // Shown by the desktop; this thread waits until it is closed.
        emit warningNotSupporrted();
        ChooseApplication(0);
        return;
    }
    const int w = virtualWidth();
    const int h = virtualHeight();
    if (window) {
        window->set_kit_virtual_xsize(h);
        window->set_kit_virtual_ysize(w);
    } else {
        KitSetVirtualSize(h, w);
        QD_SetDisplayOrientation(0, 0);
    }
}
