// The desktop shell's user-interface texts by number. Each text passes
// through the installed translator (context "QObject") when it is asked for;
// a number without a text gives an empty string.
#pragma once

#include <QObject>
#include <QString>

class StringResource : public QObject {
    Q_OBJECT
public:
    explicit StringResource(QObject* parent = nullptr);

    static QString getMessage(int n);
};
