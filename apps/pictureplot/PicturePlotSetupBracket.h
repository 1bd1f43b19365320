// While the picture-plot graph handles a message or draws, the geometry's
// axes style follows the graph window's style and angles take the
// calculator's unit; the geometry's own settings come back after.
#pragma once

#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

class PicturePlotSetupBracket {
public:
    explicit PicturePlotSetupBracket(int graphStyle)
        : savedStyle(GetGeometrySETUP_FLAG(5)), savedAngle(GetGeometrySETUP_FLAG(3)) {
        SetGeometrySETUP_FLAG(5, graphStyle == 3 ? 1 : graphStyle == 4 ? 3 : 2);
        const int system = GetGSETUP_FLAG(2);
        SetGeometrySETUP_FLAG(3, system == 0 ? 2 : system == 2 ? 3 : 1);
    }
    ~PicturePlotSetupBracket() {
        SetGeometrySETUP_FLAG(5, savedStyle);
        SetGeometrySETUP_FLAG(3, savedAngle);
    }
    PicturePlotSetupBracket(const PicturePlotSetupBracket&) = delete;
    PicturePlotSetupBracket& operator=(const PicturePlotSetupBracket&) = delete;

private:
    int savedStyle, savedAngle;
};
