// DiffEq-Graph as a user meets it: the View Window dialog opened by its
// toolbar button in the fixed and the resizable window, the equation
// editor's pages typed at the desktop's keyboard, and the graph read back
// from the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/diffeq/QDEquationEditorWindow.h"
#include "apps/diffeq/VFieldWindowDialog.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModes.h"

namespace diffeq_window_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

enum Mode { Fixed, Resizable };

class DiffEqWindow : public host_test::OffscreenProgram {
protected:
    static bool Settled() { return host_test::OffscreenProgram::settled(); }

    // The program in the window mode, DiffEq-Graph opened from its icon.
    void Open(Mode mode) {
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false);
            m = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == Resizable) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && Settled(); }));
        }
        ASSERT_TRUE(OpenFromLauncher("DIFFEQ", 11, [this](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            bool open = false;
            Parked([&] { open = FindThing<VFieldModuleWindow>() != nullptr; });
            return Settled() && open;
        }));
    }

    // Taps the visible button with that id (a toolbar's or a dialog's).
    void TapButton(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        return t->id == id && dynamic_cast<KitButton*>(t) &&
                                               t->fullRect.right < KIT_VIRTUAL_XSIZE;
                                    },
                                    &at);
        })) << "no button " << id;
        ASSERT_NO_FATAL_FAILURE(tap(at));
        WaitWithEvents([] { return Settled(); });
    }

    // Opens the menu bar's title and taps its entry with that id.
    void Menu(const char* title, unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitMenuButton>(title, &at); })) << title;
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] {
            return Settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        auto* b = dynamic_cast<KitMenuButton*>(t);
                                        return b && b->InMenu() && b->id == id;
                                    },
                                    &at);
        })) << "no entry " << id << " under " << title;
        ASSERT_NO_FATAL_FAILURE(tap(at));
        WaitWithEvents([] { return Settled(); });
    }

    // Types text at the desktop's keyboard, then EXE.
    void Enter(const char* text) {
        for (const char* c = text; *c; ++c) {
            const char s[2] = {*c, 0};
            const int key = *c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c == '-' ? static_cast<int>(Qt::Key_Minus) : *c;
            ASSERT_NO_FATAL_FAILURE(type(key, s));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }

    // Taps the editor's notebook tab (0 DiffEq, 1 IC, 2 Graphs).
    void EditorTab(int index) {
        KitRect tab;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* editor = FindThing<QDEquationEditorWindow>();
                KitNotebook* book = editor && editor->IsVisible() ? editor->notebook : nullptr;
                if (!book || book->tabWidth <= 0) return;
                const short left =
                    static_cast<short>(book->fullRect.left + (index - book->firstVisibleTab) * book->tabWidth);
                tab = KitRect(static_cast<short>(left + 4), static_cast<short>(book->fullRect.top + 4),
                              static_cast<short>(left + book->tabWidth - 8),
                              static_cast<short>(book->fullRect.top + book->tabHeight - 6));
            });
            return Settled() && tab.right > tab.left;
        })) << "no editor notebook";
        ASSERT_NO_FATAL_FAILURE(tap(Centre(tab)));
        ASSERT_TRUE(WaitWithEvents([&] {
            bool on = false;
            Parked([&] {
                auto* editor = FindThing<QDEquationEditorWindow>();
                on = editor && editor->notebook && editor->notebook->currentPage == index;
            });
            return Settled() && on;
        })) << "tab " << index << " does not open";
    }
};

// A labelled window of an editor line as the LCD shows it.
struct Labelled {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};

std::vector<Labelled> LineLabels(int line) {
    std::vector<Labelled> labels;
    Parked([&] {
        auto* editor = FindThing<QDEquationEditorWindow>();
        QDEquationLineControl* control = editor ? editor->GetControl(line) : nullptr;
        for (int i = 0; control && i < control->GetMathCount(); ++i)
            if (LabeledMathWindow* w = control->GetMathWindow(i); w && w->prompt)
                labels.push_back({w->prompt->GetText() ? w->prompt->GetText() : "", w->prompt->fullRect,
                                  w->prompt->GetFont()});
    });
    return labels;
}

// An edit or list box of a dialog page: where it stands, and an edit's
// text and font.
struct Box {
    KitRect rect;
    bool edit = false;
    std::string text;
    KitFont* font = nullptr;
};

// What the View Window dialog shows: the rectangles of its notebook page,
// of each control and box on the page shown, and of its three buttons.
struct ViewDialog {
    bool open = false;
    int currentPage = -1;
    KitRect dialog, page;
    std::vector<KitRect> controls;
    std::vector<Box> boxes;
    KitRect buttons[3];  // OK, Cancel, Default
    KitRect solutionsTab, steps;
};

ViewDialog ReadViewDialog() {
    ViewDialog d;
    Parked([&] {
        auto* dialog = FindThing<VFieldWindowDialog>();
        if (!dialog || !dialog->IsVisible() || !dialog->notebook) return;
        d.open = true;
        d.dialog = dialog->fullRect;
        KitNotebook* book = dialog->notebook;
        d.page = book->pageRect;
        d.currentPage = book->currentPage;
        const short left = static_cast<short>(book->fullRect.left + (1 - book->firstVisibleTab) * book->tabWidth);
        d.solutionsTab = KitRect(static_cast<short>(left + 4), static_cast<short>(book->fullRect.top + 4),
                                 static_cast<short>(left + book->tabWidth - 8),
                                 static_cast<short>(book->fullRect.top + book->tabHeight - 6));
        if (KitThing* shown = book->GetPageClient(book->currentPage))
            for (KitThing* c = shown->first; c; c = c->next) {
                if (!c->IsVisible()) continue;
                d.controls.push_back(QDPositioningWindow::GetDialogItemRect(c));
                if (auto* edit = dynamic_cast<KitString*>(c))
                    d.boxes.push_back({c->fullRect, true, edit->GetText() ? edit->GetText() : "", edit->GetFont()});
                else if (c->type == KitList::TypeComboBox)
                    d.boxes.push_back({QDPositioningWindow::GetDialogItemRect(c), false, "", nullptr});
            }
        const unsigned short ids[3] = {1002, 1003, VFieldWindowDialog::IdDefault};
        for (int i = 0; i < 3; ++i)
            Walk(dialog->first, [&](KitThing* t) {
                if (t->id != ids[i] || !dynamic_cast<KitButton*>(t) || !t->IsVisible()) return false;
                d.buttons[i] = t->fullRect;
                return true;
            });
        if (dialog->steps) d.steps = dialog->steps->fullRect;
    });
    return d;
}

int GraphSteps() {
    int steps = -1;
    Parked([&] {
        auto* module = FindThing<VFieldModuleWindow>();
        if (module && module->Graph()) steps = module->Graph()->xSteps;
    });
    return steps;
}

std::string Rect(const KitRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The dialog's rows must lie whole inside their notebook page on both
// pages, their boxes in line, and its OK, Cancel and Default whole inside
// the dialog and drawn: a row cut by the page's edge or buttons under
// another window cannot be used. A new step count typed into Steps and
// taken with OK reaches the graph.
class ViewWindowDialogLayout : public DiffEqWindow, public ::testing::WithParamInterface<Mode> {};

TEST_P(ViewWindowDialogLayout, EveryRowAndButtonIsWholeAndOkTakesTheSteps) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    ASSERT_NO_FATAL_FAILURE(TapButton(1905));
    ViewDialog d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = ReadViewDialog();
        return Settled() && d.open;
    })) << "the View Window button opens no dialog";

    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page == 0 ? "Window page" : "Solutions page");
        if (page == 1) {
            ASSERT_NO_FATAL_FAILURE(tap(Centre(d.solutionsTab)));
            ASSERT_TRUE(WaitWithEvents([&] {
                d = ReadViewDialog();
                return Settled() && d.open && d.currentPage == 1;
            })) << "the Solutions tab does not open its page";
        }
        ASSERT_FALSE(d.controls.empty());
        // The boxes end in one line, and edits of one width start in one
        // line too, each showing its value where it stands.
        ASSERT_GE(d.boxes.size(), 2u);
        for (const Box& b : d.boxes) {
            EXPECT_EQ(b.rect.right, d.boxes[0].rect.right) << Rect(b.rect);
            if (!b.edit) continue;
            for (const Box& other : d.boxes) {
                if (other.edit && other.rect.Width() == b.rect.Width()) {
                    EXPECT_EQ(b.rect.left, other.rect.left) << Rect(b.rect) << " beside " << Rect(other.rect);
                }
            }
        }
        for (const Box& b : d.boxes) {
            if (!b.edit || b.text.empty()) continue;
            EXPECT_TRUE(WaitWithEvents([&] {
                const QImage shown = lcd();
                return LcdShowsText(shown, b.rect, b.text.c_str(), b.font) ||
                       LcdShowsText(shown, b.rect, b.text.c_str(), b.font, true);
            })) << b.text << " in " << Rect(b.rect);
        }
        for (const KitRect& c : d.controls)
            EXPECT_TRUE(d.page.Contains(c)) << "row " << Rect(c) << " cut by the page " << Rect(d.page);
        const QImage shown = lcd();
        const char* const names[3] = {"OK", "Cancel", "Default"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(d.dialog.Contains(d.buttons[i])) << names[i] << " " << Rect(d.buttons[i]);
            EXPECT_FALSE(d.page.Overlap(d.buttons[i])) << names[i] << " lies on the page";
            EXPECT_GT(DarkPixels(shown, d.buttons[i]), 20) << names[i] << " is not drawn";
        }
    }

    // Back on the Window page: Steps emptied and typed anew, then OK.
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(d.solutionsTab.left - 20), Centre(d.solutionsTab).y)));
    ASSERT_TRUE(WaitWithEvents([&] {
        d = ReadViewDialog();
        return Settled() && d.open && d.currentPage == 0;
    })) << "the Window page does not come back";
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(d.steps.right - 4), Centre(d.steps).y)));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, ""));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0, "0"));
    ASSERT_NO_FATAL_FAILURE(tap(Centre(d.buttons[0])));
    EXPECT_TRUE(WaitWithEvents([] { return Settled() && !ReadViewDialog().open; })) << "OK does not close the dialog";
    EXPECT_EQ(GraphSteps(), 20);
}

// The n-th order system y1' = y2, y2' = -y1 and its start values typed on
// the IC page: each window keeps naming its own variable once it has a
// value, as the LCD shows (typing must not turn y20 into the line's y1).
TEST_F(DiffEqWindow, StartValuesKeepTheirVariablesNames) {
    ASSERT_NO_FATAL_FAILURE(Open(Fixed));
    ASSERT_NO_FATAL_FAILURE(Menu("Type", 2259));
    ASSERT_TRUE(WaitWithEvents([] {
        int kind = -1;
        Parked([&] {
            auto* module = FindThing<VFieldModuleWindow>();
            if (module && module->Graph()) kind = module->Graph()->GetType();
        });
        return Settled() && kind == 0;
    })) << "Type does not make the n-th order kind";
    ASSERT_NO_FATAL_FAILURE(Enter("y2"));
    ASSERT_NO_FATAL_FAILURE(Enter("-y1"));
    ASSERT_NO_FATAL_FAILURE(EditorTab(1));
    std::vector<Labelled> labels;
    ASSERT_TRUE(WaitWithEvents([&] {
        labels = LineLabels(1);
        return Settled() && labels.size() == 3;
    })) << labels.size() << " windows on the first IC line";
    // The first window takes the typing.
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(labels[0].rect.right + 30), Centre(labels[0].rect).y)));
    for (const char* v : {"0", "0", "1"}) ASSERT_NO_FATAL_FAILURE(Enter(v));

    const char* const want[3] = {"x0=", "y10=", "y20="};
    // A wrong label stays wrong: the wait ends with the time-out then.
    WaitWithEvents([&] {
        labels = LineLabels(1);
        return Settled() && labels.size() == 3 && labels[2].text == want[2];
    }, 5000);
    ASSERT_EQ(labels.size(), 3u);
    const QImage shown = lcd();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i].text, want[i]);
        EXPECT_TRUE(LcdShowsText(shown, labels[i].rect, want[i], labels[i].font)) << want[i] << " is not drawn";
    }
}

// The graph window's rectangle, and its slope-field pixels on the LCD.
KitRect GraphRect() {
    KitRect r;
    Parked([&] {
        auto* module = FindThing<VFieldModuleWindow>();
        if (module && module->graphWindow) r = module->graphWindow->clientRect;
    });
    return r;
}

int FieldPixels(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = r.top; y <= r.bottom && y < lcd.height(); ++y)
        for (int x = r.left; x <= r.right && x < lcd.width(); ++x) n += Rgb16(lcd, x, y) == VFieldGraph::kFieldColour;
    return n;
}

int GraphKind() {
    int kind = -1;
    Parked([&] {
        auto* module = FindThing<VFieldModuleWindow>();
        if (module && module->Graph()) kind = module->Graph()->GetType();
    });
    return kind;
}

// Choosing another kind in the Type menu redraws the graph for that kind
// at once: the slope field of y' = x - y must not stay on the LCD over a
// phase plane that has no equations yet.
TEST_F(DiffEqWindow, TypeChangeRedrawsTheGraph) {
    ASSERT_NO_FATAL_FAILURE(Open(Fixed));
    ASSERT_NO_FATAL_FAILURE(Enter("x-y"));
    const KitRect graph = GraphRect();
    int field = 0;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (field = FieldPixels(lcd(), graph)) > 200; }))
        << field << " field pixels";

    ASSERT_NO_FATAL_FAILURE(Menu("Type", 2258));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && GraphKind() == 2; })) << GraphKind();
    EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (field = FieldPixels(lcd(), graph)) < 20; }, 5000))
        << "the old kind's field stays: " << field << " field pixels";
}

// The status bar's first text field (the trace's coordinates).
struct StatusField {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};

StatusField Status() {
    StatusField f;
    Parked([&] {
        auto* bar = FindThing<KitStatusBar>();
        if (!bar) return;
        Walk(bar->first, [&](KitThing* t) {
            auto* p = dynamic_cast<KitPrompt*>(t);
            if (!p || p->id != 1) return false;
            f.text = p->GetText() ? p->GetText() : "";
            f.rect = p->fullRect;
            f.font = p->GetFont();
            return true;
        });
    });
    return f;
}

// The curve point the trace stands on, as the status bar should write it:
// read from the curve's stored points.
std::string TracedPoint() {
    std::string text;
    Parked([&] {
        auto* module = FindThing<VFieldModuleWindow>();
        VFieldGraphWindow* w = module ? module->graphWindow : nullptr;
        auto* trace = w ? dynamic_cast<VFieldTraceMode*>(w->mode.Get()) : nullptr;
        s_point p;
        if (!trace || !module->Graph() || !module->Graph()->GetFlowPoint(p, trace->flowLine, trace->point)) return;
        const QDString shown = VFieldMode::StatusText(s_vector(p.x, p.y), false, 0);
        text = shown.Text() ? shown.Text() : "";
    });
    return text;
}

// The first column of the status bar's text on the LCD; -1 without text.
int StatusInkLeft(const QImage& shown) {
    KitRect bar;
    Parked([&] {
        if (auto* b = FindThing<KitStatusBar>(); b && b->IsVisible()) bar = b->fullRect;
    });
    for (int x = bar.left; x <= bar.right && bar.right > bar.left; ++x)
        if (DarkPixels(shown, KitRect(static_cast<short>(x), bar.top, static_cast<short>(x), bar.bottom)) > 0)
            return x;
    return -1;
}

// With the editor on top and the graph below, a curve drawn from a tap and
// traced with the arrow keys: the status bar shows the traced point's x and
// y, the curve's values (a point of y' = x - y through the tapped start),
// starting where the editor's status bar starts its angle unit.
TEST_F(DiffEqWindow, TraceShowsTheCurvesValuesUnderTheEditor) {
    ASSERT_NO_FATAL_FAILURE(Open(Fixed));
    ASSERT_NO_FATAL_FAILURE(Enter("x-y"));
    int editorInk = -1;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (editorInk = StatusInkLeft(lcd())) > 0; }))
        << "the editor's status bar shows nothing";
    const KitRect graph = GraphRect();
    // A tap on the graph makes it the active window, with its toolbar.
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(graph.left + 10), static_cast<short>(graph.bottom - 10))));
    ASSERT_NO_FATAL_FAILURE(TapButton(3007));
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>((graph.left + graph.right) / 2 + 17),
                                         static_cast<short>((graph.top + graph.bottom) / 2 - 11))));
    ASSERT_TRUE(WaitWithEvents([] {
        int curves = 0;
        Parked([&] {
            auto* module = FindThing<VFieldModuleWindow>();
            if (module && module->Graph()) curves = module->Graph()->FlowLineCount();
        });
        return Settled() && curves == 1;
    })) << "no curve from the tap";
    ASSERT_NO_FATAL_FAILURE(Menu("Analysis", 915));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    StatusField f;
    std::string want;
    EXPECT_TRUE(WaitWithEvents([&] {
        f = Status();
        want = TracedPoint();
        return Settled() && !want.empty() && f.text == want;
    }, 5000)) << "the status bar shows \"" << f.text << "\" for the traced " << want;
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), f.rect, want.c_str(), f.font); }, 5000))
        << want << " is not drawn in the status bar";
    // (A letter's own blank column may lie before its ink.)
    EXPECT_NEAR(StatusInkLeft(lcd()), editorInk, 1) << "the trace's text does not start where the angle unit does";
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewWindowDialogLayout, ::testing::Values(Fixed, Resizable),
                         [](const ::testing::TestParamInfo<Mode>& i) {
                             return std::string(i.param == Fixed ? "Fixed" : "Resizable");
                         });

} // namespace diffeq_window_test
