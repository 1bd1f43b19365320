// The numeric solver's rows: laid out from the equation's variables,
// stored field by field, and the solve itself.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/addins/numsolve/NumSolveBounds.h"
#include "apps/addins/numsolve/NumSolveDialogs.h"
#include "apps/addins/numsolve/NumSolveString.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "kernel/solve/NumericSolve.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {

const char kNrWorkFolder[] = "@APLWORK";
// LayOutRows fills this list, and later steps read the names back by position. Radio button ids
// and field rows are that position plus one, so the list must match the rows on display.
const char kNrListName[] = "num_vlst";
const char kNrLockSymbol[] = "\xEE\x7B";
constexpr unsigned short kNrRadioStyle = 0xA000, kNrFieldStyle = 0x0101, kNrLabelStyle = 0x41,
                         kNrLockStyle = 0x2041;
constexpr short kNrFieldLimit = 30720;

// Element i of the variable list (at most 8 bytes, zero-ended).
int NrListElement(uint32_t i, char* name) {
    // The caller's buffer needs 9 bytes: up to 8 for the name and one for the zero that ends it.
    std::memset(name, 0, 9);
    int type = 0;
    const int e = ClibGetListData(kNrWorkFolder, kNrListName, 8, i, &type, name);
    name[8] = 0;
    return e;
}

void NrCurrentFolder(char* folder) {
    std::memset(folder, 0, 9);
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
}

std::string NrFifteen(const obcd& v) {
    char text[64] = {};
    obcd x = v;
    QD_15digit_OBC(&x, text, sizeof text);
    return text;
}

std::string NrNine(const obcd& v) {
    char text[64] = {};
    obcd x = v;
    QD_digit_OBC(&x, text, 9, 2, 0, sizeof text);
    return text;
}

// Both bounds, recreated with their defaults when either is missing.
bool NrBounds(obcd* lower, obcd* upper) {
    if (ReadSystemRealData("SolveLwr", lower) == 0 && ReadSystemRealData("SolveUpr", upper) == 0)
        return true;
    if (InitNumSolve() != 0)
        return false;
    // InitNumSolve rewrites both bounds, even one that could be read before, so both are read
    // afresh.
    return ReadSystemRealData("SolveLwr", lower) == 0 && ReadSystemRealData("SolveUpr", upper) == 0;
}

// The value field's text for a variable that exists; false for a type no
// field can show.
bool NrValueText(const char* folder, const char* name, unsigned char type, std::string* text, bool* real) {
    text->clear();
    *real = false;
    switch (type) {
    case 1: {
        obcd v{};
        char f[9] = {}, n[9] = {};
        // At most 8 bytes are copied into 9 zeroed ones, so the copies end in zero even when a
        // name fills all 8.
        std::memcpy(f, folder, strnlen(folder, 8));
        std::memcpy(n, name, strnlen(name, 8));
        // When the read fails the text stays empty and real stays false, yet the answer is true:
        // the row is still laid out, with an empty field.
        if (ClibReadValOBCD(f, n, &v) == 0) {
            *text = NrFifteen(v);
            *real = true;
        }
        return true;
    }
    case 2:
    case 5:
    case 6:
    case 10:
    case 12:
    case 18: {
        // Break checks are held off only around the conversion and restored before its result is
        // looked at, whether or not it gave a text.
        BreakCheckDisableSet(1);
        char* shown = MCSDataToDispCode(folder, name);
        BreakCheckDisableSet(0);
        if (shown) {
            *text = shown;
            do_free(shown);
        }
        return true;
    }
    default:
        // LayOutRows takes false as a reason to drop all rows and report 58.
        return false;
    }
}

} // namespace

// Variable rows count from 1; the two bounds are found by RowLower and RowUpper. Null when no
// field has that row.
NumSolveString* NumSolveWindow::Field(unsigned short row) const {
    for (KitThing* t : rows)
        if (auto* f = dynamic_cast<NumSolveString*>(t); f && f->row == row)
            return f;
    return nullptr;
}

KitRadioButton* NumSolveWindow::Radio(int index) const {
    // index counts from 0 while the ids start at 1, so Radio(0) finds the button with id 1.
    for (KitThing* t : rows)
        if (auto* r = dynamic_cast<KitRadioButton*>(t); r && r->id == index + 1)
            return r;
    return nullptr;
}

KitRadioButton* NumSolveWindow::SelectedRadio() const {
    for (KitThing* t : rows)
        if (auto* r = dynamic_cast<KitRadioButton*>(t); r && r->IsSelected())
            return r;
    return nullptr;
}

// The rows of a variable are stored as radio button, field and, for a locked one, the mark, so a
// mark can only sit two places after its button. Without a lock that place holds the next button
// or the label of the lower bound, hence the tests of both id and type.
bool NumSolveWindow::LockMarked(int index) const {
    // Written as i + 2 < size because size - 2 would wrap round to a huge number when there are
    // fewer than two rows.
    for (size_t i = 0; i + 2 < rows.size(); ++i)
        if (rows[i] == Radio(index))
            return rows[i + 2]->id == 0 && dynamic_cast<KitPrompt*>(rows[i + 2]) != nullptr;
    return false;
}

void NumSolveWindow::DeleteValItems() {
    KitPresentationManager* pm = Presentation();
    for (KitThing* t : rows) {
        // The focus must not stay on a field that is going.
        if (pm && pm->inputThing == t)
            SetDefaultFocus(line);
        // The window lets go of the child before it is deleted, so it is not left holding a dead
        // pointer. The pointers in rows stay dangling until the clear after the loop.
        Remove(t, 0);
        delete t;
    }
    rows.clear();
}

void NumSolveWindow::ReSetItems(int showErrors, int refreshOnly) {
    // The rows are laid out in one drawing pass; what stops the layout is
    // shown once that pass has ended: an error window opened inside it
    // would never reach the screen, and the solver would seem frozen.
    NrLayoutError error;
    if (KitScreen* scr = Screen()) {
        scr->BeginDraw(this);
        error = LayOutRows(refreshOnly);
        scr->EndDraw();
    } else {
        error = LayOutRows(refreshOnly);
    }
    if (!showErrors)
        return;
    // LayOutRows fills at most one of the two members. They belong to different error displays, so
    // the numbers must not be mixed.
    if (error.exception)
        ExceptionErr(error.exception);
    else if (error.code)
        ErrWin(error.code, 0);
}

// Builds the rows anew: first the variable list, then a button and a field for each variable, then
// the two bounds, and last the selected button. With refreshOnly set, it does not move the focus
// to the line or to a field at the end. An empty equation leaves the window without rows.
NumSolveWindow::NrLayoutError NumSolveWindow::LayOutRows(int refreshOnly) {
    DeleteValItems();
    const QDString text = Equation();
    if (text.IsEmpty()) {
        if (!refreshOnly)
            FocusLine();
        return {};
    }
    if (const int e = GetNumSolveVarList(text.Text(), kNrWorkFolder, kNrListName))
        return {e, 0};
    uint32_t count = 0;
    if (const int e = ClibGetListInfo(kNrWorkFolder, kNrListName, nullptr, nullptr, nullptr, &count))
        return {0, e};
    // Checked before any row is made: no variable at all gives 20, more than kMaxRows gives 74.
    if (count > static_cast<uint32_t>(kMaxRows) || count == 0)
        return {count == 0 ? 20 : 74, 0};
    obcd lower{}, upper{};
    if (!NrBounds(&lower, &upper))
        return {};

    const KitRect c = clientRect;
    const short x0 = c.left;
    const short lockWidth = KitTextThing::TextWidth(kNrLockSymbol, KitTextThing::GetBasicFont());
    MathWindowQD* inner = line ? line->GetMathWindow() : nullptr;
    // The first row starts 4 pixels below the equation's inner window, or below the top of the
    // client area when there is none.
    short y = static_cast<short>((inner ? inner->fullRect.bottom : c.top) + 4);
    // Space at the right edge, 25 pixels beside variables and 23 beside bounds, is kept free
    // unless this is a refresh with the scroll bar already attached to a parent.
    const bool barShown = refreshOnly && vScroll && vScroll->parent;
    const short right = barShown ? c.right : static_cast<short>(c.right - 25);
    const short boundRight = barShown ? c.right : static_cast<short>(c.right - 23);
    char folder[9];
    NrCurrentFolder(folder);

    for (uint32_t i = 0; i < count; ++i) {
        char name[9];
        if (NrListElement(i, name) != 0)
            return {};
        // The "=" is part of the button's text, so the search for the solved variable further down
        // has to add it too.
        const std::string label = std::string(name) + "=";
        // The id is the list position plus one. SolveExecute turns it back into a position, and it
        // never equals the 0 that LockMarked looks for.
        auto* radio = new KitRadioButton(static_cast<short>(x0 + lockWidth + 6), y, label.c_str(),
                                         static_cast<unsigned short>(i + 1), kNrRadioStyle,
                                         KitTextThing::GetDefaultFont(21), 0);
        radio->Resize(KitRect(radio->fullRect.left, static_cast<short>(y + 2), radio->fullRect.right,
                              static_cast<short>(y + 24)));
        Add(radio, 0);
        rows.push_back(radio);

        std::string value;
        bool real = false;
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        const bool exists = BMCSSearchVariable(folder, name, &type, &entry, nullptr, nullptr) == 0;
        // A variable that does not exist is no error and gets an empty field. One of a type that
        // cannot be shown takes away the rows made so far, so no half-built layout remains.
        if (exists && !NrValueText(folder, name, type, &value, &real)) {
            DeleteValItems();
            return {58, 0};
        }
        auto* field = new NumSolveString(KitRect(radio->fullRect.right, y, right, static_cast<short>(y + 22)),
                                         value.c_str(), IdValue, kNrFieldStyle, kNrFieldLimit);
        Add(field, 0);
        // Ties the field to its variable: ReSetValData stores into list element row - 1.
        field->row = static_cast<unsigned short>(i + 1);
        // Only a real is marked as the stored value, which makes ReSetValData pass over the field.
        // Text of other types goes through conversion there.
        if (real)
            field->ShowStoredValue(value.c_str());
        rows.push_back(field);
        if (exists && ClibVariableLockChk(folder, name)) {
            auto* mark = new KitPrompt(KitRect(x0, y, static_cast<short>(x0 + 18), static_cast<short>(y + 22)),
                                       kNrLockSymbol, 0, kNrLockStyle);
            Add(mark, 0);
            // Must directly follow the field, since LockMarked looks for the mark at that place.
            rows.push_back(mark);
        }
        // With the button set to y + 2 through y + 24, the step to the next row is 22 + 3 = 25
        // pixels.
        y = static_cast<short>(y + (radio->fullRect.bottom - radio->fullRect.top) + 3);
    }

    const struct {
        int message;
        unsigned short row;
        const obcd& value;
    } bounds[] = {{866, NumSolveString::RowLower, lower}, {867, NumSolveString::RowUpper, upper}};
    for (const auto& b : bounds) {
        auto* label = new KitString(x0, y, GetLangText(b.message), 0, kNrLabelStyle, 20, 1);
        Add(label, 0);
        rows.push_back(label);
        auto* field = new NumSolveString(KitRect(label->fullRect.right, y, boundRight, static_cast<short>(y + 22)),
                                         "", IdValue, kNrFieldStyle, kNrFieldLimit);
        Add(field, 0);
        field->row = b.row;
        // The bounds are entered as stored values, not as typed text, so ReSetValData does not
        // write them back while they count as such.
        field->ShowStoredValue(NrFifteen(b.value).c_str());
        rows.push_back(field);
        y = static_cast<short>(label->fullRect.bottom + 1);
    }

    KitRadioButton* chosen = nullptr;
    // After a solve the same variable is selected again: for solvedName "x" the button reading
    // "x=" is sought. If the equation no longer has that variable, no button is selected. Before
    // the first solve the first variable is taken.
    if (solvedName[0]) {
        const std::string wanted = std::string(solvedName) + "=";
        for (KitThing* t : rows)
            if (auto* r = dynamic_cast<KitRadioButton*>(t); r && r->GetText() && wanted == r->GetText()) {
                chosen = r;
                break;
            }
    } else {
        chosen = Radio(0);
    }
    if (!chosen)
        return {};
    chosen->SetSelected(1);
    if (!refreshOnly)
        FocusOn(Field(chosen->id));
    return {};
}

// Converts the entry to a real number and writes it to the bound or variable its row stands for.
// Answers 0 when it is stored or there was nothing to store, kNrRefused when the user declines to
// replace a variable, and otherwise an error number. Nothing is written unless the entry gives a
// real number.
int NumSolveWindow::ReSetValData(NumSolveString* field) {
    if (!field || field->ShowsStoredValue())
        return 0;
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    // Whatever the conversion reports, the caller gets 2.
    if (InterMediate_ConvertLine(field->GetText() ? field->GetText() : "", code.data(), &length, &position,
                                 INTERMEDIATE_LINE_SIZE))
        return 2;
    cbcd value{};
    unsigned char* flat = nullptr;
    int status = 0;
    const int kind = InputDataConvert(code.data(), &value, &flat, &status, 1);
    if (kind == 3)
        return status ? status : 2;
    // This kind may come with a tree in flat, which has to be freed here before the entry is
    // refused.
    if (kind == 1) {
        if (flat)
            do_free(flat);
        return 32;
    }
    // Tested before the general check below, which would turn the value's own error number into a
    // plain 32.
    if (Cal_jdata_OBC(&value.re) == CERR)
        return Cal_werror_OBC(&value.re);
    // Only a real number is stored: "Undefined" (1/0), an infinity or a
    // truth value is refused like a complex value.
    if (Cal_dtype(&value) == CCOMP || Cal_jdata_OBC(&value.re) != CNUM)
        return 32;
    const std::string shown = NrFifteen(value.re);
    int written = 0;
    if (field->row == NumSolveString::RowUpper || field->row == NumSolveString::RowLower) {
        const char* name = field->row == NumSolveString::RowUpper ? "SolveUpr" : "SolveLwr";
        // Writing is tried first; if it fails, the bound is created, which covers one that has
        // been deleted.
        written = WriteSystemRealData(name, &value.re);
        if (written != 0)
            written = CreateSystemReal(name, &value.re);
    } else {
        char folder[9], name[9];
        // Rows count from 1 and list elements from 0. Row 0 would wrap round as an unsigned index,
        // so it is caught before the subtraction.
        if (field->row < 1 || NrListElement(static_cast<uint32_t>(field->row - 1), name) != 0)
            return 104;
        NrCurrentFolder(folder);
        // A variable of another kind (a list, a matrix) is replaced only
        // when the user says so; No keeps the entry where it is.
        if (!MayWriteNumberOver(folder, name))
            return kNrRefused;
        written = ClibWriteValOBCD(folder, name, &value.re);
    }
    // Storage errors are turned into the numbers the window shows. 47 is also what SolveExecute
    // shows for a locked variable, and ReSetValDataAll treats it apart.
    if (written == 50)
        return 47;
    if (written == 52)
        return 64;
    if (written != 0)
        return 4;
    // Reached only after a successful write, so an entry that failed is not marked as stored and
    // is tried again next time.
    field->ShowStoredValue(shown.c_str());
    return 0;
}

int NumSolveWindow::ReSetValDataAll() {
    // Storing can ask the user a question in the middle of the pass. The loop runs over a copy, so
    // a change to rows meanwhile cannot invalidate its iterators.
    for (KitThing* t : std::vector<KitThing*>(rows)) {
        auto* field = dynamic_cast<NumSolveString*>(t);
        // Empty fields are passed over, so clearing a field leaves the stored variable as it was.
        if (!field || field->Length() == 0)
            continue;
        const int e = ReSetValData(field);
        // A locked variable does not stop the pass. Any other error does, with the focus on the
        // field at fault; the fields before it have been stored by then.
        if (e != 0 && e != 47) {
            FocusOn(field);
            return e;
        }
    }
    return 0;
}

// Solves for the variable of the selected button, stores the result in it and shows it. Answers 1
// only when the solve did not converge and the user chose Yes; success, a missing selection and
// errors all give 0, the errors having been shown here.
int NumSolveWindow::SolveExecute() {
    KitRadioButton* radio = SelectedRadio();
    if (!radio)
        return 0;
    // Cleared first, so that a failed read of the name leaves it empty and LayOutRows falls back
    // to the first variable.
    std::memset(solvedName, 0, sizeof solvedName);
    char name[9];
    if (const int e = NrListElement(static_cast<uint32_t>(radio->id - 1), name)) {
        ExceptionErr(e);
        return 0;
    }
    std::memcpy(solvedName, name, 9);
    const QDString text = Equation();
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    const int complexSetting = GetGSETUP_FLAG(GSETUP_COMPLEX);
    char folder[9];
    NrCurrentFolder(folder);
    // The solution is written into this variable, so a lock is reported before any work is done.
    if (ClibVariableLockChk(folder, name)) {
        ErrWin(47, 0);
        return 0;
    }
    obcd start{};
    {
        // The storage calls get scratch copies, which keeps folder and name intact for the steps
        // after them.
        char f[9], n[9];
        std::memcpy(f, folder, 9);
        std::memcpy(n, name, 9);
        // The variable's present value is where the search starts. If it cannot be read as a real,
        // a zeroed value is written to it and used instead; when even that fails there is no place
        // for the solution, and the solve is given up.
        if (ClibReadValOBCD(f, n, &start) != 0) {
            start = obcd{};
            std::memcpy(f, folder, 9);
            if (ClibWriteValOBCD(f, n, &start) != 0) {
                ErrWin(4, 0);
                return 0;
            }
        }
    }
    obcd lower{}, upper{};
    if (!NrBounds(&lower, &upper))
        return 0;
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0), nameCode(64, 0);
    int length = 0, position = 0;
    if (const int e = InterMediate_ConvertLine(text.Text(), code.data(), &length, &position, INTERMEDIATE_LINE_SIZE)) {
        ErrWin(e, 0);
        return 0;
    }
    // The name goes through the same conversion as the equation, because the decomposition takes
    // both in that form.
    if (const int e = InterMediate_ConvertLine(name, nameCode.data(), &length, &position, 64)) {
        ErrWin(e, 0);
        return 0;
    }
    CalcBusyDispON();
    unsigned char *left = nullptr, *right = nullptr, *variable = nullptr;
    int error = 0;
    if (NumSolveExpDecomposition(code.data(), nameCode.data(), &left, &right, &variable, &error) != 1) {
        ErrWin(error ? error : 2, 0);
        return 0;
    }
    // Frees the three trees on each return from here on. It holds the addresses of the pointers,
    // and a tree that was never made is null, which free accepts.
    struct Trees {
        unsigned char** p[3];
        ~Trees() {
            for (unsigned char** t : p)
                std::free(*t);
        }
    } trees{{&left, &right, &variable}};

    obcd solution{}, leftValue{}, rightValue{};
    const int rc = Cal_Solve_w_Condition(0, left, right, variable, &lower, &upper, angle, complexSetting, &start,
                                         &solution, &leftValue, &rightValue, &criterion);
    // Both codes come with values to show. With 29 the solve did not converge, and the values
    // reached so far are treated like a solution until the question below.
    if (rc == 0 || rc == 29) {
        // Left side minus right side at the solution: 5 against 3 shows 2, and 0 means that both
        // sides agree.
        obcd difference = leftValue;
        Cal_sub_OBC(&difference, &rightValue);
        resultLine1 = std::string(name) + "=" + NrNine(solution);
        resultLine2 = std::string(GetLangText(869)) + NrNine(difference);
        char f[9], n[9];
        std::memcpy(f, folder, 9);
        std::memcpy(n, name, 9);
        // Stored before the question is asked, so a further solve after Yes starts from the value
        // reached here.
        if (ClibWriteValOBCD(f, n, &solution) != 0)
            ErrWin(4, 0);
        if (rc == 29) {
            auto question = std::make_unique<NumSolvePopup1>(GetLangText(868), resultLine1.c_str(),
                                                             resultLine2.c_str(), GetLangText(872));
            // 1006 is the id of the Yes button; closing the question in another way counts as No.
            return NumSolveRunModal(question.get()) == 1006 ? 1 : 0;
        }
        const std::string lines = resultLine1 + "\r" + resultLine2;
        auto box = std::make_unique<KitMessageWindow>(GetLangText(868), nullptr, lines.c_str(), 0x22, 0, nullptr, 0,
                                                      MessageWindowPlain);
        NumSolveRunModal(box.get());
        return 0;
    }
    // This code gets a message box of its own; the codes not handled above go to ErrWin as they
    // are.
    if (rc == 27) {
        auto box = std::make_unique<KitMessageWindow>(GetLangText(450), nullptr, GetLangText(453), 0x22, 0, nullptr,
                                                      0, MessageWindowPlain);
        NumSolveRunModal(box.get());
        return 0;
    }
    ErrWin(rc, 0);
    return 0;
}
