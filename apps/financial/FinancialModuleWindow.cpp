/*
 * Runs the financial window: a host area that shows one page at a time, a notebook below it for
 * help and settings, a toolbar and status buttons. There is one page object per page type, built
 * once, while the document keeps the sequence of opened pages and their data. Moving about changes
 * the document's position, puts the matching page object into the host and refreshes the arrows.
 * Message routes commands and carries setting changes between page and Format tab. SaveLast stores
 * the document through a scratch variable, and LoadLast reads it back once the window has joined
 * its frame.
 */
#include "apps/financial/FinancialModuleWindow.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/financial/FinancialBreakEvenPages.h"
#include "apps/financial/FinancialCalculationMenuPage.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialCashFlowTabPage.h"
#include "apps/financial/FinancialDatePages.h"
#include "apps/financial/FinancialPage.h"
#include "apps/financial/FinancialToolbarArt.h"
#include "apps/financial/QDSpringLoadedNotebook.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

constexpr unsigned short kMwClose = 6, kMwQuit = 44, kMwPowerOff = 45, kMwDeleteKey = 47;
constexpr unsigned short kMwSettingsChanged = 3841;
constexpr unsigned short kMwNoPageStatus = 64;
constexpr unsigned char kMwEditType = 22;
constexpr unsigned short kMwFieldStyleBit = 0x40, kMwEnabledBit = 0x8000;
constexpr const char* kMwDefaultFolder = "system";
constexpr const char* kMwDefaultName = "finance";
constexpr unsigned short kMwListEditor = 212, kMwSpreadsheet = 228;

// Drawing bracket that tolerates a missing screen.
struct MwDrawPass {
    // The screen is looked up once and kept, so EndDraw goes to the screen that got BeginDraw,
    // even when the scope is left by an early return.
    explicit MwDrawPass(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    ~MwDrawPass() {
        if (scr)
            scr->EndDraw();
    }
    KitScreen* scr;
};

constexpr KitMenuDescriptionML MwItem(uint32_t message, unsigned short id) {
    return {nullptr, message, 0x80000000u | id, nullptr};
}
constexpr KitMenuDescriptionML MwSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, 0x80000000u, sub};
}
constexpr KitMenuDescriptionML MwSeparator() { return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, 0x0100), nullptr}; }
constexpr KitMenuDescriptionML MwEnd() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its entries bottom first: the builder adds each in front
// of the ones before.
KitMenuDescriptionML gMwEdit[] = {
    MwItem(48, 1031), MwItem(2100, 1995), MwSeparator(), MwItem(2111, 1996), MwItem(123, 1029),
    MwItem(46, 1028), MwItem(45, 1027),   MwItem(44, 1026), MwEnd(),
};
// Entry by entry, the titles 1731 to 1739 belong to page types 0 to 8 and the ids rise with the
// type. Message works out the type by counting from IdOpenPage, so the ids of both page tables
// must stay consecutive in type order.
KitMenuDescriptionML gMwCalc1[] = {
    MwItem(1739, 2908), MwItem(1738, 2907), MwItem(1737, 2906), MwItem(1736, 2905), MwItem(1735, 2904),
    MwItem(1734, 2903), MwItem(1733, 2902), MwItem(1732, 2901), MwItem(1731, 2900), MwEnd(),
};
KitMenuDescriptionML gMwCalc2[] = {
    MwItem(1745, 2914), MwItem(1744, 2913), MwItem(1743, 2912), MwItem(1742, 2911),
    MwItem(1741, 2910), MwItem(1740, 2909), MwEnd(),
};
KitMenuDescriptionML gMwMenus[] = {MwSub(2714, gMwCalc2), MwSub(2713, gMwCalc1), MwSub(41, gMwEdit), MwEnd()};

const QDMultiButtonDescription gMwModules[] = {
    {&gbb_0010Bitmap, kMwListEditor, "ModList"},
    {&gbSpreadSheetModBmpBitmap, kMwSpreadsheet, "ModSpread"},
    {nullptr, 0, nullptr},
};

const char* NameOr(const char* name, const char* fallback) { return name && *name ? name : fallback; }

bool VariableExists(const char* folder, const char* name) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    return BMCSSearchVariable(folder, name, &type, &entry, &data, &size) == 0;
}

// The histories this run's windows stored, byte for byte, each with what
// its answers were worked out from: read back unchanged (the application
// left and opened again), their answers still go when an input changes,
// short values among them, which nothing in the stored values tells from
// typed ones. One per history, so a worksheet's Financial strip storing its
// own does not forget the application's.
struct LastSave {
    // Folder and name together are the key; SaveLast removes an older record of the same key
    // before it adds a new one.
    std::string folder, name;
    std::vector<unsigned char> bytes;
    FinancialDocument::AnswerRecords answers;
};

constexpr size_t kKeptSaves = 8;

// One list for the whole program run, shared by all windows of this class, so a record outlives
// the window that made it.
std::vector<LastSave>& lastSaves() {
    static std::vector<LastSave> saved;
    return saved;
}

// The pointer leads into the shared vector and holds only until the next SaveLast changes that
// vector.
LastSave* LastSaveOf(const char* folder, const char* name) {
    for (LastSave& s : lastSaves())
        if (s.folder == folder && s.name == name) return &s;
    return nullptr;
}

// Copies the stored bytes, so the caller's copy does not depend on the variable staying where it
// is. False also when the variable exists but gives no data.
bool StoredBytes(const char* folder, const char* name, std::vector<unsigned char>* bytes) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0 || !data)
        return false;
    bytes->assign(data, data + size);
    return true;
}

} // namespace

FinancialModuleWindow::FinancialModuleWindow(const KitRect& rect, QDModuleWindow* partner, QDDocument* doc,
                                             QDMainFrame* frame, const char* folder, const char* name)
    : QDModuleWindow(rect, partner, doc, frame), folderName(NameOr(folder, kMwDefaultFolder)),
      variableName(NameOr(name, kMwDefaultName)) {
    type = kModuleType;
    // The document and pageHost must both exist before ConstructPages, which hands the document to
    // each page and lays the pages out in the host's client area.
    if (!doc)
        document.SetObject(new FinancialDocument(this));
    const KitRect c = clientRect;
    pageHost = new KitWindow(KitRect(c.left, c.top, c.right, static_cast<short>(c.bottom - 25)), 1);
    pageHost->RemoveStatus(kMwNoPageStatus);
    pageHost->SetScrollMode(2);
    Add(pageHost, 0);
    ConstructPages();
    const short basic = KitTextThing::TextHeight("A", KitTextThing::GetBasicFont());
    notebook = new QDSpringLoadedNotebook(
        KitRect(c.left, static_cast<short>(c.bottom - 4 * basic - 30), c.right, c.bottom), 2, IdNotebook);
    notebook->RemoveStatus(kMwNoPageStatus);
    const KitRect pageRect = notebook->clientRect;
    helpBox = new KitTextBox(pageRect, 0, 0xA441, nullptr, 1000);
    helpBox->RemoveStatus(kMwNoPageStatus);
    helpBox->SetScrollMode(2);
    notebook->SetTabString(0, GetLangText(1860));
    notebook->SetPageClient(0, helpBox);
    notebook->SetTabString(1, GetLangText(1861));
    formatWindow = new KitWindow(pageRect, 1);
    formatWindow->RemoveStatus(kMwNoPageStatus);
    formatWindow->SetScrollMode(2);
    notebook->SetPageClient(1, formatWindow);
    const KitRect keys = QDMainFrame::KeyboardRectangle();
    // The opened Format tab is sized from the keyboard's height: a client bottom of 500 and a
    // keyboard 200 high put its top at 309.
    KitRect open = c;
    open.top = static_cast<short>(c.bottom + 9 - (keys.bottom - keys.top));
    notebook->SetPageBounds(1, open);
    notebook->UpdateTabIndicator(0);
    Add(notebook, 0);
}

FinancialModuleWindow::~FinancialModuleWindow() {
    // A window already saved on closing is not saved again. Setting closed afterwards turns any
    // further SaveLast into a no-op.
    if (!closed)
        SaveLast();
    closed = 1;
    for (FinancialPage*& page : pages) {
        // The page on show is a child of pageHost and is left to it; the other pages hang in no
        // window and have to be deleted here.
        if (page && page != activePage)
            delete page;
        page = nullptr;
    }
}

// Null when the window's document is of another class or absent, which is why the callers test the
// result.
FinancialDocument* FinancialModuleWindow::GetDocument() const {
    return dynamic_cast<FinancialDocument*>(QDModuleWindow::GetDocument());
}

FinancialPage* FinancialModuleWindow::GetPage(int t) const {
    return t >= 0 && t < kPageCount ? pages[t] : nullptr;
}

void FinancialModuleWindow::ConstructPages() {
    for (int t = 0; t < kPageCount; ++t)
        pages[t] = ConstructPage(t, pageHost->clientRect);
}

FinancialPage* FinancialModuleWindow::ConstructPage(int t, const KitRect& r) {
    FinancialDocument* doc = GetDocument();
    FinancialPage* page = nullptr;
    switch (t) {
    case 0: page = new FinancialSimpleInterestTabPage(doc, r); break;
    case 1: page = new FinancialCompoundInterestTabPage(doc, r); break;
    case 2: page = new FinancialCashFlowTabPage(doc, r); break;
    case 3: page = new FinancialAmortizationTabPage(doc, r); break;
    case 4: page = new FinancialInterestConversionTabPage(doc, r); break;
    case 5: page = new FinancialCostSellMarginTabPage(doc, r); break;
    case 6: page = new FinancialDaysCalculationTabPage(doc, r); break;
    case 7: page = new FinancialDepreciationTabPage(doc, r); break;
    case 8: page = new FinancialBondCalculationTabPage(doc, r); break;
    case 9: page = new FinancialBreakEvenPointTabPage(doc, r); break;
    case 10: page = new FinacialMarginOfSafetyTabPage(doc, r); break;
    case 11: page = new FinancialDegreeOfOperatingLeverageTabPage(doc, r); break;
    case 12: page = new FinancialDegreeOfFinancialLeverageTabPage(doc, r); break;
    case 13: page = new FinancialDegreeOfCombinedLeverageTabPage(doc, r); break;
    case 14: page = new FinancialQuantityConversionTabPage(doc, r); break;
    case 15: page = new FinancialCalculationMenuPage(doc, r); break;
    default: return nullptr;
    }
    // The page is cut to the height its fields took up, which SetActivePage later keeps when it
    // fits the page into the host.
    KitRect fit = page->fullRect;
    fit.bottom = page->LayoutCursor();
    page->KitWindow::Resize(fit);
    return page;
}

void FinancialModuleWindow::SetActivePage(int t) {
    FinancialPage* page = GetPage(t);
    if (!page)
        return;
    // The page object can already be on show, for instance when another page of the same type is
    // opened. The host is then only taken out and put back, and the page stays inside it.
    if (page == activePage) {
        Remove(pageHost, 0);
    } else {
        if (activePage)
            pageHost->Remove(activePage, 0);
        Remove(pageHost, 0);
        activePage = page;
        // Pages not on show miss the window's resizing, so the width is brought up to date here,
        // before the page goes into the host. The height stays the page's own.
        const KitRect hc = pageHost->clientRect;
        KitRect r(hc.left, hc.top, static_cast<short>(hc.right - 1),
                  static_cast<short>(hc.top + (page->fullRect.bottom - page->fullRect.top)));
        page->Resize(r);
        pageHost->Add(page, 0);
    }
    Add(pageHost, 0);
    pageHost->CheckAutoScroll();
    // What Help said belonged to the page that went (a refused solve's
    // report, a field's help); the new page's first field brings its own.
    SetHelpMessage(0, false);
    // The page gets the Format tab's window as the place for its settings; messages from the page
    // later reach the first child of that window.
    activePage->Activate(formatWindow);
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(pageHost->fullRect);
        pageHost->Redraw();
    }
}

void FinancialModuleWindow::OpenPage(int t) {
    FinancialDocument* doc = GetDocument();
    if (!doc || !GetPage(t))
        return;
    // Text still being typed belongs to the page about to be left, so it is kept before the
    // document moves on.
    KeepTypedText();
    MwDrawPass pass(this);
    // In either half-screen position the notebook is closed, to leave room for the page.
    if (fullRect == QDMainFrame::BottomAppRectangle() || fullRect == QDMainFrame::TopAppRectangle())
        notebook->ForceClosed(0);
    doc->AddPageReference(t);
    SetActivePage(t);
    // The page object may still show values from an earlier opening of its type, so its fields are
    // emptied first, then the document passes on data from the previous page, and only then are
    // the fields filled.
    activePage->ClearFields();
    doc->InheritDataFromPrevious();
    activePage->UpdateFields();
    UpdateNavigation();
}

void FinancialModuleWindow::NextPage() {
    FinancialDocument* doc = GetDocument();
    if (!doc || doc->IsLastPage())
        return;
    // Must come before the document moves, or the typed text would be taken for the next page.
    // PreviousPage keeps the same order.
    KeepTypedText();
    doc->NextPage();
    MwDrawPass pass(this);
    SetActivePage(doc->GetCurrentPage());
    UpdateNavigation();
}

void FinancialModuleWindow::PreviousPage() {
    FinancialDocument* doc = GetDocument();
    if (!doc || doc->IsFirstPage())
        return;
    KeepTypedText();
    doc->PreviousPage();
    MwDrawPass pass(this);
    SetActivePage(doc->GetCurrentPage());
    UpdateNavigation();
}

void FinancialModuleWindow::KeepTypedText() {
    if (activePage)
        activePage->KeepTypedText();
}

void FinancialModuleWindow::UpdateNavigation() {
    FinancialDocument* doc = GetDocument();
    if (!doc)
        return;
    // The buttons are null until AddUI has made them, and this can run earlier; AddUI calls it
    // again at its end.
    if (forwardButton) {
        const bool last = doc->IsLastPage();
        forwardButton->SetBitmap(last ? &gbFinanceForwardArrowDisabledBitmap : &gbb_0048Bitmap);
        // Through Style, which also makes the button take taps or not.
        forwardButton->Style(last ? (forwardButton->style & static_cast<unsigned short>(~kMwEnabledBit))
                                  : (forwardButton->style | kMwEnabledBit));
    }
    if (backButton) {
        const bool first = doc->IsFirstPage();
        backButton->SetBitmap(first ? &gbFinanceBackArrowDisabledBitmap : &gbFinanceBackArrowBitmap);
        backButton->Style(first ? (backButton->style & static_cast<unsigned short>(~kMwEnabledBit))
                                : (backButton->style | kMwEnabledBit));
    }
    if (uiWindow && Screen()) {
        Screen()->Invalidate(uiWindow->fullRect);
        uiWindow->Redraw();
    }
}

void FinancialModuleWindow::ClearPages() {
    for (FinancialPage* page : pages)
        if (page)
            page->Clear();
}

void FinancialModuleWindow::DeleteCurrentPage() {
    FinancialDocument* doc = GetDocument();
    if (!doc)
        return;
    doc->DeleteCurrentPage();
    // The document has already chosen the page that takes the deleted one's place, and the window
    // only follows.
    SetActivePage(doc->GetCurrentPage());
    UpdateNavigation();
    // Back at the menu there is no calculation to explain, so Help is emptied and the notebook
    // closed.
    if (doc->GetCurrentPage() == kMenuPage) {
        helpBox->DataSet("");
        notebook->ForceClosed(0);
    }
}

void FinancialModuleWindow::SetHelpMessage(int message, bool open) {
    if (!helpBox)
        return;
    // A message number of 0 or less empties the box. The notebook is opened on request only, so
    // routine help does not cover the page.
    helpBox->DataSet(message > 0 ? GetLangText(message) : "");
    if (open && notebook)
        notebook->ForceOpen(0);
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(helpBox->fullRect);
        helpBox->Redraw();
    }
}

void FinancialModuleWindow::SetStatusButton(int index, const char* text) {
    // The range matches the four fields AddStatusBarFields makes. Another index is ignored, and
    // null text clears the field.
    if (statusBar && index >= 0 && index <= 3) {
        statusBar->SetTextField(static_cast<unsigned short>(IdStatus + index), text ? text : "");
        if (KitThing* field = statusBar->GetPrompt(static_cast<unsigned short>(IdStatus + index)))
            field->Redraw();
    }
}

void FinancialModuleWindow::ClearStatusButton(int index) { SetStatusButton(index, ""); }

KitStatusBar* FinancialModuleWindow::CreateStatusBar() { return new KitButtonStatusBar(); }

void FinancialModuleWindow::AddStatusBarFields(KitStatusBar* bar) {
    if (!bar)
        return;
    for (unsigned short n = 0; n < 4; ++n)
        bar->AddTextField(67, static_cast<unsigned short>(IdStatus + n), "");
    for (KitThing* t = bar->first; t; t = t->next)
        t->style &= static_cast<unsigned short>(~kMwFieldStyleBit);
}

void FinancialModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const struct {
        KitBitmap* picture;
        unsigned short id;
        unsigned short style;
        const char* usage;
    } buttons[] = {
        {&gbFinanceBackArrowDisabledBitmap, IdBack, 0, "FinanceBack"},
        {&gbFinanceForwardArrowDisabledBitmap, IdForward, 0, "FinanceForard"},
        {&gbb_0042Bitmap, IdCut, 0x8000, "EditCut"},
        {&gbb_0043Bitmap, IdCopy, 0x8000, "EditCopy"},
        {&gbb_0044Bitmap, IdPaste, 0x8000, "EditPaste"},
    };
    for (const auto& b : buttons) {
        KitRect r = GetToolbarButtonRect();
        auto* button = new KitBitmapButton(r, b.picture, b.id, b.style, KitBitmapButton::TypeToolbarButton, 1);
        button->SetAnalyticsMessage(b.usage);
        toolbar->AddToolbarButton(button, 0);
        if (b.id == IdBack)
            backButton = button;
        else if (b.id == IdForward)
            forwardButton = button;
    }
    KitRect r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(new QDDropDownButton(r, gMwModules, 1, 1, 1, 0x8000), 0);
    UpdateNavigation();
}

void FinancialModuleWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    if (loadPending) {
        // Cleared before loading, so that joining a frame again does not read the stored state
        // over the current one.
        loadPending = 0;
        LoadLast();
    }
}

KitMenuDescriptionML* FinancialModuleWindow::GetMenuDescriptionML() { return gMwMenus; }

KitThing* FinancialModuleWindow::GetDefaultFocus() {
    if (activePage)
        if (KitThing* f = activePage->GetDefaultFocus())
            return f;
    return QDModuleWindow::GetDefaultFocus();
}

int FinancialModuleWindow::SaveLast() {
    if (Presentation() && Screen())
        Screen()->CalcDisplay(1);
    // A closed window has been saved already, so this counts as success.
    if (closed)
        return 0;
    FinancialDocument* doc = GetDocument();
    if (!doc)
        return 0;
    // A value typed and not yet entered goes with the rest.
    KeepTypedText();
    const char* folder = folderName.Text();
    const char* name = variableName.Text();
    int error = 0;
    {
        // The new state goes to a scratch variable first: the one it
        // replaces stays until it is written whole.
        QDWriteMCSFile file(kScratchName, folder, MCS_TYPE_MEM);
        // The document is written twice, before Realize and again once the file is open for
        // writing, so Write must put out the same data both times. The enclosing block ends the
        // file object before the variable is deleted or renamed.
        doc->Write(file);
        file.Realize();
        if (file.IsWriting() && file.IsOpen())
            doc->Write(file);
        error = file.GetErrorCode();
    }
    if (error) {
        BMCSDeleteVariable(folder, kScratchName);
        return error;
    }
    // Between this deletion and the rename only the scratch variable holds the state, and LoadLast
    // looks there for that reason. If the deletion fails, the old state stays in place under its
    // name.
    if (VariableExists(folder, name))
        if (const int e = BMCSDeleteVariable(folder, name))
            return e;
    error = BMCSRenameVariable(folder, kScratchName, name);
    std::vector<LastSave>& saves = lastSaves();
    // Whatever the rename gave, the old record no longer describes the stored variable and has to
    // go.
    std::erase_if(saves, [&](const LastSave& s) { return s.folder == folder && s.name == name; });
    LastSave saved;
    // The bytes are read back from the store and not taken from the document, because LoadLast
    // compares them with stored bytes.
    if (error == 0 && StoredBytes(folder, name, &saved.bytes)) {
        saved.folder = folder;
        saved.name = name;
        saved.answers = doc->GetAnswerRecords();
        // New records go to the end, so the first one is the longest unsaved: storing a ninth
        // history drops it.
        if (saves.size() == kKeptSaves) saves.erase(saves.begin());
        saves.push_back(std::move(saved));
    }
    return error;
}

void FinancialModuleWindow::LoadLast() {
    // Local copies: an import replaces only where this load reads from, while SaveLast still
    // writes to the window's own folder and name.
    QDString folder = folderName, name = variableName;
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile) {
        folder = QDString(importFolder);
        name = QDString(importFile);
        // The import path is cleared once copied, so it serves one load only.
        KitAppSetInitPath(nullptr, nullptr);
    }
    // A save cut off between its two steps left the state in the scratch
    // variable only.
    const char* readName = name.Text();
    if (!VariableExists(folder.Text(), readName) && VariableExists(folder.Text(), kScratchName))
        readName = kScratchName;
    FinancialDocument* doc = GetDocument();
    if (doc && VariableExists(folder.Text(), readName)) {
        {
            QDReadMCSFile file(readName, folder.Text(), MCS_TYPE_MEM);
            doc->Read(file);
        }
        // The answers are restored only when the variable still holds exactly the bytes this run
        // stored. If it was changed since, or read from the scratch variable, no record applies
        // and the document keeps what Read gave it.
        const LastSave* saved = LastSaveOf(folder.Text(), readName);
        std::vector<unsigned char> bytes;
        if (saved && StoredBytes(folder.Text(), readName, &bytes) && bytes == saved->bytes)
            doc->SetAnswerRecords(saved->answers);
    }
    // Runs even when nothing was read, so that a window without stored state still shows its
    // document's current page.
    if (doc)
        SetActivePage(doc->GetCurrentPage());
    UpdateNavigation();
}

void FinancialModuleWindow::ValidateActivePage() {
    if (!activePage)
        return;
    activePage->ValidateFields();
    activePage->UpdateFields();
}

void FinancialModuleWindow::ClearAll() {
    // The global function asks first, and any answer other than 1002 leaves everything as it was.
    // Without the leading colons this method would call itself.
    if (::ClearAll() != 1002)
        return;
    FinancialDocument* doc = GetDocument();
    MwDrawPass pass(this);
    helpBox->DataSet("");
    notebook->ForceClosed(0);
    // Messages still queued for the page are dropped, or they would act on fields that have just
    // been cleared.
    if (KitMessageQueue* q = MessageQueue())
        if (activePage)
            q->Purge(activePage);
    if (doc)
        doc->ResetAndClear();
    ClearPages();
    SetActivePage(kMenuPage);
    UpdateNavigation();
}

void FinancialModuleWindow::DeleteKey() {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    // Only a focused edit field is emptied; with the focus elsewhere the key does nothing.
    if (!focus || focus->type != kMwEditType)
        return;
    if (auto* s = dynamic_cast<KitString*>(focus)) {
        s->DataSet("");
        s->Redraw();
    }
    // The edit's id minus kEditBase is the field number. The stored value is cleared before
    // InputChanged, so whatever depends on the field is updated from the empty state.
    if (activePage && activePage->IsValidField(focus->id)) {
        activePage->ClearValue(focus->id - FinancialPage::kEditBase);
        activePage->InputChanged(focus->id - FinancialPage::kEditBase);
    }
}

unsigned short FinancialModuleWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kMwClose:
    case kMwQuit: {
        const int e = SaveLast();
        SetQuitCode(e);
        // Marked closed only after a successful save; after a failed one the destructor tries
        // again.
        if (e == 0)
            closed = 1;
        return QDModuleWindow::Message(m);
    }
    case kMwPowerOff:
        // The window lives on after power-off, so it is saved but not marked closed, and later
        // changes are still stored.
        SetQuitCode(SaveLast());
        return QDModuleWindow::Message(m);
    case kMwDeleteKey:
    case SignalType(IdDelete, 8):
        DeleteKey();
        return 0;
    case SignalType(kMwListEditor, 8):
    case SignalType(kMwSpreadsheet, 8):
        ReplaceModuleWindow(static_cast<short>(m.data), nullptr, 1, false);
        return 0;
    case kMwSettingsChanged: {
        FinancialDocument* doc = GetDocument();
        if (m.data == 1907 || m.data == 1911) {
            ValidateActivePage();
        } else if (m.data == 1950 && doc) {
            // The document takes over the system flags first, then the page its settings, and the
            // fields are validated last, so that they are judged by the new flags.
            doc->UpdateSavedSystemFlags();
            if (activePage)
                activePage->UpdateSettings();
            ValidateActivePage();
        }
        return 0;
    }
    // Goes from the Format tab to the page, while kSettingToggled goes the opposite way, to the
    // window the page put into the tab.
    case FinancialPage::kSettingChanged:
        if (activePage) {
            MwDrawPass pass(this);
            activePage->Message(m);
        }
        return 0;
    case FinancialPage::kSettingToggled:
        if (formatWindow && formatWindow->first) {
            MwDrawPass pass(this);
            formatWindow->first->Message(m);
        }
        return 0;
    case SignalType(IdClearAll, 8):
        ClearAll();
        return 0;
    case SignalType(IdClearPage, 8):
        if (FinancialDocument* doc = GetDocument()) {
            MwDrawPass pass(this);
            // Both the stored calculation and the fields on show are cleared; with only one of
            // them done, screen and document would disagree.
            if (FinancialCalculation* c = doc->GetCurrentCalculation())
                c->Clear();
            if (activePage)
                activePage->Clear();
        }
        return 0;
    case SignalType(IdDeletePage, 8): {
        MwDrawPass pass(this);
        DeleteCurrentPage();
        return 0;
    }
    case SignalType(IdForward, 8):
        NextPage();
        return 0;
    case SignalType(IdBack, 8):
        PreviousPage();
        return 0;
    default: break;
    }
    // Taps on the four status buttons are passed to the page unchanged, since the meaning of a
    // button depends on the page.
    for (unsigned short n = 0; n < 4; ++n)
        if (m.type == SignalType(static_cast<unsigned short>(IdStatus + n), 8)) {
            if (activePage)
                activePage->Message(m);
            return 0;
        }
    // The loop stops before the menu page, so no command id opens that page through here.
    for (int t = 0; t < kMenuPage; ++t)
        if (m.type == SignalType(static_cast<unsigned short>(IdOpenPage + t), 8)) {
            OpenPage(t);
            return 0;
        }
    return QDModuleWindow::Message(m);
}

void FinancialModuleWindow::Resize(KitRect r) {
    // Both old positions are read before the base class changes the client area, since the
    // notebook's shift is measured from them.
    const short oldBottom = clientRect.bottom;
    const short notebookBottom = notebook ? notebook->fullRect.bottom : oldBottom;
    KitWindow::Resize(r);
    const KitRect c = clientRect;
    if (notebook) {
        const short from = oldBottom < notebookBottom ? oldBottom : notebookBottom;
        // The notebook moves without changing height: at 430 to 500 with an old bottom of 500, a
        // new bottom of 300 gives dy = -200 and puts it at 230 to 300. The host then ends at 229.
        const short dy = static_cast<short>(c.bottom - from);
        KitRect nb = notebook->fullRect;
        notebook->Resize(KitRect(c.left, static_cast<short>(nb.top + dy), c.right, static_cast<short>(nb.bottom + dy)));
        KitRect open = c;
        const KitRect keys = QDMainFrame::KeyboardRectangle();
        open.top = static_cast<short>(c.bottom + 9 - (keys.bottom - keys.top));
        notebook->SetPageBounds(1, open);
    }
    if (pageHost) {
        const short bottom = static_cast<short>((notebook ? notebook->fullRect.top : c.bottom) - 1);
        // When the notebook reaches above the client top, the host gets height 0 and not a
        // negative one.
        pageHost->Resize(KitRect(c.left, c.top, c.right, bottom > c.top ? bottom : c.top));
        if (activePage) {
            KitRect pr = activePage->fullRect;
            // Only the width of the page on show is adjusted; the others are fitted when
            // SetActivePage brings them in.
            pr.right = static_cast<short>(pageHost->clientRect.right - 1);
            activePage->Resize(pr);
        }
    }
}
