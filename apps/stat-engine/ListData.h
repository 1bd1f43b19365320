// One list element held in ordinary memory: a real, a complex value, a text
// or a flat CAS tree, with the text that shows it in a list-editor column of
// a given width and its full text for the input line.
#pragma once

#include <cstddef>

#include "numbers/obcd.h"

class ListData {
public:
    enum CellKind : unsigned char { KindNone = 0, KindReal = 1, KindComplex = 2, KindText = 5, KindExpression = 18 };

    ListData() = default;
    explicit ListData(const obcd* value) { ResetListData(value); }
    explicit ListData(const cbcd* value) { ResetListData(value); }
    // A flat tree when isTree, else a zero-terminated text (null: an empty
    // text).
    ListData(const unsigned char* data, bool isTree) { ResetListData(data, isTree); }
    ~ListData() { Free(); }
    ListData(const ListData&) = delete;
    ListData& operator=(const ListData&) = delete;

    void ResetListData(const obcd* value);
    void ResetListData(const cbcd* value);
    void ResetListData(const unsigned char* data, bool isTree);

    void Delete_m_text();
    void Delete_c_text();

    // Bytes the element takes in a list; 0 for a cell of no known kind.
    size_t Size() const;

    // The text for a cell of width number 2, 3 or 4 (any other counts as
    // 4); valid until the next call, the next reset or the end of the cell.
    // Null only for an expression without a display text.
    const char* ToCharCell(int width);
    // The full text; valid as long as ToCharCell's.
    const char* ToChar();

    unsigned char Kind() const { return kind; }
    const obcd* RealValue() const { return &value.real; }
    const cbcd* ComplexValue() const { return &value.complex; }
    // The text (kind 5) or flat tree (kind 18); null for an empty text.
    const unsigned char* Data() const { return data; }

    // Pixel width of a cell text and significant digits of a number for a
    // width number.
    static int CellPixels(int width);
    static int CellDigits(int width);

private:
    void Free();

    char* m_text = nullptr;
    char* c_text = nullptr;
    unsigned char kind = KindNone;
    unsigned char* data = nullptr;
    union Value {
        obcd real;
        cbcd complex;
        unsigned char bytes[24];
    } value{};
};
