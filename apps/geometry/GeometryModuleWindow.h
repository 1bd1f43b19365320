// The geometry application's window (module type 206): the drawing view
// over one geometry document, its menus (File, Edit, View, Draw; what is
// not built yet is shown disabled), the pen tools that draw and select
// figures, the clipboard and drags between windows, the drawings kept as
// main-memory variables (File > New, Open, Save), and the last drawing
// kept between runs in "GSave".
#pragma once

#include <cstdint>
#include <vector>

#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDUndo.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/windows/SCWMode.h"
#include "apps/graphics/SRegion.h"
#include "toolkit/kit/KitSignal.h"

class CLinearMathObject;
class GMExpressionString;
class GeomWindow;
class GeometryDocument;
class GeometryView;
class KitBitmapButton;
class QDDragAndDropObject;
class QDDropDownButton;
class QDFloatSliderWindowMain;
class QDToggleButton;
class QDToolbarScroll;
class SCWMode;
class gmeasurement;
class gobject;
class gpoint;
struct obcd;
class s_vector;
class GeometrySelection;
class SimpleDataSet;
class animation;
class gbasic_circle;
class gline;
class gobject;
class ggraph;
class gpoint;
class gvector;
class QDReadFile;
class QDWriteFile;
class s_point;
class s_region;
class transform;
struct _color_item;

// The view-window dialog of three values (heading message, xmin, xmax and
// the centre height, changed only when it ends with 1002); the geometry
// dialogs' own is put here at load. Without one the command is cancelled.
using GeometryViewWindowRun = unsigned short (*)(int heading, SCReal& xmin, SCReal& xmax, SCReal& yc);
GeometryViewWindowRun& geometryViewWindowRun();

// It is also the undo item the main frame calls back: Undo swaps the drawing
// with the state saved before the last change.
class GeometryModuleWindow : public QDModuleWindow, public QDUndoThing {
public:
    static constexpr unsigned char kModuleType = 206;
    // Main-memory variables of drawings.
    static constexpr unsigned char kFileType = 84;
    // The longest folder\name path File > Save takes.
    static constexpr int kMaxPath = 18;
    // Command ids: a chosen menu item or toolbar button n sends message
    // type 128 + 16 n + 8 (the Grid items signal 11, the lock toggle 9 on
    // and 10 off, the measurement box 13 when its entry is confirmed).
    enum : unsigned short {
        CmdZoomIn = 900,
        CmdZoomOut = 901,
        CmdZoomBox = 902,
        CmdPan = 914,
        CmdCut = 1026,
        CmdCopy = 1027,
        CmdPaste = 1028,
        CmdDelete = 1029,
        CmdSelectAll = 1030,
        CmdNew = 1039,
        CmdOpen = 1040,
        CmdSave = 1041,
        CmdViewWindow = 1905,
        CmdClearAll = 1914,
        CmdToggleAxes = 2016,
        CmdClearConstraints = 2017,
        CmdMeasurementBox = 2018,
        CmdArc = 2027,
        CmdCircle = 2028,
        CmdShowAll = 2036,
        CmdExpression = 2037,
        CmdText = 2040,
        CmdLine = 2047,
        CmdPoint = 2048,
        CmdSegment = 2049,
        CmdVector = 2050,
        CmdRay = 2051,
        CmdLock = 2097,
        CmdShowName = 2098,
        CmdHideName = 2099,
        CmdNumberFormat = 2100,
        CmdPin = 2101,
        CmdThicker = 2102,
        CmdThinner = 2103,
        CmdUnpin = 2104,
        CmdHide = 2105,
        CmdSelectDeselect = 2112,
        CmdSelectCopy = 2113,
        CmdSelect = 2114,
        CmdToolbar = 2121,
        CmdViewDrawn = 2133,
        CmdZoomFit = 2134,
        CmdStyle = 2138,
        CmdToFront = 2139,
        CmdToBack = 2140,
        CmdAllText = 2141,
        CmdGridLine = 2142,
        CmdGridOn = 2143,
        CmdGridOff = 2144,
        CmdAttachedAngle = 2278,
        CmdSlider = 2299,
        CmdUndo = 3846,
    };
    // The signals of a command id.
    enum : unsigned char {
        SignalChosen = 8,
        SignalOn = 9,
        SignalOff = 10,
        SignalRadio = 11,
        SignalConfirmed = 13,
    };
    enum : int { kAnimationTimer = 1002, kSliderTimer = 1003 };
    enum : unsigned short { kActivateUndo = 3885 };

    // doc null: a new drawing of the window's own. lastState: the drawing
    // is restored from and kept in "GSave" between runs.
    GeometryModuleWindow(KitRect rect, QDMainFrame* frame, QDDocument* doc, bool lastState);
    ~GeometryModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnDataChanged() override;
    void OnAddToFrame() override;
    void OnRemoveFromFrame() override;
    void SetDocument(QDDocument* doc) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    virtual void OnNewDocument();

    GeometryDocument* Document() const;
    GeomWindow* View() const { return view; }
    GeometryView* ViewGraph() const;
    void SetViewParameters();
    // The drawing was mapped by t as a whole (the engine scaled it to a
    // locked length): the view follows, so the drawing keeps its place on
    // the screen, and the document keeps the new view region. Answers the
    // region's valid mark.
    int OnGeometryTransformed(const transform& t);
    void FullRedraw();
    void SaveStateForUndo();

    // ---- undo
    // The drawing as it was before the last change (again: as after it).
    void Undo() override;
    // No longer the frame's undo item: the present state is the one kept.
    void Release() override;
    // Offers Undo in the frame, showing this window first when it is not
    // the active one.
    void ActivateUndo() override;
    // ActivateUndo once the running message is done (message 3885).
    void PushActivateUndo();

    // ---- the list of a measurement over the animation
    // The selection's value at every step of one run from the start, named
    // by its title; the animated points are put back after.
    void GetScalarDataSet(animation* a, GeometrySelection* selection, SimpleDataSet& set);
    // The same for a vector: x into xs (named "x"), y into ys ("y").
    void GetVectorDataSet(animation* a, GeometrySelection* selection, SimpleDataSet& xs, SimpleDataSet& ys);
    // The selected measurement sampled over the animation into the data
    // table beside this window: the open one, or a new one.
    void DoList();

    // ---- files
    void Save(QDWriteFile& file);
    void RegisterFactories(QDReadFile& file);
    // Adopts only a document read whole; on an error the drawing stays.
    void Open(QDReadFile& file);
    // 0, or the file's error code.
    int SaveLast();
    void OpenLast();
    void OnSave();
    void OnOpen();
    // The error number of a File > Save target: 39 for a path over 18
    // characters, else what the name check answers (0: fine).
    static int CheckSavePath(const QDString& folder, const QDString& name);
    // The warning File > Open shows before reading a variable of that size
    // with that much main memory free: 2777 when it does not fit, 2778
    // when less than 2048 bytes would stay free, else 0 (no warning).
    static int OpenMemoryWarning(uint32_t freeBytes, int fileSize);

    // ---- dispatch
    // Sends this window the chosen-signal message of control n, as if n
    // had been chosen (type 16 n + 136, the window's id as data).
    void DoClick(unsigned short n);
    // The command id a message type names: (type - 136) / 16, in unsigned
    // 16-bit arithmetic.
    static unsigned short CommandOf(unsigned short type) {
        return static_cast<unsigned short>(static_cast<unsigned short>(type - 136) / 16);
    }
    void ClearStatus() { ClearStatusBar(); }
    // The measurement box gives the focus back to the window; else a focus
    // the window does not have will keep its state when it comes.
    void ClaimFocus();
    // Before a drawing tool: no animation, nothing selected, the slider
    // window closed.
    void PrepareDrawing();
    // The view's region is the document's view window.
    void KeepViewRegion();
    // The view takes mode m as its current one.
    void InstallMode(SCWMode* m);
    void ReturnToSelection() { SetSelectMode(returnMode); }

    // ---- menus and toolbar
    KitThing* CreateUIWindow() override;
    void AddUI() override;
    // Shows and locks the mode button that holds the id (0: nothing).
    void LockButton(unsigned short id);
    void LockButton(QDDropDownButton* button, unsigned short index);
    bool LookupButtonIndex(QDDropDownButton* button, unsigned short id);
    virtual QDDropDownButton* CreateGeometryModeButton(KitRect& r);
    virtual QDDropDownButton* CreateDrawModeButton(KitRect& r);
    virtual QDDropDownButton* CreateConstructionModeButton(KitRect& r);
    virtual QDDropDownButton* CreateSpecialFiguresModeButton(KitRect& r);
    // The Grid dot on the document's grid setting; with apply the view
    // takes the setting too.
    void SetViewGridButton(bool apply);
    void Idc_View_Grid_On(bool apply);
    void Idc_View_Grid_Off(bool apply);
    void Idc_View_Grid_Line(bool apply);
    // A Grid menu command: grid setting 1 on, 2 off, 3 lines.
    void OnGridCommand(int setting);
    void Menu_Grid_OnOff(int setting);
    void FlagSetGrid(int setting);
    // The style button and View > Toggle Axes.
    void OnToggleAxes();
    void UpdateMenu();
    void UpdatePropertiesMenu();
    void UpdateMeasurementMenu(QDDropDownButton* button);
    int GetPinUserCount(bool selectedOnly);
    int GetNumberFormatUserCount(bool selectedOnly);
    int GetNameUserCount(bool selectedOnly);
    int GetThickerUserCount(bool selectedOnly);
    int GetTextMeasurementCount();
    int GetObjectCount();
    int GetSelectedCount();
    bool GetisAllHidden();
    bool GetDisplayFormat(int& format, int& digits);
    void OnNumberFormat();
    void SetDefaultToolbar();
    void SetDefaultGraphState();
    PSCMode GetCurrentMode();

    // ---- view, drawing order and undo
    void OnZoomIn();
    void OnZoomOut();
    void OnViewWindow();
    // The view shows xmin..xmax about the centre height yc, keeping the
    // shape of the old region; a change that overflows the screen's
    // coordinates is taken back (but for -5..5). Unchanged values
    // (the shown ones) do nothing.
    void ApplyViewWindow(const s_region& old, SCReal xmin, SCReal xmax, const SCReal& yc, const SCReal& shownXmin,
                         const SCReal& shownXmax, const SCReal& shownYc);
    // Zoom Out gives up after this many steps.
    static constexpr int kZoomOutSteps = 1000;
    void ToSurface();
    void ToBack();
    void AllText();
    void LineShift(bool toFront);
    void TextSurface();
    void CleanBeforeDraw();

    // ---- snapping, picking and the status bar
    void HighlightSnapEntities(QDPoint pen);
    void UnhighlightSnapEntities();
    void ForgetVanishedSnapTargets();
    bool HighlightSelectEntity(QDPoint pen, bool select, gobject*& found);
    void UpdateStatusBar(QDPoint pen);
    void UpdateStatusOnMove(int dx, int dy);
    QDRect ScreenPickBox(const QDPoint& screen) const;
    QDRect ScreenPickBox(const s_point& world) const;
    void MoveSelectedEntities(const QDPoint& from, const QDPoint& to);
    void MovePinnedEntities(int dx, int dy);
    void CopySelectedEntities(int dx, int dy);
    void PinSelection(bool pin, bool all);
    void SetSelectMode(unsigned short id);
    // Back to the select mode one-shot tools return to.
    void SetSelectMode() { SetSelectMode(returnMode); }
    void SetSnapStyle(unsigned kinds);
    void InvertScreen();
    bool GeoIsSelectState() const { return true; }
    // The text of status field 1.
    void SetStatusText(const QDString& text);
    void SetStatusMessage(int message);
    // A pixel offset of the view as a world displacement.
    s_vector PixelsToWorld(int dx, int dy) const;

    // ---- the measurement box and new annotations
    void UpdateEditDisplay(bool report);
    void UpdateMeasureButton();
    void SetMeasureSelectButton(QDDropDownButton* button);
    void UpdateMeasurementButtons();
    void RemoveMeasurementButtons();
    void ClearEditExpressionMode();
    void UpdateMeasurementFocus();
    void UnselectAll();
    void UpdateStatusFromSelection();
    void ClearStatusBar();
    s_point GetInitialAnnotationPosition();
    QDString GetInitialMeasurementName(unsigned short kind);
    bool CreateMeasurement(unsigned short kind, bool menuId, const s_point& position);
    bool CreateMeasurement(unsigned short kind, bool menuId);
    gmeasurement* CreateAttachedAngle(const s_point& position);
    bool CreateAnnotation() { return CreateAnnotation2D(); }
    bool CreateAnnotation2D();
    unsigned short AnnotationDialog(CLinearMathObject& object);
    bool CreateExpression();
    unsigned short GetUserInput(int title, int prompt, obcd& value, obcd* minimum, obcd* maximum);
    unsigned short GetUserInput(int title, int prompt, QDString& text);
    int GetSides();
    // The measurement box was confirmed: its text locks the selection.
    void OnMeasurementBoxConfirmed();
    void OnLockToggled(bool on);
    // The current typed selection of the document, or null.
    GeometrySelection* CurrentSelection() const;

    // ---- drawing modes
    void OnLineTypePoint();
    void OnLineTypeSegment();
    void OnLineTypeInfinite();
    void OnLineTypeVector();
    void OnLineTypeRay();
    void OnCurveTypeCircle();
    // Screen points of the view (relative to its client area) to the world.
    s_point ToWorld(QDPoint p) const;
    // The point the pen gives (an existing one under it, or a new one);
    // finish: redraw and offer Undo, else the caller goes on building.
    gpoint* CreatePoint(QDPoint pen, bool finish = true);
    // kind: 6 line, 10 segment, 11 ray, 13 vector; the figure, the one
    // point both positions gave, or null.
    gobject* CreateLine(QDPoint first, QDPoint second, int kind);
    // The circle about the pen's first point through its second.
    void CreateCircle(QDPoint centre, QDPoint p);
    // The arc about the centre from the second position towards the third.
    virtual void CreateArc(QDPoint centre, QDPoint from, QDPoint towards);
    // These take world positions: the ellipse by its centre, the end of
    // its major axis and a point of its minor axis; the central conic of
    // kind 0 ellipse, 1 hyperbola (two foci and a point) or 2 parabola
    // (two points of its directrix and the focus).
    virtual void CreateEllipse(const s_point& centre, const s_point& axis, const s_point& third);
    virtual void CreateCentralConic(const s_point& a, const s_point& b, const s_point& c, int kind);
    // The tangent of a picked curve where the pen is, or at a point.
    void CreateCurveTangent(gobject* curve, QDPoint pen);
    void CreateCurveTangent(gobject* curve, gpoint* point);

    // ---- animation, sliders, clipboard, locks and styles (the pen
    // tools' file, GeometryToolCommands.cpp)
    void StopAnimation();
    void SliderClose();
    virtual void OnClear();
    void ModifyUIForAnimation();
    void UpdateSliderFromAnimation();
    void StepAnimation();
    void StepSliderModifyAnimation();
    void ModifySlider(bool fromAnimation);
    void SetSliderToDocument(bool hasSource);
    bool SliderWindowAnimating() const;
    // The slider's own animation stops when it runs (whenDone: also once
    // its count has run out while the slider window still animates).
    void StopSliderAnimation(bool whenDone = false);
    // A new selection mode of the view for the id (2112: select and
    // deselect), and the mode that waits for a drop.
    SCWMode* NewSelectMode(unsigned short id);
    SCWMode* NewDropWaitMode();
    void CheckEditExpressionMode();
    void DoLock(const QDString& text, bool saveUndo);
    void SetCongruenceEditColor();
    void OnMeasurementSelectionChanged(unsigned short displayType);
    void AddMeasurementButtons();
    void RefreshMeasurementButtons();
    void AddAnimationUI();
    void RemoveAnimationUI();

    // ---- the clipboard and drags between windows
    // (GeometryWindowClipboard.cpp)
    // Copy: the selection with what it needs becomes the frame's clipboard.
    void OnCopy();
    void OnCut();
    // The selection and what depends on it go, undoably.
    void OnDelete();
    // The clipboard's item, shifted a grid step (10 pixels without the
    // grid) right and down, and selected.
    void OnPaste();
    // The selection as the item a drag out of the view carries: the
    // drawing's own objects, with a hot link when one object is selected.
    void GetSelection(QDDragAndDropObject* transfer);
    // Something is being dragged that could be dropped here.
    bool HaveDrop();
    // The dragged item dropped at the pen: true when it became a linked
    // figure or a measurement, false when it was pasted or nothing came.
    bool DoDrop(QDPoint pen);
    // The selection's box on the view (7 x 7 for a point), or the whole
    // view without a selection.
    QDRect GetSelectionRect();
    void OnDragMode(bool copy);
    // Fills or empties the selected figure, undoably: a polygon by filing
    // or taking out its own object, an arc by the polygon of its centre and
    // ends, a circle or ellipse by its shaded flag.
    void TogglePolygonFromSelection();

    // ---- constructions from the selection, and intersections
    // Each reads the selected objects; a selection the construction does
    // not take makes nothing and answers false. Every one ends back in the
    // selection mode.
    bool CreatePerpendicularBisector();
    bool CreateAngleBisector();
    bool CreateMidpoint();
    // A line through the selected point at angle (radians) to the selected
    // linear object: 0 parallel, pi/2 perpendicular.
    bool CreateLineAtAngle(SCReal angle);
    bool CreatePointAtIntersection();
    // The meeting points, tied to both figures. Curves that do not meet
    // still get their points (near where they come closest); the engine
    // decides whether they exist. both: the second point of a line and a
    // circle or two circles too, kept on the other solution.
    bool CreateLineLineIntersection(gline* l1, gline* l2);
    bool CreateLineCircleIntersection(gline* l, gbasic_circle* c, bool both);
    bool CreateCircleCircleIntersection(gbasic_circle* c1, gbasic_circle* c2, bool both);
    // A new graph object of the kind from the graph dialog, filed when it
    // can be plotted; the object (the drawing's or, refused, the caller's)
    // or null.
    ggraph* CreateGraph(int kind);

    // ---- transformation dialogs
    // The map as a matrix and a translation, shown filled or empty: 1002
    // with t the typed map; 1003 for a refused entry (after "Degenerate
    // Transform") or Cancel.
    unsigned short TransformDialog2(transform& t, bool filled);
    // The map as one 3 × 3 matrix over the last row 0, 0, 1: 1002 with t
    // set, else 1003 and t as it was. No command opens it.
    unsigned short TransformDialog(transform& t, bool filled);
    // 1002 with v typed, 1003 refused or cancelled, 1006 for Select Vector.
    unsigned short TranslationDialog(s_vector& v, bool filled);
    // The last matrix typed was a plain translation.
    bool translationEntered = false;
    // The map typed in the matrix dialog, and its images.
    virtual void CreateMatrixTransformation();
    // The translation typed in the translation dialog, or, after its
    // "Select Vector", the pen's pick of a vector of the drawing.
    virtual void CreateTranslation();
    virtual void CreateTranslation(gvector* vector);
    virtual void CreateReflection(gline* line);
    // These leave saving the state for undo to the pen tool that calls
    // them (it may have made the centre first).
    void CreateDilatation(gpoint* centre, const SCReal& factor);
    void CreateRotation(gpoint* centre, const SCReal& angle);
    // The pen mode that picks the translation's vector.
    SCWMode* NewTranslationMode();
    void FinishMap();

    // ---- the animation
    // A new animation of the selection (a point and its path), added to
    // the drawing's or replacing them all; the status bar says why none was
    // made.
    void AddAnimation(bool replace);
    // The selected points are traced from now on, in place of the traces
    // before.
    void AddTracePoints();
    // Runs the animation on the window's timer in the style (once, repeat,
    // to and fro); nothing without animated points.
    void StartAnimation(int style);
    // The animation's editor beside the window.
    void AddAnimationEditWindow();

    // ---- styles
    // The line-style code the style popups show for a thickness (0 mixed):
    // 1 "Thin", 3 "Normal", 5 "Thick".
    static int LineStyleCodeOfThickness(int thickness);
    // The thickness a chosen code gives; code 0 keeps the current one.
    static int ThicknessOfLineStyleCode(int code, int current);
    // The style dialog's line type for a code (7 mixed, 1 thick, 6 thin, 0
    // normal), and back.
    static int LineTypeOfLineStyleCode(int code);
    static int LineStyleCodeOfLineType(int type);
    // Edit > Style: the colours, thickness and filling of the selected
    // objects (of every object when none is selected) through the colour
    // popup (texts only) or the style popup, showing what the objects
    // share and changing only what the user sets; Undo takes it back.
    void onStyle() { GeometryQDP_ChangeColorObject(); }
    void GeometryQDP_ChangeColorObject();
    // The popups on the item: true when confirmed, the item then changed.
    // level: 1 texts, 2 graphs, 3 lines and points, 5 fillable figures.
    bool Popup_CharColor(_color_item* item, int level);
    bool Popup_ColorItem(_color_item* item, int level, bool textColourApplies);
    // Congruence marks take their tick colours from their segments: the
    // first segment's ticks in the mark's line colour, the second's in its
    // area colour. The number of colours set.
    int SetCongruenceColor(gobject* segment);
    void GetCongruenceColor(gobject* mark);
    void GetAllCongruenceColor();

    // ---- sliders
    // The current selection's display type, with its slider kind in mode
    // (2 angle, 3 supplementary angle, 4 length, 5 radius, else 0); 0, mode
    // untouched, without a selection.
    unsigned short GetSliderMode(short* mode) const;
    // The display type a slider kind drives, or 0.
    static unsigned short GetMeasurementSelectType(unsigned short mode);
    // The slider's own animation: up from the start to the maximum, down
    // to the minimum, once more up and down, then it stops there.
    void StartSliderModifyAnimation();
    // One step of that animation: value v in [lo, hi] by s. count is the
    // animation's count (2 on its first step; one less after each fall to
    // lo, 0 when it ends), direction 1 up, -1 down.
    static void SliderAnimationStep(SCReal& v, const SCReal& lo, const SCReal& hi, const SCReal& s, int& direction,
                                    int& count);
    // Writes the drawing's slider settings to main memory (when it has any)
    // and opens the slider window of the kind over this window: always
    // with force, else only when the drawing had it shown; recreate makes
    // a new one even when one is open.
    void OpenSliderWindow(unsigned short mode, bool force, bool recreate);
    // The slider follows the measurement box's value.
    void UpdateSliderCurrentData();
    // A slider value the drawing cannot take: nothing stays selected, the
    // error is shown and the slider window closes.
    void RefuseSliderValue();
    // The slider window's own animation stops (nothing when it runs none).
    void StopSliderModifyAnimation();
    // Sends the slider window the hide message with the flag.
    void HideSliderWindow(bool hide);

    // ---- locks, the measurement kind and the measurement buttons
    // A key on the drawing that types a measurement's token into the
    // measurement box.
    class GMTextKey : public QDTextKey {
    public:
        GMTextKey(const KitRect& rect, const char* caption, const char* text, unsigned short id,
                  unsigned short style, GeometryModuleWindow* owner);
        // Moves the focus to the measurement box first; nothing while the
        // box is hidden.
        void SendSignal(unsigned char signal) override;
        int IsStuckDown() override { return 0; }

        GeometryModuleWindow* owner;
    };
    // The measurement box's text locks the selection, undoably.
    void DoLock();
    // resolve: the drawing follows at once, with Undo offered.
    void DoUnlock(bool resolve);
    // The selector button shows the kind (and the selection takes it).
    void UpdateMeasureButton(unsigned short type);
    // The selection's display type (last: the one it shows), 0 without one.
    unsigned short GetGeoDisplayType(bool last);
    // The geometry number format to the selected measurements (all: every
    // one), and to the measurements made from now on.
    void SetNumberFormat(bool all);
    void SetEditExpressionMode();
    bool EditingExpression();
    bool SetEditExpressionFocus();
    void PerhapsGetFocusFromEdit();
    // A key of the height whose top is at the anchor, its right edge one
    // pixel left of it (rightAlign) or its left edge at it.
    GMTextKey* CreateMeasurementButton(const QDPoint& anchor, int height, const QDString& caption,
                                       const QDString& text, bool rightAlign);
    // The view's region when the measurement buttons were placed, and
    // whether a label they belong to had not been drawn yet.
    s_region buttonRegion;
    bool buttonsUnplaced = false;

    // ---- the animation controls of the toolbar
    enum : unsigned short { CmdAnimationBar = 2015, CmdAnimationUI = 2122 };
    // The animation takes the step the bar shows (mirrored while it runs
    // backwards).
    void UpdateAnimationFromSlider();
    // The controls put away while the measurement controls are shown, and
    // the measurement controls put away while the animation's are.
    void DeleteAnimationControls();
    QDDropDownButton* animationMenuButton = nullptr;
    KitBitmapButton* animationCloseButton = nullptr;
    QDToolbarScroll* animationBar = nullptr;

    // Set while the graph-object dialog of a selected graph is open.
    bool graphDialogOpen = false;
    bool lastStateSaved = false;
    QDString lastStateName;
    QDString lastStateFolder;

    // ---- window state
    // A modal dialog of the window runs.
    bool dialogOpen = false;
    // A focus gain changes nothing once (the window's own popups set it).
    bool keepStateOnFocus = false;
    bool flagsLoaded = false;
    bool colourPopupOpen = false;
    bool sliderOpened = false;
    bool reopenSlider = false;
    bool animationUIShown = false;
    // The drawing's animation runs (its timer ticks).
    bool animationRunning = false;
    bool editDisplayBusy = false;
    // The last DoLock did not take its text: the selection refused it, or
    // it was taken back.
    bool lockRefused = false;
    // The selection mode one-shot commands go back to.
    unsigned short returnMode = CmdSelect;
    // The last graph type the function tool made.
    int lastGraphType = 17;
    // Steps left of the slider's own animation (0: none runs).
    int sliderAnimation = 0;
    int sliderDirection = 1;
    QDFloatSliderWindowMain* sliderWindow = nullptr;

    // The toolbar.
    QDDropDownButton* geometryModeButton = nullptr;
    QDDropDownButton* drawModeButton = nullptr;
    QDDropDownButton* constructionModeButton = nullptr;
    QDDropDownButton* specialFiguresModeButton = nullptr;
    KitBitmapButton* styleButton = nullptr;
    QDToggleButton* lockButton = nullptr;
    GMExpressionString* measurementBox = nullptr;
    QDDropDownButton* measureSelectButton = nullptr;
    KitThing* animationButton = nullptr;
    std::vector<KitThing*> measurementButtons;

    // Snapping.
    const int pickRadius = 6;
    gobject* snapObject = nullptr;
    gobject* snapPartner = nullptr;
    int snapCode = 0;

private:
    // After a figure is made: redraw, tell the document, offer Undo.
    void FinishCreation();
    void Start();
    void OnGainFocus(const KitMessage& m);
    void OnSettingsChanged(unsigned short id);

    GeomWindow* view = nullptr;
    bool noLastState;
};
