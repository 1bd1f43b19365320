/*
 * Holds the steps that math windows share: checking size limits, placing the caret, inserting
 * templates, copying, pasting and dropping math, and measuring and painting. The functions keep no
 * state of their own; they work on the content, cursor, selection and window handed in, and reach
 * the screen, main frame and presentation manager through static accessors that may return null.
 * Copying and dragging take the same path: the selection becomes a separate object, is made to own
 * its contents, and is wrapped in a clipboard object. Rectangles are inclusive at the right and
 * bottom, which explains the steps of one in the arithmetic.
 */
#include "mathedit/windows/MathWindowCommon.h"

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "mathedit/windows/SCWindow.h"

// True means the object is acceptable, which includes limits that are switched off and an invalid
// object. With limits of 10 objects and 100 characters, an object counting 12 and 40 gives false;
// with grow the first limit becomes 12, the second stays 100, and the answer is true.
bool CheckMathSizeLimits(const CLinearMathObject& object, short& maxObjects, short& maxCharacters, bool grow) {
    if (maxObjects < 0 || maxCharacters < 0 || !object.IsValidObject())
        return true;
    MathObjectStatistics counts;
    object->GatherStatistics(counts);
    if (grow) {
        // Each limit only ever rises here, and independently of the other. The count goes through
        // QDSaturate16 because the limits are shorts.
        if (maxObjects < counts.m_objects)
            maxObjects = QDSaturate16(counts.m_objects);
        if (maxCharacters < counts.m_characters)
            maxCharacters = QDSaturate16(counts.m_characters);
        return true;
    }
    return counts.m_objects <= maxObjects && counts.m_characters <= maxCharacters;
}

// The opposite answer to CheckMathSizeLimits without grow, so the two must change together. Taking
// the limits by value, it cannot raise them. A count equal to its limit has not passed it.
bool MathSizeLimitPassed(const CLinearMathObject& object, short maxObjects, short maxCharacters) {
    if (maxObjects < 0 || maxCharacters < 0 || !object.IsValidObject())
        return false;
    MathObjectStatistics counts;
    object->GatherStatistics(counts);
    return counts.m_objects > maxObjects || counts.m_characters > maxCharacters;
}

// The content must be valid, since it is dereferenced without a check.
CursorLocation MathLocationByNumber(const CLinearMathObject& content, int objectNumber, int index) {
    LinearMathObject* found = content->FindChildObjectAtNumber(objectNumber);
    if (!found)
        return CursorLocation(content, content->m_length);
    const int length = found->m_length;
    // The comparison is done in int, before the cast to short. Index 9 in an object of length 4
    // gives 4, the position after its last element.
    return CursorLocation(CLinearMathObject(found), static_cast<short>(index < length ? index : length));
}

// Read-only wins over boxDisplay: a read-only window gets 2 even when boxes are asked for.
int MathBoxMode(bool readOnly, bool boxDisplay) { return readOnly ? 2 : boxDisplay ? 0 : 1; }

KitRect MathCaretRect(const CursorLocation& at, const KitRect& client) {
    const QDLine line = at.CursorLine();
    // Without a text cursor the caret counts as one column wide, so the rectangle below never
    // loses its width.
    const short width = KitTextInputCursor::CursorExists() ? KitTextInputCursor::Instance()->GetCursorWidth() : 1;
    // The right edge is inclusive, hence width - 1. A vertical line at x 10 in a client area
    // starting at 100, with a caret width of 2, covers columns 110 to 111.
    return KitRect(static_cast<short>(line.start.x + client.left), static_cast<short>(line.start.y + client.top),
                   static_cast<short>(line.end.x + width - 1 + client.left),
                   static_cast<short>(line.end.y + client.top));
}

// Compares the four edges separately, and only an edge that moved inwards leaves a strip. If the
// right edge goes from 50 to 40, columns 41 to 50 are cleared. The top and bottom strips span the
// full old width and so cover the corners too.
void ClearAbandonedMathArea(KitThing* w, const KitRect& old, const KitRect& next, short sideTop) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !w)
        return;
    const KitColor paper(w->colors[0], w->colors[0], KitColor::Fill);
    auto clear = [&](KitRect strip) {
        // A sideTop larger than the old height turns a side strip inside out; such a strip is
        // dropped here.
        if (strip.right < strip.left || strip.bottom < strip.top)
            return;
        screen->Invalidate(strip);
        screen->Rectangle(w, strip, paper, 0, 0, 0);
    };
    screen->BeginDraw(w);
    const short top = static_cast<short>(old.top + sideTop);
    if (next.left > old.left)
        clear(KitRect(old.left, top, static_cast<short>(next.left - 1), old.bottom));
    if (next.right < old.right)
        clear(KitRect(static_cast<short>(next.right + 1), top, old.right, old.bottom));
    if (next.top > old.top)
        clear(KitRect(old.left, old.top, old.right, static_cast<short>(next.top - 1)));
    if (next.bottom < old.bottom)
        clear(KitRect(old.left, static_cast<short>(next.bottom + 1), old.right, old.bottom));
    screen->EndDraw();
}

// The result says whether the command is known, not whether the insertion worked, because insert
// returns nothing.
bool RunMathTemplateCommand(int command, const std::function<void(MathObjectTemplate*)>& insert) {
    // The template is a temporary that lives only until run returns. The callback must finish with
    // the pointer before it returns and must not keep it.
    auto run = [&](MathObjectTemplate&& t) {
        insert(&t);
        return true;
    };
    switch (command) {
    case 3862: return run(ExpTemplate());
    case 3863: return run(DivideTemplate(true));
    case 3864: return run(DerivativeTemplate());
    case 3865: return run(IntegralTemplate());
    case 3866: return run(LimitTemplate());
    case 3867: return run(MatrixTemplate(2, 2));
    case 3868: return run(MatrixTemplate(2, 1));
    case 3869: return run(ParenthesesTemplate());
    case 3870: return run(AbsTemplate());
    case 3871: return run(PowerTemplate());
    case 3872: return run(ProductTemplate());
    case 3873: return run(RootTemplate());
    case 3874: return run(SimEqTemplate(2, 1));
    case 3875: return run(SquareRootTemplate());
    case 3876: return run(SumTemplate());
    case 3877: return run(MatrixTemplate(1, 2));
    case 3878: return run(LogTemplate());
    case 3879: return run(ListTemplate());
    case 3880: return run(PowerTemplate());
    case 3890: return run(FourierTemplate());
    case 3891: return run(InvFourierTemplate());
    case 3892: return run(LaplaceTemplate());
    case 3893: return run(InvLaplaceTemplate());
    case 3894: return run(HeavisideTemplate());
    case 3895: return run(DeltaTemplate());
    case 3896: return run(DeltaDerivTemplate());
    case 3897: return run(GammaTemplate());
    case 3898: return run(NthDerivativeTemplate());
    case 3899: return run(PieceWiseTemplate(2, 2));
    case 3918: return run(DMSTemplate());
    default: return false;
    }
}

QDClipboard* MathClipboard(const KitThing*) {
    // When there is a main frame its answer is final, even a null one; the presentation manager is
    // asked only without a frame.
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        return frame->GetClipboard();
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? pm->GetClipboard() : nullptr;
}

void SetMathClipboard(const KitThing*, QDClipboard* c) {
    // The same order of places as in MathClipboard, so that what is put here is what a later read
    // finds.
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        frame->SetClipboard(c);
        return;
    }
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->SetClipboard(c, true);
    else
        delete c;
}

bool ReadMathClipboard(QDClipboard* c, CLinearMathObject& out, bool mathToo) {
    if (!c)
        return false;
    // Math input decides the result when it is present: if it turns out invalid or empty the
    // answer is false, and the text format is not tried.
    if (mathToo && c->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        c->AsMathInput(out);
        return out.IsValidObject() && out->m_length != 0;
    }
    if (c->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        // A caller that does not take math input gets the text as a single line.
        if (mathToo)
            c->AsString(text);
        else
            c->AsSingleLineString(text);
        out = CLinearMathObject(new StringMathObject(text));
        return true;
    }
    return false;
}

bool MathArrayKeptWhole(int kind) {
    return kind == LinearMathObject::KindSimEq || kind == LinearMathObject::KindPieceWise;
}

namespace {

// True when object is the element itself or lies somewhere inside it; a null on either side gives
// false.
bool holds(const CLinearMathObject& element, LinearMathObject* object) {
    return element.Get() && object && (element.Get() == object || element->Contains(object));
}

} // namespace

// With a target the cells are replaced in place and an empty handle comes back, so the caller has
// nothing left to insert.
CLinearMathObject PasteMathArray(MathInputArray* target, MathInputArray* pasted, short row, short column,
                                 CursorLocation& cursor) {
    if (!pasted)
        return CLinearMathObject();
    if (target) {
        // Cells that would fall outside the target are dropped and the target never grows. A 2 by
        // 2 block pasted at row 2, column 2 of a 3 by 3 array sets just one cell.
        for (short i = row; i < target->Rows() && i - row < pasted->Rows(); ++i) {
            for (short j = column; j < target->Columns() && j - column < pasted->Columns(); ++j) {
                // Fetched before SetElement, because afterwards the same position yields the new
                // cell and the cursor test would look in the wrong one.
                const CLinearMathObject old = target->GetElement(i, j);
                const CLinearMathObject next = pasted->GetElement(static_cast<short>(i - row),
                                                                  static_cast<short>(j - column));
                const bool cursorThere = holds(old, cursor.m_object.Get());
                target->SetElement(i, j, next);
                if (cursorThere && next.Get()) {
                    // The new cell may be shorter than the old index: index 5 in a cell of length
                    // 2 becomes 2.
                    const short at = cursor.m_index < next->m_length ? cursor.m_index : next->m_length;
                    cursor = CursorLocation(next, at);
                }
            }
        }
        return CLinearMathObject();
    }
    CLinearMathObject array(pasted);
    if (pasted->Type() == LinearMathObject::KindSubarray) {
        // A block of another array becomes an array of its own.
        auto* copy = new SMathInputArray(pasted->Rows(), pasted->Columns());
        // The elements are cloned so that the new array does not share its cells with the array
        // the block was taken from.
        for (short i = 0; i < pasted->Rows(); ++i)
            for (short j = 0; j < pasted->Columns(); ++j)
                copy->SetElement(i, j, CLinearMathObject(pasted->GetElement(i, j)->Clone()));
        array = CLinearMathObject(copy);
    }
    return CLinearMathObject(new MatrixMathObject(array));
}

bool OfferMathSelection(QDDragAndDropObject* d, bool hasSelection, const CursorSelection& selection) {
    if (!d || !hasSelection)
        return false;
    CLinearMathObject part = selection.SubObject();
    if (!part.IsValidObject())
        return false;
    // Must come before the wrapping, so that the offered part does not stay tied to content the
    // window goes on editing.
    part.OwnContents();
    d->Replace(new QDMathInputClipboard(part));
    return true;
}

// The source is the thing being dragged on the calculator; text dragged in
// from the desktop has no such thing, and the frame's drop handler that holds
// it has the input focus instead.
bool FetchDropClipboard(KitThing* w, QDDragAndDropObject& transfer) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    // The window itself is left out, as it would otherwise be asked for its own object.
    if (!source && pm && pm->inputThing != w)
        source = pm->inputThing;
    if (!source)
        return false;
    // The source answers through the pointer, by filling transfer while Message runs. Success is
    // judged by transfer.clipboard alone, so transfer should come in without one.
    KitMessage ask(MathMsgDragObject, source, w);
    ask.pointer = &transfer;
    source->Message(ask);
    return transfer.clipboard != nullptr;
}

int MathCanDrop(const CLinearMathObject& content, const CursorLocation& cursor, const CLinearMathObject& object) {
    if (!object.IsValidObject() || !content.IsValidObject())
        return 0;
    // An object containing a matrix can go inside another matrix only as cells: it needs an array
    // to take them from, and the cursor must be in a cell to receive them.
    if (object->ContainsMatrix() && content->InsideMatrix(cursor.m_object.Get())) {
        if (!object->GetArray())
            return 0;
        // The -1 marks that no cell was found, so it has to be set before the call.
        short row = -1, column = -1;
        content->ContainingArrayElement(cursor.m_object.Get(), row, column);
        return row != -1 ? 1 : 0;
    }
    // A block of cells is only copied, never moved.
    return object->Type() == LinearMathObject::KindSubarray ? 1 : 2;
}

// An index that is not the start counts as the end. For a selection from 2 to 5, index 2 gives 5,
// and index 5 gives 2.
CursorLocation OtherSelectionEnd(const CursorSelection& s, short index) {
    return CursorLocation(s.m_object, s.m_start == index ? s.m_end : s.m_start);
}

// The left and top stay where they are, and next is filled in even when the answer is false. With
// the client area starting at 102, a box right of 30 and a right border of 2, the right edge
// becomes 136 with caret room and 135 without.
bool MathFitRect(const KitThing* w, const CLinearMathObject& content, KitRect& next, bool caretRoom) {
    const QDCompactRect& box = content->m_boundingBox;
    next = w->fullRect;
    // An editable window keeps the blank column and the bar of the caret
    // after its last letter.
    next.right = static_cast<short>(w->clientRect.left + box.right + (w->fullRect.right - w->clientRect.right) +
                                    (caretRoom ? 2 : 1));
    next.bottom = static_cast<short>(w->clientRect.top + box.bottom + (w->fullRect.bottom - w->clientRect.bottom));
    return !(next == w->fullRect);
}

void TellMathParentResized(KitThing* w) {
    if (!w->parent)
        return;
    KitMessage m(MathMsgResized, w->parent, w);
    w->parent->Message(m);
}

bool MathWindowOnScreen(const KitThing* w) {
    if (!w->IsVisible())
        return false;
    for (KitThing* a = w->parent; a; a = a->parent) {
        const KitRect& c = a->clipRect;
        const KitRect& f = w->fullRect;
        // Edges are inclusive, so sharing a single row or column already counts as overlap.
        if (!(c.left <= f.right && f.left <= c.right && c.top <= f.bottom && f.top <= c.bottom))
            return false;
        // The viewport's own clip has been tested by now; ancestors beyond it are not considered.
        if (a->status & KitThing::StatusViewport)
            break;
    }
    return true;
}

void InvalidateMathArea(const KitRect& area) {
    if (KitScreen* screen = KitThing::Screen())
        screen->Invalidate(area);
}

void DrawMathAreaNow(KitThing* t, const KitRect& area) {
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return;
    screen->BeginDraw(t);
    // The area is invalidated before Draw and inside the bracket, so that this drawing covers it.
    screen->Invalidate(area);
    t->Draw();
    screen->EndDraw();
}

void FillMathArea(KitThing* w, const KitRect& r) {
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(r);
        screen->Rectangle(w, r, KitColor(w->colors[0], w->colors[0], KitColor::Fill), 0, 0, 0);
    }
}

// Any message type other than MsgPointerEnter is reported as leaving, so callers should pass only
// the two crossings. The point becomes relative to the client area: x 120 with the area starting
// at 100 gives 20.
SCEvent MathPenCrossing(const KitThing* w, const KitMessage& m) {
    SCEvent e;
    e.type = m.type == MsgPointerEnter ? SCEvent::PenEntered : SCEvent::PenLeft;
    e.point = QDPoint(static_cast<short>(m.point.x - w->clientRect.left), static_cast<short>(m.point.y - w->clientRect.top));
    return e;
}

// On false the clipboard keeps what it had. On true the new object belongs to SetMathClipboard,
// which also deletes it if there is no place for it.
bool CopyMathSelection(const KitThing* w, bool hasSelection, const CursorSelection& selection) {
    if (!hasSelection)
        return false;
    CLinearMathObject part = selection.SubObject();
    if (!part.IsValidObject())
        return false;
    part.OwnContents();
    SetMathClipboard(w, new QDMathInputClipboard(part));
    return true;
}

// The screen is remembered so that the destructor ends the bracket on the same one, and ends
// nothing when none was begun.
MathDrawScope::MathDrawScope(KitThing* t) : m_screen(KitThing::Screen()) {
    if (m_screen)
        m_screen->BeginDraw(t);
}

MathDrawScope::~MathDrawScope() {
    if (m_screen)
        m_screen->EndDraw();
}

QDString MathContentText(const CLinearMathObject& content, bool hasSelection, const CursorSelection& selection,
                         bool selectionOnly) {
    if (!content.IsValidObject())
        return QDString("");
    // Asking for the selection when there is none falls through to the whole content, but a
    // selection that yields no valid part does not.
    if (selectionOnly && hasSelection) {
        CLinearMathObject part = selection.SubObject();
        return part.IsValidObject() ? part->ConvertToText() : QDString("");
    }
    return content->ConvertToText();
}

void LayOutMathContent(const CLinearMathObject& content, SCWindow* w) {
    if (!content.IsValidObject())
        return;
    content->ComputeBoundingBox(w);
    content->SetOrigin(QDPoint(0, 0));
}

void PostMathKeyToParent(KitThing* w, unsigned short key, const QDLine* caretLine) {
    if (!w->parent)
        return;
    KitMessage m(MsgKeyDown, w->parent, w);
    m.SetKeyMessage(key);
    // The line's coordinates are passed on as given, with no shift to the screen. Without a line
    // the rectangle stays as the message was constructed.
    if (caretLine)
        m.rect = KitRect(caretLine->start.x, caretLine->start.y, caretLine->end.x, caretLine->end.y);
    w->parent->Message(m);
}
