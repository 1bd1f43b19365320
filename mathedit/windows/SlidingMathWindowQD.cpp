/*
 * Places a math window at a horizontal offset inside a container and lets it be exchanged later.
 * The container holds one inner window at a time, both as its child and in mathWindow, and the two
 * are changed together.
 */
#include "mathedit/windows/SlidingMathWindowQD.h"

SlidingMathWindowQD::SlidingMathWindowQD(const KitRect& rect, unsigned short widgetId, unsigned short styleBits,
                                         bool readOnly, MathWindowType windowType, short objects, short characters,
                                         int graphNumber, unsigned short colourSource, short xOffset)
    : AbstractMathWindowQD(GetMinimumRect(rect), styleBits) {
    KitRect inner(static_cast<short>(clientRect.left + xOffset), clientRect.top, 100, 100);
    mathWindow = new MathWindowQD(inner, true, widgetId, readOnly, windowType, objects, characters, 0, graphNumber,
                                  colourSource);
    Add(mathWindow, 0);
}

void SlidingMathWindowQD::SetMathWindow(MathWindowQD* w) {
    // Setting the same window again must stop here, or it would be deleted and then added.
    if (w == mathWindow)
        return;
    if (!w) {
        if (mathWindow)
            Remove(mathWindow, 0);
        mathWindow = nullptr;
        return;
    }
    if (mathWindow) {
        // The old window leaves the child list before it is deleted.
        Remove(mathWindow, 0);
        delete mathWindow;
    }
    mathWindow = w;
    Add(w, 0);
}
