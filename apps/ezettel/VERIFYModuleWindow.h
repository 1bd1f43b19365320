// The verify application's window (module type 230): a chain of rows, the
// first a reference expression and each one below it (an equals sign at its
// left) an expression claimed to equal it. EXE compares the rows with the
// first through the CAS (VerifyEval) under the chosen number domain; a good
// row gets a smiling face for half a second, a bad one stops the check.
// The rows are kept in a main-memory variable of data type 78 (header
// "Verify"/"Verify"): stored on quit into the variable the window was
// opened on, and stored and read through File.
#pragma once

#include <cstdint>
#include <vector>

#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDModuleWindow.h"

class EZettelTextWindowQD;
class MathWindowQD;
class QDDropDownButton;
class QDReadFile;
class QDWriteFile;

// The status bar: one field that shows the reference ("Exp:" and its text)
// or "Math Expression" while there is none.
class VerifyStatusBar : public KitStatusBar {
public:
    VerifyStatusBar();
    void SetEqField(const QDString& text);
    void SetEqField();
};

// A row after the first: the equals sign, then a text row holding a plain
// math window.
class VerifyHotlinkWindow : public AbstractMathWindowQD {
public:
    VerifyHotlinkWindow(const KitRect& rect, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    MathWindowQD* GetMathWindow() override;
    void SetMathWindow(MathWindowQD* w) override;
    void ResizeToFit();
    EZettelTextWindowQD* Clone();

    EZettelTextWindowQD* inner = nullptr;
    short equalsX = 0, equalsY = 0;
};

// The half-second confirmation: the smiling face, centred over the window.
class VerifyOKPopup : public KitWindow {
public:
    VerifyOKPopup(const KitRect& windowRect, int domain);
    void Draw() override;

    KitBitmap* picture;
};

class VERIFYModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 230;
    static constexpr unsigned char kRecordType = 78;
    static constexpr unsigned char kVersion = 3;
    static constexpr unsigned short kRowMathId = 2201;
    enum : unsigned short {
        kNewId = 1039, kOpenId = 1040, kSaveId = 1041, kToolbarSaveId = 1038, kDeleteId = 1029,
        kSelectAllId = 1030, kClearAllId = 1914, kDomainId = 505, kRangeId = 506, kDomainFirstId = 500,
        kRangeFirstId = 503,
    };
    enum : unsigned short { kNotFound = 370, kInvalidType = 366 };

    VERIFYModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name);
    ~VERIFYModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Rows.
    MathWindowQD* AddMathWindow(CLinearMathObject object);
    MathWindowQD* NewHotLinkWindow(CLinearMathObject object);
    void DeleteMathWindow();
    void DeleteAllMath();
    void DeleteAllMathWindow();
    void PositionChildren();
    void PutMathWindowCursorOnScreen();
    void cursol_first();
    // The text with every "select(" wrapper taken out (its closing
    // parenthesis too); string literals are left as they are.
    static QDString RemoveSelect(const QDString& text);

    // The check.
    void EvaluateSheet(KitThing* focused);
    KitThing* FindDocumentObject(KitThing* focused, bool* firstRow);
    bool EvaluateMathWindow(KitThing* row, bool firstRow);
    void OK_Message();

    // Storing.
    bool Store(QDWriteFile& file);
    bool Recall(QDReadFile& file);
    bool StoreHistory(const QDString& folder, const QDString& name);
    // 0, 370 (no such variable) or 366 (not a verify record).
    int RecallHistory(const QDString& folder, const QDString& name);
    // The storage dialog: 0 open, 1 save, 2 the toolbar's save.
    void ExecuteFileDialog(int action);

    const std::vector<KitThing*>& Rows() const { return rows; }
    int RowCount() const { return rowCount; }
    const QDString& Reference() const { return reference; }
    int Domain() const { return domain; }
    int Range() const { return range; }
    void SetRange(int r) { range = static_cast<uint8_t>(r); }
    QDDropDownButton* DomainButton() const { return domainButton; }
    // The keypad page the window is typed on.
    int KeypadPage() const { return keypadPage; }
    QDDropDownButton* RangeButton() const { return rangeButton; }
    VerifyStatusBar* StatusBar() const;
    static MathWindowQD* MathOf(KitThing* row);

private:
    KitRect ChildrenBoundBox();
    KitThing* RowOfFocus();
    KitThing* RowAt(short y);
    void FocusRow(KitThing* row);
    void Redraw();
    void LayOutAndRedraw();
    void RemoveRow(KitThing* row);
    void MoveDown();
    void MoveUp();
    bool OnWindowItself(const KitMessage& m) const;
    // A drag from the focused row's math window let go over this window:
    // dropped into the math window of the row under the pen.
    void DragDrop(const KitMessage& m);
    void SetDomain(int d);
    void ShowReference();
    // Text of the row's math window: its selection when it has one.
    static QDString RowText(KitThing* row);
    // Not equivalent: the message with the sad face.
    void NotEquivalent(MathWindowQD* w, KitThing* row);

    std::vector<KitThing*> rows;
    QDString reference;
    QDString folderName, variableName;
    QDDropDownButton* domainButton = nullptr;
    QDDropDownButton* rangeButton = nullptr;
    uint8_t domain = 1;
    uint8_t range = 0;
    int32_t rowCount = 0;
    uint8_t keypadPage = 0;
};

// The millisecond clock of the confirmation's wait (tests replace it);
// null puts the device clock back. Answers the previous one.
using VerifyTickSource = int64_t (*)();
VerifyTickSource SetVerifyTickSource(VerifyTickSource source);
