// The letter keys shown in the application toolbar while a cell is being
// edited: ":" and "$" for references, then the letters in pages (a double
// quote, A to Z and "=") that arrow keys turn. Every key types into the
// focused text field.
#pragma once

#include "toolkit/widgets/QDTabbedWindow.h"

class KitTextButton;
class QDKeyGrid;

class QDAlphaToolbarPane : public QDTabbedPanel {
public:
    static constexpr unsigned short kArrowId = 3000;
    static constexpr int kKeyWidth = 29;
    // The characters paged through.
    static constexpr const char* kLetters = "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ=";
    static constexpr int kLetterCount = 28;

    QDAlphaToolbarPane(const KitRect& rect, unsigned short id);
    unsigned short Message(const KitMessage& m) override;
    // The letter grid shows the current page; the arrows follow it.
    void UpdateGrid();

    // Letters per page for a screen width: what is left beside the arrows
    // and the ":$" keys, at least one, so narrow windows still page.
    static int LettersPerPage(int screenWidth);
    static int PageCount(int screenWidth);

    KitTextButton* leftKey = nullptr;
    KitTextButton* rightKey = nullptr;
    QDKeyGrid* letterGrid = nullptr;
    short page = 0;
    short pageCount = 1;
    short perPage = 1;
};

// The toolbar that swaps its tool panes for the letter pane during an edit.
class QDAlphaToolbar : public QDResizableTabbedWindow {
public:
    explicit QDAlphaToolbar(KitRect rect);
    ~QDAlphaToolbar() override;
    unsigned short Message(const KitMessage& m) override;
    void ActivateAlpha();
    void DisableAlpha();
    bool AlphaShown() const { return savedPane != -1; }

    QDAlphaToolbarPane* alphaPane = nullptr;  // owned
    short savedPane = -1;
    KitRect savedClient;

private:
    // The letter pane out, the tab button and the tool pane shown before
    // back in; nothing drawn.
    void RestorePanes();
};
