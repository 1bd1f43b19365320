/*
 * Lets the user choose where screen copies go, a play speed and three switches, and keeps them in
 * set-up flags and the presentation number. The copy list holds one fixed entry followed by the
 * editable presentations only, so a list index is not a page number. Loading, selecting and
 * storing each walk the pages in the same order with the same editability test to convert between
 * the two. Flag 46 records whether a presentation is the target and is kept in step with the
 * presentation number.
 */
#include "apps/system/setup/SETupPRMain.h"

#include <cstdio>
#include <string>
#include <vector>

#include "apps/system/PresentationRecords.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

short pr16(int v) { return static_cast<short>(v); }

constexpr int Pages = 20;
// The presentation number that stands for no presentation; real pages run from 0 to 19.
constexpr unsigned char NoPage = 255;

} // namespace

bool IsPresentationEditable(unsigned char page, char* name) {
    char own[16] = {};
    char* n = name ? name : own;
    // The order matters: the first call fills n, which the two tests after it read. A caller that
    // needs only the answer passes null, and the local buffer takes the name.
    return GetPresentationName(page, n) && IsValidPresentation(n) && !IsPresentationLocked(n);
}

// Entry 0 is text 290 and each editable page follows it. If only pages 0 and 3 are editable, the
// list holds the fixed entry, then P1 at index 1 and P4 at index 2.
void SetupHCopyLoadPrompts(KitComboBox* list) {
    std::vector<std::string> texts = {GetLangText(290)};
    for (int page = 0; page < Pages; ++page) {
        char name[16] = {};
        if (!IsPresentationEditable(static_cast<unsigned char>(page), name))
            continue;
        char text[100];
        // At most 8 characters of the name are copied, and the page is shown counted from 1.
        std::snprintf(text, sizeof text, "P%d: %.8s", page + 1, name);
        texts.push_back(text);
    }
    std::vector<const char*> pointers;
    // The pointers are collected only once texts is complete, because a growing vector may move
    // its strings and leave earlier pointers dangling. The null at the end closes the list.
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    pointers.push_back(nullptr);
    list->LoadPrompts(pointers.data());
}

void SetupHCopyGetData(KitComboBox* list) {
    unsigned char n = NoPage;
    const bool found = GetPresentationNumber(&n) && n != NoPage;
    int index = 0;
    if (found) {
        // Starts as if every page were listed and takes off one for each earlier page that is not.
        // With pages 0 and 3 editable, page 3 starts at 4, loses pages 1 and 2, and selects index
        // 2.
        index = n + 1;
        for (int page = 0; page < n && page < Pages; ++page)
            if (!IsPresentationEditable(static_cast<unsigned char>(page), nullptr))
                --index;
        // The flag is written only when it disagrees with the presentation number.
        if (GetGSETUP_FLAG(46) == 0)
            SetGSETUP_FLAG(46, 1);
    } else if (GetGSETUP_FLAG(46) != 0) {
        SetGSETUP_FLAG(46, 0);
    }
    list->SetSelected(static_cast<short>(index));
}

void SetupHCopySetData(KitComboBox* list) {
    const short index = list->GetSelectedIndex();
    // No selection counts as the fixed first entry, so both clear the presentation number.
    if (index <= 0) {
        SetPresentationNumber(NoPage);
    } else {
        int seen = 0;
        // The reverse of the count in SetupHCopyGetData: seen grows only on editable pages, so
        // index 2 with pages 0 and 3 editable stops at page 3. This relies on the same pages being
        // editable as when the list was loaded.
        for (int page = 0; page < Pages; ++page)
            if (IsPresentationEditable(static_cast<unsigned char>(page), nullptr) && ++seen == index) {
                SetPresentationNumber(static_cast<unsigned char>(page));
                break;
            }
    }
    // The presentation window refreshes its page list on this notice.
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        if (QDModuleWindow* w = frame->ActiveWindow(); w && w->ModuleType() == 220)
            if (KitMessageQueue* q = KitThing::MessageQueue()) {
                KitMessage notice(SignalType(1000, 8), w, nullptr, 1000);
                q->Push(&notice);
            }
    SetGSETUP_FLAG(46, index > 0 ? 1 : 0);
}

SETupPRMain::SETupPRMain() : SetupDialog(10, 1) {
    AddButtons(true);
    defaultFocusesSet = false;
    const KitRect c = clientRect;
    const short x = pr16(c.left + 10), right = pr16(c.right - 10), t = c.top;
    KitPrompt* copyLabel = AddLabel(this, x, pr16(t + 4), 289);
    KitPrompt* speedLabel = AddLabel(this, x, pr16(t + 49), 284);
    const int messages[3] = {285, 287, 288};
    const unsigned short ids[3] = {HalfId, RepeatId, PageNumberId};
    for (int i = 2; i >= 0; --i)
        checks[i] = AddCheck(this, pr16(c.left + 6), pr16(t + 94 + 28 * i), messages[i], ids[i]);
    speed = AddCombo(this, speedLabel, x, right, 136, SpeedId, {});
    const char* const speeds[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", nullptr};
    speed->LoadPrompts(speeds);
    copyTo = AddCombo(this, copyLabel, x, right, 112, CopyToId, {});
    // The entries must be in place before SetDataComboBox, which selects one of them by index.
    SetupHCopyLoadPrompts(copyTo);
    SetDataComboBox();
}

void SETupPRMain::SetDataComboBox() {
    SetupHCopyGetData(copyTo);
    // The flag holds the speed itself, 1 to 10, and the list its index: speed 4 is index 3.
    // WriteSettings adds the 1 again and stores speed 1 when nothing is selected.
    SelectIndex(speed, GetGSETUP_FLAG(44) - 1);
    Check(checks[0], GetGSETUP_FLAG(41) != 0);
    Check(checks[1], GetGSETUP_FLAG(43) != 0);
    Check(checks[2], GetGSETUP_FLAG(45) != 0);
}

void SETupPRMain::WriteSettings() {
    SetupHCopySetData(copyTo);
    SetGSETUP_FLAG(44, (SelectedIndex(speed) < 0 ? 0 : SelectedIndex(speed)) + 1);
    SetGSETUP_FLAG(41, Checked(checks[0]) ? 1 : 0);
    SetGSETUP_FLAG(43, Checked(checks[1]) ? 1 : 0);
    SetGSETUP_FLAG(45, Checked(checks[2]) ? 1 : 0);
}

// Sets the controls only, to the fixed copy entry, speed 4 and the third switch on; the flags
// follow in WriteSettings.
void SETupPRMain::ShowDefaults() {
    SelectIndex(copyTo, 0);
    SelectIndex(speed, 3);
    Check(checks[0], false);
    Check(checks[1], false);
    Check(checks[2], true);
}
