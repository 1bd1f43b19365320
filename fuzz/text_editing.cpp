// The toolkit's text fields under random editing: keys (plain, shifted, two-
// byte characters, cursor and editing keys, Enter and Esc), pen taps and
// drags, cut, copy and paste of any text, a text set from outside, focus
// going away and back, and timer ticks, into each kind of field: the
// one-line KitString, KitExpString, QDKitString, QDLineEdit and the
// resizable line edit, the multi-line KitEditBox and the read-only
// KitTextBox. After every step the field's text, cursor and selection
// must agree.
//
// Byte 0 picks the kind (low 3 bits) and its style (editable, a maximum
// length, byte or character counting); byte 1 the length of the first
// text, which follows. The rest is steps: an opcode byte and its operands.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "FuzzToolkit.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDLineEdit.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

int noWindow(const char*, const char*, bool) { return 1002; }

struct Input {
    const uint8_t* at;
    const uint8_t* end;
    bool empty() const { return at >= end; }
    uint8_t byte() { return at < end ? *at++ : 0; }
    std::string bytes(size_t n) {
        n = n < static_cast<size_t>(end - at) ? n : static_cast<size_t>(end - at);
        std::string s(reinterpret_cast<const char*>(at), n);
        at += n;
        return s;
    }
};

KitPresentationManager* pm() { return KitThing::Presentation(); }

void dispatch(KitMessage m) {
    pm()->DispatchMessage(pm(), &m);
    KitThing::MessageQueue()->Flush();
}

void key(unsigned short code, unsigned short shift) {
    KitMessage m(MsgKeyDown);
    m.SetKeyMessage(shift, code);
    dispatch(m);
}

void pen(unsigned short type, short x, short y) {
    KitMessage m(type);
    m.point = KitPoint(x, y);
    dispatch(m);
}

[[noreturn]] void broken() { __builtin_trap(); }

// The one-line fields' text, cursor, view and selection agree.
void checkLine(const KitString* f) {
    const short length = f->Length();
    if (f->GetText() && static_cast<size_t>(length) != std::strlen(f->GetText())) broken();
    if (f->cursorIndex < 0 || f->cursorIndex > length) broken();
    if (f->firstVisible < 0 || (length > 0 && f->firstVisible > length)) broken();
    if ((f->editFlags & KitString::EditMarked) && f->markStart >= 0 &&
        (f->markStart > f->markEnd || f->markEnd > length))
        broken();
}

// The multi-line box's text and its length agree; its cursor and lines are
// left to the sanitizers.
void checkBox(KitTextBox* b) {
    if (b->GetText() && b->GetTextLength() != std::strlen(b->GetText()) + 1) broken();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Longer runs only repeat what shorter ones reach.
    if (size < 2 || size > 4096) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        SetErrorWindowPresenter(noWindow);
        return true;
    }();
    (void)started;
    Input in{data + 2, data + size};
    const int kind = data[0] & 7;
    const bool editable = (data[0] & 0x08) == 0;
    const short maxLength = (data[0] & 0x10) ? static_cast<short>(1 + (data[0] >> 5) * 3) : -1;
    const int byteMode = (data[0] >> 7) & 1;
    // Every text handed over lives until the fields are gone, whatever a
    // field keeps of it.
    std::deque<std::string> texts;
    texts.push_back(in.bytes(data[1] % 64));
    const char* first = texts.back().empty() ? nullptr : texts.back().c_str();

    auto* window = new KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone);
    pm()->Add(window, 0);
    const unsigned short lineStyle =
        static_cast<unsigned short>((editable ? KitString::StyleEditable : 0) | KitString::StyleCopyText | KitThing::BorderThin);
    const unsigned short boxStyle =
        static_cast<unsigned short>((editable ? KitTextBox::StyleEditable : 0) | KitTextBox::StyleCopyText |
                                    KitTextBox::StyleWordWrap | KitThing::BorderThin);
    const KitRect r(10, 100, 209, 125), tall(10, 100, 209, 199);
    KitString* line = nullptr;
    KitEditBox* box = nullptr;
    KitTextBox* shown = nullptr;
    KitThing* field = nullptr;
    const unsigned short boxMax = maxLength > 0 ? static_cast<unsigned short>(maxLength) : KitTextBox::NoMaximum;
    switch (kind) {
    case 0: field = line = new KitString(r, first, 5, lineStyle, maxLength, byteMode); break;
    case 1: field = line = new KitExpString(r, first, 5, lineStyle, maxLength, byteMode); break;
    case 2: field = line = new QDKitString(r, first, 5, lineStyle, maxLength); break;
    case 3: field = line = new QDLineEdit(r, first, 5, lineStyle, maxLength); break;
    case 4: field = line = new QDResizableLineEdit(r, first, 5, lineStyle, maxLength); break;
    case 5:
    case 6:
        field = box = new KitEditBox(tall, 5, boxStyle, nullptr, boxMax);
        box->DataSet(first);
        break;
    default:
        field = shown = new KitTextBox(tall, 5, boxStyle & ~KitTextBox::StyleEditable, nullptr, boxMax);
        shown->DataSet(first);
        break;
    }
    window->Add(field, 1);
    auto* other = new KitString(KitRect(10, 300, 209, 325), "other", 6, lineStyle, -1, 0);
    window->Add(other, 1);
    KitThing::MessageQueue()->Flush();
    pm()->MoveFocusTree(field);
    KitThing::MessageQueue()->Flush();

    static const unsigned short editKeys[] = {8, 600, 602, 603, 606, 607, 608, 609, 13, 27, 0x7F, 0x0A, 1};
    const KitRect& c = field->fullRect;
    auto x = [&](uint8_t b) { return static_cast<short>(c.left - 20 + b * (c.Width() + 40) / 255); };
    auto y = [&](uint8_t b) { return static_cast<short>(c.top - 10 + b * (c.Height() + 20) / 255); };
    for (int steps = 0; !in.empty() && steps < 400; ++steps) {
        const uint8_t op = in.byte();
        switch (op % 12) {
        case 0: key(static_cast<unsigned short>(0x20 + in.byte() % 0x5F), 0); break;
        case 1: key(static_cast<unsigned short>(((0xEC + in.byte() % 3) << 8) | in.byte()), 0); break;
        case 2: key(editKeys[in.byte() % (sizeof editKeys / sizeof editKeys[0])], static_cast<unsigned short>(op >> 4 & 7)); break;
        case 3: key(static_cast<unsigned short>(606 + (op >> 4) % 4), static_cast<unsigned short>(1 + (op >> 6))); break;
        case 4: {
            const short px = x(in.byte()), py = y(in.byte());
            pen(MsgPointerDown, px, py);
            pen(MsgPointerUp, px, py);
            break;
        }
        case 5: {
            short px = x(in.byte()), py = y(in.byte());
            pen(MsgPointerDown, px, py);
            for (int n = in.byte() % 8; n > 0; --n) {
                px = x(in.byte());
                pen(MsgPointerMove, px, py);
            }
            pen(MsgPointerUp, px, py);
            break;
        }
        case 6: dispatch(KitMessage(MsgCut)); break;
        case 7: dispatch(KitMessage(MsgCopy)); break;
        case 8: {
            texts.push_back(in.bytes(in.byte() % 48));
            pm()->SetScratchPad(texts.back().c_str());
            dispatch(KitMessage(MsgPaste));
            break;
        }
        case 9: {
            texts.push_back(in.bytes(in.byte() % 48));
            KitTextThing* target = line ? static_cast<KitTextThing*>(line)
                                        : box ? static_cast<KitTextThing*>(box) : static_cast<KitTextThing*>(shown);
            target->DataSet(texts.back().empty() ? nullptr : texts.back().c_str());
            KitThing::MessageQueue()->Flush();
            break;
        }
        case 10:
            pm()->MoveFocusTree(other);
            KitThing::MessageQueue()->Flush();
            pm()->MoveFocusTree(field);
            KitThing::MessageQueue()->Flush();
            break;
        default:
            for (int n = op >> 4; n >= 0; --n) {
                KitThing::MessageQueue()->TimerTick();
                KitThing::MessageQueue()->Flush();
            }
            break;
        }
        if (line) checkLine(line);
        if (box) checkBox(box);
        if (shown) checkBox(shown);
        checkLine(other);
    }
    pm()->Delete(window, 0);
    KitThing::MessageQueue()->Flush();
    pm()->SetScratchPad(nullptr);
    KitTextInputCursor::DeleteInstance();
    return 0;
}
