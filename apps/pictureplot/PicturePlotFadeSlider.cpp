// Fade I/O: the picture's fade slider of the picture plot's graph window,
// 0 to 100 % in steps of 5. A move reads the picture again at the new level;
// OK stores the level in "SLDR_VAR" and the one before in "OLDS_VAR"; a
// slider dismissed by play, New or a resize puts the stored level back.
#include <algorithm>

#include "apps/graph-app/GraphPictures.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDSliderWindow.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

const char kFadeFolder[] = "system";
const char kOldFade[] = "OLDS_VAR";
const char kFade[] = "SLDR_VAR";
constexpr unsigned short kFadeSliderId = 2100;
constexpr unsigned short kRemoveFadeSlider = 2903;

void PostToSelf(KitThing* target, unsigned short type) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage m(type, target, target, 0);
        q->Push(&m);
    }
}

} // namespace

// ---- the stored fade level ---------------------------------------------------------------

int PicturePlotGraphModuleWindow::GetSliderVariableFromMCS() { return GetSliderVariable(); }

void PicturePlotGraphModuleWindow::SetSliderVariableForMCS(int level) {
    // The level confirmed before is kept for undo.
    BMCSDeleteVariable(kFadeFolder, kOldFade);
    BMCSRenameVariable(kFadeFolder, kFade, kOldFade);
    SetSliderVariable(level);
}

int PicturePlotGraphModuleWindow::GetOldSliderVariable() {
    uint32_t size = 0;
    unsigned char type = 0;
    int32_t level = 0;
    if (BMCSSearchVariable(kFadeFolder, kOldFade, &type, nullptr, nullptr, &size) != 0 || size < sizeof level)
        return 0;
    if (BMCSReadData(kFadeFolder, kOldFade, 0, sizeof level, &level) != 0) return 0;
    return level;
}

void PicturePlotGraphModuleWindow::UndoFadeLevel() {
    if (!application) return;
    // The level before becomes the stored one again, and the stored one
    // the level before: undoing again redoes.
    const int level = GetOldSliderVariable();
    SetSliderVariableForMCS(level);
    application->fadeLevel = level;
    if (application->picturePath)
        if (const int e = OpenPictureFile(level, false)) ErrWin(e, 0);
    if (auto* slider = dynamic_cast<QDSliderWindow*>(fadeSlider)) {
        slider->SetCurrentValue(static_cast<short>(level), 0);
        if (slider->IsVisible()) slider->Draw();
    }
    FullRedraw();
}

// ---- the fade slider ---------------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnFadeSliderCommand() {
    if (NeedsSheet() || fadeSlider) return;
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    auto* toolbar = dynamic_cast<QDTabbedWindow*>(uiWindow);
    short x = fullRect.left, y = fullRect.top;
    if (toolbar) {
        savedPane = toolbar->activePane;
        x = toolbar->fullRect.left;
        y = toolbar->fullRect.top;
    }
    auto* slider = new QDSliderWindow(x, y, kFadeSliderId, static_cast<short>(application->fadeLevel), 0, 100, 5);
    fadeSlider = slider;
    if (toolbar) {
        toolbar->Add(slider, 1);
        toolbar->ActivateFirstPane();
        toolbar->DisableTabButton(1);
    } else {
        Add(slider, 1);
    }
    if (s) s->EndDraw();
}

void PicturePlotGraphModuleWindow::SetFadeLevel(int level, bool resize) {
    if (!application) return;
    if (application->picturePath) {
        if (const int e = OpenPictureFile(level, false)) ErrWin(e, 0);
        application->fadeLevel = level;
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        if (resize) Resize(fullRect);
        if (parent) Draw();
        if (!resize) FullRedraw();
    } else {
        application->fadeLevel = level;
    }
}

void PicturePlotGraphModuleWindow::OnFadeSliderMoved(int level) {
    if (NeedsSheet()) {
        PostToSelf(this, kRemoveFadeSlider);
        return;
    }
    SetFadeLevel(level, false);
}

void PicturePlotGraphModuleWindow::OnFadeSliderOK() {
    if (!NeedsSheet()) {
        SaveStateForUndo(6);
        ActivateUndo();
        SetSliderVariableForMCS(application->fadeLevel);
    }
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(this);
    DestroySliderBar(false);
}

void PicturePlotGraphModuleWindow::DestroySliderBar(bool restoreStored) {
    if (!fadeSlider) return;
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    KitThing* slider = fadeSlider;
    fadeSlider = nullptr;
    auto* toolbar = dynamic_cast<QDTabbedWindow*>(uiWindow);
    // The tool bar keeps the slider in its first pane.
    if (toolbar && slider->parent && (slider->parent == toolbar || slider->parent == toolbar->firstPane)) {
        toolbar->Remove(slider, 0);
        if (toolbar->secondPane) toolbar->DisableTabButton(0);
        if (savedPane == 1) toolbar->ActivateSecondPane();
        else if (savedPane == 0) toolbar->ActivateFirstPane();
        // The buttons the slider covered are shown again: a tap where the
        // slider was then hits what the user sees.
        if (toolbar->IsVisible()) {
            if (s) s->Invalidate(toolbar->fullRect);
            toolbar->Draw();
        }
    } else if (slider->parent) {
        slider->parent->Remove(slider, 0);
    }
    delete slider;
    if (lockedTool == 1 || lockedTool == 2) {
        SetSelectMode(true);
        SetLockedButton(0);
    }
    if (restoreStored) SetFadeLevel(GetSliderVariableFromMCS(), true);
    if (s) s->EndDraw();
}

