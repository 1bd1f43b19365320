// Fade I/O: the picture's fade slider of the picture plot's graph window,
// 0 to 100 % in steps of 5. A move reads the picture again at the new level;
// OK stores the level in "SLDR_VAR" and the one before in "OLDS_VAR"; a
// slider dismissed by play, New or a resize puts the stored level back.
#include <algorithm>

#include "apps/graph-app/GraphPictures.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/Q2dFileIO.h"
#include "core/KitBitmap.h"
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

// The picture (the shown frame of a movie) read again at the fade level;
// 0 or the read's error, the old picture kept then.
int PicturePlotGraphModuleWindow::ReadPictureAtFade(int level) {
    if (!application || !application->picturePath) return 0;
    auto* bitmap = new KitBitmap;
    viewwindowdata ignored;
    Q2dFileIO io;
    const KitRect area(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 10), static_cast<short>(KIT_VIRTUAL_YSIZE - 128));
    const int e = io.RecallPictureFile(application->picturePath, 1, area, level, bitmap, &ignored,
                                       application->isMovie ? std::max(shownFrame, 0) : -1);
    if (e != 0) {
        delete bitmap;
        return e;
    }
    if (pictureBitmap)
        if (KitScreen* s = Screen()) s->DestroyBitmap(pictureBitmap);
    pictureBitmap = bitmap;
    return 0;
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
        if (const int e = ReadPictureAtFade(level)) ErrWin(e, 0);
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
        SetSliderVariableForMCS(application->fadeLevel);
        ActivateUndo();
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
    if (toolbar && slider->parent == toolbar) {
        toolbar->Remove(slider, 0);
        if (toolbar->secondPane) toolbar->DisableTabButton(0);
        if (savedPane == 1) toolbar->ActivateSecondPane();
        else if (savedPane == 0) toolbar->ActivateFirstPane();
    } else if (slider->parent) {
        slider->parent->Remove(slider, 0);
    }
    delete slider;
    if (lockedTool == 1 || lockedTool == 2) {
        SelectModeAfterCommand();
        SetLockedButton(0);
    }
    if (restoreStored) SetFadeLevel(GetSliderVariableFromMCS(), true);
    if (s) s->EndDraw();
}

