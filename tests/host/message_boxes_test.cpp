/*
 * Checks the host's modal message boxes, the invisible widget used as a dialog's parent, and the
 * home folder dialog. Calls that block until a dialog closes get their answer from a DialogDriver
 * loaded beforehand, which also records what the dialog looked like. The fixture resets the shell
 * state and then initialises the settings before each test, so a setting written by one test is
 * not meant to reach the next.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/EmptyWidget.h"
#include "host/QuandrelHomeFolderDialog.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"

namespace message_boxes_test {

using host_test::DialogDriver;

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
    }
    // The value goes in through a short-lived settings object, and the code under test finds it by
    // the same group and key, so no object is passed between them.
    static void SetAlwaysOnTop(int on) {
        QuandrelSettingsInt s("WindowSettings2", "App", "AlwaysOnTop", 0, false);
        s = on;
    }
};

// A box that answered with another kind's code, or closed narrower than
// the shell's notices, would mislead every caller that tests the answer.
TEST_F(MessageBoxes, EachKindAnswersWithItsButtonCode) {
    using Show = int (*)(const QString&, const QString&, int);
    // The icon and buttons are compared with what the driver saw on screen, the expected code with
    // what the call returned. That code is a plain number, not Qt's name, so the test pins the
    // value callers receive: 0x400 for OK, 0x4000 for Yes, 0x10000 for No, 0x400000 for Cancel.
    struct Case {
        const char* name;
        Show show;
        int icon;
        int buttons;
        QMessageBox::StandardButton press;
        int expected;
    } const cases[] = {
        {"information", QuandrelMessageBox::information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, 0x400},
        {"question yes", QuandrelMessageBox::question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, 0x4000},
        {"question no", QuandrelMessageBox::question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, 0x10000},
        {"warning", QuandrelMessageBox::warning, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, 0x400},
        {"attention ok", QuandrelMessageBox::attention, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok, 0x400},
        {"attention cancel", QuandrelMessageBox::attention, QMessageBox::Information,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, 0x400000},
        {"critical", QuandrelMessageBox::critical, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, 0x400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        // The answer must be queued first, since the next call does not return until its box is
        // closed. A fresh driver for each case keeps the record at one entry.
        driver.Answer(c.press);
        EXPECT_EQ(c.show("Hi", "Title", 290), c.expected);
        ASSERT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.seen[0].text, "Hi");
        EXPECT_EQ(driver.seen[0].title, "Title");
        EXPECT_EQ(driver.seen[0].icon, c.icon);
        EXPECT_EQ(driver.seen[0].buttons, c.buttons);
        EXPECT_GE(driver.seen[0].width, 290) << "a short text still gets the minimum width";
        EXPECT_FALSE(driver.seen[0].onTop);
    }
}

// The user's "always on top" choice must reach every notice, and only
// that choice.
TEST_F(MessageBoxes, StayOnTopFollowsTheWindowSetting) {
    // On comes first, then off: a flag remembered from the first box would show up in the second
    // pass.
    for (int setting : {1, 0}) {
        SetAlwaysOnTop(setting);
        DialogDriver driver;
        driver.Answer(QMessageBox::Ok);
        QuandrelMessageBox::warning("text", QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
        ASSERT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.seen[0].onTop, setting == 1);
        EXPECT_EQ(driver.seen[0].title, "Quandrel Manager Subscription for Quandrel II");

        EmptyWidget parent(QuandrelMessageBox::AlwaysOnTop(), Qt::Dialog, nullptr);
        EXPECT_EQ(parent.windowFlags().testFlag(Qt::WindowStaysOnTopHint), setting == 1);
    }
}

// A dialog's parent that missed the main window would open the dialog on
// another screen or at the corner.
TEST_F(MessageBoxes, TheInvisibleParentSitsAtTheCentreOfTheMainWindow) {
    {
        // This parent is built and gone before the named window below exists, so its place comes
        // from the first screen's available area.
        EmptyWidget parent(false, Qt::Dialog, nullptr);
        const QRect area = QGuiApplication::screens().first()->availableGeometry();
        EXPECT_EQ(parent.geometry(),
                  QRect((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2, 1, 1));
        EXPECT_EQ(parent.windowOpacity(), 0.0);
        EXPECT_TRUE(parent.windowFlags().testFlag(Qt::Dialog));
        EXPECT_FALSE(parent.isVisible());
    }
    QWindow main;
    // The parent is given no pointer to this window; the object name marks it, so it is set before
    // the parent is built.
    main.setObjectName("mainwindow");
    main.setGeometry(100, 200, 400, 300);
    EmptyWidget parent(true, Qt::WindowFlags(), nullptr);
    // QRect's right and bottom are inclusive: 100 + 400 - 1 = 499 and 200 + 300 - 1 = 499. Integer
    // division then puts the one-pixel widget at (299, 349).
    EXPECT_EQ(parent.geometry(), QRect((100 + 499) / 2, (200 + 499) / 2, 1, 1));
    EXPECT_TRUE(parent.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

class HomeFolderDialog : public MessageBoxes {};

// The path field shows only what the chooser put there: typed or pasted
// text would give a home folder nobody checked.
TEST_F(HomeFolderDialog, ThePathFieldCannotBeTypedInto) {
    QuandrelHomeFolderDialog dialog("/home/user/Docs", nullptr);
    auto* field = dialog.findChild<QLineEdit*>("plainTextEdit_");
    ASSERT_NE(field, nullptr);
    dialog.show();
    field->setFocus();
    // Position 5 lies just after "/home", so either key would show if accepted: x would give
    // "/homex/user/Docs" and Backspace "/hom/user/Docs". At position 0 Backspace would change
    // nothing and prove nothing.
    field->setCursorPosition(5);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(field, &press);
    EXPECT_EQ(field->text(), "/home/user/Docs");
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &back);
    EXPECT_EQ(field->text(), "/home/user/Docs");
    QGuiApplication::clipboard()->setText("/etc");
    // With everything selected, an accepted paste would replace the whole path with "/etc".
    field->selectAll();
    field->paste();
    EXPECT_EQ(dialog.GetPlainTextEditText(), "/home/user/Docs");

    // Setting the text from code must still work, and the field must go on refusing keys
    // afterwards.
    dialog.SetPlainTextEditText("/other");
    EXPECT_EQ(dialog.GetPlainTextEditText(), "/other");
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
    QCoreApplication::sendEvent(field, &again);
    EXPECT_EQ(dialog.GetPlainTextEditText(), "/other");
}

// The dialog's texts come from the text table, it offers no help button
// and keeps the size it opened with.
TEST_F(HomeFolderDialog, ShowsTheTableTextsAndCannotBeResized) {
    QuandrelHomeFolderDialog dialog("/x", nullptr);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox_");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Cancel");
    EXPECT_EQ(dialog.findChild<QPushButton*>("pushButton_")->text(), "Browse...");
    EXPECT_EQ(dialog.findChild<QLabel*>("_labelFolderPath")->text(), "Folder path");
    EXPECT_TRUE(dialog.findChild<QLabel*>("textBrowser_")->text().startsWith("Quandrel Manager can provide you"));
    dialog.show();
    // Equal minimum, maximum and current sizes leave no room to resize; they are read after
    // show(), once the opening size is settled.
    EXPECT_EQ(dialog.minimumSize(), dialog.size());
    EXPECT_EQ(dialog.maximumSize(), dialog.size());
}

// Browse changes the path; Cancel still answers 0, so the caller keeps its
// folder; OK creates a folder that does not exist yet, parents and all.
TEST_F(HomeFolderDialog, BrowseCancelAndOk) {
    QTemporaryDir base;
    const QString chosen = base.path() + "/chosen";
    ASSERT_TRUE(QDir().mkpath(chosen));
    {
        QuandrelHomeFolderDialog dialog(base.path(), nullptr);
        DialogDriver driver;
        // Browse opens the chooser over the dialog; then Cancel.
        driver.Then([](QWidget* w) {
            // The click does not return until the chooser closes, so the second step runs inside
            // this one, and the reject below comes last.
            w->findChild<QPushButton*>("pushButton_")->click();
            static_cast<QDialog*>(w)->reject();
        });
        driver.Then([chosen](QWidget* w) {
            auto* files = qobject_cast<QFileDialog*>(w);
            files->setDirectory(chosen);
            // QFileDialog makes accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        EXPECT_EQ(dialog.exec(), 0);
        // The chosen path stays in the field even after Cancel; the 0 from exec() is what tells a
        // caller to ignore it.
        EXPECT_EQ(dialog.GetPlainTextEditText(), chosen);
        EXPECT_EQ(driver.unexpected, 0);
    }
    // None of a, b and c exists yet, so creating just the last level would fail.
    const QString missing = base.path() + "/a/b/c";
    QuandrelHomeFolderDialog dialog(missing, nullptr);
    DialogDriver driver;
    driver.Then([](QWidget* w) {
        // Pressing the real button takes the path a user's click takes, where calling accept()
        // directly could bypass work tied to the button.
        w->findChild<QDialogButtonBox*>("buttonBox_")->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_NE(dialog.exec(), 0);
    EXPECT_TRUE(QFileInfo(missing).isDir());
}

} // namespace message_boxes_test
