// The equation editor (module type 235): a page of editor lines over an
// equation document, under a notebook whose tabs "DiffEq", "IC" and
// "Graphs" switch to the editor of another page. Every accepted line goes
// into the document; the last line stays free for new input while the
// document may grow; lines are deleted and renumbered, change their kind,
// and the graph commands go on to the differential-equation graph window.
// The three editors of the application derive from it.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class KitResizableNotebook;
class PositioningWindow;
class QDDropDownButton;
class QDEquationDocument;
class QDEquationLineControl;
class VFieldDocument;
struct QDMultiButtonDescription;

class QDEquationEditorWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 235;
    static constexpr unsigned short kNotebookId = 2264;
    static constexpr unsigned short kTypeButtonId = 2256;
    static constexpr unsigned short kLineStyleButtonId = 2265;
    static constexpr unsigned short kClearWindowId = 2263;

    // Without a document the lines are fixed.
    QDEquationEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDMainFrame* frame);
    QDEquationEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDEquationDocument* document,
                           QDMainFrame* frame, bool fixed);
    ~QDEquationEditorWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;

    void InitEditor();
    // Builds the page's lines; the first line built.
    KitThing* InitTabWindow();
    void AppendLine(bool keepFocus);
    void DeleteLine(KitThing* thing);
    void ClearExpression(KitThing* thing, bool wholeLine);
    void ReplaceLine(QDEquationLineControl* line);
    void AcceptAllChanges();
    void ClearAll();
    void ChangeType(int type);
    void SendToVFieldModule(const KitMessage& m, bool show);
    void CurrentObjectIndicator();
    void SetLineFocus(int line);
    QDEquationLineControl* CreateLineControl(KitRect& rect, int line, bool applyType);
    QDEquationLineControl* GetControl(int line);
    QDEquationLineControl* GetLastControl();
    // The line that holds thing, or the focused thing for null.
    QDEquationLineControl* GetCurrentControl(KitThing* thing);
    void OnEditModule(int tab, int line);

    QDEquationDocument* Document() const;
    VFieldDocument* MainDocument() const;
    // Stores the main document once, at the editor's end or close.
    void StoreOnce();

    KitResizableNotebook* notebook = nullptr;
    PositioningWindow* page = nullptr;
    QDDropDownButton* typeButton = nullptr;
    QDDropDownButton* lineStyleButton = nullptr;
    const QDMultiButtonDescription* typeDescription = nullptr;
    int extraLines = 0;
    unsigned char fixedLines = 1;
    unsigned char closed = 0;

protected:
    // The graph window redraws what the editor changed.
    void RedrawGraph();

private:
    void Accepted(const KitMessage& m);
    void Selected(bool on, int line);
    void ResizeAndRedraw();
    int TypeButtonId();
    // Lines of the page, top to bottom.
    template <typename F> void ForEachLine(F f);
};
