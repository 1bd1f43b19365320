/*
 * Hosts the editor for 3D functions: a module window filled by a notebook of function sheets, with
 * its toolbar, menus and commands. Commands reach Message, which takes the id out of the signal
 * type and acts on it, hands it to the notebook or leaves it to the base class. The notebook is
 * looked up among the child windows at each use, so Rebuild can replace it without leaving a stale
 * pointer. Its functions are saved before the graph opens, and a failed save keeps the editor in
 * place.
 */
#include "apps/conics3d/DDDGraphEditorWindow.h"

#include <deque>
#include <vector>

#include "apps/conics3d/DDDGraphArt.h"
#include "apps/conics3d/DDDGraphNoteBook.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphSheetFlags.h"
#include "core/QDString.h"
#include "core/storage/ClibFolders.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr uint32_t kEdTextOnly = 0xFFFFFFFF;
constexpr unsigned short kEdEnabled = 0x8000;
constexpr unsigned short kSeparator = 0x0100;

// The order matters: SetIndex is called with 0 for kind 3123 and 1 for 3124. The null entry ends
// the list.
const QDMultiButtonDescription kKinds[] = {
    {&gbGraphTypes[0], 3123, "TypeZ"}, {&gbGraphTypes[3], 3124, "TypeXt"}, {nullptr, 0, nullptr}};

// Keeps the menu records alive for the rest of the program, since the menu descriptions are bare
// pointers into them. An array must not grow once its pointer has been handed out.
std::deque<std::vector<KitMenuDescriptionML>>& Tables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

struct Entry {
    uint32_t message;
    unsigned short id;  // 0 with message 0: a separator
};

// Writes the entries in reverse, then a zero record as the end: {758, 3156}, {757, 3154} gives a
// table with 757 first.
KitMenuDescriptionML* Level(const std::vector<Entry>& entries) {
    std::vector<KitMenuDescriptionML> records;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->message)
            records.push_back({nullptr, kEdTextOnly, KitMenuIdStyle(0, kSeparator), nullptr});
        else
            records.push_back({nullptr, it->message, KitMenuIdStyle(it->id, kEdEnabled), nullptr});
    }
    records.push_back({nullptr, 0, 0, nullptr});
    Tables().push_back(std::move(records));
    return Tables().back().data();
}

// Null when there is no presentation manager or when the focus is on something other than a math
// entry line.
MathWindowQD* FocusedMathWindow() {
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? dynamic_cast<MathWindowQD*>(pm->inputThing) : nullptr;
}

} // namespace

// Queues the command instead of calling the target, so the current handler can finish first.
// Without a queue the command is dropped.
void PushMessage(int id, KitThing* target) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage m(SignalType(static_cast<unsigned short>(id)), target, nullptr, static_cast<unsigned short>(id));
        q->Push(&m);
    }
}

// Follows the sibling chain to the last child; null for a null or childless thing.
KitThing* End(KitThing* thing) {
    KitThing* t = thing ? thing->first : nullptr;
    while (t && t->next)
        t = t->next;
    return t;
}

DDDGraphEditorWindow* CreateDDDGraphEditorWindow(const KitRect& rect, QDMainFrame* frame) {
    return new DDDGraphEditorWindow(rect, nullptr, nullptr, frame);
}

DDDGraphEditorWindow::DDDGraphEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document,
                                           QDMainFrame* frame)
    : QDModuleWindow(rect, owner, document, frame) {
    type = kModuleType;
    ClibReDrawCheck(kModuleType);
    Rebuild();
}

// Null while no notebook has been added, as on the constructor's call of Rebuild.
DDDGraphNoteBook* DDDGraphEditorWindow::NoteBook() const {
    for (KitThing* t = first; t; t = t->next)
        if (t->type == KitNotebook::TypeNotebook)
            return dynamic_cast<DDDGraphNoteBook*>(t);
    return nullptr;
}

// Replaces the notebook and its client window with new ones and keeps the chosen function kind;
// the constructor uses it to make the first pair.
void DDDGraphEditorWindow::Rebuild() {
    short kind = 3123;
    if (DDDGraphNoteBook* old = NoteBook()) {
        kind = old->NewKind();
        Remove(old, 0);
        KitWindow* client = old->PageClient();
        // The sheets share one client window. It is taken off each of them before the notebook
        // goes, and is then deleted once, here.
        for (int i = 0; i < DDDGraphNoteBook::kSheets; ++i)
            old->RemovePageClient(static_cast<unsigned char>(i));
        delete old;
        delete client;
    }
    auto* client = new KitWindow(clientRect, KitThing::BorderNone);
    client->status |= 64;
    client->SetScrollMode(KitWindow::ScrollVerticalAuto);
    auto* book = new DDDGraphNoteBook(clientRect, client);
    Add(book, 0);
    book->AddCurrentPageClient(0);
    if (kind != 3123)
        book->ChangeKind(kind);
    book->CreateLine();
    // The former default focus belonged to the old notebook, so it must be set anew after each
    // rebuild.
    SetDefaultFocus(book->GetDefaultFocus());
}

void DDDGraphEditorWindow::Resize(KitRect r) {
    KitWindow::Resize(r);
    // Comes after the base class call, so that the notebook is fitted to the new client area.
    if (DDDGraphNoteBook* book = NoteBook())
        book->Resize(clientRect);
}

KitStatusBar* DDDGraphEditorWindow::CreateStatusBar() { return new GraphStatusBar(0); }

void DDDGraphEditorWindow::OnGetFocus() {
    flags |= FlagFocus;
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
}

void DDDGraphEditorWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    DDDGraphNoteBook* book = NoteBook();
    // Brings the button in line with the notebook's kind; typeButton is null if AddUI made no
    // toolbar buttons.
    if (typeButton)
        typeButton->SetIndex(book && book->NewKind() == 3124 ? 1 : 0);
}

void DDDGraphEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const auto add = [&](unsigned short id, const char* name, KitBitmap* picture) {
        KitRect r = GetToolbarButtonRect();
        auto* button = new KitBitmapButton(r, picture, id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
        button->SetAnalyticsMessage(name);
        toolbar->AddToolbarButton(button, 1);
    };
    add(3101, "Mod3DGraphDraw", &gbGraphDraw);
    KitRect r = GetToolbarButtonRect();
    // Kept in a member, unlike the other buttons, because later kind changes must move its index.
    typeButton = new QDMultiButton(r, kKinds, 0x8000, false);
    toolbar->AddToolbarButton(typeButton, 1);
    add(3004, "3DViewWindow", &gbGraphViewWindow);
    add(1029, "EditDelete", &gbDDDDelete);
    add(203, "ModRunCas", &gbDDDMain);
}

KitMenuDescriptionML* DDDGraphEditorWindow::GetMenuDescriptionML() {
    // Built on the first call and shared by all editor windows from then on.
    static KitMenuDescriptionML* bar = [] {
        KitMenuDescriptionML* sheet = Level({{758, 3156}, {757, 3154}});
        KitMenuDescriptionML* edit =
            Level({{48, 1914}, {0, 0}, {47, 1030}, {46, 1028}, {45, 1027}, {44, 1026}, {0, 0}, {123, 1029}});
        std::vector<KitMenuDescriptionML> records = {
            {nullptr, 41, KitMenuIdStyle(0, kEdEnabled), edit},
            {nullptr, 672, KitMenuIdStyle(0, kEdEnabled), sheet},
            {nullptr, 0, 0, nullptr},
        };
        Tables().push_back(std::move(records));
        return Tables().back().data();
    }();
    return bar;
}

// Types one of two codes into the focused entry line: the first for id 3000, the second for any
// other. Returns 0 when no entry line has the focus.
int DDDGraphEditorWindow::EchoString(short id) {
    MathWindowQD* math = FocusedMathWindow();
    if (!math)
        return 0;
    math->AddText(QDString(id == 3000 ? "\xED\xB3" : "\xED\xB4"));
    return 1;
}

// True when the notebook saved its function without an error, or when there is no notebook to
// save.
bool DDDGraphEditorWindow::CheckPass() {
    DDDGraphNoteBook* book = NoteBook();
    return !book || book->SaveFunction(1) == 0;
}

unsigned short DDDGraphEditorWindow::Message(const KitMessage& m) {
    DDDGraphNoteBook* book = NoteBook();
    switch (m.type) {
    case 44:
    case 45:
    case 3881:
        // The result is not looked at: these messages go on to the base class whether or not the
        // function could be saved.
        if (book)
            book->SaveFunction(0);
        return QDModuleWindow::Message(m);
    case 3841:
        if ((m.data == 1907 || m.data == 1911))
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        return 0;
    default:
        break;
    }
    // Commands come as type 136 + 16 * id, so 49752 is (49752 - 136) / 16 = 3101. Types that do
    // not fit this pattern go to the base class.
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return QDModuleWindow::Message(m);
    const unsigned short id = static_cast<unsigned short>((m.type - 136) / 16);
    switch (id) {
    case 203:
        ReplaceModuleWindow(203, nullptr, 1, false);
        return 0;
    case 3004:
    case 1905:
        // The graph is asked to redraw when the dialog ends with 1002 and a graph window exists.
        if (RunViewWindowDialog(0, 1) == 1002)
            if (DDDGraphWindow* graph = FindDDDGraphWindow())
                PushMessage(3121, graph);
        return 0;
    case 1029:
        if (MathWindowQD* focus = FocusedMathWindow()) {
            KitMessage clear(47, focus, this);
            focus->Message(clear);
        }
        return 0;
    case 1914:
    case DDDGraphNoteBook::NotebookId:
    case 3154:
        return book ? book->Message(m) : 0;
    case 3123:
    case 3124:
        if (typeButton)
            typeButton->SetIndex(id == 3124 ? 1 : 0);
        return book ? book->Message(m) : 0;
    case 3000:
    case 3001:
        EchoString(static_cast<short>(id));
        return 0;
    case 3101:
        // The graph opens just when the save succeeded, so it does not start from an entry that
        // was refused.
        if (CheckPass())
            ReplaceModuleWindow(3101, nullptr, 1, false);
        return 0;
    case 3122:
        CheckPass();
        return 0;
    case 3121:
        // A notebook already on the current sheet handles the reload itself; otherwise the case
        // runs on and the whole notebook is rebuilt.
        if (book && book->currentPage == Sheet3())
            return book->Message(m);
        [[fallthrough]];
    case 3188:
        Rebuild();
        if (KitScreen* scr = Screen())
            scr->Invalidate(fullRect);
        Redraw();
        return 0;
    case 3156: {
        KitMessageWindow box(GetLang(758), nullptr, GetLang(161), 1060, 0, nullptr, 0, MessageWindowPlain);
        // Acts on the confirming result 1002 alone. The notebook gets its command through the
        // queue, and the type button goes back to the first kind.
        if (box.Execute() == 1002 && book) {
            PushMessage(3157, book);
            if (typeButton)
                typeButton->SetIndex(0);
        }
        return 0;
    }
    default:
        return QDModuleWindow::Message(m);
    }
}
