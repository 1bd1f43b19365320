// A focused math window on the headless toolkit for the editing tests:
// keys and pen messages are posted to it as the presentation manager
// delivers them, its parent records what reaches it, and the frame buffer
// is read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitSignal.h"

namespace mathwindowtest {

using namespace mathtest;

struct EditScreen {
    explicit EditScreen(MathWindowType kind = MathWindowSingleLine, short limit = 0x7800,
                        KitRect rect = KitRect(20, 30, 219, 59), bool readOnly = false) {
        parent = new kittest::Recorder(KitRect(10, 20, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        window = new MathWindowQD(rect, false, 7, readOnly, kind, limit, limit, 0, 0, 0);
        parent->Add(window, 0);
        window->status |= KitThing::StatusVisible;
        savedEcho = mathWindowHooks().echoAnswer;
        mathWindowHooks().echoAnswer = [] { return echo; };
        echo = 1;
    }
    ~EditScreen() {
        mathWindowHooks().echoAnswer = savedEcho;
        // The clipboard is process-wide: nothing is left to the next test.
        kit.pm->SetClipboard(nullptr, false);
    }

    void Focus() {
        KitMessage m(MsgGainFocus, window);
        window->Message(m);
    }
    void Blur() {
        KitMessage m(MsgLoseFocus, window);
        window->Message(m);
    }
    // A key as the presentation manager delivers it: the code in the data
    // word and in the parameter's upper half, the shift state below.
    void Key(unsigned short code, unsigned short shift = 0) {
        KitMessage m(MsgKeyDown, window);
        m.SetKeyMessage(shift, code);
        window->Message(m);
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p)
            Key(static_cast<unsigned char>(*p));
    }
    unsigned short Send(unsigned short type) {
        KitMessage m(type, window);
        return window->Message(m);
    }
    // A pen message at a point of the window's client area.
    void Pen(unsigned short type, short x, short y) {
        KitMessage m(type, window);
        m.point = KitPoint(static_cast<short>(x + window->clientRect.left), static_cast<short>(y + window->clientRect.top));
        window->Message(m);
    }
    void Command(unsigned short command) {
        KitMessage m(SignalType(command), window);
        window->Message(m);
    }
    std::string Text() { return window->GetRawText(false).Text() ? window->GetRawText(false).Text() : ""; }
    std::string Selected() { return window->GetRawText(true).Text() ? window->GetRawText(true).Text() : ""; }
    int ModeId() { return window->mode ? window->mode->Id() : -1; }
    int PendingId() { return window->nextMode ? window->nextMode->Id() : -1; }
    // The mode that takes the next event.
    int NextId() { return window->nextMode ? window->nextMode->Id() : ModeId(); }
    std::vector<unsigned short> ParentKeys() { return parent->keys; }
    std::vector<KitMessage> Queued(unsigned short type) {
        std::vector<KitMessage> out;
        for (const KitMessage& m : kit.Drain())
            if (m.type == type)
                out.push_back(m);
        return out;
    }
    uint16_t At(int x, int y) { return kit.At(window->clientRect.left + x, window->clientRect.top + y); }
    int Count(uint16_t colour) {
        int n = 0;
        for (int y = 0; y <= window->clientRect.bottom - window->clientRect.top; ++y)
            for (int x = 0; x <= window->clientRect.right - window->clientRect.left; ++x)
                n += At(x, y) == colour;
        return n;
    }
    int Ink() { return Count(0x0000); }

    static inline int echo = 1;
    int (*savedEcho)() = nullptr;
    kittest::Toolkit kit;
    kittest::Recorder* parent;
    MathWindowQD* window;
};

} // namespace mathwindowtest
