/*
 * Hosts the notebook in which sequence formulas are entered and keeps its toolbar and menus in
 * step with the set-up. The sheet (SheetR), the sequence type, the table mode and the display
 * flags are stored outside the window; AddUI and UpdateTypeMenu read them, so a handler must store
 * a new value before refreshing. Message acts on commands itself, passes some on to the notebook
 * and gives the rest to the base class. Opening another module goes through SaveAndOpen, which
 * saves the formulas first and stays here when that fails.
 */
#include "apps/table/SequenceEditorWindow.h"

#include <algorithm>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/shared/SequenceToolbarArt.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceMenus.h"
#include "apps/table/SequenceNoteBook.h"
#include "apps/table/TableDialogHooks.h"
#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

// The end entries carry no id: a drop-down then signals the picked item's
// own command, which the windows act on (an end id would stand for every
// item and reach no handler).
const QDMultiButtonDescription kSeqTableEntries[] = {
    {&gbSequenceModes[0], 3104, "ModTableCalc"},       {&gbSequenceModes[1], 3105, "SequenceSubtraction"},
    {&gbSequenceModes[2], 3106, "SequenceDivision"},   {&gbSequenceModes[3], 3107, "SequenceDifferences"},
    {&gbSequenceModes[4], 3108, "c=a+b"},              {nullptr, 0, nullptr},
};

// The order matters: the position of an entry is the stored type and equals its id minus 3136, so
// SetIndex can take the set-up value directly.
const QDMultiButtonDescription kSeqTypeEntries[] = {
    {&gbSequenceTypes[0], 3136, "TypeRn10"}, {&gbSequenceTypes[1], 3137, "TypeRn11"},
    {&gbSequenceTypes[2], 3138, "TypeRn20"}, {&gbSequenceTypes[3], 3139, "TypeRn21"},
    {nullptr, 0, nullptr},
};

KitThing* InputThing() {
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? pm->inputThing : nullptr;
}

} // namespace

QDDropDownButton* NewSequenceTableButton() {
    KitRect r = GetToolbarButtonRect();
    auto* button = new QDDropDownButton(r, kSeqTableEntries, 3, 1, 1, 0x8000);
    // A stored mode outside 0 to 4 is clamped, because the button has just five pictures.
    button->SetIndex(std::clamp(Table(), 0, 4));
    return button;
}

int EchoMenuString(const KitMenuDescriptionML* bar, unsigned short id) {
    KitThing* input = InputThing();
    auto* math = dynamic_cast<MathWindowQD*>(input);
    // Text can go only into a math window that has the input and is of type 88. In other cases 0
    // is returned and nothing is inserted.
    if (!math || input->type != 88 || !bar)
        return 0;
    const char* text = SequenceMenuText(bar, id);
    if (!text)
        return 0;
    // This entry is sent as a command event, so its menu text is not inserted.
    if (id == 3182) {
        SCEvent sum;
        sum.type = SCEvent::Command;
        sum.code = 3876;
        math->OnCommandEvent(sum);
        return 1;
    }
    QDString inserted(text);
    // The opening bracket is added here because the menu text comes without it.
    if (id == 3181)
        inserted = QDString((std::string(text) + "(").c_str());
    math->AddText(inserted);
    return 1;
}

SequenceEditorWindow::SequenceEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document,
                                           QDMainFrame* frame)
    : QDModuleWindow(rect, owner, document, frame) {
    type = ModuleTypeSequenceEditor;
    // The sequence list has to exist before Build() creates the notebook that works on it.
    SequenceEnsureList();
    Build();
}

SequenceEditorWindow::~SequenceEditorWindow() = default;

SequenceNoteBook* SequenceEditorWindow::NoteBook() const {
    // The notebook is looked up among the children on each call and not kept in a member, so no
    // pointer goes stale when Build() replaces it. The result is null when there is none.
    for (KitThing* t = first; t; t = t->next)
        if (t->type == KitNotebook::TypeNotebook)
            if (auto* book = dynamic_cast<SequenceNoteBook*>(t))
                return book;
    return nullptr;
}

void SequenceEditorWindow::Build() {
    if (SequenceNoteBook* old = NoteBook()) {
        // The old notebook is taken out of the child list before it is deleted, so the list never
        // holds a dead entry.
        Remove(old, 0);
        delete old;
    }
    auto* client = new KitWindow(clientRect, KitThing::BorderNone);
    client->status &= static_cast<unsigned short>(~64);
    client->SetScrollMode(KitWindow::ScrollVerticalAuto);
    auto* book = new SequenceNoteBook(clientRect, client);
    Add(book, 0);
    book->AddCurrentPageClient(0);
    book->CreateLine();
    // The focus must be set again after each build, as the earlier target went with the old
    // notebook.
    SetDefaultFocus(book->GetDefaultFocus());
}

void SequenceEditorWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (SequenceNoteBook* book = NoteBook())
        book->Resize(clientRect);
}

KitStatusBar* SequenceEditorWindow::CreateStatusBar() { return new GraphStatusBar(0); }

void SequenceEditorWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // UpdateTypeMenu returns at once while menuBar is null, so it runs after the base class has
    // handled the adding.
    UpdateTypeMenu();
}

void SequenceEditorWindow::OnGetFocus() {
    flags |= FlagFocus;
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
    UpdateTypeMenu();
    // Type and mode may have been changed elsewhere while this window was without focus, so both
    // drop-downs are set again from the stored values.
    if (typeButton)
        typeButton->SetIndex(std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3));
    if (tableButton)
        tableButton->SetIndex(std::clamp(Table(), 0, 4));
}

void SequenceEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // This only forgets the pointers. A caller that rebuilds the bar must delete the old buttons
    // first, as UpdateButtonBar does.
    buttons.clear();
    const auto add = [&](unsigned short id, const char* usage, KitBitmap* picture) {
        buttons.push_back(::AddToolbarButton(toolbar, {id, picture, usage}, 0));
    };
    tableButton = NewSequenceTableButton();
    toolbar->AddToolbarButton(tableButton, 0);
    buttons.push_back(tableButton);
    add(3006, "TableRange", &gbGraphTableRange);
    // The recursive sheet gets the type drop-down. The explicit sheet has no types and gets a
    // button for n instead; typeButton is then null, which its users test for.
    if (SheetR() == 0) {
        KitRect r = GetToolbarButtonRect();
        typeButton = new QDDropDownButton(r, kSeqTypeEntries, 2, 1, 1, 0x8000);
        typeButton->SetIndex(std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3));
        toolbar->AddToolbarButton(typeButton, 0);
        buttons.push_back(typeButton);
    } else {
        typeButton = nullptr;
        add(3171, "VarN", &gbb_0077Bitmap);
    }
    add(3189, "WebDraw", &gbWebDrawBitmap);
    add(216, "ModRecursionCal", &gbb_0014Bitmap);
    add(1029, "EditDelete", &gbb_0040Bitmap);
}

void SequenceEditorWindow::UpdateButtonBar() {
    auto* tabbed = dynamic_cast<QDTabbedWindow*>(uiWindow);
    if (!tabbed)
        return;
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    // The panes must let go of the buttons before these are deleted, and the member pointers are
    // reset before AddUI fills them again. Another order would leave the toolbar or typeButton
    // pointing at deleted objects.
    tabbed->ClearPanes();
    // The panes forgot the buttons; they are ours to delete.
    for (KitThing* b : buttons)
        delete b;
    buttons.clear();
    typeButton = tableButton = nullptr;
    AddUI();
    UpdateTypeMenu();
    static_cast<KitThing*>(tabbed)->Redraw();
    if (scr)
        scr->EndDraw();
}

KitMenuDescriptionML* SequenceEditorWindow::GetMenuDescriptionML() {
    static KitMenuDescriptionML* bar = [] {
        const unsigned short radio = KitMenuButton::MenuStyleDotable;
        return BuildSequenceMenu({
            SequenceEditMenu(),
            SequenceSub(nullptr, 719,
                        {SequenceItemM(803, 3136, radio), SequenceItemM(804, 3137, radio),
                         SequenceItemM(805, 3138, radio), SequenceItemM(806, 3139, radio)}),
            SequenceTermMenu(),
            SequenceSub("\xEE\x83", 0,
                        {SequenceSub(nullptr, 261,
                                     {SequenceItemM(141, 3192, radio), SequenceItemM(140, 3193, radio)}),
                         SequenceSub(nullptr, 279,
                                     {SequenceItemM(141, 3194, radio), SequenceItemM(140, 3195, radio),
                                      SequenceItemM(281, 3196, radio)}),
                         SequenceItemM(758, 3156)}),
        });
    }();
    return bar;
}

void SequenceEditorWindow::UpdateTypeMenu() {
    KitMenuBar* bar = menuBar;
    if (!bar)
        return;
    const bool explicitSheet = SheetR() != 0;
    const int kind = std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
    // The types apply to the recursive sheet alone. On the explicit sheet they are disabled and
    // their dots are left as they were.
    for (short id = 3136; id <= 3139; ++id) {
        bar->SetEnabled(id, !explicitSheet);
        if (!explicitSheet)
            bar->SetDot(id, id - 3136 == kind);
    }
    // The term entries follow sheet and type. With type 2 on the recursive sheet, 3165 to 3170 are
    // enabled; with type 0 only 3168 to 3170; on the explicit sheet only 3159 to 3161.
    const bool twoTerms = kind >= 2;
    for (short id = 3159; id <= 3161; ++id)
        bar->SetEnabled(id, explicitSheet);
    for (short id = 3165; id <= 3167; ++id)
        bar->SetEnabled(id, !explicitSheet && twoTerms);
    for (short id = 3168; id <= 3170; ++id)
        bar->SetEnabled(id, !explicitSheet);
    for (short id = 3162; id <= 3164; ++id)
        bar->SetEnabled(id, false);
    const bool sums = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) == 1;
    bar->SetDot(3192, sums);
    bar->SetDot(3193, !sums);
    // "Set Sequence" is the sketch-equation setting the graph windows share.
    const int sketch = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    // A value other than 0 and 1 counts as the third choice, so exactly one of the three entries
    // carries the dot.
    bar->SetDot(3194, sketch == 1);
    bar->SetDot(3195, sketch == 0);
    bar->SetDot(3196, sketch != 0 && sketch != 1);
    bar->Redraw();
}

bool SequenceEditorWindow::SaveAndOpen(unsigned short code) {
    SequenceNoteBook* book = NoteBook();
    // A nonzero result from SaveFunction means the formulas were not accepted, and the editor
    // stays open. Without a notebook there is nothing to save and the module opens directly.
    if (book && book->SaveFunction(1))
        return false;
    ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
    return true;
}

unsigned short SequenceEditorWindow::Message(const KitMessage& m) {
    SequenceNoteBook* book = NoteBook();
    const auto forward = [&]() -> unsigned short { return book ? book->Message(m) : 0; };
    const unsigned short t = m.type;
    if (t == MsgQuit || t == MsgPowerOff || t == 3881) {
        if (book) {
            CalcBusyDispON();
            // On leaving, each line is saved by itself and the results are ignored, so one bad
            // formula does not keep the others from being saved or stop the quit.
            for (int i = 0; i < book->LineCount(); ++i)
                book->Line(i)->Save(0);
        }
        return QDModuleWindow::Message(m);
    }
    if (t == 3841) {
        // Only these two settings affect the status bar here, but every message of this type ends
        // in this branch.
        if ((m.data == 1907 || m.data == 1911))
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        return 0;
    }
    if (t >= 128) {
        // The message type carries a command id and, in its low four bits, the kind of signal. Id
        // 3136 with kind 11 arrives as 128 + 3136 * 16 + 11 = 50315.
        const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
        const unsigned short n = static_cast<unsigned short>((t - 128) & 15);
        if (n == 8) {
            switch (id) {
            case 1029:
                // The clear message goes straight to the input window, and only to one of type 88;
                // with the focus elsewhere the command does nothing.
                if (KitThing* input = InputThing(); input && input->type == 88) {
                    KitMessage clear(47, input, this);
                    input->Message(clear);
                }
                return 0;
            case 1914: {
                // A hook, when set, answers in place of the dialog. Only the answer 1002 clears.
                const unsigned short answer =
                    tableDialogHooks().confirmClearAll ? tableDialogHooks().confirmClearAll() : ClearAll();
                if (answer == 1002) {
                    // Type, mode and sheet go back to 0 before the notebook and the button bar are
                    // refreshed, since AddUI chooses its buttons by them.
                    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
                    Table(0);
                    SheetR(0);
                    forward();
                    UpdateButtonBar();
                }
                return 0;
            }
            case SequenceNoteBook::NotebookId:
                // The sheet is stored first because UpdateButtonBar reads it to choose between the
                // type drop-down and the n button.
                SheetR(m.number == 1 ? 1 : 0);
                UpdateButtonBar();
                return forward();
            case 3006:
            case 3189:
            case 216:
                SaveAndOpen(id);
                return 0;
            case 3104:
            case 3105:
            case 3106:
            case 3107:
            case 3108:
                // The mode is stored before the table opens, which reads it from there. It stays
                // stored even when saving fails and the editor remains.
                Table(id - 3104);
                SaveAndOpen(id);
                return 0;
            case 3121:
                if (IsVisible())
                    UpdateButtonBar();
                // When the page on show differs from the stored sheet, the notebook is built anew.
                // Build() deletes the object book points to, so this path must return without
                // calling forward().
                if (book && book->currentPage != (SheetR() == 1 ? 1 : 0)) {
                    Build();
                    Redraw();
                    return 0;
                }
                return forward();
            case 3122:
                if (book)
                    book->SaveFunction(1);
                return 0;
            case 3156: {
                const unsigned short answer = tableDialogHooks().confirmDelete
                                                  ? tableDialogHooks().confirmDelete()
                                                  : KitMessageWindow(GetLang(758), nullptr, GetLang(161), 0x424, 0,
                                                                     nullptr, 0, MessageWindowPlain)
                                                        .Execute();
                if (answer == 1002 && book)
                    if (KitMessageQueue* q = MessageQueue()) {
                        // The confirmed deletion is queued for the notebook and so runs after this
                        // handler has returned.
                        KitMessage clear(SignalType(3157), book, this, 3157);
                        q->Push(&clear);
                    }
                return 0;
            }
            default:
                break;
            }
            // One description holding the terms, the initial terms and "Calc" is built once to
            // look up the text for an id. The command counts as handled even when EchoMenuString
            // inserts nothing.
            if (id >= 3159 && id <= 3182) {
                // The term menu of the bar, the initial terms and "Calc"
                // as the calculation window shows them.
                static KitMenuDescriptionML* terms =
                    BuildSequenceMenu({SequenceTermMenu(), SequenceInitialMenu(), SequenceCalcMenu()});
                EchoMenuString(terms, id);
                return 0;
            }
        }
        // The type can come from the drop-down or the menu, so both signal kinds are taken. Menu
        // dots and button are both set, whichever was used, and the notebook is told last, when
        // the new type is stored.
        if ((n == 8 || n == 11) && id >= 3136 && id <= 3139) {
            SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, id - 3136);
            UpdateTypeMenu();
            if (typeButton)
                typeButton->SetIndex(id - 3136);
            return forward();
        }
        // The display settings are taken from signal kind 11 alone; the same ids with another kind
        // go on to the base class.
        if (n == 11 && (id == 3192 || id == 3193)) {
            SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, id == 3192 ? 1 : 0);
            UpdateTypeMenu();
            return 0;
        }
        if (n == 11 && id >= 3194 && id <= 3196) {
            // The ids are not in the order of the values: 3194 stores 1, 3195 stores 0 and 3196
            // stores 2, matching the dots set in UpdateTypeMenu.
            SetGSETUP_FLAG(GSETUP_SKETCH_MODE, id == 3194 ? 1 : id == 3195 ? 0 : 2);
            UpdateTypeMenu();
            return 0;
        }
    }
    return QDModuleWindow::Message(m);
}
