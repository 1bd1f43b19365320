// Main's own toolbar pictures: one-bit, 24 x 18, drawn in the colour of
// the button's state over the shared toolbar face.
#pragma once

#include "toolkit/kit/KitScreen.h"

// The command buttons.
extern KitBitmap gbRunCasApprox, gbRunCasRealComplex, gbRunCasUnEval, gbRunCasSimplify;
// The base-N drop-down: off, binary, octal, decimal, hexadecimal.
extern KitBitmap gbRunCasBaseNone, gbRunCasBaseBin, gbRunCasBaseOct, gbRunCasBaseDec, gbRunCasBaseHex;
// The module launcher.
extern KitBitmap gbRunCasModGraph, gbRunCasModYEditor, gbRunCasMod3D, gbRunCasMod3DEditor, gbRunCasModGeometry,
    gbRunCasModSpread, gbRunCasModConicsGraph, gbRunCasModConics, gbRunCasModList, gbRunCasModVFieldEditor,
    gbRunCasModFinancial, gbRunCasModProbability, gbRunCasModSolve, gbRunCasModSequence, gbRunCasModVerify;
