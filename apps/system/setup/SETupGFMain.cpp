/*
 * Builds the graph format dialog and maps its controls to numbered set-up flags and back. The
 * constructor lays out three pages, or four when the screen is sideways, and then loads the flags
 * into the controls. Several controls do not hold the flag's own number, so loading and saving
 * contain pairs of opposite mappings that have to be changed together. The sketch colour is held
 * twice, as a colour for the picker and swatch and as a table index for the flag. Messages from
 * the colour button and the two data lists are handled here, and the rest go to the base class.
 */
#include "apps/system/setup/SETupGFMain.h"

#include "apps/system/setup/SetupChosenData.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

short gf16(int v) { return static_cast<short>(v); }

// The position in this table is what flag 52 stores, so reordering it would change the meaning of
// saved settings.
constexpr unsigned short kSketch[8] = {0x0000, 0x633F, 0x0660, 0x07FF, 0xF986, 0xF99B, 0xFFE0, 0xFFFF};

struct CheckRow {
    int message;
    unsigned short id;
    int flag;
    bool byDefault;
};
// The position of a row is also its index in checks and its place on the page, 24 pixels per row.
// Position 2, flag 25, is loaded and saved apart from the others by that fixed index, so it must
// stay third.
constexpr CheckRow kChecks[SETupGFMain::CheckCount] = {
    {227, 1070, 17, true},  {273, 1074, 23, false}, {278, 1075, 25, false}, {270, 1067, 13, true},
    {225, 1068, 14, true},  {272, 1071, 18, false}, {274, 1072, 21, false}, {276, 1073, 22, false},
};

// Axes and grid: index 0 On (1), 1 Number or Line (2), 2 Off (0).
int OnOffIndex(int flag) { return flag == 0 ? 2 : flag == 1 ? 0 : 1; }
// The inverse of OnOffIndex: index 0 gives 1, index 1 gives 2 and index 2 gives 0. A list without
// a selection has a negative index and is stored as 2.
int OnOffFlag(int index) { return index == 2 ? 0 : index == 0 ? 1 : 2; }

short Index0(KitComboBox* box) { return SelectedIndex(box) < 0 ? 0 : SelectedIndex(box); }

} // namespace

// Searches the table for an exact match: 0xFFE0 gives 6. The result 0 stands both for 0x0000 and
// for a colour that is not in the table, so a caller cannot tell the two apart.
int SETupGFMain::SketchIndexOf(unsigned short value) {
    for (int i = 0; i < 8; ++i)
        if (kSketch[i] == value)
            return i;
    return 0;
}

unsigned short SETupGFMain::SketchColourOf(int index) { return index >= 0 && index < 8 ? kSketch[index] : 0; }

SETupGFMain::SETupGFMain() : SetupDialog(221, 3) {
    // A first colour for the swatch drawn further down; the stored choice replaces it when
    // SetDataComboBox runs at the end.
    colour.Set(0, 0x0660);
    AddButtons(true);
    const bool sideways = IsSideway() != 0;
    if (sideways)
        AddNotebook(NotebookId, {2622, 2623, 269, 222}, true);
    else
        AddNotebook(NotebookId, {268, 269, 222}, true);
    KitThing* basic = Page(0);
    // Sideways, the check boxes move to a page of their own, which shifts the pages after it by
    // one: special is page 2 instead of 1 and 3D is page 3 instead of 2. The PageTop calls below
    // repeat these numbers and must agree with them.
    KitThing* checkPage = Page(sideways ? 1 : 0);
    KitThing* special = Page(sideways ? 2 : 1);
    KitThing* page3D = Page(sideways ? 3 : 2);
    const KitRect c = clientRect;
    const short x = gf16(c.left + 10), right = gf16(c.right - 10);

    // Basic.
    short t = PageTop(0);
    KitPrompt* axesLabel = AddLabel(basic, x, gf16(t + 9), 226);
    KitPrompt* gridLabel = AddLabel(basic, x, gf16(t + 56), 2576);
    KitPrompt* inequalityLabel = AddLabel(basic, x, gf16(t + 103), 1543);
    AddLabel(basic, x, gf16(t + (sideways ? 171 : 163)), 2727);
    // The swatch is drawn before the button is made, because the button is given the address of
    // its bitmap. The swatch is a member, so that address stays valid after the constructor.
    swatch.ColorBox(nullptr, colour, 0, nullptr);
    KitRect button(gf16(c.left + 222), gf16(t + (sideways ? 165 : 157)), gf16(c.left + 222 + 75),
                   gf16(t + (sideways ? 165 : 157) + 25));
    colourButton = new KitBitmapButton(button, &swatch.bitmap, ColorId, 0x8000, 12, 0);
    basic->Add(colourButton, 0);
    const short tc = PageTop(sideways ? 1 : 0);
    // On the shared page the boxes start 187 pixels down, below the lists and the colour button,
    // so the last one is at 187 + 24 * 7 = 355. On their own page they start at 9 and end at 177.
    for (int i = CheckCount - 1; i >= 0; --i)
        checks[i] = AddCheck(checkPage, x, gf16(tc + (sideways ? 9 : 187) + 24 * i), kChecks[i].message,
                             kChecks[i].id);
    // These lists too are added from the bottom up, so that an open one covers those below it.
    inequality = AddCombo(basic, inequalityLabel, x, right, 85, InequalityId, {2568, 2569});
    grid = AddCombo(basic, gridLabel, x, right, 112, GridId, {141, 2570, 140});
    axes = AddCombo(basic, axesLabel, x, right, 112, AxesId, {141, 2013, 140});

    // Special.
    t = PageTop(sideways ? 2 : 1);
    KitPrompt* cellsLabel = AddLabel(special, x, gf16(t + 9), 259);
    KitPrompt* tableLabel = AddLabel(special, x, gf16(t + (sideways ? 56 : 64)), 260);
    KitPrompt* summaryLabel = AddLabel(special, x, gf16(t + (sideways ? 103 : 119)), 262);
    const std::string fx = std::string(GetLangText(303)) + "\xED\xE2(x)";
    KitPrompt* fxLabel = AddLabel(special, x, gf16(t + (sideways ? 150 : 179)), fx.c_str());
    const short radioTop = gf16(sideways ? fxLabel->fullRect.bottom - 4 : fxLabel->fullRect.bottom + 2);
    summaryOn = new KitRadioButton(x, radioTop, GetLangText(141), SummaryOnId, 0x8000);
    summaryOff = new KitRadioButton(gf16(x + 100), radioTop, GetLangText(140), SummaryOffId, 0x8000);
    special->Add(summaryOn, 0);
    special->Add(summaryOff, 0);
    statAuto = AddCheck(special, x, gf16(t + (sideways ? 184 : 239)), 275, StatAutoId);
    summary = AddCombo(special, summaryLabel, x, right, sideways ? 88 : 254, SummaryId, {});
    table = AddCombo(special, tableLabel, x, right, sideways ? 135 : 254, TableId, {});
    if (sideways)
        cells = AddCombo(special, cellsLabel, x, right, 112, CellsId, {265, 2815, 2816});
    else
        cells = AddCombo(special, cellsLabel, x, right, 112, CellsId, {263, 264, 265});
    // Both lists were made empty and get their entries here, before SetDataComboBox selects among
    // them by index. The arguments must match those that Message passes to ChosenDataListChanged
    // for the same list.
    FillChosenDataList(table, 302, true, SetupListRecord, 0, 9, 267);
    FillChosenDataList(summary, 155, true, SetupListRecord, 2, 12, 267);

    // 3D format.
    t = PageTop(sideways ? 3 : 2);
    const short x3 = gf16(c.left + 15), right3 = gf16(c.right - 15);
    KitPrompt* coordLabel = AddLabel(page3D, x3, gf16(t + 9), 225);
    KitPrompt* axes3DLabel = AddLabel(page3D, x3, gf16(t + 59), 226);
    KitPrompt* labelsLabel = AddLabel(page3D, x3, gf16(t + 109), 227);
    labels3D = AddCombo(page3D, labelsLabel, x3, right3, 88, Labels3DId, {141, 140});
    axes3D = AddCombo(page3D, axes3DLabel, x3, right3, 112, Axes3DId, {141, 115, 140});
    coord3D = AddCombo(page3D, coordLabel, x3, right3, 112, Coord3DId, {282, 283, 140});

    // This comes last because it uses the check boxes, lists and radio buttons without testing for
    // null.
    SetDataComboBox();
}

KitComboBox* SETupGFMain::Box(unsigned short id) const {
    // Pointers that are still null are skipped; an id that belongs to none of the nine lists gives
    // null.
    for (KitComboBox* b : {axes, grid, inequality, cells, table, summary, coord3D, axes3D, labels3D})
        if (b && b->id == id)
            return b;
    return nullptr;
}

void SETupGFMain::ShowColour() {
    swatch.ColorBox(nullptr, colour, 0, nullptr);
    if (colourButton) {
        colourButton->SetBitmap(&swatch.bitmap);
        // The new bitmap is set in any case, but drawing needs a visible button and a screen. The
        // button's area is invalidated first so that the drawing reaches the screen.
        if (colourButton->IsVisible() && Screen()) {
            Screen()->Invalidate(colourButton->fullRect);
            colourButton->Draw();
        }
    }
}

void SETupGFMain::SetDataComboBox() {
    for (int i = 0; i < CheckCount; ++i)
        if (kChecks[i].flag != 25)
            Check(checks[i], GetGSETUP_FLAG(kChecks[i].flag) != 0);
    const int plot = GetGSETUP_FLAG(25);
    // A value other than 0 or 1 leaves the check box as it was.
    if (plot == 0 || plot == 1)
        Check(checks[2], plot == 1);
    const int autoWindow = GetGSETUP_FLAG(24);
    // The sense is reversed: flag 24 at 0 ticks the box. WriteSettings reverses it again when it
    // stores the state.
    if (autoWindow == 0 || autoWindow == 1)
        Check(statAuto, autoWindow == 0);
    SelectIndex(cells, GetGSETUP_FLAG(6));
    SelectIndex(table, GetGSETUP_FLAG(8));
    SelectIndex(summary, GetGSETUP_FLAG(11));
    if (GetGSETUP_FLAG(10) == 0)
        summaryOff->SetSelected(1);
    else if (GetGSETUP_FLAG(10) == 1)
        summaryOn->SetSelected(1);
    SelectIndex(axes, OnOffIndex(GetGSETUP_FLAG(16)));
    SelectIndex(grid, OnOffIndex(GetGSETUP_FLAG(15)));
    if (GetGSETUP_FLAG(33) == 1)
        SelectIndex(inequality, 1);
    sketchIndex = GetGSETUP_FLAG(52);
    colour.Set(0, SketchColourOf(sketchIndex));
    ShowColour();
    SelectIndex(coord3D, GetGSETUP_FLAG(27));
    const int axes3DFlag = GetGSETUP_FLAG(28);
    // Flag 1 selects index 0, flag 2 selects index 1, and the rest select index 2. WriteSettings
    // turns these back into 1, 2 and 0.
    SelectIndex(axes3D, axes3DFlag == 2 ? 1 : axes3DFlag == 1 ? 0 : 2);
    SelectIndex(labels3D, GetGSETUP_FLAG(29) == 1 ? 0 : 1);
}

void SETupGFMain::WriteSettings() {
    // The outer loop fixes the order of writing by flag number, and the inner one finds the check
    // box, since kChecks is in screen order. Flag 18, for example, is found at position 5.
    for (int flag : {13, 14, 17, 18, 21, 22, 23})
        for (int i = 0; i < CheckCount; ++i)
            if (kChecks[i].flag == flag)
                SetGSETUP_FLAG(flag, Checked(checks[i]) ? 1 : 0);
    SetGSETUP_FLAG(25, Checked(checks[2]) ? 1 : 0);
    SetGSETUP_FLAG(24, Checked(statAuto) ? 0 : 1);
    SetGSETUP_FLAG(6, Index0(cells));
    SetGSETUP_FLAG(8, Index0(table));
    SetGSETUP_FLAG(11, Index0(summary));
    if (summaryOn->IsSelected())
        SetGSETUP_FLAG(10, 1);
    else if (summaryOff->IsSelected())
        SetGSETUP_FLAG(10, 0);
    SetGSETUP_FLAG(16, OnOffFlag(SelectedIndex(axes)));
    SetGSETUP_FLAG(15, OnOffFlag(SelectedIndex(grid)));
    SetGSETUP_FLAG(33, Index0(inequality) == 0 ? 0 : 1);
    // The index is saved and not the colour, so whoever changes colour must set sketchIndex as
    // well.
    SetGSETUP_FLAG(52, sketchIndex);
    SetGSETUP_FLAG(27, Index0(coord3D));
    const short a = SelectedIndex(axes3D);
    // Without a selection the stored flag keeps its value, unlike the lists read through Index0,
    // which then store 0. The labels list below follows the same rule.
    if (a >= 0)
        SetGSETUP_FLAG(28, a == 2 ? 0 : a == 1 ? 2 : 1);
    const short l = SelectedIndex(labels3D);
    if (l >= 0)
        SetGSETUP_FLAG(29, l == 1 ? 0 : 1);
}

// Changes the controls and the sketch members but no flag; WriteSettings has to run before the
// defaults are stored. The numbers are list indexes, so index 1 for axes and grid means flag value
// 2.
void SETupGFMain::ShowDefaults() {
    SelectIndex(axes, 1);
    SelectIndex(grid, 1);
    SelectIndex(inequality, 1);
    for (int i = 0; i < CheckCount; ++i)
        Check(checks[i], kChecks[i].byDefault);
    SelectIndex(cells, 1);
    SelectIndex(table, 0);
    SelectIndex(summary, 0);
    summaryOn->SetSelected(1);
    Check(statAuto, true);
    SelectIndex(coord3D, 0);
    SelectIndex(axes3D, 2);
    SelectIndex(labels3D, 1);
    // This is the table's entry 2, so the colour and the index on the next line belong together.
    colour.Set(0, 0x0660);
    sketchIndex = 2;
    ShowColour();
}

void SETupGFMain::PickColour() {
    // The picker gets a pointer to the member and so works on colour itself, not on a copy made
    // here.
    auto* picker = new QDColorSetting(&colour);
    picker->Disable(3308, 3309, 3310, -1);
    const unsigned short answer = picker->ExecuteFlush(true, false);
    delete picker;
    if (answer == 1002) {
        // Only a colour of kind 0 is looked up by value: 0x07FF gives index 3. Any other kind ends
        // up as index 0.
        sketchIndex = SketchIndexOf(colour.kind == 0 ? colour.value : 0xFFFF);
        if (colour.kind != 0)
            sketchIndex = 0;
        ShowColour();
    }
    // The focus goes to the set button whatever the picker answered.
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(setButton);
}

unsigned short SETupGFMain::Message(const KitMessage& m) {
    // A signal type combines a control's id with an event number, here 8 for the button and 13 for
    // a new choice in a list.
    if (m.type == SignalType(ColorId, 8)) {
        PickColour();
        return 0;
    }
    if (m.type == SignalType(TableId, 13)) {
        // The 8 near the end is the flag that SetDataComboBox reads for this list; the summary
        // list below passes 11 in the same place.
        ChosenDataListChanged(table, 0, 302, true, SetupListRecord, 0, 9, 8, 267);
        return 0;
    }
    if (m.type == SignalType(SummaryId, 13)) {
        ChosenDataListChanged(summary, 0, 155, true, SetupListRecord, 2, 12, 11, 267);
        return 0;
    }
    return SetupDialog::Message(m);
}
