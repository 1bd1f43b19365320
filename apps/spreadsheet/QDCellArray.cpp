/*
 * Stores cells in growable arrays of counted handles, with streaming for columns and headers and
 * pixel arithmetic for header widths. Lookups outside an array give null, so short arrays act as
 * if followed by empty entries. Copy shares cells between arrays, which is why a width change
 * first takes its own copy of the cell. Read fills entries through the virtual ReadCell, letting a
 * data column create a different cell type.
 */
#include "apps/spreadsheet/QDCellArray.h"

#include "apps/spreadsheet/SheetDataCell.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

SheetCell* QDCellArray::GetAtCell(int i) const {
    return i >= 0 && i < GetSize() ? cells[static_cast<size_t>(i)].Get() : nullptr;
}

void QDCellArray::SetAtCell(int i, SheetCell* c) {
    if (i < 0) return;
    if (i < GetSize() && cells[static_cast<size_t>(i)].Get() == c) return;
    // Emptying an entry past the end would only grow the array with empty entries.
    if (!c && i >= GetSize()) return;
    if (i >= GetSize()) cells.resize(static_cast<size_t>(i) + 1);
    cells[static_cast<size_t>(i)] = c;
}

// Entries are emptied in place, so the indices of later cells do not shift.
void QDCellArray::Destroy(int first, int last) {
    if (first < 0) first = 0;
    for (int i = first; i <= last && i < GetSize(); ++i) cells[static_cast<size_t>(i)].DestroyObject();
}

void QDCellArray::SafeRemoveAt(int i, int n) {
    if (i < 0 || i >= GetSize() || n <= 0) return;
    // Compared with the remaining count rather than as i + n, which could overflow for a huge n.
    if (n > GetSize() - i) n = GetSize() - i;
    cells.erase(cells.begin() + i, cells.begin() + i + n);
}

void QDCellArray::SafeInsertAt(int i, int n) {
    if (i < 0 || i >= GetSize() || n <= 0) return;
    cells.insert(cells.begin() + i, static_cast<size_t>(n), PSheetCell());
}

void QDSpreadSheetArray::Copy(const QDSpreadSheetArray* other) {
    Destroy();
    if (other) Copy(other, 0, other->GetSize() - 1);
}

// The copied entries start at 0 here whatever first was. The source must be another array, because
// this one is emptied before anything is read.
void QDSpreadSheetArray::Copy(const QDSpreadSheetArray* other, int first, int last) {
    Destroy();
    if (!other) return;
    if (first < 0) first = 0;
    if (last >= other->GetSize()) last = other->GetSize() - 1;
    for (int i = first; i <= last; ++i) {
        PSheetCell h;
        h.SetObject(other->GetAtCell(i));
        cells.push_back(std::move(h));
    }
}

void QDSpreadSheetArray::Write(QDWriteFile& file) {
    file.WriteWord(static_cast<unsigned short>(GetSize()));
    for (int i = 0; i < GetSize() && file.IsNotError(); ++i) {
        SheetCell* c = GetAtCell(i);
        file.WriteByte(c ? 1 : 0);
        if (c) c->Write(file);
    }
}

// Absent entries are skipped without growing the array, so trailing empty ones are not rebuilt: a
// count of 5 with cells at 0 and 2 gives 3 entries.
void QDSpreadSheetArray::Read(QDReadFile& file) {
    Destroy();
    const int n = file.ReadWord();
    if (file.ErrorFlag()) return;
    // Every entry takes at least its presence byte.
    if (n > maxEntries || !file.EnoughLeft(n)) {
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        const signed char present = file.ReadByte();
        if (file.ErrorFlag()) return;
        if (!present) continue;
        SheetCell* c = ReadCell(file);
        SetAtCell(i, c);
    }
}

SheetCell* QDSpreadSheetArray::ReadCell(QDReadFile& file) {
    auto* c = new SheetCell;
    c->Read(file);
    return c;
}

SheetCell* QDSpreadCellArray::ReadCell(QDReadFile& file) {
    auto* c = new SheetDataCell;
    c->Read(file);
    return c;
}

int QDSpreadSheetHeader::GetWidth(int i) const {
    const SheetCell* c = GetAtCell(i);
    return c ? c->GetWidth() : defaultWidth;
}

void QDSpreadSheetHeader::SetHeaderWidth(int i, int w) {
    SheetCell* c = GetAtCell(i);
    if (!c) return;
    // The cell may be shared with a copied array, whose width would change too. The null check
    // above also proves i is in range, which Handle does not test.
    c = Handle(i).OwnContents();
    c->SetWidth(static_cast<short>(w));
}

// With widths of 50, LeftOffset(3, 1) is 100 and LeftOffset(1, 3) is -100; equal indices give 0.
int QDSpreadSheetHeader::LeftOffset(int a, int b) const {
    int sum = 0;
    if (a < b)
        for (int i = a; i < b; ++i) sum -= GetWidth(i);
    else
        for (int i = b; i < a; ++i) sum += GetWidth(i);
    return sum;
}

// With widths of 50 and start 1, offset 120 passes spans 1 and 2 and gives 3, while offset 100 is
// still the right edge of 2. A negative offset walks left, so -10 gives 0. Missing entries count
// with the default width.
int QDSpreadSheetHeader::IndexFromOffset(int offset, int start) const {
    int index = start < 0 ? 0 : start;
    int left = 0;
    // A span of width 0 would never hold an offset; the walk stops at the
    // largest index a header can have.
    for (int guard = 0; guard <= 2 * 1000; ++guard) {
        const int width = GetWidth(index);
        if (offset < left) {
            if (index == 0) return 0;
            --index;
            left -= GetWidth(index);
        } else if (offset > left + width) {
            left += width;
            ++index;
        } else {
            return index;
        }
    }
    return index;
}
