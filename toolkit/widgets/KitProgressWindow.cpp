#include "toolkit/widgets/KitProgressWindow.h"

#include "toolkit/widgets/QDProgressBar.h"

namespace {

constexpr unsigned short StandardButtonStyles = 0x07E0;
constexpr unsigned char StandardButtonType = 11;
constexpr short ProgressWindowHeight = 138;
constexpr short ButtonDrop = 40;

} // namespace

KitProgressWindow::KitProgressWindow(const KitRect& rect, const char* title, const char* message,
                                     unsigned short styleBits, unsigned short buttonBits, unsigned short bar,
                                     KitBitmap* iconBitmap, KitThing* ownerThing)
    : KitMessageWindow(rect, title, message, styleBits, buttonBits, iconBitmap, ownerThing), barStyle(bar) {
    RemoveStatus(StatusAcceptsFocus);
    AddProgBar();
}

KitProgressWindow::KitProgressWindow(const char* title, const char* message, unsigned short styleBits,
                                     unsigned short buttonBits, unsigned short bar, KitBitmap* iconBitmap,
                                     KitThing* ownerThing)
    : KitMessageWindow(title, message, styleBits, buttonBits, iconBitmap, ownerThing), barStyle(bar) {
    RemoveStatus(StatusAcceptsFocus);
    KitRect r = fullRect;
    r.bottom = static_cast<short>(r.top + ProgressWindowHeight - 1);
    Resize(r);
    for (KitThing* c = first; c; c = c->next) {
        if (c->type != StandardButtonType || (c->status & StatusNonClient))
            continue;
        KitRect b = c->fullRect;
        b.Shift(0, ButtonDrop);
        c->Resize(b);
    }
    AddProgBar();
}

void KitProgressWindow::AddProgBar() {
    const int n = (style & StandardButtonStyles) ? 0 : 1;
    const KitRect r(static_cast<short>(clientRect.left + 10 + 18 * n),
                    static_cast<short>(clientRect.bottom - 56 + 9 * n),
                    static_cast<short>(clientRect.right - 10 - 18 * n),
                    static_cast<short>(clientRect.bottom - 32 + 10 * n));
    progressBar = new QDProgressBar(r, QDProgressBar::TypeTextAbove, barStyle, 0, 100, 0);
    Add(progressBar, 0);
}

void KitProgressWindow::Update(short value, int redraw) {
    if (progressBar)
        progressBar->Update(value, redraw);
}
