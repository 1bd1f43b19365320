/*
 * Builds one widget per result of an operation from the test table and the answers of one or more
 * calculations, and keeps each line's text beside its widget for other pages to read. The
 * constructor walks the display positions; MakeNthParameter or MakeNthPluralResult turns each into
 * a table index, finds the stored value with a cursor and files the line under that index. Widget
 * ids are the index plus one, which is how messages and focus lead back to a line. The chi-square
 * pages let this finish, then look up their matrix lines by label and fill them.
 */
#include "apps/statwizard/SWResultPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWDistributionSource.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWLayout.h"
#include "apps/statwizard/SWSignals.h"
#include "cas/kernel/QDExpression.h"
#include "core/CalculatorCharset.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitDrawBracket.h"

namespace {

// The analyses of variance show each factor's df, MS, SS, F and p together,
// while their blocks store all df first, then all SS, MS, F and p.
constexpr int OneWayAnovaOrder[] = {0, 4, 2, 6, 7, 1, 5, 3};
// With four df stored first, SS start at 4, MS at 8, F at 12 and p at 15, so the first row is 0,
// 8, 4, 12, 15. The last three positions are a row without F and p.
constexpr int TwoWayAnovaOrder[] = {0, 8, 4, 12, 15, 1, 9, 5, 13, 16, 2, 10, 6, 14, 17, 3, 11, 7};
constexpr int kResOneWayAnova = 9, kResTwoWayAnova = 10;

// Entry i of order is the table index shown at position i. The count must equal the length of
// order, because it is the only bound checked before reading it.
struct ResultReorder {
    int operation;
    const int* order;
    int count;
};
constexpr ResultReorder resultReorders[] = {
    {kResOneWayAnova, OneWayAnovaOrder, 8},
    {kResTwoWayAnova, TwoWayAnovaOrder, 18},
};

// The signs of the conditions a calculation stores: "=", not equal, ">",
// "<" and none.
constexpr const char* ResultConditionStrings[] = {"=", "\xEE\x11", ">", "<", ""};
constexpr short kResFieldWidth = 136;
constexpr unsigned short kResOpenNotice = 4100;

using ResultDrawPass = KitDrawBracket;

// The sign of a stored condition; a number outside the table reads as "=".
const char* ConditionSign(int condition) {
    // Condition 3 gives "<" and 4 gives the empty sign, which leaves a label without a condition
    // unchanged.
    return condition >= 1 && condition <= 4 ? ResultConditionStrings[condition] : ResultConditionStrings[0];
}

// Sample 1's character turned into sample 2's: subscript one (EC F1) and
// "1"; any other character stays.
unsigned short FindComplimentChar(unsigned short c) {
    if (c == 0xECF1) return 0xECF2;
    if (c == '1') return '2';
    return c;
}

// The label with its last character turned from sample 1 to sample 2.
std::string ComplementLast(const std::string& label) {
    std::string out = label;
    size_t last = std::string::npos;
    // The scan runs forward because only the lead byte tells that a character has two bytes; from
    // the end, a trail byte could pass for a character. For "x" followed by EC F1, last stops at 1
    // and the pair becomes EC F2.
    for (size_t i = 0; i < out.size(); ++i) {
        last = i;
        if (IsLeadByte(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) ++i;
    }
    // An empty label has no last character and comes back empty. A lead byte at the very end has
    // no partner and is handled below as a single byte.
    if (last == std::string::npos) return out;
    const bool twoBytes = last + 1 < out.size() && IsLeadByte(static_cast<unsigned char>(out[last]));
    const unsigned short c =
        twoBytes ? static_cast<unsigned short>(static_cast<unsigned char>(out[last]) << 8 |
                                               static_cast<unsigned char>(out[last + 1]))
                 : static_cast<unsigned char>(out[last]);
    const unsigned short complement = FindComplimentChar(c);
    if (twoBytes) {
        out[last] = static_cast<char>(complement >> 8);
        out[last + 1] = static_cast<char>(complement & 0xFF);
    } else {
        out[last] = static_cast<char>(complement);
    }
    return out;
}

std::string Norm2(const obcd& value) {
    char text[QD_TEXT_SIZE] = {};
    obcd v = value;
    QD_Norm_OBC(&v, text, 3, sizeof text);
    return text;
}

// Results with flag 5 or 6 have no value in the record, so they must not move the cursor. This
// test has to agree with CreateParameter, which skips GetResultText for the same two flags.
bool TakesValue(const SWArgument& result) {
    return (result.type == 1 || result.type == 2) && result.flag != 5 && result.flag != 6;
}

} // namespace

int SWResultPanel::GetResultIndexMap(int op, int i) {
    // Position 1 of a one-way analysis gives table index 4. Position 0, positions past the order
    // and all other operations map to themselves.
    for (const ResultReorder& reorder : resultReorders)
        if (reorder.operation == op && i > 0 && i < reorder.count) return reorder.order[i];
    return i;
}

bool SWResultPanel::isPluralResultType(int type) { return type != 3 && type != 6 && type != 7; }

bool SWResultPanel::ResultCanNotBePlural(const SWArgument& result) {
    return !isPluralResultType(result.type) ||
           (result.name && std::strcmp(result.name, "*xInv") == 0);
}

QDString SWResultPanel::FormatOBCD(const obcd& value) {
    obcd v = value;
    // The error test comes before formatting, so an error value gives an empty text instead of
    // digits.
    if (Cal_werror_OBC(&v)) return QDString("");
    const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    int format = digits == 1 ? QD_FORMAT_NORM1 : QD_FORMAT_NORM2;
    // Set-up values 1 and 2 replace the Norm format picked above; any other value keeps it, Norm 1
    // when digits is 1 and Norm 2 otherwise.
    if (GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT) == 1) format = QD_FORMAT_FIX;
    if (GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT) == 2) format = QD_FORMAT_SCI;
    char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC(&v, text, 9, format, digits, sizeof text);
    return QDString(text);
}

// Counts in table order, not display order, since that is how the values are stored. If results 0
// to 3 all take values, a cursor starting at 0 stands at 4 for result 4.
void SWResultPanel::FindResultOffset(const SWArgument* results, SWResultCursor& cursor, int n) {
    for (int k = 0; k < n; ++k)
        if (TakesValue(results[k])) ++cursor.next;
}

void SWResultPanel::GetResultText(int type, SWResultCursor& cursor, QDString& label, QDString& value) {
    const APCalcRecord* record = cursor.record;
    // Without a record the condition is 4, so labels get an empty sign.
    const int stored = record ? record->condition : 4;
    const std::string name = label.Text();
    switch (type) {
    case 1: {
        const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        char text[QD_TEXT_SIZE] = {};
        // A cursor at 24 or beyond leaves the text empty, yet it still moves on, so later results
        // keep their places.
        if (record && cursor.next < 24) {
            obcd v = record->value[cursor.next];
            QD_digit_OBC(&v, text, 9, digits == 1 ? QD_FORMAT_NORM1 : QD_FORMAT_NORM2, digits, sizeof text);
        }
        ++cursor.next;
        value = QDString(text);
        break;
    }
    case 2:
        label = QDString((name + ConditionSign(stored)).c_str());
        value = QDString(record && cursor.next < 24 ? Norm2(record->value[cursor.next]).c_str() : "");
        ++cursor.next;
        break;
    // The second half of the label is derived from the first: "x1" with condition 3 becomes
    // "x1<x2". No value is read, so the cursor stays put.
    case 3: label = QDString((name + ConditionSign(stored) + ComplementLast(name)).c_str()); break;
    case 4: {
        // Both "%s" take the sign.
        std::string out;
        for (size_t i = 0; i < name.size(); ++i) {
            if (name[i] == '%' && i + 1 < name.size() && name[i + 1] == 's') {
                out += ConditionSign(stored);
                ++i;
            } else {
                out += name[i];
            }
        }
        label = QDString(out.c_str());
        break;
    }
    default: break;
    }
}

// A count above 1 needs calcs, since the list lines read every calculation; with a count of 1,
// null calcs leave the record as it was constructed. An unknown operation gives an empty page.
SWResultPanel::SWResultPanel(const KitRect& r, int op, int argMode, StatCalculation* calcs, int count, int opt,
                             SWArgPanel* argPage, int cond)
    : SWPanel(r), operation(op), mode(argMode), condition(cond), option(opt), args(argPage) {
    SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    layoutY = r.top + 10;
    const SWOperationInfo* entry = GetOperationInfo(op);
    if (!entry) return;
    APCalcRecord first;
    if (calcs) calcs[0].GetAnswer(&first);
    for (int i = 0; i < entry->resultCount && i < kLines; ++i) {
        const SWArgument& result = entry->results[GetResultIndexMap(op, i)];
        const bool hidden = IsIgnoredParam(mode, result.flag, option);
        if (count > 1) {
            // A hidden result is dropped here even with flag 6, while a single calculation still
            // shows a hidden flag 6 line, which repeats an argument.
            if (!hidden) MakeNthPluralResult(i, count, calcs);
        } else if (!hidden || result.flag == 6) {
            MakeNthParameter(first, i);
        }
    }
    // The spacer extends the scrollable area past the last line, much further when the page may
    // hold lists that open downwards.
    const int spacer = count > 1 ? layoutY + 176 : layoutY - 18;
    Add(MakeScrollSpacer(clientRect, spacer), 0);
}

// Shown lines leave their widgets to the page; hidden ones delete theirs.
SWResultPanel::~SWResultPanel() = default;

QDString SWResultPanel::RepeatedArgument(const SWArgument& result) {
    if (!args) return QDString("");
    return args->GetArgText(QDString(GetResultName(result)), 0);
}

// Here i is the table index, not the display position. The caller takes ownership of the line
// returned; the text is stored in values at once, so it can be read back even if the line is never
// shown.
SWLabeledThing* SWResultPanel::CreateParameter(const SWArgument& result, SWResultCursor& cursor, int i) {
    QDString label(GetResultName(result));
    QDString value("");
    if (result.flag != 5 && result.flag != 6) GetResultText(result.type, cursor, label, value);
    const int y = layoutY;
    const int id = i + 1;
    SWLabeledThing* line = nullptr;
    switch (result.type) {
    case 2: line = new SWLabeledTextbox(kControlX, y, kResFieldWidth, label.Text(), value.Text(), id, 1, 1); break;
    case 3:
    case 4:
    case 6:
        line = new SWLabeledThing();
        line->CreatePrompt(kControlX, y, label.Text(), id, 1);
        // These lines have only a prompt, so the finished label also serves as the value that
        // GetResultData returns.
        value = label;
        break;
    case 5: {
        KitRect r(8, static_cast<short>(y), 144, static_cast<short>(y + 80));
        line = new SWLabeledTwoD(r, GetResultName(result), value.Text(), id, 0);
        break;
    }
    case 7:
        // The line moves up 4 and the cursor another 6 after it, so this type sits closer to both
        // neighbours than the usual spacing.
        layoutY -= 4;
        line = new SWLabeledThing();
        line->CreatePrompt(kControlX, layoutY, label.Text(), id, 1);
        layoutY -= 6;
        break;
    default:
        if (result.flag == 6) {
            // The line repeats what the user gave for the argument.
            value = RepeatedArgument(result);
            line = new SWLabeledTextbox(kControlX, y, kResFieldWidth, GetResultName(result), value.Text(), id, 0, 1);
        } else {
            // An uncopied label must be the table's own text.
            const bool copy = result.flag == 5;
            line = new SWLabeledTextbox(kControlX, y, kResFieldWidth, copy ? label.Text() : GetResultName(result),
                                        value.Text(), id, copy ? 1 : 0, 1);
        }
        break;
    }
    values[i].assign(1, value);
    hasValues[i] = true;
    return line;
}

void SWResultPanel::MakeNthParameter(const APCalcRecord& record, int i) {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    const int j = GetResultIndexMap(operation, i);
    // Every line starts a fresh cursor at 0 and skips to its own value, so lines can be made in
    // any order.
    SWResultCursor cursor{&record, 0};
    FindResultOffset(entry->results, cursor, j);
    SWLabeledThing* line = CreateParameter(entry->results[j], cursor, j);
    lines[j].reset(line);
    highestLine = std::max(highestLine, j);
    // A flag 4 line is created and keeps its text, but it is neither shown nor given any space on
    // the page.
    if (entry->results[j].flag == 4) return;
    line->Show(this);
    const KitRect r = line->GetRealRect();
    layoutY += (r.bottom - r.top) + 9;
}

// Makes a list with one entry per calculation, or falls back to a single line when the result
// cannot differ or the repeated argument is the same for all.
void SWResultPanel::MakeNthPluralResult(int i, int count, StatCalculation* calcs) {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    const int j = GetResultIndexMap(operation, i);
    const SWArgument& result = entry->results[j];
    APCalcRecord first;
    calcs[0].GetAnswer(&first);
    if (ResultCanNotBePlural(result)) {
        MakeNthParameter(first, i);
        return;
    }
    std::vector<QDString> texts(static_cast<size_t>(count), QDString(""));
    if (result.flag == 6) {
        for (int c = 0; c < count; ++c) texts[c] = args ? args->GetArgText(QDString(GetResultName(result)), c) : QDString("");
        if (std::all_of(texts.begin(), texts.end(), [&](const QDString& t) { return t == texts[0]; })) {
            MakeNthParameter(first, i);
            return;
        }
    } else if (result.flag != 5) {
        for (int c = 0; c < count; ++c) {
            APCalcRecord record;
            calcs[c].GetAnswer(&record);
            SWResultCursor cursor{&record, 0};
            FindResultOffset(entry->results, cursor, j);
            // Type 2 starts from an empty label, so GetResultText leaves just the sign in it. That
            // sign goes in front of the entry's number, as each calculation may store its own
            // condition; the list's label stays the plain name.
            QDString label(result.type == 2 ? "" : GetResultName(result));
            GetResultText(result.type, cursor, label, texts[c]);
            // Types are recorded only here. Single lines and lists with flag 5 or 6 keep type 0,
            // which isPluralResultType accepts, so those lists still follow a selection.
            types[j] = result.type;
            if (result.type == 2) texts[c] = QDString((std::string(label.Text()) + texts[c].Text()).c_str());
            if (result.type == 4 || result.type == 5) texts[c] = label;
        }
    }
    const KitRect r(kControlX, static_cast<short>(layoutY), 285, static_cast<short>(layoutY + 110));
    auto* line = new SWLabeledCombo(r, j + 1, GetResultName(result), texts.data(), count);
    line->Show(this);
    lines[j].reset(line);
    highestLine = std::max(highestLine, j);
    layoutY += 28;
    values[j] = std::move(texts);
    hasValues[j] = true;
}

// Counts only the entries with stored texts: with texts at 0, 2 and 5, n = 1 gives 2.
int SWResultPanel::NthEntry(int n) const {
    for (int k = 0; k < kLines; ++k)
        if (hasValues[k] && n-- == 0) return k;
    return -1;
}

QDString SWResultPanel::GetResultLabel(int i) {
    const int k = NthEntry(GetResultIndexMap(operation, i));
    if (k < 0 || !lines[k]) return QDString("");
    return lines[k]->GetLabel();
}

QDString SWResultPanel::GetResultData(int i, int calc) {
    const int k = NthEntry(GetResultIndexMap(operation, i));
    if (k < 0 || values[k].empty()) return QDString("");
    // A single text holds for all calculations, so calc is ignored; a list checks it and answers
    // "" outside its range.
    if (values[k].size() == 1) return values[k][0];
    return calc >= 0 && calc < static_cast<int>(values[k].size()) ? values[k][calc] : QDString("");
}

int SWResultPanel::GetResultType(int i) {
    const int k = NthEntry(GetResultIndexMap(operation, i));
    return k < 0 ? 0 : types[k];
}

SWLabeledThing* SWResultPanel::FindResultName(const QDString& label, int n) {
    for (int k = 0; k < 20; ++k) {
        if (!lines[k]) continue;
        const QDString shown = lines[k]->GetLabel();
        if (n > 0 ? std::strncmp(shown.Text(), label.Text(), static_cast<size_t>(n)) == 0 : shown == label)
            return lines[k].get();
    }
    return nullptr;
}

// The answer is 0 both when the label belongs to the first line and when it is not found.
int SWResultPanel::FindResultNameCurrentPos(const QDString& label) {
    int previous = -1;
    for (int k = 0; k < 20; ++k) {
        if (!lines[k]) continue;
        if (lines[k]->GetLabel() == label) return previous < 0 ? 0 : lines[previous]->GetRealRect().bottom;
        previous = k;
    }
    return 0;
}

QDString SWResultPanel::GetResultPanelText(const QDString& label) {
    SWLabeledThing* line = FindResultName(label);
    const char* text = line ? line->GetText() : nullptr;
    return QDString(text ? text : "");
}

const char* SWResultPanel::GetDescription() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    // currentLine is already a table index, so it is used here without GetResultIndexMap.
    if (!entry || currentLine < 0 || currentLine >= entry->resultCount) return "";
    return GetHelpText(entry->results[currentLine].help);
}

bool SWResultPanel::LineHasText(int i) const { return lines[i] && lines[i]->GetText(); }

// Searches from the current line up to the highest in table order, passing lines without text. It
// does not wrap round; when nothing is found, the current line goes back to 0 and no focus is set.
void SWResultPanel::FocusCurrentThing() {
    for (int i = currentLine; i <= highestLine; ++i)
        if (LineHasText(i)) {
            currentLine = i;
            lines[i]->SetCurrent();
            return;
        }
    currentLine = 0;
}

void SWResultPanel::ResetComboBoxHeights() {
    // The rectangle includes its bottom row, hence the + 1: top 24 and bottom 190 make 167, and a
    // list may take 165.
    const int height = clientRect.bottom - clientRect.top + 1;
    for (auto& line : lines)
        if (line && line->IsCombo()) static_cast<SWLabeledCombo*>(line.get())->ResizeFromMaxHeight(height - 2);
}

void SWResultPanel::SelectCalculation(int calc) {
    selectedCalculation = calc;
    ResultDrawPass pass(this);
    for (int k = 0; k < kLines; ++k)
        if (lines[k] && lines[k]->IsCombo() && isPluralResultType(types[k]))
            lines[k]->SetSelection(calc);
    FocusCurrentThing();
}

unsigned short SWResultPanel::Message(const KitMessage& m) {
    // Signals from the page's own lines are consumed here, before the base class sees them.
    // Choosing the third entry in one list selects index 2 in all; a missing line or a negative
    // index counts as calculation 0.
    if (IsEXESignal(m.type) && IDFromSignal(m.type) <= kLines) {
        const unsigned short id = IDFromSignal(m.type);
        SWLabeledThing* line = lines[id > 0 ? id - 1 : 0].get();
        SelectCalculation(line ? std::max(0, line->GetSelectedIdx()) : 0);
        // A graph shown follows the calculation chosen.
        if (QDMainFrame* frame = QDWindow::GetMainFrame(); frame && frame->GetModuleOfType(204))
            DrawWizardGraph(args, this);
        return 0;
    }
    switch (m.type) {
    case kResOpenNotice:
        if (m.source) {
            KitRect r = m.source->fullRect;
            // A combo's own rectangle covers it closed, so the area is extended to its open
            // height: top 40 and openHeight 80 give bottom 152.
            if (auto* combo = dynamic_cast<KitComboBox*>(m.source))
                r.bottom = static_cast<short>(r.top + combo->openHeight + 32);
            ScrollRectOnScreen(r);
        }
        return 0;
    case MsgFocusArriving: {
        const unsigned short answer = SWPanel::Message(m);
        if (currentLine > highestLine) currentLine = 0;
        // Addressed to the thing taking the focus; the page names no line.
        KitThing* focused = m.target == this ? nullptr : m.target;
        if (focused && IsClickableControl(focused->type)) {
            currentLine = focused->id > 0 ? focused->id - 1 : 0;
        } else if (!focused) {
            // Steps over at most two lines without text; FocusCurrentThing then continues the
            // search from there.
            for (int tries = 0; tries < 2; ++tries)
                if (!LineHasText(currentLine) && currentLine < highestLine) ++currentLine;
            FocusCurrentThing();
        }
        // Comes after currentLine is settled, because the help text is chosen by it.
        RedrawParent();
        return answer;
    }
    default: break;
    }
    return SWPanel::Message(m);
}

const char* SWInvNormResultPanel::GetDescription() {
    constexpr int kLeftTail = 52;
    if (currentLine == 0) return GetLangText(condition == kLeftTail ? 2054 : 2055);
    return SWResultPanel::GetDescription();
}

// ---- chi-square pages

namespace {

// The expression that gives the decimal form of a variable.
QDString MakeApprox(const QDString& s) { return QDString((std::string("approx(") + s.Text() + ")").c_str()); }

// The variable's name is wrapped, so "Observed" is evaluated as approx(Observed). An error gives
// an empty text.
QDString Approximated(const char* name) {
    int error = 0, position = 0;
    QDExpression e(MakeApprox(QDString(name)), &error, 1, &position, 1);
    return error ? QDString("") : e.AsString();
}

} // namespace

SWChiResultPanel::SWChiResultPanel(const KitRect& r, int op, int argMode, StatCalculation* calcs, int opt,
                                   SWArgPanel* argPage)
    : SWResultPanel(r, op, argMode, calcs, 1, opt, argPage, 3) {
    constexpr int kObserved = 2068, kExpected = 2069;
    // Both pointers refer to lines owned by the base page and stay null when no label matches, so
    // each use tests them.
    observed = FindResultName(QDString(GetLangText(kObserved)));
    expected = FindResultName(QDString(GetLangText(kExpected)));
    if (observed) {
        observedText = Approximated("Observed");
        observed->SetData(observedText.Text());
    }
    if (expected) {
        // Placed after observed has its data, so the rectangle read is the one that line has with
        // its matrix in it.
        if (observed) expected->MoveToY(observed->GetRealRect().bottom + 8);
        expectedText = Approximated("Expected");
        expected->SetData(expectedText.Text());
    }
}

void SWChiResultPanel::Resize(KitRect r) {
    // The base call comes first because it sets the clientRect that the matrix lines are then
    // fitted to.
    SWPanel::Resize(r);
    for (SWLabeledThing* line : {observed, expected})
        if (line) line->AdjustToRect(clientRect);
}

SWChiGOFResultPanel::SWChiGOFResultPanel(const KitRect& r, int op, int argMode, StatCalculation* calcs, int opt,
                                         SWArgPanel* argPage)
    : SWResultPanel(r, op, argMode, calcs, 1, opt, argPage, 3) {
    // The lookup works only because the base constructor has already made the lines; the match is
    // on the whole label.
    contrib = FindResultName(QDString("Contrib"));
    if (contrib) {
        contribText = Approximated("Contrib");
        contrib->SetData(contribText.Text());
    }
}

void SWChiGOFResultPanel::Resize(KitRect r) {
    SWPanel::Resize(r);
    if (contrib) contrib->AdjustToRect(clientRect);
}
