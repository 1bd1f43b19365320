// The four-tab notebook (Function, Tangent, Deriv, D Trace) at the top of
// every differential-calculus module except the graph. Its current tab
// mirrors the document's selected tab; leaving a page asks the page whether
// it is complete, and a change of tab goes through the document and
// ChangeModule, which replaces the module that owns this notebook.
#pragma once

#include <cstdint>

#include "toolkit/widgets/KitNotebook.h"

class IADiffCalcBaseWindow;
class IADiffCalcDocument;
class QDMainFrame;
class QDModuleWindow;

class IADiffCalcNoteBook : public KitResizableNotebook {
public:
    static constexpr unsigned short kId = 3302;
    static constexpr unsigned char kTabs = 4;

    IADiffCalcNoteBook(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* document, QDMainFrame* frame,
                       unsigned short id);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override { KitResizableNotebook::Resize(r); }

    int SetTabName(unsigned char index, const char* text);
    void SetTabWindow(unsigned char index, KitThing* window);
    KitThing* GetTabWindow() { return GetTabWindow(currentPage); }
    KitThing* GetTabWindow(unsigned char index) { return GetPageClient(index); }
    unsigned char GetSelectTabNum() const { return currentPage; }
    void LoadTabNum();
    void SaveTabNum();
    unsigned char GetFirstTabNum() const;
    void SetFirstTabNum(unsigned char n);

    // The current page's completeness test; 0 when the tab has no page.
    bool CanTabMove(short* error);
    void ErrFunction(short error);
    int ShowUnmovableTabMessage();
    // Whether the point, in the tab strip, lies on a tab other than the
    // current one.
    bool CheckClickTabChange(KitPoint p) const;

    bool complete = false;
    short errorCode = -1;
    bool tabChange = false;
    unsigned char previousTab = 0;
    unsigned char newTab = 0;

private:
    IADiffCalcBaseWindow* Page();
    // The tab under the point, -1 for none.
    int TabAt(KitPoint p) const;
    // Stores the tab and the strip's first tab and rebuilds the modules;
    // this notebook may be gone afterwards.
    void ChangeTo();
    // Lets the strip scroll; a tab that changed with it is stored.
    void Scroll(const KitMessage& m);
    // The page's message and its marking of the faulty entry.
    void Refuse();

    IADiffCalcDocument* document = nullptr;
};
