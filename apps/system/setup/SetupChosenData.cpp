/*
 * Reads, stores and offers the user's chosen data, kept as a folder and name pair in two
 * neighbouring list elements plus a flag. Filling a list asks for the pair's text and shows a
 * placeholder when there is none; a change of selection may run the picker, store its answer,
 * refill the list and select again. Readers test the flag before they touch the record.
 */
#include "apps/system/setup/SetupChosenData.h"

#include <algorithm>
#include <cstring>

#include "apps/system/setup/SETupSelectData.h"
#include "core/storage/ClibList.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

constexpr unsigned ElementSize = 12;

// One element as text of at most limit bytes; false when it cannot be read.
bool ReadElement(const char* record, int element, size_t limit, std::string& out) {
    unsigned char data[ElementSize + 1] = {};
    int type = 0;
    if (ClibGetListData("system", record, ElementSize, static_cast<uint32_t>(element), &type, data) != 0)
        return false;
    // The smaller bound wins: a limit of 16 still takes at most 12 bytes, a limit of 9 at most 9.
    const size_t n = strnlen(reinterpret_cast<const char*>(data), std::min<size_t>(limit, ElementSize));
    out.assign(reinterpret_cast<const char*>(data), n);
    return true;
}

} // namespace

std::string ChosenDataName(const char* record, int firstElement, int flag) {
    if (GetGSETUP_FLAG(flag) == 0)
        return "";
    std::string folder, name;
    if (!ReadElement(record, firstElement, 16, folder) || !ReadElement(record, firstElement + 1, 9, name))
        return "";
    if (folder.empty())
        return "";
    return folder + "\\" + name;
}

int StoreChosenData(const char* record, int firstElement, int flag, const unsigned char* folder,
                    const unsigned char* name) {
    unsigned char f[ElementSize] = {}, n[ElementSize] = {};
    // Only the bytes before a NUL are copied, at most 8, so the rest of the element stays zero and
    // ReadElement finds the end of the text.
    std::memcpy(f, folder, strnlen(reinterpret_cast<const char*>(folder), 8));
    std::memcpy(n, name, strnlen(reinterpret_cast<const char*>(name), 8));
    int error = ClibSetListData("system", record, ElementSize, static_cast<uint32_t>(firstElement), 5, f);
    if (error == 0)
        error = ClibSetListData("system", record, ElementSize, static_cast<uint32_t>(firstElement + 1), 5, n);
    if (error) {
        // The flag keeps saying what the record still holds.
        ErrorWindow(GetLangText(340), GetLangText(MCSErrorToLangNo(error)), true);
        return error;
    }
    SetGSETUP_FLAG(flag, 1);
    return 0;
}

void FillChosenDataList(KitComboBox* box, int firstMessage, bool withLists, const char* record, int firstElement,
                        int flag, int selectMessage) {
    box->Clear();
    int id = 1;
    // Ids run on from 1 in the order of adding, so with the six lists the chosen entry has id 8 at
    // index 7.
    auto add = [&](const std::string& text) {
        box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text.c_str(),
                                                static_cast<unsigned short>(id++), 0xA041),
                      0);
    };
    add(GetLangText(firstMessage));
    if (withLists)
        for (int i = 1; i <= 6; ++i)
            add("list" + std::to_string(i));
    const std::string chosen = ChosenDataName(record, firstElement, flag);
    add(chosen.empty() ? GetLangText(224) : chosen);
    add(GetLangText(selectMessage));
}

void ChosenDataListChanged(KitComboBox* box, int kind, int firstMessage, bool withLists, const char* record,
                           int firstElement, int chosenFlag, int choiceFlag, int selectMessage) {
    // Must follow the order in FillChosenDataList: with lists the chosen entry is at 7 and the
    // select entry at 8, without them at 1 and 2.
    const short chosenIndex = withLists ? 7 : 1;
    const short index = box->GetSelectedIndex();
    if (index == chosenIndex + 1) {
        // The picker writes here on OK, so the buffers have to outlive it; any other answer leaves
        // the record and its flag as they were.
        unsigned char folder[16] = {}, name[16] = {};
        auto* picker = new SETupSelectData(kind, folder, name);
        const unsigned short answer = picker->ExecuteFlush(true, false);
        delete picker;
        if (answer == 1002)
            StoreChosenData(record, firstElement, chosenFlag, folder, name);
        FillChosenDataList(box, firstMessage, withLists, record, firstElement, chosenFlag, selectMessage);
        // Refilling cleared the entries, so the selection is set anew. The stored choice serves
        // directly as an index: 0 is the first entry, 3 is list3.
        box->SetSelected(static_cast<short>(GetGSETUP_FLAG(chosenFlag) == 1 ? chosenIndex : GetGSETUP_FLAG(choiceFlag)));
    } else if (index == chosenIndex && GetGSETUP_FLAG(chosenFlag) == 0) {
        box->SetSelected(static_cast<short>(GetGSETUP_FLAG(choiceFlag)));
    }
}
