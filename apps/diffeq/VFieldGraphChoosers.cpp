// The choosers of an axis and of the independent variable that the
// view-window dialog places on its second page.
#include "apps/diffeq/VFieldGraph.h"

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

KitThing* Label(const QDString& text, unsigned short id) {
    return new KitPrompt(0, 0, text.Text(), id, KitPrompt::StyleCopyText, KitTextThing::GetBasicFont());
}

void AddItem(KitComboBox* box, const VGraphList& list, int variable) {
    QDString label;
    list.GetVarLabel(variable, label);
    box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 120, KitComboBoxItemPrompt::Height - 1), label.Text(),
                                            static_cast<unsigned short>(variable + 1), 0xA041),
                  0);
}

} // namespace

KitThing* VFieldGraph::AxisList(int axis, int independent, unsigned short id) {
    const int kind = GetType();
    if (current && (kind == 1 || kind == 2)) {
        QDString label;
        current->GetVarLabel(axis, label);
        return Label(label, id);
    }
    // Without a current list the labels come from the n-th order list, which the constructor
    // always creates.
    const VGraphList& list = current ? *current : *nthList;
    auto* box = new QDAutoComboBox(120, 155, id, 8);
    // Of t, x and y only the independent variable is offered, then y1..y10.
    AddItem(box, list, independent == 0 ? 0 : 1);
    for (int v = 3; v <= 12; ++v) AddItem(box, list, v);
    const bool listed = axis == (independent == 0 ? 0 : 1) || (axis >= 3 && axis <= 12);
    // Entry 0 is the independent variable and entries 1 to 10 are variables 3 to 12, so axis 5
    // selects entry 3. An axis that is not offered selects the last entry, 10.
    const int index = !listed ? 10 : (axis <= 1 ? 0 : axis - 2);
    box->SetSelected(static_cast<short>(index));
    box->SetScrollMode(2);
    return box;
}

KitThing* VFieldGraph::IndependList(int independent) {
    // Only the phase plane shows a fixed text here; the slope field still gets the box, unlike in
    // AxisList.
    if (current && GetType() == 2) {
        QDString label;
        current->GetInDependLabel(label);
        return Label(label, 7);
    }
    const VGraphList& list = current ? *current : *nthList;
    auto* box = new QDAutoComboBox(120, 40, 7, 8);
    AddItem(box, list, 0);
    AddItem(box, list, 1);
    // Here the entry index equals the variable number, 0 or 1. For another value no entry is
    // selected by this code.
    if (independent == 0 || independent == 1) box->SetSelected(static_cast<short>(independent));
    box->SetScrollMode(2);
    box->AutoFitHeight(false);
    return box;
}
