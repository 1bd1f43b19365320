// Line texts as pasted into a Main entry line, a part of them selected, then
// an Interactive menu item: the selection's own text (GetRawText(true))
// fills the item's dialog or popup, the fields the user types in are joined
// into the command's arguments (ChangeTheMathItem, ChangeTheMathItem2,
// get_setup), and the command is inserted into the line as the menu does.
// Byte 0 picks the item; byte 1 puts the cursor at a text index; byte 2
// selects: bit 7 the whole line, else its low four bits are a number of
// steps in the direction of bits 4-5. The rest is split at zero bytes into
// the line text and the texts typed into the dialog's fields. A selection
// too long for a field is refused as the menu refuses it; the join must
// never take an empty field's place. The keypad is up as a dialog opens,
// except for a quarter of the inputs, whose dialog brings it up.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > 6000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    // Most dialogs open over the keypad a user keeps up: one the dialog
    // brings up itself draws the whole screen, so only a quarter of the
    // inputs (by their hash) find it down.
    if (QDKeyboardInstance::IsKeypadOn() == fuzz::oneInFour(data, size)) QDKeyboardInstance::ForceToggleKeypad();
    static const unsigned short items[] = {502, 511, 524, 530, 550, 554, 570, 574, 526, 513, 517, 508,
                                           506, 551, 639, 638, 674, 680, 699, 700, 536, 510};
    const unsigned short id = items[data[0] % (sizeof items / sizeof items[0])];
    std::vector<std::string> parts(1);
    for (size_t i = 3; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    do_free_all();
    TabArrowMathWindowQD entry(KitRect(10, 10, 209, 39), 0, 1, KitThing::BorderNone, false, MathWindowSingleLine,
                               30720, 30720, 0, 0, 0);
    entry.SetMathOrText(parts[0].c_str(), false, false);
    MathWindowQD* line = entry.GetMathWindow();
    if (!line || !line->IsValid()) __builtin_trap();
    if (data[2] & 0x80) {
        line->SelectAll();
    } else {
        line->SetCursorLocationToTextIndex(static_cast<short>(data[1]), true);
        const auto direction = static_cast<CursorDirection>((data[2] >> 4) & 3);
        for (int k = 0; k < (data[2] & 15); ++k) line->ExtendSelection(direction);
    }
    const std::string selection = line->hasSelection ? std::string(line->GetRawText(true).Text()) : std::string();
    if (selection.size() >= static_cast<size_t>(RUNCASIntractive::kFieldBytes)) return 0;

    std::unique_ptr<RUNCASIntractive> dialog(MakeInteractiveDialog(id, "item", selection.c_str()));
    const auto& fields = dialog->Fields();
    for (size_t k = 1; k < parts.size() && k - 1 < fields.size(); ++k) fields[k - 1]->DataSet(parts[k].c_str());
    QDString joined = dialog->ChangeTheMathItem(line, id == 570 ? "and" : nullptr);
    const QDString defined = dialog->ChangeTheMathItem2(line, "Define");
    if (dialog->AcceptOk() && id != 570) {
        // Accepted: no empty field has a filled one after it, so every field
        // but the first counts as it stands.
        std::string expected;
        for (size_t k = 0; k < fields.size(); ++k) {
            const char* t = fields[k]->GetText();
            const std::string s = t ? t : "";
            if (k == 0)
                expected += s.empty() ? "ans" : s;
            else if (!s.empty())
                expected += "," + s;
        }
        expected += ")";
        if (expected != (joined.Text() ? joined.Text() : "")) std::abort();
    }
    if (id >= 505 && id <= 508) joined = static_cast<RUNCASIntractiveFourierPopup*>(dialog.get())->get_setup(joined);
    if (id == 639) joined = static_cast<RUNCASInteractiveDistributionPopup*>(dialog.get())->get_setup(joined);
    dialog.reset();

    // The command goes into the line in place of the selection.
    const std::string command = id == 574 ? std::string(defined.Text() ? defined.Text() : "")
                                          : std::string("item(") + (joined.Text() ? joined.Text() : "");
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(command.c_str()), false, false, true);
    if (object.IsValidObject()) line->InsertMathObject(object);
    if (!line->IsValid()) __builtin_trap();
    (void)line->GetRawText(false);
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    return 0;
}
