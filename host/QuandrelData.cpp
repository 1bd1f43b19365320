/*
 * Supplies the user interface with display values such as texts, the language code, the image
 * folder, scale factors and the default font, and maps dialog results to QMessageBox buttons. The
 * constructor sets the scales and the folder, while the font family and a text width are found
 * together on first request and then kept. The alert wrapper publishes its latest instance through
 * a static pointer.
 */
#include "host/QuandrelData.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>

#include "host/QuandrelMessageBox.h"
#include "host/StringResource.h"

QuandrelData::QuandrelData(QObject* parent) : QObject(parent) {
    // Must be set before spValue, which is computed from it.
    dpValue = 1.0;
    phone = false;
    imageFolder = decideImageDir();
    spValue = dpValue * static_cast<double>(QuandrelSystemFontWrapper().getSPScale());
}

QString QuandrelData::getMessage(int n) const { return strings.getMessage(n); }

// Scales the width measured at 18 pixels and drops the fraction: 75 at a spValue of 1.5 gives 112.
int QuandrelData::getDrawerSubmenuTextWidth() const { return static_cast<int>(measuredWidth() * spValue); }

QString QuandrelData::getLanguageCode() const { return LanguageCodeOf(QLocale::system().name()); }

QString QuandrelData::getProgramTitle() const { return QuandrelMessageBox::ProgramTitle(); }

// Keeps the part before the first underscore: "de_AT" gives "DE", "fi_FI" gives "FIN", and an
// unlisted "ja_JP" gives "EN".
QString QuandrelData::LanguageCodeOf(const QString& localeName) {
    QString code = localeName.section('_', 0, 0);
    if (code != "de" && code != "fr" && code != "fi" && code != "es")
        code = "en";
    if (code == "fi")
        code = "fin";
    return code.toUpper();
}

QString QuandrelData::ResolutionClass(double dp, bool phone) {
    static const struct {
        const char* name;
        double limit;
        bool forPhone;
        bool forOther;
    } classes[] = {
        {"m", 1.25, false, true}, {"h", 1.75, true, true},    {"xh", 2.5, true, true},
        {"xxh", 3.5, true, false}, {"xxxh", 4.5, true, false},
    };
    for (const auto& c : classes)
        if (c.limit > dp && (phone ? c.forPhone : c.forOther))
            return c.name;
    return "h";
}

QString QuandrelData::decideImageDir() const { return QStringLiteral("qrc:images/") + "iOS_parts/Parts_iPad/"; }

double QuandrelData::decideSP() const {
    return dpValue * static_cast<double>(QuandrelSystemFontWrapper().getSPScale());
}

QString QuandrelData::fontFamily() const {
    if (!fontDetected)
        detectFont();
    return family;
}

int QuandrelData::measuredWidth() const {
    if (!fontDetected)
        detectFont();
    return measured;
}

void QuandrelData::detectFont() const {
    // Set before the early return, so detection runs once even if it finds nothing; the first
    // request should come after the QGuiApplication exists.
    fontDetected = true;
    family.clear();
    measured = 0;
    // Fonts exist only in a GUI application; without one nothing is measured.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QFontDatabase().families().contains("Helvetica Neue", Qt::CaseSensitive))
        family = "Helvetica Neue";
    if (family.isEmpty())
        family = QFont().family();
    QFont font(family);
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    measured = QFontMetrics(font).horizontalAdvance(strings.getMessage(22));
}

QuandrelAlertDialogWrapper* QuandrelAlertDialogWrapper::s_current = nullptr;

QuandrelAlertDialogWrapper::QuandrelAlertDialogWrapper(QObject* parent) : QObject(parent) { s_current = this; }

// No pointer to a freed wrapper is left behind.
QuandrelAlertDialogWrapper::~QuandrelAlertDialogWrapper() {
    // If a newer wrapper has taken over the pointer, destroying an older one must not clear it.
    if (s_current == this)
        s_current = nullptr;
}

int QuandrelAlertDialogWrapper::dialog(QString, QString, int) { return 0; }

// Translates dialog numbers to QMessageBox values, for example 6 to Yes; 0 stays 0 and an unknown
// number gives -1.
int QuandrelAlertDialogWrapper::changeStandardButtonID(int result) {
    switch (result) {
    case 0: return 0;
    case 1: return QMessageBox::Ok;
    case 2: return QMessageBox::Cancel;
    case 3: return QMessageBox::Abort;
    case 4: return QMessageBox::Retry;
    case 5: return QMessageBox::Ignore;
    case 6: return QMessageBox::Yes;
    case 7: return QMessageBox::No;
    default: return -1;
    }
}
