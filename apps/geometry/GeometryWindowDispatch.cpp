// The geometry window's one message entry: the toolkit's and the frame's
// system messages, the view's and the slider window's notices, and the
// command signals of the menus and the toolbar (looked up in the command
// table). Everything else goes to the module window's own handling.
#include "apps/geometry/GeometryCommands.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/storage/ClibFolders.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/QDMainFrame.h"

using geometry_window::SliderKindOf;

// Searches the window, tool and panel lists in that order and returns the first row whose id and
// signal both match. Types below 128 are not command signals and give null; a null result sends
// Message on to the base class.
const GeometryCommand* FindGeometryCommand(unsigned short type) {
    if (type < 128) return nullptr;
    // A type is 128 + 16 * id + signal. For id 2057 and signal 8 that is 33048; going back, 32920
    // / 16 gives 2057 and the remainder is 8.
    const unsigned short id = static_cast<unsigned short>((type - 128) / 16);
    const unsigned char signal = static_cast<unsigned char>((type - 128) % 16);
    for (auto list : {GeometryWindowCommands(), GeometryToolCommands(), GeometryPanelCommands()})
        for (const GeometryCommand& c : list)
            if (c.id == id && c.signal == signal) return &c;
    return nullptr;
}

// The click is handled at once through Message and not queued, so it takes the same path as a real
// signal, with the LockButton step and the command table.
void GeometryModuleWindow::DoClick(unsigned short n) {
    KitMessage m(SignalType(n), this, this, static_cast<unsigned short>(id));
    Message(m);
}

// If the measurement box has the focus, it is moved to this window. If the window has no focus
// yet, keepStateOnFocus is raised instead, so that the next focus gain leaves the mode and the
// selection as they are.
void GeometryModuleWindow::ClaimFocus() {
    KitPresentationManager* pm = Presentation();
    if (pm && measurementBox && pm->inputThing == measurementBox) {
        pm->MoveFocusTree(this);
    } else if (!(flags & FlagFocus)) {
        keepStateOnFocus = true;
    }
}

// Brings the window to a neutral state before a drawing mode is installed: animation stopped,
// nothing selected, slider closed.
void GeometryModuleWindow::PrepareDrawing() {
    CalcBusyDispON();
    ClearStatusBar();
    StopAnimation();
    UnselectAll();
    if (view) view->SetDirtyFlag();
    if (KitScreen* s = Screen()) s->Invalidate(clientRect);
    if (parent) Redraw();
    // Raised before SliderClose, so that a focus gain brought on by the closing takes the early
    // way out of OnGainFocus and does not replace the drawing mode with the selection mode.
    keepStateOnFocus = true;
    SliderClose();
}

// Copies the region of the view into the document, never the other way. Callers run it after a
// zoom, a view dialog or a loss of focus.
void GeometryModuleWindow::KeepViewRegion() {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    const s_region& w = view->worldWindow->world;
    d->view_window = s_region(w.xmin, w.ymin, w.xmax, w.ymax);
    // The four-value constructor is not given this flag, so it is copied on its own.
    d->view_window.valid = w.valid;
}

// Takes ownership of the mode: the view gets it, or it is deleted here when there is no view.
// Callers must not use the pointer afterwards.
void GeometryModuleWindow::InstallMode(SCWMode* m) {
    if (view) view->SetMode(m);
    else delete m;
}

void GeometryModuleWindow::Start() {
    // The last drawing is opened first because the grid setting read below comes from its
    // document.
    OpenLast();
    GeometryDocument* d = Document();
    if (!d) return;
    const int g = d->grid_setting;
    if (g >= 1 && g <= 3) {
        // Setting 1 is grid on, 2 off and 3 line. The view's index counts from 0, so setting 2
        // marks CmdGridOff and gives grid_index 1.
        DotMenu(static_cast<short>(g == 1 ? CmdGridOn : g == 2 ? CmdGridOff : CmdGridLine), true);
        if (GeometryView* g2 = ViewGraph()) g2->grid_index = g - 1;
    }
    SetGeometrySETUP_FLAG(5, g);
    d->grid_setting = g;
    // Odd settings show the grid: 1 and 3 do, 2 and 0 do not.
    d->grid_shown = (g & 1) != 0;
    SetViewParameters();
    FullRedraw();
}

void GeometryModuleWindow::OnGainFocus(const KitMessage& m) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    // Worked out before anything can deselect, since the test further down needs the kind that was
    // shown when the focus came. A length shown as 2070 gives 4; no selection gives 0.
    const int kind = s ? SliderKindOf(s->LastDisplayType()) : 0;
    // The document's settings are copied to the flags once per window. This stands ahead of the
    // early return, so it also happens when the focus comes back from a dialog.
    if (!flagsLoaded && d) {
        d->DocumentToFlags();
        flagsLoaded = true;
    }
    // keepStateOnFocus serves for one focus gain and is then dropped. On this path the mode, the
    // selection and the redraw check are left alone.
    if (dialogOpen || keepStateOnFocus) {
        keepStateOnFocus = false;
        QDModuleWindow::Message(m);
        return;
    }
    if (ClibReDrawCheck(kModuleType) && d) {
        // A selection a slider can drive stays selected.
        if (kind == 0) UnselectAll();
        // The engine's caches go before the redraw, so the objects are worked out under the
        // changed settings.
        d->engine.reset_caches();
        FullRedraw();
        d->OnChangedData(this);
    }
    ReturnToSelection();
    if (d) d->FindCurrentSelection();
    keepStateOnFocus = false;
    QDModuleWindow::Message(m);
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    if (mainFrame) SetViewGridButton(false);
    UpdateStatusFromSelection();
    UpdateSliderFromAnimation();
}

void GeometryModuleWindow::OnSettingsChanged(unsigned short setting) {
    GeometryDocument* d = Document();
    if (!d) return;
    switch (setting) {
    case 1953:  // Geometry Format
        CalcBusyDispON();
        // The flags must reach the document first, because the view style used next is read from
        // it.
        d->FlagsToDocument();
        if (view) {
            view->graphStyle = d->view_style;
            view->UpdateStyle();
        }
        if (mainFrame) SetViewGridButton(false);
        UnselectAll();
        d->engine.reset_caches();
        FullRedraw();
        d->OnChangedData(this);
        break;
    case 1911:  // Basic Format
        UnselectAll();
        d->engine.reset_caches();
        FullRedraw();
        d->OnChangedData(this);
        break;
    case 1907:  // Default Setup
        d->SetDefaults();
        SetViewParameters();
        FullRedraw();
        break;
    default:
        break;
    }
}

unsigned short GeometryModuleWindow::Message(const KitMessage& m) {
    // Runs for every message while the window is visible, ahead of the switch, and not just for
    // those that turn out to be commands.
    if (status & StatusVisible) LockButton(CommandOf(m.type));
    if (view && view->worldWindow) view->worldWindow->overflow = 0;

    switch (m.type) {
    case MsgResize:
        StopSliderAnimation();
        return QDModuleWindow::Message(m);
    case MsgGainFocus:
        // While the colour popup is open, just the mode is restored; the redraw check and the
        // selection updates of OnGainFocus are skipped.
        if (colourPopupOpen) {
            ReturnToSelection();
            return QDModuleWindow::Message(m);
        }
        OnGainFocus(m);
        return 0;
    case MsgLoseFocus:
        // An open dialog will give the focus back, so the mode stays in that case. Otherwise the
        // pointer is released and a waiting mode replaces the current one.
        if (!dialogOpen && view) {
            view->ReleasePointer();
            InstallMode(NewDropWaitMode());
        }
        // When the slider has been opened the flag stays up, so coming back from it does not reset
        // the mode and the selection.
        if (!sliderOpened) keepStateOnFocus = false;
        KeepViewRegion();
        return QDModuleWindow::Message(m);
    case MsgPointerEnter:
    case MsgPointerExit:
        if (view) {
            SCEvent e;
            e.type = m.type == MsgPointerEnter ? SCEvent::PenEntered : SCEvent::PenLeft;
            const KitPoint p = GetMessageLocation(m);
            e.point = QDPoint(p.x, p.y);
            if (m.type == MsgPointerEnter) view->OnMouseEnterEvent(e);
            else view->OnMouseExitEvent(e);
        }
        return 0;
    case MsgTimer:
        // One timer message serves both animations, and sliderAnimation tells them apart. A slider
        // step may itself bring it to 0, which is why it is tested again after the step.
        if (sliderAnimation != 0) {
            if (mainFrame && menuBar) menuBar->CloseSiblings(nullptr);
            StepSliderModifyAnimation();
            if (sliderAnimation == 0) StopSliderAnimation(true);
        } else {
            SetAnimationInterrupt(true);
            StepAnimation();
            SetAnimationInterrupt(false);
        }
        return 0;
    case MsgKeyDown:
        // 27 is Escape and 8 is Backspace. Escape stops whichever animation runs; Backspace
        // deletes the selection.
        if (m.data == 27) {
            if (sliderAnimation != 0) {
                StopSliderAnimation();
                ErrWin(1, 0);
            } else {
                StopAnimation();
            }
            return 0;
        }
        if (m.data == 8) {
            OnDelete();
            return 0;
        }
        return QDModuleWindow::Message(m);
    case MsgCut:
    case MsgCopy:
    case MsgPaste: {
        static constexpr unsigned short kEdit[] = {CmdCut, CmdCopy, CmdPaste};
        // The index relies on the three messages being consecutive in the order cut, copy, paste:
        // MsgPaste - MsgCut is 2 and picks CmdPaste. The made-up message serves just for the
        // lookup; the handler gets the original one.
        KitMessage command(SignalType(kEdit[m.type - MsgCut]), this, m.source, m.data);
        if (const GeometryCommand* c = FindGeometryCommand(command.type)) c->run(*this, m);
        return 0;
    }
    case MsgQuit: {
        CalcBusyDispON();
        // The frame must not go on offering Undo through a window that is quitting, so its undo
        // target is cleared if it is this window or one of its children.
        if (mainFrame && (mainFrame->UndoThing() == static_cast<QDUndoThing*>(this) ||
                          (mainFrame->UndoWindow() && (mainFrame->UndoWindow() == this ||
                                                       IsChild(mainFrame->UndoWindow())))))
            mainFrame->SetUndoThing(nullptr);
        const int code = SaveLast();
        SetQuitCode(code);
        if (code == 0) lastStateSaved = true;
        SetSliderToDocument(m.source != nullptr);
        StopSliderAnimation();
        return QDModuleWindow::Message(m);
    }
    case MsgPowerOff:
        SetQuitCode(SaveLast());
        return QDModuleWindow::Message(m);
    case MsgKeyCommand2:
        if (sliderAnimation != 0) {
            StopSliderAnimation();
            ErrWin(1, 0);
        } else if (view) {
            SCEvent e;
            e.type = SCEvent::ExtendedKey;
            e.code = 8;
            // A mode on its way in is taken up before the key is offered. If the view does not use
            // the key, it deletes the selection.
            view->TakePendingMode();
            if (!view->OnExtendedKeyEvent(e)) OnDelete();
        }
        return 0;
    case MsgStart:
        Start();
        return 0;
    case QDFloatSliderWindowMain::MsgSliderClosed:
        if (sliderWindow && mainFrame) {
            if (KitPresentationManager* pm = Presentation()) {
                pm->MoveFocusTree(mainFrame);
                pm->MoveFocusTree(this);
            }
        }
        SliderClose();
        return 0;
    case 72:
        SliderClose();
        return 0;
    case 76:
        ModifySlider(false);
        return 0;
    case QDFloatSliderWindowMain::MsgOwnAnimation:
        // Set before the timer starts, so that the first MsgTimer already goes to the slider
        // branch.
        sliderAnimation = 2;
        sliderDirection = 1;
        if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kSliderTimer, 9, 9);
        return 0;
    case 3841:
        OnSettingsChanged(m.data);
        return 0;
    case GeomWindow::MsgViewChanged:
        // The region is stored before the redraw, so the document already agrees with the view
        // when it is drawn.
        KeepViewRegion();
        FullRedraw();
        return 0;
    case kActivateUndo:
        ActivateUndo();
        return 0;
    default:
        break;
    }
    // The table is asked only after the switch, so a message type with a case above never gets
    // here. A command that is found counts as handled, whatever its handler did.
    if (const GeometryCommand* c = FindGeometryCommand(m.type)) {
        c->run(*this, m);
        return 0;
    }
    return QDModuleWindow::Message(m);
}
