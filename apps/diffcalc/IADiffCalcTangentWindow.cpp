/*
 * Runs a page where two x coordinates, D and E, are typed in and the CAS works out f's values
 * there, the rise, run, slope and secant equation. InputCheck evaluates and stores the entries,
 * Calcation fills the result fields, SaveMcsData writes everything to storage, and AskForDrawing
 * then has the module redraw. UpdateGraph keeps these steps in that order and puts the last
 * accepted value back when an entry is refused. dValue and eValue hold those accepted values and
 * also decide whether anything changed. When the graph reports a change, Message reloads both
 * coordinates from storage and recalculates.
 */
#include "apps/diffcalc/IADiffCalcTangentWindow.h"

#include "cas/kernel/ExternInterface.h"

#include <string>

#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/McsFolderNames.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDModuleWindow.h"

using namespace graphbcd;

namespace {

constexpr unsigned short kTwMsgClose = 6;
constexpr unsigned short kTwMsgHide = 7;
constexpr unsigned short kTwMsgFocus = 16;
constexpr unsigned short kTwMsgKey = 31;
constexpr unsigned short kTwMsgQuit = 44;
constexpr unsigned short kTwMsgFocusLeaving = 49;
constexpr unsigned short kTwMsgFocusArriving = 50;
constexpr unsigned short kTwKeyEsc = 27;
constexpr unsigned short kTwKeyLeft = 608;
constexpr unsigned short kTwKeyRight = 609;
constexpr int kTwErrSyntax = 1;
constexpr int kTwErrDomain = 16;
constexpr int kTwErrInvalidType = 32;
constexpr int kTwErrMemory = 4;

// The neighbour slots of the focus table.
enum { TwNextExe = 0, TwNextUp, TwNextDown, TwNextLeft, TwNextRight };

// One field's place and neighbours. top and bottom are offsets from the top of the client area;
// with neither half flag set the field spans the full width. next is indexed by the TwNext values,
// and -1 there means the cursor stays put.
struct TwFieldSpec {
    unsigned short label;  // message number, 0 for ","
    short top;
    short bottom;
    bool leftHalf;
    bool rightHalf;
    bool readOnly;
    int8_t next[5];
};
// Rows are looked up by field index, so their order must match the field enumerators and the
// numbers in next. Following the first entry of each row, Exe walks 0, 1, 2 and so on to 7, where
// -1 ends the walk.
constexpr TwFieldSpec kTwSpecs[IADiffCalcTangentWindow::kFields] = {
    {2791, 0, 25, true, false, false, {1, -1, 2, 7, 1}},
    {0, 0, 25, false, true, true, {2, 2, 3, 0, 2}},
    {2792, 27, 52, true, false, false, {3, 0, 1, 1, 3}},
    {0, 27, 52, false, true, true, {4, 1, 4, 2, 4}},
    {2793, 54, 79, false, false, true, {5, 3, 5, 3, 5}},
    {2794, 81, 106, false, false, true, {6, 4, 6, 4, 6}},
    {2795, 108, 133, false, false, true, {7, 5, 7, 5, 7}},
    {2797, 135, 181, false, false, true, {-1, 6, -1, 6, 0}},
};

// Used for coordinates that come from storage or are put back after a refusal; computed values go
// through TwShown instead.
std::string TwNorm2(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    QD_Norm_OBC(&v, text, 2);
    return text;
}

// A computed value as its field shows it: seven significant digits.
std::string TwShown(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC(&v, text, 11, QD_FORMAT_FIX, 7);
    return text;
}

// The CAS's result text and value; false when the result is empty or
// undefined.
bool TwEvaluate(const std::string& text, std::string& result, obcd& value) {
    // Cleared first, because callers reuse one obcd for several evaluations and must not see the
    // previous number.
    value = obcd{};
    return IADiffCalcMisc::ExpressionCalcEx(result, text, &value) == 0;
}

// Compares the whole text, so an expression that merely contains the undefined word does not
// match.
bool TwUndefined(const std::string& s) { return s == gStrUndefined; }

// Turns a field's text into something storable. Empty text, the undefined word and text the CAS
// cannot evaluate all become the undefined value, so a blank field is not stored as zero.
obcd TwValueOfText(const std::string& text) {
    if (text.empty() || TwUndefined(text))
        return IADiffCalcMisc::StringToObcd(gStrUndefined);
    std::string result;
    obcd v{};
    if (!TwEvaluate(text, result, v))
        return IADiffCalcMisc::StringToObcd(gStrUndefined);
    return v;
}

// Tells undefined from the value itself, by the high half of its first byte; the low half is
// masked off and plays no part.
bool TwIsUndefinedValue(const obcd& v) { return (reinterpret_cast<const unsigned char*>(&v)[0] & 0xF0) == 0x80; }

} // namespace

IADiffCalcTangentWindow::IADiffCalcTangentWindow(const KitRect& rect, IADiffCalcDocument*, unsigned short style)
    : IADiffCalcBaseWindow(rect, style) {
    // The order matters: LoadMcsData shows the coordinates in the boxes InitControl makes, and
    // Show silently drops text for a box that does not exist yet. The search for '|' needs the
    // function LoadMcsData has just set.
    InitControl();
    SetShowMessageStatus(true);
    LoadMcsData();
    restricted = std::string(function.Text()).find('|') != std::string::npos;
}

KitRect IADiffCalcTangentWindow::FieldRect(int i, const KitRect& r) const {
    const TwFieldSpec& s = kTwSpecs[i];
    // The right edge is inclusive, hence the + 1. With left 10 and right 109 the middle is 10 +
    // 100 / 2 = 60, and both halves use 60 as their shared edge.
    const short middle = static_cast<short>(r.left + (r.right - r.left + 1) / 2);
    const short left = s.rightHalf ? middle : r.left;
    const short right = s.leftHalf ? middle : r.right;
    return KitRect(left, static_cast<short>(r.top + s.top), right, static_cast<short>(r.top + s.bottom));
}

// Builds the boxes from kTwSpecs. A box's id is kFirstId plus its index, which Message relies on
// to turn a signal back into a field.
void IADiffCalcTangentWindow::InitControl() {
    KitFont* font = KitTextThing::GetBasicFont();
    for (int i = 0; i < kFields; ++i) {
        const TwFieldSpec& s = kTwSpecs[i];
        const char* label = s.label ? GetLangText(s.label) : ",";
        const bool equation = i == Equation;
        const short width = static_cast<short>(IADiffCalcMisc::GetTextAreaWidthSize(label, font));
        const short height = static_cast<short>(IADiffCalcMisc::GetTextAreaHeightSize(label, font) + 4);
        // The equation's field lies under its label, the others beside it.
        TS_IADC_EDITBOX_INFO info{static_cast<uint16_t>(i),
                                  2,
                                  4,
                                  label,
                                  0x0000,
                                  0xFFFF,
                                  static_cast<uint16_t>(kFirstId + i),
                                  static_cast<int16_t>(equation ? 2 : width + 2),
                                  static_cast<int16_t>(equation ? height : 0),
                                  0xFFFF,
                                  0x0000,
                                  static_cast<uint8_t>(s.readOnly ? 1 : 0)};
        auto* box = new IADiffCalcEditBox(FieldRect(i, clientRect), info);
        box->colors[0] = 0xFFFF;
        // These two boxes get a storage folder and key; CheckCoordinate saves through the box's
        // own folder and key, so a coordinate without them would have no place to go.
        if (i == DX)
            box->SetVariable("system", gStrCoordDxKey);
        else if (i == EX)
            box->SetVariable("system", gStrCoordExKey);
        Add(box, 0);
        fields[i].box = box;
        for (int k = 0; k < 5; ++k)
            fields[i].next[k] = s.next[k];
    }
}

void IADiffCalcTangentWindow::Resize(KitRect r) {
    // The base goes first, since the fields are then laid out from clientRect and not from r.
    IADiffCalcBaseWindow::Resize(r);
    for (int i = 0; i < kFields; ++i)
        if (fields[i].box)
            fields[i].box->Resize(FieldRect(i, clientRect));
}

const char* IADiffCalcTangentWindow::FieldText(int i) const { return fields[i].box ? fields[i].box->GetText() : ""; }

void IADiffCalcTangentWindow::Show(int i, const char* text) {
    if (fields[i].box)
        fields[i].box->SetText(text ? text : "");
}

// A message may name either the box or the editor inside it as its source, so both count as the
// field. Returns -1 for anything else, and callers test for that before indexing.
int IADiffCalcTangentWindow::IndexOf(const KitThing* thing) const {
    for (int i = 0; i < kFields; ++i)
        if (fields[i].box && (fields[i].box == thing || fields[i].box->GetEditor() == thing))
            return i;
    return -1;
}

// Fetches f and both coordinates. A constant such as 2+3 is replaced by its number 5, while x^2
// gives no number and stays as text. The result fields are left alone; Calcation fills them.
void IADiffCalcTangentWindow::LoadMcsData() {
    std::string f;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    std::string plain;
    // f's x is its variable: a stored x never turns f into a number.
    extern_protect_variable("x", nullptr);
    IADiffCalcMisc::CheckList(f, &plain);
    // Must follow the CheckList call directly, so that the protection of x does not outlast it.
    extern_unprotect_variable();
    if (!plain.empty())
        f = plain;
    std::string result;
    obcd value{};
    // Only a constant f becomes its number: f's x is no stored value.
    IADiffCalcMisc::FunctionCalcEx(result, "approx(" + f + ")", &value);
    if (!f.empty() && !TwIsUndefinedValue(value) && !result.empty() && !TwUndefined(result) && IsNumber(value))
        f = IADiffCalcMisc::ObcdToString(value);
    function = QDString(f.c_str());
    SetInitialCoord(DX, gStrCoordDxKey, &dValue, "1");
    SetInitialCoord(EX, gStrCoordExKey, &eValue, "2");
}

// Loads a coordinate, with start as the default. A stored value outside the view window's range is
// replaced in storage as well as on the page, so that both hold the same point.
void IADiffCalcTangentWindow::SetInitialCoord(int slot, const char* name, obcd* value, const char* start) {
    const obcd startValue = IADiffCalcMisc::StringToObcd(start);
    IADiffCalcMcs::LoadObcd("system", name, *value, startValue, true);
    if (!IsViewWinRange(*value)) {
        IADiffCalcMcs::SaveObcd("system", name, startValue);
        *value = startValue;
    }
    Show(slot, TwNorm2(*value).c_str());
}

// Gives D as approximated text: 1/4 becomes 0.25. An empty field gives an empty string without
// asking the CAS, and callers take that as a missing coordinate.
QDString IADiffCalcTangentWindow::GetCoordDxStringValue() {
    const std::string t = FieldText(DX);
    if (t.empty())
        return QDString("");
    std::string result;
    IADiffCalcMisc::ExpressionCalcEx(result, "approx(" + t + ")", nullptr);
    return QDString(result.c_str());
}

QDString IADiffCalcTangentWindow::GetCoordExStringValue() {
    const std::string t = FieldText(EX);
    if (t.empty())
        return QDString("");
    std::string result;
    IADiffCalcMisc::ExpressionCalcEx(result, "approx(" + t + ")", nullptr);
    return QDString(result.c_str());
}

// Null, empty, unevaluable and undefined text all count as out of range, so callers need no
// separate test for them.
bool IADiffCalcTangentWindow::IsRange(const char* text) {
    std::string result;
    obcd v{};
    if (!text || !*text || !TwEvaluate(text, result, v))
        return false;
    return IsViewWinRange(v) != 0;
}

// ---- checks ------------------------------------------------------------------

int IADiffCalcTangentWindow::CheckCoordinate(int i) {
    // Works on a copy, because Show below may replace the text in the box. The checks run from the
    // written form to the meaning, and the first to fail returns its code before anything is
    // stored.
    std::string text = FieldText(i);
    std::string scratch;
    if (int e = IADiffCalcMisc::Make6Digit(scratch, text))
        return e;
    int position = 0, length = 0;
    // A length other than 0 after this call is treated as a syntax error.
    IADiffCalcMisc::SetMath2(text, false, false, &position, &length);
    if (length != 0)
        return kTwErrSyntax;
    std::string plain;
    if (int e = IADiffCalcMisc::CheckList(text, &plain))
        return e;
    if (!plain.empty()) {
        text = plain;
        Show(i, text.c_str());
    }
    if (int e = IADiffCalcMisc::CheckWrongArgumentType(text))
        return e;
    if (int e = IADiffCalcMisc::CheckUndefine(text, "_x"))
        return e;
    std::string result;
    obcd v{};
    IADiffCalcMisc::ExpressionCalcEx(result, text, &v);
    obcd stored = IADiffCalcMisc::StringToObcd(result.empty() ? gStrUndefined : result);
    // A numeric result replaces both the stored value and the typed expression, so 1+2 turns into
    // 3 in the field. Otherwise the CAS's result text is converted, or undefined is stored if
    // there is none.
    if (IsNumber(v)) {
        stored = v;
        Show(i, IADiffCalcMisc::ObcdToString(v).c_str());
    }
    // D and E are reals wherever they are read, so the accepted value is
    // stored as one, never as its text.
    IADiffCalcEditBox* box = fields[i].box;
    return IADiffCalcMisc::CheckMemoryError(
        IADiffCalcMcs::SaveObcd(box->folder.Text(), box->key.Text(), stored));
}

// Checks D, then E, and stops at the first failure. On return field names the box that stopped it,
// or null when both passed; next goes from 0 to EX to -1 in step. Either pointer may be null.
// Passing entries are stored along the way, before their range is tested.
int IADiffCalcTangentWindow::InputCheck(KitThing** field, short* next) {
    if (next)
        *next = 0;
    if (field)
        *field = fields[DX].box;
    if (!*FieldText(DX))
        return kTwErrInvalidType;
    if (int e = CheckCoordinate(DX))
        return e;
    if (next)
        *next = EX;
    if (field)
        *field = fields[EX].box;
    // An empty D is an error, but an empty E returns 0 with field and next still pointing at E.
    // IsComplete accepts that state; UpdateGraph catches it later through IsCoordRange.
    if (!*FieldText(EX))
        return 0;
    if (int e = CheckCoordinate(EX))
        return e;
    if (field)
        *field = nullptr;
    if (next)
        *next = -1;
    return 0;
}

bool IADiffCalcTangentWindow::IsComplete(short* next) {
    // Kept for ErrFunction and ShowNoCompleteMessage, which report on this result without checking
    // again.
    lastCheck = static_cast<short>(InputCheck(nullptr, next));
    if (lastCheck != 0)
        return false;
    state = kStateChecked;
    return true;
}

// Acts on lastCheck and ignores its argument; errors other than memory leave the page open.
void IADiffCalcTangentWindow::ErrFunction(short) {
    if (lastCheck == kTwErrMemory)
        ErrorClose(0);
}

int IADiffCalcTangentWindow::ShowNoCompleteMessage() {
    if (GetShowMessageStatus() && lastCheck != 0)
        return ErrWin(lastCheck, 0);
    return 0;
}

// ---- calculation ---------------------------------------------------------------

void IADiffCalcTangentWindow::Calcation() {
    const std::string dt = GetCoordDxStringValue().Text();
    const std::string et = GetCoordExStringValue().Text();
    // With a coordinate missing, the fields and the accepted values stay as they were.
    if (dt.empty() || et.empty())
        return;
    const std::string undefined = gStrUndefined;
    std::string result;
    obcd v{};
    // Besides filling the field this sets dValue, against which IsCoordChanged later compares. If
    // the CAS gives no value, D falls back to 1 and E to 2, the same starts SetInitialCoord uses.
    if (TwEvaluate(dt, result, v)) {
        Show(DX, TwShown(v).c_str());
        dValue = v;
    } else {
        dValue = Num(1);
    }
    if (TwEvaluate(et, result, v)) {
        Show(EX, TwShown(v).c_str());
        eValue = v;
    } else {
        eValue = Num(2);
    }
    const std::string f = function.Text();
    std::string yDt, yEt;
    // The brackets keep a condition inside f apart from the x= added here. For f = x^2 with D = 1
    // and E = 2 the two y values are 1 and 4, the rise is 3, the run 1 and the slope 3.
    if (IADiffCalcMisc::FunctionCalcEx(yDt, "approx((" + f + ")|x=" + dt + ")", &v) == 0)
        Show(DY, TwShown(v).c_str());
    else
        Show(DY, undefined.c_str()), yDt = yDt.empty() ? undefined : yDt;
    // A failed evaluation that leaves no text gets the undefined word, which the rise and equation
    // tests below look for.
    if (IADiffCalcMisc::FunctionCalcEx(yEt, "approx((" + f + ")|x=" + et + ")", &v) == 0)
        Show(EY, TwShown(v).c_str());
    else
        Show(EY, undefined.c_str()), yEt = yEt.empty() ? undefined : yEt;
    std::string riseT, runT;
    if (TwUndefined(yEt) || TwUndefined(yDt)) {
        Show(Rise, undefined.c_str());
    } else if (TwEvaluate("approx(" + yEt + "-(" + yDt + "))", riseT, v)) {
        Show(Rise, TwShown(v).c_str());
    } else {
        Show(Rise, undefined.c_str());
    }
    if (TwUndefined(et) || TwUndefined(dt)) {
        Show(Run, undefined.c_str());
    } else if (TwEvaluate("approx(" + et + "-(" + dt + "))", runT, v)) {
        Show(Run, TwShown(v).c_str());
    } else {
        Show(Run, undefined.c_str());
    }
    // D and E coincide, so no single line is fixed by them; slope and equation are left blank, not
    // marked undefined.
    if (riseT == "0" && runT == "0") {
        Show(Slope, "");
        Show(Equation, "");
    } else if (!TwUndefined(riseT) && !TwUndefined(runT)) {
        if (TwEvaluate("approx(" + riseT + "/(" + runT + "))", result, v))
            Show(Slope, TwShown(v).c_str());
        else
            Show(Slope, undefined.c_str());
        if (TwUndefined(dt) || TwUndefined(yDt) || TwUndefined(et) || TwUndefined(yEt))
            Show(Equation, undefined.c_str());
        else
            Show(Equation, ("y=" + IADiffCalcMisc::SecantCalc(dt, yDt, et, yEt)).c_str());
    } else {
        Show(Slope, undefined.c_str());
        Show(Equation, undefined.c_str());
    }
    // When f carries a condition, the stored y values have the last word. An undefined one
    // overwrites that point's y and the rise, run, slope and equation, which depend on both
    // points.
    if (restricted) {
        obcd y{};
        IADiffCalcMcs::LoadObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCoordDyKey, y);
        if (TwIsUndefinedValue(y))
            for (int i : {DY, Rise, Run, Slope, Equation})
                Show(i, undefined.c_str());
        IADiffCalcMcs::LoadObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCoordEyKey, y);
        if (TwIsUndefinedValue(y))
            for (int i : {EY, Rise, Run, Slope, Equation})
                Show(i, undefined.c_str());
    }
    RedrawNow(this);
}

// Stores what the fields show, so it belongs after Calcation when the coordinates have changed. A
// failed save does not stop the later ones; the first error is the one reported.
int IADiffCalcTangentWindow::SaveMcsData() {
    int first = 0;
    auto keep = [&](int e) {
        if (e && !first)
            first = e;
    };
    keep(IADiffCalcMcs::SaveObcd("system", gStrCoordDxKey, TwValueOfText(FieldText(DX))));
    keep(IADiffCalcMcs::SaveObcd("system", gStrCoordExKey, TwValueOfText(FieldText(EX))));
    keep(IADiffCalcMcs::SaveObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCoordDyKey, TwValueOfText(FieldText(DY))));
    keep(IADiffCalcMcs::SaveObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCoordEyKey, TwValueOfText(FieldText(EY))));
    const std::string equation = FieldText(Equation);
    // Drops the leading y= so that y=3*x-2 is stored as 3*x-2. A blank or undefined equation is
    // stored as empty text, which replaces any earlier secant.
    const std::string secant = equation.empty() || TwUndefined(equation) || equation.size() < 2 ? "" : equation.substr(2);
    keep(IADiffCalcMcs::SaveString(CONST_MCS_APLWORK_FOLDER_NAME, gStrEqSecantKey, secant));
    return IADiffCalcMisc::CheckMemoryError(first);
}

// A missing or unevaluable coordinate counts as changed. That sends UpdateGraph on to
// IsCoordRange, which finds the field to blame, instead of ending quietly as if nothing had
// happened.
bool IADiffCalcTangentWindow::IsCoordChanged() {
    const std::string dt = GetCoordDxStringValue().Text();
    const std::string et = GetCoordExStringValue().Text();
    if (dt.empty() || et.empty())
        return true;
    std::string result;
    obcd d{}, e{};
    if (!TwEvaluate(dt, result, d) || !TwEvaluate(et, result, e))
        return true;
    return IADiffCalcMisc::Compare(d, dValue) != 0 || IADiffCalcMisc::Compare(e, eValue) != 0;
}

// Returns the box of the first coordinate that is missing or out of range, D before E, or null
// when both can be used.
KitThing* IADiffCalcTangentWindow::IsCoordRange() {
    const std::string dt = GetCoordDxStringValue().Text();
    if (dt.empty() || !IsRange(dt.c_str()))
        return fields[DX].box;
    const std::string et = GetCoordExStringValue().Text();
    if (et.empty() || !IsRange(et.c_str()))
        return fields[EX].box;
    return nullptr;
}

void IADiffCalcTangentWindow::FocusField(int i) {
    if (i < 0 || i >= kFields || !fields[i].box)
        return;
    // Set before SetFocus, so that code reading current during the focus change already sees the
    // new field.
    current = i;
    fields[i].box->SetFocus(false);
}

void IADiffCalcTangentWindow::MoveCursor(const KitMessage& m) {
    const Slot& s = fields[current];
    int to = -1;
    // Signals carry their kind in the low four bits: 11 moves up, 12 down and 13 follows Exe.
    // Plain key messages serve left and right. Other messages leave to at -1 and the focus where
    // it is.
    if (m.type >= 128) {
        switch (m.type & 15) {
        case 11: to = s.next[TwNextUp]; break;
        case 12: to = s.next[TwNextDown]; break;
        case 13: to = s.next[TwNextExe]; break;
        default: break;
        }
    } else if (m.type == kTwMsgKey) {
        if (m.data == kTwKeyRight)
            to = s.next[TwNextRight];
        else if (m.data == kTwKeyLeft)
            to = s.next[TwNextLeft];
    }
    if (to >= 0)
        FocusField(to);
}

// Accepts or refuses the two entries and returns 1 when refused, 0 otherwise. Say D = 1 and E = 2
// were accepted and E is then emptied: InputCheck returns 0, IsCoordChanged says yes, IsCoordRange
// names E's box, the error becomes kTwErrDomain, and E shows 2 again and has the focus.
int IADiffCalcTangentWindow::UpdateGraph(const KitMessage& m) {
    KitThing* failing = nullptr;
    int r = InputCheck(&failing, nullptr);
    if (r == kTwErrMemory) {
        ErrorClose(kTwErrMemory);
        return 0;
    }
    if (r == 0) {
        // Unchanged coordinates move the cursor without a recalculation, a save or a redraw.
        if (!IsCoordChanged()) {
            if (!failing)
                MoveCursor(m);
            return 0;
        }
        failing = IsCoordRange();
        if (!failing) {
            // Calcation must come before SaveMcsData, which reads the fields it fills, and the
            // save before AskForDrawing, so that the results are in storage when the redraw is
            // requested.
            Calcation();
            MoveCursor(m);
            SaveMcsData();
            AskForDrawing();
            return 0;
        }
        r = kTwErrDomain;
    }
    ErrWin(r, 0);
    const int i = IndexOf(failing);
    // Anything that is not E's box, including an index of -1, is handled as D.
    const int slot = i == EX ? EX : DX;
    const obcd& kept = slot == EX ? eValue : dValue;
    // The check stored the refused value; the last accepted one goes back,
    // so the graph never reads a point the page refused.
    IADiffCalcMcs::SaveObcd("system", slot == EX ? gStrCoordExKey : gStrCoordDxKey, kept);
    Show(slot, TwNorm2(kept).c_str());
    FocusField(slot);
    return 1;
}

// ---- messages ------------------------------------------------------------------

// The module around the page (past the notebook) has the graph redrawn.
void IADiffCalcTangentWindow::AskForDrawing() {
    KitThing* module = parent;
    while (module && !dynamic_cast<QDModuleWindow*>(module))
        module = module->parent;
    // With no module window above the page, the request is dropped.
    if (module) {
        KitMessage draw(IADiffCalc::kDrawGraph, module, this);
        module->Message(draw);
    }
}

unsigned short IADiffCalcTangentWindow::OnKey(const KitMessage& m) {
    if (m.type >= 128) {
        // The base handles the signal before the entries are checked. Its answer is returned
        // whether or not UpdateGraph refuses them.
        const unsigned short answer = IADiffCalcBaseWindow::Message(m);
        UpdateGraph(m);
        return answer;
    }
    if (m.type == kTwMsgKey) {
        if (m.data == kTwKeyEsc)
            return 0;
        // MoveCursor starts from current, so the field the key came from has to be recorded first.
        const int i = IndexOf(m.source);
        if (i >= 0)
            current = i;
        MoveCursor(m);
        return 0;
    }
    return IADiffCalcBaseWindow::Message(m);
}

unsigned short IADiffCalcTangentWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kTwMsgClose:
    case kTwMsgHide:
    case kTwMsgQuit:
        // Saved before the base acts on closing, hiding or quitting, while the fields can still be
        // read.
        SaveMcsData();
        return IADiffCalcBaseWindow::Message(m);
    case kTwMsgFocus:
        if (dynamic_cast<QDModuleWindow*>(m.source) && fields[current].box)
            fields[current].box->SetFocus(false);
        return IADiffCalcBaseWindow::Message(m);
    case kTwMsgKey:
        return OnKey(m);
    case kTwMsgFocusLeaving: {
        KitScreen* screen = Screen();
        // Nothing is checked while the page is closing or a drawing is under way, so no error
        // window opens then; a source that is not one of the fields is passed on too.
        if (state == kStateClosing || (screen && screen->drawNesting > 0) || IndexOf(m.source) < 0)
            return IADiffCalcBaseWindow::Message(m);
        // Only an editable coordinate that is being left is accepted.
        const int i = IndexOf(m.source);
        if (i != DX && i != EX)
            return IADiffCalcBaseWindow::Message(m);
        current = i;
        // Message type 0 matches no direction in MoveCursor, so an accepted entry does not pull
        // the focus away from where it is already going. A refusal gives 1 as the answer.
        return static_cast<unsigned short>(UpdateGraph(KitMessage(0)));
    }
    case kTwMsgFocusArriving: {
        const int i = IndexOf(m.source);
        if (i >= 0)
            current = i;
        return IADiffCalcBaseWindow::Message(m);
    }
    case IADiffCalc::kGraphFirstFocus:
        SaveMcsData();
        AskForDrawing();
        return 0;
    // The graph has new coordinates in storage, so they are read again before recalculating. No
    // redraw is requested here, which keeps the graph's own change from bouncing back to it.
    case IADiffCalc::kGraphChanged:
        SetInitialCoord(DX, gStrCoordDxKey, &dValue, "1");
        SetInitialCoord(EX, gStrCoordExKey, &eValue, "2");
        Calcation();
        return 0;
    default: break;
    }
    // Both commands act alike: data other than 0 locks E against typing, and 0 opens it again.
    if (m.type == SignalType(3303, 8) || m.type == SignalType(3303, 11) || m.type == SignalType(3304, 8) ||
        m.type == SignalType(3304, 11)) {
        if (fields[EX].box)
            fields[EX].box->ReadOnly(m.data != 0);
        return 0;
    }
    if (m.type >= 128) {
        // Undoes the packing of id and signal. Type 221 gives (221 - 128) >> 4 = 5 as the id and
        // 221 & 15 = 13 as the signal.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        const unsigned short signal = m.type & 15;
        // Signals from other ids, or of other kinds, fall through to the base. For the rest the id
        // gives the field that becomes current before OnKey checks the entries and moves on.
        if (id >= kFirstId && id < kFirstId + kFields && (signal == 11 || signal == 12 || signal == 13)) {
            current = static_cast<int>(id - kFirstId);
            return OnKey(m);
        }
    }
    return IADiffCalcBaseWindow::Message(m);
}
