// The "View Window" dialog of the differential-equation graph: the page
// "Window" (x and y ranges, field style, field steps) and the page
// "Solutions" (direction, independent variable with its start and range,
// the variables on the axes). It edits a copy of the graph's settings and
// gives them back only after OK; the rows of the second page follow the
// choices made on it.
#pragma once

#include "apps/diffeq/VFieldWindowSettings.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "toolkit/widgets/KitNotebook.h"

class KitTextButton;

class QDOBCDEdit;
class QDIntEdit;
class VFieldDocument;
class VFieldGraph;

// A notebook whose pages' controls check themselves (message 53 with the
// control's id); the first failure shows its page, takes the focus and,
// unless it reported itself (134), is shown as an error.
class QDValidateNotebook : public KitNotebook {
public:
    QDValidateNotebook(const KitRect& rect, unsigned short style, unsigned char pages, unsigned char tabExtra);

    unsigned short Message(const KitMessage& m) override;
    unsigned short ValidateItems(KitThing* container);
    unsigned short ValidateThing(KitThing* thing);
    unsigned short ValidateControl(unsigned short id, KitThing* thing);
};

class VFieldWindowDialog : public QDAutoFitDialog {
public:
    enum : unsigned short {
        IdXMin = 21, IdXMax, IdYMin, IdYMax, IdField, IdSteps, IdT0, IdTMin, IdTMax,
        IdDirection = 6, IdIndependent = 7, IdXAxis = 11, IdYAxis = 12, IdDefault = 1034,
    };
    // Field choices in their list order.
    enum : int { FieldLine = 1, FieldArrows = 2, FieldNone = 3 };

    VFieldWindowDialog(VFieldGraph* graph, int tab);

    unsigned short Message(const KitMessage& m) override;

    void CopyFromGraph(VFieldGraph* graph);
    void CopyFromSettings();
    void CopyToSettings();
    void CopyToGraph(VFieldGraph* graph);
    KitThing* GetDefaultTabFocus();
    // 0 when valid, else the number of the message shown (or the first
    // control's failure).
    unsigned short ValidateItems() override;
    void SetDefaults();

    VFieldWindowSettings settings;
    VFieldGraph* graph = nullptr;
    unsigned char tab = 0;
    QDValidateNotebook* notebook = nullptr;
    QDPositioningWindow* pages[2] = {};
    QDOBCDEdit* xMin = nullptr;
    QDOBCDEdit* xMax = nullptr;
    QDOBCDEdit* yMin = nullptr;
    QDOBCDEdit* yMax = nullptr;
    KitComboBox* field = nullptr;
    QDIntEdit* steps = nullptr;
    KitComboBox* direction = nullptr;
    KitThing* independent = nullptr;
    QDOBCDEdit* t0 = nullptr;
    QDOBCDEdit* tMin = nullptr;
    QDOBCDEdit* tMax = nullptr;
    KitThing* xAxis = nullptr;
    KitThing* yAxis = nullptr;

private:
    // Reads the pages back and builds them again, on the same page.
    void Rebuild();
    // Sizes the notebook and the dialog to the taller page and puts the
    // buttons under them.
    void FitToPages();

    KitTextButton* buttons[3] = {};
};

// Runs the dialog on the document's graph from page tab (the page shown
// last is written back); after OK the graph takes the settings and the
// change is announced. True for OK.
bool VFieldViewWindow(VFieldDocument* document, int& tab);
