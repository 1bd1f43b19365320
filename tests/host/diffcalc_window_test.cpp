// DiffCalc's graph tabs as a user meets them: f typed on the Function tab,
// a tab tapped, points plotted with EXE and the arrow keys, functions
// chosen from the menus, and the curves read back from the LCD in their
// colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <ostream>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcArt.h"
#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"
#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "apps/diffcalc/IADiffCalcEquationModule.h"
#include "apps/diffcalc/IADiffCalcGraphDialog.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/diffcalc/IADiffCalcTangentWindow.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "core/storage/ClibList.h"
#include "host/QuandrelTypedSettings.h"
#include "numbers/DoubleBackend.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace diffcalc_window_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool Settled() { return host_test::OffscreenProgram::settled(); }

// Pixels of the colour inside r.
int PixelsOf(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

KitRect GraphRect() {
    KitRect r;
    Parked([&] {
        auto* graph = FindThing<IADiffCalcGraphModule>();
        if (graph && graph->IsVisible() && graph->bitmapWindow) r = graph->bitmapWindow->clientRect;
    });
    return r;
}

int PlottedPoints() {
    int n = 0;
    Parked([&] {
        uint32_t count = 0, size = 0;
        unsigned char* data = nullptr;
        if (ClibGetListInfo("system", gStrTableXKey, &size, &data, nullptr, &count) == 0) n = static_cast<int>(count);
    });
    return n;
}

std::string Stored(const char* key) {
    std::string s;
    Parked([&] { IADiffCalcMcs::LoadString("system", key, s); });
    return s;
}

class DiffCalcWindow : public host_test::OffscreenProgram {
protected:
    // Opens DiffCalc from its icon and stores f typed on the Function tab.
    void OpenWith(const char* f, bool resizable = false) {
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", resizable, false);
            m = resizable;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (resizable) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && Settled(); }));
        }
        ASSERT_TRUE(OpenFromLauncher("DERIVATIVE", 9, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TabRect(0).right > 0; }))
            << "the application opens on Function";
        ASSERT_NO_FATAL_FAILURE(Enter(f));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !Stored(gStrFunctionKey).empty(); })) << "f is not stored";
    }

    // The notebook tab (0 Function, 1 Tangent, 2 Deriv, 3 D Trace) of the
    // module in front.
    static KitRect TabRect(int index) {
        KitRect tab(0, 0, -1, -1);
        Parked([&] {
            IADiffCalcNoteBook* book = nullptr;
            Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                auto* b = dynamic_cast<IADiffCalcNoteBook*>(t);
                if (!b || !b->IsVisible()) return false;
                book = b;
                return true;
            });
            if (!book || book->tabWidth <= 0) return;
            const short left = static_cast<short>(book->fullRect.left + (index - book->firstVisibleTab) * book->tabWidth);
            tab = KitRect(left, static_cast<short>(book->fullRect.top + 2), static_cast<short>(left + book->tabWidth - 1),
                          static_cast<short>(book->fullRect.top + 12));
        });
        return tab;
    }

    void Tab(int index) {
        const KitRect r = TabRect(index);
        ASSERT_GT(r.right, r.left) << "no tab " << index;
        ASSERT_NO_FATAL_FAILURE(tap(Centre(r)));
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* graph = FindThing<IADiffCalcGraphModule>();
                shown = graph && graph->IsVisible() && graph->Tool();
            });
            return Settled() && shown;
        })) << "tab " << index << " shows no graph";
    }

    // Typed at the desktop's keyboard, then EXE.
    void Enter(const char* text) {
        for (const char* c = text; *c; ++c) {
            const char s[2] = {*c, 0};
            int key = *c;
            if (*c >= 'a' && *c <= 'z') key = *c - 'a' + 'A';
            else if (*c == '^') key = Qt::Key_AsciiCircum;
            else if (*c == '+') key = Qt::Key_Plus;
            else if (*c == '-') key = Qt::Key_Minus;
            else if (*c == '/') key = Qt::Key_Slash;
            else if (*c == '(') key = Qt::Key_ParenLeft;
            else if (*c == ')') key = Qt::Key_ParenRight;
            ASSERT_NO_FATAL_FAILURE(type(key, s));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }

    // Taps a menu bar title, then entries by text or, for a number, by id.
    void Menu(std::initializer_list<const char*> path, unsigned short id = 0) {
        for (const char* text : path) {
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitMenuButton>(text, &at); })) << text;
            ASSERT_NO_FATAL_FAILURE(tap(at));
        }
        if (!id) return;
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        auto* b = dynamic_cast<KitMenuButton*>(t);
                                        return b && b->InMenu() && b->id == id;
                                    },
                                    &at);
        })) << "no menu entry " << id;
        ASSERT_NO_FATAL_FAILURE(tap(at));
        WaitWithEvents([] { return Settled(); });
    }

    // The D Trace table's choice button: its centre and the choice shown.
    static bool ChoiceButton(KitPoint* at, int* index) {
        bool found = false;
        Parked([&] {
            found = Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                auto* button = dynamic_cast<QDMultiButton*>(t);
                if (!button || !button->IsVisible() || button->GetIndex(IADiffCalcDerivativeTraceMenu::Change1) < 0)
                    return false;
                *at = Centre(button);
                *index = button->currentIndex;
                return true;
            });
        });
        return found;
    }

    // Four points of f' on the Deriv tab: EXE at the trace, three steps right.
    void FourPoints() {
        ASSERT_NO_FATAL_FAILURE(Tab(2));
        for (int i = 1; i <= 4; ++i) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
            ASSERT_TRUE(WaitWithEvents([&] { return Settled() && PlottedPoints() == i; }))
                << PlottedPoints() << " points plotted, " << i << " wanted";
            for (int step = 0; step < 3; ++step) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
        }
    }
};

// The regression through the points and a typed predicted function are
// graph layers: once stored they must show on the LCD in their colours.
TEST_F(DiffCalcWindow, RegressionAndPredictedFunctionAreDrawn) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^2"));
    ASSERT_NO_FATAL_FAILURE(FourPoints());
    const KitRect graph = GraphRect();
    const int before = PixelsOf(lcd(), graph, IADiffCalcGraphTool::kRegressionColour);

    ASSERT_NO_FATAL_FAILURE(Menu({"Calc", "Regression Function"}, 1311));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Stored(gStrRegressionKey).empty(); }))
        << "no regression stored";
    int drawn = 0;
    EXPECT_TRUE(WaitWithEvents([&] {
        return Settled() && (drawn = PixelsOf(lcd(), graph, IADiffCalcGraphTool::kRegressionColour)) > before + 100;
    }, 5000)) << "the regression " << Stored(gStrRegressionKey) << " is not drawn: " << drawn << " pixels";

    ASSERT_NO_FATAL_FAILURE(Menu({"Calc", "Predicted Function"}, 3309));
    auto dialogOpen = [] {
        bool open = false;
        Parked([&] {
            auto* d = FindThing<IADiffCalcGraphDialog>();
            open = d && d->IsVisible();
        });
        return open;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && dialogOpen(); }))
        << "the predicted function's dialog does not open";
    const int predictedBefore = PixelsOf(lcd(), graph, IADiffCalcGraphTool::kDeterminedColour);
    ASSERT_NO_FATAL_FAILURE(Enter("x+1"));
    // EXE may close the dialog itself; otherwise its OK does.
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (!dialogOpen() || CentreOf(1002, &ok)); }));
    if (dialogOpen()) {
        ASSERT_NO_FATAL_FAILURE(tap(ok));
    }
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Stored(gStrDeterminedKey).empty(); }))
        << "no predicted function stored";
    EXPECT_TRUE(WaitWithEvents([&] {
        return Settled() &&
               (drawn = PixelsOf(lcd(), graph, IADiffCalcGraphTool::kDeterminedColour)) > predictedBefore + 100;
    }, 5000)) << "the predicted " << Stored(gStrDeterminedKey) << " is not drawn: " << drawn << " pixels";
}

// The D Trace tab draws f' beside f in each of its three table choices
// (f and f'; f' and f''; all three), also for a function with a pole.
class DerivativeTrace : public DiffCalcWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(DerivativeTrace, DrawsTheDerivativeInEveryChoice) {
    ASSERT_NO_FATAL_FAILURE(OpenWith(GetParam()));
    ASSERT_NO_FATAL_FAILURE(Tab(3));
    const KitRect graph = GraphRect();
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        KitPoint at;
        int shown = -1;
        if (choice > 0) {
            // A tap on the choice button moves to the next choice.
            ASSERT_TRUE(WaitWithEvents([&] { return Settled() && ChoiceButton(&at, &shown); })) << "no choice button";
            ASSERT_NO_FATAL_FAILURE(tap(at));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && ChoiceButton(&at, &shown) && shown == choice; }))
            << "the button shows choice " << shown;
        int drawn = 0;
        EXPECT_TRUE(WaitWithEvents([&] {
            return Settled() && (drawn = PixelsOf(lcd(), graph, IADiffCalcGraphTool::kDifferential1Colour)) > 100;
        }, 5000)) << "f' is not drawn: " << drawn << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, DerivativeTrace, ::testing::Values("x^2", "1/(x-1)"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.index == 0 ? "Square" : "Pole");
                         });

// The Tangent tab's graph after its x-value dialog: typing a number at
// the graph opens "Enter Value" over the keypad, which moves the graph to
// the upper half; EXE closes it and the graph comes back. Its axes and
// scale numbers must come back over the same window as the curve.
class TangentValueDialog : public DiffCalcWindow {
protected:
    // A one-bit picture drawn whole somewhere inside area: each set pixel
    // dark, most of the others not.
    static bool ImageShown(const QImage& lcd, const KitRect& area, const KitBitmap& image) {
        const auto* bits = static_cast<const unsigned char*>(image.data);
        const int stride = (image.width + 7) / 8;
        auto dark = [&](int x, int y) { return QColor(lcd.pixel(x, y)).lightness() < 100; };
        for (int top = area.top; top + image.height - 1 <= area.bottom; ++top)
            for (int left = area.left; left + image.width - 1 <= area.right; ++left) {
                bool match = true;
                int clear = 0, light = 0;
                for (int y = 0; y < image.height && match; ++y)
                    for (int x = 0; x < image.width && match; ++x) {
                        const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                        if (set) match = dark(left + x, top + y);
                        else {
                            ++clear;
                            light += !dark(left + x, top + y);
                        }
                    }
                if (match && 2 * light > clear) return true;
            }
        return false;
    }
    // The LCD point of (x, y) on the graph, as its engine maps it.
    static bool WorldPoint(double x, double y, KitPoint* at) {
        bool ok = false;
        Parked([&] {
            auto* graph = FindThing<IADiffCalcGraphModule>();
            if (!graph || !graph->IsVisible() || !graph->bitmapWindow) return;
            obcd ox{}, oy{};
            DoubleToNormalOBCD(&ox, x);
            DoubleToNormalOBCD(&oy, y);
            int column = 0, row = 0;
            if (graph->drawEngine->Xotoi(column, ox) != 0 || graph->drawEngine->Yotoi(row, oy) != 0) return;
            const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
            at->x = static_cast<short>(graph->bitmapWindow->fullRect.left + column);
            at->y = static_cast<short>(graph->bitmapWindow->OriginRow() + row + band);
            ok = true;
        });
        return ok;
    }
    static KitRect Shown() {
        KitRect r;
        Parked([&] {
            auto* graph = FindThing<IADiffCalcGraphModule>();
            if (graph && graph->IsVisible() && graph->bitmapWindow) r = graph->bitmapWindow->clientRect;
        });
        return r;
    }
    static bool ValueDialogShown() {
        bool shown = false;
        Parked([&] {
            auto* d = FindThing<InputDialog>();
            shown = d && d->IsVisible();
        });
        return shown;
    }
};

TEST_F(TangentValueDialog, EnteringDKeepsTheAxesWithTheCurve) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^2"));
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    const KitRect shown = Shown();
    KitPoint origin, d;
    ASSERT_TRUE(WorldPoint(0, 0, &origin));
    ASSERT_TRUE(WorldPoint(1, 1, &d));
    ASSERT_TRUE(WaitWithEvents([] { return Settled(); }));
    const QImage before = lcd();

    // D tapped on the graph, 1 typed: the dialog comes up.
    ASSERT_NO_FATAL_FAILURE(tap(d));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_1, "1"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && ValueDialogShown(); })) << "no Enter Value dialog";
    ASSERT_NE(Shown().top, shown.top) << "the keypad does not move the graph";
    // EXE ends the entry, EXE again takes it.
    for (int i = 0; i < 2 && ValueDialogShown(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !ValueDialogShown() && Shown().top == shown.top; }))
        << "the graph does not come back";

    const QImage after = lcd();
    // The x axis still lies across the row of y = 0, and left of the y
    // axis (the curve and the y numbers; D and E lie right of it) nothing
    // changed.
    int axis = 0;
    for (int x = shown.left; x <= shown.right; ++x) axis += Rgb16(after, x, origin.y) == Rgb16(before, x, origin.y);
    EXPECT_EQ(axis, shown.right - shown.left + 1) << "the x axis is not where it was";
    int changed = 0;
    for (int y = shown.top; y <= shown.bottom; ++y)
        for (int x = shown.left; x < origin.x - 1; ++x) changed += Rgb16(after, x, y) != Rgb16(before, x, y);
    EXPECT_EQ(changed, 0) << "the curve or the y numbers left of the y axis changed";
    // The points' labels D and E (E lies near the top edge) stand whole
    // on the graph.
    for (const KitBitmap* label : {&gbLabelDBitmap, &gbLabelEBitmap})
        EXPECT_TRUE(ImageShown(after, shown, *label)) << (label == &gbLabelDBitmap ? "D" : "E") << " is cut or gone";
}

// One EXE in the value field takes the value, as OK does: the caret blinks
// after the 1 while the field has the focus, and EXE closes the dialog.
// (The first EXE only handed the focus to the dialog, whose OK the next
// one pressed: the user saw no reason for a second EXE.)
TEST_F(TangentValueDialog, OneExeInTheFieldTakesTheValue) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^2"));
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    KitPoint d;
    ASSERT_TRUE(WorldPoint(1, 1, &d));
    ASSERT_NO_FATAL_FAILURE(tap(d));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_1, "1"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && ValueDialogShown(); })) << "no Enter Value dialog";
    struct Caret {
        bool blinking = false;
        KitRect caret;
    };
    const auto read = [] {
        Caret c;
        Parked([&] {
            auto* dialog = FindThing<InputDialog>();
            LineEdit* f = dialog ? dialog->Field(0) : nullptr;
            KitInputCursor* cursor = KitInputCursor::mpCurrentCursorInstance;
            if (!f) return;
            c.blinking = cursor && KitInputCursor::GetCursorOwner() == f && cursor->active && cursor->timerRunning;
            if (cursor) c.caret = cursor->cursorRect;
        });
        return c;
    };
    Caret before;
    ASSERT_TRUE(WaitWithEvents([&] {
        before = read();
        return before.blinking && DarkPixels(lcd(), before.caret) > 0;
    })) << "no caret in the value field";

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    EXPECT_TRUE(WaitWithEvents([] { return Settled() && !ValueDialogShown(); }, 5000)) << "one EXE left the dialog open";
}

// D typed in its field on the Tangent tab (tap, type, EXE) moves only the
// point: the view window, its axes and numbers and the curve stay as they
// were, also for a function the view window's automatic fit chose for
// (ln(x), a pole), and in both window modes.
struct DFieldCase {
    const char* f;
    bool resizable;
};

void PrintTo(const DFieldCase& c, std::ostream* os) { *os << c.f << (c.resizable ? " resizable" : " fixed"); }

class TangentDField : public TangentValueDialog, public ::testing::WithParamInterface<DFieldCase> {
protected:
    static KitRect DField() {
        KitRect r(0, 0, -1, -1);
        Parked([&] {
            auto* tangent = FindThing<IADiffCalcTangentModule>();
            if (tangent && tangent->IsVisible() && tangent->Page())
                r = tangent->Page()->FieldBox(IADiffCalcTangentWindow::DX)->GetEditor()->clientRect;
        });
        return r;
    }
    static std::string DText() {
        std::string s;
        Parked([&] {
            if (auto* tangent = FindThing<IADiffCalcTangentModule>(); tangent && tangent->Page())
                s = tangent->Page()->FieldText(IADiffCalcTangentWindow::DX);
        });
        return s;
    }
};

TEST_P(TangentDField, TypedDKeepsTheAxesNumbersAndCurve) {
    ASSERT_NO_FATAL_FAILURE(OpenWith(GetParam().f, GetParam().resizable));
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    ASSERT_TRUE(WaitWithEvents([] { return Settled(); }));
    const KitRect shown = Shown();
    KitPoint origin;
    ASSERT_TRUE(WorldPoint(0, 0, &origin));
    ASSERT_GT(origin.x, shown.left + 30) << "no room for the y numbers";
    ASSERT_GT(origin.y, shown.top);
    ASSERT_LT(origin.y, shown.bottom);
    const QImage before = lcd();

    // The field tapped, 2 typed (the 1 there is replaced), EXE.
    const KitRect d = DField();
    ASSERT_GT(d.right, d.left) << "no D field";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(d)));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && DText() == "2"; })) << "D reads " << DText();
    const QImage after = lcd();

    // The x axis still lies across the row of y = 0.
    const int width = shown.right - shown.left + 1;
    int axis = 0;
    for (int x = shown.left; x <= shown.right; ++x) axis += Rgb16(after, x, origin.y) == 0;
    EXPECT_GT(axis, width * 9 / 10) << "the x axis left the row of y = 0";
    // The y numbers (black, left of the y axis) are the ones shown before,
    // where no line lay over them before or after (the secant through D
    // and E is gone now).
    auto line = [](unsigned short c) {
        return c == IADiffCalcGraphTool::kFunctionColour || c == IADiffCalcGraphTool::kSecantColour ||
               c == 0x0660; // the tangent's green
    };
    int moved = 0, numbers = 0;
    for (int y = shown.top; y <= shown.bottom; ++y)
        for (int x = origin.x - 30; x < origin.x - 1; ++x) {
            const unsigned short was = Rgb16(before, x, y), is = Rgb16(after, x, y);
            numbers += was == 0;
            moved += !line(was) && !line(is) && (was == 0) != (is == 0);
        }
    EXPECT_GT(numbers, 20) << "no y numbers before";
    EXPECT_EQ(moved, 0) << "the y numbers changed";
    // f stays drawn where it was (D's marker and the lines through the
    // points may cover a little of it).
    int curve = 0, kept = 0;
    for (int y = shown.top; y <= shown.bottom; ++y)
        for (int x = shown.left; x <= shown.right; ++x)
            if (Rgb16(before, x, y) == IADiffCalcGraphTool::kFunctionColour) {
                ++curve;
                kept += Rgb16(after, x, y) == IADiffCalcGraphTool::kFunctionColour;
            }
    EXPECT_GT(curve, 100) << "no curve before";
    EXPECT_GT(kept, curve * 8 / 10) << "the curve moved or is gone: " << kept << " of " << curve << " pixels kept";
}

INSTANTIATE_TEST_SUITE_P(Functions, TangentDField,
                         ::testing::Values(DFieldCase{"x^2", false}, DFieldCase{"ln(x)", false},
                                           DFieldCase{"1/(x-1)", false}, DFieldCase{"x^2", true},
                                           DFieldCase{"ln(x)", true}, DFieldCase{"1/(x-1)", true}),
                         [](const ::testing::TestParamInfo<DFieldCase>& i) {
                             const std::string f = i.param.f[0] == 'x' ? "Square" : i.param.f[0] == 'l' ? "Log" : "Pole";
                             return f + (i.param.resizable ? "Resizable" : "Fixed");
                         });

} // namespace diffcalc_window_test
namespace diffcalc_window_test {

// The line under the D Trace table follows the trace: each Right on the
// graph moves the table's current row to the next x, and the line reads
// that x at once (it read 0 until the table was tapped). On the fixed and
// the resizable window.
class DerivativeTraceLine : public DiffCalcWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(DerivativeTraceLine, FollowsTheTraceStepByStep) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^2", GetParam()));
    ASSERT_NO_FATAL_FAILURE(Tab(3));
    struct Line {
        std::string text, x;
        KitRect rect;
        KitFont* font = nullptr;
    };
    auto read = [] {
        Line l;
        Parked([&] {
            auto* table = FindThing<IADiffCalcDerivativeTraceModule>();
            if (!table || !table->EntryLine()) return;
            l.text = table->EntryLine()->GetText() ? table->EntryLine()->GetText() : "";
            l.rect = table->EntryLine()->clientRect;
            l.font = table->EntryLine()->GetFont();
            const obcd x = table->RowX(table->CurrentRow());
            char digits[40] = {};
            QD_15digit_OBC(&x, digits, sizeof digits);
            l.x = digits;
        });
        return l;
    };
    const char* xs[] = {"0.5", "1", "1.5", "2", "2.5"};
    for (const char* x : xs) {
        SCOPED_TRACE(std::string("Right to x = ") + x);
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
        Line l;
        EXPECT_TRUE(WaitWithEvents([&] {
            l = read();
            return Settled() && l.x == x && l.text == x && LcdShowsText(lcd(), l.rect, x, l.font);
        }, 5000)) << "the current row's x is " << l.x << ", the line reads \"" << l.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, DerivativeTraceLine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Resizable" : "Fixed"; });

// Esc closes the View Window dialog opened from the Tangent and the
// D Trace tabs' toolbar, as Cancel does: the tab's graph comes back as it
// was, with no message over it (the Esc was taken for a break of the
// redraw after the dialog: "Break", and the points and lines were gone).
bool FindViewWindowDialog() {
    bool open = false;
    Parked([&] {
        auto* dialog = FindThing<ViewWindowDialog_>();
        open = dialog && dialog->IsVisible();
    });
    return open;
}

struct EscCase {
    bool resizable;
    int tab;  // 1 Tangent, 3 D Trace
};

class ViewWindowEsc : public DiffCalcWindow, public ::testing::WithParamInterface<EscCase> {};

TEST_P(ViewWindowEsc, ClosesTheDialogAndLeavesTheGraph) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^2", GetParam().resizable));
    ASSERT_NO_FATAL_FAILURE(Tab(GetParam().tab));
    const KitRect graph = GraphRect();
    ASSERT_GT(graph.right, graph.left);
    const QImage before = lcd().copy(graph.left, graph.top, graph.Width(), graph.Height());
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Settled() && VisibleCentre(
                                [](KitThing* t) {
                                    return t->id == 1905 && dynamic_cast<KitButton*>(t) &&
                                           t->fullRect.right < KIT_VIRTUAL_XSIZE;
                                },
                                &at);
    })) << "no View Window button";
    ASSERT_NO_FATAL_FAILURE(tap(at));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && FindViewWindowDialog(); })) << "no View Window dialog";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !FindViewWindowDialog(); })) << "Esc leaves the dialog";
    EXPECT_EQ(OpenMessageTexts(), "");
    // (The trace cursor blinks: the picture is the one before in one of
    // its phases.)
    int differing = 0;
    EXPECT_TRUE(WaitWithEvents([&] {
        const QImage after = lcd().copy(graph.left, graph.top, graph.Width(), graph.Height());
        differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) differing += after.pixel(x, y) != before.pixel(x, y);
        return Settled() && differing == 0;
    }, 5000)) << differing << " pixels of the graph changed";
    EXPECT_GT(GraphRect().right, GraphRect().left) << "the tab's graph is gone";
}

INSTANTIATE_TEST_SUITE_P(Tabs, ViewWindowEsc,
                         ::testing::Values(EscCase{false, 1}, EscCase{false, 3}, EscCase{true, 1}, EscCase{true, 3}),
                         [](const ::testing::TestParamInfo<EscCase>& p) {
                             return std::string(p.param.resizable ? "Resizable" : "Fixed") +
                                    (p.param.tab == 1 ? "Tangent" : "DTrace");
                         });

} // namespace diffcalc_window_test

namespace diffcalc_window_test {

// The D Trace table fits each value into its cell's places with a minus
// sign before them: for f = x^3-3x at x = 0.5, f = -1.375 and f' = -2.25
// show the digits their positive twins would (they showed -1.4 and -2.3,
// while 3.75 at x = 1.5 was whole), on the LCD as in the cell; in the fixed
// and the resizable window.
class DerivativeTraceDigits : public DiffCalcWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(DerivativeTraceDigits, ANegativeValueHasItsTwinsDigits) {
    ASSERT_NO_FATAL_FAILURE(OpenWith("x^3-3x", GetParam()));
    ASSERT_NO_FATAL_FAILURE(Tab(3));
    struct Cell {
        std::string text;
        KitRect rect;
        KitFont* font = nullptr;
        bool current = false;
    };
    // The shown row whose x cell reads x: its cells left to right.
    const auto row = [](const char* x) {
        std::vector<Cell> cells;
        Parked([&] {
            auto* table = FindThing<IADiffCalcDerivativeTraceModule>();
            if (!table || !table->IsVisible()) return;
            for (int r = 1; KitPrompt* p = table->CellPrompt(0, r); ++r) {
                if (!p->GetText() || std::string(p->GetText()) != x) continue;
                for (int c = 0; KitPrompt* q = table->CellPrompt(c, r); ++c)
                    cells.push_back({q->GetText() ? q->GetText() : "", q->fullRect, q->GetFont(),
                                     (q->status & KitThing::StatusCurrent) != 0});
                return;
            }
        });
        return cells;
    };
    const struct {
        const char* x;
        const char* f;
        const char* derivative;
    } rows[] = {{"0.5", "-1.38", "-2.25"}, {"1.5", "-1.13", "3.75"}};
    for (const auto& want : rows) {
        SCOPED_TRACE(want.x);
        std::vector<Cell> cells;
        ASSERT_TRUE(WaitWithEvents([&] {
            cells = row(want.x);
            return Settled() && cells.size() >= 3;
        }, 5000)) << "no row for x = " << want.x;
        EXPECT_EQ(cells[1].text, want.f);
        EXPECT_EQ(cells[2].text, want.derivative);
        for (int c : {1, 2})
            EXPECT_TRUE(WaitWithEvents([&] {
                return LcdShowsText(lcd(), cells[c].rect, cells[c].text.c_str(), cells[c].font, cells[c].current);
            }, 3000)) << cells[c].text << " is not whole in its cell on the LCD";
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, DerivativeTraceDigits, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Resizable" : "Fixed"; });

} // namespace diffcalc_window_test
