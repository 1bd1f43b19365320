// The discrete inverse distributions' result page: the answer for the
// probability one step below the given one, when it differs.
#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWSignals.h"
#include "apps/statwizard/SWResultPanel.h"
#include "cas/kernel/QDExpression.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// The inverse distributions leave their answer here.
constexpr const char* kInverseAnswer = "\xE4\xDE";
constexpr const char* kSeparator = "----------";
// Lookups pass 5, the length of this prefix, because the label is later extended with the step,
// for example to "prob-0.01".
constexpr const char* kPrevProb = "prob-";
constexpr const char* kPrevAnswer = "*xInv";

// The number as normalized text. The value is copied first because the formatter takes a non-const
// pointer.
std::string NormText(const obcd& value) {
    char text[QD_TEXT_SIZE] = {};
    obcd v = value;
    QD_Norm_OBC(&v, text, 3, sizeof text);
    return text;
}

// Runs a command line; true without an error.
bool RunLine(const QDString& line) {
    int error = 0, position = 0;
    QDExpression run(line, &error, 1, &position, 1);
    return error == 0;
}

} // namespace

// The base constructor has to run first: the update looks up result lines by label and shows,
// hides or relabels them.
SWDiscreteInvResultPanel::SWDiscreteInvResultPanel(const KitRect& r, int op, int argMode, StatCalculation* calcs,
                                                   int count, int opt, const QDString& command, SWArgPanel* argPage)
    : SWResultPanel(r, op, argMode, calcs, count, opt, argPage, 3) {
    UpdateNearbyResult(command);
}

// Swaps what stands between the first space and the first comma after it: "op 0.35,10,0.5" with
// "0.34" gives "op 0.34,10,0.5". Without a space the command comes back unchanged; without a comma
// the new argument ends the line.
QDString SWDiscreteInvResultPanel::ReplaceFirstArgument(const QDString& first, const QDString& command) {
    const std::string text = command.Text();
    const size_t space = text.find(' ');
    const size_t comma = text.find(',');
    if (space == std::string::npos) return command;
    std::string out = text.substr(0, space + 1) + first.Text();
    if (comma != std::string::npos && comma > space) out += text.substr(comma);
    return QDString(out.c_str());
}

// One unit in the last written place: "0.35" becomes "0.00", then "0.01". The point keeps its
// position, and null or empty text gives an empty string.
QDString SWDiscreteInvResultPanel::MakeLastDigitUnit(const char* text) {
    std::string unit = text ? text : "";
    for (char& c : unit)
        if (c >= '0' && c <= '9') c = '0';
    if (!unit.empty()) unit.back() = '1';
    return QDString(unit.c_str());
}

QDString SWDiscreteInvResultPanel::GetPrevProbText(const obcd& probability, obcd& step) {
    const std::string probNorm = NormText(probability);
    // For "1" the last-digit rule would give a step of 1 and land on probability 0, so 0.1 is used
    // and the neighbour is 0.9.
    if (probNorm == "1") ExecuteToOBCD("0.1", step, 1);
    else ExecuteToOBCD(MakeLastDigitUnit(probNorm.c_str()).Text(), step, 1);
    obcd below = probability;
    // Subtracts in place, hence the copy; step stays intact for the caller, which shows it in the
    // label.
    Stat_Cal_sub(&below, &step);
    return QDString(NormText(below).c_str());
}

QDString SWDiscreteInvResultPanel::GetProbArgText() {
    int calc = 0;
    // With several calculations the "prob" line is a combo, and its selection says whose argument
    // to read. A negative index, meaning no selection, falls back to calculation 0.
    if (SWLabeledThing* line = FindResultName(QDString("prob")); line && line->IsCombo())
        calc = std::max(0, line->GetSelectedIdx());
    return args ? args->GetArgText(QDString("prob"), calc) : QDString("");
}

void SWDiscreteInvResultPanel::HideResultLine(const char* label, int n) {
    if (SWLabeledThing* line = FindResultName(QDString(label), n)) line->Hide(this);
}

void SWDiscreteInvResultPanel::ShowResultLineAt(const char* label, int y, int n) {
    SWLabeledThing* line = FindResultName(QDString(label), n);
    if (!line) return;
    line->MoveToY(y);
    line->Show(this);
}

// Runs the command twice, at the given probability and one step below, and shows the second answer
// only if it differs. Both runs overwrite the shared answer variable, so its earlier value is
// saved first and put back at the end. There is no early return, which keeps BeginDraw and EndDraw
// paired.
void SWDiscreteInvResultPanel::UpdateNearbyResult(const QDString& command) {
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    obcd saved{};
    const bool hadAnswer = ReadSystemRealData(kInverseAnswer, &saved) == 0;
    const QDString probText = GetProbArgText();
    obcd probability{};
    ExecuteToOBCD(probText.Text(), probability, 1);
    const std::string probNorm = NormText(probability);
    // The variable holds just one answer, perhaps from another row, so the selected calculation is
    // run again to get its own x1.
    bool ok = RunLine(ReplaceFirstArgument(probText, command));
    obcd x1{}, x2{}, step{};
    if (ok) ReadSystemRealData(kInverseAnswer, &x1);
    // Nothing lies below probability 0, so the second run is skipped and the extra lines are
    // hidden.
    const bool zero = probNorm == "0";
    if (ok && !zero) {
        ok = RunLine(ReplaceFirstArgument(GetPrevProbText(probability, step), command));
        if (ok) ReadSystemRealData(kInverseAnswer, &x2);
    }
    // The answers are compared as normalized text, so values that format alike count as equal.
    if (!ok || zero || NormText(x1) == NormText(x2)) {
        HideResultLine(kSeparator, 0);
        HideResultLine(kPrevProb, 5);
        HideResultLine(kPrevAnswer, 0);
    } else {
        if (SWLabeledThing* line = FindResultName(QDString(kPrevProb), 5))
            line->SetLabel(QDString((std::string(kPrevProb) + NormText(step)).c_str()));
        if (SWLabeledThing* line = FindResultName(QDString(kPrevAnswer))) line->SetData(NormText(x2).c_str());
        if (lines[0]) {
            lines[0]->Hide(this);
            lines[0]->Show(this);
        }
        // The three lines are placed relative to the separator's reported position, 32 apart: for
        // y = 100 they go to 107, 139 and 171.
        const int y = FindResultNameCurrentPos(QDString(kSeparator));
        ShowResultLineAt(kSeparator, y + 7, 0);
        ShowResultLineAt(kPrevProb, y + 39, 5);
        ShowResultLineAt(kPrevAnswer, y + 71, 0);
    }
    // Written back only if the first read succeeded; otherwise saved is just zeros.
    if (hadAnswer) WriteSystemRealData(kInverseAnswer, &saved);
    if (screen) screen->EndDraw();
}

// A choice made in a result line switches the page to that calculation and recomputes the
// neighbouring answer from its command; other messages go to the base class.
unsigned short SWDiscreteInvResultPanel::Message(const KitMessage& m) {
    if (IsEXESignal(m.type) && IDFromSignal(m.type) <= kLines) {
        const unsigned short id = IDFromSignal(m.type);
        // Control ids are slot + 1, so id 1 is lines[0]; id 0 is mapped there too, and the kLines
        // test above keeps the index inside the array.
        SWLabeledThing* line = lines[id > 0 ? id - 1 : 0].get();
        SelectCalculation(line ? std::max(0, line->GetSelectedIdx()) : 0);
        const auto& commands = args ? args->CommandTexts() : std::vector<QDString>{};
        // The bounds test also covers a page without arguments, where the command list is empty.
        if (selectedCalculation < static_cast<int>(commands.size())) UpdateNearbyResult(commands[selectedCalculation]);
        return 0;
    }
    return SWResultPanel::Message(m);
}

// Creates the result page for an operation; the caller owns the returned object. Only the discrete
// inverse pages receive the command, since they run it again, and only operation 19 receives the
// condition.
SWResultPanel* MakeResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int count,
                               int option, const QDString& command, int condition, SWArgPanel* args) {
    switch (operation) {
    case 7: return new SWChiResultPanel(r, operation, mode, calcs, option, args);
    case 56: return new SWChiGOFResultPanel(r, operation, mode, calcs, option, args);
    case 19: return new SWInvNormResultPanel(r, 19, mode, calcs, count, option, args, condition);
    case 35:
    case 36:
    case 37:
    case 55: return new SWDiscreteInvResultPanel(r, operation, mode, calcs, count, option, command, args);
    default: return new SWResultPanel(r, operation, mode, calcs, count, option, args, 3);
    }
}
