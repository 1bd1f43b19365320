// The set-up keeps the list or picture chosen for the graph table, the
// summary table and the 3D background in "StupList" and "StupPict" of
// folder "system", which whole-state files and imported data fill: any
// bytes may stand there. Reading the chosen names, filling the set-up
// lists with them and opening the graph and 3D format dialogs must answer,
// never read outside a variable.
//
// Input: [record byte: even StupList, odd StupPict][flags byte: bit 0 flag
// 9, bit 1 flag 12, bit 2 flag 20][the rest: the record's bytes as a list
// variable].
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzToolkit.h"
#include "apps/system/setup/SETup3DMain.h"
#include "apps/system/setup/SETupGFMain.h"
#include "apps/system/setup/SetupChosenData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096)
        return 0;
    fuzz::startToolkit();
    SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
    if (BMCSInitial() != 0)
        std::abort();
    const char* record = data[0] % 2 ? SetupPictRecord : SetupListRecord;
    SetGSETUP_FLAG(9, data[1] & 1);
    SetGSETUP_FLAG(12, (data[1] >> 1) & 1);
    SetGSETUP_FLAG(20, (data[1] >> 2) & 1);
    // An exact-size copy, so a read past the variable is caught.
    const std::vector<unsigned char> bytes(data + 2, data + size);
    BMCSCreateVariable("system", record, MCS_TYPE_LIST, static_cast<uint32_t>(bytes.size()), bytes.data());

    for (int element : {0, 1, 2, 3})
        for (int flag : {9, 12, 20})
            (void)ChosenDataName(record, element, flag);
    {
        KitComboBox box(KitRect(0, 0, 200, 120), 7, 8);
        FillChosenDataList(&box, 302, true, SetupListRecord, 0, 9, 267);
        FillChosenDataList(&box, 140, false, SetupPictRecord, 0, 20, 280);
    }
    delete new SETupGFMain();
    delete new SETup3DMain();
    KitThing::MessageQueue()->Flush();
    BMCSFreeBlock();
    return 0;
}
