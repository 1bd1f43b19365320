// The dialog "Set Calculation" through which the list editor and the
// statistics graph window run a one-variable, two-variable or regression
// calculation: the user picks the X, Y and frequency lists and, for
// regressions, a graph function for the formula and a list for the
// residuals. OK runs the calculation, stores its results, writes the
// residuals and the formula, records the previous-regression StatGraph and
// shows the results (CalcResultDisp).
#pragma once

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "mathedit/windows/QDDialog.h"

class KitPrompt;

// What the caller asks for and what it learns back.
struct StatCalcContainer {
    short type = 0;
    // Set from the frequency choice: every value has frequency 1.
    unsigned char noFrequency = 1;
};

// "Off" and y1 to y20; the selected index is the number of the graph
// function (0 Off).
class OffYnSelectComboBox : public KitComboBox {
public:
    static constexpr unsigned short kId = 22;
    explicit OffYnSelectComboBox(const KitRect& r);
};

// The lists a regression's residuals may go to: "Off" (index 0), "On"
// (index 1, the residual list of "system" only), then every list whose item
// id is not excluded.
class OnOffListSelectComboBox : public ListSelectComboBox {
public:
    static constexpr unsigned short kOffId = 5000;
    static constexpr unsigned short kOnId = 5001;
    // exclusions: item ids, ended by 0. showFolders: the lists are shown
    // with their folders.
    OnOffListSelectComboBox(const KitRect& r, unsigned short id, bool showFolders, const short* exclusions);
};

class SetCalculation : public QDDialog {
public:
    static constexpr unsigned short kXId = 100;
    static constexpr unsigned short kYId = 101;
    static constexpr unsigned short kFrequencyId = 102;
    static constexpr unsigned short kResidualId = 2;
    static constexpr unsigned short kOkId = 1002;
    static constexpr unsigned short kCancelId = 1003;
    // The result code before any calculation ran.
    static constexpr int kNotRun = 18;

    // The position arguments are not used.
    SetCalculation(short x, short y, StatCalcContainer* container);
    ~SetCalculation() override;

    unsigned short Message(const KitMessage& m) override;

    // The calculation of the dialog's choices: 0 or the error number.
    int CalcMain();
    // The calculation over two lists of one folder, without frequencies,
    // without showing the dialog: 0 or the error number.
    int CalcMain(const char* folder, const char* xName, const char* yName, short type);
    void UpdatePossibleResidualLists();
    // Folder and name (9 bytes each) of the chosen lists; empty without a
    // box. The frequency name stays empty for the choice "1".
    void GetXFile(char* folder, char* name);
    void GetYFile(char* folder, char* name);
    void GetFFile(char* folder, char* name);
    // The index of "system\residual" among the choices of every list; -1
    // when no column shows it.
    static int FindResidualListIndex();

    int ResultCode() const { return resultCode; }
    StatCalculation* GetCalculation() const { return calculation; }
    ListSelectComboBox* XBox() const { return xBox; }
    ListSelectComboBox* YBox() const { return yBox; }
    ListSelectComboBox* FrequencyBox() const { return frequencyBox; }
    OffYnSelectComboBox* CopyFormulaBox() const { return copyFormulaBox; }
    OnOffListSelectComboBox* CopyResidualBox() const { return copyResidualBox; }

private:
    void Build();
    // The lists chosen now into the calculation.
    void ChooseLists(bool reset);
    int CopyResidual();
    // The calculation over the lists set: stored, record copies taken,
    // residuals and (withFormula) the formula written; the result code.
    int Run(short type, bool withFormula);
    void ShowResults();
    void Ok();

    CalcOneVariable one{};
    CalcTwoVariable two{};
    CalcResression regression{};
    StatCalcContainer* container = nullptr;
    OffYnSelectComboBox* copyFormulaBox = nullptr;
    OnOffListSelectComboBox* copyResidualBox = nullptr;
    StatCalculation* calculation = nullptr;
    int resultCode = kNotRun;
    ListSelectComboBox* xBox = nullptr;
    ListSelectComboBox* yBox = nullptr;
    ListSelectComboBox* frequencyBox = nullptr;
    // Item ids the residual box must not offer, ended by 0.
    short exclusions[5] = {};
    short residualItemId = 0;
    // Where the residual box stands, its list open.
    KitRect residualRect;
};
