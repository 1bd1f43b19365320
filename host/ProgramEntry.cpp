#include "host/ProgramEntry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QTranslator>
#include <QUrl>

#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHelp.h"
#include "host/SingleApplication.h"
#include "host/Singleton.h"

QString QdChooseUiLanguage(const QStringList& uiLanguages) {
    static const QStringList known = {"es", "en", "de", "fi", "fr"};
    for (QString entry : uiLanguages) {
        entry = entry.section('_', 0, 0).section('-', 0, 0);
        if (known.contains(entry)) return entry;
    }
    return "en";
}

void QdSetShellContext(QQmlContext* context, Quandrel* application, QObject* dataObject) {
    auto* data = qobject_cast<QuandrelData*>(dataObject);
    context->setContextProperty("qObjApp", application);
    context->setContextProperty("qObjData", dataObject);
    context->setContextProperty("workDir", QUrl::fromLocalFile(QCoreApplication::applicationDirPath()));
    context->setContextProperty("dp", data ? data->dp() : 1.0);
    context->setContextProperty("ImageDir", data ? data->imageDir() : QString());
    context->setContextProperty("isPhone", data ? data->isPhone() : false);
    context->setContextProperty("sp", data ? data->sp() : 1.0);
}

void QdChooseSceneGraph() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

int QuandrelMain(int argc, char** argv) {
    QdChooseSceneGraph();
    auto* app = new SingleApplication(argc, argv, "Quandrel");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (app->isRunning()) {
        app->sendMessage(app->lastMessage());
        delete app;
        return 0;
    }

    auto* translator = new QTranslator;
    translator->load(":/language/language_" + QdChooseUiLanguage(QLocale::system().uiLanguages()));
    QCoreApplication::installTranslator(translator);

    auto* engine = new QQmlApplicationEngine;
    auto* application = new Quandrel;  // owned by the engine as its image provider
    QObject::connect(application, &Quandrel::finished, app, &QCoreApplication::quit);
    QObject::connect(app, &SingleApplication::messageAvailable, application, &Quandrel::onOtherInstance);
    application->Initialize();
    engine->addImageProvider("qObjApp", application);
    auto* data = new QuandrelData;
    QdSetShellContext(engine->rootContext(), application, data);

    auto* component = new QQmlComponent(engine, QUrl("qrc:/main.qml"));
    QObject* root = component->create();
    if (!root) qWarning("%s", qPrintable(component->errorString()));
    Singleton<QmlInvoker>::Instance()->SetRoot(root);

    const int exitCode = app->exec();

    Singleton<QuandrelFile>::Instance()->OnAppExit();
    Singleton<QuandrelHelp>::Instance()->OnAppExit();
    CalculatorPort& port = TheCalculatorPort();
    for (int i = 0; i < 30 && !port.IsCalculatorFinished(); ++i) QThread::msleep(100);
    port.FinishCalculator();

    Singleton<QmlInvoker>::Instance()->SetRoot(nullptr);
    delete root;
    delete component;
    delete engine;  // deletes the application object too
    delete data;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QdDestroySingletons();
    delete app;
    return exitCode;
}
