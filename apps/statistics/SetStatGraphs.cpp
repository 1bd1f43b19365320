/*
 * Edits nine StatGraph records through one page that is rebuilt for whichever tab is current. The
 * dialog reads all nine into its own array, and the page holds a pointer to one element and writes
 * each choice straight into it, so changing tabs needs no save step. The graph type decides which
 * optional rows exist; choosing a type removes the old row controls and builds new ones from the
 * values in the record. Set writes all nine records back, while Cancel drops the array with the
 * dialog.
 */
#include "apps/statistics/SetStatGraphs.h"

#include <cstring>

#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSgItemStyle = 0xA041;
constexpr unsigned short kSgPromptStyle = 0x4041;

// The graph types of the type box, top to bottom; ModBox (6) is MedBox
// with its outliers shown.
constexpr int kSgTypes[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};


// Which optional rows a graph type uses: the row of the Y list, the
// frequency, the mark and the outlier check (0: none).
struct SgRows {
    // These are row numbers, not positions. The on/off buttons, the type and the X list take the
    // first three lines for every graph type, so optional rows start at 4 and end at 6.
    int y, f, mark, outliers;
};

// Rows are packed upwards without gaps, so the same control can stand in different rows: the mark
// is in row 6 for type 2 but in row 4 for type 3, and the frequency is in row 5 for type 9 but in
// row 4 for type 7. Type 0 falls to the default and gets no optional row.
SgRows SgRowsOf(int type) {
    switch (type) {
    case 1:
    case 2: return {4, 5, 6, 0};
    case 3: return {0, 0, 4, 0};
    case 4:
    case 7:
    case 8: return {0, 4, 0, 0};
    case 5:
    case 6: return {0, 4, 0, 5};
    case 18:
    case 19: return {4, 0, 0, 0};
    default: return type >= 9 && type <= 17 ? SgRows{4, 5, 0, 0} : SgRows{0, 0, 0, 0};
    }
}

// The chosen list into folder and name; both cleared for "1", for a choice
// that is no list, and for a list that does not exist.
void SgTakeList(ListSelectComboBox* box, char* folder, char* name) {
    // Room for eight characters and the terminating zero. The choice is read into these first, so
    // the record is changed only once it is known whether the list counts.
    char f[9] = {}, n[9] = {};
    const bool one = box->SelectedItemName(f, n);
    if (one || !n[0] || BMCSSearchVariable(f, n, nullptr, nullptr, nullptr, nullptr) != 0) {
        folder[0] = name[0] = 0;
        return;
    }
    statrec::CopyText(folder, f);
    statrec::CopyText(name, n);
}

} // namespace

// ---- the page ----------------------------------------------------------------

SetStatGraphWindow::SetStatGraphWindow(KitRect rect, int, StatMCSSystemData* g)
    : KitWindow(rect, BorderNone), graph(g) {
    const KitRect c = clientRect;
    AddPrompt(KitRect(static_cast<short>(c.left + 4), c.top, static_cast<short>(c.left + 84),
                      static_cast<short>(c.top + 30)),
              628);
    onButton = new KitRadioButton(static_cast<short>(c.left + 100), static_cast<short>(c.top + 2), GetLangText(141),
                                  kOnId, KitButton::StyleEnabled);
    offButton = new KitRadioButton(static_cast<short>(c.left + 200), static_cast<short>(c.top + 2),
                                   GetLangText(140), kOffId, KitButton::StyleEnabled);
    Add(onButton, 0);
    Add(offButton, 0);
    AddPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 31), static_cast<short>(c.left + 84),
                      static_cast<short>(c.top + 61)),
              152);
    AddPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 60), static_cast<short>(c.left + 84),
                      static_cast<short>(c.top + 90)),
              587);
    // Has to come last: it sets the two radio buttons made above and builds every control that
    // depends on the record.
    PageChange(g);
}

KitPrompt* SetStatGraphWindow::AddPrompt(const KitRect& r, int message) {
    auto* p = new KitPrompt(r, GetLangText(message), 0, kSgPromptStyle);
    Add(p, 0);
    return p;
}

// Type 6 has no line of its own and shares that of type 5, so later types move up by one: 5 and 6
// give index 4, 7 gives 5 and 19 gives 17. The result must stay in step with the order of
// kSgTypes.
int SetStatGraphWindow::TypeItemIndex(int type) {
    if (type == 6) return 4;
    return type < 7 ? type - 1 : type - 2;
}

void SetStatGraphWindow::BuildTypeBox() {
    KitThing* old = typeBox;
    // The old box leaves the page's children before it is deleted, so the page is not left holding
    // a dead child.
    if (old) {
        Remove(old, 0);
        delete old;
    }
    const KitRect c = clientRect;
    typeBox = new KitComboBox(KitRect(static_cast<short>(c.left + 100), static_cast<short>(c.top + 32),
                                      static_cast<short>(c.left + 280), static_cast<short>(c.top + 182)),
                              kTypeId, 2);
    const short width = static_cast<short>(180 - 2);
    for (size_t i = 0; i < sizeof kSgTypes / sizeof kSgTypes[0]; ++i) {
        // Works out to 629 plus the type: type 5 at index 4 gives 634, type 7 at index 5 gives
        // 636. The extra 1 from type 7 on skips 635, the number that falls to type 6.
        const int message = 630 + static_cast<int>(i) + (kSgTypes[i] >= 7 ? 1 : 0);
        // The item's id is the graph type itself, not its index. Message relies on this when it
        // takes the signal's data as the type.
        typeBox->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1),
                                                    GetLangText(message), static_cast<unsigned short>(kSgTypes[i]),
                                                    kSgItemStyle),
                          0);
    }
    typeBox->SetScrollMode(1);
    // A type outside 1 to 19 has no line, so the first one is shown; the record itself is not
    // changed here.
    const int t = graph->type;
    typeBox->SetSelected(static_cast<short>(t >= 1 && t <= 19 ? TypeItemIndex(t) : 0));
    Add(typeBox, 0);
}

// The X list is used whatever the graph type is, so this box is rebuilt when the page changes to
// another record, not when the type changes.
void SetStatGraphWindow::BuildXBox() {
    KitThing* old = xBox;
    if (old) {
        Remove(old, 0);
        delete old;
    }
    const KitRect c = clientRect;
    xBox = new ListSelectComboBox(KitRect(static_cast<short>(c.left + 100), static_cast<short>(c.top + 62),
                                          static_cast<short>(c.left + 280), static_cast<short>(c.top + 212)),
                                  graph->xFolder, graph->xName, false, kXListId, true, nullptr);
    Add(xBox, 0);
}

// Each optional row is 30 high, starting 90 below the top of the page: row 5 runs from 120 to 150.
void SetStatGraphWindow::SetMessRect(KitRect* r, int row) const {
    if (row < 4 || row > 6) {
        *r = KitRect(0, 0, -1, -1);
        return;
    }
    const KitRect c = clientRect;
    const short top = static_cast<short>(c.top + 90 + 30 * (row - 4));
    *r = KitRect(static_cast<short>(c.left + 4), top, static_cast<short>(c.left + 84), static_cast<short>(top + 30));
}

void SetStatGraphWindow::SetComboRect(KitRect* r, int row) const {
    if (row < 4 || row > 6) {
        *r = KitRect(0, 0, -1, -1);
        return;
    }
    const KitRect c = clientRect;
    const short top = static_cast<short>(c.top + 92 + 30 * (row - 4));
    // The height includes the opened list, so the rectangle reaches over the rows below. For row 6
    // it would run from 152 to 302 below the page's top, and it is cut off at the page's lower
    // edge.
    short bottom = static_cast<short>(top + 150);
    if (bottom > c.bottom) bottom = c.bottom;
    *r = KitRect(static_cast<short>(c.left + 100), top, static_cast<short>(c.left + 280), bottom);
}

template <class Control>
bool SetStatGraphWindow::Row(Control*& control, KitPrompt*& prompt, int row, int message, KitRect* box) {
    // Runs before the row number is looked at, so a call with row 0 is how a control is taken
    // away. Either pointer may be null, as on the first call.
    for (KitThing* t : {static_cast<KitThing*>(control), static_cast<KitThing*>(prompt)}) {
        if (!t) continue;
        if (t->parent == this) Remove(t, 0);
        delete t;
    }
    // Both are cleared because the caller builds a new control only when this returns true.
    // Otherwise Message would find a deleted box here, and the next call would delete it a second
    // time.
    control = nullptr;
    prompt = nullptr;
    if (row < 4 || row > 6) return false;
    KitRect m;
    SetMessRect(&m, row);
    SetComboRect(box, row);
    if (message) prompt = AddPrompt(m, message);
    else *box = m;
    return true;
}

void SetStatGraphWindow::SetYlist(int row) {
    KitRect r;
    if (!Row(yBox, yPrompt, row, 588, &r)) return;
    yBox = new ListSelectComboBox(r, graph->yFolder, graph->yName, false, kYListId, true, nullptr);
    Add(yBox, 0);
}

// An empty name stands for the choice "1": SgTakeList clears the name for that choice, and
// building the row again from the record then shows "1".
void SetStatGraphWindow::SetFlist(int row) {
    KitRect r;
    if (!Row(fBox, fPrompt, row, 589, &r)) return;
    // "1" (every value once) when no frequency list is named.
    const bool none = graph->fName[0] == 0;
    fBox = new ListSelectComboBox(r, none ? nullptr : graph->fFolder, none ? nullptr : graph->fName, true, kFreqId,
                                  true, nullptr);
    Add(fBox, 0);
}

void SetStatGraphWindow::SetMark(int row) {
    KitRect r;
    if (!Row(markBox, markPrompt, row, 629, &r)) return;
    // A mark outside 1 to 4 is shown as 1. The record keeps its old value until the user picks a
    // mark.
    const short mark = static_cast<short>(graph->mark >= 1 && graph->mark <= 4 ? graph->mark : 1);
    markBox = new MarkSelectComboBox(r, mark, kMarkId);
    Add(markBox, 0);
}

void SetStatGraphWindow::SetOutlierCheck(int row) {
    // The check box takes the place of its row's prompt.
    KitRect r;
    if (!Row(outlierCheck, unusedPrompt, row, 0, &r)) return;
    outlierCheck = new KitCheckBox(r.left, r.top, GetLangText(1634), kOutlierId, KitButton::StyleEnabled);
    // The check has no field of its own in the record: type 6 is ticked, type 5 is not.
    outlierCheck->SetSelected(graph->type == 6 ? 1 : 0);
    Add(outlierCheck, 0);
}

// All four setters are called for every type, since those given row 0 must remove what the
// previous type left. Going from type 3 to type 4, the new frequency box and the old mark box
// share row 4 until SetMark(0) runs, so the redraw waits until all four are done.
void SetStatGraphWindow::SetSelectMenu(int type) {
    const SgRows rows = SgRowsOf(type);
    SetYlist(rows.y);
    SetFlist(rows.f);
    SetMark(rows.mark);
    SetOutlierCheck(rows.outliers);
    if (IsVisible()) {
        if (Screen()) Screen()->Invalidate(fullRect);
        Draw();
    }
}

void SetStatGraphWindow::PageChange(StatMCSSystemData* g) {
    // Set before anything is built, because the builders below read their lists, type and mark
    // from this pointer.
    graph = g;
    onButton->SetSelected(graph->draw ? 1 : 0);
    offButton->SetSelected(graph->draw ? 0 : 1);
    BuildTypeBox();
    BuildXBox();
    // A type out of range is passed as 0, which removes every optional row left by the previous
    // record.
    SetSelectMenu(graph->type >= 1 && graph->type <= 19 ? graph->type : 0);
    SetDefaultFocus(typeBox);
    if (IsVisible()) MoveFocusTree(typeBox);
}

unsigned short SetStatGraphWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(kTypeId, 13): {
        const int type = static_cast<int>(m.data);
        // Anything that is not a graph type is dropped before it can reach the record or the row
        // table.
        if (type < 1 || type > 19) return 0;
        // MedBox keeps a ModBox a ModBox until its check is cleared.
        if (!(type == 5 && graph->type == 6)) graph->type = static_cast<short>(type);
        // A row added for the type takes the input as it comes; the type's
        // line keeps it (or the keys go on in another row's list).
        KitPresentationManager* pm = Presentation();
        // Read before the rows are rebuilt, since that can move the input elsewhere. The type box
        // itself is not rebuilt by SetSelectMenu, so an input thing inside it is still there
        // afterwards.
        KitThing* had = pm ? pm->inputThing : nullptr;
        const bool typeHadInput = had && (had == typeBox || had->parent == typeBox);
        // The record's type is passed, not the one from the signal: they differ when MedBox is
        // picked for a record of type 6. It must already be stored, because SetOutlierCheck reads
        // it for the tick.
        SetSelectMenu(graph->type);
        // Back to the line itself (its current entry, the type now chosen),
        // not to the entry that had the input, which would choose it again.
        if (typeHadInput && pm->inputThing != had) MoveFocusTree(typeBox);
        return 0;
    }
    case SignalType(kXListId, 13): SgTakeList(xBox, graph->xFolder, graph->xName); return 0;
    case SignalType(kYListId, 13):
        // The box is null while the current graph type has no Y row; the frequency box below is
        // tested for the same reason.
        if (yBox) SgTakeList(yBox, graph->yFolder, graph->yName);
        return 0;
    case SignalType(kFreqId, 13):
        if (fBox) SgTakeList(fBox, graph->fFolder, graph->fName);
        return 0;
    case SignalType(kMarkId, 13):
        if (m.data >= 1 && m.data <= 4) graph->mark = static_cast<unsigned short>(m.data);
        return 0;
    // Ticking or clearing the check switches between types 6 and 5. Both use the same rows and the
    // same line of the type box, so nothing has to be rebuilt.
    case SignalType(kOutlierId, 9): graph->type = 6; return 0;
    case SignalType(kOutlierId, 10): graph->type = 5; return 0;
    case SignalType(kOnId, 11): graph->draw = 1; return 0;
    case SignalType(kOffId, 11): graph->draw = 0; return 0;
    default: return KitWindow::Message(m);
    }
}

// ---- the dialog ----------------------------------------------------------------

SetStatGraphs::SetStatGraphs(short, short) : QDDialog(2, 1, GetLangText(627), nullptr, 4, KeypadBehind) {
    // Record numbers run from 1 to 9 and array indexes from 0 to 8; saving uses the same shift.
    for (int n = 1; n <= 9; ++n) graphs[n - 1].ReadMCS(n);
    const KitRect c = clientRect;
    notebook = new KitResizableNotebook(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 2),
                                                static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 46)),
                                        0x504, 9, 8);
    notebook->id = kNotebookId;
    Add(notebook, 0);
    for (int i = 0; i < 9; ++i) {
        const char tab[2] = {static_cast<char>('1' + i), 0};
        notebook->SetTabString(static_cast<unsigned char>(i), tab);
    }
    notebook->CalculateTabPositions();
    // Made after the notebook because it takes its rectangle from there. It starts on the first
    // record, matching currentTab, which starts at 0.
    page = new SetStatGraphWindow(notebook->pageRect, 0, &graphs[0]);
    // One page serves every tab; it is shown with the tab's StatGraph.
    for (int i = 0; i < 9; ++i) notebook->SetPageClient(static_cast<unsigned char>(i), page);
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(100), kSet, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), kCancel, 0x8080, 0xFFFF),
        0);
    SetDefaultFocus(page->typeBox);
}

unsigned short SetStatGraphs::Message(const KitMessage& m) {
    if (m.type == SignalType(kNotebookId, 8) && m.source == notebook) {
        // A signal for the tab already shown is ignored, which spares a rebuild of all boxes. The
        // upper bound keeps the index inside the nine records.
        if (notebook->currentPage != currentTab && notebook->currentPage < 9) {
            currentTab = notebook->currentPage;
            page->PageChange(&graphs[currentTab]);
        }
        return 0;
    }
    if (m.type == SignalType(kSet, 8)) {
        // All nine are saved, not just the current tab, since edits made on other tabs are held
        // only in the array. This happens before the base class handles the button.
        for (int n = 1; n <= 9; ++n) graphs[n - 1].SaveMCS(n);
        return QDDialog::Message(m);
    }
    return QDDialog::Message(m);
}

unsigned short RunSetStatGraphs() {
    auto* dialog = new SetStatGraphs(0, 0);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer;
}
