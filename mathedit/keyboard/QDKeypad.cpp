/*
 * Fills the notebook with its nine pages from one of two tables. An entry's index is its tab
 * position, while its type selects the keyboard, so the order of tabs can differ between
 * orientations without touching the keyboards. Tab positions are calculated before the windows are
 * made, because the page area is read from the result.
 */
#include "mathedit/keyboard/QDKeypad.h"

#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/KeyText.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"

namespace {

// Marks the one entry that gets a different window class; it is not passed to a tab window as a
// type.
constexpr short kAlphabetPage = -1;

struct Page {
    short type; // of the tab window; the alphabet window has none
    int message;
    const char* english;
};

const Page kUpright[9] = {{0, 2670, "Math1"},   {1, 2671, "Math2"},     {2, 2672, "Math3"},
                          {3, 2673, "Trig"},    {4, 2674, "Var"},       {kAlphabetPage, 318, "abc"},
                          {6, 2675, "Catalog"}, {7, 2676, "Advance"},   {8, 2677, "Number"}};
// Position and type are separate here: position 0 holds type 8, and the alphabet page sits at
// index 7 and not at 5 as in the upright table.
const Page kSideways[9] = {{8, 2677, "Number"},  {0, 2670, "Math1"}, {1, 2671, "Math2"},
                           {2, 2672, "Math3"},   {3, 2673, "Trig"},  {4, 2674, "Var"},
                           {6, 2675, "Catalog"}, {kAlphabetPage, 318, "abc"}, {7, 2676, "Advance"}};

} // namespace

QDKeypad::QDKeypad(KitRect rect, int portrait) : QDKeyboardManager(rect) {
    // This mode belongs to QDKeyboardInstance and not to the keypad, so building any keypad resets
    // it.
    QDKeyboardInstance::m_lineMode = 0;
    compactTabs = portrait;
    CalculateTabPositions();
    // Falls back to the whole client area when the calculation leaves no page rectangle.
    const KitRect pageArea = pageRect.IsEmpty() ? clientRect : pageRect;
    const Page* pages = portrait ? kUpright : kSideways;
    // The tab windows first, the alphabet window last.
    for (int i = 0; i < 9; ++i)
        if (pages[i].type != kAlphabetPage)
            SetPageClient(static_cast<unsigned char>(i),
                          new QDSoftKeyboad_tabwindow(pageArea, pages[i].type, portrait, 1));
    // The alphabet window receives the full keypad rectangle, not the page area that the tab
    // windows get.
    for (int i = 0; i < 9; ++i)
        if (pages[i].type == kAlphabetPage)
            SetPageClient(static_cast<unsigned char>(i), new QDSoftKeyboad_window(rect, portrait, 0));
    for (int i = 0; i < 9; ++i)
        SetTabString(static_cast<unsigned char>(i), KeyText(pages[i].message, pages[i].english));
}
