// What a user sees of a calculator dialog, message box or popup: its
// labels, buttons and fields (read while the calculator is parked), and the
// faults a user would meet on the LCD: a part outside the dialog or the
// screen, a part that leaves no ink inside its own rectangle, a label
// without text.
#pragma once

#include <QColor>
#include <QImage>

#include <string>
#include <typeinfo>
#include <vector>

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
#include "toolkit/widgets/QDComboBox.h"

namespace dialogprobe {

enum class Kind { Label, Button, Field };

struct Part {
    Kind kind;
    std::string name;  // the class, and the text when it has one
    std::string text;
    bool hasText = false;
    KitRect rect;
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

inline void Collect(KitThing* parent, std::vector<Part>& parts) {
    for (KitThing* t = parent->first; t; t = t->next) {
        if (!t->IsVisible()) continue;
        // An entry scrolled out of its list is not shown.
        if (dynamic_cast<KitList*>(parent) && !t->fullRect.Overlap(parent->clientRect)) continue;
        Kind kind;
        if (!KindOf(t, &kind)) {
            Collect(t, parts);
            continue;
        }
        Part p{kind, typeid(*t).name(), "", false, t->fullRect};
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
        if (!dialog.Contains(p.rect)) faults.push_back(what + " lies outside the dialog " + rect(dialog));
        if (!screen.Contains(p.rect)) faults.push_back(what + " lies outside the screen");
        if (p.kind == Kind::Label && !p.hasText) faults.push_back(what + " has no text");
        if (Ink(lcd, p.rect) == 0) faults.push_back(what + " draws nothing");
    }
    return faults;
}

} // namespace dialogprobe
