/*
 * Turns menu entries, written in the order shown, into the record arrays that the menu bars read,
 * and finds the text behind an item's id. The menu functions return plain entry trees, which
 * BuildSequenceMenu converts level by level. The finished arrays stay in one static store, so the
 * raw pointers from bars to submenus remain valid while the program runs.
 */
#include "apps/table/SequenceMenus.h"

#include <deque>

#include "system/Messages.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace {

// Marks a record whose text pointer is to be used; another number is a message for GetLang.
constexpr uint32_t kSeqTextOnly = 0xFFFFFFFF;

// A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
// still hold.
std::deque<std::vector<KitMenuDescriptionML>>& SeqMenuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

} // namespace

SequenceMenuEntry SequenceItem(const char* text, unsigned short id, unsigned short style) {
    return {text, kSeqTextOnly, id, style, {}};
}
SequenceMenuEntry SequenceItemM(uint32_t message, unsigned short id, unsigned short style) {
    return {nullptr, message, id, style, {}};
}
// A given text wins over the message, which is then ignored.
SequenceMenuEntry SequenceSub(const char* text, uint32_t message, std::vector<SequenceMenuEntry> entries) {
    return {text, text ? kSeqTextOnly : message, 0, 0, std::move(entries)};
}
// An entry with neither text, message nor submenu is what BuildSequenceMenu takes for a separator.
SequenceMenuEntry SequenceSeparator() { return {}; }

// Entries A, B, C are stored as C, B, A and an end record. Submenus are stored during the loop,
// before their parent, so back() is this level's own array.
KitMenuDescriptionML* BuildSequenceMenu(const std::vector<SequenceMenuEntry>& level) {
    std::vector<KitMenuDescriptionML> records;
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        const unsigned short style = static_cast<unsigned short>(KitMenuButton::MenuStyleEnabled | it->style);
        if (!it->sub.empty())
            records.push_back({it->text, it->message, KitMenuIdStyle(0, style), BuildSequenceMenu(it->sub)});
        else if (it->text || it->message)
            records.push_back({it->text, it->message, KitMenuIdStyle(it->id, style), nullptr});
        else
            records.push_back({nullptr, kSeqTextOnly, KitMenuIdStyle(0, KitMenuButton::MenuStyleSeparator), nullptr});
    }
    records.push_back({nullptr, 0, 0, nullptr});
    SeqMenuTables().push_back(std::move(records));
    return SeqMenuTables().back().data();
}

SequenceMenuEntry SequenceEditMenu() {
    return SequenceSub(nullptr, 41,
                       {SequenceItemM(44, 1026), SequenceItemM(45, 1027), SequenceItemM(46, 1028), SequenceItemM(47, 1030),
                        SequenceSeparator(), SequenceItemM(48, 1914)});
}

// The literals break before "E" because a hex escape takes in every hex digit after it, and E is
// one.
SequenceMenuEntry SequenceTermMenu() {
    return SequenceSub("n,a\xEC\xFE", 0,
                       {SequenceItem("n", 3171), SequenceItem("a\xEC\xFE", 3170), SequenceItem("b\xEC\xFE", 3169),
                        SequenceItem("c\xEC\xFE", 3168), SequenceItem("a\xEC\xFE\xEC\xFA\xEC\xF1", 3167),
                        SequenceItem("b\xEC\xFE\xEC\xFA\xEC\xF1", 3166), SequenceItem("c\xEC\xFE\xEC\xFA\xEC\xF1", 3165),
                        SequenceItem("a\xEC\xFE\xEC\xFA\xEC\xF2", 3164), SequenceItem("b\xEC\xFE\xEC\xFA\xEC\xF2", 3163),
                        SequenceItem("c\xEC\xFE\xEC\xFA\xEC\xF2", 3162),
                        SequenceSub(nullptr, 796,
                                    {SequenceItem("a\xEC\xFE" "E", 3161), SequenceItem("b\xEC\xFE" "E", 3160),
                                     SequenceItem("c\xEC\xFE" "E", 3159)})});
}

SequenceMenuEntry SequenceInitialMenu() {
    return SequenceSub("a\xEC\xF0,a\xEC\xF1", 0,
                       {SequenceItem("a\xEC\xF0", 3180), SequenceItem("a\xEC\xF1", 3179), SequenceItem("a\xEC\xF2", 3178),
                        SequenceItem("b\xEC\xF0", 3177), SequenceItem("b\xEC\xF1", 3176), SequenceItem("b\xEC\xF2", 3175),
                        SequenceItem("c\xEC\xF0", 3174), SequenceItem("c\xEC\xF1", 3173),
                        SequenceItem("c\xEC\xF2", 3172)});
}

SequenceMenuEntry SequenceCalcMenu() {
    return SequenceSub(nullptr, 116, {SequenceItemM(790, 3181), SequenceItem("\xEE\x51", 3182)});
}

// Searches depth first and skips submenu headings, whose id is 0. A null bar gives null.
const char* SequenceMenuText(const KitMenuDescriptionML* bar, unsigned short id) {
    for (const KitMenuDescriptionML* r = bar; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        if (r->subMenu)
            if (const char* found = SequenceMenuText(r->subMenu, id))
                return found;
        if (!r->subMenu && KitMenuRecordId(r->idStyle) == id)
            return r->textNumber != kSeqTextOnly ? GetLang(static_cast<int>(r->textNumber)) : r->text;
    }
    return nullptr;
}
