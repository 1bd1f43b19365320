// The argument dialog of the Interactive menu: labelled fields, the first
// holding the selection, the others the defaults of the command; OK joins
// the fields into the argument text of the command. Popups derive from it
// and only change the layout: radio buttons choose a variant and each
// variant shows its own rows.
#pragma once

#include <string>
#include <vector>

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitComboBox;
class KitPrompt;
class KitRadioButton;
class KitString;
class KitTextBox;

class RUNCASIntractive : public QDDialog {
public:
    enum : unsigned short { IdFirstField = 810, IdField0 = 800, IdOk = 1002, IdCancel = 1003 };
    static constexpr int kFieldBytes = 1365;

    // One row: a label (its message number; or 0 and the label's own text,
    // a name the command supplies) and the field's default. kSelection
    // stands for the selection.
    struct Row {
        int message;
        const char* label;
        const char* text;
    };
    static const char* const kSelection;

    // The dialog of an item of the plain argument table; id 0 makes an
    // empty dialog for a popup to lay out.
    RUNCASIntractive(unsigned short itemId, const char* title, const char* selection);
    ~RUNCASIntractive() override;

    unsigned short Message(const KitMessage& m) override;
    // The argument text: the non-empty fields joined by "," (op null, then
    // ")" closes it) or by " op "; an empty first field is "ans".
    virtual QDString ChangeTheMathItem(KitThing* line, const char* op);
    // Define: name, "(", variables, ")=", expression.
    virtual QDString ChangeTheMathItem2(KitThing* line, const char* name);

    // The fields shown, top to bottom.
    const std::vector<KitString*>& Fields() const { return shown; }
    // The first empty field below the first that has a filled field after
    // it, or null: OK then keeps the dialog open there, so that no value
    // moves into an empty field's place.
    KitString* GapBeforeFilledField() const;
    // What OK does: true when the dialog may close.
    bool AcceptOk();

    unsigned short itemId = 0;
    int lastFieldIndex = 0;
    // The variant shown (radio button id), 0 without variants.
    unsigned short variant = 0;

protected:
    // Lays the rows out from the top of the client area, the first field
    // being 810.
    void LayoutRows(const std::vector<Row>& rows, short firstRow = 0);
    KitString* MakeField(int row, const char* text, unsigned short id, short left = 134, short right = 280);
    KitPrompt* MakeLabel(int row, const Row& r, short right = 130);
    void ShowFields(const std::vector<KitString*>& fields);
    void Navigate(const KitMessage& m);
    short RowTop(int row) const;

    std::string selectionText;
    std::vector<KitString*> shown;
    std::vector<KitString*> owned;
    std::vector<KitPrompt*> labels;
    KitThing* okButton = nullptr;
    KitThing* cancelButton = nullptr;
};

// The rows of an item of the plain argument table; empty for an item it
// does not hold.
std::vector<RUNCASIntractive::Row> InteractiveDialogRows(unsigned short itemId);
// 1 for the items whose dialog has the short frame.
bool InteractiveShortFrame(unsigned short itemId);
// The text of a row's label: its message, or the given name for message 0.
const char* InteractiveText(int message, const char* name);

// Runs a dialog modally: its closing button (1002 OK, 1003 Cancel).
int RunInteractiveDialog(RUNCASIntractive* dialog);
