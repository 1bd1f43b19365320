/*
 * Offers copied table columns as text, as a matrix or as columns, built on demand from one owned
 * list. The text is made from the matrix that AsMathInput builds, so a change to that layout
 * changes both. A null list is accepted throughout and yields no columns, a 0 by 0 matrix or title
 * code 0.
 */
#include "apps/geometry/TableClipboard.h"

#include <cstring>

#include "apps/graphics/DataSets.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"

TableClipboard::~TableClipboard() {
    if (!tables) return;
    tables->DeleteTables();
    delete tables;
}

bool TableClipboard::FormatIsAvailable(int format) {
    if (format == FormatText || format == FormatMathInput || format == kFormatTables) return true;
    return QDClipboard::FormatIsAvailable(format);
}

void TableClipboard::AsFormat(void* target, int format) {
    if (format != kFormatTables) {
        QDClipboard::AsFormat(target, format);
        return;
    }
    auto* list = static_cast<GeomTableList*>(target);
    if (!list || !tables) return;
    // The receiver gets clones, so this item keeps its own columns for a further paste.
    for (int i = 0; i < tables->Count(); ++i) list->Append(new GeomTable(tables->At(i)->data->clone()));
}

bool TableClipboard::AsString(QDString& out) {
    CLinearMathObject math;
    AsMathInput(math);
    // An object that is not valid gives an empty string, and the answer is still true.
    out = math.IsValidObject() ? math->ConvertToText() : QDString();
    return true;
}

void TableClipboard::AsMathInput(CLinearMathObject& result) {
    const int rows = tables ? tables->MaxTableLength() : 0;
    const int columns = tables ? tables->Count() : 0;
    // The longest column sets the height. Columns of 3 and 2 values make a 3 by 2 array in which
    // row 2 of column 1 is never set.
    auto* cells = new SMathInputArray(static_cast<short>(rows), static_cast<short>(columns));
    for (int j = 0; j < columns; ++j) {
        DataSet* data = tables->At(j)->data;
        const QDString title = columns == 1 ? data->name : QDString();
        for (int i = 0; i < data->Count(); ++i)
            cells->SetElement(static_cast<short>(i), static_cast<short>(j),
                              CLinearMathObject(new StringMathObject((*data)(i).AsString(), 0, 0, 0, title)));
    }
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

int TableClipboard::GetTitle(CLinearMathObject*) {
    if (!tables || tables->Count() != 1) return 0;
    const QDString& title = tables->At(0)->data->name;
    auto is = [&](const char* text) { return text && std::strcmp(title.Text(), text) == 0; };
    // The titles a sampled measurement takes (mended: those come from the
    // measurement titles, which in other languages are not the ones below).
    struct Code {
        int message;
        int code;
    };
    // The first exact match wins, and several messages can share a code: 1655 and 1368 both give
    // 2.
    for (const Code& c : {Code{1392, 1}, Code{1655, 2}, Code{1368, 2}, Code{1654, 3}, Code{841, 3}, Code{2608, 5},
                          Code{1374, 5}, Code{1660, 6}, Code{1373, 6}})
        if (is(GetLang(c.message))) return c.code;
    if (is("Circum.") || is(GetLang(2125)) || is(GetLang(1372))) return 4;
    return 0;
}

// Goes back from a code to one title where GetTitle accepts several: message 1368 is read as code
// 2, but code 2 gives message 1655.
QDString TableClipboard::GetTitleChar(int code) {
    switch (code) {
    case 1: return QDString(GetLang(1392));
    case 2: return QDString(GetLang(1655));
    case 3: return QDString(GetLang(1654));
    case 4: return QDString(GetLang(2125));
    case 5: return QDString(GetLang(2608));
    case 6: return QDString(GetLang(1660));
    default: return QDString();
    }
}
