// A container whose inner math window slides left and right inside it: the
// base of the entry lines with pan arrows.
#pragma once

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowQD.h"

class SlidingMathWindowQD : public AbstractMathWindowQD {
public:
    SlidingMathWindowQD(const KitRect& rect, unsigned short id, unsigned short style, bool readOnly,
                        MathWindowType type, short maxObjects, short maxCharacters, int graphNumber,
                        unsigned short colourSource, short xOffset);

    MathWindowQD* GetMathWindow() override { return mathWindow; }
    // A new window replaces (and deletes) the old one; null detaches the
    // old one without deleting it.
    void SetMathWindow(MathWindowQD* w) override;

    MathWindowQD* mathWindow = nullptr;
};
