/*
 * Lets the user pick colours and line styles, from constant tables whose order fixes the button
 * ids, the pictures and the lookups. The style dialog edits a working copy and opens a colour or
 * line picker for a row; a picker writes its choice on OK, the row's picture is redrawn, and the
 * dialog's own OK copies the whole set back. Lists of greyed choices are int arrays ending with -1
 * and are handed to a picker before it runs. RunGraphLineStyle wraps the dialog for a single graph
 * line.
 */
#include "apps/graph-app/ColorSettings.h"

#include <cstdarg>

#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Arithmetic on shorts is done in int, so the coordinates are narrowed back explicitly here.
short cs16(int v) { return static_cast<short>(v); }

// The position in this table is also the button number: entry i has id 3301 + i in the colour
// picker. The last entry, Mix, can be looked up but has no button, since the picker shows ten
// entries. Moving an entry changes the ids that callers pass to Disable.
constexpr ColorTableEntry kColors[11] = {
    {0, 0x0000, 2557}, {0, 0x633F, 2556}, {0, 0xF986, 2555}, {0, 0xF99B, 2554},
    {0, 0x0660, 2553}, {0, 0x07FF, 2552}, {0, 0xFFE0, 2551}, {0, 0xFFFF, 2550},
    {1, 0, 2558},      {2, 0, 2559},      {3, 0, 2685},
};

// The style values have a gap, so a style is not an index: style 5 sits at index 3. SearchStyle
// and SearchID convert between the two.
constexpr GraphPlotTypeEx::LineEntry kLines[GraphPlotTypeEx::Entries] = {
    {0, 699}, {1, 732}, {2, 741}, {5, 744}, {6, 2536}};

// Row and setting value agree here, and the dialog relies on it where it compares a row with 0, 2
// or StyleLine.
constexpr QDStyleSetting::StyleEntry kStyles[QDStyleSetting::Rows] = {
    {StyleCharColor, 2538}, {StyleLine, 2539}, {StyleLineColor, 2540}, {StyleAreaColor, 2541}};

// Built from 1002, the id that AddPickerButtons gives the OK button; the two have to change
// together.
constexpr unsigned short OkClicked = SignalType(1002, 8);

// OK at left + 5 and Cancel at right - 100, 40 above the client's bottom.
void AddPickerButtons(KitThing* dialog) {
    const KitRect c = dialog->clientRect;
    const short top = cs16(c.bottom - 40);
    dialog->Add(new KitTextButton(KitRect(cs16(c.left + 5), top, cs16(c.left + 102), cs16(top + 34)),
                                  GetLangText(93), 1002, 0x8080, 0xFFFF),
                0);
    dialog->Add(new KitTextButton(KitRect(cs16(c.right - 100), top, cs16(c.right - 3), cs16(top + 34)),
                                  GetLangText(94), 1003, 0x8080, 0xFFFF),
                0);
}

// The first value is tested before any argument is fetched, so a lone -1 reads nothing further.
// The arguments must be ints and include a -1, as nothing else stops the loop.
std::vector<int> ListUntilEnd(int first, va_list rest) {
    std::vector<int> ids;
    for (int id = first; id != -1; id = va_arg(rest, int))
        ids.push_back(id);
    return ids;
}

// A null list counts as empty, and the closing -1 is not copied.
std::vector<int> ListUntilEnd(const int* ids) {
    std::vector<int> out;
    for (; ids && *ids != -1; ++ids)
        out.push_back(*ids);
    return out;
}

} // namespace

const ColorTableEntry* ColorTableAt(int index) { return index >= 0 && index < 11 ? &kColors[index] : nullptr; }

// A fixed colour is matched by its value, another kind only when its value is 0: kind 1 with value
// 0 gives 8, kind 1 with value 5 gives -1.
int ColorTableIndex(const ColorType& c) {
    for (int i = 0; i < 11; ++i) {
        if (kColors[i].kind != c.kind)
            continue;
        if (c.kind == 0 ? kColors[i].value == c.value : c.value == 0)
            return i;
    }
    return -1;
}

// Draws the swatch into this object's own pixel buffer. The copy put in out points at that buffer
// too, so it is good until the next ColorBox or LineBox call on the same object, or until the
// object goes away. A colour that is not in the table leaves everything untouched.
int KitBitmapData::ColorBox(KitBitmap* out, const ColorType& c, int small, int* message) {
    const int index = ColorTableIndex(c);
    if (index < 0)
        return 0;
    const int w = small ? 24 : 70, h = 20;
    pixels.assign(static_cast<size_t>(w) * h, 0xFFFF);
    const unsigned short fill = c.kind == 0 ? c.value : 0xFFFF;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // Auto shows a grey inner square, Clear a diagonal stroke.
            unsigned short p = edge ? 0x0000 : fill;
            // In the small swatch, 24 by 20, the grey part covers x 7 to 17 and y 5 to 14.
            if (!edge && c.kind == 1 && x > w / 4 && x < w - w / 4 && y > 4 && y < h - 5)
                p = 0x8410;
            // Scales x to the height, so the stroke runs from top left to bottom right at either
            // width: in the wide swatch x = 35 falls on y = 10.
            if (!edge && c.kind == 2 && x * h / w == y)
                p = 0x0000;
            pixels[static_cast<size_t>(y) * w + x] = p;
        }
    bitmap = KitBitmap();
    // NotOwned because the vector holds the pixels; the bitmap merely points to them.
    bitmap.flags = KitBitmap::ScreenPixels | KitBitmap::NotOwned;
    bitmap.bitsPerPixel = 16;
    bitmap.width = static_cast<unsigned short>(w);
    bitmap.height = static_cast<unsigned short>(h);
    bitmap.colorWord = 0x0410;
    bitmap.data = pixels.data();
    if (out)
        *out = bitmap;
    if (message)
        *message = kColors[index].message;
    return 1;
}

// Draws a horizontal black line on white, with the same buffer lifetime as ColorBox. An unknown
// style returns before the buffer is changed.
int KitBitmapData::LineBox(KitBitmap* out, int style) {
    int thickness = 0;
    switch (style) {
    case LineNormal: thickness = 2; break;
    case LineThick: case LineBroken: thickness = 3; break;
    case LineDot: case LineThin: thickness = 1; break;
    default: return 0;
    }
    const int w = 70, h = 24;
    pixels.assign(static_cast<size_t>(w) * h, 0xFFFF);
    // Centres the line on the height of 24: thickness 3 fills rows 11 to 13, thickness 2 rows 11
    // and 12, thickness 1 row 12.
    for (int y = h / 2 - thickness / 2; y < h / 2 - thickness / 2 + thickness; ++y)
        for (int x = 0; x < w; ++x) {
            // Broken alternates six pixels drawn and six left out; Dot draws one pixel in three.
            const bool gap = (style == LineBroken && (x / 6) % 2) || (style == LineDot && x % 3);
            if (!gap)
                pixels[static_cast<size_t>(y) * w + x] = 0x0000;
        }
    bitmap = KitBitmap();
    bitmap.flags = KitBitmap::ScreenPixels | KitBitmap::NotOwned;
    bitmap.bitsPerPixel = 16;
    bitmap.width = w;
    bitmap.height = h;
    bitmap.colorWord = 0x0410;
    bitmap.data = pixels.data();
    if (out)
        *out = bitmap;
    return 1;
}

// Lays the ten entries out in two columns of five. Entry 7 is in the right column, third from the
// top, at r.top + 90. The colour pointer may be null: nothing is selected then, and OK writes
// nothing.
QDColorSetting::QDColorSetting(ColorType* c) : QDDialog(1, 0, GetLangText(2621), nullptr, 4, KeypadLeave), colour(c) {
    InitClient();
    AddPickerButtons(this);
    const KitRect r = clientRect;
    const short half = cs16(r.Width() / 2);
    const int selected = colour ? ColorTableIndex(*colour) : -1;
    for (int i = 0; i < Entries; ++i) {
        const short left = cs16(r.left + (i < 5 ? 0 : half) + 5);
        const short right = cs16(i < 5 ? r.left + half - 1 : r.right);
        const short top = cs16(r.top + 10 + 40 * (i % 5));
        buttons[i] = new KitRadioButton(KitRect(left, top, right, cs16(top + 28)), GetLangText(kColors[i].message),
                                        static_cast<unsigned short>(FirstId + i), 0x8000);
        Add(buttons[i], 0);
    }
    // A mixed colour selects the entry its value names (Clear for 1040).
    int pick = selected;
    // A mixed colour's value is looked up as if it were fixed, so value 0 selects Black. A value
    // outside the eight fixed colours gives -1 and leaves the buttons unselected.
    if (colour && colour->kind == ColorMix)
        pick = colour->value == 1040 ? 9 : ColorTableIndex(ColorType{0, colour->value});
    if (pick >= 0 && pick < Entries)
        buttons[pick]->SetSelected(1);
}

// Uses the same row spacing of 40 as the constructor, so a change to one needs the other. The ends
// lie 23 and 19 past the start, which with inclusive edges fits the 24 by 20 swatch.
KitRect QDColorSetting::SwatchRect(int i) const {
    const KitRect c = clientRect;
    const short columnRight = i < 5 ? cs16(c.left + c.Width() / 2) : c.right;
    const short top = cs16(c.top + 10 + 40 * (i % 5));
    return KitRect(cs16(columnRight - 35), top, cs16(columnRight - 35 + 23), cs16(top + 19));
}

// The base dialog is drawn first so that the swatches end up on top of it. The early return comes
// before BeginDraw, which keeps BeginDraw and EndDraw paired.
void QDColorSetting::Draw() {
    QDDialog::Draw();
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    // The pictures reach the screen only where it is invalid.
    screen->Invalidate(fullRect);
    for (int i = 0; i < Entries; ++i) {
        KitBitmap b;
        if (swatches[i].ColorBox(&b, ColorType{kColors[i].kind, kColors[i].value}, 1, nullptr)) {
            const KitRect r = SwatchRect(i);
            screen->Bitmap(this, KitPoint(r.left, r.top), &b, 0, 0);
        }
    }
    screen->EndDraw();
}

// The id alone decides the answer: out may be null for a mere check, and an id out of range leaves
// it unchanged.
int QDColorSetting::SearchID(int id, ColorType* out) {
    if (id < FirstId || id >= FirstId + Entries)
        return 0;
    if (out)
        out->Set(kColors[id - FirstId].kind, kColors[id - FirstId].value);
    return 1;
}

unsigned short QDColorSetting::Message(const KitMessage& m) {
    if (m.type == OkClicked) {
        int chosen = -1;
        for (int i = 0; i < Entries; ++i)
            if (buttons[i]->IsSelected())
                chosen = i;
        // Returning here keeps the click from the base class, so OK has no effect until an entry
        // is selected.
        if (chosen < 0)
            return 0;
        if (colour)
            SearchID(FirstId + chosen, colour);
    }
    // The colour is already written when the base class handles OK. Other messages, Cancel among
    // them, go straight through.
    return QDDialog::Message(m);
}

void QDColorSetting::Disable(const int* ids) {
    disabled.clear();
    // The range check also guards the button index; ids outside it are not recorded either.
    for (int id : ListUntilEnd(ids))
        if (id >= FirstId && id < FirstId + Entries) {
            buttons[id - FirstId]->Style(0);
            disabled.push_back(id);
        }
}

void QDColorSetting::Disable(int id, ...) {
    va_list rest;
    va_start(rest, id);
    std::vector<int> ids = ListUntilEnd(id, rest);
    va_end(rest);
    // ListUntilEnd dropped the terminator, and the pointer overload needs it to know where to
    // stop.
    ids.push_back(-1);
    Disable(ids.data());
}

// Answers -1 past the end, so a caller can step through the list until it sees -1.
int QDColorSetting::GetDisable(int i) const {
    return i >= 0 && i < static_cast<int>(disabled.size()) ? disabled[i] : -1;
}

GraphPlotTypeEx::GraphPlotTypeEx(LINESTYLE* s) : QDDialog(1, 0, GetLangText(740), nullptr, 4, KeypadLeave), style(s) {
    InitClient();
    AddPickerButtons(this);
    const KitRect r = clientRect;
    for (int i = 0; i < Entries; ++i) {
        const short top = cs16(r.top + 12 + 35 * i);
        LineEntry entry{};
        LineTable(i, &entry);
        buttons[i] = new KitRadioButton(KitRect(cs16(r.left + 3), top, cs16(r.right - 3), cs16(top + 28)),
                                        GetLangText(entry.message), static_cast<unsigned short>(FirstId + i),
                                        0x8000);
        buttons[i]->RemoveStatus(64);
        Add(buttons[i], 0);
    }
    // Mix is not in the line table, so it is shown as the fifth button, Thin. Other styles go
    // through their id: Dot, 5, gives 3354 and so button 3. An unknown style selects nothing.
    if (style) {
        int id = 0;
        if (*style == LineMix)
            buttons[4]->SetSelected(1);
        else if (SearchStyle(*style, &id))
            buttons[id - FirstId]->SetSelected(1);
    }
}

// Follows the constructor's spacing of 35, starting 6 lower than the button; the inclusive size is
// the 70 by 24 that LineBox draws.
KitRect GraphPlotTypeEx::SampleRect(int i) const {
    const KitRect c = clientRect;
    const short top = cs16(c.top + 18 + 35 * i);
    return KitRect(cs16(c.right - 72), top, cs16(c.right - 3), cs16(top + 23));
}

void GraphPlotTypeEx::Draw() {
    QDDialog::Draw();
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    // The pictures reach the screen only where it is invalid.
    screen->Invalidate(fullRect);
    for (int i = 0; i < Entries; ++i) {
        KitBitmap b;
        if (samples[i].LineBox(&b, kLines[i].style)) {
            const KitRect r = SampleRect(i);
            screen->Bitmap(this, KitPoint(r.left, r.top), &b, 0, 0);
        }
    }
    screen->EndDraw();
}

int GraphPlotTypeEx::LineTable(int index, LineEntry* tbl) {
    if (index < 0 || index >= Entries)
        return 0;
    if (tbl)
        *tbl = kLines[index];
    return 1;
}

// Turns a style into a button id, 6 into 3355 for instance; SearchID goes the other way. On
// failure id keeps its old value.
int GraphPlotTypeEx::SearchStyle(int s, int* id) {
    for (int i = 0; i < Entries; ++i)
        if (kLines[i].style == s) {
            if (id)
                *id = FirstId + i;
            return 1;
        }
    return 0;
}

int GraphPlotTypeEx::SearchID(int id, int* s) {
    if (id < FirstId || id >= FirstId + Entries)
        return 0;
    if (s)
        *s = kLines[id - FirstId].style;
    return 1;
}

unsigned short GraphPlotTypeEx::Message(const KitMessage& m) {
    if (m.type == OkClicked) {
        int chosen = -1;
        for (int i = 0; i < Entries; ++i)
            if (buttons[i]->IsSelected())
                chosen = i;
        if (chosen < 0)
            return 0;
        // The button number has to pass through the table, as button 3 stands for style 5.
        if (style)
            *style = static_cast<LINESTYLE>(kLines[chosen].style);
    }
    return QDDialog::Message(m);
}

// Takes style values, not button ids as the colour picker does, and records them as styles. Values
// without a button, such as Mix, are skipped.
void GraphPlotTypeEx::Disable(const int* styles) {
    disabled.clear();
    for (int s : ListUntilEnd(styles)) {
        int id = 0;
        if (SearchStyle(s, &id)) {
            buttons[id - FirstId]->Style(0);
            disabled.push_back(s);
        }
    }
}

void GraphPlotTypeEx::Disable(int s, ...) {
    va_list rest;
    va_start(rest, s);
    std::vector<int> list = ListUntilEnd(s, rest);
    va_end(rest);
    list.push_back(-1);
    Disable(list.data());
}

int GraphPlotTypeEx::GetDisable(int i) const {
    return i >= 0 && i < static_cast<int>(disabled.size()) ? disabled[i] : -1;
}

// Handles the three colour settings. The line style, 1, and unknown settings are ignored here; the
// overload without a kind accepts just 1.
void StyleSetting::Set(int s, int kind, unsigned short value) {
    ColorType* c = s == 0 ? &character : s == 2 ? &line : s == 3 ? &area : nullptr;
    if (c)
        c->Set(kind, value);
}

void StyleSetting::Set(int s, int style) {
    if (s == 1)
        lineStyle = style;
}

// Takes the old -1 off before adding, so the list has one terminator, at its end: 3310, -1 becomes
// 3310, 3309, -1. Count leaves the terminator out.
void QDStyleSetting_Disable::Add(int id) {
    if (!ids.empty())
        ids.pop_back();
    ids.push_back(id);
    ids.push_back(-1);
}

void QDStyleSetting_Disable::Disable(const int* list) {
    ids.clear();
    for (int id : ListUntilEnd(list))
        Add(id);
}

// Edits go to the working copy, so the caller's setting stays as it was until OK. With a null
// setting the dialog starts from default values.
QDStyleSetting::QDStyleSetting(StyleSetting* s)
    : QDDialog(1, 0, GetLangText(2537), nullptr, 4, KeypadBehind), setting(s), working(s ? *s : StyleSetting()) {
    InitClient();
    AddPickerButtons(this);
    const KitRect c = clientRect;
    for (int row = 0; row < Rows; ++row) {
        const short top = cs16(c.top + 24 + 35 * row);
        StyleEntry entry{};
        StyleTable(row, &entry);
        int id = 0;
        SearchSetting(row, &id);
        prompts[row] = new KitPrompt(KitRect(cs16(c.left + 8), top, cs16(c.right - 73), cs16(top + 46)),
                                     GetLangText(entry.message), static_cast<unsigned short>(id), 0x4041);
        Add(prompts[row], 0);
    }
}

int QDStyleSetting::StyleTable(int index, StyleEntry* tbl) {
    if (index < 0 || index >= Rows)
        return 0;
    if (tbl)
        *tbl = kStyles[index];
    return 1;
}

int QDStyleSetting::SearchSetting(int row, int* id) {
    if (row < 0 || row >= Rows)
        return 0;
    if (id)
        *id = 3401 + row;
    return 1;
}

// The result points into this dialog's picture for the line row, and the next call draws over it.
const KitBitmap* QDStyleSetting::GetLineBitmap(int style) {
    // Mix has no sample of its own: it shows as Thin.
    return pictures[StyleLine].LineBox(nullptr, style == LineMix ? LineThin : style) ? &pictures[StyleLine].bitmap : nullptr;
}

// A negative row counts as row 0. Row 2 spans c.top + 105 to c.top + 129; Message uses the same
// vertical spans for its hit test.
KitRect QDStyleSetting::GetBitmapArea(int row) const {
    const KitRect c = clientRect;
    const int r = row < 0 ? 0 : row;
    return KitRect(cs16(c.right - 74), cs16(c.top + 35 * r + 35), cs16(c.right - 4), cs16(c.top + 35 * r + 59));
}

void QDStyleSetting::Draw() {
    QDDialog::Draw();
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    // The pictures reach the screen only where it is invalid.
    screen->Invalidate(fullRect);
    for (int row = 0; row < Rows; ++row) {
        KitBitmap b;
        if (row == StyleLine) {
            const KitBitmap* line = GetLineBitmap(working.lineStyle);
            if (!line)
                continue;
            b = *line;
        } else if (!pictures[row].ColorBox(&b, row == 0 ? working.character : row == 2 ? working.line : working.area, 0,
                                           nullptr)) {
            // A colour outside the table has no swatch, so its row is left without a picture.
            continue;
        }
        const KitRect r = GetBitmapArea(row);
        // Centres the picture in a height of 24: a swatch 20 high moves down by 2, a line sample
        // by 0.
        screen->Bitmap(this, KitPoint(r.left, static_cast<short>(r.top + (24 - b.height) / 2)), &b, 0, 0);
    }
    screen->EndDraw();
}

// Adds to the rows already greyed; nothing here turns a row back on. The flag is what stops
// OpenRow, while the prompt colour affects only the look.
void QDStyleSetting::Disable(const int* rows) {
    for (int row : ListUntilEnd(rows))
        if (row >= 0 && row < Rows) {
            greyed[row] = true;
            prompts[row]->colors[1] = 59164;
        }
}

// Just stores the ids; they take effect when OpenRow builds the picker for that row.
void QDStyleSetting::DisableSubDialog(int row, const int* ids) {
    if (row >= 0 && row < Rows)
        lists[row].Disable(ids);
}

const int* QDStyleSetting::GetDisablePointer(int row) const {
    return lists[row >= 1 && row < Rows ? row : 0].GetDisableList();
}

// Greying has to come before ExecuteFlush, which runs the picker and returns its answer. The
// picker holds the colour pointer meanwhile, so the colour must outlive the call.
unsigned short QDStyleSetting::ColorSettingExecute(const int* list, ColorType* colour) {
    auto* picker = new QDColorSetting(colour);
    if (list)
        picker->Disable(list);
    const unsigned short answer = picker->ExecuteFlush(true, false);
    delete picker;
    return answer;
}

unsigned short QDStyleSetting::LineSettingExecute(const int* list, LINESTYLE* style) {
    auto* picker = new GraphPlotTypeEx(style);
    if (list)
        picker->Disable(list);
    const unsigned short answer = picker->ExecuteFlush(true, false);
    delete picker;
    return answer;
}

// Answers 0 when no picker was opened, otherwise the picker's own answer. The working copy and the
// picture change only on 1002.
int QDStyleSetting::OpenRow(int row) {
    if (row < 0 || row >= Rows || greyed[row])
        return 0;
    if (row == 1) {
        // The picker needs a LINESTYLE to write to while the working copy holds an int, so a local
        // variable stands between them.
        LINESTYLE style = static_cast<LINESTYLE>(working.lineStyle);
        const unsigned short answer = LineSettingExecute(GetDisablePointer(row), &style);
        if (answer == 1002) {
            working.lineStyle = style;
            ShowPicture(row);
        }
        return answer;
    }
    // The picker edits a copy, so that Cancel leaves the working colour.
    ColorType* colour = row == 0 ? &working.character : row == 2 ? &working.line : &working.area;
    ColorType colourCopy = *colour;
    const unsigned short answer = ColorSettingExecute(GetDisablePointer(row), &colourCopy);
    if (answer == 1002) {
        *colour = colourCopy;
        ShowPicture(row);
    }
    return answer;
}

void QDStyleSetting::ShowPicture(int row) {
    // What lay under the picker comes back as it was: the row's picture is
    // drawn again with the value just picked.
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->Invalidate(GetBitmapArea(row));
    Draw();
}

unsigned short QDStyleSetting::Message(const KitMessage& m) {
    if (m.type == OkClicked) {
        // The whole working copy goes back in one step, before the base class handles OK.
        if (setting)
            *setting = working;
        return QDDialog::Message(m);
    }
    if (m.type == MsgPointerUp) {
        const KitRect c = clientRect;
        for (int row = 0; row < Rows; ++row) {
            // The area covers the row from its left edge, not just the picture. At c.top + 75 the
            // point is in row 1, which spans 70 to 94; a release between two rows goes on to the
            // base class.
            const KitRect area(c.left, cs16(c.top + 35 + 35 * row), cs16(c.right - 4), cs16(c.top + 59 + 35 * row));
            if (area.Contains(m.point)) {
                OpenRow(row);
                // The release counts as handled even when the row is greyed and no picker opened.
                return 0;
            }
        }
    }
    return QDDialog::Message(m);
}

int RunGraphLineStyle(uint16_t colour, unsigned char lineType, uint16_t* chosenColour, unsigned char* chosenType) {
    // The dialog keeps a pointer to this local and fills it on OK, so the values can still be read
    // after the dialog is deleted.
    StyleSetting setting;
    setting.line.Set(ColorFixed, colour);
    setting.lineStyle = lineType;
    auto* dialog = new QDStyleSetting(&setting);
    // A graph line has no text and no area, and is drawn in a colour of
    // its own: not white, not Auto, not Clear.
    const int rows[] = {StyleCharColor, StyleAreaColor, -1};
    dialog->Disable(rows);
    // Ids are 3301 plus the table index: 3308 is White, 3309 Auto and 3310 Clear.
    const int colours[] = {3310, 3309, 3308, -1};
    dialog->DisableSubDialog(StyleLineColor, colours);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    // Any other answer is reported as 1003, with both outputs left as they were.
    if (answer != 1002)
        return 1003;
    // A kind other than fixed has no usable line colour, so the colour passed in is handed back.
    // Either output pointer may be null.
    if (chosenColour)
        *chosenColour = setting.line.kind == ColorFixed ? setting.line.value : colour;
    if (chosenType)
        *chosenType = static_cast<unsigned char>(setting.lineStyle);
    return 1002;
}
