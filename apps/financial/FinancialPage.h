// The base of every page of the financial window: a title and rows of
// labelled number fields bound to the document's current calculation. It
// validates what is typed and stores it as BCD values, shows values in the
// calculator's number format, solves a chosen field through the page's
// SolveFor and reports failures in the Help tab, and keeps the page's
// set-up flags in step with the status bar, the Format tab and the system
// flags.
#pragma once

#include <cstdint>

#include "apps/financial/FinancialInfo.h"
#include "core/QDString.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitWindow.h"

class FinancialCalculation;
class FinancialDocument;
class FinancialPage;

// One solve attempt: while it is still incomplete when it ends, its message
// (by default "a required field is not filled in") goes to the Help tab,
// which opens.
class FinancialCompletion {
public:
    static constexpr int kMissingInput = 1886;

    explicit FinancialCompletion(FinancialPage* page) : page(page) {}
    ~FinancialCompletion();
    FinancialCompletion(const FinancialCompletion&) = delete;
    FinancialCompletion& operator=(const FinancialCompletion&) = delete;

    bool IsIncomplete() const { return incomplete != 0; }
    void Incomplete() { incomplete = 1; }
    // Also when a failure has been reported already.
    void Finished() { incomplete = 0; }
    void OverrideError(int message) { this->message = message; }
    int Message() const { return message; }

private:
    int incomplete = 1;
    FinancialPage* page;
    int message = kMissingInput;
};

class FinancialPage : public KitWindow, protected FinancialInfo {
public:
    // Ids of the widgets on a page.
    static constexpr unsigned short kEditBase = 3100, kSolveBase = 3200;
    static constexpr unsigned short kNotebook = 1994, kStatusSolve = 2200;
    // Messages between the page, the window and the Format tab: a setting's
    // status text is to follow its flag; the Format tab is to follow it.
    static constexpr unsigned short kSettingChanged = 16384, kSettingToggled = 16385;
    static constexpr int kInvalidInput = 1885, kSolveText = 2178;

    FinancialPage(FinancialDocument* document, const KitRect& rect, int pageType);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitThing* GetDefaultFocus() override;

    // Answers non-zero when value holds the answer for the field; marks the
    // completion finished on success, or leaves it incomplete (with its
    // message overridden) on a failure not yet reported.
    virtual int SolveFor(FinancialCompletion& completion, int id, obcd* value) = 0;
    // Empties the field texts; the stored values stay.
    virtual void Clear();
    virtual void ClearFields();
    // Shows the stored values; P/Y and C/Y show 1 when empty.
    virtual void UpdateFields();
    virtual const FieldInfo* GetFieldInfo() = 0;
    virtual const SettingsInfo* GetSettingsInfo() = 0;

    // Layout, top to bottom.
    void AddTitle(int id);
    KitThing* AddTitle(const char* text, unsigned short id);
    KitThing* AddSolveButton(int id);
    void AddFormula(int id);
    void AddField(int id, bool solvable, bool integer);
    void SetFieldRange(int id, const obcd& low, const obcd& high);
    void SetFieldRange(int id, int low, int high);
    void Finalize();

    // Binds the page to the document's current calculation, builds its
    // Format-tab rows in the format window, fills the status bar and sets
    // the system financial flags.
    void Activate(KitWindow* formatWindow);
    void SetCalculation(FinancialCalculation* calculation);
    FinancialDocument* GetDocument() const { return document; }
    FinancialCalculation* GetCalculation() const { return calculation; }
    int PageType() const { return pageType; }
    short LayoutCursor() const { return cursor; }

    void SetActiveField(int id);
    void MoveToPreviousField(int id);
    void MoveToNextField(int id);
    // On leaving a field: stores valid text, clears the field for empty
    // text; false for text that does not validate.
    bool EditField(int id, KitThing* edit);
    // Stores what was typed into the field and never entered, as EXE
    // would; text that shows the stored value stays as it is. With report,
    // text that does not read is reported by the edit's own check (which
    // gives it the focus again); without, it is left unstored. False for
    // such text.
    bool KeepFieldText(int id, bool report);
    // The same for the field that has the focus, without a report: the
    // page is about to go (the window closes, another page comes).
    void KeepTypedText();
    // Makes the stored value agree with the edit.
    bool ValidateField(int id);
    void ValidateFields();
    bool IsValidField(unsigned short widgetId);
    bool IsSolvable(int id);

    // The validated values of a field (null when it has none, or when the
    // attempt already ended).
    const obcd* GetValidatedValue(FinancialCompletion& completion, int id);
    const obcd* MaybeGetValidatedValue(FinancialCompletion& completion, int id, int target);
    bool GetInt(FinancialCompletion& completion, int id, int* out);

    void Solve(int id);
    // Stores and shows a value a solve worked out (during a solve it is
    // noted as an answer of the fields read).
    void SetAnswer(int id, const obcd& value, bool focus);
    void SetAnswer(int id, KitThing* edit, const obcd& value, bool focus);
    // The answer being solved does not depend on a field it read (a rate
    // of return needs no rate): it stays when that field changes.
    void NotFrom(int id);
    // The user changed the field: the answers worked out from it go, from
    // the store and from the screen.
    void InputChanged(int id);
    // The value in the calculator's Norm, Fix or Sci format.
    static void GetDisplayValue(const obcd& value, QDString& text);

    void SetValue(int id, const obcd& value);
    void SetValue(int id, const obcd* values, int count);
    const obcd* GetUncheckedValue(int id);
    int GetValueCount(int id);
    void ClearValue(int id);
    void ClearField(KitThing* widget);

    int GetFieldInfoCount();
    int GetSettingsInfoCount();
    const FieldInfo* GetFieldInfo(int id);
    const char* GetFieldName(int id);
    int GetFieldDescription(int id);

    void AddSettings();
    void UpdateSettings();
    void UpdateStatusSetting(int flag);
    void UpdateStatusSetting(int index, const SettingsInfo& setting);
    void ToggleStatusSetting(int index, const SettingsInfo& setting);
    void ClickStatusSetting(unsigned short widgetId);

    // The stored value, -1 when the page lacks the flag.
    int GetFlag(int flag);
    void SetFlag(int flag, int value);
    // The Format tab's choice for the stored value.
    int GetUIFlag(int flag);

    void SetHelpMessage(int message, bool open);
    void SetStatusButton(int index, const char* text);
    void ClearStatusButton(int index);

    // The edit of a field, null when it has none.
    KitThing* FieldEdit(int id);

    // Shared by the calculation pages: the first validated value of a
    // required field (false when it has none), and the answer of an engine
    // call. A result that is no number is reported as a calculation error,
    // neither shown nor stored.
    bool Need(FinancialCompletion& completion, int id, obcd* value);
    int Answer(FinancialCompletion& completion, const obcd& result, obcd* value);
    static constexpr int kCalculationError = 2174;

protected:
    FinancialDocument* document;
    FinancialCalculation* calculation = nullptr;
    short cursor;
    int pageType;

private:
    // What a solve in progress read and wrote.
    struct SolveTrace {
        uint64_t read = 0, written = 0;
        uint32_t flags = 0;
        // A trial: the stored values are read as they are, and nothing is
        // stored or shown.
        bool trial = false;
    };
    SolveTrace* trace = nullptr;

    // Brought back with a document, a field holding more digits than it
    // shows (no value typed as shown), which a solve of it from the page's
    // other values gives again, is taken as the answer worked out from
    // them, where it is the only such field. Every other field stays an
    // input, so nothing typed is ever emptied.
    void NoteAnswerFoundAgain(uint64_t answerOnly);

    // Stores and shows a value without noting it as an answer.
    void ShowValue(int id, KitThing* edit, const obcd& value, bool focus);
    // A value the user gave; a new one empties what was worked out from
    // the old.
    void StoreInput(int id, KitThing* edit, const obcd& value);
    void ClearInput(int id);
    // Empties the texts of the answers the calculation let go.
    void ShowDroppedAnswers();
    // Shows the help of the focused field and its Solve status button.
    void FieldFocused(int id);
    // After a field's text was refused on leaving it: the text selected
    // and "Please delete or correct the current input." in the open Help.
    void RefuseInput(KitThing* edit);
    const SettingsInfo* SettingAt(int index);
};

// The engine selector of a target in a table of (field id, selector)
// pairs; 0 for a field the table lacks.
template <int N> int FinaSelector(const int (&table)[N][2], int id) {
    for (const auto& entry : table)
        if (entry[0] == id)
            return entry[1];
    return 0;
}

// Moves the widget to x on its row; x becomes its right edge plus gap.
void FinaMoveThing(KitThing* widget, short& x, short gap);
