/*
 * Turns menu commands, clipboard keys and drag requests into calls on the table's document and on
 * the table window inside this one. Message sorts them out: commands that change the number or
 * length of columns end in OnDataChanged, which resizes and redraws, while selecting and
 * reordering only repaint. Copying asks the table window for a clipboard item and hands it to the
 * main frame; cutting is a copy followed by a deletion. Anything not handled here goes to the base
 * window.
 */
#include "apps/geometry/GeomTableModuleWindow.h"

#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/GeomTableWindow.h"
#include "apps/geometry/TableClipboard.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace table_menu {

constexpr unsigned short kItem = 0x8000, kSeparatorStyle = 0x0100;
// The clipboard keys.
constexpr unsigned short kCutKey = 33, kCopyKey = 34, kPasteKey = 35;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, kSeparatorStyle), nullptr}; }
constexpr KitMenuDescriptionML End() { return {nullptr, 0xFFFFFFFFu, 0, nullptr}; }

// An item's id and the Msg value that Message receives are tied by 16 * id + 136: 1026 gives 16552
// (MsgCut) and 2094 gives 33640 (MsgMoveToFront). A new item needs a matching constant in the
// header.
KitMenuDescriptionML gTableEdit[] = {Item(1376, 2094), Separator(),      Item(47, 1030), Item(46, 1028),
                                     Item(45, 1027),   Item(44, 1026),   Separator(),    Item(118, 1031),
                                     Item(123, 1029),  End()};
KitMenuDescriptionML gTableMenus[] = {{nullptr, 41, KitMenuIdStyle(0, kItem), gTableEdit}, End()};

} // namespace table_menu

using table_menu::kCopyKey;
using table_menu::kCutKey;
using table_menu::kPasteKey;

GeomTableModuleWindow::GeomTableModuleWindow(KitRect rect, QDModuleWindow* parent, GeomTableDocument* doc,
                                             QDMainFrame* frame)
    : QDModuleWindow(rect, parent, doc, frame) {
    // The table window shares the document pointer, and both windows work on the same columns.
    table = new GeomTableWindow(clientRect, doc);
    SetScrollMode(10);
    Add(table, 0);
    type = kModuleType;
}

// Null when there is no document or it is of another class, so callers test the result.
GeomTableDocument* GeomTableModuleWindow::Document() const { return dynamic_cast<GeomTableDocument*>(GetDocument()); }

void GeomTableModuleWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    screen->EndDraw();
}

void GeomTableModuleWindow::OnDataChanged() {
    // The table takes its new size first; the window is then laid out again in its unchanged
    // rectangle, so that the scrolling fits the table.
    if (table) table->ResizeFromDoc();
    Resize(fullRect);
    if (KitScreen* screen = Screen()) screen->Invalidate(clientRect);
    Draw();
}

KitMenuDescriptionML* GeomTableModuleWindow::GetMenuDescriptionML() { return table_menu::gTableMenus; }

void GeomTableModuleWindow::OnCopy() {
    QDMainFrame* frame = GetMainFrame();
    // GetSelected returns a new item, which goes to the frame or is deleted here. With nothing
    // selected it returns null, and the clipboard keeps what it had.
    if (TableClipboard* item = table ? table->GetSelected() : nullptr) {
        if (frame) frame->SetClipboard(item);
        else delete item;
    }
}

void GeomTableModuleWindow::OnCut() {
    // The copy has to come first, as the selected columns are gone after the deletion.
    OnCopy();
    if (GeomTableDocument* d = Document()) d->DeleteSelected();
    OnDataChanged();
}

void GeomTableModuleWindow::OnPaste() {
    QDMainFrame* frame = GetMainFrame();
    // Without a frame the clipboard is null, which Paste accepts and ignores.
    if (GeomTableDocument* d = Document()) d->Paste(frame ? frame->GetClipboard() : nullptr);
    OnDataChanged();
}

unsigned short GeomTableModuleWindow::Message(const KitMessage& m) {
    GeomTableDocument* d = Document();
    switch (m.type) {
    // The key and the menu command share one path.
    case kCutKey:
    case MsgCut:
        OnCut();
        return 0;
    case kCopyKey:
    case MsgCopy:
        OnCopy();
        return 0;
    case kPasteKey:
    case MsgPaste:
        OnPaste();
        return 0;
    case MsgDelete:
        if (d) d->DeleteSelected();
        OnDataChanged();
        return 0;
    case MsgSelectAll:
    case MsgMoveToFront:
        if (d) {
            if (m.type == MsgSelectAll) d->SelectAll();
            else d->MoveSelectedToFront();
        }
        // Neither command changes the table's size, so a repaint is enough.
        if (KitScreen* screen = Screen()) screen->Invalidate(clientRect);
        Draw();
        return 0;
    case MsgClear:
        if (d) d->Clear();
        OnDataChanged();
        return 0;
    case GeomTableWindow::MsgGetDragObject:
        if (table) table->OnDragRequest(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    case MsgViewWindow:
        // The message goes to the neighbouring window if there is one, otherwise to the base
        // class.
        if (QDMainFrame* frame = GetMainFrame())
            if (QDModuleWindow* other = frame->OtherWindow(this)) return other->Message(m);
        return QDModuleWindow::Message(m);
    default:
        return QDModuleWindow::Message(m);
    }
}
