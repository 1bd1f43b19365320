/*
 * Keeps a viewer window in step with the cursor cell of the spreadsheet window that owns it. A
 * data change looks up the grid through the owner, while a cursor message takes it from the
 * sender; both then go through Load, which remembers the cell and passes it to the content window.
 * The constructor builds that content before the first load. Closing and View Window are passed on
 * as messages instead of being carried out here.
 */
#include "apps/spreadsheet/SpreadSheetEditModuleWindow.h"

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SpreadSheetEditWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kViewerCursorMoved = 3850;
constexpr unsigned short kViewerCloseRequest = 3845;
// The Cell Viewer command (2630) and View Window (1905) as signals.
constexpr unsigned short kViewerToggle = SignalType(2630);
constexpr unsigned short kViewerViewWindow = SignalType(1905);

constexpr unsigned short kViewerMenuItem = 0x8000;
// Listed bottom first, as every menu table.
KitMenuDescriptionML gViewerEdit[] = {
    {nullptr, 47, KitMenuIdStyle(1030, kViewerMenuItem), nullptr},
    {nullptr, 45, KitMenuIdStyle(1027, kViewerMenuItem), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML gViewerMenus[] = {
    {nullptr, 41, KitMenuIdStyle(0, kViewerMenuItem), gViewerEdit},
    {nullptr, 0, 0, nullptr},
};

} // namespace

SpreadSheetEditModuleWindow::SpreadSheetEditModuleWindow(KitRect rect, QDModuleWindow* owner,
                                                         QDSpreadSheetDocument* doc, QDMainFrame* frame)
    : QDModuleWindow(rect, owner, doc, frame) {
    type = kModuleType;
    KitRect inside = clientRect;
    content = new SpreadSheetEditWindow(inside);
    content->Load(true, true);
    Add(content, 0);
    // Fills the viewer at once, so it does not stay blank until the cursor moves.
    OnDataChanged();
}

SpreadSheetWindow* SpreadSheetEditModuleWindow::Grid() const {
    // An owner of another type, or none, gives a null grid; OnDataChanged then shows row 1, column
    // 1.
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(GetOwnerWindow());
    return sheet ? sheet->Grid() : nullptr;
}

void SpreadSheetEditModuleWindow::Load(QDSpreadSheetDocument* doc, QDCellReference shown) {
    SheetDrawingPair pair(this);
    cell = shown;
    if (content) content->LoadData(doc, cell);
}

void SpreadSheetEditModuleWindow::OnDataChanged() {
    SetDefaultFocus(nullptr);
    SpreadSheetWindow* grid = Grid();
    Load(static_cast<QDSpreadSheetDocument*>(GetDocument()), grid ? grid->GetCursor() : QDCellReference(1, 1));
}

void SpreadSheetEditModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    // Must follow the base call, so that clientRect already fits the new size.
    if (content) content->Resize(clientRect);
}

KitMenuDescriptionML* SpreadSheetEditModuleWindow::GetMenuDescriptionML() { return gViewerMenus; }

unsigned short SpreadSheetEditModuleWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kViewerCursorMoved:
        // Only the grid's cursor counts; the viewer's own math windows tell
        // of theirs too.
        if (auto* grid = dynamic_cast<SpreadSheetWindow*>(m.source)) Load(grid->Document(), grid->GetCursor());
        return 0;
    case kViewerToggle: {
        // The close request goes through the queue, so this handler does not carry out the closing
        // itself.
        KitMessage close(kViewerCloseRequest, this, this);
        if (KitMessageQueue* q = MessageQueue()) q->Push(&close);
        return 0;
    }
    case kViewerViewWindow:
        if (QDModuleWindow* other = mainFrame ? mainFrame->OtherWindow(this) : nullptr) {
            // The message arrives const, so a copy is made to point it at the other window.
            // Without such a window the command is swallowed.
            KitMessage passed = m;
            passed.target = other;
            return other->Message(passed);
        }
        return 0;
    default:
        return QDModuleWindow::Message(m);
    }
}
