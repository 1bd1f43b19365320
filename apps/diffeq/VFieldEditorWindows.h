// The three pages of the differential-equation editor: the equations (tab
// 0, over the application's document itself), the initial conditions (tab
// 1) and the graph objects (tab 2), each with its toolbar and menu.
#pragma once

#include "apps/diffeq/QDEquationEditorWindow.h"

class VFieldDocument;

class VFieldEditorWindow : public QDEquationEditorWindow {
public:
    // The slope field and the phase plane have a set number of equations
    // (fixed); the n-th order system lets lines be added and deleted.
    VFieldEditorWindow(const KitRect& rect, QDModuleWindow* parent, VFieldDocument* document, QDMainFrame* frame,
                       bool fixed);
    // Opens the stored document by itself: (folder, name), or "VFSave" of
    // "system" when either is missing; header as the document's flag.
    VFieldEditorWindow(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name, bool header);
    ~VFieldEditorWindow() override;

    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
};

class VFieldICEditorWindow : public QDEquationEditorWindow {
public:
    VFieldICEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDEquationDocument* document,
                         QDMainFrame* frame);
    ~VFieldICEditorWindow() override;

    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
};

class GGraphEditorWindow : public QDEquationEditorWindow {
public:
    GGraphEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDEquationDocument* document,
                       QDMainFrame* frame);
    ~GGraphEditorWindow() override;

    // The Type menu names graph-object kinds: "f(x)" 17, "Parametric" 20.
    unsigned short Message(const KitMessage& m) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
};
