// A sheet on the heap (held by a counted handle, as the grid holds it),
// filled the way typing fills it, with the texts the grid shows; a toolkit
// with its main frame (fonts, the undo object, the clipboard) around it.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDDocument.h"
#include "runtime/SystemState.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"

class SheetTest : public StartedCasTest {
protected:
    void SetUp() override {
        // The frame first: the CAS's start then makes main memory afresh.
        kit = std::make_unique<frametest::FrameKit>();
        BMCSFreeBlock();
        StartedCasTest::SetUp();
    }
    void TearDown() override {
        // The operations start a busy period as the grid's commands do.
        CalcBusyDispOFF();
        StartedCasTest::TearDown();
        kit.reset();
    }
    // "B12" -> row 12, column 2.
    static QDCellReference At(const char* name) {
        return QDCellReference(std::atoi(name + 1), name[0] - 'A' + 1);
    }
    static QDCellRange Range(const char* a, const char* b) {
        QDCellRange r;
        r.SetFirst(At(a));
        r.SetSecond(At(b));
        return r;
    }
    void Put(const char* name, const char* typed) {
        SheetDataCell* c = doc->CloneDefaultDataCell(At(name));
        c->SetFromEdit(typed, nullptr, false, false);
        doc->SetCell(At(name), c);
    }
    SheetDataCell* Cell(const char* name) const { return doc->GetDataCell(At(name).row, At(name).col); }
    // The shown value (the sheet evaluated first).
    std::string Shown(const char* name) {
        doc->Evaluate();
        SheetDataCell* c = Cell(name);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    // What the entry line would show.
    std::string Edit(const char* name) const {
        SheetDataCell* c = Cell(name);
        if (!c) return "";
        QDString s;
        c->GetEditString(s);
        return s.Text();
    }
    std::string Column(char col, int from, int to) {
        std::string out;
        for (int r = from; r <= to; ++r) {
            const std::string name = std::string(1, col) + std::to_string(r);
            if (r > from) out += ",";
            out += Shown(name.c_str());
        }
        return out;
    }

    std::unique_ptr<frametest::FrameKit> kit;
    QDSpreadSheetDocument* doc = new QDSpreadSheetDocument(1, 1);
    PQDDocument holder{doc};
};
