// The variable screen's views and exports as the user reaches them: a line
// chosen again shows its variable in the popup that suits its type (with
// the debug information display on, a number's kind and other types'
// bytes), and in export mode Export sends the checked variables, or the
// one under the cursor, through the drive's folder choice.
#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "VariableScreens.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/VariableViewPopups.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace variable_views_tests {

using namespace modalsteps;

struct Views : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        ASSERT_EQ(BMCSCreateFolder("Alpha", &n), 0);
        Real("r", "-987654321.012345678");
        obcd parts[2];
        QD_codech_OBC("123", &parts[0]);
        QD_codech_OBC("456", &parts[1]);
        ASSERT_EQ(BMCSCreateVariable("Alpha", "z", 2, sizeof parts, parts), 0);
        // A kind without a view of its own: its bytes, no more.
        ASSERT_EQ(BMCSCreateVariable("Alpha", "o", 32, 12, "1234567890@"), 0);
    }
    void TearDown() override {
        SetDebugInformationDisplayFlag(0);
        BMCSFreeBlock();
        DialogDrive::TearDown();
    }
    static void Real(const char* name, const char* text) {
        obcd x;
        QD_codech_OBC(text, &x);
        ASSERT_EQ(BMCSCreateVariable("Alpha", name, 1, sizeof x, &x), 0);
    }
    unsigned short Run(std::vector<Step> steps, int exportMode = 0) {
        Reset();
        gSteps = std::move(steps);
        SmartKitWindow screen(exportMode ? new VariableManagerMain(exportMode, 2300) : new VariableManagerMain());
        return screen.DoModal();
    }
};

// What the popup in front shows, then OK; "-" when nothing came up.
Step Seen(std::vector<std::string>& out) {
    return [&out] {
        KitThing* front = FrontDialog();
        if (auto* text = dynamic_cast<ViewValDataPOPUP*>(front)) {
            out.push_back(text->title + ":" + text->text);
            PressFront(1002);
        } else {
            out.emplace_back("-");
        }
    };
}

Step Debug(int on) {
    return [on] { SetDebugInformationDisplayFlag(on); };
}

// Guards the view of a chosen-again line: the number with 15 digits, the
// complex value, and with the debug display on their kinds; a kind with
// no view shows nothing, or in debug mode exactly its own bytes in hex.
TEST_F(Views, ChosenAgainShowsTheVariable) {
    std::vector<std::string> seen;
    std::vector<Step> steps{TapName("Alpha"), TapName("Alpha")};
    for (int debug : {0, 1}) {
        steps.push_back(Debug(debug));
        for (const char* name : {"r", "z", "o"}) {
            steps.push_back(TapName(name));
            steps.push_back(TapName(name));
            steps.push_back(Seen(seen));
        }
    }
    steps.push_back([] { PressFront(VariableDispMain::IdClose); });
    steps.push_back([] { PressFront(VariableManagerMain::IdClose); });
    EXPECT_EQ(Run(std::move(steps)), 1000);
    char real[QD_TEXT_SIZE] = {}, complex[QD_CTEXT_SIZE] = {};
    obcd x;
    QD_codech_OBC("-987654321.012345678", &x);
    QD_15digit_OBC(&x, real);
    cbcd z;
    QD_codech_OBC("123", &z.re);
    QD_codech_OBC("456", &z.im);
    QD_15digit_CMP(&z, complex);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        std::string("r:") + real, std::string("z:") + complex, "-",
                        std::string("r:") + real + "(OBCD)", std::string("z:") + complex + "(CBCD)",
                        "o:31323334353637383930" "4000",
                    }));
    EXPECT_STREQ(real, "-987654321.012345") << "15 significant digits";
}

struct Exports : Views {
    void SetUp() override {
        Views::SetUp();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host("OUT"))));
    }
    QStringList Files() const { return QDir(QString::fromStdString(Host("OUT"))).entryList(QDir::Files); }
};

// The drive folder "OUT" chosen in the folder choice, then its OK.
Step ChooseOut() {
    return [] {
        auto* chooser = dynamic_cast<FlashFileDialog*>(FrontDialog());
        if (!chooser) kittest::failOnIdle();
        QDLineItem* out = chooser->tree->FindString("OUT", false, false);
        if (!out) kittest::failOnIdle();
        out->suppressFolderEntry = 1;
        chooser->tree->SelectItem(out);
        PressFront(1002);
    };
}

// Guards the variable export: the checked variables each become a file in
// the folder chosen, "Complete!" says so, and both screens end; without
// checks the one under the cursor goes alone.
TEST_F(Exports, CheckedVariablesOrTheCursorOne) {
    std::vector<Step> checked{TapName("Alpha"), TapName("Alpha"), TapCheck("r"), TapCheck("z"),
                              [] { PressFront(VariableDispMain::IdExport); }, ChooseOut()};
    EXPECT_EQ(Run(std::move(checked), 1), VariableManagerMain::IdInput);
    EXPECT_EQ(Files().size(), 2) << Files().join(",").toStdString();
    EXPECT_EQ(gErrors, std::vector<std::string>{"Export|Complete!"});

    ASSERT_TRUE(QDir(QString::fromStdString(Host("OUT"))).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host("OUT"))));
    std::vector<Step> cursor{TapName("Alpha"), TapName("Alpha"), TapName("z"),
                             [] { PressFront(VariableDispMain::IdExport); }, ChooseOut()};
    EXPECT_EQ(Run(std::move(cursor), 1), VariableManagerMain::IdInput);
    ASSERT_EQ(Files().size(), 1);
    EXPECT_TRUE(Files()[0].startsWith("z")) << Files()[0].toStdString();
}

// Guards Export with neither a check nor a cursor line: nothing opens and
// the screen stays.
TEST_F(Exports, NothingChosenDoesNothing) {
    std::vector<Step> steps{TapName("Alpha"), TapName("Alpha"), [] { PressFront(VariableDispMain::IdExport); },
                            [] {
                                EXPECT_NE(dynamic_cast<VariableDispMain*>(FrontDialog()), nullptr);
                                PressFront(VariableDispMain::IdClose);
                            },
                            [] { PressFront(VariableManagerMain::IdClose); }};
    EXPECT_EQ(Run(std::move(steps), 1), 1000);
    EXPECT_TRUE(Files().isEmpty());
}

// The CAS started, as the calculator has it, for the views that print a
// value through it.
struct CasViews : Views {
    void SetUp() override {
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        do_free_all();
        Views::SetUp();
        QD_init_system();
        char folder[9] = "Alpha", matrix[9] = "m";
        ASSERT_EQ(ClibCreateMatrix(folder, matrix, sizeof(obcd), 2, 2, 1), 0);
        obcd one;
        QD_codech_OBC("1", &one);
        ASSERT_EQ(ClibSetMatData("Alpha", "m", sizeof one, 1, 0, 1, &one), 0);
    }
    void TearDown() override {
        QD_destroy_system();
        Views::TearDown();
        malloc_destroy();
    }
};

// Guards the laid-out view: a matrix chosen again shows in the
// two-dimensional popup, titled with its name, its text from the CAS.
TEST_F(CasViews, MatrixIsLaidOut) {
    std::string title, text;
    std::vector<Step> steps{TapName("Alpha"), TapName("Alpha"), TapName("m"), TapName("m"),
                            [&title, &text] {
                                auto* laid = dynamic_cast<ViewNaturalDisplayPOPUP*>(FrontDialog());
                                if (!laid) kittest::failOnIdle();
                                title = laid->title;
                                text = laid->text;
                                PressFront(1002);
                            },
                            [] { PressFront(VariableDispMain::IdClose); },
                            [] { PressFront(VariableManagerMain::IdClose); }};
    EXPECT_EQ(Run(std::move(steps)), 1000);
    EXPECT_EQ(title, "m");
    EXPECT_EQ(text, "[[0,0],[1,0]]");
    EXPECT_TRUE(gErrors.empty()) << gErrors[0];
}

} // namespace variable_views_tests
