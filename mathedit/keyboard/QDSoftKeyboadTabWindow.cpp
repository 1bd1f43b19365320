/*
 * Lays out one keypad page inside its client area. The type and orientation first fix the
 * rectangle, then select the keyboard class that fills it, and the keyboard is added as a child.
 * The tool keys come last, on upright pages whose grid leaves the bottom strip free.
 */
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"

#include "mathedit/keyboard/CatalogueKeyboard.h"
#include "mathedit/keyboard/GridKeyboards.h"
#include "mathedit/keyboard/KeypadStyles.h"

namespace {

constexpr short kTabCatalogueType = 6;
constexpr short kTabVarType = 4;

// The two classes in a row have different pointer types, so one side is cast to QDKeyboard* to
// give the conditional a common type.
QDKeyboard* makeKeyboard(short type, bool upright, const KitRect& r) {
    switch (type) {
    case 1: return upright ? static_cast<QDKeyboard*>(new Math2Keyboard(r)) : new HMath2Keyboard(r);
    case 2: return upright ? static_cast<QDKeyboard*>(new Math3Keyboard(r)) : new HMath3Keyboard(r);
    case 3: return upright ? static_cast<QDKeyboard*>(new TrigKeyboard(r)) : new HTrigKeyboard(r);
    case 4: return upright ? static_cast<QDKeyboard*>(new VarKeyboard(r)) : new HVarKeyboard(r);
    case 6: return upright ? static_cast<QDKeyboard*>(new CATKeyboard(r)) : new HCATKeyboard(r);
    case 7: return upright ? static_cast<QDKeyboard*>(new AdvKeyboard(r)) : new HAdvKeyboard(r);
    case 8: return upright ? static_cast<QDKeyboard*>(new NumberKeyboard(r)) : new HNumberKeyboard(r);
    // Takes type 0 and numbers without a case, such as 5, so the caller gets a keyboard for any
    // type.
    default: return upright ? static_cast<QDKeyboard*>(new Math1Keyboard(r)) : new HMath1Keyboard(r);
    }
}


} // namespace

QDSoftKeyboad_tabwindow::QDSoftKeyboad_tabwindow(const KitRect& rect, short type, int portrait,
                                                 unsigned short styleBits)
    : QDKeyboard(rect, styleBits) {
    const int L = clientRect.left, T = clientRect.top, B = clientRect.bottom;
    KitRect r;
    if (portrait) {
        // The catalogue grid reaches down to T + 206, the others stop at T + 169. In a client area
        // 210 high the tool keys start at B - 37 = T + 173, four below the shorter grids but
        // inside the catalogue's.
        r = type == kTabCatalogueType ? keypad::Box(L + 3, T + 4, L + 250, T + 206) : keypad::Box(L + 3, T + 4, L + 248, T + 169);
        // Moves only the left edge, which makes this grid one unit wider than its neighbours.
        if (type == kTabVarType)
            r.left = static_cast<short>(L + 2);
    } else {
        r = keypad::Box(L + 3, T + 4, type == kTabCatalogueType ? L + 397 : L + 395, T + 136);
    }
    keyboard = makeKeyboard(type, portrait != 0, r);
    Add(keyboard, 1);
    if (portrait && type != kTabCatalogueType)
        AddToolKeys(this, keypad::Box(L + 3, B - 37, L + 52, B - 4));
}

void QDSoftKeyboad_tabwindow::DrawFrame(int) {
    // The fill argument is ignored: the page frame is drawn the same way for any value.
    keypad::DrawPageFrame(this, keypad::EdgeTop | keypad::EdgeRight | keypad::EdgeBottom);
}
