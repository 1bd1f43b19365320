// The user interface's data object ("qObjData"): UI texts by number and the
// screen metrics that the program entry publishes as context properties.
#pragma once

#include <QObject>
#include <QString>

#include "host/StringResource.h"

class QuandrelData : public QObject {
    Q_OBJECT
public:
    explicit QuandrelData(QObject* parent = nullptr);

    Q_INVOKABLE QString getMessage(int n) const;
    // The program's title in the chosen language, as the shell's notices show it.
    Q_INVOKABLE QString getProgramTitle() const;

    double dp() const { return dpValue; }
    QString imageDir() const { return imageFolder; }
    bool isPhone() const { return phone; }
    double sp() const { return spValue; }

private:
    // One table for the pages' many lookups.
    StringResource strings;
    double dpValue = 1.0;
    QString imageFolder = "qrc:/images/";
    bool phone = false;
    double spValue = 1.0;
};
