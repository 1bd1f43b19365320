// The sequence application's calculation window (module type 216): the Main
// application's calculation window with its own history "seq_hist", menus
// and toolbar, a text field under the history that shows the entry last
// changed, and one step before every evaluation: StringConvert gives rSolve
// the stored recurrences and replaces a sum over a stored sequence by its
// value.
#pragma once

#include "apps/main/RUNCASModuleWindow.h"

class QDResizableLineEdit;

class SequenceRUNCASWindow : public RUNCASModuleWindow {
public:
    static constexpr unsigned char kModuleType = 216;
    static constexpr unsigned short kTextFieldId = 2623;
    static constexpr short kTextFieldHeight = 23;

    SequenceRUNCASWindow(const KitRect& rect, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void InitClient() override;
    void OnGetFocus() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    int EvaluateMathWindow(EZettelMathWindowQD* line) override;

    // Evaluates the entry's text after StringConvert: true when result
    // holds a text to show (the answer, or the message of errors 4, 15, 17).
    bool Evaluate(EZettelMathWindowQD* line, QDString& result, bool selectionOnly);
    QDResizableLineEdit* TextField() const { return textField; }

private:
    KitRect TextFieldRect() const;
    bool EvaluateEntry(EZettelMathWindowQD* line, KitThing* next);

    QDResizableLineEdit* textField = nullptr;
    QDDropDownButton* tableButton = nullptr;
};
