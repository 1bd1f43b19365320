// The cell viewer (module type 229): a window beside the spreadsheet that
// shows the cursor cell's value and formula as 2D math. It follows the
// sheet's cursor and the sheet's changes; the Cell Viewer command closes
// it.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"
#include "toolkit/widgets/QDModuleWindow.h"

class QDSpreadSheetDocument;
class SpreadSheetEditWindow;
class SpreadSheetWindow;

class SpreadSheetEditModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 229;

    // owner: the spreadsheet window whose grid the viewer follows.
    SpreadSheetEditModuleWindow(KitRect rect, QDModuleWindow* owner, QDSpreadSheetDocument* doc, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnDataChanged() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    SpreadSheetEditWindow* Content() const { return content; }
    // The cell shown.
    QDCellReference Cell() const { return cell; }

private:
    // The grid of the spreadsheet window that opened the viewer (its owner,
    // which the viewer's handle keeps).
    SpreadSheetWindow* Grid() const;
    void Load(QDSpreadSheetDocument* doc, QDCellReference shown);

    SpreadSheetEditWindow* content = nullptr;
    QDCellReference cell{0, 0};
};
