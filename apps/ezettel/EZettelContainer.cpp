/*
 * Gives each worksheet strip its title bar, caption and buttons, and opens the module window that
 * works on the strip's document. A request to open is only queued for the parent; OpenDocument or
 * ReOpenDocument does the work when called. Opening needs an existing document and a window from
 * CreateModuleWindow, which is joined to the frame and given the focus before InitModule queues
 * the first drawing. The locked state of the module button is also the record of whether the strip
 * is selected.
 */
#include "apps/ezettel/EZettelContainer.h"

#include "apps/ezettel/BitEditContainer.h"
#include "apps/ezettel/EZettelStrips.h"
#include "apps/ezettel/EZettelStripHooks.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/StripArt.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/eZettelFactory.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/AnimatedZoomBox.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"

using namespace strip_art;

namespace {

constexpr unsigned char kStripKind = '\\';
constexpr unsigned short kBlack = 0x0000;
constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kTitleGrey = 0xD69A;
constexpr unsigned short kButtonStyle = 0x8000;
// The zoom frame from the module button to the opened window (ms).
constexpr unsigned kOpenZoom = 125;
constexpr unsigned kReOpenZoom = 100;
// The commands that draw a graph window's content at once.
enum : unsigned short {
    ClickGraph = 3097,
    ClickStatGraph = 3091,
    ClickStatRegression = 3093,
    ClickConicsGraph = 3098,
    Click3DGraph = 3101,
    Click3DDraw = 3121
};


} // namespace

EZettelContainer::EZettelContainer(KitBitmap* icon, QDString* text)
    : AbstractMathWindowQD(KitRect(0, 0, 300, kHeight - 1), 0) {
    type = kStripKind;
    // The caption has to exist before the text is set, since SetMathObject does nothing without
    // its math window. That call already lays out the strip while the module button is still to be
    // made, so the layout is repeated at the end.
    caption = new EZettelTextWindowQD(KitRect(0, 0, 24, 24), 0, 0);
    if (MathWindowQD* w = caption->GetMathWindow()) w->SetDisplayBox(false);
    Add(caption, 0);
    if (text) SetMathObject(CLinearMathObject(new StringMathObject(*text)));
    KitRect box(0, 0, kModuleBoxWidth, kHeight - 1);
    moduleButton = new KitBitmapButton(box, icon ? icon : &gbUnknownModBmpBitmap, ModuleButtonId, kButtonStyle,
                                       KitBitmapButton::TypeToolbarButton, 0);
    // A tap on the button opens the strip, which places the focus itself.
    moduleButton->status = static_cast<unsigned short>((moduleButton->status & ~StatusAcceptsFocus) | StatusNoPenFocus);
    Add(moduleButton, 0);
    PositionChildren();
}

// The help document is held by a plain pointer that the strip owns, so it is deleted here.
EZettelContainer::~EZettelContainer() { ClearHelpDocument(); }

// A frame set on the strip comes before the main frame. The result can be null, and the callers
// test for it.
QDMainFrame* EZettelContainer::Frame() const { return frame ? frame : QDWindow::GetMainFrame(); }

// Returns a new strip for any number, never null, and the caller takes it over. Several numbers
// can share a class, as 214, 225 and 237 do; an unlisted number is kept in the UnknownContainer,
// so it is not lost.
EZettelContainer* EZettelContainer::Factory(unsigned short moduleType) {
    switch (moduleType) {
    case 203: return new RunCasContainer;
    case 204: return new Graph2DContainer;
    case 206: return new GeometryContainer;
    case 207: return new Graph3DContainer;
    case 208: return new Edit2DContainer;
    case 209: return new Edit3DContainer;
    case 210: return new SequenceContainer;
    case 211: return new ConicsContainer;
    case 212: return new ListEditContainer;
    case 214:
    case 225:
    case 237: return new Note2DEditorContainer;
    case 217: return new NumSolveContainer;
    case 221: return new StatGraphContainer;
    case 222: return new ConicsGraphContainer;
    case 228:
    case 229: return new SpreadSheetContainer;
    case 230: return new VerifyContainer;
    case 231: return new ProbabilityContainer;
    case 232: return new BitEditContainer;
    case 235: return new VFieldEditorContainer;
    case 236: return new FinancialContainer;
    case 239: return new VFieldContainer;
    case 244: return new PictPlotContainer;
    default: return new UnknownContainer(moduleType);
    }
}

UnknownContainer::UnknownContainer(unsigned short code) : EZettelContainer(&gbUnknownModBmpBitmap), storedType(code) {}

// ---- caption ----------------------------------------------------------------------------

MathWindowQD* EZettelContainer::GetMathWindow() { return caption ? caption->GetMathWindow() : nullptr; }

void EZettelContainer::SetMathWindow(MathWindowQD* w) {
    if (caption) caption->SetMathWindow(w);
}

CLinearMathObject EZettelContainer::MathObject() {
    MathWindowQD* w = GetMathWindow();
    // The caller gets a clone and can change it without touching the caption. With no valid
    // content it gets an empty string object, so the result can be used without a test.
    if (w && w->content.IsValidObject()) return CLinearMathObject(w->content->Clone());
    return CLinearMathObject(new StringMathObject(""));
}

void EZettelContainer::SetMathObject(CLinearMathObject object) {
    MathWindowQD* w = GetMathWindow();
    if (!w || !object.IsValidObject()) return;
    w->SetMathObject(object, true);
    // A caption is sure to exist here, because GetMathWindow gives null without one. Fitting it to
    // the text changes its size, so the strip is laid out again afterwards.
    caption->ResizeToFit();
    PositionChildren();
}

bool EZettelContainer::SetDescription(QDString& text) {
    MathWindowQD* w = GetMathWindow();
    if (!w) return false;
    SetMathObject(CLinearMathObject(new StringMathObject(text)));
    return true;
}

EZettelTextWindowQD* EZettelContainer::Clone() { return caption ? caption->Clone() : nullptr; }

QDModuleWindow* EZettelContainer::InvokingModuleWindow() const {
    QDMainFrame* f = Frame();
    return f ? f->ActiveWindow() : nullptr;
}

// ---- document -----------------------------------------------------------------------------

QDDocument* EZettelContainer::CreateDocument() {
    QDSequenceableObject* made = eZettelFactory::StaticCreateObjectOfType(ModuleType());
    if (auto* d = dynamic_cast<QDDocument*>(made)) return d;
    // The factory can make an object that is not a document; it is deleted here so it does not
    // leak. The system document is tried only after that, and a strip with neither gets null.
    delete made;
    if (IsMCSDoc()) return new MCSSysDocument;
    return nullptr;
}

QDDocument* EZettelContainer::GetDocument() {
    // The document is made on first use and kept. OpenDocument reads the handle directly and makes
    // none, so this or NewDocument must have run before a strip can open.
    if (!document.Get())
        if (QDDocument* d = CreateDocument()) document.SetObject(d);
    return document.Get();
}

void EZettelContainer::NewDocument() { document.SetObject(CreateDocument()); }

// The base strip has no window of its own, and OpenDocument answers null with an error message; a
// strip that can open overrides this.
QDModuleWindow* EZettelContainer::CreateModuleWindow(const KitRect&) { return nullptr; }

// ---- help ---------------------------------------------------------------------------------

void EZettelContainer::HasHelpText(int on) {
    // Asking for the state already in force adds or removes nothing. Taking the button away leaves
    // the help document alone, so its text is still there when the button returns.
    if (on && !helpButton) {
        KitRect box(0, 0, kHelpButtonWidth, kHeight - 1);
        helpButton = new KitBitmapButton(box, &gbHelpBmpBitmap, HelpButtonId, kButtonStyle,
                                         KitBitmapButton::TypeToolbarButton, 0);
        helpButton->status = static_cast<unsigned short>((helpButton->status & ~StatusAcceptsFocus) | StatusNoPenFocus);
        Add(helpButton, 0);
    } else if (!on && helpButton) {
        KitBitmapButton* gone = helpButton;
        // The member is cleared before the removal, so that code reached from Remove cannot use
        // the button that is about to be deleted.
        helpButton = nullptr;
        Remove(gone, 0);
        delete gone;
    }
    PositionChildren();
}

void EZettelContainer::NewHelpDocument() { SetHelpDocument(new MCSHelpTextDocument); }

void EZettelContainer::SetHelpDocument(MCSHelpTextDocument* help) {
    // Setting the same document again must stop here, or the next line would delete the one being
    // set. Otherwise the strip takes ownership and the old document is destroyed.
    if (help == helpDocument) return;
    ClearHelpDocument();
    helpDocument = help;
}

void EZettelContainer::ClearHelpDocument() {
    delete helpDocument;
    helpDocument = nullptr;
}

void EZettelContainer::AddHelp() {
    // This is a switch: with help already shown, the call removes the button and ends after
    // redrawing.
    HasHelpText(!HasHelp());
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(fullRect);
        if (Presentation()) Presentation()->Draw();
    }
    if (!HasHelp()) return;
    // A document kept from an earlier time is used again; a new one is made only when there is
    // none.
    if (!helpDocument) NewHelpDocument();
    Message(KitMessage(MsgOpenWithHelp, this, this));
}

// ---- layout and messages ---------------------------------------------------------------------

void EZettelContainer::PositionChildren() {
    // The strip is laid out from the right. For a bar from 0 to 300 without help, the module
    // button takes 260 to 300 and the caption 2 to 258. A help button of width h takes the h
    // pixels left of the module button and shortens the caption by as much.
    const KitRect& r = fullRect;
    const short h = helpButton ? static_cast<short>(helpButton->fullRect.right - helpButton->fullRect.left) : 0;
    if (caption)
        caption->Resize(KitRect(static_cast<short>(r.left + 2), static_cast<short>(r.top + 4),
                                static_cast<short>(r.right - 42 - h), static_cast<short>(r.bottom - 3)));
    if (helpButton)
        helpButton->Resize(KitRect(static_cast<short>(r.right - 40 - h), r.top, static_cast<short>(r.right - 40),
                                   r.bottom));
    if (moduleButton) moduleButton->Resize(KitRect(static_cast<short>(r.right - 40), r.top, r.right, r.bottom));
}

void EZettelContainer::Resize(KitRect r) {
    // This must be worked out before KitThing::Resize, which replaces the rectangle being
    // compared.
    const bool across = r.left != fullRect.left || r.right != fullRect.right;
    // The toolkit moves the caption and the buttons with the bar; only a new
    // width needs them laid out again.
    KitThing::Resize(r);
    if (across) PositionChildren();
}

void EZettelContainer::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    // A grey title bar in a black frame; the buttons draw themselves.
    scr->Rectangle(this, fullRect, KitColor(kTitleGrey, kTitleGrey, KitColor::Fill), 0, 0, 0);
    scr->Rectangle(this, fullRect, KitColor(kBlack, kWhite), 1, 0, 0);
    // The children are drawn last, because the filled bar would cover them.
    DrawChildren();
}

unsigned short EZettelContainer::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow:
        // The message goes on to the base class after the layout.
        PositionChildren();
        break;
    case MsgOpen:
    case MsgOpenWithHelp: {
        // The worksheet opens its strips: it closes the one open before.
        KitMessage post(m.type, parent, this, id);
        // The message keeps its type, so the parent can tell a plain opening from one with help.
        // The pointer is null when the strip has no document yet.
        post.pointer = document.Get();
        if (KitMessageQueue* q = MessageQueue()) q->Push(&post);
        return 1;
    }
    default:
        break;
    }
    return AbstractMathWindowQD::Message(m);
}

// ---- opening ---------------------------------------------------------------------------------

int EZettelContainer::OpenDocument() {
    QDMainFrame* f = Frame();
    // Returns 0 without a document, a frame or enough memory, in each case before the focus or the
    // frame's windows are touched.
    if (!document.Get() || !f) return 0;
    if (!QDWindow::MemoryCheck(kOpenMemory, true, false)) return 0;
    if (MathWindowQD* w = GetMathWindow()) MoveFocusTree(w);
    // The active window is read after the focus has gone to the caption, and the new window's
    // rectangle is worked out from it.
    QDModuleWindow* current = f->ActiveWindow();
    const KitRect rect = f->AccompanyWindowRectangle(current);
    QDModuleWindow* window = CreateModuleWindow(rect);
    // No window has been joined to the frame at this point, so a failure needs no undoing beyond
    // the message.
    if (!window) return ErrorWindow(GetLang(340), GetLang(1510), true);
    if (current) {
        if (KitScreen* scr = current->Screen()) scr->Invalidate(current->fullRect);
    }
    // The zoom runs from the button to the window's final rectangle, or from the whole bar when
    // there is no button, and comes before the window is joined to the frame.
    KitRect from = moduleButton ? moduleButton->fullRect : fullRect;
    KitRect to = window->fullRect;
    (new AnimatedZoomBox(from, to, kOpenZoom))->Animate();
    window->SetOwnerWindow(current);
    f->AccompanyWindow(current, window, false);
    const int init = CanInitModule();
    window->MoveFocusTree(window->GetDefaultFocus() ? window->GetDefaultFocus() : window);
    // A picture-plot strip shows its sheet beside the worksheet: graphing
    // it at once would put the graph in the worksheet's place, and the
    // strip's button with it.
    if (window->ModuleType() == VERIFYModuleWindow::kModuleType)
        static_cast<VERIFYModuleWindow*>(window)->cursol_first();
    // InitModule sends its drawing message to the frame's active window, so it waits until the new
    // window is attached and has the focus.
    if (init == 1) InitModule();
    SetSelected(true);
    return 1;
}

// Returns to a window that is already open beside the worksheet, and opens one when there is none.
// It ends with the strip selected, as OpenDocument does.
int EZettelContainer::ReOpenDocument() {
    QDMainFrame* f = Frame();
    if (!document.Get() || !f) return 0;
    if (QDKeyboardInstance::IsKeypadOn()) QDKeyboardInstance::ToggleKeypad();
    if (f->LayoutState() == 1) f->ToggleSecondWindow();
    // The state is read again because the toggle above may have changed it. Only state 3 is taken
    // as having the second window in place; otherwise the strip is opened in full.
    if (f->LayoutState() != 3) return OpenDocument();
    if (MathWindowQD* w = GetMathWindow()) MoveFocusTree(w);
    QDModuleWindow* current = f->ActiveWindow();
    if (QDModuleWindow* other = f->OtherWindow(current)) {
        if (current && current->Screen()) current->Screen()->Invalidate(current->fullRect);
        KitRect from = moduleButton ? moduleButton->fullRect : fullRect;
        KitRect to = other->fullRect;
        (new AnimatedZoomBox(from, to, kReOpenZoom))->Animate();
        other->MoveFocusTree(other->GetDefaultFocus() ? other->GetDefaultFocus() : other);
    }
    SetSelected(true);
    return 1;
}

// Tells whether the opened window has something to draw at once. It is more than a query: when it
// finds a graph to draw it can also call ClibReDrawCheck. OpenDocument calls it first and
// InitModule calls it again.
int EZettelContainer::CanInitModule() {
    switch (ModuleClickID()) {
    case ClickGraph: {
        if (ModuleType() == 221) return 1;
        // Each sheet has 20 functions numbered in one row, so sheet 0 covers 1 to 20 and sheet 2
        // covers 41 to 60. One checked function is enough, and the flags are looked at only when
        // the function was found.
        for (int i = 1; i <= 20; ++i) {
            const unsigned char* first = nullptr;
            const unsigned char* second = nullptr;
            _GRAPHTYPE flags;
            if (GetMCSGraph(i + 20 * Sheet(), &first, &second, &flags) && flags.checked) {
                ClibReDrawCheck(204);
                return 1;
            }
        }
        return 0;
    }
    case ClickStatGraph:
        return 1;
    case ClickConicsGraph:
        // A result of 0 counts as the variable being present; without it the window opens with no
        // drawing.
        if (BMCSSearchVariable("system", "\xE4\x5C", nullptr, nullptr, nullptr, nullptr) == 0) {
            ClibReDrawCheck(204);
            return 1;
        }
        return 0;
    case Click3DGraph:
        // The hook can be empty, and then the 3D window opens undrawn.
        if (ezettelStripHooks().Has3DFunction && ezettelStripHooks().Has3DFunction()) {
            ClibReDrawCheck(207);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

void EZettelContainer::InitModule() {
    if (CanInitModule() == 0) return;
    unsigned short click = ModuleClickID();
    // The 3D strip's own command is exchanged for the one that draws; CanInitModule above still
    // needs the original.
    if (click == Click3DGraph) click = Click3DDraw;
    QDMainFrame* f = Frame();
    QDModuleWindow* target = f ? f->ActiveWindow() : nullptr;
    KitMessageQueue* q = MessageQueue();
    if (!q) return;
    if (click == ClickGraph || click == ClickConicsGraph || (click >= 3101 && click <= 3112) || click == Click3DDraw) {
        KitMessage draw(SignalType(click), target, nullptr, click);
        q->Fold(&draw);
        return;
    }
    if (click == ClickStatGraph) {
        StatGraphData** data = nullptr;
        // When the statistics data cannot be made, no message is sent and the window stays as it
        // opened.
        if (!MakeDrawStatGraphData(&data, true, nullptr, false)) return;
        if (StatMCSSystemDataFlags::IsSelectedGraphFunc()) click = ClickStatRegression;
        KitMessage draw(SignalType(click), target, nullptr, click);
        // The data travels with the message; nothing here frees it or keeps another pointer to it.
        draw.pointer = data;
        q->Push(&draw);
    }
}

void EZettelContainer::SetSelected(bool on) {
    // Leaving when the state is already right avoids a needless redraw. Without a module button
    // there is nowhere to keep the state, so the call has no effect and IsSelected stays false.
    if (!moduleButton || moduleButton->IsLocked() == on) return;
    moduleButton->SetLocked(on ? 1 : 0);
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(fullRect);
        if (IsVisible()) Draw();
    }
}

bool EZettelContainer::IsSelected() const { return moduleButton && moduleButton->IsLocked(); }
