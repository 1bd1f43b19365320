// The program application end to end: the whole program offscreen, opened
// from the launcher, a new program named in the New File dialog and
// written in the editor at the desktop's keyboard, saved, closed and run
// from the loader; its output read from the output window on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>
#include <QMimeData>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLists.h"
#include "apps/program/ProgLoader.h"
#include "apps/program/ProgTxtWindow.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "system/Messages.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/ScrollableMathWindowQD.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"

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
            else if (c == '/') key = Qt::Key_Slash;
            else if (c == '\r') key = Qt::Key_Return;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
        }
    }
    void TapButton(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            p = ButtonCentre(id);
            return host_test::OffscreenProgram::settled() && p.x >= 0;
        })) << "button " << id;
        tap(p);
    }
    // From the launcher: a new program named in the New File dialog, typed
    // into the editor, saved and closed; the loader shows again.
    void WriteProgram(const std::string& name, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(OpenProgramApplication());
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kNewFile));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().dialog; }));
        ASSERT_NO_FATAL_FAILURE(Text(name));
        ASSERT_NO_FATAL_FAILURE(TapButton(PROG_DIALOG_OK_ID));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
        EXPECT_EQ(Read().editorName, name);
        ASSERT_NO_FATAL_FAILURE(Text(text));
        ASSERT_TRUE(WaitWithEvents([&] { return Read().editorText == text; })) << Read().editorText;
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kSave));
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().editor && Read().loader; }));
    }
    void OpenProgramApplication() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(OpenProgramFromLauncher());
    }
    void OpenProgramFromLauncher() {
        KitPoint icon;
        if (!IconCentre("PROGRAM", &icon)) {
            KitPoint indicator;
            ASSERT_TRUE(FindIndicator(&indicator));
            tap(indicator);
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("PROGRAM", &icon); }))
                << "the Program icon is on the launcher's second page";
        }
        tap(icon);
        ASSERT_TRUE(WaitWithEvents(
            [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 15 && Read().loader; }));
    }
};

// An edit of the editor not saved yet when another document is opened by
// the user's way (leaveTo, given the document's path): the editor asks, as
// the program application quits, whether to save it, and Yes keeps it in
// the document left, whose program shows it when that document is opened
// again the same way.
class EditKeptInTheDocumentLeft : public ProgramApplication {
protected:
    void EditThenLeave(const std::function<void(const QString&)>& leaveTo) {
        ASSERT_NO_FATAL_FAILURE(WriteProgram("pd", "Print 1"));
        QuandrelFile* files = Singleton<QuandrelFile>::Instance();
        const QString first = files->ActiveDocumentPath();
        const QString other = QFileInfo(first).absolutePath() + "/other.vqd";
        QFile::remove(other);
        ASSERT_TRUE(QFile::copy(first, other));

        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kOpenEditor));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editorText == "Print 1"; }))
            << Read().editorText;
        // A line more before the first (the caret stands at the text's start).
        ASSERT_NO_FATAL_FAILURE(Text("Print 2\r"));
        std::string edited;
        ASSERT_TRUE(WaitWithEvents([&] {
            edited = Read().editorText;
            return edited != "Print 1";
        }));

        ASSERT_NO_FATAL_FAILURE(leaveTo(other));
        // The editor's "Save changes?": Yes.
        KitPoint yes;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* box = FindThing<KitMessageWindow>();
                KitThing* button = box && box->IsVisible() ? box->Find(1006, 1) : nullptr;
                if (button && box->text2 && std::string(box->text2) == "Save changes?") {
                    yes = Centre(button);
                    shown = true;
                }
            });
            return host_test::OffscreenProgram::settled() && shown;
        })) << "no question";
        tap(yes);
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] { auto* box = FindThing<KitMessageWindow>(); shown = box && box->IsVisible(); });
            return host_test::OffscreenProgram::settled() && !shown;
        }, 5000)) << "the question stays";
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && files->LoadedDocumentPath() == other &&
                   appTableState().OpenedApp == 0;
        })) << files->LoadedDocumentPath().toStdString();

        ASSERT_NO_FATAL_FAILURE(leaveTo(first));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && files->LoadedDocumentPath() == first &&
                   appTableState().OpenedApp == 0;
        })) << files->LoadedDocumentPath().toStdString();
        ASSERT_NO_FATAL_FAILURE(OpenProgramFromLauncher());
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kOpenEditor));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
        EXPECT_EQ(Read().editorText, edited) << "the edit answered with Yes is lost";
    }
};

// By the context menu's File > Open. (The document was saved before the
// question, and the answer went into the state the load then replaced.)
TEST_F(EditKeptInTheDocumentLeft, ByFileOpen) {
    host_test::DialogDriver driver;
    ASSERT_NO_FATAL_FAILURE(EditThenLeave([&](const QString& path) {
        driver.Choose(path);
        ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxFile", "ctxOpen"));
    }));
    EXPECT_EQ(driver.unexpected, 0);
}

// By a drop of the document's file from the desktop onto the window. (The
// drop saved the document at once, before the question.)
TEST_F(EditKeptInTheDocumentLeft, ByADroppedFile) {
    ASSERT_NO_FATAL_FAILURE(
        EditThenLeave([&](const QString& path) { ASSERT_NO_FATAL_FAILURE(dropFiles({QUrl::fromLocalFile(path)})); }));
}

TEST_F(ProgramApplication, WrittenProgramPrintsItsValueInTheOutputWindow) {
    ASSERT_NO_FATAL_FAILURE(WriteProgram("pa", "Print 1+1"));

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
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ButtonCentre(1002).x < 0; }));
}

// What the input and natural-display dialogs show and store, on screen:
// the value typed into Input's dialog reaches the program, and
// PrintNatural shows the expression built from it.
struct Dialogs {
    bool input = false, natural = false;
    std::string prompt, entry, natural_text;
    KitRect naturalRect;
};

Dialogs ReadDialogs() {
    Dialogs d;
    Parked([&] {
        if (auto* in = FindThing<MsgIN>(); in && in->IsVisible()) {
            d.input = true;
            if (in->Entry() && in->Entry()->GetText()) d.entry = in->Entry()->GetText();
            Walk(in->first, [&](KitThing* t) {
                auto* box = dynamic_cast<KitTextBox*>(t);
                if (box && box->GetText()) d.prompt = box->GetText();
                return box != nullptr;
            });
        }
        if (auto* nat = FindThing<ProgDispNatural>(); nat && nat->IsVisible())
            Walk(nat->first, [&](KitThing* t) {
                auto* scroll = dynamic_cast<ScrollableMathWindowQD*>(t);
                MathWindowQD* math = scroll ? scroll->GetMathWindow() : nullptr;
                if (!math) return false;
                d.natural = true;
                d.natural_text = math->GetRawText(false).Text();
                d.naturalRect = math->clipRect;
                return true;
            });
    });
    return d;
}

TEST_F(ProgramApplication, InputDialogStoresWhatIsTypedAndPrintNaturalShowsIt) {
    ASSERT_NO_FATAL_FAILURE(WriteProgram("pb", "Input a\rPrintNatural a/2"));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadDialogs().input; }));
    EXPECT_EQ(ReadDialogs().prompt, "main\\a?");
    ASSERT_NO_FATAL_FAILURE(Text("5"));
    ASSERT_TRUE(WaitWithEvents([] { return ReadDialogs().entry == "5"; })) << ReadDialogs().entry;
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    Dialogs d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = ReadDialogs();
        return host_test::OffscreenProgram::settled() && d.natural;
    }));
    EXPECT_FALSE(d.input);
    // The fraction object of natural display, in its linear form.
    EXPECT_EQ(d.natural_text, "((5)/(2))");
    ASSERT_TRUE(WaitWithEvents([&] { return DarkPixels(lcd(), d.naturalRect) > 3; }))
        << "the fraction is drawn on the LCD";
    // OK of the natural display, then of the "Done" box.
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadDialogs().natural; }));
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ButtonCentre(1002).x < 0; }));
}

// The host's rich-text copy of Main: the calculation lines reach the
// desktop clipboard as pictures of an RTF document, while the calculator
// is held parked.
TEST_F(ProgramApplication, RichTextCopyOfMainReachesTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80)); // the Main icon
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    // The result line may come a frame after the entry's: copy until the
    // three lines are there.
    std::string rtf;
    int pictures = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        QGuiApplication::clipboard()->clear();
        shell.Application()->onEZetToClipZoom2();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        rtf = data ? data->data("Rich Text Format").toStdString() : std::string();
        pictures = 0;
        for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) ++pictures;
        return pictures == 3;
    })) << pictures;
    ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u) << rtf.substr(0, 80);
    EXPECT_EQ(pictures, 3); // entry, result, new entry
    EXPECT_EQ(rtf.back(), '}');
    // The calculator goes on afterwards.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_3, "3"));
}

// What the loader shows of its rows.
struct LoaderRows {
    bool shown = false;
    KitRect parameter, parameterLabel, fileCombo, folderCombo;
    KitFont* labelFont = nullptr;
    bool parameterVisible = false, fileOpen = false, parameterFocused = false;
};

LoaderRows ReadLoader() {
    LoaderRows r;
    Parked([&] {
        auto* loader = FindThing<ProgLoader>();
        if (!loader || !loader->IsVisible()) return;
        r.shown = true;
        r.parameter = loader->ParameterField()->fullRect;
        r.parameterVisible = loader->ParameterField()->IsVisible() && loader->ParameterField()->parent == loader;
        r.fileCombo = loader->FileCombo()->fullRect;
        r.folderCombo = loader->FolderCombo()->fullRect;
        r.fileOpen = loader->FileCombo()->isOpen != 0;
        r.parameterFocused = KitThing::Presentation()->inputThing == loader->ParameterField();
        for (KitThing* c = loader->first; c; c = c->next)
            if (auto* p = dynamic_cast<KitPrompt*>(c); p && p->GetText() && std::string(p->GetText()) == "Parameter:") {
                r.parameterLabel = c->fullRect;
                r.labelFont = p->font;
            }
    });
    return r;
}

// Guards the loader after a program that prints: the output window beside
// it resized the loader, and the resize stretched the closed lists to the
// extent of their open ones, over the parameter row: its label was cut,
// its field hidden and a tap there opened the Name list.
TEST_F(ProgramApplication, TheLoaderKeepsItsParameterRowAfterAPrintingRun) {
    ASSERT_NO_FATAL_FAILURE(WriteProgram("pc", "Print 3"));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ButtonCentre(1002).x >= 0; }));
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    LoaderRows r;
    ASSERT_TRUE(WaitWithEvents([&] {
        r = ReadLoader();
        return host_test::OffscreenProgram::settled() && ButtonCentre(1002).x < 0 && r.shown;
    }));
    EXPECT_TRUE(r.parameterVisible);
    for (const KitRect& list : {r.fileCombo, r.folderCombo}) {
        EXPECT_EQ(list.Height(), KitComboBox::ClosedHeight);
        EXPECT_LT(list.bottom, r.parameter.top) << "a closed list covers the parameter row";
    }
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), r.parameterLabel, "Parameter:", r.labelFont); }))
        << "the parameter label is cut";
    tap(Centre(r.parameter));
    ASSERT_TRUE(WaitWithEvents([&] {
        r = ReadLoader();
        return host_test::OffscreenProgram::settled() && r.parameterFocused;
    }));
    EXPECT_FALSE(r.fileOpen);
}

} // namespace program_application_test

namespace program_application_test {

// The centre of the close box in the title bar of Input's prompt.
bool CloseBoxCentre(KitPoint* at) {
    bool found = false;
    Parked([&] {
        auto* w = FindThing<MsgIN>();
        found = w && w->IsVisible() && Walk(w->first, [&](KitThing* t) {
                    if (!t->IsVisible() || !dynamic_cast<KitDialogCloseButton*>(t)) return false;
                    *at = Centre(t);
                    return true;
                });
    });
    return found;
}

// A program that starts with Input, run from the loader in the fixed and
// resizable windows: leaving its prompt by Esc, by the close
// box or by Cancel stops the program with "Break", as the break key does
// (and the editor opens on it);
// a value typed and one EXE go in, and the program goes on with it.
class ProgramInput : public ProgramApplication, public ::testing::WithParamInterface<int> {};

TEST_P(ProgramInput, LeavingThePromptBreaksAndOneExeTakesTheValue) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(WriteProgram("pi", "Input n\rPrint n"));
    const std::string brk = GetLang(GetLanNoFromErrorNo(1));
    const auto prompt = [&] {
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadDialogs().input; }));
    };
    const char* const ways[] = {"Esc", "close box", "Cancel"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(prompt());
        if (std::string(way) == "Esc") {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
            // Esc also asks a running program to break for a moment: the
            // next run waits for that to pass, as a user's would.
            ASSERT_TRUE(WaitWithEvents([] { return !Singleton<QuandrelView>::Instance()->IsBreakRequested(); }));
        } else if (std::string(way) == "close box") {
            KitPoint at;
            ASSERT_TRUE(CloseBoxCentre(&at));
            tap(at);
        } else {
            ASSERT_NO_FATAL_FAILURE(TapButton(1));
        }
        std::string shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            shown = OpenMessageTexts();
            return host_test::OffscreenProgram::settled() && !ReadDialogs().input && !shown.empty();
        })) << "no message";
        EXPECT_EQ(shown, brk);
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        // As after a break, the editor opens on the program; closed, the
        // loader shows again.
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && OpenMessageTexts().empty() && Read().editor;
        }));
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().editor && Read().loader; }));
    }

    ASSERT_NO_FATAL_FAILURE(prompt());
    ASSERT_NO_FATAL_FAILURE(Text("2\r"));
    Shown s;
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && !ReadDialogs().input && s.outputTwo;
    })) << "the prompt stays after one EXE: " << ReadDialogs().entry;
    EXPECT_TRUE(WaitWithEvents([&] { return DarkPixels(lcd(), s.twoRect) > 3; })) << "the 2 is not drawn";
}

// (The program application does not run in the landscape window.)
INSTANTIATE_TEST_SUITE_P(Windows, ProgramInput, ::testing::Values(0, 1), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : "Resizable");
});

} // namespace program_application_test

namespace program_application_test {

// The editor's box as the LCD shows it: its rows' texts from the top, the
// cursor's row and column, and where its first row stands.
struct EditorView {
    std::vector<std::string> rows;
    int cursorRow = -1, cursorColumn = -1, top = -1, shownRows = 0;
    KitRect cursorLine;  // the screen rows of the cursor's line
    KitFont* font = nullptr;
};

EditorView ReadEditor() {
    EditorView v;
    Parked([&] {
        auto* editor = FindThing<ProgEditor>();
        KitEditBox* box = editor && editor->IsVisible() ? editor->EditBox() : nullptr;
        if (!box) return;
        const std::string text = editor->Text();
        for (short r = 0; r < box->lineCount; ++r) {
            const size_t from = box->GetLineIndex(r);
            const size_t to = r + 1 < box->lineCount ? box->GetLineIndex(static_cast<short>(r + 1)) : text.size();
            std::string row = text.substr(from, to - from);
            if (!row.empty() && row.back() == '\r') row.pop_back();
            v.rows.push_back(row);
        }
        v.cursorRow = box->Cursor().row;
        v.cursorColumn = box->Cursor().col;
        v.top = box->topLine;
        v.shownRows = box->visibleLines;
        const short y = box->cursorPoint.y;
        v.cursorLine = KitRect(box->clientRect.left, y, box->clientRect.right, static_cast<short>(y + box->lineHeight));
        v.font = box->font;
    });
    return v;
}

// A program saved with a syntax fault (Then with its statement on the same
// line, in the fixed and resizable windows): "Invalid Syntax", and the
// editor brings the faulty line into view (to the top of the box when the
// text reaches below it) with the cursor at its start, as an error of a
// run does; what is typed next goes there.
// Once with the faulty line in view, once with it scrolled out of view
// below a screenful of lines.
class ProgramSyntaxFault : public ProgramApplication, public ::testing::WithParamInterface<int> {};

TEST_P(ProgramSyntaxFault, SavingPutsTheCursorOnTheFaultyLine) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(OpenProgramApplication());
    const std::string fault = "Then n/2\xEE\x0F" "n";
    struct Case {
        const char* name;
        int linesBefore;  // "Print 1" lines before the If
    };
    for (const Case& c : {Case{"ps", 0}, Case{"pt", 14}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kNewFile));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().dialog; }));
        ASSERT_NO_FATAL_FAILURE(Text(c.name));
        ASSERT_NO_FATAL_FAILURE(TapButton(PROG_DIALOG_OK_ID));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
        ASSERT_NO_FATAL_FAILURE(Text("Input n\r"));
        for (int i = 0; i < c.linesBefore; ++i) ASSERT_NO_FATAL_FAILURE(Text("Print 1\r"));
        ASSERT_NO_FATAL_FAILURE(Text("If n"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Greater, ">"));
        ASSERT_NO_FATAL_FAILURE(Text("0\rThen n/2"));
        ASSERT_NO_FATAL_FAILURE(type(0, "\u21D2"));
        ASSERT_NO_FATAL_FAILURE(Text("n\rIfEnd\rPrint n"));
        const int faultRow = c.linesBefore + 2;
        ASSERT_TRUE(WaitWithEvents([&] {
            const EditorView v = ReadEditor();
            return host_test::OffscreenProgram::settled() && static_cast<int>(v.rows.size()) == faultRow + 3 &&
                   v.rows[faultRow] == fault;
        })) << Read().editorText;

        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kSave));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !OpenMessageTexts().empty(); }));
        EXPECT_EQ(OpenMessageTexts(), GetLang(GetLanNoFromErrorNo(2)));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        EditorView v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = ReadEditor();
            return host_test::OffscreenProgram::settled() && OpenMessageTexts().empty() && v.cursorRow >= 0;
        }));
        EXPECT_EQ(v.cursorRow, faultRow);
        EXPECT_EQ(v.cursorColumn, 0);
        EXPECT_TRUE(v.cursorRow >= v.top && v.cursorRow < v.top + v.shownRows)
            << "the faulty line is out of view: rows " << v.top << " to " << v.top + v.shownRows - 1 << " shown";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.cursorLine, fault.c_str(), v.font); }))
            << "the cursor's row does not show the faulty line";
        // Typing goes in at the start of the faulty line.
        ASSERT_NO_FATAL_FAILURE(Text("x"));
        ASSERT_TRUE(WaitWithEvents([&] {
            v = ReadEditor();
            return host_test::OffscreenProgram::settled() && static_cast<int>(v.rows.size()) > faultRow &&
                   v.rows[faultRow] == "x" + fault;
        })) << (static_cast<int>(v.rows.size()) > faultRow ? v.rows[faultRow] : "(no row)");
        ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
        // "Save changes?": No.
        KitPoint no;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1007, &no); }));
        tap(no);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !Read().editor && Read().loader; }));
    }
}

// (The program application does not run in the landscape window.)
INSTANTIATE_TEST_SUITE_P(Windows, ProgramSyntaxFault, ::testing::Values(0, 1), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : "Resizable");
});

} // namespace program_application_test

namespace program_application_test {

// Guards the loader's menus of a Finnish user, each opened by a tap on its
// title: the Run menu's title and entry and the Edit menu's Open Editor read
// the language's texts on the LCD (they were English copies in the code
// under every language).
TEST_F(ProgramApplication, TheLoaderMenusReadFinnish) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 4;
    }
    ASSERT_NO_FATAL_FAILURE(OpenProgramApplication());
    std::vector<ShownMenuButton> shown;
    const auto read = [&] { shown = ShownMenuButtons(false); };
    // Every message's Finnish text is an entry drawn on the LCD.
    const auto drawn = [&](std::vector<int> messages) {
        std::vector<const char*> finnish;
        for (int m : messages) finnish.push_back(FinnishMessageData[m]);
        const bool all = WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked(read) && MenuButtonsDrawn(lcd(), shown, finnish);
        });
        EXPECT_TRUE(all) << "the menus show " << ListOf(shown);
        for (const ShownMenuButton& s : shown)
            for (const char* english : {"Run", "Run Program", "Open Editor"}) EXPECT_NE(s.text, english);
    };
    const auto openTitle = [&](int message) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && FinnishMessageData[message] &&
                   MenuCentre(FinnishMessageData[message], false, &at);
        })) << message;
        tap(at);
    };
    drawn({1096, 41});
    ASSERT_NO_FATAL_FAILURE(openTitle(1096));
    drawn({1097});
    type(Qt::Key_Escape, "");
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Parked(read) &&
               std::none_of(shown.begin(), shown.end(),
                            [](const ShownMenuButton& s) { return s.text == FinnishMessageData[1097]; });
    })) << "Esc closes the Run menu";
    ASSERT_NO_FATAL_FAILURE(openTitle(41));
    drawn({1098, 1072, 1073, 48});
}

// Guards the editor's Edit menu of a German user, opened by a tap on its
// title, and its Save File and Search submenus: every entry reads the
// language's text on the LCD (Save File, Close File, Mode Change,
// Compress, Cut to Select All and the four search entries were English
// copies in the code under every language).
TEST_F(ProgramApplication, TheEditorsEditMenuReadsGerman) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 0;
    }
    // (A program saved, so that nothing is left to ask about at the end.)
    ASSERT_NO_FATAL_FAILURE(WriteProgram("pm", "Print 1"));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kOpenEditor));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));

    std::vector<ShownMenuButton> shown;
    const auto read = [&] { shown = ShownMenuButtons(true); };
    const auto drawn = [&](std::vector<int> messages) {
        std::vector<const char*> german;
        for (int m : messages) german.push_back(GermanMessageData[m]);
        const bool all = WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked(read) && MenuButtonsDrawn(lcd(), shown, german);
        });
        EXPECT_TRUE(all) << "the menus show " << ListOf(shown);
        for (const ShownMenuButton& s : shown)
            for (const char* english : {"Save File", "Close File", "Mode Change", "Compress", "Cut", "Copy", "Paste",
                                        "Select All", "Save", "New Search", "Search Next", "Jump to Top",
                                        "Jump to Bottom"})
                EXPECT_NE(s.text, english);
    };
    // The Edit menu opened by its title, then the entry of message entry.
    const auto open = [&](int entry) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && MenuCentre(GermanMessageData[41], false, &at);
        }));
        tap(at);
        drawn({1072, 1073, 1074, 1099, 1100, 1101, 44, 45, 46, 47, 146, 48});
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && MenuCentre(GermanMessageData[entry], true, &at);
        })) << entry;
        tap(at);
    };
    // Esc by Esc: the submenu, the entry's highlight, the menu.
    const auto close = [&] {
        for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Parked(read) && shown.empty(); }))
            << "Esc leaves the menus open: " << ListOf(shown);
    };
    ASSERT_NO_FATAL_FAILURE(open(1074));
    drawn({1194, 1076});
    ASSERT_NO_FATAL_FAILURE(close());
    ASSERT_NO_FATAL_FAILURE(open(146));
    drawn({1102, 1103, 1104, 1105});
    ASSERT_NO_FATAL_FAILURE(close());
}

} // namespace program_application_test
