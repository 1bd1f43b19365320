// Text drag and drop of the input translation: desktop text dropped on the
// screen, and calculator text dragged out of it.
#include <QDrag>
#include <QMimeData>
#include <QMutexLocker>

#include <utility>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "host/CalculatorPort.h"
#include "host/DragTextExport.h"
#include "host/QDWinClipboard.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "mathml/UnicodeConverter.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitClipboardSaveRestore.h"

namespace {
// Sent to the input thing when a drag out of the calculator ends.
constexpr unsigned short kMsgDragEnded = 65;
}

// ---- drops from the desktop ------------------------------------------------------

// The enter, the moves and the drop reach the calculator in order through
// the input hand-over: one that came while the calculator still worked on
// the one before (a quick drop right after a move) waits instead of being
// lost.
void QuandrelView::OnDropTextEnter(QString text, QPoint point) {
    if (text.isEmpty()) return;
    Deliver([this, text, point] {
        SetKitDragDropData(text);
        TranslateMouseMessage(dropEnter, point);
    }, DeliverParked);
}

bool QuandrelView::SetKitDragDropData(QString text) {
    const std::wstring wide = text.toStdWString();
    const QDString converted = WideStringToQDString(wide.c_str());
    TheCalculatorPort().ActivateDropTarget(converted.Text());
    dropTargetActive = true;
    return true;
}

void QuandrelView::OnDropTextOver(QPoint point) {
    QuandrelWindow* w = Singleton<QuandrelWindow>::Instance();
    int width = w->kit_virtual_xsize();
    int height = w->kit_virtual_ysize();
    if (IsHorizontalDispRotation()) std::swap(width, height);
    if (point.x() >= 0 && point.y() >= 0 && point.x() < width && point.y() < height)
        Deliver([this, point] { TranslateMouseMessage(move, point); }, DeliverMove);
}

void QuandrelView::OnDropText(QPoint point) {
    Deliver([this, point] { TranslateMouseMessage(drop, point); }, DeliverPen);
}

bool QuandrelView::IsDropTargetActive() { return dropTargetActive; }

// ---- drags out of the calculator ---------------------------------------------------

void QuandrelView::SetDraggingText(bool on) {
    QMutexLocker lock(&mutex);
    draggingText = on;
}

void QuandrelView::DoDragMovement() {
    std::string text;
    bool found = false;
    {
        ShellParkScope park;
        if (!park.Parked()) return;
        SetDraggingText(true);
        found = GetDragTextAndType(text);
        CancelKitDragDrop();
    }
    // The calculator is free again while the desktop drag runs.
    if (found) StartWindowsDragDrop(text);
    SetDraggingText(false);
}

bool QuandrelView::GetDragTextAndType(std::string& text) {
    QDString dragged;
    if (!CheckForExistingDrag(dragged)) {
        KitPresentationManager* pm = gKit.presentation;
        if (!pm) return false;
        {
            // The selection, copied through a borrowed clipboard.
            KitClipboardSaveRestore borrowed(nullptr);
            pm->GetClipboardText(dragged);
        }
        if (dragged.IsEmpty()) return false;
    }
    const char* bytes = dragged.Text();
    text = MakeExportableString(bytes, bytes[0] == '[' ? ExportTable : ExportPlainText);
    return true;
}

void QuandrelView::CancelKitDragDrop() {
    KitPresentationManager* pm = gKit.presentation;
    if (!pm) return;
    KitThing* input = pm->inputThing;
    if (input) {
        KitMessage ended(kMsgDragEnded, input);
        input->Message(ended);
        input = pm->inputThing;
    }
    if (!pm->GetDragObject()) return;
    TheCalculatorPort().ActivateDropTarget("");
    pm->SetDragObject(nullptr);
    if (input) pm->MoveDefaultFocusTree(input);
}

void QuandrelView::StartWindowsDragDrop(std::string text) {
    const QDString bytes(text.c_str());
    auto* data = new QMimeData;
    data->setText(QString::fromStdWString(OutputUnicodeConverter().QDStringToUnicode(bytes)));
    if (dragRunner) {
        dragRunner(data);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void QuandrelView::SetDragRunner(DragRunner runner) { dragRunner = std::move(runner); }
