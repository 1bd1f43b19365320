/*
 * Runs the modal dialogs opened from a graph editor line; each run answers 1002 for OK or 1003 for
 * cancel. The two radio lists work alike: the constructor builds the buttons and marks the current
 * choice, Message turns the marked button into result when OK arrives, and the static Run writes
 * that result to the caller on OK alone. Type change, style setting and sheet name first look for
 * a hook in graphLineDialogHooks and pass its answer on as it is.
 */
#include "apps/graph/GraphLineDialogs.h"

#include <cstring>

#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

constexpr unsigned short kOk = 1002;
constexpr unsigned short kCancel = 1003;

// The order here is the order of the radio buttons, and buttons[i] stands for the code at index i.
// These six entries fill the dialog's buttons array exactly, so a longer list needs a larger
// array.
const short kYFamily[] = {GRAPH_TYPE_Y, GRAPH_TYPE_Y_GT, GRAPH_TYPE_Y_LT, GRAPH_TYPE_Y_GE, GRAPH_TYPE_Y_LE,
                          GRAPH_TYPE_SHADE};
const short kXFamily[] = {GRAPH_TYPE_X, GRAPH_TYPE_X_GT, GRAPH_TYPE_X_LT, GRAPH_TYPE_X_GE, GRAPH_TYPE_X_LE};

const char* TypeText(short code) {
    switch (code) {
    case GRAPH_TYPE_Y: return GetLangText(720);
    case GRAPH_TYPE_Y_GT: return GetLangText(724);
    case GRAPH_TYPE_Y_LT: return GetLangText(725);
    case GRAPH_TYPE_Y_GE: return GetLangText(726);
    case GRAPH_TYPE_Y_LE: return GetLangText(727);
    case GRAPH_TYPE_SHADE: return GetLangText(1540);
    case GRAPH_TYPE_X: return GetLangText(723);
    case GRAPH_TYPE_X_GT: return GetLangText(728);
    case GRAPH_TYPE_X_LT: return GetLangText(729);
    case GRAPH_TYPE_X_GE: return GetLangText(730);
    default: return GetLangText(731);
    }
}

// Both buttons are 97 wide and 34 high. With 40 and 100, as the type dialog passes, they run from
// bottom - 40 to bottom - 6, OK starting at left + 5 and Cancel spanning right - 100 to right - 3.
void AddOkCancel(QDDialog* dialog, short fromBottom, short cancelFromRight) {
    const KitRect& c = dialog->clientRect;
    const short top = static_cast<short>(c.bottom - fromBottom);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                         static_cast<short>(top + 34)),
                                 GetLangText(93), kOk, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - cancelFromRight), top,
                                             static_cast<short>(c.right - cancelFromRight + 97),
                                             static_cast<short>(top + 34)),
                                     GetLangText(94), kCancel, 0x8080, 0xFFFF);
    dialog->Add(ok, 0);
    dialog->Add(cancel, 0);
}

const uint16_t kLineColours[] = {0x0000, 0x633F, 0xF986, 0xF99B, 0x0660, 0x07FF, 0xFFE0};

} // namespace

// The hooks live in a function static, so a pointer set through the reference holds for later
// calls until it is set back to null.
GraphLineDialogHooks& graphLineDialogHooks() {
    static GraphLineDialogHooks hooks;
    return hooks;
}

int GraphLineColours(const uint16_t** colours) {
    *colours = kLineColours;
    return static_cast<int>(sizeof kLineColours / sizeof kLineColours[0]);
}

// ---- TypeChangeDialog ------------------------------------------------------------

int TypeChangeDialog::Choices(short code, const short** out) {
    // A code found in the y list picks that list; anything else gets the x list without a check
    // that it is in there. The caller receives a pointer to a static table and must not free it.
    for (const short c : kYFamily)
        if (c == code) {
            *out = kYFamily;
            return static_cast<int>(sizeof kYFamily / sizeof kYFamily[0]);
        }
    *out = kXFamily;
    return static_cast<int>(sizeof kXFamily / sizeof kXFamily[0]);
}

TypeChangeDialog::TypeChangeDialog(short code) : QDDialog(1, 1, GetLangText(719), nullptr, 4, KeypadLeave) {
    count = Choices(code, &codes);
    const KitRect& c = clientRect;
    for (int i = 0; i < count; ++i) {
        const short top = static_cast<short>(c.top + 10 + 30 * i);
        buttons[i] = new KitRadioButton(KitRect(static_cast<short>(c.left + 10), top, static_cast<short>(c.right - 10),
                                                static_cast<short>(top + 24)),
                                        TypeText(codes[i]), static_cast<unsigned short>(2600 + i), KitButton::StyleEnabled);
        Add(buttons[i], 0);
        // A code in neither family matches no button, so the list then starts without a selection.
        if (codes[i] == code)
            buttons[i]->SetSelected(1);
    }
    AddOkCancel(this, 40, 100);
}

unsigned short TypeChangeDialog::Message(const KitMessage& m) {
    // OK reaches the base class after a selected button has set result. With none selected the
    // signal stops here, so OK is not passed on with result unset.
    if (m.type == SignalType(kOk)) {
        for (int i = 0; i < count; ++i)
            if (buttons[i] && buttons[i]->IsSelected()) {
                result = codes[i];
                return QDDialog::Message(m);
            }
        return 0;
    }
    return QDDialog::Message(m);
}

int TypeChangeDialog::Run(short code, short* chosen) {
    if (graphLineDialogHooks().typeChange)
        return graphLineDialogHooks().typeChange(code, chosen);
    auto* dialog = new TypeChangeDialog(code);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    // result is a member of the dialog, so it is read before the delete.
    const short result = dialog->result;
    delete dialog;
    if (answer == kOk && chosen)
        *chosen = result;
    return answer == kOk ? kOk : kCancel;
}

// ---- LineTypeDialog ----------------------------------------------------------------

LineTypeDialog::LineTypeDialog(unsigned char lineType) : QDDialog(1, 1, GetLangText(740), nullptr, 4, KeypadLeave) {
    static const int kTexts[] = {699, 732, 741, 744, 2536};
    const KitRect& c = clientRect;
    short top = static_cast<short>(c.top + 10);
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new KitRadioButton(KitRect(static_cast<short>(c.left + 40), top, static_cast<short>(c.right - 10),
                                                static_cast<short>(top + 24)),
                                        GetLangText(kTexts[i]), static_cast<unsigned short>(1280 + i), KitButton::StyleEnabled);
        Add(buttons[i], 0);
        if (i == lineType)
            buttons[i]->SetSelected(1);
        top = static_cast<short>(top + 34);
    }
    AddOkCancel(this, 37, 102);
}

// The buttons carry ids 1280 to 1284, and 1280 is 0x500, so the low byte of an id is the style
// itself: 1283 gives 3. Unlike in the type dialog, OK goes on to the base class even with nothing
// selected, and result then keeps its 0.
unsigned short LineTypeDialog::Message(const KitMessage& m) {
    if (m.type == SignalType(kOk)) {
        for (int i = 0; i < 5; ++i)
            if (buttons[i] && buttons[i]->IsSelected())
                result = static_cast<unsigned char>(buttons[i]->id & 0xFF);
    }
    return QDDialog::Message(m);
}

int LineTypeDialog::Run(unsigned char lineType, unsigned char* chosen) {
    auto* dialog = new LineTypeDialog(lineType);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    const unsigned char result = dialog->result;
    delete dialog;
    // The subtraction takes off the low byte of the first id, which is 0 for 1280. Were the ids to
    // start at 1290, it would be 10.
    if (answer == kOk && chosen)
        *chosen = static_cast<unsigned char>(result - (1280 & 0xFF));
    return answer == kOk ? kOk : kCancel;
}

// ---- the style picker --------------------------------------------------------------

GraphStylePicker& graphStylePicker() {
    static GraphStylePicker picker = nullptr;
    return picker;
}

int RunGraphStyleSetting(uint16_t colour, unsigned char lineType, uint16_t* chosenColour, unsigned char* chosenType) {
    if (graphLineDialogHooks().styleSetting)
        return graphLineDialogHooks().styleSetting(colour, lineType, chosenColour, chosenType);
    if (!graphStylePicker())
        return kCancel;
    // An answer of the picker other than 1002 counts as cancel.
    return graphStylePicker()(colour, lineType, chosenColour, chosenType) == kOk ? kOk : kCancel;
}

int RunSheetNameDialog(const char* current, std::string* answer) {
    if (graphLineDialogHooks().sheetName)
        return graphLineDialogHooks().sheetName(current, answer);
    // The buffer belongs to this function and not to the dialog, so its text can still be read
    // after the delete.
    unsigned char text[InputDialog::kTextBytes + 1] = {};
    auto* dialog = new InputDialog(GetLangText(672), GetLangText(162), text, 8);
    const unsigned short answerId = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answerId == kOk && answer)
        *answer = reinterpret_cast<const char*>(text);
    return answerId == kOk ? kOk : kCancel;
}
