// An older math window on the headless toolkit: keys, pen and focus
// messages are given to it as the presentation manager delivers them, its
// parent records what reaches it, and the frame buffer is read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MathSelectMode.h"
#include "mathedit/windows/MathWindow.h"

namespace olderwindowtest {

using namespace mathtest;

struct OlderScreen {
    explicit OlderScreen(short limit = 100, bool readOnly = false, KitRect rect = KitRect(20, 30, 219, 59)) {
        parent = new kittest::Recorder(KitRect(10, 20, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        window = new MathWindow(rect, false, 7, readOnly, limit, limit);
        parent->Add(window, 0);
        window->status |= KitThing::StatusVisible;
    }
    ~OlderScreen() { kit.pm->SetClipboard(nullptr, false); }

    void Focus() {
        KitMessage m(MsgGainFocus, window);
        window->Message(m);
    }
    void Blur() {
        KitMessage m(MsgLoseFocus, window);
        window->Message(m);
    }
    void Key(unsigned short code) {
        KitMessage m(MsgKeyDown, window);
        m.SetKeyMessage(0, code);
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
    short XOf(short index) { return CursorLocation(window->content, index).CursorCenter().x; }
    // Selects characters from..to of a one-text content by the pen.
    void PenSelect(short from, short to) {
        Pen(MsgPointerDown, XOf(from), 8);
        Pen(MsgPointerMove, XOf(to), 8);
        Pen(MsgPointerUp, XOf(to), 8);
    }
    std::string Text() {
        QDString t = window->GetRawText(false);
        return t.Text() ? t.Text() : "";
    }
    std::string Selected() {
        QDString t = window->GetRawText(true);
        return t.Text() ? t.Text() : "";
    }
    int ModeId() { return window->mode ? window->mode->Id() : -1; }
    // The mode that takes the next event.
    int NextId() { return window->nextMode ? window->nextMode->Id() : ModeId(); }
    std::vector<KitMessage> Queued(unsigned short type) {
        std::vector<KitMessage> out;
        for (const KitMessage& m : kit.Drain())
            if (m.type == type)
                out.push_back(m);
        return out;
    }
    uint16_t At(int x, int y) { return kit.At(window->clientRect.left + x, window->clientRect.top + y); }
    // The client area's pixels, row by row.
    std::vector<uint16_t> Pixels() {
        std::vector<uint16_t> out;
        for (int y = 0; y <= window->clientRect.bottom - window->clientRect.top; ++y)
            for (int x = 0; x <= window->clientRect.right - window->clientRect.left; ++x)
                out.push_back(At(x, y));
        return out;
    }

    kittest::Toolkit kit;
    kittest::Recorder* parent;
    MathWindow* window;
};

} // namespace olderwindowtest
