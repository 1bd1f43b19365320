#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <deque>
#include <memory>

#include "DialogDriver.h"
#include "FakeCalculatorPort.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/AppUpdateManager.h"
#include "host/AutoNotificationUpdateDialog.h"
#include "host/Quandrel.h"
#include "host/QuandrelHelp.h"
#include "host/QuandrelTypedSettings.h"
#include "host/StringResource.h"
#include "runtime/Singleton.h"

namespace update_check_test {

using hosttest::WaitWithEvents;

// A full HTTP answer.
QByteArray Reply(int status, const QByteArray& body, const QByteArray& headers = QByteArray()) {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}
QByteArray Redirect(const QByteArray& location) { return Reply(302, QByteArray(), "Location: " + location + "\r\n"); }

// The update service on a local port: answers each request with the next
// scripted answer (an empty one never answers) and records what was asked.
class Service : public QObject {
public:
    Service() {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    QString Endpoint() const { return QString("http://127.0.0.1:%1/API/check/os_check").arg(server.serverPort()); }
    QByteArray Base() const { return "http://127.0.0.1:" + QByteArray::number(server.serverPort()); }

    std::deque<QByteArray> answers;
    QList<QByteArray> asked;

private:
    void serve(QTcpSocket* socket) {
        QByteArray& seen = pending[socket];
        seen += socket->readAll();
        if (!seen.contains("\r\n\r\n"))
            return;
        asked << seen.left(seen.indexOf("\r\n")).split(' ').value(1);
        if (answers.empty()) {
            socket->write(Reply(500, ""));
            socket->disconnectFromHost();
            return;
        }
        const QByteArray answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return;
        socket->write(answer);
        socket->disconnectFromHost();
    }
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> pending;
};

// One check against the service; the number of times it said "newer".
int Check(Service& service, AppUpdateManager& checker) {
    {
        QuandrelSettingsString endpoint("Settings2", "App", "UpdateCheckEndpoint", false);
        endpoint = service.Endpoint();
    }
    int detected = 0;
    QObject::connect(&checker, &AppUpdateManager::upperVersionDetected, [&] { ++detected; });
    checker.updateCheckStart();
    EXPECT_TRUE(checker.IsChecking());
    EXPECT_TRUE(WaitWithEvents([&] { return !checker.IsChecking(); }));
    QCoreApplication::processEvents();
    return detected;
}

class UpdateCheck : public ::testing::Test {
protected:
    // The application first: the server's notifiers need its event loop.
    UpdateCheck() : service((host_test::resetShellState(), *new Service)) {}
    ~UpdateCheck() override { delete &service; }
    Service& service;
};

// Only a body that reads as the number 1 says "newer"; errors, other
// numbers, text and a body past the cap say nothing. The query carries the
// version, the program, the locale's language and the platform.
TEST_F(UpdateCheck, AnswersAndQuery) {
    const struct {
        QByteArray answer;
        int detected;
    } cases[] = {
        {Reply(200, "1"), 1},
        {Reply(200, "1\n"), 1},
        {Reply(200, " 1\r\n"), 1},
        {Reply(200, "0"), 0},
        {Reply(200, "01a"), 0},
        {Reply(200, ""), 0},
        {Reply(200, "2"), 0},
        {Reply(404, "1"), 0},
        {Reply(200, QByteArray("1\0x", 3)), 0},
        {Reply(200, QByteArray(AppUpdateManager::kMaxBodyBytes, ' ') + "1"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.left(40).toStdString());
        service.answers = {c.answer};
        AppUpdateManager checker(nullptr, QLocale("en_GB"));
        EXPECT_EQ(Check(service, checker), c.detected);
    }
    ASSERT_FALSE(service.asked.isEmpty());
    EXPECT_EQ(service.asked.first(),
              "/API/check/os_check?version=02.01.6001.0000&app=QuandrelManagerSubscriptionforQuandrelIIforMac"
              "&lang=en&os=02");
    EXPECT_TRUE(AppUpdateManager(nullptr, QLocale("de_DE")).makeQuery().endsWith("&lang=de&os=02"));
}

// Redirects are resolved against the request and followed at most five
// times, and only on the same host; the final answer decides.
TEST_F(UpdateCheck, Redirects) {
    {
        service.answers = {Redirect("/moved?x=1"), Reply(200, "1")};
        AppUpdateManager checker;
        EXPECT_EQ(Check(service, checker), 1);
        EXPECT_EQ(service.asked.value(1), "/moved?x=1");
    }
    {
        service.asked.clear();
        service.answers.clear();
        for (int i = 0; i <= AppUpdateManager::kMaxRedirects; ++i)
            service.answers.push_back(Redirect("/again"));
        service.answers.push_back(Reply(200, "1"));
        AppUpdateManager checker;
        EXPECT_EQ(Check(service, checker), 0);
        EXPECT_EQ(service.asked.size(), AppUpdateManager::kMaxRedirects + 1);
    }
    {
        service.asked.clear();
        service.answers = {Redirect("http://localhost:" + service.Base().split(':').last() + "/elsewhere"),
                           Reply(200, "1")};
        AppUpdateManager checker;
        EXPECT_EQ(Check(service, checker), 0);
        EXPECT_EQ(service.asked.size(), 1);
    }
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } rules[] = {
        {"https://a.example/x", "https://a.example/y", true},
        {"https://a.example/x", "https://A.EXAMPLE:8443/y", true},
        {"http://a.example/x", "https://a.example/y", true},
        {"http://a.example/x", "http://a.example/y", true},
        {"https://a.example/x", "http://a.example/y", false},
        {"https://a.example/x", "https://b.example/y", false},
        {"https://a.example/x", "ftp://a.example/y", false},
        {"https://a.example/x", "file:///etc/passwd", false},
    };
    for (const auto& r : rules)
        EXPECT_EQ(AppUpdateManager::RedirectAllowed(QUrl(r.from), QUrl(r.to)), r.allowed) << r.from << " -> " << r.to;
}

// A service that never answers does not hold the check open.
TEST_F(UpdateCheck, StalledAnswerTimesOut) {
    service.answers = {QByteArray()};
    AppUpdateManager checker;
    checker.SetTimeout(200);
    EXPECT_EQ(Check(service, checker), 0);
}

// A check started again replaces the one in flight: one answer, one dialog.
TEST_F(UpdateCheck, StartedAgainAnswersOnce) {
    service.answers = {QByteArray(), Reply(200, "1")};
    AppUpdateManager checker;
    int detected = 0;
    QObject::connect(&checker, &AppUpdateManager::upperVersionDetected, [&] { ++detected; });
    {
        QuandrelSettingsString endpoint("Settings2", "App", "UpdateCheckEndpoint", false);
        endpoint = service.Endpoint();
    }
    checker.updateCheckStart();
    ASSERT_TRUE(WaitWithEvents([&] { return service.asked.size() == 1; }));
    checker.updateCheckStart();
    ASSERT_TRUE(WaitWithEvents([&] { return !checker.IsChecking(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(service.asked.size(), 2);
}

// The program asks through a helper process, itself started for the check:
// the same question reaches the service, redirects are followed there, and
// only an answer of 1 says "newer". A helper that cannot start, or is
// cancelled, ends the check with no answer.
TEST_F(UpdateCheck, TheHelperProcessAsksOnTheProgramsBehalf) {
    const QString program = QCoreApplication::applicationDirPath() + "/quandrel";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    struct HelperProgram {
        explicit HelperProgram(const QString& path) { AppUpdateManager::SetHelperProgram(path); }
        ~HelperProgram() { AppUpdateManager::SetHelperProgram(QString()); }
    };
    AppUpdateManager inProcess;
    const QByteArray query = inProcess.makeQuery();
    {
        const HelperProgram helper(program);
        const struct {
            std::deque<QByteArray> answers;
            int detected;
        } cases[] = {
            {{Redirect("/moved"), Reply(200, " 1\r\n")}, 1},
            {{Reply(200, "0")}, 0},
        };
        for (const auto& c : cases) {
            service.asked.clear();
            service.answers = c.answers;
            AppUpdateManager checker;
            EXPECT_EQ(Check(service, checker), c.detected) << c.answers.back().toStdString();
            ASSERT_EQ(service.asked.size(), static_cast<int>(c.answers.size()));
            EXPECT_TRUE(service.asked.front().endsWith("?" + query)) << service.asked.front().toStdString();
        }
        // Cancelled while the service holds its answer back.
        service.asked.clear();
        service.answers = {QByteArray()};
        AppUpdateManager checker;
        int detected = 0;
        QObject::connect(&checker, &AppUpdateManager::upperVersionDetected, [&] { ++detected; });
        checker.updateCheckStart();
        ASSERT_TRUE(WaitWithEvents([&] { return service.asked.size() == 1; }));
        checker.cancelDownload();
        EXPECT_TRUE(WaitWithEvents([&] { return !checker.IsChecking(); }));
        EXPECT_EQ(detected, 0);
    }
    const HelperProgram missing(QCoreApplication::applicationDirPath() + "/no-such-program");
    service.asked.clear();
    service.answers = {Reply(200, "1")};
    AppUpdateManager checker;
    EXPECT_EQ(Check(service, checker), 0);
    EXPECT_TRUE(service.asked.isEmpty());
}

// ---- start-up and the dialog -------------------------------------------------------------

class UpdateDialog : public ::testing::Test {
protected:
    UpdateDialog() : service((host_test::resetShellState(), *new Service)) {}
    ~UpdateDialog() override { delete &service; }
    void SetUp() override {
        InstallCalculatorPort(&port);
        QuandrelSettingsString endpoint("Settings2", "App", "UpdateCheckEndpoint", false);
        endpoint = service.Endpoint();
    }
    void TearDown() override {
        app.reset();
        Singleton<QuandrelHelp>::Destroy();
        InstallCalculatorPort(nullptr);
    }
    static int UpdateCheckSetting() { return QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true); }

    host_test::FakeCalculatorPort port;
    Service& service;
    std::unique_ptr<Quandrel> app;
};

// With the check off nothing is asked at start-up.
TEST_F(UpdateDialog, CheckOffAsksNothing) {
    { QuandrelSettingsInt off("Settings2", "App", "UpdateCheck", 0, false); off = 0; }
    app = std::make_unique<Quandrel>();
    QuandrelHelp* help = Singleton<QuandrelHelp>::Instance();
    ASSERT_NE(help->UpdateChecker(), nullptr);
    EXPECT_FALSE(help->UpdateChecker()->IsChecking());
    help->OnAppExit();
    help->OnAppExit();
    EXPECT_EQ(help->UpdateChecker(), nullptr);
}

// The program makes no widget while it starts: the first would load the
// widget style, the checker included, which only parents network objects.
TEST_F(UpdateDialog, StartingMakesNoWidget) {
    const auto before = QApplication::allWidgets().size();
    app = std::make_unique<Quandrel>();
    ASSERT_NE(Singleton<QuandrelHelp>::Instance()->UpdateChecker(), nullptr);
    EXPECT_EQ(QApplication::allWidgets().size(), before);
}

// The question waits for the window's first frame, which reports itself
// through onLaunched; later frame reports ask nothing more.
TEST_F(UpdateDialog, TheCheckWaitsForTheFirstFrame) {
    service.answers = {Reply(200, "0")};
    app = std::make_unique<Quandrel>();
    AppUpdateManager* checker = Singleton<QuandrelHelp>::Instance()->UpdateChecker();
    ASSERT_NE(checker, nullptr);
    EXPECT_FALSE(checker->IsChecking());
    app->onLaunched();
    EXPECT_TRUE(checker->IsChecking());
    ASSERT_TRUE(WaitWithEvents([&] { return !checker->IsChecking(); }));
    EXPECT_EQ(service.asked.size(), 1);
    app->onLaunched();
    EXPECT_FALSE(checker->IsChecking());
    QThread::msleep(QuandrelHelp::kUpdateCheckDelayMs + 100);
    QCoreApplication::processEvents();
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_EQ(service.asked.size(), 1);
}

// The start-up check opens the dialog once with its texts and the box
// clear; ticking it and pressing OK turns the check off, leaving it clear
// changes nothing.
TEST_F(UpdateDialog, TickingTheBoxTurnsTheCheckOff) {
    const StringResource s;
    for (bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "ticked" : "clear");
        service.answers = {Reply(200, "1")};
        host_test::DialogDriver driver;
        bool boxWasClear = false;
        QString link;
        driver.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<AutoNotificationUpdateDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), s.getMessage(141));
            EXPECT_EQ(dialog->findChild<QLabel*>("label1")->text(), s.getMessage(142));
            EXPECT_EQ(dialog->findChild<QLabel*>("label2")->text(), s.getMessage(200));
            EXPECT_EQ(dialog->findChild<QLabel*>("label3")->text(), s.getMessage(201));
            auto* label4 = dialog->findChild<QLabel*>("label4");
            link = label4->text();
            EXPECT_TRUE(label4->openExternalLinks());
            EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
            auto* box = dialog->findChild<QCheckBox*>("checkBox");
            EXPECT_EQ(box->text(), s.getMessage(144));
            boxWasClear = !box->isChecked();
            box->setChecked(tick);
            dialog->findChild<QPushButton*>("pushButton")->click();
        });
        app = std::make_unique<Quandrel>();
        ASSERT_TRUE(WaitWithEvents([&] { return driver.StepsLeft() == 0 && !driver.seen.empty(); }));
        ASSERT_TRUE(WaitWithEvents([&] { return !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(boxWasClear);
        EXPECT_EQ(link, "<a href=\"" + s.getMessage(9002) + "\">" + s.getMessage(8024) + "</a>" + s.getMessage(203));
        EXPECT_EQ(UpdateCheckSetting(), tick ? 0 : 1);
        EXPECT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.unexpected, 0);
        app.reset();
        Singleton<QuandrelHelp>::Destroy();
    }
    // The next start asks nothing.
    const int asked = service.asked.size();
    app = std::make_unique<Quandrel>();
    EXPECT_FALSE(Singleton<QuandrelHelp>::Instance()->UpdateChecker()->IsChecking());
    EXPECT_EQ(service.asked.size(), asked);
}

}  // namespace update_check_test
