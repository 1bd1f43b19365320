// The list editor's input line: any text committed on the name row, an
// element row or the "Cal" row (`ListEditorChild::LineEditDone`), then the
// grid refreshed from what main memory now holds. Byte 0 picks the row, the
// column and the decimal mode.
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 400) return 0;
    static ListEditorChild* child = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        fuzz::startToolkit();
        DispListData::ReMakeMCS();
        return new ListEditorChild(KitRect(0, 0, 319, 450), nullptr, 4, 1, 1);
    }();
    const unsigned pick = data[0];
    const short rows[] = {ListEditorWindow::kNameRow, 1, 7, ListEditorWindow::kFormulaRow};
    const short column = static_cast<short>(1 + (pick >> 2) % 8);
    SetGSETUP_FLAG(GSETUP_DECIMAL, (pick >> 5) & 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The line holds text, never a zero byte.
    if (text.find('\0') != std::string::npos) return 0;
    // The converter's access code opens a modal dialog that waits for keys;
    // its own test drives it.
    if (rows[pick & 3] == ListEditorWindow::kFormulaRow && text == "TOVRE2") return 0;
    do_free_all();
    child->Grid()->SetPosition(column, rows[pick & 3]);
    child->Editor()->DataSet(text.c_str());
    int position = -1;
    const int error = child->LineEditDone(&position);
    if (error == 0 && position != -1) std::abort();
    if (position > static_cast<int>(text.size())) std::abort();
    child->Grid()->SetDatas();
    child->TargetStringIndicate();
    return 0;
}
