// The launcher's strip of icon pages: it holds the icons and the page
// indicator, follows a swipe with the pen and changes the page by a swipe
// or a tap on the indicator (each page change restarts the launcher).
#pragma once

#include "toolkit/kit/KitWindow.h"

class KitBitmapButton;

class IconPageWindow : public KitWindow {
public:
    explicit IconPageWindow(const KitRect& r);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    void SetIndicator(KitBitmapButton* b) { indicator = b; }
    KitBitmapButton* Indicator() const { return indicator; }

private:
    // Slides the strip from offset `from` to `to` in steps of `step`.
    void Slide(int from, int to, int step);
    void ChangePage(int page);
    void DrawIndicator(short dx);

    KitBitmapButton* indicator = nullptr;
};

// The title shadow under the launcher's title strip: seven lines at
// y = 27..33.
void DrawLauncherTitleShadow(KitThing* canvas);
