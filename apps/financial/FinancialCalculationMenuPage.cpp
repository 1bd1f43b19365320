/*
 * Lays out one button per entry of kMpTitles, with kButtonBase plus the entry's position as its
 * id. The page has no fields or settings of its own, so both catalogues hold just their end entry,
 * and Resize only fits the buttons to the new width.
 */
#include "apps/financial/FinancialCalculationMenuPage.h"

#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

const FinancialInfo::FieldInfo kMpNoFields[] = {{-1, 0, 0}};
const FinancialInfo::SettingsInfo kMpNoSettings[] = {{-1, nullptr, 0, nullptr}};
// The position decides the button's id, so the order must follow the page types. The 0 ends the
// list.
const int kMpTitles[] = {1731, 1732, 1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740, 1741, 1742, 1743, 1744, 1745, 0};

} // namespace

FinancialCalculationMenuPage::FinancialCalculationMenuPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, kType) {
    short y = cursor;
    for (int n = 0; kMpTitles[n]; ++n) {
        auto* b = new KitTextButton(KitRect(static_cast<short>(clientRect.left + 20), y,
                                            static_cast<short>(clientRect.right - 20), static_cast<short>(y + 20)),
                                    GetLangText(kMpTitles[n]), static_cast<unsigned short>(kButtonBase + n), 0x8041, 0xFFFF);
        Add(b, 0);
        // The next button starts where this one actually ends, not at a computed y + 20.
        y = b->fullRect.bottom;
    }
    cursor = static_cast<short>(y + 19);
}

const FinancialInfo::FieldInfo* FinancialCalculationMenuPage::GetFieldInfo() { return kMpNoFields; }
const FinancialInfo::SettingsInfo* FinancialCalculationMenuPage::GetSettingsInfo() { return kMpNoSettings; }

void FinancialCalculationMenuPage::Resize(KitRect r) {
    FinancialPage::Resize(r);
    for (KitThing* t = first; t; t = t->next)
        if (t->type == KitTextButton::TypeTextButton) {
            KitRect br = t->fullRect;
            br.left = static_cast<short>(clientRect.left + 20);
            br.right = static_cast<short>(clientRect.right - 20);
            t->Resize(br);
        }
}

// The solve signal stops here with 0; every other message goes on to the base page.
unsigned short FinancialCalculationMenuPage::Message(const KitMessage& m) {
    // No field here to solve.
    if (m.type == SignalType(kStatusSolve, 8))
        return 0;
    return FinancialPage::Message(m);
}
