// Static text: one line of text in a rectangle, aligned left, right or
// centred and vertically centred, over a border and background chosen by
// the style word, with an optional drop shadow. Never edits its text.
#pragma once

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

class KitPrompt : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypePrompt = 17 };
    enum : unsigned short {
        StyleRightAligned = 0x0020,
        StyleLeftAligned = 0x0040,
        StyleCopyText = 0x2000,
        StyleTransparent = 0x4000,
        StyleFocusable = 0x8000,
    };

    KitPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
              KitColor* color = nullptr, KitColor* selColor = nullptr, int shadowMode = 0,
              unsigned short shadowColor = 0xE71C, SHADOW_TYPE shadowType = ShadowDown);
    // Height from the letter "A" of the font.
    KitPrompt(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
              KitFont* font, KitColor* color = nullptr, KitColor* selColor = nullptr, int shadowMode = 0,
              unsigned short shadowColor = 0xE71C, SHADOW_TYPE shadowType = ShadowDown);
    // Sized to the text.
    KitPrompt(short x, short y, const char* text, unsigned short id, unsigned short style, KitFont* font,
              KitColor* color = nullptr, KitColor* selColor = nullptr, int shadowMode = 0,
              unsigned short shadowColor = 0xE71C, SHADOW_TYPE shadowType = ShadowDown);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DataSet(const char* text) override;
    void SetFont(KitFont* font) override;

private:
    void GrowForShadowAndBorder(int shadowMode);
    void Finish(KitColor* color, KitColor* selColor, int shadowMode, unsigned short shadowColor,
                SHADOW_TYPE shadowType);
};
