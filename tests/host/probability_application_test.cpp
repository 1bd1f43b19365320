// The probability application end to end: the whole program offscreen,
// Main started from the launcher, the probability icon picked from Main's
// module menu on its toolbar, a one-die run of 5 trials typed into the
// popup at the desktop's keyboard and confirmed, and the table's "1" to
// "6" read off the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/statwizard/probability/ProbabilityArt.h"
#include "apps/statwizard/probability/ProbabilityInputPopup.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitTextThing.h"
#include "mathedit/MathFonts.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace probability_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr unsigned short kProbabilityModule = 231;

// Main's module menu on the active window's toolbar: with open false the
// centre of its arrow, with open true the centre of the probability cell
// of its palette.
bool ModuleMenuCentre(bool open, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
        KitThing* toolbar = active ? active->uiWindow : nullptr;
        if (!toolbar) return;
        Walk(toolbar->first, [&](KitThing* t) {
            auto* button = dynamic_cast<QDDropDownButton*>(t);
            const int index = button ? button->GetIndex(static_cast<short>(kProbabilityModule)) : -1;
            if (!button || !button->IsVisible() || index < 0) return false;
            KitRect cell;
            if (!open) {
                *centre = Centre(button->arrowButton);
                found = true;
            } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                *centre = Centre(cell);
                found = true;
            }
            return true;
        });
    });
    return found;
}

// The popup's dice trials field or one of its buttons.
bool PopupCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        auto* popup = FindThing<ProbabilityInputPopup>();
        KitThing* t = popup ? popup->Find(id, 1) : nullptr;
        if (!t || !t->IsVisible()) return;
        *centre = Centre(t);
        found = true;
    });
    return found;
}

std::string TrialsText() {
    std::string text = "?";
    Parked([&] {
        auto* popup = FindThing<ProbabilityInputPopup>();
        if (popup && popup->DiceTrialsField()->GetText()) text = popup->DiceTrialsField()->GetText();
    });
    return text;
}

class ProbabilityApplication : public host_test::OffscreenProgram {
protected:
    // Main, then the probability popup from its module menu.
    void openPopup() {
        ASSERT_NO_FATAL_FAILURE(openModule());
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && PopupCentre(ProbabilityInputPopup::kDiceTrialsId, &at);
        }));
    }
    // Main, then the probability icon of its module menu tapped.
    void openModule() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] {
            bool main = false;
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
                   Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
        }));
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(false, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(true, &at); }));
        tap(at);
    }
    void tapPopup(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PopupCentre(id, &at); })) << id;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    struct Label {
        KitRect rect;
        KitFont* font = nullptr;
    };
    // Where the popup's control with that text stands, and its font.
    static Label labelOf(const char* text) {
        Label l;
        Parked([&] {
            auto* popup = FindThing<ProbabilityInputPopup>();
            for (KitThing* t = popup ? popup->first : nullptr; t; t = t->next) {
                auto* shown = dynamic_cast<KitTextThing*>(t);
                if (!shown || !t->IsVisible() || !shown->GetText() || std::string(shown->GetText()) != text) continue;
                l.rect = t->fullRect;
                l.font = shown->GetFont();
            }
        });
        return l;
    }
    bool shows(const Label& l, const char* text) { return l.font && LcdShowsText(lcd(), l.rect, text, l.font); }
    bool popupShows(const char* text) { return shows(labelOf(text), text); }

    // The popup's picture on the LCD: every pixel of the one-bit picture at
    // the client's top left (42, 7) dark where it is set and light where
    // it is not.
    bool pictureShown(const KitBitmap& picture) {
        KitPoint at;
        if (!Parked([&] {
                if (auto* popup = FindThing<ProbabilityInputPopup>(); popup && popup->IsVisible())
                    at = KitPoint(static_cast<short>(popup->clientRect.left + 42),
                                  static_cast<short>(popup->clientRect.top + 7));
            }) ||
            at.x == 0)
            return false;
        const QImage shot = lcd();
        const auto* bits = static_cast<const unsigned char*>(picture.data);
        const int stride = (picture.width + 7) / 8;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                const int light = QColor(shot.pixel(at.x + x, at.y + y)).lightness();
                if (set ? light >= 100 : light < 150) return false;
            }
        return true;
    }
    // The first run as a user makes it: the popup from Main's module menu,
    // confirmed as it opens (one die, 1 trial, 6 faces).
    void firstRun() {
        ASSERT_NO_FATAL_FAILURE(openPopup());
        ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 1; }));
    }
    static int runs() {
        int n = -1;
        Parked([&] {
            if (auto* w = FindThing<ProbabilityWindow>()) n = w->Runs();
        });
        return n;
    }
    // The window's toolbar button "OpenEditor" (add a run).
    static bool addButtonCentre(KitPoint* centre) {
        bool found = false;
        Parked([&] {
            auto* w = FindThing<ProbabilityWindow>();
            KitThing* b = w && w->uiWindow ? w->uiWindow->Find(ProbabilityWindow::kAddId, 1) : nullptr;
            if (!b || !b->IsVisible()) return;
            *centre = Centre(b);
            found = true;
        });
        return found;
    }
    // Taps the visible menu title or item showing text.
    void pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
    // Taps the visible widget of the id.
    void tapId(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(id, &p); })) << id;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    // Status field 1 of the probability window as the LCD shows it.
    bool statusShows(const char* text) {
        KitRect area;
        KitFont* font = nullptr;
        Parked([&] {
            auto* w = FindThing<ProbabilityWindow>();
            KitPrompt* field = w && w->statusBar ? w->statusBar->GetPrompt(1) : nullptr;
            if (!field || !field->IsVisible()) return;
            area = field->fullRect;
            font = field->GetFont();
        });
        return font && LcdShowsText(lcd(), area, text, font);
    }
};

TEST_F(ProbabilityApplication, MainsModuleMenuOpensAOneDieRun) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        bool main = false;
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
               Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
    }));

    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(false, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(true, &at); }));
    tap(at);

    // The popup opens on one die with 1 trial and 6 faces: the trials
    // field's "1" goes and 5 takes its place.
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && PopupCentre(ProbabilityInputPopup::kDiceTrialsId, &at);
    }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_5, "5"));
    ASSERT_TRUE(WaitWithEvents([] { return TrialsText() == "5"; })) << TrialsText();
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PopupCentre(1002, &at); }));
    tap(at);

    struct Shown {
        int runs = 0;
        KitRect table;
    } shown;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Parked([&] {
                   auto* w = FindThing<ProbabilityWindow>();
                   if (!w || w->HistoryLines().size() < 2) return;
                   shown.runs = w->Runs();
                   shown.table = w->HistoryLines()[1]->fullRect;
               }) && shown.runs == 1;
    }));
    for (const char* outcome : {"1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(WaitWithEvents([&] {
            return LcdShowsText(lcd(), shown.table, outcome, MathFontOfRole(MathFontRole));
        })) << outcome;
}

// The popup's container set as a user switches to it: the fourth choice
// named, the dice prompts (whole beside their fields) gone from the LCD
// and the container's prompts, and check boxes drawn in their place, the
// trials prompt clear of its field.
TEST_F(ProbabilityApplication, TheContainerChoiceShowsItsOwnControls) {
    ASSERT_NO_FATAL_FAILURE(openPopup());
    EXPECT_TRUE(WaitWithEvents([&] { return popupShows("Container"); }));
    const Label faces = labelOf("Number of faces");
    EXPECT_TRUE(WaitWithEvents([&] { return shows(faces, "Number of faces"); })) << "the field covers its prompt";
    EXPECT_TRUE(popupShows("Number of trials"));
    ASSERT_NO_FATAL_FAILURE(tapPopup(ProbabilityInputPopup::kContainerId));
    for (const char* text : {"Replace", "Yes", "No", "A", "F", "Number of trials"})
        EXPECT_TRUE(WaitWithEvents([&] { return popupShows(text); })) << text;
    EXPECT_FALSE(shows(faces, "Number of"));
    // The trials prompt ends clear of its field: a few columns of
    // background between its last letter and the field's frame.
    const Label trials = labelOf("Number of trials");
    KitRect field;
    ASSERT_TRUE(Parked([&] {
        auto* popup = FindThing<ProbabilityInputPopup>();
        for (KitThing* t = popup ? popup->first : nullptr; t; t = t->next)
            if (t->id == ProbabilityInputPopup::kFacesId && t->IsVisible()) field = t->fullRect;
    }));
    ASSERT_NE(trials.font, nullptr);
    const int inkEnd = trials.rect.left + KitTextThing::TextWidth("Number of trials", trials.font);
    EXPECT_GE(field.left - inkEnd, 3) << "the prompt ends at " << inkEnd << ", its field starts at " << field.left;
    const QImage shot = lcd();
    KitRect gap(static_cast<short>(inkEnd), trials.rect.top, static_cast<short>(field.left - 1), trials.rect.bottom);
    EXPECT_EQ(DarkPixels(shot, gap), 0) << "ink between the prompt and its field";
}

// The popup's picture follows the experiment chosen: one die as it opens,
// two dice for a sum or product, the container for balls.
TEST_F(ProbabilityApplication, ThePictureShowsTheChosenExperiment) {
    ASSERT_NO_FATAL_FAILURE(openPopup());
    EXPECT_TRUE(WaitWithEvents([&] { return pictureShown(gbdie236Bitmap); }));
    const struct {
        unsigned short id;
        const KitBitmap* picture;
    } cases[] = {{ProbabilityInputPopup::kDiceSumId, &gbdie2Bitmap},
                 {ProbabilityInputPopup::kContainerId, &gbdiecontBitmap},
                 {ProbabilityInputPopup::kDiceProductId, &gbdie2Bitmap},
                 {ProbabilityInputPopup::kOneDieId, &gbdie236Bitmap}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(tapPopup(c.id));
        EXPECT_TRUE(WaitWithEvents([&] { return pictureShown(*c.picture); })) << c.id;
    }
}

// The status line names the experiment of the newest run: each further
// run with another experiment replaces the name before it.
TEST_F(ProbabilityApplication, TheStatusLineNamesTheNewestRunsExperiment) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    EXPECT_TRUE(WaitWithEvents([&] { return statusShows("1 Die"); }));
    const struct {
        unsigned short id;
        const char* name;
    } runsMade[] = {{ProbabilityInputPopup::kDiceSumId, "2 Dice +"},
                    {ProbabilityInputPopup::kContainerId, "Container with replacement:"},
                    {ProbabilityInputPopup::kDiceProductId, "2 Dice *"},
                    {ProbabilityInputPopup::kOneDieId, "1 Die"}};
    const char* before = "1 Die";
    int n = 1;
    for (const auto& r : runsMade) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PopupCentre(r.id, &at); }));
        ASSERT_NO_FATAL_FAILURE(tapPopup(r.id));
        ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
        ++n;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && runs() == n; })) << r.name;
        EXPECT_TRUE(WaitWithEvents([&] { return statusShows(r.name); })) << r.name;
        EXPECT_FALSE(statusShows(before)) << r.name;
        before = r.name;
    }
}

// A popup run again but cancelled adds no run and names none: the first
// run's experiment leaves the status line.
TEST_F(ProbabilityApplication, ACancelledRunLeavesTheStatusLineEmpty) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    EXPECT_TRUE(WaitWithEvents([&] { return statusShows("1 Die"); }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && PopupCentre(ProbabilityInputPopup::kDiceSumId, &at);
    }));
    ASSERT_NO_FATAL_FAILURE(tapPopup(ProbabilityInputPopup::kDiceSumId));
    ASSERT_NO_FATAL_FAILURE(tapPopup(1003));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = true;
        return host_test::OffscreenProgram::settled() && Parked([&] { open = FindThing<ProbabilityInputPopup>() != nullptr; }) &&
               !open;
    }));
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(WaitWithEvents([&] { return !statusShows("1 Die"); }));
    EXPECT_FALSE(statusShows("2 Dice +"));
}

// Edit > Delete takes the newest run away, and its experiment with it: the
// status line names the run that is newest now, and nothing once the last
// run is gone, in the fixed and the resizable window.
TEST_F(ProbabilityApplication, DeleteLeavesTheStatusLineToTheNewestRunLeft) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    for (const bool resizable : {false, true}) {
        SCOPED_TRACE(resizable ? "resizable" : "fixed");
        if (resizable) {
            ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxResizableMode", "Resizable"));
        }
        ASSERT_EQ(runs(), 1);
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
        tap(at);
        ASSERT_NO_FATAL_FAILURE(tapPopup(ProbabilityInputPopup::kContainerId));
        ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 2; }));
        const char* container = "Container with replacement:";
        ASSERT_TRUE(WaitWithEvents([&] { return statusShows(container); }));

        ASSERT_NO_FATAL_FAILURE(pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(pick("Delete"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 1; }));
        EXPECT_TRUE(WaitWithEvents([&] { return statusShows("1 Die"); }));
        EXPECT_FALSE(statusShows(container));

        if (resizable) {
            // The last run deleted too: no experiment is named.
            ASSERT_NO_FATAL_FAILURE(pick("Edit"));
            ASSERT_NO_FATAL_FAILURE(pick("Delete"));
            ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 0; }));
            EXPECT_TRUE(WaitWithEvents([&] { return !statusShows("1 Die"); }));
        }
    }
}

// File > Save and File > Open list the stored histories and no stored
// sheet (kept under the same data type); a history saved with a container
// run last and opened again names that run's experiment in the status
// line, as the run itself did, not the first run's.
TEST_F(ProbabilityApplication, OpenListsHistoriesAndTheStatusNamesTheNewestRun) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
    tap(at);
    ASSERT_NO_FATAL_FAILURE(tapPopup(ProbabilityInputPopup::kContainerId));
    ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 2; }));
    const char* newest = "Container with replacement:";
    ASSERT_TRUE(WaitWithEvents([&] { return statusShows(newest); }));
    // A stored sheet beside the histories.
    ASSERT_TRUE(Parked([] {
        QDWriteMCSFile file("sheet1", "main", ProbabilityWindow::kHistoryType);
        for (int pass = 0; pass < 2; ++pass) {
            QDMEMFileHeader("Spreadsheet", "Sheet", 1, 0).Write(file);
            file.WriteByte(0);
            if (pass == 0) file.Realize();
        }
    }));
    // The lines of the file dialog: whether name is listed, and where.
    auto line = [](const char* name) {
        KitRect r;
        Parked([&] {
            auto* d = FindThing<StorageManager>();
            QDLineItem* l = d && d->IsVisible() && d->tree ? d->tree->FindString(name, true, false) : nullptr;
            if (l) r = l->IsVisible() ? l->fullRect : KitRect(0, 0, 1, 1);
        });
        return r;
    };
    auto listed = [&](const char* name) { return line(name).right > 0; };

    ASSERT_NO_FATAL_FAILURE(pick("File"));
    ASSERT_NO_FATAL_FAILURE(pick("Save"));
    KitRect field;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* d = FindThing<StorageManager>();
            field = d && d->IsVisible() && d->nameLine ? d->nameLine->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && field.right > field.left;
    }));
    EXPECT_FALSE(listed("sheet1")) << "the save dialog lists a stored sheet";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(field)));
    for (const auto& l : {std::pair{Qt::Key_R, "r"}, std::pair{Qt::Key_U, "u"}, std::pair{Qt::Key_N, "n"}})
        ASSERT_NO_FATAL_FAILURE(type(l.first, l.second));
    ASSERT_NO_FATAL_FAILURE(tapId(StorageManager::IdSave));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = true;
        Parked([&] { open = FindThing<StorageManager>() != nullptr; });
        return host_test::OffscreenProgram::settled() && !open;
    }));

    ASSERT_NO_FATAL_FAILURE(pick("File"));
    ASSERT_NO_FATAL_FAILURE(pick("Open"));
    KitRect run;
    ASSERT_TRUE(WaitWithEvents([&] {
        run = line("run");
        return host_test::OffscreenProgram::settled() && run.right > 1;
    })) << "the saved history listed";
    EXPECT_FALSE(listed("sheet1")) << "the open dialog lists a stored sheet";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(run)));
    ASSERT_NO_FATAL_FAILURE(tapId(StorageManager::IdOpen));
    // "Clear All?": the two runs go for the history's.
    ASSERT_NO_FATAL_FAILURE(tapId(1002));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = true;
        Parked([&] { open = FindThing<StorageManager>() != nullptr || FindThing<KitMessageWindow>() != nullptr; });
        return host_test::OffscreenProgram::settled() && !open && runs() == 2;
    }));
    EXPECT_TRUE(WaitWithEvents([&] { return statusShows(newest); }));
    EXPECT_FALSE(statusShows("1 Die"));
}

// What the history shows of its runs and its scroll bar.
struct HistoryView {
    bool open = false;
    KitRect client;
    KitRect newest;  // the newest run's shown result
    KitRect oldest;  // the first run's shown result
    KitRect top;     // the history's first line
    bool bar = false;
    KitRect track, thumb, down, up;
};

HistoryView ReadHistory() {
    HistoryView v;
    Parked([&] {
        auto* w = FindThing<ProbabilityWindow>();
        if (!w || !w->IsVisible() || w->HistoryLines().size() < 3) return;
        const auto& lines = w->HistoryLines();
        v.open = true;
        v.client = w->clientRect;
        v.newest = lines[lines.size() - 2]->fullRect;
        v.oldest = lines[1]->fullRect;
        v.top = lines[0]->fullRect;
        if (KitVScroll* bar = w->vScroll; bar && bar->IsVisible() && bar->thumb) {
            v.bar = true;
            v.track = bar->clientRect;
            v.thumb = bar->thumb->fullRect;
            if (bar->secondArrow) v.down = bar->secondArrow->fullRect;
            if (bar->firstArrow) v.up = bar->firstArrow->fullRect;
        }
    });
    return v;
}

// Whether the LCD shows the outcomes "1" to "6" of a frequency table in r.
bool TableShown(const QImage& shot, const KitRect& r) {
    for (const char* outcome : {"1", "6"})
        if (!LcdShowsText(shot, r, outcome, MathFontOfRole(MathFontRole))) return false;
    return true;
}

// The bytes of a main-memory item, or none when it is not there.
std::vector<unsigned char> StoredBytes(const char* folder, const char* name) {
    std::vector<unsigned char> bytes;
    Parked([&] {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) == 0 && data) bytes.assign(data, data + size);
    });
    return bytes;
}

// Guards against the history of a window opened from Main stored at quit
// over the user's own item of the name it used: a history the user saved
// as "ProbSave" keeps its bytes through a quit and a restart, and the
// window's history goes where no user item lives. The probability icon
// after the restart shows the two runs of the quit again, without a popup
// over them, and the next quit keeps them for the start after.
TEST_F(ProbabilityApplication, TheHistoryStoredAtQuitReplacesNoUserItem) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    ASSERT_NO_FATAL_FAILURE(pick("File"));
    ASSERT_NO_FATAL_FAILURE(pick("Save"));
    KitRect field;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* d = FindThing<StorageManager>();
            field = d && d->IsVisible() && d->nameLine ? d->nameLine->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && field.right > field.left;
    }));
    ASSERT_NO_FATAL_FAILURE(tap(Centre(field)));
    for (const char* c : {"P", "r", "o", "b", "S", "a", "v", "e"}) {
        const char lower = static_cast<char>(c[0] | 0x20);
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (lower - 'a'), c));
    }
    ASSERT_NO_FATAL_FAILURE(tapId(StorageManager::IdSave));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = true;
        Parked([&] { open = FindThing<StorageManager>() != nullptr; });
        return host_test::OffscreenProgram::settled() && !open;
    }));
    const std::vector<unsigned char> saved = StoredBytes("main", "ProbSave");
    ASSERT_FALSE(saved.empty()) << "the user's history was not saved";

    // A second run, then a quit and a start.
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
    tap(at);
    ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && runs() == 2; }));
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_TRUE(StoredBytes("main", "ProbSave") == saved) << "the user's ProbSave was replaced";
    const std::vector<unsigned char> kept =
        StoredBytes(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName);
    EXPECT_GT(kept.size(), saved.size()) << "the two runs were not stored at quit";

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start ? "the start after" : "the next start");
        ASSERT_TRUE(shell.ShutDown());
        ASSERT_NO_FATAL_FAILURE(openModule());
        HistoryView v;
        EXPECT_TRUE(WaitWithEvents([&] {
            v = ReadHistory();
            return host_test::OffscreenProgram::settled() && runs() == 2 && v.client.Contains(v.newest) &&
                   TableShown(lcd(), v.newest);
        })) << "the history shows " << runs() << " runs, the newest at " << v.newest.top << ".." << v.newest.bottom;
        EXPECT_TRUE(v.bar && v.thumb.Height() < v.track.Height() && v.thumb.bottom == v.track.bottom)
            << "the scroll bar does not stand at the history's end";
        bool popup = true;
        Parked([&] { popup = FindThing<ProbabilityInputPopup>() != nullptr; });
        EXPECT_FALSE(popup) << "a popup over the history that came back";
        EXPECT_TRUE(statusShows("1 Die"));
        EXPECT_TRUE(StoredBytes("main", "ProbSave") == saved);
    }
}

class ProbabilityHistoryModes : public ProbabilityApplication, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ProbabilityApplication::SetUp();
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = GetParam();
    }
    void addRun() {
        const int n = runs();
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && addButtonCentre(&at); }));
        tap(at);
        ASSERT_NO_FATAL_FAILURE(tapPopup(1002));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && runs() == n + 1; }));
    }
};

// Guards against a history that stays on its first run: after each Add the
// newest run stands in the window, the scroll bar's thumb is shorter than
// its track, and the bar's up arrow and a drag of the thumb bring the first
// run back into view and the newest out of it; the next Add shows the
// newest run again.
TEST_P(ProbabilityHistoryModes, TheNewestRunIsShownAndTheBarScrollsTheHistory) {
    ASSERT_NO_FATAL_FAILURE(firstRun());
    HistoryView v;
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(std::to_string(n) + " runs");
        ASSERT_NO_FATAL_FAILURE(addRun());
        EXPECT_TRUE(WaitWithEvents([&] {
            v = ReadHistory();
            return host_test::OffscreenProgram::settled() && v.open && v.client.Contains(v.newest) &&
                   TableShown(lcd(), v.newest);
        })) << "the newest run at " << v.newest.top << ".." << v.newest.bottom << " in " << v.client.top << ".."
            << v.client.bottom;
    }
    ASSERT_TRUE(v.bar) << "no scroll bar";
    ASSERT_FALSE(v.client.Contains(v.oldest)) << "three runs fit: the test needs a longer history";
    EXPECT_LT(v.thumb.bottom - v.thumb.top, v.track.bottom - v.track.top) << "the thumb fills the track";
    // The thumb sits at the track's end, by the newest run.
    EXPECT_GT(v.thumb.top, v.track.top);

    // The up arrow, held by taps, scrolls back to the first run.
    for (int i = 0; i < 40 && !v.client.Contains(v.top); ++i) {
        tap(Centre(v.up));
        WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
        v = ReadHistory();
    }
    EXPECT_TRUE(WaitWithEvents([&] {
        v = ReadHistory();
        return host_test::OffscreenProgram::settled() && v.client.Contains(v.oldest) && TableShown(lcd(), v.oldest);
    })) << "the first run is not brought back";
    EXPECT_EQ(v.thumb.top, v.track.top) << "the thumb does not follow";
    EXPECT_FALSE(v.client.Contains(v.newest));

    // The down arrow moves the other way.
    const KitRect before = v.oldest;
    tap(Centre(v.down));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = ReadHistory();
        return host_test::OffscreenProgram::settled() && v.oldest.top < before.top;
    })) << "the down arrow does not scroll";

    // The thumb dragged to the end of the track shows the newest run.
    drag(Centre(v.thumb), KitPoint(Centre(v.thumb).x, static_cast<short>(v.track.bottom + 5)));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = ReadHistory();
        return host_test::OffscreenProgram::settled() && v.client.Contains(v.newest) && TableShown(lcd(), v.newest);
    })) << "a drag of the thumb does not scroll";

    // Scrolled back to the top, the next Add shows its run again.
    for (int i = 0; i < 40 && !v.client.Contains(v.top); ++i) {
        tap(Centre(v.up));
        WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
        v = ReadHistory();
    }
    ASSERT_NO_FATAL_FAILURE(addRun());
    EXPECT_TRUE(WaitWithEvents([&] {
        v = ReadHistory();
        return host_test::OffscreenProgram::settled() && v.client.Contains(v.newest) && TableShown(lcd(), v.newest);
    })) << "the fourth run is out of sight";
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, ProbabilityHistoryModes, ::testing::Values(0, 1));

} // namespace probability_application_test
