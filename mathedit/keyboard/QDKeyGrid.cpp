/*
 * Draws and operates a block of equal keys as one widget, by making the QDKey base pose as one
 * cell at a time. SelectKey saves the key's state, then sets clientRect, font, bitmap and selected
 * for a cell; the QDKey drawing code runs on those, and SelectAll puts the state back. GetContents
 * picks one of four contents by the keyboard's Line, shift and caps lock state, and captions,
 * double keys and sent values come from that choice. Message turns pen positions into cells, keeps
 * the one last shown pressed in lastCell and sends its value on release.
 */
#include "mathedit/keyboard/QDKeyGrid.h"

#include "core/QDString.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {


} // namespace

// Windows of these types get the whole key record from SendContentsButtonClicked.
bool IsMathInputWindowType(unsigned char type) {
    return type == 80 || type == 81 || type == 82 || type == 88 || type == 89;
}

QDKeyGrid::QDKeyGrid(ShiftKeyboard* board, KitPoint origin, KitPoint size, KitPoint keySize, unsigned short styleBits)
    : QDKey(GetSize(origin, size, keySize), nullptr, 0, styleBits), columns(static_cast<unsigned short>(size.x)),
      rows(static_cast<unsigned short>(size.y)), keyWidth(static_cast<unsigned short>(keySize.x)),
      keyHeight(static_cast<unsigned short>(keySize.y)), keyboard(board) {
    // Drawn although it has no caption of its own.
    style &= static_cast<unsigned short>(~StyleEmptyKey);
}

QDKeyGrid::~QDKeyGrid() = default;

// Origin (10, 20) with 5 by 4 keys of 30 by 25 gives right 160 and bottom 120.
KitRect QDKeyGrid::GetSize(KitPoint origin, KitPoint size, KitPoint keySize) {
    return KitRect(origin.x, origin.y, static_cast<short>(origin.x + size.x * keySize.x),
                   static_cast<short>(origin.y + size.y * keySize.y));
}

// ---- contents ----------------------------------------------------------------

void QDKeyGrid::SetContents(QDKeyGridContents* made, int type) {
    // Owned from here on, so contents with a type outside 0 to 3 are deleted, not leaked. Storing
    // deletes what the slot held, and null empties it.
    std::unique_ptr<QDKeyGridContents> owned(made);
    if (type < 0 || type > 3)
        return;
    contents[type] = std::move(owned);
}

void QDKeyGrid::SetContents(const char* characters, int type) {
    SetContents(characters ? new QDKeyGridCharContents(characters, characters) : nullptr, type);
}

void QDKeyGrid::SetContents(const char* characters, KitFont* f, int type) {
    auto* made = characters ? new QDKeyGridCharContents(characters, characters) : nullptr;
    if (made && f)
        made->SetFont(f);
    SetContents(made, type);
}

void QDKeyGrid::SetContents(const char* captionText, const char* values, int type) {
    SetContents(captionText ? new QDKeyGridCharContents(captionText, values ? values : captionText) : nullptr, type);
}

void QDKeyGrid::SetContents(const char* const* captionTexts, const char* const* values, int count, int type) {
    SetContents(captionTexts ? new QDKeyGridStringContents(captionTexts, values, count) : nullptr, type);
}

void QDKeyGrid::SetContents(const BUTTON_KEY* keys, int count, int type) {
    SetContents(keys ? new QDKeyGridButtonKeyContents(keys, count) : nullptr, type);
}

void QDKeyGrid::SetContents(const BITMAP_KEY* keys, int count, int type) {
    SetContents(keys ? new QDKeyGridBitmapKeyContents(keys, count) : nullptr, type);
}

void QDKeyGrid::SetContents(const SOFTKEY_INFO* keys, int count, int type) {
    SetContents(keys ? new QDKeyGridInfoContents(keys, count) : nullptr, type);
}

// Line mode uses the shift slot whatever the shift state. With caps lock on, a filled caps slot
// wins; if it is empty, the normal or shift contents are returned and toggled is true, so that the
// caller can pass the caps state on with the index. The result may be null.
QDKeyGridContents* QDKeyGrid::GetContents(bool* toggled) {
    if (toggled)
        *toggled = false;
    if (!keyboard)
        return contents[ContentsNormal].get();
    if (keyboard->GetLine())
        return contents[ContentsShift].get();
    const bool shift = keyboard->shift != 0;
    if (keyboard->capsLock) {
        if (QDKeyGridContents* c = contents[shift ? ContentsCapsLockShift : ContentsCapsLock].get())
            return c;
        if (toggled)
            *toggled = true;
    }
    return contents[shift ? ContentsShift : ContentsNormal].get();
}

// ---- geometry ------------------------------------------------------------------

void QDKeyGrid::SetRowsAndCols(int newRows, int newColumns) {
    if (newRows == rows && newColumns == columns)
        return;
    rows = static_cast<unsigned short>(newRows);
    columns = static_cast<unsigned short>(newColumns);
    // A grid without cells is marked empty, so Draw and Message skip it.
    if (newRows == 0 || newColumns == 0)
        style |= StyleEmptyKey;
    else
        style &= static_cast<unsigned short>(~StyleEmptyKey);
    Resize(GetSize(KitPoint(fullRect.left, fullRect.top), KitPoint(static_cast<short>(columns), static_cast<short>(rows)),
                   KitPoint(static_cast<short>(keyWidth), static_cast<short>(keyHeight))));
    clientRect = fullRect;
}

KitPoint QDKeyGrid::GetKeyPt(KitPoint cell) const {
    return KitPoint(static_cast<short>(fullRect.left + cell.x * keyWidth),
                    static_cast<short>(fullRect.top + cell.y * keyHeight));
}

// Right and bottom equal the next cell's left and top, so neighbours share an edge: with 30 wide
// keys from 0, cell 1 spans 30 to 60 and cell 2 starts at 60.
KitRect QDKeyGrid::GetKeyRect(KitPoint cell) const {
    const KitPoint p = GetKeyPt(cell);
    return KitRect(p.x, p.y, static_cast<short>(p.x + keyWidth), static_cast<short>(p.y + keyHeight));
}

// Returns the column in x and the row in y, clamped to the grid: with five 30 wide columns from 0,
// x = 75 gives column 2 and x = 200 gives 4. A point on the marker cell of a double key yields the
// cell to its right, which holds the key.
KitPoint QDKeyGrid::GetKeyRowCol(KitPoint p) {
    auto clamp = [](int v, int count) { return v < 0 ? 0 : (v > count - 1 ? count - 1 : v); };
    int column = keyWidth ? clamp((p.x - fullRect.left) / keyWidth, columns) : 0;
    const int row = keyHeight ? clamp((p.y - fullRect.top) / keyHeight, rows) : 0;
    const int index = row * columns + column;
    if (column < columns - 1 && index >= 0 && IsFirstOfDoubleKey(static_cast<short>(index)))
        ++column;
    return KitPoint(static_cast<short>(column), static_cast<short>(row));
}

bool QDKeyGrid::IsFirstOfDoubleKey(short index) {
    if (index < 0)
        return false;
    QDKeyGridContents* c = GetContents(nullptr);
    return c && c->IsFirstOfDoubleKey(index);
}

const char* QDKeyGrid::GetCaption() {
    // The QDKey drawing code calls this, so it answers for the cell chosen by SelectKey; outside
    // such a selection the grid has no caption.
    if (selected < 0)
        return nullptr;
    bool toggled = false;
    QDKeyGridContents* c = GetContents(&toggled);
    return c ? c->GetCaption(selected, toggled ? 1 : 0) : nullptr;
}

// ---- one cell at a time ----------------------------------------------------------

bool QDKeyGrid::SelectKey(KitPoint cell, QDKeyGridState& saved) {
    // Saved before any return, because callers run SelectAll even when this fails.
    saved.client = clientRect;
    saved.keyFlags = keyFlags;
    saved.style = style;
    saved.font = font;
    saved.bitmap = bitmap;
    bool toggled = false;
    QDKeyGridContents* c = GetContents(&toggled);
    if (!c)
        return false;
    const int index = CellIndex(cell);
    if (index < 0 || cell.x < 0 || cell.y < 0 || cell.x >= columns || cell.y >= rows)
        return false;
    selected = static_cast<short>(index);
    if (c->IsFirstOfDoubleKey(index))
        return false; // the marker cell is drawn as part of the key to its right
    // A cell shows its own picture or none, never its neighbour's.
    bitmap = c->GetBitmap(index);
    if (c->GetCaption(index, toggled ? 1 : 0) || bitmap)
        font = c->GetFont(index);
    clientRect = GetKeyRect(cell);
    // A double key also covers its marker cell: with 30 wide keys from 0, cell 3 grows from 90 to
    // 120 into 60 to 120.
    if (cell.x > 0 && c->IsFirstOfDoubleKey(index - 1))
        clientRect.left = GetKeyRect(KitPoint(static_cast<short>(cell.x - 1), cell.y)).left;
    if ((keyFlags & FlagGridCellSelected) || cell.x != columns - 1)
        keyFlags |= FlagGridCellSelected;
    else
        keyFlags &= static_cast<unsigned short>(~FlagGridCellSelected);
    style &= static_cast<unsigned short>(~StyleEmptyKey);
    return true;
}

void QDKeyGrid::SelectAll(const QDKeyGridState& saved) {
    clientRect = saved.client;
    keyFlags = saved.keyFlags;
    style = saved.style;
    font = saved.font;
    bitmap = saved.bitmap;
    selected = -1;
}

void QDKeyGrid::DrawKey(KitPoint cell) {
    QDKeyGridState saved;
    // The QDKey qualifier is needed: the grid's own Draw would lead back here.
    if (SelectKey(cell, saved))
        QDKey::Draw();
    SelectAll(saved);
}

void QDKeyGrid::RedrawKey(KitPoint cell) {
    if (KitScreen* screen = Screen())
        screen->Invalidate(GetKeyRect(cell));
    DrawKey(cell);
}

void QDKeyGrid::InvertKey(KitPoint cell, int down) { PaintCell(cell, down); }

// clientRect is the cell's rectangle while QDKey paints, so the rest of the grid is left alone.
void QDKeyGrid::PaintCell(KitPoint cell, int down) {
    QDKeyGridState saved;
    if (SelectKey(cell, saved))
        QDKey::InvertKey(down);
    SelectAll(saved);
}

void QDKeyGrid::ShowKeyDown(KitPoint cell) {
    if (pressedShown && lastCell == cell)
        return;
    // At most one cell is shown pressed: when the pen slides on, the old one is raised before the
    // new one goes down.
    if (pressedShown)
        PaintCell(lastCell, 0);
    PaintCell(cell, 1);
    lastCell = cell;
    pressedShown = 1;
}

void QDKeyGrid::ShowKeyUp() {
    if (!pressedShown)
        return;
    PaintCell(lastCell, 0);
    pressedShown = 0;
}

void QDKeyGrid::Draw() {
    pressedShown = 0;
    KitScreen* screen = Screen();
    if ((style & StyleEmptyKey) || !IsVisible() || !screen)
        return;
    screen->BeginDraw(this);
    screen->Rectangle(this, clientRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    // Runs from the bottom right to the top left, so on an edge shared by two cells the left or
    // upper one is drawn last.
    for (int r = rows - 1; r >= 0; --r)
        for (int c = columns - 1; c >= 0; --c)
            DrawKey(KitPoint(static_cast<short>(c), static_cast<short>(r)));
    screen->EndDraw();
}

void QDKeyGrid::SendContentsValue(KitPoint cell) {
    bool toggled = false;
    if (QDKeyGridContents* c = GetContents(&toggled))
        c->SendContentsValue(this, CellIndex(cell), toggled ? 1 : 0);
}

unsigned short QDKeyGrid::Message(const KitMessage& m) {
    if (style & StyleEmptyKey)
        return 0;
    switch (m.type) {
    case MsgPointerMove:
        // Moves count only after a press on this grid; then the pressed cell follows the pen.
        if (pressed)
            ShowKeyDown(GetKeyRowCol(m.point));
        return 0;
    case MsgPointerDown:
    case MsgAltPointerDown:
        pressed = true;
        ShowKeyDown(GetKeyRowCol(m.point));
        return 0;
    case MsgPointerUp:
    case MsgAltPointerUp:
        // A lift with no press on this grid has no cell to send.
        if (pressed) {
            pressed = false;
            // Sent before ReleaseShift, because GetContents looks at the shift state: the other
            // way round a shifted key would send its normal value. lastCell, not the position of
            // the lift, decides what is sent.
            SendContentsValue(lastCell);
            if (keyboard)
                keyboard->ReleaseShift();
        }
        ShowKeyUp();
        return 0;
    case MsgPointerExit: ShowKeyUp(); return 0;
    default: return QDKey::Message(m);
    }
}

// ---- sending ---------------------------------------------------------------------

void QDKeyGrid::SendContentsCharacter(unsigned short code) { SendCharacter(code); }

void QDKeyGrid::SendContentsString(const char* text) {
    if (!text || !*text)
        return;
    const QDString s(text);
    // SendString needs a focus widget, so a single character bypasses it here; longer text still
    // goes to the focus widget even when sendToFocus is 0.
    if (!sendToFocus && s.CharCount() == 1) {
        // A single character goes to the parent, focus or not.
        SendCharacter(s.GetChar(s.Text()));
        return;
    }
    SendString(s);
}

// With sendToFocus the click is queued for the focus widget, or dropped if there is none;
// otherwise the parent handles it at once.
void QDKeyGrid::SendContentsIdClicked(unsigned short clickedId) {
    KitMessage m(SignalType(clickedId), nullptr, this, clickedId);
    if (sendToFocus) {
        KitPresentationManager* pm = Presentation();
        if (!pm || !pm->inputThing)
            return;
        m.target = pm->inputThing;
        SendKitMessage(m);
    } else if (parent) {
        parent->Message(m);
    }
}

void QDKeyGrid::SendContentsButtonClicked(const SOFTKEY_INFO* info) {
    if (!info)
        return;
    KitMessage m(SignalType(info->id), nullptr, this, info->id);
    // The message carries the record itself, not a copy. It may wait in the queue, so the record
    // must still exist when it is handled, as those of the static key tables do. Receivers must
    // not write through the pointer, since the record may be const.
    m.pointer = const_cast<SOFTKEY_INFO*>(info);
    if (!sendToFocus) {
        if (parent)
            parent->Message(m);
        return;
    }
    KitPresentationManager* pm = Presentation();
    if (!pm || !pm->inputThing)
        return;
    // A record with id 3863 and text "/" reaches these windows as a click with the record
    // attached; another focus widget gets the "/".
    if (IsMathInputWindowType(pm->inputThing->type)) {
        m.target = pm->inputThing;
        SendKitMessage(m);
    } else {
        // Anywhere else the key types its linear text.
        SendContentsString(info->text);
    }
}
