// The select and text tools of the bitmap editor.
#include <algorithm>
#include <cstring>

#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextThing.h"

using namespace bitmapedit;

namespace {

// The one-line text popup; its field counts bytes, so that two-byte
// characters cannot overflow the field.
unsigned short askWithPopup(char* field, int fieldBytes) {
    // The length handed over is one less than the buffer, which leaves a byte for the closing
    // zero.
    auto* popup = new CMNPUPInputType1(GetLang(893), "", field, fieldBytes - 1, 1);
    if (popup->field)
        popup->field->byteMode = 1;
    const unsigned short answer = popup->ExecuteFlush(true, false);
    delete popup;
    return answer;
}

} // namespace

// ------------------------------------------------------------- select

BitmapEditorSelectMode::BitmapEditorSelectMode(BitmapEditorWindow* w) : BitmapEditorRectMode(w) {
    editor->CreateModeBuffer();
}

BitmapEditorSelectMode::BitmapEditorSelectMode(const BitmapEditorSelectMode& other)
    : BitmapEditorRectMode(other), selection(), rectAtDown(other.rectAtDown) {
    selection = other.selection;
}

// A piece still floating is stamped into the picture here, and the undo step comes first so that
// it holds the picture without the stamp. This has to run in this class's own destructor, because
// a virtual call made from the base destructor would no longer reach the overrides below.
BitmapEditorSelectMode::~BitmapEditorSelectMode() {
    if (Floating()) {
        editor->SetUndo();
        ResetMode();
    }
    editor->DestroyModeBuffer();
    editor->FullReDraw();
}

KitRect BitmapEditorSelectMode::BoundingBox() { return Floating() ? selection.rect : Spanned(start, end); }

void BitmapEditorSelectMode::OnLButtonDownEvent(SCEvent& e) {
    start = end = GetWindowPoint(e);
    button = 1;
    // Dragging is measured from the place the piece had at the press, so that place is kept before
    // anything moves.
    rectAtDown = selection.rect;
    if (!Floating()) {
        editor->ResetModeBuffer();
        selection.Destroy();
    } else if (selection.rect.Contains(start)) {
        editor->ResetModeBuffer();
        DrawMode(1, true);
    } else {
        // A press outside the piece stamps it into the picture. Nothing floats after that, so the
        // moves that follow span a new rectangle.
        ResetMode();
        editor->ResetModeBuffer();
    }
    Capture();
}

void BitmapEditorSelectMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button)
        return;
    const KitPoint p = GetWindowPoint(e);
    if (Floating()) {
        // The old place is marked for repainting before the rectangle moves, as its position is
        // lost afterwards.
        editor->InvalidateZ(selection.rect);
        const short w = sh(selection.rect.right - selection.rect.left), h = sh(selection.rect.bottom - selection.rect.top);
        // The new corner is the corner at the press plus the whole travel since then, so repeated
        // moves add up no error. With the piece at 10, the press at 15 and the pointer at 22, left
        // becomes 10 + 7 = 17.
        const short left = sh(rectAtDown.left + (p.x - start.x)), top = sh(rectAtDown.top + (p.y - start.y));
        selection.rect = KitRect(left, top, sh(left + w), sh(top + h));
    } else {
        end = p;
    }
    DrawMode(1, true);
    editor->FullReDraw();
}

void BitmapEditorSelectMode::OnLButtonUpEvent(SCEvent& e) {
    Release();
    if (button) {
        if (!Floating())
            SetWindowPoint(e);
        button = 0;
    }
    // The end of a drag leaves the piece floating; it reaches the picture when ResetMode runs.
    if (Floating())
        return;
    KitRect box = Spanned(start, end);
    // A rectangle one pixel wide or high lifts nothing, so a plain click neither takes an undo
    // step nor changes the picture.
    if (box.left != box.right && box.top != box.bottom && editor->picture && editor->picture->HasPixels()) {
        editor->SetUndo();
        // The order matters: the undo step holds the untouched picture, and the pixels must be
        // copied before Clear whitens them.
        selection.CopyRect(*editor->picture, box);
        editor->Clear(box);
        DrawMode(1, true);
    }
}

void BitmapEditorSelectMode::Draw() {
    if (Floating())
        editor->PasteBitmap(selection, selection.Point(), editor->rop);
    if (target == 1) {
        const KitRect box = BoundingBox();
        if (box.right - box.left + 1 >= 2 && box.bottom - box.top + 1 >= 2)
            editor->BMPatternRectangle(box);
    }
}

// Stamps the floating piece into the picture. The drawing must come before Destroy, since Draw
// pastes the selection's pixels. No undo step is taken here; a caller that needs one takes it
// first.
void BitmapEditorSelectMode::ResetMode() {
    if (!Floating())
        return;
    DrawMode(0, true);
    selection.Destroy();
}

void BitmapEditorSelectMode::UpdateMode() {
    if (Floating())
        DrawMode(1, true);
    editor->FullReDraw();
}

void BitmapEditorSelectMode::Shift(int dx, int dy) {
    if (!Floating())
        return;
    const KitRect before = editor->Image2Screen(selection.rect);
    editor->InvalidateZ(selection.rect);
    selection.rect.Shift(sh(dx), sh(dy));
    DrawMode(1, true);
    editor->PositionRectOnScreen(before);
    editor->FullReDraw();
}

int BitmapEditorSelectMode::OnExtendedKeyEvent(SCEvent& e) {
    switch (e.code) {
    case KeyBackspace:
    case KeyDelete:
        if (!Floating())
            break;
        // The piece is dropped without being pasted, so the area whitened when it was lifted stays
        // white.
        editor->ResetModeBuffer();
        editor->InvalidateZ(selection.rect);
        selection.Destroy();
        editor->FullReDraw();
        // Collapsing the span to one point keeps Draw from framing the old rectangle.
        end = start;
        return 1;
    // Shift does nothing without a floating piece, and the key then goes on to the base class.
    case KeyUp: Shift(0, -1); return Floating() || BitmapEditorMode::OnExtendedKeyEvent(e);
    case KeyDown: Shift(0, 1); return Floating() || BitmapEditorMode::OnExtendedKeyEvent(e);
    case KeyLeft: Shift(-1, 0); return Floating() || BitmapEditorMode::OnExtendedKeyEvent(e);
    case KeyRight: Shift(1, 0); return Floating() || BitmapEditorMode::OnExtendedKeyEvent(e);
    default: break;
    }
    return BitmapEditorMode::OnExtendedKeyEvent(e);
}

// ------------------------------------------------------------- text

BitmapEditorTextMode::AskFn& BitmapEditorTextMode::Ask() {
    // The static is handed out by reference, so assigning to Ask() replaces the popup for all text
    // tools at once.
    static AskFn fn = askWithPopup;
    return fn;
}

BitmapEditorTextMode::BitmapEditorTextMode(BitmapEditorWindow* w) : BitmapEditorRectMode(w) {
    editor->CreateModeBuffer();
}

BitmapEditorTextMode::~BitmapEditorTextMode() {
    if (!text.IsEmpty()) {
        DrawMode(0, true);
        text = QDString("");
    }
    editor->DestroyModeBuffer();
    editor->FullReDraw();
}

// Uses just the top left corner of box and measures the rest, with a margin of 3 on each side. A
// text of 40 by 12 at (10, 10) gives (10, 10) to (56, 28).
KitRect BitmapEditorTextMode::BoundingBox() {
    if (text.IsEmpty())
        return Spanned(start, end);
    KitScreen* screen = KitThing::Screen();
    KitFont* font = KitTextThing::GetBasicFont();
    const short w = screen ? screen->TextWidth(text.Text(), font, -1) : 0;
    const short h = screen ? screen->TextHeight(text.Text(), font) : 0;
    return KitRect(box.left, box.top, sh(box.left + w + 6), sh(box.top + h + 6));
}

void BitmapEditorTextMode::PlaceText(const char* typed, KitPoint corner) {
    editor->SetUndo();
    editor->CreateModeBuffer();
    text = QDString(typed);
    // BoundingBox reads the corner from box and gives the dragged span while text is empty, so
    // both must be set before it is called.
    box = KitRect(corner.x, corner.y, corner.x, corner.y);
    box = BoundingBox();
    DrawMode(1, true);
}

void BitmapEditorTextMode::OnLButtonDownEvent(SCEvent& e) {
    const KitPoint p = GetWindowPoint(e);
    if (!text.IsEmpty() && BoundingBox().Contains(p)) {
        start = end = p;
        DrawMode(1, true);
        Capture();
        button = 1;
        return;
    }
    // Pressing elsewhere stamps the present text into the picture and empties it, so the release
    // that follows asks for a new one.
    ResetMode();
    editor->FullReDraw();
}

void BitmapEditorTextMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button)
        return;
    const KitPoint p = GetWindowPoint(e);
    if (!text.IsEmpty()) {
        // The box moves by the step since the last event, which is why end must follow the pointer
        // after each shift.
        box.Shift(sh(p.x - end.x), sh(p.y - end.y));
        end = p;
    } else {
        end = p;
    }
    DrawMode(1, true);
    editor->FullReDraw();
}

void BitmapEditorTextMode::OnLButtonUpEvent(SCEvent& e) {
    Release();
    if (button) {
        SetWindowPoint(e);
        button = 0;
    }
    if (!text.IsEmpty())
        return;
    ResetMode();
    start = GetWindowPoint(e);
    text = QDString("");
    char field[FieldBytes] = {};
    const unsigned short answer = Ask()(field, FieldBytes);
    // Whatever the popup left, the field ends inside its bytes.
    field[FieldBytes - 1] = 0;
    // Answer 1021 or an empty field places nothing. The corner lies 3 up and left of the click to
    // make up for the margin: a click at 20 puts the box at 17 and the letters at 20.
    if (answer != 1021 && field[0])
        PlaceText(field, KitPoint(sh(start.x - 3), sh(start.y - 3)));
    editor->FullReDraw();
}

void BitmapEditorTextMode::Draw() {
    if (!text.IsEmpty()) {
        editor->InvalidateZ(BoundingBox());
        editor->BMText(KitPoint(sh(box.left + 3), sh(box.top + 3)), text.Text(), GetDrawColor().foreground);
    }
    if (target == 1 && !text.IsEmpty())
        editor->BMPatternRectangle(BoundingBox());
}

void BitmapEditorTextMode::ResetMode() {
    // The text must be drawn before it is emptied, because Draw skips an empty text.
    if (!text.IsEmpty())
        DrawMode(0, true);
    text = QDString("");
}
