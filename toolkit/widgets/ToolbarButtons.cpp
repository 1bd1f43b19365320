#include "toolkit/widgets/ToolbarButtons.h"

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

KitBitmapButton* AddToolbarButton(QDWindow* toolbar, const ToolbarButtonSpec& spec, int side) {
    KitRect r = GetToolbarButtonRect();
    auto* button = new KitBitmapButton(r, spec.picture, spec.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    button->SetAnalyticsMessage(spec.usage);
    toolbar->AddToolbarButton(button, side);
    return button;
}

void AddToolbarButtons(QDWindow* toolbar, std::initializer_list<ToolbarButtonSpec> buttons, int side) {
    for (const ToolbarButtonSpec& b : buttons)
        AddToolbarButton(toolbar, b, side);
}
