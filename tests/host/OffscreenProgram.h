// The whole program as main runs it, offscreen: the real application object,
// the real calculator thread and the pages from the resources, on the fixed
// page (it shows the screen at once, at its own size).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickWindow>

#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace host_test {

class OffscreenProgram : public ::testing::Test {
protected:
    void SetUp() override {
        resetShellState();
        // An item left to open by an earlier test would become the next
        // application's start path (Main takes its history name from it).
        KitAppSetInitPath(nullptr, nullptr);
        QuandrelSettings::Initialize();
        useHomeFolder();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = 0;
        ChooseApplication(0);
    }
    void TearDown() override {
        shell.ShutDown();
        InstallCalculatorPort(nullptr);
        SetQuandrelRunning(1);
    }

    static QmlInvoker* invoker() { return Singleton<QmlInvoker>::Instance(); }
    static int frames() { return invoker()->FrameCounter(); }
    static QImage lcd() { return invoker()->LcdImage(); }

    QQuickWindow* page() {
        QObject* loader = shell.Root()->findChild<QObject*>("pageLoader");
        return loader ? qobject_cast<QQuickWindow*>(loader->property("item").value<QObject*>()) : nullptr;
    }

    // Presses and releases at a scene point of the page, once the
    // calculator waits for input; should its clock wake it meanwhile, the
    // press and release wait their turn.
    void click(QQuickWindow* w, QPointF p) {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    QuandrelShell shell;
};

} // namespace host_test
