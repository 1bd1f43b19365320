// The probability application's window (module type 231): a history of
// simulation runs, newest at the bottom. Each run shows its description
// (experiment, trials, faces; for a container also its contents) and one
// result line, the frequency table or the sample list; the other result is
// kept hidden and swapped in by the Display menu. The history is kept in a
// main-memory variable (data type 78, header "Probability"/"Prob"): stored
// when the calculator quits, stored and recalled through File, and
// recalled when the window is opened on a variable.
#pragma once

#include <vector>

#include "apps/statwizard/probability/ProbabilityEngine.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDModuleWindow.h"

class ProbabilityInputPopup;
class QDReadFile;
class QDWriteFile;
class TabArrowMathWindowQD;

class ProbabilityStatusBar : public KitStatusBar {
public:
    ProbabilityStatusBar();
    void SetEqField(const QDString& text);
};

class ProbabilityWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 231;
    static constexpr unsigned char kHistoryType = 78;
    static constexpr unsigned char kTextLine = 91, kResultLine = 82;
    static constexpr int kMaxRuns = 30;
    // Menu and toolbar commands.
    static constexpr unsigned short kNewId = 1039, kOpenId = 1040, kSaveId = 1041, kToolbarSaveId = 1038,
                                    kDeleteId = 1029, kCopyId = 1027, kClearAllId = 1914, kAddId = 3116,
                                    kDistributionId = 2250, kSampleDataId = 2251;
    // Where a window opened without a variable keeps its history at quit:
    // the system's own folder, which holds no item of the user's. The next
    // such window starts with it.
    static constexpr const char* kDefaultFolder = "system";
    static constexpr const char* kDefaultName = "ProbSave";

    ProbabilityWindow(KitRect r, QDMainFrame* frame, QDString folder, QDString name);
    ~ProbabilityWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Asks for one run and adds it (the popup again after an error).
    void New();
    KitThing* AddTextWindow(const QDString& text);
    KitThing* AddMathWindow(CLinearMathObject object, char shown, char mode);
    // Drops the oldest run once the run counter reaches 31.
    void CheckHistoryNum();
    void DeleteAllMath();
    void DeleteAllMathWindow();
    // Deletes the run of the focused line.
    void DeleteMathWindow();
    // The focused run's result line follows the view.
    void ChangeMathWindow();
    // The focused result line and its partner (the run's other result).
    KitThing* GetFocusSet(KitThing** partner);
    void PositionChildren();
    // The window's top-left corner and every line (the scroll bar left out).
    KitRect ChildrenBoundBox();
    KitThing* GetFocus();
    void SetFocus(KitThing* line);

    bool Store(QDWriteFile& file);
    // 0 when the history was read, 1 when not (the history as it was).
    int Recall(QDReadFile& file);
    bool StoreHistory(const QDString& folder, const QDString& name);
    // 0, 370 (no such variable) or 366 (not a readable history).
    int RecallHistory(const QDString& folder, const QDString& name);
    // The history a window opened without a variable kept at the last quit
    // (see kDefaultFolder), brought back and taken out of the system's
    // folder; false when there is none with runs.
    bool RecallKeptHistory();
    // The storage dialog: 0 open, 1 save, 2 the toolbar's save.
    void ExecuteFileDialog(int action);

    // The run itself (ProbabilityEngine): the first result by the view,
    // the second in *second.
    CLinearMathObject Probability_eval(unsigned char* trials, unsigned char* faces, int* error, int kind,
                                       CLinearMathObject* second);
    CLinearMathObject ContainerMatrix();

    int Runs() const { return runs; }
    const QDString& Title() const { return title; }
    int View() const { return view; }
    const std::vector<KitThing*>& HistoryLines() const { return historyLines; }
    const std::vector<KitThing*>& HiddenLines() const { return hiddenLines; }
    ProbabilityStatusBar* StatusBar() const;
    const ProbabilityCounts& Counts() const { return counts; }

    static bool IsMathWindowType(const KitThing* t) { return t && (t->type == kTextLine || t->type == kResultLine); }
    static bool IsMathControlType(const KitThing* t) { return t && t->type == kResultLine; }
    static unsigned char EvalModeOf(const KitThing* line);

private:
    // One popup and one run; true when a run was added or the popup was
    // cancelled (leave), false to ask again.
    bool RunOnce(bool* added);
    void Redraw();
    // Removes and destroys the lines [from, to) of the history.
    void EraseLines(size_t from, size_t to);
    // The number of lines of the run starting at history line i.
    size_t RunLength(size_t i) const;
    void MoveLine(int step);
    KitThing* InnerOf(KitThing* line) const;
    // PositionChildren's stacking; toEnd lays the history's last line at
    // the window's bottom, as scrolled down to the newest run.
    void StackLines(bool toEnd);
    // The newest line the window shows (hidden results left out).
    KitThing* LastShownLine() const;
    void SetTitle(const QDString& text);
    // The title becomes the newest run's experiment (the first line of its
    // first text line), empty with no run left.
    void NameNewestRun();

    std::vector<KitThing*> historyLines;
    std::vector<KitThing*> hiddenLines;
    QDString title;
    QDString folderName, variableName;
    // The newest run is scrolled into view when the window is placed.
    bool showNewest = false;
    char kind = 0;
    int runs = 0;
    ProbabilityCounts counts;
    char view = 1;
    QDString trialsText{"1"}, facesText{"6"};
};
