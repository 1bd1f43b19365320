// The status bar at the bottom of a frame window: a row of text fields,
// placed from the left and updated by id; the last one reaches the bar's
// right end. A button status bar holds pressable fields. When the window
// that holds the bar is sizeable (status 0x0008) the bar shows a size grip
// at its right end and keeps 25 pixels there free of fields.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitPrompt;
struct KitFont;

class KitStatusBar : public KitThing {
public:
    enum : unsigned char { TypeStatusBar = 16 };
    static constexpr short Height = 27;
    enum : unsigned short { FieldStyle = 0x2041 };

    KitStatusBar();

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // A null font changes nothing; otherwise the bar and its fields take
    // the font's height.
    virtual void SetFont(KitFont* font);
    virtual KitPrompt* AddTextField(short width, unsigned short id, const char* text);
    // Nothing when no field has the id.
    virtual void SetTextField(unsigned short id, const char* text);
    virtual void SizeToParent();

    KitPrompt* GetPrompt(unsigned short id);
    // Draws the size grip when it is shown and the field (or, for null,
    // any field) reaches it.
    void CheckDrawDragMap(KitThing* field);
    bool DragMapShown() const;

    KitFont* font = nullptr;
    KitPrompt* lastField = nullptr;

protected:
    // The next field's rectangle: 3 pixels right of the rightmost child.
    KitRect NextFieldRect(short width);
    KitPrompt* AddField(KitPrompt* field);
    void DrawDragMap();
};

class KitButtonStatusBar : public KitStatusBar {
public:
    unsigned short Message(const KitMessage& m) override;
    KitPrompt* AddTextField(short width, unsigned short id, const char* text) override;
};
