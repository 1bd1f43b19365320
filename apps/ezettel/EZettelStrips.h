// The strips of the applications that live in worksheets: each answers its
// module type and builds its application's window on the strip's data. A
// main-memory strip's window works on the strip's own variable of "@REV2"
// (or on the "system" folder, which the worksheet window loaded from the
// strip's snapshot before opening it); the geometry strip's window works on
// its document.
#pragma once

#include "apps/ezettel/EZettelContainer.h"

// Builds its window after loading the strip's data into main memory, on
// the reference's folder and item.
class EZettelReferenceContainer : public EZettelMCSContainer {
public:
    using EZettelMCSContainer::EZettelMCSContainer;
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;

protected:
    // The window on folder/item (empty texts when a name is missing).
    virtual QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) = 0;
};

// Builds its window on a snapshot of "system" that the worksheet loaded.
class EZettelSystemContainer : public EZettelMCSContainer {
public:
    EZettelSystemContainer(KitBitmap* icon, unsigned char moduleType, unsigned short click = 0)
        : EZettelMCSContainer(icon), module(moduleType), click(click) {}
    unsigned char ModuleType() const override { return module; }
    unsigned short ModuleClickID() const override { return click; }
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;

private:
    unsigned char module;
    unsigned short click;
};

class RunCasContainer : public EZettelReferenceContainer {
public:
    // Names the item Main keeps its history in while the strip is open.
    static constexpr const char* kRunCasItem = "@RUNCAS";
    RunCasContainer();
    unsigned char ModuleType() const override { return 203; }
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};

class Graph2DContainer : public EZettelSystemContainer {
public:
    Graph2DContainer();
};
class Graph3DContainer : public EZettelSystemContainer {
public:
    Graph3DContainer();
};
class Edit2DContainer : public EZettelSystemContainer {
public:
    Edit2DContainer();
};
class Edit3DContainer : public EZettelSystemContainer {
public:
    Edit3DContainer();
};
class SequenceContainer : public EZettelSystemContainer {
public:
    SequenceContainer();
};
class ConicsContainer : public EZettelSystemContainer {
public:
    ConicsContainer();
};
class ListEditContainer : public EZettelSystemContainer {
public:
    ListEditContainer();
};
class NumSolveContainer : public EZettelSystemContainer {
public:
    NumSolveContainer();
};
class StatGraphContainer : public EZettelSystemContainer {
public:
    StatGraphContainer();
};
class ConicsGraphContainer : public EZettelSystemContainer {
public:
    ConicsGraphContainer();
};

class GeometryContainer : public EZettelContainer {
public:
    GeometryContainer();
    unsigned char ModuleType() const override { return 206; }
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;
};

// Built on an application document kept whole from an older worksheet, or
// on the strip's variable.
class EZettelWrapperContainer : public EZettelMCSContainer {
public:
    EZettelWrapperContainer(KitBitmap* icon, unsigned char moduleType)
        : EZettelMCSContainer(icon), module(moduleType) {}
    unsigned char ModuleType() const override { return module; }
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;

private:
    unsigned char module;
};

class SpreadSheetContainer : public EZettelWrapperContainer {
public:
    SpreadSheetContainer();
};
class VFieldEditorContainer : public EZettelWrapperContainer {
public:
    VFieldEditorContainer();
};
class VFieldContainer : public EZettelWrapperContainer {
public:
    VFieldContainer();
};
class PictPlotContainer : public EZettelWrapperContainer {
public:
    PictPlotContainer();
};

class VerifyContainer : public EZettelReferenceContainer {
public:
    VerifyContainer();
    unsigned char ModuleType() const override { return 230; }

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};

class ProbabilityContainer : public EZettelReferenceContainer {
public:
    ProbabilityContainer();
    unsigned char ModuleType() const override { return 231; }

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};

class FinancialContainer : public EZettelReferenceContainer {
public:
    FinancialContainer();
    unsigned char ModuleType() const override { return 236; }

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};

class Note2DEditorContainer : public EZettelReferenceContainer {
public:
    Note2DEditorContainer();
    unsigned char ModuleType() const override { return 237; }

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};
