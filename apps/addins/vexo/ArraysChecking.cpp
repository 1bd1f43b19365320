// Checking the worksheet: each zone from its first non-empty line, every
// later line against that top line or against the line above it.
#include <memory>
#include <vector>

#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CParser.h"
#include "apps/addins/vexo/CSolver.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoFreeVariables.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/addins/vexo/VexoText.h"

namespace {

// A missing row reads as an empty string, so the code below treats it like a blank line.
QDString lineText(Arrays& a, int i) {
    Row* r = a.rows.GetRowObject(i);
    return r ? r->GetMathsString() : QDString();
}

// "x in R" reads as x=x.
QDString everyValueForm(const QDString& text) {
    // A match at 2 means one code and a space stand before "in R": "y in R" becomes "y=y", while
    // "xy in R" matches at 3 and passes through unchanged.
    const VexoCodes t = VexoDecode(text);
    if (CParser::FindString(text, "in R") == 2 && t.size() > 1 && t[1] == ' ')
        return VexoEncode({t[0], '=', t[0]});
    return text;
}

// The result indexes the marks table in GoCompare: 0 equal, 1 not equal, 2 a line the solver
// rejects, 3 at least one line empty. The reason is filled for 2 and 3 and cleared for 0 and 1.
int expressionKind(const QDString& reference, const QDString& current, bool hasCondition,
                   const QDString& condition, QDString& reason) {
    // Validity goes first, so a rejected line wins over the empty-line answers; if both are
    // rejected, the reference's reason is the one kept.
    for (const QDString* line : {&reference, &current}) {
        std::unique_ptr<CompareResult> valid(CSolver::IsValid(*line));
        if (valid->status != 0) {
            reason = valid->reason;
            return 2;
        }
    }
    if (reference.IsEmpty() || current.IsEmpty()) {
        reason = QDString(reference.IsEmpty() && current.IsEmpty() ? "Both expressions are empty"
                          : reference.IsEmpty()                    ? "1st expression empty, 2nd expression not"
                                                                   : "2nd expression empty, 1st expression not");
        return 3;
    }
    reason = QDString();
    return CSolver::JudgeEqual(reference, current, hasCondition, condition) ? 0 : 1;
}

} // namespace

// Blank lines do not use up the first place: "", "x+1|x>0", "x+1" passes, while "x+1", "x+1|x>0"
// fails on its second line. How many bars the first filled line holds is not looked at.
bool Arrays::CheckThatOnlyFirstNonEmptyLineContainsVerticalLines(int first, int last) {
    bool seenFirst = false;
    for (int i = first; i <= last; ++i) {
        const QDString t = lineText(*this, i);
        if (t.IsEmpty())
            continue;
        if (seenFirst && CParser::ContainsChar(t, '|') > 0)
            return false;
        seenFirst = true;
    }
    return true;
}

// checkMode 1 measures against the top line, any other value against the line above. Marks and
// reasons go on the later line of a pair, so the start line never gets one here.
void Arrays::GoCompare(int checkMode, int first, int last) {
    for (int i = first; i <= last; ++i)
        rows.UnselectMathsText(i);
    // Only the start line's condition is read below, and the other lines are cut at their bar, so
    // a condition further down would be dropped without a word.
    if (!CheckThatOnlyFirstNonEmptyLineContainsVerticalLines(first, last)) {
        CommandScope scope;
        CUserInterface::msgBox("Error", "You must only place vertical lines on the first non-empty line.");
        return;
    }
    int start = first;
    while (start <= last && lineText(*this, start).IsEmpty())
        ++start;
    // In a zone of blank lines start has run past last; it goes back to first so that the reads
    // below stay inside the zone.
    if (start > last)
        start = first;
    int type = expressionMode;
    // "No Solution" has no separator and would turn the zone into an expression zone, so the type
    // comes from the first line that says something else: "No Solution" above "x=2" gives
    // equationMode.
    for (int i = first; i <= last; ++i) {
        const QDString t = lineText(*this, i);
        if (!t.IsEmpty() && !(t == "No Solution")) {
            type = CParser::GetLineType(t);
            break;
        }
    }
    const QDString startText = lineText(*this, start);
    const bool hasCondition = CParser::ContainsChar(startText, '|') > 0;
    const QDString condition =
        hasCondition ? CParser::SplitStringAtCharacter(startText, '|', rightSide) : QDString();

    // Solved with the lines' variables free: the user's stored values stay
    // out of every verdict.
    std::vector<QDString> texts;
    for (int i = first; i <= last; ++i)
        texts.push_back(lineText(*this, i));
    // Built from the uncut lines, so variables that occur only in a condition are among the texts
    // too. It has to live until the loop below is done.
    const VexoFreeVariables free(texts);
    for (int i = start; i < last; ++i) {
        const int current = i + 1;
        const int reference = checkMode == 1 ? start : i;
        QDString ref = CParser::SplitStringAtCharacter(lineText(*this, reference), '|', leftSide);
        QDString cur = CParser::SplitStringAtCharacter(lineText(*this, current), '|', leftSide);
        Row* row = rows.GetRowObject(current);
        if (!row)
            break;
        // Every line starts from the student's own condition: the fixed
        // values one comparison adds never reach the next one.
        QDString lineCondition = condition;
        if (type == equationMode || type == inequationMode) {
            ref = everyValueForm(ref);
            cur = everyValueForm(cur);
            std::unique_ptr<CompareResult> r(CSolver::CompareEquations(ref, cur, static_cast<calcMode>(type),
                                                                       hasCondition, lineCondition));
            row->SetReasonString(r->reason);
            // Status 0, 1 and 2 become marks 1, 2 and 3. Status 3 and values outside the table
            // give mark 0.
            const int marks[4] = {1, 2, 3, 0};
            row->SetMark(r->status >= 0 && r->status <= 3 ? marks[r->status] : 0);
        } else if (type == expressionMode) {
            // The line was already cut at its bar, so a separator inside a condition, as in
            // "x+1|x>0", does not trip this test.
            if (CParser::ContainsAtLeastOneSeparator(cur)) {
                row->SetMark(7);
                row->SetReasonString(QDString("Vexo is in expression mode, but this looks like an equation/inequation."));
                continue;
            }
            QDString reason;
            const int kind = expressionKind(ref, cur, hasCondition, lineCondition, reason);
            row->SetReasonString(reason);
            const int marks[4] = {4, 5, 6, 0};
            row->SetMark(marks[kind]);
        }
    }
}

void Arrays::CheckCurrentZone(int checkMode) {
    CommandScope scope;
    const int row = rows.GetIndexOfCurrentFocusRow();
    if (row < 0) {
        CUserInterface::msgBox("Error", "No work area is selected");
        return;
    }
    Row* focused = rows.GetRowObject(row);
    // Taken before rows are added and dialogs can open, because the focus must return to this line
    // and not to whichever has it by then.
    VexoTabArrowMathWindow* line = focused->GetMathsObject();
    FormatMathWindowContents(row);
    CheckAddRowToCurrentZone();
    // Read after the trailing empty line was ensured, so that the limits include it.
    int zone = 0, first = 0, last = 0;
    if (!GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    Zone* z = zones.GetZoneObject(zone);
    if (z)
        z->SetCheckedStatus(checkMode);
    ClearAnswersInCurrentZone();
    Redraw();
    ApplyZoneModes(zone);
    GoCompare(checkMode, first, last);
    // If this worksheet is no longer the current one after the comparison, its rows and zones are
    // left alone.
    if (pInstance != this)
        return;
    if ((z = zones.GetZoneObject(zone)))
        z->SetCheckedStatus(checkMode);
    ShowZoneInStatusBar(zone);
    Redraw();
    // The keys stay with the line checked, where its caret is shown: the
    // empty line appended after it took them.
    ResetFocusAndScroll(line);
    ResetFocus(line);
}

void Arrays::CheckAllZones(int checkMode) {
    CommandScope scope;
    const int focusRow = rows.GetIndexOfCurrentFocusRow();
    // Kept as a pointer and not as an index: CheckAddRow can insert lines above this row, and
    // IndexOf finds its new place at the end.
    Row* focused = rows.GetRowObject(focusRow);
    if (focused)
        FormatMathWindowContents(focusRow);
    for (int zone = 0; zone < zones.GetNumZones(); ++zone)
        zones.GetZoneObject(zone)->SetCheckedStatus(checkMode);
    ClearAnswersInAllZones();
    Redraw();
    for (int zone = 0; zone < zones.GetNumZones(); ++zone) {
        // A line added to one zone shifts the zones below it, so limits are read zone by zone,
        // after that zone's own line is in.
        CheckAddRow(zone);
        int first = 0, last = 0;
        if (!GetZoneLimits(zone, first, last))
            continue;
        ApplyZoneModes(zone);
        GoCompare(checkMode, first, last);
        if (pInstance != this)
            return;
        if (Zone* z = zones.GetZoneObject(zone))
            z->SetCheckedStatus(checkMode);
        Redraw();
    }
    if (focused) {
        ResetFocusAndScroll(focused->GetMathsObject());
        ResetFocus(focused->GetMathsObject());
        int zone = 0;
        if (GetZoneNumber(rows.IndexOf(focused), zone))
            ShowZoneInStatusBar(zone);
    }
}
