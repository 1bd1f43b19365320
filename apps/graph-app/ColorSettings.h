// Colour and line-style choices: the value types that carry a colour and a
// line style, the swatch bitmaps the dialogs show, the colour picker (eight
// fixed colours, Auto and Clear) and the line-style picker (five styles).
// Callers can grey out choices that make no sense where they are used.
#pragma once

#include <cstdint>
#include <vector>

#include "core/KitBitmap.h"
#include "mathedit/windows/QDDialog.h"

class KitRadioButton;

// Colour kinds.
enum COLORTYPE : int { ColorFixed = 0, ColorAuto = 1, ColorClear = 2, ColorMix = 3 };

struct ColorType {
    int kind = 0;
    unsigned short value = 0;  // 16-bit 5-6-5 for a fixed colour
    void Set(int k, unsigned short v) {
        kind = k;
        value = v;
    }
};

// Line styles.
enum LINESTYLE : int { LineNormal = 0, LineThick = 1, LineBroken = 2, LineDot = 5, LineThin = 6, LineMix = 7 };

struct ColorTableEntry {
    int kind;
    unsigned short value;
    int message;
};
// Index 0-10: Black, Blue, Red, Magenta, Green, Cyan, Yellow, White, Auto,
// Clear, Mix. Null outside.
const ColorTableEntry* ColorTableAt(int index);
// The index of a colour in the table, -1 when it is not there (a fixed
// colour outside the eight, or another kind with a value).
int ColorTableIndex(const ColorType& c);

// Owns one bitmap and the pixels behind it.
class KitBitmapData {
public:
    // 1 and a swatch of the colour (small: 24 x 20, else 70 x 20) when the
    // colour is in the table, message (when given) its name; else 0.
    int ColorBox(KitBitmap* out, const ColorType& c, int small, int* message);
    // A 70 x 24 sample of a line style (0, 1, 2, 5, 6); 0 for another.
    int LineBox(KitBitmap* out, int style);

    KitBitmap bitmap;

private:
    std::vector<unsigned short> pixels;
};

// The colour picker: OK writes the selected entry into the caller's colour;
// with nothing selected OK does nothing. Cancel leaves it.
class QDColorSetting : public QDDialog {
public:
    static constexpr int Entries = 10;
    static constexpr int FirstId = 3301;

    explicit QDColorSetting(ColorType* colour);

    unsigned short Message(const KitMessage& m) override;
    // The dialog, then each entry's small swatch at the right of its column.
    void Draw() override;
    KitRect SwatchRect(int i) const;
    // Ids 3301-3310, ending with -1; others are skipped. Replaces the list.
    virtual void Disable(int id, ...);
    virtual void Disable(const int* ids);
    virtual int GetDisableCount() const { return static_cast<int>(disabled.size()); }
    virtual int GetDisable(int i) const;

    // 1 and the entry's kind and value for ids 3301-3310.
    static int SearchID(int id, ColorType* out);
    KitRadioButton* Entry(int i) const { return i >= 0 && i < Entries ? buttons[i] : nullptr; }

private:
    ColorType* colour;
    KitRadioButton* buttons[Entries] = {};
    std::vector<int> disabled;
    KitBitmapData swatches[Entries];
};

// The line-style picker: OK writes the selected style.
class GraphPlotTypeEx : public QDDialog {
public:
    static constexpr int Entries = 5;
    static constexpr int FirstId = 3351;

    explicit GraphPlotTypeEx(LINESTYLE* style);

    unsigned short Message(const KitMessage& m) override;
    // The dialog, then the five line samples at the right.
    void Draw() override;
    KitRect SampleRect(int i) const;
    // Line-style values 0, 1, 2, 5, 6, ending with -1; replaces the list.
    virtual void Disable(int style, ...);
    virtual void Disable(const int* styles);
    virtual int GetDisableCount() const { return static_cast<int>(disabled.size()); }
    virtual int GetDisable(int i) const;

    struct LineEntry {
        int style;
        int message;
    };
    // 1 and choice index's style and label message for index 0-4.
    static int LineTable(int index, LineEntry* tbl);
    static int SearchStyle(int style, int* id);
    static int SearchID(int id, int* style);
    KitRadioButton* Entry(int i) const { return i >= 0 && i < Entries ? buttons[i] : nullptr; }

private:
    LINESTYLE* style;
    KitRadioButton* buttons[Entries] = {};
    std::vector<int> disabled;
    KitBitmapData samples[Entries];
};

class KitPrompt;

// Character colour (0), line style (1), line colour (2), area colour (3).
enum STYLESETTING : int { StyleCharColor = 0, StyleLine = 1, StyleLineColor = 2, StyleAreaColor = 3 };

struct StyleSetting {
    ColorType character;
    int lineStyle = 0;
    ColorType line;
    ColorType area;
    void Set(int setting, int kind, unsigned short value);
    void Set(int setting, int style);
};

// A disable list for one row's picker; always ends with -1 when not empty.
class QDStyleSetting_Disable {
public:
    void Clear() { ids.clear(); }
    void Add(int id);
    void Disable(const int* list);
    int Count() const { return ids.empty() ? 0 : static_cast<int>(ids.size()) - 1; }
    const int* GetDisableList() const { return ids.empty() ? nullptr : ids.data(); }

private:
    std::vector<int> ids;
};

// The style dialog: four rows, each opening the colour or line-style
// picker on a working copy; OK writes the copy back. Greyed rows do not
// open.
class QDStyleSetting : public QDDialog {
public:
    static constexpr int Rows = 4;

    explicit QDStyleSetting(StyleSetting* setting);

    unsigned short Message(const KitMessage& m) override;
    // The dialog, then each row's colour swatch or line sample.
    void Draw() override;
    // Rows 0-3 ending with -1; others are ignored.
    void Disable(const int* rows);
    void DisableSubDialog(int row, const int* ids);
    bool Greyed(int row) const { return row >= 0 && row < Rows && greyed[row]; }
    KitRect GetBitmapArea(int row) const;
    // Draws the row's picture again (after a pick).
    void ShowPicture(int row);
    const StyleSetting& Working() const { return working; }
    struct StyleEntry {
        int setting;
        int message;
    };
    // 1 and row index's setting and label message for index 0-3.
    static int StyleTable(int index, StyleEntry* tbl);
    // 1 and the prompt id of a row 0-3 (3401-3404).
    static int SearchSetting(int row, int* id);
    // The sample of a line style (Thin's for Mix), made in row 1's
    // bitmap; null for a style that has none.
    const KitBitmap* GetLineBitmap(int style);
    // Opens row's picker (as a pen release on the row does); its result.
    int OpenRow(int row);
    // The ids greyed in row's picker (row 0's for a row outside 1-3), null
    // when none.
    const int* GetDisablePointer(int row) const;
    // Run a picker on the value with the ids (or styles) of list greyed;
    // the picker's answer (1002 when confirmed).
    static unsigned short ColorSettingExecute(const int* list, ColorType* colour);
    static unsigned short LineSettingExecute(const int* list, LINESTYLE* style);

private:
    StyleSetting* setting;
    StyleSetting working;
    KitPrompt* prompts[Rows] = {};
    bool greyed[Rows] = {};
    QDStyleSetting_Disable lists[Rows];
    KitBitmapData pictures[Rows];
};

// The style dialog for a graph line: its line style and one of the seven
// line colours (rows Character Color and Area Color greyed, no White, Auto
// or Clear). 1002 with the choices set, else 1003.
int RunGraphLineStyle(uint16_t colour, unsigned char lineType, uint16_t* chosenColour, unsigned char* chosenType);
