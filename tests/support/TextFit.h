// Whether the texts a window shows fit their places, by the toolkit's own
// text widths: every visible one-line text (a label, button, radio or check
// box, tab or list entry) is no wider than its widget's client area. Boxes
// that wrap their text and texts of several lines are left out. Guards the
// translated texts, which run longer than the English.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitTitle.h"

namespace textfit {

inline std::string RectText(const KitRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The one-line text of t, or null when it has none or wraps.
inline const char* OneLineText(KitThing* t) {
    if (dynamic_cast<KitTextBox*>(t)) return nullptr;
    auto* thing = dynamic_cast<KitTextThing*>(t);
    const char* text = thing ? thing->GetText() : nullptr;
    return text && *text && !std::strchr(text, '\r') ? text : nullptr;
}

// A list's entry shows within the list, whatever its own width.
inline short Room(KitThing* t) {
    short room = static_cast<short>(t->clientRect.right - t->clientRect.left + 1);
    auto* list = dynamic_cast<KitList*>(t->parent);
    if (list && list->IsEntry(t))
        room = std::min(room, static_cast<short>(list->clientRect.right - list->clientRect.left - 3));
    return room;
}

// "where "text" (rect) is cut" for each visible text below root that does
// not fit; a list's entries count whether scrolled into view or not.
inline void CutTexts(KitThing* root, const std::string& where, std::vector<std::string>& faults) {
    for (KitThing* t = root->first; t; t = t->next) {
        const bool entry = dynamic_cast<KitList*>(root) && static_cast<KitList*>(root)->IsEntry(t);
        if (!t->IsVisible() && !entry) continue;
        const char* text = OneLineText(t);
        if (text && KitTextThing::TextWidth(text, dynamic_cast<KitTextThing*>(t)->font) > Room(t))
            faults.push_back(where + " \"" + text + "\" " + RectText(t->clientRect) + " is cut");
        CutTexts(t, where, faults);
    }
}

// "where "text" (rect) runs past the frame" for each visible text of a
// dialog outside its client area (a list's lines scroll and are left out),
// and the dialog itself when it leaves the screen.
inline void PastTheFrame(KitThing* dialog, KitThing* parent, const std::string& where,
                         std::vector<std::string>& faults) {
    for (KitThing* t = parent->first; t; t = t->next) {
        if (!t->IsVisible()) continue;
        // The title stands in the frame itself.
        if (dynamic_cast<KitTitle*>(t)) continue;
        if (const char* text = OneLineText(t); text && !dialog->clientRect.Contains(t->fullRect))
            faults.push_back(where + " \"" + text + "\" " + RectText(t->fullRect) + " runs past the frame");
        if (!dynamic_cast<KitList*>(t)) PastTheFrame(dialog, t, where, faults);
    }
}

inline void PastTheFrame(KitThing* dialog, const std::string& where, std::vector<std::string>& faults) {
    if (KitThing* screen = KitThing::Presentation(); screen && !screen->fullRect.Contains(dialog->fullRect))
        faults.push_back(where + " " + RectText(dialog->fullRect) + " leaves the screen");
    PastTheFrame(dialog, dialog, where, faults);
}

} // namespace textfit
