// The user interface's data object ("qObjData"): UI texts by number, the
// width of one measured menu text and a language code, and the screen
// values that the program entry publishes beside it as context properties
// ("dp", "ImageDir", "isPhone", "sp"). On the desktop those are constants.
#pragma once

#include <QObject>
#include <QString>

#include "host/StringResource.h"

class QuandrelData : public QObject {
    Q_OBJECT
public:
    explicit QuandrelData(QObject* parent = nullptr);

    Q_INVOKABLE QString getMessage(int n) const;
    // The measured width of the drawer's widest sub-menu text, scaled by sp.
    Q_INVOKABLE int getDrawerSubmenuTextWidth() const;
    // "DE", "FR", "FIN", "ES" or "EN", from the system locale (not the UI
    // language the texts were chosen by, so the two may disagree).
    Q_INVOKABLE QString getLanguageCode() const;
    // The program's title in the chosen language, as the shell's notices show it.
    Q_INVOKABLE QString getProgramTitle() const;

    // The density class of the screen: "m", "h", "xh", "xxh" or "xxxh".
    QString getResolution() const { return ResolutionClass(dpValue, phone); }
    static QString ResolutionClass(double dp, bool phone);
    // The language code of a locale name such as "de_AT".
    static QString LanguageCodeOf(const QString& localeName);

    double decideDP() const { return 1.0; }
    bool detectPhone() const { return false; }
    QString decideImageDir() const;
    double decideSP() const;
    // Chooses the font family and measures message 22 in it. Done when
    // either is first asked for: the first screen needs neither, and the
    // font list and the measure would delay it.
    void detectFont() const;

    double dp() const { return dpValue; }
    QString imageDir() const { return imageFolder; }
    bool isPhone() const { return phone; }
    double sp() const { return spValue; }
    QString fontFamily() const;
    int measuredWidth() const;

private:
    // One table for the pages' many lookups.
    StringResource strings;
    mutable bool fontDetected = false;
    mutable QString family;
    mutable int measured = 0;
    bool phone = false;
    double dpValue = 1.0;
    QString imageFolder;
    double spValue = 1.0;
};

// The font scale of the system, from which sp is built: 1 on the desktop.
class QuandrelSystemFontWrapper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    float getSPScale() const { return 1.0f; }
};

// A bridge for alert dialogs run from the pages. The desktop pages run none:
// dialog answers 0 and onDismiss is never emitted.
class QuandrelAlertDialogWrapper : public QObject {
    Q_OBJECT
public:
    explicit QuandrelAlertDialogWrapper(QObject* parent = nullptr);
    ~QuandrelAlertDialogWrapper() override;

    Q_INVOKABLE int dialog(QString title, QString message, int type);
    // A dialog result (0 none, 1-7 OK, Cancel, Abort, Retry, Ignore, Yes,
    // No) as a standard-button value; -1 for anything else.
    static int changeStandardButtonID(int result);

    static QuandrelAlertDialogWrapper* Current() { return s_current; }

signals:
    void onDismiss();

private:
    static QuandrelAlertDialogWrapper* s_current;
};
