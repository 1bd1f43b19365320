// The picture plot's Graph Editor: the five lines py1..py5 read from and
// stored into "system", their labels and colours, the check boxes that
// refuse an empty line, the Built-In templates, and the function objects
// Draw hands back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "PicturePlotFixture.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/charts/CalcGraphSelections.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitRadioButton.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;
using equationline::CheckId;


// Drives the modal editor from inside its own message loop. A test queues a step, opens the
// editor, and the idle handler runs the step while the call that opened it is still waiting. The
// step changes lines through messages, as the controls expect, and pushes a closing button; what
// the editor left behind is then read back through PPGetMCSGraph. Lines are numbered from 1 in the
// helpers but from 0 in the dialog's array, the function objects and DefaultColor. Steps must be
// queued before the editor opens, and failOnIdle is put back once it has closed.
class PicturePlotGraphEditor : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        Start();
    }
    static PPQDEquationLineControl* Line(int n) { return pGraphEditorDlg ? pGraphEditorDlg->lines[n - 1] : nullptr; }
    static PPLabeledMathWindow* Window(int n) { return Line(n) ? Line(n)->Window() : nullptr; }
    static std::string Label(int n) {
        PPLabeledMathWindow* w = Window(n);
        return w && w->prompt && w->prompt->GetText() ? w->prompt->GetText() : "";
    }
    // "?" tells a line that has no window from a line that is merely empty, which gives "".
    static std::string Text(int n) { return Window(n) ? Window(n)->RawText() : "?"; }
    // Replaces the whole text of line n; an empty text just clears it. The flush lets the line
    // react to the change before the caller looks at its label, colour or record. The editor must
    // be open, as the window is used without a check.
    void Type(int n, const char* text) {
        MathWindowQD* math = Window(n)->GetMathWindow();
        math->SelectAll();
        math->DeleteSelection();
        if (*text) math->AddText(QDString(text));
        kit->queue->Flush();
    }
    // The message is delivered directly and the flush then handles whatever it queued, so the
    // effect can be checked on return.
    void Send(KitThing* target, unsigned short type) {
        KitMessage m(type, target, nullptr, 0);
        target->Message(m);
        kit->queue->Flush();
    }
    // Runs the editor; the step acts in it, then presses button.
    PPGraphObjects* Run(std::function<void()> step, unsigned short button, int* cursorState = nullptr) {
        // Queued first, because the call that opens the editor returns only after it has closed. A
        // failed ASSERT inside step leaves only step, so the button is still pressed and the
        // editor does not stay open.
        Steps().push_back([this, step, button] {
            ASSERT_NE(pGraphEditorDlg, nullptr);
            step();
            KitMessage press(SignalType(button), pGraphEditorDlg, nullptr, button);
            // Pushed, not sent, so the editor closes from its own loop after this step has
            // returned.
            kit->queue->Push(&press);
        });
        SetKitIdleHandler(RunStep);
        int state = 0;
        PPGraphObjects* out = OnPPGraphDialog(17, cursorState ? *cursorState : state);
        SetKitIdleHandler(kittest::failOnIdle);
        return out;
    }
    // Reads the stored record, not the editor's window, so it works with the editor open or
    // closed. The caller's type is written only when the record exists; otherwise it keeps its
    // earlier contents.
    static std::string Stored(int n, _GRAPHTYPE* type = nullptr) {
        unsigned char* code = nullptr;
        unsigned char* second = nullptr;
        _GRAPHTYPE t{};
        if (!PPGetMCSGraph(n, code, second, t)) return "missing";
        if (type) *type = t;
        return ConvertToAscii(code).Text();
    }
};

TEST_F(PicturePlotGraphEditor, DrawStoresTheLinesAndHandsBackTheCheckedFunctions) {
    PPGraphObjects* out = Run(
        [&] {
            EXPECT_EQ(Label(1), "py1:");
            EXPECT_EQ(Label(3), "py3:");
            Type(1, "x^2-2");
            Type(3, "x+2");
            // Having text turns the label's end from ":" to "=", while the check box plays no
            // part: py3 is never checked here.
            EXPECT_EQ(Label(3), "py3=");
            // Lines with text are checked on EXE; here by their boxes.
            Send(Line(1), SignalType(CheckId, equationline::Checked));
            // An empty line never takes the check.
            Send(Line(4), SignalType(CheckId, equationline::Checked));
            EXPECT_TRUE(Line(1)->IsSelected());
            EXPECT_FALSE(Line(4)->IsSelected());
        },
        PPGraphDialog::IdDraw);
    ASSERT_NE(out, nullptr);
    _GRAPHTYPE t1{}, t3{};
    EXPECT_EQ(Stored(1, &t1), "x^2-2");
    EXPECT_EQ(t1.type, 3232);
    EXPECT_EQ(t1.checked, 1);
    // No colour was picked, so line n gets DefaultColor(n - 1): index 0 gives 0x633F for py1 and
    // index 2 gives 0x0660 for py3.
    EXPECT_EQ(t1.color, 0x633F);
    EXPECT_EQ(t1.reserved, 0);
    EXPECT_EQ(Stored(3, &t3), "x+2");
    EXPECT_EQ(t3.checked, 0);
    EXPECT_EQ(t3.color, 0x0660);
    EXPECT_EQ(Stored(2), "missing");
    EXPECT_EQ(Stored(4), "missing");
    auto* f1 = dynamic_cast<gfunction*>(out->functions[0]);
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(std::string(f1->AsString().Text()), "x^2-2");
    EXPECT_EQ(f1->line_color, 0x633F);
    // An unchecked line keeps the empty object it had.
    auto* f3 = dynamic_cast<gfunction*>(out->functions[2]);
    ASSERT_NE(f3, nullptr);
    EXPECT_TRUE(f3->AsString().IsEmpty());
    // The objects Draw returns belong to the caller.
    delete out;

    // Close stores as well but hands nothing back; the stored lines come
    // back with their checks.
    PPGraphObjects* closed = Run(
        [&] {
            // The window's text and the stored text differ in form for the same function, so Text
            // and Stored cannot be compared with each other where a power occurs.
            EXPECT_EQ(Text(1), "x^(2)-2") << "shown as a power";
            EXPECT_EQ(Label(1), "py1=");
            EXPECT_TRUE(Line(1)->IsSelected());
            EXPECT_FALSE(Line(3)->IsSelected());
            Type(5, "x+1");
        },
        PPGraphDialog::IdClose);
    EXPECT_EQ(closed, nullptr);
    EXPECT_EQ(Stored(5), "x+1");
}

TEST_F(PicturePlotGraphEditor, EmptyingALineDeletesItsFunctionAndColourAtOnce) {
    _GRAPHTYPE own{};
    own.type = 3232;
    own.checked = 1;
    // Differs from py2's default 0xF986, so a kept colour can be told from one that was reset.
    own.color = 0x001F;
    ASSERT_EQ(PPStoreMCSGraph(2, "x-1", own), 0);
    _GRAPHTYPE read{};
    ASSERT_EQ(Stored(2, &read), "x-1");
    EXPECT_EQ(read.color, 0x001F) << "a record of this version keeps its colour";
    Run(
        [&] {
            ASSERT_EQ(Text(2), "x-1");
            EXPECT_EQ(Window(2)->colour, 0x001F);
            Type(2, "");
            EXPECT_EQ(Stored(2), "missing") << "deleted before the dialog closes";
            // The colour falls back to DefaultColor(1), so a function typed here later does not
            // inherit the deleted one's colour.
            EXPECT_EQ(Window(2)->colour, 0xF986);
            EXPECT_EQ(Label(2), "py2:");
            EXPECT_FALSE(Line(2)->IsSelected());
        },
        PPGraphDialog::IdClose);
    EXPECT_EQ(Stored(2), "missing") << "closing writes nothing for an empty line";
}

TEST_F(PicturePlotGraphEditor, LongFunctionsAreShownCutAndTemplatesGoInWithoutYEquals) {
    std::string longText = "10";
    while (longText.size() < 600) longText += "+x";
    _GRAPHTYPE type{};
    type.type = 3232;
    ASSERT_EQ(PPStoreMCSGraph(4, longText.c_str(), type), 0);
    ASSERT_EQ(Stored(4).size(), 600u);
    Run(
        [&] {
            // The first 500 characters are "10" and 249 whole "+x" pairs, so the cut text still
            // ends on a complete term.
            EXPECT_EQ(Text(4), longText.substr(0, 500));
            // The template goes to the line that holds the focus.
            ASSERT_NE(Window(1)->GetMathWindow(), nullptr);
            // The focus has to be moved, and the move flushed, before the template command, since
            // the command itself names no line.
            if (KitPresentationManager* pm = KitThing::Presentation()) pm->MoveFocusTree(Window(1)->GetMathWindow());
            kit->queue->Flush();
            Send(pGraphEditorDlg, SignalType(3143));
            // The hex escape ends at the x because x is not a hex digit; a letter from a to f in
            // that place would be read as part of the escape.
            EXPECT_EQ(Text(1), "a\xEE\x92x+b");
        },
        PPGraphDialog::IdClose);
    EXPECT_EQ(Stored(1), "a\xEE\x92x+b");
}

TEST_F(PicturePlotGraphEditor, TheGraphEditorCommandDrawsCheckedFunctionsAndDynamicOpensTheSlider) {
    PicturePlotGraphModuleWindow* g = window->graphWindow;
    ASSERT_NE(g, nullptr);
    auto command = [&](unsigned short id) {
        KitMessage m(SignalType(id), g, nullptr, 0);
        g->Message(m);
        kit->queue->Flush();
    };
    auto curves = [&] {
        int n = 0;
        // Counts live objects of type 17 only, so other objects on the graph do not disturb the
        // number.
        for (gobject* o : g->objects.live()) n += o->type() == 17;
        return n;
    };
    Steps().push_back([&] {
        ASSERT_NE(pGraphEditorDlg, nullptr);
        Type(1, "x^2-2");
        // Left unchecked on purpose, so that drawing it would raise the curve count to 2.
        Type(2, "x");
        Send(Line(1), SignalType(CheckId, equationline::Checked));
        KitMessage press(SignalType(PPGraphDialog::IdDraw), pGraphEditorDlg, nullptr, 0);
        kit->queue->Push(&press);
    });
    SetKitIdleHandler(RunStep);
    command(3015);
    SetKitIdleHandler(kittest::failOnIdle);
    ASSERT_NE(g->graphObjects, nullptr);
    EXPECT_EQ(curves(), 1) << "only the checked py1";
    ASSERT_TRUE(g->GetCalcGraph()->HasOnlyOneGraph());

    // G-Solve from the menu finds the drawn curve's root.
    command(3060);
    EXPECT_EQ(g->cursorState, 7);
    ASSERT_NE(g->solvePoint, nullptr);
    // x^2-2 has the roots -1.41421... and 1.41421...; the first one reported is the left one.
    EXPECT_NEAR(std::stod(bcdtest::T(g->solvePoint->x)), -std::sqrt(2.0), 1e-12);

    // Dynamic: py2 checked too; the slider opens over the graph and both
    // curves are drawn.
    Steps().push_back([&] {
        // Only py2 is changed in this step. py1 is still checked from the record the earlier Draw
        // stored, which is why two curves are expected.
        Type(2, "x+a");
        Send(Line(2), SignalType(CheckId, equationline::Checked));
        KitMessage press(SignalType(PPGraphDialog::IdDynamic), pGraphEditorDlg, nullptr, 0);
        kit->queue->Push(&press);
    });
    SetKitIdleHandler(RunStep);
    command(3015);
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(g->cursorState, 38);
    EXPECT_NE(g->modifySlider, nullptr);
    EXPECT_EQ(curves(), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    g->SliderClose(true);
    EXPECT_EQ(g->modifySlider, nullptr);
    EXPECT_EQ(g->cursorState, 0);
}

TEST_F(PicturePlotGraphEditor, TheColourStrokeRecoloursTheStoredFunction) {
    _GRAPHTYPE own{};
    own.type = 3232;
    own.checked = 1;
    own.color = DefaultColor(0);
    ASSERT_EQ(PPStoreMCSGraph(1, "x-1", own), 0);
    Run(
        [&] {
            PPLabeledMathWindow* w = Window(1);
            ASSERT_NE(w, nullptr);
            const ColorTableEntry* blue = ColorTableAt(1);
            ASSERT_NE(blue, nullptr);
            // The colour dialog, when it opens, takes the second colour.
            Steps().insert(Steps().begin(), [] {
                QDColorSetting* dialog = nullptr;
                // The dialog is found among the presentation's children by its type; if several
                // matched, the last would be taken.
                for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                    if (auto* d = dynamic_cast<QDColorSetting*>(t)) dialog = d;
                ASSERT_NE(dialog, nullptr);
                dialog->Entry(1)->SetSelected(1);
                KitMessage ok(SignalType(1002, 8), dialog, nullptr, 1002);
                KitThing::MessageQueue()->Push(&ok);
            });
            KitMessage tap(MsgPointerUp, w, nullptr, 0);
            // Five pixels in from the right edge and halfway down, where the line shows its colour
            // stroke.
            tap.point = KitPoint(static_cast<short>(w->clientRect.right - 5),
                                 static_cast<short>((w->clientRect.top + w->clientRect.bottom) / 2));
            // Returns only after the queued step has answered the colour dialog, so the new colour
            // can be checked right away.
            w->Message(tap);
            EXPECT_EQ(w->colour, blue->value);
        },
        PPGraphDialog::IdClose);
    _GRAPHTYPE stored{};
    EXPECT_EQ(Stored(1, &stored), "x-1");
    EXPECT_EQ(stored.color, ColorTableAt(1)->value);
    EXPECT_EQ(stored.checked, 1);
}

// Style on a drawn graph function's curve: the curve and its py record
// take the colour, text and check kept, and the Graph Editor shows it.
TEST_F(PicturePlotGraphEditor, RecolouringAFunctionCurveWritesItsRecord) {
    PicturePlotGraphModuleWindow* g = window->graphWindow;
    ASSERT_NE(g, nullptr);
    _GRAPHTYPE own{};
    own.type = 3232;
    own.checked = 1;
    own.color = DefaultColor(1);
    ASSERT_EQ(PPStoreMCSGraph(2, "x^2-2", own), 0);
    auto command = [&](unsigned short id) {
        KitMessage m(SignalType(id), g, nullptr, 0);
        g->Message(m);
        kit->queue->Flush();
    };
    // Nothing is typed: py2 comes from its stored record, already checked, so Draw alone gives the
    // one curve.
    Steps().push_back([&] {
        KitMessage press(SignalType(PPGraphDialog::IdDraw), pGraphEditorDlg, nullptr, 0);
        kit->queue->Push(&press);
    });
    // Stays in place past the editor, because the colour dialog that Style opens further down is
    // also answered from the idle handler.
    SetKitIdleHandler(RunStep);
    command(3015);
    ASSERT_TRUE(g->GetCalcGraph()->HasOnlyOneGraph());
    gobject* curve = g->GetCalcGraph()->GetOnlyOneGraph();
    // The curve picked with the pen at (0, -2), the graph in front.
    if (frame->ActiveWindow() != g) frame->SwapActiveWindows();
    command(3009);  // Select
    // (0, -2) lies on the curve, since 0^2-2 = -2; converting it through the current view keeps
    // the tap right whatever range is shown.
    const QDPoint at = g->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString("0")), SCReal(QDString("-2"))));
    Tap(KitPoint(at.x, at.y));
    ASSERT_NE(g->GetCalcGraph()->CurrentSelection(), nullptr);
    // The point also lies on the line x = 0, so the pick is checked to be the curve itself before
    // it is recoloured.
    ASSERT_EQ(g->GetCalcGraph()->CurrentSelection()->Object(0), curve);

    const unsigned short blue = ColorTableAt(1)->value;
    // Without this difference the colour checks below would pass even if Style changed nothing.
    ASSERT_NE(blue, own.color);
    AnswerColour(1);
    command(2653);  // Style
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(curve->line_color, blue);
    _GRAPHTYPE stored{};
    EXPECT_EQ(Stored(2, &stored), "x^2-2");
    EXPECT_EQ(stored.color, blue);
    EXPECT_EQ(stored.checked, 1);

    unsigned short shown = 0;
    Run([&] { shown = Window(2)->colour; }, PPGraphDialog::IdClose);
    EXPECT_EQ(shown, blue);
    EXPECT_TRUE(Errors().empty());
}

TEST(PicturePlotGraphFunctions, DefaultColoursAndMissingFunctions) {
    const unsigned short colours[] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};
    // The five colours repeat: index 7 gives colours[2], 0x0660.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DefaultColor(i), colours[i % 5]) << i;
    EXPECT_STREQ(PPBuiltInFunction(3152), "a^(b\xEE\x92x+c)+d");
    // An id without a template answers null, not an empty text; 3142 is one below the 3143 that
    // inserts a template above.
    EXPECT_EQ(PPBuiltInFunction(3142), nullptr);
    EXPECT_EQ(PPBuiltInFunction(3154), nullptr);
}

} // namespace
