/*
 * Runs the picture editor's window: it owns the picture, the options and the floating toolbar, and
 * passes drawing work to the editor window it creates inside itself. InitModule builds these parts
 * and then loads a stored or imported picture. After that Message is the way in, where window
 * messages are handled first and toolbar and menu signals are decoded into commands. Code that
 * reads, writes or replaces the picture first has the current tool finish through ResetMode, so
 * pending drawing is settled before the picture changes hands. Closing or destroying the module
 * writes the picture back through SaveLast, which the saved flag keeps from running twice.
 */
#include "apps/addins/bitmapedit/BitmapEditorModule.h"

#include <algorithm>
#include <string>

#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorIcons.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"
#include "apps/addins/bitmapedit/BitmapEditorWindow.h"
#include "apps/addins/bitmapedit/BitmapSizeDialog.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "core/streams/QDMCSFiles.h"
#include "numbers/QDStringFunctions.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDBitmapClipboard.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDWindowServices.h"

using namespace bitmapedit;

namespace {

// The id of a toolkit signal (128 + 16 x id + n, n 8 to 13) and its n.
bool commandOf(unsigned short type, unsigned short& id, unsigned short& n) {
    // Types under 144 would give id 0, so they are left as plain window messages.
    if (type < 128 + 16)
        return false;
    // For example, type 16552 gives (16552 - 128) / 16 = 1026 with remainder 8, which is command
    // 1026 with n 8.
    id = static_cast<unsigned short>((type - 128) / 16);
    n = static_cast<unsigned short>((type - 128) % 16);
    return n >= 8 && n <= 13;
}

constexpr int kClipboardBitmap = 11;
constexpr unsigned short kMsgSaveRequest = 45, kMsgQuit = 44, kMsgDeleteKey = 47, kMsgToolbarClosed = 54;
constexpr unsigned short kMsgKeypad = 3844;

unsigned short confirmClearAll() { return ClearAll(); }

} // namespace

// Answers a reference to a static function pointer, so a caller can assign another function and
// skip the real popup. Calls therefore read Confirm()(), and the callers here take 1002 as the
// go-ahead.
BitmapEditorModule::ConfirmFn& BitmapEditorModule::Confirm() {
    static ConfirmFn fn = confirmClearAll;
    return fn;
}

BitmapEditorModule::SizeFn& BitmapEditorModule::AskSize() {
    static SizeFn fn = InputBitmapSize;
    return fn;
}

// Leaves both names empty. An embedded editor made this way has nowhere to save unless OpenLast
// picks up an import name, because SaveLast writes nothing for an empty name.
BitmapEditorModule::BitmapEditorModule(const KitRect& rect, QDMainFrame* frame, bool standalone)
    : QDModuleWindow(rect, nullptr, nullptr, frame), embedded(!standalone) {
    InitModule(rect);
}

// A null name or folder becomes an empty string, so later code can test for emptiness alone.
BitmapEditorModule::BitmapEditorModule(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name,
                                       bool standalone)
    : QDModuleWindow(rect, nullptr, nullptr, frame), embedded(!standalone), variableName(name ? name : ""),
      folderName(folder ? folder : "") {
    InitModule(rect);
}

BitmapEditorModule::~BitmapEditorModule() {
    if (editor) {
        // A tool still waiting to be installed is taken over first, so that ResetMode and
        // DestroyObject act on the last tool chosen.
        if (editor->nextMode)
            editor->TakePendingMode();
        // The tool finishes its pending drawing as it goes.
        editor->ResetMode();
        editor->mode.DestroyObject();
    }
    // Has to come before the options are released and the toolbar is hidden, since SaveLast stores
    // names and the toolbar position in the options. After a successful close the saved flag makes
    // it return at once; after a failed one this is another try.
    SaveLast();
    saved = true;
    options.reset();
    floatToolbar.Show(false);
}

// The order matters: OpenLast resets the editor's tool and moves the floating toolbar, so both
// must exist before it runs. It also loads the options, so settings that depend on them are
// applied only afterwards.
void BitmapEditorModule::InitModule(const KitRect&) {
    saved = false;
    patternButton = nullptr;
    options = std::make_unique<BitEditOptions>();
    type = kModuleType;
    SetScrollMode(10);
    picture.NewBitmap();
    KitPresentationManager* pm = Presentation();
    const KitRect area = pm ? pm->clientRect : clientRect;
    editor = new BitmapEditorWindow(area, &picture, options.get());
    Add(editor, 0);
    KitRect cell = GetToolbarButtonRect();
    floatToolbar = new QDFloatToolbar(cell, this, BitEditFloatingToolbarList(), 2, 1, 1, 0x8902);
    OpenLast();
    // Opaque drawing is rop 0 and the other setting is rop 4, the same mapping as in
    // SetDrawOpaque. Read after OpenLast, because the stored option is not loaded before that.
    editor->rop = options->drawOpaque ? 0 : 4;
    UpdateMenu();
    Redraw();
    editor->UpdateSize();
    // An embedded editor starts with the select tool.
    if (embedded) {
        editor->SetDrawModeFromId(bmid::Select);
        UpdateModeIndicators();
    }
}

void BitmapEditorModule::Redraw() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    screen->Invalidate(clientRect);
    Draw();
    screen->EndDraw();
}

// Holds each side within 1 to MaxSide, so a request of 0 by 50 gives a picture 1 pixel wide, and
// the narrowing by sh sees only clamped values.
void BitmapEditorModule::NewBlank(int width, int height) {
    picture.NewBitmap(sh(std::clamp(width, 1, MaxSide)), sh(std::clamp(height, 1, MaxSide)));
}

// ------------------------------------------------------------- storage

void BitmapEditorModule::WritePicture(QDWriteFile& file) {
    // The picture passes through WriteData twice, with Realize in between. Both passes must see
    // the same picture and the same compression, so nothing may change the picture between them.
    CalcBusyDispON();
    picture.WriteData(file, COMPRESSION_LZ);
    file.Realize();
    CalcBusyDispON();
    picture.WriteData(file, COMPRESSION_LZ);
}

// Chooses what to load: an embedded editor uses its own variable, a standalone one uses SavedName
// in the system folder, and an import path from the host overrides either. If no picture variable
// is found there, a blank one the size of the client area is made.
void BitmapEditorModule::OpenLast() {
    std::string name = embedded ? variableName.Text() : SavedName;
    std::string folder = embedded ? folderName.Text() : CONST_MCS_SYSTEM_FOLDER_NAME;
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile && *importFolder && *importFile) {
        variableName = QDString(importFile);
        folderName = QDString(importFolder);
        name = importFile;
        folder = importFolder;
        // The import path is cleared once taken, so that it serves for one opening only.
        KitAppSetInitPath(nullptr, nullptr);
    }
    unsigned char vtype = 0;
    // Zero means the variable was found. The type is checked too, so a variable of the same name
    // holding something else is not read as a picture.
    if (BMCSSearchVariable(folder.c_str(), name.c_str(), &vtype, nullptr, nullptr, nullptr) == 0 &&
        vtype == MCS_TYPE_PICTURE) {
        editor->ResetMode();
        editor->DestroyModeBuffer();
        QDReadMCSFile file(name.c_str(), folder.c_str(), MCS_TYPE_PICTURE);
        OpenBitmap(file);
    } else {
        NewBlank(clientRect.Width(), clientRect.Height());
    }
    options->Open();
    if (!embedded) {
        variableName = options->lastName;
        folderName = options->lastFolder;
    }
    if (floatToolbar.toolbar) {
        KitRect r = floatToolbar.toolbar->fullRect;
        // Shift takes a distance, not a position: with the toolbar at left 10 and a stored 50, it
        // moves by 40.
        r.Shift(sh(options->toolbarX - r.left), sh(options->toolbarY - r.top));
        floatToolbar.toolbar->Resize(r);
    }
}

// Replaces the picture with the file's contents and leaves a usable one even on failure. The
// result is false only when a stored side was over the limit; other read errors show their popup
// here and still answer true.
bool BitmapEditorModule::OpenBitmap(QDReadFile& file) {
    int width = 0, height = 0;
    // Taken before reading, so a failed read can fall back to a blank picture of the size shown
    // until then.
    GetImageSize(width, height);
    // The stored size is checked before anything is allocated for it.
    file.SetBitmapSideLimit(MaxSide);
    picture.ReadData(file);
    // The editor draws one bit a pixel: a 16-bit picture (the 3D graph's)
    // comes in as its ink.
    if (!picture.ToOneBit())
        picture.Destroy();
    const bool refused = file.BitmapSideRefused();
    // Must be set before ErrorPopup below, which is where the message gets shown.
    if (refused)
        file.SetCustomErrorMessage(GetLang(351));
    if (!picture.HasPixels())
        NewBlank(width, height);
    if (!file.IsNotError()) {
        file.ErrorPopup();
        NewBlank(width, height);
    }
    editor->ResetMode();
    editor->UpdateSize();
    editor->DestroyModeBuffer();
    return !refused;
}

// Answers the file's error code, which Message passes on as the quit code. Zero also stands for
// having nothing to write: already saved, no name, or a locked variable. Those early returns leave
// the options unsaved as well.
int BitmapEditorModule::SaveLast() {
    if (saved)
        return 0;
    const std::string name = embedded ? variableName.Text() : SavedName;
    const std::string folder = embedded ? folderName.Text() : CONST_MCS_SYSTEM_FOLDER_NAME;
    if (name.empty())
        return 0;
    // A locked variable is never overwritten, and its lock stays: the name
    // may have come from outside (the host's import).
    unsigned char attr = 0;
    if (BMCSGetVariableAttribute(folder.c_str(), name.c_str(), &attr) == 0 && (attr & MCS_ATTR_LOCKED))
        return 0;
    QDWriteMCSFile file(name.c_str(), folder.c_str(), MCS_TYPE_PICTURE);
    // The tool writes its pending shape or floating piece into the picture here; done after
    // WritePicture, that work would be absent from the stored copy.
    if (editor) {
        editor->ResetMode();
        editor->DestroyModeBuffer();
    }
    WritePicture(file);
    const int code = file.GetErrorCode();
    // A standalone picture is stored under SavedName, so the name the user gave it is kept in the
    // options, where OpenLast reads it back for the status bar.
    if (!embedded) {
        options->lastFolder = folderName;
        options->lastName = variableName;
    }
    if (floatToolbar.toolbar) {
        options->toolbarX = floatToolbar.toolbar->fullRect.left;
        options->toolbarY = floatToolbar.toolbar->fullRect.top;
    } else {
        options->toolbarX = options->toolbarY = 0;
    }
    options->Save();
    return code;
}

void BitmapEditorModule::File(int action) {
    // The dialog edits copies. The module's own names change only at the end, after a completed
    // save or open, so a cancelled or failed action leaves them alone.
    QDString name = variableName, folder = folderName;
    auto* dialog = new StorageManager(&name, &folder, action, MCS_TYPE_PICTURE);
    const unsigned short answer = dialog->Execute();
    bool done = false;
    // Answer 1006 writes the picture under the chosen name, 1002 opens the chosen variable, and
    // 1003 leaves at once without redrawing.
    if (answer == 1006) {
        QDWriteMCSFile file(name.Text(), folder.Text(), MCS_TYPE_PICTURE);
        editor->ResetMode();
        editor->DestroyModeBuffer();
        WritePicture(file);
        if (!file.IsNotError()) {
            file.ErrorPopup();
        } else {
            CCXCheckExportedData(folder.Text(), name.Text(), 0x5F4D4353);
            done = true;
        }
    } else if (answer == 1003) {
        return;
    } else if (answer == 1002 && !name.IsEmpty()) {
        if (BMCSSearchVariable(folder.Text(), name.Text(), nullptr, nullptr, nullptr, nullptr) != 0) {
            ErrorWindow(GetLang(340), GetLang(370), true);
            return;
        }
        // Asked because opening discards the picture being edited; it comes after the existence
        // check, so the user is not asked about a variable that cannot be opened.
        if (Confirm()() == 1002) {
            QDReadMCSFile file(name.Text(), folder.Text(), MCS_TYPE_PICTURE);
            if (!file.IsNotError()) {
                file.ErrorPopup();
            } else {
                // The frame's undo entry belongs to the picture about to be replaced, so it is
                // dropped first.
                if (mainFrame)
                    mainFrame->SetUndoThing(nullptr);
                editor->ResetMode();
                editor->DestroyModeBuffer();
                OpenBitmap(file);
                done = true;
            }
        }
    }
    Redraw();
    // An embedded editor stays tied to the variable it was opened for, whatever name was used in
    // the dialog.
    if (done && !embedded) {
        folderName = folder;
        variableName = name;
    }
    UpdateStatusBar();
}

void BitmapEditorModule::OnFileNew() {
    if (Confirm()() != 1002)
        return;
    // A scroll bar present takes room the picture may use.
    int width = clientRect.Width() + (vScroll ? 24 : 0), height = clientRect.Height() + (hScroll ? 24 : 0);
    width = std::min(width, MaxSide);
    height = std::min(height, MaxSide);
    if (AskSize()(1694, width, height)) {
        editor->ResetMode();
        editor->SetDrawModeFromId(bmid::Pencil);
        UpdateModeIndicators();
        NewBlank(width, height);
        editor->UpdateSize();
        // With both names empty, StatusText shows the text for an unnamed picture, and the new
        // picture is not taken for the previously opened variable.
        if (!embedded) {
            folderName = QDString("");
            variableName = QDString("");
            UpdateStatusBar();
        }
    }
    Redraw();
    OnDataChanged();
}

void BitmapEditorModule::OnFileResize() {
    int width = 0, height = 0;
    GetImageSize(width, height);
    if (AskSize()(1693, width, height)) {
        // Finishing the tool before SetUndo puts its drawing into the undo state, so undoing the
        // resize does not lose that drawing.
        editor->ResetMode();
        editor->SetUndo();
        picture.Resize(sh(width), sh(height));
        editor->ResetMode();
        editor->UpdateSize();
        // The buffer was made for the old size, so it is dropped once the picture has its new one.
        editor->DestroyModeBuffer();
        UpdateStatusBar();
    }
    Redraw();
}

// ------------------------------------------------------------- clipboard

void BitmapEditorModule::ForceSelection() {
    auto* select = dynamic_cast<BitmapEditorSelectMode*>(editor->CurrentTool());
    if (!select || !select->Floating()) {
        editor->SelectAll();
        UpdateModeIndicators();
    }
}

void BitmapEditorModule::OnCopy() {
    KitPresentationManager* pm = Presentation();
    // While the mouse is captured, as in the middle of a drag, copying clears the clipboard
    // instead of filling it. OnCut and OnPaste simply return in that state.
    if (pm && pm->captureCount) {
        if (mainFrame)
            mainFrame->SetClipboard(nullptr);
        return;
    }
    ForceSelection();
    if (QDBitmapSelection* s = editor->GetSelection())
        if (s->HasPixels() && mainFrame)
            mainFrame->SetClipboard(new QDBitmapClipboard(*s));
}

void BitmapEditorModule::OnCut() {
    KitPresentationManager* pm = Presentation();
    if (pm && pm->captureCount)
        return;
    ForceSelection();
    // Guards the delete below: if the select tool is not current after all, a delete key would
    // reach some other tool.
    if (editor->GetDrawModeId() != bmid::Select)
        return;
    OnCopy();
    // The tool itself removes the floating piece, as if the user had pressed delete, which is
    // extended key code 8. OnCopy must run first, while the piece still exists.
    SCEvent del;
    del.type = SCEvent::ExtendedKey;
    del.code = 8;
    if (BitmapEditorMode* t = editor->CurrentTool())
        t->OnExtendedKeyEvent(del);
}

void BitmapEditorModule::OnPaste() {
    QDClipboard* clip = mainFrame ? mainFrame->GetClipboard() : nullptr;
    KitPresentationManager* pm = Presentation();
    if (!clip || !clip->FormatIsAvailable(kClipboardBitmap) || (pm && pm->captureCount))
        return;
    // The tool is built by hand rather than through SetDrawModeFromId, because its selection must
    // be filled before it is installed.
    auto* tool = new BitmapEditorSelectMode(editor);
    QDBitmap piece;
    clip->AsFormat(&piece, kClipboardBitmap);
    if (piece.HasPixels()) {
        // The bitmap passes from the temporary piece to the selection instead of being copied
        // again.
        tool->selection.SetBitmap(piece.ReleaseBitmap());
        // The piece lands at the top left of the visible part, held at 0 or more. Edges are
        // inclusive: if the corner maps to (-3, 20), a 10 by 8 piece gets left 0, top 20, right 9
        // and bottom 27.
        const KitPoint at = editor->Screen2Image(KitPoint(clientRect.left, clientRect.top));
        tool->selection.rect = KitRect(std::max<short>(at.x, 0), std::max<short>(at.y, 0),
                                       sh(std::max<short>(at.x, 0) + tool->selection.Width() - 1),
                                       sh(std::max<short>(at.y, 0) + tool->selection.Height() - 1));
    }
    // Installing the tool finishes the previous one, so the undo state taken next includes that
    // tool's drawing. The mode buffer has to be there before DrawMode draws the piece into it.
    editor->InstallTool(tool);
    editor->SetUndo();
    editor->CreateModeBuffer();
    tool->DrawMode(1, true);
    UpdateModeIndicators();
    UpdateStatusBar();
    UpdateMenu();
    Redraw();
}

// ------------------------------------------------------------- state

void BitmapEditorModule::GetImageSize(int& width, int& height) {
    if (picture.HasPixels()) {
        width = picture.Width();
        height = picture.Height();
    } else {
        width = editor ? editor->fullRect.Width() : 0;
        height = editor ? editor->fullRect.Height() : 0;
    }
}

// Sets both the stored option and the editor's live rop; changing one alone would make the menu
// mark and the drawing disagree until the next start.
void BitmapEditorModule::SetDrawOpaque(bool on) {
    options->drawOpaque = on ? 1 : 0;
    editor->rop = on ? 0 : 4;
    UpdateMenu();
    Redraw();
}

void BitmapEditorModule::ShowFloatToolbar(bool show) {
    // Shows or hides without touching the stored option, so hiding for lost focus or the keypad is
    // temporary. FloatToolbar is the one to call for the user's own choice.
    floatToolbar.Show(show);
    if (show)
        UpdateModeIndicators();
}

void BitmapEditorModule::FloatToolbar(bool on) {
    options->floatingToolbar = on ? 1 : 0;
    ShowFloatToolbar(on);
    UpdateMenu();
}

bool BitmapEditorModule::OverwriteIsOK() { return Confirm()() == 1002; }

void BitmapEditorModule::UpdateModeDraw() { editor->UpdateModeDraw(); }

// A named standalone picture reads like "main:pic 160x100". An embedded one has no name part, so
// its text starts with the space.
QDString BitmapEditorModule::StatusText() {
    std::string text;
    if (!embedded) {
        if (!folderName.IsEmpty() && !variableName.IsEmpty())
            text = std::string(folderName.Text()) + ":" + variableName.Text();
        else
            text = GetLangText(1695);
    }
    int width = 0, height = 0;
    GetImageSize(width, height);
    text += ' ';
    text += std::to_string(width);
    text += 'x';
    text += std::to_string(height);
    return QDString(text.c_str());
}

void BitmapEditorModule::UpdateStatusBar() {
    if (statusBar)
        statusBar->SetTextField(1, StatusText().Text());
}

void BitmapEditorModule::UpdateMenu() {
    if (!mainFrame || !menuBar)
        return;
    CheckMenu(static_cast<unsigned short>(2301), options->floatingToolbar ? 1 : 0);
    CheckMenu(static_cast<unsigned short>(2303), options->drawOpaque ? 1 : 0);
}

// Brings the toolbar buttons in line with the editor's tool, width, color and pattern. It can also
// change the editor: a pattern that the current tool's list does not offer is replaced by
// Pattern0. Nothing happens while the window is hidden.
void BitmapEditorModule::UpdateModeIndicators() {
    if (!IsVisible() || !editor)
        return;
    const int tool = editor->GetDrawModeId();
    if (floatToolbar.toolbar)
        floatToolbar.toolbar->ButtonId(static_cast<unsigned short>(tool));
    if (viewButton)
        viewButton->ButtonId(static_cast<unsigned short>(tool), false);
    if (toolsButton)
        toolsButton->ButtonId(static_cast<unsigned short>(tool), false);
    if (patternButton) {
        // These tools draw strokes or text and have no interior to fill, so the pattern button is
        // hidden for them.
        const bool hidden = tool == bmid::Pencil || tool == bmid::Eraser || tool == bmid::Line ||
                            tool == bmid::Vector || tool == bmid::HVLine || tool == bmid::Text;
        const bool shortList = tool == bmid::PolyLine || tool == bmid::Ellipse || tool == bmid::Circle;
        patternButton->SetHidden(hidden, true);
        const QDMultiButtonDescription* list = shortList ? BitEditShortPatternList() : BitEditPatternList();
        patternButton->SetDescription(list, 3, 1, 1);
        // A negative index means the pattern is not in the list. It is replaced before the button
        // is set, so the button is never asked for an entry its list lacks.
        if (QDMultiButtonIndexOf(list, static_cast<unsigned short>(editor->GetDrawPatternId())) < 0)
            editor->SetDrawPatternFromId(bmid::Pattern0);
        patternButton->ButtonId(static_cast<unsigned short>(editor->GetDrawPatternId()), false);
    } else if (tool == bmid::PolyLine || tool == bmid::Ellipse || tool == bmid::Circle) {
        // Without the toolbar the short list still decides the pattern.
        if (QDMultiButtonIndexOf(BitEditShortPatternList(), static_cast<unsigned short>(editor->GetDrawPatternId())) < 0)
            editor->SetDrawPatternFromId(bmid::Pattern0);
    }
    if (widthButton)
        widthButton->ButtonId(static_cast<unsigned short>(editor->GetDrawWidthId()));
    if (colorButton)
        colorButton->ButtonId(static_cast<unsigned short>(editor->GetDrawColorId()));
}

void BitmapEditorModule::OnGetFocus() {
    QDModuleWindow::OnGetFocus();
    ShowFloatToolbar(options->floatingToolbar != 0);
    UpdateMenu();
}

void BitmapEditorModule::OnLoseFocus() {
    QDModuleWindow::OnLoseFocus();
    floatToolbar.Show(false);
}

// The full refresh after the picture was replaced or changed from outside: the editor's size comes
// first, because the indicators, status text and redraw follow from it.
void BitmapEditorModule::OnDataChanged() {
    editor->UpdateSize();
    if (KitMessageQueue* q = MessageQueue())
        q->Flush();
    UpdateModeIndicators();
    UpdateStatusBar();
    UpdateMenu();
    Redraw();
}

// ------------------------------------------------------------- view

void BitmapEditorModule::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    // Drawn from back to front: the frame, the patterned background, then the children over it.
    // The corner is filled only when both scroll bars meet there.
    screen->BeginDraw(this);
    screen->Rectangle(this, fullRect, KitColor(0x0000, 0xFFFF, 0), 1, 0, 0);
    screen->BitmapFill(this, clientRect, GetFillPatternBitmap(2));
    DrawChildren();
    if (vScroll && hScroll)
        FillScrollCorner();
    screen->EndDraw();
}

void BitmapEditorModule::AddUI() {
    // If the toolbar is not a QDWindow no buttons are made, which is why UpdateModeIndicators
    // tests each button pointer before using it.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    KitRect r = GetToolbarButtonRect();
    viewButton = new QDDropDownButton(r, BitEditViewList(), 2, 1, 1, 0x8000);
    toolbar->AddToolbarButton(viewButton, 1);
    r = GetToolbarButtonRect();
    toolsButton = new QDDropDownButton(r, BitEditToolsList(), 2, 1, 1, 0x8000);
    toolbar->AddToolbarButton(toolsButton, 1);
    r = GetToolbarButtonRect();
    widthButton = new QDMultiButton(r, BitEditWidthList(), 0x8000, false);
    toolbar->AddToolbarButton(widthButton, 1);
    r = GetToolbarButtonRect();
    colorButton = new QDMultiButton(r, BitEditColorList(), 0x8000, false);
    toolbar->AddToolbarButton(colorButton, 1);
    r = GetToolbarButtonRect();
    patternButton = new QDDropDownButton(r, BitEditPatternList(), 3, 1, 1, 0x8000);
    toolbar->AddToolbarButton(patternButton, 1);
    // These ids match the command cases in Message, so a changed id must be changed there too. The
    // strings only label the buttons for analytics.
    const struct {
        unsigned short id;
        const char* usage;
    } plain[] = {{1031, "EditClearAll"}, {1026, "Cut"}, {1027, "Copy"}, {1028, "Paste"}};
    for (const auto& b : plain) {
        r = GetToolbarButtonRect();
        auto* button = new KitBitmapButton(r, BitEditIcon(b.id), b.id, 0x8000, 12, 0);
        button->SetAnalyticsMessage(b.usage);
        toolbar->AddToolbarButton(button, 1);
    }
    UpdateModeIndicators();
}

KitMenuDescriptionML* BitmapEditorModule::GetMenuDescriptionML() { return BitEditMenu(); }

// ------------------------------------------------------------- messages

unsigned short BitmapEditorModule::Message(const KitMessage& m) {
    // Window messages are matched by raw type first; only what is left over is decoded as a
    // command. Cases that return the base class result let it act on the message as well, while
    // those returning 0 end the handling here.
    switch (m.type) {
    case MsgResize: {
        const unsigned short r = QDModuleWindow::Message(m);
        UpdateModeIndicators();
        return r;
    }
    case MsgClose:
    case kMsgQuit: {
        editor->ResetMode();
        const int code = SaveLast();
        SetQuitCode(code);
        // The flag is set only on success, so after a failed save the destructor still tries to
        // write.
        if (code == 0)
            saved = true;
        return QDModuleWindow::Message(m);
    }
    case MsgGainFocus:
        UpdateModeIndicators();
        UpdateStatusBar();
        UpdateMenu();
        ShowFloatToolbar(options->floatingToolbar != 0);
        UpdateMenu();
        return QDModuleWindow::Message(m);
    case MsgLoseFocus:
        floatToolbar.Show(false);
        return QDModuleWindow::Message(m);
    case MsgVScroll:
        // The contents move by the difference of the two values: data 10 and number 34 shift them
        // by -24.
        MoveClientObjects(0, sh(m.data - m.number), 1);
        Redraw();
        return 0;
    case MsgHScroll:
        MoveClientObjects(sh(m.data - m.number), 0, 1);
        Redraw();
        return 0;
    case 33: OnCut(); return 0;
    case 34: OnCopy(); return 0;
    case 35: OnPaste(); return 0;
    case kMsgSaveRequest:
        SetQuitCode(SaveLast());
        return QDModuleWindow::Message(m);
    case kMsgDeleteKey: {
        // The delete key is queued for the editor window, so it arrives as an ordinary key press,
        // unlike OnCut, which calls the tool directly.
        KitMessage key(MsgKeyDown, editor);
        key.SetKeyMessage(0, 8);
        if (KitMessageQueue* q = MessageQueue())
            q->Push(&key);
        return 0;
    }
    case kMsgToolbarClosed:
        // The user closed the toolbar, so the option is turned off as well; otherwise the next
        // focus gain would show it again.
        options->floatingToolbar = 0;
        floatToolbar.Show(false);
        UpdateMenu();
        return 0;
    case kMsgKeypad:
        // The toolbar only makes way while data is nonzero. The option is untouched, so it comes
        // back afterwards if the user had it on.
        if (m.data)
            floatToolbar.Show(false);
        else
            ShowFloatToolbar(options->floatingToolbar != 0);
        UpdateMenu();
        return 0;
    default: break;
    }
    unsigned short id = 0, n = 0;
    if (!commandOf(m.type, id, n))
        return QDModuleWindow::Message(m);
    const unsigned short item = m.data;
    switch (id) {
    case 1026: OnCut(); return 0;
    case 1027: OnCopy(); return 0;
    case 1028: OnPaste(); return 0;
    case 1030:
        editor->SelectAll();
        Redraw();
        UpdateModeIndicators();
        return 0;
    case 1031:
        if (Confirm()() == 1002) {
            editor->ClearAll();
            UpdateModeIndicators();
        }
        return 0;
    case 2251:
    case 2265:
        // The two zoom entries share a list with the tools and are picked out first, since they
        // are not tool ids.
        if (item == 2299)
            editor->IncreaseZoom();
        else if (item == 2300)
            editor->DecreaseZoom();
        else {
            editor->SetDrawModeFromId(item);
            UpdateModeIndicators();
        }
        return 0;
    case 2266: case 2267: case 2268: case 2269: case 2270:
        editor->SetDrawWidthFromId(item);
        // Redraws a shape that is still pending, so it takes on the new width at once; the color
        // and pattern commands do the same.
        editor->UpdateModeDraw();
        return 0;
    case 2271: case 2272: case 2273:
        editor->SetDrawColorFromId(item);
        editor->UpdateModeDraw();
        return 0;
    case 2274:
        editor->SetDrawPatternFromId(item);
        editor->UpdateModeDraw();
        return 0;
    case 2286: File(2); return 0;
    case 2288: File(0); return 0;
    case 2290: File(1); return 0;
    case 2287: OnFileNew(); return 0;
    case 2292: OnFileResize(); return 0;
    case 2293: editor->InvertColors(); return 0;
    case 2294: editor->FlipVertical(); return 0;
    case 2295: editor->FlipHorizontal(); return 0;
    case 2297: editor->Rotate90(2); return 0;
    case 2301:
        // For check items n 9 means switched on and 10 switched off; other signals go to the base
        // class.
        if (n == 9 || n == 10) {
            FloatToolbar(n == 9);
            return 0;
        }
        break;
    case 2302: OnDataChanged(); return 0;
    case 2303:
        if (n == 9 || n == 10) {
            SetDrawOpaque(n == 9);
            editor->UpdateModeDraw();
            return 0;
        }
        break;
    default:
        // Direct tool commands. A signal without an item value uses its own id as the tool, so id
        // 2254 with item 0 selects tool 2254.
        if ((id >= 2254 && id <= 2257) || (id >= 2259 && id <= 2264)) {
            editor->SetDrawModeFromId(item ? item : id);
            UpdateModeIndicators();
            return 0;
        }
        break;
    }
    return QDModuleWindow::Message(m);
}
