/*
 * Builds a two-page dialog of eight drop-down lists and one check box and moves their state to and
 * from a financial format. A table of rows drives the construction, and each list is kept under
 * its flag number, so loading and saving need not know the screen order. UpdateUI fills the
 * controls from whichever format it is given, the stored one at construction or a default one on
 * request. Those paths touch the controls; the choices go back into the stored format through
 * UpdateSettings.
 */
#include "apps/system/setup/SETupFNMain.h"

#include "apps/system/setup/UIFinancialFormat.h"
#include "system/FinancialFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

short fn16(int v) { return static_cast<short>(v); }

} // namespace

SETupFNMain::SETupFNMain() : SetupDialog(1568, 3) {
    AddButtons(true);
    defaultFocusesSet = false;
    AddNotebook(NotebookId, {268, 269}, true);
    const KitRect c = clientRect;
    const short x = fn16(c.left + 10), right = fn16(c.right - 10);

    struct Row {
        int page, offset, label, flag;
        unsigned short id;
        std::initializer_list<unsigned short> entries;
    };
    // Rows stand in screen order, while flag is the index into boxes: the first row of page 0 is
    // flag 1 and the second is flag 0. All eight flags must occur once, because UpdateUI and
    // UpdateSettings use every element of boxes without a null test.
    const Row rows[] = {
        {0, 9, 1864, 1, 1084, {1863, 1862}},
        {0, 59, 1870, 0, 1083, {1869, 1868}},
        {0, 109, 2095, 7, 1088, {2098, 2097, 2096}},
        {1, 9, 1867, 2, 1085, {1865, 1866, 140}},
        {1, 59, 1873, 3, 1086, {1871, 1872}},
        {1, 109, 1876, 4, 1087, {1875, 1874}},
        {1, 159, 1879, 5, 1091, {1877, 1878}},
        {1, 209, 1882, 6, 1092, {1880, 1881}},
    };
    KitPrompt* labels[8] = {};
    for (int i = 0; i < 8; ++i)
        labels[i] = AddLabel(Page(rows[i].page), x, fn16(PageTop(rows[i].page) + rows[i].offset), rows[i].label);
    // Lower rows first, so that an open list covers the rows below it.
    for (int i = 7; i >= 0; --i) {
        const Row& r = rows[i];
        KitComboBox* box = AddCombo(Page(r.page), labels[i], x, right, r.flag == 7 ? 112 : 42, r.id, r.entries);
        if (r.flag != 7)
            box->AutoFitHeight(false);
        boxes[r.flag] = box;
    }
    const short top = PageTop(0);
    copyFields = AddCheck(Page(0), x, fn16(top + 174), "", CopyFieldsId);
    // The check box's caption runs over the box's three lines.
    auto* text = new KitEditBox(KitRect(fn16(copyFields->fullRect.right), fn16(top + 169), right, fn16(top + 229)),
                                1025, KitTextBox::StyleWordWrap, const_cast<char*>(GetLangText(2099)), 1000);
    Page(0)->Add(text, 0);

    SystemFinancialFormat stored;
    UpdateUI(stored);
}

void SETupFNMain::UpdateUI(FinancialFormat& format) {
    UIFinancialFormat ui(format);
    for (int i = 0; i < 7; ++i)
        SelectIndex(boxes[i], ui.GetFlag(i));
    const int date = ui.GetFlag(7);
    // The list has three entries, so a value other than 1 or 2 falls back to the first: 2 selects
    // index 2, 5 selects index 0.
    SelectIndex(boxes[7], date == 1 || date == 2 ? date : 0);
    Check(copyFields, ui.GetFlag(8) != 0);
}

void SETupFNMain::UpdateSettings() {
    SystemFinancialFormat stored;
    UIFinancialFormat ui(stored);
    auto choice = [this](int flag) {
        // A negative index means that nothing is selected; it is stored as 0, the first entry.
        const short i = SelectedIndex(boxes[flag]);
        return i < 0 ? 0 : i;
    };
    for (int flag : {0, 1, 2, 3, 4, 7})
        ui.SetFlag(flag, choice(flag));
    ui.SetFlag(8, Checked(copyFields) ? 1 : 0);
    ui.SetFlag(5, choice(5));
    ui.SetFlag(6, choice(6));
}

void SETupFNMain::ShowDefaults() {
    FinancialFormat defaults;
    UpdateUI(defaults);
}
