// The worksheet's Edit commands, text at the cursor and the vertical layout.
#include <string>

#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CParser.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/shared/TextToMath.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"

namespace {

const char kTooManyRows[] = "Too many rows. Please use Clear All command before adding new rows";

// A separator or a missing row does not count as an empty line.
bool isEmptyLine(Row* r) { return r && r->GetRowType() == mathsRow && r->GetMathsString().IsEmpty(); }

} // namespace

void Arrays::AddSeparator() {
    if (rows.GetNumRows() < kMaxRows) {
        rows.AddNewRowToEnd(separatorRow, module);
        return;
    }
    CommandScope scope;
    CUserInterface::msgBox("Error", kTooManyRows);
}

// The new line takes the focused row's index and pushes the old line down, so focus on the same
// index lands on the new line. The zone's answers are cleared because its lines no longer follow
// one another as they were checked.
void Arrays::InsertLine() {
    int first = 0, last = 0;
    const int row = rows.GetIndexOfCurrentFocusRow();
    if (row < 0 || !GetCurrentZoneLimits(first, last))
        return;
    if (!AddRow(row))
        return;
    LayoutObjectsAndRepositionViewport();
    GiveFocusToRow(row);
    ClearAnswersInCurrentZone();
}

void Arrays::DeleteLine() {
    int first = 0, last = 0;
    const int row = rows.GetIndexOfCurrentFocusRow();
    // The only line of a zone cannot be deleted, so a zone keeps at least one.
    if (row < 0 || !GetCurrentZoneLimits(first, last) || last <= first)
        return;
    rows.RemoveRow(row);
    // These may still refer to the removed row's window, so they are dropped before focus moves
    // again.
    lastLosing = lastGaining = nullptr;
    // Focus goes to the line that moved up, or to the new last line. In a zone of rows 3 to 6,
    // deleting 4 focuses 4, and deleting 6 focuses 5.
    GiveFocusToRow(row <= last - 1 ? row : last - 1);
    LayoutObjectsAndRepositionViewport();
    ClearAnswersInCurrentZone();
}

void Arrays::NewZone() {
    // Three rows are needed: the separator and two lines. Testing for all of them first keeps a
    // zone from being built halfway.
    if (AvailableRows() < 3)
        return;
    AddSeparator();
    // Counted after the separator went in: with 5 rows before, the separator is row 5 and the
    // first new line row 6.
    const int firstNew = rows.GetNumRows();
    AddRow(-1);
    AddRow(-1);
    zones.AddNewZoneToEnd();
    GiveFocusToRow(firstNew);
    LayoutObjectsAndRepositionViewport();
    ShowZoneInStatusBar(zones.GetNumZones() - 1);
}

void Arrays::InsertZone() {
    int zone = 0, first = 0, last = 0;
    if (AvailableRows() < 3 || !GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    zones.InsertNewZone(zone);
    // All three inserts go in at first, so they end up in reverse order: line, line, separator,
    // then the old block, which now starts at first + 3. The new zone record takes the old zone's
    // number to match.
    rows.InsertNewRow(separatorRow, first, module);
    rows.InsertNewRow(mathsRow, first, module);
    rows.InsertNewRow(mathsRow, first, module);
    GiveFocusToRow(first);
    LayoutObjectsAndRepositionViewport();
    ShowZoneInStatusBar(zone);
}

void Arrays::DeleteZone() {
    int zone = 0, first = 0, last = 0;
    if (!GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    lastLosing = lastGaining = nullptr;
    // One separator goes with the block so that no two are left side by side: the one above, or
    // for the first block the one below. A lone block has neither.
    int from = first, to = last;
    if (first > 0)
        from = first - 1;  // the separator above
    else if (last + 1 < rows.GetNumRows())
        to = last + 1;  // the separator below the first block
    // Removed from the bottom up, so the indexes still to be removed stay valid.
    for (int i = to; i >= from; --i)
        rows.RemoveRow(i);
    zones.RemoveZone(zone);
    int focusRow = 0;
    if (rows.GetNumRows() == 0) {
        AddRow(-1);
        AddRow(-1);
    } else {
        int f = 0, l = 0;
        // The zone that moved into this number gets the focus, or the last one if the deleted zone
        // was last: with three zones, deleting zone 2 leads to zone 1.
        const int next = zone < zones.GetNumZones() ? zone : zones.GetNumZones() - 1;
        if (GetZoneLimits(next, f, l))
            focusRow = f;
    }
    GiveFocusToRow(focusRow);
    LayoutObjectsAndRepositionViewport();
    int current = 0;
    if (GetZoneNumber(focusRow, current)) {
        ShowZoneInStatusBar(current);
        ApplyZoneModes(current);
    }
}

void Arrays::DuplicateZone() {
    int zone = 0, first = 0, last = 0;
    if (!GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    const int lines = last - first + 1;
    if (AvailableRows() < lines + 1)
        return;
    // The copy goes below the original, so the source rows keep their indexes while copying. For
    // rows 2 to 4 the separator is row 5, the copies are rows 6 to 8, and the focus goes to 6.
    rows.InsertNewRow(separatorRow, last + 1, module);
    for (int k = 0; k < lines; ++k) {
        rows.InsertNewRow(mathsRow, last + 2 + k, module);
        rows.MakeRowIdenticalToAnotherRow(last + 2 + k, first + k);
    }
    // The new record pushes the original to zone + 1 and is then filled from it. Both records end
    // up alike, so it does not matter that the new one stands first.
    zones.InsertNewZone(zone);
    zones.MakeZoneIdenticalToAnotherZone(zone, zone + 1);
    GiveFocusToRow(last + 2);
    if (Row* r = rows.GetRowObject(last + 2))
        if (r->GetMathsObject() && r->GetMathsObject()->GetMathWindow())
            r->GetMathsObject()->GetMathWindow()->SetCursorLocationToTextIndex(0, false);
    LayoutObjectsAndRepositionViewport();
}

// The zone keeps its record and mode settings; its lines are replaced by two blank ones and its
// checked status is set to 3.
void Arrays::ClearZone() {
    int zone = 0, first = 0, last = 0;
    if (!GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    lastLosing = lastGaining = nullptr;
    for (int i = last; i >= first; --i)
        rows.RemoveRow(i);
    rows.InsertNewRow(mathsRow, first, module);
    rows.InsertNewRow(mathsRow, first, module);
    if (Zone* z = zones.GetZoneObject(zone))
        z->SetCheckedStatus(3);
    GiveFocusToRow(first);
    LayoutObjectsAndRepositionViewport();
    ShowZoneInStatusBar(zone);
}

void Arrays::ClearAll(bool confirm, int lines) {
    if (!module)
        return;
    // Held quits wait for the whole command, not just the box.
    CommandScope scope;
    if (confirm) {
        const bool ok = CUserInterface::confirmBox("Clear All", "Are you sure?", KitThing::Presentation());
        // A quit while the box was open is held by the scope; the worksheet
        // is still this one.
        if (!ok || pInstance != this)
            return;
    }
    ClearRows();
    // A count below 1 still gives one line, so row 0 exists for the focus call at the end.
    for (int i = 0; i < (lines < 1 ? 1 : lines); ++i)
        AddRow(-1);
    ShowZoneInStatusBar(0);
    LayoutObjectsAndRepositionViewport();
    GiveFocusToRow(0);
}

// Keeps a blank line at the end of the zone. The new row goes in at last + 1, ahead of the
// separator if there is one, and so belongs to this zone; a zone already ending in a blank line is
// left as it is.
void Arrays::CheckAddRow(int zone) {
    int first = 0, last = 0;
    if (!GetZoneLimits(zone, first, last) || isEmptyLine(rows.GetRowObject(last)))
        return;
    if (AddRow(last + 1))
        LayoutObjectsAndRepositionViewport();
}

void Arrays::CheckAddRowToCurrentZone() {
    int zone = 0;
    if (GetCurrentZoneNumber(zone))
        CheckAddRow(zone);
}

void Arrays::FormatMathWindowContents(int row) {
    Row* r = rows.GetRowObject(row);
    if (!r || r->GetRowType() != mathsRow || !r->GetMathsObject())
        return;
    const QDString raw = r->GetMathsObject()->GetRawText();
    if (raw.IsEmpty())
        return;
    const QDString dotted = CParser::AddMidDots(raw);
    // The line is cleared and entered again only if dots were added. Text that already has its
    // dots comes back from AddMidDots the same, so repeated calls change nothing.
    if (dotted == raw)
        return;
    r->ClearLine();
    r->AddTextToLine(dotted);
}

void Arrays::AddTextAtCursor(const QDString& text) {
    Row* r = rows.GetRowObject(rows.GetIndexOfCurrentFocusRow());
    if (!r || !r->GetMathsObject() || !r->GetMathsObject()->GetMathWindow())
        return;
    r->GetMathsObject()->GetMathWindow()->InsertMathObject(QDString_to_LinearMathObject(text, false, false, false));
}

char Arrays::GetAlphabeticallyFirstVariableInCurrentZone() {
    int first = 0, last = 0;
    if (!GetCurrentZoneLimits(first, last))
        return 'x';
    QDString all;
    for (int i = first; i <= last; ++i) {
        Row* r = rows.GetRowObject(i);
        if (!r || !r->GetMathsObject())
            continue;
        QDString line = CParser::SplitStringAtCharacter(r->GetMathsObject()->GetRawText(), '|', leftSide);
        line = CParser::ReplaceAndWithComma(CParser::ReplaceOrWithComma(line));
        // The R of "in R" is a letter standing alone and would be taken for a variable, so such
        // lines are left out.
        if (line == "No Solution" || CParser::FindString(line, "in R") >= 0)
            continue;
        all += line;
        // The space keeps neighbouring lines apart: "2a" and "b=1" joined directly would hold the
        // run "ab", which FindVariables does not count.
        all += " ";
    }
    bool table[CParser::kVariableCount];
    CParser::FindVariables(table, all);
    // Each capital is tried just before its small letter, so the order is A, a, B, b: with b and C
    // in use the answer is b.
    for (int k = 0; k < 26; ++k) {
        if (table[k])
            return static_cast<char>('A' + k);
        if (table[26 + k])
            return static_cast<char>('a' + k);
    }
    return 'x';
}

void Arrays::UserPressedExe() {
    const int row = rows.GetIndexOfCurrentFocusRow();
    if (row < 0)
        return;
    // Counted before the trailing line may be added. On a filled last line that addition gives the
    // focus somewhere to go; on a blank last line nothing is added and the focus stays.
    const int count = rows.GetNumRows();
    CheckAddRowToCurrentZone();
    Row* next = rows.GetRowObject(row + 1);
    if (next && next->GetRowType() == mathsRow)
        GiveFocusToRow(row + 1);
    else if (row == count - 1 && rows.GetNumRows() > count)
        GiveFocusToRow(rows.GetNumRows() - 1);
    LayoutObjectsAndRepositionViewport();
}

// Rows stacked from y 80 down, one pixel apart; marks left of the lines.
void Arrays::LayoutObjectsAndRepositionViewport() {
    KitScreen* scr = KitThing::Screen();
    // Without a module or screen the rectangles are still computed; only the drawing is skipped.
    const bool drawing = module && scr;
    if (drawing)
        scr->BeginDraw(module);
    short y = 80;
    for (int i = 0; i < rows.GetNumRows(); ++i) {
        Row* r = rows.GetRowObject(i);
        if (r->GetRowType() == separatorRow) {
            r->GetSeparatorObject()->Resize(KitRect(0, y, 280, static_cast<short>(y + 10)));
            // The rectangle's edges are inclusive: a separator at 80 covers 80 to 90, row 91 stays
            // free and the next object starts at 92.
            y = static_cast<short>(y + 11 + 1);
            continue;
        }
        VexoTabArrowMathWindow* w = r->GetMathsObject();
        const short h = static_cast<short>(w->fullRect.bottom - w->fullRect.top + 1);
        w->Resize(KitRect(40, y, 280, static_cast<short>(y + h - 1)));
        // Row 0 has no line above it to be checked against, so its mark is not placed.
        if (i > 0) {
            const short c = static_cast<short>(y + h / 2);
            r->GetMarkObject()->Resize(KitRect(10, static_cast<short>(c - 10), 40, static_cast<short>(c + 10)));
        }
        y = static_cast<short>(y + h + 1);
    }
    if (drawing) {
        const int focus = rows.GetIndexOfCurrentFocusRow();
        // Scrolling comes after the loop, since it needs the focused line's new rectangle, and
        // before the redraw that shows the result.
        if (Row* r = rows.GetRowObject(focus))
            module->PutChildRectInView(r->GetMathsObject(), r->GetMathsObject()->fullRect, 0);
        scr->Invalidate(module->fullRect);
        module->Draw();
        scr->EndDraw();
    }
}
