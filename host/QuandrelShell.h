// The program's window and the calculator behind it, from start-up to the
// orderly shut-down, in the order main runs them.
#pragma once

#include <memory>
#include <vector>

#include "host/StartUpFonts.h"

class LoaderHeapInterceptor;
class QObject;
class QQmlApplicationEngine;
class QQmlComponent;
class Quandrel;
class QuandrelData;

class QuandrelShell {
public:
    QuandrelShell();
    // Destroys what is left of the window; call ShutDown first.
    ~QuandrelShell();
    QuandrelShell(const QuandrelShell&) = delete;
    QuandrelShell& operator=(const QuandrelShell&) = delete;

    // Plugs the calculator thread into the shell, makes the application
    // object (its finished() quits the application), starts the calculator,
    // publishes the images and the context to the pages and loads the main
    // page. False when the page could not be made; the calculator runs then
    // all the same, and ShutDown stops it. False too when a termination
    // signal came meanwhile: the calculator runs only when it came after
    // the calculator's start, and ShutDown stops it then.
    bool Start();

    // Stops the calculator in order: a paused calculation is released, the
    // calculator powers off and makes its final save, its thread ends, the
    // window settings are saved; then the page and the engine go. True when
    // the calculator thread has ended; false when it is still running, and
    // the objects it uses must then outlive it.
    bool ShutDown();

    Quandrel* Application() const { return application; }
    QObject* Root() const { return root; }

private:
    void dropPreloads();

    QQmlApplicationEngine* engine = nullptr;
    std::unique_ptr<LoaderHeapInterceptor> loaderHeap;  // goes after the engine
    Quandrel* application = nullptr;  // owned by the engine, its image provider
    QuandrelData* data = nullptr;
    QQmlComponent* component = nullptr;
    // The main page and the page of the saved window mode, loading in the
    // background until the page is made.
    std::vector<QQmlComponent*> preloads;
    StartUpFonts fonts;
    QObject* root = nullptr;
    bool started = false;
};
