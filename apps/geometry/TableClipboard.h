// The clipboard item of geometry table columns: text, a matrix of the
// values (one column keeps its title), and the columns themselves for
// another table window.
#pragma once

#include "apps/geometry/GeomTableDocument.h"
#include "core/QDClipboard.h"

class TableClipboard : public QDClipboard {
public:
    // The columns themselves: AsFormat appends copies to a GeomTableList.
    static constexpr int kFormatTables = 5;

    // Takes the list and its columns.
    explicit TableClipboard(GeomTableList* list) : tables(list) {}
    ~TableClipboard() override;

    bool FormatIsAvailable(int format) override;
    void AsFormat(void* target, int format) override;
    bool AsString(QDString& out) override;
    // Rows of values, a column per table; shorter columns end early.
    void AsMathInput(CLinearMathObject& result) override;

    // What a single column measures, for the caption of what a receiving
    // window makes of it: 1 distance, 2 length, 3 radius, 4 circumference,
    // 5 perimeter, 6 area; 0 for anything else or several columns.
    int GetTitle(CLinearMathObject* unused = nullptr);
    static QDString GetTitleChar(int code);

    GeomTableList* tables;
};
