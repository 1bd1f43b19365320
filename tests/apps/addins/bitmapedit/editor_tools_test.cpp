#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BitmapEditTestSupport.h"
#include "apps/system/dialogs/DialogRun.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitString.h"

namespace editor_tools_tests {

using bmtest::Black;
using bmtest::BlackBounds;
using bmtest::CountBlack;
using bmtest::Editor;

// Two taps make a shape: the start, then the end with the pen held there.
void Shape(Editor& ed, int id, KitPoint a, KitPoint b) {
    ed.window->SetDrawModeFromId(id);
    ed.Tap(a.x, a.y);
    ed.Down(b.x, b.y);
    ed.Up(b.x, b.y);
}

// The snapping tools move the end as the pen goes: horizontal, 45 degrees
// or vertical by the slope; the square to the smaller side.
TEST(BitmapEditorTools, SnappedEnds) {
    const struct {
        int tool;
        KitPoint offset, end;
    } cases[] = {
        {bmid::HVLine, {10, 3}, {50, 40}},
        {bmid::HVLine, {10, 9}, {49, 49}},
        {bmid::HVLine, {2, 10}, {40, 50}},
        {bmid::HVLine, {-10, 9}, {31, 49}},
        {bmid::Square, {-7, 12}, {33, 47}},
        {bmid::Square, {5, -9}, {45, 35}},
        {bmid::Line, {10, 3}, {50, 43}},
    };
    for (const auto& c : cases) {
        Editor ed;
        Shape(ed, c.tool, KitPoint(40, 40), KitPoint(static_cast<short>(40 + c.offset.x), static_cast<short>(40 + c.offset.y)));
        EXPECT_EQ(ed.Tool()->GetEndPoint(), c.end) << c.tool << " " << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(ed.Tool()->count, 2);
    }
}

// The circle's radius is the whole part of the diagonal of the two points'
// rectangle (sqrt(16 + 25) = 6.4 gives 6); an ellipse box of an even height
// grows by a row.
TEST(BitmapEditorTools, CircleAndEllipseBoxes) {
    {
    Editor ed;
    // (53, 54) lies within 4 pixels of the start: a tap there would start
    // again, so the end is dragged there by its handle.
    Shape(ed, bmid::Circle, KitPoint(50, 50), KitPoint(70, 70));
    ed.Down(70, 70);
    ed.Move(53, 54);
    ed.Up(53, 54);
    auto* circle = dynamic_cast<BitmapEditorCircleMode*>(ed.Tool());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius(), 6);
    EXPECT_EQ(circle->BoundingBox(), KitRect(44, 44, 56, 56));
    ed.window->SetDrawModeFromId(bmid::Pencil);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(44, 44, 56, 56));
    }
    Editor e2;
    Shape(e2, bmid::Ellipse, KitPoint(10, 10), KitPoint(30, 19));
    EXPECT_EQ(e2.Tool()->BoundingBox(), KitRect(10, 10, 30, 20));
    e2.window->SetDrawModeFromId(bmid::Pencil);
    EXPECT_EQ(BlackBounds(e2.picture).top, 10);
    EXPECT_EQ(BlackBounds(e2.picture).bottom, 20);
}

// A second tap within 4 pixels of a lone first point starts again there;
// a shape is written only when the next shape starts or the tool changes,
// and a lone point is dropped.
TEST(BitmapEditorTools, TwoTapShapes) {
    Editor ed;
    ed.window->SetDrawModeFromId(bmid::Line);
    ed.Tap(40, 40);
    ed.Tap(42, 43);
    EXPECT_EQ(ed.Tool()->count, 1);
    EXPECT_EQ(ed.Tool()->start, KitPoint(42, 43));
    ed.Tap(60, 43);
    EXPECT_EQ(ed.Tool()->count, 2);
    // The preview is not in the picture yet (only the handles' buffer).
    EXPECT_EQ(CountBlack(ed.picture), 0);
    // Dragging the start handle moves the start.
    ed.Down(43, 44);
    ed.Move(42, 50);
    ed.Up(42, 50);
    EXPECT_EQ(ed.Tool()->start, KitPoint(42, 50));
    ed.Tap(10, 70);
    EXPECT_EQ(ed.Tool()->count, 1);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(42, 43, 60, 50));
    ed.window->SetDrawModeFromId(bmid::Pencil);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(42, 43, 60, 50));
}

// Tapping the first of three vertices closes and writes the polygon;
// tapping a lone vertex only picks it.
TEST(BitmapEditorTools, PolygonClosing) {
    Editor ed;
    ed.window->SetDrawModeFromId(bmid::PolyLine);
    ed.window->SetDrawPatternFromId(bmid::NoFill);
    ed.Tap(10, 10);
    ed.Tap(11, 11);
    auto* poly = dynamic_cast<BitmapEditorPolyLineMode*>(ed.Tool());
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->points.size(), 1u);
    ed.Tap(30, 10);
    ed.Tap(20, 30);
    EXPECT_EQ(CountBlack(ed.picture), 0);
    ed.Tap(11, 11);
    EXPECT_TRUE(poly->points.empty());
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(10, 10, 30, 30));
    EXPECT_FALSE(Black(ed.picture, 20, 15));
}

// The pencil draws at once: a dot at the pen, then lines along the moves.
TEST(BitmapEditorTools, PencilAndEraser) {
    Editor ed;
    ed.Down(5, 5);
    ed.Move(15, 5);
    ed.Up(15, 5);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(5, 5, 15, 5));
    ed.window->SetDrawModeFromId(bmid::Eraser);
    ed.Down(10, 5);
    ed.Up(10, 5);
    // Twice the pen width: 2 x 2 white.
    EXPECT_FALSE(Black(ed.picture, 10, 5));
    EXPECT_TRUE(Black(ed.picture, 5, 5));
}

// A marquee floats the box; the arrows move it by a pixel, Delete drops it
// and the box stays white.
TEST(BitmapEditorTools, SelectMovesAndDeletes) {
    Editor ed;
    ed.window->BMRectangle(KitRect(10, 10, 19, 19), KitColor(0, 0, KitColor::Fill), 1);
    ed.window->SetDrawModeFromId(bmid::Select);
    ed.Down(10, 10);
    ed.Move(19, 19);
    ed.Up(19, 19);
    QDBitmapSelection* s = ed.window->GetSelection();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasPixels());
    EXPECT_EQ(s->rect, KitRect(10, 10, 19, 19));
    EXPECT_EQ(CountBlack(ed.picture), 0);
    ed.Key(bitmapedit::KeyRight);
    ed.Key(bitmapedit::KeyDown);
    ed.Key(bitmapedit::KeyDown);
    EXPECT_EQ(s->rect, KitRect(11, 12, 20, 21));
    ed.window->SetDrawModeFromId(bmid::Select);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(11, 12, 20, 21));

    ed.Down(11, 12);
    ed.Move(20, 21);
    ed.Up(20, 21);
    ed.Key(bitmapedit::KeyDelete);
    EXPECT_EQ(ed.window->GetSelection()->HasPixels(), false);
    ed.window->SetDrawModeFromId(bmid::Pencil);
    EXPECT_EQ(CountBlack(ed.picture), 0);
}

std::string gTyped;
unsigned short gAnswer = 1002;
unsigned short typed(char* field, int bytes) {
    std::memset(field, 0, static_cast<size_t>(bytes));
    // Whatever comes back fills the field at most.
    std::memcpy(field, gTyped.data(), std::min<size_t>(gTyped.size(), static_cast<size_t>(bytes)));
    return gAnswer;
}

// A tap asks for the text and places it 3 pixels up and left of the tap;
// it goes into the picture when the tool changes. Cancel or an empty text
// places nothing; a field filled to its end is cut inside it.
TEST(BitmapEditorTools, TextPlacement) {
    auto saved = BitmapEditorTextMode::Ask();
    BitmapEditorTextMode::Ask() = typed;
    const struct {
        std::string text;
        unsigned short answer;
        bool placed;
        size_t stored;
    } cases[] = {{"Hi", 1002, true, 2}, {"Hi", 1021, false, 0}, {"", 1002, false, 0},
                 {std::string(60, 'W'), 1002, true, 39}};
    for (const auto& c : cases) {
        Editor ed(200, 80);
        gTyped = c.text;
        gAnswer = c.answer;
        ed.window->SetDrawModeFromId(bmid::Text);
        ed.Tap(20, 20);
        auto* tool = dynamic_cast<BitmapEditorTextMode*>(ed.Tool());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(!tool->text.IsEmpty(), c.placed);
        EXPECT_EQ(std::strlen(tool->text.Text()), c.stored);
        if (c.placed) {
            EXPECT_EQ(tool->box.left, 17);
        }
        const KitRect box = tool->BoundingBox();
        ed.window->SetDrawModeFromId(bmid::Pencil);
        if (c.placed) {
            const KitRect ink = BlackBounds(ed.picture);
            EXPECT_GE(ink.left, 20);
            EXPECT_GE(ink.top, 20);
            EXPECT_LE(ink.bottom, box.bottom);
        } else {
            EXPECT_EQ(CountBlack(ed.picture), 0);
        }
    }
    BitmapEditorTextMode::Ask() = saved;
}

// The text popup's field counts bytes: 39 two-byte characters put in it
// keep to the tool's 40-byte field (19 whole characters and the end).
TEST(BitmapEditorTools, TextFieldCappedInBytes) {
    Editor ed(200, 80);
    ed.window->SetDrawModeFromId(bmid::Text);
    dialogtest::Current() = dialogtest::Script{{[] {
                                                    KitPresentationManager* pm = KitThing::Presentation();
                                                    CMNPUPInputType1* popup = nullptr;
                                                    for (KitThing* t = pm->first; t && !popup; t = t->next)
                                                        popup = dynamic_cast<CMNPUPInputType1*>(t);
                                                    ASSERT_NE(popup, nullptr);
                                                    std::string wide;
                                                    for (int i = 0; i < 39; ++i)
                                                        wide += "\xEE\x06";
                                                    popup->field->DataSet(wide.c_str());
                                                    dialogtest::Push(KitMessage(CMNPUPInputType1::MsgOkClicked, popup,
                                                                                nullptr, 1002));
                                                }},
                                               0};
    SetKitIdleHandler([] {
        dialogtest::Script& s = dialogtest::Current();
        if (s.next >= s.steps.size())
            kittest::failOnIdle();
        s.steps[s.next++]();
    });
    ed.Tap(20, 20);
    SetKitIdleHandler(kittest::failOnIdle);
    auto* tool = dynamic_cast<BitmapEditorTextMode*>(ed.Tool());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(std::strlen(tool->text.Text()), 38u);
}

// "+" three times from zoom 1 reaches 4x and stays; "-" goes back.
TEST(BitmapEditorTools, ZoomKeys) {
    Editor ed(20, 20);
    for (int i = 0; i < 3; ++i)
        ed.Key('+');
    EXPECT_EQ(ed.window->zoomFactor, 4);
    ed.Key('-');
    EXPECT_EQ(ed.window->zoomFactor, 2);
}

// An undo step without a saved copy leaves the picture as it is, so the
// next edit's step still holds it; with a copy, undo swaps and a second
// undo swaps back.
TEST(BitmapEditorTools, UndoSteps) {
    Editor ed(10, 10);
    QDBitmap empty;
    BitmapUndoThing none(ed.window, &empty);
    ed.window->BMPutPixel(KitPoint(1, 1), 0, 1);
    BitmapUndoThing noCopy(ed.window, &ed.picture);
    noCopy.Destroy();
    noCopy.Undo();
    ASSERT_TRUE(ed.picture.HasPixels());
    EXPECT_TRUE(Black(ed.picture, 1, 1));

    BitmapUndoThing step(ed.window, &ed.picture);
    ed.window->BMPutPixel(KitPoint(5, 5), 0, 1);
    step.Undo();
    EXPECT_FALSE(Black(ed.picture, 5, 5));
    EXPECT_TRUE(Black(ed.picture, 1, 1));
    step.Undo();
    EXPECT_TRUE(Black(ed.picture, 5, 5));
}

} // namespace editor_tools_tests
