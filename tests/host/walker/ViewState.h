// What the screen shows of the user's place in an application rather than
// of its settings: the caret or a marked text, a line slid sideways to
// show its end (its left arrow shown), the list editor's cell that shows
// the input mark while its edit line has the focus, eZettel's Bold
// button while it shows the style chosen for the text typed next at the
// caret (the caret's choice, forgotten as its place is) or is greyed for a
// math row, and its row kind and Standard/Decimal buttons, which show the
// caret's row. An application
// opened again starts at its own place: these parts of the picture are no
// setting drawn differently.
#pragma once

#include <cstring>
#include <vector>

#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/statistics/ListEditorWindow.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace viewstate {

// The cells showing the input mark among these and their children.
inline void InputMarks(KitThing* t, std::vector<KitRect>& out) {
    for (; t; t = t->next) {
        if (!t->IsVisible()) continue;
        if (auto* cell = dynamic_cast<KitPrompt*>(t); cell && cell->GetText() && std::strcmp(cell->GetText(), ">") == 0)
            out.push_back(t->fullRect);
        InputMarks(t->first, out);
    }
}

// The places of the caret and of the lines slid sideways (call while the
// calculator is parked).
inline std::vector<KitRect> PlaceRects() {
    std::vector<KitRect> out;
    if (KitInputCursor* caret = KitInputCursor::mpCurrentCursorInstance; caret && caret->active)
        out.push_back(caret->cursorRect);
    std::vector<KitThing*> todo;
    if (KitThing::Presentation()) todo.push_back(KitThing::Presentation()->first);
    bool pendingStyle = false;
    std::vector<KitRect> boldButtons;
    while (!todo.empty()) {
        KitThing* t = todo.back();
        todo.pop_back();
        for (; t; t = t->next) {
            if (!t->IsVisible()) continue;
            if (auto* math = dynamic_cast<MathWindowQD*>(t); math && math->PendingFormat() != 0) pendingStyle = true;
            if (auto* math = dynamic_cast<MathWindowQD*>(t); math && math->hasSelection) out.push_back(t->fullRect);
            if (auto* field = dynamic_cast<KitString*>(t); field && field->GetMarkedStatus() != 0)
                out.push_back(t->fullRect);
            if (auto* notes = dynamic_cast<EZettelModuleWindow*>(t)) {
                if (notes->boldButton) boldButtons.push_back(notes->boldButton->fullRect);
                // The row kind and the Standard/Decimal buttons show the
                // caret's row; a math row also greys the Bold button.
                for (QDMultiButton* row : {notes->textMathButton, notes->decimalButton})
                    if (row) out.push_back(row->fullRect);
                if (notes->boldButton && !notes->boldButton->IsEnabled()) pendingStyle = true;
            }
            if (auto* line = dynamic_cast<TabArrowMathWindowQD*>(t); line && line->leftArrow) out.push_back(t->fullRect);
            if (auto* lists = dynamic_cast<ListEditorWindow*>(t); lists && lists->NowInputtingElementDisplay(-1, -1))
                InputMarks(t->first, out);
            if (t->first) todo.push_back(t->first);
        }
    }
    if (pendingStyle) out.insert(out.end(), boldButtons.begin(), boldButtons.end());
    return out;
}

} // namespace viewstate
