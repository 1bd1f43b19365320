#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>

#include "HostTestSupport.h"
#include "host/ProgramEntry.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/StringResource.h"

namespace qml_context_data_test {

// The language code comes from the locale's language alone; only four
// languages have their own, and Finnish is "FIN".
TEST(QmlContextData, LanguageCodes) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"fi_FI", "FIN"}, {"de_AT", "DE"}, {"de_DE", "DE"}, {"fr_CA", "FR"}, {"es_ES", "ES"},
        {"en_GB", "EN"},  {"pt_BR", "EN"}, {"C", "EN"},      {"", "EN"},     {"DE_de", "EN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuandrelData::LanguageCodeOf(c.locale), c.code) << c.locale;
}

// A class is chosen only when its limit is strictly above dp and it suits
// the device; with none left the answer is "h".
TEST(QmlContextData, ResolutionClasses) {
    const struct {
        double dp;
        bool phone;
        const char* name;
    } cases[] = {
        {1.0, false, "m"},  {1.25, false, "h"}, {2.0, false, "xh"}, {2.5, false, "h"}, {9.0, false, "h"},
        {1.0, true, "h"},   {3.0, true, "xxh"}, {4.0, true, "xxxh"}, {4.5, true, "h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuandrelData::ResolutionClass(c.dp, c.phone), c.name) << c.dp << (c.phone ? " phone" : "");
}

// What the pages see: the invokables through the meta-object, and the
// screen values published once beside the object.
TEST(QmlContextData, PublishedValuesAndInvokables) {
    hosttest::App();
    QuandrelData data;
    EXPECT_EQ(data.getResolution(), "m");
    EXPECT_DOUBLE_EQ(data.decideSP(), 1.0);

    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&data, "getMessage", Q_RETURN_ARG(QString, text), Q_ARG(int, 135)));
    EXPECT_EQ(text, StringResource().getMessage(135));
    ASSERT_TRUE(QMetaObject::invokeMethod(&data, "getMessage", Q_RETURN_ARG(QString, text), Q_ARG(int, 72)));
    EXPECT_TRUE(text.isEmpty());
    QString code;
    ASSERT_TRUE(QMetaObject::invokeMethod(&data, "getLanguageCode", Q_RETURN_ARG(QString, code)));
    EXPECT_EQ(code, QuandrelData::LanguageCodeOf(QLocale::system().name()));

    // The width is that of message 22 in the chosen family, bold, 18 pixels.
    QFont font(data.fontFamily());
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    const int width = QFontMetrics(font).horizontalAdvance(StringResource().getMessage(22));
    EXPECT_GT(width, 0);
    int drawer = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(&data, "getDrawerSubmenuTextWidth", Q_RETURN_ARG(int, drawer)));
    EXPECT_EQ(drawer, width);

    QQmlEngine engine;
    QdSetShellContext(engine.rootContext(), nullptr, &data);
    QQmlContext* context = engine.rootContext();
    EXPECT_EQ(context->contextProperty("qObjData").value<QObject*>(), &data);
    EXPECT_EQ(context->contextProperty("dp").toDouble(), 1.0);
    EXPECT_EQ(context->contextProperty("sp").toDouble(), 1.0);
    EXPECT_EQ(context->contextProperty("isPhone").toBool(), false);
    EXPECT_EQ(context->contextProperty("ImageDir").toString(), "qrc:images/iOS_parts/Parts_iPad/");
}

// Dialog results become standard buttons; anything else is -1. The alert
// bridge runs no dialog and remembers the last one made only while it lives.
TEST(QmlContextData, AlertBridge) {
    const struct {
        int result;
        int button;
    } cases[] = {
        {0, 0},
        {1, QMessageBox::Ok},
        {2, QMessageBox::Cancel},
        {3, QMessageBox::Abort},
        {4, QMessageBox::Retry},
        {5, QMessageBox::Ignore},
        {6, QMessageBox::Yes},
        {7, QMessageBox::No},
        {8, -1},
        {-1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuandrelAlertDialogWrapper::changeStandardButtonID(c.result), c.button) << c.result;
    {
        QuandrelAlertDialogWrapper bridge;
        EXPECT_EQ(QuandrelAlertDialogWrapper::Current(), &bridge);
        EXPECT_EQ(bridge.dialog("t", "m", 3), 0);
    }
    EXPECT_EQ(QuandrelAlertDialogWrapper::Current(), nullptr);
}

}  // namespace qml_context_data_test
