// The program application end to end: the whole program offscreen, opened
// from the launcher, a new program named in the New File dialog and
// written in the editor at the desktop's keyboard, saved, closed and run
// from the loader; its output read from the output window on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLoader.h"
#include "apps/program/ProgTxtWindow.h"
#include "host/Quandrel.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace program_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool FindIndicator(KitPoint* centre) {
    bool found = false;
    Parked([&] {
        IconPageWindow* pages = FindThing<IconPageWindow>();
        if (!pages || !pages->Indicator()) return;
        *centre = Centre(pages->Indicator()->fullRect);
        found = true;
    });
    return found;
}

// A visible button by id, on screen.
KitPoint ButtonCentre(unsigned short id) {
    KitPoint p{-1, -1};
    Parked([&] {
        if (!KitThing::Presentation()) return;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (t->id != id || !dynamic_cast<KitButton*>(t) || !t->IsVisible()) return false;
            const KitPoint c = Centre(t->fullRect);
            if (c.x < 0 || c.x >= 320 || c.y < 0) return false;
            p = c;
            return true;
        });
    });
    return p;
}

struct Shown {
    bool loader = false, editor = false, dialog = false;
    std::string editorText, editorName;
    bool outputTwo = false;
    KitRect twoRect;
};

Shown Read() {
    Shown s;
    Parked([&] {
        auto* loader = FindThing<ProgLoader>();
        s.loader = loader && loader->IsVisible();
        auto* editor = FindThing<ProgEditor>();
        if (editor && editor->IsVisible()) {
            s.editor = true;
            s.editorText = editor->Text();
            s.editorName = editor->Name();
        }
        s.dialog = FindThing<ProgInputDialog>() != nullptr;
        if (auto* out = FindThing<ProgTxtWindow>())
            for (KitThing* c = out->first; c; c = c->next)
                if (auto* p = dynamic_cast<KitPrompt*>(c);
                    p && c->type == ProgTxtWindow::kPrintKind && p->GetText() && std::string(p->GetText()) == "2") {
                    s.outputTwo = c->IsVisible() || out->IsVisible();
                    s.twoRect = c->clipRect;
                }
    });
    return s;
}

class ProgramApplication : public host_test::OffscreenProgram {
protected:
    void TearDown() override {
        host_test::OffscreenProgram::TearDown();
        launcherState().icon_page = 0;
    }
    void Text(const std::string& s) {
        for (char c : s) {
            int key = 0;
            if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
            else if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c - 'A');
            else if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
            else if (c == '+') key = Qt::Key_Plus;
            else if (c == ' ') key = Qt::Key_Space;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
        }
    }
    void TapButton(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            p = ButtonCentre(id);
            return IsInKitIdleFunction() == 1 && p.x >= 0;
        })) << "button " << id;
        tap(p);
    }
};

TEST_F(ProgramApplication, WrittenProgramPrintsItsValueInTheOutputWindow) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    if (!IconCentre("PROGRAM", &icon)) {
        KitPoint indicator;
        ASSERT_TRUE(FindIndicator(&indicator));
        tap(indicator);
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && IconCentre("PROGRAM", &icon); }))
            << "the Program icon is on the launcher's second page";
    }
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 15 && Read().loader; }));

    // New File: the name typed into the dialog, then OK.
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kNewFile));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().dialog; }));
    ASSERT_NO_FATAL_FAILURE(Text("pa"));
    ASSERT_NO_FATAL_FAILURE(TapButton(PROG_DIALOG_OK_ID));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().editor; }));
    EXPECT_EQ(Read().editorName, "pa");

    // The program typed into the editor, saved and the editor closed.
    ASSERT_NO_FATAL_FAILURE(Text("Print 1+1"));
    ASSERT_TRUE(WaitWithEvents([] { return Read().editorText == "Print 1+1"; })) << Read().editorText;
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kSave));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && !Read().editor && Read().loader; }));

    // Run: 2 in the output window, then the Done box.
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
    Shown s;
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return s.outputTwo;
    }));
    ASSERT_TRUE(WaitWithEvents([&] { return DarkPixels(lcd(), s.twoRect) > 3; }))
        << "the 2 is drawn on the LCD";
    // OK of the "Done" box ends the run.
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && ButtonCentre(1002).x < 0; }));
}

// The host's rich-text copy of Main: the calculation lines reach the
// desktop clipboard as pictures of an RTF document, while the calculator
// is held parked.
TEST_F(ProgramApplication, RichTextCopyOfMainReachesTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80)); // the Main icon
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 1; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; }));
    QGuiApplication::clipboard()->clear();
    shell.Application()->onEZetToClipZoom2();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const std::string rtf = data->data("Rich Text Format").toStdString();
    ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u) << rtf.substr(0, 80);
    int pictures = 0;
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) ++pictures;
    EXPECT_EQ(pictures, 3); // entry, result, new entry
    EXPECT_EQ(rtf.back(), '}');
    // The calculator goes on afterwards.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_3, "3"));
}

} // namespace program_application_test
