// The host's save hook of the flash image: when the calculator closes a
// file it wrote, the whole state is saved to the active document's path.
#pragma once

#include <string>

#include "core/storage/FlashFileSystem.h"

class FlashImageSaveCallback : public FlashFileSystemSaveCallback {
public:
    explicit FlashImageSaveCallback(const char* path) : m_path(path ? path : "") {}

    // Saves the active image; the outcome is kept for the host to show.
    void OnSave() override;

    const std::string& Path() const { return m_path; }
    void SetPath(const char* path) { m_path = path ? path : ""; }
    bool LastSaveSucceeded() const { return m_lastResult; }

private:
    std::string m_path;
    bool m_lastResult = true;
};
