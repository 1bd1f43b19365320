#include "apps/conics3d/ConicsFormPictures.h"

#include <array>
#include <memory>

#include "apps/conics3d/ConicsDialog.h"
#include "apps/main/TextToMath.h"
#include "core/QDString.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/widgets/QDBitmap.h"

KitBitmap* ConicsFormPicture(int form) {
    static std::array<std::unique_ptr<QDBitmap>, ConicsDialog::kForms> pictures;
    if (form < 0 || form >= ConicsDialog::kForms)
        return nullptr;
    std::unique_ptr<QDBitmap>& picture = pictures[static_cast<size_t>(form)];
    if (!picture) {
        const CLinearMathObject math = QDString_to_LinearMathObject(QDString(ConicsFormTemplate(form)), false, false, false);
        if (!math.IsValidObject())
            return nullptr;
        auto drawn = std::make_unique<QDBitmap>();
        QDMathInputClipboard(math).MathOrTextAsBitmap(*drawn);
        if (!drawn->HasPixels())
            return nullptr;
        picture = std::move(drawn);
    }
    return picture->bitmap;
}
