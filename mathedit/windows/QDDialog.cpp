#include "mathedit/windows/QDDialog.h"

#include "core/SystemHooks.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTypeAndSourceVisitor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

#include <vector>

namespace {

constexpr unsigned short kKeypadCommand = 46;
constexpr unsigned short kKeypadCommand2 = 872;

bool isKeypadCommand(unsigned short type) { return type == kKeypadCommand || type == kKeypadCommand2; }

// One begin/end drawing bracket over the whole screen's tree.
class DrawPass {
public:
    DrawPass() : screen(KitThing::Screen()) {
        if (screen && KitThing::Presentation()) screen->BeginDraw(KitThing::Presentation());
        else screen = nullptr;
    }
    ~DrawPass() {
        if (screen) screen->EndDraw();
    }
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

private:
    KitScreen* screen;
};

void invalidate(const KitRect& r) {
    if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(r);
}

// The page of the turned keypad that shows the upright keypad's page n.
unsigned char rotatedPage(int n) {
    switch (n) {
    case 5: return 7;
    case 6: return 6;
    case 8: return 0;
    default: return (unsigned char)(n + 1);
    }
}

struct SizeRow {
    short height, middle;
};
constexpr SizeRow kSizes[6] = {{131, 153}, {283, 100}, {383, 50}, {499, 0}, {175, 30}, {313, 100}};

} // namespace

// ---- construction -------------------------------------------------------------------

QDDialog::QDDialog(const KitRect& rect, const char* titleText, KitThing* ownerThing, unsigned short styleValue,
                   KeypadState state)
    : KitDialog(rect, titleText, ownerThing, styleValue) {
    InitKeypad(state);
}

QDDialog::QDDialog(const char* titleText, KitThing* ownerThing, unsigned short styleValue, KeypadState state)
    : KitDialog(titleText, ownerThing, styleValue) {
    InitKeypad(state);
}

QDDialog::QDDialog(DialogSize size, DialogPosition position, const char* titleText, KitThing* ownerThing,
                   unsigned short styleValue, KeypadState state)
    : KitDialog(StandardRect(size, position), titleText, ownerThing, styleValue) {
    InitKeypad(state);
}

QDDialog::~QDDialog() {
    PerhapsHideKeypad();
    --gKit.dialogLevel;
}

void QDDialog::InitKeypad(KeypadState state) {
    keypadToggleAllowed = true;
    keypadShownByDialog = false;
    framelessKeypadToggle = false;
    keypadState = state;
    ++gKit.dialogLevel;
    for (int i = 0; i < 4; ++i) SetRecordByte(i, 0);
    PerhapsShowKeypad();
}

short QDDialog::StandardHeight(DialogSize size) { return size >= 0 && size < 6 ? kSizes[size].height : 0; }

KitRect QDDialog::StandardRect(DialogSize size, DialogPosition position) {
    const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
    int h = StandardHeight(size);
    int offset = 0;
    if (position == 1) offset = size >= 0 && size < 6 ? kSizes[size].middle : 0;
    else if (position == 2) offset = H - h - 29;
    int left, top;
    if (IsSideway()) {
        left = (W - 313) / 2;
        top = offset * 320 / 528;
        // Taller than the sideways screen: from the top, cut to the screen.
        if (top + h > H) {
            top = 0;
            h = H;
        }
    } else {
        left = ((W - 320) >> 1) + 3;
        top = (H - 528) / 2 + offset;
    }
    return KitRect((short)left, (short)top, (short)(left + Width - 1), (short)(top + h));
}

// ---- the level's record -------------------------------------------------------------

bool QDDialog::Recorded() const { return gKit.dialogLevel >= 0 && gKit.dialogLevel < RecordedLevels; }

unsigned char QDDialog::RecordByte(int i) { return Recorded() ? gKit.dialogKeypad[gKit.dialogLevel][i] : 0; }

void QDDialog::SetRecordByte(int i, unsigned char v) {
    if (Recorded()) gKit.dialogKeypad[gKit.dialogLevel][i] = v;
}

unsigned char QDDialog::NeedToToggleKeypad() { return RecordByte(0); }
unsigned char QDDialog::OriginalKeypadWasOn() { return RecordByte(1); }
unsigned char QDDialog::OriginalKeypadOnTop() { return RecordByte(2); }

void QDDialog::NeedToToggleKeypad(unsigned char v) {
    SetRecordByte(0, v);
    keypadShownByDialog = v != 0;
}

void QDDialog::OriginalKeypadWasOn(unsigned char v) { SetRecordByte(1, v); }
void QDDialog::OriginalKeypadOnTop(unsigned char v) { SetRecordByte(2, v); }

// ---- the keypad ---------------------------------------------------------------------

void QDDialog::PerhapsShowKeypad() {
    NeedToToggleKeypad(0);
    OriginalKeypadWasOn(0);
    OriginalKeypadOnTop(0);
    const bool rotated = IsHorizontalDispRotation() != 0;
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad(rotated ? 0 : 1);
    if (!keypad) return;
    savedKeypadPage = keypad->currentPage;
    // Past the recorded levels nothing could be given back: leave it.
    if (!Recorded()) return;
    OriginalKeypadWasOn(QDKeyboardInstance::IsKeypadOn() ? 1 : 0);
    OriginalKeypadOnTop((keypad->status & StatusInFront) ? 1 : 0);
    keypadBehindAtOpen = OriginalKeypadWasOn() && (keypadState == KeypadBehind || !OriginalKeypadOnTop());
    int wanted = savedKeypadPage;
    if (keypadState >= KeypadPage0) {
        wanted = keypadState - KeypadPage0;
        if (rotated) wanted = rotatedPage(wanted);
    }
    KitPresentationManager* pm = Presentation();
    if (keypadState > KeypadLeave) {
        if (pm && keypad->parent == pm && keypad->IsVisible()) pm->Add(keypad, 1);
        // Above the keypad, but never off the top of the screen.
        const int d = fullRect.bottom + 1 - keypad->fullRect.top;
        if (d > 0) {
            const int up = d < fullRect.top ? d : fullRect.top;
            if (up > 0) {
                KitRect moved = fullRect;
                moved.Shift(0, (short)-up);
                Resize(moved);
            }
        }
    }
    if (keypadState == KeypadLeave) return;
    DrawPass pass;
    const bool selected = wanted != savedKeypadPage && wanted < keypad->pageCount;
    if (selected) {
        keypad->AppSelectTab((unsigned char)wanted);
        invalidate(keypad->fullRect);
    }
    if (keypadState == KeypadBehind) {
        keypad->RemoveStatus(StatusInFront);
        if (selected && pm) pm->Draw();
    } else if (OriginalKeypadWasOn()) {
        if (selected && pm) pm->Draw();
    } else {
        NeedToToggleKeypad(2);
        QDKeyboardInstance::ShowKeypadOverlay(0);
        invalidate(keypad->fullRect);
        if (pm) {
            invalidate(pm->clientRect);
            pm->Draw();
        }
    }
}

void QDDialog::PerhapsHideKeypad() {
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
    if (!keypad || !Recorded()) return;
    KitPresentationManager* pm = Presentation();
    if (OriginalKeypadOnTop()) {
        keypad->AddStatus(StatusInFront);
        if (keypad->parent && pm) pm->Add(keypad, 1);
    } else {
        keypad->RemoveStatus(StatusInFront);
    }
    DrawPass pass;
    if (keypad->currentPage != savedKeypadPage && savedKeypadPage < keypad->pageCount)
        keypad->AppSelectTab(savedKeypadPage);
    if (!NeedToToggleKeypad()) return;
    KitMessageQueue* q = MessageQueue();
    bool destroyQueued = false;
    if (q) {
        KitDoNotDestroyVisitor mine(this);
        destroyQueued = q->Purge(mine) != 0;
    }
    if (QDKeyboardInstance::IsKeypadOn() && !OriginalKeypadWasOn()) {
        DrawPass nested;
        QDKeyboardInstance::HideKeypadOverlay(0);
        if (pm) {
            invalidate(pm->clientRect);
            pm->Draw();
        }
    }
    NeedToToggleKeypad(0);
    // The dialog goes after the keypad's redraw.
    if (destroyQueued && q) {
        KitMessage destroy(MsgDestroy, pm, this);
        q->Push(&destroy);
    }
}

// ---- input --------------------------------------------------------------------------

bool QDDialog::ShouldDispatchMessage(KitPoint& p) {
    if (fullRect.Contains(p)) return true;
    KitPresentationManager* pm = Presentation();
    if (!pm) return false;
    if (pm->GetPointerOwner()) return true;
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
    if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn() || !keypad->fullRect.Contains(p))
        return false;
    for (KitThing* t = pm->FindLowestThingContaining(pm, p); t; t = t->parent)
        if (t == keypad) return true;
    return false;
}

void QDDialog::DispatchPointerMessage(KitMessage* m) {
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    if (ShouldDispatchMessage(m->point)) {
        pm->DispatchMessage(pm, m);
        return;
    }
    // Dropped; a thing the pointer was over hears that it left.
    if (KitThing* over = pm->pointerOver) {
        KitPoint centre = over->fullRect.Center();
        if (ShouldDispatchMessage(centre)) {
            over->Message(KitMessage(MsgPointerExit, over, pm));
            pm->pointerOver = nullptr;
        }
    }
}

void QDDialog::SetPlainTitle() {
    if (auto* t = dynamic_cast<KitTitle*>(title)) t->RemoveCloseButton();
}

unsigned short QDDialog::EndingDispatch(KitMessage& m) {
    unsigned short r = KitWindow::ExecuteDispatch(m);
    // A drop-down list answers 1 when one of its entries takes the focus:
    // its own bookkeeping, not the end of the dialog.
    if (r == 1 && m.type >= 128 && m.target && m.target->type == KitList::TypeComboBox) r = 0;
    if (r) PerhapsHideKeypad();
    return r;
}

unsigned short QDDialog::KeypadCommandDispatch(KitMessage& m) {
    const bool on = QDKeyboardInstance::IsKeypadOn();
    // The keypad was on when the dialog opened and a change of window mode
    // took it: it comes back, whether or not the user may toggle it here.
    const bool givenBack = m.type == kKeypadCommand && m.data == KeypadCommandGivenBack && !on && OriginalKeypadWasOn();
    if (!keypadToggleAllowed && !on && !givenBack) return 0;
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
    if (!keypad) return EndingDispatch(m);
    KitPresentationManager* pm = Presentation();
    if ((keypadState == KeypadBehind || (givenBack && KeepsKeypadBehind())) && !on && OriginalKeypadWasOn()) {
        // On when the dialog opened and gone without it: a change of window
        // mode hides the keypad and turns it on again, drawn by the new
        // owner. It goes behind the dialog as it did when the dialog opened,
        // or it covers the dialog's buttons.
        const unsigned short r = EndingDispatch(m);
        keypadBackPending = false;
        if (r) return r;
        PutKeypadBehind();
        return 0;
    }
    if (keypadState == KeypadBehind && on) keypadState = KeypadShow;
    if ((keypad->status & StatusInFront) || keypadState != KeypadBehind || (pm && pm->GetPointerOwner()))
        return EndingDispatch(m);
    keypad->AddStatus(StatusInFront);
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (frame && on) {
        if (pm) pm->Add(keypad, 1);
        return Message(frame->MakeKeyboardToggledMessage());
    }
    return EndingDispatch(m);
}

void QDDialog::PutKeypadBehind() {
    QDKeyboardManager* shown = QDKeyboardInstance::Keypad();
    KitPresentationManager* pm = Presentation();
    if (!shown || !QDKeyboardInstance::IsKeypadOn() || !pm) return;
    shown->RemoveStatus(StatusInFront);
    // The dialogs this one runs over had the keypad behind them too and put
    // it back there only when their own run goes on; until then they lay
    // under it, and its tabs showed around this dialog. They come in front
    // of it again now, in the order they were.
    std::vector<KitThing*> under;
    bool behindKeypad = false;
    for (KitThing* t = pm->first; t; t = t->next) {
        if (t == shown) behindKeypad = true;
        auto* d = dynamic_cast<QDDialog*>(t);
        if (behindKeypad && d && d != this && d->KeepsKeypadBehind()) under.push_back(t);
    }
    for (auto it = under.rbegin(); it != under.rend(); ++it) pm->Add(*it, 1);
    pm->Add(this, 1);
    invalidate(under.empty() ? fullRect : pm->fullRect);
    pm->Draw();
}

bool QDDialog::EscIsCancel(const KitMessage& m) {
    if (m.data != 27) return false;
    KitPresentationManager* pm = Presentation();
    // A math field keeps every key it is given, Esc as well, and the
    // windows that lay out its lines keep what they do not use: the Esc
    // that would unmark nothing presses the dialog's Cancel instead.
    auto* field = pm ? dynamic_cast<MathWindowQD*>(pm->inputThing) : nullptr;
    return field && field != static_cast<KitThing*>(this) && FindThing(field) && !field->hasSelection;
}

unsigned short QDDialog::ExecuteDispatch(KitMessage& m) {
    // The keypad came back while a box in front of this dialog ran its own
    // loop (a change of window mode under an error box): the box has gone,
    // the keypad goes behind this dialog.
    if (keypadBackPending) {
        keypadBackPending = false;
        PutKeypadBehind();
    }
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerDown:
    case MsgPointerUp:
    case MsgAltPointerDown:
    case MsgAltPointerUp: DispatchPointerMessage(&m); return 0;
    case 42:
    case 43: return 0;
    case MsgQuit:
        if (QDKeyboardInstance::Keypad()) QDKeyboardInstance::HideKeypadOverlay(1);
        return KitWindow::ExecuteDispatch(m);
    case kKeypadCommand:
    case kKeypadCommand2: return KeypadCommandDispatch(m);
    case MsgKeyDown:
        if (EscIsCancel(m) && actionKeys.DoActionKey(m)) return 0;
        return EndingDispatch(m);
    case MsgSidewayError: systemHooks().SidewayErrWin(1); return 0;
    default: return EndingDispatch(m);
    }
}

void QDDialog::KeypadCommand(const KitMessage& m) {
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
    if (keypad) keypad->AddStatus(StatusInFront);
    KitPresentationManager* pm = Presentation();
    if (!(pm && pm->GetPointerOwner())) {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        if (QDKeyboardInstance::IsKeypadOn() && NeedToToggleKeypad() && !OriginalKeypadWasOn()) {
            DrawPass pass;
            QDKeyboardInstance::HideKeypadOverlay(0);
            if (pm) invalidate(pm->clientRect);
            if (parent) parent->Draw();
        } else if (frame) {
            DrawPass pass;
            KitMessage copy = m;
            copy.target = frame;
            frame->Message(copy);
            invalidate(clientRect);
            Draw();
        } else if (framelessKeypadToggle) {
            {
                DrawPass pass;
                QDKeyboardInstance::ForceToggleKeypad();
                KitRect r = clientRect;
                if (IsSideway()) r.bottom = fullRect.bottom;
                invalidate(r);
                if (parent) parent->Draw();
            }
            const bool on = QDKeyboardInstance::IsKeypadOn();
            const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
            KitMessage toggled(MsgKeypadToggled, nullptr, this, on ? 1 : 0);
            toggled.rect = on ? KitRect(3, 69, (short)(W - 4), (short)(69 + (H - 107) / 2))
                              : KitRect(3, 69, (short)(W - 4), (short)(H - 33));
            if (pm)
                for (KitThing* t = pm->first; t;) {
                    KitThing* next = t->next;
                    toggled.target = t;
                    t->Message(toggled);
                    t = next;
                }
        }
    }
    NeedToToggleKeypad(0);
}

bool QDDialog::KeepsKeypadBehind() const {
    return executing && keypadBehindAtOpen && (keypadState == KeypadBehind || keypadState == KeypadLeave);
}

unsigned short QDDialog::Message(const KitMessage& m) {
    // The main frame tells every window that the keypad came on; for a
    // dialog it was on behind when the dialog opened, it goes behind again
    // when this dialog's own run goes on.
    if (m.type == MsgKeypadToggled && m.data && KeepsKeypadBehind()) keypadBackPending = true;
    if (executing && (m.type == MsgClose || KitIsEndingSignal(m.type))) {
        PerhapsHideKeypad();
        return KitDialog::Message(m);
    }
    if (isKeypadCommand(m.type)) {
        KeypadCommand(m);
        return 0;
    }
    return KitDialog::Message(m);
}
