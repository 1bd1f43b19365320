#include "apps/system/EZettelMemoryList.h"

#include <string>

#include "apps/storage/MemoryItem.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/system/EZettelFileList.h"
#include "core/storage/cFile.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitProgressWindow.h"

eZet::eZet(bool showProgress) {
    KitProgressWindow* progress = nullptr;
    if (showProgress) {
        const std::string title = std::string(GetLangText(138)) + "\xEE\x8F";
        const std::string text = std::string(GetLangText(142)) + "\xEE\x8F";
        // Style 0x2000: the window keeps its own copy of the text, made here for
        // the call.
        progress = new KitProgressWindow(title.c_str(), text.c_str(), 0x2004, 0, 4354, nullptr, nullptr);
        progress->SetPlainTitle();
        if (KitPresentationManager* pm = KitThing::Presentation()) pm->Add(progress, 1);
    }
    files = new eZetFile();
    count = files->GetFileCount();
    if (count > 0) items = new MemoryItem[count];
    for (int n = 1; n <= count; ++n) {
        MemoryItem& item = items[n - 1];
        item.SetType(MemoryItem::KindDocument);
        char* name = nullptr;
        files->GetDispFileName(n, &name);
        item.SetItem(name ? name : "");
        item.ReSize(files->GetFileSize(n));
        if (progress) progress->Update(static_cast<short>(100 * (n - 1) / count), 1);
    }
    Reset();
    if (progress) {
        if (KitPresentationManager* pm = KitThing::Presentation(); pm && progress->parent) pm->Remove(progress, 1);
        delete progress;
    }
}

eZet::~eZet() {
    delete[] items;
    delete files;
}

void eZet::Reset() {
    const int bytes = cFile_GetFreeSize();
    freeKB = bytes < 0 ? 0 : bytes / 1024;
}

bool eZet::DelFile(int n) {
    if (!files || !files->KillFile(n)) return false;
    --count;
    return true;
}

void eZet::DelAll() { DelAllWithProgress(nullptr, nullptr, -1); }

void eZet::DelAllWithProgress(UniversalProgressWindow* window, int* done, int total) {
    if (total == 0 || !files) return;
    // Every listed document: the last one too.
    for (int i = 1; i <= files->GetFileCount(); ++i) {
        if (!files->KillFile(i) || !done) continue;
        ++*done;
        if (window) window->UpdateProgressBar(*done, total);
    }
    files->KillFolder();
}

MemoryItem* eZet::GetItem(int index) { return items && index >= 0 && index < files->GetFileCount() ? &items[index] : nullptr; }

int eZet::GetFileNum() const { return files ? files->GetFileCount() : 0; }
