/*
 * Builds editable matrices and columns from affine maps and vectors, reads them back with checks,
 * and runs the modal dialogs that ask for them. Grid makes the empty shape and ArrayOf demands the
 * expected shape on the way back, so the conversions can index cells without further tests. A
 * dialog function fills its boxes, runs the dialog with the drawing's angle unit in force,
 * converts the typed content after answer 1002 and then deletes the dialog. The content has to be
 * read before that deletion, because the dialog owns the boxes.
 */
#include "apps/geometry/GeometryTransformDialogs.h"

#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSPrimitives.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/SlidingMathWindowQD.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace transform_dialogs {

// The id given to the select button of TranslationDialog. It differs from 1002, so a dialog that
// ends with it leaves the vector unread and hands the id on to the caller.
constexpr unsigned short kSelectVector = 1006;
constexpr int kRightArrow = 609;

CLinearMathObject Cell(const QDString& text) { return CLinearMathObject(new StringMathObject(text)); }

// Each cell gets a string object of its own, so an empty cell is a valid object with empty text
// and can be typed into.
CLinearMathObject Grid(short rows, short columns) {
    auto* cells = new SMathInputArray(rows, columns);
    for (short i = 0; i < rows; ++i)
        for (short j = 0; j < columns; ++j) cells->SetElement(i, j, Cell(QDString()));
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

// The matrix a math window holds: the top object, or the one member of a
// row around it.
LinearMathObject* MatrixOf(const CLinearMathObject& math) {
    // The pointer returned is borrowed from math, so the caller keeps that handle alive while
    // using it.
    LinearMathObject* o = math.Get();
    if (!o) return nullptr;
    if (o->Type() == LinearMathObject::KindMatrix) return o;
    // A matrix with anything beside it in the row, such as a matrix followed by a number, has two
    // or more members and is refused rather than read in part.
    if (auto* row = dynamic_cast<VectoredCompoundLinearMathObject*>(o); row && row->MemberCount() == 1) {
        LinearMathObject* only = row->Member(0);
        if (only && only->Type() == LinearMathObject::KindMatrix) return only;
    }
    return nullptr;
}

// Null covers an empty handle, content that is no matrix, and a matrix of another size. A 3 × 3
// array asked for as 2 × 2 gives null, so no caller reads a corner of a larger matrix.
MathInputArray* ArrayOf(const CLinearMathObject& math, short rows, short columns) {
    LinearMathObject* m = MatrixOf(math);
    MathInputArray* a = m ? m->GetArray() : nullptr;
    return a && a->Rows() == rows && a->Columns() == columns ? a : nullptr;
}

// With emptyIsZero false an empty cell stays distinguishable from a typed 0, which
// TransformFromMathObjects needs to recognise an untouched matrix.
QDString Text(MathInputArray* a, short row, short column, bool emptyIsZero) {
    CLinearMathObject cell = a->GetElement(row, column);
    if (!cell.IsValidObject()) return QDString(emptyIsZero ? "0" : "");
    return emptyIsZero ? cell->ConvertToTextNullBecomesZero() : cell->ConvertToText();
}

// The value is written to out even when the answer is false, so the callers read into locals and
// copy to their results later.
bool Number(const QDString& text, SCReal& out) {
    out = SCReal(text);
    return out.IsAcceptableNumber();
}

// The system angle unit follows the drawing's graph unit while a dialog
// runs, so that typed angles mean what the drawing shows; put back after.
// The swap and its undoing write the setup record, which would raise every
// window's redraw flag: the geometry window, back in front, would take that
// for a change of memory and drop its selection at the next dialog's close.
// The unit is the same after as before, so the flags are kept as they were.
class GraphAngleUnit {
public:
    // The unit in force is saved before the body can change it; the order matters because the
    // destructor has nothing else to restore from.
    GraphAngleUnit() : saved(alg_get_angle_mode()) {
        const int format = GetGeometryGraphFormat();
        PreserveRedrawFlags keep;
        // A graph format outside 0 to 2 leaves the system unit alone, and the destructor then
        // writes back the value that was already there.
        if (format >= 0 && format <= 2) alg_set_angle_mode(format);
    }
    ~GraphAngleUnit() {
        PreserveRedrawFlags keep;
        alg_set_angle_mode(saved);
    }
    // A copy would restore the unit at the end of its own life, perhaps while the first object
    // still needs the swapped one.
    GraphAngleUnit(const GraphAngleUnit&) = delete;
    GraphAngleUnit& operator=(const GraphAngleUnit&) = delete;

private:
    int saved;
};

SlidingMathWindowQD* MathBox(const KitRect& r, const CLinearMathObject& content) {
    auto* w = new SlidingMathWindowQD(r, 0, KitThing::BorderNone, false, MathWindowMultiLine, 0x7800, 0x7800, 0, 0, 0);
    if (MathWindowQD* inner = w->GetMathWindow()) inner->SetMathObject(content, true);
    return w;
}

// A missing window gives an empty handle, which ArrayOf turns into null, so the conversions report
// it as refused input.
CLinearMathObject ContentOf(SlidingMathWindowQD* w) {
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    return inner ? inner->ValidateMathObject() : CLinearMathObject();
}

} // namespace transform_dialogs


unsigned short QDAutoTransformDialog::Message(const KitMessage& m) {
    const unsigned short result = QDDialog::Message(m);
    // The base class handles the show message first. The focus message is then queued ahead of the
    // key, since the arrow is meant for a window that already has the focus.
    if (m.type == MsgShow && focusWindow) {
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage focus(MsgGainFocus, focusWindow, this);
            q->Push(&focus);
            KitMessage key(MsgKeyDown, focusWindow, this, transform_dialogs::kRightArrow);
            q->Push(&key);
        }
    }
    return result;
}

// The map is stored by rows of three: fwd[0], fwd[1] and fwd[2] are the first matrix row and its
// shift, fwd[3], fwd[4] and fwd[5] the second. With i = 1 the shift is therefore fwd[5]. The cells
// hold rounded text, so a filled dialog confirmed unchanged reads back the rounded figures.
void MathObjectsFromTransform(const transform& t, bool filled, CLinearMathObject& matrix, CLinearMathObject& vector) {
    matrix = transform_dialogs::Grid(2, 2);
    vector = transform_dialogs::Grid(2, 1);
    if (!filled) return;
    MathInputArray* m = matrix->GetArray();
    MathInputArray* v = vector->GetArray();
    for (short i = 0; i < 2; ++i) {
        m->SetElement(i, 0, transform_dialogs::Cell(t.fwd[3 * i].AsRoundedString(3)));
        m->SetElement(i, 1, transform_dialogs::Cell(t.fwd[3 * i + 1].AsRoundedString(3)));
        v->SetElement(i, 0, transform_dialogs::Cell(t.fwd[3 * i + 2].AsRoundedString(3)));
    }
}

bool TransformFromMathObjects(transform& t, const CLinearMathObject& matrix, const CLinearMathObject& vector,
                              bool& isTranslation) {
    MathInputArray* m = transform_dialogs::ArrayOf(matrix, 2, 2);
    if (!m) return false;
    QDString text[4];
    bool allEmpty = true;
    for (short k = 0; k < 4; ++k) {
        // k runs through the matrix by rows: k = 2 is row 1, column 0. The texts are all collected
        // first because the meaning of one empty cell depends on the other three.
        text[k] = transform_dialogs::Text(m, static_cast<short>(k / 2), static_cast<short>(k % 2), false);
        if (!text[k].IsEmpty()) allEmpty = false;
    }
    static const char* const kIdentity[4] = {"1", "0", "0", "1"};
    SCReal entry[4];
    for (int k = 0; k < 4; ++k) {
        // Cells 2, empty, empty, 3 read as 2, 0, 0, 3, while four empty cells read as 1, 0, 0, 1.
        // Without the second case an untouched matrix would be all zeros, and a shift could not be
        // entered alone.
        const QDString read = allEmpty ? QDString(kIdentity[k]) : text[k].IsEmpty() ? QDString("0") : text[k];
        if (!transform_dialogs::Number(read, entry[k])) return false;
    }
    MathInputArray* v = transform_dialogs::ArrayOf(vector, 2, 1);
    if (!v) return false;
    SCReal e, f;
    if (!transform_dialogs::Number(transform_dialogs::Text(v, 0, 0, true), e) || !transform_dialogs::Number(transform_dialogs::Text(v, 1, 0, true), f)) return false;
    int status = 0;
    t = createtransform(s_vector(entry[0], entry[1]), s_vector(entry[2], entry[3]), s_vector(e, f), status);
    // The comparison uses the evaluated entries. An empty matrix with shift 3, 0 counts as a
    // translation; with shift 0, 0 it is the plain identity and does not.
    const SCReal one(QDString("1")), zero(QDString("0"));
    isTranslation = entry[0] == one && entry[1] == zero && entry[2] == zero && entry[3] == one &&
                    !(e == zero && f == zero);
    return status == 0;
}

CLinearMathObject MathObjectFromTransform(const transform&, bool) {
    CLinearMathObject grid = transform_dialogs::Grid(3, 3);
    MathInputArray* a = grid->GetArray();
    // TransformFromMathObject insists on this last row, so the template is filled with what it
    // accepts.
    for (short j = 0; j < 3; ++j) a->SetElement(2, j, transform_dialogs::Cell(QDString(j == 2 ? "1" : "0")));
    return grid;
}

bool TransformFromMathObject(transform& t, const CLinearMathObject& math) {
    MathInputArray* a = transform_dialogs::ArrayOf(math, 3, 3);
    if (!a) return false;
    static const char* const kLastRow[3] = {"0", "0", "1"};
    // The last row is compared as text and not evaluated. An empty cell reads as "0", so it passes
    // in the first two columns but is refused in the third.
    for (short j = 0; j < 3; ++j)
        if (transform_dialogs::Text(a, 2, j, true) != QDString(kLastRow[j])) return false;
    // A cell that is no number would carry an error value into the map.
    SCReal entry[2][3];
    for (short i = 0; i < 2; ++i)
        for (short j = 0; j < 3; ++j)
            if (!transform_dialogs::Number(transform_dialogs::Text(a, i, j, true), entry[i][j])) return false;
    int status = 0;
    // The third column is the shift: rows 1, 0, 3 and 0, 1, 4 move a point by (3, 4). The map is
    // built in a local so that a nonzero status leaves t as it was.
    const transform made = createtransform(s_vector(entry[0][0], entry[0][1]), s_vector(entry[1][0], entry[1][1]),
                                           s_vector(entry[0][2], entry[1][2]), status);
    if (status != 0) return false;
    t = made;
    return true;
}

void MathObjectFromVector(const s_vector& v, bool filled, CLinearMathObject& out) {
    out = transform_dialogs::Grid(2, 1);
    if (!filled) return;
    MathInputArray* a = out->GetArray();
    // The coordinates are written with AsString, without the rounding to 3 that the map's cells
    // get.
    a->SetElement(0, 0, transform_dialogs::Cell(v.x.AsString()));
    a->SetElement(1, 0, transform_dialogs::Cell(v.y.AsString()));
}

bool VectorFromMathObject(s_vector& v, const CLinearMathObject& math) {
    MathInputArray* a = transform_dialogs::ArrayOf(math, 2, 1);
    if (!a) return false;
    SCReal x, y;
    if (!transform_dialogs::Number(transform_dialogs::Text(a, 0, 0, true), x) || !transform_dialogs::Number(transform_dialogs::Text(a, 1, 0, true), y)) return false;
    v = s_vector(x, y);
    return true;
}

unsigned short GeometryModuleWindow::TransformDialog2(transform& t, bool filled) {
    // From here to the reset at the end there is no early return; one added in between would leave
    // the flag set, the dialog undeleted and defaultFocus still pointing into it.
    dialogOpen = true;
    auto* dialog = new QDAutoTransformDialog(1, 0, GetLangText(1199), 0);
    const KitRect r = dialog->clientRect;
    const short L = r.left, T = r.top, R = r.right;
    dialog->Add(new KitPrompt(KitRect(L, T + 6, L + 160, T + 22), GetLangText(1193), 0, 0x4041), 0);
    // The vector's heading takes the width of the vector's box below it
    // (German "Verschiebung" was wider than a fixed 90 pixels).
    dialog->Add(new KitPrompt(KitRect(L + 170, T + 6, R - 2, T + 22), GetLangText(1200), 0, 0x4041), 0);
    CLinearMathObject matrix, vector;
    MathObjectsFromTransform(t, filled, matrix, vector);
    const KitRect matrixRect(L + 2, T + 23, L + 163, T + 193);
    dialog->matrixWindow = transform_dialogs::MathBox(matrixRect, matrix);
    dialog->vectorWindow = transform_dialogs::MathBox(KitRect(matrixRect.right + 2, T + 23, R - 2, T + 193), vector);
    dialog->Add(dialog->vectorWindow, 0);
    dialog->Add(dialog->matrixWindow, 0);
    dialog->window->AddOkCancelButtons();
    // The focus goes to the math window inside the sliding one, because that is where the content
    // is edited.
    dialog->focusWindow = dialog->matrixWindow->GetMathWindow();
    defaultFocus = dialog->focusWindow;

    unsigned short answer = 0;
    {
        // The block ends the swapped unit's life. It has to enclose the reading of the cells as
        // well as the typing, since the text is turned into numbers only after the dialog returns.
        transform_dialogs::GraphAngleUnit unit;
        answer = dialog->ExecuteFlush(true, false);
        if (answer == 1002) {
            bool translation = false;
            if (TransformFromMathObjects(t, transform_dialogs::ContentOf(dialog->matrixWindow), transform_dialogs::ContentOf(dialog->vectorWindow),
                                         translation)) {
                // Set only when the input was accepted, so a cancelled or refused dialog leaves
                // the earlier value standing.
                translationEntered = translation;
            } else {
                KitMessageWindow box(GetLang(340), nullptr, GetLang(2159), 34, 0, nullptr, 0, MessageWindowPlain);
                box.Execute();
                // Refused input is reported to the caller as 1003, so that t is not used.
                answer = 1003;
            }
        }
    }
    // Cleared before the deletion, because it points to a window inside the dialog.
    defaultFocus = nullptr;
    delete dialog;
    dialogOpen = false;
    return answer;
}

// The one-matrix form; refused input gives 1003 without a word.
unsigned short GeometryModuleWindow::TransformDialog(transform& t, bool filled) {
    dialogOpen = true;
    auto* dialog = new QDAutoTransformDialog(1, 0, GetLangText(1199), 1);
    const KitRect r = dialog->clientRect;
    dialog->matrixWindow = transform_dialogs::MathBox(KitRect(r.left, r.top + 2, r.right, r.top + 62),
                                                      MathObjectFromTransform(t, filled));
    dialog->Add(dialog->matrixWindow, 0);
    dialog->window->AddOkCancelButtons();
    dialog->focusWindow = dialog->matrixWindow->GetMathWindow();
    defaultFocus = dialog->focusWindow;

    unsigned short answer = 0;
    {
        transform_dialogs::GraphAngleUnit unit;
        answer = dialog->ExecuteFlush(true, false);
        if (answer == 1002 && !TransformFromMathObject(t, transform_dialogs::ContentOf(dialog->matrixWindow)))
            answer = 1003;
        // Every answer other than 1002 becomes 1003 here, whereas TransformDialog2 passes other
        // answers on as they are.
        if (answer != 1002) answer = 1003;
    }
    defaultFocus = nullptr;
    delete dialog;
    dialogOpen = false;
    return answer;
}

unsigned short GeometryModuleWindow::TranslationDialog(s_vector& v, bool filled) {
    dialogOpen = true;
    auto* dialog = new QDAutoTransformDialog(1, 0, GetLangText(1200), 0);
    const KitRect r = dialog->clientRect;
    const short L = r.left, T = r.top, R = r.right;
    CLinearMathObject column;
    MathObjectFromVector(v, filled, column);
    dialog->vectorWindow = transform_dialogs::MathBox(KitRect(L + 2, T + 2, R - 2, T + 152), column);
    dialog->Add(dialog->vectorWindow, 0);
    auto* select = new KitTextButton(KitRect(L + 2, T + 154, L + 122, T + 180), GetLangText(1382), transform_dialogs::kSelectVector, 0x8080,
                                     0xFFFF);
    dialog->Add(select, 0);
    dialog->window->AddOkCancelButtons();
    dialog->focusWindow = dialog->vectorWindow->GetMathWindow();
    defaultFocus = dialog->focusWindow;

    unsigned short answer = 0;
    {
        transform_dialogs::GraphAngleUnit unit;
        answer = dialog->ExecuteFlush(true, false);
        // The conversion runs only after 1002, so v keeps its value for the select button, for a
        // cancel and for refused input.
        if (answer == 1002 && !VectorFromMathObject(v, transform_dialogs::ContentOf(dialog->vectorWindow))) answer = 1003;
    }
    defaultFocus = nullptr;
    delete dialog;
    dialogOpen = false;
    return answer;
}
