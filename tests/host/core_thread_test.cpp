#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <QTimer>
#include <QApplication>
#include <QMessageBox>

#include <atomic>
#include <mutex>
#include <vector>

#include "HostTestSupport.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/FlashFileSystem.h"
#include "host/CalculatorController.h"
#include "host/CalculatorThreadPort.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/KeyPenState.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace core_thread_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;

QRgb asShown(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.bits()) = pixel;
    return one.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
}

// What the calculator thread did through its hooks.
struct Seen {
    std::atomic<int> reloads{0};
    std::atomic<bool> reloadsOnDesktop{true};
    std::atomic<int> runSaves{0};
    std::atomic<int> finalSaves{0};
    std::atomic<bool> finalSaveWithCas{false};
    std::atomic<bool> finalSaveOnCalculator{false};
    std::atomic<int> casStarts{0};
    std::atomic<int> casStops{0};
};
Seen gSeen;
QThread* gDesktop = nullptr;

// A stand-in application that computes until a break test says stop, and
// records what reaches it.
struct CalculationLog {
    std::atomic<long> polls{0};
    std::atomic<int> result{-1};
    std::atomic<int> calculations{0};
    std::atomic<int> ticks{0};
    std::atomic<bool> built{false};
    std::atomic<bool> inCalculation{false};
    std::mutex mutex;
    std::vector<char> events; // 'c' calculation ended, other: key seen
};
CalculationLog* gLog = nullptr;

class CalculationFrame : public KitWindow {
public:
    explicit CalculationFrame(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        if (m.type == MsgTimer) {
            ++gLog->ticks;
            return 0;
        }
        if (m.type != MsgKeyDown)
            return KitWindow::Message(m);
        if (m.data == 'c') {
            gLog->polls = 0;
            gLog->inCalculation = true;
            CalcBusyDispON();
            int r;
            while ((r = BreakCheck()) == 0)
                ++gLog->polls;
            CalcBusyDispOFF();
            gLog->result = r;
            ++gLog->calculations;
            gLog->inCalculation = false;
            Record('c');
        } else if (m.data == 't') {
            MessageQueue()->SetTimer(this, 1, 1, 1);
        } else {
            Record(static_cast<char>(m.data));
        }
        return 0;
    }
    static void Record(char c) {
        std::lock_guard<std::mutex> lock(gLog->mutex);
        gLog->events.push_back(c);
    }
};

void calculationStart(KitPresentationManager* pm) {
    pm->Add(new CalculationFrame(pm->clientRect), 1);
    gLog->built = true;
}

constexpr int kCalculationApp = 19;

// The application whose window shows the input it gets: the plain window
// marks where the pen touched and shows the last key's colour.
constexpr int kPlainApp = 2;

void plainStart(KitPresentationManager* pm) {
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    auto* frame = new AppFrame(whole, kPlainApp);
    auto* window = new PlainModuleWindow(QDMainFrame::FullAppRectangle(), frame, kPlainApp, 201);
    frame->SetTopWindow(window, true);
    frame->SetBaseWindow(window);
    pm->Add(frame, 1);
    pm->MoveDefaultFocusTree(window);
    if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
}

struct CalculatorThread : ::testing::Test {
    void SetUp() override {
        hosttest::App();
        // A language stored: no first-start questions on the launcher.
        { QuandrelSettingsInt language("Settings2", "App", "Language", 1, false); }
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        InstallCalculatorThreadPort();
        // The launcher's page layout outlives a run; an earlier screen size
        // would make the first launcher lay itself out again.
        InitIconPage();
        gDesktop = QThread::currentThread();
        gSeen.reloads = 0;
        gSeen.reloadsOnDesktop = true;
        gSeen.runSaves = 0;
        gSeen.finalSaves = 0;
        gSeen.finalSaveWithCas = false;
        gSeen.finalSaveOnCalculator = false;
        gSeen.casStarts = 0;
        gSeen.casStops = 0;
        CalculatorHooks& hooks = calculatorHooks();
        hooks.reloadDocument = [] {
            ++gSeen.reloads;
            if (QThread::currentThread() != gDesktop)
                gSeen.reloadsOnDesktop = false;
        };
        hooks.autoSave = [](bool final) {
            if (!final) {
                ++gSeen.runSaves;
                return;
            }
            ++gSeen.finalSaves;
            gSeen.finalSaveWithCas = CAS_HEAP != nullptr;
            gSeen.finalSaveOnCalculator = QD_IsCalculatorThread();
        };
        hooks.initSystem = [] { ++gSeen.casStarts; };
        hooks.destroySystem = [] { ++gSeen.casStops; };
        // A fresh window object: the fixed-size window of a first start.
        Singleton<QuandrelWindow>::Destroy();
        window()->set_kit_virtual_xsize(320);
        window()->set_kit_virtual_ysize(528);
        view()->UpdateBreakCheckTimer();
        view()->UpdatePauseCheckTimer();
        log = std::make_unique<CalculationLog>();
        gLog = log.get();
        savedEntry = gAppTable[kCalculationApp];
        gAppTable[kCalculationApp] = calculationStart;
        savedPlainEntry = gAppTable[kPlainApp];
        gAppTable[kPlainApp] = plainStart;
        QObject::connect(&TheCalculatorController(), &CalculatorController::screenUpdated, counter.get(),
                         [this] { ++frames; });
        QObject::connect(&TheCalculatorController(), &CalculatorController::calculatorStarted, counter.get(),
                         [this] { ++started; });
    }

    void TearDown() override {
        CalculatorController& controller = TheCalculatorController();
        if (controller.HasThread()) {
            TheCalculatorUtilizer().ExitCalculator();
            TheCalculatorUtilizer().PowerOff();
            EXPECT_TRUE(WaitWithEvents([&] { return controller.IsFinished(); }));
            controller.FinishCalculator();
        }
        counter.reset();
        gAppTable[kCalculationApp] = savedEntry;
        gAppTable[kPlainApp] = savedPlainEntry;
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        view()->UpdateBreakCheckTimer();
        view()->UpdatePauseCheckTimer();
        view()->UpdateResumeProgramAppCheckTimer();
        window()->set_kit_virtual_xsize(320);
        window()->set_kit_virtual_ysize(528);
        ChooseApplication(0);
        gLog = nullptr;
    }

    static QuandrelWindow* window() { return Singleton<QuandrelWindow>::Instance(); }
    static QuandrelView* view() { return Singleton<QuandrelView>::Instance(); }

    // The LCD image's pixel that shows the logical screen point (x, y).
    static QRgb Shown(int x, int y) {
        const QImage lcd = Singleton<QmlInvoker>::Instance()->LcdImage();
        if (IsHorizontalDispRotation())
            return lcd.pixel(y, 527 - x);
        return lcd.pixel(x, y);
    }

    // Main shows its own calculation window (white), the others stand-ins
    // in their application's colour.
    // Main, the graph editor of Graph&Table and the conics editor show white
    // where the other applications' stand-ins show their colour.
    static bool ParkedWith(int app) {
        return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == app &&
               Shown(160, 100) == asShown(app == 1 || app == 4 || app == 5 || app == 10 ? 0xFFFF : PlainApplicationColour(app));
    }

    void StartWith(int app) {
        ChooseApplication(app);
        TheCalculatorController().Start();
        ASSERT_TRUE(WaitWithEvents([&] { return started > 0 && frames > 0 && ParkedWith(app); }));
    }

    static void Post(KitMessage m) { TheCalculatorUtilizer().SendMessage(m); }

    static void PostKey(unsigned short key) {
        KitMessage k(MsgKeyDown);
        k.data = key;
        QuandrelSetButtonPressed(key, 1);
        Post(k);
    }

    static void PostPen(unsigned short type, short x, short y) {
        KitMessage p(type);
        p.point = KitPoint(x, y);
        if (type == MsgPointerDown) {
            QuandrelPenDown();
            QuandrelSetPenLocation(x, y);
        }
        Post(p);
        if (type == MsgPointerUp)
            QuandrelPenUp();
    }

    std::vector<char> Events() {
        std::lock_guard<std::mutex> lock(gLog->mutex);
        return gLog->events;
    }

    std::unique_ptr<QObject> counter = std::make_unique<QObject>();
    std::atomic<int> frames{0};
    std::atomic<int> started{0};
    std::unique_ptr<CalculationLog> log;
    KitAppStartFunction savedEntry = nullptr;
    KitAppStartFunction savedPlainEntry = nullptr;
};

TEST_F(CalculatorThread, StartsParksTakesInputAndPowersOffWithTheFinalSave) {
    StartWith(2);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(gSeen.reloads, 2); // one as the thread starts, one as the run begins
    EXPECT_TRUE(gSeen.reloadsOnDesktop);
    EXPECT_FALSE(TheCalculatorController().IsCalcBusy());

    PostPen(MsgPointerDown, 100, 200);
    PostPen(MsgPointerUp, 100, 200);
    ASSERT_TRUE(WaitWithEvents([] { return Shown(100, 200) == 0xFF000000u && IsInKitIdleFunction() == 1; }));
    EXPECT_EQ(Shown(103, 200), asShown(PlainApplicationColour(2)));

    PostKey('7');
    ASSERT_TRUE(WaitWithEvents([] { return Shown(10, 76) == asShown('7'); }));

    // Parked: a direct send runs at once on this thread.
    {
        // The clock wakes the calculator now and then; this thread serves
        // no events between finding it parked and sending.
        KitThing* frame = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            CalculatorParkScope park;
            if (park.Parked())
                frame = KitThing::Presentation()->first;
            return frame != nullptr;
        }));
        KitMessage key(MsgKeyDown);
        key.data = '9';
        TheCalculatorUtilizer().SendMessage(frame, key);
        EXPECT_EQ(Shown(10, 76), asShown('9'));
    }

    TheCalculatorUtilizer().ExitCalculator();
    TheCalculatorUtilizer().PowerOff();
    ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
    EXPECT_EQ(gSeen.finalSaves, 1);
    EXPECT_TRUE(gSeen.finalSaveWithCas);
    EXPECT_TRUE(gSeen.finalSaveOnCalculator);
    EXPECT_EQ(gSeen.runSaves, 1);
    EXPECT_EQ(gSeen.casStarts, gSeen.runSaves + 1);
    EXPECT_EQ(gSeen.casStops, gSeen.runSaves);
    EXPECT_EQ(CAS_HEAP, nullptr);
    EXPECT_EQ(int(QuandrelSettingsInt("Settings2", "App", "Language", -1, true)), Qd_GetLangNo());

    TheCalculatorController().FinishCalculator();
    EXPECT_FALSE(TheCalculatorController().HasThread());
}

TEST_F(CalculatorThread, SwitchesApplicationsThroughTheRestartCycle) {
    StartWith(1);
    CalculatorPort& port = TheCalculatorPort();
    port.BuiltinExecute(5);
    // The run that clears the pending restart needs this thread first.
    port.BuiltinExecute(10);
    EXPECT_EQ(port.GetCurrentApplication(), 5);
    ASSERT_TRUE(WaitWithEvents([] { return ParkedWith(5); }));
    EXPECT_EQ(gSeen.runSaves, 1);

    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return ParkedWith(0); }));
    EXPECT_EQ(isMainMenu(), 1);
    port.BuiltinExecute(10);
    ASSERT_TRUE(WaitWithEvents([] { return ParkedWith(10); }));
    EXPECT_EQ(isMainMenu(), 0);
    EXPECT_EQ(gSeen.runSaves, 3);
    EXPECT_EQ(gSeen.reloads, 5);
}

TEST_F(CalculatorThread, TheTurnedDisplayReachesTheLcdUpright) {
    window()->set_kit_virtual_xsize(528);
    window()->set_kit_virtual_ysize(320);
    ASSERT_EQ(IsHorizontalDispRotation(), 1);
    StartWith(10); // the conics application can show the sideways display
    EXPECT_EQ(window()->kit_virtual_xsize(), 528);
    // The conics editor's prompt, ink on white, shows where the turned
    // screen puts it.
    KitRect prompt;
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                if (auto* editor = dynamic_cast<ConicsEditorWindow*>(frame->BaseWindow()); editor && editor->prompt)
                    prompt = editor->prompt->fullRect;
    }
    ASSERT_GT(prompt.right, 300) << "the editor spans the turned screen";
    ASSERT_TRUE(WaitWithEvents([&] {
        int ink = 0;
        for (int y = prompt.top; y <= prompt.bottom; ++y)
            for (int x = prompt.left; x <= prompt.right; ++x) ink += Shown(x, y) != 0xFFFFFFFFu;
        return ink > 20;
    }));

    // The spreadsheet cannot: in the fixed window the display turns upright.
    TheCalculatorPort().BuiltinExecute(4);
    ASSERT_TRUE(WaitWithEvents([] { return ParkedWith(4); }));
    EXPECT_EQ(window()->kit_virtual_xsize(), 320);
    EXPECT_EQ(IsHorizontalDispRotation(), 0);
}

TEST_F(CalculatorThread, BreaksAndPausesARunningCalculation) {
    StartWith(1);
    TheCalculatorPort().BuiltinExecute(kCalculationApp);
    ASSERT_TRUE(WaitWithEvents([] { return gLog->built && IsInKitIdleFunction() == 1; }));

    // Toolkit timers run from the desktop's clock while the calculator idles.
    PostKey('t');
    ASSERT_TRUE(WaitWithEvents([] { return gLog->ticks >= 3; }));

    // From here on this thread serves no events: the view's request flags
    // stay as set until the calculator has seen them.
    PostKey('c');
    ASSERT_TRUE(WaitWithoutEvents([] { return gLog->inCalculation && gLog->polls > 0; }));
    EXPECT_TRUE(TheCalculatorController().IsCalcBusy());
    // The clock does not advance the toolkit's timers of a working
    // calculator.
    const int ticksBefore = gLog->ticks;
    for (int i = 0; i < 3; ++i)
        TheCalculatorController().UpdateQuandrelTimer();
    EXPECT_TRUE(TheCalculatorPort().IsCalcBusy_2());

    // A direct send meets a working calculator: it is queued instead.
    KitThing* frame = KitThing::Presentation()->first;
    KitMessage key(MsgKeyDown);
    key.data = 'k';
    TheCalculatorUtilizer().SendMessage(frame, key);
    EXPECT_TRUE(Events().empty());

    view()->OnPause();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorPort().IsCalculatorPausing(); }));
    EXPECT_EQ(QDSYSGLOBAL[5], 1);
    view()->UpdatePauseCheckTimer();
    const long pausedAt = gLog->polls;
    view()->OnPause(); // pausing: this resumes
    ASSERT_TRUE(WaitWithoutEvents([&] { return gLog->polls > pausedAt; }));
    EXPECT_EQ(QDSYSGLOBAL[5], 0);

    view()->OnBreak();
    ASSERT_TRUE(WaitWithoutEvents([] { return gLog->result == 1 && IsInKitIdleFunction() == 1; }));
    view()->UpdateBreakCheckTimer();
    EXPECT_EQ(Events(), (std::vector<char>{'c', 'k'}));
    EXPECT_EQ(gLog->ticks, ticksBefore);
    // Idle again: one tick of the clock, one timer message.
    TheCalculatorController().UpdateQuandrelTimer();
    ASSERT_TRUE(WaitWithoutEvents([&] { return gLog->ticks == ticksBefore + 1; }));
    EXPECT_FALSE(TheCalculatorController().IsCalcBusy());

    // Powered off in the middle of a calculation: it stops at its next
    // test, and the final save is made.
    gLog->result = -1;
    PostKey('c');
    ASSERT_TRUE(WaitWithoutEvents([] { return gLog->inCalculation && gLog->polls > 0; }));
    TheCalculatorUtilizer().PowerOff();
    ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
    EXPECT_EQ(gLog->result, 1);
    EXPECT_EQ(gSeen.finalSaves, 1);
}

TEST_F(CalculatorThread, APausedCalculationIsReleasedAtShutDown) {
    StartWith(1);
    TheCalculatorPort().BuiltinExecute(kCalculationApp);
    ASSERT_TRUE(WaitWithEvents([] { return gLog->built && IsInKitIdleFunction() == 1; }));
    PostKey('c');
    ASSERT_TRUE(WaitWithoutEvents([] { return gLog->inCalculation && gLog->polls > 0; }));
    view()->OnPause();
    ASSERT_TRUE(WaitWithoutEvents([] { return TheCalculatorPort().IsCalculatorPausing(); }));
    view()->UpdatePauseCheckTimer();

    // As the program ends: release, power off, finish.
    TheCalculatorPort().ExitCalculator();
    TheCalculatorPort().PowerOff();
    ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
    TheCalculatorPort().FinishCalculator();
    EXPECT_FALSE(TheCalculatorController().HasThread());
    EXPECT_EQ(gLog->result, 1);
    EXPECT_EQ(gSeen.finalSaves, 1);
}

// The language the calculator starts in: a stored number outside 0-4 is
// replaced by 1 at once; a valid one is kept.
TEST_F(CalculatorThread, AStoredLanguageOutsideTheTableStartsAsOne) {
    struct Case { int stored; int used; };
    for (const Case c : {Case{7, 1}, Case{-2, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.stored);
        { QuandrelSettingsInt s("Settings2", "App", "Language", c.stored, false); s = c.stored; }
        started = 0;
        StartWith(1);
        EXPECT_EQ(Qd_GetLangNo(), c.used);
        EXPECT_EQ(int(QuandrelSettingsInt("Settings2", "App", "Language", -1, true)), c.used);
        TheCalculatorUtilizer().PowerOff();
        ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
        TheCalculatorController().FinishCalculator();
    }
    Qd_SetLangNo(1);
    { QuandrelSettingsInt s("Settings2", "App", "Language", 1, false); s = 1; }
}

// The second start opens another application than the first, so that its
// window on the LCD can only come from the new thread. Main's white
// calculation window is the witness: it does not change as the other
// applications' stand-ins give way to their real windows.
TEST_F(CalculatorThread, StartingAgainWaitsForTheFirstThread) {
    StartWith(2);
    TheCalculatorUtilizer().PowerOff();
    ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
    started = 0;
    StartWith(1);
    EXPECT_FALSE(TheCalculatorController().IsFinished());
    EXPECT_EQ(gSeen.finalSaves, 1);
}

// The landscape window cannot show an application that does not turn: the
// desktop warns, and the launcher starts instead.
TEST_F(CalculatorThread, InLandscapeAnApplicationThatCannotTurnGivesWayToTheLauncher) {
    StartWith(1);
    ASSERT_TRUE(WaitWithEvents([] { return window()->OnLandscapeView(); }));
    // The switch restarts Main; the next request waits for that run.
    ASSERT_TRUE(WaitWithEvents([] { return !TheCalculatorUtilizer().IsRestartPending() && ParkedWith(1); }));
    ASSERT_EQ(IsSideway(), 1);
    // The warning speaks the calculator's language, which an earlier test
    // in this process may have left at another.
    Qd_SetLangNo(1);

    QStringList warnings;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warnings << box->text();
            box->accept();
        }
    });
    closer.start(5);
    TheCalculatorPort().BuiltinExecute(4);
    ASSERT_TRUE(WaitWithEvents([] { return ParkedWith(0); }));
    closer.stop();
    EXPECT_EQ(warnings, QStringList{"This function is not supported in the Landscape Mode."});
    EXPECT_EQ(window()->kit_virtual_xsize(), 528) << "the display stays sideways";

    ASSERT_TRUE(WaitWithEvents([] { return window()->OnFixedSizeView(); }));
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 0);
}

struct CountedSaveHook : FlashFileSystemSaveCallback {
    explicit CountedSaveHook(bool* gone) : gone(gone) {}
    ~CountedSaveHook() override { *gone = true; }
    void OnSave() override {}
    bool* gone;
};

TEST_F(CalculatorThread, TheThreadsEndTakesTheSaveHookOffTheFlashImage) {
    FlashFileSystem& image = *GetActiveFlashImage();
    bool gone = false;
    image.SetOnSaveCallback(new CountedSaveHook(&gone));
    StartWith(1);
    TheCalculatorUtilizer().PowerOff();
    ASSERT_TRUE(WaitWithEvents([] { return TheCalculatorController().IsFinished(); }));
    TheCalculatorController().FinishCalculator();
    EXPECT_TRUE(gone);
    image.SetOnSaveCallback(nullptr);
}

} // namespace core_thread_test
