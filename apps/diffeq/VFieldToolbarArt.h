// The toolbar pictures of the differential-equation editors and graph
// window: one-bit, 24 x 18, drawn in the button state's colour.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Graph window, the three field kinds, add-curve, point and value cursors.
extern KitBitmap gbVFieldModBitmap, gbVFieldTypeSFieldBitmap, gbVFieldTypeVFieldBitmap, gbVFieldTypeNFieldBitmap,
    gbVFieldFlowBitmap, gbVFieldPointBitmap, gbVFieldValueBitmap;
// Thin and thick curve styles.
extern KitBitmap gbBMThick1Bitmap, gbBMThick2Bitmap;
// Main, delete line, function and parametric kinds, select, pan, graph style.
extern KitBitmap gbVFieldMainBitmap, gbVFieldDeleteBitmap, gbVFieldTypeYBitmap, gbVFieldTypeXtBitmap,
    gbVFieldSelectBitmap, gbVFieldPanBitmap, gbVFieldStyleBitmap;
