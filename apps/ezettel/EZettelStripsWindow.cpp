// The worksheet window's side of strips: opening a strip's application
// beside the worksheet on the strip's data, closing it again (the
// application stores its data, which goes back into the strip's document),
// the rules that close an open strip by itself, and a strip's help beside
// its application.
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/Notes2DModuleWindow.h"
#include "apps/ezettel/QDMCSReference.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/DeviceServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr int kTwoWindows = 3;
// Bounds the loop in FullScreen(), so a frame that keeps offering another window cannot hold it
// there.
constexpr int kMaxCloses = 4;
constexpr unsigned short kRedraw = 14;
// The host message box's Yes/No buttons and its Yes.
constexpr unsigned kYesNo = 3;
constexpr int kYes = 6;

void flushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Flush();
}

// The strip's application window: the frame's current window, or the
// other one when the worksheet is current.
QDModuleWindow* applicationWindow(QDMainFrame* frame, EZettelModuleWindow* worksheet) {
    QDModuleWindow* w = frame->ActiveWindow();
    if (w == worksheet) w = frame->OtherWindow(worksheet);
    // A null from OtherWindow() passes through as well, so callers need a single test for "no
    // application window".
    return w == worksheet ? nullptr : w;
}

} // namespace

void EZettelModuleWindow::FullScreen() {
    QDMainFrame* frame = mainFrame;
    if (!frame || (windowFlags & FlagInFullScreen)) return;
    // Guards against re-entry: a call that arrives while windows are being closed returns at once.
    // A return added between here and the last line would leave the flag set and block later
    // calls.
    windowFlags |= FlagInFullScreen;
    if (frame->ActiveWindow() != this) frame->ShowWindow(this, true);
    for (int i = 0; i < kMaxCloses; ++i) {
        QDModuleWindow* other = frame->OtherWindow(this);
        // A window that may not be closed ends the loop and can therefore still be there
        // afterwards.
        if (!other || !frame->CanCloseWindow(other)) break;
        frame->CloseWindow(other);
        // Closing a window may make another one current, so this is checked again in each round.
        if (frame->ActiveWindow() != this) frame->ShowWindow(this, true);
    }
    QDKeyboardInstance::HideKeypad();
    // Redraws still queued are dropped because the whole screen is invalidated and redrawn
    // directly below.
    if (KitMessageQueue* q = MessageQueue()) q->Purge(kRedraw);
    if (KitPresentationManager* pm = Presentation()) {
        if (KitScreen* scr = Screen()) scr->Invalidate(pm->fullRect);
        pm->Message(KitMessage(kRedraw, pm, this));
    }
    windowFlags &= static_cast<unsigned char>(~FlagInFullScreen);
}

// Returns 0 or an error code. 0 also covers the case where nothing was opened, so a caller that
// needs to know must look at openStrip or the layout.
int EZettelModuleWindow::OpenContainer(EZettelContainer* strip) {
    QDMainFrame* frame = mainFrame;
    if (!strip || !frame) return 0;
    if (openStrip && openStrip != strip) {
        // The old strip is stored before it is released; on an error it stays the open strip and
        // the new one is not touched. After the release openStrip is null, so the code below takes
        // the branch for a new strip.
        if (int e = storeOpenStripBeforeSwitch()) return e;
        releaseOpenStrip();
        FullScreen();
    }
    if (strip == openStrip) {
        // Opening the open strip closes it.
        if (frame->LayoutState() == kTwoWindows) {
            Message(KitMessage(MsgFullScreen, this, this));
            return CloseContainer();
        }
        // The strip is open but the frame does not show two windows: it is reopened without
        // loading its data again.
        strip->ReOpenDocument();
    } else {
        if (strip->IsMCSDoc()) {
            QDDocument* doc = strip->GetDocument();
            // A document that is already held is not loaded again, which would put its stored data
            // over what main memory holds now.
            if (doc != openStripData.Get()) {
                openStripData.SetObject(doc);
                if (auto* data = dynamic_cast<MCSDataDocument*>(doc)) {
                    if (int e = data->LoadToMCS()) {
                        // Let go after a failed load, so that a later SaveOpenDocument() does not
                        // copy main memory into this document.
                        openStripData.SetObject(nullptr);
                        return e;
                    }
                }
            }
        } else {
            // Empties the holder, so SaveOpenDocument() finds no main-memory data to copy back for
            // this strip.
            openStripData.SetObject(nullptr);
        }
        if (strip->OpenDocument() != 1) {
            // Nothing opened beside the worksheet: the strip stays closed.
            openStripData.SetObject(nullptr);
            return 0;
        }
    }
    // Messages queued by the opening run before the strip's rectangle is read for scrolling.
    flushQueue();
    ScrollRectOnScreen(strip->fullRect);
    // Set last: while a new strip is still opening and the queue runs, CheckOpenContainer() finds
    // no open strip and does not close it halfway.
    openStrip = strip;
    return 0;
}

int EZettelModuleWindow::SaveOpenDocument(bool closing) {
    // The name must match RunCasContainer::kRunCasItem; it is spelled out here.
    BMCSDeleteVariable(QDMCSReference::kFolder, "@RUNCAS");
    if (QDMainFrame* frame = mainFrame) {
        if (QDModuleWindow* app = applicationWindow(frame, this)) {
            const unsigned short type =
                closing ? static_cast<unsigned short>(MsgQuit) : static_cast<unsigned short>(MsgStore);
            const bool bracket = app->ModuleType() == 208 || app->ModuleType() == 209;
            KitScreen* scr = bracket ? app->Screen() : nullptr;
            // Both calls test the same pointer, so each BeginDraw gets its EndDraw; for modules
            // other than the editors 208 and 209 it is null and neither runs.
            if (scr) scr->BeginDraw(app);
            app->Message(KitMessage(type, app, this));
            if (scr) scr->EndDraw();
            // A help window paired with the application gets the same message, so its text is
            // stored too. The worksheet itself is excluded.
            QDModuleWindow* paired = frame->OtherWindow(app);
            if (paired && paired != this && paired->ModuleType() == HelpTextModuleWindow::kModuleType)
                paired->Message(KitMessage(type, paired, this));
        }
    }
    // Must follow the messages above: the application first writes to main memory, and only then
    // is there current data to copy into the document.
    if (auto* data = dynamic_cast<MCSDataDocument*>(openStripData.Get())) {
        const int saved = data->SaveFromMCS();
        const int flags = setupFlags.ReadFromMCS();
        // Both steps run even if the first fails, and the document's error wins: 5 and 3 give 5, 0
        // and 3 give 3.
        return saved != 0 ? saved : flags;
    }
    if (openStrip && openStrip->HelpDocument()) openStrip->HelpDocument()->SaveFromMCS();
    return 0;
}

// Releases the strip even when saving failed and hands the error to the caller, unlike a switch
// between strips, which stops there.
int EZettelModuleWindow::CloseContainer() {
    if (!openStrip) return 0;
    const int result = SaveOpenDocument(true);
    releaseOpenStrip();
    return result;
}

// Callers must stop on a non-zero result without releasing the strip; the error message has
// already been pushed.
int EZettelModuleWindow::storeOpenStripBeforeSwitch() {
    const int e = SaveOpenDocument(true);
    if (e != 0) {
        // Closed now, its application would be gone and the next strip's
        // data would replace what could not be stored: it stays open, its
        // data in main memory, until a store succeeds.
        PushErrorMessage(MCSErrorToLangNo(e));
    }
    return e;
}

void EZettelModuleWindow::releaseOpenStrip() {
    if (!openStrip) return;
    // Nothing is saved from here on, so callers store first.
    openStripData.SetObject(nullptr);
    // Has to run while openStrip is still set, because CloseHelpWindow() does nothing without it.
    CloseHelpWindow();
    EZettelContainer* strip = openStrip;
    // Cleared before the strip is deselected, so anything that deselecting sets off already finds
    // no open strip.
    openStrip = nullptr;
    strip->SetSelected(false);
}

int EZettelModuleWindow::FullCloseContainer() {
    if (!openStrip) return 0;
    Message(KitMessage(MsgFullScreen, this, this));
    return CloseContainer();
}

void EZettelModuleWindow::CheckOpenContainer() {
    QDMainFrame* frame = mainFrame;
    if (!frame || !openStrip) return;
    QDModuleWindow* current = frame->ActiveWindow();
    QDModuleWindow* other = frame->OtherWindow(current);
    // With fewer than two windows the application is gone, so its strip is closed as well.
    if (!current || !other) {
        CloseContainer();
        return;
    }
    // Worksheet and help alone mean that the application between them was closed; the help does
    // not stay open without it.
    const bool helpBeside = (current == this && other->ModuleType() == HelpTextModuleWindow::kModuleType) ||
                            (other == this && current->ModuleType() == HelpTextModuleWindow::kModuleType);
    if (helpBeside) {
        Message(KitMessage(MsgFullScreen, this, this));
        CloseContainer();
    }
}

int EZettelModuleWindow::CloseHelpWindow() {
    QDMainFrame* frame = mainFrame;
    if (!frame || !openStrip || !openStrip->HasHelp()) return 0;
    QDModuleWindow* top = frame->TopWindow();
    QDModuleWindow* bottom = frame->BottomWindow();
    // Both halves are checked, since the help may sit in either.
    const bool shown = (top && top->ModuleType() == HelpTextModuleWindow::kModuleType) ||
                       (bottom && bottom->ModuleType() == HelpTextModuleWindow::kModuleType);
    if (!shown) return 0;
    Message(KitMessage(MsgFullScreen, this, this));
    return 1;
}

int EZettelModuleWindow::OpenContainerWithHelp(EZettelContainer* strip) {
    QDMainFrame* frame = mainFrame;
    if (!strip || !frame) return 0;
    QDKeyboardInstance::HideKeypad();
    if (openStrip) {
        QDModuleWindow* top = frame->TopWindow();
        QDModuleWindow* bottom = frame->BottomWindow();
        const bool helpShown = (top && top->ModuleType() == HelpTextModuleWindow::kModuleType) ||
                               (bottom && bottom->ModuleType() == HelpTextModuleWindow::kModuleType);
        // The same strip is also closed when its help is already showing; it is then opened afresh
        // below and gets a new help window. With no help showing, the open application is kept and
        // the help is added to it.
        if (openStrip != strip || helpShown) {
            if (int e = storeOpenStripBeforeSwitch()) return e;
            releaseOpenStrip();
            FullScreen();
        }
    }
    // OpenContainer() must not be called for the strip that is already open: with two windows
    // showing it would close it.
    if (strip != openStrip)
        if (int e = OpenContainer(strip)) return e;
    // Catches an opening that returned 0 without putting a window beside the worksheet.
    if (frame->LayoutState() != kTwoWindows) return 0;
    QDModuleWindow* app = frame->OtherWindow(this);
    if (!app) return 0;
    MCSHelpTextDocument* help = strip->HelpDocument();
    if (!help) return 0;
    // Loaded before the help window is built, because that window works on the variable's folder
    // and item.
    help->LoadToMCS();
    QDMCSReference* ref = help->Reference();
    const KitRect rect = frame->AccompanyWindowRectangle(app);
    auto* window = new HelpTextModuleWindow(rect, frame, ref ? ref->FolderName() : QDString(""),
                                            ref ? ref->ItemName() : QDString(""));
    MathWindowQD* text = window->GetMathWindow();
    // A missing text window, invalid content and a length of 0 all count as empty.
    const bool empty = !text || !text->content.IsValidObject() || text->content->m_length == 0;
    // With text to read, or in a locked worksheet, the focus goes to the application first; an
    // empty help that may be edited takes the other branch.
    if ((windowFlags & FlagLocked) || !empty) {
        app->MoveFocusTree(app->GetDefaultFocus() ? app->GetDefaultFocus() : app);
        frame->AccompanyWindow(app, window, false);
    } else {
        frame->AccompanyWindow(app, window, true);
    }
    return 0;
}

void EZettelModuleWindow::OnAddStripHelp() {
    KitThing* row = GetSingleSelected();
    if (!IsContainerWindow(row)) return;
    if (auto* strip = dynamic_cast<EZettelContainer*>(row)) strip->AddHelp();
    UpdateModeIndicators();
}

void EZettelModuleWindow::OnStripDocumentReplaced(const KitMessage& m) {
    // m.pointer is compared but not followed. A message about a document other than the open
    // strip's is ignored; otherwise the strip takes the sender's present document.
    if (!openStrip || !m.source || openStrip->Document() != m.pointer) return;
    if (auto* source = dynamic_cast<QDModuleWindow*>(m.source)) openStrip->SetDocument(source->GetDocument());
}

void EZettelModuleWindow::AskOldFormat() {
    if (!EZettelDocument::OldBetaFile() || EZettelDocument::OldBetaFileWasDisplayed()) return;
    // Set before the box opens, so the question comes up once, whatever the answer.
    EZettelDocument::OldBetaFileWasDisplayed(true);
    char title[] = "Old Beta File Format";
    char text[] = "This file contains an older format.\nDo you want to convert this file?\nIf you answer YES, every "
                  "strip will be opened and then closed.\nYou should then resave the file afterwards.\nBe sure to "
                  "save a copy of the old file as a backup.";
    if (out_MessageBox(0, text, title, kYesNo) == kYes) {
        // Queued, not called, so the conversion starts from the message queue and not from inside
        // this method.
        KitMessage patch(MsgPatchFileFormat, this, this);
        if (KitMessageQueue* q = MessageQueue()) q->Push(&patch);
    }
}

void EZettelModuleWindow::PatchFileFormat() {
    KitMessageQueue* q = MessageQueue();
    if (!IsVisible()) {
        // Once the window shows.
        KitMessage again(MsgPatchFileFormat, this, this);
        if (q) q->Push(&again);
        return;
    }
    if (mainFrame && mainFrame->ActiveWindow() != this) {
        MoveFocusTree(this);
        flushQueue();
    }
    FullScreen();
    flushQueue();
    if (!mainFrame) return;
    // Answers 1 for each message it is shown, so that Purge empties the queue.
    struct PurgeAll : KitMessageVisitor {
        int Apply(KitMessage*) override { return 1; }
    } purgeAll;
    const int count = RowCount();
    int number = 0;
    bool bar = false;
    for (KitThing* row = GetFirst(); row; row = GetNext(row)) {
        ++number;
        // The bar is taken down before a strip is opened and put up again afterwards if another
        // row follows; the flag keeps removals matched to additions.
        if (bar) {
            RemoveProgressStatusBar();
            bar = false;
        }
        if (auto* strip = dynamic_cast<EZettelContainer*>(row)) {
            flushQueue();
            // Drops whatever the flush left behind, so the open message below starts from an empty
            // queue.
            if (q) q->Purge(purgeAll);
            if (MathWindowQD* w = strip->GetMathWindow()) MoveFocusTree(w);
            ScrollRectOnScreen(strip->fullRect);
            KitMessage open(MsgOpenStrip, this, strip, strip->id);
            if (q) q->Push(&open);
            // Runs the opening now, before the loop moves on to the next row.
            flushQueue();
            if (q) q->Purge(purgeAll);
        }
        if (GetNext(row)) {
            AddProgressStatusBar();
            // All rows count, not just strips: with 4 rows the bar shows 25, 50 and 75, and none
            // follows the last row. The inner test avoids dividing by a count of 0.
            UpdateProgressStatusBar(100 * number / (count ? count : 1));
            bar = true;
        }
    }
    if (bar) RemoveProgressStatusBar();
    // The last strip opened is closed again.
    FullCloseContainer();
    FullScreen();
    flushQueue();
    if (q) q->Purge(purgeAll);
}
