/*
 * Each command parks the calculator through a ShellParkScope and returns quietly when that fails.
 * The rich-text copy and the two captures also refuse while a calculation is busy, before they try
 * to park; the selection copies and the paste go straight to the scope. Both captures end in
 * Capture, which keeps its picture for LastCapture.
 */
#include "host/QuandrelEdit.h"

#include "apps/launcher/PresentationCapture.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/QDWinClipboard.h"
#include "host/RTFWriter.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {
// The scope lives to the end of the function, so the selection stays put for the whole copy.
void copySelection(MathMLCopyType type) {
    ShellParkScope park;
    if (park.Parked())
        CopySelectionToWinClipboard(type);
}
}

QuandrelEdit::QuandrelEdit(QObject* parent) : QObject(parent) {}

void QuandrelEdit::OnEZettelToClipboard(int zoom) const {
    if (TheCalculatorPort().IsCalcBusy())
        return;
    // The calculator stays parked (no wake-up reaches it) while the writer
    // flushes its queue and draws on a screen of its own.
    ShellParkScope park;
    if (!park.Parked())
        return;
    // A missing presentation, a main frame of another type and a frame without an active window
    // all end in the same null window, so one test covers them.
    auto* frame = dynamic_cast<QDMainFrame*>(KitThing::Presentation() ? KitThing::Presentation()->mainFrame : nullptr);
    QDModuleWindow* window = frame ? frame->ActiveWindow() : nullptr;
    if (!window)
        return;
    RTFWriter writer(zoom, 0, dotsPerInch, dotsPerInch);
    window->OutputToRTF(writer);
    writer.OutputToClipboard();
}

void QuandrelEdit::OnMathMLToClipContent() const { copySelection(MathMLCopyContent); }
void QuandrelEdit::OnMathMLToClipPresentation() const { copySelection(MathMLCopyPresentation); }
void QuandrelEdit::OnMathMLToClipCombined() const { copySelection(MathMLCopyCombined); }
void QuandrelEdit::OnUnicodeToClip() const { copySelection(MathMLCopyUnicode); }

void QuandrelEdit::OnEditPasteWindowsText() const {
    ShellParkScope park;
    if (park.Parked())
        PasteWinClipboard();
}

void QuandrelEdit::OnCaptureScreen() const {
    if (TheCalculatorPort().IsCalcBusy())
        return;
    ShellParkScope park;
    if (!park.Parked())
        return;
    // A chosen presentation gets the screen as its next page.
    LinkHardIconFromDesktop();
    // The busy indicator is not part of the picture.
    CalcBusyDispOFF();
    // The far corner is the last pixel, not the size: a width of 320 would end at 319.
    Capture(KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1)));
}

void QuandrelEdit::OnCapturePanel() const {
    if (TheCalculatorPort().IsCalcBusy())
        return;
    ShellParkScope park;
    if (!park.Parked())
        return;
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    // The frame's whole application area stands for its active window.
    const KitThing* panel = pm->mainFrame ? pm->mainFrame : pm;
    Capture(panel->clientRect);
}

// Callers must hold the calculator parked. Without a CalculatorScreen the earlier picture stays in
// lastCapture, which is mutable because the commands are const.
void QuandrelEdit::Capture(KitRect area) const {
    auto* screen = dynamic_cast<CalculatorScreen*>(KitThing::Screen());
    if (!screen)
        return;
    QImage picture;
    screen->CopyAreaToClipboard(area, captureScale, picture);
    lastCapture = picture;
}
