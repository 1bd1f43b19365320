// While a chart window draws or handles a message, what it draws and works
// out with angles (trigonometric fits, their curves and texts) takes the
// calculator's angle unit; the geometry's own unit comes back after.
#pragma once

#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

class ChartAngleUnit {
public:
    ChartAngleUnit() : saved(GetGeometrySETUP_FLAG(3)) {
        const int system = GetGSETUP_FLAG(2);
        SetGeometrySETUP_FLAG(3, system == 0 ? 2 : (system == 2 ? 3 : 1));
    }
    ~ChartAngleUnit() { SetGeometrySETUP_FLAG(3, saved); }
    ChartAngleUnit(const ChartAngleUnit&) = delete;
    ChartAngleUnit& operator=(const ChartAngleUnit&) = delete;

private:
    int saved;
};
