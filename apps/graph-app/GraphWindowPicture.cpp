// The graph window's background picture: Save, Open and Clear Picture, the
// Fade I/O bar in the toolbar, and the removal asked for by programs.
#include <cstring>

#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/ViewWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDSliderWindow.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

constexpr unsigned short kPicSave = 3087;
constexpr unsigned short kPicOpen = 3088;
constexpr unsigned short kPicClear = 3219;
constexpr unsigned short kPicFadeIO = 3222;
constexpr unsigned short kPicFadeBarId = 2100;
constexpr unsigned short kPicMsgScreenResized = 23;

// Both the signal type and the code carried as data must match.
bool IsPictureCommand(const KitMessage& m, unsigned short code) { return m.type == SignalType(code) && m.data == code; }

// Name and folder are filled in place by the dialog. The accepting answer differs by use:
// PictureMessage waits for 1006 when saving and 1002 when opening.
unsigned short RunPictureFileDialog(QDString& name, QDString& folder, bool save) {
    if (graphPictureHooks().fileDialog)
        return graphPictureHooks().fileDialog(name, folder, save);
    auto* dialog = new FlashFileDialog(&name, &folder, save ? 14 : 13, 1523);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer;
}

} // namespace

// Drops the picture from the window and also deletes its two variables in the "system" folder. The
// view window kept with the picture goes back to its default values.
void GraphWindow::DeleteBackground() {
    backgroundPresent = 0;
    pictureView = viewwindowdata();
    std::memset(backgroundPath, 0, sizeof backgroundPath);
    BMCSDeleteVariable("system", "PICT_FLD");
    BMCSDeleteVariable("system", "PICT_FIL");
    DestroyPictureBitmap(bitmapWindow);
}

void GraphWindow::SetBackgroundFilepath(const QDString& folder, const QDString& name) {
    StorageChar path[kPicturePathUnits];
    if (!PictureDevicePath(folder, name, path)) {
        // An empty path is the mark for no picture, which OpenPictureFile and SetBackground both
        // test.
        backgroundPath[0] = 0;
        return;
    }
    StorageString::flib_wcscpy(backgroundPath, path);
}

// Zero means no error, not that a picture was loaded: it is also the result when there is no
// bitmap window or no path.
int GraphWindow::OpenPictureFile(int fade) {
    if (!bitmapWindow || !backgroundPath[0])
        return 0;
    auto* bitmap = new KitBitmap;
    // The corners are inclusive, hence the minus one on each size.
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    // The file is read into a new bitmap and a copy of the view window. The old picture is
    // destroyed only after the read succeeds, so a failure leaves both the picture and its view
    // window as they were.
    viewwindowdata vw = pictureView;
    const int e = RecallPictureFileEx(backgroundPath, whole, fade, bitmap, vw);
    if (e != 0) {
        delete bitmap;
        return e;
    }
    DestroyPictureBitmap(bitmapWindow);
    // From here the bitmap window holds the bitmap, so it must not be deleted here.
    bitmapWindow->background = bitmap;
    pictureView = vw;
    return 0;
}

int GraphWindow::SetBackground() {
    // The background registered in main memory, as it was faded.
    backgroundPresent = 0;
    char folder[kPictureNameSize + 1], name[kPictureNameSize + 1];
    if (GetBackGroundPath(folder, name) != 0 || !*name)
        return 0;
    SetBackgroundFilepath(QDString(folder), QDString(name));
    if (!backgroundPath[0] || !ShownGraphWindow())
        return 0;
    const int e = OpenPictureFile(GetSliderVariable());
    // The bitmap is checked as well as the error, because OpenPictureFile can return 0 without
    // loading anything.
    backgroundPresent = e == 0 && bitmapWindow && bitmapWindow->background ? 1 : 0;
    return e;
}

// May be called with no bar up, in which case it just gives the focus back to the bitmap window.
// The slider is taken out of its parent before it is deleted, so the parent keeps no pointer to
// it.
void GraphWindow::DestroySliderBar() {
    if (fadeSlider) {
        if (auto* toolbar = dynamic_cast<QDTabbedWindow*>(uiWindow)) {
            toolbar->Remove(fadeSlider, 0);
            toolbar->DisableTabButton(0);
            // savedToolbarPane was noted when the bar was opened, so the toolbar returns to the
            // pane the user had.
            if (savedToolbarPane == 1)
                toolbar->ActivateSecondPane();
            else
                toolbar->ActivateFirstPane();
        } else if (fadeSlider->parent) {
            fadeSlider->parent->Remove(fadeSlider, 0);
        }
        delete fadeSlider;
        fadeSlider = nullptr;
    }
    SetDefaultFocus(bitmapWindow);
}

// Works like the Clear Picture command but asks nothing, and goes by the bitmap itself instead of
// backgroundPresent.
void GraphWindow::RemoveBackgroundPicture() {
    if (!bitmapWindow || !bitmapWindow->background)
        return;
    DestroySliderBar();
    DeleteBackground();
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    Draw();
}

// True means the message is used up. False passes it on, which a screen resize relies on even
// after the fade bar has been closed for it.
bool GraphWindow::PictureMessage(const KitMessage& m, unsigned short* answer) {
    *answer = 0;
    if (IsPictureCommand(m, kPicSave)) {
        if (IsResizeableMode()) {
            ErrWin(151, 0);
            return true;
        }
        const bool keypad = QDKeyboardInstance::IsKeypadOn();
        // fullHeight is set to 0 while the view window is read and set again, and must be back at
        // its kept value before SavePictureFile receives it.
        const int kept = fullHeight;
        QDString name, folder;
        if (RunPictureFileDialog(name, folder, true) == 1006) {
            // The dialog hands back the name as typed.
            name = PictureWithExtension(name.Text());
            KitScreen* screen = Screen();
            if (screen)
                screen->BeginDraw(this);
            if (keypad)
                QDKeyboardInstance::HideKeypad();
            fullHeight = 0;
            _ViewWindow copy{};
            if (drawEngine->GetVWin(copy, 0) == 0)
                drawEngine->SetVWin(copy);
            fullHeight = kept;
            const int e = SavePictureFile(name, folder, fullHeight, clientRect, true);
            // Error 134 is passed over without a message. For the others the drawing is closed
            // before the error box and reopened after it, so that the EndDraw at the end still has
            // its BeginDraw.
            if (e != 0 && e != 134) {
                if (screen)
                    screen->EndDraw();
                ErrWin(e, 0);
                if (screen)
                    screen->BeginDraw(this);
            }
            if (keypad)
                QDKeyboardInstance::ShowKeypad();
            if (mainFrame)
                mainFrame->Draw();
            if (screen)
                screen->EndDraw();
        }
        // This runs after a cancelled dialog too, with the height noted before it opened.
        drawEngine->InitClient(kept);
        return true;
    }
    if (IsPictureCommand(m, kPicOpen)) {
        QDString name, folder;
        if (RunPictureFileDialog(name, folder, false) != 1002)
            return true;
        DestroySliderBar();
        // On a statistics graph the picture's view window is asked for only when the last command
        // was 3189; on other graphs it is always asked for.
        const bool useViewWindow = IsStatGraph() ? lastCommand == 3189 : true;
        fadeLevel = 0;
        bool shown = false;
        const int e = OpenPictureFile2(name, folder, 0, useViewWindow, shown, false);
        if (e == 0) {
            backgroundPresent = 1;
            UpdateMenu();
            // The redraw went to the layers only: now the picture and the
            // graph show together.
            if (KitScreen* screen = Screen())
                screen->Invalidate(fullRect);
            Draw();
        } else if (shown) {
            ErrWin(e, 0);
        }
        return true;
    }
    if (IsPictureCommand(m, kPicClear)) {
        // Without a background nothing is asked.
        if (!backgroundPresent || ClearPicturePopup() != 1002)
            return true;
        // The bar goes first, since it would otherwise be left fading a picture that no longer
        // exists.
        DestroySliderBar();
        DeleteBackground();
        if (KitScreen* screen = Screen())
            screen->Invalidate(fullRect);
        Draw();
        UpdateMenu();
        return true;
    }
    if (IsPictureCommand(m, kPicFadeIO)) {
        // One bar at a time: choosing the command again while it is up changes nothing.
        if (fadeSlider)
            return true;
        auto* toolbar = dynamic_cast<QDTabbedWindow*>(uiWindow);
        KitScreen* screen = Screen();
        if (screen)
            screen->BeginDraw(this);
        short x = fullRect.left, y = fullRect.top;
        if (toolbar) {
            // The pane must be noted before ActivateFirstPane below changes it, as
            // DestroySliderBar reads it to go back.
            savedToolbarPane = toolbar->activePane;
            x = toolbar->fullRect.left;
            y = toolbar->fullRect.top;
        }
        // The bar starts at the stored level, within its range of 0 to 100.
        fadeLevel = GetSliderVariable();
        fadeSlider = new QDSliderWindow(x, y, kPicFadeBarId, static_cast<short>(fadeLevel), 0, 100, 5);
        if (toolbar) {
            toolbar->Add(fadeSlider, 1);
            toolbar->ActivateFirstPane();
            toolbar->DisableTabButton(1);
        } else {
            Add(fadeSlider, 1);
        }
        if (screen)
            screen->EndDraw();
        return true;
    }
    if (m.type == SignalType(kPicFadeBarId, 9)) {
        const int level = m.number;
        // Each move reads the file again at the new level instead of fading the bitmap on show, so
        // fades do not add up: going from 40 to 20 shows the picture at 20.
        if (const int e = OpenPictureFile(level))
            ErrWin(e, 0);
        fadeLevel = level;
        if (KitScreen* screen = Screen())
            screen->Invalidate(fullRect);
        Draw();
        return true;
    }
    // The bar closes on its own OK signal or on a screen resize. The level is stored here, once,
    // and not at each move of the slider.
    if (m.type == SignalType(QDSliderWindow::IdOk, 8) || (m.type == kPicMsgScreenResized && fadeSlider)) {
        if (!fadeSlider)
            return false;
        DestroySliderBar();
        SetSliderVariable(fadeLevel);
        // After a resize the focus tree is left alone here, as the message still has handling to
        // come.
        if (m.type != kPicMsgScreenResized)
            if (KitPresentationManager* pm = Presentation())
                pm->MoveFocusTree(bitmapWindow);
        // A resize goes on to the window's own handling.
        return m.type != kPicMsgScreenResized;
    }
    return false;
}
