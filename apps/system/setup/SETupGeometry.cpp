/*
 * Shows six lists of geometry settings above a preview that is drawn by the dialog itself. Setting
 * numbers 0 to 5 index the rows, list ids, defaults, boxes and stored flags alike, so their orders
 * must stay the same. The lists count from 0 while flags and defaults count from 1, and the code
 * converts at each crossing. SetAngleDisplayString prepares the preview's two texts from the
 * current selections and Draw only paints them, so it has to run before a redraw whenever the
 * number format, length unit or measure angle changes.
 */
#include "apps/system/setup/SETupGeometry.h"

#include <cmath>

#include "numbers/CalIntegerConversions.h"
#include "numbers/format/DisplayFormat.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/NumberFormatIndex.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

short ge16(int v) { return static_cast<short>(v); }

// These are entry ids counted from 1: the leading 5 selects index 4 of the number format list,
// which is text 239.
constexpr int GeoDefaults[SETupGeometry::Settings] = {5, 1, 2, 1, 3, 2};

// The value is copied because the formatting calls take a pointer that is not const. Kind 2 and
// kind 1 pass digits on unchanged; any other kind passes 3 when digits is 2 and otherwise 2.
std::string GeoWritten(const obcd& value, int kind, int digits) {
    char text[64] = {};
    obcd v = value;
    if (kind == 2)
        QD_Sci_OBC(&v, text, digits, sizeof text);
    else if (kind == 1)
        QD_Fix_OBC(&v, text, digits, sizeof text);
    else
        QD_Norm_OBC(&v, text, digits == 2 ? 3 : 2, sizeof text);
    return text;
}

} // namespace

// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class; later standards accept it as a redundant declaration.
constexpr unsigned short SETupGeometry::Ids[];

SETupGeometry::SETupGeometry() : SetupDialog(1679, 3) {
    AddButtons(true);
    // The same right angle in radians, degrees and grads, that is pi / 2, 90 and 100. The order
    // must match the entries of the measure angle list, whose index picks the value.
    Cal_setpih_OBC(&rightAngle[0]);
    Cal_longto_OBC(90, &rightAngle[1]);
    Cal_longto_OBC(100, &rightAngle[2]);
    const KitRect c = clientRect;
    const short x = ge16(c.left + 10), right = ge16(c.right - 10);
    struct Row {
        int label;
        short extent;
        std::initializer_list<unsigned short> entries;
    };
    const Row rows[Settings] = {
        {1426, 253, {235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245,
                     246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256}},
        {2609, 253, {140, 2611, 2610, 2612, 2613, 2616, 2617, 2615, 2614}},
        {1727, 109, {257, 258, 1525}},
        {1728, 109, {257, 258, 1525}},
        {226, 109, {141, 2013, 140}},
        {2576, 109, {141, 140, 2570}},
    };
    KitPrompt* labels[Settings] = {};
    for (int i = 0; i < Settings; ++i) {
        // Rows are 47 pixels apart, so the last label starts 5 + 47 * 5 = 240 pixels below the top
        // of the client area.
        const short top = ge16(c.top + 5 + 47 * i);
        labels[i] = new KitPrompt(KitRect(x, top, ge16(x + c.Width() - 21), ge16(top + 17)), GetLangText(rows[i].label),
                                  0, 0x4041);
        Add(labels[i], 0);
    }
    // Added from the last row up, so that an open list covers the rows below it.
    for (int i = Settings - 1; i >= 0; --i)
        boxes[i] = AddCombo(this, labels[i], x, right, rows[i].extent, Ids[i], rows[i].entries);
    preview = KitRect(ge16(c.left + 11), ge16(labels[5]->fullRect.top + 65), ge16(c.right - 11), ge16(c.bottom - 50));
    // Stored ids start at 1 and list indexes at 0: a flag of 3 selects index 2.
    for (int i = 0; i < Settings; ++i)
        SelectIndex(boxes[i], GetGeometrySETUP_FLAG(static_cast<unsigned>(i)) - 1);
    // The texts are made from the selections, so this has to follow the loop above.
    SetAngleDisplayString();
}

void SETupGeometry::SetAngleDisplayString() {
    // An index outside 0 to 2, such as that of a list without a selection, falls back to radians
    // and keeps the array access in range.
    const short unit = SelectedIndex(boxes[2]);
    const obcd& angle = rightAngle[unit >= 0 && unit <= 2 ? unit : 0];
    obcd one{};
    Cal_longto_OBC(1, &one);
    int kind = 0, digits = 1;
    // NumberFormatFromIndex is given a number counted from 1: index 4 is passed as 5, and no
    // selection as 1.
    NumberFormatFromIndex((SelectedIndex(boxes[0]) < 0 ? 0 : SelectedIndex(boxes[0])) + 1, &kind, &digits);
    angleText = GeoWritten(angle, kind, digits);
    lengthText = GeoWritten(one, kind, digits);
    // The first entry adds no unit, so the length then stays a bare number. For the others the
    // unit is the text of the selected entry, and an entry that is not a prompt or has no text
    // adds nothing.
    const short length = SelectedIndex(boxes[1]);
    if (length > 0)
        if (auto* entry = dynamic_cast<KitPrompt*>(boxes[1]->selected))
            lengthText += entry->GetText() ? entry->GetText() : "";
}

void SETupGeometry::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    // One pass over the dialog and its preview: the dialog's own pass ends
    // the area to draw, so a preview drawn after it would not reach the
    // screen.
    screen->BeginDraw(this);
    SetupDialog::Draw();
    if (!IsVisible()) {
        // BeginDraw has already run, so this early return must close the pass as the normal end
        // does.
        screen->EndDraw();
        return;
    }
    KitColor ink(0x0000, 0xFFFF);
    screen->Rectangle(this, preview, ink, 1, 0, 0);
    // The chosen grid, axes and function angle as small pictures: dots or
    // lines every 10 pixels, the axes through the middle, and a sine wave
    // whose period shows the unit (radians 2*pi*10, degrees 36, grads 40).
    const KitRect a(ge16(preview.left + 1), ge16(preview.top + 1), ge16(preview.right - 1), ge16(preview.bottom - 1));
    const short midX = ge16((a.left + a.right) / 2), midY = ge16((a.top + a.bottom) / 2);
    KitColor grey(0xAD55, 0xFFFF);
    // Id 2 draws no grid, since the loop's condition fails at once. Id 3 steps down one pixel at a
    // time, which turns each column of dots into a solid line.
    const unsigned short gridId = boxes[5]->GetSelectedId();
    for (short x = a.left; gridId != 2 && x <= a.right; x = ge16(x + 10))
        for (short y = a.top; y <= a.bottom; y = ge16(y + (gridId == 3 ? 1 : 10)))
            screen->PutPixel(this, x, y, grey.foreground, 0);
    const unsigned short axesId = boxes[4]->GetSelectedId();
    if (axesId == 1 || axesId == 2) {
        screen->Line(this, a.left, midY, a.right, midY, ink, 1, 0);
        screen->Line(this, midX, a.top, midX, a.bottom, ink, 1, 0);
        // Only id 2 gets tick marks, one every 20 pixels, reaching 2 pixels above and below the
        // horizontal axis.
        for (short x = ge16(midX % 10 + a.left); axesId == 2 && x <= a.right; x = ge16(x + 20))
            screen->Line(this, x, ge16(midY - 2), x, ge16(midY + 2), ink, 1, 0);
    }
    const unsigned short unit = boxes[3]->GetSelectedId();
    const double period = unit == 2 ? 36.0 : unit == 3 ? 40.0 : 62.83;
    KitColor wave(0x001F, 0xFFFF);
    short lastY = midY;
    for (short x = a.left; x <= a.right; ++x) {
        // Screen rows grow downwards, hence the subtraction. The wave crosses the axis at midX and
        // swings 8 pixels: with a period of 36, the point 9 pixels to the right is a quarter wave
        // on, at midY - 8.
        const short y = ge16(midY - static_cast<int>(8 * std::sin((x - midX) * 6.2831853 / period)));
        // The first column has no point before it to join, so it only records its height.
        if (x > a.left)
            screen->Line(this, ge16(x - 1), lastY, x, y, wave, 1, 0);
        lastY = y;
    }
    screen->DrawText(this, KitPoint(ge16(preview.left + 45), ge16(preview.top + 21)), angleText.c_str(), ink,
                     nullptr, -1);
    screen->DrawText(this, KitPoint(ge16(preview.left + 45), ge16(preview.top + 3)), lengthText.c_str(), ink,
                     nullptr, -1);
    screen->EndDraw();
}

void SETupGeometry::WriteSettings() {
    for (int i = 0; i < Settings; ++i) {
        // A list without selection shows its first entry, id 1.
        const unsigned short id = boxes[i]->GetSelectedId();
        SetGeometrySETUP_FLAG(static_cast<unsigned>(i), id ? id : 1);
    }
}

void SETupGeometry::ShowDefaults() {
    // Selects in the lists without storing; the texts are then made again from the new selections.
    for (int i = 0; i < Settings; ++i)
        SelectIndex(boxes[i], GeoDefaults[i] - 1);
    SetAngleDisplayString();
}

// The whole dialog drawn again, its area made the area to draw first.
void SETupGeometry::Redraw() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->Invalidate(fullRect);
    Draw();
}

unsigned short SETupGeometry::Message(const KitMessage& m) {
    // These are the number format, length unit and measure angle lists, the three that the preview
    // texts depend on. The texts are renewed before the drawing that shows them.
    if (m.type == SignalType(1083, 13) || m.type == SignalType(1087, 13) || m.type == SignalType(1088, 13)) {
        SetAngleDisplayString();
        Redraw();
        return 0;
    }
    if (m.type == SignalType(DefaultId)) {
        // The base class acts first, so that the redraw shows the state it leaves behind.
        const unsigned short r = SetupDialog::Message(m);
        Redraw();
        return r;
    }
    // The axes, grid and sine pictures are the dialog's own drawing, so a
    // new choice in their lists draws the preview again.
    if (m.type == SignalType(1084, 13) || m.type == SignalType(1085, 13) || m.type == SignalType(1086, 13)) {
        const unsigned short r = SetupDialog::Message(m);
        Redraw();
        return r;
    }
    return SetupDialog::Message(m);
}
