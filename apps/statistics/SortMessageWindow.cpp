/*
 * Sorts one to six lists after asking for them in turn. The first dialog takes the number of
 * lists; its OK opens one further dialog per list, each writing folder, name and item id into
 * storage owned by the caller. Every choice is checked for a lock and for a length equal to that
 * of the first list before the next one is asked for, and the sort starts only when all have
 * passed. Cancelling a choice or failing a check ends the run with no list sorted.
 */
#include "apps/statistics/SortMessageWindow.h"

#include <cstring>
#include <string>

#include "apps/stat-engine/StatRecords.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "kernel/statistics/SortLists.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSortOk = 1002;
constexpr unsigned short kSortCancel = 1003;
constexpr unsigned short kSortOkClicked = SignalType(kSortOk, 8);
constexpr unsigned short kSortItemStyle = 0xA041;

// "Select List Name" alone, else "Select Base List" to "Select Sixth List".
int sortPrompt(int listCount, int index) { return listCount == 1 ? 575 : 576 + index; }

void sortButtons(QDDialog* d, const KitRect& c) {
    const short top = static_cast<short>(c.bottom - 40);
    d->Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                     static_cast<short>(top + 34)),
                             GetLangText(93), kSortOk, 0x8080, 0xFFFF),
           0);
    d->Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                     static_cast<short>(top + 34)),
                             GetLangText(94), kSortCancel, 0x8080, 0xFFFF),
           0);
}

} // namespace

// The text is kept in a member because the text box is given a pointer to its characters. The
// exclusions are passed on from the second list on; the first may be any list the box offers.
SortSubWindow::SortSubWindow(int titleMessage, int listCount, int index, short* excludeList, unsigned char* f,
                             unsigned char* n, short* chosen)
    : QDDialog(1, 1, GetLangText(titleMessage), nullptr, 4, KeypadBehind),
      prompt(GetLangText(sortPrompt(listCount, index))), folder(f), name(n), chosenOrdinal(chosen) {
    const KitRect& c = clientRect;
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 3), static_cast<short>(c.top + 6),
                               static_cast<short>(c.right - 3), static_cast<short>(c.top + 50)),
                       0, 0x0401, prompt.data(), 200),
        0);
    sortButtons(this, c);
    // Added last so that its open list covers the buttons.
    box = new ListSelectComboBox(KitRect(static_cast<short>(c.left + 3), static_cast<short>(c.top + 54),
                                         static_cast<short>(c.right - 3), static_cast<short>(c.bottom - 41)),
                                 0, false, kListBoxId, true, index >= 1 ? excludeList : nullptr);
    Add(box, 0);
}

// The prompt box reads its text until it is gone.
SortSubWindow::~SortSubWindow() { DeleteChildren(); }

unsigned short SortSubWindow::Message(const KitMessage& m) {
    // The choice is copied out before the base class sees the button, as the caller reads it once
    // the dialog has ended. With nothing selected the id is 0.
    if (m.type == kSortOkClicked) {
        box->SelectedItemName(reinterpret_cast<char*>(folder), reinterpret_cast<char*>(name));
        *chosenOrdinal = box->selected ? static_cast<short>(box->selected->id) : 0;
    }
    return QDDialog::Message(m);
}

SortMessageWindow::SortMessageWindow(short, short, bool up, int title)
    : QDDialog(1, 1, GetLangText(title), nullptr, 4, KeypadBehind), question(GetLangText(574)),
      titleMessage(title), ascending(up ? 1 : 0) {
    const KitRect& c = clientRect;
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 5), static_cast<short>(c.top + 6),
                               static_cast<short>(c.left + 230), static_cast<short>(c.top + 32)),
                       0, 0x0401, question.data(), 200),
        0);
    sortButtons(this, c);
    countBox = new KitComboBox(KitRect(static_cast<short>(c.left + 3), static_cast<short>(c.top + 54),
                                       static_cast<short>(c.right - 3), static_cast<short>(c.bottom - 41)),
                               kCountBoxId, 2);
    for (unsigned short k = 1; k <= 6; ++k) {
        const std::string text = std::to_string(k);
        // The item's width comes from the box, so the box must exist first. Ids run from 1 to 6
        // while indexes run from 0 to 5, and ChooseAndSort uses the index.
        countBox->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, static_cast<short>(countBox->fullRect.Width() - 2),
                                                             KitComboBoxItemPrompt::Height - 1),
                                                     text.c_str(), k, kSortItemStyle),
                           0);
    }
    countBox->SetSelected(static_cast<short>(0));
    Add(countBox, 0);
}

// The children go here because the question text is a member, destroyed before the base class
// destructor runs, and the text box still points to it.
SortMessageWindow::~SortMessageWindow() { DeleteChildren(); }

unsigned short SortMessageWindow::Message(const KitMessage& m) {
    // The result is 0 both after a successful sort and after a cancelled list choice. The button
    // is passed on to the base class in either case, and after an error too.
    if (m.type == kSortOkClicked)
        result = ChooseAndSort();
    return QDDialog::Message(m);
}

int SortMessageWindow::ChooseAndSort() {
    // The index equals the number of lists besides the base: the line "3" has index 2, so the loop
    // below asks three times. No selection counts as one list.
    const int k = countBox->GetSelectedIndex() < 0 ? 0 : countBox->GetSelectedIndex();
    // Cleared on each run, so that lists chosen in an earlier attempt can be picked again.
    excludeCount = 0;
    std::memset(exclude, 0, sizeof exclude);
    int baseLength = 0;
    for (int i = 0; i <= k; ++i) {
        // The base list has its own buffers, so later lists are stored one place lower: the second
        // list goes to index 0, the sixth to index 4.
        unsigned char* folder = i == 0 ? baseFolder : folders[i - 1];
        unsigned char* name = i == 0 ? baseName : names[i - 1];
        std::memset(folder, 0, 9);
        std::memset(name, 0, 9);
        short ordinal = 0;
        SortSubWindow sub(titleMessage, k + 1, i, exclude, folder, name, &ordinal);
        if (sub.ExecuteFlush(true, false) != kSortOk)
            return 0;
        const char* f = reinterpret_cast<const char*>(folder);
        const char* n = reinterpret_cast<const char*>(name);
        // Checked right after the choice, so the user learns of a locked list before picking the
        // rest.
        if (DispListData::LockCheck(f, n)) {
            ErrWin(47, 0);
            return 47;
        }
        const int length = DispListData::GetListLine(f, n);
        if (i == 0)
            baseLength = length;
        // For the base list only the first test can fail, which rejects an empty one. Later lists
        // must match it: with a base of 10 values, a list of 8 ends the run with error 9.
        if (length <= 0 || length != baseLength) {
            ErrWin(9, 0);
            return 9;
        }
        if (excludeCount < 6)
            exclude[excludeCount++] = ordinal;
    }
    CalListRef key{reinterpret_cast<const char*>(baseFolder), reinterpret_cast<const char*>(baseName)};
    CalListRef others[5] = {};
    for (int i = 0; i < k; ++i)
        others[i] = CalListRef{reinterpret_cast<const char*>(folders[i]), reinterpret_cast<const char*>(names[i])};
    // The busy display is switched off only if this call reported a non-zero value, and before an
    // error window opens.
    const bool busy = CalcBusyDispON() != 0;
    const auto further = static_cast<uint32_t>(k);
    // The count passed leaves out the base list, so it is 0 when one list is sorted alone and the
    // array of others stays empty.
    const int e = ascending ? Cal_Sort_A(further, &key, others) : Cal_Sort_D(further, &key, others);
    if (busy)
        CalcBusyDispOFF();
    if (e)
        ErrWin(e, 0);
    return e;
}
