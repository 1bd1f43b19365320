/*
 * Draws the document's columns side by side and turns pen positions into columns. The window's
 * size follows the column count and the longest column, so ResizeFromDoc has to run after the
 * document changes. The mode installed by the constructor handles the pen: pressing makes the
 * window the drag source, releasing toggles the column under the pen. A drag request is passed to
 * that mode, which fills the transfer with a clipboard item of copied columns.
 */
#include "apps/geometry/GeomTableWindow.h"

#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/TableClipboard.h"
#include "apps/graphics/DataSets.h"
#include "apps/shared/SheetNumberFormat.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

GeomTableWindow::GeomTableWindow(const KitRect& rect, GeomTableDocument* doc)
    : SCWindowWithPMode(rect, 0, 0, 0), document(doc) {
    ResizeFromDoc();
    SetMode(new GeomTableSelectMode(this));
}

GeomTableWindow::~GeomTableWindow() {
    // The presentation manager would otherwise go on naming a destroyed window as its drag source.
    if (IsDragObject()) Presentation()->SetDragObject(nullptr);
}

unsigned short GeomTableWindow::Message(const KitMessage& m) {
    if (m.type == MsgGetDragObject) {
        OnDragRequest(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    }
    return SCWindowWithPMode::Message(m);
}

void GeomTableWindow::OnDragRequest(QDDragAndDropObject* transfer) {
    // The saved mode is put back before the request is answered, and the handle is emptied so that
    // this happens only once.
    if (savedMode) {
        SetMode(savedMode.Get());
        savedMode = PSCMode();
    }
    if (mode && transfer) mode->OnGetDragObject(transfer);
}

void GeomTableWindow::ResizeFromDoc() {
    const int n = document ? document->tables.Count() : 0;
    // An empty table has no width and just the 16 pixels of the title row.
    if (n == 0) {
        Resize(KitRect(0, 0, 0, 16));
        return;
    }
    const int rows = document->tables.MaxTableLength();
    // Three columns, the longest with 10 values, give 309 by 196 pixels.
    Resize(KitRect(fullRect.left, fullRect.top, static_cast<short>(fullRect.left + kColumnWidth * n),
                   static_cast<short>(fullRect.top + 16 + kRowPitch * rows)));
}

int GeomTableWindow::ColumnAt(const QDPoint& p) const {
    // Negative x is refused first, because integer division rounds toward zero: -50 / 103 would be
    // 0 and hit the first column. An x of 206 gives column 2, if there is one.
    if (!document || p.x < 0) return -1;
    const int j = p.x / kColumnWidth;
    return j < document->tables.Count() ? j : -1;
}

GeomTable* GeomTableWindow::TableFromPoint(const QDPoint& p) {
    const int j = ColumnAt(p);
    return j < 0 ? nullptr : document->tables.At(j);
}

void GeomTableWindow::ToggleSelection(const QDPoint& p) {
    if (GeomTable* t = TableFromPoint(p)) t->set_selected(!t->selected());
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    Draw();
}

TableClipboard* GeomTableWindow::GetSelected() {
    if (!document) return nullptr;
    auto* list = new GeomTableList;
    document->CopySelected(*list);
    // An empty list owns no columns, so deleting the list alone is enough; a filled one goes to
    // the clipboard item.
    if (list->Count() == 0) {
        delete list;
        return nullptr;
    }
    return new TableClipboard(list);
}

// The title starts at y + 1, the line lies at y + 18 and value i starts at y + 19 + 18 * i, so the
// third value is at y + 55.
void GeomTableWindow::DrawDataSet(DataSet* data, short x, short y) {
    DrawText(KitPoint(static_cast<short>(x + 1), static_cast<short>(y + 1)), data->name,
             KitTextThing::GetDefaultFont(23), -1, 0, 0xE71C);
    DrawShape(QDPoint(x, static_cast<short>(y + 18)), QDPoint(static_cast<short>(x + kColumnWidth),
                                                              static_cast<short>(y + 18)));
    KitFont* font = KitTextThing::GetDefaultFont(24);
    for (int i = 0; i < data->Count(); ++i) {
        obcd v = (*data)(i).Value();
        unsigned char text[QD_TEXT_SIZE] = {};
        QD_digit_OBC_with_standard_fix(&v, text, 8, 2, 1);
        DrawText(KitPoint(static_cast<short>(x + 1), static_cast<short>(y + 19 + kRowPitch * i)),
                 QDString(reinterpret_cast<const char*>(text)), font, -1, 0, 0xE71C);
    }
}

void GeomTableWindow::Draw() {
    KitScreen* screen = Screen();
    if (!IsVisible() || !screen) return;
    screen->BeginDraw(this);
    DrawFrame(1);
    if (document) {
        // The same height as in ResizeFromDoc, so the dividing lines and the inversion cover the
        // longest column.
        const short h = static_cast<short>(16 + kRowPitch * document->tables.MaxTableLength());
        for (int j = 0; j < document->tables.Count(); ++j) {
            GeomTable* t = document->tables.At(j);
            const short x = static_cast<short>(kColumnWidth * j);
            DrawDataSet(t->data, x, 0);
            DrawShape(QDPoint(x, 0), QDPoint(x, h));
            // Inverted last, since the XOR works on the title and values already drawn.
            if (t->selected()) FillRectXOR(QDRect(x, 0, static_cast<short>(x + kColumnWidth), h), true);
        }
    }
    screen->EndDraw();
}

// Nothing is toggled yet: a drag that starts here still carries the selection as it was before the
// press.
void GeomTableSelectMode::OnLButtonDownEvent(SCEvent&) {
    if (window) window->SetDragObject();
    pressed = 1;
}

void GeomTableSelectMode::OnLButtonUpEvent(SCEvent& e) {
    // A release counts only after a press in this mode.
    if (!pressed) return;
    if (auto* w = static_cast<GeomTableWindow*>(window)) w->ToggleSelection(e.point);
    pressed = 0;
}

void GeomTableSelectMode::OnGetDragObject(QDDragAndDropObject* transfer) {
    auto* w = static_cast<GeomTableWindow*>(window);
    // With another window as drag source, or nothing selected, the transfer stays as it is.
    if (!w || !transfer || !w->IsDragObject()) return;
    if (TableClipboard* item = w->GetSelected()) transfer->Replace(item);
}
