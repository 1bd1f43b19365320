// The one-line name inputs of the file dialogs as a user meets them in the
// running program, in the fixed, resizable and landscape windows: Search,
// Create Folder and Rename, opened from the menus of eZettel's File ▸ Save
// and of Graph&Table's Save Picture, each show their field as a framed box
// with the caret blinking in it, and what is typed stands in the box; the
// save form's name field takes typing again after the "Select Folder"
// error.
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageArrowDialog.h"
#include "apps/storage/StorageManager.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/MathFonts.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace storage_name_inputs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

enum Mode { Fixed, Resizable, Landscape };

// The drive of the running program: the home folder's own folder.
QString Drive() { return QDir::homePath() + "/QuandrelHome/Flash_Folder"; }

// Each edge of r a line of the edit boxes' frame grey.
bool Framed(const QImage& lcd, const KitRect& r) {
    auto edge = [&](int x0, int y0, int x1, int y1) {
        int n = 0, all = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++all)
                n += x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == 0x8410;
        return n * 10 >= all * 9;
    };
    return edge(r.left, r.top, r.right, r.top) && edge(r.left, r.bottom, r.right, r.bottom) &&
           edge(r.left, r.top, r.left, r.bottom) && edge(r.right, r.top, r.right, r.bottom);
}

// The longest run of dark pixels down each column inside r (its frame left
// out).
std::vector<int> ColumnRuns(const QImage& lcd, const KitRect& r) {
    std::vector<int> runs;
    for (int x = r.left + 1; x <= r.right - 1; ++x) {
        int best = 0, run = 0;
        for (int y = r.top + 1; y <= r.bottom - 1; ++y) {
            const bool dark = x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && qGray(lcd.pixel(x, y)) < 96;
            run = dark ? run + 1 : 0;
            best = std::max(best, run);
        }
        runs.push_back(best);
    }
    return runs;
}

// The word stands inside r, in the text font or the math font.
bool Shows(const QImage& lcd, const KitRect& r, const char* word) {
    return LcdShowsText(lcd, r, word, MathFontOfRole(RegularTextFontRole)) ||
           LcdShowsText(lcd, r, word, MathFontOfRole(MathFontRole));
}

// What the test reads of the name input in front.
struct Input {
    bool shown = false;
    KitRect box;
    std::string text;
};

Input ReadInput() {
    Input in;
    Parked([&] {
        auto* d = FindThing<StorageArrowDialog>();
        if (!d || !d->IsVisible() || !d->field || !d->input) return;
        in.shown = true;
        in.box = d->field->fullRect;
        in.text = d->input->GetRawText(false).Text();
    });
    return in;
}

class StorageNameInputs : public host_test::OffscreenProgram {
protected:
    void startIn(Mode mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == Resizable) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && settled(); }));
        }
    }

    // A caret blinks inside r: a bar down one column that comes and goes.
    static bool caretBlinks(const KitRect& r) {
        std::vector<int> longest, shortest;
        return WaitWithEvents([&] {
            const std::vector<int> runs = ColumnRuns(lcd(), r);
            if (longest.empty()) longest = shortest = runs;
            for (size_t i = 0; i < runs.size() && i < longest.size(); ++i) {
                longest[i] = std::max(longest[i], runs[i]);
                shortest[i] = std::min(shortest[i], runs[i]);
                if (longest[i] >= 7 && shortest[i] <= 1) return true;
            }
            return false;
        }, 5000);
    }

    // Taps the visible menu entry or widget that shows text.
    void tapText(const char* text) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &at); })) << text;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    bool dialogShown() {
        bool shown = false;
        Parked([&] {
            auto* d = FindThing<FlashFileDialog>();
            shown = d && d->IsVisible();
        });
        return shown;
    }

    // eZettel's File ▸ Save: the save form of the file dialog.
    void openEZettelSave() {
        shell.Application()->onApplication(2);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == 2; }));
        ASSERT_NO_FATAL_FAILURE(fileSave());
    }

    // File ▸ Save of the application in front.
    void fileSave() {
        KitRect entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                    if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                        if (auto* b = dynamic_cast<KitMenuBar*>(frame->menuBar))
                            if (b->first && b->first->next) entry = b->first->next->fullRect;
            });
            return settled() && entry.right > entry.left;
        }));
        KitPoint at;
        auto shown = [&] {
            return VisibleCentre(
                [&](KitThing* t) {
                    auto* b = dynamic_cast<KitMenuButton*>(t);
                    return b && b->InMenu() && t->id == 1041;
                },
                &at);
        };
        for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
            tap(Centre(entry));
            WaitWithEvents([&] { return settled() && shown(); }, 3000);
        }
        ASSERT_TRUE(shown()) << "no File > Save";
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && dialogShown(); }));
    }

    // Graph&Table's graph of y1 = x^2, then ♦ ▸ Save Picture.
    void openSavePicture() {
        shell.Application()->onApplication(5);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == 5; }));
        for (const auto& [key, text] :
             {std::pair{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
            ASSERT_NO_FATAL_FAILURE(type(key, text));
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
        tap(draw);
        ASSERT_TRUE(WaitWithEvents([&] {
            bool drawn = false;
            Parked([&] {
                auto* g = FindThing<GraphWindow>();
                drawn = g && g->IsVisible() && g->lastCommand == 3097;
            });
            return settled() && drawn;
        })) << "no graph window";
        for (const char* entry : {"\xEE\x83", GetLangText(2586)}) ASSERT_NO_FATAL_FAILURE(tapText(entry));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && dialogShown(); }));
    }

    // The name input in front shows a framed box, takes the letters typed
    // and shows them with the caret blinking after them; then the button of
    // that id ends it.
    void checkInput(const char* what, const std::string& letters, unsigned short end) {
        SCOPED_TRACE(what);
        Input in;
        ASSERT_TRUE(WaitWithEvents([&] {
            in = ReadInput();
            return settled() && in.shown;
        })) << "no name input";
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Framed(lcd(), in.box); }, 3000))
            << "the field (" << in.box.left << "," << in.box.top << ")-(" << in.box.right << "," << in.box.bottom
            << ") has no box";
        const std::string before = in.text;
        for (const char c : letters) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
        EXPECT_TRUE(WaitWithEvents([&] {
            in = ReadInput();
            // Added to the name, or in place of an earlier search the open
            // form offers selected.
            return settled() && (in.text == before + letters || in.text == letters) &&
                   Shows(lcd(), in.box, in.text.c_str());
        }, 5000)) << "the field reads \"" << in.text << "\"";
        // The caret after the letters.
        EXPECT_TRUE(caretBlinks(in.box)) << "no caret blinks in the field";
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        return t->id == end && t->parent &&
                                               dynamic_cast<StorageArrowDialog*>(t->parent) != nullptr;
                                    },
                                    &at);
        }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadInput().shown; }));
    }

    // In the file dialog in front: a new folder made by Create Folder,
    // found by Search (which chooses it) and renamed where the form offers
    // Rename (the open form does not); Search again, cancelled.
    void checkAllInputs(bool rename = true) {
        ASSERT_NO_FATAL_FAILURE(tapText("File"));
        ASSERT_NO_FATAL_FAILURE(tapText("Create Folder"));
        ASSERT_NO_FATAL_FAILURE(checkInput("Create Folder", "made", 1002));
        ASSERT_NO_FATAL_FAILURE(tapText("Search"));
        ASSERT_NO_FATAL_FAILURE(checkInput("Search", "made", 1006));
        if (rename) {
            ASSERT_NO_FATAL_FAILURE(tapText("File"));
            ASSERT_NO_FATAL_FAILURE(tapText("Rename"));
            ASSERT_NO_FATAL_FAILURE(checkInput("Rename", "pq", 1002));
        }
        ASSERT_NO_FATAL_FAILURE(tapText("Search"));
        ASSERT_NO_FATAL_FAILURE(checkInput("Search again", "xy", 1003));
    }

    // The launcher's MENU, then Open: the whole-state files of the drive.
    void openFromLauncher() {
        tap(KitPoint(40, 14));
        KitPoint open;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>("Open", &open); }));
        tap(open);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && dialogShown(); }));
    }

    void closeDialog() {
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
        tap(cancel);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !dialogShown(); }));
    }

    // Each file dialog the window mode offers (Save Picture is refused
    // outside the fixed window, eZettel in the landscape one).
    void runMode(Mode mode) {
        ASSERT_NO_FATAL_FAILURE(startIn(mode));
        if (mode == Landscape) {
            SCOPED_TRACE("Launcher: Open");
            ASSERT_NO_FATAL_FAILURE(openFromLauncher());
            ASSERT_NO_FATAL_FAILURE(checkAllInputs(false));
            ASSERT_NO_FATAL_FAILURE(closeDialog());
            return;
        }
        {
            SCOPED_TRACE("eZettel: File > Save");
            ASSERT_NO_FATAL_FAILURE(openEZettelSave());
            ASSERT_NO_FATAL_FAILURE(checkAllInputs());
            ASSERT_NO_FATAL_FAILURE(closeDialog());
        }
        if (mode == Fixed) {
            SCOPED_TRACE("Graph&Table: Save Picture");
            ASSERT_NO_FATAL_FAILURE(openSavePicture());
            ASSERT_NO_FATAL_FAILURE(checkAllInputs());
        }
    }

    // Esc closes each name input as its Cancel does, whether the user
    // presses the desktop's Escape or, on the fixed page, the keypad's Esc
    // key, with letters typed in it: the file dialog stays, and what was
    // typed is no folder and no search.
    void escClosesTheInputs(Mode mode) {
        ASSERT_NO_FATAL_FAILURE(startIn(mode));
        if (mode == Landscape) {
            ASSERT_NO_FATAL_FAILURE(openFromLauncher());
        } else {
            ASSERT_NO_FATAL_FAILURE(openEZettelSave());
        }
        struct Way {
            const char* name;
            bool keypadKey;
        };
        std::vector<Way> ways = {{"the desktop's Escape", false}};
        if (mode == Fixed) ways.push_back({"the keypad's Esc key", true});
        for (const Way& way : ways)
            for (const char* input : {"Create Folder", "Search"}) {
                SCOPED_TRACE(std::string(input) + ", closed by " + way.name);
                if (std::string(input) == "Create Folder") {
                    ASSERT_NO_FATAL_FAILURE(tapText("File"));
                }
                ASSERT_NO_FATAL_FAILURE(tapText(input));
                ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadInput().shown; })) << "no name input";
                for (const char c : std::string("esc"))
                    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
                ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadInput().text.find("esc") != std::string::npos; }));
                if (way.keypadKey) {
                    ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
                    ASSERT_NO_FATAL_FAILURE(clickMenuItem(host_test::findItem(window->contentItem(), "key_esc")));
                } else {
                    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
                }
                EXPECT_TRUE(WaitWithEvents([] { return settled() && !ReadInput().shown; }, 3000))
                    << "the name input stays open after one Esc";
                // The user's next way out, so that the next round starts clean.
                for (int i = 0; i < 2 && ReadInput().shown; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
                EXPECT_TRUE(dialogShown()) << "Esc closed the file dialog as well";
                EXPECT_FALSE(QDir(Drive()).exists("esc")) << "the cancelled name made a folder";
            }
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }

    // eZettel's File ▸ Save at the drive's root: Save says "Select Folder",
    // with no name and with a name typed first; once the box is closed
    // (by Return, or by a tap on its OK) a tap on the name field gives the
    // field the caret, and what is typed stands there after the name.
    void typeAfterSelectFolder(Mode mode) {
        ASSERT_NO_FATAL_FAILURE(startIn(mode));
        ASSERT_NO_FATAL_FAILURE(openEZettelSave());
        struct Round {
            const char* before;  // typed before Save
            bool tapOk;          // the box closed by a tap on OK, else by Return
        };
        for (const Round& round : {Round{"", false}, Round{"", true}, Round{"xy", true}, Round{"xy", false}}) {
            SCOPED_TRACE(std::string("name \"") + round.before + "\", box closed by " +
                         (round.tapOk ? "a tap on OK" : "Return"));
            KitPoint save, row;
            ASSERT_TRUE(WaitWithEvents([&] {
                return settled() && CentreOf(StorageManager::IdSave, &save) &&
                       CentreOf(StorageManager::IdNameRow, &row);
            }));
            KitRect field;
            ASSERT_TRUE(Parked([&] { field = FindThing<FlashFileDialog>()->nameRow->fullRect; }));
            tap(row);
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            // What an earlier round left in the field goes first.
            for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
            for (const char c : std::string(round.before))
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
            tap(save);
            messageboxprobe::Box box;
            ASSERT_TRUE(WaitWithEvents([&] {
                box = messageboxprobe::Read();
                return settled() && box.open && box.text == GetLangText(2335) && messageboxprobe::ShownWhole(lcd(), box);
            })) << "no \"Select Folder\" box: " << box.text;
            ASSERT_EQ(box.buttons.size(), 1u);
            if (round.tapOk) {
                tap(Centre(box.buttons[0].rect));
            } else {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
            }
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && !messageboxprobe::Read().open && dialogShown(); }));
            tap(KitPoint(static_cast<short>(field.right - 20), row.y));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            EXPECT_TRUE(caretBlinks(field)) << "no caret in the name field after the tap";
            for (const char c : std::string("ab"))
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
            const std::string wanted = std::string(round.before) + "ab";
            std::string name = "?";
            EXPECT_TRUE(WaitWithEvents([&] {
                Parked([&] {
                    auto* d = FindThing<FlashFileDialog>();
                    if (!d || !d->nameRow) return;
                    name = d->GetArrowWinString().Text();
                });
                return settled() && name == wanted && Shows(lcd(), field, wanted.c_str());
            }, 5000)) << "the name reads \"" << name << "\"";
        }
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }

    // The name the form holds, shown in its field.
    std::string formName() {
        std::string name = "?";
        Parked([&] {
            auto* d = FindThing<FlashFileDialog>();
            if (d && d->nameRow) name = d->GetArrowWinString().Text();
        });
        return name;
    }

    // eZettel's worksheet saved as "sq" into the folder main; File ▸ Save
    // again offers the name selected, and a tap beside it in the field
    // leaves the caret after it: what is typed then follows the name (the
    // tap kept the keys from the field).
    void typeBesideTheSavedName(Mode mode) {
        ASSERT_NO_FATAL_FAILURE(startIn(mode));
        ASSERT_NO_FATAL_FAILURE(openEZettelSave());
        ASSERT_NO_FATAL_FAILURE(tapText("main"));
        KitPoint save, row;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && CentreOf(StorageManager::IdSave, &save) && CentreOf(StorageManager::IdNameRow, &row);
        }));
        tap(row);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        for (const char c : std::string("sq"))
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && formName() == "sq"; })) << formName();
        tap(save);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !dialogShown(); })) << "the worksheet is not saved";
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("File > Save " + std::to_string(round + 1));
            ASSERT_NO_FATAL_FAILURE(fileSave());
            KitRect field;
            ASSERT_TRUE(WaitWithEvents([&] {
                Parked([&] { field = FindThing<FlashFileDialog>()->nameRow->fullRect; });
                // Offered selected, drawn light on the selection's colour.
                return settled() && formName() == "sq";
            })) << "the form offers \"" << formName() << "\"";
            tap(KitPoint(static_cast<short>(field.right - 20), static_cast<short>((field.top + field.bottom) / 2)));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            EXPECT_TRUE(caretBlinks(field)) << "no caret in the name field after the tap";
            for (const char c : std::string("ab"))
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
            EXPECT_TRUE(WaitWithEvents([&] { return settled() && formName() == "sqab" && Shows(lcd(), field, "sqab"); },
                                       5000))
                << "the name reads \"" << formName() << "\"";
            ASSERT_NO_FATAL_FAILURE(closeDialog());
        }
    }
};

// The soft keyboard the keypad shows for a name field, read while parked:
// how many pages its tabs offer, and its back key (⇦) where it stands.
struct SoftKeyboard {
    bool shown = false;
    int pages = 0;
    KitRect back;
};

SoftKeyboard ReadSoftKeyboard() {
    SoftKeyboard k;
    Parked([&] {
        QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
        if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn()) return;
        Walk(keypad->first, [&](KitThing* t) {
            auto* soft = dynamic_cast<QDSoftKeyboad_window*>(t);
            if (!soft || !soft->IsVisible()) return false;
            k.shown = true;
            k.pages = soft->notebook ? soft->notebook->pageCount : 0;
            Walk(soft->first, [&](KitThing* key) {
                if (key->id != 2264 || !key->IsVisible()) return false;
                k.back = key->fullRect;
                return true;
            });
            return true;
        });
    });
    return k;
}

// Every name field on the drive offers the whole soft keyboard, as the
// main-memory name dialogs do: its four pages and its bottom row, so a
// typo is mended by pen. In eZettel's File ▸ Save and the list editor's
// Save CSV, on the fixed and the resizable window: "abx" typed, ⇦ tapped
// on the LCD, the field reads "ab".
class DriveNameKeyboard : public StorageNameInputs, public ::testing::WithParamInterface<int> {
protected:
    // The resizable window's keypad stands in a window of its own, its
    // picture the keypad image; the fixed window's on the LCD.
    QQuickWindow* keypadWindow() {
        return GetParam() ? qobject_cast<QQuickWindow*>(page()->property("keyboard").value<QObject*>()) : nullptr;
    }
    // The toolbar's Keyboard (the resizable window), or the desktop's
    // Ctrl+K (the fixed one), where no soft keyboard shows.
    void showKeypad() {
        if (QQuickWindow* keys = keypadWindow()) {
            if (keys->isVisible()) return;
            auto* button = host_test::findItem(page()->contentItem(), "toolKeyboard");
            ASSERT_NE(button, nullptr);
            const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            click(page(), at);
            ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible(); }));
            return;
        }
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return settled(); }));
        shell.Application()->onKeyDown(Qt::Key_K, Qt::ControlModifier, "");
    }
    // Dark pixels of a key where its keypad shows it.
    int keyInk(const KitRect& key) {
        if (!keypadWindow()) return DarkPixels(lcd(), key);
        const KitRect area = TheCalculatorPort().KeyboardRectangle();
        const QImage keys = invoker()->KeypadImage();
        KitRect r = key;
        r.Shift(static_cast<short>(-area.left), static_cast<short>(-area.top));
        return DarkPixels(keys, r);
    }
    void tapKey(const KitRect& key) {
        QQuickWindow* keys = keypadWindow();
        if (!keys) {
            tap(Centre(key));
            return;
        }
        auto* picture = host_test::findItem(keys->contentItem(), "keypadImage");
        ASSERT_NE(picture, nullptr);
        const KitRect area = TheCalculatorPort().KeyboardRectangle();
        const QPointF at = picture->mapToScene(QPointF(Centre(key).x - area.left, Centre(key).y - area.top));
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(keys, &press);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(keys, &release);
    }
};

TEST_P(DriveNameKeyboard, TheNameFieldOffersTheWholeSoftKeyboard) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam() ? Resizable : Fixed));
    for (const char* dialog : {"eZettel: File > Save", "Statistics: Save CSV"}) {
        SCOPED_TRACE(dialog);
        if (dialog[0] == 'e') {
            ASSERT_NO_FATAL_FAILURE(openEZettelSave());
        } else {
            shell.Application()->onApplication(3);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == 3; }));
            for (const auto& [key, text] : {std::pair{Qt::Key_1, "1"}, {Qt::Key_Return, "\r"}})
                ASSERT_NO_FATAL_FAILURE(type(key, text));
            for (const char* entry : {"Edit", "CSV", "Save CSV"}) ASSERT_NO_FATAL_FAILURE(tapText(entry));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && dialogShown(); }));
        }
        KitPoint row;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdNameRow, &row); }));
        tap(row);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        if (!ReadSoftKeyboard().shown || (keypadWindow() && !keypadWindow()->isVisible())) {
            ASSERT_NO_FATAL_FAILURE(showKeypad());
        }
        SoftKeyboard k;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (k = ReadSoftKeyboard()).shown; }, 10000))
            << "no soft keyboard";
        EXPECT_EQ(k.pages, 4) << "the soft keyboard offers " << k.pages << " page(s)";
        ASSERT_FALSE(k.back.IsEmpty()) << "the soft keyboard has no back key";
        EXPECT_TRUE(WaitWithEvents([&] { return keyInk(k.back) > 0; }, 5000)) << "the back key is not shown";
        for (int i = 0; i < 12 && !formName().empty(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
        for (const char c : std::string("abx"))
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && formName() == "abx"; })) << formName();
        ASSERT_NO_FATAL_FAILURE(tapKey(k.back));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && formName() == "ab"; }, 5000))
            << "after ⇦ the name reads \"" << formName() << "\"";
        ASSERT_NO_FATAL_FAILURE(closeDialog());
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, DriveNameKeyboard, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

// A name typed in eZettel's File ▸ Save stays through File ▸ Create
// Folder, twice over, and when a folder is entered after it: the field
// still reads the name, on the LCD. On the fixed and the resizable window.
class TypedNameAndFolder : public StorageNameInputs, public ::testing::WithParamInterface<int> {};

TEST_P(TypedNameAndFolder, ATypedNameStaysThroughCreateFolder) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam() ? Resizable : Fixed));
    ASSERT_NO_FATAL_FAILURE(openEZettelSave());
    KitPoint row;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdNameRow, &row); }));
    tap(row);
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    for (int i = 0; i < 12 && !formName().empty(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    for (const char c : std::string("sq"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && formName() == "sq"; })) << formName();
    for (const char* folder : {"made", "more"}) {
        SCOPED_TRACE(folder);
        ASSERT_NO_FATAL_FAILURE(tapText("File"));
        ASSERT_NO_FATAL_FAILURE(tapText("Create Folder"));
        ASSERT_NO_FATAL_FAILURE(checkInput("Create Folder", folder, 1002));
        KitRect field;
        EXPECT_TRUE(WaitWithEvents([&] {
            Parked([&] { field = FindThing<FlashFileDialog>()->nameRow->fullRect; });
            return settled() && formName() == "sq" && Shows(lcd(), field, "sq");
        }, 5000)) << "after Create Folder the name reads \"" << formName() << "\"";
    }
    // The folder chosen after the name: a tap on its line enters it, the
    // name stays.
    ASSERT_NO_FATAL_FAILURE(tapText("made"));
    KitRect field;
    std::string folder;
    EXPECT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* d = FindThing<FlashFileDialog>();
            field = d->nameRow->fullRect;
            folder = d->GetUserPathName().Text();
        });
        // The listing selects the name in its field, as it does a proposal.
        const QImage shown = lcd();
        return settled() && folder == "made" && formName() == "sq" &&
               (Shows(shown, field, "sq") || LcdShowsText(shown, field, "sq", MathFontOfRole(RegularTextFontRole), true));
    }, 5000)) << "in the folder \"" << folder << "\" the name reads \"" << formName() << "\"";
    ASSERT_NO_FATAL_FAILURE(closeDialog());
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, TypedNameAndFolder, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

// A blank column stands between the last letter's ink and the caret after
// it, so "c" and the caret do not read as "d": in the name field of
// eZettel's File ▸ Save and in that of its File ▸ Create Folder, on the
// fixed and the resizable window, read on the LCD while the caret blinks.
class CaretAfterTheName : public StorageNameInputs, public ::testing::WithParamInterface<int> {
protected:
    // Until the caret in r has blinked: the last column inked in every
    // frame (the letters), and the first that is dark in some frames and
    // blank in others (the caret); -1 where none is.
    static void lettersAndCaret(const KitRect& r, int* lastLetter, int* firstCaret) {
        std::vector<int> longest, shortest;
        WaitWithEvents([&] {
            const std::vector<int> runs = ColumnRuns(lcd(), r);
            if (longest.empty()) longest = shortest = runs;
            bool blinked = false;
            for (size_t i = 0; i < runs.size(); ++i) {
                longest[i] = std::max(longest[i], runs[i]);
                shortest[i] = std::min(shortest[i], runs[i]);
                blinked |= longest[i] >= 7 && shortest[i] == 0;
            }
            return blinked;
        }, 5000);
        *lastLetter = *firstCaret = -1;
        for (size_t i = 0; i < longest.size(); ++i) {
            if (shortest[i] > 0) *lastLetter = static_cast<int>(i);
            if (*firstCaret < 0 && longest[i] >= 7 && shortest[i] == 0) *firstCaret = static_cast<int>(i);
        }
    }

    void checkGap(const KitRect& field) {
        int letter = -1, caret = -1;
        lettersAndCaret(field, &letter, &caret);
        ASSERT_GE(letter, 0) << "no letter in the field";
        ASSERT_GE(caret, 0) << "no caret blinks in the field";
        EXPECT_GE(caret - letter, 2) << "the caret's first column " << caret << " follows the letter's last ink "
                                     << letter << " with no blank column between";
    }
};

TEST_P(CaretAfterTheName, ABlankColumnSeparatesTheLetterAndTheCaret) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam() ? Resizable : Fixed));
    ASSERT_NO_FATAL_FAILURE(openEZettelSave());
    {
        SCOPED_TRACE("File > Save: the name");
        KitPoint row;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdNameRow, &row); }));
        tap(row);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        for (int i = 0; i < 12 && !formName().empty(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "c"));
        KitRect field;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] { field = FindThing<FlashFileDialog>()->nameRow->fullRect; });
            return settled() && formName() == "c" && Shows(lcd(), field, "c");
        })) << formName();
        ASSERT_NO_FATAL_FAILURE(checkGap(field));
    }
    {
        SCOPED_TRACE("File > Create Folder");
        ASSERT_NO_FATAL_FAILURE(tapText("File"));
        ASSERT_NO_FATAL_FAILURE(tapText("Create Folder"));
        Input in;
        ASSERT_TRUE(WaitWithEvents([&] {
            in = ReadInput();
            return settled() && in.shown;
        })) << "no name input";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "c"));
        ASSERT_TRUE(WaitWithEvents([&] {
            in = ReadInput();
            return settled() && in.text == "c" && Shows(lcd(), in.box, "c");
        })) << in.text;
        ASSERT_NO_FATAL_FAILURE(checkGap(in.box));
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        return t->id == 1003 && t->parent &&
                                               dynamic_cast<StorageArrowDialog*>(t->parent) != nullptr;
                                    },
                                    &cancel);
        }));
        tap(cancel);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadInput().shown; }));
    }
    ASSERT_NO_FATAL_FAILURE(closeDialog());
}

// Main's entry line shares the math rows: the same blank column there.
TEST_P(CaretAfterTheName, AndInMainsEntryLine) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam() ? Resizable : Fixed));
    shell.Application()->onApplication(1);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == 1; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "c"));
    KitRect line;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            if (KitThing* owner = KitInputCursor::GetCursorOwner()) line = owner->fullRect;
        });
        return settled() && line.right > line.left && Shows(lcd(), line, "c");
    }));
    // Room for the frame ColumnRuns leaves out.
    line.left = static_cast<short>(line.left - 1);
    line.right = static_cast<short>(line.right + 1);
    ASSERT_NO_FATAL_FAILURE(checkGap(line));
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, CaretAfterTheName, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

TEST_F(StorageNameInputs, TypingAfterTheSelectFolderErrorFixed) { typeAfterSelectFolder(Fixed); }
TEST_F(StorageNameInputs, TypingAfterTheSelectFolderErrorResizable) { typeAfterSelectFolder(Resizable); }
TEST_F(StorageNameInputs, TypingBesideTheSavedNameFixed) { typeBesideTheSavedName(Fixed); }
TEST_F(StorageNameInputs, TypingBesideTheSavedNameResizable) { typeBesideTheSavedName(Resizable); }

TEST_F(StorageNameInputs, FixedWindow) { runMode(Fixed); }
TEST_F(StorageNameInputs, EscClosesTheInputsFixed) { escClosesTheInputs(Fixed); }
TEST_F(StorageNameInputs, EscClosesTheInputsResizable) { escClosesTheInputs(Resizable); }
TEST_F(StorageNameInputs, EscClosesTheInputsLandscape) { escClosesTheInputs(Landscape); }
TEST_F(StorageNameInputs, ResizableWindow) { runMode(Resizable); }
TEST_F(StorageNameInputs, LandscapeWindow) { runMode(Landscape); }

} // namespace storage_name_inputs_test
