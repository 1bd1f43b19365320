// The Main application's calculation screen: a scrolling column of line
// windows, entry, result, entry, result, ..., entry, at most 30
// calculations and the last entry line. EXE sends a line through the CAS
// (or the base-N evaluator), adds or updates its result line, recalculates
// everything below, and the column is kept in main memory as the history.
#pragma once

#include <cstdint>
#include <vector>

#include "apps/main/EZettelMathWindowQD.h"
#include "mathedit/CLinearMathObject.h"
#include "toolkit/widgets/QDModuleWindow.h"

class QDDropDownButton;
class QDReadFile;
class QDString;
class QDWriteFile;
class RUNCASButtonStatusBar;

enum : unsigned char { ModuleTypeRunCas = 203 };

// Messages of the Main window (136 + 16 x the control's id).
enum : unsigned short {
    MsgRunCasExe = 35352,         // EXE of a line's math window (2201)
    MsgRunCasDelete = 16600,      // Edit / Delete (1029)
    MsgRunCasSelectAll = 16616,   // Edit / Select All (1030)
    MsgRunCasClearAll = 30760,    // Edit / Clear All (1914)
    MsgRunCasModule = 36952,      // module launcher (2301)
    MsgRunCasBaseN = 36968,       // base-N drop-down (2302)
    MsgRunCasClearVars = 38552,   // Clear All Variables (2401)
    MsgRunCasUnEval = 38600,      // "UnEval" (2404)
    MsgRunCasApprox = 38744,      // "Approx" (2413)
    MsgRunCasReevaluate = 38776,  // button 2415
    MsgRunCasSimplify = 38792,    // "Simplify" (2416)
};

// The base-N radix shared by the Main window's code: 0 off, 2, 8, 10, 16.
int& RunCasBaseRadix();
// Radix <-> line mode (10 4, 2 5, 8 6, 16 7, 0 0) and drop-down entry.
uint8_t RadixToEvalMode(int radix);
int EvalModeToRadix(int mode);

class RUNCASModuleWindow : public QDModuleWindow {
public:
    static constexpr int kMaxLines = 61;
    static constexpr int kMaxHistoryBytes = 0x10000;

    RUNCASModuleWindow(const KitRect& rect, QDMainFrame* frame, const char* historyFolder = nullptr,
                       const char* historyName = nullptr);
    ~RUNCASModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    int OutputToRTF(RTFHandler& handler) override;
    virtual int EvaluateMathWindow(EZettelMathWindowQD* line);
    virtual void UpdateSetup();

    // ---- the column ------------------------------------------------------
    void EvaluateSheet(KitThing* focus);
    void EvaluateIntractiveMathWindow(KitThing* focus);
    void DeleteMathWindow();
    void DeleteAllMathWindow();
    void RefreshAns(KitThing* focus, KitThing** start);
    EZettelMathWindowQD* AddMathWindow(CLinearMathObject object, int style, unsigned char mode);
    int MakeOutputMathWindow(KitThing* after, CLinearMathObject object, unsigned char mode);
    int MakeOutputMathWindow(KitThing* after, CLinearMathObject object) { return MakeOutputMathWindow(after, object, 0); }
    void ChangeMathWindow(KitThing* line, CLinearMathObject object, char mode);
    void DeleteFirstMathWindow();
    void PositionChildren();
    void SetFocus(KitThing* thing);
    KitThing* GetFocus();
    KitThing* GetPrevious(KitThing* line) const;
    KitThing* GetNext(KitThing* line) const;
    KitThing* FindDocumentObject(KitThing* inner) const;
    // The last line whose top lies at or above screen point p (the first
    // line for a point above them all).
    KitThing* FindDocumentObject(const KitPoint& p) const;
    static MathWindowQD* GetMathWindow(KitThing* line);
    static bool IsMathWindowType(const KitThing* t);
    static bool IsAbstractMathWindowType(const KitThing* t) { return IsMathWindowType(t); }
    static bool IsInputMathWindow(KitThing* t);
    static bool IsOutputMathWindow(KitThing* t);
    QDString RemoveSelect(const QDString& text);
    void PutMathWindowCursorOnScreen();
    KitRect ChildrenBoundBox() const;
    int ResetModeAndEvaluateMathWindow(EZettelMathWindowQD* line);

    // ---- history -----------------------------------------------------------
    bool StoreHistory();
    bool StoreHistory2D(int flag);
    bool RecallHistory();
    bool CheckHistory(int unused, int characters, KitThing* next, CLinearMathObject result);
    bool Store(QDWriteFile& file);
    bool Store2D(QDWriteFile& file, int flag);
    bool Recall(QDReadFile& file);

    // ---- line commands, base-N and the launcher -----------------------------
    void DisplayMathWindow();
    void UpdateDecimalDisplay();
    void ChangeObject(KitThing* thing);
    void ChangeObjectMode(KitThing* thing);
    void CallModule(unsigned short moduleType);
    // The verify window just opened beside Main made ready for typing.
    void ReadyVerifyWindow(QDModuleWindow* window);
    static int check_button_position(unsigned short moduleType);
    void UpdateMenu();
    // Puts the launcher of that display into the toolbar in place of the
    // other one.
    void ShowLauncher(bool sideways);
    // The sideways launcher shows the module the upright one shows, when it
    // holds it.
    void SelectSidewaysModule();

    const std::vector<EZettelMathWindowQD*>& Lines() const { return lines; }
    int LineCount() const { return lineCount; }
    const char* HistoryFolder() const { return historyFolder; }
    const char* HistoryName() const { return historyName; }

    std::vector<EZettelMathWindowQD*> lines;
    int lineCount = 0;
    int currentIndex = 1;
    // Before the first evaluation EXE on the empty last line copies the
    // calculation above it, as on any emptied line.
    int evaluated = 0;
    char historyFolder[9] = {};
    char historyName[9] = {};
    QDDropDownButton* uprightLauncher = nullptr;
    QDDropDownButton* baseNDropDown = nullptr;
    int moduleButtonIndex = 0;
    QDDropDownButton* sidewaysLauncher = nullptr;
    uint16_t rotationState = 0;
    int16_t shownLauncher = 0;

private:
    // The commands of the toolbar, launcher and display rotation; true when
    // the message went no further.
    bool applyToolbarCommand(const KitMessage& m);
    void layoutAndDraw();
    void selectLine(KitThing* line);
    void penDown(const KitMessage& m);
    void penUp(const KitMessage& m);
    void storeLastResultAsAnswer();
    int indexOf(const KitThing* line) const;
};

// The Main application's window in its frame: the start function's part.
RUNCASModuleWindow* CreateRunCasWindow(const KitRect& rect, QDMainFrame* frame);
