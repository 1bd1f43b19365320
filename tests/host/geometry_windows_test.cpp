// The windows geometry opens over its drawing, read off the LCD: the slider
// window a Draw > Slider item opens, the data table of an animation, the
// number dialogs of the n-gon and the transformations, the measurement box
// of a drawing brought back by a restart, and new expression labels.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/EditAnimationWindow.h"
#include "apps/geometry/GeomTableWindow.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graphics/DataSets.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/storage/StorageManager.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/MathFonts.h"
#include "mathedit/keyboard/QDKey.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace geometry_windows_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

KitPoint ScreenOf(GeomWindow* v, const s_point& p) {
    const QDPoint s = v->worldWindow->WorldToScreen(p);
    return KitPoint(static_cast<short>(s.x), static_cast<short>(s.y));
}

// The drawing as the test needs it, read while the calculator is parked.
struct Drawing {
    bool shown = false;
    int mode = 0;
    int segments = 0;
    KitRect view;
    KitPoint from, to;  // the last segment's ends on the screen
    bool selection = false;
    std::vector<KitPoint> points;
    int circles = 0;
    KitPoint centre;
    int radius = 0;
    int animated = 0;
    bool animating = false;
};

Drawing Read() {
    Drawing d;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return d;
    auto* w = FindThing<GeometryModuleWindow>();
    if (!w || !w->IsVisible() || !w->View() || !w->Document()) return d;
    d.shown = true;
    GeomWindow* v = w->View();
    d.view = v->clientRect;
    d.mode = v->mode ? v->mode->Id() : 0;
    d.selection = w->CurrentSelection() != nullptr;
    for (gobject* o : w->Document()->engine.display_list.live())
        if (o->type() == gtype::kSegment) {
            ++d.segments;
            auto* s = static_cast<gsegment*>(o);
            d.from = ScreenOf(v, s->p1()->as_point());
            d.to = ScreenOf(v, s->p2()->as_point());
        } else if (o->type() == gtype::kPoint) {
            d.points.push_back(ScreenOf(v, o->as_point()));
        } else if (o->type() == gtype::kCircle) {
            ++d.circles;
            d.centre = ScreenOf(v, s_point(o->as_circle().cx, o->as_circle().cy));
            d.radius = ScreenOf(v, s_point(o->as_circle().cx + o->radius(), o->as_circle().cy)).x - d.centre.x;
        }
    d.animated = static_cast<int>(w->Document()->anim.animated().size());
    d.animating = w->animationRunning;
    return d;
}

// A prompt as the window shows it: where, in which font, saying what.
struct Shown {
    bool found = false;
    KitRect rect;
    KitFont* font = nullptr;
    std::string text;
};

Shown Of(KitPrompt* p) {
    Shown s;
    if (!p || !p->IsVisible()) return s;
    s.found = true;
    s.rect = p->fullRect;
    s.font = p->GetFont();
    s.text = p->GetText() ? p->GetText() : "";
    return s;
}

bool Shows(const QImage& lcd, const Shown& s) {
    return s.found && !s.text.empty() && LcdShowsText(lcd, s.rect, s.text.c_str(), s.font);
}

class GeometryWindows : public host_test::OffscreenProgram {
protected:
    void SetUp() override {
        OffscreenProgram::SetUp();
        // What a selection last showed is kept for the process; each test
        // starts from the defaults, as a fresh start does.
        ResetGeometryStaticGlobals();
    }
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GEOMETRY", 7, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().shown; }));
    }
    bool TryPick(const char* text) {
        KitPoint p;
        if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text, &p); }, 10000)) return false;
        tap(p);
        return true;
    }
    void Menu(std::initializer_list<const char*> path) {
        for (const char* item : path) ASSERT_TRUE(TryPick(item)) << item;
    }
    // A circle drawn with the pen and a point on its bottom, animated
    // along it; the select tool is left chosen.
    void AnimateAPointOnACircle() {
        ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Circle"}, GeometryModuleWindow::CmdCircle));
        const Drawing before = Read();
        const KitPoint centre = At(before, 45, 55), rim = At(before, 65, 55);
        tap(centre);
        ASSERT_NO_FATAL_FAILURE(Drag(centre, rim));
        Drawing d;
        ASSERT_TRUE(WaitWithEvents([&] {
            d = Read();
            return host_test::OffscreenProgram::settled() && d.circles == 1;
        }));
        ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Point"}, GeometryModuleWindow::CmdPoint));
        const KitPoint bottom(d.centre.x, static_cast<short>(d.centre.y + d.radius));
        tap(bottom);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().points.size() == 3; }));
        const KitPoint point = Read().points[2];
        const KitPoint left(static_cast<short>(d.centre.x - d.radius), d.centre.y);
        const KitPoint empty = At(before, 10, 90);
        ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
        for (KitPoint p : {empty, point, left}) {
            tap(p);
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        }
        ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Animate", "Add Animation"}));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().animated == 1; }));
    }
    // A menu path that ends in a drawing mode; a page still settling its
    // size may close the menu meanwhile, which is then opened again.
    void Tool(std::initializer_list<const char*> path, int mode) {
        bool chosen = false;
        for (int attempt = 0; attempt < 3 && !chosen; ++attempt) {
            bool all = true;
            for (const char* item : path) all = all && TryPick(item);
            chosen = all && WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().mode == mode; }, 10000);
        }
        ASSERT_TRUE(chosen);
    }
    void Drag(KitPoint from, KitPoint to) { drag(from, to); }
    static KitPoint At(const Drawing& d, int xPercent, int yPercent) {
        return KitPoint(static_cast<short>(d.view.left + (d.view.right - d.view.left) * xPercent / 100),
                        static_cast<short>(d.view.top + (d.view.bottom - d.view.top) * yPercent / 100));
    }
    // A figure through two points drawn with the tool of that menu path
    // (a tap, then the pen dragged from there) and picked with the Select
    // tool; the middle between its points on the screen.
    KitPoint SelectedFigure(std::initializer_list<const char*> tool, int mode) {
        Tool(tool, mode);
        const Drawing before = Read();
        const KitPoint a = At(before, 25, 60), b = At(before, 60, 80);
        tap(a);
        Drag(a, b);
        Drawing d;
        EXPECT_TRUE(WaitWithEvents([&] {
            d = Read();
            return host_test::OffscreenProgram::settled() && d.points.size() == 2;
        }));
        Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect);
        const KitPoint from = d.points.size() == 2 ? d.points[0] : a, to = d.points.size() == 2 ? d.points[1] : b;
        const KitPoint middle(static_cast<short>((from.x + to.x) / 2), static_cast<short>((from.y + to.y) / 2));
        tap(middle);
        EXPECT_TRUE(WaitWithEvents([] { return settled() && Read().selection; }));
        return middle;
    }
    KitPoint SelectedSegment() {
        return SelectedFigure({"Draw", "Basic Object", "Line Segment"}, GeometryModuleWindow::CmdSegment);
    }
    // The measurement box tapped, emptied, the text typed and Return.
    void EnterInBox(const std::string& text);
    // The selection's kind of measurement shown in the box, picked from the
    // measure select button unless it shows already.
    void ShowInBox(unsigned short kind);
    // The typed text refused with "Invalid Measurement" (and, for a value
    // that would take the drawing past what the view shows, the values
    // taken): the error box shown on the LCD is closed by its OK, the
    // measurement box holds what it held, and no point of the drawing moved.
    void ExpectInvalidMeasurement(const std::string& typed, const std::string& held, bool pastTheView = false);
};

// Guards against a slider window that is placed over the view but never
// drawn: the pen then moves a window the user cannot see.
TEST_F(GeometryWindows, TheLengthSliderIsDrawnWhenItOpens) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Slider", "Length"}));
    Shown name, value;
    KitRect frame;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (!settled()) return false;
        CalculatorParkScope park;
        if (!park.Parked()) return false;
        auto* w = FindThing<GeometryModuleWindow>();
        QDFloatSliderWindowMain* s = w ? w->sliderWindow : nullptr;
        if (!s || !s->shown || s->current < 1) return false;
        frame = s->fullRect;
        name = Of(s->namePrompt[s->current - 1]);
        value = Of(s->valuePrompt[s->current - 1]);
        return name.found && value.found;
    }));
    // The slider's name and the segment's length stand on the LCD, inside
    // the window's frame.
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Shows(lcd(), name) && Shows(lcd(), value); }))
        << "\"" << name.text << "\" \"" << value.text << "\"";
    EXPECT_TRUE(frame.Contains(name.rect));
    EXPECT_TRUE(frame.Contains(value.rect));
}

std::string Diagnose() {
    std::string out;
    Parked([&] {
        auto* t = FindThing<GeomTableWindow>();
        auto* w = FindThing<GeometryModuleWindow>();
        out = std::string(t ? "table" : "no table") + (t && t->IsVisible() ? " shown" : "") +
              (t && t->document ? " columns " + std::to_string(t->document->tables.Count()) : "") +
              (w && w->CurrentSelection() ? " selection " + std::to_string(w->CurrentSelection()->type()) + " shows " +
                                                std::to_string(w->CurrentSelection()->LastDisplayType())
                                          : " no selection") +
              (w && w->Document() ? " animated " + std::to_string(w->Document()->anim.count_live()) : "");
        if (w && w->Document())
            for (gobject* o : w->Document()->engine.display_list.live())
                out += " " + std::to_string(o->type()) + (o->selected() ? "*" : "");
    });
    return out;
}

// One value of the data table: its text and where the window draws it.
struct Cell {
    std::string text;
    KitRect area;
};

// Guards against table values cut to their first character.
TEST_F(GeometryWindows, TheDataTableShowsWholeValues) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(AnimateAPointOnACircle());
    const KitPoint empty = At(Read(), 10, 90);
    ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Animate", "Go (once)"}));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !Read().animating; }));
    // The point alone (where the run left it), then the table button.
    const KitPoint after = Read().points[2];
    for (KitPoint p : {empty, after}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(2052, &button); }));
    tap(button);
    std::vector<Cell> cells;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (!settled()) return false;
        CalculatorParkScope park;
        if (!park.Parked()) return false;
        auto* t = FindThing<GeomTableWindow>();
        if (!t || !t->IsVisible() || !t->document || t->document->tables.Count() == 0) return false;
        DataSet* data = t->document->tables.At(0)->data;
        font = KitTextThing::GetDefaultFont(24);
        cells.clear();
        const KitRect c = t->clientRect;
        for (int i = 0; i < data->Count() && i < 4; ++i) {
            obcd v = (*data)(i).Value();
            unsigned char text[QD_TEXT_SIZE] = {};
            QD_digit_OBC_with_standard_fix(&v, text, 8, 2, 1);
            const short top = static_cast<short>(c.top + 19 + GeomTableWindow::kRowPitch * i);
            cells.push_back({reinterpret_cast<const char*>(text),
                             KitRect(c.left, static_cast<short>(top - 2),
                                     static_cast<short>(c.left + GeomTableWindow::kColumnWidth - 1),
                                     static_cast<short>(top + GeomTableWindow::kRowPitch))});
        }
        return cells.size() == 4;
    })) << Diagnose();
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    const QImage shot = lcd();
    for (const Cell& c : cells) {
        EXPECT_GT(c.text.size(), 1u);
        EXPECT_TRUE(LcdShowsText(shot, c.area, c.text.c_str(), font)) << c.text;
    }
}

// The visible text widget of type W showing exactly text.
template <class W>
Shown Showing(const char* text) {
    Shown s;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            auto* w = dynamic_cast<W*>(t);
            if (!w || !t->IsVisible() || !w->GetText() || std::string(w->GetText()) != text) return false;
            s.found = true;
            s.rect = t->fullRect;
            s.font = w->GetFont();
            s.text = text;
            return true;
        });
    });
    return s;
}

// Guards against a number dialog whose prompt shares a row with its
// full-width field and is squeezed to a letter or to nothing.
TEST_F(GeometryWindows, TheNumberDialogsShowTheirPromptOverTheField) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto expectShown = [&](const char* prompt, const char* value) {
        Shown label, field;
        ASSERT_TRUE(WaitWithEvents([&] {
            if (!settled()) return false;
            label = Showing<KitPrompt>(prompt);
            field = Showing<KitString>(value);
            return label.found && field.found;
        })) << prompt;
        // The field opens with its value selected: light on a bar.
        EXPECT_TRUE(WaitWithEvents([&] {
            const QImage shot = lcd();
            return settled() && Shows(shot, label) &&
                   LcdShowsText(shot, field.rect, field.text.c_str(), field.font, true);
        }))
            << prompt;
        EXPECT_LT(label.rect.bottom, field.rect.top) << prompt;
        ASSERT_TRUE(TryPick("Cancel"));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Showing<KitPrompt>(prompt).found; }));
    };
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Special Polygon", "Regular n-gon"}));
    ASSERT_NO_FATAL_FAILURE(expectShown("Number of Sides (3-20)", "6"));

    // A rotation asks for its angle once its centre is tapped.
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    const Drawing d = Read();
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Construct", "Rotation"}));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    tap(d.from);
    ASSERT_NO_FATAL_FAILURE(expectShown("Angle", "90"));
    // A dilation asks for its scale factor the same way.
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().selection; }));
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Construct", "Dilation"}));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    tap(d.to);
    ASSERT_NO_FATAL_FAILURE(expectShown("Scale", "0.5"));
}

// The measurement box and the lock button as the window shows them.
struct Box {
    bool shown = false;
    Shown text;
    KitRect lock;
    bool locked = false;
};

Box ReadBox() {
    Box b;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        if (!w || !w->IsVisible() || !w->measurementBox || !w->lockButton) return;
        b.shown = true;
        b.text.found = w->measurementBox->IsVisible();
        b.text.rect = w->measurementBox->fullRect;
        b.text.font = w->measurementBox->GetFont();
        b.text.text = w->measurementBox->GetText() ? w->measurementBox->GetText() : "";
        b.lock = w->lockButton->fullRect;
        b.locked = w->lockButton->currentIndex == 1;
    });
    return b;
}

// Guards against a drawing restored at start whose selection is drawn but
// whose measurement box and lock button stay empty.
TEST_F(GeometryWindows, ALockedSelectionComesBackInTheBoxAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    Box b;
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox();
        return settled() && b.shown && !b.text.text.empty();
    }));
    tap(Centre(b.lock));
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox();
        return settled() && b.locked;
    }));
    const std::string length = b.text.text;

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox();
        return settled() && Read().selection && b.shown && b.text.text == length && b.locked;
    })) << "the box holds \"" << b.text.text << "\", not " << length << (b.locked ? "" : "; the lock is off");
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && Shows(lcd(), ReadBox().text); }));
}

// A text label of the drawing as the view placed it.
struct Label {
    int type = 0;
    KitPoint at;  // its anchor on the screen
    std::string text;
};

// The measurement keys the window shows while an expression is edited.
struct Key {
    KitRect rect;
    std::string caption;
    KitFont* font = nullptr;
};

struct Labelling {
    std::vector<Label> labels;
    std::vector<Key> keys;
    KitRect view;
    int rowHeight = 0;  // the height of a line of the view's text
};

Labelling ReadLabels() {
    Labelling out;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        if (!w || !w->IsVisible() || !w->View() || !w->Document()) return;
        GeomWindow* v = w->View();
        out.view = v->clientRect;
        int width = 0;
        v->GetTextSize(QDString("X"), width, out.rowHeight, nullptr);
        for (gobject* o : w->Document()->engine.display_list.live()) {
            const int t = o->type();
            if (t != gtype::kExpression && t != gtype::kMeasurement) continue;
            QDString shown = static_cast<gannotation*>(o)->DisplayString();
            out.labels.push_back({t, ScreenOf(v, o->as_point()), shown.Text() ? shown.Text() : ""});
        }
        for (KitThing* k : w->measurementButtons) {
            auto* key = dynamic_cast<QDKey*>(k);
            if (!k->IsVisible() || !key) continue;
            out.keys.push_back({k->fullRect, key->GetCaption() ? key->GetCaption() : "", key->GetFont()});
        }
    });
    return out;
}

class GeometryLabels : public GeometryWindows {
protected:
    // A measured segment, then Draw > Expression: the new expression is
    // selected and its measurement keys are out.
    Labelling MeasuredThenExpression() {
        Labelling l;
        SelectedSegment();
        EXPECT_FALSE(HasFatalFailure());
        Menu({"Draw", "Measurement", "Length"});
        EXPECT_TRUE(WaitWithEvents([] { return settled() && ReadLabels().labels.size() == 1; }));
        Menu({"Draw", "Expression"});
        EXPECT_TRUE(WaitWithEvents([&] {
            l = ReadLabels();
            return settled() && l.labels.size() == 2 && l.keys.size() == 2;
        }));
        return l;
    }
};

// Guards against the key of an expression that has no text yet standing
// at the view's centre (where its empty text box lies before the first
// draw) instead of beside the label.
TEST_F(GeometryLabels, ANewExpressionsKeyStandsBesideItsLabel) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Labelling l = MeasuredThenExpression();
    ASSERT_FALSE(HasFailure());
    const Label& expression = l.labels[1];
    ASSERT_EQ(expression.type, gtype::kExpression);
    ASSERT_TRUE(expression.text.empty());
    const Key* key = nullptr;
    for (const Key& k : l.keys)
        if (k.rect.top == expression.at.y) key = &k;
    ASSERT_NE(key, nullptr) << "no key on the expression's row " << expression.at.y;
    // Right-aligned one pixel before the label's text.
    EXPECT_EQ(key->rect.right, expression.at.x - 1);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && LcdShowsText(lcd(), key->rect, key->caption.c_str(), key->font); },
                               5000))
        << "key \"" << key->caption << "\" not shown at " << key->rect.left << "," << key->rect.top;
    // Nothing of it is left about the view's centre.
    const short cx = static_cast<short>((l.view.left + l.view.right) / 2),
                cy = static_cast<short>((l.view.top + l.view.bottom) / 2);
    EXPECT_EQ(DarkPixels(lcd(), KitRect(static_cast<short>(cx - 30), static_cast<short>(cy - 20),
                                        static_cast<short>(cx + 30), static_cast<short>(cy + 20))),
              0);
}

// New labels go into the first free line at the top of the view, clear of
// the pin's width from its left edge.
TEST_F(GeometryLabels, NewLabelsStackInTheFirstFreeRowsAtTheTop) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Labelling l = MeasuredThenExpression();
    ASSERT_FALSE(HasFailure());
    const short left = static_cast<short>(l.view.left + 2 + 5 * 24);
    EXPECT_EQ(l.labels[0].at.x, left);
    EXPECT_EQ(l.labels[0].at.y, l.view.top + 2);
    EXPECT_EQ(l.labels[1].at.x, left);
    EXPECT_EQ(l.labels[1].at.y, l.view.top + 2 + l.rowHeight + 2);
    // The length stands in the top row on the LCD.
    Shown length;
    length.found = true;
    length.rect = KitRect(left, l.labels[0].at.y, l.view.right, static_cast<short>(l.labels[0].at.y + l.rowHeight));
    length.font = MathFontOfRole(MathFontRole);
    length.text = l.labels[0].text;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && Shows(lcd(), length); })) << length.text;
}

// Guards against a label longer than the view drawn past its right edge
// over the frame and what lies beyond it: the text starts at its anchor
// and is cut at the view's edge.
TEST_F(GeometryLabels, ALongLabelIsCutAtTheViewsRightEdge) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Labelling l = MeasuredThenExpression();
    ASSERT_FALSE(HasFailure());
    const KitPoint at = l.labels[1].at;
    const KitRect row(static_cast<short>(l.view.right + 1), at.y, static_cast<short>(lcd().width() - 1),
                      static_cast<short>(at.y + l.rowHeight));
    const QImage before = lcd();
    // Unknown names stay symbolic: the value is as long as the text.
    for (char c : std::string("@1+abcdefgh+ijklmnop+qrstuvwx+yz")) {
        const int key = c == '@' ? Qt::Key_At : c == '+' ? Qt::Key_Plus : c == '1' ? Qt::Key_1 : Qt::Key_A + (c - 'a');
        ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    Labelling now;
    ASSERT_TRUE(WaitWithEvents([&] {
        now = ReadLabels();
        return settled() && now.labels.size() == 2 && now.labels[1].text.find("qrstuvwx") != std::string::npos;
    }));
    int width = 0, height = 0;
    Parked([&] { FindThing<GeometryModuleWindow>()->View()->GetTextSize(QDString(now.labels[1].text.c_str()), width, height, nullptr); });
    ASSERT_GT(at.x + width, l.view.right) << "the label fits; the test needs a longer one";
    // Deselected, the text is drawn plain.
    tap(At(Read(), 80, 95));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !Read().selection; }));
    ASSERT_TRUE(WaitWithEvents([&] {
        return settled() && DarkPixels(lcd(), KitRect(static_cast<short>(l.view.right - 20), at.y, l.view.right,
                                                      static_cast<short>(at.y + l.rowHeight))) > 0;
    }))
        << "the text does not reach the view's edge";
    const QImage after = lcd();
    for (int y = row.top; y <= row.bottom; ++y)
        for (int x = row.left; x <= row.right; ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << "drawn over at " << x << "," << y;
}

// The fixed and the resizable window (0, 1); geometry does not turn.
class GeometryWindowModes : public GeometryWindows, public ::testing::WithParamInterface<int> {
protected:
    void Open() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = GetParam();
        }
        GeometryWindows::Open();
    }
};

// A field of the animation editor as the window shows it, and what the
// animation holds for it: the step count, or the first animated point's
// start or end parameter.
struct AnimationField {
    Shown field;
    std::string stored;
};

AnimationField ReadAnimationField(unsigned short id) {
    AnimationField s;
    Parked([&] {
        auto* editor = KitThing::Presentation() ? FindThing<EditAnimationWindow>() : nullptr;
        if (!editor || !editor->IsVisible() || !editor->GetAnimation()) return;
        animation* a = editor->GetAnimation();
        if (id == EditAnimationWindow::kStepsId) {
            s.stored = std::to_string(a->get_steps());
        } else if (!a->animated().empty()) {
            ganimation* g = a->animated().front();
            s.stored = (id == EditAnimationWindow::kFirstAnimationId ? g->t0_display() : g->t1_display()).Text();
        }
        KitThing* t = editor->Find(id, 1);
        auto* text = dynamic_cast<KitTextThing*>(t);
        if (!t || !text || !t->IsVisible()) return;
        s.field.found = true;
        s.field.rect = t->clientRect;
        s.field.font = text->GetFont();
        s.field.text = text->GetText() ? text->GetText() : "";
    });
    return s;
}

// Guards against Return in the animation editor's fields taken as a line
// break: the field went blank and the entry was lost, where a tap
// elsewhere kept it. With a point animated along a circle, Return stores
// the steps field, again for a second count, and a count the animation
// refuses gives way to the stored one; Return stores the point's start and
// end fields too, and the steps field again once the editor is opened a
// second time.
TEST_P(GeometryWindowModes, ReturnInTheAnimationFieldsStoresThem) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(AnimateAPointOnACircle());
    const unsigned short steps = EditAnimationWindow::kStepsId, start = EditAnimationWindow::kFirstAnimationId,
                         end = static_cast<unsigned short>(start + 1);
    const auto openEditor = [&] {
        ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Animate", "Edit Animations"}));
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && ReadAnimationField(steps).field.found && ReadAnimationField(end).field.found;
        })) << "no steps field or end field";
    };
    ASSERT_NO_FATAL_FAILURE(openEditor());
    EXPECT_EQ(ReadAnimationField(steps).field.text, "20");
    struct Case {
        bool reopen;  // the editor opened again first
        unsigned short id;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{false, steps, "5", "5"}, Case{false, steps, "37", "37"}, Case{false, steps, "1", "37"},
                          Case{false, end, "3", "3"}, Case{false, start, "1", "1"}, Case{true, steps, "12", "12"}}) {
        SCOPED_TRACE(std::string(c.id == steps ? "steps " : c.id == start ? "start " : "end ") + c.typed +
                     (c.reopen ? " in the editor opened again" : ""));
        if (c.reopen) {
            // Back to the drawing, then the menu again.
            tap(At(Read(), 10, 90));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            ASSERT_NO_FATAL_FAILURE(openEditor());
        }
        AnimationField s = ReadAnimationField(c.id);
        tap(Centre(s.field.rect));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        // Whatever the tap left selected or before the cursor goes.
        for (size_t i = 0; i < s.field.text.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Delete, ""));
        }
        for (const char* d = c.typed; *d; ++d) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (*d - '0'), std::string(1, *d).c_str()));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        EXPECT_TRUE(WaitWithEvents([&] {
            s = ReadAnimationField(c.id);
            return settled() && s.stored == c.shown && s.field.text == c.shown;
        }, 5000)) << "the field holds \"" << s.field.text << "\", the animation \"" << s.stored << "\"";
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Shows(lcd(), ReadAnimationField(c.id).field); }, 5000))
            << c.shown << " is not shown in the field";
    }
}

// A part of the LCD as an image of its own.
QImage Area(const QImage& lcd, const KitRect& r) { return lcd.copy(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1); }

// A dialog in front of the drawing (the file dialog, the text dialog).
bool DialogInFront() {
    bool open = false;
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        for (KitThing* t = pm ? pm->first : nullptr; t && !open; t = t->next)
            open = t->IsVisible() && t->type == KitThing::TypeDialog;
    });
    return open;
}

// Guards against a dialog left painted over the drawing until the drawing
// was tapped: the dialogs that bring the keypad along had the drawing
// drawn behind them as the keypad went, and that picture was used again.
// Whether they end with their own button or with Cancel, or a second save
// under the same name with the question before the file is replaced, the
// drawing shows again as it was, with no tap.
TEST_P(GeometryWindowModes, TheDrawingShowsAgainWhenADialogOverItCloses) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    const KitRect view = Read().view;
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    const QImage before = Area(lcd(), view);
    ASSERT_GT(DarkPixels(lcd(), view), 0) << "no drawing to begin with";
    struct Case {
        const char* name;
        std::initializer_list<const char*> menu;
        const char* typed;
        unsigned short button;
        unsigned short then;  // the button of a question after the dialog, or 0
    };
    const Case cases[] = {
        {"Save, then Cancel", {"File", "Save"}, "", StorageManager::IdCancel, 0},
        {"Save, with a name", {"File", "Save"}, "geo", StorageManager::IdSave, 0},
        {"Save again, replacing the file", {"File", "Save"}, "geo", StorageManager::IdSave, 1002},
        {"Open, then Cancel", {"File", "Open"}, "", StorageManager::IdCancel, 0},
        {"Text, then Cancel", {"Draw", "Text"}, "", 1003, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Menu(c.menu));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && DialogInFront(); }));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Area(lcd(), view) != before; }))
            << "the dialog is not drawn over the drawing";
        for (const char* ch = c.typed; *ch; ++ch)
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (*ch - 'a'), std::string(1, *ch).c_str()));
        KitPoint button;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(c.button, &button); }));
        tap(button);
        if (c.then) {
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && messageboxprobe::Read().open && CentreOf(c.then, &button); }))
                << "no question";
            tap(button);
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled() && !DialogInFront(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Area(lcd(), view) == before; }, 5000))
            << "the drawing is not shown again";
    }
}

// The item of the measure select button: with open false the centre of its
// arrow, with open true that of the item's cell in the palette it opens.
bool MeasureItemCentre(unsigned short item, bool open, KitPoint* at) {
    bool found = false;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        found = w && DropDownCentre(w->measureSelectButton, static_cast<short>(item), open, at);
    });
    return found;
}

void GeometryWindows::EnterInBox(const std::string& text) {
    const Box box = ReadBox();
    tap(Centre(box.text.rect));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_End, ""));
    for (size_t i = 0; i <= box.text.text.size(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    for (char c : text) {
        const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
        ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
    }
    shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
}

void GeometryWindows::ShowInBox(unsigned short kind) {
    unsigned short shown = 0;
    Parked([&] { shown = FindThing<GeometryModuleWindow>()->CurrentSelection()->LastDisplayType(); });
    for (bool open : {false, true}) {
        if (shown == kind) break;
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && MeasureItemCentre(kind, open, &at); }));
        tap(at);
    }
}

// Guards against a value the measurement box cannot take reverted in
// silence: a line's equation typed with a slope the drawing cannot hold,
// or an equation of no line, is refused with an error box as the formula
// kinds' refused entries are, and the line keeps its equation and its lock.
TEST_P(GeometryWindowModes, AnEquationALockedLineCannotTakeIsRefusedWithAnError) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedFigure({"Draw", "Basic Object", "Infinite Line"}, GeometryModuleWindow::CmdLine);
    ASSERT_FALSE(HasFailure());
    // The box shows the equation.
    ASSERT_NO_FATAL_FAILURE(ShowInBox(kSelectEquation));
    Box box;
    // A line it can take locks its equation.
    ASSERT_NO_FATAL_FAILURE(EnterInBox("y=2x+1"));
    ASSERT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return settled() && box.locked && box.text.text.find("x+1") != std::string::npos;
    })) << "the box holds \"" << box.text.text << "\"" << (box.locked ? "" : ", unlocked");
    const std::string equation = box.text.text;
    for (const char* refused : {"y=99999999999999999999x+1", "y=x^2"}) {
        ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement(refused, equation));
        EXPECT_TRUE(ReadBox().locked);
        // The box has the focus back, its text selected.
        EXPECT_TRUE(WaitWithEvents([&] {
            const Shown shown = ReadBox().text;
            return settled() && LcdShowsText(lcd(), shown.rect, shown.text.c_str(), shown.font, true);
        }));
    }
    // After the refusals, a line it can take is taken again.
    ASSERT_NO_FATAL_FAILURE(EnterInBox("y=3x+4"));
    EXPECT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return settled() && !messageboxprobe::Read().open && box.locked && box.text.text.find("x+4") != std::string::npos;
    })) << "the box holds \"" << box.text.text << "\"" << (box.locked ? "" : ", unlocked");
}

// Each live object of the drawing handed to visit, while the calculator
// is parked.
void EachLive(const std::function<void(gobject*)>& visit) {
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        if (!w || !w->Document()) return;
        for (gobject* o : w->Document()->engine.display_list.live()) visit(o);
    });
}

// The ends of the drawing's segments, in world coordinates.
std::vector<s_point> SegmentEnds() {
    std::vector<s_point> ends;
    EachLive([&](gobject* o) {
        if (o->type() != gtype::kSegment) return;
        auto* s = static_cast<gsegment*>(o);
        ends.push_back(s->p1()->as_point());
        ends.push_back(s->p2()->as_point());
    });
    return ends;
}

// How many objects of the drawing are selected, read while the calculator
// is parked.
int SelectedCount() {
    int n = 0;
    EachLive([&](gobject* o) { n += o->selected() ? 1 : 0; });
    return n;
}

// Waits until the current selection is of that kind (16 two lines, 17 two
// segments, 18 two points) and shows that kind of measurement in the box.
bool SelectionShows(int kind, unsigned short measured) {
    return WaitWithEvents([&] {
        unsigned short shown = 0;
        Parked([&] {
            GeometrySelection* s = FindThing<GeometryModuleWindow>()->CurrentSelection();
            shown = s && s->type() == kind ? s->LastDisplayType() : 0;
        });
        return host_test::OffscreenProgram::settled() && shown == measured && !ReadBox().text.text.empty();
    });
}

// Guards against a length the segment cannot have taken in silence: 0
// put B onto A and the figures built on AB went with it, with no word,
// while a negative or unreadable length was refused. Every such value is
// refused with "Invalid Measurement", free or locked, and the segment
// keeps its ends; a length it can have is taken after each refusal.
TEST_P(GeometryWindowModes, ALengthTheSegmentCannotHaveIsRefusedWithAnError) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFailure());
    Box box;
    ASSERT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return settled() && box.text.found && !box.text.text.empty();
    }));
    unsigned short shown = 0;
    Parked([&] { shown = FindThing<GeometryModuleWindow>()->CurrentSelection()->LastDisplayType(); });
    ASSERT_EQ(shown, kSelectLength) << "a segment shows its length";
    auto expectRefused = [&](const std::string& typed, const std::string& length, bool locked) {
        SCOPED_TRACE(locked ? "on the locked segment" : "on the free segment");
        ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement(typed, length));
        EXPECT_EQ(ReadBox().locked, locked);
    };
    const std::string free = box.text.text;
    for (const char* typed : {"0", "-5", "", "abc", "0.0"}) ASSERT_NO_FATAL_FAILURE(expectRefused(typed, free, false));
    // A length it can have is taken and locked; then 0 on the locked side.
    ASSERT_NO_FATAL_FAILURE(EnterInBox("4"));
    ASSERT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return settled() && !messageboxprobe::Read().open && box.locked && box.text.text == "4";
    })) << "the box holds \"" << box.text.text << "\"" << (box.locked ? "" : ", unlocked");
    for (const char* typed : {"0", "-5"}) ASSERT_NO_FATAL_FAILURE(expectRefused(typed, "4", true));
    ASSERT_NO_FATAL_FAILURE(EnterInBox("3"));
    EXPECT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return settled() && !messageboxprobe::Read().open && box.locked && box.text.text == "3";
    })) << "the box holds \"" << box.text.text << "\"" << (box.locked ? "" : ", unlocked");

    // The segment's two ends picked alone show their distance, which is
    // refused at 0 and below as the length is.
    ASSERT_NO_FATAL_FAILURE(EnterInBox(""));
    {
        messageboxprobe::Box error;
        if (WaitWithEvents([&] { return (error = messageboxprobe::Read()).open; }, 3000))
            tap(Centre(error.buttons[0].rect));
    }
    tap(Centre(ReadBox().lock));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadBox().locked; }));
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (d = Read()).shown; }));
    ASSERT_EQ(d.points.size(), 2u);
    const KitPoint empty = At(d, 10, 90);
    for (KitPoint p : {empty, d.points[0], d.points[1]}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    Parked([&] {
        GeometrySelection* s = FindThing<GeometryModuleWindow>()->CurrentSelection();
        shown = s ? s->LastDisplayType() : 0;
    });
    ASSERT_EQ(shown, kSelectLength) << "two points show their distance";
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadBox().text.text == "3"; })) << ReadBox().text.text;
    for (const char* typed : {"0", "-2"}) ASSERT_NO_FATAL_FAILURE(expectRefused(typed, "3", false));

    // A dilated point and its image show the scale, which is refused at 0
    // as the dilation's own dialog refuses it: the image would collapse
    // onto the centre.
    for (KitPoint p : {empty, d.points[0]}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Construct", "Dilation"}));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    tap(d.points[1]);
    // A scale of 1.5 (over the 0.5 offered, which the dialog opens
    // selected) puts the image in view beyond A, off the segment.
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Showing<KitPrompt>("Scale").found; }));
    for (const char* c : {"1", ".", "5"}) ASSERT_NO_FATAL_FAILURE(type(c[0] == '.' ? Qt::Key_Period : Qt::Key_0 + (c[0] - '0'), c));
    ASSERT_TRUE(TryPick("OK"));
    Drawing dilated;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (dilated = Read()).points.size() == 3; }));
    ASSERT_TRUE(dilated.view.Contains(dilated.points[2])) << "the image out of view";
    ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
    int count = 0;
    for (KitPoint p : {empty, dilated.points[0], dilated.points[2]}) {
        // Each tap waits for the one before to be taken, so that two never
        // make a double tap.
        tap(p);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() == count; })) << Diagnose();
        ++count;
    }
    // The scale from the measure select button, its palette opened by a
    // tap on its arrow (again when the first tap came before the button).
    bool picked = false;
    for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && MeasureItemCentre(kSelectDilatation, false, &at); }))
            << Diagnose();
        tap(at);
        if (!WaitWithEvents([&] { return settled() && MeasureItemCentre(kSelectDilatation, true, &at); }, 3000)) continue;
        tap(at);
        picked = true;
    }
    ASSERT_TRUE(picked);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadBox().text.text == "1.5"; })) << ReadBox().text.text;
    ASSERT_NO_FATAL_FAILURE(expectRefused("0", "1.5", false));
    ASSERT_NO_FATAL_FAILURE(EnterInBox("2"));
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && ReadBox().text.text == "2"; })) << ReadBox().text.text;
}

// Pixels of the 16-bit colour on the LCD inside r.
int PixelsOf(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x)
            n += Rgb16(lcd, x, y) == colour;
    return n;
}

// Guards against a Style Settings swatch that keeps the old colour: the
// line colour picked from its row is shown in the row's swatch as soon as
// the picker closes, and again after a second pick.
TEST_P(GeometryWindowModes, TheStyleSwatchShowsTheColourPicked) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Style"}));
    KitRect row, swatch;
    ASSERT_TRUE(WaitWithEvents([&] {
        return settled() && Parked([&] {
                   auto* d = FindThing<QDStyleSetting>();
                   if (!d || !d->IsVisible()) return;
                   const KitRect c = d->clientRect;
                   const int i = StyleLineColor;
                   row = KitRect(c.left, static_cast<short>(c.top + 35 + 35 * i), static_cast<short>(c.right - 4),
                                 static_cast<short>(c.top + 59 + 35 * i));
                   swatch = d->GetBitmapArea(i);
               }) && swatch.right > swatch.left;
    })) << "no Style Settings";
    struct Pick {
        const char* name;
        unsigned short colour;
    };
    for (const Pick& p : {Pick{"Red", 0xF986}, Pick{"Green", 0x0660}}) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && PixelsOf(lcd(), swatch, p.colour) == 0; }));
        tap(Centre(row));
        ASSERT_TRUE(TryPick(p.name));
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool picker = false;
            Parked([&] { picker = FindThing<QDColorSetting>() != nullptr; });
            return settled() && picker && CentreOf(1002, &ok);
        }));
        tap(ok);
        EXPECT_TRUE(WaitWithEvents([&] {
            bool picker = true;
            Parked([&] { picker = FindThing<QDColorSetting>() != nullptr; });
            return settled() && !picker && PixelsOf(lcd(), swatch, p.colour) > 100;
        })) << "the swatch shows " << PixelsOf(lcd(), swatch, p.colour) << " pixels of the colour";
    }
}

// Guards against a table button that does nothing for a number: with a
// segment picked, the button lists its length over the animation's steps
// (a point beside it lists its coordinates), and a second column joins the
// table already shown.
TEST_P(GeometryWindowModes, TheDataTableListsASegmentsLength) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(AnimateAPointOnACircle());
    // A segment below the circle, drawn as the pen draws one.
    ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Line Segment"}, GeometryModuleWindow::CmdSegment));
    const Drawing before = Read();
    const KitPoint a = At(before, 20, 80), b = At(before, 70, 90);
    tap(a);
    Drag(a, b);
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (d = Read()).segments == 1; })) << Diagnose();
    ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
    const KitPoint segment(static_cast<short>((d.from.x + d.to.x) / 2), static_cast<short>((d.from.y + d.to.y) / 2));
    const KitPoint empty = At(Read(), 10, 60);
    for (KitPoint p : {empty, segment}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        unsigned short shown = 0;
        Parked([&] {
            GeometrySelection* s = FindThing<GeometryModuleWindow>()->CurrentSelection();
            shown = s ? s->LastDisplayType() : 0;
        });
        return settled() && shown == kSelectLength;
    })) << Diagnose();
    std::string length;
    int steps = 0;  // of the animation
    Parked([&] {
        auto* w = FindThing<GeometryModuleWindow>();
        length = w->CurrentSelection()->AsScalar(kSelectLength).AsRoundedString(7).Text();
        steps = w->Document()->anim.get_steps();
    });
    // The columns of the table shown: their titles and values.
    struct Column {
        std::string title;
        std::vector<std::string> values;
    };
    auto columns = [] {
        std::vector<Column> out;
        Parked([&] {
            auto* t = FindThing<GeomTableWindow>();
            if (!t || !t->IsVisible() || !t->document) return;
            for (int i = 0; i < t->document->tables.Count(); ++i) {
                DataSet* data = t->document->tables.At(i)->data;
                Column c{data->name.Text(), {}};
                for (int j = 0; j < data->Count(); ++j) c.values.push_back((*data)(j).AsRoundedString(7).Text());
                out.push_back(c);
            }
        });
        return out;
    };
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(2052, &button); }));
    tap(button);
    std::vector<Column> table;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (table = columns()).size() == 1; }, 5000)) << Diagnose();
    EXPECT_EQ(table[0].title, "Length");
    EXPECT_GE(table[0].values.size(), static_cast<size_t>(steps));
    EXPECT_EQ(table[0].values, std::vector<std::string>(table[0].values.size(), length));
    // The point on the circle beside it (the view now shares the page with
    // the table): its x and y join the table, a value for each length.
    const Drawing shared = Read();
    for (KitPoint p : {At(shared, 10, 60), shared.points[2]}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(2052, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (table = columns()).size() == 3; }, 5000)) << Diagnose();
    EXPECT_EQ(table[1].title, "x");
    EXPECT_EQ(table[2].title, "y");
    EXPECT_EQ(table[1].values.size(), table[0].values.size());
    EXPECT_NE(table[1].values.front(), table[1].values[table[1].values.size() / 2]) << "the point did not move";
}

// Guards against two points pulled together without a word: the ends of a
// segment picked alone show their distance, and 0 or -2 typed there put B
// onto A (or beyond it) with the segment and what stood on it. Each is
// refused with "Invalid Measurement" and nothing moves; 4 is taken.
TEST_P(GeometryWindowModes, TwoPointsTakeNoDistanceOfZeroOrBelow) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFailure());
    Drawing d = Read();
    ASSERT_EQ(d.points.size(), 2u);
    for (KitPoint p : {At(d, 10, 10), d.points[0], d.points[1]}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    ASSERT_TRUE(SelectionShows(18, kSelectLength)) << Diagnose();
    const std::string distance = ReadBox().text.text;
    for (const char* typed : {"0", "-2"}) ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement(typed, distance));
    ASSERT_NO_FATAL_FAILURE(EnterInBox("4"));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && !messageboxprobe::Read().open && ReadBox().text.text == "4" && ReadBox().locked;
    })) << "the box holds \"" << ReadBox().text.text << "\"";
}

// Guards against a drawing that takes no tap after a refused value: the
// "Invalid Measurement" box, closed by a tap on its OK or by Return, left
// the view waiting for a drop, so that a tap neither picked a figure nor
// cleared the selection until a tool was chosen again.
TEST_P(GeometryWindowModes, TheDrawingTakesTapsAfterARefusedLength) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const KitPoint segment = SelectedSegment();
    ASSERT_FALSE(HasFailure());
    const KitPoint empty = At(Read(), 10, 10);
    for (const bool tapOk : {true, false}) {
        SCOPED_TRACE(tapOk ? "box closed by OK" : "box closed by Return");
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() == 1; }));
        Box box = ReadBox();
        tap(Centre(box.text.rect));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_End, ""));
        for (size_t i = 0; i <= box.text.text.size(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0, "0"));
        shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
        messageboxprobe::Box error;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (error = messageboxprobe::Read()).open; }, 5000));
        ASSERT_EQ(error.text, "Invalid Measurement");
        if (tapOk) {
            ASSERT_EQ(error.buttons.size(), 1u);
            tap(Centre(error.buttons[0].rect));
        } else {
            shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled() && !messageboxprobe::Read().open; }));
        // A tap beside the figures clears the selection; one on the segment
        // picks it again.
        tap(empty);
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() == 0; }, 5000)) << Diagnose();
        tap(segment);
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() == 1 && Read().selection; }, 5000))
            << Diagnose();
    }
}

// The places of the drawing's points, in world coordinates.
std::vector<s_point> PointPlaces() {
    std::vector<s_point> places;
    EachLive([&](gobject* o) {
        if (o->type() == gtype::kPoint) places.push_back(o->as_point());
    });
    return places;
}

void GeometryWindows::ExpectInvalidMeasurement(const std::string& typed, const std::string& held, bool pastTheView) {
    SCOPED_TRACE("\"" + typed + "\" typed");
    const std::vector<s_point> before = PointPlaces();
    ASSERT_NO_FATAL_FAILURE(EnterInBox(typed));
    messageboxprobe::Box error;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && (error = messageboxprobe::Read()).open; }, 5000))
        << "no error box; the box holds \"" << ReadBox().text.text << "\"";
    if (!error.open) return;
    EXPECT_EQ(error.text, pastTheView ? "Invalid Measurement\r\nOnly values that keep the drawing within -100000 and "
                                        "100000 are taken."
                                      : "Invalid Measurement");
    EXPECT_TRUE(WaitWithEvents([&] { return messageboxprobe::ShowsText(lcd(), error); }));
    ASSERT_EQ(error.buttons.size(), 1u);
    tap(Centre(error.buttons[0].rect));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && !messageboxprobe::Read().open && ReadBox().text.text == held;
    })) << "the box holds \"" << ReadBox().text.text << "\"";
    const std::vector<s_point> after = PointPlaces();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].x == before[i].x && after[i].y == before[i].y) << "point " << i << " moved";
}

// Guards against a triangle folded flat without a word: two sides of a
// triangle picked show the angle at their common vertex, and 0 typed there
// (or a straight angle, or a whole turn, which read as one of them) laid C
// onto the line AB, the triangle a line. Each is refused with "Invalid
// Measurement" and nothing moves. A negative angle counts on from 0 round
// the half turn and is taken, and two lines apart may still be made
// parallel by an angle of 0.
TEST_P(GeometryWindowModes, AnAngleThatFoldsTheFigureFlatIsRefusedWithAnError) {
    constexpr int kPolygonTool = 2038;
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Polygon"}, kPolygonTool));
    const Drawing empty = Read();
    const KitPoint a = At(empty, 20, 75), b = At(empty, 75, 75), c = At(empty, 35, 30);
    for (KitPoint p : {a, b, c, a}) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().points.size() == 3; })) << Diagnose();
    ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
    const auto middle = [](KitPoint p, KitPoint q) {
        return KitPoint(static_cast<short>((p.x + q.x) / 2), static_cast<short>((p.y + q.y) / 2));
    };
    // A tap beside the figures, then one on each of the two, each taken
    // before the next.
    const auto pickTwo = [&](KitPoint first, KitPoint second) {
        int count = 0;
        for (KitPoint p : {At(empty, 90, 10), first, second}) {
            tap(p);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() >= count; })) << Diagnose();
            ++count;
        }
    };
    ASSERT_NO_FATAL_FAILURE(pickTwo(middle(a, b), middle(a, c)));
    ASSERT_TRUE(SelectionShows(17, kSelectAngle)) << Diagnose();
    const std::string angle = ReadBox().text.text;
    for (const char* typed : {"0", "180", "0.0", "360", "-180"})
        ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement(typed, angle));
    // -30 is 150: taken, the angle at A is 150.
    ASSERT_NO_FATAL_FAILURE(EnterInBox("-30"));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && !messageboxprobe::Read().open && ReadBox().locked && ReadBox().text.text == "150";
    })) << "the box holds \"" << ReadBox().text.text << "\"";
    // Locked, 0 is refused as well, and the lock of 150 stays.
    ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement("0", "150"));
    EXPECT_TRUE(ReadBox().locked);
    ASSERT_NO_FATAL_FAILURE(EnterInBox("60"));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && !messageboxprobe::Read().open && ReadBox().locked && ReadBox().text.text == "60";
    })) << "the box holds \"" << ReadBox().text.text << "\"";

    // Two lines that share no point, drawn apart, made parallel.
    ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Clear All"}));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && messageboxprobe::Read().open && CentreOf(1002, &ok); }));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !messageboxprobe::Read().open && Read().points.empty(); }));
    ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Infinite Line"}, GeometryModuleWindow::CmdLine));
    const KitPoint l1a = At(empty, 30, 30), l1b = At(empty, 70, 35), l2a = At(empty, 30, 60), l2b = At(empty, 70, 75);
    tap(l1a);
    ASSERT_NO_FATAL_FAILURE(Drag(l1a, l1b));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().points.size() == 2; })) << Diagnose();
    ASSERT_NO_FATAL_FAILURE(Tool({"Draw", "Basic Object", "Infinite Line"}, GeometryModuleWindow::CmdLine));
    tap(l2a);
    ASSERT_NO_FATAL_FAILURE(Drag(l2a, l2b));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().points.size() == 4; })) << Diagnose();
    ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
    ASSERT_NO_FATAL_FAILURE(pickTwo(middle(l1a, l1b), middle(l2a, l2b)));
    ASSERT_TRUE(SelectionShows(16, kSelectAngle)) << Diagnose();
    ASSERT_NO_FATAL_FAILURE(EnterInBox("0"));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && !messageboxprobe::Read().open && ReadBox().locked && ReadBox().text.text == "0";
    })) << "the box holds \"" << ReadBox().text.text << "\"";
}

// The value of the selection's first object (a point's place, a line's or
// a circle's three numbers) and whether the box shows it locked.
struct Held {
    std::string value;
    bool locked = false;
};

Held ReadHeld() {
    Held h;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        GeometrySelection* s = w ? w->CurrentSelection() : nullptr;
        auto* o = s ? dynamic_cast<gbasic_geomobj*>(s->Object(0)) : nullptr;
        if (!o) return;
        h.value = std::string(o->value.a.AsString().Text()) + "," + o->value.b.AsString().Text() + "," +
                  o->value.c.AsString().Text();
        h.locked = w->lockButton && w->lockButton->currentIndex == 1;
    });
    return h;
}

// Guards against an Undo that left a typed place or equation standing: a
// point's coordinates, a line's or a circle's equation typed into the
// measurement box were saved for undo as the new value, so Undo only took
// the lock away and the figure stayed moved, while its images and what was
// built on it went back to the old place. Undo takes the figure back,
// unlocked, and Redo brings the typed value again, locked.
TEST_P(GeometryWindowModes, UndoTakesBackAValueTypedIntoTheBox) {
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Case {
        const char* figure;
        std::initializer_list<const char*> tool;
        int mode;
        unsigned short kind;  // of measurement typed
        const char* typed;
        const char* shown;    // a part of what the box shows then
    };
    const Case cases[] = {
        {"point", {"Draw", "Basic Object", "Point"}, GeometryModuleWindow::CmdPoint, kSelectCoordinates, "[1,2]", "[1,2]"},
        {"line", {"Draw", "Basic Object", "Infinite Line"}, GeometryModuleWindow::CmdLine, kSelectEquation, "y=2x+1", "x+1"},
        {"circle", {"Draw", "Basic Object", "Circle"}, GeometryModuleWindow::CmdCircle, kSelectEquation, "x^2+y^2=4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        // The drawing of the case before goes, after the question.
        if (!Read().points.empty()) {
            ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Clear All"}));
            KitPoint ok;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && messageboxprobe::Read().open && CentreOf(1002, &ok); }));
            tap(ok);
            ASSERT_TRUE(WaitWithEvents([] { return settled() && !messageboxprobe::Read().open && Read().points.empty(); }))
                << Diagnose();
        }
        ASSERT_NO_FATAL_FAILURE(Tool(c.tool, c.mode));
        const Drawing empty = Read();
        const KitPoint a = At(empty, 45, 50), b = At(empty, 65, 50);
        tap(a);
        if (c.mode != GeometryModuleWindow::CmdPoint) {
            ASSERT_NO_FATAL_FAILURE(Drag(a, b));
        }
        Drawing d;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !(d = Read()).points.empty(); })) << Diagnose();
        ASSERT_NO_FATAL_FAILURE(Tool({"View", "Select"}, GeometryModuleWindow::CmdSelect));
        // The point itself, a point of the line beyond its two, the
        // circle's bottom.
        const KitPoint pick = c.mode == GeometryModuleWindow::CmdPoint  ? d.points[0]
                              : c.mode == GeometryModuleWindow::CmdLine ? At(empty, 80, 50)
                                                                        : KitPoint(d.centre.x, static_cast<short>(d.centre.y + d.radius));
        for (KitPoint p : {At(empty, 10, 90), pick}) {
            tap(p);
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && SelectedCount() == 1 && !ReadHeld().value.empty(); }))
            << Diagnose();
        ASSERT_NO_FATAL_FAILURE(ShowInBox(c.kind));
        const Held before = ReadHeld();
        const std::string text = ReadBox().text.text;
        ASSERT_FALSE(before.locked);
        ASSERT_NO_FATAL_FAILURE(EnterInBox(c.typed));
        Held typed;
        ASSERT_TRUE(WaitWithEvents([&] {
            typed = ReadHeld();
            return settled() && typed.locked && ReadBox().text.text.find(c.shown) != std::string::npos;
        })) << "the box holds \"" << ReadBox().text.text << "\"";
        ASSERT_NE(typed.value, before.value);
        ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Undo/Redo"}));
        Held now;
        EXPECT_TRUE(WaitWithEvents([&] {
            now = ReadHeld();
            return settled() && now.value == before.value && !now.locked && ReadBox().text.text == text;
        }, 5000)) << "after Undo " << now.value << (now.locked ? ", locked" : "") << " (before " << before.value
                  << "), the box holds \"" << ReadBox().text.text << "\"";
        ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Undo/Redo"}));
        EXPECT_TRUE(WaitWithEvents([&] {
            now = ReadHeld();
            return settled() && now.value == typed.value && now.locked;
        }, 5000)) << "after Redo " << now.value << (now.locked ? ", locked" : "") << " (typed " << typed.value << ")";
    }
}

// One grid setting, one picture: the grid a View > Grid choice draws (with
// the axes shown) is the grid the drawing shows when it opens again, for
// the dots and for the lines, and neither draws lines at the ticks' spacing
// over the view.
TEST_P(GeometryWindowModes, TheGridChosenFromTheMenuIsTheGridTheDrawingOpensWith) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Menu({"View", "Toggle Axes"}));
    auto view = [&] {
        QImage shown;
        EXPECT_TRUE(WaitWithEvents([&] {
            const Drawing d = Read();
            if (!settled() || !d.shown) return false;
            shown = lcd().copy(d.view.left, d.view.top, d.view.right - d.view.left + 1, d.view.bottom - d.view.top + 1);
            return true;
        }));
        return shown;
    };
    for (const char* grid : {"On", "Line"}) {
        SCOPED_TRACE(grid);
        // A page still settling its size after the start may close the
        // menu meanwhile: it is opened again.
        bool set = false;
        for (int attempt = 0; attempt < 3 && !set; ++attempt) {
            KitPoint at;
            if (!TryPick("View") || !TryPick("Grid") ||
                !WaitWithEvents([&] { return settled() && MenuCentre(grid, true, &at); }, 10000))
                continue;
            tap(at);
            set = WaitWithEvents([&] {
                bool chosen = false;
                Parked([&] {
                    auto* w = FindThing<GeometryModuleWindow>();
                    chosen = w && w->Document() && w->Document()->grid_setting == (grid[0] == 'O' ? 1 : 3);
                });
                return settled() && chosen;
            }, 10000);
        }
        ASSERT_TRUE(set) << "Grid > " << grid << " could not be chosen";
        const QImage chosen = view();
        ASSERT_TRUE(shell.ShutDown());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().shown; }));
        const QImage opened = view();
        ASSERT_EQ(chosen.size(), opened.size());
        int differ = 0;
        for (int y = 0; y < chosen.height(); ++y)
            for (int x = 0; x < chosen.width(); ++x) differ += chosen.pixel(x, y) != opened.pixel(x, y);
        EXPECT_EQ(differ, 0) << "the grid chosen and the grid opened differ in " << differ << " pixels";
    }
}

// A length typed for a segment never loses the drawing: one the view can
// show after the rescale leaves both ends in view, and Zoom to Fit shows
// them too; one that would scale the drawing past what Zoom to Fit can
// show (a millionfold) is refused with "Invalid Measurement" and a word on
// the values taken, and the drawing and its view stay as they were. Typed again once the length is
// locked, the drawing is no longer scaled but the end moved: a length
// putting it past what Zoom to Fit shows is refused the same way.
TEST_P(GeometryWindowModes, ALengthTypedLeavesTheSegmentInView) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* length;
        bool taken;
    } cases[] = {{"1000000", false}, {"100000", true}, {"1000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string drawn = ReadBox().text.text;
        const Drawing before = Read();
        // Both ends inside the view, with the segment's ink between them.
        auto inView = [&](const char* when) {
            Drawing d;
            EXPECT_TRUE(WaitWithEvents([&] {
                d = Read();
                const KitPoint mid(static_cast<short>((d.from.x + d.to.x) / 2), static_cast<short>((d.from.y + d.to.y) / 2));
                return settled() && d.view.Contains(d.from) && d.view.Contains(d.to) &&
                       DarkPixels(lcd(), KitRect(static_cast<short>(mid.x - 2), static_cast<short>(mid.y - 2),
                                                 static_cast<short>(mid.x + 2), static_cast<short>(mid.y + 2))) > 0;
            }, 5000)) << when << ": the ends stand at " << d.from.x << "," << d.from.y << " and " << d.to.x << ","
                      << d.to.y << ", the view " << d.view.left << "," << d.view.top << "-" << d.view.right << ","
                      << d.view.bottom;
        };
        if (c.taken) {
            ASSERT_NO_FATAL_FAILURE(EnterInBox(c.length));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadBox().text.text == c.length; }))
                << "the box holds \"" << ReadBox().text.text << "\"";
            inView("after the rescale");
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectInvalidMeasurement(c.length, drawn, true));
            const Drawing after = Read();
            EXPECT_TRUE(after.from == before.from && after.to == before.to) << "the view moved";
        }
        ASSERT_NO_FATAL_FAILURE(Menu({"View", "Zoom to Fit"}));
        inView("after Zoom to Fit");
    }
}

// The world rectangle the view shows.
s_region ReadWorld() {
    s_region r;
    Parked([&] {
        auto* w = KitThing::Presentation() ? FindThing<GeometryModuleWindow>() : nullptr;
        if (w && w->View() && w->View()->worldWindow) r = w->View()->worldWindow->world;
    });
    return r;
}

// Guards against a Zoom Out that stood still: after Zoom to Fit of a segment
// typed long, Zoom Out held the view to a fixed range no wider than the
// fit, so the segment kept its size however often it was chosen. At short
// and long lengths alike, each Zoom Out shows the segment smaller on the
// LCD, inside a view that holds the one before.
TEST_P(GeometryWindowModes, ZoomOutShowsMoreOfALongSegmentAfterZoomToFit) {
    ASSERT_NO_FATAL_FAILURE(Open());
    SelectedSegment();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* length : {"10", "100000"}) {
        SCOPED_TRACE(length);
        ASSERT_NO_FATAL_FAILURE(EnterInBox(length));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadBox().text.text == length; }))
            << "the box holds \"" << ReadBox().text.text << "\"";
        ASSERT_NO_FATAL_FAILURE(Menu({"View", "Zoom to Fit"}));
        // The segment's length on the LCD once the view settles.
        auto shown = [&] {
            Drawing d;
            EXPECT_TRUE(WaitWithEvents([&] {
                d = Read();
                return settled() && d.view.Contains(d.from) && d.view.Contains(d.to);
            }, 5000)) << "an end left the view";
            return std::hypot(d.to.x - d.from.x, d.to.y - d.from.y);
        };
        double before = shown();
        s_region world = ReadWorld();
        for (int step = 1; step <= 2; ++step) {
            SCOPED_TRACE(step);
            ASSERT_NO_FATAL_FAILURE(Menu({"View", "Zoom Out"}));
            double now = 0;
            EXPECT_TRUE(WaitWithEvents([&] { return (now = shown()) < before * 0.75; }, 5000))
                << "the segment is " << now << " pixels long, " << before << " before Zoom Out";
            const s_region after = ReadWorld();
            EXPECT_TRUE(!(after.xmin > world.xmin) && !(after.xmax < world.xmax) && !(after.ymin > world.ymin) &&
                        !(after.ymax < world.ymax))
                << "the view lost part of what it showed";
            before = now;
            world = after;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, GeometryWindowModes, ::testing::Values(0, 1));

} // namespace geometry_windows_test
