// A calculator message box as a user sees it: its text, where the text, the
// icon and the buttons stand (read while the calculator is parked), and
// the faults a user meets there: a text drawn over the icon or over a
// button, a part outside the box.
#pragma once

#include <string>
#include <vector>

#include "WidgetProbe.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace messageboxprobe {

struct Button {
    KitRect rect;
    std::string caption;
    KitFont* font = nullptr;
};

struct Box {
    bool open = false;
    KitRect rect;
    // The text box that holds the message (the first of the layout's two,
    // then the wrapped message's, that has a text).
    std::string text;
    // Its lines as the box wraps them.
    std::vector<std::string> lines;
    KitRect textRect;
    KitFont* font = nullptr;
    // Where the window draws its icon; empty without one.
    KitRect icon = KitRect(0, 0, -1, -1);
    std::vector<Button> buttons;
};

inline std::string TextOf(const KitTextThing* t) { return t && t->GetText() ? t->GetText() : ""; }

// The message box in front, or a box that is not open.
inline Box Read() {
    Box b;
    widgetprobe::Parked([&] {
        auto* box = KitThing::Presentation() ? widgetprobe::FindThing<KitMessageWindow>() : nullptr;
        if (!box || !box->IsVisible()) return;
        b.open = true;
        b.rect = box->fullRect;
        for (KitTextBox* t : {box->text1Box, box->text2Box, box->messageBox}) {
            if (!t || TextOf(t).empty()) continue;
            b.text = TextOf(t);
            b.textRect = t->fullRect;
            b.font = t->font;
            for (short row = 0; row < t->lineCount; ++row) {
                short length = 0;
                const char* start = t->GetLineStart(row, &length);
                if (start && length > 0) b.lines.emplace_back(start, static_cast<size_t>(length));
            }
            break;
        }
        if (const KitBitmap* icon = box->icon) {
            const short left = static_cast<short>(box->clientRect.left + 3), top = static_cast<short>(box->clientRect.top + 4);
            b.icon = KitRect(left, top, static_cast<short>(left + icon->width - 1), static_cast<short>(top + icon->height - 1));
        }
        widgetprobe::Walk(box->first, [&](KitThing* t) {
            auto* button = dynamic_cast<KitTextButton*>(t);
            if (button && t->IsVisible()) b.buttons.push_back({t->fullRect, TextOf(button), button->GetFont()});
            return false;
        });
    });
    return b;
}

// Whether the LCD shows each line of the text inside its box.
inline bool ShowsText(const QImage& lcd, const Box& b) {
    if (b.lines.empty()) return false;
    for (const std::string& line : b.lines)
        if (!widgetprobe::LcdShowsText(lcd, b.textRect, line.c_str(), b.font)) return false;
    return true;
}

// Whether the LCD shows the text and every button's caption.
inline bool ShownWhole(const QImage& lcd, const Box& b) {
    if (!ShowsText(lcd, b)) return false;
    for (const Button& button : b.buttons)
        if (!widgetprobe::LcdShowsText(lcd, button.rect, button.caption.c_str(), button.font)) return false;
    return true;
}

// What spoils the box for its reader; empty when every part stands clear.
inline std::vector<std::string> Faults(const Box& b) {
    std::vector<std::string> faults;
    auto rect = [](const KitRect& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")";
    };
    if (!b.rect.Contains(b.textRect)) faults.push_back("the text " + rect(b.textRect) + " leaves the box " + rect(b.rect));
    if (!b.icon.IsEmpty() && b.textRect.Overlap(b.icon))
        faults.push_back("the text " + rect(b.textRect) + " lies over the icon " + rect(b.icon));
    for (const Button& button : b.buttons) {
        if (b.textRect.Overlap(button.rect))
            faults.push_back("the text " + rect(b.textRect) + " lies over the button \"" + button.caption + "\" " +
                             rect(button.rect));
        if (!b.icon.IsEmpty() && b.icon.Overlap(button.rect))
            faults.push_back("the icon lies over the button \"" + button.caption + "\"");
    }
    return faults;
}

} // namespace messageboxprobe
