// The range and View Window dialogs of the graph family as a desktop test
// reads them from the running calculator (each read while it is parked):
// which dialog is up, its labels and field texts in reading order with the
// labels' places on the LCD, the titles of its menu bar; the centres of the
// active window's tool buttons, drop-down parts and the dialog's buttons to
// tap; and a fixture that taps, picks and types as a user does.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "GraphTableHostSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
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
            } else if (i.text != ":" && i.text != " : ") {
                v.labels.push_back(i.text);
                if (i.inside) v.labelRects.push_back(i.r);
            }
        }
    });
    return v;
}

// The frame's active window and its toolbar (call while parked).
inline QDModuleWindow* ActiveWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame ? frame->ActiveWindow() : nullptr;
}
inline KitThing* ActiveToolbar() {
    QDModuleWindow* active = ActiveWindow();
    return active ? active->uiWindow : nullptr;
}

// The module type of the frame's active window; 0 without one.
inline int ActiveType() {
    int type = 0;
    Parked([&] {
        if (QDModuleWindow* active = ActiveWindow()) type = active->ModuleType();
    });
    return type;
}

// The centre of a visible widget with the id below root (call while parked).
inline bool IdCentreBelow(KitThing* root, unsigned short id, KitPoint* centre) {
    return root && Walk(root->first, [&](KitThing* t) {
        if (t->id != id || !t->IsVisible()) return false;
        *centre = Centre(t);
        return true;
    });
}

// A visible widget with the id on the toolbar of the frame's active window.
inline bool ToolCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] { found = IdCentreBelow(ActiveToolbar(), id, centre); });
    return found;
}

// A visible widget with the id inside the dialog shown.
inline bool DialogButtonCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        DialogKind kind;
        found = IdCentreBelow(ShownDialog(&kind), id, centre);
    });
    return found;
}

// A visible menu title or menu item showing exactly text.
inline bool MenuCentre(const char* text, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            auto* item = dynamic_cast<KitMenuButton*>(t);
            return item && item->GetText() && std::string(item->GetText()) == text;
        },
        centre);
}

// The drop-down on the active window's toolbar that lists item: with
// open false the centre of its arrow, with open true (its palette open) the
// centre of the palette's cell index.
inline bool DropDownCentre(unsigned short item, bool open, int index, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        KitThing* toolbar = ActiveToolbar();
        if (!toolbar) return;
        Walk(toolbar->first, [&](KitThing* t) {
            auto* button = dynamic_cast<QDDropDownButton*>(t);
            if (!button || !button->IsVisible() || button->GetIndex(static_cast<short>(item)) < 0) return false;
            KitRect cell;
            if (!open) {
                *centre = Centre(button->arrowButton);
                found = true;
            } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                *centre = Centre(cell);
                found = true;
            }
            return true;
        });
    });
    return found;
}

class ToolbarProgram : public graphtablehost::GraphTableProgram {
protected:
    void Key(int key, const char* text) { ASSERT_NO_FATAL_FAILURE(type(key, text)); }
    void Exe() { Key(Qt::Key_Return, "\r"); }
    // Types text (digits, "." and "-") into the focused field, then EXE.
    void Enter(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c[2] = {*p, 0};
            const int key = *p == '.' ? Qt::Key_Period : *p == '-' ? Qt::Key_Minus : Qt::Key_0 + (*p - '0');
            Key(key, c);
        }
        Exe();
    }
    void Idle() { ASSERT_TRUE(hosttest::WaitWithEvents([] { return IsInKitIdleFunction() == 1; })); }
    // A tap, and the frame it draws: the calculator has taken it before the
    // next step looks or types.
    void TapAndSettle(KitPoint p) {
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        hosttest::WaitWithEvents([&] { return frames() > before && IsInKitIdleFunction() == 1; }, 3000);
    }
    // Waits until the frame's active window has the module type.
    void WaitForActive(int type) {
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ActiveType() == type; }))
            << "active window " << ActiveType() << ", not " << type;
    }
    // Taps the tool button id on the active window's toolbar, turning to
    // the toolbar's second pane first when the button lies there.
    void TapTool(unsigned short id) {
        KitPoint p;
        ASSERT_NO_FATAL_FAILURE(Idle());
        if (!ToolCentre(id, &p)) {
            KitPoint turn;
            ASSERT_TRUE(ToolCentre(QDTabbedWindow::TabButtonId, &turn)) << "no tool " << id;
            ASSERT_NO_FATAL_FAILURE(TapAndSettle(turn));
        }
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ToolCentre(id, &p); }))
            << "no tool " << id;
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
    }
    // Opens the palette of the drop-down that lists item with a tap on its
    // arrow, then taps the palette's cell index.
    void PickFromDropDown(unsigned short item, int index) {
        KitPoint p;
        ASSERT_NO_FATAL_FAILURE(Idle());
        ASSERT_TRUE(DropDownCentre(item, false, 0, &p)) << "no drop-down with " << item;
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
        ASSERT_TRUE(hosttest::WaitWithEvents(
            [&] { return IsInKitIdleFunction() == 1 && DropDownCentre(item, true, index, &p); }))
            << "the palette of " << item << " did not open";
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
    }
    // Taps a button of the dialog shown.
    void TapDialog(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(hosttest::WaitWithEvents(
            [&] { return IsInKitIdleFunction() == 1 && DialogButtonCentre(id, &p); }))
            << "no dialog button " << id;
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && MenuCentre(text, &p); }))
            << text;

        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
    }
    // The set-up menu's View Window item.
    void SetupViewWindow() {
        ASSERT_NO_FATAL_FAILURE(Pick("\xEE\xA0"));
        ASSERT_NO_FATAL_FAILURE(Pick("View Window"));
    }
    DialogView WaitForDialog(DialogKind kind) {
        DialogView d;
        EXPECT_TRUE(hosttest::WaitWithEvents([&] {
            d = ReadDialog();
            return IsInKitIdleFunction() == 1 && d.kind == kind;
        })) << "dialog " << static_cast<int>(kind) << " not shown; shown " << static_cast<int>(d.kind);
        return d;
    }
    void WaitForNoDialog() {
        ASSERT_TRUE(hosttest::WaitWithEvents(
            [] { return IsInKitIdleFunction() == 1 && ReadDialog().kind == DialogKind::None; }));
    }
    // The View Window dialog shown: its rows labelled, its menus titled,
    // the labels in view on the LCD; then Cancel. By default the 2D form.
    void CheckViewWindowAndCancel(const char* where,
                                  const std::vector<std::string>& rows = {"xmin", "max", "scale", "dot", "ymin",
                                                                          "max", "scale", "dot", "t\xED\x6Emin",
                                                                          "max", "step"},
                                  const std::vector<std::string>& menus = {"Memory", "File"}) {
        DialogView d = WaitForDialog(DialogKind::ViewWindow);
        EXPECT_EQ(d.labels, rows) << where;
        EXPECT_EQ(d.menus, menus) << where;
        EXPECT_GE(d.labelRects.size(), 5u) << where;
        const QImage shown = lcd();
        for (size_t i = 0; i < d.labelRects.size(); ++i)
            EXPECT_GT(DarkPixels(shown, d.labelRects[i]), 0) << where << ": label " << i << " not on the LCD";
        ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    }
};

} // namespace rangedialogs
