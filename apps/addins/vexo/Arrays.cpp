/*
 * Keeps the worksheet's rows and zone records in step with the focus, the status bar and the modes
 * in force. Zones are not stored in the rows: a zone's number is the count of separators above a
 * line, and that number indexes the zone records. Most commands start from the focused row, work
 * out its zone and limits, and do nothing when no line has the focus. The focus callbacks remember
 * which thing last lost and last gained the focus, and use that to apply a zone's modes, clear
 * blank lines and format the line just left.
 */
#include "apps/addins/vexo/Arrays.h"

#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "toolkit/kit/KitPresentationManager.h"

Arrays* Arrays::pInstance = nullptr;

namespace {

// The commands under way that may show a modal box.
int gCommandDepth = 0;

} // namespace

Arrays* Arrays::Instance() {
    if (!pInstance)
        pInstance = new Arrays;
    return pInstance;
}

void Arrays::Destroy() {
    // The pointer is cleared before the delete, so code that tests pInstance while the worksheet
    // is being destroyed already finds none.
    Arrays* a = pInstance;
    pInstance = nullptr;
    delete a;
}

Arrays::CommandScope::CommandScope() { ++gCommandDepth; }

Arrays::CommandScope::~CommandScope() {
    // Scopes nest: a command that starts another takes the depth from 1 to 2 and back, and a held
    // quit is finished only when it reaches 0.
    if (--gCommandDepth == 0)
        VexoModule::FinishHeldQuit();
}

bool Arrays::CommandRunning() { return gCommandDepth > 0; }

// Does not create a worksheet; it returns false when there is no current one.
bool Arrays::SetPointerToVexoModule(VexoModule* m) {
    if (!pInstance)
        return false;
    module = m;
    return true;
}

// Counts separators plus one, so empty blocks count too: line, separator gives 2. Without rows the
// result is 0.
int Arrays::CountBlocks() const {
    int blocks = rows.GetNumRows() > 0 ? 1 : 0;
    for (int i = 0; i < rows.GetNumRows(); ++i)
        if (rows.GetRowObject(i)->GetRowType() == separatorRow)
            ++blocks;
    return blocks;
}

bool Arrays::GetZoneLimits(int zone, int& first, int& last) {
    int block = 0;
    first = 0;
    // Runs one step past the last row, so the end of the sheet closes a block as a separator does.
    // With line, line, separator, line, zone 0 gives 0 to 1 and zone 1 gives 3 to 3.
    for (int i = 0; i <= rows.GetNumRows(); ++i) {
        const bool end = i == rows.GetNumRows() || rows.GetRowObject(i)->GetRowType() == separatorRow;
        if (!end)
            continue;
        if (block == zone) {
            last = i - 1;
            // An empty block has last = first - 1 and is reported as false, although both limits
            // have been written.
            return last >= first;
        }
        ++block;
        first = i + 1;
    }
    first = 0;
    return false;
}

// Separators belong to no zone and give false, with zone left as it was. Callers also pass the -1
// of a failed search and rely on GetRowObject giving null for it.
bool Arrays::GetZoneNumber(int row, int& zone) {
    Row* r = rows.GetRowObject(row);
    if (!r || r->GetRowType() != mathsRow)
        return false;
    zone = 0;
    for (int i = 0; i < row; ++i)
        if (rows.GetRowObject(i)->GetRowType() == separatorRow)
            ++zone;
    return true;
}

bool Arrays::GetCurrentZoneNumberAndLimits(int& zone, int& first, int& last) {
    const int row = rows.GetIndexOfCurrentFocusRow();
    if (row < 0 || !GetZoneNumber(row, zone)) {
        first = 0;
        return false;
    }
    return GetZoneLimits(zone, first, last);
}

bool Arrays::GetCurrentZoneLimits(int& first, int& last) {
    int zone = 0;
    return GetCurrentZoneNumberAndLimits(zone, first, last);
}

bool Arrays::GetCurrentZoneNumber(int& zone) {
    const int row = rows.GetIndexOfCurrentFocusRow();
    return row >= 0 && GetZoneNumber(row, zone);
}

// An index of -1 appends, and so does one equal to the number of rows; other values outside the
// sheet are refused, as is a row beyond kMaxRows.
bool Arrays::AddRow(int index) {
    if (rows.GetNumRows() > kMaxRows - 1)
        return false;
    if (index == -1)
        rows.AddNewRowToEnd(mathsRow, module);
    else if (index >= 0 && index <= rows.GetNumRows())
        rows.InsertNewRow(mathsRow, index, module);
    else
        return false;
    // The first row brings the first zone record with it. Later rows add none, so whoever adds a
    // separator must see to the record of the new block.
    if (zones.GetNumZones() == 0)
        zones.AddNewZoneToEnd();
    return true;
}

void Arrays::RemoveRow(int index) { rows.RemoveRow(index); }

void Arrays::ClearRows() {
    // Both may point at lines of the rows about to go, so they are forgotten first.
    lastLosing = lastGaining = nullptr;
    rows.RemoveAllRows();
    zones.RemoveAllZones();
}

namespace {

void clearBlock(Arrays& a, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (Row* r = a.rows.GetRowObject(i)) {
            r->SetMark(0);
            r->SetReasonString(QDString());
        }
}

} // namespace

void Arrays::ClearAnswersInCurrentZone() {
    int zone = 0, first = 0, last = 0;
    if (!GetCurrentZoneNumberAndLimits(zone, first, last))
        return;
    Zone* z = zones.GetZoneObject(zone);
    // Only states 1 and 2 have marks to clear, and they become 3. Other states stay, so a second
    // call changes nothing.
    if (z && (z->GetCheckedStatus() == 1 || z->GetCheckedStatus() == 2)) {
        clearBlock(*this, first, last);
        z->SetCheckedStatus(3);
    }
    ShowZoneInStatusBar(zone);
}

void Arrays::ClearAnswersInAllZones() {
    for (int zone = 0; zone < zones.GetNumZones(); ++zone) {
        Zone* z = zones.GetZoneObject(zone);
        int first = 0, last = 0;
        if ((z->GetCheckedStatus() == 1 || z->GetCheckedStatus() == 2) && GetZoneLimits(zone, first, last)) {
            clearBlock(*this, first, last);
            z->SetCheckedStatus(3);
        }
    }
    int zone = 0;
    // The status bar shows the focused zone alone, so one refresh after the loop is enough.
    if (GetCurrentZoneNumber(zone))
        ShowZoneInStatusBar(zone);
}

void Arrays::ShowZoneInStatusBar(int zone) {
    const Zone* z = zones.GetZoneObject(zone);
    if (!module || !z)
        return;
    CUserInterface::updateStatusBarText(module->getStatusBar(), z->GetCheckedStatus(), z->GetMode1Setting(),
                                        z->GetMode2Setting(), z->GetMode3Setting());
}

void Arrays::ApplyZoneModes(int zone) {
    if (const Zone* z = zones.GetZoneObject(zone))
        z->ApplyModes();
}

void Arrays::Redraw() {
    if (module)
        module->Redraw();
}

// ---- focus ---------------------------------------------------------------------

void Arrays::GiveFocusToRow(int row) {
    Row* r = rows.GetRowObject(row);
    if (!module || !r || !r->GetMathsObject())
        return;
    // The inner math window is preferred as the one that takes input; the line object stands in
    // when there is none.
    KitThing* target = r->GetMathsObject()->GetMathWindow();
    if (!target)
        target = r->GetMathsObject();
    // Also where the window's own focus goes when it becomes active again
    // (after a box, or when the frame shows it).
    module->SetDefaultFocus(target);
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveFocusTree(target);
}

void Arrays::GiveInputFocusToRowZeroMathsObject() {
    Row* r = rows.GetRowObject(0);
    if (module && r && r->GetRowType() == mathsRow)
        GiveFocusToRow(0);
}

void Arrays::ResetFocus(VexoTabArrowMathWindow* line) {
    if (line && line->GetMathWindow())
        line->GetMathWindow()->SetCursorLocationToTextIndex(0x7FFF, false);  // past the end: the end
}

void Arrays::ResetFocusAndScroll(VexoTabArrowMathWindow* line) {
    if (!line || !module)
        return;
    module->PutChildRectInView(line, line->fullRect, 0);
    const int row = [&] {
        for (int i = 0; i < rows.GetNumRows(); ++i)
            if (rows.GetRowObject(i)->GetMathsObject() == line)
                return i;
        return -1;
    }();
    GiveFocusToRow(row);
}

namespace {

// A line is found by its own pointer or that of its inner math window, since the focus may be on
// either. Things that are not lines give -1.
int rowOfLine(const RowArray& rows, const KitThing* thing) {
    if (!thing)
        return -1;
    for (int i = 0; i < rows.GetNumRows(); ++i) {
        VexoTabArrowMathWindow* w = rows.GetRowObject(i)->GetMathsObject();
        if (w && (w == thing || w->GetMathWindow() == thing))
            return i;
    }
    return -1;
}

} // namespace

void Arrays::MathObjectGainingFocus(KitThing* thing) {
    // A repeated report for the same thing is ignored, so the modes are not applied again.
    if (thing == lastGaining)
        return;
    lastGaining = thing;
    int zone = 0;
    if (GetZoneNumber(rowOfLine(rows, thing), zone)) {
        ShowZoneInStatusBar(zone);
        // The modes in force are common to all zones, so moving into a line must bring in those of
        // its zone.
        ApplyZoneModes(zone);
    }
}

void Arrays::MathObjectLosingFocus(KitThing* thing) { lastLosing = thing; }

void Arrays::VexoModuleLosingFocus(KitThing* target) {
    const int row = rowOfLine(rows, target);
    Row* r = rows.GetRowObject(row);
    if (!r || !r->GetMathsObject() || target == lastLosing)
        return;
    if (r->GetMathsObject()->GetMathWindow() != target)
        return;
    const QDString raw = r->GetMathsObject()->GetRawText();
    // True only for a text of nothing but spaces: three spaces are cleared, while an empty text or
    // a space before an x is left alone.
    bool blanks = !raw.IsEmpty();
    for (const char* p = raw.Text(); *p; ++p)
        blanks = blanks && *p == ' ';
    if (blanks)
        r->ClearLine();
}

void Arrays::VexoModuleGainingFocus() {
    // Formats the line that was left, but only when the focus has really moved off it: not when it
    // went to the module itself or stayed within the same row.
    const int left = rowOfLine(rows, lastLosing);
    if (left < 0 || lastLosing == lastGaining || lastGaining == static_cast<KitThing*>(module))
        return;
    if (rowOfLine(rows, lastGaining) == left)
        return;
    FormatMathWindowContents(left);
}

// ---- modes ----------------------------------------------------------------------

void Arrays::SetMode1(int v) { VexoModes::ApplyMode1(v); }
void Arrays::SetMode2(int v) { VexoModes::ApplyMode2(v); }
void Arrays::SetMode3(int v) { VexoModes::ApplyMode3(v); }

void Arrays::ToggleMode(int which) {
    int zone = 0;
    if (!GetCurrentZoneNumber(zone))
        return;
    // Marks given under the old setting are cleared before the setting changes.
    ClearAnswersInCurrentZone();
    LayoutObjectsAndRepositionViewport();
    Zone* z = zones.GetZoneObject(zone);
    if (!z)
        return;
    int value = which == 1 ? z->GetMode1Setting() : which == 2 ? z->GetMode2Setting() : z->GetMode3Setting();
    // Mode 3 goes round as 1, 3, 2 and back to 1, while the other two swap 1 and 2. A value
    // outside these stays as it is.
    if (which == 3)
        value = value == 1 ? 3 : value == 3 ? 2 : value == 2 ? 1 : value;
    else
        value = value == 1 ? 2 : value == 2 ? 1 : value;
    SetModeForCurrentZone(which, value);
}

// Writes the value twice: into the zone's record, for when the focus returns to the zone, and into
// the modes in force now. Unlike ToggleMode it leaves the answers standing. Any which other than 1
// or 2 means mode 3.
void Arrays::SetModeForCurrentZone(int which, int value) {
    int zone = 0;
    if (!GetCurrentZoneNumber(zone))
        return;
    Zone* z = zones.GetZoneObject(zone);
    if (!z)
        return;
    if (which == 1) {
        z->SetMode1Setting(value);
        SetMode1(value);
    } else if (which == 2) {
        z->SetMode2Setting(value);
        SetMode2(value);
    } else {
        z->SetMode3Setting(value);
        SetMode3(value);
    }
    ShowZoneInStatusBar(zone);
}

void Arrays::ToggleMode1ForCurrentZone() { ToggleMode(1); }
void Arrays::ToggleMode2ForCurrentZone() { ToggleMode(2); }
void Arrays::ToggleMode3ForCurrentZone() { ToggleMode(3); }
void Arrays::SetMode1ForCurrentZone(int v) { SetModeForCurrentZone(1, v); }
void Arrays::SetMode2ForCurrentZone(int v) { SetModeForCurrentZone(2, v); }
void Arrays::SetMode3ForCurrentZone(int v) { SetModeForCurrentZone(3, v); }
