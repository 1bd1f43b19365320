/*
 * Builds the menus and toolbars of three editor pages: equations, initial conditions and graph
 * objects. Constant tables describe the menu entries and drop-down choices, and each window's
 * AddUI turns them into buttons, remembers the drop-downs it made and then refreshes the
 * indicator. The equation window can also start from a folder and name, in which case it makes its
 * own document and swaps in the stored one if that can be read. Each window stores its work when
 * it is destroyed.
 */
#include "apps/diffeq/VFieldEditorWindows.h"

#include <cstring>

#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/diffeq/VFieldToolbarArt.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr unsigned short kItem = 0x8000;
constexpr unsigned short kSeparator = 0x0100;
constexpr uint32_t kTextOnly = 0xFFFFFFFF;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr}; }
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// The three window menus below share this one table, so an entry changed here changes in all of
// them.
KitMenuDescriptionML gEdit[] = {
    Item(48, 1031), Separator(), Item(1355, 1029), Item(47, 1030), Item(46, 1028), Item(45, 1027), Item(44, 1026),
    End(),
};
KitMenuDescriptionML gEquationType[] = {Item(1706, 2259), Item(1705, 2258), Item(1704, 2257), End()};
KitMenuDescriptionML gEquationMenu[] = {Sub(719, gEquationType), Sub(41, gEdit), End()};
KitMenuDescriptionML gConditionMenu[] = {Sub(41, gEdit), End()};
// The ids 2259 and 2257 also occur in gEquationType with other texts. Here
// GGraphEditorWindow::Message gives them their meaning, 20 and 17, the same values as in
// kObjectKinds.
KitMenuDescriptionML gObjectType[] = {Item(1649, 2259), Item(1647, 2257), End()};
KitMenuDescriptionML gObjectMenu[] = {Sub(719, gObjectType), Sub(41, gEdit), End()};

// The numbers are the document's graph types, 0 being the kind whose equations have check boxes.
// The closing row has no bitmap and carries the button's id instead.
const QDMultiButtonDescription kFieldKinds[] = {
    {&gbVFieldTypeSFieldBitmap, 1, "Direction"},
    {&gbVFieldTypeVFieldBitmap, 2, "Phase"},
    {&gbVFieldTypeNFieldBitmap, 0, "General"},
    {nullptr, QDEquationEditorWindow::kTypeButtonId, nullptr},
};
const QDMultiButtonDescription kLineStyles[] = {
    {&gbBMThick1Bitmap, 1, "Thick1"},
    {&gbBMThick2Bitmap, 2, "Thick2"},
    {nullptr, QDEquationEditorWindow::kLineStyleButtonId, nullptr},
};

const QDMultiButtonDescription kObjectKinds[] = {
    {&gbVFieldTypeYBitmap, 17, "TypeY="},
    {&gbVFieldTypeXtBitmap, 20, "TypeXt="},
    {nullptr, QDEquationEditorWindow::kTypeButtonId, nullptr},
};

QDDropDownButton* AddDropDown(QDWindow* toolbar, const QDMultiButtonDescription* items) {
    KitRect r = GetToolbarButtonRect();
    auto* button = new QDDropDownButton(r, items, 1, 1, 1, 0x8000);
    toolbar->AddToolbarButton(button, 0);
    return button;
}

// The toolbar of an editor page: the graph, the page's drop-down, the view
// window, Main and delete line; the drop-down is answered.
QDDropDownButton* AddEditorToolbar(QDWindow* toolbar, const QDMultiButtonDescription* dropDown) {
    AddToolbarButtons(toolbar, {{3097, &gbVFieldModBitmap, "ModVfield"}}, 0);
    QDDropDownButton* button = AddDropDown(toolbar, dropDown);
    // The buttons are added in two calls so that the drop-down comes between them.
    AddToolbarButtons(toolbar,
                      {{1905, &gbGraphViewWindow, "VWindow"},
                       {203, &gbVFieldMainBitmap, "ModRunCas"},
                       {1029, &gbVFieldDeleteBitmap, "EditDelete"}},
                      0);
    return button;
}

} // namespace

VFieldEditorWindow::VFieldEditorWindow(const KitRect& rect, QDModuleWindow* parent, VFieldDocument* doc,
                                       QDMainFrame* frame, bool fixed)
    : QDEquationEditorWindow(rect, parent, doc, frame, fixed) {}

VFieldEditorWindow::VFieldEditorWindow(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name,
                                       bool header)
    : QDEquationEditorWindow(rect, nullptr, frame) {
    // This has to run before OpenLast below, so that anything it stores is already there to be
    // read.
    SavePendingVFieldDocument();
    auto* doc = new VFieldDocument();
    doc->headerFlag = header ? 1 : 0;
    // Both parts must be given and not empty. A folder with an empty name, for example, still
    // leads to VFSave in system.
    const bool named = folder && name && *folder && *name;
    doc->name.Init(named ? name : "VFSave");
    doc->folder.Init(named ? folder : "system");
    SetDocument(doc);
    // The new document supplies the place and header flag for the lookup. If nothing can be read
    // it stays as the window's document, and a later SaveLast writes to that same place. Once the
    // stored one is set, doc is not used again.
    if (VFieldDocument* stored = doc->OpenLast())
        SetDocument(stored);
    InitEditor();
}

// Stored here rather than left to the base destructor, where virtual calls would no longer reach
// this class's overrides.
VFieldEditorWindow::~VFieldEditorWindow() { StoreOnce(); }

void VFieldEditorWindow::AddUI() {
    if (auto* toolbar = dynamic_cast<QDWindow*>(uiWindow)) {
        typeButton = AddEditorToolbar(toolbar, kFieldKinds);
        typeDescription = kFieldKinds;
        CurrentObjectIndicator();
    }
}

KitMenuDescriptionML* VFieldEditorWindow::GetMenuDescriptionML() { return gEquationMenu; }

VFieldICEditorWindow::VFieldICEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDEquationDocument* doc,
                                           QDMainFrame* frame)
    : QDEquationEditorWindow(rect, parent, doc, frame, false) {}

VFieldICEditorWindow::~VFieldICEditorWindow() { StoreOnce(); }

void VFieldICEditorWindow::AddUI() {
    if (auto* toolbar = dynamic_cast<QDWindow*>(uiWindow)) {
        // This page's drop-down picks a line style, so lineStyleButton is set and typeButton is
        // not.
        lineStyleButton = AddEditorToolbar(toolbar, kLineStyles);
        CurrentObjectIndicator();
    }
}

KitMenuDescriptionML* VFieldICEditorWindow::GetMenuDescriptionML() { return gConditionMenu; }

GGraphEditorWindow::GGraphEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDEquationDocument* doc,
                                       QDMainFrame* frame)
    : QDEquationEditorWindow(rect, parent, doc, frame, false) {}

GGraphEditorWindow::~GGraphEditorWindow() { StoreOnce(); }

void GGraphEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // This page has two drop-downs, so it builds its toolbar itself instead of using
    // AddEditorToolbar with its single one.
    AddToolbarButtons(toolbar, {{3097, &gbVFieldModBitmap, "ModVfield"}}, 0);
    typeButton = AddDropDown(toolbar, kObjectKinds);
    typeDescription = kObjectKinds;
    AddToolbarButtons(toolbar, {{1905, &gbGraphViewWindow, "VWindow"}, {203, &gbVFieldMainBitmap, "ModRunCas"}}, 0);
    lineStyleButton = AddDropDown(toolbar, kLineStyles);
    AddToolbarButtons(toolbar, {{1029, &gbVFieldDeleteBitmap, "EditDelete"}}, 0);
    CurrentObjectIndicator();
}

KitMenuDescriptionML* GGraphEditorWindow::GetMenuDescriptionML() { return gObjectMenu; }

unsigned short GGraphEditorWindow::Message(const KitMessage& m) {
    // The two type commands are handled here and answer 0. The rest, 2258 included, goes to the
    // base class.
    if (m.type == SignalType(2259)) {
        ChangeType(20);
        return 0;
    }
    if (m.type == SignalType(2257)) {
        ChangeType(17);
        return 0;
    }
    return QDEquationEditorWindow::Message(m);
}
