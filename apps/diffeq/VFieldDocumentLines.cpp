// The editor lines of the equation page and the initial-condition page.
#include <string>

#include "apps/diffeq/VFieldDocument.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "core/SCReal.h"
#include "system/Messages.h"

namespace {

std::string Text(const QDString& s) { return s.Text() ? s.Text() : ""; }

// A value as the windows show it: empty unless it is a finite real.
std::string ValueText(const obcd& v) { return SCReal(v).IsFinite() ? Text(OBCDFieldText(v)) : std::string(); }

QDEquationLineControl* NewLine(KitRect& rect, int line) {
    return new QDEquationLineControl(rect, "", static_cast<unsigned short>(line), 1);
}

} // namespace

// Line n edits equation n - 1: its dependent variable with a prime, and for
// the n-th order kind a check box for the equation's selection.
KitThing* VFieldDocument::CreateLineControl(KitRect& rect, int line) {
    if (line <= 0 || !graph || !graph->CurrentList())
        return nullptr;
    VGraphList* list = graph->CurrentList();
    QDString label;
    list->GetDependLabel(line - 1, label);
    std::string text;
    const VGraphEquation* e = line <= list->GetSize() ? list->EquationAt(line - 1) : nullptr;
    if (e && !e->expression.IsEmpty()) {
        QDString s;
        e->expression.GetStringExpression(s);
        text = Text(s);
    }
    QDEquationLineControl* control = NewLine(rect, line);
    control->SetMath(0, Text(label).c_str(), "'", text.c_str(), true, false);
    if (graph->GetType() == 0)
        control->SetSelected(e && e->IsSelected());
    else
        control->RemoveCheckOrRadio();
    return control;
}

// Line 0 is the independent variable's start and range when it lies on
// neither axis; line n is initial condition n - 1.
KitThing* VFieldICDocument::CreateLineControl(KitRect& rect, int line) {
    if (!graph || !graph->CurrentList() || line < 0)
        return nullptr;
    graph->SyncConditions();
    VGraphList* list = graph->CurrentList();
    QDString independent;
    list->GetInDependLabel(independent);
    const std::string indep = Text(independent);
    if (line == 0) {
        if (!list->UseTMinMax())
            return nullptr;
        QDEquationLineControl* control = NewLine(rect, 0);
        control->RemoveCheckOrRadio();
        control->SetHeading(GetLangText(1718), false);
        const bool x = list->GetIndep() == 1;
        const int direction = graph->solutionDirection;
        // The three windows keep their places when one is left out.
        control->SetMath(0, (indep + "0").c_str(), "", ValueText(list->t0).c_str(), true, true);
        if (direction != 1)
            control->SetMath(1, GetLangText(x ? 1721 : 1725), "", ValueText(list->tMin).c_str(), true, true);
        if (direction != 2)
            control->SetMath(2, GetLangText(x ? 1722 : 1726), "", ValueText(list->tMax).c_str(), true, true);
        return control;
    }
    const IC* condition = line <= graph->conditions.GetSize() ? graph->conditions.ICAt(line - 1) : nullptr;
    auto value = [&](int position) { return condition ? ValueText(condition->GetAt(position)) : std::string(); };
    struct Window {
        std::string label;
        int position;
    };
    std::vector<Window> windows;
    QDString name;
    switch (graph->GetType()) {
    case 1:
        list->GetDependLabel(0, name);
        windows = {{indep + "0", 0}, {Text(name) + "0", 1}};
        break;
    case 2:
        for (int k = 0; k < 2; ++k) {
            list->GetDependLabel(k, name);
            windows.push_back({Text(name) + "0", k + 1});
        }
        break;
    default:
        if (!list->UseTMinMax())
            windows.push_back({indep + "0", 0});
        for (int i = 0; i < list->GetSize(); ++i) {
            const VGraphEquation* e = list->EquationAt(i);
            if (!e || !e->IsSelected())
                continue;
            list->GetDependLabel(i, name);
            windows.push_back({Text(name) + "0", i + 1});
        }
        break;
    }
    if (windows.empty())
        return nullptr;
    QDEquationLineControl* control = NewLine(rect, line);
    control->SetHeading(GetLangText(1703), true);
    for (std::size_t k = 0; k < windows.size(); ++k)
        control->SetMath(static_cast<int>(k), windows[k].label.c_str(), "", value(windows[k].position).c_str(), true,
                         true);
    control->SetSelected(condition && condition->GetSelected() > 0);
    return control;
}
