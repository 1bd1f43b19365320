// The format operations of the grid's Format menu, each a format visitor
// that changes a cell only where its value differs (so an unchanged cell
// stays shared with undo records and the clipboard), and the column
// widths set by hand or fitted to the contents.
#pragma once

#include "apps/spreadsheet/QDSpreadSheetVisitor.h"

struct StyleSetting;

class QDSheetBoldVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetBoldVisitor(QDSpreadSheetDocument* doc, bool bold) : QDSpreadSheetFormatVisitor(doc), bold(bold) {
        breakCheck = 1;
    }
    void FormatCell(PSheetCell& cell) override;
    unsigned char bold;
};

// Bit 0 of which sets the character colour, bit 1 the area colour.
class QDSheetColorVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetColorVisitor(QDSpreadSheetDocument* doc, unsigned short charColor, unsigned short areaColor,
                        unsigned char which)
        : QDSpreadSheetFormatVisitor(doc), charColor(charColor), areaColor(areaColor), which(which) {
        breakCheck = 1;
    }
    // The colours of the style dialog's character and area items; an item
    // not chosen by which gives black (character) or none (area).
    QDSheetColorVisitor(QDSpreadSheetDocument* doc, const StyleSetting& setting, unsigned char which);
    void FormatCell(PSheetCell& cell) override;
    unsigned short charColor;
    unsigned short areaColor;
    unsigned char which;
};

class QDSheetJustifyVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetJustifyVisitor(QDSpreadSheetDocument* doc, int justify)
        : QDSpreadSheetFormatVisitor(doc), justify(justify) {
        breakCheck = 1;
    }
    void FormatCell(PSheetCell& cell) override;
    int justify;
};

class QDSheetNumberFormatVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetNumberFormatVisitor(QDSpreadSheetDocument* doc, int displayType, int displayNumber)
        : QDSpreadSheetFormatVisitor(doc), displayType(displayType), displayNumber(displayNumber) {
        breakCheck = 1;
    }
    void FormatCell(PSheetCell& cell) override;
    int displayType;
    int displayNumber;
};

class QDSheetDecimalVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetDecimalVisitor(QDSpreadSheetDocument* doc, bool decimal) : QDSpreadSheetFormatVisitor(doc), decimal(decimal) {
        breakCheck = 1;
    }
    void FormatCell(PSheetCell& cell) override;
    unsigned char decimal;
};

class QDSheetEvalModeVisitor : public QDSpreadSheetFormatVisitor {
public:
    QDSheetEvalModeVisitor(QDSpreadSheetDocument* doc, bool evalMode)
        : QDSpreadSheetFormatVisitor(doc), evalMode(evalMode) {
        breakCheck = 1;
    }
    void FormatCell(PSheetCell& cell) override;
    unsigned char evalMode;
};

// Column widths live on the column-header entries.
class QDSheetSetWidthVisitor : public QDSpreadSheetFormatVisitor {
public:
    explicit QDSheetSetWidthVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetFormatVisitor(doc) {}
    void FormatCell(PSheetCell& cell) override;
    // Every column of range gets width w (0 changes nothing).
    void SetWidth(const QDCellRange& range, int w);
    // Each column of range (cut to the used extent) as wide as its widest
    // content needs, at least 20; a column without content keeps its width.
    void SetOptimumWidth(QDCellRange range);
    int width = 0;
};
