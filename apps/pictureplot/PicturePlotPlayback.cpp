// The picture under the picture plot's graph and the ways through a movie:
// automatic play (three passes, a frame every 900 ms), manual play frame
// by frame, and plotting on the movie, one point per frame. While a movie
// plays the graph holds only the current frame's row; leaving play loads
// the rows in use again.
#include <algorithm>

#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "core/KitBitmap.h"
#include "core/storage/MCSVariables.h"
#include "runtime/DeviceServices.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned short kPlayStop = 48472;
// Clear All's data word when the sheet already knows the data may go, and
// the sheet's command that shows the x-y graph anew.
constexpr unsigned short kClearWithoutAsking = 8, kSheetSwitchGraph = 42648;
constexpr unsigned short kResetPlotColour = 63899;
constexpr uint16_t kLabelledAxes = 0x0004;
constexpr int kPlayErrorTitle = 340, kPlayStatusTitle = 907, kPlayFinished = 2785, kPlayNoMorePlots = 2789;
constexpr int kPlayNoSheet = 2788, kPlayBreak = 1, kPlayPasses = 3;
// A frame stays at least this long in automatic play.
constexpr long long kPlayFrameMillis = 899;

long long PlaySystemTicks() { return out_GetTickCount(); }

// Messages the window sends itself go behind the input already queued.
void PostToSelf(KitThing* self, unsigned short type) {
    KitMessage m(type, self, self);
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Push(&m);
}

s_region ViewRegion(const _ViewWindow& v) {
    return s_region(SCReal(v.xmin), SCReal(v.ymin), SCReal(v.xmax), SCReal(v.ymax));
}

} // namespace

PicturePlotGraphModuleWindow::TickSource& PicturePlotGraphModuleWindow::PlayClock() {
    static TickSource source = PlaySystemTicks;
    return source;
}

// ---- reading -----------------------------------------------------------------------------

int PicturePlotGraphModuleWindow::ReadFrame(int frame) {
    viewwindowdata ignored;
    return ReadFrame(frame, ignored);
}

int PicturePlotGraphModuleWindow::ReadFrame(int frame, viewwindowdata& read) {
    if (!application) return 0;
    if (KitScreen* s = Screen(); s && pictureBitmap) s->DestroyBitmap(pictureBitmap);
    else delete pictureBitmap;
    pictureBitmap = new KitBitmap;
    Q2dFileIO io;
    const int error = io.RecallPictureFile(application->pathBuffer, 1, pictureRect, application->fadeLevel,
                                           pictureBitmap, &read, frame);
    hasViewBlock = read.present ? 1 : 0;
    viewOption1 = read.xlog;
    viewOption2 = read.ylog;
    return error;
}

// While a movie plays or is plotted on, the frame reached; otherwise the
// one last shown over the sheet's rows.
int PicturePlotGraphModuleWindow::FrameOnScreen() const {
    if (!application || !application->isMovie) return -1;
    if (application->mode == 1 || application->mode == 3) return frameIndex;
    // A plot past the last row leaves the count of rows here while the
    // screen keeps the last frame; read as it stands, the frame after the
    // last could not be read and a resize dropped the movie from the graph.
    const int frame = std::max(shownFrame, 0);
    return frame > 0 && frame >= application->rowLimit ? application->rowLimit - 1 : frame;
}

int PicturePlotGraphModuleWindow::OpenPictureFile(int fade, bool adoptView) {
    if (!application) return 0;
    application->fadeLevel = fade;
    int frame = -1;
    if (application->isMovie) {
        if (application->mode == 1 || application->mode == 3) {
            frame = frameIndex;
        } else {
            frame = application->shownFrame;
            if (frame > 0 && frame >= application->rowLimit) --frame;
            shownFrame = frame;
        }
    }
    viewwindowdata read;
    const int error = ReadFrame(frame, read);
    if (error) {
        viewOption1 = viewOption2 = 0;
        if (KitScreen* s = Screen()) s->DestroyBitmap(pictureBitmap);
        else delete pictureBitmap;
        pictureBitmap = nullptr;
        return error;
    }
    if (!adoptView) {
        Resize(fullRect);
        viewOption1 = viewOption2 = 0;
        return 0;
    }
    // Either option flag asks for the initial view; so does a picture that
    // stored no view at all.
    if (viewOption1 || viewOption2 || !hasViewBlock) {
        QuickZoom(viewWindow, kPresetInitial);
        InitRangeSub(viewWindow);
        YViewWindowWiden_(viewWindow, 0, 0, 0);
    } else {
        // In the resizable window the picture fills the graph area and its
        // view is fitted to this screen.
        if (IsResizeableMode() && pictureBitmap && pictureBitmap->width > 0 && pictureBitmap->height > 0) {
            FitPictureViewToScreen(read, *pictureBitmap, fullHeight != 0);
            StretchPictureToGraphArea(pictureBitmap);
        }
        obcd* v = &viewWindow.xmin;
        for (int i = 0; i < 11; ++i) v[i] = read.values[i];
        // The y range centred on the stored one, k dots each way.
        const int k = ((KIT_VIRTUAL_YSIZE - 107) / 2 - 1) / 2;
        obcd mid = viewWindow.ymax, two, kk, lo, hi, half;
        Cal_add_OBC(&mid, &viewWindow.ymin);
        Cal_round_OBC(&mid);
        Cal_longto_OBC(2, &two);
        Cal_div_OBC(&mid, &two);
        Cal_longto_OBC(k, &kk);
        half = viewWindow.ydot;
        Cal_mul_OBC(&half, &kk);
        lo = mid;
        Cal_sub_OBC(&lo, &half);
        Cal_round_OBC(&lo);
        hi = mid;
        Cal_add_OBC(&hi, &half);
        Cal_round_OBC(&hi);
        viewWindow.ymin = lo;
        viewWindow.ymax = hi;
    }
    if (fullHeight) YViewWindowWiden2(viewWindow, 0, 0, 1);
    if (geomWindow) geomWindow->Zoom(ViewRegion(viewWindow));
    viewOption1 = viewOption2 = 0;
    return 0;
}

void PicturePlotGraphModuleWindow::PointDescriptionAtRows(int first, int last) {
    if (!application) return;
    if (!description) description = PSpreadsheetGraphDescription(new SpreadsheetGraphDescription(SpreadsheetGraphLocation()));
    SpreadsheetGraphDescription& d = *description.Get();
    const QDCellRange rows(first, 1, last, 2);
    d.graphType = 4;
    d.location.selection.range = rows;
    d.location.dataRange = rows;
    d.location.firstBlock = rows;
    d.location.secondBlock = rows;
}

// ---- one play step -----------------------------------------------------------------------

int PicturePlotGraphModuleWindow::OnPlayQ2K() {
    hasViewBlock = 1;
    if (!application) return 0;
    const bool automatic = application->mode == 1 && !manualPlay;
    auto broken = [&] {
        if (!BreakCheck()) return false;
        ErrWin(kPlayBreak, 0);
        if (automatic) {
            playRepeats = 0;
            PostToSelf(this, kPlayStop);
        }
        return true;
    };
    if (broken()) return 0;
    // Without a picture there is nothing to show.
    if (!application->picturePath) return 0;

    KitDrawBracket bracket(this);
    const bool onFrames = application->isMovie && (application->mode == 1 || application->mode == 3);
    int frame = -1;
    if (application->isMovie) {
        if (onFrames) {
            frame = frameIndex;
        } else {
            frame = application->shownFrame;
            if (frame > 0 && frame >= application->rowLimit) --frame;
            shownFrame = frame;
        }
    }
    const int error = ReadFrame(frame);
    viewOption1 = viewOption2 = 0;
    if (error) {
        // A frame that cannot be read (a file renamed or damaged) ends play
        // with its error; the points already placed stay as they are.
        if (KitScreen* s = Screen()) s->DestroyBitmap(pictureBitmap);
        else delete pictureBitmap;
        pictureBitmap = nullptr;
        bracket.End();
        playRepeats = 0;
        ErrWin(error, 0);
        if (application->mode == 1 || application->mode == 3) OnEsc(false);
        return 0;
    }
    if (onFrames) {
        if (broken()) return 0;
        PointDescriptionAtRows(frameIndex + 1, frameIndex + 1);
        LoadGraph(*description.Get(), true, false, false, true);
        if (broken()) return 0;
    }
    if (geomWindow && geomWindow->worldWindow) geomWindow->worldWindow->redrawRequested = 0;
    Resize(fullRect);
    Draw();
    CalcBusyDispON();
    if (geomWindow) geomWindow->Zoom(ViewRegion(viewWindow));
    if (geomWindow && geomWindow->worldWindow) geomWindow->worldWindow->redrawRequested = 0;
    bracket.End();

    if (broken()) return 0;
    if (!automatic) return 0;
    ++frameIndex;
    const long long start = PlayClock()();
    while (PlayClock()() - start <= kPlayFrameMillis)
        if (broken()) return 0;
    if (frameIndex < application->pictureCount) {
        PostToSelf(this, kPlayStep);
        return 0;
    }
    frameIndex = 0;
    if (++playRepeats < kPlayPasses) {
        PostToSelf(this, kPlayStep);
        return 0;
    }
    playRepeats = 0;
    CalcBusyDispOFF();
    PostToSelf(this, kPlayStop);
    return 0;
}

void PicturePlotGraphModuleWindow::OnPlayStepMessage() {
    CloseEvent(0, false, false);
    if (frameIndex == -1) frameIndex = 0;
    else if (IsVisible()) SetViewWindow();
    OnPlayQ2K();
}

// ---- starting and leaving ----------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnPlayCommand(bool manual) {
    if (!application) return;
    if (manual) SetSelectMode(true);
    DestroySliderBar(true);
    DropUndoAndKeypad();
    RemoveUI();
    manualPlay = manual ? 1 : 0;
    application->mode = 1;
    frameIndex = 0;
    playRepeats = 0;
    if (mainFrame) mainFrame->HideSecondWindow();
    if (KitScreen* s = Screen()) s->Invalidate(KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE),
                                                       static_cast<short>(KIT_VIRTUAL_YSIZE)));
    if (mainFrame) mainFrame->Draw();
    MenuRedraw();
    PostToSelf(this, kPlayStep);
}

void PicturePlotGraphModuleWindow::OnEditPlotAnimation() {
    if (!application) return;
    {
        KitDrawBracket bracket(this);
        DestroySliderBar(true);
        SliderClose(true);
        OnClear();
        DropUndoAndKeypad();
        RemoveUI();
        application->mode = 3;
        frameIndex = 0;
        if (mainFrame) {
            mainFrame->HideSecondWindow();
            mainFrame->Draw();
        }
        MenuRedraw();
        SetSelectMode(true);
    }
    SetLockedButton(0);
    PostToSelf(this, kPlayStep);
}

// Play and plotting on the movie leave nothing to undo, and the movie
// takes the whole screen.
void PicturePlotGraphModuleWindow::DropUndoAndKeypad() {
    if (!mainFrame) return;
    if (mainFrame->UndoWindow() == this) mainFrame->SetUndoThing(nullptr);
    if (mainFrame->KeypadOn()) mainFrame->HideKeypad();
}

void PicturePlotGraphModuleWindow::OnPreviousFrame() {
    if (frameIndex <= 0) return;
    --frameIndex;
    PostToSelf(this, kPlayStep);
}

void PicturePlotGraphModuleWindow::OnNextFrame() {
    if (!application) return;
    ++frameIndex;
    if (frameIndex < application->pictureCount) {
        PostToSelf(this, kPlayStep);
        return;
    }
    if (application->mode == 3) ErrorWindow(GetLangText(kPlayStatusTitle), GetLangText(kPlayFinished), false);
    PostToSelf(this, kPlayStop);
    if (application->mode == 3) {
        const int last = application->GetMaxCellRowOr() - 1;
        shownFrame = application->shownFrame = last < 0 ? 0 : last;
    }
}

void PicturePlotGraphModuleWindow::OnNextFrameKey() {
    if (!application || frameIndex + 1 >= application->pictureCount) return;
    ++frameIndex;
    PostToSelf(this, kPlayStep);
}

void PicturePlotGraphModuleWindow::OnStop() {
    if (application) OnEsc(false);
}

void PicturePlotGraphModuleWindow::OnEsc(bool keepObjects) {
    if (!application) return;
    const unsigned char breakState = BreakCheckDisableSetAndState(1);
    {
        KitDrawBracket bracket(this);
        RemoveUI();
        application->mode = 0;
        MenuRedraw();
        SetSelectMode(true);
        SetLockedButton(0);
        PointDescriptionAtRows(1, application->rowLimit);
        LoadGraph(*description.Get(), true, false, false, keepObjects);
        frameIndex = 0;
        if (application->isMovie) {
            shownFrame = application->GetMaxCellRowOr();
            hasViewBlock = 1;
            if (shownFrame > 0 && shownFrame >= application->rowLimit) --shownFrame;
            if (ReadFrame(shownFrame) != 0) {
                if (KitScreen* s = Screen()) s->DestroyBitmap(pictureBitmap);
                else delete pictureBitmap;
                pictureBitmap = nullptr;
            }
            Resize(fullRect);
            viewOption1 = viewOption2 = 0;
            Draw();
        }
        if (geomWindow) geomWindow->Zoom(ViewRegion(viewWindow));
    }
    BreakCheckDisableSetAndState(breakState);
}

// ---- the plot command --------------------------------------------------------------------

bool PicturePlotGraphModuleWindow::OnPlotButton() {
    if (!application) {
        ErrorWindow(GetLangText(kPlayErrorTitle), GetLangText(kPlayNoSheet), false);
        SetLockedButton(0);
        return false;
    }
    // Taps now write points: a slider redrawing curves would fight them.
    SliderClose(true);
    shownFrame = application->GetMaxCellRowOr();
    if (application->mode != 3 && shownFrame >= application->rowLimit) {
        ErrorWindow(GetLangText(kPlayErrorTitle), GetLangText(kPlayNoMorePlots), false);
        SetLockedButton(0);
        return false;
    }
    CloseEvent(0, false, false);
    {
        KitDrawBracket bracket(this);
        ClearSelection();
        OnClear();
    }
    if (geomWindow) geomWindow->SetMode(new PicturePlotGraphPlotMode(this));
    SetLockedButton(1);
    return true;
}

// ---- clearing ----------------------------------------------------------------------------

int PicturePlotGraphModuleWindow::ClearPlotData(int how) {
    if (!application) return 0;
    QDSpreadSheetDocument* sheet = application->Document();
    if (!sheet) return 0;
    {
        KitDrawBracket bracket(this);
        CalcBusyDispON();
        if (how == 3) sheet->Fill(QDCellRange(1, 1, application->rowLimit, 2), QDString(""));
        else sheet->Destroy();
        sheet->Validate();
        if (mainFrame) mainFrame->Draw();
        OnDataChanged();
    }
    application->SetTColumnData();
    return 0;
}

// Clear All from the graph, and the sheet's New handed over to it: the
// plotted data go; after New also the picture, the view, the style and the
// graph functions py1..py5.
void PicturePlotGraphModuleWindow::OnClearAll(const KitMessage& m) {
    if (!application) return;
    PicturePlotModuleWindow* app = application;
    const bool movie = app->isMovie != 0;
    const int kind = app->newFileMark ? 4 : 3;
    if (m.data != kClearWithoutAsking && !app->OverwriteIsOK(kind)) {
        app->newFileMark = false;
        FullRedraw();
    } else {
        KitDrawBracket bracket(this);
        OnClear();
        ClearPlotData(kind);
        CloseEvent(0, false, false);
        if (app->newFileMark) {
            DestroyPicture();
            BMCSDeleteVariable("system", "PICT_FLD");
            BMCSDeleteVariable("system", "PICT_FIL");
            app->InitValue(true);
            app->rowLimit = 50;
            ResetPlotColor(kResetPlotColour);
            app->SetTColumnData();
            app->plotColour = kResetPlotColour;
            viewWindow = app->viewWindow;
            fullHeight = IsFullHeight(fullRect) ? 1 : 0;
            if (fullHeight) YViewWindowWiden2(viewWindow, 0, 0, 0);
            if (geomWindow) geomWindow->graphStyle = app->graphStyle;
            if (PPCalcGraph* g = GetCalcGraph()) g->SetFlag(kLabelledAxes, false);
            SetGeometrySETUP_FLAG(5, 2);
            if (geomWindow) geomWindow->Zoom(ViewRegion(viewWindow));
            app->newFileMark = false;
            for (int n = 1; n <= 5; ++n) DeleteMCSGraphPy(n);
            if (QDSpreadSheetDocument* sheet = app->Document()) sheet->modified = false;
            if (movie) {
                // The sheet shows the x-y graph of the new, picture-less sheet.
                KitMessage show(kSheetSwitchGraph, app, this, 0);
                if (KitMessageQueue* q = MessageQueue()) q->Push(&show);
            }
        } else {
            ResetPlotColor(kResetPlotColour);
        }
        Draw();
        bracket.End();
        shownFrame = furthestFrame = 0;
        if (mainFrame && mainFrame->UndoWindow() == this) mainFrame->SetUndoThing(nullptr);
    }
    if (lockedTool == 2) SetLockedButton(0);
}
