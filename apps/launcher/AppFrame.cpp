#include "apps/launcher/AppFrame.h"

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgTextOut.h"
#include "cas/kernel/Modes.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSignalSelect = 8;
constexpr unsigned short kRemoveSliders = 71;
constexpr unsigned short kRemoveSlider = 72;
constexpr unsigned short kCloseActiveWindow = 3845;

// Module types of the windows the frames look for.
constexpr unsigned short kGeometryModule = 206;
constexpr unsigned short kProgramLoader = 213;
constexpr unsigned short kProgramEditor = 214;

} // namespace

AppFrame::AppFrame(const KitRect& rect, int application)
    : QDMainFrame(rect, 0), app(application), spec(AppFrameSpecOf(application)) {}

KitMenuDescriptionML* AppFrame::GetMenuDescriptionML() {
    return spec.menu ? spec.menu : QDMainFrame::GetMenuDescriptionML();
}

int AppFrame::DestroySlider(QDModuleWindow* window) {
    if (!window)
        return 0;
    window->Message(KitMessage(kRemoveSlider, window));
    return 1;
}

int AppFrame::IsPopupDispCheck() {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return 0;
    for (KitThing* c = pm->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow)
            return 1;
    return 0;
}

unsigned short AppFrame::ForwardToBase(const KitMessage& m) {
    QDModuleWindow* base = BaseWindow();
    if (m.source == this || !base)
        return QDMainFrame::Message(m);
    KitMessage copy = m;
    copy.source = this;
    copy.target = base;
    return base->Message(copy);
}

unsigned short AppFrame::Message(const KitMessage& m) {
    // Signals of ids above 2039 have types above 32767: read unsigned.
    const unsigned short id = m.type >= 128 ? static_cast<unsigned short>((m.type - 128) >> 4) : 0;
    const unsigned short signal = m.type >= 128 ? static_cast<unsigned short>(m.type & 15) : 0;
    const bool selection = m.type >= 128 && signal == kSignalSelect && m.type == SignalType(id);

    QDModuleWindow* base = BaseWindow();
    if (m.type == kRemoveSliders && spec.removesSliders) {
        QDModuleWindow* first = ActiveWindow() ? ActiveWindow() : base;
        DestroySlider(first);
        DestroySlider(OtherWindow(first));
        return 0;
    }
    if (selection)
        for (int i = 0; i < spec.replaceIdCount; ++i)
            if (spec.replaceIds[i] == id) {
                ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
                return 0;
            }

    switch (spec.kind) {
    case AppFrameKind::Statistics:
        if (selection && id == 204) {
            ReplaceModuleWindow(3002, nullptr, 1, false);
            return 0;
        }
        if (selection && (id == 3200 || id == 3201 || id == 3202 || id == 3211)) {
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        }
        break;
    case AppFrameKind::Geometry:
        if (m.type == SignalType(1913) && base && base->ModuleType() == kGeometryModule)
            return base->Message(KitMessage(16632, base, this));
        break;
    case AppFrameKind::SpreadSheet:
    case AppFrameKind::VField:
        if (m.type == SignalType(1913))
            return ForwardToBase(m);
        break;
    case AppFrameKind::PicturePlot:
        if (m.type == 3846 || m.type == SignalType(244) || m.type == SignalType(1913) ||
            m.type == SignalType(3846)) {
            ForwardToBase(m);
            return 0;
        }
        break;
    case AppFrameKind::Program:
        return ProgramMessage(m, id, selection);
    default:
        break;
    }
    return QDMainFrame::Message(m);
}

unsigned short AppFrame::ProgramMessage(const KitMessage& m, unsigned short id, bool selection) {
    QDModuleWindow* base = BaseWindow();
    QDModuleWindow* active = ActiveWindow();
    if (m.type == MsgQuit || m.type == MsgPowerOff) {
        set_force_to_decimal(0);
        return QDMainFrame::Message(m);
    }
    if (m.type == 48) {
        if (!CommandPauseSymbolGet() || IsPopupDispCheck())
            return 0;
        if (active == base || !base)
            return QDMainFrame::Message(m);
        return base->Message(m);
    }
    if (!selection)
        return QDMainFrame::Message(m);
    KitScreen* scr = Screen();
    switch (id) {
    case 500:
        if (active && active->ModuleType() == kProgramLoader)
            return 0;
        if (TopWindow() && BottomWindow()) {
            AccompanyWindow(active, base, 0);
            if (base) {
                MoveFocusTree(base);
                base->Redraw();
            }
        } else {
            QDMainFrame::Message(KitMessage(kCloseActiveWindow, this, this));
        }
        return 0;
    case 501: {
        QDModuleWindow* other = OtherWindow(active);
        const bool editorActive = active && active->ModuleType() == kProgramEditor;
        const bool editorBeside = other && other->ModuleType() == kProgramEditor;
        if (editorActive || editorBeside) {
            if (!editorActive)
                MoveFocusTree(other);
            ShowKeypad();
            KitThing::Redraw();
        } else if (base) {
            base->Message(KitMessage(SignalType(3001), base, this, 3001));
        }
        return 0;
    }
    case 502:
    case 503:
    case 504:
        if (scr)
            scr->BeginDraw(this);
        if (id == 502)
            ProgCom_DispText();
        else if (id == 503)
            ProgCom_DispTextOut("@APLWORK", "prg_mTxt");
        else
            ReplaceModuleWindow(203, nullptr, 1, false);
        if (scr)
            scr->EndDraw();
        return 0;
    default:
        return QDMainFrame::Message(m);
    }
}
