#include "toolkit/widgets/QDMainFrame.h"

#include "core/QDUndo.h"

QDMainFrame::QDMainFrame(const KitRect& rect, unsigned short style) : KitWindow(rect, style) { type = kWindowType; }

void QDMainFrame::OnChangedData(QDModuleWindow*) {}

void QDMainFrame::OnChangedData(QDDocument*) {}

QDMainFrame::~QDMainFrame() { ReleaseUndoThing(undoThing); }

// The item is forgotten before it is released, so that its destructor,
// which asks the frame to forget it, finds nothing to do.
void QDMainFrame::drop(QDUndoThing* item) {
    item->Release();
    if (!item->HasOwner())
        delete item;
}

void QDMainFrame::SetUndoThing(QDUndoThing* item) {
    if (item == undoThing)
        return;
    QDUndoThing* previous = undoThing;
    undoThing = item;
    if (previous)
        drop(previous);
}

void QDMainFrame::ReleaseUndoThing(QDUndoThing* item) {
    if (!item || item != undoThing)
        return;
    undoThing = nullptr;
    drop(item);
}
