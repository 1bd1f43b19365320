// A message window with a progress bar, shown while long operations run
// (transfers, storage work, saving); the caller moves the bar with Update.
#pragma once

#include "toolkit/widgets/KitMessageWindow.h"

class QDProgressBar;

class KitProgressWindow : public KitMessageWindow {
public:
    KitProgressWindow(const KitRect& rect, const char* title, const char* message, unsigned short style,
                      unsigned short buttons, unsigned short barStyle, KitBitmap* icon, KitThing* owner);
    // Sized as a message window, then made 138 pixels high with its
    // standard buttons 40 pixels lower, under the bar.
    KitProgressWindow(const char* title, const char* message, unsigned short style, unsigned short buttons,
                      unsigned short barStyle, KitBitmap* icon, KitThing* owner);

    // The bar over the range 0 to 100, above the buttons, or inset further
    // when there are none.
    void AddProgBar();
    void Update(short value, int redraw);

    QDProgressBar* progressBar = nullptr;
    unsigned short barStyle = 0;
};
