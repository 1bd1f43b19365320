// Hot-link rows, which show a value that stays linked to data elsewhere,
// and the worksheet's rich-text output for printing and the clipboard.
#include <string>

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelUndo.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/RTFHandler.h"

namespace {

LinkableMathWindow* linkWindowOf(KitThing* row) {
    auto* hot = dynamic_cast<EZettelHotlinkWindowQD*>(row);
    return hot ? dynamic_cast<LinkableMathWindow*>(hot->GetMathWindow()) : nullptr;
}

void purgeFor(KitThing* a, KitThing* b) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        if (a) q->Purge(a);
        if (b) q->Purge(b);
    }
}

// A copy of the row drawn as a picture, at the row's own alignment; the
// handler takes the copy.
void addRowPicture(RTFHandler& handler, KitThing* copy, bool right) {
    if (!copy) return;
    if (right)
        handler.AddRightAlignment();
    else
        handler.AddLeftAlignment();
    handler.ResizeToPrintableWidth(copy);
    purgeFor(EZettelModuleWindow::GetMathWindow(copy), copy);
    handler.AddKitThing(copy);
}

// One display line of a text row: a picture when printing, its formatted
// text for the clipboard.
void addTextLine(RTFHandler& handler, EZettelTextWindowQD* line) {
    if (handler.StripsAsPictures()) {
        addRowPicture(handler, line->Clone(), false);
        return;
    }
    MathWindowQD* w = line->GetMathWindow();
    handler.AddLeftAlignment();
    handler.AddFormattedText(w ? w->GetRawText(false).Text() : "");
}

} // namespace

// ---- hot links ----------------------------------------------------------------------

void EZettelModuleWindow::UpdateHotlink(KitThing* row, bool undo) {
    if (!row || row->type != EZettelDocument::KindHotLink) return;
    auto* hot = static_cast<EZettelHotlinkWindowQD*>(row);
    LinkableMathWindow* link = linkWindowOf(row);
    // An invalid link is not confirmed: nothing changes, nothing to undo.
    if (!link || !ValidateMathWindow(link, true, false)) return;
    if (undo) AddUndo(new EZettelUndoHotlink(this, hot));
    link->UpdateLinkExpression();
    link->UnSelectAll();
    if (EZettelDocument* doc = Document()) doc->OnChangedData(this);
    EnsureTextAtBottom();
    // Set again, so that the row shows the confirmed link.
    if (link->content.IsValidObject()) link->SetMathObject(CLinearMathObject(link->content->Clone()), true);
    hot->ResizeToFit();
    SetFocus(row, true);
}

void EZettelModuleWindow::OnDataChanged() {
    bool resized = false;
    QDList* list = GetExpressionList();
    if (!list) return;
    QDListIterator it(list);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        LinkableMathWindow* link = linkWindowOf(row);
        if (!link) continue;
        const short height = static_cast<short>(row->fullRect.bottom - row->fullRect.top);
        link->UpdateMathWindow();
        static_cast<EZettelHotlinkWindowQD*>(row)->ResizeToFit();
        if (row->fullRect.bottom - row->fullRect.top != height) resized = true;
    }
    if (resized) {
        PositionChildren(true, false, 0);
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    }
    if (IsVisible()) Draw();
}

// ---- rich-text output ---------------------------------------------------------------------

int EZettelModuleWindow::OutputToRTF(RTFHandler& handler) {
    QDList* list = GetExpressionList();
    if (!list || RowCount() == 0) return 1;
    std::vector<KitThing*> rows;
    QDListIterator it(list);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) rows.push_back(row);
    for (KitThing* row : rows) {
        switch (row->type) {
        case EZettelDocument::KindMath: {
            auto* math = static_cast<EZettelMathWindowQD*>(row);
            addRowPicture(handler, math->Clone(), math->MathStyleOf() == EZettelMathWindowQD::StyleResult);
            break;
        }
        case EZettelDocument::KindText:
            AddTextMathWindowLines(handler, static_cast<EZettelTextWindowQD*>(row));
            break;
        case EZettelDocument::KindHotLink:
            addRowPicture(handler, static_cast<EZettelHotlinkWindowQD*>(row)->Clone(), false);
            break;
        case EZettelDocument::KindStrip: {
            auto* strip = static_cast<EZettelContainer*>(row);
            handler.AddLeftAlignment();
            if (handler.StripsAsPictures()) {
                // A fresh strip of the same type with the title alone.
                if (EZettelContainer* copy = EZettelContainer::Factory(strip->StoredModuleType())) {
                    copy->SetMathObject(strip->MathObject());
                    // An open strip's pressed module button is no part of the page.
                    copy->SetSelected(false);
                    copy->Resize(strip->fullRect);
                    handler.ResizeToPrintableWidth(copy);
                    handler.AddKitThing(copy);
                }
            } else {
                MathWindowQD* title = strip->GetMathWindow();
                std::string text = "<Container>";
                if (title) text += title->GetRawText(false).Text();
                handler.AddFormattedText(text);
            }
            break;
        }
        default:
            break;
        }
        // Drawing may have borrowed the row: it stays this window's.
        if (row->parent != this) Add(row, 0);
    }
    return 1;
}

void EZettelModuleWindow::AddTextMathWindowLines(RTFHandler& handler, EZettelTextWindowQD* row) {
    if (!row) return;
    EZettelTextWindowQD* copy = row->Clone();
    MathWindowQD* cw = copy ? copy->GetMathWindow() : nullptr;
    if (!cw || !cw->content.IsValidObject()) {
        delete copy;
        return;
    }
    if (handler.PrintableWidth()) handler.ResizeToPrintableWidth(copy);
    cw->ReWrap();
    cw->SetCursorLocationToTextIndex(0, true);

    // The row for a display line of its own, made when the text has more
    // than one: most rows are one line, written from the copy itself.
    EZettelTextWindowQD* line = nullptr;
    MathWindowQD* lw = nullptr;
    auto writeLine = [&](const CLinearMathObject& part) {
        if (!line) {
            line = new EZettelTextWindowQD(row->fullRect, 0, 0);
            if (handler.PrintableWidth()) handler.ResizeToPrintableWidth(line);
            lw = line->GetMathWindow();
            lw->id = EZettelDocument::TextRowMathId;
        }
        lw->SetMathObject(CLinearMathObject(part->Clone()), true);
        line->ResizeToFit();
        addTextLine(handler, line);
    };
    // Each display line becomes a block of its own. The rest shrinks every
    // pass; the bound only guards against a split that does not.
    for (int pass = 0; pass <= cw->content->m_length + 1; ++pass) {
        CLinearMathObject before, current, after;
        if (!cw->SplitSelectionIntoLines(before, current, after, false)) {
            if (cw->content.IsValidObject()) {
                copy->ResizeToFit();
                addTextLine(handler, copy);
            }
            break;
        }
        if (before.IsValidObject()) writeLine(before);
        if (current.IsValidObject()) writeLine(current);
        purgeFor(cw, lw);
        if (!after.IsValidObject()) break;
        cw->SetMathObject(after, true);
        cw->SetCursorLocationToTextIndex(0, true);
    }
    purgeFor(cw, lw);
    delete copy;
    delete line;
}
