// Lets a modal window reach the display from inside drawing brackets:
// every open bracket of the screen is closed for the pause's lifetime (the
// frame drawn so far goes to the display) and as many are opened again
// when it ends, so that the callers' own EndDraw calls still balance.
// Inside a bracket a window's drawing would stay in the frame buffer until
// the outermost EndDraw, and a modal window would seem to freeze the
// calculator.
#pragma once

class KitScreen;

class KitDrawingPause {
public:
    KitDrawingPause();
    ~KitDrawingPause();
    KitDrawingPause(const KitDrawingPause&) = delete;
    KitDrawingPause& operator=(const KitDrawingPause&) = delete;

private:
    KitScreen* screen;
    int closed = 0;
};
