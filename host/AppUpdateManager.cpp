/*
 * Asks a web endpoint whether a newer version exists and emits upperVersionDetected when the
 * answer is the number 1. updateCheckStart builds the address and sends it either through this
 * process's own network manager or, when a helper program is set, through a child process that
 * enters at RunHelper, makes the same request and prints 1 or 0. Both answers are judged by
 * ReadReply. A check that fails, is cancelled or gets any other answer emits nothing.
 */
#include "host/AppUpdateManager.h"

#include <QApplication>
#include <QAuthenticator>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrlQuery>

#include "host/QuandrelTypedSettings.h"
#include "host/StringResource.h"

#include <cstdio>
#include <cstring>

namespace {
Q_LOGGING_CATEGORY(updateLog, "quandrel.update")

QString& helperProgram() {
    static QString path;
    return path;
}
} // namespace

const char* const AppUpdateManager::kDefaultEndpoint = "https://edu.korax.example/API/check/os_check";
const char* const AppUpdateManager::kApplication = "QuandrelManagerSubscriptionforQuandrelIIforMac";
// startHelper passes this as the first argument and RunHelper insists on it, so both ends must use
// the same constant.
const char* const AppUpdateManager::kHelperArgument = "--update-check";

void AppUpdateManager::SetHelperProgram(const QString& path) { helperProgram() = path; }
QString AppUpdateManager::HelperProgram() { return helperProgram(); }

AppUpdateManager::AppUpdateManager(QObject* parent, const QLocale& locale)
    : QObject(parent),
      version(StringResource::message(9000)),
      language(locale.name().section('_', 0, 0)),
      application(kApplication),
      platform("02") {}

// The reply is disconnected before the abort, since abort() emits finished and would otherwise run
// httpFinished on an object being destroyed. The network manager is created without a parent, so
// it is deleted here.
AppUpdateManager::~AppUpdateManager() {
    dropHelper();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    delete network;
}

QString AppUpdateManager::Endpoint() {
    const QString configured = QuandrelSettingsString("Settings2", "App", "UpdateCheckEndpoint", true);
    return configured.isEmpty() ? QString(kDefaultEndpoint) : configured;
}

QByteArray AppUpdateManager::makeQuery() const {
    QUrlQuery query;
    query.addQueryItem("version", version);
    query.addQueryItem("app", application);
    query.addQueryItem("lang", language);
    query.addQueryItem("os", platform);
    return query.query().toUtf8();
}

// Both markers are filled by one arg() call, so a "%2" inside a configured endpoint is not taken
// for the query's place. An invalid address is logged and leaves a check already running
// untouched.
void AppUpdateManager::updateCheckStart() {
    const QByteArray query = makeQuery();
    // Up to the first zero byte, as a C text would be.
    const QString text = QString("%1?%2").arg(Endpoint(), QString::fromUtf8(query.constData()));
    const QUrl target = QUrl::fromUserInput(text);
    if (!target.isValid()) {
        qCInfo(updateLog) << "Error" << "Invalid URL:" << text << target.errorString();
        return;
    }
    // Reset here and not in startRequest, which also runs for each redirect followed and would
    // then never reach the limit.
    redirects = 0;
    if (!HelperProgram().isEmpty())
        startHelper(target);
    else
        startRequest(target);
}

void AppUpdateManager::startHelper(const QUrl& target) {
    // One check at a time, as in this process.
    dropHelper();
    aborted = false;
    helper = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // It shows nothing: no display connection.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    helper->setProcessEnvironment(environment);
    // Its log lines go where this program's go.
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(helper, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &AppUpdateManager::helperFinished);
    // QProcess emits no finished signal when the program fails to start, so that case is cleaned
    // up here. Other errors are left alone; a crash still arrives in helperFinished.
    connect(helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCInfo(updateLog) << "Error" << "The update check could not start:" << HelperProgram();
            dropHelper();
        }
    });
    helper->start(HelperProgram(), {kHelperArgument, QString::fromUtf8(target.toEncoded()),
                                    QString::number(timeoutMs)});
}

// The output is read before dropHelper clears the pointer. The exit code is not looked at: a
// helper that refuses its arguments prints nothing, and an empty answer is not 1. The aborted flag
// covers a helper that had already ended normally when the check was cancelled.
void AppUpdateManager::helperFinished() {
    if (!helper)
        return;
    const bool answered = helper->exitStatus() == QProcess::NormalExit && !aborted;
    const QByteArray said = helper->readAllStandardOutput();
    dropHelper();
    if (answered && ReadReply(said))
        emit upperVersionDetected();
}

// The member is cleared and the signals cut before the kill, because waitForFinished can deliver
// finished from inside the call and would lead back into helperFinished. The wait blocks for one
// second at most.
void AppUpdateManager::dropHelper() {
    if (!helper)
        return;
    QProcess* process = helper;
    helper = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    process->deleteLater();
}

// Expects the marker, the encoded address and a positive timeout in milliseconds. Returns 2 for
// bad arguments and 0 after any completed check, whatever its outcome; the outcome itself goes to
// standard output. It calls startRequest directly, so a helper does not start another helper.
int AppUpdateManager::RunHelper(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[1], kHelperArgument) != 0)
        return 2;
    // Kept to the process's end, which follows at once: the offscreen
    // platform does not let go of its screen when the application goes.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    const QUrl target = QUrl::fromEncoded(QByteArray(argv[2]), QUrl::StrictMode);
    bool ok = false;
    const int timeout = QByteArray(argv[3]).toInt(&ok);
    if (!target.isValid() || !ok || timeout <= 0)
        return 2;
    AppUpdateManager checker;
    checker.SetTimeout(timeout);
    bool newer = false;
    connect(&checker, &AppUpdateManager::upperVersionDetected, [&newer] { newer = true; });
    checker.startRequest(target);
    while (checker.IsChecking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fputs(newer ? "1\n" : "0\n", stdout);
    std::fflush(stdout);
    return 0;
}

void AppUpdateManager::startRequest(const QUrl& requestUrl) {
    // One request at a time: a check started again replaces the one in flight.
    if (reply) {
        // dropReply clears the member and cuts the signals, so the abort after it cannot reach
        // httpFinished. The object still exists at that point because deleteLater waits for the
        // event loop.
        QNetworkReply* previous = reply;
        dropReply();
        previous->abort();
    }
    // Kept because httpFinished resolves a relative redirect against it and compares hosts with
    // it.
    url = requestUrl;
    aborted = false;
    overflowed = false;
    body.clear();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Redirects are judged here, one by one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    if (!network) {
        network = new QNetworkAccessManager;
        connect(network, &QNetworkAccessManager::authenticationRequired, this,
                &AppUpdateManager::slotAuthenticationRequired);
        connect(network, &QNetworkAccessManager::sslErrors, this, &AppUpdateManager::sslErrors);
    }
    reply = network->get(request);
    connect(reply, &QNetworkReply::finished, this, &AppUpdateManager::httpFinished);
    connect(reply, &QIODevice::readyRead, this, &AppUpdateManager::httpReadyRead);
}

// Tests the sum before appending, so body never exceeds kMaxBodyBytes; exactly that many bytes are
// still accepted. On overflow the bytes just read are dropped and the flag makes httpFinished
// discard the whole answer.
bool AppUpdateManager::takeBody() {
    const QByteArray more = reply->readAll();
    // An answer is a number: a longer body is no answer, and is not kept.
    if (body.size() + more.size() > kMaxBodyBytes) {
        overflowed = true;
        return false;
    }
    body += more;
    return true;
}

void AppUpdateManager::httpReadyRead() {
    if (!reply)
        return;
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The abort emits finished at once, and httpFinished then drops the reply, so reply must not
    // be used after this.
    if (!takeBody())
        reply->abort();
}

void AppUpdateManager::dropReply() {
    if (!reply)
        return;
    reply->disconnect(this);
    reply->deleteLater();
    reply = nullptr;
}

void AppUpdateManager::httpFinished() {
    if (!reply)
        return;
    // Takes what arrived without a readyRead of its own. This may set overflowed, so the test
    // below has to come after it.
    if (!aborted && !overflowed && reply->bytesAvailable() > 0)
        takeBody();
    if (aborted || overflowed || reply->error() != QNetworkReply::NoError) {
        dropReply();
        return;
    }
    // Read before dropReply clears the pointer. Dropping the reply first also means startRequest
    // finds nothing in flight to abort.
    const QUrl redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    dropReply();
    if (redirect.isValid()) {
        const QUrl next = url.resolved(redirect);
        // The count goes up before the comparison, so exactly kMaxRedirects redirects are followed
        // and the next one ends the check.
        if (++redirects > kMaxRedirects || !RedirectAllowed(url, next)) {
            qCInfo(updateLog) << "Redirect not followed:" << next.toString();
            return;
        }
        startRequest(next);
        return;
    }
    if (ReadReply(body))
        emit upperVersionDetected();
}

// Surrounding white space is allowed, so the helper's "1\n" is a yes; "0", "2", an empty body and
// "1.0" are all a no.
bool AppUpdateManager::ReadReply(const QByteArray& answer) {
    // The number reader stops at a zero byte: a body holding one is no number.
    if (answer.contains('\0'))
        return false;
    bool ok = false;
    const int value = answer.trimmed().toInt(&ok, 10);
    return ok && value == 1;
}

bool AppUpdateManager::RedirectAllowed(const QUrl& from, const QUrl& to) {
    if (!to.isValid() || to.host().isEmpty() || to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString scheme = to.scheme().toLower();
    // Never down to plain HTTP; a plain-HTTP endpoint (a local test server)
    // may keep its scheme.
    return scheme == "https" || (scheme == from.scheme().toLower() && scheme == "http");
}

void AppUpdateManager::sslErrors(QNetworkReply*, const QList<QSslError>& errors) {
    QStringList texts;
    for (const QSslError& e : errors)
        texts << e.errorString();
    // Not ignored: an answer over a connection that cannot be trusted could
    // come from anyone. The reply ends with an error.
    qCInfo(updateLog) << "SSL Errors" << "One or more SSL errors has occurred:\n" << texts.join('\n');
}

// Leaves the authenticator empty, so a server that demands a login ends the request with an error.
void AppUpdateManager::slotAuthenticationRequired(QNetworkReply*, QAuthenticator*) {}

void AppUpdateManager::cancelDownload() {
    // Set before the abort, which runs httpFinished at once and must find it there. The helper's
    // end is reported later, and helperFinished reads the same flag.
    aborted = true;
    if (reply)
        reply->abort();
    if (helper)
        helper->kill();
}
