// A window with decorations along its edges: a title bar, a menu bar, a
// status bar and one further top strip. Each decoration is a child that the
// window remembers by its type and takes out of the client area, so that
// ordinary children are laid out in what is left.
#pragma once

#include "toolkit/kit/KitWindow.h"

class KitDecoratedWindow : public KitWindow {
public:
    enum : unsigned char { TypeDecoratedWindow = 156 };
    // The thing types kept as decorations.
    enum : unsigned char {
        DecorationTitle = 2,
        DecorationMenuBar = 9,
        DecorationDialogMenuBar = 32,
        DecorationLowMenuBar = 37,
        DecorationStatusBar = 16,
        DecorationTopBar = 28,
    };
    // The key that activates a window's menu bar.
    static constexpr unsigned short MenuKey = 650;

    KitDecoratedWindow(const KitRect& rect, unsigned short style);
    explicit KitDecoratedWindow(unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Add(KitThing* child, int draw) override;
    KitThing* Remove(KitThing* child, int draw) override;
    void InitClient() override;

    KitThing* title = nullptr;
    KitThing* menuBar = nullptr;
    KitThing* statusBar = nullptr;
    KitThing* topBar = nullptr;

protected:
    // The field that keeps a decoration of this type; null for other types.
    KitThing** DecorationField(unsigned char childType);
    // Takes a decoration's height out of the client area (sign 1) or gives
    // it back (sign -1).
    void AdjustClient(const KitThing* child, int sign);
};
