// The geometry application's window (module type 206): the drawing view
// over one geometry document, its menus (File, Edit, View, Draw; what is
// not built yet is shown disabled), the pen tools that draw points,
// segments and circles, the drawings kept as main-memory variables (File > New, Open,
// Save), and the last drawing kept between runs in "GSave".
#pragma once

#include <cstdint>

#include "core/QDString.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDUndo.h"

class GeomWindow;
class GeometryDocument;
class GeometrySelection;
class SimpleDataSet;
class animation;
class QDReadFile;
class QDWriteFile;
class s_point;
class transform;

// It is also the undo item the main frame calls back: Undo swaps the drawing
// with the state saved before the last change.
class GeometryModuleWindow : public QDModuleWindow, public QDUndoThing {
public:
    static constexpr unsigned char kModuleType = 206;
    // Main-memory variables of drawings.
    static constexpr unsigned char kFileType = 84;
    // The longest folder\name path File > Save takes.
    static constexpr int kMaxPath = 18;
    // Commands.
    enum : unsigned short {
        CmdNew = 1039,
        CmdOpen = 1040,
        CmdSave = 1041,
        CmdSelect = 2114,
        CmdCircle = 2028,
        CmdLine = 2047,
        CmdPoint = 2048,
        CmdSegment = 2049,
        CmdVector = 2050,
        CmdRay = 2051,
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

    // ---- tools
    void OnLineTypePoint();
    void OnLineTypeSegment();
    void OnCurveTypeCircle();
    void ReturnToSelection();
    // Screen points of the view (relative to its client area) to the world.
    s_point ToWorld(QDPoint p) const;
    void CreatePoint(QDPoint pen);
    void CreateLine(QDPoint first, QDPoint second, int kind);
    // The circle about the pen's first point through its second.
    void CreateCircle(QDPoint centre, QDPoint p);

    // Set while the graph-object dialog of a selected graph is open.
    bool graphDialogOpen = false;
    bool lastStateSaved = false;
    QDString lastStateName;
    QDString lastStateFolder;

private:
    void OnNew();
    // After a figure is made: redraw, tell the document, offer Undo.
    void FinishCreation();
    void DisableUnbuiltItems();
    void Start();

    GeomWindow* view = nullptr;
    bool noLastState;
    int pickRadius = 6;
};
