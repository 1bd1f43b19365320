// Quarkel end to end: the whole program offscreen writes its own add-in
// file on the storage drive, so the launcher lists QUARKEL and opens it;
// the periodic table opens from its first window, and the right key moves
// the information line from hydrogen to helium on the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelModuleWindow.h"
#include "core/CalculatorCharset.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "host/BufferScreen.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace quarkel_application_test {

using hosttest::WaitWithEvents;

using namespace widgetprobe;

// The centre of the shown button of that id.
bool ButtonCentre(unsigned short id, KitPoint* centre) {
    return VisibleCentre([&](KitThing* t) { return t->id == id && dynamic_cast<KitTextButton*>(t); }, centre);
}

// The element the periodic table shows once it has the keys; 0 before.
int TableElement() {
    int element = 0;
    Parked([&] {
        auto* table = FindThing<QuarkelModuleWindow>();
        if (table && (table->flags & QDModuleWindow::FlagFocus)) element = table->Element();
    });
    return element;
}

// The pixels of a text in the information line's font and colour, drawn
// off screen: (x, y) offsets of the inked pixels and of the bare ones
// inside their box.
struct Ink {
    std::vector<KitPoint> on, off;
};

Ink InkOf(const char* text) {
    Ink ink;
    CalculatorParkScope park;
    if (!park.Parked()) return ink;
    KitRect r(0, 0, 299, 29);
    auto* buffer = new BufferScreen(r);
    KitScreen* saved = KitThing::Screen();
    KitThing::SetScreenPtr(buffer);
    // The canvas's viewports live in the buffer: it goes first.
    auto* canvas = new KitWindow(r, 0);
    canvas->clipRect = r;
    canvas->AddStatus(KitThing::StatusVisible);
    buffer->Invalidate(r);
    buffer->GenerateViewportList(canvas);
    buffer->BeginDraw(canvas);
    buffer->Clear();
    KitColor colour(QuarkelModuleWindow::kTextColour, 0xFFFF);
    buffer->DrawText(canvas, KitPoint(2, 2), text, colour, &bold_font, -1);
    buffer->EndDraw();
    short right = 0, bottom = 0;
    std::vector<std::vector<bool>> inked(30, std::vector<bool>(300));
    for (int y = 0; y < 30; ++y) {
        const std::vector<unsigned char> row = buffer->GetScanLine(y);
        for (int x = 0; x < 300; ++x) {
            const unsigned short c = static_cast<unsigned short>((row[3 * x + 2] >> 3) << 11 |
                                                                 (row[3 * x + 1] >> 2) << 5 | row[3 * x] >> 3);
            if (c == QuarkelModuleWindow::kTextColour) {
                inked[y][x] = true;
                right = std::max<short>(right, static_cast<short>(x));
                bottom = std::max<short>(bottom, static_cast<short>(y));
            }
        }
    }
    delete canvas;
    KitThing::SetScreenPtr(saved);
    delete buffer;
    for (short y = 0; y <= bottom; ++y)
        for (short x = 0; x <= right; ++x)
            (inked[y][x] ? ink.on : ink.off).push_back(KitPoint(x, y));
    return ink;
}

// Whether the LCD shows exactly that ink somewhere.
bool Shows(const QImage& lcd, const Ink& ink) {
    if (ink.on.empty()) return false;
    const KitPoint first = ink.on.front();
    for (int y = 0; y < lcd.height(); ++y)
        for (int x = 0; x < lcd.width(); ++x) {
            if (Rgb16(lcd, x, y) != QuarkelModuleWindow::kTextColour) continue;
            const int dx = x - first.x, dy = y - first.y;
            auto at = [&](KitPoint p) {
                const int px = p.x + dx, py = p.y + dy;
                return px >= 0 && py >= 0 && px < lcd.width() && py < lcd.height() &&
                       Rgb16(lcd, px, py) == QuarkelModuleWindow::kTextColour;
            };
            bool all = true;
            for (KitPoint p : ink.on) all = all && at(p);
            for (KitPoint p : ink.off) all = all && !at(p);
            if (all) return true;
        }
    return false;
}

class QuarkelApplication : public host_test::OffscreenProgram {
protected:
    // QUARKEL's icon lies on a later page of the launcher.
    void openFromLauncher() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(shell.Application()->onCheckExistQuarkel());
        ASSERT_TRUE(OpenFromLauncher("QUARKEL", 18, [&](KitPoint p) { tap(p); }));
    }
};

TEST_F(QuarkelApplication, RightKeyMovesTheInformationLineToHelium) {
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ButtonCentre(3000, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && TableElement() == 1; }));

    const Ink hydrogen = InkOf("001  H     1.008");
    const Ink helium = InkOf("002  He    4.002602");
    ASSERT_FALSE(hydrogen.on.empty());
    ASSERT_TRUE(WaitWithEvents([&] { return Shows(lcd(), hydrogen); }));
    EXPECT_FALSE(Shows(lcd(), helium));

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && TableElement() == 2; }));
    ASSERT_TRUE(WaitWithEvents([&] { return Shows(lcd(), helium); }));
    EXPECT_FALSE(Shows(lcd(), hydrogen));
}

// The first page in each language, in the fixed window: both buttons show
// their whole texts (the French "Constantes physiques fondamentales" ran
// past the button's edge and was cut), and stay of one width.
class QuarkelLanguages : public QuarkelApplication, public ::testing::WithParamInterface<int> {};

TEST_P(QuarkelLanguages, FirstPageButtonsShowTheirWholeTexts) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint centre;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ButtonCentre(3002, &centre); }));
    struct Shown {
        std::string text;
        KitRect rect;
        KitFont* font = nullptr;
    } shown[2];
    ASSERT_TRUE(Parked([&] {
        int i = 0;
        for (unsigned short id : {3000, 3002}) {
            Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                auto* b = dynamic_cast<KitTextButton*>(t);
                if (!b || t->id != id || !t->IsVisible()) return false;
                shown[i] = {b->GetText() ? b->GetText() : "", t->fullRect, b->GetFont()};
                return true;
            });
            ++i;
        }
    }));
    const QImage screen = lcd();
    for (const Shown& s : shown) {
        ASSERT_FALSE(s.text.empty());
        EXPECT_TRUE(LcdShowsText(screen, s.rect, s.text.c_str(), s.font)) << s.text;
        EXPECT_LE(s.rect.right, screen.width() - 1) << s.text;
    }
    EXPECT_EQ(shown[0].rect.right, shown[1].rect.right);
}

// The periodic table's key of the cell colours, drawn in the small font,
// shows every letter of its names: the French "M\u00e9tal" and "Non-m\u00e9tal"
// had a box for the \u00e9, which the small font lacked. (The box is what the
// font draws for a character it lacks, here one no font has.)
TEST_P(QuarkelLanguages, PeriodicTableKeyDrawsEveryLetter) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ButtonCentre(3000, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && TableElement() == 1; }));
    KitRect table;
    ASSERT_TRUE(Parked([&] {
        if (auto* w = FindThing<QuarkelModuleWindow>()) table = w->fullRect;
    }));
    for (int message : {3092, 3091}) {
        const std::string name = QuarkelGetLang(message);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), table, name.c_str(), &basic_font_mini); }))
            << name;
        // The same name with its two-byte letters as boxes is not what shows.
        std::string boxed;
        for (size_t i = 0; i < name.size(); ++i)
            if (IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
                boxed += "\xED\xFF";
                ++i;
            } else {
                boxed += name[i];
            }
        if (boxed != name) {
            EXPECT_FALSE(LcdShowsText(lcd(), table, boxed.c_str(), &basic_font_mini)) << name;
        }
    }
}

// The system's language numbers: 0 German, 1 English, 2 Spanish, 3 French,
// 4 Finnish.
std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"German", "English", "Spanish", "French", "Finnish"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Languages, QuarkelLanguages, ::testing::Values(1, 0, 2, 3, 4), LanguageName);

} // namespace quarkel_application_test

namespace quarkel_application_test {

// The box in front (a message box or a dialog), its title and text, read
// while the calculator is parked.
struct Front {
    bool box = false;     // a message box
    bool dialog = false;  // a dialog
    std::string text;
};

Front ReadFront() {
    Front f;
    Parked([&] {
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
            if (!t->IsVisible()) continue;
            if (auto* box = dynamic_cast<KitMessageWindow*>(t)) {
                f.box = true;
                f.text = box->text2 ? box->text2 : "";
                return;
            }
            if (t->type == KitThing::TypeDialog) f.dialog = true;
        }
    });
    return f;
}

// Guards the store dialog's refusals: the "Invalid Name" box goes with EXE,
// as Main's boxes do, and leaves the dialog open for another name. From the
// table with no name and OK tapped, and from the constants with a name that
// is none and EXE.
class QuarkelStore : public QuarkelApplication, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // The visible widget that match accepts, tapped once the calculator
    // waits.
    template <class Match> void tapWhere(Match&& match, const char* what) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && VisibleCentre(match, &at); }))
            << what;
        tap(at);
    }
};

TEST_P(QuarkelStore, InvalidNameBoxOfTheStoreDialogTakesExe) {
    { QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false); mode = std::get<0>(GetParam()); }
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    const auto storeButton = [](KitThing* t) { return t->id == 3015 && dynamic_cast<KitBitmapButton*>(t); };
    const auto text = [](const char* shown) {
        return [shown](KitThing* t) {
            auto* w = dynamic_cast<KitTextThing*>(t);
            return w && w->GetText() && std::string(w->GetText()) == shown;
        };
    };
    const bool fromTable = std::get<1>(GetParam());
    {
        ASSERT_NO_FATAL_FAILURE(tapWhere([&](KitThing* t) { return t->id == (fromTable ? 3000 : 3002); }, "the first window"));
        if (!fromTable) {
            ASSERT_NO_FATAL_FAILURE(tapWhere(text("Universal"), "the first group of constants"));
        }
        ASSERT_NO_FATAL_FAILURE(tapWhere(storeButton, "Store"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadFront().dialog; }))
            << "the store dialog does not open";
        if (fromTable) {
            ASSERT_NO_FATAL_FAILURE(tapWhere(text("OK"), "OK"));
        } else {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        }
        Front f;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (f = ReadFront()).box; }))
            << "no box refuses the name";
        EXPECT_EQ(f.text, "Invalid Name");
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        EXPECT_TRUE(WaitWithEvents([&] {
            f = ReadFront();
            return host_test::OffscreenProgram::settled() && !f.box && f.dialog;
        })) << "EXE leaves the box: " << f.text;
        ASSERT_NO_FATAL_FAILURE(tapWhere(text("Cancel"), "Cancel"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadFront().dialog; }));
    }
}

// In the fixed, resizable and landscape windows, from the table and from
// the constants.
INSTANTIATE_TEST_SUITE_P(WindowModes, QuarkelStore, ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()));

} // namespace quarkel_application_test

namespace quarkel_application_test {

// Guards the View Window set-up on the sideways display, opened from the
// physics add-in's set-up menu: the short dialog must show every field
// whole at once (it once showed two in a scrolling strip), each with its
// value on the LCD.
TEST_F(QuarkelApplication, SidewaysViewWindowShowsEveryField) {
    { QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false); mode = 2; }
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    ASSERT_GT(KIT_VIRTUAL_XSIZE, KIT_VIRTUAL_YSIZE) << "the window is not sideways";
    // The set-up menu (the menu bar's first entry), then View Window.
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] {
        bool found = false;
        Parked([&] {
            QDMainFrame* frame = QDWindow::GetMainFrame();
            KitThing* bar = frame ? frame->menuBar : nullptr;
            if (bar && bar->first) {
                at = Centre(bar->first);
                found = true;
            }
        });
        return host_test::OffscreenProgram::settled() && found;
    }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                             [](KitThing* t) {
                                                                 auto* b = dynamic_cast<KitMenuButton*>(t);
                                                                 return b && b->InMenu() && b->id == 1905;
                                                             },
                                                             &at);
    }));
    tap(at);
    struct Shown {
        int rows = 0;
        std::vector<dialogprobe::Part> fields;
        bool scrollBar = false;
    } shown;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            shown = Shown();
            auto* d = FindThing<ViewWindowDialog_>();
            if (!d || !d->IsVisible()) return;
            shown.rows = d->RowCount();
            for (const dialogprobe::Part& p : dialogprobe::Parts(d))
                if (p.kind == dialogprobe::Kind::Field) shown.fields.push_back(p);
            Walk(d->first, [&](KitThing* t) {
                shown.scrollBar = shown.scrollBar || (dynamic_cast<KitScrollBar*>(t) && t->IsVisible());
                return false;
            });
        });
        return host_test::OffscreenProgram::settled() && shown.rows > 0;
    })) << "the View Window dialog does not open";
    EXPECT_EQ(static_cast<int>(shown.fields.size()), shown.rows) << "fields out of sight";
    EXPECT_FALSE(shown.scrollBar);
    for (const dialogprobe::Part& f : shown.fields) {
        EXPECT_FALSE(f.cut) << f.name << " is cut by the dialog's edge";
        EXPECT_TRUE(WaitWithEvents([&] { return dialogprobe::Ink(lcd(), f.rect) > 0; })) << f.name << " is not drawn";
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
}

} // namespace quarkel_application_test
