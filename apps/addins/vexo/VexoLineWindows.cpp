/*
 * Passes what happens in a worksheet row up to the module. EXE goes from the inner math window to
 * the row window, which sends it on with itself as source; focus changes and edits are announced
 * to the parent in the same way. Edits are first compared with the text the worksheet last wrote.
 */
#include "apps/addins/vexo/VexoLineWindows.h"

#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kMathLimit = 0x7800;

// Hands the message to the parent as a direct call, the window as source.
void passUp(KitThing* from, unsigned short type) {
    if (!from->parent)
        return;
    KitMessage up(type, from->parent, from);
    from->parent->Message(up);
}

bool isExe(const KitMessage& m) { return m.type == VexoMessages::Key && m.data == VexoMessages::KeyExe; }

} // namespace

VexoMathWindow::VexoMathWindow(KitRect rect, bool autoSize, unsigned short type, bool)
    : MathWindowQD(rect, autoSize, 0, false, static_cast<MathWindowType>(type), kMathLimit, kMathLimit, 0, 0, 0) {}

unsigned short VexoMathWindow::Message(const KitMessage& m) {
    // EXE is the line's own: the module acts on it once, through the line
    // container, and the math window does not insert anything for it.
    if (isExe(m)) {
        passUp(this, VexoMessages::Exe);
        return 0;
    }
    return MathWindowQD::Message(m);
}

VexoTabArrowMathWindow::VexoTabArrowMathWindow(const KitRect& rect)
    : TabArrowMathWindowQD(rect, 0, 0, 1, false, MathWindowSingleLine, kMathLimit, kMathLimit, 0, 0, 0) {
    // Swaps the inner window for one that reports EXE, in the same rectangle, and then fits the
    // row to it.
    KitRect inner = mathWindow ? mathWindow->fullRect : rect;
    SetMathWindow(new VexoMathWindow(inner, true, 0, false));
    ResizeToFitMath();
}

unsigned short VexoTabArrowMathWindow::Message(const KitMessage& m) {
    if (m.type == VexoMessages::Exe && m.source == mathWindow) {
        passUp(this, VexoMessages::Exe);
        return 0;
    }
    // Covers a key that reaches the row window directly instead of through the inner one.
    if (isExe(m)) {
        passUp(this, VexoMessages::Exe);
        return 0;
    }
    // The focus messages are announced and then still go on to the base class, unlike EXE, which
    // ends here.
    if (m.type == VexoMessages::FocusLeaving && parent)
        passUp(this, VexoMessages::LineFocusLost);
    else if (m.type == VexoMessages::FocusArriving && parent)
        passUp(this, VexoMessages::LineFocusGained);
    if (m.type == MathMsgContentsChanged && m.source == mathWindow) {
        // The mark survives a match, so several notices for one write are all held back. The first
        // different text clears it, and after that even typing the old text again counts as an
        // edit.
        if (ownWriteMarked && GetRawText() == ownWrite)
            return 0;
        ownWriteMarked = false;
        passUp(this, MathMsgContentsChanged);
        return 0;
    }
    return TabArrowMathWindowQD::Message(m);
}

QDString VexoTabArrowMathWindow::GetExpressionText() {
    if (active < 1 || !mathWindow)
        return QDString();
    return mathWindow->GetRawText(false);
}

QDString VexoTabArrowMathWindow::GetRawText() { return mathWindow ? mathWindow->GetRawText(false) : QDString(); }

void VexoTabArrowMathWindow::SetMathObject(CLinearMathObject object) {
    if (!mathWindow)
        return;
    mathWindow->SetMathObject(object, true);
    MarkOwnWrite();
}

short VexoTabArrowMathWindow::GetHeight() {
    // An inactive or empty row has a fixed height of 11. Otherwise both edges count: top 20 and
    // bottom 49 give 30.
    if (active < 1 || GetRawText().IsEmpty())
        return 11;
    return static_cast<short>(fullRect.bottom - fullRect.top + 1);
}

void VexoTabArrowMathWindow::MarkOwnWrite() {
    ownWriteMarked = true;
    ownWrite = GetRawText();
}

VexoSeparatorWindow::VexoSeparatorWindow(const KitRect& rect) : KitWindow(rect, 0) {
    status = static_cast<unsigned short>(status & ~(StatusSelectable | StatusAcceptsFocus));
}

void VexoSeparatorWindow::Draw() {
    KitWindow::Draw();
    // Relative to the client area, not the screen: top 40 and bottom 50 put the rule at 5.
    const short y = static_cast<short>((clientRect.bottom - clientRect.top) / 2);
    const KitColor grey(0xC618, 0xC618);
    LineR(0, y, static_cast<short>(clientRect.right - clientRect.left), y, grey, 1, 0);
}
