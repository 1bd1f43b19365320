/*
 * Builds and runs the window that lists the results of one statistics calculation. An AddCalcData
 * call stores the type and any regression record, then passes the builder to a display hook. The
 * hook calls back into the builder, which adds lines to the window and gathers names and values as
 * comma lists for Paste. All line methods share nextLine, the y of the next free row, so the order
 * of calls sets the layout, and UpkeepScreen must come last. With the output panel, the result
 * list and the panel take turns as child of the window, and Message turns button and check box
 * signals into these actions.
 */
#include "apps/statwizard/SWDispStatWindow.h"

#include <algorithm>
#include <string>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/stat-engine/StatSheetHooks.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWSheetPaste.h"
#include "apps/statwizard/SWToolbarArt.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

using W = SWDispStatWindow;

constexpr int kDsNothingChecked = 49;
constexpr unsigned short kDsLineStyle = 0x6041, kDsFillerStyle = 0x4041, kDsFieldStyle = 0xA001;
constexpr unsigned short kDsButtonStyle = 0xA000, kDsBoxStyle = 8, kDsCheckStyle = 0x8000;
constexpr unsigned short kDsFieldStatus = 0x44;
constexpr short kDsFieldLimit = 1365;
constexpr int kDsValueX = 130;
constexpr unsigned short kDsFrameClose = 61656, kDsRedraw = 14, kDsSheetGraphCommand = 42376;
// Each signal joins a control id with an event code: 9 and 10 are a check box going on and off, 13
// a choice in a combo box, and the plain form a button click. Message switches on these values, so
// two controls sharing an id also share a case.
constexpr unsigned short kDsPasteClicked = SignalType(W::kPasteId), kDsOutputClicked = SignalType(W::kOutputId),
                         kDsCloseClicked = SignalType(W::kCloseId), kDsBackClicked = SignalType(W::kBackId),
                         kDsLabelsOn = SignalType(W::kLabelsCheckId, 9), kDsLabelsOff = SignalType(W::kLabelsCheckId, 10),
                         kDsResultsOn = SignalType(W::kResultsCheckId, 9),
                         kDsResultsOff = SignalType(W::kResultsCheckId, 10),
                         kDsResidualsOn = SignalType(W::kResidualsCheckId, 9),
                         kDsResidualsOff = SignalType(W::kResidualsCheckId, 10),
                         kDsLinkOn = SignalType(W::kLinkId, 9), kDsLinkOff = SignalType(W::kLinkId, 10),
                         kDsFormChosen = SignalType(W::kFormBoxId, 13), kDsScatterClicked = SignalType(W::kScatterId),
                         kDsSheetClicked = SignalType(W::kSheetButtonId);

// The condition signs a result's condition index selects.
const char* const kResultConditionStrings[] = {"=", "\xEE\x11", ">", "<", ""};

// The two forms of the linear regression by data kind (x-y, x-t, y-t).
const char* const kDsFormTexts[3][2] = {
    {"y=a\xEE\x92x+b", "y=a+b\xEE\x92x"},
    {"x=a\xEE\x92t+b", "x=a+b\xEE\x92t"},
    {"y=a\xEE\x92t+b", "y=a+b\xEE\x92t"},
};

// Null means either that there is no spreadsheet or that the window found is of another type, so
// callers test the result before using it.
SpreadSheetModuleWindow* DsSheet(bool withBase) {
    return dynamic_cast<SpreadSheetModuleWindow*>(GetSpreadsheetIfExists(withBase));
}

// 98 pixels wide, or as wide as a translation needs ("Ausgabe>>" and
// "<< Takaisin" were cut): the face takes 13 pixels beside the text.
KitTextButton* DsButton(int message, unsigned short id) {
    const char* text = GetLangText(message);
    // A text 60 pixels wide gives 73, which is raised to 98; one of 100 gives 113. The rectangle's
    // right edge is inclusive, hence width - 1 below.
    const int width = std::max(98, KitTextThing::TextWidth(text, KitTextThing::GetDefaultFont(3)) + 13);
    return new KitTextButton(KitRect(0, 0, static_cast<short>(width - 1), 34), text, id, kDsButtonStyle, 0xFFFF);
}

// The width of a button placed at a right edge; 98 for none.
int DsWidth(const KitThing* thing) { return thing ? thing->fullRect.Width() : 98; }

// Moves thing to (x, y), keeping its size.
void DsPlace(KitThing* thing, int x, int y) {
    // Callers pass buttons that may not have been made, so null is skipped here and not at each
    // call.
    if (!thing) return;
    const KitRect r = thing->fullRect;
    thing->Resize(KitRect(static_cast<short>(x), static_cast<short>(y), static_cast<short>(x + r.right - r.left),
                          static_cast<short>(y + r.bottom - r.top)));
}

void DsAddItem(KitComboBox* box, const char* text, unsigned short id) {
    box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text, id, 0xA041),
                  0);
}

// Edges are inclusive: top 10 and bottom 30 make 21 rows. Null counts as no height.
int DsHeight(const KitThing* t) { return t ? t->fullRect.bottom + 1 - t->fullRect.top : 0; }

} // namespace

// ---- builder --------------------------------------------------------------------------------

void SWDispStatBuilder::AddToString(QDString& list, const char* text, int quoted) {
    // The comma depends on the text gathered so far being non-empty. From an empty list, adding a
    // and then b with quotes gives "a" and then "a","b".
    std::string s = list.Text() ? list.Text() : "";
    if (!s.empty()) s += ",";
    if (quoted) s += "\"";
    s += text ? text : "";
    if (quoted) s += "\"";
    list = QDString(s.c_str());
}

void SWDispStatBuilder::MakeDisp(const char* title, const char* formula) {
    // The title must go in before the box, because AddComboBox places the box at nextLine, which
    // the title has just moved down.
    if (title) window->AddLine(reinterpret_cast<const unsigned char*>(title), 0);
    // The linear regression shows its form box in place of the formula.
    if (!window->AddComboBox() && formula && *formula)
        window->AddLine(reinterpret_cast<const unsigned char*>(formula), 0);
}

void SWDispStatBuilder::MakeDisp(const char* title, int kind, const char* formula) {
    // This form's box goes 30 pixels above nextLine, level with the title, so the title has to be
    // added first. When the type has no form box, AddComboBox returns false and the formula is
    // printed as a line.
    if (title) window->AddLine(reinterpret_cast<const unsigned char*>(title), 0);
    if (!window->AddComboBox(kind) && formula && *formula)
        window->AddLine(reinterpret_cast<const unsigned char*>(formula), 0);
}

void SWDispStatBuilder::MakeDispCopyFormula(const char* title, const char*) {
    // The title moves back up 30 pixels and the box is then placed from the nextLine that results,
    // so the two calls can't change places. The formula argument is not used.
    if (title) window->AddLineCopyFormula(reinterpret_cast<const unsigned char*>(title), 0);
    window->AddComboBoxCopyFormula();
}

void SWDispStatBuilder::PutAnswer(const char* name, const char* value, int condition) {
    window->AddField(reinterpret_cast<const unsigned char*>(name), reinterpret_cast<const unsigned char*>(value),
                     condition);
    // An empty or null value is listed as Undefined, so values keeps one entry for each entry in
    // names and the two pasted columns stay level. Names are quoted as text and values are not: a
    // = 2 followed by an empty b gives "a","b" and 2,Undefined.
    AddToString(values, value && *value ? value : "Undefined", 0);
    AddToString(names, name, 1);
}

// ---- construction ---------------------------------------------------------------------------

SWDispStatWindow::SWDispStatWindow(const KitRect& r, QDMainFrame* frame, int panel)
    : QDModuleWindow(r, nullptr, nullptr, frame) {
    Build(r, frame, panel, false);
}

SWDispStatWindow::SWDispStatWindow(const KitRect& r, QDMainFrame* frame, int panel, int)
    : QDModuleWindow(r, nullptr, nullptr, frame) {
    Build(r, frame, panel, true);
}

// Shared by both constructors. The panel and its fields must exist before the free columns are
// filled in, and withPanel must be set before the closing Resize, which tests it to decide what to
// lay out.
void SWDispStatWindow::Build(const KitRect& r, QDMainFrame*, int panel, bool plot) {
    picturePlot = plot;
    type = plot ? kPicturePlotType : kModuleType;
    nextLine = listStart = r.top + 10;
    withPanel = panel;
    // A new window starts with the form last chosen, which SwitchForm saves in this setup flag.
    // AddCalcData replaces the type once a calculation arrives.
    calcType = static_cast<short>(GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1 ? StatCalculation::kLinearAB
                                                                        : StatCalculation::kLinear);
    const unsigned short frameStyle = panel ? 2 : 1;
    resultList = new KitWindow(r, frameStyle);
    resultList->SetScrollMode(KitWindow::ScrollVerticalAuto);
    Add(resultList, 0);
    // The panel is made and filled even when it can't be shown. It has no parent until ShowPanel
    // adds it, so until then the destructor has to delete it.
    outputPanel = new KitWindow(r, frameStyle);
    FillPanel();
    resultList->Add(new KitPrompt(KitRect(r.left, r.top, r.left, r.top), "", 0, kDsFillerStyle), 0);
    if (panel) {
        outputButton = DsButton(2248, kOutputId);
        backButton = DsButton(1990, kBackId);
        closeButton = plot ? DsButton(93, kCloseId) : DsButton(105, kCloseId);
        // For the picture plot this button and the Link box are made but not attached. They stay
        // without a parent, which is how the destructor knows to delete them.
        if (!plot) Add(outputButton, 0);
        Add(closeButton, 0);
        outputPanel->Add(backButton, 0);
        // The first three free columns of the sheet, in turn.
        int column = 0;
        for (auto* field : {labelsField.get(), resultsField.get(), residualsField.get()})
            field->SetData(GetNextFreeColumn(column).Text());
        linkBox = new KitCheckBox(0, 0, GetLangText(2249), kLinkId, kDsCheckStyle);
        SpreadSheetModuleWindow* sheet = DsSheet(true);
        // The link counts as on when a sheet exists and its link type is 1; without a sheet the
        // box starts cleared.
        linked = sheet && sheet->statLinkType == 1 ? 1 : 0;
        linkBox->SetSelected(linked);
        if (!plot) Add(linkBox, 0);
    }
    // Keeps the sheet's folder and name so that OpenSpreadsheet can open the same sheet again if
    // it has been closed by then.
    if (SpreadSheetModuleWindow* sheet = DsSheet(true)) {
        sheetFolder = sheet->saveFolder;
        sheetName = sheet->saveName;
    }
    builder = std::make_unique<SWDispStatBuilder>(this);
    Resize(fullRect);
}

void SWDispStatWindow::FillPanel() {
    const int top = fullRect.top, left = fullRect.left;
    outputPanel->Add(new KitPrompt(static_cast<short>(left + 10), static_cast<short>(top + 10), GetLangText(2247), 0,
                                   kDsLineStyle, nullptr),
                     0);
    // One row of the panel: a check box, its message and starting state, and the addresses of the
    // two members that receive the controls made in the loop.
    struct Row {
        unsigned short checkId;
        int message;
        bool checked;
        KitCheckBox** check;
        std::unique_ptr<SWLabeledTextbox>* field;
    };
    // The starting checks must agree with the defaults of labelsWanted, resultsWanted and
    // residualsWanted (1, 1, 0). Paste reads those flags and not the boxes, and Message changes
    // them when a box signals.
    const Row rows[] = {{kLabelsCheckId, 227, true, &labelsCheck, &labelsField},
                        {kResultsCheckId, 2245, true, &resultsCheck, &resultsField},
                        {kResidualsCheckId, 2246, false, &residualsCheck, &residualsField}};
    int y = top + 32;
    for (const Row& row : rows) {
        *row.check = new KitCheckBox(static_cast<short>(left + 10), static_cast<short>(y), "", row.checkId,
                                     kDsCheckStyle);
        (*row.check)->SetSelected(row.checked ? 1 : 0);
        outputPanel->Add(*row.check, 0);
        *row.field = std::make_unique<SWLabeledTextbox>(left + 164, y, 136, GetLangText(row.message), "", 0, 1, 0);
        (*row.field)->Show(outputPanel);
        // The step comes from the field's real height, so a field 24 pixels high puts the next row
        // 32 lower.
        y += DsHeight((*row.field)->control) + 8;
    }
    pasteButton = DsButton(46, kPasteId);
    // The panel has a close button of its own, because closeButton belongs to the window. Both use
    // kCloseId and so reach the same case in Message.
    panelCloseButton = DsButton(105, kCloseId);
    outputPanel->Add(pasteButton, 0);
    outputPanel->Add(panelCloseButton, 0);
}

SWDispStatWindow::~SWDispStatWindow() {
    // Attached controls go with the widget tree; the panel or the list set
    // aside, the buttons off the window and the residuals box off the panel
    // are the window's (that box first: while on the panel it goes with it).
    for (KitThing* thing : {static_cast<KitThing*>(residualsCheck), static_cast<KitThing*>(outputPanel),
                            static_cast<KitThing*>(resultList), static_cast<KitThing*>(outputButton),
                            static_cast<KitThing*>(linkBox)})
        if (thing && !thing->parent) delete thing;
}

// There is no separate flag: the panel counts as shown while it is a child of this window.
bool SWDispStatWindow::PanelShown() const { return outputPanel && outputPanel->parent == this; }

KitThing* SWDispStatWindow::CreateUIWindow() {
    // Without a main frame to ask, a fixed strip is used. The toolbar comes from a hook when one
    // is set, otherwise from the base class.
    const KitRect r = mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63);
    if (statSheetHooks().makeToolbar) return statSheetHooks().makeToolbar(r);
    return QDModuleWindow::CreateUIWindow();
}

void SWDispStatWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    // The sheet button needs the output panel and a toolbar of the expected type; otherwise the
    // toolbar is left as it is. Its click arrives in Message as kDsSheetClicked.
    if (!withPanel || !toolbar) return;
    KitRect r(0, 0, 21, 15);
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbSWSpreadSheetBitmap, kSheetButtonId, 0x8000, KitBitmapButton::TypeToolbarButton, 1),
        0);
}

// Reads the output button's place, so Resize must have put that button in position first.
void SWDispStatWindow::PlaceLinkBox() {
    if (!linkBox) return;
    const KitRect box = linkBox->fullRect;
    const int width = box.right - box.left;
    const int left = (fullRect.left + fullRect.right - width) / 2;
    const int bottom = fullRect.bottom - 2;
    const int d = outputButton ? outputButton->fullRect.right - left : 0;
    // The box is centred unless the output button comes too near, and then it starts 2 pixels past
    // that button's right edge. With the centred left at 109, a button ending at 102 gives d = -7
    // and no shift; one ending at 120 gives d = 11, a shift of 13 and a left of 122.
    linkShift = d >= -2 ? d + 2 : 0;
    DsPlace(linkBox, left + linkShift, bottom - (box.bottom - box.top) - 8);
}

// Runs at the end of Build and again when SwitchForm rebuilds the list. It moves listStart with
// the window's top but leaves nextLine alone, so a caller that is rebuilding must set nextLine
// afterwards.
void SWDispStatWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    const KitRect c = clientRect;
    if (withPanel) {
        KitRect panel = r;
        panel.right = static_cast<short>(r.right - 1);
        outputPanel->Resize(panel);
        const int bottom = c.bottom - 40;
        DsPlace(outputButton, c.left + 5, bottom);
        DsPlace(backButton, c.left + 5, bottom);
        // Keeps the button centred when a translation makes it wider than 98. In a client area
        // from 0 to 319, a width of 98 starts at 112 and a width of 120 at 101.
        DsPlace(pasteButton, c.left + (c.right - c.left + 1) / 2 - 48 - (DsWidth(pasteButton) - 98) / 2, bottom);
        // Placed from the right, so a wider button grows to the left: with c.right at 319, a width
        // of 98 starts at 219 and ends at 316.
        DsPlace(closeButton, c.right - 2 - DsWidth(closeButton), bottom);
        DsPlace(panelCloseButton, c.right - 2 - DsWidth(panelCloseButton), bottom);
        PlaceLinkBox();
    }
    KitRect list = r;
    list.right = static_cast<short>(r.right - 1);
    // Leaves a strip below the list for the buttons and the Link box. The panel keeps the full
    // height, since its buttons are inside it.
    if (withPanel) list.bottom = static_cast<short>(r.bottom - 51);
    resultList->Resize(list);
    listStart = r.top + 10;
}

// ---- lines ----------------------------------------------------------------------------------

int SWDispStatWindow::AddLine(const unsigned char* text, int) {
    // Every line is plain text: the results print no 2D math.
    auto* line = new KitPrompt(static_cast<short>(resultList->fullRect.left + 8), static_cast<short>(nextLine),
                               reinterpret_cast<const char*>(text), 0, kDsLineStyle, nullptr, nullptr, nullptr, 1,
                               0xE71C, ShadowDown);
    resultList->Add(line, 0);
    nextLine += DsHeight(line) + 8;
    return nextLine;
}

int SWDispStatWindow::AddLineCopyFormula(const unsigned char* text, int asMath) {
    // Steps back up 30 pixels before adding, so the text shares space with what was laid out just
    // before and doesn't open a new row.
    nextLine -= 30;
    return AddLine(text, asMath);
}

bool SWDispStatWindow::MakeFormBox(const KitRect& r, int kind) {
    // Other calculation types get no box, and the false result tells MakeDisp to print the formula
    // as a line.
    if (calcType != StatCalculation::kLinear && calcType != StatCalculation::kLinearAB) return false;
    if (kind < 0 || kind > 2) kind = 0;
    formBox = new KitComboBox(r, kFormBoxId, kDsBoxStyle);
    // The order of the items matters: index 0 stands for kLinear and index 1 for kLinearAB, both
    // in the selection below and in SwitchForm.
    DsAddItem(formBox, kDsFormTexts[kind][0], 1);
    DsAddItem(formBox, kDsFormTexts[kind][1], 2);
    formBox->SetSelected(static_cast<short>(calcType == StatCalculation::kLinearAB ? 1 : 0));
    resultList->Add(formBox, 0);
    nextLine += DsHeight(formBox) + 8;
    return true;
}

bool SWDispStatWindow::AddComboBox() {
    const short x = static_cast<short>(resultList->fullRect.left + 8);
    return MakeFormBox(KitRect(x, static_cast<short>(nextLine), static_cast<short>(x + 120),
                               static_cast<short>(nextLine + 84)),
                       0);
}

bool SWDispStatWindow::AddComboBox(int kind) {
    // Kept as given, before MakeFormBox replaces a kind outside 0 to 2 with 0, because a form
    // switch passes it back to the display hook.
    dataKind = kind;
    const short x = static_cast<short>(resultList->fullRect.left + 128);
    return MakeFormBox(KitRect(x, static_cast<short>(nextLine - 30), static_cast<short>(x + 120),
                               static_cast<short>(nextLine + 54)),
                       kind);
}

bool SWDispStatWindow::AddComboBoxCopyFormula() {
    // A box of its own id: a choice here never reads as a form switch.
    const short x = static_cast<short>(resultList->fullRect.left + 128);
    copyFormulaBox = new KitComboBox(KitRect(x, static_cast<short>(nextLine - 60), static_cast<short>(x + 120),
                                             static_cast<short>(nextLine + 64)),
                                     kCopyFormulaBoxId, kDsBoxStyle);
    const char* const entries[] = {"Off", "py1", "py2", "py3", "py4", "py5"};
    // Item ids run from 1 to 6 while the selected index counts from 0, so index 0 is Off. Unlike
    // the form box, this one doesn't move nextLine.
    for (unsigned short i = 0; i < 6; ++i) DsAddItem(copyFormulaBox, entries[i], static_cast<unsigned short>(i + 1));
    copyFormulaBox->SetSelected(static_cast<short>(0));
    resultList->Add(copyFormulaBox, 0);
    return true;
}

// Lays the row out from the column at x towards the left. Each string is made at x first because
// its width is known only once it exists, and is then moved.
void SWDispStatWindow::AddField(const unsigned char* name, const unsigned char* value, int condition) {
    const int x = resultList->fullRect.left + kDsValueX;
    const short y = static_cast<short>(nextLine);
    // A condition outside 0 to 4 is shown as an equals sign, and 4 gives an empty sign.
    const char* sign = kResultConditionStrings[condition >= 0 && condition <= 4 ? condition : 0];
    auto* a = new QDKitString(static_cast<short>(x), y, sign, 0, kDsLineStyle, kDsFieldLimit);
    DsPlace(a, x - (a->fullRect.right - a->fullRect.left), y);
    auto* n = new QDKitString(static_cast<short>(x), y, reinterpret_cast<const char*>(name), 0, kDsFieldStyle,
                              kDsFieldLimit);
    n->AddStatus(kDsFieldStatus);
    // The name ends where the sign begins. With the list's left at 0 and x at 130, a sign
    // measuring 10 starts at 120 and a name measuring 20 starts at 100.
    DsPlace(n, a->fullRect.left - (n->fullRect.right - n->fullRect.left), y);
    auto* v = new QDKitString(static_cast<short>(x), y, reinterpret_cast<const char*>(value), 0, kDsFieldStyle,
                              kDsFieldLimit);
    v->AddStatus(kDsFieldStatus);
    auto* f = new QDKitString(static_cast<short>(x), y, "               ", 0, kDsFieldStyle, kDsFieldLimit);
    resultList->Add(n, 0);
    resultList->Add(a, 0);
    // The blank string is added before the value at the same spot, so the value lies in front of
    // it.
    resultList->Add(f, 0);
    resultList->Add(v, 0);
    nextLine += DsHeight(v) + 8;
}

void SWDispStatWindow::UpkeepScreen() {
    const short x = static_cast<short>(resultList->fullRect.left + 8);
    // An empty prompt at nextLine gives the scroll check below something to reach past the last
    // result. It has to be added after all lines and before CheckAutoScroll.
    resultList->Add(new KitPrompt(KitRect(x, static_cast<short>(nextLine), x, static_cast<short>(nextLine)), "", 0,
                                  kDsFillerStyle),
                    0);
    resultList->CheckAutoScroll();
    if (KitScreen* screen = Screen()) screen->Invalidate(clientRect);
    if (IsVisible()) Draw();
}

// ---- calculations ---------------------------------------------------------------------------

void SWDispStatWindow::AddCalcData(StatCalculation* calc, bool flag) {
    // A null calculation leaves the window untouched, without even a redraw. The record overloads
    // differ: they set the type and finish the build with no lines added.
    if (!calc) return;
    // The type must be set before the hook runs, since the builder's MakeDisp asks AddComboBox,
    // which tests it. The regression is copied so that SwitchForm can show the other form without
    // the calculation object.
    calcType = calc->GetCalcType();
    if (calcType == StatCalculation::kLinear || calcType == StatCalculation::kLinearAB) calc->GetAnswer(&regression);
    // Types from 100 up can't be linked, so the box is taken off. ShowPanel puts back just what is
    // still attached, so the box stays off, and the destructor deletes it.
    if (!IsLinkable(calcType) && withPanel && linkBox && linkBox->parent) Remove(linkBox, 0);
    if (!HasResiduals(calcType)) HideResiduals();
    if (statResultDisplayHooks().calculation) statResultDisplayHooks().calculation(*builder, calc, flag, nullptr);
    UpkeepScreen();
}

void SWDispStatWindow::AddCalcData(StatCalculation* calc, int kind, bool flag) {
    if (!calc) return;
    dataKind = kind;
    calcType = calc->GetCalcType();
    if (calcType == StatCalculation::kLinear || calcType == StatCalculation::kLinearAB) calc->GetAnswer(&regression);
    if (!IsLinkable(calcType) && withPanel && linkBox && linkBox->parent) Remove(linkBox, 0);
    if (!HasResiduals(calcType)) HideResiduals();
    // Passing the address of kind tells the hook which data kind to lay out; the overload without
    // a kind passes null.
    if (statResultDisplayHooks().calculation) statResultDisplayHooks().calculation(*builder, calc, flag, &kind);
    UpkeepScreen();
}

void SWDispStatWindow::AddCalcData(CalcResression* rec, short t) {
    calcType = t;
    // The record is copied for a later form switch, so the caller's record need not outlive this
    // call for that purpose.
    if (rec) regression = *rec;
    if (rec && statResultDisplayHooks().regression) statResultDisplayHooks().regression(*builder, rec, t, nullptr);
    UpkeepScreen();
}

void SWDispStatWindow::AddCalcData(CalcResression* rec, short t, int kind) {
    calcType = t;
    dataKind = kind;
    if (rec) regression = *rec;
    if (rec && statResultDisplayHooks().regression) statResultDisplayHooks().regression(*builder, rec, t, &kind);
    UpkeepScreen();
}

void SWDispStatWindow::AddCalcData(CalcOneVariable* rec) {
    calcType = StatCalculation::kOneVariable;
    if (rec && statResultDisplayHooks().oneVariable) statResultDisplayHooks().oneVariable(*builder, rec);
    UpkeepScreen();
}

void SWDispStatWindow::AddCalcData(CalcTwoVariable* rec) {
    calcType = StatCalculation::kTwoVariable;
    if (rec && statResultDisplayHooks().twoVariable) statResultDisplayHooks().twoVariable(*builder, rec);
    UpkeepScreen();
}

void SWDispStatWindow::HideResiduals() {
    // Once removed, the box has no parent and falls to the destructor. The parent test lets a
    // later calculation call this again.
    if (residualsCheck && residualsCheck->parent == outputPanel) outputPanel->Remove(residualsCheck, 0);
    if (residualsField) residualsField->Hide(outputPanel);
    // With the box gone no signal can clear this flag, so it is cleared here; otherwise Paste
    // would still send residuals from a hidden field.
    residualsWanted = 0;
}

// Brings the window's flag and box into line with a state decided elsewhere and doesn't write to
// the sheet. SetLinked goes the other way, carrying the user's click to the sheet.
void SWDispStatWindow::ActivateLinking(int on) {
    linked = on;
    if (linkBox) linkBox->SetSelected(on ? 1 : 0);
}

void SWDispStatWindow::SetLinked(int on, bool toSheet) {
    linked = on;
    if (toSheet)
        if (SpreadSheetModuleWindow* sheet = DsSheet(true)) sheet->statLinkType = on;
}

// ---- commands -------------------------------------------------------------------------------

void SWDispStatWindow::ShowPanel(bool show) {
    if (!withPanel) return;
    KitScreen* screen = Screen();
    // Pairs with the EndDraw at the end, so the removals and additions are bracketed as one
    // drawing step.
    if (screen) screen->BeginDraw(this);
    if (show) {
        // The view going out is removed, not deleted, and the parent tests make a repeated request
        // for the same view harmless to the child list.
        if (resultList->parent == this) Remove(resultList, 0);
        if (outputPanel->parent != this) Add(outputPanel, 0);
    } else {
        if (outputPanel->parent == this) Remove(outputPanel, 0);
        if (resultList->parent != this) Add(resultList, 0);
    }
    // The window's own buttons and Link box stay in front of either.
    for (KitThing* thing : {static_cast<KitThing*>(outputButton), static_cast<KitThing*>(closeButton),
                            static_cast<KitThing*>(linkBox)})
        if (thing && thing->parent == this) {
            // Adding a control again puts it last among the children and so in front of the view
            // just added. Controls taken off earlier are skipped by the parent test.
            Remove(thing, 0);
            Add(thing, 0);
        }
    StatSheetHooks& hooks = statSheetHooks();
    // The toolbar's alpha mode follows the panel, on while it is shown and off when the list
    // returns, provided there is a sheet and a toolbar.
    if (DsSheet(true) && uiWindow) {
        if (show && hooks.activateAlpha) hooks.activateAlpha(uiWindow);
        if (!show && hooks.disableAlpha) hooks.disableAlpha(uiWindow);
    }
    if (screen) screen->Invalidate(fullRect);
    if (IsVisible()) Draw();
    if (screen) screen->EndDraw();
}

void SWDispStatWindow::Paste() {
    if (!labelsWanted && !resultsWanted && !residualsWanted) {
        ErrWin(kDsNothingChecked, 0);
        return;
    }
    auto braced = [](const QDString& list) { return QDString((std::string("{") + list.Text() + "}").c_str()); };
    // The columns are pasted in turn and the first failure ends the whole paste; columns already
    // written stay. Braces make the gathered text a list, so 2,3 is sent as {2,3}.
    if (labelsWanted && PasteToCellText(braced(builder->names), labelsField->GetText()) != 0) return;
    if (resultsWanted && PasteToCellText(braced(builder->values), resultsField->GetText()) != 0) return;
    if (!residualsWanted) return;
    // The residual list of the last regression, in Norm display text.
    const char* folder = "system";
    const char* name = "\xE4\x63";
    const int count = DispListData::GetListLine(folder, name);
    if (count <= 0) return;
    std::string text = "{";
    for (int i = 1; i <= count; ++i) {
        obcd value{};
        // List elements count from 1. A failed read ends the loop, and the values read before it
        // are still pasted.
        if (DispListData::GetListDataOBCD(folder, name, i, &value) != 0) break;
        if (i > 1) text += ",";
        text += QDString(value, 0).Text();
    }
    text += "}";
    PasteToCellText(QDString(text.c_str()), residualsField->GetText());
}

void SWDispStatWindow::SwitchForm() {
    if (!formBox) return;
    const short chosen = formBox->GetSelectedIndex();
    // Zero means nothing to do: the chosen form is already the one shown. Choosing index 1 while
    // kLinear is shown asks for kLinearAB, and index 0 the reverse.
    short wanted = 0;
    if (calcType == StatCalculation::kLinearAB && chosen == 0) wanted = StatCalculation::kLinear;
    else if (calcType == StatCalculation::kLinear && chosen == 1) wanted = StatCalculation::kLinearAB;
    if (!wanted) return;
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    KitScrollInfo scroll;
    resultList->GetVScrollInfo(&scroll);
    // Read before the lines are removed, since the new lines must start from the same scroll
    // position. An offset of 1 or less from the minimum counts as not scrolled.
    const bool scrolled = resultList->vScroll && scroll.current - 1 > scroll.minimum;
    // The lines of the earlier build go: the new ones take their places.
    for (KitThing* c = resultList->first; c;) {
        // The next child is read first because c is deleted below. Non-client children are kept,
        // and queued messages for c are purged so that none reaches a deleted control.
        KitThing* after = c->next;
        if (!(c->status & StatusNonClient)) {
            resultList->Remove(c, 0);
            if (KitMessageQueue* q = MessageQueue()) q->Purge(c);
            delete c;
        }
        c = after;
    }
    // Both boxes were deleted with the other lines. The display hook makes new ones as needed and
    // sets these again.
    formBox = nullptr;
    copyFormulaBox = nullptr;
    // A fresh builder starts with empty lists; the old one would give Paste the results of both
    // forms.
    builder = std::make_unique<SWDispStatBuilder>(this);
    Resize(fullRect);
    // Starts the rows as far up as the list was scrolled. With listStart 38, a minimum of 0 and a
    // current position of 40, the first line goes to -2. It must follow Resize, which sets
    // listStart.
    nextLine = scrolled ? listStart + scroll.minimum - scroll.current : listStart;
    // Set before the hook runs, because the new form box is made and selected according to
    // calcType.
    calcType = wanted;
    StatCalcData::SetCalcType(wanted, 0);
    if (statResultDisplayHooks().regression) {
        const CalcResression shown = regression;
        statResultDisplayHooks().regression(*builder, &shown, wanted, type == kPicturePlotType ? &dataKind : nullptr);
    }
    UpkeepScreen();
    if (formBox) formBox->SetSelected(static_cast<short>(wanted == StatCalculation::kLinearAB ? 1 : 0));
    // Saves the choice in setup, where Build reads it as the starting form of the next window.
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, wanted == StatCalculation::kLinearAB ? 1 : 0);
    if (screen) screen->EndDraw();
}

void SWDispStatWindow::OpenSpreadsheet() {
    // An existing sheet is brought up through ReplaceModuleWindow; the code below opens one from
    // the remembered folder and name.
    if (DsSheet(true)) {
        ReplaceModuleWindow(228, nullptr, 1, false);
        return;
    }
    if (!mainFrame || !statSheetHooks().openSheet) return;
    QDModuleWindow* sheet = statSheetHooks().openSheet(mainFrame->AccompanyWindowRectangle(this), mainFrame,
                                                       sheetFolder.Text(), sheetName.Text());
    if (!sheet) return;
    mainFrame->AccompanyWindow(this, sheet, 0);
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(sheet);
    // The newly opened sheet starts unlinked, so the flag and box are cleared here without writing
    // to the sheet.
    ActivateLinking(0);
}

// Cases that return 0 consume the message. Redraw and scatter do their own part and then break, so
// the base class handles them too.
unsigned short SWDispStatWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kDsRedraw:
        if (withPanel) {
            SpreadSheetModuleWindow* sheet = DsSheet(true);
            // The sheet's link type can change outside this window, so each redraw reads it again
            // and corrects the Link box.
            ActivateLinking(sheet && sheet->statLinkType == 1 ? 1 : 0);
        }
        break;
    case kDsPasteClicked: Paste(); return 0;
    case kDsOutputClicked: ShowPanel(true); return 0;
    case kDsBackClicked: ShowPanel(false); return 0;
    case kDsCloseClicked:
        if (KitMessageQueue* queue = MessageQueue(); queue && mainFrame) {
            // The close is queued for the main frame and not carried out here, so this handler
            // returns before the frame acts on it.
            KitMessage close(kDsFrameClose, mainFrame, nullptr);
            queue->Push(&close);
        }
        return 0;
    case kDsLabelsOn: labelsWanted = 1; return 0;
    case kDsLabelsOff: labelsWanted = 0; return 0;
    case kDsResultsOn: resultsWanted = 1; return 0;
    case kDsResultsOff: resultsWanted = 0; return 0;
    case kDsResidualsOn: residualsWanted = 1; return 0;
    case kDsResidualsOff: residualsWanted = 0; return 0;
    case kDsLinkOn: SetLinked(1, true); return 0;
    case kDsLinkOff: SetLinked(0, true); return 0;
    case kDsFormChosen: SwitchForm(); return 0;
    case kDsScatterClicked:
        if (SpreadSheetModuleWindow* sheet = DsSheet(true))
            if (KitMessageQueue* queue = MessageQueue()) {
                // The sheet gets a copy with its own command and target, while the original
                // message goes on unchanged to the base class.
                KitMessage graph = m;
                graph.type = kDsSheetGraphCommand;
                graph.target = sheet;
                queue->Push(&graph);
            }
        break;
    case kDsSheetClicked: OpenSpreadsheet(); return 0;
    default: break;
    }
    return QDModuleWindow::Message(m);
}

SWDispStatWindow* ShowStatResultWindow(StatCalculation* calc, int code, bool activate) {
    auto* window =
        dynamic_cast<SWDispStatWindow*>(ReplaceModuleWindow(static_cast<short>(code), nullptr, activate ? 1 : 0, false));
    // The cast gives null when the opened module isn't this kind of window, and the caller then
    // gets null. A null calc still returns the window, without results.
    if (window) window->AddCalcData(calc, false);
    return window;
}
