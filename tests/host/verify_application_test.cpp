// The verify application end to end: the whole program offscreen, Main
// started from the launcher, Verify picked from Main's module menu on its
// toolbar, rows typed at the desktop's keyboard and EXE pressed. Every
// verdict is read on the LCD the window shows: the smiling face while the
// confirmation waits, "Sorry, not equivalent" and a CAS error in their boxes,
// each closed with its own button.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "StoredRecords.h"
#include "WidgetProbe.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/VerifyArt.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageStatusBar.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/MathFonts.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "runtime/DeviceServices.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace verify_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr unsigned short kVerifyModule = 230;

// The confirmation's clock stands still while held, so that the face stays
// up until the test has looked at the LCD; it records where the face is.
std::atomic<bool> gHoldClock{false};
std::atomic<int64_t> gHeldAt{0};
std::atomic<int> gFaceLeft{-1}, gFaceTop{-1};

int64_t HoldingClock() {
    if (!gHoldClock.load()) return out_GetTickCount();
    if (gFaceLeft.load() < 0)
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* popup = dynamic_cast<VerifyOKPopup*>(t)) {
                gFaceTop = popup->clientRect.top;
                gFaceLeft = popup->clientRect.left;
            }
    return gHeldAt.load();
}

// Pixels of colour inside r on the shown LCD.
int PixelsOf(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= r.bottom && y < lcd.height(); ++y)
        for (int x = std::max<int>(r.left, 0); x <= r.right && x < lcd.width(); ++x)
            if (Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

bool ModuleMenuCentre(bool open, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
        KitThing* toolbar = active ? active->uiWindow : nullptr;
        if (!toolbar) return;
        Walk(toolbar->first, [&](KitThing* t) {
            auto* button = dynamic_cast<QDDropDownButton*>(t);
            const int index = button ? button->GetIndex(static_cast<short>(kVerifyModule)) : -1;
            if (!button || !button->IsVisible() || index < 0) return false;
            KitRect cell;
            if (!open) {
                *centre = Centre(button->arrowButton);
                found = true;
            } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                *centre = Centre(cell);
                found = true;
            }
            return true;
        });
    });
    return found;
}

struct VerifyView {
    bool found = false;
    std::vector<std::string> texts;
    KitPoint firstRow;
    int focusedRow = -1;
};

VerifyView ReadVerify() {
    VerifyView v;
    Parked([&] {
        auto* w = FindThing<VERIFYModuleWindow>();
        if (!w) return;
        v.found = true;
        KitThing* input = KitThing::Presentation()->inputThing;
        for (KitThing* row : w->Rows()) {
            MathWindowQD* math = VERIFYModuleWindow::MathOf(row);
            if (math == input) v.focusedRow = static_cast<int>(v.texts.size());
            v.texts.push_back(math->GetRawText(false).Text());
        }
        if (!w->Rows().empty()) v.firstRow = Centre(VERIFYModuleWindow::MathOf(w->Rows()[0]));
    });
    return v;
}

std::string Text(const KitTextThing* t) { return t && t->GetText() ? t->GetText() : ""; }

class VerifyApplication : public host_test::OffscreenProgram {
protected:
    void SetUp() override {
        OffscreenProgram::SetUp();
        previousClock = SetVerifyTickSource(HoldingClock);
        gHoldClock = false;
    }
    void TearDown() override {
        gHoldClock = false;
        OffscreenProgram::TearDown();
        SetVerifyTickSource(previousClock);
    }

    // Main from the launcher, Verify from its module menu; the first row
    // gets the focus by a tap.
    void OpenVerify() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            bool main = false;
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
                   Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
        }));
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(false, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(true, &at); }));
        tap(at);
        VerifyView v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = ReadVerify();
            return host_test::OffscreenProgram::settled() && v.found && v.texts.size() == 2;
        }));
        EXPECT_EQ(v.texts, std::vector<std::string>({"", ""}));
        tap(v.firstRow);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 0; }));
    }

    struct Key {
        int key;
        const char* text;
    };
    // Keys typed into the focused row until it reads expected.
    void TypeRow(int row, const std::vector<Key>& keys, const std::string& expected) {
        for (const Key& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
        ASSERT_TRUE(WaitWithEvents([&] { return ReadVerify().texts.at(static_cast<size_t>(row)) == expected; }))
            << ReadVerify().texts.at(static_cast<size_t>(row));
    }
    // EXE with no wait for the calculator to come back: a verdict may hold it.
    void PressExe() {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
    }
    // The box in front shows its text, and its one button beside it, on the
    // LCD: neither stands over the other or over the icon. The button
    // closes it and the window shows again where it was.
    void ExpectBoxShownAndClosed(const std::string& text) {
        messageboxprobe::Box b;
        ASSERT_TRUE(WaitWithEvents([&] {
            b = messageboxprobe::Read();
            return b.open;
        })) << "no box";
        EXPECT_EQ(b.text, text);
        for (const std::string& fault : messageboxprobe::Faults(b)) ADD_FAILURE() << fault;
        ASSERT_EQ(b.buttons.size(), 1u);
        EXPECT_TRUE(WaitWithEvents([&] { return messageboxprobe::ShownWhole(lcd(), b); }))
            << text << " and its button \"" << b.buttons[0].caption << "\" are not both on the LCD";
        tap(Centre(b.buttons[0].rect));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !messageboxprobe::Read().open; }));
        EXPECT_TRUE(WaitWithEvents([&] { return !messageboxprobe::ShowsText(lcd(), b); }))
            << text << " stays on the LCD after the box closed";
    }

    // The pen pressed at from, moved in steps to to and let go there, each
    // step once the calculator has taken the one before.
    void drag(KitPoint from, KitPoint to) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        auto send = [&](QEvent::Type type, KitPoint p, Qt::MouseButtons buttons) {
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
            const QPointF at = scenePoint(p);
            QMouseEvent e(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        };
        ASSERT_NO_FATAL_FAILURE(send(QEvent::MouseButtonPress, from, Qt::LeftButton));
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            const KitPoint p(static_cast<short>(from.x + (to.x - from.x) * i / kSteps),
                             static_cast<short>(from.y + (to.y - from.y) * i / kSteps));
            ASSERT_NO_FATAL_FAILURE(send(QEvent::MouseMove, p, Qt::LeftButton));
        }
        ASSERT_NO_FATAL_FAILURE(send(QEvent::MouseButtonRelease, to, Qt::NoButton));
    }

    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        tap(p);
    }

    VerifyTickSource previousClock = nullptr;
};

// A verdict drawn while the screen is held back never reaches the LCD: the
// face must be seen while the confirmation waits, and the box of a row that
// differs must be shown and closed by its button, the focus back on the row.
TEST_F(VerifyApplication, EquivalentRowShowsTheFaceAndADifferentRowTheSorryBox) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    ASSERT_NO_FATAL_FAILURE(
        TypeRow(0, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_2, "2"}}, "2x+2"));
    // EXE takes the reference and moves on to the second row.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 1; }));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1,
                                    {{Qt::Key_2, "2"},
                                     {Qt::Key_ParenLeft, "("},
                                     {Qt::Key_X, "x"},
                                     {Qt::Key_Plus, "+"},
                                     {Qt::Key_1, "1"},
                                     {Qt::Key_ParenRight, ")"}},
                                    "2(x+1)"));
    gFaceLeft = -1;
    gFaceTop = -1;
    gHeldAt = out_GetTickCount();
    gHoldClock = true;
    ASSERT_NO_FATAL_FAILURE(PressExe());
    const bool faceShown = WaitWithEvents(
        [&] {
            if (gFaceLeft.load() < 0) return false;
            const KitRect face(static_cast<short>(gFaceLeft.load()), static_cast<short>(gFaceTop.load()),
                               static_cast<short>(gFaceLeft.load() + 63), static_cast<short>(gFaceTop.load() + 63));
            return PixelsOf(lcd(), face, kVerifyFaceColour) > 1000;
        },
        5000);
    gHoldClock = false;
    EXPECT_TRUE(faceShown) << "the smiling face never reached the LCD";
    // The good row gets a new empty row below it, with the focus.
    VerifyView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadVerify();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3 && v.focusedRow == 2;
    }));
    EXPECT_FALSE(messageboxprobe::Read().open);

    ASSERT_NO_FATAL_FAILURE(TypeRow(2, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}}, "2x"));
    ASSERT_NO_FATAL_FAILURE(PressExe());
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShownAndClosed("Sorry, not equivalent"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadVerify();
        return host_test::OffscreenProgram::settled() && v.focusedRow == 2;
    }));
    EXPECT_EQ(v.texts.size(), 3u);
    EXPECT_EQ(v.texts.at(2), "2x");
}

// In the fixed, resizable and landscape windows (0, 1, 2), Verify is picked
// from Main's module menu (the sideways one on the landscape page), and a
// row that differs shows the sorry box whole, at its EXE and at a second
// one: its text beside the face, clear of its button.
class VerifyWindowModes : public VerifyApplication, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        VerifyApplication::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = GetParam();
    }
};

TEST_P(VerifyWindowModes, ADifferentRowShowsTheSorryBoxWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    ASSERT_NO_FATAL_FAILURE(
        TypeRow(0, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_2, "2"}}, "2x+2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 1; }));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}}, "2x"));
    // And again at a second EXE on the same row.
    for (const char* exe : {"first EXE", "second EXE"}) {
        SCOPED_TRACE(exe);
        ASSERT_NO_FATAL_FAILURE(PressExe());
        ASSERT_NO_FATAL_FAILURE(ExpectBoxShownAndClosed("Sorry, not equivalent"));
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 1; }));
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizableLandscape, VerifyWindowModes, ::testing::Values(0, 1, 2));

// A first row the CAS refuses (an equation) shows the CAS's error on the
// LCD; the check stops there.
TEST_F(VerifyApplication, AnEquationAsFirstRowShowsTheCasError) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, {{Qt::Key_X, "x"}, {Qt::Key_Equal, "="}, {Qt::Key_1, "1"}}, "x=1"));
    ASSERT_NO_FATAL_FAILURE(PressExe());
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShownAndClosed("Invalid Data Type"));
    VerifyView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadVerify();
        return host_test::OffscreenProgram::settled() && v.focusedRow == 0;
    }));
    EXPECT_EQ(v.texts, std::vector<std::string>({"x=1", ""}));
}

// The part of the LCD inside r, to compare a screen with a later one.
QImage Area(const QImage& lcd, const KitRect& r) { return lcd.copy(r.left, r.top, r.Width(), r.Height()); }

bool KeypadRect(KitRect* r) {
    bool found = false;
    Parked([&] {
        QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
        if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn()) return;
        *r = keypad->fullRect;
        found = true;
    });
    return found;
}

bool DialogOpen() {
    bool open = false;
    Parked([&] { open = FindThing<StorageManager>() != nullptr; });
    return open;
}

// The storage dialog's own status bar ("Dir:" and the folder) while it is
// in the tree in place of the window's.
bool DialogStatusBarShown() {
    bool shown = false;
    Parked([&] { shown = FindThing<StorageStatusBar>() != nullptr; });
    return shown;
}

// The window's status field as it holds it.
struct StatusField {
    KitRect rect;
    std::string text;
    KitFont* font = nullptr;
};

bool ReadStatusField(StatusField* f) {
    bool found = false;
    Parked([&] {
        auto* w = FindThing<VERIFYModuleWindow>();
        auto* field = w && w->StatusBar() ? dynamic_cast<KitTextThing*>(w->StatusBar()->GetPrompt(1)) : nullptr;
        if (!field || !w->StatusBar()->IsVisible()) return;
        f->rect = w->StatusBar()->fullRect;
        f->text = Text(field);
        f->font = field->font;
        found = true;
    });
    return found;
}

// File > Save opens the storage dialog over the letters; whether it ends
// with Save or with Cancel, the keypad the rows are typed on is drawn again
// on the LCD as it was, and nothing of the dialog (its "Dir:main" status
// line) stays, with no key pressed.
TEST_F(VerifyApplication, TheKeypadIsDrawnAgainWhenTheSaveDialogCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    KitRect keypad;
    StatusField f;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && KeypadRect(&keypad) && ReadStatusField(&f); }));
    EXPECT_EQ(f.text, "Math Expression");
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    const QImage before = lcd();
    const QImage keysBefore = Area(before, keypad);
    ASSERT_GT(DarkPixels(before, keypad), 1000) << "no keypad on the LCD to begin with";
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Cancel");
        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Save"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DialogOpen(); }));
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        EXPECT_NE(Area(lcd(), keypad), keysBefore) << "the dialog did not show its letters";
        EXPECT_TRUE(DialogStatusBarShown());
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && LcdShowsText(lcd(), f.rect, "Dir:main", f.font); }));
        if (save) {
            for (char ch : std::string("chk"))
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
        }
        KitPoint button;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && CentreOf(save ? StorageManager::IdSave : StorageManager::IdCancel, &button);
        }));
        tap(button);
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && !DialogOpen() && !DialogStatusBarShown(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Area(lcd(), keypad) == keysBefore; }))
            << "the keypad is not drawn again: " << DarkPixels(lcd(), keypad) << " dark pixels";
        // Saving reads the record back, whose empty reference shows "Exp:".
        ASSERT_TRUE(ReadStatusField(&f));
        EXPECT_EQ(f.text, save ? "Exp:" : "Math Expression");
        EXPECT_TRUE(WaitWithEvents([&] {
            return settled() && LcdShowsText(lcd(), f.rect, f.text.c_str(), f.font) &&
                   !LcdShowsText(lcd(), f.rect, "Dir:main", f.font);
        })) << "the window's status line is not shown again";
    }
}

// Main memory holds a verify record beside a stored sheet and a
// probability history of the same data type: File > Open and File > Save
// list the verify record alone (the others would not open, and a save
// would replace them).
TEST_F(VerifyApplication, TheFileDialogsListOnlyVerifyRecords) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    ASSERT_TRUE(Parked([] {
        storedrecords::Put(VERIFYModuleWindow::kRecordType, {{"chk1", "Verify", "Verify"},
                                                             {"sheet1", "Spreadsheet", "Sheet"},
                                                             {"dice", "Probability", "Prob"}});
    }));
    for (const char* command : {"Open", "Save"}) {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu(command));
        storedrecords::Listing listed;
        ASSERT_TRUE(WaitWithEvents([&] {
            listed = storedrecords::Read("chk1", {"sheet1", "dice"});
            return host_test::OffscreenProgram::settled() && listed.line.right > listed.line.left;
        })) << "the verify record is not listed";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), listed.line, "chk1", listed.font); }));
        EXPECT_EQ(listed.others, "") << "records of other kinds listed";
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
        tap(cancel);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !DialogOpen(); }));
    }
}

// Rows' math windows as the window lays them out.
std::vector<KitRect> RowRects() {
    std::vector<KitRect> rects;
    Parked([&] {
        if (auto* w = FindThing<VERIFYModuleWindow>())
            for (KitThing* row : w->Rows()) rects.push_back(VERIFYModuleWindow::MathOf(row)->fullRect);
    });
    return rects;
}

// A selection dragged with the pen from one row and let go over another
// row, or over the window below the rows, is dropped into the row under
// the pen, which shows it on the LCD; the row it came from keeps its text.
TEST_F(VerifyApplication, ASelectionDraggedWithThePenIsDroppedIntoTheRowUnderIt) {
    ASSERT_NO_FATAL_FAILURE(OpenVerify());
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, {{Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_1, "1"}}, "x+1"));
    struct Case {
        const char* name;
        bool belowRows;
    };
    for (const Case& c : {Case{"onto the row", false}, Case{"below the rows", true}}) {
        SCOPED_TRACE(c.name);
        // The second row empty again, the first row's text selected.
        tap(Centre(RowRects().at(1)));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 1; }));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Select All"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, ""));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().texts.at(1).empty(); }));
        tap(Centre(RowRects().at(0)));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadVerify().focusedRow == 0; }));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Select All"));
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        const std::vector<KitRect> rows = RowRects();
        const KitPoint from(static_cast<short>(rows[0].left + 6), static_cast<short>((rows[0].top + rows[0].bottom) / 2));
        const KitPoint to = c.belowRows ? KitPoint(static_cast<short>(rows[1].left + 20), static_cast<short>(rows[1].bottom + 30))
                                        : KitPoint(static_cast<short>(rows[1].left + 20),
                                                   static_cast<short>((rows[1].top + rows[1].bottom) / 2));
        ASSERT_NO_FATAL_FAILURE(drag(from, to));
        VerifyView v;
        EXPECT_TRUE(WaitWithEvents([&] {
            v = ReadVerify();
            return host_test::OffscreenProgram::settled() && v.texts.size() == 2 && v.texts[1] == "x+1";
        })) << "second row: " << (v.texts.size() > 1 ? v.texts[1] : "");
        EXPECT_EQ(v.texts.at(0), "x+1");
        EXPECT_EQ(v.focusedRow, 1);
        EXPECT_TRUE(WaitWithEvents([&] {
            return settled() && LcdShowsText(lcd(), RowRects().at(1), "x+1", MathFontOfRole(MathFontRole));
        })) << "the dropped text is not on the LCD";
    }
}

} // namespace verify_application_test
