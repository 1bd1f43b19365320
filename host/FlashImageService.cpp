#include "host/FlashImageService.h"

void FlashImageSaveCallback::OnSave() {
    m_lastResult = !m_path.empty() && GetActiveFlashImage()->SaveImage(m_path.c_str());
}
