// The entries of a choice box as text and id, to compare whole lists.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitTextThing.h"

namespace statlisttest {

struct Item {
    std::string text;
    unsigned short id;
    bool operator==(const Item& o) const { return text == o.text && id == o.id; }
};

inline std::ostream& operator<<(std::ostream& os, const Item& i) { return os << i.text << "#" << i.id; }

inline std::vector<Item> Items(KitList* box) {
    std::vector<Item> out;
    for (KitThing* t = box->first; t; t = t->next) {
        if (!box->IsEntry(t)) continue;
        const auto* text = dynamic_cast<KitTextThing*>(t);
        out.push_back({text && text->GetText() ? text->GetText() : "", t->id});
    }
    return out;
}

} // namespace statlisttest
