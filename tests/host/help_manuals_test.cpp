/*
 * Checks what the help commands hand to the desktop and which warning they show when a document is
 * absent. UrlCatcher takes the place of the desktop's URL handlers, so nothing is really opened,
 * and DialogDriver answers the warnings. The fixture gives each test an emptied documents folder
 * and drops the shared QuandrelHelp afterwards. The last test goes through Quandrel with a fake
 * calculator port to switch the busy state.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>

#include <functional>
#include <memory>

#include "DialogDriver.h"
#include "FakeCalculatorPort.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/Quandrel.h"
#include "host/QuandrelHelp.h"
#include "host/StringResource.h"
#include "runtime/Singleton.h"

namespace help_manuals_test {

// Catches what the help hands to the desktop: the desktop's URL handler
// calls a slot taking the URL, and a text browser's source is one.
class UrlCatcher {
public:
    UrlCatcher() {
        // The lambda holds this, so the catcher must stay at one address; the fixture keeps it
        // behind a unique_ptr.
        QObject::connect(&browser, &QTextBrowser::sourceChanged, [this](const QUrl& url) { urls << url; });
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(scheme, &browser, "setSource");
    }
    // URL handlers apply to the whole process, so they are taken off before the browser they point
    // to is destroyed.
    ~UrlCatcher() {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Declared before browser and so destroyed after it, which keeps the list alive for as long as
    // the signal can fire.
    QList<QUrl> urls;

private:
    QTextBrowser browser;
};

class HelpManuals : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        documents = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Files left by an earlier run would make a document count as installed, so the folder is
        // emptied and made anew.
        QDir(documents).removeRecursively();
        QDir().mkpath(documents);
        catcher = std::make_unique<UrlCatcher>();
        driver = std::make_unique<host_test::DialogDriver>();
    }
    void TearDown() override {
        // Both counts must be zero: no dialog came up without a queued answer, and no queued
        // answer was left unused.
        EXPECT_EQ(driver->unexpected, 0);
        EXPECT_EQ(driver->StepsLeft(), 0u);
        driver.reset();
        catcher.reset();
        if (translator) {
            // Without this the German texts would carry over into the next test.
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
        QDir(documents).removeRecursively();
        Singleton<QuandrelHelp>::Destroy();
    }
    static QuandrelHelp* help() { return Singleton<QuandrelHelp>::Instance(); }
    // A header line is enough, because the file's URL is caught and its content is never shown. A
    // failed ASSERT leaves only this function, not the calling test.
    void Install(const QString& name) {
        QFile f(documents + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    void German() {
        // Installing does not hand over ownership, so the translator is a member and lives until
        // TearDown removes it.
        translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator->load(":/language/language_de"));
        QCoreApplication::installTranslator(translator.get());
    }
    // The warning a failed open shows, answered with OK.
    QString Missing(const std::function<void()>& open) {
        // The answer is queued first because the warning comes up inside open(). If none came up,
        // the unused answer would fail the test in TearDown.
        driver->Answer(QMessageBox::Ok);
        open();
        return driver->seen.empty() ? QString() : driver->seen.back().text;
    }
    static QString MissingText(const QString& name) { return StringResource().getMessage(235).arg(name); }

    QString documents;
    std::unique_ptr<UrlCatcher> catcher;
    std::unique_ptr<host_test::DialogDriver> driver;
    std::unique_ptr<QTranslator> translator;
};

// The web documents open their addresses; the privacy page is HTTPS.
TEST_F(HelpManuals, WebDocumentsOpenTheirAddresses) {
    const StringResource s;
    const struct {
        void (QuandrelHelp::*open)();
        QString address;
    } cases[] = {
        {&QuandrelHelp::OnSearchManual, s.getMessage(1000)},
        {&QuandrelHelp::OnQuandrelManual, s.getMessage(2000)},
        {&QuandrelHelp::OnQuandrelAppManual, s.getMessage(3000)},
        {&QuandrelHelp::OnEducationWebsite, s.getMessage(1000)},
        {&QuandrelHelp::OnPrivacyPolicy, QuandrelHelp::kPrivacyPolicyAddress},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a size of 1 means this command opened exactly one address.
        catcher->urls.clear();
        (help()->*c.open)();
        ASSERT_EQ(catcher->urls.size(), 1) << c.address.toStdString();
        EXPECT_EQ(catcher->urls.first(), QUrl(c.address));
        EXPECT_EQ(catcher->urls.first().scheme(), "https");
    }
    EXPECT_TRUE(s.getMessage(131).contains("https://"));
}

// The installed documents open from the documents folder by the UI
// language; a missing one is named in the warning.
TEST_F(HelpManuals, InstalledDocumentsAndMissingOnes) {
    Install("QDManager_Subscription_EN.pdf");
    help()->OnSearchManagerManual();
    ASSERT_EQ(catcher->urls.size(), 1);
    // canonicalPath() resolves symbolic links, so the expected URL is built from the folder's real
    // path.
    EXPECT_EQ(catcher->urls.first(), QUrl::fromLocalFile(QDir(documents).canonicalPath() + "/QDManager_Subscription_EN.pdf"));

    EXPECT_EQ(Missing([] { help()->OnViewLicense(); }), MissingText("A_English.html"));
    QFile::remove(documents + "/QDManager_Subscription_EN.pdf");
    EXPECT_EQ(Missing([] { help()->OnSearchManagerManual(); }), MissingText("Manager User's Guide"));
    // Still the one URL from the installed guide: the failed opens handed nothing to the desktop.
    EXPECT_EQ(catcher->urls.size(), 1);

    // German: the German guide, a warning naming the document in German,
    // and the same privacy page.
    German();
    Install("QDManager_Subscription_DE.pdf");
    help()->OnSearchManagerManual();
    // The list is not cleared in this test, so the German guide is the second entry after the
    // English one.
    ASSERT_EQ(catcher->urls.size(), 2);
    EXPECT_TRUE(catcher->urls.last().path().endsWith("/QDManager_Subscription_DE.pdf"));
    QFile::remove(documents + "/QDManager_Subscription_DE.pdf");
    EXPECT_EQ(Missing([] { help()->OnSearchManagerManual(); }), MissingText("Bedienungsanleitung des Managers"));
    EXPECT_EQ(Missing([] { help()->OnViewLicense(); }), MissingText("A-German.html"));
    help()->OnPrivacyPolicy();
    EXPECT_EQ(catcher->urls.last(), QUrl(QuandrelHelp::kPrivacyPolicyAddress));
}

// The Help menu's commands do nothing while the calculator is busy.
TEST_F(HelpManuals, NothingWhileBusy) {
    host_test::FakeCalculatorPort port;
    // Installed before Quandrel is built and removed after the inner block has destroyed it, so
    // the program has a port for its whole life and no pointer to the local one remains.
    InstallCalculatorPort(&port);
    {
        Quandrel app;
        // Neither the guide nor the licence is installed here, so a command that got through would
        // also bring up a warning with no answer queued.
        port.busy = true;
        app.onSearchManual();
        app.onSearchManagerManual();
        app.onViewLicense();
        EXPECT_TRUE(catcher->urls.isEmpty());
        // The same command now opens one URL, which shows that the busy state alone held it back.
        port.busy = false;
        app.onSearchManual();
        EXPECT_EQ(catcher->urls.size(), 1);
    }
    InstallCalculatorPort(nullptr);
}

}  // namespace help_manuals_test
