/*
 * Shows the sheets of function lines and turns menu, toolbar and key commands into saves, type
 * changes and window switches. Message is the hub: it handles a command itself, passes it to the
 * notebook, or leaves it to QDModuleWindow. Commands that open the graph, table or range windows
 * first save the sheet through the notebook, and a save that reports failure stops the switch. The
 * chosen graph type is kept in the GSETUP_GRAPH_TYPE flag, from which the toolbar button is set.
 * The notebook is looked up among the window's children when needed, since Rebuild deletes it and
 * puts a new one in its place.
 */
#include "apps/graph-app/GraphEditorWindow.h"

#include <deque>
#include <string>
#include <vector>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "core/QDString.h"
#include "core/storage/ClibFolders.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Fills the message field of a record that has its own text. With a null text it marks a
// separator, which keeps that record apart from the end record, whose message is 0.
constexpr uint32_t kTextOnly = 0xFFFFFFFF;
constexpr unsigned short kEnabled = 0x8000;
constexpr unsigned short kSeparator = 0x0100;

// An entry in screen order: an item by text or message, a submenu, or a
// separator.
struct EditorMenuEntry {
    const char* text = nullptr;
    uint32_t message = 0;
    unsigned short id = 0;
    std::vector<EditorMenuEntry> sub;
};

EditorMenuEntry Item(const char* text, unsigned short id) { return {text, kTextOnly, id, {}}; }
EditorMenuEntry ItemM(uint32_t message, unsigned short id) { return {nullptr, message, id, {}}; }
EditorMenuEntry Sub(uint32_t message, std::vector<EditorMenuEntry> entries) {
    return {nullptr, message, 0, std::move(entries)};
}
EditorMenuEntry SubT(const char* text, std::vector<EditorMenuEntry> entries) {
    return {text, kTextOnly, 0, std::move(entries)};
}
EditorMenuEntry Separator() { return {nullptr, 0, 0, {}}; }

// Owns every built level until the program ends. Parent records hold raw pointers to their
// submenu's records, so a level must not be freed or moved once built; push_back on a deque leaves
// the vectors already in it where they are.
std::deque<std::vector<KitMenuDescriptionML>>& EditorMenuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// A level as the menus read it: reversed, then the end record.
KitMenuDescriptionML* BuildEditorMenu(const std::vector<EditorMenuEntry>& level) {
    std::vector<KitMenuDescriptionML> records;
    // Entries A, B, C become the records C, B, A, end. An entry counts as a submenu only if its
    // list is not empty; with an empty list it would become a plain item with id 0.
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        if (!it->sub.empty())
            records.push_back({it->text, it->message, KitMenuIdStyle(0, kEnabled), BuildEditorMenu(it->sub)});
        else if (it->text || it->message)
            records.push_back({it->text, it->message, KitMenuIdStyle(it->id, kEnabled), nullptr});
        else
            records.push_back({nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr});
    }
    records.push_back({nullptr, 0, 0, nullptr});
    EditorMenuTables().push_back(std::move(records));
    return EditorMenuTables().back().data();
}

struct BuiltIn {
    unsigned short command;
    // InsertBuiltIn skips two bytes, so every text must begin with "y=". The cosine row splits its
    // literal because "c" is a hex digit and would otherwise be read as part of the \x92 escape.
    const char* text;
};
// 0xEE92 is the multiplication sign, 0xEE02 the exponential base.
const BuiltIn kBuiltIns[] = {
    {3143, "y=a\xEE\x92x+b"},
    {3144, "y=a\xEE\x92x^2+b\xEE\x92x+c"},
    {3145, "y=a\xEE\x92x^3+b\xEE\x92x^2+c\xEE\x92x+d"},
    {3146, "y=a\xEE\x92sin(b\xEE\x92x+c)+d"},
    {3147, "y=a\xEE\x92" "cos(b\xEE\x92x+c)+d"},
    {3148, "y=a\xEE\x92tan(b\xEE\x92x+c)+d"},
    {3149, "y=a\xEE\x92log(b\xEE\x92x+c)+d"},
    {3150, "y=a\xEE\x92ln(b\xEE\x92x+c)+d"},
    {3151, "y=a\xEE\x92\xEE\x02^(b\xEE\x92x+c)+d"},
    {3152, "y=a^(b\xEE\x92x+c)+d"},
    {3153, "y=a/(b\xEE\x92x+c)+d"},
};

// The end entry carries no id, so that a pick signals its type's command.
const QDMultiButtonDescription kTypeEntries[] = {
    {&gbGraphTypes[0], 3123, "y=Type"},   {&gbGraphTypes[1], 3127, "y>Type"},  {&gbGraphTypes[2], 3128, "x>Type"},
    {&gbGraphTypes[3], 3124, "ParamType"}, {&gbGraphTypes[4], 3129, "y<Type"},  {&gbGraphTypes[5], 3130, "x<Type"},
    {&gbGraphTypes[6], 3125, "r=Type"},   {&gbGraphTypes[7], 3131, "y>=Type"}, {&gbGraphTypes[8], 3132, "x>=Type"},
    {&gbGraphTypes[9], 3126, "x=Type"},   {&gbGraphTypes[10], 3133, "y<=Type"}, {&gbGraphTypes[11], 3134, "x<=Type"},
    {&gbGraphTypes[12], 3199, "ShadeType"}, {nullptr, 0, nullptr},
};

KitThing* FocusedThing() {
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? pm->inputThing : nullptr;
}

// Null when nothing has the focus and also when the focus is on something other than a math
// window, so callers need one test for both.
MathWindowQD* FocusedMathWindow() { return dynamic_cast<MathWindowQD*>(FocusedThing()); }

} // namespace

GraphEditorWindow* CreateGraphEditorWindow(const KitRect& rect, QDMainFrame* frame) {
    return new GraphEditorWindow(rect, nullptr, nullptr, frame);
}

GraphEditorWindow::GraphEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document,
                                     QDMainFrame* frame)
    : QDModuleWindow(rect, owner, document, frame) {
    type = ModuleTypeGraphEditor;
    ClibReDrawCheck(ModuleTypeGraphEditor);
    Rebuild();
}

// Searches the child list each time instead of keeping a pointer, so no stale one is left behind
// when Rebuild replaces the notebook.
GraphNoteBook* GraphEditorWindow::Notebook() const {
    for (KitThing* t = first; t; t = t->next)
        if (t->type == KitNotebook::TypeNotebook)
            return dynamic_cast<GraphNoteBook*>(t);
    return nullptr;
}

// Replaces the notebook and its page client with new ones. Pointers to the old notebook or to
// anything in it must not be used after this call.
void GraphEditorWindow::Rebuild() {
    if (GraphNoteBook* old = Notebook()) {
        Remove(old, 0);
        // The client is fetched while the old notebook still exists, then detached from every
        // sheet. Only then are the two deleted, each once, so the notebook's pages no longer refer
        // to the client when it goes.
        if (KitWindow* client = old->PageClient()) {
            for (int i = 0; i < GraphNoteBook::kSheets; ++i)
                old->RemovePageClient(static_cast<unsigned char>(i));
            delete old;
            delete client;
        } else {
            delete old;
        }
    }
    auto* client = new KitWindow(clientRect, KitThing::BorderNone);
    client->status |= 64;
    client->SetScrollMode(KitWindow::ScrollVerticalAuto);
    auto* book = new GraphNoteBook(clientRect, client);
    Add(book, 0);
    book->AddCurrentPageClient(0);
    book->CreateLine();
    // The focus is asked for last, once the new book has its page client and its lines.
    SetDefaultFocus(book->GetDefaultFocus());
}

void GraphEditorWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    // The base class handles the new size first; the book is then fitted to clientRect as it
    // stands after that.
    if (GraphNoteBook* book = Notebook())
        book->Resize(clientRect);
    // Laid out for a turn: the redraw that follows ends its drawing.
    if (sidewaysMark)
        Redraw();
}

KitStatusBar* GraphEditorWindow::CreateStatusBar() { return new GraphStatusBar(0); }

// Null when there is no status bar or it is of another class; each caller tests for that.
GraphStatusBar* GraphEditorWindow::Bar() const { return dynamic_cast<GraphStatusBar*>(statusBar); }

void GraphEditorWindow::OnGetFocus() {
    flags |= FlagFocus;
    if (GraphStatusBar* bar = Bar())
        bar->UpdateStatus();
    UpdateMenu();
}

void GraphEditorWindow::OnLoseFocus() {
    flags &= static_cast<unsigned char>(~FlagFocus);
    ClibReDrawCheck(ModuleTypeGraphEditor);
}

void GraphEditorWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    FollowTypeFlag();
    UpdateMenu();
}

void GraphEditorWindow::UpdateMenu() {
    // The statistics editor entry of the frame's Window menu needs the
    // upright display; the frame enables it once its own menu carries it.
}

// Does nothing until AddTypeButton has set typeButton. The drop-down's entries are not in command
// order (3127 comes second, right after 3123), so the flag is translated by TypeButtonIndex and
// not used as a position.
void GraphEditorWindow::FollowTypeFlag() {
    if (typeButton)
        typeButton->SetIndex(TypeButtonIndex(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE)));
}

// Adds the type button between the two groups of plain buttons. Without a QDWindow as uiWindow no
// button is made and typeButton stays null.
void GraphEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar,
                      {{3097, &gbGraphDraw, "DrawGraph"},
                       {3226, &gbGraphDynamic, "DynamicGraph"},
                       {3102, &gbGraphTable, "TableCalc"}},
                      0);
    AddTypeButton(toolbar, 0);
    AddToolbarButtons(toolbar,
                      {{1905, &gbGraphViewWindow, "ViewWindow"},
                       {3005, &gbGraphTableRange, "TableInput"},
                       {3103, &gbGraphSummaryTable, "SummaryTable"}},
                      0);
}

void GraphEditorWindow::AddTypeButton(QDWindow* toolbar, int side) {
    KitRect r = GetToolbarButtonRect();
    typeButton = new QDDropDownButton(r, kTypeEntries, 3, 1, 1, 0x8000);
    toolbar->AddToolbarButton(typeButton, side);
}

KitMenuDescriptionML* GraphEditorWindow::GetMenuDescriptionML() {
    // Built by the first call only. Later calls, from other editor windows too, get the same
    // records, so nobody may change or free them.
    static KitMenuDescriptionML* bar = [] {
        std::vector<EditorMenuEntry> builtIns;
        // The submenu is filled from kBuiltIns, the same table that Message and BuiltInText
        // search, so a new row there gets its menu item and its handling together.
        for (const BuiltIn& b : kBuiltIns)
            builtIns.push_back(Item(b.text, b.command));
        const std::vector<EditorMenuEntry> top = {
            Sub(53, {ItemM(2583, 3141), ItemM(2584, 3142)}),
            Sub(41, {ItemM(44, 1026), ItemM(45, 1027), ItemM(46, 1028), ItemM(47, 1030),
                     Separator(), ItemM(48, 1914)}),
            Sub(719, {ItemM(720, 3123), ItemM(721, 3125), ItemM(722, 3124), ItemM(723, 3126),
                      Sub(2226, {ItemM(724, 3127), ItemM(725, 3129), ItemM(726, 3131), ItemM(727, 3133),
                                 ItemM(728, 3128), ItemM(729, 3130), ItemM(730, 3132), ItemM(731, 3134)}),
                      ItemM(1540, 3199)}),
            SubT("\xEE\x83", {ItemM(749, 3226), ItemM(1534, 3197), Sub(756, builtIns),
                              Sub(672, {ItemM(758, 3156), ItemM(757, 3154)})}),
        };
        return BuildEditorMenu(top);
    }();
    return bar;
}

// Answers null for a command that is not in the table. The text is a literal and stays valid for
// the whole run.
const char* GraphEditorWindow::BuiltInText(unsigned short command) {
    for (const BuiltIn& b : kBuiltIns)
        if (b.command == command)
            return b.text;
    return nullptr;
}

void GraphEditorWindow::InsertBuiltIn(unsigned short command) {
    const char* text = BuiltInText(command);
    MathWindowQD* math = FocusedMathWindow();
    // Without a math window in focus there is nowhere to insert, and the command is dropped
    // silently. Command 3152, "y=a^(b\xEE\x92x+c)+d", inserts the part from "a^" on.
    if (!text || !math)
        return;
    // Inserted without "y=".
    math->AddText(QDString(text + 2));
}

bool GraphEditorWindow::SaveAndOpen(unsigned short code) {
    GraphNoteBook* book = Notebook();
    // A true answer from SaveFunction means that a line did not save, so the editor stays and the
    // new window is not opened. With no notebook there is nothing to save and the window opens at
    // once.
    if (book && book->SaveFunction(true, false))
        return false;
    ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
    return true;
}

void GraphEditorWindow::ChooseType(unsigned short code) {
    // Codes from GRAPH_TYPE_Y upwards map to 0, 1, 2 and so on; shade is set to 12 by hand and
    // does not follow from its code.
    const int flag = code == GRAPH_TYPE_SHADE ? 12 : code - GRAPH_TYPE_Y;
    if (GraphStatusBar* bar = Bar()) {
        if (code == GRAPH_TYPE_SHADE) {
            bar->PointStatusBar();
            bar->UpdateStatus(1);
        } else {
            bar->DefaultStatusBar();
        }
    }
    // The flag is stored before the button is updated from it and before the notebook hears of the
    // choice, so both find the new type in place.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, flag);
    FollowTypeFlag();
    if (GraphNoteBook* book = Notebook()) {
        KitMessage forward(SignalType(code), book, this, code);
        book->Message(forward);
    }
}

unsigned short GraphEditorWindow::Message(const KitMessage& m) {
    // Fetched once for the whole call. After Rebuild this pointer refers to a deleted notebook, so
    // the branches that rebuild return without using it again.
    GraphNoteBook* book = Notebook();
    const auto forward = [&]() -> unsigned short { return book ? book->Message(m) : 0; };
    switch (m.type) {
    case MsgSidewayError: {
        // The Turn key: the display turns when every window shown can be
        // shown turned. The drawing stays open until the redraw after the
        // layout for the new size.
        QDMainFrame* frame = GetMainFrame();
        if (!frame || !frame->CheckModuleTypeForSideway()) {
            SidewayErrWin(1);
            return 0;
        }
        // Opens a drawing that this call does not close. sidewaysMark records that it is open,
        // Resize asks for a redraw while the mark is set, and the MsgRedraw case closes it.
        if (KitScreen* scr = Screen())
            scr->BeginDraw(this);
        QDKeyboardInstance::HideKeypad();
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage turn(MsgRotate);
            q->Push(&turn);
        }
        sidewaysMark = 1;
        return 0;
    }
    case MsgRedraw:
        if (sidewaysMark) {
            // Cleared before EndDraw, so one turn closes its drawing once and later redraws leave
            // the screen's drawing alone.
            sidewaysMark = 0;
            UpdateMenu();
            if (KitScreen* scr = Screen())
                scr->EndDraw();
        }
        return QDModuleWindow::Message(m);
    case MsgQuit:
    case MsgPowerOff:
    case kMessageFunctionsChanged:
        // The answer is ignored here, unlike in SaveAndOpen: a line that does not save cannot hold
        // up quitting or switching off.
        if (book)
            book->SaveFunction(false, true);
        return QDModuleWindow::Message(m);
    case 3841:
        if ((m.data == 1907 || m.data == 1911) && Bar())
            Bar()->UpdateStatus();
        // For 1907 the notebook goes back to the y type before the refresh, so the refresh already
        // works with that type. The refresh is a direct call to Message and is finished when this
        // one returns.
        if (m.data == 1907) {
            if (book)
                book->SetCurrentType(GRAPH_TYPE_Y);
            KitMessage refresh(SignalType(kCommandRefreshEditor), this, nullptr, kCommandRefreshEditor);
            return Message(refresh);
        }
        if (m.data == 1914) {
            KitMessage refresh(SignalType(kCommandRefreshEditor), this, nullptr, kCommandRefreshEditor);
            return Message(refresh);
        }
        return 0;
    case SignalType(1029):
        // Only a math window that has the focus gets message 47; with the focus elsewhere the
        // command does nothing.
        if (KitThing* focus = FocusedMathWindow()) {
            KitMessage clear(47, focus, this);
            focus->Message(clear);
        }
        return 0;
    case SignalType(1914):
        // Any answer but 1002 leaves everything as it was. After 1002 the type flag and the sheet
        // go back to 0 before the notebook receives the command, so it acts on the reset state.
        if (ClearAll() == 1002) {
            SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
            FollowTypeFlag();
            Sheet(0);
            if (GraphStatusBar* bar = Bar())
                bar->DefaultStatusBar();
            return forward();
        }
        return 0;
    case SignalType(GraphNoteBook::NotebookId):
        return forward();
    case SignalType(3005):
    case SignalType(3089):
    case SignalType(3097):
    case SignalType(3197):
    case SignalType(3102):
    case SignalType(3103):
        // The code comes from the message data if there is any, else it is worked out from the
        // type: 49688 gives (49688 - 136) / 16 = 3097.
        SaveAndOpen(m.data ? m.data : static_cast<unsigned short>((m.type - 136) / 16));
        return 0;
    case SignalType(kCommandRefreshEditor):
        if (IsVisible())
            FollowTypeFlag();
        // The stored sheet can differ from the page on show. In that case the whole notebook is
        // built anew; otherwise the notebook refreshes what it has.
        if (book && book->currentPage != Sheet()) {
            Rebuild();
            Redraw();
            return 0;
        }
        return forward();
    case SignalType(3122):
        if (book)
            book->SaveFunction(true, false);
        return 0;
    // Shade needs its own case, since the loop after the switch covers only the codes from
    // GRAPH_TYPE_Y to GRAPH_TYPE_X_LE.
    case SignalType(GRAPH_TYPE_SHADE):
        ChooseType(GRAPH_TYPE_SHADE);
        return 0;
    case SignalType(3141):
    case SignalType(3142):
    case SignalType(3154):
        return forward();
    case SignalType(3156): {
        KitMessageWindow box(GetLang(758), nullptr, GetLang(161), 0x424, 0, nullptr, 0, MessageWindowPlain);
        const unsigned short answer = box.Execute();
        // Command 3157 reaches the notebook only after the answer 1002. It is queued rather than
        // sent directly, so this handler and its message box can finish first.
        if (answer == 1002 && book) {
            KitMessage clear(SignalType(3157), book, this, 3157);
            if (KitMessageQueue* q = MessageQueue())
                q->Push(&clear);
        }
        return 0;
    }
    case SignalType(kCommandRebuildEditor):
        Rebuild();
        if (KitScreen* scr = Screen())
            scr->Invalidate(fullRect);
        Redraw();
        return 0;
    case SignalType(3226): {
        // A failed save ends the command here, before any window is opened.
        if (book && book->SaveFunction(true, false))
            return 0;
        // The graph window opens the slider window over what it draws.
        QDMainFrame* frame = GetMainFrame();
        KitThing* graph = frame ? frame->GetModuleOfType(204) : nullptr;
        // No graph window is open yet, so one is opened through command 3097. The type is tested
        // again below because this call may give back no window or one of another type.
        if (!graph)
            graph = ReplaceModuleWindow(3097, nullptr, 1, false);
        if (graph && graph->type == 204 && MessageQueue()) {
            KitMessage open(SignalType(3226), graph, this, 3226);
            MessageQueue()->Push(&open);
        }
        return 0;
    }
    default:
        break;
    }
    // The shared window dialogs get the message before the type and built-in commands. The result
    // counts only if the function reports that it took the message.
    if (unsigned short result = 0; GraphWindowDialogCommand(this, m, &result))
        return result;
    for (unsigned short code = GRAPH_TYPE_Y; code <= GRAPH_TYPE_X_LE; ++code)
        if (m.type == SignalType(code)) {
            ChooseType(code);
            return 0;
        }
    for (const BuiltIn& b : kBuiltIns)
        if (m.type == SignalType(b.command)) {
            InsertBuiltIn(b.command);
            return 0;
        }
    // Whatever nobody above has claimed goes to the base class, including menu commands that have
    // no case here.
    return QDModuleWindow::Message(m);
}
