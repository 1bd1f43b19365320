// Copying runs of rows into a new worksheet, pasting a worksheet, a text or
// a math object into the window as new rows, and the worksheet as one text
// or one multi-line math object for the clipboard.
#include <vector>

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Ends a paste: the rows laid out (again when the scroll bar came or went),
// the focus in the last pasted row, the drawing bracket closed.
void afterPaste(EZettelModuleWindow* window, KitThing* last) {
    // A pass with relayout follows the insertions because each paste loop inserts with relayout
    // off. The second pass is needed because a scroll bar that comes or goes resizes the window,
    // so the first positions no longer fit. When no row was pasted, last is null and the focus
    // stays put.
    window->PositionChildren(true, true, 0);
    if (window->CheckScrollBar()) window->PositionChildren(true, true, 0);
    if (last) window->SetFocus(last, true);
    window->UpdateModeIndicators();
    if (KitScreen* scr = KitThing::Screen()) {
        scr->EndDraw();
        scr->Invalidate(window->clientRect);
    }
    if (window->IsVisible()) window->Draw();
}

// Opens the drawing bracket that afterPaste closes. The paste loops therefore leave by break and
// not by return: an early return between the two would leave the bracket open.
void beginPaste(EZettelModuleWindow* window) {
    if (KitScreen* scr = KitThing::Screen()) scr->BeginDraw(window);
}

// A text row of the window holding a copy of the object, or null when the
// window refuses it.
KitThing* pastedTextRow(EZettelModuleWindow* window, const CLinearMathObject& object) {
    auto* row = new EZettelTextWindowQD(window->DefaultObjectBox(), 0, 0);
    if (!window->CheckObject(row)) return nullptr;
    MathWindowQD* w = row->GetMathWindow();
    w->id = EZettelDocument::TextRowMathId;
    // The row gets its own clone, so later edits in it cannot reach the caller's object. An
    // invalid object leaves the new row with the content it was constructed with.
    if (object.IsValidObject()) w->SetMathObject(CLinearMathObject(object->Clone()), true);
    row->ResizeToFit();
    return row;
}

bool isLineEnd(unsigned char c) { return c == 0 || c == 10 || c == 13; }

} // namespace

// ---- copies of rows ----------------------------------------------------------------

KitThing* EZettelDocument::CloneDocumentObject(KitThing* row, bool unselect, int memory) {
    // Null is the one failure answer, for a null row, too little memory, an unknown row type or a
    // failed clone. Copy then gives up the whole copy, while Paste stops and keeps the rows it has
    // already inserted.
    if (!row || !QDWindow::MemoryCheck(static_cast<unsigned>(memory), false, false)) return nullptr;
    KitThing* copy = nullptr;
    switch (row->type) {
    case KindMath:
        copy = static_cast<EZettelMathWindowQD*>(row)->Clone();
        break;
    case KindText:
        copy = static_cast<EZettelTextWindowQD*>(row)->Clone();
        break;
    case KindStrip:
        copy = static_cast<EZettelContainer*>(row)->Clone();
        break;
    case KindHotLink:
        copy = static_cast<EZettelHotlinkWindowQD*>(row)->Clone();
        break;
    default:
        break;
    }
    if (!copy || !unselect) return copy;
    MathWindowQD* w = GetMathWindow(copy);
    // With unselect set, a copy without a math window has nothing to unselect and counts as a
    // failure; it is deleted here because nobody else holds it yet.
    if (!w) {
        delete copy;
        return nullptr;
    }
    w->UnSelectAll();
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Purge(copy);
    return copy;
}

// Clones the rows from first to last, both included, into a new document that the caller owns; a
// null end means that end of the worksheet. The ends must be in list order: with first at row 3
// and last at row 1, the walk stops at row 1 before copying starts, and the copy is empty.
EZettelDocument* EZettelDocument::Copy(KitThing* first, KitThing* last, bool selectionOnly) {
    auto* copy = new EZettelDocument();
    copy->ownsRows = 1;
    if (rowCount == 0) return copy;
    if (!first) first = Row(0);
    if (!last) last = Row(rowCount - 1);
    bool copying = false;
    QDListIterator it(&rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        if (row == first) copying = true;
        if (copying) {
            MathWindowQD* w = GetMathWindow(row);
            // With selectionOnly, a row passes only if it has a math window with a selection,
            // which is why w can be used without a check further down.
            if (!selectionOnly || (w && w->hasSelection)) {
                KitThing* clone = CloneDocumentObject(row, true, kPasteMemory);
                if (!clone) {
                    delete copy;
                    return nullptr;
                }
                // A partly selected row is cloned whole and then cut down to the selected part.
                // The part is read from the source row's window, since the clone has already been
                // unselected.
                if (selectionOnly && !w->IsSelectAll()) {
                    CLinearMathObject part = w->selection.SubObject();
                    if (MathWindowQD* cw = GetMathWindow(clone); cw && part.IsValidObject())
                        cw->SetMathObject(CLinearMathObject(part->Clone()), true);
                }
                copy->Append(clone);
            }
        }
        // Tested after the copying so that last itself is included, and so that first equal to
        // last gives one row.
        if (row == last) break;
    }
    return copy;
}

// ---- pastes -------------------------------------------------------------------------

bool EZettelDocument::Paste(EZettelDocument* source, EZettelModuleWindow* window, KitThing* after) {
    // Nothing to paste counts as success. False means that some rows were left out; those inserted
    // before that stay. The source keeps its rows, as only clones go into the window.
    if (!source || !window || source->RowCount() == 0) return true;
    bool all = true;
    KitThing* last = nullptr;
    beginPaste(window);
    QDListIterator it(&source->rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        KitThing* copy = rowCount > kMaxRows - 1 ? nullptr : CloneDocumentObject(row, true, kPasteMemory);
        if (!copy) {
            all = false;
            break;
        }
        if (!EZettelModuleWindow::IsContainerWindow(copy)) {
            // A strip's caption copied as a text row stands where the
            // worksheet's rows stand, not where the caption stood.
            const KitRect box = window->DefaultObjectBox();
            KitRect r = copy->fullRect;
            // Shifts the row sideways at constant width: with box.left 4 and a row from 20 to 120,
            // right becomes 120 + 4 - 20 = 104 and left becomes 4. Right must be set first,
            // because it needs the old left.
            if (r.left != box.left) {
                r.right = static_cast<short>(r.right + box.left - r.left);
                r.left = box.left;
                copy->Resize(r);
            }
        }
        window->InsertAfter(after, copy, false, true);
        // Moving the insertion point to the new row keeps the source order; with a fixed point the
        // rows would end up reversed.
        after = last = copy;
    }
    afterPaste(window, last);
    return all;
}

bool EZettelDocument::Paste(QDString& text, EZettelModuleWindow* window, KitThing* after) {
    if (!window || text.IsEmpty()) return true;
    // The lines: a break is NUL, LF or CR, and CR LF or LF CR is one break;
    // a break at the very end starts no further line.
    std::vector<QDString> lines;
    const auto* p = reinterpret_cast<const unsigned char*>(text.Text());
    const auto* end = p + text.ByteLength();
    while (p < end) {
        // Double-byte characters are stepped over whole, so a trail byte is not taken for a break,
        // and the test against end keeps a cut-off lead byte from stepping past the text. "a", CR,
        // LF, LF, "b" gives "a", an empty line and "b".
        const unsigned char* start = p;
        while (p < end && !isLineEnd(*p)) p += KitTextThing::IsMBCSChar(*p) && p + 1 < end ? 2 : 1;
        lines.emplace_back(std::string(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start)).c_str());
        if (p >= end) break;
        const unsigned char c = *p++;
        if (p < end && ((c == 13 && *p == 10) || (c == 10 && *p == 13))) ++p;
    }
    bool all = true;
    KitThing* last = nullptr;
    beginPaste(window);
    for (const QDString& line : lines) {
        // Memory is checked only when the row count is a multiple of four: starting from 6 rows,
        // the first check comes at 8.
        if (rowCount > kMaxRows - 1 || (rowCount % 4 == 0 && !window->InsertMemoryCheck(false))) {
            all = false;
            break;
        }
        KitThing* row = pastedTextRow(window, CLinearMathObject(new StringMathObject(line, 1, 0, 0)));
        if (!row) {
            all = false;
            break;
        }
        window->InsertAfter(after, row, false, true);
        after = last = row;
    }
    afterPaste(window, last);
    return all;
}

// Takes the first paragraph off rest and returns it. After the last one rest is invalid, so the
// next call returns an invalid object, which ends the caller's loop. Kinds other than the two
// tested below come back whole.
CLinearMathObject PopParagraph(CLinearMathObject& rest) {
    CLinearMathObject paragraph = rest;
    if (!rest.IsValidObject()) return paragraph;
    const int kind = rest->Type();
    if (kind == LinearMathObject::KindVectoredRow || kind == LinearMathObject::KindMultiLineText) {
        auto* row = static_cast<VectoredCompoundLinearMathObject*>(rest.Get());
        const int length = row->m_length;
        // The index lies just past the carriage return. For "ab", CR, "cd" it is 3 of 5: the
        // paragraph is 0 to 2 and the rest 3 to 5. For "ab", CR it equals the length, so only the
        // last character shows that there is a break to drop.
        const int i = row->GetLineBreakIndex();
        // The carriage return that ends the paragraph is dropped; without
        // one the paragraph is the whole object.
        const bool broken = i < length || rest->GetLastChar() == LinearMathObject::kLineBreak;
        if (i > 0) paragraph = row->GetSubObject(SCInterval{0, static_cast<short>(broken ? i - 1 : i)});
        rest = i < length ? row->GetSubObject(SCInterval{static_cast<short>(i), static_cast<short>(length)})
                          : CLinearMathObject();
        return paragraph;
    }
    rest = CLinearMathObject();
    return paragraph;
}

// Uses up the caller's object, paragraph by paragraph. A refused row makes the answer false, but
// the following paragraphs are still tried.
bool EZettelDocument::Paste(CLinearMathObject& object, EZettelModuleWindow* window, KitThing* after) {
    if (!window || !object.IsValidObject() || object->m_length == 0) return true;
    bool all = true;
    KitThing* last = nullptr;
    beginPaste(window);
    for (CLinearMathObject paragraph = PopParagraph(object); paragraph.IsValidObject() && rowCount <= kMaxRows - 1;
         paragraph = PopParagraph(object)) {
        KitThing* row = pastedTextRow(window, paragraph);
        if (!row) {
            all = false;
        } else {
            window->InsertAfter(after, row, false, true);
            after = last = row;
        }
    }
    afterPaste(window, last);
    return all;
}

// ---- renderings ------------------------------------------------------------------

void EZettelDocument::AsString(QDString& text) {
    std::string out(text.Text() ? text.Text() : "");
    QDListIterator it(&rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        MathWindowQD* w = GetMathWindow(row);
        if (!w) continue;
        // The separator depends on the text so far, not on the row: rows "", "a", "b" give "a" and
        // "b" on two lines, while an empty row after "a" keeps its blank line. Text passed in by
        // the caller stays in front.
        if (!out.empty()) out += "\n";
        out += w->GetRawText(false).Text();
    }
    text = QDString(out.c_str());
}

// Gives a clone of the first row's content only; the caller's object is left unchanged when there
// is none.
void EZettelDocument::AsMathInput(CLinearMathObject& object) {
    if (rowCount == 0) return;
    MathWindowQD* w = GetMathWindow(Row(0));
    if (w && w->content.IsValidObject()) object = CLinearMathObject(w->content->Clone());
}

void EZettelDocument::AsMultilineMathInput(CLinearMathObject& object) {
    object = CLinearMathObject();
    QDListIterator it(&rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        MathWindowQD* w = GetMathWindow(row);
        // Empty rows are skipped, so they leave no blank line here, unlike in AsString.
        if (!w || !w->content.IsValidObject() || w->content->m_length == 0) continue;
        CLinearMathObject clone(w->content->Clone());
        if (!object.IsValidObject()) {
            object = clone;
            continue;
        }
        CursorLocation at(object, object->m_length);
        object = object->InsertText(at, "\r");
        // The location is built anew because InsertText returned a new object and the end has
        // moved past the carriage return.
        at = CursorLocation(object, object->m_length);
        object = object->Insert(at, clone);
    }
    if (object.IsValidObject()) {
        CursorLocation at(object, 0);
        object = object->UnwrapLines(at);
    }
}
