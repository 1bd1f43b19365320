#include "apps/graph-app/ReplaceModuleWindow.h"

#include <utility>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "core/storage/ClibFolders.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

struct SwitchCode {
    short code;
    short type;
    short kind;
};

// Codes that stand for a window of another type or kind than themselves.
const SwitchCode kSwitchCodes[] = {
    {222, 204, 3001},  {3000, 204, 3000}, {3010, 204, 3000}, {3111, 204, 3000}, {3112, 204, 3000},
    {3189, 204, 3000}, {3001, 204, 3001}, {3098, 204, 3001}, {3002, 204, 3002}, {3091, 204, 3002},
    {3093, 204, 3002}, {3209, 204, 3002}, {3003, 205, 3003}, {3104, 205, 3003}, {3105, 205, 3003},
    {3106, 205, 3003}, {3107, 205, 3003}, {3108, 205, 3003}, {3009, 204, 204},  {3011, 204, 204},
    {3089, 204, 204},  {3090, 204, 204},  {3097, 204, 204},  {3109, 204, 204},  {3110, 204, 204},
    {3197, 204, 204},  {3101, 207, 0},    {3102, 205, 205},  {3103, 218, 0},    {3198, 205, 0},
    {3200, 242, 0},    {3201, 242, 0},    {3202, 242, 0},    {3211, 242, 0},    {3204, 208, 0},
    {3208, 241, 0},    {3210, 241, 0},    {3227, 246, 0},    {3228, 246, 0},    {3229, 246, 0},
};

const short kModuleTypes[] = {203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 216,
                              217, 218, 228, 230, 231, 232, 235, 236, 239};

void PostCommand(QDModuleWindow* window, unsigned short code, void* data) {
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!queue)
        return;
    KitMessage m(SignalType(code), window, nullptr, code);
    m.pointer = data;
    queue->Push(&m);
}

int KindOf(const QDModuleWindow* w) {
    if (!w)
        return 0;
    if (const auto* graph = dynamic_cast<const GraphWindow*>(w))
        return graph->windowKind;
    if (moduleWindowHooks().KindOf)
        return moduleWindowHooks().KindOf(w);
    return w->ModuleType();
}

// Whether window w serves the wanted type and kind.
bool Fits(const QDModuleWindow* w, int type, int kind) {
    if (!w || w->ModuleType() != type)
        return false;
    // Each statistics wizard code starts a new wizard on its own kind, and
    // each calculation shown gets a new result window: the one open is
    // replaced, not brought forward.
    if (type == 242 || type == 241 || type == 246)
        return false;
    if (type == 204)
        return KindOf(w) == kind;
    if (type == 205)
        return kind == 0 || KindOf(w) == kind;
    return true;
}

// Tells the frame's active window that a setting changed (what: 1905 the
// view window, 1914 a table range), so that it builds again.
void PostSettingChanged(unsigned short what) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!frame || !queue)
        return;
    KitMessage m(3841, frame->ActiveWindow(), nullptr, what);
    queue->Push(&m);
}

// The sequence table's n range (start and end) in a two-value dialog; both
// are written only after OK.
int RunSequenceRangeDialog() {
    const char* startName = "\xE4\x45";
    const char* endName = "\xE4\x46";
    obcd start{}, end{};
    ReadSystemRealData(startName, &start);
    ReadSystemRealData(endName, &end);
    auto* dialog = new InputDialog(GetLangText(2769), GetLangText(717), start, GetLangText(715), end, 1, 1, 0);
    const int answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answer != 1002)
        return answer;
    for (const auto& [name, value] : {std::pair{startName, &start}, std::pair{endName, &end}})
        if (WriteSystemRealData(name, value) != 0)
            CreateSystemReal(name, value);
    return answer;
}

// The three codes that open a dialog rather than a window: 3004 the 3D view
// window, 3005 the table range, 3006 the sequence table's range. After OK
// the active window hears of the change.
void RunRangeDialog(short code) {
    int answer = 0;
    if (code == 3004) {
        answer = RunViewWindowDialog(IsGraphFullScreen(), 1);
    } else if (code == 3005) {
        auto* dialog = new InputRangeDialog();
        answer = dialog->ExecuteFlush(true, false);
        delete dialog;
    } else {
        answer = RunSequenceRangeDialog();
    }
    if (answer == 1002)
        PostSettingChanged(code == 3004 ? 1905 : 1914);
}

bool TablesSwap(int code, const QDModuleWindow* w) {
    return w && ((code == 205 && w->ModuleType() == 218) || (code == 218 && w->ModuleType() == 205));
}

} // namespace

void ReplaceModuleWindowWants(short code, int* type, int* kind) {
    *type = 0;
    *kind = 0;
    for (const SwitchCode& c : kSwitchCodes)
        if (c.code == code) {
            *type = c.type;
            *kind = c.kind;
            return;
        }
    for (const short t : kModuleTypes)
        if (t == code) {
            *type = t;
            *kind = t == 204 || t == 205 ? t : 0;
            return;
        }
}

KitThing* ReplaceModuleWindow(short code, void* data, int activate, bool graphFlag) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return nullptr;
    KitPresentationManager* pm = KitThing::Presentation();
    QDModuleWindow* active = frame->ActiveWindow();
    if (code >= 3004 && code <= 3006) {
        RunRangeDialog(code);
        return nullptr;
    }
    int type = 0, kind = 0;
    ReplaceModuleWindowWants(code, &type, &kind);
    if (!type && code > 0 && code <= 255) {
        // A code that no module type answers gets a plain window in the
        // active window's place, so that the request visibly arrives.
        const KitRect area = active ? active->fullRect : QDMainFrame::FullAppRectangle();
        QDModuleWindow* standIn = moduleWindowHooks().StandIn
                                      ? moduleWindowHooks().StandIn(area, frame, static_cast<unsigned short>(code))
                                      : nullptr;
        if (!standIn)
            return nullptr;
        if (!active) {
            frame->SetTopWindow(standIn, true);
            frame->SetBaseWindow(standIn);
            return standIn;
        }
        const bool wasBase = active == frame->BaseWindow();
        frame->ReplaceWindow(active, standIn, true);
        if (wasBase)
            frame->SetBaseWindow(standIn);
        return standIn;
    }
    QDModuleWindow* w = nullptr;
    bool placed = false;
    if (!type) {
        w = frame->OtherWindow(active);
    } else {
        // The active window itself.
        if (active && active->ModuleType() == type) {
            if (Fits(active, type, kind))
                return active;
            frame->CloseWindow(active);
        } else if (TablesSwap(code, active)) {
            frame->CloseWindow(active);
        }
        // Looked up again: closing a window may close its companion too.
        active = frame->ActiveWindow();
        QDModuleWindow* other = active ? frame->OtherWindow(active) : nullptr;
        frame->HideKeypad();
        if (other && Fits(other, type, kind)) {
            w = other;
            if (code == 3011)
                PostCommand(w, 3097, nullptr);
            if (code == 3009)
                PostCommand(w, 3109, nullptr);
        } else if (other && (other->ModuleType() == type || TablesSwap(code, other))) {
            PQDModuleWindow asking(active);
            frame->CloseWindow(other);
            // The closed window's owner comes back in its place and takes the
            // focus; the window that asked keeps it, so that the new window
            // goes beside it and not in its place.
            if (asking && asking.Get() != frame->ActiveWindow() && frame->OtherWindow(asking.Get()))
                frame->ActivateWindowUI(asking.Get());
            if (pm && frame->ActiveWindow())
                pm->MoveFocusTree(frame->ActiveWindow());
        } else if (frame->BaseWindow() && frame->BaseWindow()->ModuleType() == type && other &&
                   frame->BaseWindow() != active) {
            frame->CloseWindow(other);
            w = frame->BaseWindow();
            placed = true;
        }
        if (!w) {
            active = frame->ActiveWindow();
            if (moduleWindowHooks().Build)
                w = moduleWindowHooks().Build(code, type, kind, frame->AccompanyWindowRectangle(active), frame,
                                              graphFlag);
            if (!w)
                return nullptr;
            if (code == 3009)
                PostCommand(w, 3109, nullptr);
            if (code == 3011)
                PostCommand(w, 3097, nullptr);
        }
        if (!placed)
            frame->AccompanyWindow(frame->ActiveWindow(), w, 0);
        if (code != 3090 && code != type)
            ClibReDrawCheck(type);
        if (activate && !placed && pm)
            pm->MoveFocusTree(w);
        if (KitScreen* scr = KitThing::Screen())
            scr->Invalidate(w->fullRect);
        w->Draw();
    }
    if (code == 3209 || (code >= 3004 && code <= 3197))
        PostCommand(w, static_cast<unsigned short>(code), data);
    return w;
}
