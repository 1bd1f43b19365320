/*
 * Checks the add-in count, the busy test, the start of the chosen application, the status symbol
 * and the whole-screen save by calling their free functions. The hooks and the application table
 * are shared by the whole process, so each fixture copies what it replaces in SetUp and puts it
 * back in TearDown. The substitute hooks are lambdas without captures and read static members,
 * which a test sets just before it calls the code under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitTestSupport.h"

namespace app_selection_test {

// ---- the add-ins the launcher counts -------------------------------------------

struct AddIns {
    static inline int vexo = 0;
    static inline int quarkel = 0;
};

class BuiltinCount : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy has to be taken before the two assignments below, because they write into the
        // shared hooks through the returned reference. TearDown then restores the whole set in one
        // step.
        saved = calculatorHooks();
        calculatorHooks().checkExistVexo2 = [] { return AddIns::vexo; };
        calculatorHooks().checkExistQuarkel = [] { return AddIns::quarkel; };
    }
    void TearDown() override { calculatorHooks() = saved; }
    CalculatorHooks saved;
};

TEST_F(BuiltinCount, SeventeenPlusEachAddInPresent) {
    struct Case { int vexo, quarkel; int count; short hasVexo, hasQuarkel; };
    const Case cases[] = {{0, 0, 17, 0, 0}, {1, 0, 18, 1, 0}, {0, 1, 18, 0, 1}, {1, 1, 19, 1, 1}};
    for (const Case& c : cases) {
        AddIns::vexo = c.vexo;
        AddIns::quarkel = c.quarkel;
        short hasVexo = 7, hasQuarkel = 7;  // both cleared even when absent
        EXPECT_EQ(Glib_BuiltinNum(&hasVexo, &hasQuarkel), c.count) << c.vexo << c.quarkel;
        EXPECT_EQ(hasVexo, c.hasVexo);
        EXPECT_EQ(hasQuarkel, c.hasQuarkel);
    }
    // The last table row left both add-ins present, so 17 + 1 + 1 = 19. The count must come out
    // the same when the caller passes null for both flags.
    EXPECT_EQ(Glib_BuiltinNum(nullptr, nullptr), 19);
}

// ---- the busy test of the running application -----------------------------------

struct Facts {
    static inline ModuleExecuteFacts now;
    static inline bool frame = true;
};

class ExecuteType : public ::testing::Test {
protected:
    void SetUp() override {
        saved = calculatorHooks();
        // Static members outlive a test, so the facts are cleared here to keep one test's module
        // from showing up in the next.
        Facts::now = ModuleExecuteFacts();
        Facts::frame = true;
        // The result tells whether there is a main frame, and the facts go out through the
        // pointer. Both are read at call time, so a test can change them without installing the
        // hook again.
        calculatorHooks().activeModuleFacts = [](ModuleExecuteFacts* f) {
            *f = Facts::now;
            return Facts::frame;
        };
    }
    void TearDown() override { calculatorHooks() = saved; }
    CalculatorHooks saved;
};

TEST_F(ExecuteType, ByTheActiveModuleWindow) {
    // Has to live through the loop: without a presentation manager the function answers 0 whatever
    // the module is, as the next test shows.
    kittest::Toolkit toolkit;
    struct Case {
        const char* name;
        int type;
        bool window, blink, slider, geometry, modified;
        int kind0, kind1;
    };
    // The rows also fix the precedence: a blinking graph whose slider moves too gives 3, not 1,
    // and a moving geometry with a moving slider gives 2, not 1. The argument matters in one row
    // only, the changed program, which gives 0 for argument 0 and 4 for argument 1. A missing
    // module window gives 0 even when other flags are set.
    const Case cases[] = {
        {"graph without its window", 204, false, true, true, false, false, 0, 0},
        {"graph selection blinks", 204, true, true, true, false, false, 3, 3},
        {"graph slider animates", 204, true, false, true, false, false, 1, 1},
        {"graph at rest", 204, true, false, false, false, false, 0, 0},
        {"geometry without its window", 206, false, false, true, true, false, 0, 0},
        {"geometry animates", 206, true, false, true, true, false, 2, 2},
        {"geometry slider animates", 206, true, false, true, false, false, 1, 1},
        {"program editor with changes", 214, true, false, false, false, true, 0, 4},
        {"program editor saved", 214, true, false, false, false, false, 0, 0},
        {"program editor without its window", 214, false, false, false, false, true, 0, 0},
        {"picture plot slider", 243, true, false, true, false, false, 1, 1},
        {"picture plot graph slider", 244, true, false, true, false, false, 1, 1},
        {"picture plot at rest", 244, true, false, false, false, false, 0, 0},
        {"any other module", 203, true, true, true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        Facts::now.moduleType = c.type;
        Facts::now.hasModuleWindow = c.window;
        Facts::now.graphBlinking = c.blink;
        Facts::now.sliderAnimating = c.slider;
        Facts::now.geometryAnimating = c.geometry;
        Facts::now.programModified = c.modified;
        EXPECT_EQ(Qt_GetAppExecuteType(0), c.kind0) << c.name;
        EXPECT_EQ(Qt_GetAppExecuteType(1), c.kind1) << c.name;
    }
    // Without a main frame nothing executes.
    Facts::frame = false;
    EXPECT_EQ(Qt_GetAppExecuteType(1), 0);
}

TEST_F(ExecuteType, NothingWithoutAPresentationManager) {
    Facts::now.moduleType = 214;
    Facts::now.hasModuleWindow = true;
    Facts::now.programModified = true;
    // The facts above are those of the table row that gives 4, so once this precondition holds, a
    // 0 can only come from the missing manager.
    ASSERT_EQ(KitThing::Presentation(), nullptr);
    EXPECT_EQ(Qt_GetAppExecuteType(1), 0);
}

// ---- the start of the chosen application -----------------------------------------

struct Starts {
    static inline std::vector<int> seen;
    // A negative value means that the start function makes no choice; 0 and above is passed to
    // ChooseApplication while the start is still running.
    static inline int chooseDuringStart = -1;
};

// Each N makes a separate function, so a test can tell the entries apart both by the recorded
// number and by the address held in gKit.startFunction.
template <int N>
void recordingStart(KitPresentationManager*) {
    Starts::seen.push_back(N);
    if (Starts::chooseDuringStart >= 0) ChooseApplication(Starts::chooseDuringStart);
}

class AppStart : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kAppCount; ++i) saved[i] = gAppTable[i];
        // Only entries 0, 3 and 5 record. A test that chooses another valid number would run
        // whatever the table held before.
        gAppTable[0] = recordingStart<0>;
        gAppTable[3] = recordingStart<3>;
        gAppTable[5] = recordingStart<5>;
        Starts::seen.clear();
        Starts::chooseDuringStart = -1;
    }
    void TearDown() override {
        for (int i = 0; i < kAppCount; ++i) gAppTable[i] = saved[i];
        // A start leaves behind a chosen number, an opened number, the main-menu flag and a
        // registered function. All four are put back, so that no later test begins with
        // application 3 chosen or a recording function registered.
        ChooseApplication(0);
        appTableState().OpenedApp = 0;
        QD_SetMainMenuRunning(0);
        KitAppSetInitialize(nullptr);
    }
    KitAppStartFunction saved[kAppCount];
};

TEST_F(AppStart, TheChosenApplicationStartsAndIsRegistered) {
    kittest::Toolkit toolkit;
    ChooseApplication(3);
    KitAppInitialize(toolkit.pm);
    EXPECT_EQ(Starts::seen, std::vector<int>{3});
    EXPECT_EQ(appTableState().OpenedApp.load(), 3);
    EXPECT_EQ(isMainMenu(), 0);
    EXPECT_EQ(gKit.startFunction, &recordingStart<3>);

    // A start function that chooses another application registers that one
    // for the next start; the running one stays the opened one.
    Starts::chooseDuringStart = 5;
    // Application 3 is still the chosen one, so its function runs again and chooses 5 from inside.
    // The opened number keeps the choice made before the start, while the registered function
    // follows the one made during it.
    KitAppInitialize(toolkit.pm);
    EXPECT_EQ(appTableState().OpenedApp.load(), 3);
    EXPECT_EQ(gKit.startFunction, &recordingStart<5>);
}

TEST_F(AppStart, ANumberOutsideTheTableStartsTheLauncher) {
    kittest::Toolkit toolkit;
    // 20 is the first number past the last entry, 19, and -1 lies just below the first. The
    // current application must read 0 afterwards, not the rejected number.
    for (int bad : {20, -1, 1000}) {
        Starts::seen.clear();
        ChooseApplication(bad);
        KitAppInitialize(toolkit.pm);
        EXPECT_EQ(Starts::seen, std::vector<int>{0}) << bad;
        EXPECT_EQ(GetCurrentApplication(), 0) << bad;
        EXPECT_EQ(appTableState().OpenedApp.load(), 0);
        EXPECT_EQ(isMainMenu(), 1);
    }
}

// ---- status symbol and whole-screen save ---------------------------------------------

class SymbolScreen : public L16Screen {
public:
    explicit SymbolScreen(KitRect& r) : L16Screen(r) {}
    void QD_SymbolDisp() override { ++draws; }
    void MemoryToScreen() override { ++frames; }
    int draws = 0;
    int frames = 0;
};

TEST(StatusSymbol, ModeOneDrawsOnlyWhenTheBusyStateChanged) {
    KitRect r(0, 0, 319, 527);
    SymbolScreen screen(r);
    KitThing::SetScreenPtr(&screen);
    const unsigned char busy = QDSYSGLOBAL[0];

    QDSYSGLOBAL[0] = 0;
    EXPECT_EQ(QD_SymbolDisp(4), 0);  // always drawn; remembers the state
    EXPECT_EQ(screen.draws, 1);
    EXPECT_EQ(QD_SymbolDisp(1), 0);
    EXPECT_EQ(screen.draws, 1) << "unchanged busy state";
    // The first call in mode 1 sees the state go from 0 to 1 and draws; the second finds 1 already
    // remembered, so the count rises from 1 to 2 only.
    QDSYSGLOBAL[0] = 1;
    QD_SymbolDisp(1);
    QD_SymbolDisp(1);
    EXPECT_EQ(screen.draws, 2) << "drawn once for the change";
    // 10 is binary 1010 and 3 is 0011, so both have bit 1 set and return 1, whereas 4 and 1 return
    // 0. Modes 10, 3 and 4 each draw without a change of state, which takes the count from 2 to 5.
    EXPECT_EQ(QD_SymbolDisp(10), 1);  // bit 1 of the mode
    EXPECT_EQ(QD_SymbolDisp(3), 1);
    QD_SymbolDisp(4);
    EXPECT_EQ(screen.draws, 5);

    QDSYSGLOBAL[0] = busy;
    // The shared pointer refers to the local screen, so it must be cleared before that object goes
    // out of scope. The checks above are EXPECT, not ASSERT, so a failed one still lets this line
    // run.
    KitThing::SetScreenPtr(nullptr);
}

TEST(WholeScreen, RestoreBeforeAnySaveDoesNothingAndASaveComesBack) {
    kittest::Toolkit toolkit;
    // The capture is shared state that an earlier test may have filled; it must be invalid for the
    // restore below to count as one before any save.
    appTableState().gDisplayCapture.Reset();
    const int frames = toolkit.screen->frames;
    QD_Bdisp_OpenDispAll();
    EXPECT_EQ(toolkit.screen->frames, frames) << "nothing was drawn";

    uint16_t* pixels = toolkit.screen->Pixels();
    pixels[10 * 320 + 10] = 0x1234;
    QD_Bdisp_SaveDispAll();
    ASSERT_TRUE(appTableState().gDisplayCapture.valid);
    // Overwriting the pixel, index 10 * 320 + 10 = 3210, ensures that the value read back can only
    // come from the capture.
    pixels[10 * 320 + 10] = 0xFFFF;
    QD_Bdisp_OpenDispAll();
    EXPECT_EQ(toolkit.At(10, 10), 0x1234);
    EXPECT_GT(toolkit.screen->frames, frames) << "the restored screen is handed over";
    EXPECT_EQ(gDisableBatteryDisplay, 0);
    appTableState().gDisplayCapture.Reset();
}

}  // namespace app_selection_test
