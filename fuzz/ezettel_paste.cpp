// What a worksheet takes from the clipboard comes from anywhere: text from
// the desktop, math objects copied in other windows, rows copied from other
// worksheets. Arbitrary text, stored math objects and worksheets of rows
// made from them are pasted into a worksheet whose cursor (and selection)
// sits anywhere in one of its rows; the worksheet must keep its row list and
// its children in step, stay within 1000 rows, and hold no line break in a
// text row pasted from text. For a quarter of the inputs (picked by a hash
// of all their bytes) the result is then written as rich text (for the
// clipboard or as a printout), copied whole to the rows' clipboard item,
// rendered as text, math and multi-line math, pasted once more as rows, and
// the last step undone and redone: they go over every row, whatever was
// pasted, and took twice as long as making the worksheet and pasting into
// it; this way most of the time goes to the paste. (A bit of the input would
// not do: the inputs kept are mostly those that took the steps, and their
// mutations keep the bit.) The worksheet is a window of the running
// application that is never shown, so nothing is drawn or focused; a
// selection across rows dragged with the pen is left to the tests.
//
// Byte 0: bits 0-1 the way in (text pasted by the worksheet, text on the
// clipboard and Edit > Paste, a stored math object pasted, a worksheet of
// rows on the clipboard and Edit > Paste); bit 2 selects in the focused row
// from the cursor to its end; bits 3-7 the cursor's text index. Byte 1: the
// row that has the focus (bit 7: rich text as a printout). The rest: the
// text, the stored object, or the rows (chunks split at 0xFF, each a text
// row, a math row of its text or a text row holding the stored object its
// bytes read as, by its first byte).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/ezettel/EZettelApp.h"
#include "apps/ezettel/EZettelClipboard.h"
#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/RTFHandler.h"

namespace {

constexpr unsigned short kMemoryMessage = 3886;

// A rich-text writer that takes what it is given and lets it go.
class DiscardingRTF : public RTFHandler {
public:
    explicit DiscardingRTF(bool printout) : printout(printout) {}
    void AddLeftAlignment() override {}
    void AddRightAlignment() override {}
    void AddKitThing(KitThing* thing) override { delete thing; }
    void ResizeToPrintableWidth(KitThing*) override {}
    int PrintableWidth() const override { return printout ? 300 : 0; }
    int PrintableHeight() const override { return printout ? 400 : 0; }
    bool StripsAsPictures() const override { return printout; }
    void AddFormattedText(const std::string&) override {}

private:
    bool printout;
};

EZettelModuleWindow* gWindow = nullptr;
EZettelApp* gFrame = nullptr;

// The application's clipboard, not copied out to the desktop's (a picture
// of every row made for nothing here).
void setClipboard(QDClipboard* c) { KitThing::Presentation()->SetClipboard(c, false); }

// Runs the queue; the memory popup would wait for a tap, so its request
// is dropped (a refusal has been decided by then).
void settle() {
    KitMessageQueue* q = KitThing::MessageQueue();
    q->Purge(kMemoryMessage);
    q->Flush();
    q->Purge(kMemoryMessage);
}

CLinearMathObject storedObject(const uint8_t* data, size_t size) {
    if (size == 0) return CLinearMathObject();
    QDReadFile file(new fuzz::InputBackEnd(data, size, false));
    file.Set("ezettel", "paste");
    LinearMathObject* read = LinearMathObject::Read(file);
    return read ? CLinearMathObject(read) : CLinearMathObject();
}

QDString textOf(const uint8_t* data, size_t size) {
    return QDString(std::string(reinterpret_cast<const char*>(data), size).c_str());
}

// A worksheet of rows made from the chunks.
EZettelDocument* rowsOf(const uint8_t* data, size_t size) {
    auto* doc = new EZettelDocument();
    doc->ownsRows = 1;
    size_t start = 0;
    for (size_t i = 0; i <= size && doc->RowCount() < 50; ++i) {
        if (i < size && data[i] != 0xFF) continue;
        const uint8_t* chunk = data + start;
        const size_t n = i - start;
        start = i + 1;
        KitThing* row = nullptr;
        const int kind = n ? chunk[0] % 3 : 0;
        if (kind == 0) {
            row = gWindow->NewTextWindow(textOf(chunk + (n ? 1 : 0), n ? n - 1 : 0));
        } else if (kind == 1) {
            row = gWindow->NewMathWindow(textOf(chunk + 1, n - 1), chunk[0] & 8 ? 1 : 0);
        } else {
            CLinearMathObject object = storedObject(chunk + 1, n - 1);
            if (object.IsValidObject()) row = gWindow->NewTextWindow(object);
        }
        if (row) doc->Append(row);
    }
    return doc;
}

// The math rows every worksheet starts with, made from their texts once and
// copied for each input as a paste copies rows: making the worksheet took
// longer than the paste, and a copy is made quicker than a row parsed from
// its text.
KitThing* gInput = nullptr;
KitThing* gResult = nullptr;

void startWorksheet() {
    gWindow->OnClearAll();
    KitThing* first = gWindow->GetFirst();
    if (MathWindowQD* w = EZettelModuleWindow::GetMathWindow(first)) w->SetMathObject(QDString("alpha beta"), true);
    KitThing* input = EZettelDocument::CloneDocumentObject(gInput, true, 0);
    KitThing* result = EZettelDocument::CloneDocumentObject(gResult, true, 0);
    gWindow->InsertAfter(first, input, true, false);
    gWindow->InsertAfter(input, result, true, false);
    gWindow->InsertAfter(result, gWindow->NewTextWindow(QDString("")), true, false);
    gWindow->AddTextWindow(QDString("gamma"));
    gFrame->SetUndoThing(nullptr);
    settle();
}

void checkRows() {
    EZettelDocument* doc = gWindow->Document();
    if (doc->RowCount() > EZettelModuleWindow::kMaxRows) std::abort();
    int listed = 0;
    for (KitThing* r = gWindow->GetFirst(); r; r = gWindow->GetNext(r)) {
        if (r->parent != gWindow) std::abort();
        ++listed;
    }
    if (listed != doc->RowCount()) std::abort();
    int children = 0;
    for (KitThing* c = gWindow->first; c; c = c->next) children += EZettelDocument::IsRow(c) ? 1 : 0;
    if (children != listed) std::abort();
}

bool hasLineBreak(KitThing* row) {
    MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
    if (!w) return false;
    // The second byte of a two-byte character may be any byte.
    const std::string text = w->GetRawText(false).Text();
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (KitTextThing::IsMBCSChar(c)) {
            ++i;
            continue;
        }
        if (c == 10 || c == 13) return true;
    }
    return false;
}

// The worksheet written as rich text, copied whole and rendered as the
// clipboard gives it, pasted once more as rows, and that step undone and
// redone.
void writeCopyAndPasteAgain(bool printout) {
    {
        DiscardingRTF rtf(printout);
        gWindow->OutputToRTF(rtf);
    }
    EZettelDocument* copy = gWindow->Document()->Copy(nullptr, nullptr, false);
    if (!copy) return;
    if (copy->RowCount() != gWindow->RowCount()) std::abort();
    auto* clip = new EZettelClipboard(copy);
    QDString text;
    clip->AsString(text);
    CLinearMathObject math;
    clip->AsFormat(&math, QDClipboard::FormatMathInput);
    CLinearMathObject lines;
    clip->AsFormat(&lines, QDClipboard::FormatMultiLineMathInput);
    if (lines.IsValidObject()) lines->ConvertToText();
    setClipboard(clip);
    const int count = gWindow->RowCount();
    gWindow->PasteMessage(KitMessage(EZettelModuleWindow::MsgPasteCommand, gWindow, gFrame));
    settle();
    checkRows();
    if (gWindow->RowCount() < count) std::abort();
    gFrame->Message(KitMessage(EZettelApp::MsgUndo, gFrame, gFrame));
    settle();
    checkRows();
    gFrame->Message(KitMessage(EZettelApp::MsgUndo, gFrame, gFrame));
    settle();
    checkRows();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        SetConfirmationWindowPresenter([](const char*, const char*) { return 1002; });
        if (!CLinearMathObject::NullObject()) CLinearMathObject::CreateNullObject();
        // The application gives the clipboard and the undo steps; the
        // worksheet pasted into is a window of its own, never shown.
        KitPresentationManager* pm = KitThing::Presentation();
        KitAppInitialize_EZET(pm);
        for (KitThing* t = pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<EZettelApp*>(t)) gFrame = f;
        if (!gFrame) std::abort();
        gWindow = new EZettelModuleWindow(KitRect(0, 0, 319, 400), nullptr, gFrame, nullptr);
        if (gWindow->IsVisible()) std::abort();
        gInput = gWindow->NewMathWindow(QDString("1+2"), 0);
        gResult = gWindow->NewMathWindow(QDString("3"), 1);
        if (!gInput || !gResult) std::abort();
        settle();
        return true;
    }();
    (void)started;

    const int way = data[0] & 3;
    const bool select = data[0] & 4;
    const int index = data[0] >> 3;
    const uint8_t* rest = data + 2;
    const size_t n = size - 2;
    startWorksheet();
    std::vector<KitThing*> before;
    for (KitThing* r = gWindow->GetFirst(); r; r = gWindow->GetNext(r)) before.push_back(r);
    KitThing* focus = before[data[1] % before.size()];
    if (MathWindowQD* w = EZettelModuleWindow::GetMathWindow(focus)) {
        gWindow->SetFocus(focus, false);
        w->SetCursorLocationToTextIndex(static_cast<short>(index), true);
        if (select && w->content.IsValidObject())
            w->SetSelection(CursorLocation(w->content, w->content->m_length));
    }

    const KitMessage paste(EZettelModuleWindow::MsgPasteCommand, gWindow, gFrame);
    switch (way) {
    case 0: {
        QDString text = textOf(rest, n);
        gWindow->Document()->Paste(text, gWindow, gWindow->GetLast());
        break;
    }
    case 1:
        setClipboard(new QDTextClipboard(textOf(rest, n)));
        gWindow->PasteMessage(paste);
        break;
    case 2: {
        CLinearMathObject object = storedObject(rest, n);
        gWindow->Document()->Paste(object, gWindow, gWindow->GetFirst());
        break;
    }
    default:
        setClipboard(new EZettelClipboard(rowsOf(rest, n)));
        gWindow->PasteMessage(paste);
        break;
    }
    settle();
    checkRows();
    if (way == 0)
        for (KitThing* r = gWindow->GetFirst(); r; r = gWindow->GetNext(r))
            if (std::find(before.begin(), before.end(), r) == before.end() && hasLineBreak(r)) std::abort();

    if (fuzz::oneInFour(data, size)) writeCopyAndPasteAgain((data[1] & 0x80) != 0);
    setClipboard(nullptr);
    gFrame->SetUndoThing(nullptr);
    return 0;
}
