// The wizard's result page: one labelled line per result of the operation,
// in the order of the test table (the analyses of variance by factor), the
// value as text. When a spreadsheet calculation ran over several rows,
// each result that differs between them is a list with one entry per row;
// choosing an entry in one list switches all of them. The distribution
// graphs and the output page read the results from here.
#pragma once

#include <memory>
#include <vector>

#include "apps/statwizard/SWPanel.h"
#include "apps/statwizard/SWTestTable.h"
#include "core/QDString.h"

class SWArgPanel;
class SWLabeledThing;
class StatCalculation;
struct APCalcRecord;
struct obcd;

// Reads the values of one calculation in result order: the results of
// types 1 and 2 each take the next value, types 2-4 the condition.
struct SWResultCursor {
    const APCalcRecord* record = nullptr;
    int next = 0;
};

class SWResultPanel : public SWPanel {
public:
    static constexpr int kLines = 40;
    static constexpr int kControlX = 150;

    SWResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int count, int option,
                  SWArgPanel* args, int condition);
    ~SWResultPanel() override;

    unsigned short Message(const KitMessage& m) override;
    const char* GetDescription() override;
    void FocusCurrentThing() override;
    void ResetComboBoxHeights() override;

    // Output to the spreadsheet (SWResultPaste.cpp). The labels of the
    // lines as one list at cell; the values of calculations 0 to count - 1,
    // a list each, the first at cell and each further one at the top of
    // the next free column: 0, or -1 (error 2 shown) when cell is no cell.
    virtual void PasteLabelsToSpreadsheet(QDString cell);
    virtual int PasteResultsToSpreadsheet(QDString cell, int count);

    // The text of the first line with that label ("" for none).
    QDString GetResultPanelText(const QDString& label);
    // The first line whose label matches (its first n bytes when n > 0).
    SWLabeledThing* FindResultName(const QDString& label, int n = 0);
    // The bottom of the line before the first line with that label.
    int FindResultNameCurrentPos(const QDString& label);
    // The i-th (in display order) existing line's label, value for
    // calculation calc, and type as a list line recorded it.
    QDString GetResultLabel(int i);
    QDString GetResultData(int i, int calc);
    int GetResultType(int i);

    int Operation() const { return operation; }
    int HighestLine() const { return highestLine; }
    int SelectedCalculation() const { return selectedCalculation; }
    int CurrentLine() const { return currentLine; }
    SWLabeledThing* Line(int i) const { return i >= 0 && i < kLines ? lines[i].get() : nullptr; }
    SWArgPanel* Arguments() const { return args; }

    // The text of a value of the given type at the cursor (moved past it);
    // the label takes the condition sign as the type says.
    static void GetResultText(int type, SWResultCursor& cursor, QDString& label, QDString& value);
    // Moves the cursor over the values of results 0 to n - 1.
    static void FindResultOffset(const SWArgument* results, SWResultCursor& cursor, int n);
    // The table index of the line shown at i.
    static int GetResultIndexMap(int operation, int i);
    static bool ResultCanNotBePlural(const SWArgument& result);
    // Whether a result of this type can differ between calculations (and so
    // gets one text per calculation).
    static bool isPluralResultType(int type);
    // A value as the number format of the set-up shows it ("" for an error).
    static QDString FormatOBCD(const obcd& value);

protected:
    void MakeNthParameter(const APCalcRecord& record, int i);
    void MakeNthPluralResult(int i, int count, StatCalculation* calcs);
    SWLabeledThing* CreateParameter(const SWArgument& result, SWResultCursor& cursor, int i);
    // The input of the argument a result repeats.
    QDString RepeatedArgument(const SWArgument& result);
    // The j-th entry (table order) that has value texts; -1 for none.
    int NthEntry(int j) const;
    void SelectCalculation(int calc);
    bool LineHasText(int i) const;

    int operation = 0;
    int mode = 0;
    int currentLine = 0;
    int highestLine = 0;
    int condition = 3;
    int selectedCalculation = 0;
    int option = 0;
    bool hasValues[kLines] = {};
    std::vector<QDString> values[kLines];
    std::unique_ptr<SWLabeledThing> lines[kLines];
    int types[kLines] = {};
    SWArgPanel* args = nullptr;
};

// The inverse normal: the first bound's help depends on the tail.
class SWInvNormResultPanel : public SWResultPanel {
public:
    using SWResultPanel::SWResultPanel;
    const char* GetDescription() override;
};

// The chi-square test: the matrices the command left, in decimals, in their
// math lines.
class SWChiResultPanel : public SWResultPanel {
public:
    SWChiResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int option, SWArgPanel* args);
    void Resize(KitRect r) override;
    // The labels reserve the rows of the observed matrix and one empty row
    // above "Expected"; the values put the matrices into those rows below
    // the results.
    void PasteLabelsToSpreadsheet(QDString cell) override;
    int PasteResultsToSpreadsheet(QDString cell, int count) override;
    const QDString& ObservedText() const { return observedText; }
    const QDString& ExpectedText() const { return expectedText; }

private:
    SWLabeledThing* observed = nullptr;
    SWLabeledThing* expected = nullptr;
    QDString observedText, expectedText;
};

// The goodness of fit: the contributions the command left, in decimals, in
// their math line.
class SWChiGOFResultPanel : public SWResultPanel {
public:
    SWChiGOFResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int option,
                        SWArgPanel* args);
    void Resize(KitRect r) override;
    // The contributions follow the results' labels and values in the lists.
    void PasteLabelsToSpreadsheet(QDString cell) override;
    int PasteResultsToSpreadsheet(QDString cell, int count) override;

private:
    SWLabeledThing* contrib = nullptr;
    QDString contribText;
};

// The inverse binomial, Poisson, geometric and hypergeometric
// distributions: below the answer, the answer for a slightly smaller
// probability when it differs, so the user sees where the inverse steps.
class SWDiscreteInvResultPanel : public SWResultPanel {
public:
    SWDiscreteInvResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int count,
                             int option, const QDString& command, SWArgPanel* args);
    unsigned short Message(const KitMessage& m) override;
    void UpdateNearbyResult(const QDString& command);
    // The command with its first argument replaced by first.
    static QDString ReplaceFirstArgument(const QDString& first, const QDString& command);
    // The unit of the last digit of a number's text: 0.35 gives 0.01.
    static QDString MakeLastDigitUnit(const char* text);
    // The probability one unit of its last digit lower (0.1 lower for 1),
    // as text; the step taken goes to step.
    static QDString GetPrevProbText(const obcd& probability, obcd& step);

private:
    QDString GetProbArgText();
    void HideResultLine(const char* label, int n);
    void ShowResultLineAt(const char* label, int y, int n);
};

// The result page of the operation.
SWResultPanel* MakeResultPanel(const KitRect& r, int operation, int mode, StatCalculation* calcs, int count,
                               int option, const QDString& command, int condition, SWArgPanel* args);
