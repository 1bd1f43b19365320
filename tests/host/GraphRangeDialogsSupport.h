// The range and View Window dialogs of the graph family as a desktop test
// reads them from the running calculator (each read while it is parked):
// which dialog is up, its labels and field texts in reading order with the
// labels' places on the LCD, the titles of its menu bar; and the centres of
// the active window's tool buttons and the dialog's buttons to tap.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetProbe.h"
#include "apps/graph-app/InputDialog.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/graph-app/LineEdit.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace rangedialogs {

using namespace widgetprobe;

enum class DialogKind { None, TableRange, TwoValues, ViewWindow };

struct DialogView {
    DialogKind kind = DialogKind::None;
    std::vector<std::string> labels;   // top to bottom, then left to right; no colons
    std::vector<KitRect> labelRects;  // those wholly inside their scrolled client
    std::vector<std::string> fields;   // top to bottom
    std::vector<std::string> menus;    // menu bar titles
    int focusedField = -1;
};

inline KitThing* ShownDialog(DialogKind* kind) {
    KitThing* found = nullptr;
    *kind = DialogKind::None;
    if (!KitThing::Presentation()) return nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (!t->IsVisible()) return false;
        if (dynamic_cast<InputRangeDialog*>(t)) *kind = DialogKind::TableRange;
        else if (dynamic_cast<InputDialog*>(t)) *kind = DialogKind::TwoValues;
        else if (dynamic_cast<ViewWindowDialog_*>(t)) *kind = DialogKind::ViewWindow;
        else return false;
        found = t;
        return true;
    });
    return found;
}

inline DialogView ReadDialog() {
    DialogView v;
    Parked([&] {
        KitThing* dialog = ShownDialog(&v.kind);
        if (!dialog) return;
        struct Item {
            KitRect r;
            std::string text;
            bool field;
            bool focused;
            bool inside;
        };
        auto inside = [](KitThing* t) {
            const KitRect& p = t->parent->clientRect;
            return t->fullRect.top >= p.top && t->fullRect.bottom <= p.bottom;
        };
        std::vector<Item> items;
        KitThing* input = KitThing::Presentation()->inputThing;
        Walk(dialog->first, [&](KitThing* t) {
            if (!t->IsVisible()) return false;
            if (auto* f = dynamic_cast<LineEdit*>(t)) items.push_back({t->fullRect, f->GetText() ? f->GetText() : "", true, t == input, inside(t)});
            else if (auto* p = dynamic_cast<KitPrompt*>(t)) items.push_back({t->fullRect, p->GetText() ? p->GetText() : "", false, false, inside(t)});
            else if (auto* bar = dynamic_cast<KitMenuBar*>(t))
                for (KitThing* b = bar->first; b; b = b->next)
                    if (auto* menu = dynamic_cast<KitMenuButton*>(b)) v.menus.push_back(menu->GetText() ? menu->GetText() : "");
            return false;
        });
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.r.top != b.r.top ? a.r.top < b.r.top : a.r.left < b.r.left;
        });
        for (const Item& i : items) {
            if (i.field) {
                if (i.focused) v.focusedField = static_cast<int>(v.fields.size());
                v.fields.push_back(i.text);
            } else if (i.text != ":") {
                v.labels.push_back(i.text);
                if (i.inside) v.labelRects.push_back(i.r);
            }
        }
    });
    return v;
}

// The module type of the frame's active window; 0 without one.
inline int ActiveType() {
    int type = 0;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        if (QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr) type = active->ModuleType();
    });
    return type;
}

// A visible widget with the id on the toolbar of the frame's active window.
inline bool ToolCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
        if (!active || !active->uiWindow) return;
        found = Walk(active->uiWindow->first, [&](KitThing* t) {
            if (t->id != id || !t->IsVisible()) return false;
            *centre = Centre(t);
            return true;
        });
    });
    return found;
}

// A visible widget with the id inside the dialog shown.
inline bool DialogButtonCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        DialogKind kind;
        KitThing* dialog = ShownDialog(&kind);
        if (!dialog) return;
        found = Walk(dialog->first, [&](KitThing* t) {
            if (t->id != id || !t->IsVisible()) return false;
            *centre = Centre(t);
            return true;
        });
    });
    return found;
}

} // namespace rangedialogs
