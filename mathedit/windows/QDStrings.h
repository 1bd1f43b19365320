// A text with a font that answers the longest form of itself fitting a
// pixel width: the whole text when it fits, else its longest leading part,
// cut between characters, followed by the ellipsis character.
#pragma once

#include <string>

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

class QDStrings : public KitThing, public KitTextThing {
public:
    // Copies the text (empty when none); no font means the basic font.
    explicit QDStrings(const unsigned char* text, KitFont* font = nullptr);

    void SetData(const unsigned char* text);
    // The text shortened to width; a given font becomes the text's font.
    // The answer belongs to this object until the next call or change.
    const char* StringLengthConv(short width, KitFont* font = nullptr);

private:
    std::string full;
    std::string shortened;
};
