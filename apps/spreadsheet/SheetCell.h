// A sheet cell's format: a 32-bit attribute word and two colours. Cells
// with contents are SheetDataCells; the headers and the default cell of a
// sheet hold plain cells for the formats of whole rows and columns.
#pragma once

#include <cstdint>

class QDReadFile;
class QDWriteFile;

class SheetCell {
public:
    // The attribute word, bit by bit.
    static constexpr uint32_t kWidthMask = 0x000000FF;
    static constexpr uint32_t kShareMask = 0x00007F00;  // handles holding the cell
    static constexpr int kShareShift = 8;
    static constexpr uint32_t kEncodedBit = 0x00008000;
    static constexpr int kNumberShift = 16;   // 4 bits
    static constexpr int kStateShift = 20;    // 4 bits
    static constexpr int kTypeShift = 24;     // 2 bits
    static constexpr int kJustifyShift = 26;  // 2 bits
    static constexpr uint32_t kBoldBit = 0x10000000;
    static constexpr uint32_t kDataCellBit = 0x20000000;
    static constexpr uint32_t kDecimalBit = 0x40000000;
    static constexpr uint32_t kEvalModeBit = 0x80000000;
    static constexpr uint32_t kPlainDefaults = 0x43110050;
    static constexpr int kMaxWidth = 160;
    static constexpr int kMaxShares = 127;
    static constexpr uint16_t kWhite = 0xFFFF;
    static constexpr uint16_t kBlack = 0;

    // Evaluation states.
    enum : int {
        StateToVisit = 0,
        StateNothingToDo = 1,
        StateChanged = 2,
        StateEvaluating = 3,
        StateEvaluated = 4,
        StateCircular = 5,
        StateInvalidReference = 6,
    };

    SheetCell() = default;
    // The width from the low 8 bits.
    explicit SheetCell(int width) : flags((kPlainDefaults & ~kWidthMask) | (static_cast<uint32_t>(width) & kWidthMask)) {}
    SheetCell(const SheetCell& other) { *this = other; }
    virtual ~SheetCell() = default;

    // Width, state, bold, justify, eval mode, encoded flag, display number,
    // display type, decimal mode and colours; not the share count and not
    // the data-cell bit.
    SheetCell& operator=(const SheetCell& other);

    // Keeps the width; everything else back to a plain cell's defaults.
    void InitCell();
    // The format of other without width, state or contents.
    void AttributeCellCopy(const SheetCell* other);
    // A plain cell with this cell's word (share count 0, no data-cell bit).
    virtual SheetCell* Clone() const;
    virtual void Write(QDWriteFile& file);
    virtual void Read(QDReadFile& file);

    int GetWidth() const { return static_cast<int>(flags & kWidthMask); }
    // Capped at 160.
    void SetWidth(short width);
    bool GetEncodedString() const { return flags & kEncodedBit; }
    void SetEncodedString(bool on) { SetBit(kEncodedBit, on); }
    int GetDisplayNumber() const { return Field(kNumberShift, 0xF); }
    void SetDisplayNumber(int n) { SetField(kNumberShift, 0xF, n); }
    int GetState() const { return Field(kStateShift, 0xF); }
    void SetState(int s) { SetField(kStateShift, 0xF, s); }
    int GetDisplayType() const { return Field(kTypeShift, 0x3); }
    void SetDisplayType(int t) { SetField(kTypeShift, 0x3, t); }
    int GetJustify() const { return Field(kJustifyShift, 0x3); }
    void SetJustify(short j) { SetField(kJustifyShift, 0x3, j); }
    bool IsBold() const { return flags & kBoldBit; }
    void SetBold(bool on) { SetBit(kBoldBit, on); }
    bool GetDecimalMode() const { return flags & kDecimalBit; }
    void SetDecimalMode(bool on) { SetBit(kDecimalBit, on); }
    bool GetEvalMode() const { return flags & kEvalModeBit; }
    void SetEvalMode(bool on) { SetBit(kEvalModeBit, on); }
    bool IsDataCell() const { return flags & kDataCellBit; }
    int GetShareCount() const { return static_cast<int>((flags & kShareMask) >> kShareShift); }

    unsigned short GetAreaColor() const { return areaColor; }
    void SetAreaColor(unsigned short c) { areaColor = c; }
    unsigned short GetCharColor() const { return charColor; }
    void SetCharColor(unsigned short c) { charColor = c; }

    // The display type and number, with type 3 replaced by the set-up's
    // number format.
    int GetAdjustedDisplayType() const;
    int GetAdjustedDisplayNumber() const;
    // Font role 28 when bold, else 27.
    int GetFontRole() const { return IsBold() ? 28 : 27; }

    uint32_t Flags() const { return flags; }

    static constexpr uint32_t kShareUnit = 1u << kShareShift;

protected:
    friend class PSheetCell;

    int Field(int shift, uint32_t mask) const { return static_cast<int>((flags >> shift) & mask); }
    void SetField(int shift, uint32_t mask, int v) {
        flags = (flags & ~(mask << shift)) | ((static_cast<uint32_t>(v) & mask) << shift);
    }
    void SetBit(uint32_t bit, bool on) { flags = on ? flags | bit : flags & ~bit; }
    // The format fields of the stored flag block.
    void WriteFormat(QDWriteFile& file);
    void ReadFormat(QDReadFile& file);
    void WriteColors(QDWriteFile& file) const;
    void ReadColors(QDReadFile& file);
    // Reading while a picture-plot sheet is open forces its plain format.
    void ApplyPicturePlotFormat();

    uint32_t flags = kPlainDefaults;
    uint16_t areaColor = kWhite;
    uint16_t charColor = kBlack;
};

// The number mode of the number formatter for a display type and number:
// Fix 0, Sci 1, Norm 1 2, Norm 2 3.
int GetModeFromSetupFlags(int type, int number);
int GetAngleFromSetupFlags(int a);
// A picture-plot sheet (module window 244) is open in the main frame.
bool SheetPicturePlotOpen();
