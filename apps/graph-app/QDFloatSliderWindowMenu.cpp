// The variable-slider window's menu: one icon entry over the first colour
// square whose pull-down offers "Minimize", "Auto Play" (one entry per
// slider, showing its name) and "Settings". The entries send the window
// its own commands, which it handles like the matching keys.
#include <cstring>

#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"

namespace {

constexpr unsigned short kSliderMenuEnabled = KitMenuButton::MenuStyleEnabled;
// The slider names change with the settings: the entries keep copies.
constexpr unsigned short kSliderMenuNamed = KitMenuButton::MenuStyleEnabled | KitMenuButton::MenuStyleCopyText;
constexpr uint32_t kSliderMenuTextOnly = 0xFFFFFFFF;
constexpr int kSliderMenuMinimizeText = 3137;
constexpr int kSliderMenuAutoPlayText = 2827;
constexpr int kSliderMenuSettingsText = 2828;
// The icon entry: the slider symbol instead of a text.
const char kSliderMenuIconText[] = "\xFF\xFF";

// Tables list entries in the reverse of the order shown: slider 1 shows
// first.
KitMenuDescriptionML kSliderMenuAutoPlay2[] = {
    {"SliderAuto2", kSliderMenuTextOnly, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay2, kSliderMenuNamed), nullptr},
    {"SliderAuto1", kSliderMenuTextOnly, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay1, kSliderMenuNamed), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSliderMenuAutoPlay3[] = {
    {"SliderAuto3", kSliderMenuTextOnly, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay3, kSliderMenuNamed), nullptr},
    {"SliderAuto2", kSliderMenuTextOnly, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay2, kSliderMenuNamed), nullptr},
    {"SliderAuto1", kSliderMenuTextOnly, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay1, kSliderMenuNamed), nullptr},
    {nullptr, 0, 0, nullptr},
};

constexpr uint32_t kSliderMenuSettings = KitMenuIdStyle(QDFloatSliderWindowMain::CmdSettings, kSliderMenuEnabled);
constexpr uint32_t kSliderMenuMinimize = KitMenuIdStyle(QDFloatSliderWindowMain::CmdMinimize, kSliderMenuEnabled);
// With one slider "Auto Play" is the command itself; with more it opens
// the list of sliders.
KitMenuDescriptionML kSliderMenuEntries1[] = {
    {nullptr, kSliderMenuSettingsText, kSliderMenuSettings, nullptr},
    {nullptr, kSliderMenuAutoPlayText, KitMenuIdStyle(QDFloatSliderWindowMain::CmdAutoPlay1, kSliderMenuEnabled), nullptr},
    {nullptr, kSliderMenuMinimizeText, kSliderMenuMinimize, nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSliderMenuEntries2[] = {
    {nullptr, kSliderMenuSettingsText, kSliderMenuSettings, nullptr},
    {nullptr, kSliderMenuAutoPlayText, KitMenuIdStyle(0, kSliderMenuEnabled), kSliderMenuAutoPlay2},
    {nullptr, kSliderMenuMinimizeText, kSliderMenuMinimize, nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSliderMenuEntries3[] = {
    {nullptr, kSliderMenuSettingsText, kSliderMenuSettings, nullptr},
    {nullptr, kSliderMenuAutoPlayText, KitMenuIdStyle(0, kSliderMenuEnabled), kSliderMenuAutoPlay3},
    {nullptr, kSliderMenuMinimizeText, kSliderMenuMinimize, nullptr},
    {nullptr, 0, 0, nullptr},
};

KitMenuDescriptionML kSliderMenuBar1[] = {
    {kSliderMenuIconText, kSliderMenuTextOnly, KitMenuIdStyle(0, kSliderMenuEnabled), kSliderMenuEntries1},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSliderMenuBar2[] = {
    {kSliderMenuIconText, kSliderMenuTextOnly, KitMenuIdStyle(0, kSliderMenuEnabled), kSliderMenuEntries2},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSliderMenuBar3[] = {
    {kSliderMenuIconText, kSliderMenuTextOnly, KitMenuIdStyle(0, kSliderMenuEnabled), kSliderMenuEntries3},
    {nullptr, 0, 0, nullptr},
};

// A low menu bar that covers only the first slider's colour square, so the
// names, numbers and the close box stay visible and reachable.
class SliderWindowMenuBar : public KitMenuBar {
public:
    explicit SliderWindowMenuBar(KitMenuDescriptionML* table) : KitMenuBar(table, TypeLowBar) {}

    void SizeToParent() override {
        if (!parent)
            return;
        const KitRect& c = parent->clientRect;
        KitMessage resize(MsgResize, this, this);
        resize.rect = KitRect(static_cast<short>(c.left + 1), static_cast<short>(c.top + 1),
                              static_cast<short>(c.left + 19), static_cast<short>(c.top + 18));
        Message(resize);
    }
};

} // namespace

void QDFloatSliderWindowMain::BuildMenu() {
    if (count < 1 || menuBar)
        return;
    KitMenuDescriptionML* table = count == 1 ? kSliderMenuBar1 : count == 2 ? kSliderMenuBar2 : kSliderMenuBar3;
    menuBar = new SliderWindowMenuBar(table);
    if (count > 1)
        for (int i = 0; i < count; ++i) {
            char label[] = "SliderAuto1";
            label[sizeof label - 2] = static_cast<char>('1' + i);
            if (KitMenuButton* entry = menuBar->FindButton(label))
                entry->DataSet(autoPlayName[i]);
        }
    // Geometry sliders stay over their drawing: they have no status-bar form.
    if (IsGeometry())
        menuBar->SetEnabled(CmdMinimize, false);
    Add(menuBar, 0);
}

void QDFloatSliderWindowMain::RefreshMenuNames() {
    if (!menuBar || count < 2)
        return;
    for (int i = 0; i < count; ++i) {
        char name[9] = {};
        std::memcpy(name, slot[i].record.name, 8);
        if (std::strncmp(name, autoPlayName[i], 9) == 0)
            continue;
        std::memcpy(autoPlayName[i], name, 9);
        menuBar->SetText(static_cast<short>(CmdAutoPlay1 + i), autoPlayName[i]);
    }
}
