// The geometry data table's application window (module type 219): the
// table window over its client area, the Edit menu (Move to Front, Select
// All, Paste, Copy, Cut, Clear, Delete) and the clipboard keys.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class GeomTableDocument;
class GeomTableWindow;

class GeomTableModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 219;
    enum : unsigned short {
        MsgCut = 16552,
        MsgCopy = 16568,
        MsgPaste = 16584,
        MsgDelete = 16600,
        MsgSelectAll = 16616,
        MsgClear = 16632,
        MsgMoveToFront = 33640,
        MsgViewWindow = 30616,
    };

    GeomTableModuleWindow(KitRect rect, QDModuleWindow* parent, GeomTableDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // The table window sized to the columns, the scrolling with it.
    void OnDataChanged() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void OnCopy();
    void OnCut();
    void OnPaste();

    GeomTableDocument* Document() const;
    GeomTableWindow* table = nullptr;
};
