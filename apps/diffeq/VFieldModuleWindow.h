// The graph side of the differential-equation application (module type
// 239): the graph window, the application's document (stored as "VFSave"
// of "system"), the graph's menu and toolbar, the interaction modes, and
// the three editors it opens beside itself (AddEditModule).
#pragma once

#include <cstdint>

#include "toolkit/widgets/QDModuleWindow.h"

class KitBitmapButton;
class KitPresentationManager;
class QDDropDownButton;
class VFieldDocument;
class VFieldGraph;
class VFieldGraphWindow;

class VFieldModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 239;

    // With no document, the stored one is opened; header: the stored item
    // carries the item header ("VFSave" of "system").
    VFieldModuleWindow(const KitRect& rect, QDMainFrame* frame, VFieldDocument* document, bool header);
    // Always a new document over (folder, name), or "VFSave" of "system".
    VFieldModuleWindow(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name, bool header);
    ~VFieldModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override { QDModuleWindow::Draw(); }
    void AddUI() override;
    // The graph's status field, which shows the trace's coordinates.
    void AddStatusBarFields(KitStatusBar* bar) override;
    void OnDataChanged() override;
    void SetDocument(QDDocument* document) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void SetSaveFileName(const char* folder, const char* name);
    void SetFileName(const char* name);
    void SetFolderName(const char* folder);
    const char* GetFileName() const;
    const char* GetFolderName() const;
    void SetGraph(VFieldGraph* graph);
    void NewDocument();
    void OpenLast();
    int SaveLast();
    void OnEditModule(int tab, bool activate, int line);
    void OnViewWindow();
    void OnDelete();
    void UpdateAll();
    void UpdateEditorWindow();
    void UpdateModeIndicators();

    VFieldDocument* Document() const;
    VFieldGraph* Graph() const;

    VFieldGraphWindow* graphWindow = nullptr;
    QDDropDownButton* viewModes = nullptr;
    QDDropDownButton* cursorModes = nullptr;
    KitBitmapButton* modifyButton = nullptr;
    int dialogMemory = 0;
    uint8_t closed = 0;
    uint8_t busy = 0;
    // The last store's result, the application's quit code.
    int quitCode = 0;

private:
    void Init(QDMainFrame* frame, VFieldDocument* document, bool header, const char* folder, const char* name,
              bool open);
    void SwitchMode(int id);
    void LinkGraph();
};

// Builds the editor of a tab (0 equations, 1 initial conditions, 2 graph
// objects) over the document and places it beside window, or instead of it
// (replace). line: the line to focus, 0 none.
void AddEditModule(QDModuleWindow* window, VFieldDocument* document, int tab, bool activate, bool replace, int line);
// Stores the document of the frame's differential-equation window (or
// editor); the stream's error, 0 when there was nothing to store.
int SavePendingVFieldDocument();
// Fills a new application frame: the graph window with the stored
// document, the equation editor focused beside it.
void StartVFieldApplication(KitPresentationManager* pm, QDMainFrame* frame);
