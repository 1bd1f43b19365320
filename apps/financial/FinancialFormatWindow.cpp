/*
 * Builds the rows of choice lists for a page's settings and keeps them in step with the stored
 * values. AddSetting stacks a label and a list for a flag and preselects the stored value; a
 * choice made in a list is converted to the flag's internal value, stored, and announced by a
 * queued kSettingChanged message. In the other direction, kSettingToggled makes a list take up the
 * stored value again. Values live in the calculation when the window was given one, otherwise in
 * the system flags.
 */
#include "apps/financial/FinancialFormatWindow.h"

#include "apps/financial/FinancialCalculation.h"
#include "apps/financial/FinancialPage.h"
#include "system/FinancialFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

constexpr unsigned short kFwNoPageStatus = 64;
constexpr unsigned short kFwResized = 23;
constexpr int kFwListFlags = 7; // flags 0-6 have lists a user may choose in

} // namespace

FinancialFormatWindow::FinancialFormatWindow(const KitRect& r, FinancialCalculation* calculation)
    : KitWindow(r, 1), calculation(calculation), rect(r) {
    RemoveStatus(kFwNoPageStatus);
    cursor = static_cast<short>(clientRect.top + 4);
}

// The ids carry the flag: flag 2 gets label 2002 and list 2102, and List and Message find the row
// again through that number.
void FinancialFormatWindow::AddSetting(const FinancialInfo::SettingsInfo& s) {
    auto* label = new KitPrompt(static_cast<short>(clientRect.left + 20), cursor, GetLangText(s.label),
                                static_cast<unsigned short>(kLabelBase + s.flag), 0x2081,
                                KitTextThing::GetBasicFont());
    label->RemoveStatus(kFwNoPageStatus);
    Add(label, 0);
    cursor = static_cast<short>(label->fullRect.bottom + 8);
    auto* list = new KitComboBox(KitRect(static_cast<short>(clientRect.left + 20), cursor,
                                         static_cast<short>(clientRect.right - 10), static_cast<short>(cursor + 80)),
                                 static_cast<unsigned short>(kListBase + s.flag), 2);
    Add(list, 0);
    list->LoadPrompts(s.choices);
    list->AutoFitHeight(true);
    cursor = static_cast<short>(cursor + 34);
    const int stored = calculation ? calculation->GetFlag(s.flag) : GetFinSETUP_FLAG(s.flag);
    // The choices must be loaded before one can be selected. The stored value is turned into a
    // list position first, since the two need not be the same number.
    list->KitList::SetSelected(static_cast<short>(FinaMapToUIFormat(s.flag, stored)));
    KitRect mine = fullRect;
    mine.bottom = static_cast<short>(list->fullRect.bottom + 4);
    // The base version grows only this window; the override would also move the right edge of the
    // lists already added.
    KitWindow::Resize(mine);
}

KitComboBox* FinancialFormatWindow::List(int flag) {
    return dynamic_cast<KitComboBox*>(Find(static_cast<unsigned short>(kListBase + flag), 1));
}

// Only the lists follow the new width, and a list whose right edge would not lie beyond its left
// one keeps its old size.
void FinancialFormatWindow::Resize(KitRect r) {
    KitWindow::Resize(r);
    for (KitThing* t = first; t; t = t->next)
        if (t->type == KitList::TypeComboBox) {
            KitRect lr = t->fullRect;
            lr.right = static_cast<short>(clientRect.right - 20);
            if (lr.right > lr.left)
                t->Resize(lr);
        }
}

unsigned short FinancialFormatWindow::Message(const KitMessage& m) {
    if (m.type == kFwResized) {
        if (parent) {
            KitRect r = fullRect;
            r.right = static_cast<short>(parent->clientRect.right - 1);
            Resize(r);
        }
        return KitWindow::Message(m);
    }
    if (m.type == FinancialPage::kSettingToggled) {
        KitComboBox* list = List(m.data);
        if (!list)
            return KitWindow::Message(m);
        KitPresentationManager* pm = Presentation();
        // The focus is noted before the selection changes, because afterwards inputThing may
        // already be the list.
        KitThing* focus = pm ? pm->inputThing : nullptr;
        const int stored = calculation ? calculation->GetFlag(m.data) : GetFinSETUP_FLAG(m.data);
        list->KitList::SetSelected(static_cast<short>(FinaMapToUIFormat(m.data, stored)));
        list->Redraw();
        // The list took the focus with its choice; the field being edited
        // keeps it.
        if (focus && pm && pm->inputThing != focus) {
            bool inList = false;
            for (KitThing* t = focus; t; t = t->parent)
                inList = inList || t == list;
            if (!inList)
                MoveFocusTree(focus);
        }
        return 0;
    }
    for (int flag = 0; flag < kFwListFlags; ++flag) {
        if (m.type != SignalType(static_cast<unsigned short>(kListBase + flag), 13))
            continue;
        KitComboBox* list = List(flag);
        if (!list)
            break;
        // The position goes through the reverse of the mapping that preselects the list. The value
        // is stored before the message is queued, so the receiver finds the new one.
        const int value = FinaMapToInternalFormat(flag, list->GetSelectedIndex());
        if (calculation)
            calculation->SetFlag(flag, value);
        else
            SetFinSETUP_FLAG(flag, value);
        // The page shows the setting's new status text.
        KitThing* target = nullptr;
        // The search climbs from the focus, or from this window when there is none, to the nearest
        // module window and prefers the active window of its frame. If that fails, the climb is
        // repeated from this window's parent; without a target the value is stored and no message
        // goes out.
        if (KitPresentationManager* pm = Presentation())
            for (KitThing* t = pm->inputThing ? pm->inputThing : this; t && !target; t = t->parent)
                if (auto* w = dynamic_cast<QDModuleWindow*>(t))
                    target = w->mainFrame && w->mainFrame->ActiveWindow() ? w->mainFrame->ActiveWindow() : w;
        if (!target)
            for (KitThing* t = parent; t && !target; t = t->parent)
                if (dynamic_cast<QDModuleWindow*>(t))
                    target = t;
        if (target) {
            KitMessage changed(FinancialPage::kSettingChanged, target, this, static_cast<unsigned short>(flag));
            if (KitMessageQueue* q = MessageQueue())
                q->Push(&changed);
        }
        break;
    }
    return KitWindow::Message(m);
}
