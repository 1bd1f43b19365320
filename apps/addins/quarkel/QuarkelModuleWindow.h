// The periodic table of the physics add-in (module type 248): the table
// with a cursor on the current element, an information line (number,
// symbol, weight), an optional outline around one series, three layouts
// (normal, sideways, large) and navigation by pen, arrow keys and the
// search list. A detail window beside it follows its element.
#pragma once

#include <string>

#include "toolkit/widgets/QDModuleWindow.h"

class KitPrompt;
class QDDropDownButton;
class QDMultiButton;

class QuarkelModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned short kNoSeries = 3000;
    static constexpr unsigned short kBackground = 0xF79E;
    static constexpr unsigned short kCursorColour = 0x565F;
    static constexpr unsigned short kOutlineColour = 0x6C9F;
    static constexpr unsigned short kTextColour = 0x5ACB;

    QuarkelModuleWindow(KitRect rect, QDMainFrame* frame);
    ~QuarkelModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // The cursor rectangle of column 0, row 0 in the current layout, and
    // that of the current element.
    KitRect QuarkelCursorRect() const;
    KitRect QuarkelCursorPosition() const;
    // The element under a point, or 0.
    int FindCurrentPosition(KitPoint p) const;
    // The information line ("001  H     1.008") into a 100-byte buffer.
    void SetInformationString(unsigned char* buffer) const;
    // The outline of the current series as up to 3 rectangles of cells
    // (in pixels); their number.
    int GetGroupRect(KitRect* rects) const;
    // Normalises the element and passes it on to the detail window beside.
    void UpdateInformation();
    // Shows the element detail beside the table.
    void OnDetailModule(bool keepFocus);

    void SetElement(int n) { element = static_cast<short>(n); }
    short Element() const { return element; }
    bool Large() const { return large != 0; }
    unsigned short Series() const { return series; }
    const std::string& MassText() const { return massText; }
    const std::string& RawMass() const { return rawMass; }

private:
    struct Geometry {
        short pitchX, pitchY, gap;
        KitRect cell;        // column 0, row 0, relative to the window's corner
        short infoX, infoY;  // relative to the picture's origin
        short width, height; // of the picture
        short cornerW, cornerH;
    };
    Geometry Layout() const;
    // The scroll offsets, read off the dummies that carry the scroll range.
    short ScrollX() const;
    short ScrollY() const;
    KitPoint Origin() const;
    KitRect CellRect(int column, int row) const;
    void SetLarge(bool on);
    void SetSeries(unsigned short id);
    void Refresh();
    void DrawTable();
    void DrawCells(const Geometry& g);
    void DrawStrips(const Geometry& g);
    void DrawOutline();
    void DrawLegend(const Geometry& g);
    void Store();
    void Search();

    short large = 0;
    short rotating = 0;
    unsigned short series = kNoSeries;
    short sideDummyAdded = 0;
    QDMultiButton* sizeButton = nullptr;
    std::string massText;
    std::string rawMass;
    KitPrompt* sideDummy = nullptr;
    KitPrompt* largeDummy = nullptr;
    QDDropDownButton* seriesButton = nullptr;
    short element = 1;
};
