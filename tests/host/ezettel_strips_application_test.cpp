// Strips end to end: the whole program offscreen opens a worksheet with a
// Main and a Picture Plot strip, shows both title bars on the LCD, a pen
// tap on the Picture Plot strip's button opens its sheet beside the
// worksheet, a second tap closes it, and the worksheet written back at the
// quit holds the same data; a strip inserted from the Insert menu and
// pushed down by a new row keeps its button on its bar and shows the
// strip drop-down's picture; a Picture Plot strip's sheet shows its times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "EZettelStripsFixture.h"
#include "OffscreenProgram.h"
#include "SheetProbe.h"
#include "WidgetProbe.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "core/KitBitmap.h"
#include "core/storage/cFile.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace ezettel_strips_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr const char* kSaved = "main.ZET\\eZettel Save.EZE";

struct Strip {
    std::string caption;
    KitRect bar;
    KitRect button;
};
struct View {
    std::vector<Strip> strips;
    std::vector<KitRect> rows;
    bool sheetBeside = false;
    std::string times;  // the sheet's t of rows 1..4
    int layout = 0;
};

View Read() {
    View v;
    WaitWithEvents([&] {
        v = View();
        return Parked([&] {
            auto* w = FindThing<EZettelModuleWindow>();
            if (!w || !w->IsVisible()) return;
            for (KitThing* row = w->GetFirst(); row; row = w->GetNext(row)) v.rows.push_back(row->fullRect);
            for (KitThing* row = w->GetFirst(); row; row = w->GetNext(row))
                if (auto* s = dynamic_cast<EZettelContainer*>(row)) {
                    MathWindowQD* m = s->GetMathWindow();
                    v.strips.push_back({m ? m->GetRawText(false).Text() : "", s->fullRect, s->ModuleButton()->fullRect});
                }
            auto* sheet = FindThing<PicturePlotModuleWindow>();
            v.sheetBeside = sheet != nullptr;
            for (int r = 1; sheet && r <= 4; ++r) {
                QDString t;
                if (SheetDataCell* c = sheet->Document()->GetDataCell(r, 3)) c->GetStdCellString(t);
                v.times += std::string(r > 1 ? "," : "") + (t.Text() ? t.Text() : "");
            }
            if (w->mainFrame) v.layout = w->mainFrame->LayoutState();
        });
    });
    return v;
}

std::string FlashFile(const char* path) {
    std::string bytes = "<none>";
    Parked([&] {
        int size = 0;
        if (cFile_GetFileInfo(path, &size, nullptr, nullptr) != 0) return;
        const cFileHandle h = cFile_Open(path, 1);
        if (h < 0) return;
        bytes.assign(static_cast<size_t>(size), '\0');
        cFile_Read(h, bytes.data(), size);
        cFile_Close(h);
    });
    return bytes;
}

// Whether the one-bit picture stands somewhere inside r on the LCD: its set
// pixels dark, the others light.
bool LcdShowsPicture(const QImage& lcd, const KitRect& r, const KitBitmap& picture) {
    const auto* bits = static_cast<const unsigned char*>(picture.data);
    const int w = picture.width, h = picture.height, stride = (w + 7) / 8;
    for (int top = r.top; top + h - 1 <= r.bottom && top + h <= lcd.height(); ++top)
        for (int left = r.left; left + w - 1 <= r.right && left + w <= lcd.width(); ++left) {
            bool same = top >= 0 && left >= 0;
            for (int y = 0; same && y < h; ++y)
                for (int x = 0; same && x < w; ++x) {
                    const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                    same = set == (qGray(lcd.pixel(left + x, top + y)) < 128);
                }
            if (same) return true;
        }
    return false;
}

class EZettelStrips : public host_test::OffscreenProgram {
protected:
    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        tap(p);
    }
};

TEST_F(EZettelStrips, TheModuleButtonOpensThePictureSheetBesideTheWorksheetAndASecondTapClosesIt) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::string fixture(reinterpret_cast<const char*>(ezettel_fixtures::kMainAndPicturePlotStrips),
                              sizeof ezettel_fixtures::kMainAndPicturePlotStrips);
    // The worksheet eZettel opens with: its automatic save.
    ASSERT_TRUE(Parked([&] {
        cFile_MkFolder("main.ZET");
        cFile_RemoveEntry(kSaved);
        ASSERT_EQ(cFile_CreateEntry(kSaved, 0), 0);
        const cFileHandle h = cFile_Open(kSaved, 2);
        ASSERT_EQ(cFile_Write(h, fixture.data(), static_cast<int>(fixture.size())), static_cast<int>(fixture.size()));
        ASSERT_EQ(cFile_Close(h), 0);
    }));
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.strips.size() == 2;
    })) << v.strips.size() << " strips";
    EXPECT_EQ(v.strips[0].caption, "Main");
    EXPECT_EQ(v.strips[1].caption, "Picture Plot");
    // Both title bars on the LCD, each with its caption.
    for (const Strip& s : v.strips)
        EXPECT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   LcdShowsText(lcd(), s.bar, s.caption.c_str(), MathFontOfRole(RegularTextFontRole));
        })) << s.caption;

    tap(Centre(v.strips[1].button));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.sheetBeside;
    })) << "the sheet opens";
    EXPECT_EQ(v.layout, 3) << "beside the worksheet";
    ASSERT_EQ(v.strips.size(), 2u) << "the worksheet stays shown";

    tap(Centre(v.strips[1].button));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && !v.sheetBeside;
    })) << "a second tap closes it";
    EXPECT_NE(v.layout, 3);

    // Written back by the automatic save of a quit: the same data.
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(FlashFile(kSaved), fixture);
}

// Guards a strip that moves down the worksheet: its caption and buttons go
// with its bar once, so the button stays on the bar and still opens it.
TEST_F(EZettelStrips, AStripMovedDownByANewRowKeepsItsButtonOnItsBar) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.rows.size() == 1;
    }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(1)"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Graph"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.strips.size() == 1 && v.layout == 3;
    })) << "the strip opens beside the worksheet";
    tap(Centre(v.strips[0].button));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.layout != 3;
    })) << "its button closes it";

    // A word and Return in the first row: a new row pushes the strip down.
    const KitRect before = v.strips[0].bar;
    tap(Centre(v.rows[0]));
    for (char ch : std::string("top"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.strips.size() == 1 && v.strips[0].bar.top > before.top;
    })) << "the strip moves down";
    const Strip& strip = v.strips[0];
    EXPECT_EQ(strip.button.top, strip.bar.top);
    EXPECT_EQ(strip.button.bottom, strip.bar.bottom);
    // The button's picture is drawn on the bar, which is not left blank.
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DarkPixels(lcd(), strip.button) >= 20; }))
        << DarkPixels(lcd(), strip.button) << " dark pixels on the button";
    // And the button where the bar shows it opens the strip again.
    tap(Centre(strip.button));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.layout == 3;
    })) << "the moved button opens the strip";
}

// Guards the Picture Plot strip's sheet: it opens alone beside the
// worksheet, and its t column shows the times as in the application.
TEST_F(EZettelStrips, APicturePlotStripsSheetShowsItsTimes) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.rows.size() == 1;
    }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(2)"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Picture Plot"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.sheetBeside && v.times == "0,1,2,3";
    })) << "t column: " << v.times;
}

// Guards the strip's look: its module button shows the picture that the
// worksheet's strip drop-down shows for the same application.
TEST_F(EZettelStrips, AStripsButtonShowsTheDropDownsPicture) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.rows.size() == 1;
    }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(1)"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Graph"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.strips.size() == 1 && v.layout == 3;
    }));
    tap(Centre(v.strips[0].button));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.layout != 3;
    }));
    EXPECT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && LcdShowsPicture(lcd(), v.strips[0].button, gbRunCasModGraph); }));
}

// The first cell of the spreadsheet strip open beside the worksheet, as
// the sheet holds it; "<none>" without an open sheet.
std::string SheetsFirstCell() {
    std::string text = "<none>";
    Parked([&] {
        auto* sheet = FindThing<SpreadSheetModuleWindow>();
        if (!sheet || !sheet->IsVisible() || !sheet->Document()) return;
        text.clear();
        QDString t;
        if (SheetDataCell* c = sheet->Document()->GetDataCell(1, 1)) c->GetStdCellString(t);
        if (t.Text()) text = t.Text();
    });
    return text;
}

bool FileDialogOpen() {
    bool open = false;
    Parked([&] { open = FindThing<StorageManager>() != nullptr; });
    return open;
}

// The sheet beside the worksheet shows the text in its first cell.
bool LcdShowsFirstCell(const QImage& lcd, const std::string& text) {
    return LcdShowsText(lcd, sheetprobe::CellRect(QDCellReference(1, 1)), text.c_str(), KitTextThing::GetDefaultFont(27));
}

// Guards against a new strip's data lost with the worksheet's file: a
// spreadsheet strip inserted, filled and closed with the menu bar's close
// button came back empty after the worksheet was saved and read again (the
// sheet stored its cells as its window went, after the worksheet had taken
// the strip's data as none). Closed by its own button it kept them; both
// ways keep them now, in a first worksheet and in one begun with New.
TEST_F(EZettelStrips, ANewSpreadsheetStripKeepsItsCellsThroughSaveAndReload) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.rows.size() == 1;
    }));
    KitPoint at;
    // The strip closed by its button or by the menu bar's close button
    // (which closes the application beside the worksheet); the second
    // worksheet is begun with File > New over the first.
    struct Round {
        const char* name;
        const char* typed;
        bool closeButton;
    };
    for (const Round& round : {Round{"cells", "5", false}, Round{"more", "6", true}}) {
        const char* name = round.name;
        SCOPED_TRACE(name);
        const std::string typed = round.typed;
        if (round.closeButton) {
            ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
            ASSERT_NO_FATAL_FAILURE(pickMenu("New"));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
            tap(at);
            ASSERT_TRUE(WaitWithEvents([&] {
                v = Read();
                return host_test::OffscreenProgram::settled() && v.strips.empty();
            }));
        }
        ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(1)"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Spreadsheet"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && SheetsFirstCell() == ""; }))
            << "no empty sheet beside the worksheet: " << SheetsFirstCell();
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (typed[0] - '0'), typed.c_str()));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && SheetsFirstCell() == typed; }))
            << SheetsFirstCell();
        // Closed: the sheet goes into the strip.
        v = Read();
        ASSERT_EQ(v.strips.size(), 1u);
        if (round.closeButton) {
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && VisibleCentre([](KitThing* t) {
                           auto* b = dynamic_cast<KitMenuCloseButton*>(t);
                           return b && b->IsEnabled();
                       }, &at);
            })) << "no close button";
            tap(at);
        } else {
            tap(Centre(v.strips[0].button));
        }
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.layout != 3 && SheetsFirstCell() == "<none>";
        })) << "the strip stays open";
        // Opened again and closed by its button: the cell is there. (After
        // the close button the file is written first.)
        if (!round.closeButton) {
            tap(Centre(v.strips[0].button));
            EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && SheetsFirstCell() == typed; }))
                << "the strip opened again holds \"" << SheetsFirstCell() << "\"";
            tap(Centre(v.strips[0].button));
            ASSERT_TRUE(WaitWithEvents([&] {
                v = Read();
                return host_test::OffscreenProgram::settled() && v.layout != 3 && SheetsFirstCell() == "<none>";
            })) << "the strip stays open";
        }

        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Save"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<QDLineItem>("main", &at); }));
        tap(at);
        ASSERT_TRUE(
            WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdNameRow, &at); }));
        tap(at);
        for (const char* ch = name; *ch; ++ch)
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (*ch - 'a'), std::string(1, *ch).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdSave, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !FileDialogOpen(); }));

        // Read again from the file, after the question.
        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Reload"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && !FileDialogOpen() && v.strips.size() == 1;
        }));
        tap(Centre(v.strips[0].button));
        EXPECT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && SheetsFirstCell() == typed && LcdShowsFirstCell(lcd(), typed);
        })) << "the sheet read again holds \"" << SheetsFirstCell() << "\"";
        // Closed again before the next round.
        v = Read();
        tap(Centre(v.strips[0].button));
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.layout != 3;
        }));
    }
}

// The graph editor beside the worksheet as it lays out its lines, with
// the functions y1..y4 as stored (letters and digits only: the stored form
// writes its products with a sign).
struct Editor {
    bool shown = false;
    short tabsBottom = 0;  // the sheet tabs' row ends above this
    KitRect page;          // the lines' area
    std::vector<KitRect> lines;
    std::vector<unsigned short> colours;
    std::vector<std::string> labels;
    short entryX = 0;  // the middle of an empty line's expression
    int focused = -1;
    KitRect down;  // the lines' scroll bar's lower arrow, when it has one
    std::string stored[20];
};

Editor ReadEditor() {
    Editor e;
    WaitWithEvents([&] {
        e = Editor();
        return Parked([&] {
            auto* editor = FindThing<GraphEditorWindow>();
            GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
            if (!book || !book->PageClient() || !editor->IsVisible()) return;
            e.shown = true;
            e.tabsBottom = book->pageRect.top;
            e.page = book->PageClient()->fullRect;
            KitThing* input = KitThing::Presentation()->inputThing;
            for (int i = 0; i < book->LineCount(); ++i) {
                LineControl* line = book->Line(i);
                e.lines.push_back(line->fullRect);
                e.colours.push_back(line->Colour());
                e.labels.push_back(line->Label() ? line->Label() : "");
                for (KitThing* t = input; t; t = t->parent)
                    if (t == line) e.focused = i;
            }
            e.entryX = Centre(book->Line(3)->FirstWindow()->fullRect).x;
            if (KitVScroll* bar = book->PageClient()->vScroll; bar && bar->secondArrow && bar->IsVisible())
                e.down = bar->secondArrow->fullRect;
            for (int n = 1; n <= 20; ++n) {
                const unsigned char* first = nullptr;
                const unsigned char* second = nullptr;
                _GRAPHTYPE flags{};
                if (!GetMCSGraph(n, &first, &second, &flags) || !first) continue;
                for (char c : std::string(ConvertToAscii(first).Text()))
                    if (std::isalnum(static_cast<unsigned char>(c))) e.stored[n - 1] += c;
            }
        });
    });
    return e;
}

// Where the LCD shows line k: its label drawn in the line's colour, the
// band of such rows in the lines' area nearest to where the line lies (the
// colours come round again further down the list); the point is at the
// line's expression.
bool ShownLine(const QImage& lcd, const Editor& e, size_t k, KitPoint* at) {
    if (k >= e.lines.size()) return false;
    const int middle = (e.lines[k].top + e.lines[k].bottom) / 2;
    int best = -1, top = -1;
    for (int y = std::max<int>(e.page.top, 0); y <= e.page.bottom + 1 && y <= lcd.height(); ++y) {
        bool ink = false;
        for (int x = e.lines[k].left + 16; y < lcd.height() && y <= e.page.bottom && x <= e.lines[k].left + 50 && !ink; ++x)
            ink = x >= 0 && x < lcd.width() && Rgb16(lcd, x, y) == e.colours[k];
        if (ink && top < 0) top = y;
        if (!ink && top >= 0) {
            const int band = (top + y - 1) / 2;
            if (best < 0 || std::abs(band - middle) < std::abs(best - middle)) best = band;
            top = -1;
        }
    }
    if (best < 0) return false;
    *at = KitPoint(e.entryX, static_cast<short>(best));
    return true;
}

// The worksheet's Graph Editor strip in the fixed and the larger resizable
// window (eZettel does not turn): a tap on a line where the LCD shows it
// puts the keys there, 2x typed labels the line "y3=" and EXE stores it in
// y3, beside the worksheet and again, for y1, once the keypad has moved
// the editor up, and for y10 once the scroll bar has moved the lines. The
// lines stay below the sheet tabs. (The lines' area
// took the tabs' row whenever the editor changed size, so the lines lay a
// row above where they were drawn and a tap reached the line below.)
class EZettelGraphEditorStrip : public EZettelStrips, public ::testing::WithParamInterface<int> {};

TEST_P(EZettelGraphEditorStrip, ATapOnALineTypesIntoThatLine) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", GetParam(), false);
        stored = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    if (GetParam() == 1) {
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
    }
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().rows.size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(1)"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Graph Editor"));
    Editor e;
    ASSERT_TRUE(WaitWithEvents([&] {
        e = ReadEditor();
        return host_test::OffscreenProgram::settled() && e.shown && e.lines.size() == 20;
    })) << "no graph editor beside the worksheet";

    const struct {
        const char* when;
        bool keypad;
        bool scroll;
        size_t line;
        const char* label;
    } steps[] = {{"beside the worksheet", false, false, 2, "y3="},
                 {"above the keypad", true, false, 0, "y1="},
                 {"after a scroll down the lines", false, true, 9, "y10="}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        if (step.scroll) {
            // The scroll bar's lower arrow, tapped until the line lies
            // wholly inside the lines' area.
            e = ReadEditor();
            ASSERT_TRUE(e.down.right > e.down.left) << "the lines have no scroll bar";
            const auto inside = [&] {
                return e.lines[step.line].top >= e.page.top && e.lines[step.line].bottom <= e.page.bottom;
            };
            for (int taps = 0; taps < 40 && !inside(); ++taps) {
                ASSERT_NO_FATAL_FAILURE(tap(Centre(e.down)));
                ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
                e = ReadEditor();
            }
            EXPECT_LT(e.lines.front().top, e.page.top) << "the lines did not scroll";
        }
        if (step.keypad) {
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
            shell.Application()->onKeyDown(Qt::Key_K, Qt::ControlModifier, "");
            bool shown = false;
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && Parked([&] { shown = QDKeyboardInstance::IsKeypadOn(); }) &&
                       shown;
            })) << "no keypad";
        }
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            e = ReadEditor();
            return host_test::OffscreenProgram::settled() && e.shown && ShownLine(lcd(), e, step.line, &at);
        })) << "line " << step.line + 1 << " is not on the LCD";
        EXPECT_GE(e.page.top, e.tabsBottom) << "the lines lie over the sheet tabs";
        if (!step.scroll) {
            EXPECT_GE(e.lines.front().top, e.page.top) << "y1 lies above the lines' area";
        }
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] {
            e = ReadEditor();
            return host_test::OffscreenProgram::settled() && e.focused == static_cast<int>(step.line);
        }, 5000)) << "a tap on line " << step.line + 1 << " where the LCD shows it put the keys in line " << e.focused + 1;
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
        EXPECT_TRUE(WaitWithEvents([&] {
            e = ReadEditor();
            return host_test::OffscreenProgram::settled() && e.labels[step.line] == step.label;
        }, 5000)) << "the typed line reads " << e.labels[step.line];
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        EXPECT_TRUE(WaitWithEvents([&] {
            e = ReadEditor();
            return host_test::OffscreenProgram::settled() && e.stored[step.line] == "2x";
        }, 5000)) << "y" << step.line + 1 << " holds \"" << e.stored[step.line] << "\"";
    }
    e = ReadEditor();
    EXPECT_EQ(e.stored[1], "") << "y2 took a function";
    EXPECT_EQ(e.stored[3], "") << "y4 took a function";
}

INSTANTIATE_TEST_SUITE_P(Windows, EZettelGraphEditorStrip, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Fixed" : "Resizable"; });

} // namespace ezettel_strips_application_test
