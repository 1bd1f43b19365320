#include <gtest/gtest.h>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/UnitNames.h"

#include <cstring>
#include <vector>

#include "core/storage/McsFixture.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace scwindow_tests {

using mathtest::MathScreen;

// Guards the unit names appended to geometry measurements.
TEST(MathDrawingWindow, UnitNames) {
    const char* names[] = {"", "mm", "cm", "m", "km", "in", "ft", "yd", "mi", ""};
    for (int unit = 0; unit <= 9; ++unit)
        EXPECT_EQ(GetUnitMain(unit, false), QDString(names[unit])) << unit;
    EXPECT_EQ(GetUnitMain(3, true), QDString("m\xED\xF2"));
    EXPECT_EQ(GetUnitMain(9, true), QDString(""));
    EXPECT_EQ(GetUnitMain(-1, true), QDString(""));
}

// Guards the drawing the math objects rely on: relative coordinates, the
// line width for thick strokes, and the colour source of the text.
TEST(MathDrawingWindow, ShapesPixelsAndColours) {
    MathScreen s;
    SCWindow* w = s.window;
    EXPECT_EQ(w->GetTextColor(), 0x0000);
    s.kit.Begin();
    w->DrawShape(QDRect(QDCompactRect(2, 3, 12, 8)));
    w->lineWidth = 2;
    w->DrawShape(QDPoint(30, 10), QDPoint(40, 10), 0x07E0);
    w->lineWidth = 1;
    w->PutPixel(50, 50);
    w->PutPixel(51, 50, 0x001F);
    s.kit.End();
    EXPECT_EQ(s.At(2, 3), 0x0000);
    EXPECT_EQ(s.At(12, 8), 0x0000);
    EXPECT_EQ(s.At(7, 5), MathScreen::kPaper);
    EXPECT_EQ(s.Ink(2, 3, 12, 8), 2 * 11 + 2 * 4);
    EXPECT_EQ(s.Ink(30, 9, 40, 11), 22);
    EXPECT_EQ(s.At(35, 10), 0x07E0);
    EXPECT_EQ(s.At(50, 50), 0x0000);
    EXPECT_EQ(s.At(51, 50), 0x001F);

    w->colors[2] = 0x1234;
    w->colourSource = SCWindow::OwnColour;
    EXPECT_EQ(w->GetTextColor(), 0x1234);
    w->colourSource = 5;
    const unsigned short defaults[] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B, 0x0000, 0x633F};
    for (int graph = 0; graph < 7; ++graph) {
        w->graphNumber = graph;
        EXPECT_EQ(w->GetTextColor(), defaults[graph]) << graph;
    }

    int width = 0;
    int height = 0;
    EXPECT_EQ(w->GetTextSize(QDString("ab"), width, height, nullptr), MathFontOfRole(MathFontRole)->height);
    EXPECT_EQ(width, s.kit.screen->TextWidth("ab", MathFontOfRole(MathFontRole), -1));
    w->GetTextSize(QDString("ab"), width, height, MathFontOfRole(BoldTextFontRole));
    EXPECT_EQ(width, s.kit.screen->TextWidth("ab", MathFontOfRole(BoldTextFontRole), -1));
    EXPECT_EQ(w->GetUnit(4, false), QDString("km"));
}

} // namespace scwindow_tests

namespace scwindow_event_tests {

using mathtest::MathScreen;

// Records every event the window hands to its handlers.
class EventWindow : public SCWindow {
public:
    EventWindow() : SCWindow(KitRect(20, 30, 119, 129), 0, 0, KitThing::BorderNone) {}
    int OnCommandEvent(SCEvent& e) override { return record(e, commandAnswer); }
    void OnLButtonDownEvent(SCEvent& e) override { record(e, 0); }
    void OnLButtonUpEvent(SCEvent& e) override { record(e, 0); }
    void OnMouseMoveEvent(SCEvent& e) override { record(e, 0); }
    int OnKeyEvent(SCEvent& e) override { return record(e, 0); }
    int OnExtendedKeyEvent(SCEvent& e) override { return record(e, 0); }
    int record(const SCEvent& e, int answer) {
        events.push_back(e);
        return answer;
    }
    std::vector<SCEvent> events;
    int commandAnswer = 1;
};

KitMessage Key(unsigned short code) {
    KitMessage m(MsgKeyDown);
    m.data = code;
    return m;
}

// Guards the sorting of input into event kinds: code 8 and codes from 256
// are extended keys, pen positions are client-relative, pen and key events
// count as handled whatever the handler did, enter/leave never do.
TEST(MathDrawingWindowEvents, InputBecomesEvents) {
    kittest::Toolkit kit;
    auto* w = new EventWindow;
    kit.pm->Add(w, 0);
    const struct { unsigned short code; int type; } keys[] = {{8, 8}, {255, 7}, {256, 8}, {'a', 7}, {0xFFFF, 7}};
    for (const auto& k : keys) {
        w->events.clear();
        EXPECT_EQ(w->CharEvent(Key(k.code)), 1) << k.code;
        ASSERT_EQ(w->events.size(), 1u);
        EXPECT_EQ(w->events[0].type, k.type) << k.code;
        EXPECT_EQ(w->events[0].code, static_cast<short>(k.code));
    }
    w->events.clear();
    w->Message(kittest::Pen(MsgPointerDown, static_cast<short>(w->clientRect.left + 5),
                            static_cast<short>(w->clientRect.top + 7)));
    w->Message(kittest::Pen(MsgPointerMove, w->clientRect.left, w->clientRect.top));
    w->Message(kittest::Pen(MsgPointerUp, 0, 0));
    ASSERT_EQ(w->events.size(), 3u);
    EXPECT_EQ(w->events[0].type, SCEvent::PenDown);
    EXPECT_EQ(w->events[0].point, QDPoint(5, 7));
    EXPECT_EQ(w->events[1].type, SCEvent::PenMoved);
    EXPECT_EQ(w->events[1].point, QDPoint(0, 0));
    EXPECT_EQ(w->events[2].type, SCEvent::PenUp);
    EXPECT_EQ(w->events[2].point, QDPoint(-w->clientRect.left, -w->clientRect.top));

    for (int type : {4, 5, 9, 0}) {
        SCEvent e;
        e.type = type;
        EXPECT_EQ(w->ProcessEvent(e), 0) << type;
    }
    SCEvent command;
    command.type = SCEvent::Command;
    EXPECT_EQ(w->ProcessEvent(command), 1);
    w->commandAnswer = 0;
    EXPECT_EQ(w->ProcessEvent(command), 0);
}

// Guards the control signals: only signal 8 becomes a command with the
// control's id; a declined command goes on to the frame window.
TEST(MathDrawingWindowEvents, ControlSignalsBecomeCommands) {
    kittest::Toolkit kit;
    auto* w = new EventWindow;
    kit.pm->Add(w, 0);
    w->Message(KitMessage(SignalType(5)));
    w->Message(KitMessage(SignalType(5, 7)));
    w->Message(KitMessage(SignalType(0)));
    ASSERT_EQ(w->events.size(), 2u);
    EXPECT_EQ(w->events[0].type, SCEvent::Command);
    EXPECT_EQ(w->events[0].code, 5);
    EXPECT_EQ(w->events[1].code, 0);

    // Resizing tells each child.
    auto* a = new kittest::Recorder(KitRect(25, 35, 30, 40));
    auto* b = new kittest::Recorder(KitRect(25, 45, 30, 50));
    w->Add(a, 0);
    w->Add(b, 0);
    a->types.clear();
    b->types.clear();
    w->Resize(KitRect(20, 30, 139, 149));
    EXPECT_EQ(a->Count(MsgParentResized), 1);
    EXPECT_EQ(b->Count(MsgParentResized), 1);
}

// Guards the XOR feedback: drawn twice, every kind restores the screen;
// the cross marker leaves its centre as it was.
TEST(MathDrawingWindowEvents, XorFeedbackRestores) {
    MathScreen s;
    SCWindow* w = s.window;
    s.kit.Begin();
    w->DrawShape(QDPoint(0, 10), QDPoint(60, 10), 0x0000);
    w->DrawShape(QDPoint(0, 12), QDPoint(60, 12), 0xF800);
    s.kit.End();
    std::vector<uint16_t> before;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x)
            before.push_back(s.At(x, y));
    auto same = [&] {
        size_t i = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 70; ++x)
                if (s.At(x, y) != before[i++])
                    return false;
        return true;
    };

    const QDLine across(QDPoint(5, 5), QDPoint(50, 20));
    w->DrawXOR(across, false);
    EXPECT_EQ(s.At(5, 5), 0x0000);
    EXPECT_FALSE(same());
    w->DrawXOR(across, false);
    EXPECT_TRUE(same());
    w->invertXOR = 1;
    w->DrawXOR(across, false);
    w->DrawXOR(across, false);
    EXPECT_TRUE(same());
    w->invertXOR = 0;

    const QDRect box(QDCompactRect(2, 8, 30, 14));
    w->FillRectXOR(box, false);
    EXPECT_EQ(s.At(20, 9), 0x0000);
    EXPECT_EQ(s.At(20, 10), 0xFFFF);
    w->FillRectXOR(box, false);
    EXPECT_TRUE(same());

    w->DrawXORCircle(QDPoint(30, 25), 6, false);
    EXPECT_FALSE(same());
    w->DrawXORCircle(QDPoint(30, 25), 6, false);
    EXPECT_TRUE(same());

    w->DrawXORPoint(QDPoint(40, 30));
    EXPECT_EQ(s.At(40, 30), 0xFFFF);
    EXPECT_EQ(s.At(38, 30), 0x0000);
    EXPECT_EQ(s.At(40, 32), 0x0000);
    EXPECT_EQ(s.Ink(36, 26, 44, 34), 8);
    w->DrawXORPoint(QDPoint(40, 30));
    EXPECT_TRUE(same());

    // Drag handles are placed in screen coordinates.
    w->DragHandle(QDPoint(w->clientRect.left + 60, w->clientRect.top + 30), false, 2);
    EXPECT_EQ(s.Ink(58, 28, 62, 32), 25);
    w->DragHandle(QDPoint(w->clientRect.left + 60, w->clientRect.top + 30), false, 2);
    EXPECT_TRUE(same());
}

// Guards the line-air rule of filled rectangles: from 25 rows on, 3 rows
// stay at the top and 5 at the bottom.
TEST(MathDrawingWindowEvents, FontColourFillKeepsTheLineAir) {
    MathScreen s;
    SCWindow* w = s.window;
    w->FillRectFontColor(QDRect(QDCompactRect(0, 0, 9, 24)), KitColor(0x0000, 0x001F, KitColor::Fill), false, 0);
    EXPECT_EQ(s.Ink(0, 0, 9, 24), 10 * 25);
    w->FillRectFontColor(QDRect(QDCompactRect(20, 0, 29, 25)), KitColor(0x0000, 0x001F, KitColor::Fill), false, 0);
    EXPECT_EQ(s.At(25, 2), MathScreen::kPaper);
    EXPECT_EQ(s.At(25, 3), 0x001F);
    EXPECT_EQ(s.At(25, 20), 0x001F);
    EXPECT_EQ(s.At(25, 21), MathScreen::kPaper);
    EXPECT_EQ(s.Ink(20, 0, 29, 25), 10 * 18);
}

// Guards where the text colour comes from: the stored function's record
// (the first of its forms, "y" before "x"), the picture-plot form, and the
// window's own colour that wins over everything.
class MathDrawingWindowColours : public McsTest {};

// A graph function variable: the three header words with type word 4, then
// its 8-byte record holding the colour at offset 4.
void storeFunction(const char* name, unsigned short colour) {
    unsigned char data[24] = {};
    const uint32_t typeWord = 4;
    std::memcpy(data + 8, &typeWord, 4);
    std::memcpy(data + 12 + 4, &colour, 2);
    ASSERT_EQ(BMCSCreateVariable("system", name, MCS_TYPE_FUNCTION, sizeof data, data), 0) << name;
}

TEST_F(MathDrawingWindowColours, FromTheStoredGraphFunction) {
    MathScreen s;
    SCWindow* w = s.window;
    w->graphNumber = 3;
    w->colourSource = 7;
    EXPECT_EQ(w->GetTextColor(), 0x0660);
    unsigned char name[9];
    EXPECT_FALSE(w->GetMCSGraph(name));
    storeFunction("x3", 0x1111);
    EXPECT_EQ(w->GetTextColor(), 0x1111);
    storeFunction("y3", 0x2222);
    ASSERT_TRUE(w->GetMCSGraph(name));
    EXPECT_STREQ(reinterpret_cast<char*>(name), "y3");
    EXPECT_EQ(w->GetTextColor(), 0x2222);
    w->colourSource = 0;
    EXPECT_EQ(w->GetTextColor(), 0x0660);
    w->colourSource = SCWindow::PicturePlotColour;
    EXPECT_EQ(w->GetTextColor(), 0x0660);
    storeFunction("py3", 0x3333);
    EXPECT_EQ(w->GetTextColor(), 0x3333);
    w->colors[2] = 0x4444;
    w->colourSource = SCWindow::OwnColour;
    EXPECT_EQ(w->GetTextColor(), 0x4444);
}

} // namespace scwindow_event_tests
