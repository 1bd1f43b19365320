// Line texts as pasted into a Main entry line reach the Interactive menu's
// selection cut (RemoveSelection) and the argument join of its dialogs.
// Byte 0 picks a dialog item; the rest is split at zero bytes into the
// line text and the texts typed into the dialog's fields. The selection
// must come back as a part of the line (plus closing parentheses and
// quotes), and the join must never take an empty field's place.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "toolkit/kit/KitString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 6000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    static const unsigned short items[] = {502, 511, 524, 530, 550, 554, 570, 574, 526, 513, 517, 508,
                                           506, 551, 639, 638, 674, 680, 699, 700, 536, 510};
    const unsigned short id = items[data[0] % (sizeof items / sizeof items[0])];
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    QDString line(parts[0].c_str());
    const std::string before = parts[0];
    const std::string selected = RemoveSelection(line).Text() ? line.Text() : "";
    // What comes back is a stretch of the line, then only closers.
    size_t body = selected.size();
    while (body > 0 && (selected[body - 1] == ')' || selected[body - 1] == '"')) --body;
    if (before.find(selected.substr(0, body)) == std::string::npos) std::abort();
    if (selected.size() >= static_cast<size_t>(RUNCASIntractive::kFieldBytes)) return 0;

    std::unique_ptr<RUNCASIntractive> dialog(MakeInteractiveDialog(id, "item", selected.c_str()));
    const auto& fields = dialog->Fields();
    for (size_t k = 1; k < parts.size() && k - 1 < fields.size(); ++k) fields[k - 1]->DataSet(parts[k].c_str());
    const QDString joined = dialog->ChangeTheMathItem(nullptr, id == 570 ? "and" : nullptr);
    const QDString defined = dialog->ChangeTheMathItem2(nullptr, "Define");
    (void)defined;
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
    if (id >= 505 && id <= 508) static_cast<RUNCASIntractiveFourierPopup*>(dialog.get())->get_setup(joined);
    if (id == 639) static_cast<RUNCASInteractiveDistributionPopup*>(dialog.get())->get_setup(joined);
    return 0;
}
