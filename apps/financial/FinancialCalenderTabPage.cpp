/*
 * Lays out a date as three whole-number edits with slashes between them, in an order taken from a
 * setup flag, and reads the three parts back as one date. dateOrder holds the order now on the
 * page: AddDateField sets it when a row is built, and UpdateFields compares it with the flag and
 * moves the existing edits and separators when the two differ. The field catalogue is picked by
 * the same dateOrder.
 */
#include "apps/financial/FinancialCalenderTabPage.h"

#include "apps/shared/dialogs/QDValidateString.h"
#include "system/FinancialFormat.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kCalDateFormatFlag = 7;
constexpr unsigned short kCalEditSignals = 0x402;
constexpr short kCalStart = 100, kCalGap = 8;

} // namespace

FinancialCalenderTabPage::FinancialCalenderTabPage(FinancialDocument* document, const KitRect& rect, int pageType)
    : FinancialPage(document, rect, pageType) {}

const char* FinancialCalenderTabPage::GetDateFormat(int order) {
    if (order == 1)
        return "dmy";
    if (order == 2)
        return "ymd";
    return "mdy";
}

// Goes by dateOrder and not by the flag, so the catalogue matches the edits as they stand on the
// page even when the flag has changed and UpdateFields has not run yet.
const FinancialInfo::FieldInfo* FinancialCalenderTabPage::CatalogueForOrder(const FieldInfo* mdy, const FieldInfo* dmy,
                                                                          const FieldInfo* ymd) const {
    if (dateOrder == 1)
        return dmy;
    if (dateOrder == 2)
        return ymd;
    return mdy;
}

void FinancialCalenderTabPage::AddDateField(int monthId, int dayId, int yearId, unsigned short separatorBase,
                                            bool narrow) {
    AddTitle(monthId);
    dateOrder = GetFinSETUP_FLAG(kCalDateFormatFlag);
    short x = kCalStart;
    short height = 0;
    int separator = 0;
    for (const char* p = GetDateFormat(dateOrder); *p; ++p) {
        int id = monthId;
        short width = 40;
        int low = 1, high = 12;
        if (*p == 'd') {
            id = dayId;
            high = 31;
        } else if (*p == 'y') {
            id = yearId;
            width = 70;
            low = narrow ? 1902 : 1901;
            high = narrow ? 2097 : 2099;
        }
        auto* edit = new QDIntEdit(width, "", static_cast<unsigned short>(kEditBase + id));
        edit->emptyAllowed = true;
        // The range knows nothing of the other parts, so day 31 passes here with any month.
        edit->SetValidRange(low, high);
        height = static_cast<short>(edit->fullRect.bottom - edit->fullRect.top);
        edit->Resize(KitRect(x, cursor, static_cast<short>(x + width), static_cast<short>(cursor + height)));
        edit->signalMask |= kCalEditSignals;
        Add(edit, 0);
        x = static_cast<short>(edit->fullRect.right + kCalGap);
        // Separators are numbered by position, not by the part before them: three parts give base
        // and base + 1, such as 2000 and 2001, and ReorderDateField counts up the same way to find
        // them.
        if (p[1]) {
            auto* slash = new KitPrompt(x, static_cast<short>(cursor + 5), "/",
                                        static_cast<unsigned short>(separatorBase + separator++), 0x4041,
                                        KitTextThing::GetBasicFont());
            Add(slash, 0);
            x = slash->fullRect.right;
        }
    }
    cursor = static_cast<short>(cursor + height + 5);
}

void FinancialCalenderTabPage::ReorderDateField(int monthId, int dayId, int yearId, unsigned short separatorBase) {
    short x = kCalStart;
    int separator = 0;
    for (const char* p = GetDateFormat(dateOrder); *p; ++p) {
        const int id = *p == 'd' ? dayId : *p == 'y' ? yearId : monthId;
        FinaMoveThing(FieldEdit(id), x, kCalGap);
        if (p[1])
            FinaMoveThing(Find(static_cast<unsigned short>(separatorBase + separator++), 1), x, 0);
    }
}

void FinancialCalenderTabPage::UpdateFields() {
    FinancialPage::UpdateFields();
    const int order = GetFinSETUP_FLAG(kCalDateFormatFlag);
    if (order == dateOrder)
        return;
    // Must be set before the two calls below, which read dateOrder for the new layout.
    dateOrder = order;
    ReorderDateField(kMonth1, kDay1, kYear1, kSeparators1);
    ReorderDateField(kMonth2, kDay2, kYear2, kSeparators2);
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(fullRect);
        Redraw();
    }
}

bool FinancialCalenderTabPage::GetDate(FinancialCompletion& completion, int monthId, int dayId, int yearId, int* month,
                                       int* day, int* year) {
    // All three parts are read before they are combined, so a missing month does not keep the day
    // and year from being fetched.
    const bool m = GetInt(completion, monthId, month);
    const bool d = GetInt(completion, dayId, day);
    const bool y = GetInt(completion, yearId, year);
    return m && d && y;
}
