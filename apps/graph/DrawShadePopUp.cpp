/*
 * Shows four text fields and a style button, and turns the fields into one argument text. The
 * constructor places the controls relative to the client rectangle and keeps line type and colour
 * as members. Message changes those two through the style dialog and moves the focus between the
 * fields. GetData hands out the members and passes the field texts to DrawShadeText, which works
 * without a dialog.
 */
#include "apps/graph/DrawShadePopUp.h"

#include <algorithm>
#include <string>

#include "apps/graph/GraphLineDialogs.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

// The rectangle is laid out for a 320 by 528 screen and shifted by half of any extra space. At
// exactly that size it runs from (5, 0) to (308, 260); sideways it is centred across only and
// starts at the top.
KitRect ShadeRect() {
    const short dx = static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2);
    const bool sideways = IsSideway() != 0;
    const short dy = sideways ? 0 : static_cast<short>((KIT_VIRTUAL_YSIZE - 528) / 2);
    // Sideways the dialog keeps the upright height where the screen has
    // it: its four rows and its buttons take that much, and a shorter
    // dialog cut the last rows off under its buttons.
    const short height = sideways ? static_cast<short>(std::min(260, KIT_VIRTUAL_YSIZE.load() - 1)) : 260;
    return KitRect(static_cast<short>(5 + dx), dy, static_cast<short>(308 + dx), static_cast<short>(height + dy));
}

} // namespace

// The fields "x", "x^2", "0" and "2" give "{x,x^2}|0<x<2". Null inputs count as empty, and each
// out pointer may be null.
QDString DrawShadeText(const char* lower, const char* upper, const char* xMin, const char* xMax, QDString* lowerOut,
                       QDString* upperOut, QDString* xMinOut, QDString* xMaxOut) {
    std::string text = "{";
    const std::string f1 = lower ? lower : "", f2 = upper ? upper : "", a = xMin ? xMin : "", b = xMax ? xMax : "";
    if (!f1.empty()) {
        text += f1 + ",";
        if (lowerOut)
            *lowerOut = QDString(f1.c_str());
    }
    if (!f2.empty()) {
        text += f2 + "}";
        if (upperOut)
            *upperOut = QDString(f2.c_str());
    }
    if (!a.empty()) {
        text += "|" + a + "<x";
        if (xMinOut)
            *xMinOut = QDString(a.c_str());
        // The upper end counts only behind a lower one: when xMin is empty, xMax is dropped and
        // its out-text is not touched.
        if (!b.empty()) {
            text += "<" + b;
            if (xMaxOut)
                *xMaxOut = QDString(b.c_str());
        }
    }
    // A length of 1 means that only the opening brace was written, so four empty fields give an
    // empty text rather than "{".
    return text.size() == 1 ? QDString("") : QDString(text.c_str());
}

DrawShadePopUp::DrawShadePopUp(const QDString& lowerFunc, const QDString& upperFunc, const QDString& xMin,
                               const QDString& xMax, int type, unsigned short c)
    : QDDialog(ShadeRect(), GetLangText(1534), nullptr, 4, KeypadPage0),
      lineType(static_cast<int8_t>(type & 0xFF)), colour(c) {
    const KitRect r = clientRect;
    Add(new KitPrompt(static_cast<short>(r.left + 5), static_cast<short>(r.top + 11), GetLangText(2645), 0, 0x41,
                      nullptr, nullptr, nullptr, 0, 0xE71C),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(r.left + 174), static_cast<short>(r.top + 8),
                                  static_cast<short>(r.left + 265), static_cast<short>(r.top + 34)),
                          GetLangText(2645), kStyleId, 0x8000, c),
        0);
    static const int kLabels[4] = {1536, 1537, 1538, 1539};
    const QDString* texts[4] = {&lowerFunc, &upperFunc, &xMin, &xMax};
    for (int i = 0; i < 4; ++i) {
        // Rows are 28 pixels apart, starting 45 below the client top, so the fourth begins at 129.
        // With fields 24 high, a small gap stays between them.
        const short top = static_cast<short>(r.top + 45 + 28 * i);
        Add(new KitPrompt(static_cast<short>(r.left + 5), static_cast<short>(top + 5), GetLangText(kLabels[i]), 0,
                          0x41, nullptr, nullptr, nullptr, 0, 0xE71C),
            0);
        // The ids run on from kLowerId in row order, and Message relies on that to get from a
        // signal back to an index in fields.
        fields[i] = new KitString(KitRect(static_cast<short>(r.left + 134), top, static_cast<short>(r.left + 265),
                                          static_cast<short>(top + 24)),
                                  texts[i]->Text(), static_cast<unsigned short>(kLowerId + i), 0x102, 1365, 1);
        Add(fields[i], 0);
    }
    const short top = static_cast<short>(r.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(r.left + 5), top, static_cast<short>(r.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), 1002, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(r.right - 100), top, static_cast<short>(r.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), 1003, 0x8080, 0xFFFF),
        0);
    SetDefaultFocus(fields[0]);
}

// Handles the style button and the focus keys, then passes the message on to QDDialog in every
// case, including the ones acted on here.
unsigned short DrawShadePopUp::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    // Does nothing without a presentation manager or a target.
    auto focus = [&](KitThing* t) {
        if (pm && t)
            pm->MoveFocusTree(t);
    };
    if (m.type == SignalType(kStyleId, 8)) {
        // The style dialog works on these copies. They are taken over only when it answers 1002;
        // with any other answer the colour and line type stay as they were.
        uint16_t chosenColour = colour;
        unsigned char chosenType = static_cast<unsigned char>(lineType);
        if (RunGraphStyleSetting(colour, static_cast<unsigned char>(lineType), &chosenColour, &chosenType) == 1002) {
            colour = chosenColour;
            lineType = static_cast<int8_t>(chosenType);
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Adding 3 modulo 4 steps back without a negative index: field 0 leads to field 3.
        // Forwards, field 3 leads to (3 + 1) % 4 = 0.
        const unsigned short id = static_cast<unsigned short>(kLowerId + i);
        // The cursor keys cycle through the fields both ways; EXE moves on,
        // from the last field to the dialog's buttons.
        if (m.type == SignalType(id, 11))
            focus(fields[(i + 3) % 4]);
        else if (m.type == SignalType(id, 12))
            focus(fields[(i + 1) % 4]);
        else if (m.type == SignalType(id, 13))
            focus(i == 3 ? static_cast<KitThing*>(this) : fields[i + 1]);
    }
    return QDDialog::Message(m);
}

// type and c may be null when the caller does not need them; the four text pointers go straight to
// DrawShadeText, which checks them itself.
QDString DrawShadePopUp::GetData(int* type, unsigned short* c, QDString* lowerFunc, QDString* upperFunc,
                                 QDString* xMin, QDString* xMax) {
    if (type)
        *type = lineType;
    if (c)
        *c = colour;
    // A field that does not exist or has no text reads as empty, so DrawShadeText simply leaves
    // its part out.
    auto text = [&](int i) { return fields[i] && fields[i]->GetText() ? fields[i]->GetText() : ""; };
    return DrawShadeText(text(0), text(1), text(2), text(3), lowerFunc, upperFunc, xMin, xMax);
}
