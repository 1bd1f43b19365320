// The "Function" dialog in which the user types the texts of one graph
// object: a function y = f(x), a polar graph or a parametric curve, with an
// optional chooser of the kind. The dialog works on its own object; the
// caller's is never changed. At OK every window's text is taken, accepted
// with EXE or not. The CAS angle mode follows the geometry graph format
// while the dialog runs and is put back after it.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "apps/shared/equation/PositioningWindow.h"

class ggraph;
class QDEquationLineControl;

// The scrolling window of the dialog's line, whose controls check
// themselves before OK.
class ValidatingPositioningWindow : public PositioningWindow, public QDValidatingThing {
public:
    explicit ValidatingPositioningWindow(const KitRect& rect);
    ~ValidatingPositioningWindow() override;
};

class GeoGraphDialog : public QDAutoFitDialog {
public:
    static constexpr unsigned short kChooserId = 1;

    GeoGraphDialog(int kind, bool chooser);
    GeoGraphDialog(ggraph* object, bool chooser);
    ~GeoGraphDialog() override;

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;

    void InitWindow(bool chooser);
    void ChangeType(int kind);
    void UpdateWindow();
    // Every window's text into the object.
    void UpdateGObject();
    // The object, handed to the caller.
    ggraph* ReleaseGObject();
    void TakeGObject(ggraph* object);
    ggraph* CopyGObject(ggraph* object);

    static int GetIndexFromType(int kind);
    static int GetTypeFromIndex(int index);

    QDEquationLineControl* line = nullptr;
    KitComboBox* chooser = nullptr;
    ggraph* object = nullptr;
    ValidatingPositioningWindow* lineWindow = nullptr;

private:
    QDEquationLineControl* BuildLine();
    void Replace(ggraph* fresh);
};

// Runs the dialog for a new object of the kind, or on a copy of object;
// the finished object (the caller's) after OK, null after Cancel.
ggraph* OnGeoGraphDialog(int kind, bool chooser);
ggraph* OnGeoGraphDialog(ggraph* object, bool chooser);
