/*
 * Shows a text of many lines in a window, wrapped, aligned and scrolled. FindNextLine decides
 * where each line ends; FillLineStarts uses it to store the starts of a limited window of lines
 * and to count them all, and GetLineStart moves that window when a line outside it is wanted.
 * Changes to text, font, size or scroll mode therefore go through a new scan before topLine is
 * clamped and anything is drawn. Drawing starts at topLine and copies each line into lineBuffer
 * first.
 */
#include "toolkit/kit/KitTextBox.h"

#include <cstring>
#include <string>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {
const char* const kBoxLetter = "A";
constexpr unsigned short kLineUpSignal = 14536;    // signal 8 of the bar's up arrow, id 900
constexpr unsigned short kLineDownSignal = 14552;  // signal 8 of its down arrow, id 901

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The bytes of the fewest whole characters from the start of s that cover
// excess bytes (never past its end).
std::size_t wholeCharacters(const char* s, std::size_t length, std::size_t excess) {
    // With an excess of 3 over two-byte characters this returns 4. A lead byte with nothing after
    // it counts as one, so the result stays within length.
    std::size_t i = 0;
    while (i < excess && i < length) i += (KitTextThing::IsMBCSChar(s + i) && i + 1 < length) ? 2 : 1;
    return i;
}
}

// ---- construction ---------------------------------------------------------------------

KitTextBox::KitTextBox(const KitRect& rect, unsigned short idValue, unsigned short styleValue, char* s,
                       unsigned short maxLen)
    : KitWindow(rect, styleValue), KitTextThing(s, styleValue & (StyleEditable | StyleCopyText), 8) {
    id = idValue;
    colors[0] = 0xFFFF;
    colors[1] = 0x45BC;
    colors[2] = 0x5ACB;
    colors[3] = 0xFFFF;
    type = TypeTextBox;
    maxLength = maxLen < LargestMaximum ? maxLen : LargestMaximum;
    lineHeight = (short)(KitTextThing::TextHeight(kBoxLetter, font) + 2);
    if (style & (StyleEditable | StyleEnabled)) status |= StatusWindow;
    else status &= (unsigned short)~(StatusWindow | StatusSelectable | StatusAcceptsFocus);
    // FillLineStarts resets and fills only the first WindowLines entries, so the extra one keeps
    // NoLine.
    lineStarts = new unsigned short[WindowLines + 1];
    for (int i = 0; i <= WindowLines; ++i) lineStarts[i] = NoLine;
    ComputeVisibleLines();
    FillLineStarts((short)(topLine - 25), 1);
    KitScrollInfo info;
    GetVScrollInfo(&info);
    PullBackTopLine();
    // DataSet scans the lines again, so this has to wait until lineStarts exists.
    if (text && std::strlen(text) > maxLength) DataSet(text);
}

KitTextBox::~KitTextBox() {
    delete[] lineStarts;
    delete[] lineBuffer;
}

// ---- lines --------------------------------------------------------------------------------

void KitTextBox::ComputeVisibleLines() {
    // Only whole lines count: a client height of 100 with lines of 16 gives 96 / 16 = 6.
    visibleLines = lineHeight ? (short)((clientRect.Height() - 4) / lineHeight) : 1;
}

void KitTextBox::PullBackTopLine() {
    // With 10 lines and 6 visible, a topLine of 8 becomes 4. With 3 lines the result is -3, which
    // the next check lifts to 0, so the order of the two matters.
    if (topLine + visibleLines > lineCount) topLine = (short)(lineCount - visibleLines);
    if (topLine < 0) topLine = 0;
}

// PullBackTopLine needs both visibleLines and lineCount up to date, so it comes last.
void KitTextBox::Rescan() {
    ComputeVisibleLines();
    FillLineStarts((short)(topLine - 25), 1);
    PullBackTopLine();
}

// When CheckAutoScroll reports a change, the width left for the text may differ, so the lines are
// wrapped and counted anew.
void KitTextBox::SettleAutoBars(bool recomputeVisible) {
    if (!AutoBars() || !CheckAutoScroll()) return;
    if (recomputeVisible) ComputeVisibleLines();
    FillLineStarts((short)(topLine - 25), 1);
    PullBackTopLine();
}

void KitTextBox::UpdateLineStarts() { Rescan(); }

// Returns the start of the line after the one at start, or null when there is none. On the way it
// raises widestLine, so a scan has that side effect too.
const char* KitTextBox::FindNextLine(const char* start, short width, short) {
    if (!start) return nullptr;
    // Horizontal scrolling needs the widths even without wrapping, because GetHScrollInfo takes
    // its range from widestLine.
    const bool measure = (style & (StyleWordWrap | StyleCharWrap)) || (scrollMode & (ScrollHorizontal | ScrollHorizontalAuto));
    KitScreen* scr = Screen();
    int w = 0;
    const char* breakAt = start;
    for (const char* p = start;;) {
        const char c = *p;
        if (c == 0) return nullptr;
        // A final '\n' opens no further line, while a final '\r' or "\r\n" yields a pointer to the
        // terminator, which callers count as an empty line.
        if (c == '\n') return p[1] ? p + 1 : nullptr;
        if (c == '\r') return p[1] == '\n' ? p + 2 : p + 1;
        const int size = (IsMBCSChar(p) && p[1]) ? 2 : 1;
        // Taken before this character can become the break: a comma or hyphen that does not fit
        // itself must not end the line, so the earlier break is used. A blank may, as its own
        // overflow does not show.
        const char* wrap = breakAt;
        if (c == ' ') {
            wrap = p;
            breakAt = p;
        } else if (c == ',' || c == '-') {
            breakAt = p;
        }
        if (measure) {
            w += scr ? scr->TextWidth(p, font, (short)size) : 0;
            if (w > widestLine) widestLine = (short)(w > 0x7FFF ? 0x7FFF : w);
            // Every line keeps at least one character, or a box narrower
            // than a character would never get past it.
            if (p != start && w >= width) {
                if (style & StyleCharWrap) return p;
                // With characters 10 wide and a width of 45, "ab cd" overflows at 'd' and breaks
                // after the blank, so the next line starts at 'c'. Without a usable break the word
                // is cut at p.
                if (style & StyleWordWrap) return wrap == start ? p : wrap + 1;
            }
        }
        p += size;
    }
}

// Line starts can only be found by walking from the beginning of the text, so the lines before
// first are skipped one by one. With recount 0 the walk stops at the window's end and lineCount
// stays as it was.
void KitTextBox::FillLineStarts(short first, int recount) {
    const short n = first < 0 ? 0 : first;
    windowFirst = windowLast = n;
    widestLine = 0;
    for (int i = 0; i < WindowLines; ++i) lineStarts[i] = NoLine;
    const short width = (short)(clientRect.right - clientRect.left - 4);
    const char* p = text;
    short skipped = 0;
    while (p && skipped < n) {
        p = FindNextLine(p, width, 1);
        if (p) ++skipped;
    }
    if (!text || !p) {
        // A scan that starts past the last line still counts the lines
        // there are.
        if (!text) lineCount = 1;
        else if (recount) lineCount = (short)(skipped + 1);
        return;
    }
    if (recount) lineCount = n;
    int k = 0;
    while (p && k < WindowLines) {
        lineStarts[k] = (unsigned short)(p - text);
        windowLast = (short)(n + k);
        ++k;
        if (recount) ++lineCount;
        p = FindNextLine(p, width, 1);
    }
    if (!recount) return;
    // Lines beyond the window are counted but not stored.
    for (; p; p = FindNextLine(p, width, 1)) ++lineCount;
}

const char* KitTextBox::GetLineStart(short line, short* length) {
    if (length) *length = 0;
    if (!text || line < 0) return nullptr;
    // The new window begins some lines before the wanted one, so that neighbouring lines are
    // usually found without another scan. No recount is needed, as the text has not changed.
    if (line < windowFirst) FillLineStarts((short)(line - 25), 0);
    else if (line > windowLast) FillLineStarts((short)(line - 50), 0);
    if (line < windowFirst || line > windowLast) return nullptr;
    const int k = line - windowFirst;
    if (lineStarts[k] == NoLine) return nullptr;
    const char* start = text + lineStarts[k];
    if (!length) return start;
    int n;
    if (k + 1 < WindowLines && lineStarts[k + 1] != NoLine) {
        // The distance to the next start includes the line end: "ab\r\ncd" has starts 0 and 4, and
        // the 4 is trimmed to 2 below.
        n = lineStarts[k + 1] - lineStarts[k];
    } else {
        n = 0;
        while (start[n] && !(isLineEnd(start[n]) && !(n > 0 && IsMBCSChar(start + n - 1)))) ++n;
    }
    // The second byte of a two-byte character may have the value of a line end, so the byte before
    // it is checked too.
    auto endsWith = [&](char c) { return n > 0 && start[n - 1] == c && !(n > 1 && IsMBCSChar(start + n - 2)); };
    if (endsWith('\n')) --n;
    if (endsWith('\r')) --n;
    *length = (short)n;
    return start;
}

unsigned short KitTextBox::GetLineIndex(short line) {
    const char* p = GetLineStart(line, nullptr);
    return p ? (unsigned short)(p - text) : NoLine;
}

// Walks from the start of the text and leaves the stored window alone. An n of 0 or less gives the
// text itself.
const char* KitTextBox::FindLinePointer(short n) {
    const short width = (short)(clientRect.right - clientRect.left - 4);
    const char* p = text;
    for (short i = 0; p && i < n; ++i) p = FindNextLine(p, width, 1);
    return p;
}

void KitTextBox::CheckBufLen(short n) {
    // The strict comparison keeps a byte for the terminator: a request for 20 allocates 28, which
    // then serves up to 27. Growing discards the old contents.
    if (n < lineBufferSize && lineBuffer) return;
    delete[] lineBuffer;
    lineBufferSize = (short)(n + 8);
    lineBuffer = new char[(std::size_t)lineBufferSize];
    lineBuffer[0] = 0;
}

// ---- text ---------------------------------------------------------------------------------

void KitTextBox::DataSet(const char* s) {
    const std::size_t n = s ? std::strlen(s) : 0;
    if (s && maxLength != NoMaximum && n >= maxLength && n > 0) {
        std::size_t keep = maxLength;
        // A two-byte character must not be split: if the last byte kept is a lead byte, it is
        // dropped too, so a limit of 10 may keep 9.
        if (maxLength > 1 && IsMBCSChar(s + keep - 1)) --keep;
        if (!copyMode && keep == n) KitTextThing::DataSet(s);
        else DataSetOwned(s, keep);
    } else {
        KitTextThing::DataSet(s);
    }
    Rescan();
    // A view that now reaches the end is moved so that the last line stays at the bottom;
    // SetTopLine pulls lineCount back to a valid top.
    if (topLine != 0 && topLine + visibleLines >= lineCount) SetTopLine(lineCount);
    if (scrollMode && CheckAutoScroll()) {
        FillLineStarts((short)(topLine - 25), 1);
        PullBackTopLine();
        CheckAutoScroll();
    }
    if (IsVisible() && Screen()) Screen()->Invalidate(clientRect);
}

void KitTextBox::RewindDataSet(const char* s) {
    // Set before DataSet, whose step to the end of the text is skipped for a topLine of 0.
    topLine = 0;
    DataSet(s);
}

// When the limit is exceeded, the oldest text is dropped from the front, so the newest part
// survives.
void KitTextBox::Append(const char* s, int redraw) {
    if (!s || !*s) return;
    const std::size_t added = std::strlen(s);
    if (!text) {
        std::size_t skip = 0;
        if (maxLength != NoMaximum && added > maxLength) skip = wholeCharacters(s, added, added - maxLength);
        DataSet(s + skip);
        return;
    }
    const std::size_t old = (std::size_t)TextLength();
    std::size_t dropOld = 0, dropNew = 0;
    if (maxLength != NoMaximum && old + added > maxLength) {
        // The excess is a byte count: whole characters are dropped until it
        // is covered, never past the text's end.
        const std::size_t excess = old + added - maxLength;
        // With a limit of 10, 4 old and 12 new bytes exceed it by 6: all 4 old bytes go, and at
        // least 2 from the front of the new text. With 9 new bytes the excess of 3 comes from the
        // old text alone.
        if (old < excess) {
            dropOld = old;
            if (added > maxLength) dropNew = wholeCharacters(s, added, added - maxLength);
        } else {
            dropOld = wholeCharacters(text, old, excess);
        }
    }
    std::string joined(text + dropOld, old - dropOld);
    joined.append(s + dropNew, added - dropNew);
    DataSetOwned(joined.c_str(), joined.size());
    // lineCount must include the added lines before it is passed to SetTopLine, which then shows
    // the last of them.
    Rescan();
    SettleAutoBars(false);
    SetTopLine(lineCount);
    if (redraw) Draw();
}

// Any line may be passed, since it is clamped first: a negative one means the start, lineCount the
// last full view.
void KitTextBox::SetTopLine(short line) {
    topLine = line;
    PullBackTopLine();
    Rescan();
    SettleAutoBars(true);
    if (!IsVisible() || !Screen()) return;
    Screen()->Invalidate(clientRect);
    Draw();
}

void KitTextBox::SetFont(KitFont* f) {
    KitTextThing::SetFont(f);
    lineHeight = KitTextThing::TextHeight(kBoxLetter, font);
    Rescan();
    SettleAutoBars(true);
    if (IsVisible() && Screen()) Screen()->Invalidate(clientRect);
}

void KitTextBox::Resize(KitRect r) {
    // Must come first, as the scan wraps to the width of clientRect.
    KitWindow::Resize(r);
    Rescan();
    SettleAutoBars(true);
}

void KitTextBox::SetScrollMode(unsigned char mode) {
    // Stored before the scan because FindNextLine reads it to decide whether to measure widths.
    scrollMode = mode;
    Rescan();
    KitWindow::SetScrollMode(mode);
    // A bar takes its width from the client: the lines are wrapped again to
    // what is left, or they run under the bar and out of the box.
    Rescan();
    if (auto* bar = dynamic_cast<KitScrollBar*>(vScroll)) bar->Reset();
}

void KitTextBox::GetVScrollInfo(KitScrollInfo* info) {
    if (!info) return;
    info->minimum = 0;
    info->maximum = (!text || lineCount <= 1) ? 1 : lineCount;
    info->current = topLine;
    info->step = 1;
    info->visible = visibleLines;
}

void KitTextBox::GetHScrollInfo(KitScrollInfo* info) {
    if (!info) return;
    info->minimum = 0;
    info->maximum = (short)(widestLine + 27);
    info->current = hOffset;
    info->step = (short)(clientRect.Width() / 16 + 1);
    info->visible = (short)(clientRect.right - clientRect.left - 3);
}

int KitTextBox::LineDown() {
    if (!vScroll) return 0;
    // Nothing is left below: with current 4 and 6 visible, a maximum of 10 is reached.
    if (vScroll->info.current + vScroll->info.visible >= vScroll->info.maximum) return 0;
    // topLine is not changed here; the request goes to the bar as if from its arrow.
    vScroll->Message(KitMessage(kLineDownSignal, vScroll, this));
    return 1;
}

int KitTextBox::LineUp() {
    if (!vScroll || topLine == 0) return 0;
    vScroll->Message(KitMessage(kLineUpSignal, vScroll, this));
    return 1;
}

// ---- drawing ------------------------------------------------------------------------------

void KitTextBox::ClipToClient() {
    // Calls may nest: only the outermost saves and narrows clipRect, and only its matching
    // EndClipToClient restores it, so each call needs its pair.
    if (clipNesting++ > 0) return;
    savedClip = clipRect;
    KitRect inner = clientRect;
    inner -= 2;
    clipRect &= inner;
}

void KitTextBox::EndClipToClient() {
    if (clipNesting <= 0) return;
    if (--clipNesting == 0) clipRect = savedClip;
}

void KitTextBox::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    // Runs before the clip is narrowed, so the window's own drawing is not cut to the inner area.
    KitWindow::Draw();
    ClipToClient();
    DrawAllText();
    EndClipToClient();
    scr->EndDraw();
}

void KitTextBox::DrawAllText() {
    KitScreen* scr = Screen();
    if (!text || !scr) return;
    short h = lineHeight;
    // Shadowed lines get two more pixels, but only if lineHeight is the bare font height, as
    // SetFont leaves it; the constructor's value already has them.
    if (shadowMode && lineCount > 1 && lineHeight == KitTextThing::TextHeight(kBoxLetter, font)) h = (short)(h + 2);
    const short x = (short)(clientRect.left + 2 - hOffset);
    short y = (short)(clientRect.top + 2);
    for (short line = topLine; line < lineCount && y <= clientRect.bottom - h - 1; ++line, y = (short)(y + h)) {
        // Only lines touching the screen's invalid area are drawn, so a caller that wants a
        // repaint must invalidate first. The loop still advances y for the others.
        if (scr->drawNesting <= 0 || scr->invalidCount <= 0) continue;
        const KitRect band(clientRect.left, y, clientRect.right, (short)(y + h - 1));
        if (band.Overlap(scr->invalid)) DrawTextLine(line, KitPoint(x, y), 0);
    }
}

void KitTextBox::DrawTextLine(short line, KitPoint at, int fill) {
    KitScreen* scr = Screen();
    if (!scr) return;
    short length = 0;
    const char* start = GetLineStart(line, &length);
    KitColor colour(colors[2], colors[0], 0);
    if (start) CheckBufLen(length);
    // The highlight has its own background, so the band is filled even if the caller did not ask
    // for it.
    if (line == highlightedLine) {
        colour = KitColor(colors[3], colors[1], 0);
        fill = 1;
    }
    if (fill) {
        const KitRect band((short)(clientRect.left + 2), at.y, clientRect.right, (short)(at.y + lineHeight - 1));
        scr->Rectangle(this, band, KitColor(colour.background, colour.background, KitColor::Fill), 0, 0, 0);
    }
    // Checked after the fill, so that an empty line still wipes what was in its band.
    if (!start || length <= 0 || !lineBuffer) return;
    std::memcpy(lineBuffer, start, (std::size_t)length);
    lineBuffer[length] = 0;
    // A line wrapped at a blank ends with it: aligned by its letters, not by
    // the blank, a line as wide as the box stays inside it.
    short letters = length;
    while (letters > 0 && lineBuffer[letters - 1] == ' ') --letters;
    const short width = scr->TextWidth(lineBuffer, font, letters);
    short x = at.x;
    const unsigned short align = style & 0x00E0;
    if (align == StyleRightAligned) x = (short)(clientRect.right - width);
    else if (align == StyleCentred) x = (short)(clientRect.left + (clientRect.Width() - width) / 2);
    KitThing::DrawText(KitPoint(x, at.y), lineBuffer, colour, font, length);
}

// ---- messages -----------------------------------------------------------------------------

void KitTextBox::ScrollToLine(short n) {
    KitScreen* scr = Screen();
    if (n == topLine) return;
    if (scr) scr->Invalidate(clientRect);
    // Positive when moving to an earlier line, which shifts the picture down.
    const short distance = (short)(topLine - n);
    MoveClientObjects(0, (short)(distance * lineHeight), 0);
    topLine = n;
    const int lines = distance < 0 ? -distance : distance;
    if (!scr) return;
    // Moving pixels pays only if some old lines stay in view, and it needs the box to lie wholly
    // within the first viewport; otherwise everything is drawn.
    if (lines >= visibleLines || !viewports || !viewports->rect.Contains(clientRect)) {
        Draw();
        return;
    }
    ClipToClient();
    clipRect.right = (short)(clipRect.right + 1);
    scr->BeginDraw(this);
    KitRect area = clientRect;
    area -= 2;
    // Cut to whole lines, so that the pixels moved and the lines redrawn below meet exactly.
    area.bottom = (short)(area.top + visibleLines * lineHeight - 1);
    const short dy = (short)(distance * lineHeight);
    KitRect source = area;
    KitPoint to(area.left, area.top);
    if (dy > 0) {
        source.bottom = (short)(area.bottom - dy);
        to.y = (short)(area.top + dy);
    } else {
        source.top = (short)(area.top - dy);
    }
    if (!source.IsEmpty()) scr->RectMove(this, source, to);
    const short x = (short)(clientRect.left + 2 - hOffset);
    const short first = dy > 0 ? topLine : (short)(topLine + visibleLines - lines);
    for (short i = 0; i < lines; ++i) {
        const short line = (short)(first + i);
        const short y = (short)(area.top + (line - topLine) * lineHeight);
        scr->Invalidate(KitRect(area.left, y, clientRect.right, (short)(y + lineHeight - 1)));
        // Filled because the band still holds the pixels of the line that was there before the
        // move.
        DrawTextLine(line, KitPoint(x, y), 1);
    }
    scr->EndDraw();
    EndClipToClient();
}

unsigned short KitTextBox::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgKeyDown:
        if (m.data == 605) {
            // Pages by a full view; SetTopLine clamps at either end, so no range check is needed.
            SetTopLine((short)(topLine + visibleLines));
            return 0;
        }
        if (m.data == 604) {
            SetTopLine((short)(topLine - visibleLines));
            return 0;
        }
        break;
    case MsgVScroll: ScrollToLine((short)m.number); return 0;
    case MsgHScroll: {
        const short x = (short)m.number;
        if (x == hOffset) return 0;
        const short old = hOffset;
        // Sums up the moves: going from 10 to 30 subtracts 20, the same distance the client
        // objects move left. The old offset is needed for both, hence the copy.
        hShift = (short)(hShift + old - x);
        hOffset = x;
        ClipToClient();
        MoveClientObjects((short)(old - x), 0, 1);
        EndClipToClient();
        return 0;
    }
    default: break;
    }
    return KitWindow::Message(m);
}
