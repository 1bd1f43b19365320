/*
 * Starts the interactive-document application and handles the few frame messages that concern the
 * worksheet or an open strip. Start-up builds the frame, gives it a worksheet window on a new
 * document, hands it to the presentation manager and then moves the focus. Message sends undo to
 * an open picture plot, turns the clear command into a new-file message for a worksheet on top and
 * tells both shown windows to close their sliders; what is left goes to QDMainFrame.
 */
#include "apps/ezettel/EZettelApp.h"

#include <vector>

#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "core/storage/cFile.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"

namespace {

constexpr uint32_t kSeparatorText = 0xFFFFFFFF;
constexpr unsigned short kEnabled = 0x8000;
constexpr unsigned short kSeparator = 0x0100;

KitMenuDescriptionML menuItem(uint32_t message, unsigned short id, KitMenuDescriptionML* sub = nullptr) {
    return {nullptr, message, KitMenuIdStyle(id, kEnabled), sub};
}
KitMenuDescriptionML menuSeparator() { return {nullptr, kSeparatorText, KitMenuIdStyle(0, kSeparator), nullptr}; }
// The tables are handed on as bare pointers without a length, so each must end with this record.
KitMenuDescriptionML menuEnd() { return {nullptr, 0, 0, nullptr}; }

// Built once and kept: the records point at each other.
KitMenuDescriptionML* applicationMenu() {
    static std::vector<KitMenuDescriptionML> entries = {
        menuItem(40, 3845),  menuSeparator(),    menuItem(984, 46),   menuSeparator(),    menuItem(0, 3884),
        menuSeparator(),     menuItem(223, 1907), menuItem(1568, 1950), menuItem(1631, 1952), menuItem(1679, 1953),
        menuItem(221, 1910), menuItem(220, 1911), menuSeparator(),    menuItem(155, 1905), menuItem(154, 1904),
        menuEnd(),
    };
    // The submenu is a pointer into the first vector, so entries must be complete before this
    // line; adding to it later could move the records and leave the pointer dangling.
    static std::vector<KitMenuDescriptionML> menu = {menuItem(39, 1900, entries.data()), menuEnd()};
    return menu.data();
}

} // namespace

EZettelApp::EZettelApp(const KitRect& rect) : QDMainFrame(rect, 0) {}

KitMenuDescriptionML* EZettelApp::GetMenuDescriptionML() { return applicationMenu(); }

// Null is accepted, so Message can pass on the active and the other window without testing them.
int EZettelApp::DestroySlider(QDModuleWindow* window) {
    if (!window) return 0;
    window->Message(KitMessage(MsgCloseSlider, window));
    return 1;
}

unsigned short EZettelApp::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgRemoveSliders: {
        QDModuleWindow* current = ActiveWindow();
        DestroySlider(current);
        DestroySlider(OtherWindow(current));
        return 0;
    }
    case MsgUndo:
    case MsgUndoKey:
        // An open picture-plot strip keeps its own undo. A copy it passes
        // back up (it has no undo step to take) is the frame's own.
        if (QDModuleWindow* plot = m.source != this ? GetModuleOfType(kPicturePlotModule) : nullptr) {
            // The message is const, so a copy is aimed at the plot. Setting the source to the
            // frame is what ends the round trip: when the copy comes back, the test above fails
            // and QDMainFrame handles it.
            KitMessage copy = m;
            copy.target = plot;
            copy.source = this;
            plot->Message(copy);
            return 0;
        }
        break;
    case MsgClearCommand:
        // With another kind of window on top the command falls through to QDMainFrame.
        if (QDModuleWindow* top = TopWindow(); top && top->ModuleType() == EZettelModuleWindow::kModuleType)
            return top->Message(KitMessage(MsgFileNew, top, this));
        break;
    default:
        break;
    }
    return QDMainFrame::Message(m);
}

void KitAppInitialize_EZET(KitPresentationManager* pm) {
    if (!pm) return;
    cFile_StartDisk();
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    auto* frame = new EZettelApp(whole);
    auto* window = new EZettelModuleWindow(QDMainFrame::FullAppRectangle(), nullptr, frame, new EZettelDocument());
    // The window is set as top and base before the frame is added, so the active window can be
    // asked for below.
    frame->SetTopWindow(window, true);
    frame->SetBaseWindow(window);
    pm->Add(frame, 1);
    // Keys go to the worksheet's row from the start.
    if (QDModuleWindow* active = frame->ActiveWindow()) pm->MoveDefaultFocusTree(active);
    if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
}
