/*
 * Runs a dialog in which the user edits the equations of a function, polar or parametric graph.
 * The dialog owns its graph in object, and the equation line is a view built from it. An edit or a
 * change of kind yields a new graph that replaces the old one, and a change of kind also rebuilds
 * the line. Run shows the dialog, takes the graph out if it was accepted, and destroys the dialog.
 */
#include "apps/geometry-objects/GeoGraphDialog.h"

#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GGraphFunctions.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/kernel/Modes.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextThing.h"

using namespace equationline;

namespace {

constexpr unsigned short kChooserSelection = SignalType(GeoGraphDialog::kChooserId, 13);

void FlushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Flush();
}

// No graph counts as a function graph.
int KindOf(ggraph* g) { return g ? g->type() : gtype::kFunction; }

} // namespace

ValidatingPositioningWindow::ValidatingPositioningWindow(const KitRect& rect)
    : PositioningWindow(rect, KitThing::BorderThin), QDValidatingThing(this) {}

ValidatingPositioningWindow::~ValidatingPositioningWindow() = default;

int GeoGraphDialog::GetIndexFromType(int kind) {
    // Unlisted kinds fall to index 0, the function entry. GetTypeFromIndex reverses this mapping,
    // so the two must change together.
    return kind == gtype::kPolar ? 1 : kind == gtype::kParametric ? 2 : 0;
}

int GeoGraphDialog::GetTypeFromIndex(int index) {
    return index == 1 ? gtype::kPolar : index == 2 ? gtype::kParametric : gtype::kFunction;
}

GeoGraphDialog::GeoGraphDialog(int kind, bool withChooser) : QDAutoFitDialog(1, 0, GetLangText(904), 1) {
    InitWindow(withChooser);
    object = CopyGFunction(nullptr);
    ChangeType(kind);
}

GeoGraphDialog::GeoGraphDialog(ggraph* source, bool withChooser) : QDAutoFitDialog(1, 0, GetLangText(904), 1) {
    // The copy comes first because InitWindow reads object for the kind to show and for building
    // the line.
    object = CopyGFunction(source);
    InitWindow(withChooser);
    ChangeType(KindOf(object));
}

GeoGraphDialog::~GeoGraphDialog() { delete object; }

QDEquationLineControl* GeoGraphDialog::BuildLine() {
    QDEquationLineControl* built = CreateGFunctionLineControl(object, lineWindow->clientRect, 1);
    // The dialog's line never shows a check box.
    built->RemoveCheckOrRadio();
    built->ResizeToFit();
    built->PositionChildren();
    lineWindow->Add(built, 0);
    return built;
}

void GeoGraphDialog::InitWindow(bool withChooser) {
    const int index = GetIndexFromType(KindOf(object));
    KitThing* first = nullptr;
    if (withChooser) {
        chooser = new QDAutoComboBox(180, KitTextThing::TextHeight("A", KitTextThing::GetDefaultFont(7)), kChooserId, 8);
        // The zero ends the list. The order must match GetIndexFromType, and the fixed prompt
        // below counts the same way: parametric is index 2, so 1647 + 2 gives 1649.
        static const unsigned short kKinds[] = {1647, 1648, 1649, 0};
        chooser->LoadPrompts(kKinds);
        chooser->AutoFitHeight(false);
        chooser->SetSelected(static_cast<short>(index));
        chooser->RemoveStatus(StatusAcceptsFocus);
        first = chooser;
    } else {
        first = new KitPrompt(KitRect(0, 0, 180, 24), GetLangText(1647 + index), 0, 0x4041);
    }
    window->AddDialogRow(719, first, 2);
    window->PositionItems();
    KitRect r = clientRect;
    r.right = static_cast<short>(r.right - 4);
    r.top = static_cast<short>(r.top + 37);
    r.bottom = static_cast<short>(r.bottom - 40);
    // This window must exist before BuildLine, which takes its client rectangle and adds the line
    // to it.
    lineWindow = new ValidatingPositioningWindow(r);
    line = BuildLine();
    window->AddDialogRow(0, lineWindow, 2);
    window->AddOkCancelButtons();
}

void GeoGraphDialog::Replace(ggraph* fresh) {
    // A null result leaves the present graph in place. Otherwise the old one is deleted, so fresh
    // must be a separate object and pointers to the old graph no longer hold.
    if (!fresh)
        return;
    delete object;
    object = fresh;
}

void GeoGraphDialog::ChangeType(int kind) {
    KitDrawBracket bracket(this);
    Replace(ChangeGFunctionType(object, kind));
    if (chooser)
        chooser->SetSelected(static_cast<short>(GetIndexFromType(kind)));
    UpdateWindow();
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    if (IsVisible())
        Draw();
}

void GeoGraphDialog::UpdateWindow() {
    if (!line || !lineWindow)
        return;
    KitDrawBracket bracket(this);
    // The queue is flushed while the old line still exists, before the messages in it can outlive
    // the window they concern.
    FlushQueue();
    lineWindow->Destroy(line);
    line = BuildLine();
    if (KitThing* focus = line->GetDefaultFocus())
        if (KitPresentationManager* pm = Presentation(); pm && IsVisible())
            pm->MoveFocusTree(focus);
}

void GeoGraphDialog::UpdateGObject() {
    if (!line)
        return;
    // Each pass works on the graph left by the one before, so changes to several fields add up.
    // With a parametric graph's two fields, say, index 1 is applied to the result of index 0.
    for (int i = 0; i < line->GetMathCount(); ++i)
        if (LabeledMathWindow* w = line->GetMathWindow(i))
            Replace(ChangeGFunctionEquation(object, QDString(w->RawText().c_str()), i));
}

ggraph* GeoGraphDialog::ReleaseGObject() {
    // The fields are read first, so text not yet accepted is included. Clearing object then passes
    // ownership to the caller, and the destructor deletes nothing.
    UpdateGObject();
    ggraph* out = object;
    object = nullptr;
    return out;
}

void GeoGraphDialog::TakeGObject(ggraph* fresh) {
    // Ownership passes to the dialog. Unlike Replace this accepts null, and the line shown is not
    // rebuilt.
    delete object;
    object = fresh;
}

ggraph* GeoGraphDialog::CopyGObject(ggraph* source) {
    // The held graph goes before the copy is made, so source must be a different one. The dialog
    // still owns the graph it returns.
    delete object;
    object = CopyGFunction(source);
    return object;
}

KitThing* GeoGraphDialog::GetDefaultFocus() {
    if (line)
        if (KitThing* f = line->GetDefaultFocus())
            return f;
    return QDAutoFitDialog::GetDefaultFocus();
}

unsigned short GeoGraphDialog::Message(const KitMessage& m) {
    if (m.type == MsgLoseFocus) {
        FlushQueue();
        return QDAutoFitDialog::Message(m);
    }
    if (m.type == SignalType(AcceptedId, 8)) {
        if (m.source && IsVisible() && line) {
            auto* w = dynamic_cast<LabeledMathWindow*>(m.source);
            Replace(ChangeGFunctionEquation(object, QDString(w ? w->RawText().c_str() : ""), line->GetMathIndex(w)));
            for (int i = 0; i < line->GetMathCount(); ++i)
                if (LabeledMathWindow* each = line->GetMathWindow(i))
                    each->ResizeToFit();
        }
        return 0;
    }
    if (m.type == kChooserSelection) {
        // Selection signals are ignored until the dialog is visible, so setting the chooser during
        // construction does not start another change of kind.
        if (IsVisible() && chooser)
            ChangeType(GetTypeFromIndex(chooser->GetSelectedIndex()));
        return 0;
    }
    return QDAutoFitDialog::Message(m);
}

namespace {

ggraph* Run(GeoGraphDialog* dialog) {
    // The algebra angle mode is global, so it is saved here and put back after the dialog. A
    // format from 0 to 2 sets it meanwhile; with any other value the current mode stays.
    const int mode = alg_get_angle_mode();
    const int format = GetGeometryGraphFormat();
    if (format >= 0 && format <= 2)
        alg_set_angle_mode(format);
    ggraph* answer = nullptr;
    if (dialog->ExecuteFlush(true, false) == 1002)
        answer = dialog->ReleaseGObject();
    alg_set_angle_mode(mode);
    FlushQueue();
    delete dialog;
    return answer;
}

} // namespace

ggraph* OnGeoGraphDialog(int kind, bool chooser) { return Run(new GeoGraphDialog(kind, chooser)); }

ggraph* OnGeoGraphDialog(ggraph* object, bool chooser) { return Run(new GeoGraphDialog(object, chooser)); }
