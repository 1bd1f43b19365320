// The Function tab: the application's base window. It owns the document
// and the notebook, whose first page is the entry window of f(x), the
// predicted and the regression function; the status bar shows the angle
// unit and the real or complex mode.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class IADiffCalcDocument;
class IADiffCalcEquationWindow;
class IADiffCalcNoteBook;

class IADiffCalcEquationModule : public QDModuleWindow {
public:
    IADiffCalcEquationModule(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* document,
                             QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void UpdateSetup();
    IADiffCalcEquationWindow* EquationWindow() const { return page; }

    IADiffCalcNoteBook* notebook = nullptr;
    IADiffCalcDocument* diffCalcDocument = nullptr;

private:
    IADiffCalcEquationWindow* page = nullptr;
};
