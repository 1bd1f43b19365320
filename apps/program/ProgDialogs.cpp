/*
 * Puts a program's messages, prompts and natural-display expressions on screen as modal dialogs
 * and turns the way each one ends into a command result. A run function builds its dialog, the
 * dialog's message handler ends it through pdFinish with 100 plus an error number, and pdRunModal
 * frees the dialog and takes the 100 off again. Entered text goes through ProgInputAccept, which
 * either stores it or asks for another entry. When the shared answer hook is set, no window is
 * built and the hook's answers run through the same ProgInputAccept, so both routes store alike.
 */
#include "apps/program/ProgDialogs.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "apps/shared/LinkPort.h"
#include "apps/shared/TextToMath.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceFuncLet.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/QDString.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/ScrollableMathWindowQD.h"
#include "numbers/CalComplex.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// A signal number works out as id * 16 + 128 + the signal's own number, 8 when none is given: 1002
// * 16 + 128 + 8 = 16168, and 1806 * 16 + 128 + 13 = 29037. Changing an id moves its signal with
// it.
constexpr unsigned short kPdOkId = 1002;
constexpr unsigned short kPdCancelId = 1;
constexpr unsigned short kPdEntryId = 1806;
constexpr unsigned short kPdMathId = 1805;
constexpr unsigned short kPdOkClicked = SignalType(kPdOkId);         // 16168
constexpr unsigned short kPdCancelClicked = SignalType(kPdCancelId); // 152
constexpr unsigned short kPdEntryDone = SignalType(kPdEntryId, 13);     // 29037
constexpr unsigned short kPdMathClicked = SignalType(kPdMathId);     // 29016
constexpr unsigned short kPdClose = 6;
constexpr unsigned short kPdStayOpen = 168;

// The number kind of a BCD value that carries an error.
constexpr int kPdErrorKind = 240;

// okFirst changes only the order in which the buttons join the dialog. OK sits at the left and
// Cancel at the right in both cases.
void pdAddButtons(QDDialog* d, bool okFirst) {
    const KitRect c = d->clientRect;
    const short top = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                         static_cast<short>(top + 34)),
                                 GetLangText(93), kPdOkId, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                             static_cast<short>(top + 34)),
                                     GetLangText(94), kPdCancelId, 0x8080, 0xFFFF);
    if (okFirst) {
        d->Add(ok, 0);
        d->Add(cancel, 0);
    } else {
        d->Add(cancel, 0);
        d->Add(ok, 0);
    }
}

// Centres a strip 320 pixels wide and steps 5 in from its left edge: a screen 320 wide gives 5,
// one 640 wide gives 165.
short PopPosX() { return static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2 + 5); }

KitTextBox* pdTextBox(short top, short bottom, const char* text) {
    const short x = PopPosX();
    auto* box = new KitTextBox(KitRect(static_cast<short>(x + 10), top, static_cast<short>(x + 284), bottom), 0,
                               0x0401, const_cast<char*>(""), 500);
    box->DataSet(text ? text : "");
    return box;
}

// The standard ending of every dialog: it leaves the screen, then the
// link port is looked at.
unsigned short pdFinish(KitThing* dialog, int result) {
    // Destroy ends the dialog but does not free it; the object is deleted in pdRunModal once the
    // modal run has returned.
    dialog->Destroy(dialog);
    LinkOpen38kPort();
    return static_cast<unsigned short>(result);
}

int pdStoreValue(const cbcd& value, unsigned char* flat, int type, const SentenceTarget* target) {
    return SentenceLet(&value, flat, target, type);
}

// The title bar's close box, which Esc presses too.
constexpr unsigned short kPdCloseBoxId = 1000;

// Leaving a dialog by its close box (or Esc) is a Cancel: the program
// stops with "Break".
int pdCommandResult(int r) {
    // The close box reports its own id, so it needs a case here: 1000 - 100 would come out as
    // error 900, where Cancel's 101 - 100 = 1 is wanted. An OK that failed with error 32 arrives
    // as 132 and gives 32.
    if (r == PROG_DIALOG_CLOSED) return 134;
    if (r == kPdCloseBoxId) return PROG_DIALOG_CANCEL - 100;
    return r - 100;
}

} // namespace

// One instance serves the whole process. Its answer pointer starts null, so real dialogs are shown
// until something sets it, and setting it switches all the run functions below at once.
ProgDialogHooks& progDialogHooks() {
    static ProgDialogHooks hooks;
    return hooks;
}

KitRect ProgDialogRect() {
    const short x = PopPosX();
    return KitRect(x, 30, static_cast<short>(x + 300), 270);
}

// The caller must look at *stayOpen before the return value: a refused entry also returns 0, which
// would otherwise read as success. In function mode the descriptor is dereferenced, so it must not
// be null; target is not used there.
int ProgInputAccept(const char* text, int mode, const SentenceTarget* target, const ProgFuncDesc* function,
                    bool* stayOpen, int* shown) {
    *stayOpen = false;
    *shown = 0;
    auto stay = [&](int error) {
        *stayOpen = true;
        *shown = error;
        return 0;
    };
    const bool empty = !text || !*text;
    if (mode == PROG_INPUT_VALUE || mode == PROG_INPUT_REAL || mode == PROG_INPUT_FUNCTION) {
        // An empty entry is no value, so the user is asked again without an error window (shown
        // stays 0). In string mode an empty entry is accepted and stored as an empty string.
        if (empty) return stay(0);
        std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        // For a value or a real number the converted code is not used further. The conversion
        // serves as a syntax check, so that a mistyped expression is reported and asked for again
        // instead of ending the dialog.
        if (const int e = InterMediate_ConvertLine(text, code.data(), &length, &position)) return stay(e);
        if (mode == PROG_INPUT_FUNCTION) {
            const std::string& p = function->parameters;
            const int e = SentenceFuncLet(function->folder, function->name, p.c_str(), code.data(),
                                          static_cast<int>(p.size()), length);
            // Only error 2 gives the user another try; other results, success included, end the
            // dialog.
            return e == 2 ? stay(2) : e;
        }
        cbcd value{};
        unsigned char* flat = nullptr;
        int status = 0;
        const int kind = InputDataConvert(text, &value, &flat, &status, GetGSETUP_FLAG(4) == 1 ? 1 : 0);
        if (kind == 1 && flat) {
            int type = LookFlatTreeData(flat);
            if (type == 1 || type == 2) type = 18;
            // The bytes move into a vector so that the kernel's tree can be freed before the
            // store. Whatever the store then answers, nothing on the kernel heap is left to
            // release.
            std::vector<unsigned char> copy(flat, flat + alg_get_size_flat(flat));
            do_free(flat);
            return pdStoreValue(value, copy.data(), type, target);
        }
        if (kind == 3) return stay(32);
        if (kind == 0) {
            const int dtype = Cal_dtype(&value);
            if (dtype == kPdErrorKind) {
                // The error may sit in either half of the complex pair: the real part is asked
                // first, the imaginary part only when the real part reports 0.
                const int e = Cal_werror_OBC(&value.re);
                return stay(e ? e : Cal_werror_OBC(&value.im));
            }
            // A real result is stored as type 1 in both modes. A result that is not real is
            // refused with error 32 in real mode, with the dialog kept open, and stored as type 2
            // in value mode.
            if (dtype == CREAL) return pdStoreValue(value, nullptr, 1, target);
            if (mode == PROG_INPUT_REAL) return stay(32);
            return pdStoreValue(value, nullptr, 2, target);
        }
        // Reached for the remaining kinds, and for kind 1 without a tree. The converter's own
        // status is preferred; 4 stands in when it gave none, so the failure never reads as 0.
        return status ? status : 4;
    }
    // A string: the text as it was typed.
    unsigned char* flat = StrToFlatConvert(empty ? "" : text);
    // A pending Break explains the missing tree and ends the input with 1, the same number Cancel
    // gives.
    if (!flat) return SentenceBreakPending() ? 1 : 4;
    std::vector<unsigned char> copy(flat, flat + alg_get_size_flat(flat));
    do_free(flat);
    return SentenceLet(nullptr, copy.data(), target, 5);
}

// -------------------------------------------------------------------- MsgOUT

MsgOUT::MsgOUT(const char* title, const char* text) : QDDialog(ProgDialogRect(), title, nullptr, 4, KeypadBehind) {
    Add(pdTextBox(66, 208, text), 0);
    pdAddButtons(this, false);
}

unsigned short MsgOUT::Message(const KitMessage& m) {
    if (m.type == kPdClose) return pdFinish(this, PROG_DIALOG_CLOSED);
    if (m.type == kPdCancelClicked) return pdFinish(this, PROG_DIALOG_CANCEL);
    if (m.type == kPdOkClicked) return pdFinish(this, PROG_DIALOG_OK);
    return QDDialog::Message(m);
}

// --------------------------------------------------------------------- MsgIN

MsgIN::MsgIN(const char* title, const char* prompt, int inputMode)
    : QDDialog(ProgDialogRect(), title, nullptr, 4, KeypadBehind), mode(inputMode) {
    Add(pdTextBox(76, 128, prompt), 0);
    const short x = PopPosX();
    entry = new KitString(KitRect(static_cast<short>(x + 20), 132, static_cast<short>(x + 274), 158), "", kPdEntryId,
                          0xA102, 1365, 1);
    pdAddButtons(this, true);
    Add(entry, 0);
    // The buttons join the dialog before the entry field, so the field is named as the default
    // focus explicitly.
    SetDefaultFocus(entry);
}

// The target is copied, so the caller's structure need not outlive the call. Null leaves the
// zeroed default in place; SetFunc works the same way.
void MsgIN::SetVar(const SentenceTarget* t) {
    if (t) target = *t;
}

void MsgIN::SetFunc(const ProgFuncDesc* f) {
    if (f) function = *f;
}

unsigned short MsgIN::Message(const KitMessage& m) {
    if (m.type == kPdClose) return pdFinish(this, PROG_DIALOG_CLOSED);
    if (m.type == kPdCancelClicked) return pdFinish(this, PROG_DIALOG_CANCEL);
    // EXE in the entry field takes the value, as OK does.
    if (m.type == kPdOkClicked || m.type == kPdEntryDone) {
        const std::string text = entry && entry->GetText() ? entry->GetText() : "";
        bool stayOpen = false;
        int shown = 0;
        const int e = ProgInputAccept(text.c_str(), mode, &target, &function, &stayOpen, &shown);
        // The error travels on top of 100: a store that fails with 4 ends the dialog with 104, and
        // pdCommandResult gives 4 back.
        if (!stayOpen) return pdFinish(this, PROG_DIALOG_OK + e);
        if (shown) ErrWin(shown, 0);
        // The focus goes back to the entry, whose text is still there, so the user can correct it.
        // The OK signal itself is not passed on to the base class.
        if (entry) MoveFocusTree(entry);
        return QDDialog::Message(KitMessage(kPdStayOpen, this, this, 2));
    }
    return QDDialog::Message(m);
}

// ----------------------------------------------------------- ProgDispNatural

ProgDispNatural::ProgDispNatural(const char* title, const char* expression)
    : QDDialog(ProgDialogRect(), title, nullptr, 4, KeypadBehind) {
    const short x = PopPosX();
    math = new ScrollableMathWindowQD(KitRect(static_cast<short>(x + 2), 59, static_cast<short>(x + 298), 226),
                                      kPdMathId, 0, true, MathWindowMultiLine);
    Add(math, 0);
    if (MathWindowQD* inner = math->GetMathWindow())
        inner->SetMathObject(QDString_to_LinearMathObject(QDString(expression ? expression : ""), false, false, true),
                             true);
    math->SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    // The scroll check comes last, when both the expression and the scroll mode are in place.
    math->CheckScroll();
    pdAddButtons(this, false);
}

unsigned short ProgDispNatural::Message(const KitMessage& m) {
    if (m.type == kPdClose) return pdFinish(this, PROG_DIALOG_CLOSED);
    if (m.type == kPdCancelClicked) return pdFinish(this, PROG_DIALOG_CANCEL);
    if (m.type == kPdOkClicked) return pdFinish(this, PROG_DIALOG_OK);
    if (m.type == kPdMathClicked) {
        // A tap on the expression hands the focus back to the dialog, so the math window does not
        // keep it.
        MoveFocusTree(this);
        return QDDialog::Message(m);
    }
    return QDDialog::Message(m);
}

// ------------------------------------------------------------------ the runs

namespace {

// Follows the numbers of pdCommandResult: answer 1 becomes 1 and answer 2 becomes 134. Only kind 2
// reads the entry, and it asks the hook again for as long as ProgInputAccept refuses the text.
int pdScripted(int kind, const char* title, const char* text, int mode, const SentenceTarget* target,
             const ProgFuncDesc* function) {
    // A user who keeps the dialog open forever is a test that went wrong.
    for (int round = 0; round < 16; ++round) {
        std::string entry;
        const int a = progDialogHooks().answer(kind, title ? title : "", text ? text : "", &entry);
        if (a == 1) return 1;
        if (a == 2) return 134;
        if (kind != 2) return 0;
        bool stayOpen = false;
        int shown = 0;
        const int e = ProgInputAccept(entry.c_str(), mode, target, function, &stayOpen, &shown);
        if (!stayOpen) return e;
        if (shown) ErrWin(shown, 0);
    }
    return 1;
}

// Takes ownership of the dialog, which must come from new. The result is read before the delete.
int pdRunModal(QDDialog* d) {
    const unsigned short r = d->ExecuteFlush(true, false);
    delete d;
    return pdCommandResult(r);
}

} // namespace

int ProgMessageBox(const char* title, const char* text, unsigned short style) {
    if (progDialogHooks().answer) {
        std::string entry;
        const int a = progDialogHooks().answer(4, title ? title : "", text ? text : "", &entry);
        // Bit 0x40 of the style stands for a Yes button here: 0x00C2 has it and answers 1006,
        // 0x0422 has not and answers 1002.
        if (a == 0) return style & 0x40 ? 1006 : 1002;
        return a == 1 ? 1003 : 1007;
    }
    KitMessageWindow box(title, nullptr, text, style, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}

// *out is written only on success, so a cancelled popup leaves the caller's string as it was.
int ProgAskText(const char* title, const char* prompt, std::string* out) {
    if (progDialogHooks().answer) {
        std::string entry;
        const int a = progDialogHooks().answer(5, title ? title : "", prompt ? prompt : "", &entry);
        if (a != 0) return 1;
        *out = entry;
        return 0;
    }
    // One byte more than the 30720 handed to the popup, which leaves room for the terminating
    // zero.
    std::vector<char> buffer(30721, 0);
    auto* d = new CMNPUPInputType1(title, prompt, buffer.data(), 30720, QDDialog::KeypadShow);
    const unsigned short r = d->ExecuteFlush(true, false);
    delete d;
    // Any ending other than the OK button counts as cancelled, the close box included.
    if (r != 1002) return 1;
    *out = buffer.data();
    return 0;
}

int ProgRunMsgOUT(const char* title, const char* text) {
    if (progDialogHooks().answer) return pdScripted(1, title, text, 0, nullptr, nullptr);
    return pdRunModal(new MsgOUT(title, text));
}

int ProgRunDispNatural(const char* title, const char* expression) {
    if (progDialogHooks().answer) return pdScripted(3, title, expression, 0, nullptr, nullptr);
    return pdRunModal(new ProgDispNatural(title, expression));
}

int ProgRunMsgIN(const char* title, const char* prompt, int mode, const SentenceTarget* target,
                 const ProgFuncDesc* function) {
    if (progDialogHooks().answer) return pdScripted(2, title, prompt, mode, target, function);
    auto* d = new MsgIN(title, prompt, mode);
    // The target and the function must be handed over before the run, because OK stores through
    // the dialog's own copies.
    d->SetVar(target);
    d->SetFunc(function);
    return pdRunModal(d);
}
