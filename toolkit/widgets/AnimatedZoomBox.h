// The zoom shown when a window opens from a rectangle: a frame that moves
// from one rectangle to another over the application area, trailed by its
// last six positions, which are wiped as it goes.
#pragma once

#include "toolkit/kit/KitWindow.h"

class AnimatedZoomBox : public KitWindow {
public:
    AnimatedZoomBox(KitRect& from, KitRect& to, unsigned duration);

    // Runs the animation, then removes and destroys the box. Durations
    // below 15 ms have no step and are no animation: nothing happens (the
    // box is neither shown nor destroyed), as for 0.
    void Animate();
    // The frame of the current rectangle, two pixels wide, inverted: a
    // second draw at the same place wipes it.
    void Draw() override;

    KitRect start;
    KitRect current;
    KitRect end;
    unsigned duration;

protected:
    virtual void Wait(int milliseconds);
};
