/*
 * Shows, hides and swaps the soft keypads. Each operation starts from the slot that matches the
 * current display rotation and takes the keypad's parent pointer as the record of whether it is on
 * screen. Keypads report their own destruction, so code that deletes one empties the slots first
 * and works from local copies. The standard owner wraps showing and hiding with calls to the main
 * frame, and its factory supplies the rectangles.
 */
#include "mathedit/keyboard/QDKeyboardOwner.h"

#include "mathedit/keyboard/QDKeypad.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned short kUprightId = 2000;
constexpr unsigned short kSidewaysId = 2001;

// Out of the widget tree (when in it) and deleted.
void discard(QDKeyboardManager* keypad, int draw) {
    if (!keypad)
        return;
    // Taken out of the parent first, so that the parent is not left holding a pointer to a deleted
    // widget.
    if (keypad->parent)
        keypad->parent->Remove(keypad, draw);
    delete keypad;
}

class StandardFactory : public QDKeyboardInstance::Factory {
public:
    QDKeyboardOwner* Create() override { return new QDStandardKeyboardOwner(UprightRectangle(), SidewaysRectangle()); }
    KitRect UprightRectangle() override { return KitRect(2, 285, 317, 495); }
    KitRect TopAppRectangle() override {
        const int w = KIT_VIRTUAL_XSIZE.load();
        const int h = KIT_VIRTUAL_YSIZE.load();
        // The integer division rounds down: a virtual screen of 320 by 528 would give a right edge
        // of 316 and a bottom of 421 / 2 + 69 = 279, just above the upright keypad's top at 285.
        return KitRect(3, 69, static_cast<short>(w - 4), static_cast<short>((h - 107) / 2 + 69));
    }
    KitRect SidewaysRectangle() override { return KitRect(2, 177, 464, 317); }
};

} // namespace

QDKeyboardOwner::QDKeyboardOwner(KitRect upright, KitRect sideways) {
    uprightKeypad = new QDKeypad(upright, 1);
    uprightKeypad->id = kUprightId;
    sidewaysKeypad = new QDKeypad(sideways, 0);
    sidewaysKeypad->id = kSidewaysId;
}

QDKeyboardOwner::~QDKeyboardOwner() {
    if (m_keyboard_instance == this)
        m_keyboard_instance = nullptr;
    // During destruction virtual calls stop at this class, so the standard owner's main frame step
    // does not run here. Only the keypad of the current rotation is taken out; the other may still
    // have a parent, hence the parent tests below.
    if (IsKeypadOn())
        QDKeyboardOwner::HideKeypad();
    // Slots cleared first: a keypad reports its destruction here.
    QDKeyboardManager* upright = uprightKeypad;
    QDKeyboardManager* sideways = sidewaysKeypad;
    uprightKeypad = sidewaysKeypad = nullptr;
    // One keypad may fill both slots; it is deleted once. One still in the
    // tree belongs to its parent.
    if (upright && !upright->parent)
        delete upright;
    if (sideways && sideways != upright && !sideways->parent)
        delete sideways;
}

// The rotation is read on each call, so the keypad that the show, hide and state methods work on
// changes with it.
QDKeyboardManager* QDKeyboardOwner::Keypad() { return IsHorizontalDispRotation() ? sidewaysKeypad : uprightKeypad; }

bool QDKeyboardOwner::IsKeypadOn() {
    QDKeyboardManager* keypad = Keypad();
    return keypad && keypad->parent;
}

void QDKeyboardOwner::ShowKeypad(int draw) {
    QDKeyboardManager* keypad = Keypad();
    KitPresentationManager* pm = KitThing::Presentation();
    if (!keypad || QDKeyboardOwner::IsKeypadOn() || !pm)
        return;
    pm->Add(keypad, draw);
}

void QDKeyboardOwner::HideKeypad() {
    QDKeyboardManager* keypad = Keypad();
    if (keypad && keypad->parent)
        keypad->parent->Remove(keypad, 1);
}

void QDKeyboardOwner::ToggleKeypad() {
    // These calls are virtual, so a standard owner also gets its main frame steps.
    if (IsKeypadOn())
        HideKeypad();
    else
        ShowKeypad(1);
}

void QDKeyboardOwner::ForceToggleKeypad() {
    if (IsKeypadOn())
        HideKeypad();
    else
        ShowKeypad(0);
}

void QDKeyboardOwner::SetKeypad(QDKeyboardManager* keypad) {
    // The flag spans both deletions, because a deleted keypad calls back into QDKeyboardInstance
    // from its destructor.
    m_modifying_instance = 1;
    QDKeyboardManager* upright = uprightKeypad;
    QDKeyboardManager* sideways = sidewaysKeypad;
    uprightKeypad = sidewaysKeypad = nullptr;
    // A keypad that is already held survives: with A upright and B sideways, SetKeypad(A) deletes
    // B and puts A in both slots. A null keypad empties both.
    if (upright != keypad)
        discard(upright, 0);
    if (sideways != keypad && sideways != upright)
        discard(sideways, 0);
    uprightKeypad = sidewaysKeypad = keypad;
    m_modifying_instance = 0;
}

void QDKeyboardOwner::OnDestroyKeyboard(QDKeyboardManager* keypad) {
    // Both slots are tested independently, since SetKeypad can put the same keypad in both.
    if (uprightKeypad == keypad)
        uprightKeypad = nullptr;
    if (sidewaysKeypad == keypad)
        sidewaysKeypad = nullptr;
}

void QDStandardKeyboardOwner::ShowKeypad(int draw) {
    // Returns early so that the main frame is not told twice for one keypad.
    if (QDKeyboardOwner::IsKeypadOn())
        return;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyShowKeypad();
    QDKeyboardOwner::ShowKeypad(draw);
}

void QDStandardKeyboardOwner::HideKeypad() {
    if (!QDKeyboardOwner::IsKeypadOn())
        return;
    // The frame is told while the keypad is still in the tree; without a main frame the keypad is
    // removed all the same.
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyHideKeypad();
    QDKeyboardOwner::HideKeypad();
}

void QDStandardKeyboardOwner::InstallFactory() { QDKeyboardInstance::InstallFactory(new StandardFactory); }
