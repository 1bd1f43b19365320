/*
 * Keeps the text fields of the graph status bar in step with the system's angle, result and view
 * window settings, and turns presses on the fields into changes of those settings. The bar's id
 * tells the point form from the others, and the form switches set it before they rebuild the
 * fields. Text is set first and drawn afterwards through Refresh, so a hidden bar still holds
 * current text. A setting changed by a press is announced to the system before the bar is updated.
 */
#include "apps/graph-app/GraphStatusBar.h"

#include <algorithm>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "cas/kernel/Modes.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

const char kSliderSymbol[] = "\xEE\xC0";

} // namespace

GraphStatusBar::GraphStatusBar(int barKind) : kind(barKind) {
    AddDefaultFields();
    UpdateStatus();
}

void GraphStatusBar::RemoveFields() {
    for (KitThing* t = first; t;) {
        // The successor is read before the prompt is deleted, since the loop could not go on from
        // a freed one. Children of other types stay in the bar.
        KitThing* next = t->next;
        if (t->type == KitPrompt::TypePrompt) {
            Remove(t, 0);
            delete t;
        }
        t = next;
    }
    lastField = nullptr;
}

void GraphStatusBar::AddDefaultFields() {
    AddTextField(50, FieldAngle, "");
    if (kind == 1)
        AddTextField(60, FieldAuto, "");
    else
        AddTextField(52, FieldResult, "");
}

void GraphStatusBar::Refresh() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    scr->Invalidate(fullRect);
    scr->BeginDraw(this);
    Draw();
    scr->EndDraw();
}

const char* GraphStatusBar::FieldText(unsigned short field) {
    KitPrompt* p = GetPrompt(field);
    // Null stands both for a field the present form lacks and for a prompt without text.
    return p && p->GetText() ? p->GetText() : nullptr;
}

void GraphStatusBar::UpdateStatus() {
    const int angle = alg_get_angle_mode();
    if (kind == 1) {
        SetTextField(FieldAngle, GetLang(angle == 0 ? 67 : angle == 2 ? 1526 : 68));
        SetTextField(FieldAuto, GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0 ? GetLang(114) : "");
    } else {
        SetTextField(FieldAngle, GetLang(angle == 1 ? 68 : angle == 2 ? 1526 : 67));
        SetTextField(FieldResult, GetLang(GetGSETUP_FLAG(GSETUP_COMPLEX) == 2 ? 75 : 76));
    }
    Refresh();
}

void GraphStatusBar::UpdateStatus(int show) {
    if (!IsPointForm() || !show)
        return;
    SetTextField(FieldPoint, GetLang(1544));
    Refresh();
}

void GraphStatusBar::UpdateStatus(const KitPoint& p, GraphWindow* window) {
    if (!IsPointForm() || !window || !window->bitmapWindow || !window->drawEngine)
        return;
    const KitRect& r = window->bitmapWindow->fullRect;
    // The column is held inside the graph, then made relative to its left edge: with left 4 and
    // right 160, a pen at 170 gives 156 and one at 0 gives 0.
    const int x = std::min<int>(std::max<int>(p.x, r.left), r.right) - r.left;
    const int y = std::min<int>(p.y, r.bottom) - r.top;
    obcd vx, vy;
    window->drawEngine->Xitoo(vx, x);
    window->drawEngine->Yitoo(vy, y);
    char tx[QD_TEXT_SIZE] = {}, ty[QD_TEXT_SIZE] = {};
    QD_digit_OBC(&vx, tx, 9, 2, 0);
    QD_digit_OBC(&vy, ty, 9, 2, 0);
    const std::string text = std::string("(") + tx + ", " + ty + ")";
    SetTextField(FieldPoint, text.c_str());
    Refresh();
}

void GraphStatusBar::DefaultStatusBar() {
    if (!IsPointForm())
        return;
    // The id is cleared first, so that the bar already counts as out of the point form while its
    // fields are rebuilt.
    id = 0;
    RemoveFields();
    AddDefaultFields();
    UpdateStatus();
}

void GraphStatusBar::PointStatusBar() {
    if (IsPointForm())
        return;
    id = PointFormId;
    RemoveFields();
    AddTextField(180, FieldPoint, "");
    Refresh();
}

void GraphStatusBar::SliderStatusBar(int show) {
    if (IsPointForm())
        return;
    if (show) {
        RemoveFields();
        AddTextField(50, FieldAngle, "");
        AddTextField(152, FieldResult, "");
        AddTextField(60, FieldSlider, kSliderSymbol);
    } else {
        // Only the symbol is blanked here; the field itself stays until the fields are next
        // rebuilt.
        SetTextField(FieldSlider, "");
    }
    UpdateStatus();
}

unsigned short GraphStatusBar::Message(const KitMessage& m) {
    if (m.type == SignalType(FieldAngle)) {
        // Degrees, then grads, then radians.
        const int a = alg_get_angle_mode();
        // The stored values run 0, 2, 1 and back to 0.
        alg_set_angle_mode(a == 0 ? 2 : a == 2 ? 1 : 0);
        // The field shows the unit now set even when no stored angle
        // needed rescaling.
        alg_update_system_angles_from_mode();
    } else if (m.type == SignalType(FieldResult) && kind == 0 && !IsPointForm()) {
        const int r = alg_get_result_mode();
        // Mode 2 becomes 1, and whatever else is stored becomes 2.
        alg_set_result_mode(r == 2 ? 1 : 2);
    } else if (m.type == SignalType(FieldSlider)) {
        // The slider field reopens the graph's minimised slider window.
        QDMainFrame* frame = QDWindow::GetMainFrame();
        if (auto* graph = frame ? dynamic_cast<GraphWindow*>(frame->GetModuleOfType(GraphWindow::kModuleType)) : nullptr)
            graph->RestoreSlider();
        // No setting has changed, so the system message and the update below are skipped.
        return 0;
    } else {
        return KitButtonStatusBar::Message(m);
    }
    PushSysChangedMessage(1911);
    UpdateStatus();
    return 0;
}
