#include "host/FlashImageService.h"

#include "host/StartUpWrites.h"

void FlashImageSaveCallback::OnSave() {
    if (m_path.empty()) {
        m_lastResult = false;
        return;
    }
    // The start may still be writing this document.
    WaitForStartUpDocument();
    m_lastResult = GetActiveFlashImage()->SaveImage(m_path.c_str());
}
