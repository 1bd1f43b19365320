// A running application frame for the frame tests: main memory, the headless
// toolkit, and a main frame built as an application's start function builds
// it, with recording application windows.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace frametest {

// Records what reaches it; answers message 3881 with `veto`.
class TestWindow : public QDModuleWindow {
public:
    TestWindow(QDMainFrame* frame, unsigned char moduleType, QDModuleWindow* owner = nullptr,
               QDDocument* doc = nullptr)
        : QDModuleWindow(QDMainFrame::FullAppRectangle(), owner, doc, frame) {
        type = moduleType;
    }
    unsigned short Message(const KitMessage& m) override {
        seen.push_back(m);
        if (m.type == 3881)
            return veto;
        // Test messages end here instead of climbing to the frame, which
        // would hand them back to the active window.
        if (m.type >= 7000 && m.type < 8000)
            return 0;
        return QDModuleWindow::Message(m);
    }
    void OnDataChanged() override { ++dataChanges; }
    int Count(unsigned short t) const {
        int n = 0;
        for (const KitMessage& m : seen) n += m.type == t;
        return n;
    }
    std::vector<KitMessage> seen;
    unsigned short veto = 0;
    int dataChanges = 0;
};

struct FrameKit : kittest::Toolkit {
    FrameKit() {
        EXPECT_EQ(BMCSInitial(), 0);
        frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        base = new TestWindow(frame, 203);
        frame->SetTopWindow(base, true);
        frame->SetBaseWindow(base);
        pm->Add(frame, 0);
        screen->EndDraw();
        Drain();
    }
    ~FrameKit() {
        if (frame) {
            pm->Remove(frame, 0);
            delete frame;
        }
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }
    // A second window beside the base window, as applications open one.
    TestWindow* Accompany(unsigned char moduleType) {
        auto* w = new TestWindow(frame, moduleType);
        frame->AccompanyWindow(frame->ActiveWindow(), w, 0);
        return w;
    }
    unsigned short Send(unsigned short type, unsigned short data = 0) {
        KitMessage m(type, frame, nullptr, data);
        return frame->Message(m);
    }

    QDMainFrame* frame = nullptr;
    TestWindow* base = nullptr;
};

}  // namespace frametest
