// The module window (type 204) in which 2D graphs are shown: it owns the
// draw engine, the bitmap window into which the engine draws and the entry
// line along its bottom edge. What the drawing passes read and set on it
// (full-height flag, prompts, leading-cursor slot, statistics and
// derivative flags) lives in its base, GraphWindowState, beside the engine.
// Every interaction ends in CloseEvent, which returns the window to its
// resting mode.
#pragma once

#include <optional>

#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/shared/Q2dFormat.h"
#include "core/QDString.h"
#include "core/storage/StorageString.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitRect.h"

class GraphStatusBar;
class KitMenuButton;
class QDMainFrame;
struct obcd;

class GraphWindow : public GraphWindowState {
public:
    // The entry line along the bottom edge is this many rows high.
    static constexpr short kEntryLineHeight = 23;
    static constexpr unsigned short kEntryLineId = 2600;

    GraphWindow(KitRect rect, QDMainFrame* frame, bool statisticsOnly);
    ~GraphWindow() override;

    void Resize(KitRect r) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    // The functions changed while another window had the keys: the drawing
    // is repeated now, as on getting the focus, so that no graph or result
    // stays beside a function it was not worked out from.
    void RedrawChangedFunctions();
    KitStatusBar* CreateStatusBar() override;
    // Commands, keys and toolkit messages (GraphWindowCommands.cpp): 0 when
    // handled, 1 when a drawing command failed and cleared the graph.
    unsigned short Message(const KitMessage& m) override;
    // The mode the window rests in between interactions: idle for a
    // statistics graph, waiting to pan otherwise.
    int RestingMode() const { return IsStatGraph() ? 0 : 1; }
    // Menu bar, toolbar and the menu's enabling rules (GraphWindowMenu.cpp).
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddUI() override;
    // Re-evaluates the menu after the draw list changed.
    void UpdateMenu() override;
    // Enables the item of menu with message text when some drawn item has a
    // kind bit of a and none of b (two items for the intersection items).
    void UpdateMenuSub(unsigned a, unsigned b, KitMenuButton* menu, int text);
    virtual void UpdateStatus();
    // Redraws the marks and labels of the found points
    // (GraphWindowPrompts.cpp).
    void DrawIntersection() override;
    // Full height: the window is at least (H - 107) / 2 + 69 rows high.
    static int FullHeightFor(const KitRect& r);

    // Ends the interaction that runs: pops the cursors and overlays, clears
    // the marker layers, drops a temporary 31st/32nd item and returns to the
    // resting mode. redraw draws the window afterwards; clearDisplays also
    // removes the coordinate box and the formula; hideSlider hides the
    // Dynamic Graph slider. Answers 0, or the error of an invalid stored
    // view window.
    int CloseEvent(int redraw, bool clearDisplays, bool hideSlider, bool keepPanToggle);
    // Loads the background picture named by the system variables at the
    // first show; 0 or the error.
    int SetBackground();
    void ClearEditBox();
    QDString EntryText() const;
    // The zoom factors (system reals E4 24 and E4 25), 2 for each that
    // cannot be read.
    static void GetZoomFactors(obcd& x, obcd& y);
    // The Dynamic Graph slider window and the Fade I/O bar come with their
    // commands; until then there is none and these only keep their rules.
    void SliderClose(bool refocus);
    void DestroySliderBar();
    void HideSliderWindow(bool hide);
    void ShowSliderWindow(bool) {}
    // Dynamic Graph (GraphWindowSlider.cpp): opens the slider window, takes
    // its messages (closed, own animation, restore) and, in slider mode, the
    // window's keys. RedrawForSlider draws the functions again; 0 or the
    // error, after which the graph is cleared.
    // keepOpen: a slider window already open stays (the draw command).
    unsigned short DynamicGraph(bool keepOpen = false);
    bool SliderMessage(const KitMessage& m, unsigned short* answer);
    unsigned short SliderKey(const KitMessage& m);
    // Brings a minimised slider window back over the graph (the status
    // bar's slider field).
    void RestoreSlider();
    int RedrawForSlider();
    // The slider window was open when last written: drawing opens it again.
    static bool SliderReopens();
    GraphStatusBar* Bar() const;
    // The drop step: text dragged onto the window from another application
    // is drawn as a graph (a conic is refused until conics land). 0 when
    // drawn.
    int DropText(const QDString& text);
    // A dropped conic drawn over the graph (GraphConics.cpp): 0, 1 when it
    // could not be converted, or the redraw's error.
    int DropConics(const QDString& text);

    // Set by every constructor and cleared at the first show: until then a
    // resize never makes the window full-height.
    static int gb_bFirstTime;
    // The draw command (Graph&Table's 3097, the conics' 3098) whose drawing
    // the graph window of the run that ended last showed, 0 for none; read
    // and forgotten by the next start of the application, which draws it
    // again when the run only lays the application out anew.
    static unsigned short TakeDrawnAtQuit();
    // The G-Solve point the window showed at that quit is shown again after
    // the next drawing (keep), or forgotten.
    static void KeepSolveForNextDraw(bool keep);
    // A G-Solve point is shown that a new layout can show again (not an
    // integral's bounds being picked).
    bool SolveShownToKeep() const;
    // A trace (Analysis > Trace) is shown that a new layout can show again.
    bool TraceShownToKeep() const;

    int firstShowPending = 1;
    KitThing* formulaPrompt = nullptr;
    KitThing* formulaPrompt2 = nullptr;
    int menuUpdates = 0;
    // Options: the Box and Pan commands show their prompt; the interaction
    // ends before zoom in, before zoom out, and before pan-zoom, sketch and
    // ReDraw.
    unsigned char showBoxPrompt = 1;
    unsigned char showPanPrompt = 1;
    unsigned char closeBeforeZoomIn = 1;
    unsigned char closeBeforeZoomOut = 1;
    unsigned char closeAfterPanZoom = 1;
    unsigned char backgroundPresent = 0;
    int fadeLevel = 0;
    // The background picture (GraphWindowPicture.cpp): its device path, the
    // view window and log flags its file carried, and the Fade I/O bar.
    StorageChar backgroundPath[530] = {};
    viewwindowdata pictureView;
    KitThing* fadeSlider = nullptr;
    short savedToolbarPane = -1;
    // Clears the background everywhere: window fields, bitmap and the
    // variables naming it ("SLDR_VAR" stays).
    void DeleteBackground();
    void SetBackgroundFilepath(const QDString& folder, const QDString& name);
    // Reloads the registered background with a fade level; 0 or the error.
    int OpenPictureFile(int fade);
    // The whole screen was resized; a sideways turn's redraw is still due.
    unsigned char screenResized = 0;
    unsigned char sidewaysPending = 0;
    // The redraw due fills the layers of a new size: a G-Solve point shown
    // stays, on its place in the new layout.
    unsigned char redrawForLayout = 0;
    // The first layout has not run its full step yet.
    unsigned char layoutPending = 1;
    // The next focus gained does not post a redraw.
    unsigned char suppressFocusRedraw = 0;
    // The redraw due follows functions changed in the editor beside, which
    // has the keys: a graph with nothing left checked is cleared without
    // the error a Draw of the user's shows.
    unsigned char redrawForEditor = 0;
    // The functions changed while the keypad hid this window: the redraw
    // is due when it shows again.
    unsigned char redrawWhenShown = 0;
    // The text of the Text sketch command, while it is asked for.
    char* sketchText = nullptr;
    unsigned char sliderShown = 0;
    // Set while the window is being destroyed.
    unsigned char destroying = 0;

    // Prompts over the graph (GraphWindowPrompts.cpp): the command's name
    // and a second prompt, and the labelled value pairs of programs.
    void AddPrompt(const char* text);
    void AddPrompt2(const char* text);
    int SetTopPrompts(const obcd& value1, const obcd& value2, const char* label1, const char* label2);
    int SetBottomPrompts(const obcd& value1, const obcd& value2, const char* label1, const char* label2);
    // Removes the labelled value pairs (and the command's name, which
    // shares the top right place), as a new drawing starts.
    void ClearValuePrompts();
    // Removes the command's name and the second prompt, as a command ends.
    void RemoveNamePrompts();
    // A label box w by h placed next to the point where it covers least:
    // its offset from the point.
    int GetBestPosition(obcd* x, obcd* y, int* dx, int* dy, unsigned short w, unsigned short h, bool sizeGiven);
    // Drawn pixels in the box, or 0xFFFFFFFF when it leaves the plot area.
    unsigned GetAreaColor(int x0, int x1, int y0, int y1);
    bool IsInGraphWindow(int x0, int x1, int y0, int y1);
    void DispIntersectionVariable(obcd* x, obcd* y, unsigned short colour, bool best);
    KitThing* topRightPrompt = nullptr;
    KitThing* topLeftPrompt = nullptr;
    KitThing* bottomLeftPrompt = nullptr;
    KitThing* bottomRightPrompt = nullptr;
    KitThing* secondPrompt = nullptr;

    // G-Solve once the graph is chosen, and its keys (GraphWindowGSolve.cpp).
    void GSolveStart();
    void GSolveKey(const KitMessage& m);
    // Inverse once its graph is chosen: drawn, then the command ends
    // unless its equation waits for EXE.
    void InverseChosen();

    // Pointer and key input (GraphWindowInput.cpp).
    unsigned short OnMouse(const KitMessage& m);
    // The statistics graphs of the "STATSYS" settings drawn at once (0, 1
    // when nothing could be drawn, or the drawing's answer).
    unsigned short StatDrawFromSettings(unsigned short code);
    bool IsDoPanMove() const;
    void DrawCross(KitPoint p);
    bool CheckPenDragPoint(const KitPoint& p, int column, int row);
    // One cell of the hook table: every handler does nothing and answers 1
    // (the normal handling runs).
    using PenHook = int (GraphWindow::*)(int mode, unsigned short type, const KitMessage& m);
    // The pointer messages the hook handlers are named after.
    enum : unsigned short { PointMove = MsgPointerMove, LbtnDown = MsgPointerDown, RbtnDown = MsgAltPointerDown,
                            RbtnUp = MsgAltPointerUp, PointMove2 = MsgAltPointerMove };
    static constexpr int kHookModes = 41;
    static constexpr int kHookTypes = 79;
    static PenHook hookTable[kHookModes][kHookTypes];
    int StateNop(int, unsigned short, const KitMessage&) { return 1; }
    int PanWait_PointMove(int, unsigned short, const KitMessage&) { return 1; }
    int PanWait_LbtnDown(int, unsigned short, const KitMessage&) { return 1; }
    int PanWait_RbtnDown(int, unsigned short, const KitMessage&) { return 1; }
    int PanWait_PointMove2(int, unsigned short, const KitMessage&) { return 1; }
    int PanMove_PointMove(int, unsigned short, const KitMessage&) { return 1; }
    int PanMove_LbtnDown(int, unsigned short, const KitMessage&) { return 1; }
    int PanMove_RbtnDown(int, unsigned short, const KitMessage&) { return 1; }
    int PanMove_PointMove2(int, unsigned short, const KitMessage&) { return 1; }
    int Pinch_PointMove(int, unsigned short, const KitMessage&) { return 1; }
    int Pinch_RbtnDown(int, unsigned short, const KitMessage&) { return 1; }
    int Pinch_RbtnUp(int, unsigned short, const KitMessage&) { return 1; }
    int Pinch_PointMove2(int, unsigned short, const KitMessage&) { return 1; }
    int tapMarkShown = 0;
    // Pointer events of the pan under way.
    int panEvents = 0;

    // The formula lines shown over the graph while an item is drawn: text
    // (display characters) and colour of the first and second line. They
    // stand in for the prompts until the window shows them itself.
    void AddPrompt_Shiki(const char* text, unsigned short colour);
    void AddPrompt_Shiki2(const char* text, unsigned short colour);
    void RemoveFormulaPrompts();
    QDString formulaLine[2];
    unsigned short formulaColour[2] = {};
    int formulaLines = 0;

private:
    // The steps the commands share (GraphWindowCommands.cpp).
    bool Command(unsigned short code, const KitMessage& m, unsigned short* answer);
    unsigned short CommonEnding();
    unsigned short Fail();
    // CloseEvent whose error is shown; false then.
    bool CloseAndCheck();
    unsigned short RunNow(unsigned short code, const KitMessage& like);
    void PushCommand(unsigned short code, KitThing* target);
    void RedrawWindow();
    // The G-Solve point kept for the next drawing, taken (at most once).
    static std::optional<GraphSolveKept> TakeKeptSolve();
    // The trace kept over a new layout goes on from its point, or ends.
    void ResumeTrace(const _COORD_& kept);
    void SketchStart();
    // The Sketch figures (GraphWindowSketch.cpp): a figure command's wait
    // for the pen, the figure's values typed into its dialog (key: the first
    // key typed), the preview at the pen and the figure drawn at its release.
    unsigned short SketchCommand(unsigned short code);
    void TypedFigure(unsigned short code, const KitMessage& m);
    void SketchPreview(KitPoint pen);
    void CompleteFigure(KitPoint pen);
    // Toolkit messages and keys (GraphWindowMessages.cpp); handled says
    // whether the answer is final.
    unsigned short ToolkitMessage(const KitMessage& m, bool* handled);
    unsigned short KeyMessage(const KitMessage& m);
    unsigned short SettingsChanged(unsigned short what);
    // Keys of a running mode; in the idle state the arrow keys pan.
    unsigned short OnKey(const KitMessage& m);
    // A key this window has handled, passed on to the frame and the windows
    // above (keyPassedOn is set meanwhile).
    unsigned short PassKeyOn(const KitMessage& m);
    unsigned char keyPassedOn = 0;
    // Modify, Dynamic Graph and the built-in functions (GraphWindowModify.cpp):
    // the commands (false for another code) and the keys of the two modify
    // modes.
    bool ModifyCommand(unsigned short code, unsigned short* answer);
    // Draw Shade (GraphWindowShade.cpp): false for another code.
    bool ShadeCommand(unsigned short code, unsigned short* answer);
    // Save, Open and Clear Picture and Fade I/O, and the fade bar's signals
    // (GraphWindowPicture.cpp): false for another message.
    bool PictureMessage(const KitMessage& m, unsigned short* answer);
    // Statistics and sequence drawing (GraphWindowStatSequence.cpp): false
    // for another code.
    bool StatSequenceCommand(unsigned short code, const KitMessage& m, unsigned short* answer);
    // The background removed by another application (no confirmation).
    void RemoveBackgroundPicture();
    unsigned short ModifyKey(const KitMessage& m);
};
