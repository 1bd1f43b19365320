#include "host/QuandrelHelp.h"

#include <QSettings>

#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"

QuandrelHelp::QuandrelHelp(QObject* parent) : QObject(parent) {}

QuandrelHelp::~QuandrelHelp() = default;

void QuandrelHelp::Initialize() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QuandrelSettings::GenericConfigFolder());
    QuandrelSettings::Initialize();
}

bool QuandrelHelp::OnInfoGoogleAnalytics() const {
    return QuandrelSettingsInt("Settings2", "Mobile", "GOOGLE_ANALYTICS", 1, true) != 0;
}

void QuandrelHelp::OnInfoGoogleAnalytics(bool enabled) {
    QuandrelSettingsInt setting("Settings2", "Mobile", "GOOGLE_ANALYTICS", enabled ? 1 : 0, false);
    setting = enabled ? 1 : 0;
}

bool QuandrelHelp::OnAutoUpdateNotification() const {
    return QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 1, true) != 0;
}

void QuandrelHelp::OnAutoUpdateNotification(bool enabled) {
    QuandrelSettingsInt setting("Settings2", "App", "UpdateCheck", enabled ? 1 : 0, false);
    setting = enabled ? 1 : 0;
}
