// What a user sees of a calculator dialog, message box or popup: its
// labels, buttons and fields (read while the calculator is parked), and the
// faults a user would meet on the LCD: a part outside the dialog or the
// screen, a part that leaves no ink inside its own rectangle, a label
// without text.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

#include <string>
#include <typeinfo>
#include <vector>

#include "apps/storage/ValLineControl.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDComboBox.h"

namespace dialogprobe {

enum class Kind { Label, Button, Field };

struct Part {
    Kind kind;
    std::string name;  // the class, and the text when it has one
    std::string text;
    bool hasText = false;
    KitRect rect;  // what of it is shown
    bool cut = false;  // cut by the edge of a scrolling parent
    // An empty, read-only math field drawn without a box (the file
    // dialog's name row where no name is asked for), or a greyed button:
    // nothing to ink dark.
    bool blank = false;
};

inline const char* KindName(Kind k) { return k == Kind::Label ? "label" : k == Kind::Button ? "button" : "field"; }

// Fields and buttons count whole; a label is text shown for itself.
inline bool KindOf(KitThing* t, Kind* kind) {
    if (dynamic_cast<KitEditBox*>(t) || dynamic_cast<KitString*>(t) || dynamic_cast<MathWindowQD*>(t) ||
        dynamic_cast<KitComboBox*>(t) || dynamic_cast<QDComboBox*>(t)) {
        *kind = Kind::Field;
        return true;
    }
    if (dynamic_cast<KitButton*>(t)) {
        *kind = Kind::Button;
        return true;
    }
    if (dynamic_cast<KitPrompt*>(t) || dynamic_cast<KitTextBox*>(t) || dynamic_cast<KitTitle*>(t)) {
        *kind = Kind::Label;
        return true;
    }
    return false;
}

// Whether the parent scrolls its children: a list, or a window with a
// scroll bar.
inline bool Scrolls(KitThing* parent) {
    if (dynamic_cast<KitList*>(parent)) return true;
    auto* w = dynamic_cast<KitWindow*>(parent);
    return w && (w->vScroll || w->hScroll);
}

inline KitRect Common(const KitRect& a, const KitRect& b) {
    return KitRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
}

inline void Collect(KitThing* parent, std::vector<Part>& parts) {
    for (KitThing* t = parent->first; t; t = t->next) {
        // Scroll bars are no part of what the dialog holds.
        if (!t->IsVisible() || dynamic_cast<KitScrollBar*>(t)) continue;
        KitRect shown = t->fullRect;
        // What a scrolling parent shows of a child: nothing of one scrolled
        // out, the visible band of one cut by its edge.
        bool cut = false;
        if (Scrolls(parent) && !shown.IsEmpty()) {
            if (!shown.Overlap(parent->clientRect)) continue;
            cut = !parent->clientRect.Contains(shown);
            shown = Common(shown, parent->clientRect);
        }
        Kind kind;
        if (!KindOf(t, &kind)) {
            Collect(t, parts);
            continue;
        }
        Part p{kind, typeid(*t).name(), "", false, shown, cut};
        // A row of a list with nothing to show (the variable manager's
        // lines below its last folder or variable).
        if (auto* line = dynamic_cast<ValLineControl*>(t))
            p.blank = !line->folderRecord && !line->variableRecord;
        // A greyed button is drawn light on purpose.
        if (auto* button = dynamic_cast<KitButton*>(t); button && !button->IsEnabled()) p.blank = true;
        if (auto* math = dynamic_cast<MathWindowQD*>(t))
            p.blank = math->IsReadOnly() && !(math->flags & MathWindowQD::FlagBoxDisplay) &&
                      math->GetRawText(false).IsEmpty();
        if (auto* text = dynamic_cast<KitTextThing*>(t)) {
            p.hasText = text->GetText() && *text->GetText();
            if (p.hasText) p.text = text->GetText();
        }
        if (!p.text.empty()) p.name += " \"" + p.text + "\"";
        parts.push_back(p);
    }
}

// The shown parts of dialog (call while the calculator is parked).
inline std::vector<Part> Parts(KitThing* dialog) {
    std::vector<Part> parts;
    if (dialog) Collect(dialog, parts);
    return parts;
}

// Pixels darker than a light-grey frame: text, lines, marks.
inline int Ink(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x)
            n += QColor(lcd.pixel(x, y)).lightness() < 160 ? 1 : 0;
    return n;
}

// Pixels inside r that differ between two LCD images.
inline int Changed(const QImage& a, const QImage& b, const KitRect& r) {
    if (a.size() != b.size()) return 1;
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, a.height() - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, a.width() - 1); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// The faults of the parts as they stand in the dialog's rectangle, on a
// screen of that size and on this LCD image; empty when a user sees every
// part.
inline std::vector<std::string> Faults(const std::vector<Part>& parts, const KitRect& dialog, const KitRect& screen,
                                       const QImage& lcd) {
    std::vector<std::string> faults;
    if (parts.empty()) faults.push_back("the dialog shows nothing");
    auto rect = [](const KitRect& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")";
    };
    for (const Part& p : parts) {
        const std::string what = std::string(KindName(p.kind)) + " " + p.name + " " + rect(p.rect);
        if (p.rect.IsEmpty()) {
            faults.push_back(what + " has no room" + (p.kind == Kind::Label && !p.hasText ? " and no text" : ""));
            continue;
        }
        if (!dialog.Contains(p.rect)) faults.push_back(what + " lies outside the dialog " + rect(dialog));
        if (!screen.Contains(p.rect)) faults.push_back(what + " lies outside the screen");
        if (p.kind == Kind::Label && !p.hasText) faults.push_back(what + " has no text");
        // A band cut from a field may hold only its margin.
        if (!p.cut && !p.blank && Ink(lcd, p.rect) == 0) faults.push_back(what + " draws nothing");
    }
    return faults;
}

} // namespace dialogprobe
