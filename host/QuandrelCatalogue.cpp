// The application object's lists of the calculator's command catalogue.
#include <QStringList>

#include "apps/system/UserFunctionList.h"
#include "host/CalculatorPort.h"
#include "host/Quandrel.h"
#include "mathedit/intermediate/Catalogue.h"

namespace {
// Catalogue categories by the user interface's catalogue type.
constexpr int kCategories[] = {CAT_ALL, CAT_FUNCTION, CAT_COMMAND, CAT_SYSVAR, CAT_USER};
// The order matters: a letter with no position of its own takes that of the letter before it.
const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "*"};
}

// For example, the bytes 0xE5 0x40 become the single unit 0xE540. Null gives an empty string.
QString Quandrel::convertToUTF8(const char* text) {
    QString out;
    if (!text)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p > 0x7E) {
            out.append(QChar(static_cast<ushort>(p[0] * 256 + p[1])));
            // A lead byte at the very end is followed only by the terminator, and stepping two
            // bytes would run past it.
            if (!p[1])
                break;
            p += 2;
        } else {
            out.append(QChar(static_cast<ushort>(*p++)));
        }
    }
    return out;
}

void Quandrel::getUserCatalogList_private(int catalogType, QList<QString>& names, QMap<QString, QVariant>& index) {
    // An unknown type leaves both outputs as they were, without even the letter keys.
    if (catalogType < 0 || catalogType > 4)
        return;
    const int category = kCategories[catalogType];
    // The stored names are read from main memory, so only while the
    // calculator is held in its idle wait; meanwhile the lists stay empty.
    ShellParkScope park;
    if (!park.Parked()) {
        for (const char* letter : kLetters)
            index[letter] = 0;
        return;
    }
    char* variables = CatalogueFirstProcess();
    char* functions = catalogType == 4 ? CatalogueUserFuncProcess() : nullptr;
    char page[CATALOGUE_PAGE_SIZE];
    int p = 0;
    for (;;) {
        // p is the first entry wanted and total the size of the list. If a page held 6 slots, 14
        // entries would arrive as 6, 6 and 2, and p = 14 would then end the loop.
        const int total = GetCatalogue(page, variables, functions, category, 0, &p);
        if (p < 0 || p >= total)
            break;
        const int n = total - p < CATALOGUE_SLOTS ? total - p : CATALOGUE_SLOTS;
        for (int i = 0; i < n; ++i)
            names.append(convertToUTF8(page + i * CATALOGUE_SLOT_SIZE));
        p += n;
    }
    int previous = 0;
    for (const char* letter : kLetters) {
        p = 0;
        GetCatalogue(page, variables, functions, category, static_cast<unsigned char>(letter[0]), &p);
        // A negative p means no position for this letter. With B at 12 and C negative, C also gets
        // 12, so a jump still lands nearby.
        if (p < 0)
            p = previous;
        index[letter] = p;
        previous = p;
    }
    // Both pointers are used by the paging and the letter pass, so they are given up only after
    // the last GetCatalogue.
    CatalogueLastProcess(variables);
    if (functions)
        CatalogueLastProcess(functions);
}

QVariantList Quandrel::getUserCatalogList(int catalogType) {
    QList<QString> names;
    QMap<QString, QVariant> index;
    getUserCatalogList_private(catalogType, names, index);
    return QVariantList{QVariant(QStringList(names)), QVariant(index)};
}
