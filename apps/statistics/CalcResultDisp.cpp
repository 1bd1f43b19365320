// The result display's dialog: its frame, its lines, the switch between
// the two linear forms and the formula copy of the regression dialog. The
// lines of each kind of result are in CalcResultDispKinds.cpp.
#include "apps/statistics/CalcResultDisp.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/stat-engine/StatRecords.h"
#include "apps/stat-engine/StatResultLines.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Both signal types are built from the ids BuildFrame gives the OK button and the linear-form box,
// so Message can tell the two widgets apart by m.type alone.
constexpr unsigned short kCrOkClicked = SignalType(CalcResultDisp::kOkId);
constexpr unsigned short kCrLinearChosen = SignalType(CalcResultDisp::kLinearBoxId, 13);
constexpr unsigned short kCrPromptStyle = 0x6041;
constexpr unsigned short kCrShadowColor = 0xE71C;
constexpr unsigned short kCrColumnStyle = 0x2401;
constexpr unsigned short kCrItemStyle = 0xA041;

// The displays open now, told when the results they show are dropped.
std::vector<CalcResultDisp*>& crOpen() {
    // A local static is constructed on first use, before any display can enter itself. The
    // pointers are not owned: the constructors add them through Register and the destructor takes
    // them out.
    static std::vector<CalcResultDisp*> open;
    return open;
}

// A null text becomes an empty string, because the one-variable and two-variable displays pass no
// formula line.
KitPrompt* crPrompt(short left, short top, short right, short bottom, const char* text) {
    return new KitPrompt(KitRect(left, top, right, bottom), text ? text : "", 0, kCrPromptStyle, nullptr, nullptr, 1,
                         kCrShadowColor, ShadowDown);
}

void crAddItem(KitComboBox* box, const char* text, unsigned short id) {
    // KitRect edges are inclusive, hence Height - 1 for an item of Height rows.
    box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text, id,
                                            kCrItemStyle),
                  0);
}

// The result is put directly in front of the value text: op 2 with "3.5" gives ">3.5", op 4 gives
// "3.5". An unknown code reads as "=".
const char* crOperator(int op) {
    switch (op) {
    case 1: return "\xEE\x11";
    case 2: return ">";
    case 3: return "<";
    case 4: return "";
    default: return "=";
    }
}

// The display mode of the number format set-up: Fix, Sci or one of the
// two Normal forms.
int crFormatMode() {
    // Settings other than 1 and 2 fall to the Normal forms, where the digits flag picks the form:
    // 1 gives NORM1, anything else NORM2. PutAnswer hands the same flag to the formatter as its
    // digit count.
    switch (GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT)) {
    case 1: return QD_FORMAT_FIX;
    case 2: return QD_FORMAT_SCI;
    default: return GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS) == 1 ? QD_FORMAT_NORM1 : QD_FORMAT_NORM2;
    }
}

} // namespace

// Makes no widgets. Until a Disp or InitFromCalculation call builds the frame, the widget pointers
// are null and PutAnswer drops its lines, unless RedirectTo has named a sink.
CalcResultDisp::CalcResultDisp() : QDDialog(nullptr, nullptr, 4, KeypadBehind) { Register(); }

CalcResultDisp::CalcResultDisp(short x, short y, StatCalculation* calc, bool close)
    : QDDialog(1, 0, GetLangText(586), nullptr, 4, KeypadBehind) {
    Register();
    InitFromCalculation(x, y, calc, close);
}

CalcResultDisp::CalcResultDisp(short x, short y, const CalcOneVariable* rec)
    : QDDialog(1, 0, GetLangText(586), nullptr, 4, KeypadBehind) {
    Register();
    // The origin has to be stored first, since ShowOneVariable takes no position and reads these
    // two members.
    originX = static_cast<short>(clientRect.left + x);
    originY = static_cast<short>(clientRect.top + y);
    ShowOneVariable(rec);
}

CalcResultDisp::CalcResultDisp(short x, short y, const CalcTwoVariable* rec)
    : QDDialog(1, 0, GetLangText(586), nullptr, 4, KeypadBehind) {
    Register();
    Disp(static_cast<short>(clientRect.left + x), static_cast<short>(clientRect.top + y), rec);
}

CalcResultDisp::CalcResultDisp(short x, short y, const CalcResression* rec, short type)
    : QDDialog(1, 0, GetLangText(586), nullptr, 4, KeypadBehind) {
    Register();
    Disp(static_cast<short>(clientRect.left + x), static_cast<short>(clientRect.top + y), rec, type);
}

CalcResultDisp::CalcResultDisp(short x, short y, const CalcResression* rec, short type, int style)
    : QDDialog(1, 0, GetLangText(586), nullptr, 4, KeypadBehind) {
    Register();
    // Set before Disp so that the dialog is already a copy-formula one when its lines are made.
    // Message copies on OK only for this type code, and SwitchLinearForm uses it to choose the
    // styled Disp again with formulaStyle.
    typeCode = kCopyFormula;
    formulaStyle = style;
    Disp(static_cast<short>(clientRect.left + x), static_cast<short>(clientRect.top + y), rec, type, style);
}

CalcResultDisp::~CalcResultDisp() {
    auto& open = crOpen();
    // A display has to leave the list before its memory goes, or the next ForgetResults would
    // write to a dead object.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void CalcResultDisp::Register() { crOpen().push_back(this); }

void CalcResultDisp::RedirectTo(StatResultLineSink* to) {
    sink = to;
    // The type code has one value at a time: redirecting replaces kCopyFormula, and a null sink
    // leads to kPlain, whatever the object was before.
    typeCode = to ? kRedirected : kPlain;
}

void CalcResultDisp::ForgetResults() {
    // The lines on display stay; only a new display of the regression
    // (a form switch, the formula copy) is refused.
    for (CalcResultDisp* d : crOpen())
        d->hasRegression = false;
}

// ---- frame ----------------------------------------------------------------------------------

void CalcResultDisp::MakeDisp(short x, short y, const char* title, const char* text) {
    if (typeCode == kRedirected && sink) {
        sink->MakeDisp(title, text);
        return;
    }
    BuildFrame(x, y, title, nullptr, text);
}

void CalcResultDisp::MakeDisp(short x, short y, const char* title, int style, const char* text) {
    if (typeCode == kRedirected && sink) {
        sink->MakeDisp(title, style, text);
        return;
    }
    BuildFrame(x, y, title, &style, text);
}

void CalcResultDisp::BuildFrame(short x, short y, const char* title, const int* style, const char* text) {
    // The client area is set up first, because every position inside the frame is worked out from
    // clientRect.
    InitClient();
    const KitRect c = clientRect;
    const bool withBox = mLinearType != 0;
    // Where the columns start: below the title and the formula line, or
    // beside the linear-form box.
    short top = 48, columnTop = 50, valueDrop = 0;
    // The pointer counts here, not the number: style 0 (y of x) still needs room for the
    // copy-formula row. With a linear form and a style, the label column starts at c.top + 72 and
    // the value column two lower, at c.top + 74.
    if (style) {
        top = withBox ? 72 : 78;
        columnTop = top;
        valueDrop = withBox ? 2 : 0;
    } else if (withBox) {
        top = 60;
        columnTop = 62;
        valueDrop = 2;
    }
    // Both columns end at c.top + 90 while empty. PutAnswer moves the bottoms down by kLineHeight
    // for each line, so a rebuild has to set the rectangles again here or the new lines would be
    // added to the old height.
    labelRect = KitRect(static_cast<short>(c.left + 6), static_cast<short>(c.top + columnTop),
                        static_cast<short>(c.left + 90), static_cast<short>(c.top + 90));
    valueRect = KitRect(static_cast<short>(c.left + 92), static_cast<short>(c.top + columnTop + valueDrop),
                        static_cast<short>(c.right - 6), static_cast<short>(c.top + 90));

    if (resultsWindow) {
        // A second display over the same frame (the form switch): new
        // texts, empty columns, no second set of widgets.
        titlePrompt->DataSet(title ? title : "");
        if (formulaPrompt)
            formulaPrompt->DataSet(text ? text : "");
        labelBox->Resize(labelRect);
        valueBox->Resize(valueRect);
        labelBox->DataSet("");
        valueBox->DataSet("");
        return;
    }

    // From here on the code runs once per dialog, as the branch above returns when the results
    // window exists.
    originX = x;
    originY = y;
    titlePrompt = crPrompt(static_cast<short>(x + 6), static_cast<short>(y + 6), static_cast<short>(x + 294),
                           static_cast<short>(y + 24), title);
    Add(titlePrompt, 0);
    // With the linear-form box there is no formula line, since the box itself shows the formula.
    // formulaPrompt then stays null, which is why the refill branch tests it.
    if (!withBox) {
        formulaPrompt = crPrompt(static_cast<short>(x + 6), static_cast<short>(y + 26), static_cast<short>(x + 294),
                                 static_cast<short>(y + 44), text);
        Add(formulaPrompt, 0);
    }

    // The area ends at c.bottom - 46, six above the OK button, which starts at c.bottom - 40.
    resultsWindow = new KitWindow(KitRect(static_cast<short>(c.left + 6), static_cast<short>(c.top + top),
                                          static_cast<short>(c.right - 6), static_cast<short>(c.bottom - 46)),
                                  0);
    resultsWindow->SetScrollMode(KitWindow::ScrollVerticalAuto);
    Add(resultsWindow, 0);
    labelBox = new KitTextBox(labelRect, 0, kCrColumnStyle, nullptr, kColumnLimit);
    valueBox = new KitTextBox(valueRect, 0, kCrColumnStyle, nullptr, kColumnLimit);
    // Both columns are children of the results window and share one font, so they scroll together
    // and each label stays level with its value.
    for (KitTextBox* box : {labelBox, valueBox}) {
        box->SetFont(&basic_font);
        box->SetShadow(0);
        resultsWindow->Add(box, 0);
    }

    // Centres the button: in a client area from 0 to 309 the width is 310, half of it 155, and the
    // left edge lands at 107.
    const short okLeft = static_cast<short>(c.left + (c.right - c.left + 1) / 2 - 48);
    const short okTop = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(okLeft, okTop, static_cast<short>(okLeft + 97), static_cast<short>(okTop + 34)),
                                 GetLangText(93), kOkId, 0x8080, 0xFFFF);
    okButton = ok;
    Add(ok, 0);

    if (withBox) {
        // Added last so that its open list covers what lies below it.
        const KitRect r = style ? KitRect(static_cast<short>(x + 158), static_cast<short>(y + 6),
                                          static_cast<short>(x + 284), static_cast<short>(y + 100))
                                : KitRect(static_cast<short>(x + 6), static_cast<short>(y + 26),
                                          static_cast<short>(x + 126), static_cast<short>(y + 118));
        mpLinear = new KitComboBox(r, kLinearBoxId, 8);
        // Ample for either linear form: "y=a·x+b" takes 8 bytes with its two-byte dot, plus the
        // terminator.
        char form[40];
        FormulaText(StatCalculation::kLinear, style ? *style : 0, form);
        crAddItem(mpLinear, form, 1);
        FormulaText(StatCalculation::kLinearAB, style ? *style : 0, form);
        crAddItem(mpLinear, form, 2);
        // Index 0 is a·x+b and index 1 is a+b·x, the order of the two items above;
        // SwitchLinearForm reads the index in the same way. DispRegression has already written
        // this flag for the form being shown.
        mpLinear->SetSelected(static_cast<short>(GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1 ? 1 : 0));
        Add(mpLinear, 0);
    }
}

void CalcResultDisp::MakeDispCopyFormula(short x, short y, const char* text, const char* text2) {
    if (typeCode == kRedirected && sink) {
        sink->MakeDispCopyFormula(text, text2);
        return;
    }
    InitClient();
    if (mpCopyFormula)
        return; // one row per dialog, also after a form switch
    const bool withBox = mLinearType != 0;
    // With the linear box no formula line exists, so the prompt takes that place from y + 26.
    // Otherwise it goes below the formula line, which ends at y + 44.
    copyPrompt = withBox ? crPrompt(static_cast<short>(x + 6), static_cast<short>(y + 26),
                                    static_cast<short>(x + 294), static_cast<short>(y + 62), text)
                         : crPrompt(static_cast<short>(x + 6), static_cast<short>(y + 46),
                                    static_cast<short>(x + 294), static_cast<short>(y + 64), text);
    Add(copyPrompt, 0);
    mpCopyFormula = new KitComboBox(KitRect(static_cast<short>(x + 158), static_cast<short>(y + (withBox ? 36 : 44)),
                                             static_cast<short>(x + 284), static_cast<short>(y + 168)),
                                     kCopyFormulaBoxId, 8);
    const char* const entries[] = {"Off", "py1", "py2", "py3", "py4", "py5"};
    // Item ids start at 1 but CalcMain uses the selected index, which starts at 0: "py1" has id 2
    // and index 1.
    for (unsigned short i = 0; i < 6; ++i)
        crAddItem(mpCopyFormula, entries[i], static_cast<unsigned short>(i + 1));
    // Starting on "Off" means that OK without a choice hands index 0 to MakeFormula.
    mpCopyFormula->SetSelected(static_cast<short>(0));
    Add(mpCopyFormula, 0);
}

void CalcResultDisp::DispCalcTitle(short x, short y, int titleMessage, bool fromVariables) {
    // The joined text lives in a local string, so the pointer handed to MakeDisp is good only for
    // the length of that call.
    const std::string line = std::string(GetLangText(592)) + "=" + GetLangText(fromVariables ? 594 : 593);
    MakeDisp(x, y, GetLangText(titleMessage), line.c_str());
}

// ---- lines ----------------------------------------------------------------------------------

void CalcResultDisp::PutAnswer(const char* label, const char* text, bool first, int op) {
    if (typeCode == kRedirected && sink) {
        // Codes outside 0 to 4 are turned into 0, so the sink gets "=" for them just as crOperator
        // would give on the dialog.
        sink->PutAnswer(label, text, op >= 0 && op <= 4 ? op : 0);
        return;
    }
    if (!labelBox || !valueBox)
        return;
    // The whole column text is read back and set again for each line. After "n" with "4" and
    // "minX" with "1", the labels hold "n\nminX" and the values "=4\n=1"; equal numbers of line
    // breaks keep the pairs level.
    const std::string oldLabels = first || !labelBox->GetText() ? "" : labelBox->GetText();
    const std::string oldValues = first || !valueBox->GetText() ? "" : valueBox->GetText();
    std::string labels = first ? std::string(label ? label : "") : oldLabels + "\n" + (label ? label : "");
    std::string values = first ? std::string() : oldValues + "\n";
    values += crOperator(op);
    values += text ? text : "";
    // A line that does not fit a column is left out of both: cutting one
    // column would pair the labels with the wrong values.
    if (labels.size() > kColumnLimit || values.size() > kColumnLimit)
        return;
    // The rectangles grow only after the length test has passed, so a line that is left out adds
    // no blank space at the end.
    labelRect.bottom = static_cast<short>(labelRect.bottom + kLineHeight);
    valueRect.bottom = static_cast<short>(valueRect.bottom + kLineHeight);
    labelBox->Resize(labelRect);
    valueBox->Resize(valueRect);
    labelBox->DataSet(labels.c_str());
    valueBox->DataSet(values.c_str());
}

bool CalcResultDisp::PutAnswer(const char* label, const obcd* value, bool first, int op) {
    // Zeroed so that an error value, which skips the formatter, shows as an empty text. The answer
    // is still true then, because only the formatter's own failure counts as one.
    char text[17] = {};
    bool formatted = true;
    // The checks and the formatter work on a copy, so the caller's number stays as it is.
    obcd v = *value;
    if (Cal_werror_OBC(&v) == 0) {
        const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        formatted = QD_digit_OBC(&v, text, 9, crFormatMode(), digits, sizeof text) != 0;
    }
    PutAnswer(label, text, first, op);
    return formatted;
}

unsigned short CalcResultDisp::PutAnswer(const char* label, unsigned short code, bool first, int op) {
    int type = 0;
    // A variable that has no type to report is not an error: no line is added, the answer is 0 and
    // the caller goes on with its next lines.
    if (!SystemVars::GetDataType(code, &type))
        return 0;
    if (type == MCS_TYPE_REAL) {
        obcd v{};
        if (!SystemVars::GetOBCD(code, &v))
            return 32;
        PutAnswer(label, &v, first, op);
        return 0;
    }
    if (type != MCS_TYPE_LIST)
        return 32;
    const int n = SystemVars::GetLineListOBCD(code);
    if (n <= 0)
        return 0;
    // Long lists get one placeholder line instead of their values: 79 elements are still listed
    // one by one, 80 are not.
    if (n >= 80) {
        PutAnswer(label, " \xEE\x86 ModeStat", first, op);
        return 0;
    }
    obcd v{};
    // Only the first element takes the caller's first flag; the later ones pass false, or each
    // would wipe the lines before it. Every element repeats the label, so three modes give three
    // "Mode" lines.
    if (SystemVars::GetListDataOBCD(code, 1, &v))
        PutAnswer(label, &v, first, op);
    // The indicator is turned off below only if this call was answered with nonzero, and also
    // after a break, since the loop is left with break and not with return.
    const bool busy = CalcBusyDispON() != 0;
    unsigned short answer = 0;
    for (int i = 2; i <= n; ++i) {
        if (KernelBreakCheck() == 1) {
            // The lines added up to the break stay in the columns; the answer tells the caller to
            // stop adding more.
            answer = 1;
            break;
        }
        if (SystemVars::GetListDataOBCD(code, i, &v))
            PutAnswer(label, &v, false, op);
    }
    if (busy)
        CalcBusyDispOFF();
    return answer;
}

// ---- running --------------------------------------------------------------------------------

void CalcResultDisp::ShowFailure(unsigned short code) {
    // The code is kept as well as shown, because Execute reads it later to refuse to run the
    // dialog. A 0 clears an earlier failure and opens no window.
    errorCode = code;
    if (code)
        ErrWin(code, 0);
}

unsigned short CalcResultDisp::Execute() {
    // The error window has been shown already: the dialog is not run.
    if (errorCode)
        return 0;
    return ExecuteFlush(true, false);
}

unsigned short CalcResultDisp::Message(const KitMessage& m) {
    // The copy runs before the base class handles OK, so the choice in the box is read whatever
    // the base then does with the dialog. OK on other displays goes straight to the base at the
    // end.
    if (m.type == kCrOkClicked && typeCode == kCopyFormula) {
        CopyFormula();
        return QDDialog::Message(m);
    }
    if (m.type == kCrLinearChosen && mpLinear) {
        SwitchLinearForm();
        return 0;
    }
    // Destroy comes last: the answer is a constant, so no member is read once the object has been
    // given up.
    if (m.type == MsgClose && closeFlag) {
        Destroy(this);
        return kClosed;
    }
    return QDDialog::Message(m);
}

void CalcResultDisp::SwitchLinearForm() {
    const short chosen = mpLinear->GetSelectedIndex();
    // next stays 0 when the form already on display is chosen again, and the code below then
    // leaves the lines alone.
    short next = 0;
    if (mLinearType == StatCalculation::kLinearAB && chosen == 0)
        next = StatCalculation::kLinear;
    else if (mLinearType == StatCalculation::kLinear && chosen == 1)
        next = StatCalculation::kLinearAB;
    if (!next || !hasRegression) {
        // Nothing to switch (or the results are gone): the box keeps
        // showing the form on display.
        if (mLinearType)
            mpLinear->SetSelected(static_cast<short>(mLinearType == StatCalculation::kLinearAB ? 1 : 0));
        return;
    }
    // The chosen form is also recorded in StatCalcData, outside this dialog; the Disp call below
    // updates the set-up flag.
    StatCalcData::SetCalcType(next, 0);
    // Disp assigns the regression member while reading the record it was given, so it gets a
    // separate copy and not the member itself.
    const CalcResression shown = regression;
    // The position moves nothing here: the frame and the copy row exist by now, and both builders
    // return before they use x and y.
    const short x = static_cast<short>(clientRect.left + 3), y = static_cast<short>(clientRect.top + 4);
    // The styled Disp is the one that updates regressionType. Without it, OK would copy the
    // formula under the form that was shown before the switch.
    if (typeCode == kCopyFormula)
        Disp(x, y, &shown, next, formulaStyle);
    else
        Disp(x, y, &shown, next);
    mpLinear->SetSelected(static_cast<short>(next == StatCalculation::kLinearAB ? 1 : 0));
    if (IsVisible()) {
        // The new lines reach the LCD only when the drawing is closed.
        KitDrawBracket pass(this);
        Draw();
    }
}

int CalcResultDisp::CalcMain() {
    // Does nothing unless CopyFormula has set copyCalculation, so a call at any other time is
    // harmless to the picture-plot functions.
    if (copyCalculation && mpCopyFormula)
        copyCalculation->MakeFormula(mpCopyFormula->GetSelectedIndex(), true);
    return 0;
}

void CalcResultDisp::CopyFormula() {
    if (!hasRegression)
        return; // the results were dropped since the display was made
    // A calculation of its own is filled from this display's record, so the copy doesn't depend on
    // the one that first produced the results. The record goes in with its slope first, as
    // DispRegression stores it unswapped.
    StatCalculation calc;
    calc.SetCalcType(regressionType, false);
    calc.SetAnswer(&regression);
    copyCalculation = &calc;
    // PreviousMae and PreviousAto enclose CalcMain, and copyCalculation must be set before them
    // and cleared after them, because it points to a local that ends with this function.
    PreviousMae();
    CalcMain();
    PreviousAto(&calc);
    copyCalculation = nullptr;
}
