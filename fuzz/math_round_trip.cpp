// Stored math-object trees used the way the Main application's history and
// documents use them: read, written and read again to the same bytes, then
// set into an entry line, laid out and drawn, the cursor walked through it
// with the arrow keys and the pen, and a key typed. What reads must write
// back the same and stay within the stored depth; the cursor must always
// stand where input can go, every walk must end, and a typed key must land.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// Error windows shown (an edit refused for the depth says so), counted
// instead of run.
int errorWindows = 0;

int countErrorWindow(const char*, const char*, bool) {
    ++errorWindows;
    return 1002;
}

std::vector<uint8_t> stored(const CLinearMathObject& tree) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("tree", "fuzz");
    tree->Write(file);
    file.Realize();
    tree->Write(file);
    if (!file.IsNotError()) __builtin_trap();
    return out->Bytes();
}

CLinearMathObject readBack(const std::vector<uint8_t>& bytes, int& error) {
    QDReadFile file(new fuzz::InputBackEnd(bytes.data(), bytes.size(), false));
    file.Set("tree", "fuzz");
    CLinearMathObject tree(LinearMathObject::Read(file));
    error = file.GetErrorCode();
    return tree;
}

// The cursor stands on an object of the content, within its length, and
// not on a grid's own level.
void checkCursor(MathWindowQD& w) {
    LinearMathObject* at = w.cursor.m_object.Get();
    if (!at || (at != w.content.Get() && !w.content->Contains(at))) __builtin_trap();
    if (at->Type() == LinearMathObject::KindArray || at->Type() == LinearMathObject::KindSubarray) __builtin_trap();
    // -1 is the place of a leaf drawn without width.
    if (w.cursor.m_index < -1 || w.cursor.m_index > at->m_length) __builtin_trap();
}

void key(MathWindowQD& w, unsigned short code) {
    KitMessage m(MsgKeyDown, &w);
    m.SetKeyMessage(0, code);
    w.Message(m);
    checkCursor(w);
}

void tap(MathWindowQD& w, short x, short y) {
    for (unsigned short type : {MsgPointerDown, MsgPointerUp}) {
        KitMessage m(type, &w);
        m.point = KitPoint(static_cast<short>(x + w.clientRect.left), static_cast<short>(y + w.clientRect.top));
        w.Message(m);
    }
    checkCursor(w);
}

// Arrow presses until the cursor stops: it must stop within a bound set by
// the content's size (a cycle would keep the caret from ever leaving).
void walk(MathWindowQD& w, unsigned short arrow, long bound) {
    for (long step = 0;; ++step) {
        if (step > bound) __builtin_trap();
        const CursorLocation before = w.cursor;
        key(w, arrow);
        if (w.cursor == before) return;
    }
}

void drain() {
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    fuzz::startToolkit();
    static const bool presenter = (SetErrorWindowPresenter(countErrorWindow), true);
    (void)presenter;
    int error = 0;
    CLinearMathObject tree = readBack(std::vector<uint8_t>(data, data + size), error);
    // A tree read with an error (an unknown kind stands as an empty leaf)
    // is not used.
    if (!tree.Get() || error != 0) return 0;
    if (StoredDepth(tree.Get()) > kMaxStoredDepth) __builtin_trap();

    // Written and read again: the same bytes.
    const std::vector<uint8_t> bytes = stored(tree);
    CLinearMathObject again = readBack(bytes, error);
    if (!again.Get() || error != 0) __builtin_trap();
    if (stored(again) != bytes) __builtin_trap();

    // Set into a line, laid out and drawn; the cursor walked.
    KitRect rect(10, 10, 309, 99);
    MathWindowQD w(rect, false, 7, false, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    w.status |= KitThing::StatusVisible;
    KitMessage focus(MsgGainFocus, &w);
    w.Message(focus);
    if (w.SetMathObject(again, false)) {
        w.Draw();
        MathObjectStatistics statistics;
        w.content->GatherStatistics(statistics);
        const long bound = 4L * (statistics.m_objects + statistics.m_characters) + 16;
        w.MoveCursorLocation(CursorLocation(w.content, 0));
        checkCursor(w);
        walk(w, MathWindowQD::KeyRight, bound);
        walk(w, MathWindowQD::KeyLeft, bound);
        key(w, 607);
        key(w, 606);
        const QDCompactRect box = w.content->m_boundingBox;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 2; ++j)
                tap(w, static_cast<short>(box.left + (box.right - box.left) * i / 4),
                    static_cast<short>(box.top + (box.bottom - box.top) * j / 2));
        // A key typed at the caret lands there, unless the line is at one of
        // its limits (characters, objects, pixels, text length, or the depth,
        // which is told).
        MathObjectStatistics now;
        w.content->GatherStatistics(now);
        const QDCompactRect grown = w.content->m_boundingBox;
        const QDString before = w.GetRawText(false);
        const bool roomy = now.m_characters + 1 < 0x7800 && now.m_objects + 1 < 0x7800 &&
                           grown.right - grown.left < 30000 && grown.bottom - grown.top < 30000 &&
                           before.ByteLength() < 30000;
        const int shown = errorWindows;
        key(w, 'q');
        if (roomy && errorWindows == shown && w.GetRawText(false) == before) __builtin_trap();
    }
    KitMessage lose(MsgLoseFocus, &w);
    w.Message(lose);
    drain();
    return 0;
}
