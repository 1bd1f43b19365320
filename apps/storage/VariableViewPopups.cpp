/*
 * Each popup is built completely in its constructor. InitClient runs first, then addOk places the
 * OK button and answers its top edge, and the value's text box or math window takes the space
 * above that edge. The strings stay in the dialog as members, and the child control is filled from
 * them once.
 */
#include "apps/storage/VariableViewPopups.h"

#include <algorithm>
#include <vector>

#include "apps/shared/TextToMath.h"
#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

// OK centred at the bottom; answers the top of the button.
short addOk(QDDialog* d) {
    const KitRect& c = d->clientRect;
    // 48 is half of the 97-wide button, so the button straddles the middle of the client area.
    const short left = static_cast<short>(c.left + c.Width() / 2 - 48);
    const short top = static_cast<short>(c.bottom - 40);
    d->Add(new KitTextButton(KitRect(left, top, static_cast<short>(left + 97), static_cast<short>(top + 34)),
                             GetLangText(93), 1002, 0x8080, 0xFFFF),
           0);
    return top;
}

} // namespace

ViewValDataPOPUP::ViewValDataPOPUP(const char* heading, const char* shown)
    : QDDialog(2, 1, heading, nullptr, 0, KeypadBehind), title(heading ? heading : ""), text(shown ? shown : "") {
    InitClient();
    const short okTop = addOk(this);
    const KitRect& c = clientRect;
    // The box copies what it shows; it is never edited, so a bounded copy of
    // the text is enough.
    std::vector<char> first(text.begin(), text.begin() + std::min<size_t>(text.size(), MaxShown));
    // The cut copy has no terminator of its own. A text of 1500 bytes gives 1000 bytes and this
    // zero.
    first.push_back(0);
    box = new KitTextBox(KitRect(c.left, c.top, c.right, static_cast<short>(okTop - 5)), 0, 0xA402, nullptr,
                         MaxShown);
    box->SetScrollMode(2);
    box->DataSet(first.data());
    Add(box, 0);
}

ViewNaturalDisplayPOPUP::ViewNaturalDisplayPOPUP(const char* heading, const char* shown, int dialogSize)
    : QDDialog(dialogSize, 1, heading, nullptr, 0, KeypadBehind), title(heading ? heading : ""),
      text(shown ? shown : "") {
    InitClient();
    const short okTop = addOk(this);
    const KitRect& c = clientRect;
    // The area keeps 2 clear at the sides and top and ends 7 above the button.
    KitRect area(static_cast<short>(c.left + 2), static_cast<short>(c.top + 2), static_cast<short>(c.right - 2),
                 static_cast<short>(okTop - 7));
    math = new MathWindowQD(area, false, 0, true, MathWindowMultiLine, 0x7800, 0x7800, 0, 0, 0);
    Add(math, 0);
    // c_str() ends at the first zero byte, so anything behind one in text is not laid out.
    math->SetMathObject(QDString_to_LinearMathObject(QDString(text.c_str()), true, false, false), false);
}
