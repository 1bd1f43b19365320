// The element list of the physics add-in: all 118 elements, sorted by
// atomic number, symbol, name or weight; OK hands the chosen element back.
#pragma once

#include "mathedit/windows/QDDialog.h"

class QDFileWindow;

class QuarkelSearchDialog : public QDDialog {
public:
    explicit QuarkelSearchDialog(short element);

    unsigned short Message(const KitMessage& m) override;

    // Fills the list in the order of a sort command (3017 name, 3018
    // number, 3019 symbol, 3020 weight; another id sorts by number) and
    // selects the chosen element.
    void MakeSearchList(short sortId);
    // The line of an element: "026  Fe    Iron  55.845".
    static void LineText(int element, char* out, int size);

    short Chosen() const { return chosen; }
    short SortId() const { return sortId; }
    QDFileWindow* List() const { return list; }
    // The element of the selected line, 0 for none.
    short SelectedElement() const;

private:
    // Scrolls the chosen element's line into view.
    void ShowChosen();

    QDFileWindow* list = nullptr;
    short chosen;
    short sortId = 3018;
};
