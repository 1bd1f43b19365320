/*
 * Keeps a cell's format packed in one 32-bit word beside two colours, and copies, resets, stores
 * and loads it. The copying methods choose by mask which bits they take; none carries over the
 * share count or the data-cell bit, which belong to the object and not its format. A loaded cell
 * comes back marked as changed.
 */
#include "apps/spreadsheet/SheetCell.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace sheetcellformat {

constexpr unsigned char kPicturePlotSheet = 244;
// Records up to this object version store half the width.
constexpr short kHalfWidthVersion = 11;
constexpr short kColorVersion = 10;
constexpr int kSmallestOldWidth = 20;

// What operator= copies: everything but the share count and the data-cell bit.
constexpr uint32_t kAssigned = ~(SheetCell::kShareMask | SheetCell::kDataCellBit);
// What AttributeCellCopy copies: the format without width, state, share
// count, encoded flag or data-cell bit.
constexpr uint32_t kFormatBits = SheetCell::kEvalModeBit | SheetCell::kDecimalBit | SheetCell::kBoldBit |
                                 (0x3u << SheetCell::kJustifyShift) | (0x3u << SheetCell::kTypeShift) |
                                 (0xFu << SheetCell::kNumberShift);

} // namespace sheetcellformat

using namespace sheetcellformat;

SheetCell& SheetCell::operator=(const SheetCell& other) {
    flags = (flags & ~kAssigned) | (other.flags & kAssigned);
    areaColor = other.areaColor;
    charColor = other.charColor;
    return *this;
}

// The share count and data-cell bit stay too, so handles to the cell still count. The rest becomes
// display type 3, number 1, state 1 and decimal mode on.
void SheetCell::InitCell() {
    const uint32_t keep = flags & (kWidthMask | kShareMask | kDataCellBit);
    flags = (kPlainDefaults & ~kWidthMask) | keep;
    areaColor = kWhite;
    charColor = kBlack;
}

void SheetCell::AttributeCellCopy(const SheetCell* other) {
    if (!other) return;
    flags = (flags & ~kFormatBits) | (other->flags & kFormatBits);
    areaColor = other->areaColor;
    charColor = other->charColor;
}

SheetCell* SheetCell::Clone() const {
    auto* c = new SheetCell;
    // The evaluation state is copied along; the share count starts at 0 because no handle holds
    // the new cell yet.
    c->flags = flags & ~(kShareMask | kDataCellBit);
    c->areaColor = areaColor;
    c->charColor = charColor;
    return c;
}

void SheetCell::SetWidth(short width) {
    // Clamping keeps the value within the low 8 bits, clear of the share count above them: 200
    // becomes 160, -5 becomes 0.
    const int w = width < 0 ? 0 : (width > kMaxWidth ? kMaxWidth : width);
    flags = (flags & ~kWidthMask) | static_cast<uint32_t>(w);
}

void SheetCell::WriteFormat(QDWriteFile& file) {
    QDBitFieldWriteBuffer& b = file.BitFields();
    b.WriteFlags(GetDisplayNumber(), 4);
    b.WriteFlags(GetDisplayType(), 2);
    b.WriteFlags(GetJustify(), 2);
    b.WriteFlags(IsBold(), 1);
    b.WriteFlags(GetDecimalMode(), 1);
    b.WriteFlags(GetEvalMode(), 1);
    b.WriteFlags(GetEncodedString(), 1);
}

// Must take the fields in WriteFormat's order and sizes, 12 bits in all; the caller starts and
// flushes the block.
void SheetCell::ReadFormat(QDReadFile& file) {
    QDBitFieldReadBuffer& b = file.BitFields();
    SetDisplayNumber(b.ReadFlags(4));
    SetDisplayType(b.ReadFlags(2));
    SetJustify(static_cast<short>(b.ReadFlags(2)));
    SetBold(b.ReadFlags(1));
    SetDecimalMode(b.ReadFlags(1));
    SetEvalMode(b.ReadFlags(1));
    SetEncodedString(b.ReadFlags(1));
}

void SheetCell::WriteColors(QDWriteFile& file) const {
    file.WriteWord(areaColor);
    file.WriteWord(charColor);
}

void SheetCell::ReadColors(QDReadFile& file) {
    // Older records hold no colour words, so reading them here would eat into the data that
    // follows.
    if (file.GetObjectVersion() >= kColorVersion) {
        areaColor = file.ReadWord();
        charColor = file.ReadWord();
    } else {
        areaColor = kWhite;
        charColor = kBlack;
    }
}

void SheetCell::ApplyPicturePlotFormat() {
    if (!SheetPicturePlotOpen()) return;
    SetJustify(0);
    SetBold(false);
    SetEvalMode(false);
    SetDecimalMode(true);
}

void SheetCell::Write(QDWriteFile& file) {
    QDBitFieldWriteBuffer& b = file.BitFields();
    b.Start(4);
    b.WriteFlags(GetWidth() / 2, 8);
    WriteFormat(file);
    b.Flush();
    WriteColors(file);
}

void SheetCell::Read(QDReadFile& file) {
    QDBitFieldReadBuffer& b = file.BitFields();
    b.Start(4);
    const int stored = b.ReadFlags(8);
    ReadFormat(file);
    b.Flush();
    int width = stored;
    // Old widths double, with 20 as the floor: stored 9 and 10 both give 20, 40 gives 80.
    if (file.GetObjectVersion() <= kHalfWidthVersion) width = stored <= 9 ? kSmallestOldWidth : stored * 2;
    SetWidth(static_cast<short>(width));
    ReadColors(file);
    SetState(StateChanged);
    flags &= ~kShareMask;
    // Comes last to override the format just read; width, colours and display type keep their
    // values.
    ApplyPicturePlotFormat();
}

int SheetCell::GetAdjustedDisplayType() const {
    const int t = GetDisplayType();
    return t == 3 ? GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT) : t;
}

int SheetCell::GetAdjustedDisplayNumber() const {
    return GetDisplayType() == 3 ? GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS) : GetDisplayNumber();
}

// The number counts only when the type is neither 1 nor 2: (1, 4) gives 0, (0, 1) gives 2, (0, 2)
// gives 3.
int GetModeFromSetupFlags(int type, int number) {
    if (type == 1) return 0;
    if (type == 2) return 1;
    return number == 1 ? 2 : 3;
}

int GetAngleFromSetupFlags(int a) { return a == 1 ? 1 : 0; }

bool SheetPicturePlotOpen() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // Without a main frame the answer is false, and cells read then keep their stored format.
    return frame && frame->CheckForModuleType(kPicturePlotSheet);
}
