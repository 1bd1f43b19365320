// The fundamental constants of the physics add-in (module type 250): a
// contents page and five pages of constants, one per group; each row shows
// a symbol, "=" and the value. The current row can be stored into a
// variable or shown in full.
#pragma once

#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitWindow;

// A row text that hands the keys to its window, so that the arrow keys
// work from any row.
class QuarkelString : public KitString {
public:
    QuarkelString(const KitRect& rect, const char* text, unsigned short id, unsigned short style);
    unsigned short Message(const KitMessage& m) override;
};

class QuarkelConstantModuleWindow : public QDModuleWindow {
public:
    static constexpr int kPages = 6;

    QuarkelConstantModuleWindow(KitRect rect, QDMainFrame* frame);
    ~QuarkelConstantModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Shows page 0-5; on a constants page with focus, its first row takes
    // the focus (and becomes current).
    void SelectPage(int page, bool focusFirst);
    int Page() const { return page; }
    // The current constant, -1 for none.
    short Current() const { return current; }
    // The value field of a constant on the shown page, or null.
    KitThing* ValueField(int index) const;

private:
    void BuildPage();
    void Focus(int index);
    void Store();
    void Detail();

    short rotating = 0;
    KitWindow* pageWindow = nullptr;
    int page = 0;
    short current = -1;
};
