// The help service, as far as the desktop shell uses it so far: the start-up
// of the settings store and the two opt-in settings (update notification and
// usage statistics).
#pragma once

#include <QObject>

class QuandrelHelp : public QObject {
    Q_OBJECT
public:
    explicit QuandrelHelp(QObject* parent = nullptr);
    ~QuandrelHelp() override;

    // Points the settings class at the per-user configuration folder and
    // creates or migrates the settings files.
    void Initialize();
    void OnAppExit() {}

    bool OnInfoGoogleAnalytics() const;
    void OnInfoGoogleAnalytics(bool enabled);
    bool OnAutoUpdateNotification() const;
    void OnAutoUpdateNotification(bool enabled);

signals:
    void autoNotificationUpdateChanged(bool value);
};
