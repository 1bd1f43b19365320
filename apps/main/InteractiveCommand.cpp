/*
 * Turns a picked menu item into an edit of the focused entry line. The message type decides the
 * path: dialog items collect their arguments first and the call is assembled from them, while the
 * others wrap the selection or, with nothing selected, ask for one argument in a popup. Both paths
 * find the command name through the message type. A result of 0 covers unusable input as well as a
 * cancelled dialog or popup.
 */
#include "apps/main/InteractiveCommand.h"

#include <cstring>
#include <memory>
#include <string>

#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "apps/shared/TextToMath.h"
#include "apps/main/VerifyInputPopup.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

int check_memory_error = 0;

// With type = 136 + 16 * id these ranges are the ids 500 to 575, 636 to 676 and 677 to 704. For
// example solve, id 513, sends 8344 and falls into the first.
bool ic_dialogItem(unsigned short type) {
    return (type >= 8136 && type <= 9336) || (type >= 10312 && type <= 10952) || (type >= 10968 && type <= 11400);
}

// Ids 576 to 633 and the single id 705, so no type satisfies both predicates.
bool ic_wrappedItem(unsigned short type) { return (type >= 9352 && type <= 10264) || type == 11416; }

// The cast is unchecked, so the type tag has to be tested first; null stands for no focus or
// another kind of thing.
MathWindowQD* ic_entryLine(KitThing* t) {
    if (!t || t->type != 'X') return nullptr;
    return static_cast<MathWindowQD*>(t);
}

// Text that gives no valid object leaves the line unchanged.
void ic_insertText(MathWindowQD* line, const std::string& text) {
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(text.c_str()), false, false, true);
    if (object.IsValidObject()) line->InsertMathObject(object);
}

} // namespace

int interactive_is_meory_error() { return check_memory_error; }

int RUNCASIntractiveCommand(KitThing* focus, unsigned short type) {
    check_memory_error = 0;
    if (ic_dialogItem(type)) {
        MathWindowQD* line = ic_entryLine(focus);
        if (!line || line->IsReadOnly()) return 0;
        line->SaveUndoState();
        // The selection's own text: marks or parentheses the user typed in
        // the line are never taken for the selection.
        const std::string selection = line->hasSelection ? std::string(line->GetRawText(true).Text()) : std::string();
        unsigned short id = 0;
        const char* itemText = GetMenuString(RUNCASIntractiveMenu(), type, &id);
        if (!itemText) return 0;
        // The fields hold 1365 bytes: the limit counts bytes, not characters.
        if (selection.size() >= static_cast<size_t>(RUNCASIntractive::kFieldBytes)) {
            // A selection of 1364 bytes still passes; one of 1365 stops here, before a dialog is
            // made.
            check_memory_error = 1;
            return 1;
        }
        std::unique_ptr<RUNCASIntractive> dialog(MakeInteractiveDialog(id, itemText, selection.c_str()));
        const int button = RunInteractiveDialog(dialog.get());
        QDString args;
        if (id >= 568 && id <= 570)
            args = dialog->ChangeTheMathItem(line, itemText);
        else if (id == 574)
            args = dialog->ChangeTheMathItem2(line, "Define");
        else
            args = dialog->ChangeTheMathItem(line, nullptr);
        if (id >= 505 && id <= 508)
            args = static_cast<RUNCASIntractiveFourierPopup*>(dialog.get())->get_setup(args);
        if (id == 639) args = static_cast<RUNCASInteractiveDistributionPopup*>(dialog.get())->get_setup(args);
        // The arguments are already in args, so the dialog can go before the line is redrawn or
        // edited.
        dialog.reset();
        if (button != RUNCASIntractive::IdOk) {
            line->InvalidateObjectRectangle();
            line->ReDraw();
            return 0;
        }
        focus->MoveFocusTree(line);
        const std::string a = args.Text() ? args.Text() : "";
        const bool alone = (id >= 568 && id <= 570) || id == 574;
        // For and, or, xor and Define the text in a is inserted as it is; other commands get their
        // name and "(" in front, and no ")" is added here.
        ic_insertText(line, alone ? a : std::string(itemText) + "(" + a);
        return 1;
    }
    if (ic_wrappedItem(type) && focus) {
        MathWindowQD* line = ic_entryLine(focus);
        if (!line) return 0;
        unsigned short id = 0;
        const char* itemText = GetMenuString(RUNCASIntractiveMenu(), type, &id);
        if (!itemText) return 0;
        if (!line->hasSelection) {
            if (id == 632) {
                ErrorWindow(GetLangText(340), GetLangText(1451), false);
                return 0;
            }
            auto popup = std::make_unique<VerifyInputPopup>(itemText, InteractiveVerifyLabel(id));
            if (RunVerifyInputPopup(popup.get()) != 1002) return 0;
            std::string text = popup->GetString().Text() ? popup->GetString().Text() : "";
            popup.reset();
            // An empty answer becomes ans, so the item det inserts det(ans).
            if (text.empty()) text = "ans";
            ic_insertText(line, std::string(itemText) + "(" + text + ")");
            return 1;
        }
        if (line->IsReadOnly()) return 0;
        return EchoIntractiveMenuString(line, RUNCASIntractiveMenu(), type);
    }
    return 0;
}
