// The soft keypad on the headless toolkit: a focused widget that records
// what the keys send, pen taps queued as the host queues them and delivered
// by the presentation manager, and the frame buffer read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "toolkit/kit/KitTestSupport.h"

namespace keypadtest {

// The widget type of a math input window.
constexpr unsigned char kMathWindowType = 88;

// The widget with the input focus: the keys it gets, the texts pasted into
// it and the clicked signals (with the record pointer) that reach it.
class FocusTarget : public kittest::Recorder {
public:
    FocusTarget(const KitRect& r, unsigned char widgetType)
        : Recorder(r, 0, KitThing::StatusAcceptsFocus | KitThing::StatusVisible) {
        type = widgetType;
    }
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgPaste)
            if (QDClipboard* c = Presentation()->GetClipboard()) {
                QDString text;
                c->AsString(text);
                pasted.push_back(text.Text());
            }
        if (m.type >= 128 && (m.type & 0x0F) == 8) {
            clicks.push_back(static_cast<unsigned short>((m.type - 136) / 16));
            records.push_back(m.pointer);
        }
        if (m.type == MsgKeyDown)
            typed.push_back(m.data);
        return Recorder::Message(m);
    }
    // Everything typed or pasted, in order, as one text.
    std::string Text() const {
        std::string s;
        size_t p = 0, k = 0;
        for (unsigned short t : types) {
            if (t == MsgPaste && p < pasted.size())
                s += pasted[p++];
            if (t == MsgKeyDown && k < typed.size()) {
                const unsigned short c = typed[k++];
                if (c > 0xFF)
                    s += static_cast<char>(c >> 8);
                s += static_cast<char>(c & 0xFF);
            }
        }
        return s;
    }
    void Clear() {
        types.clear();
        pasted.clear();
        clicks.clear();
        records.clear();
        typed.clear();
        keys.clear();
    }
    std::vector<std::string> pasted;
    std::vector<unsigned short> clicks;
    std::vector<void*> records;
    std::vector<unsigned short> typed;
};

struct KeypadScreen {
    explicit KeypadScreen(unsigned char focusType = 1, short w = 480, short h = 528) : kit(w, h) {
        QDKeyboardInstance::m_lineMode = 0;
        focus = new FocusTarget(KitRect(0, 0, 100, 40), focusType);
        kit.pm->Add(focus, 0);
        kit.pm->MoveFocusTree(focus);
        kit.Drain();
    }
    ~KeypadScreen() {
        QDKeyboardInstance::Destroy();
        QDKeyboardInstance::DestroyFactory();
        QDKeyboardInstance::m_lineMode = 0;
        kit.pm->SetClipboard(nullptr, false);
    }
    // Delivers what the queue holds, as the main loop would.
    void Pump() {
        for (int n = 0; n < 1000; ++n) {
            KitMessage m;
            if (!kit.queue->PopNoIdle(&m))
                return;
            kit.pm->DispatchMessage(kit.pm, &m);
        }
        ADD_FAILURE() << "the queue does not run dry";
    }
    void Queue(unsigned short type, int x, int y) {
        KitMessage m = kittest::Pen(type, static_cast<short>(x), static_cast<short>(y));
        kit.queue->Push(&m);
    }
    // A pen tap at a screen point, delivered.
    void Tap(int x, int y) {
        Queue(MsgPointerDown, x, y);
        Queue(MsgPointerUp, x, y);
        Pump();
    }
    void TapCentre(const KitThing* t) { Tap((t->fullRect.left + t->fullRect.right) / 2, (t->fullRect.top + t->fullRect.bottom) / 2); }
    // Draws the whole screen.
    void Paint() {
        kit.Begin();
        kit.pm->Draw();
        kit.End();
    }
    uint16_t At(int x, int y) { return kit.At(x, y); }

    kittest::Toolkit kit;
    FocusTarget* focus;
};

} // namespace keypadtest
