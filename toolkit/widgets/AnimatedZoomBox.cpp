#include "toolkit/widgets/AnimatedZoomBox.h"

#include <deque>

#include "core/storage/SystemServices.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {
KitRect applicationArea() {
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        return frame->FullAppRectangle();
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? pm->clientRect : KitRect();
}

short between(short a, short b, long long t, long long d) { return static_cast<short>(a + (b - a) * t / d); }

// The innermost thing that has the input focus.
KitThing* focusedThing(KitThing* root) {
    KitThing* focus = nullptr;
    for (KitThing* t = root ? root->first : nullptr; t;) {
        if (t->status & KitThing::StatusCurrent) {
            focus = t;
            t = t->first;
        } else {
            t = t->next;
        }
    }
    return focus;
}
} // namespace

AnimatedZoomBox::AnimatedZoomBox(KitRect& from, KitRect& to, unsigned d)
    : KitWindow(applicationArea(), 1), start(from), current(from), end(to), duration(d) {}

void AnimatedZoomBox::Wait(int milliseconds) { Bevt_Wait(milliseconds); }

void AnimatedZoomBox::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->Rectangle(this, current, KitColor(0, 0xFFFF), 2, 2, 0);
}

void AnimatedZoomBox::Animate() {
    const long long d = duration;
    const long long step = d / 15;
    // A duration below 15 has no step: it would never end.
    if (step == 0)
        return;
    const int wait = static_cast<int>(d / 30);
    const int tail = static_cast<int>(d / 60);
    KitPresentationManager* pm = Presentation();
    KitThing* focus = focusedThing(pm);
    if (pm)
        pm->Add(this, 0);
    KitScreen* screen = Screen();
    const auto at = [&](long long t) {
        return KitRect(between(start.left, end.left, t, d), between(start.top, end.top, t, d),
                       between(start.right, end.right, t, d), between(start.bottom, end.bottom, t, d));
    };
    std::deque<long long> drawn;
    for (long long t = 0; t < d; t += step) {
        drawn.push_back(t);
        if (screen)
            screen->BeginDraw(this);
        current = at(t);
        Draw();
        if (drawn.size() > 6) {
            current = at(drawn.front());
            drawn.pop_front();
            Draw();
        }
        if (screen)
            screen->EndDraw();
        Wait(wait);
    }
    for (; !drawn.empty(); drawn.pop_front()) {
        if (screen)
            screen->BeginDraw(this);
        current = at(drawn.front());
        Draw();
        if (screen)
            screen->EndDraw();
        Wait(tail);
    }
    if (pm) {
        pm->Destroy(this);
        if (focus) {
            if (KitMessageQueue* queue = KitThing::MessageQueue())
                queue->Purge(static_cast<unsigned short>(40));
            pm->MoveFocusTree(focus);
        }
    }
}
