// The scrolling page of an editor: it holds the editor's lines, keeps them
// packed one below the other when one changes its height, scrolls the
// focused window into view and moves the focus between lines.
#pragma once

#include "toolkit/widgets/QDWindow.h"

class PositioningWindow : public QDWindow {
public:
    // style 1 or 2; no focus of its own, a vertical scroll bar when needed.
    PositioningWindow(const KitRect& rect, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    // Shifts every line below child so that the next one starts on child's
    // bottom edge.
    void MoveChildren(KitThing* child);
    // Brings the focused math window into view.
    void Scroll();
};
