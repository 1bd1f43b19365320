// The target of text dragged in from the desktop: a tiny, normally hidden
// widget of the main frame that takes the input focus while a drag is
// active and hands the dragged text, as a text clipboard, to the widget
// under the pen that asks for it (message 3854).
#pragma once

#include <cstddef>

#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDFrameMessages.h"

class KitWindowsDropHandler : public KitThing {
public:
    // Longer texts are refused: no product string holds more.
    static constexpr size_t MaxTextLength = 32767;

    KitWindowsDropHandler();
    ~KitWindowsDropHandler() override;

    unsigned short Message(const KitMessage& m) override;

    // Shows the handler and gives it the focus with a copy of the text less
    // its trailing line ends; false (nothing changed) for a null, too long
    // or unaffordable text.
    bool Activate(const char* text);
    const char* Text() const { return text; }

private:
    char* text = nullptr;
};
