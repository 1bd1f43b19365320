#include "toolkit/widgets/SystemFolder.h"

#include <initializer_list>

#include "core/SystemHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibSystemFolder.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/SystemFolderSnapshot.h"
#include "numbers/CalRelations.h"
#include "toolkit/widgets/QDVariables.h"
#include "toolkit/widgets/SystemFlags.h"
#include "core/storage/SystemVariableSave.h"

namespace {

constexpr int kFolderInsufficientMemory = 80;
constexpr uint32_t kFolderUnpackReserve = 10240;

const unsigned char kFolderSystem[] = "system";
const unsigned char kFolderLibrary[] = "library";
const unsigned char kFolderAplWork[] = "@APLWORK";
const unsigned char kFolderRev1[] = "@REV1";
const unsigned char kFolderRev2[] = "@REV2";
const unsigned char kFolderEZet[] = "eZet";
const unsigned char kFolderScreen[] = "eScreen";
const unsigned char kFolderHistory[] = "History";
const unsigned char kFolderSaveHist[] = "SaveHist";
const unsigned char kFolderInitSys[] = "InitSys";
const unsigned char kFolderPackData[] = "PackData";
const unsigned char kFolderEZetSave[] = "eZetSave";

bool exists(const unsigned char* folder, const unsigned char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

int firstError(std::initializer_list<int> errors) {
    for (int e : errors)
        if (e)
            return e;
    return 0;
}

} // namespace

int InitSystemFolder() {
    obcd version{};
    systemHooks().GetRegVersion(&version);
    if (UncompressSystemFolder(kFolderRev2, kFolderInitSys) == 0) {
        obcd stored{};
        systemHooks().GetRegVersion(&stored);
        if (Cal_relat(&version, &stored) == REQ)
            return 0;
        BMCSDeleteVariable(kFolderRev2, kFolderInitSys);
    }

    const bool screenSaved = SaveSystemVariable(kFolderScreen) == 0;
    bool historySaved = false;
    if (exists(kFolderAplWork, kFolderHistory))
        historySaved = QDRenameVariable(kFolderAplWork, kFolderHistory, kFolderSaveHist) == 0;

    int error = SaveSystemFlags(false);
    if (!error) {
        BMCSFolderLockOff(kFolderSystem);
        error = ClibDeleteValAll(kFolderSystem);
    }
    if (error) {
        // Nothing of "system" went: put back what was moved aside.
        DeleteSavedSystemFlags();
        if (historySaved)
            QDRenameVariable(kFolderAplWork, kFolderSaveHist, kFolderHistory);
        if (screenSaved)
            RestoreSystemVariable(kFolderScreen);
        return error;
    }

    systemHooks().Resist_CheckMakeFile();
    systemHooks().RegistryDataInitialize();
    if (exists(kFolderAplWork, kFolderSaveHist))
        QDRenameVariable(kFolderAplWork, kFolderSaveHist, kFolderHistory);
    CopySavedSystemFlags(false);
    DeleteSavedSystemFlags();

    const int compressed = CompressSystemFolder(kFolderRev2, kFolderInitSys);
    if (screenSaved)
        RestoreSystemVariable(kFolderScreen);
    return compressed;
}

int IsEnableUnpack() {
    uint32_t total = 0, used = 0, freeBytes = 0;
    if (int e = BMCSGetCapacity(&total, &used, &freeBytes))
        return e;
    MCSFolderRecord* system = nullptr;
    MCSFolderRecord* library = nullptr;
    if (int e = BMCSSearchFolder(kFolderSystem, &system, nullptr))
        return e;
    if (int e = BMCSSearchFolder(kFolderLibrary, &library, nullptr))
        return e;
    const uint32_t size = system->area > library->area ? system->area - library->area : library->area - system->area;
    return freeBytes < size + kFolderUnpackReserve ? kFolderInsufficientMemory : 0;
}

int Open_eZetMCS() {
    if (int e = IsEnableUnpack())
        return e;
    if (int e = ClibPackSystemFolder(kFolderRev2, kFolderPackData))
        return e;
    int error = SaveContext();
    if (!error)
        error = InitSystemFolder();
    if (!error) {
        MCSFolderRecord* record = nullptr;
        if (BMCSSearchFolder(kFolderEZet, &record, nullptr) != 0)
            error = BMCSCreateFolder(kFolderEZet, nullptr);
        if (!error)
            error = BMCSSetCurrentFolder(kFolderEZet, nullptr, nullptr);
    }
    if (error) {
        // The application's own system folder comes back from its package.
        const bool screenSaved = SaveSystemVariable(kFolderScreen) == 0;
        if (ClibUnPackSystemFolder(kFolderRev2, kFolderPackData) == 0)
            BMCSDeleteVariable(kFolderRev2, kFolderPackData);
        if (screenSaved)
            RestoreSystemVariable(kFolderScreen);
        RestoreContext();
    }
    return error;
}

int Close_eZetMCS() {
    const bool screenSaved = SaveSystemVariable(kFolderScreen) == 0;
    const int unpacked = ClibUnPackSystemFolder(kFolderRev2, kFolderPackData);
    if (unpacked) {
        // The package is all that is left of the application's system
        // folder: it stays, and so does everything of the document.
        if (screenSaved)
            RestoreSystemVariable(kFolderScreen);
        return unpacked;
    }
    const int packDeleted = BMCSDeleteVariable(kFolderRev2, kFolderPackData);
    const int context = RestoreContext();
    const int rev2 = ClibDeleteValAll(kFolderRev2);
    // Everything of "@REV1" but the working document goes.
    const int rev1 = exists(kFolderRev1, kFolderEZetSave) ? QDClearFolderExcept(kFolderRev1, kFolderEZetSave, true) : ClibDeleteValAll(kFolderRev1);
    BMCSFolderLockOff(kFolderEZet);
    const int eZet = ClibDeleteFolderAndContents(kFolderEZet);
    if (screenSaved)
        RestoreSystemVariable(kFolderScreen);
    return firstError({unpacked, packDeleted, context, rev2, rev1, eZet});
}
