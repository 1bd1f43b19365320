// The base of the two financial pages with dates (day count and bond): each
// date is a row of day, month and year edits laid out in the order of
// financial flag 7 and laid out again when that flag changes.
#pragma once

#include "apps/financial/FinancialPage.h"

class FinancialCalenderTabPage : public FinancialPage {
public:
    // Field ids of the two dates, and the ids of their "/" separators.
    static constexpr int kMonth1 = 27, kDay1 = 28, kYear1 = 29, kMonth2 = 30, kDay2 = 31, kYear2 = 32;
    static constexpr unsigned short kSeparators1 = 2000, kSeparators2 = 2010;

    FinancialCalenderTabPage(FinancialDocument* document, const KitRect& rect, int pageType);

    // One row: the date's label, then its three edits with "/" between;
    // narrow years run 1902-2097 instead of 1901-2099.
    void AddDateField(int monthId, int dayId, int yearId, unsigned short separatorBase, bool narrow);
    void ReorderDateField(int monthId, int dayId, int yearId, unsigned short separatorBase);
    // "mdy", "dmy" (1) or "ymd" (2).
    static const char* GetDateFormat(int order);
    // Found only when all three parts have values.
    bool GetDate(FinancialCompletion& completion, int monthId, int dayId, int yearId, int* month, int* day, int* year);
    bool GetD1(FinancialCompletion& c, int* month, int* day, int* year) {
        return GetDate(c, kMonth1, kDay1, kYear1, month, day, year);
    }
    bool GetD2(FinancialCompletion& c, int* month, int* day, int* year) {
        return GetDate(c, kMonth2, kDay2, kYear2, month, day, year);
    }
    void UpdateFields() override;
    int DateOrder() const { return dateOrder; }

protected:
    // The catalogue for the current date order: the three date catalogues
    // of a page differ only in the order of the date parts.
    const FieldInfo* CatalogueForOrder(const FieldInfo* mdy, const FieldInfo* dmy, const FieldInfo* ymd) const;

    int dateOrder = 0;
};
