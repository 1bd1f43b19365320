// A strip of an interactive document that shows another application's
// window. The strip names its data by a main-memory folder and variable;
// each kind of strip answers its module type and builds its window.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitRect.h"

class QDMainFrame;
class QDModuleWindow;

class EZettelContainer {
public:
    EZettelContainer(QDMainFrame* frame, const char* folder, const char* name);
    virtual ~EZettelContainer() = default;
    EZettelContainer(const EZettelContainer&) = delete;
    EZettelContainer& operator=(const EZettelContainer&) = delete;

    virtual unsigned char ModuleType() const = 0;
    // Whether the strip's document lives in main memory.
    virtual bool IsMCSDocument() const { return false; }
    virtual QDModuleWindow* CreateModuleWindow(const KitRect& rect) = 0;

    // The container of a strip's module type; null for a type without one.
    // The bitmap editor's strips (232) are made only by a caller that builds
    // their container itself.
    static EZettelContainer* Factory(int moduleType, QDMainFrame* frame, const char* folder, const char* name);

    QDMainFrame* frame = nullptr;
    QDString folder;
    QDString name;
};
