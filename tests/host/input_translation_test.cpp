/*
 * Sends key, character, soft-key, pen and wheel input to the QuandrelView singleton and checks
 * what arrives at a fake calculator port. The port records messages, key states, service calls and
 * pasted texts, while its idle, queueEmpty, busy and pausing flags play the calculator's state.
 * The tests choose a window mode before sending input, and add a toolkit with an input thing where
 * the target matters. Input that meets a working calculator can be held in the view until
 * DrainInput finds the port idle with an empty queue. The timer handlers are called by hand, so no
 * test has to wait for a period to pass.
 */
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>

#include "FakeCalculatorPort.h"
#include "ShellTestSupport.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTestSupport.h"

namespace input_translation_test {

using host_test::FakeCalculatorPort;

// Kept as int so that they combine with | in the case table, as in Ctrl | Shift.
constexpr int Shift = QuandrelView::kShiftModifier;
constexpr int Ctrl = QuandrelView::kControlModifier;
constexpr int Alt = QuandrelView::kAltModifier;
constexpr int Keypad = QuandrelView::kKeypadModifier;

// GoogleTest builds a new fixture for each test, so the port starts with empty records. The view
// and the window are singletons that outlive the fixture, which is why SetUp resets the shell
// state before anything else.
class InputTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        InstallCalculatorPort(&port);
    }
    // The presentation manager holds only a plain pointer to the input thing, so it is cleared
    // before either object goes. The port is a member of the fixture and must be uninstalled
    // before the fixture dies, or the installed pointer would dangle. Tests that never call
    // withInputThing have no toolkit, hence the check.
    void TearDown() override {
        if (toolkit) toolkit->pm->inputThing = nullptr;
        toolkit.reset();
        input.reset();
        InstallCalculatorPort(nullptr);
    }

    // The mode travels through the stored LastActiveWindow setting, so it has to be written before
    // Initialize runs. The inner braces end the setting object first.
    QuandrelWindow* window(int mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        QuandrelWindow* w = Singleton<QuandrelWindow>::Instance();
        w->Initialize();
        return w;
    }
    // Looked up on each call, so no pointer is kept across a reset of the shell state in the
    // middle of a test.
    QuandrelView* view() { return Singleton<QuandrelView>::Instance(); }

    // A presentation manager whose input thing has the given type.
    KitThing* withInputThing(unsigned char type) {
        toolkit = std::make_unique<kittest::Toolkit>();
        input = std::make_unique<KitThing>(KitRect(0, 0, 100, 100), 5, 0);
        input->type = type;
        // The fixture keeps ownership of the thing; a test may change its type or children
        // afterwards through the returned pointer.
        toolkit->pm->inputThing = input.get();
        return input.get();
    }

    FakeCalculatorPort port;
    std::unique_ptr<kittest::Toolkit> toolkit;
    std::unique_ptr<KitThing> input;
};

TEST_F(InputTranslation, KeyMapHasItsEntriesAndRanges) {
    const QMap<int, int>& map = view()->KeyMap();
    EXPECT_EQ(map.size(), 109);
    // The pairs probe the ends of runs with a constant distance. From 0xC0 to 0xD6 the code is key
    // - 0xC0 + 0xEC01, so 0xD6 gives 0xEC17. 0xD7 stands apart, and 0xD8 takes up the run again at
    // 0xEC18.
    const int pairs[][2] = {{0x80, 0xEE5E}, {0x9F, 0xEC20}, {0xB2, 0xEDF2}, {0xC0, 0xEC01}, {0xD6, 0xEC17},
                            {0xD7, 0xEE10}, {0xD8, 0xEC18}, {0xDE, 0xEC1E}, {0xDF, 0xED1F}, {0xE0, 0xED01},
                            {0xF6, 0xED17}, {0xF7, 0xEE15}, {0xF8, 0xED18}, {0xFE, 0xED1E}, {0xFF, 0xED20}};
    // QMap::value answers 0 for a missing key, so a lost entry fails here as well as a wrong one.
    for (const auto& p : pairs) EXPECT_EQ(map.value(p[0]), p[1]) << std::hex << p[0];
    EXPECT_FALSE(map.contains(0x81));
}

TEST_F(InputTranslation, DesktopKeysBecomeCalculatorKeys) {
    window(0);
    // An empty keys list means that the input must post no key message at all.
    struct Case { int key; int modifiers; const char* text; std::vector<int> keys; };
    // Several rows repeat a key to show which rule wins. E gives 0xEE03 with Alt and the text "E",
    // plain 'e' with Alt and the text "e", 0xEE02 with Ctrl, and 0xEE03 again with Ctrl and Shift.
    const Case cases[] = {
        {0xC9, 0, "", {0xEC0A}},               // through the international table
        {0xDF, 0, "", {0xED1F}},
        {0x41, 0, "", {}},                      // a letter without text sends nothing
        {0x41, 0, "a", {'a'}},
        {0x31, Keypad, "1", {'1'}},
        {0, 0, "\u03C0", {0xEE04}},  // typed pi is the constant, not the letter ED76
        {0, 0, "\u226A", {0xEE17}},
        {0, 0, "\u207B", {0xEDFB}},
        {0, 0, "\u00E9", {0xED0A}},
        {0, 0, "\u1234", {0xEE98}},  // no calculator character: the replacement
        {165, 0, "", {'\\'}},                  // the yen key is the backslash
        {0x1FFFFFF, 0, "", {'^'}},             // a key Qt cannot name
        {Qt::Key_Escape, 0, "", {27}},
        {Qt::Key_Backtab, Shift, "", {9}},
        {Qt::Key_Backspace, 0, "", {8}},
        {Qt::Key_Enter, Keypad, "", {13}},
        {Qt::Key_Insert, 0, "", {601}},
        {Qt::Key_Delete, 0, "", {600}},
        {Qt::Key_Home, 0, "", {602}},
        {Qt::Key_End, 0, "", {603}},
        {Qt::Key_Up, 0, "", {606}},
        {Qt::Key_Down, 0, "", {607}},
        {Qt::Key_Left, 0, "", {608}},
        {Qt::Key_Right, 0, "", {609}},
        {Qt::Key_PageUp, 0, "", {604}},
        {Qt::Key_PageDown, 0, "", {605}},
        {Qt::Key_F5, 0, "", {}},                // above 255 without text: nothing
        {Qt::Key_X, Alt, "x", {0xEDB8}},
        {Qt::Key_E, Alt, "E", {0xEE03}},
        {Qt::Key_E, Alt, "e", {'e'}},           // Alt+E only with the text "E"; else the typed text
        {Qt::Key_Minus, Alt, "-", {45}},
        {Qt::Key_E, Ctrl, "", {0xEE02}},
        {Qt::Key_E, Ctrl | Shift, "", {0xEE03}},
        {Qt::Key_Minus, Ctrl, "", {0xEDFC}},
        {Qt::Key_Minus, Ctrl | Keypad, "", {}},
        {Qt::Key_T, Ctrl, "", {0xED6E}},
    };
    for (const Case& c : cases) {
        // The port adds to its record with every message, so it is emptied to leave just this
        // row's keys.
        port.sent.clear();
        view()->OnKeyDown(c.key, c.modifiers, c.text);
        EXPECT_EQ(port.keys(), c.keys) << std::hex << c.key << " mods " << c.modifiers;
    }
}

TEST_F(InputTranslation, ShiftReachesTheMessageAndTheKeyState) {
    window(0);
    view()->OnKeyDown(Qt::Key_Up, Shift, "");
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].number, 3);
    // No input thing was set up in this test, so the message names no target.
    EXPECT_EQ(port.sent[0].target, nullptr);
    EXPECT_EQ(port.buttons.back(), std::make_pair(606, 1));
    // Shift+Delete and Shift+Insert post types 33 and 35, the same as Ctrl+X and Ctrl+V in the
    // next test.
    view()->OnKeyDown(Qt::Key_Delete, Shift, "");
    EXPECT_EQ(port.sent.back().type, 33);
    view()->OnKeyDown(Qt::Key_Insert, Shift, "");
    EXPECT_EQ(port.sent.back().type, 35);
}

TEST_F(InputTranslation, CommandKeysReachTheirServices) {
    window(0);
    // Drops whatever the window's own start may have recorded, since the list of calls is compared
    // as a whole.
    port.calls.clear();
    view()->OnKeyDown(Qt::Key_F8, 0, "");
    view()->OnKeyDown(Qt::Key_F8, Ctrl, "");
    view()->OnKeyDown(Qt::Key_V, Alt, "v");
    view()->OnKeyDown(Qt::Key_M, Ctrl, "");
    EXPECT_EQ(port.calls.join(",").toStdString(),
              "OnCaptureScreen,OnCapturePanel,OnEditPasteWindowsText,EzettelToggleMath");
    // The four commands together leave a single key message, with code 0.
    EXPECT_EQ(port.keys(), std::vector<int>{0});
    port.sent.clear();
    for (int key : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_R}) view()->OnKeyDown(key, Ctrl, "");
    EXPECT_EQ(port.types(), (std::vector<int>{34, 35, 33, 42}));
    port.sent.clear();
    view()->OnKeyDown(Qt::Key_A, Ctrl, "");
    EXPECT_EQ(port.types(), std::vector<int>{16616});
}

// Guards against input lost or reordered because the calculator was working
// when it came: it waits, in order, and reaches the calculator only once it
// waits for input with nothing queued; a break key during a calculation stays
// the break.
TEST_F(InputTranslation, InputWhileBusyWaitsItsTurnInOrder) {
    window(0);
    withInputThing(1);
    port.recordClipboard = true;
    // Only idle is cleared; busy stays false. The view tells a calculator that is merely occupied
    // from one that is calculating, and the second half of the test sets busy for that.
    port.idle = false;
    view()->OnKeyDown(Qt::Key_A, 0, "a");
    view()->OnChar('7', "7");
    view()->OnSoftKeyPress(1, "sin", false);
    view()->OnKeyDown(Qt::Key_Escape, 0, "");  // busy, but no calculation runs
    view()->OnPress(QPoint(5, 6));
    view()->OnMouseMove(QPoint(7, 8));
    view()->OnMouseMove(QPoint(9, 10));
    view()->OnRelease(QPoint(9, 10));
    view()->OnKeyDown(Qt::Key_V, Ctrl, "");
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(port.drainRequested) << "the calculator is asked to call back";
    // Entry 1 belongs to the '7', the second input above, although its message is still waiting.
    EXPECT_EQ(port.buttons[1], std::make_pair(int('7'), 1)) << "the key state is set at once";
    EXPECT_TRUE(view()->IsBreakRequested());

    // Parked, but the queue still holds a message: nothing yet.
    port.idle = true;
    // An idle calculator is not enough: with a message still in its queue, waiting input would be
    // sent too early.
    port.queueEmpty = false;
    view()->DrainInput();
    EXPECT_TRUE(port.sent.empty());
    port.queueEmpty = true;
    view()->DrainInput();
    // Nine inputs become eight messages, because the two moves merge. In order: 'a', '7', the
    // paste of "sin(", Esc, press, move, release and the paste of Ctrl+V.
    EXPECT_EQ(port.types(), (std::vector<int>{31, 31, 35, 31, 10, 9, 11, 35}));
    EXPECT_EQ(port.keys(), (std::vector<int>{'a', '7', 27}));
    EXPECT_EQ(port.directClipboardTexts, QStringList{"sin("});
    EXPECT_EQ(port.sent[5].point, KitPoint(9, 10)) << "the later move replaced the earlier one";
    EXPECT_FALSE(port.drainRequested);
    EXPECT_FALSE(view()->HasWaitingInput());

    // During a calculation the break keys are its break, not input for later.
    port.sent.clear();
    port.idle = false;
    // With busy set, the same Esc that waited its turn above is no longer stored.
    port.busy = true;
    view()->OnKeyDown(Qt::Key_Escape, 0, "");
    view()->OnChar(0x2F, "TYPE");
    view()->OnChar(8, "");
    EXPECT_FALSE(view()->HasWaitingInput());
    EXPECT_TRUE(view()->IsPauseRequested());
    EXPECT_EQ(port.buttons.back(), std::make_pair(8, 1));
    // idle is still false from here on, so the '7' below can get through only by the exception.
    port.busy = false;

    // The busy exception: the document application's own windows take keys
    // at once while nothing else waits.
    port.currentApplication = 2;
    port.moduleType = 201;
    view()->OnChar('7', "7");
    // The record was emptied before the break keys, so this also shows that none of them posted a
    // key message.
    EXPECT_EQ(port.keys(), std::vector<int>{'7'});
}

TEST_F(InputTranslation, BreakFlagLastsOnePeriod) {
    window(0);
    view()->OnKeyDown(Qt::Key_Pause, 0, "");
    view()->OnKeyDown(Qt::Key_Pause, 0, "");
    EXPECT_TRUE(view()->IsBreakRequested());
    // Each press posts its own message of type 47; only the timed check is shared.
    EXPECT_EQ(port.types(), (std::vector<int>{47, 47}));
    // Stands for the end of the period. One call must clear the flag although two presses set it.
    view()->UpdateBreakCheckTimer();
    EXPECT_FALSE(view()->IsBreakRequested()) << "both presses armed the one check";
    port.idle = true;
    view()->OnKeyDown(Qt::Key_Pause, Shift, "");
    EXPECT_TRUE(port.calls.contains("StopController"));
}

// Esc at a calculator waiting for input, nothing queued, is only the key:
// it arms no break, which would stop the calculation the next key begins
// (1/3 typed at once after closing a box answered "Break"). Working, or
// with input still waiting, it is the break as well.
TEST_F(InputTranslation, EscapeBreaksOnlyWhatRunsOrIsAboutTo) {
    window(0);
    port.idle = true;
    port.queueEmpty = true;
    // Esc can come in as a desktop key, as a character and through OnEscape; the three ways must
    // agree.
    view()->OnKeyDown(Qt::Key_Escape, 0, "");
    view()->OnChar(27, "");
    view()->OnEscape();
    EXPECT_FALSE(view()->IsBreakRequested()) << "an idle calculator's Esc armed the break";
    EXPECT_EQ(port.keys(), (std::vector<int>{27, 27, 27}));

    port.idle = false;
    view()->OnEscape();
    EXPECT_TRUE(view()->IsBreakRequested()) << "a working calculator's Esc is its break";
    // Clears the flag, so that the next expectation can be met only by the Esc that follows.
    view()->UpdateBreakCheckTimer();
    view()->OnChar(27, "");
    EXPECT_TRUE(view()->IsBreakRequested());
    view()->UpdateBreakCheckTimer();
}

TEST_F(InputTranslation, HardKeys) {
    window(0);
    // The text "TYPE" makes the code a message type: 0x2E and 0x2F are posted as types 46 and 47.
    // Without it the code is a key and goes out as type 31.
    view()->OnChar(0x2E, "TYPE");
    view()->OnChar(0x2F, "TYPE");
    view()->OnChar(0xEDB8, "");
    view()->OnChar('7', "7");
    EXPECT_EQ(port.types(), (std::vector<int>{46, 47, 31, 31}));
    EXPECT_EQ(port.keys(), (std::vector<int>{0xEDB8, '7'}));
    // The key state has its own numbers, 144 and 12 here, which differ from the types 46 and 47 of
    // the messages.
    EXPECT_EQ(port.buttons[0], std::make_pair(144, 1));
    EXPECT_EQ(port.buttons[1], std::make_pair(12, 1));
    EXPECT_TRUE(view()->IsResumeRequested());

    // Shift + clear stops the program when idle and posts nothing.
    port.sent.clear();
    // OnChar takes no modifiers, so Shift is given through the port's shift state.
    port.shiftState = 1;
    view()->OnChar(0x2F, "TYPE");
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(port.calls.contains("StopController"));

    // Resize and swap keys go through the window object.
    port.sent.clear();
    // OnResize posts type 42, the same as Ctrl+R.
    Singleton<QuandrelWindow>::Instance()->OnResize();
    Singleton<QuandrelWindow>::Instance()->OnSwap();
    EXPECT_EQ(port.types(), (std::vector<int>{42, 43}));
}

// A program's Wait clears the resume flag as it begins; a press that comes
// while the previous press's period still runs must end the wait all the same.
TEST_F(InputTranslation, APressDuringTheResumePeriodStillEndsAWait) {
    window(0);
    // Starts the resume period that is still running during all the presses below.
    view()->OnChar('1', "1");
    view()->SetResumeRequested(false);  // the Wait begins
    for (auto press : std::vector<std::function<void()>>{
             [&] { view()->OnChar('2', "2"); },
             [&] { view()->OnPress(QPoint(5, 5)); },
             [&] { view()->OnKeyDown(Qt::Key_A, 0, "a"); },
             [&] { view()->OnSoftKeyPress(1, "x", false); }}) {
        // Cleared before each kind of press, so that the flag seen afterwards comes from that
        // press and not from the one before.
        view()->SetResumeRequested(false);
        press();
        EXPECT_TRUE(view()->IsResumeRequested());
    }
    // A single call ends the period, although four more presses followed the one that began it.
    view()->UpdateResumeProgramAppCheckTimer();
    EXPECT_FALSE(view()->IsResumeRequested()) << "one period, not prolonged";
}

TEST_F(InputTranslation, BackspaceResumesAPausedProgram) {
    window(0);
    // Backspace has two meanings: it resumes a paused program and otherwise asks for a pause. The
    // test sets nothing between the two presses, so the second one relies on the first having
    // ended the pause.
    port.pausing = true;
    view()->OnChar(8, "");
    EXPECT_TRUE(port.calls.contains("ResumeCalculator"));
    EXPECT_FALSE(view()->IsPauseRequested());
    EXPECT_EQ(port.keys(), std::vector<int>{8});
    view()->OnChar(8, "");
    EXPECT_TRUE(view()->IsPauseRequested()) << "not paused: a pause is requested";
}

TEST_F(InputTranslation, PenPointsAreRotatedOnlyForTheTurnedFixedDisplay) {
    QuandrelWindow* w = window(0);
    w->set_kit_virtual_xsize(528);
    w->set_kit_virtual_ysize(320);
    view()->OnPress(QPoint(10, 20));
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].type, 10);
    // The turn maps (x, y) to (virtual width - y, x): 528 - 20 = 508 across and 10 down.
    EXPECT_EQ(port.sent[0].point, KitPoint(508, 10));
    EXPECT_EQ(port.penLocation, KitPoint(508, 10));

    // Changing the mode within a test takes the same reset as SetUp, because the window already
    // exists. The port stays installed, so its record has to be emptied as well.
    host_test::resetShellState();
    QuandrelSettings::Initialize();
    port.sent.clear();
    window(2);
    view()->OnPress(QPoint(10, 20));
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].point, KitPoint(10, 20));
}

TEST_F(InputTranslation, PressOnThePauseSymbolResumesInsteadOfPointing) {
    window(0);
    withInputThing(1);
    // The first two points, (277, 506) and (294, 523), lie on the symbol and post type 48. The
    // third is one pixel further right, at 295, and is an ordinary press of type 10.
    view()->OnPress(QPoint(320 - 43, 528 - 22));
    view()->OnPress(QPoint(320 - 26, 528 - 5));
    view()->OnPress(QPoint(320 - 25, 528 - 5));
    EXPECT_EQ(port.types(), (std::vector<int>{48, 48, 10}));
    EXPECT_EQ(toolkit->pm->penDown, 1);
}

TEST_F(InputTranslation, ReleaseNeedsARecordedPress) {
    window(0);
    withInputThing(1);
    view()->OnRelease(QPoint(5, 5));
    EXPECT_TRUE(port.sent.empty());
    // Records a press by hand, so the release is tested without the view having posted one.
    toolkit->pm->penDown = 1;
    view()->OnRelease(QPoint(5, 5));
    EXPECT_EQ(port.types(), std::vector<int>{11});
    EXPECT_EQ(port.penUps, 1);
}

TEST_F(InputTranslation, ReleaseFollowsThePressThatWasPosted) {
    window(0);
    withInputThing(1);
    // The calculator has not taken the press yet when the release comes.
    view()->OnPress(QPoint(5, 5));
    // The presentation manager knows of no press yet, so the release must follow from the view's
    // own note of the press it posted.
    EXPECT_EQ(toolkit->pm->penDown, 0);
    view()->OnRelease(QPoint(5, 5));
    // The first release uses up that press; a second one posts nothing.
    view()->OnRelease(QPoint(5, 5));
    EXPECT_EQ(port.types(), (std::vector<int>{10, 11}));
}

TEST_F(InputTranslation, AWorkingCalculatorsPresentationIsNotWritten) {
    window(0);
    withInputThing(1);
    port.idle = false;  // a program waits for the pen
    getpen_flag = 1;
    view()->OnPress(QPoint(5, 5));
    EXPECT_EQ(toolkit->pm->penDown, 0);
    // In this state the press is reported to the port directly and posts no message, which is why
    // only the release, type 11, appears below.
    EXPECT_EQ(port.penDowns, 1);
    view()->OnRelease(QPoint(5, 5));
    // A global that outlives the fixture, put back before the expectations so that it cannot reach
    // later tests.
    getpen_flag = 0;
    EXPECT_EQ(port.types(), std::vector<int>{11});
    EXPECT_EQ(port.penUps, 1);
}

TEST_F(InputTranslation, MovesOutsideTheWidenedScreenAreNotPen) {
    window(0);
    // The 320 by 528 screen is widened by 15 pixels at the sides and 5 above and below. So (-15,
    // -5) and (334, 532) still count, while x = -16 and y = 533 do not.
    view()->OnMouseMove(QPoint(-15, -5));
    view()->OnMouseMove(QPoint(334, 532));
    view()->OnMouseMove(QPoint(-16, 0));
    view()->OnMouseMove(QPoint(0, 533));
    EXPECT_EQ(port.types(), (std::vector<int>{9, 9}));
}

TEST_F(InputTranslation, WheelScrollsTheBarOrSendsCursorKeys) {
    window(0);
    KitThing* thing = withInputThing(1);
    view()->OnMouseWheel(QPoint(0, 120));
    // A vertical delta of 0 counts as downward: it sends 607, the cursor-down key, and not
    // nothing.
    view()->OnMouseWheel(QPoint(0, 0));
    EXPECT_EQ(port.keys(), (std::vector<int>{606, 607}));
    EXPECT_EQ(port.sent[0].target, thing);

    port.sent.clear();
    KitThing bar(KitRect(0, 0, 10, 10), 9, 0);
    bar.type = 7;
    // With a thing of type 7 among the input thing's children, the wheel goes to that bar instead
    // of sending cursor keys.
    thing->first = &bar;
    view()->OnMouseWheel(QPoint(0, 0));
    // The bar lives on the stack, so it is unhooked before it goes out of scope and before
    // TearDown destroys its parent.
    thing->first = nullptr;
    ASSERT_EQ(port.sent.size(), 1u);
    // Built as 16 * id + 136, so 16 * 901 + 136 = 14552. The template signal in the next test
    // follows the same formula with id 3873.
    EXPECT_EQ(port.sent[0].type, 14552) << "click signal of the down button, id 901";
    EXPECT_EQ(port.sent[0].target, &bar);
}

TEST_F(InputTranslation, TemplatesInMathWindowsAndTextsElsewhere) {
    window(0);
    KitThing* math = withInputThing(80);
    port.recordClipboard = true;
    view()->OnKeyDown(Qt::Key_S, Ctrl | Shift, "");
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].type, 16 * 3873 + 136);
    EXPECT_EQ(port.sent[0].data, 3873);
    EXPECT_EQ(port.sent[0].target, math);

    port.sent.clear();
    // The last argument marks the linear palette. It makes the key paste text even though the
    // input thing is still the math window.
    view()->OnSoftKeyPress(100, QString(QChar(0xF10C)), true);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].type, 35) << "a linear palette key pastes its text";
    EXPECT_TRUE(port.sent[0].direct);
    EXPECT_EQ(port.directClipboardTexts.last(), "^(1/2)");

    // Changing the type in place is enough: the same shortcut that posted a template now pastes
    // text.
    math->type = 1;  // not a math window
    port.sent.clear();
    view()->OnKeyDown(Qt::Key_S, Ctrl | Shift, "");
    EXPECT_EQ(port.types(), std::vector<int>{35});
    EXPECT_EQ(port.directClipboardTexts.last(), "^(1/2)");
}

TEST_F(InputTranslation, SoftKeyTexts) {
    window(0);
    withInputThing(1);
    port.recordClipboard = true;
    struct Case { QString text; QString pasted; };
    // A leading "x" only stands for the operand and is dropped. Function names get an opening
    // bracket, "ans" does not, and "dSlv" is written out. The raised -1 becomes "^(-1)" after x
    // but stays a two-byte character, ED FC, after sin.
    const Case cases[] = {
        {"x" + QString(QChar(0xEDF2)), "^2"},
        {"x" + QString(QChar(0xEDFC)), "^(-1)"},
        {"sin", "sin("},
        {"ans", "ans"},
        {"(-)", "-"},
        {"dSlv", "dSolve("},
        {"sin" + QString(QChar(0xEDFC)), QString::fromLatin1("sin\xED\xFC(")},
    };
    for (const Case& c : cases) {
        view()->OnSoftKeyPress(1, c.text, false);
        EXPECT_EQ(port.directClipboardTexts.last(), c.pasted) << qPrintable(c.text);
    }
    port.sent.clear();
    // Here the text or the key's id selects a key code instead of a paste. Id 736 sends cursor
    // down whatever its "v" might suggest, and the same character 0xEE15 goes out as itself from
    // id 12 but as '/' from id 1.
    view()->OnSoftKeyPress(1, "EXE", false);
    view()->OnSoftKeyPress(1, "Space", false);
    view()->OnSoftKeyPress(736, "v", false);
    view()->OnSoftKeyPress(12, QString(QChar(0xEE15)), false);
    view()->OnSoftKeyPress(1, QString(QChar(0xEE15)), false);
    EXPECT_EQ(port.keys(), (std::vector<int>{13, 32, 607, 0xEE15, '/'}));
}

// A soft-key text that does not fit the calculator's 255-byte entry is not
// sent, rather than overrunning it or being cut inside a character.
TEST_F(InputTranslation, OverlongSoftKeyTextsAreNotSent) {
    EXPECT_EQ(QuandrelView::SoftKeyBytes(QString(255, 'a')).size(), 255);
    EXPECT_TRUE(QuandrelView::SoftKeyBytes(QString(256, 'a')).isEmpty());
    // The limit counts bytes and not characters: 128 characters of two bytes make 256, one too
    // many.
    EXPECT_TRUE(QuandrelView::SoftKeyBytes(QString(128, QChar(0xEDF2))).isEmpty());
    // A null character ends the text, and what follows it is dropped.
    EXPECT_EQ(QuandrelView::SoftKeyBytes(QString("ab") + QChar(0) + "cd"), QByteArray("ab"));
    window(0);
    withInputThing(1);
    view()->OnSoftKeyPress(1, QString(300, 'a'), false);
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(InputTranslation, KeypadPointsAreMovedByTheKeypadRectangle) {
    window(1);
    // The keypad's left and top edges are added to the point: 10 + 2 = 12 and 20 + 1932 = 1952.
    port.keyboardRect = KitRect(2, 1932, 317, 2142);
    view()->OnKeypadPress(QPoint(10, 20));
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0].point, KitPoint(12, 1952));
}

}  // namespace input_translation_test
