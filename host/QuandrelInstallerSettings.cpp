#include "host/QuandrelInstallerSettings.h"

#include <QSettings>

QuandrelInstallerSettings::QuandrelInstallerSettings(QObject* parent) : QObject(parent) {}

bool QuandrelInstallerSettings::getSettings(const QString& organisation, const QString& application,
                                            const QString& key, QVariant& out) {
    QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, organisation, application);
    out = settings.value(key, QString("error"));
    return !(out.type() == QVariant::String && out.toString() == "error");
}
