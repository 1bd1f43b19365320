/*
 * Shows a label and a number after it, each in its own font, on a plain field or directly over the
 * graph plot. The DataSet overloads record label and value, pass the text to KitPrompt and then
 * have the plot under a borderless field composed again. Draw formats the number anew each time,
 * and hasValue decides whether it adds one to what KitPrompt draws. DataGet15 builds a separate
 * text of the same value with more digits.
 */
#include "apps/graph/OBCDPrompt.h"

#include <algorithm>

#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

OBCDPrompt::OBCDPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                       KitColor* colour)
    : KitPrompt(rect, text, id, style, colour, nullptr, 1, 0xE71C, ShadowDown) {
    status &= static_cast<unsigned short>(~0x40);
    signalMask |= 1u << 8;
}

// Only hasValue and label are reset; Value() still answers the last number, so HasValue() has to
// be asked first.
void OBCDPrompt::DataSet(const char* plain) {
    hasValue = 0;
    label = QDString();
    KitPrompt::DataSet(plain);
    RedrawOverPlot();
}

// The label is read by DataSet(v, n), so calling this just before it changes label and number with
// a single redraw.
void OBCDPrompt::LeftDataSet(const char* newLabel) { label = QDString(newLabel ? newLabel : ""); }

void OBCDPrompt::DataSet(const obcd& v, unsigned short n) {
    hasValue = 1;
    value = v;
    obcd probe = v;
    // A value that is not CNUM leaves the earlier digits in place; its text comes from
    // SpecialValueText, which does not use them.
    if (Cal_jdata_OBC(&probe) == CNUM)
        digits = n;
    // The qualified call matters: this class's own DataSet(const char*) would clear hasValue and
    // the label just used.
    KitPrompt::DataSet(label.Text());
    RedrawOverPlot();
}

void OBCDPrompt::RedrawOverPlot() {
    // A field without a border paints no background: its text lies on the
    // plot, which must be composed again under it before the new text is
    // drawn, or the old text stays beneath. A scrolling trace step composes
    // the whole plot at its end anyway.
    if ((style & 0x1F) != 0 || !IsVisible() || !dynamic_cast<GraphBitmapWindow*>(parent))
        return;
    auto* window = dynamic_cast<GraphWindowState*>(parent->parent);
    GraphDraw* engine = window ? window->drawEngine : nullptr;
    if (engine && !engine->traceScrolling)
        engine->RedrawScreenArea(fullRect);
}

void OBCDPrompt::DataSet(const char* newLabel, const obcd& v, unsigned short n) {
    hasValue = 1;
    label = QDString(newLabel ? newLabel : "");
    DataSet(v, n);
}

QDString OBCDPrompt::SpecialValueText(const obcd& v) {
    QDString norm(v, 0);
    // A text of 38 bytes is still shown as it is; from 39 on it becomes "Error".
    return norm.ByteLength() >= 39 ? QDString("Error") : norm;
}

const char* OBCDPrompt::DataGet15() {
    if (label.IsEmpty())
        return text ? text : "";
    obcd probe = value;
    QDString number;
    if (Cal_jdata_OBC(&probe) == CNUM) {
        char buffer[QD_TEXT_SIZE] = {};
        QD_15digit_OBC(&value, buffer);
        number = QDString(buffer);
    } else {
        number = SpecialValueText(value);
    }
    // Kept in a member because the returned pointer refers to its text, which a local would take
    // with it on return.
    text15 = label + number;
    return text15.Text();
}

// Widths up to 18 give 9 digits, 19 to 36 give 6, and 37 or more give 4.
int OBCDPrompt::DigitsForLabel() const {
    const int width = KitTextThing::TextWidth(label.Text(), GetDefaultFont(6));
    if (width >= 37)
        return 4;
    if (width <= 18)
        return 9;
    return 6;
}

QDString OBCDPrompt::DrawnValueText() const {
    obcd probe = value;
    if (Cal_jdata_OBC(&probe) != CNUM)
        return SpecialValueText(value);
    char buffer[QD_TEXT_SIZE] = {};
    // A minus sign stands before the places: -v shows the digits v shows.
    QD_digit_signed_OBC(&value, buffer, digits ? digits : DigitsForLabel(), 2, 0);
    return QDString(buffer);
}

void OBCDPrompt::Draw() {
    KitScreen* scr = Screen();
    KitFont* labelFont = GetDefaultFont(6);
    const int labelWidth = KitTextThing::TextWidth(label.Text(), labelFont);
    const QDString number = DrawnValueText();
    // A value or a name over the plot stands on white: the axes, their
    // numbers and the grid drawn through its digits made them read as
    // others.
    const bool named = !hasValue && text && *text;
    // The white box has to go down before KitPrompt::Draw and the number, or it would cover them.
    // Bordered prompts and those outside the graph bitmap window skip it.
    if ((hasValue || named) && parent && scr && (style & 0x1F) == 0 && dynamic_cast<GraphBitmapWindow*>(parent)) {
        int left = clientRect.left, right = left;
        if (hasValue) {
            // Label, a gap of one, number and a margin of one: from left 10, a label 20 wide and a
            // number 50 wide give right = 82.
            right = left + labelWidth + 1 + KitTextThing::TextWidth(number.Text(), GetDefaultFont(24)) + 1;
        } else {
            // Where the prompt puts its text.
            const int width = KitTextThing::TextWidth(text, font);
            if (style & StyleLeftAligned)
                left = clientRect.left + 1;
            else if (style & StyleRightAligned)
                left = clientRect.right - width - 1;
            else
                left = clientRect.left + (clientRect.Width() - width) / 2;
            right = left + width;
            --left;
        }
        // Text wider than the field must not whiten the plot beside it, so the box is cut to
        // clientRect.
        KitRect box(static_cast<short>(std::max<int>(left, clientRect.left)), clientRect.top,
                    static_cast<short>(std::min<int>(right, clientRect.right)), clientRect.bottom);
        scr->BeginDraw(this);
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        scr->Rectangle(this, box, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
        clipRect = keep;
        scr->EndDraw();
    }
    KitPrompt::Draw();
    if (!hasValue || !parent || !scr)
        return;
    // An empty label is measured as "0", so that a number standing alone still has a line height
    // to be centred by.
    const int labelHeight = KitTextThing::TextHeight(label.IsEmpty() ? "0" : label.Text(), labelFont);
    scr->BeginDraw(this);
    const KitRect keep = clipRect;
    clipRect &= clientRect;
    const bool current = (status & StatusCurrent) != 0;
    KitColor ink(current ? colors[3] : colors[2], current ? colors[2] : colors[0], 0);
    // The same offset as in the white box's width above; the two must change together or the
    // digits leave the box.
    const int x = clientRect.left + labelWidth + 1;
    const int y = clientRect.top + (clientRect.Height() - labelHeight) / 2;
    DrawText(KitPoint(static_cast<short>(x), static_cast<short>(y)), number.Text(), ink, GetDefaultFont(24), -1);
    clipRect = keep;
    scr->EndDraw();
}
