// The storage drive's dialogs as a user meets them in the running program:
// folders entered by a tap on their line, the path line read off the LCD,
// names typed into the name field, and what lands on the drive.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/launcher/IconScreen.h"
#include "apps/storage/StorageManager.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StoragePopup.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextThing.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/AppTable.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace storage_dialogs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The drive of the running program: the home folder's own folder.
QString Drive() { return QDir::homePath() + "/QuandrelHome/Flash_Folder"; }

bool PutFile(const QString& path, int size = 64) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, 'x')) == size;
}

// What the test reads of the files dialog while the calculator is parked.
struct View {
    bool dialog = false;
    std::string pathText, folder;
    KitRect pathLine;
    KitFont* pathFont = nullptr;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* d = FindThing<FlashFileDialog>();
    if (!d || !d->IsVisible()) return v;
    v.dialog = true;
    v.folder = d->storageFolder;
    if (d->nameLine && d->nameLine->IsVisible()) {
        v.pathLine = d->nameLine->fullRect;
        v.pathFont = d->nameLine->GetFont();
        v.pathText = d->nameLine->GetText() ? d->nameLine->GetText() : "";
    }
    return v;
}

// The centre of the dialog's line of that name, when it is shown.
bool LineCentre(const char* name, KitPoint* at) {
    bool found = false;
    Parked([&] {
        auto* d = FindThing<FlashFileDialog>();
        QDLineItem* l = d && d->tree ? d->tree->FindString(name, false, false) : nullptr;
        if (!l || !l->IsVisible()) return;
        *at = Centre(l);
        found = true;
    });
    return found;
}

// The path line shows text and nothing else: no pixels of an earlier,
// longer text stand beside it.
bool PathLineShowsOnly(const QImage& shown, const View& v, const char* text) {
    if (!LcdShowsText(shown, v.pathLine, text, v.pathFont)) return false;
    KitRect rest = v.pathLine;
    rest.left = static_cast<short>(rest.left + KitTextThing::TextWidth(text, v.pathFont) + 6);
    rest.top = static_cast<short>(rest.top + 2);
    rest.right = static_cast<short>(rest.right - 2);
    rest.bottom = static_cast<short>(rest.bottom - 2);
    return rest.left >= rest.right || DarkPixels(shown, rest) == 0;
}

// The word stands on the LCD inside the row, in the text font or the math
// font.
bool RowShows(const QImage& lcd, const KitRect& row, const char* word) {
    return LcdShowsText(lcd, row, word, MathFontOfRole(RegularTextFontRole)) ||
           LcdShowsText(lcd, row, word, MathFontOfRole(MathFontRole));
}

// The texts of the message box in front, one after the other, with the
// rectangle and font of the first that holds word.
struct Box {
    bool shown = false;
    std::string texts;
    KitRect wordArea;
    KitFont* wordFont = nullptr;
};

Box ReadBox(const char* word) {
    Box b;
    Parked([&] {
        auto* w = FindThing<KitMessageWindow>();
        if (!w || !w->IsVisible()) return;
        b.shown = true;
        Walk(w->first, [&](KitThing* t) {
            auto* text = dynamic_cast<KitTextThing*>(t);
            if (!text || !text->GetText()) return false;
            const std::string s = text->GetText();
            b.texts += s + "|";
            if (!b.wordFont && s.find(word) != std::string::npos) {
                b.wordArea = t->fullRect;
                b.wordFont = text->GetFont();
            }
            return false;
        });
    });
    return b;
}

class StorageDialogs : public host_test::OffscreenProgram {
protected:
    // The launcher's MENU, then Open: the whole-state files of the drive.
    void openFromLauncher() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* s = FindThing<IconScreen>();
                shown = s && s->IsVisible();
            });
            return settled() && shown;
        }));
        tap(KitPoint(40, 14));
        KitPoint open;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>("Open", &open); }));
        tap(open);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().dialog; }));
    }

    // Opens application app and picks the command of that id from the
    // frame's menu bar entry bar.
    void command(int app, int bar, unsigned short id) {
        shell.Application()->onApplication(app);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == app; }));
        KitRect entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                    if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                        if (auto* b = dynamic_cast<KitMenuBar*>(frame->menuBar)) {
                            int i = 0;
                            for (KitThing* e = b->first; e; e = e->next, ++i)
                                if (i == bar) entry = e->fullRect;
                        }
            });
            return settled() && entry.right > entry.left;
        }));
        KitPoint at;
        auto shown = [&] {
            return VisibleCentre(
                [&](KitThing* t) {
                    auto* b = dynamic_cast<KitMenuButton*>(t);
                    return b && b->InMenu() && t->id == id;
                },
                &at);
        };
        // A tap while the application still settles after its start opens
        // nothing; a user taps again.
        for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
            tap(Centre(entry));
            WaitWithEvents([&] { return settled() && shown(); }, 3000);
        }
        ASSERT_TRUE(shown()) << "no menu entry " << id;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().dialog; }));
    }

    // In Graph&Table's editor: y1 = x^2 typed and drawn.
    void drawGraph() {
        for (const auto& [key, text] :
             {std::pair{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
            ASSERT_NO_FATAL_FAILURE(type(key, text));
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
        tap(draw);
        ASSERT_TRUE(WaitWithEvents([&] {
            bool drawn = false;
            Parked([&] {
                auto* g = FindThing<GraphWindow>();
                drawn = g && g->IsVisible() && g->lastCommand == 3097;
            });
            return settled() && drawn;
        })) << "no graph window";
    }

    // The graph window's picture menu command of that message, and its
    // dialog (an error box instead is told of).
    void pictureCommand(int command) {
        for (const char* entry : {"\xEE\x83", GetLangText(command)}) {
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(entry, &at); })) << entry;
            tap(at);
        }
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().dialog; }))
            << GetLangText(command) << ": " << ReadBox("").texts;
    }

    // Taps the line of that folder and waits until the dialog lists it.
    void enter(const char* name, const std::string& folder) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre(name, &at); })) << name;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().folder == folder; })) << folder;
    }
};

// Entering a folder must show it in the path line, as the LCD shows it,
// not the root's text or a mix of the two.
TEST_F(StorageDialogs, PathLineFollowsTheFolderEntered) {
    ASSERT_TRUE(PutFile(Drive() + "/alpha/inner/x.vqd"));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && LcdShowsText(lcd(), v.pathLine, "\\ (Root Directory)", v.pathFont);
    }));
    ASSERT_NO_FATAL_FAILURE(enter("alpha", "alpha"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.pathText == "\\alpha" && PathLineShowsOnly(lcd(), v, "\\alpha");
    })) << "the path line reads \"" << v.pathText << "\"";
    ASSERT_NO_FATAL_FAILURE(enter("inner", "alpha\\inner"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && PathLineShowsOnly(lcd(), v, "\\alpha\\inner");
    })) << "the path line reads \"" << v.pathText << "\"";
}

// The drive holds four levels of folders: a tap on a folder of the fourth
// says why it is not entered, and the dialog stays where it was.
TEST_F(StorageDialogs, FolderBelowTheLastLevelSaysItCannotBeShown) {
    ASSERT_TRUE(PutFile(Drive() + "/l1/l2/l3/l4/x.vqd"));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    ASSERT_NO_FATAL_FAILURE(enter("l1", "l1"));
    ASSERT_NO_FATAL_FAILURE(enter("l2", "l1\\l2"));
    ASSERT_NO_FATAL_FAILURE(enter("l3", "l1\\l2\\l3"));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre("l4", &at); }));
    tap(at);
    Box b;
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox("Sub-folders");
        return settled() && b.wordFont && LcdShowsText(lcd(), b.wordArea, "Sub-folders", b.wordFont);
    })) << "the box in front reads \"" << b.texts << "\"";
    EXPECT_NE(b.texts.find("Sub-folders in this folder cannot be displayed."), std::string::npos) << b.texts;
    type(Qt::Key_Return, "\r");
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadBox("").shown; }));
    EXPECT_EQ(Read().folder, "l1\\l2\\l3");
}

// A folder of more files than the list takes says that some are left out,
// in both lines of its message.
TEST_F(StorageDialogs, CrowdedFolderSaysSomeFilesAreSkipped) {
    for (int i = 0; i < 205; ++i) ASSERT_TRUE(PutFile(Drive() + QString("/crowd/f%1.vqd").arg(i), 4));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre("crowd", &at); }));
    tap(at);
    Box b;
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox("200");
        return settled() && b.wordFont && b.texts.find("Some will be skipped.") != std::string::npos;
    })) << "the box in front reads \"" << b.texts << "\"";
    EXPECT_NE(b.texts.find("Folder has over 200 files."), std::string::npos) << b.texts;
    type(Qt::Key_Return, "\r");
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadBox("").shown; }));
}

// The restore's choice after a backup is opened: each choice's text stands
// whole in its box, down to its last words.
TEST_F(StorageDialogs, RestoreChoicesShowTheirWholeText) {
    ASSERT_TRUE(PutFile(Drive() + "/backup.vqd"));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre("backup.vqd", &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &at); }));
    tap(at);
    struct Choice {
        KitRect box;
        KitFont* font = nullptr;
    } choices[2];
    ASSERT_TRUE(WaitWithEvents([&] {
        bool shown = false;
        Parked([&] {
            auto* popup = FindThing<SelectTypePopup>();
            if (!popup || !popup->IsVisible()) return;
            shown = true;
            for (int i = 0; i < 2; ++i) choices[i] = {popup->texts[i]->fullRect, popup->texts[i]->GetFont()};
        });
        return settled() && shown;
    }));
    const struct {
        int choice;
        const char* lastWords;
    } cases[] = {{0, "data."}, {1, "existing"}, {1, "data."}};
    for (const auto& c : cases) {
        const Choice& ch = choices[c.choice];
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), ch.box, c.lastWords, ch.font); }, 5000))
            << "choice " << c.choice + 1 << " does not show \"" << c.lastWords << "\" in (" << ch.box.left << ","
            << ch.box.top << ")-(" << ch.box.right << "," << ch.box.bottom << ")";
    }
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1003, &at); }));
    tap(at);
}

// Where a name is to be typed the field is framed as an edit box across
// the row, also while it is empty: the user must see where the name goes.
// A tap on the empty part of the box, after the focus went to the file
// list, puts the caret in the field: what is typed then is the name. The
// forms of eZettel's File ▸ Save and of Graph&Table's ♦ ▸ Save Picture.
TEST_F(StorageDialogs, TheNameFieldIsABoxThatATapTypesInto) {
    const struct {
        const char* form;
        int app;
        bool graph;  // the picture of the graph window, else the worksheet
    } kForms[] = {{"eZettel: File > Save", 2, false}, {"Graph&Table: Save Picture", 5, true}};
    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const auto& f : kForms) {
        SCOPED_TRACE(f.form);
        if (f.graph) {
            shell.Application()->onApplication(f.app);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == f.app; }));
            // y1 = x^2, drawn, then the picture menu's Save Picture.
            ASSERT_NO_FATAL_FAILURE(drawGraph());
            ASSERT_NO_FATAL_FAILURE(pictureCommand(2586));
        } else {
            ASSERT_NO_FATAL_FAILURE(command(f.app, 1, 1041));
        }
        KitRect row;
        std::string name = "?";
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* d = FindThing<FlashFileDialog>();
                if (!d || !d->nameRow || !d->nameInput) return;
                row = d->nameRow->fullRect;
                name = d->GetArrowWinString().Text() ? d->GetArrowWinString().Text() : "";
            });
            return settled() && !row.IsEmpty();
        }));
        ASSERT_EQ(name, "") << "a fresh start proposes no name";
        // The frame: each edge of the row a line of the frame's grey, which
        // neither an empty slot's mark nor the caret draws.
        auto framed = [&](const QImage& shown) {
            auto edge = [&](int x0, int y0, int x1, int y1) {
                int n = 0, all = 0;
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x, ++all) n += Rgb16(shown, x, y) == 0x8410;
                return n * 10 >= all * 9;
            };
            return edge(row.left, row.top, row.right, row.top) && edge(row.left, row.bottom, row.right, row.bottom) &&
                   edge(row.left, row.top, row.left, row.bottom) && edge(row.right, row.top, row.right, row.bottom);
        };
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && framed(lcd()); }, 5000)) << "the name field has no box";

        // The focus to the file list, then a tap right in the box's empty
        // part, and a name typed.
        KitPoint list;
        ASSERT_TRUE(Parked([&] { list = Centre(FindThing<FlashFileDialog>()->tree); }));
        tap(list);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        tap(KitPoint(static_cast<short>(row.right - 20), static_cast<short>((row.top + row.bottom) / 2)));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        for (const char c : std::string("pq"))
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c - 'a'), std::string(1, c).c_str()));
        EXPECT_TRUE(WaitWithEvents([&] {
            Parked([&] { name = FindThing<FlashFileDialog>()->GetArrowWinString().Text(); });
            return settled() && name == "pq" && RowShows(lcd(), row, "pq");
        }, 5000)) << "the name reads \"" << name << "\"";

        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1003, &cancel); }));
        tap(cancel);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Read().dialog; }));
    }
}

// A long name in a subfolder is listed: the drive's limit is the
// calculator's path, not the path of the home folder that holds the drive.
TEST_F(StorageDialogs, LongNamesInASubfolderAreListed) {
    const std::string name = std::string(240, 'n') + ".vqd";
    ASSERT_TRUE(PutFile(Drive() + "/sub/" + QString::fromStdString(name)));
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    ASSERT_NO_FATAL_FAILURE(enter("sub", "sub"));
    KitPoint at;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && LineCentre(name.c_str(), &at); }, 5000))
        << "the folder does not list the " << name.size() << "-byte name";
}

// Graph&Table's Save Picture with a name that fills the name field, 244
// letters, into a subfolder of the drive: no error, the picture stands on
// the disk under that name, saved again it replaces itself, and Open
// Picture offers it. In a folder of a longer name the same name passes the
// drive's limit: the error box says so and nothing is written.
TEST_F(StorageDialogs, AFullLengthNameIsSavedIntoASubfolder) {
    const std::string letters(244, 'n');
    const std::string name = letters + ".q2d";
    ASSERT_TRUE(QDir().mkpath(Drive() + "/folder"));
    ASSERT_TRUE(QDir().mkpath(Drive() + "/subfold8"));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == 5; }));
    ASSERT_NO_FATAL_FAILURE(drawGraph());
    const auto picture = [&](int command) { ASSERT_NO_FATAL_FAILURE(pictureCommand(command)); };
    const auto saveInto = [&](const char* folder) {
        ASSERT_NO_FATAL_FAILURE(picture(2586));
        ASSERT_NO_FATAL_FAILURE(enter(folder, folder));
        KitPoint field, save;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && CentreOf(StorageManager::IdNameRow, &field) && CentreOf(StorageManager::IdSave, &save);
        }));
        tap(field);
        for (size_t i = 0; i < letters.size(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_N, "n"));
        std::string typed;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] { typed = FindThing<FlashFileDialog>()->GetArrowWinString().Text(); });
            return settled() && typed == letters;
        })) << typed.size() << " letters typed";
        tap(save);
    };

    // "folder\\" and the name: 255 bytes after the drive's name. Saved
    // again, it replaces the picture: the new one written beside it must
    // fit the drive too.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "saved again" : "saved");
        ASSERT_NO_FATAL_FAILURE(saveInto("folder"));
        if (again) {
            KitPoint yes;
            ASSERT_TRUE(WaitWithEvents([&] {
                return settled() && TextCentre(GetLangText(144), &yes) && TextCentre("OK", &yes);
            })) << "no question before the picture is replaced";
            // The name above the question, shortened to what the box holds:
            // drawn whole on the LCD and ending clear of the box's border.
            std::string shown;
            KitRect line, box;
            KitFont* font = nullptr;
            ASSERT_TRUE(Parked([&] {
                auto* popup = FindThing<StoragePopup>();
                if (!popup) return;
                box = popup->clientRect;
                Walk(popup->first, [&](KitThing* t) {
                    auto* prompt = dynamic_cast<KitPrompt*>(t);
                    if (prompt && prompt->GetText() && std::string(prompt->GetText()).rfind("nnn", 0) == 0) {
                        shown = prompt->GetText();
                        line = t->fullRect;
                        font = prompt->GetFont();
                    }
                    return false;
                });
            }));
            ASSERT_NE(font, nullptr) << "no name over the question";
            EXPECT_LT(shown.size(), name.size()) << "the whole name does not fit, yet it is not shortened";
            EXPECT_LE(line.left + KitTextThing::TextWidth(shown.c_str(), font), box.right - 2)
                << "the name runs into the border: " << shown;
            EXPECT_TRUE(LcdShowsText(lcd(), line, shown.c_str(), font)) << shown;
            tap(yes);
        }
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Read().dialog && !ReadBox("").shown; }))
            << "the dialog stays, or an error: " << ReadBox("").texts;
        EXPECT_EQ(QDir(Drive() + "/folder").entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QString::fromStdString(name)});
    }
    ASSERT_NO_FATAL_FAILURE(picture(2585));
    ASSERT_NO_FATAL_FAILURE(enter("folder", "folder"));
    KitPoint at;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && LineCentre(name.c_str(), &at); }, 5000))
        << "Open Picture does not offer the saved picture";
    KitPoint cancel;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
    tap(cancel);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Read().dialog; }));

    // "subfold8\\" and the name: 257 bytes after the drive's name.
    ASSERT_NO_FATAL_FAILURE(saveInto("subfold8"));
    const char* refusal = GetLangText(2315);
    Box box;
    EXPECT_TRUE(WaitWithEvents([&] {
        box = ReadBox(refusal);
        return settled() && box.wordFont && LcdShowsText(lcd(), box.wordArea, refusal, box.wordFont);
    }, 5000)) << "no error box on the LCD: " << box.texts;
    EXPECT_TRUE(QDir(Drive() + "/subfold8").entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        << "written: " << QDir(Drive() + "/subfold8").entryList().join(", ").toStdString();
}

// Guards against a picked name that stays out of the name field: a
// picture saved under a name of 244 letters is listed with its extension,
// 248 bytes, more than the field took. Tapped in Picture Plot's File > Save
// or in Graph&Table's Save Picture (fixed windows: the others refuse both),
// the line left the name of the line tapped before in the field, and Save
// then wrote the picture over that other file. The field takes the long
// name whole, Save asks before it replaces the picture, and the other file
// stays as it was. The launcher's Open, in the landscape window, fills its
// field from a long line as well.
TEST_F(StorageDialogs, ALongNamePickedInTheListFillsTheNameField) {
    enum Form { PicturePlotSave, GraphSavePicture, LauncherOpen };
    const struct {
        const char* form;
        Form kind;
        int mode;
        const char* extension;
    } kForms[] = {// First: the launcher shows at a fresh start only.
                  {"Launcher: Open, landscape", LauncherOpen, 2, ".vqd"},
                  {"Picture Plot: File > Save, fixed", PicturePlotSave, 0, ".q2d"},
                  {"Graph&Table: Save Picture, fixed", GraphSavePicture, 0, ".q2d"}};
    for (const auto& f : kForms) {
        SCOPED_TRACE(f.form);
        const std::string shortName = std::string("short") + f.extension;
        const std::string longName = std::string(244, 'n') + f.extension;
        for (const QString& old : QDir(Drive()).entryList({QString("*") + f.extension}, QDir::Files))
            QFile::remove(Drive() + "/" + old);
        ASSERT_TRUE(PutFile(Drive() + "/" + QString::fromStdString(shortName)));
        ASSERT_TRUE(PutFile(Drive() + "/" + QString::fromStdString(longName)));
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = f.mode;
        }
        if (f.kind == LauncherOpen) {
            ASSERT_NO_FATAL_FAILURE(openFromLauncher());
        } else {
            ASSERT_NO_FATAL_FAILURE(startProgram());
            const int app = f.kind == GraphSavePicture ? 5 : 8;
            shell.Application()->onApplication(app);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == app; }));
        }
        if (f.kind == GraphSavePicture) {
            ASSERT_NO_FATAL_FAILURE(drawGraph());
            ASSERT_NO_FATAL_FAILURE(pictureCommand(2586));
        } else if (f.kind == PicturePlotSave) {
            for (const char* entry : {"File", "Save"}) {
                KitPoint at;
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>(entry, &at); })) << entry;
                tap(at);
            }
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && Read().dialog; })) << ReadBox("").texts;
        }
        KitRect row;
        std::string name;
        const auto field = [&] {
            Parked([&] {
                auto* d = FindThing<FlashFileDialog>();
                if (!d || !d->nameRow || !d->nameInput) return;
                row = d->nameRow->fullRect;
                name = d->GetArrowWinString().Text() ? d->GetArrowWinString().Text() : "";
            });
            return name;
        };
        for (const std::string& line : {shortName, longName}) {
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineCentre(line.c_str(), &at); })) << line;
            tap(at);
            const char* shown = line == longName ? "nnnnnnnnnn" : "short";
            EXPECT_TRUE(WaitWithEvents([&] { return settled() && field() == line && RowShows(lcd(), row, shown); }, 5000))
                << "the field reads \"" << name << "\" after a tap on the " << line.size() << "-byte line";
        }
        if (f.kind == LauncherOpen) {
            KitPoint cancel;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
            tap(cancel);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Read().dialog; }));
        } else {
            KitPoint save;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(StorageManager::IdSave, &save); }));
            tap(save);
            KitPoint yes;
            ASSERT_TRUE(WaitWithEvents([&] {
                return settled() && TextCentre(GetLangText(144), &yes) && TextCentre("OK", &yes);
            })) << "no question before the picture is replaced: " << ReadBox("").texts;
            tap(yes);
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && !Read().dialog && !ReadBox("").shown; }))
                << "the dialog stays, or an error: " << ReadBox("").texts;
            EXPECT_EQ(QFileInfo(Drive() + "/" + QString::fromStdString(shortName)).size(), 64)
                << "the other picture was written over";
            EXPECT_NE(QFileInfo(Drive() + "/" + QString::fromStdString(longName)).size(), 64)
                << "the picture picked is not saved";
            const QStringList pictures = QDir(Drive()).entryList({QString("*") + f.extension}, QDir::Files);
            EXPECT_EQ(pictures.size(), 2) << pictures.join(", ").toStdString();
        }
        ASSERT_TRUE(shell.ShutDown());
    }
}

} // namespace storage_dialogs_test
