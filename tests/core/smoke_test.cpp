#include <gtest/gtest.h>

#include <QCoreApplication>

// The test programs run headless and link the whole system library.
TEST(Smoke, QtCoreRuns) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    EXPECT_EQ(QCoreApplication::instance(), &app);
}
