// The tabbed area at the bottom of the financial window: a notebook whose
// page slides up into view and back down until only its 26-pixel tab strip
// shows. The current tab's text starts with a small indicator of the state
// (the calculator characters 0xEE 0x85 closed, 0xEE 0x87 open). A press on
// the current tab opens or closes it; a press on another tab selects that
// page and opens it.
#pragma once

#include <vector>

#include "toolkit/widgets/KitNotebook.h"

class QDSpringLoadedNotebook : public KitResizableNotebook {
public:
    static constexpr short kTabStrip = 26;
    static constexpr unsigned char kIndicatorLead = 0xEE;
    static constexpr unsigned char kClosedIndicator = 0x85, kOpenIndicator = 0x87;

    // Closed, with every page's open rectangle rect and only the tab strip
    // inside rect.
    QDSpringLoadedNotebook(const KitRect& rect, unsigned char tabs, unsigned short id);
    ~QDSpringLoadedNotebook() override;

    unsigned short Message(const KitMessage& m) override;

    // The rectangle the notebook takes while the tab's page is open.
    void SetPageBounds(unsigned char tab, const KitRect& rect);
    KitRect PageBounds(unsigned char tab) const;
    // Slides the page up into view, or down to the tab strip.
    void Toggle();
    // Selects the tab, moving the indicator to it and taking its page's
    // rectangle (only the strip showing while closed).
    void SelectTabAndUpdateIndicator(unsigned char tab);
    void ForceOpen(unsigned char tab);
    void ForceClosed(unsigned char tab);
    // Puts the current state's indicator before the tab's text, replacing
    // one it carries.
    void UpdateTabIndicator(unsigned char tab);
    void RemoveTabIndicator(unsigned char tab);

    bool IsClosed() const { return closed != 0; }

    int closed = 1;

private:
    // The parent lays its children out again at its own size and redraws.
    void RelayoutParent();
    std::vector<KitRect> pageBounds;
};
