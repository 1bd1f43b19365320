/*
 * Builds the solver's two dialogs, converts between the criterion and its digit count, and runs
 * modal windows. The criterion goes into NumsolvePopup as an obcd, is edited there as a small
 * whole number, and comes back through GetString once the caller asks for it. Both dialogs place
 * their buttons with NsdAddButtons, and the id of the button pressed is what the caller acts on.
 * NumSolveRunModal goes through one replaceable function pointer shared by the whole program.
 */
#include "apps/addins/numsolve/NumSolveDialogs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/StringToInt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

// While this is null, NumSolveRunModal uses the window's own ExecuteFlush.
NumSolveModalRunner nsd_runner = nullptr;

constexpr unsigned short kNsdOk = 1002, kNsdCancel = 1003, kNsdYes = 1006, kNsdNo = 1007;
constexpr unsigned short kNsdEscape = SignalType(1021);
constexpr unsigned short kNsdEntryExe = SignalType(NumsolvePopup::IdEntry, 13);

// The two buttons at the foot of a dialog, 98 x 35 each.
void NsdAddButtons(KitWindow* w, int leftText, unsigned short leftId, int rightText, unsigned short rightId) {
    const KitRect& c = w->clientRect;
    const short top = static_cast<short>(c.bottom - 40);
    // Both edges of a KitRect count: left + 5 to left + 102 is 98 pixels wide, and top to top + 34
    // is 35 high.
    auto* left = new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                           static_cast<short>(top + 34)),
                                   GetLangText(leftText), leftId, 0x8080, 0xFFFF);
    auto* right = new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                            static_cast<short>(top + 34)),
                                    GetLangText(rightText), rightId, 0x8080, 0xFFFF);
    w->Add(left, 0);
    w->Add(right, 0);
}

int NsdExponent(const obcd& x) {
    // Four BCD digits of the exponent + 1000, the sign kept apart.
    uint16_t w = obcd_expword(&x);
    // The sign of the number sits in the top digit as an added 5. Without this step 0x5990 would
    // be read as 5990 instead of 990.
    if (w >= 0x5000)
        w = static_cast<uint16_t>(w - 0x5000);
    // Each nibble is one decimal digit, so the word is not a plain binary number. 1E-10 has the
    // word 0x0990, which gives 990 and, less the bias, -10.
    const int biased = ((w >> 12) & 0xF) * 1000 + ((w >> 8) & 0xF) * 100 + ((w >> 4) & 0xF) * 10 + (w & 0xF);
    return biased - 1000;
}

} // namespace

obcd NumSolveCriterion(int n) {
    obcd x{};
    x.b[0] = 0x01;
    // The exponent -n is biased by 1000 and then packed one decimal digit to a nibble. For n = 10
    // that is 990, packed as 0x0990; for n = 1 it is 999, packed as 0x0999. NsdExponent undoes
    // this.
    const int biased = 1000 - n;
    obcd_setexpword(&x, static_cast<uint16_t>(((biased / 1000) << 12) | ((biased / 100 % 10) << 8) |
                                              ((biased / 10 % 10) << 4) | (biased % 10)));
    return x;
}

void NumSolveCriterionDigits(const obcd& criterion, char* text, int size) {
    // Only the exponent is used, so 5E-3 gives "3" just as 1E-3 does.
    std::snprintf(text, static_cast<size_t>(size), "%d", -NsdExponent(criterion));
}

NumsolvePopup::NumsolvePopup(const obcd& criterion)
    : QDDialog(KitRect(static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2 + 10), 0,
                       static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2 + 308), 140),
               GetLangText(1545), nullptr, 4, KeypadShow) {
    // Frame and children are placed from the same left edge of a 320-pixel band centred on the
    // virtual screen, so a change to one must be made to the other.
    const short x0 = static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2);
    char digits[16] = {};
    NumSolveCriterionDigits(criterion, digits, sizeof digits);
    Add(new KitPrompt(KitRect(static_cast<short>(x0 + 16), 36, static_cast<short>(x0 + 298), 60), GetLangText(1546), 0,
                      0x0041),
        0);
    entry = new KitString(KitRect(static_cast<short>(x0 + 16), 66, static_cast<short>(x0 + 298), 90), digits, IdEntry,
                          0x0102, 16, 1);
    Add(entry, 0);
    NsdAddButtons(this, 93, kNsdOk, 94, kNsdCancel);
    SetDefaultFocus(entry);
}

// Escape and the entry's own execute signal are turned into the signals of the Cancel and OK
// buttons. The base class then has one way of ending the dialog, whichever way the user chose.
unsigned short NumsolvePopup::Message(const KitMessage& m) {
    if (m.type == kNsdEscape) {
        KitMessage cancel(SignalType(kNsdCancel), this, nullptr, kNsdCancel);
        return QDDialog::Message(cancel);
    }
    if (m.type == kNsdEntryExe) {
        KitMessage ok(SignalType(kNsdOk), this, nullptr, kNsdOk);
        return QDDialog::Message(ok);
    }
    return QDDialog::Message(m);
}

// The criterion is written only after every check has passed, so an error leaves the old one
// standing. A null criterion makes the call a mere check of the entry.
int NumsolvePopup::GetString(obcd* criterion) {
    const char* text = entry && entry->GetText() ? entry->GetText() : "";
    if (!*text)
        return 0;
    int error = 0;
    const int n = QD_StringToInt_Error(text, &error);
    if (error)
        return error;
    if (n < 1 || n > 13)
        return 16;
    if (criterion)
        *criterion = NumSolveCriterion(n);
    return 0;
}

NumSolvePopup1::NumSolvePopup1(const char* title, const char* line1, const char* line2, const char* question)
    : QDDialog(1, 1, title, nullptr, 4, KeypadBehind) {
    const KitRect& c = clientRect;
    Add(new KitPrompt(static_cast<short>(c.left + 10), static_cast<short>(c.top + 10), line1 ? line1 : "", 0, 0x2041,
                      nullptr),
        0);
    Add(new KitPrompt(static_cast<short>(c.left + 10), static_cast<short>(c.top + 30), line2 ? line2 : "", 0, 0x2041,
                      nullptr),
        0);
    // The text box keeps reading the text after the constructor returns, so the dialog holds its
    // own copy and the caller's string may go. A null question becomes an empty text.
    const std::string q = question ? question : "";
    questionText = new char[q.size() + 1];
    std::memcpy(questionText, q.c_str(), q.size() + 1);
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 10), static_cast<short>(c.top + 78),
                               static_cast<short>(c.right - 10), static_cast<short>(c.top + 153)),
                       0, 0x0401, questionText, 1000),
        0);
    NsdAddButtons(this, 98, kNsdYes, 99, kNsdNo);
}

NumSolvePopup1::~NumSolvePopup1() {
    // The text box reads the question until it is gone.
    DeleteChildren();
    delete[] questionText;
}

NumSolveModalRunner SetNumSolveModalRunner(NumSolveModalRunner runner) {
    const NumSolveModalRunner old = nsd_runner;
    nsd_runner = runner;
    return old;
}

// A null window answers 0, which is none of the button ids used here, so a caller testing for Yes
// or OK takes it as a no.
unsigned short NumSolveRunModal(KitWindow* window) {
    if (!window)
        return 0;
    return nsd_runner ? nsd_runner(window) : window->ExecuteFlush(true, false);
}
