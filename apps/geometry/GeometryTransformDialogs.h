// The transformations typed as 2D math: an affine map as a 2 × 2 matrix and
// a translation column, a translation alone as a column, the dialog that
// shows them (its math window takes the focus with the cursor in the first
// cell), and the conversions between the math and the map.
#pragma once

#include "apps/graphics/SVector.h"
#include "apps/graphics/Transform.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "mathedit/CLinearMathObject.h"

class SlidingMathWindowQD;

class QDAutoTransformDialog : public QDAutoFitDialog {
public:
    using QDAutoFitDialog::QDAutoFitDialog;

    // On show, the focus window gets the focus and a right arrow, which
    // takes the cursor into the first cell.
    unsigned short Message(const KitMessage& m) override;

    KitThing* focusWindow = nullptr;
    // The matrix and the translation (the translation dialog has only the
    // vector); owned by the dialog.
    SlidingMathWindowQD* matrixWindow = nullptr;
    SlidingMathWindowQD* vectorWindow = nullptr;
};

// The map's rows (a, b / c, d) and its translation (e / f) to 3 digits;
// empty cells unless filled.
void MathObjectsFromTransform(const transform& t, bool filled, CLinearMathObject& matrix, CLinearMathObject& vector);
// The map typed as a 2 × 2 matrix and a 2 × 1 column. Four empty matrix
// cells read as the identity, an empty cell among others as 0, an empty
// translation cell as 0. False, t untouched, for another shape or a cell
// that is no acceptable number; false (t written) for a singular matrix.
// isTranslation: the identity matrix with a nonzero shift.
bool TransformFromMathObjects(transform& t, const CLinearMathObject& matrix, const CLinearMathObject& vector,
                              bool& isTranslation);
// The 3 × 3 template of the one-matrix form: empty rows 0 and 1 over
// "0", "0", "1", whatever the map.
CLinearMathObject MathObjectFromTransform(const transform& t, bool filled);
// Rows 0 and 1 as (a, b, e) and (c, d, f), empty cells as 0. False for
// another shape, a last row other than 0, 0, 1, a cell that is no
// acceptable number, or a singular map.
bool TransformFromMathObject(transform& t, const CLinearMathObject& math);
// A 2 × 1 column of x and y, or of empty cells.
void MathObjectFromVector(const s_vector& v, bool filled, CLinearMathObject& out);
// Empty cells read as 0; false, v untouched, for another shape or a cell
// that is no acceptable number.
bool VectorFromMathObject(s_vector& v, const CLinearMathObject& math);
