// The start-up question to the update service: one GET with the program's
// version, identifier, language and platform; an answer that reads as the
// number 1 means a newer version exists (upperVersionDetected). Anything
// else, and every failure, ends the check silently.
//
// The check is kept on a short leash, as its answer opens a dialog with a
// link: at most kMaxRedirects redirects, each to the same host and never
// from HTTPS to plain HTTP; TLS errors end the check; a body past
// kMaxBodyBytes ends it; a stalled transfer times out.
//
// The program asks through a helper process (the program itself, started
// with kHelperArgument): the network and encryption libraries, several
// megabytes, are loaded there and leave with it instead of staying in the
// calculator for the rest of its run. Without a helper program set, the
// check runs in this process.
//
// A plain object that parents the network objects of a process without a
// main widget: it shows nothing, and a widget made at start-up would load
// the widget style, some ten milliseconds, for nothing. Desktop thread only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QList>
#include <QLocale>
#include <QSslError>
#include <QString>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QProcess;

class AppUpdateManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kMaxBodyBytes = 1024;
    static constexpr int kDefaultTimeoutMs = 30000;
    // The service's address, unless the setting "UpdateCheckEndpoint" in
    // group "App" of "Settings2" names another.
    static const char* const kDefaultEndpoint;
    static const char* const kApplication;
    // The helper's first argument; the URL and the time-out (ms) follow.
    static const char* const kHelperArgument;

    // The language asked about is that of the locale (the system's).
    explicit AppUpdateManager(QObject* parent = nullptr, const QLocale& locale = QLocale::system());
    ~AppUpdateManager() override;

    // Builds the query and sends it to the endpoint.
    void updateCheckStart();
    // version=...&app=...&lang=...&os=..., UTF-8.
    QByteArray makeQuery() const;
    void startRequest(const QUrl& url);

    // A request (or one of its redirects) is in flight, here or in the helper.
    bool IsChecking() const { return reply != nullptr || helper != nullptr; }
    // How long a transfer may stall before the check ends.
    void SetTimeout(int milliseconds) { timeoutMs = milliseconds; }
    static QString Endpoint();

    // The program that checks on this process's behalf (empty: none).
    static void SetHelperProgram(const QString& path);
    static QString HelperProgram();
    // The helper's side, with the program's arguments: one check of the URL
    // in this process; prints 1 when a newer version exists. Returns the
    // exit code (2 for arguments that are not a check).
    static int RunHelper(int argc, char** argv);

    // The reply's body says a newer version exists: it reads as the decimal
    // number 1, white space around it allowed.
    static bool ReadReply(const QByteArray& body);
    // A redirect from one URL to a resolved target that may be followed.
    static bool RedirectAllowed(const QUrl& from, const QUrl& to);

signals:
    void upperVersionDetected();

public slots:
    void httpReadyRead();
    void httpFinished();
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void slotAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void cancelDownload();

private:
    // Lets go of the reply in flight.
    void dropReply();
    // Appends what the reply has; false past the cap.
    bool takeBody();
    void startHelper(const QUrl& target);
    void helperFinished();
    void dropHelper();

    QUrl url;
    QNetworkAccessManager* network = nullptr;
    QNetworkReply* reply = nullptr;
    QProcess* helper = nullptr;
    bool aborted = false;
    QByteArray body;
    QString version;
    QString language;
    QString application;
    QString platform;
    int status = 0;
    int redirects = 0;
    bool overflowed = false;
    int timeoutMs = kDefaultTimeoutMs;
};
