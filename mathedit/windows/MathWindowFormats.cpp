// The math window's normal forms: number objects shown in the current
// display settings, text fonts, and the bold format of a selection or of
// the next typed text.
#include "mathedit/windows/MathWindowQD.h"

#include "mathedit/MathFonts.h"
#include "mathedit/OBCDMathObject.h"
#include "mathedit/StringMathObject.h"

namespace {

// Brings numbers, fonts and bold formats of a math tree into the form the window wants. Three
// small walkers treat an object and then let ApplyFunctional carry them on to its parts; the
// window methods start them and afterwards renew the layout or the tree where needed. The format
// methods combine what the content reports with a pending format kept in flags, which stands for
// text not yet typed. When an operation answers a new tree, UpdateReferencesAfterWrap runs before
// content is replaced.
bool isSequence(const LinearMathObject* o) {
    const int kind = o->Type();
    return kind == LinearMathObject::KindRow || kind == LinearMathObject::KindMultiLineText ||
           kind == LinearMathObject::KindVectoredRow;
}

bool isTextOrNumber(const LinearMathObject* o) {
    return o->Type() == LinearMathObject::KindText || o->Type() == LinearMathObject::KindNumber;
}

// Standard font for text and numbers while active; inside two-dimensional
// objects always active.
class FontCleanupLMOFunctional : public LMOFunctional {
public:
    explicit FontCleanupLMOFunctional(bool on) : active(on ? 1 : 0) {}
    void Apply(LinearMathObject* o) override {
        // Numbers are cast to StringMathObject as well as text, so isTextOrNumber must admit only
        // kinds derived from that class.
        if (active && isTextOrNumber(o))
            static_cast<StringMathObject*>(o)->SetFont(MathFontOfRole(RegularTextFontRole));
    }
    void ApplyRecursive(LinearMathObject* o) override {
        if (!o)
            return;
        Apply(o);
        if (isTextOrNumber(o))
            return;
        // Rows and lines hand their own state on to their parts, so text directly in a top-level
        // row is still treated as top level.
        if (isSequence(o)) {
            o->ApplyFunctional(this);
            return;
        }
        // Parts of other kinds are always given the standard font, and the former state is
        // restored for what follows. In a row of text, fraction and text with active at 0, only
        // the text inside the fraction is changed.
        const unsigned char was = active;
        active = 1;
        o->ApplyFunctional(this);
        active = was;
    }
    unsigned char active;
};

class UpdateOBCDFunctional : public LMOFunctional {
public:
    void Apply(LinearMathObject* o) override {
        // The update runs for each number visited, even once changed is set. The flag only records
        // that at least one of them differed, so a fresh walker is needed for a new answer.
        if (o->Type() == LinearMathObject::KindNumber && static_cast<OBCDMathObject*>(o)->UpdateForDisplayMode())
            changed = 1;
    }
    void ApplyRecursive(LinearMathObject* o) override {
        if (!o)
            return;
        Apply(o);
        o->ApplyFunctional(this);
    }
    unsigned char changed = 0;
};

class ClearOBCDFunctional : public LMOFunctional {
public:
    void Apply(LinearMathObject* o) override {
        if (o->Type() == LinearMathObject::KindNumber)
            static_cast<OBCDMathObject*>(o)->FixOBCDString();
    }
    void ApplyRecursive(LinearMathObject* o) override {
        if (!o)
            return;
        Apply(o);
        o->ApplyFunctional(this);
    }
};

} // namespace

// Answers whether any number changed its display. With relayout false the numbers are already
// updated but wrapping, invalidation and notices are left to the caller.
bool MathWindowQD::UpdateOBCDDisplay(bool relayout) {
    if (!content.IsValidObject())
        return false;
    UpdateOBCDFunctional walk;
    walk.ApplyRecursive(content.Object());
    if (!walk.changed)
        return false;
    if (relayout) {
        ReWrap();
        InvalidateObjectRectangle();
        ClearPendingFormat();
        OnSizeChanged(true);
        OnContentsChanged();
    }
    return true;
}

CLinearMathObject MathWindowQD::CleanupOBCDMathObject(CLinearMathObject object) {
    if ((flags & FlagReadOnly) || !object.IsValidObject())
        return object;
    ClearOBCDFunctional walk;
    walk.ApplyRecursive(object.Object());
    // An empty insertion brings the tree into its normal form.
    CLinearMathObject empty = CLinearMathObject::NullObject() ? CLinearMathObject(CLinearMathObject::NullObject())
                                                              : CLinearMathObject(new StringMathObject(""));
    CursorLocation at(object, 0);
    CLinearMathObject result = object->Insert(at, empty);
    // An insertion that yields nothing valid falls back to the object passed in, whose number
    // strings have been fixed by then.
    return result.IsValidObject() ? result : object;
}

void MathWindowQD::CleanupOBCDMathObject() {
    if ((flags & FlagReadOnly) || !content.IsValidObject())
        return;
    ClearOBCDFunctional walk;
    walk.ApplyRecursive(content.Object());
    // The number strings are fixed in any case. The insertion that follows is skipped only when
    // tapState is not set and a shared null object exists.
    if (!tapState && !CLinearMathObject::NullObject())
        return;
    CLinearMathObject empty = CLinearMathObject::NullObject() ? CLinearMathObject(CLinearMathObject::NullObject())
                                                              : CLinearMathObject(new StringMathObject(""));
    CursorLocation at(content, content->m_length);
    CLinearMathObject result = content->Insert(at, empty);
    if (result.IsValidObject()) {
        UpdateReferencesAfterWrap(result);
        content = result;
    }
}

void MathWindowQD::CleanupFonts(CLinearMathObject& object) {
    if (!object.IsValidObject())
        return;
    // With FlagKeepTopFonts the walk starts inactive, so top-level text keeps its font while text
    // inside two-dimensional objects is still reset.
    FontCleanupLMOFunctional walk(!(flags & FlagKeepTopFonts));
    walk.ApplyRecursive(object.Object());
}

LinearMathObject::Format MathWindowQD::GetCurrentFormat() {
    LinearMathObject::Format format;
    if (hasSelection && content.IsValidObject())
        content->GetFormatOfSelection(selection, format);
    else if (cursorShown && cursor.m_object.IsValidObject() && content.IsValidObject())
        content->GetFormatAt(cursor, format);
    // A pending format overrides what the content reports: 2 stands for bold, 1 for plain, and
    // other values leave the format alone.
    if (PendingFormat() == 2)
        format.SetBold();
    else if (PendingFormat() == 1)
        format.SetUnBold();
    return format;
}

bool MathWindowQD::HasBoldFont() {
    const LinearMathObject::Format format = GetCurrentFormat();
    // A selection with a null format counts as bold, which agrees with ToggleFont turning such a
    // selection to the regular font.
    if (hasSelection && format.IsNull())
        return true;
    return format.IsBold();
}

bool MathWindowQD::CanFormatSelection() {
    if (!content.IsValidObject())
        return false;
    if (hasSelection)
        return content->CanFormatSelection(selection);
    if (!cursorShown)
        return false;
    // At either end of the top-level content formatting is allowed without asking the content.
    if (cursor.m_object.Get() == content.Get() && (cursor.m_index == 0 || cursor.m_index == content->m_length))
        return true;
    return content->CanFormatAt(cursor);
}

// Applies a font to the selection only; the pending format for typed text is ToggleFont's concern.
// No undo state is saved here, so a caller that wants one must save it first, as ToggleFont does.
void MathWindowQD::SetFont(KitFont* font) {
    if (!hasSelection || !content.IsValidObject())
        return;
    FormatSelection(LinearMathObject::Format(font));
    RecoverCursorFromActiveEdge();
    ReWrap();
    InvalidateObjectRectangle();
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
}

void MathWindowQD::ToggleFont() {
    if (!CanFormatSelection()) {
        return;
    }
    if (hasSelection) {
        SaveState(undoState);
        ActivateUndo();
        const LinearMathObject::Format format = GetCurrentFormat();
        // Only a selection with a known format that is not bold becomes bold. A bold or null
        // format goes to regular.
        SetFont(MathFontOfRole(!format.IsNull() && !format.IsBold() ? BoldTextFontRole : RegularTextFontRole));
        return;
    }
    if (!cursorShown) {
        ClearPendingFormat();
        return;
    }
    SaveState(undoState);
    ActivateUndo();
    // The remembered value includes a pending format, and the second query shows the text alone.
    // In plain text the first toggle finds false both times and sets FlagFormatBold. The next
    // finds true, then false once the pending format is cleared, so clearing was already the
    // toggle and no flag is set.
    const bool bold = GetCurrentFormat().IsBold();
    ClearPendingFormat();
    if (GetCurrentFormat().IsBold() == bold)
        flags |= bold ? FlagFormatPlain : FlagFormatBold;
}

void MathWindowQD::FormatSelection(const LinearMathObject::Format& format) {
    if (!content.IsValidObject())
        return;
    // Formatting works on the unwrapped tree, and Wrap runs at the end even if no valid result
    // came back, so the content does not stay unwrapped.
    UnWrap();
    CLinearMathObject result = content->FormatSelection(&selection, format);
    if (result.IsValidObject()) {
        UpdateReferencesAfterWrap(result);
        content = result;
    }
    Wrap();
}
