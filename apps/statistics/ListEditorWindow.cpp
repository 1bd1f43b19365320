/*
 * Shows the lists through a fixed pool of cell prompts, and turns touches, keys, scrolling and
 * drops into moves of the current cell or changes to the lists. The scroll bars hold the first
 * column and line, so they decide which list and element a prompt stands for; column and line hold
 * the current cell, which may be scrolled out of sight. A touch goes from the prompt to Message
 * and TouchCell, which has the parent commit the pending entry before anything moves. After a
 * change of size or scroll position the prompt texts must be refilled with ReDraw or SetDatas.
 */
#include "apps/statistics/ListEditorWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/windows/QDStrings.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/DroppedText.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitStatusBarFields.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kNumberStyle = 0x8021;
constexpr unsigned short kTextStyle = 0x8041;
constexpr unsigned short kLockedStyle = 0x8081;
constexpr unsigned short kLineNumberStyle = 0x0021;
// Message recognises a touch by (type - 128) % 16 being this value and takes the cell's id from
// the quotient, so it has to stay below 16.
constexpr unsigned char kClickSignal = 8;
const char kLockSymbol[] = "\xEE\x7B";
const char kCalLabel[] = "Cal\xEE\x86";
const char kInputMark[] = ">";

// Distance in pixels from one column to the next. PlaceCells leaves 4 of them as a gap, so the
// cells are 108, 72 and 52 wide; SetInputData repeats those three numbers and has to change along
// with these.
short Pitch(short width) { return width == 2 ? 112 : width == 3 ? 76 : 56; }

bool IsElementLine(short line) { return line >= 1 && line <= ListEditorWindow::kLastElement; }

// A grid cell: touching it tells the grid which cell it is.
class ListCellPrompt : public KitStatusBarPrompt {
public:
    ListCellPrompt(unsigned short cellId, unsigned short cellStyle)
        : KitStatusBarPrompt(KitRect(0, 0, 0, 0), "", cellId, cellStyle) {}
    unsigned short Message(const KitMessage& m) override {
        // The press does not reach the base class: the grid decides whether the current cell
        // moves, because the entry being typed may be refused first.
        if (m.type == MsgPointerDown && parent) {
            KitMessage touched(SignalType(id, kClickSignal), parent, this, id);
            return parent->Message(touched);
        }
        // A pen lifted over a cell may end a drag: the grid takes the drop.
        if (m.type == MsgPointerUp && parent) return parent->Message(m);
        return KitStatusBarPrompt::Message(m);
    }
    // The cell holding the focus is the current one: it shows lit, as a
    // chosen entry of a list does, or the user cannot see where a value goes.
    void Draw() override {
        if (status & StatusCurrent)
            DrawLit();
        else
            KitStatusBarPrompt::Draw();
    }
};

// At most capacity - 1 bytes of from, never half a 2-byte character.
void CutText(char* to, const char* from, size_t capacity) {
    size_t n = 0;
    while (from[n]) {
        // A lead byte with nothing after it counts as one byte, so the scan cannot step over the
        // terminator. With capacity 11 and nine bytes taken, a 2-byte character would make 11,
        // more than the 10 allowed, and the text ends at nine.
        const size_t step = KitTextThing::IsMBCSChar(from + n) && from[n + 1] ? 2 : 1;
        if (n + step > capacity - 1) break;
        n += step;
    }
    std::memcpy(to, from, n);
    to[n] = 0;
}

// A matrix of real numbers in intermediate code, "[[1,2][3,4]]" (commas
// between the rows allowed, blanks ignored), read without evaluating
// anything: false for any other text, ragged rows or an empty matrix.
bool ReadNumberMatrix(const std::string& code, std::vector<std::vector<obcd>>* rows) {
    std::string text;
    // Blanks are dropped here once, so the parser below need not look for them. Two-byte codes are
    // copied as pairs; otherwise a second byte equal to a blank would be lost and the code broken.
    for (size_t i = 0; i < code.size(); ++i) {
        if (InterMediate_2Byte(code.c_str() + i) && i + 1 < code.size()) {
            text += code.substr(i, 2);
            ++i;
        } else if (code[i] != ' ') {
            text += code[i];
        }
    }
    size_t at = 0;
    const auto next = [&](char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    };
    if (!next('[')) return false;
    rows->clear();
    // Each pass reads one row. In "[[1,2][3,4]]" the outer bracket is already taken, the first
    // pass stores 1 and 2, the second 3 and 4, and the loop ends at the last bracket because no
    // further row opens.
    while (next('[')) {
        std::vector<obcd> row;
        for (;;) {
            size_t end = at;
            // Two-byte codes are whole: a second byte is never a delimiter.
            while (end < text.size() && text[end] != ',' && text[end] != ']')
                end += InterMediate_2Byte(text.c_str() + end) && end + 1 < text.size() ? 2 : 1;
            // Refuses an empty element, as in "[1,,2]", and a row whose text runs out before a
            // comma or bracket.
            if (end == at || end >= text.size()) return false;
            obcd value{};
            if (QD_codech_OBC(text.substr(at, end - at).c_str(), &value) != 1) return false;
            row.push_back(value);
            at = end;
            if (next(']')) break;
            if (!next(',')) return false;
        }
        if (!rows->empty() && row.size() != rows->front().size()) return false;
        rows->push_back(std::move(row));
        next(',');
    }
    // The closing bracket must also be the end of the text, so a matrix followed by an operator or
    // anything else is not taken for a plain matrix.
    return !rows->empty() && next(']') && at == text.size();
}

void SetStyle(KitPrompt* p, unsigned short style) {
    if (p->style != style) p->style = style;
}

}  // namespace

ListEditorWindow::ListEditorWindow(KitRect r, short cellWidth, short startColumn, short startLine)
    : KitWindow(r, 0), slotStore(std::make_unique<std::array<Slot, kSlots>>()), columnSlots(*slotStore) {
    RemoveStatus(StatusAcceptsFocus);
    // Formulas are cached for every column up front, since SetInputData reads them from the cache
    // and not from ListCalData.
    for (short c = 1; c <= kColumns; ++c) GetCellDataMCS(c);
    column = std::clamp<short>(startColumn, 1, kColumns);
    line = std::clamp<short>(startLine, 0, kFormulaRow);
    width = cellWidth == 2 || cellWidth == 3 ? cellWidth : 4;

    calLabel = new KitPrompt(KitRect(0, 0, 0, 0), kCalLabel, 0, 0x0041);
    Add(calLabel, 0);
    for (int x = 0; x < kSlots; ++x) {
        Slot& s = columnSlots[x];
        // Ids encode the place: 100 per slot, the name at offset 0 and element row y at offset 1 +
        // y. Slot 2, row 3 gets offset 204, which Message splits back into slot 2 and 4, one more
        // than the row. This needs fewer than 100 rows in a slot.
        s.name = new ListCellPrompt(static_cast<unsigned short>(kFirstNameId + 100 * x), kTextStyle);
        s.name->DataSet(s.nameText);
        Add(s.name, 0);
        s.formula = new ListCellPrompt(static_cast<unsigned short>(kFirstFormulaId + x), kTextStyle);
        s.formula->DataSet(s.formulaText);
        Add(s.formula, 0);
        for (int y = 0; y < kRows; ++y) {
            s.data[y] = new ListCellPrompt(static_cast<unsigned short>(kFirstNameId + 1 + 100 * x + y), kTextStyle);
            s.data[y]->DataSet(s.dataText[y].data());
            Add(s.data[y], 0);
        }
    }
    for (int y = 0; y < kRows; ++y) {
        lineNumbers[y] = new KitPrompt(KitRect(0, 0, 0, 0), "", 0, kLineNumberStyle);
        lineNumbers[y]->SetFont(KitTextThing::GetBoldFont());
        lineNumbers[y]->DataSet(lineText[y].data());
        Add(lineNumbers[y], 0);
    }
    KitScrollInfo h{1, HorizontalMaximumFromColumns(), 1, 1, 1};
    horizontal = new KitHScroll(r, &h, kHorizontalId);
    Add(horizontal, 0);
    KitScrollInfo v{1, 202, 1, 1, 1};
    vertical = new KitVScroll(r, &v, kVerticalId);
    Add(vertical, 0);
    v.maximum = static_cast<short>(GetMaxLine());
    vertical->Reset(&v);
    // The scroll bars must exist before these calls: ReCell copies and resets their ranges, and
    // the texts filled in by ReDraw depend on their positions.
    ReDrawLineNo(false);
    ReCell(false);
    ReDraw();
}

ListEditorWindow::~ListEditorWindow() = default;

short ListEditorWindow::FirstColumn() const { return horizontal ? horizontal->info.current : 1; }
short ListEditorWindow::FirstLine() const { return vertical ? vertical->info.current : 1; }
// A tall window may have room for more lines than there are prompts, so scrolling works with the
// smaller number.
short ListEditorWindow::ScrollLines() const { return std::min<short>(visibleLines, kRows); }

short ListEditorWindow::HorizontalMaximumFromColumns() const {
    // At least six columns count as used, and one more is added so that the column after the last
    // used one can be reached: no lists give 7, ten give 11, and 99 or more give 100.
    const int used = std::max(6, DispListData::NowMaxList());
    return static_cast<short>(std::min(used, 99) + 1);
}

const char* ListEditorWindow::CellFormula(short c) const {
    if (c < 1 || c > kColumns || !formulas[c - 1]) return nullptr;
    return formulas[c - 1]->c_str();
}

void ListEditorWindow::GetCellDataMCS(short c) {
    if (c < 1 || c > kColumns) return;
    const char* text = ListCalData::GetString(c);
    if (text && *text)
        formulas[c - 1] = text;
    else
        formulas[c - 1].reset();
}

// Keeps the cached formula and the stored one in step. Null and empty text both mean no formula:
// the cache entry is reset and an empty string is stored.
void ListEditorWindow::CellInpData(short c, const char* text) {
    if (c < 1 || c > kColumns) return;
    if (text && *text)
        formulas[c - 1] = text;
    else
        formulas[c - 1].reset();
    ListCalData::SetString(c, text ? text : "");
}

bool ListEditorWindow::CheckBaseList(short c) {
    char folder[9] = {};
    char name[9] = {};
    if (!DispListData::GetListName(c, folder, name)) return false;
    if (std::strcmp(folder, statrec::kSystem) != 0) return false;
    // Read as unsigned because a plain char may be signed, and then 0xE4 would not compare equal.
    // The six second bytes accepted match the names that MatToListMCS builds, 0x5C + n for n from
    // 1 to 6.
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    return n[0] == 0xE4 && n[1] >= 0x5D && n[1] <= 0x62 && n[2] == 0;
}

// The range is one line longer than the longest list, plus the lines for which there is room but
// no prompt, and at least 202. A longest list of 300 gives 301, or 303 when two lines have no
// prompt.
int ListEditorWindow::GetMaxLine() {
    int longest = 0;
    const int columns = std::max(6, DispListData::NowMaxList());
    for (int k = 1; k <= columns; ++k) longest = std::max(longest, DispListData::GetListLine(k));
    int result = longest + 1;
    if (visibleLines > kRows) result += visibleLines - kRows;
    return std::max(result, 202);
}

// Passes the visible count along with the range, so visibleColumns must be up to date before this
// is called. SetVertical depends on visibleLines in the same way.
void ListEditorWindow::SetHorizontal(short maximum, short current) {
    KitScrollInfo h = horizontal->info;
    h.minimum = 1;
    h.step = 1;
    h.visible = visibleColumns;
    h.maximum = maximum;
    h.current = current;
    horizontal->Reset(&h);
}

void ListEditorWindow::SetVertical(short maximum, short current) {
    KitScrollInfo v = vertical->info;
    v.minimum = 1;
    v.step = 1;
    v.visible = ScrollLines();
    v.maximum = maximum;
    v.current = current;
    vertical->Reset(&v);
}

// Only recounts the columns; the prompts keep their places until ReCell runs. Of a window 320
// pixels wide, 243 remain for cells, which gives 2, 3 or 4 columns at pitches 112, 76 and 56.
void ListEditorWindow::SetWidth(short w) {
    width = w == 2 || w == 3 ? w : 4;
    visibleColumns = static_cast<short>(
        std::clamp((fullRect.right - fullRect.left + 1 - 77) / Pitch(width), 0, static_cast<int>(kSlots) - 1));
}

void ListEditorWindow::SetLines(short first, short maximum) {
    first = std::clamp<short>(first, 1, kLastElement);
    SetVertical(std::max<short>(maximum, static_cast<short>(std::min(first + ScrollLines() + 1, 10000))), first);
}

void ListEditorWindow::SetColumns(short first, short maximum) {
    first = std::clamp<short>(first, 1, kColumns);
    SetHorizontal(std::max<short>(maximum, static_cast<short>(first + 1)), first);
}

// Empties only the cache. The texts in ListCalData stay, and GetCellDataMCS can load them again.
void ListEditorWindow::ClearFormulas() {
    for (auto& f : formulas) f.reset();
}

bool ListEditorWindow::IsActiveModule() const {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    return active && active->ModuleType() == kModuleType;
}

// Prompts that do not fit are given an empty rectangle and not removed, so the pool and its ids
// stay the same at every size. At width 4, slot 1 runs from L + 110 to L + 162, leaving 4 pixels
// after slot 0 for the line that Draw puts there.
void ListEditorWindow::PlaceCells() {
    const KitRect& f = fullRect;
    const short L = f.left, T = f.top, R = f.right, B = f.bottom;
    const short d = Pitch(width);
    const KitRect none(0, 0, 0, 0);
    calLabel->Resize(KitRect(L, static_cast<short>(B - 42), static_cast<short>(L + 50), static_cast<short>(B - 26)));
    for (int x = 0; x < kSlots; ++x) {
        Slot& s = columnSlots[x];
        const bool shown = x < visibleColumns;
        const short left = static_cast<short>(L + 54 + x * d);
        const short right = static_cast<short>(L + 50 + (x + 1) * d);
        s.name->Resize(shown ? KitRect(left, static_cast<short>(T + 2), right, static_cast<short>(T + 20)) : none);
        s.formula->Resize(shown ? KitRect(left, static_cast<short>(B - 42), right, static_cast<short>(B - 26)) : none);
        for (int y = 0; y < kRows; ++y) {
            const short top = static_cast<short>(T + 24 + 18 * y);
            const short bottom = static_cast<short>(T + 41 + 18 * y);
            const bool fits = shown && y < visibleLines && bottom <= B - 44;
            s.data[y]->Resize(fits ? KitRect(left, top, right, bottom) : none);
        }
    }
    for (int y = 0; y < kRows; ++y) {
        const short top = static_cast<short>(T + 24 + 18 * y);
        const short bottom = static_cast<short>(T + 41 + 18 * y);
        const bool fits = y < visibleLines && bottom <= B - 44;
        lineNumbers[y]->Resize(fits ? KitRect(static_cast<short>(L + 4), top, static_cast<short>(L + 49), bottom)
                                    : none);
    }
    horizontal->Resize(KitRect(L, static_cast<short>(B - 24), static_cast<short>(R - 24), B));
    vertical->Resize(KitRect(static_cast<short>(R - 24), T, R, static_cast<short>(B - 24)));
}

void ListEditorWindow::Refocus(bool showedMark) {
    if (!IsActiveModule()) return;
    // Refilling the cells overwrites the input mark, so it is put back afterwards. Without a mark
    // it is enough to move the focus.
    if (showedMark) {
        SetDatas();
        InputtingElementDisplay();
    } else {
        AutoMoveFocus(false);
    }
}

void ListEditorWindow::ReCell(bool keepFocus) {
    const short W = static_cast<short>(fullRect.right - fullRect.left + 1);
    const short H = static_cast<short>(fullRect.bottom - fullRect.top);
    visibleColumns = static_cast<short>(std::clamp((W - 77) / Pitch(width), 0, 34));
    // 24 pixels above the elements and 44 below them are taken. A height of 200 leaves 132, hence
    // 7 lines; the last ends at T + 149, above the rule at T + 156.
    visibleLines = static_cast<short>(std::max((H - 68) / 18, 0));
    PlaceCells();
    if (!keepFocus && IsRevercePositionIndicate()) ForcusOff();
    // Asked before the scroll positions change, because the current cell is looked up through them
    // and would afterwards be another prompt or none.
    const bool showedMark = NowInputtingElementDisplay(-1, -1);

    KitScrollInfo h = horizontal->info;
    if (h.maximum <= 99 && visibleColumns + h.current >= h.maximum)
        h.maximum = static_cast<short>(visibleColumns + h.current + 1);
    bool moved = false;
    // When a wider window would show columns past the end, the view moves back: with a maximum of
    // 100 and 6 columns shown, a first column of 97 becomes 94.
    if (h.maximum - visibleColumns < h.current) {
        h.current = static_cast<short>(std::max(1, h.maximum - visibleColumns));
        moved = true;
    }
    SetHorizontal(h.maximum, h.current);
    if (moved) Refocus(showedMark);

    KitScrollInfo v = vertical->info;
    const short lines = ScrollLines();
    if (v.maximum < v.current + lines) v.maximum = static_cast<short>(v.current + lines + 1);
    moved = false;
    if (v.maximum > 10000) {
        v.maximum = 10000;
        v.current = static_cast<short>(10000 - lines);
        moved = true;
    }
    SetVertical(v.maximum, v.current);
    if (moved) Refocus(showedMark);
    ReDraw();
}

void ListEditorWindow::Resize(KitRect r) {
    KitWindow::Resize(r);
    // The base class has to store the new rectangle first, since ReCell measures it. The longest
    // list is checked last because GetMaxLine depends on the line count that ReCell has just set.
    ReCell(true);
    const int most = GetMaxLine();
    if (vertical->info.maximum < most) SetVertical(static_cast<short>(most), vertical->info.current);
}

// Null means the cell is scrolled out of sight, so callers have to test for it. The name and
// formula rows depend on the column alone, as they do not scroll with the lines.
KitPrompt* ListEditorWindow::CellAt(short c, short l) const {
    const int x = c - FirstColumn();
    if (x < 0 || x >= visibleColumns) return nullptr;
    if (l == kNameRow) return columnSlots[x].name;
    if (l == kFormulaRow) return columnSlots[x].formula;
    const int y = l - FirstLine();
    if (!IsElementLine(l) || y < 0 || y >= ScrollLines()) return nullptr;
    return columnSlots[x].data[y];
}

// Fills one prompt from the stored lists; -1 stands for the current column or line. The result
// tells whether the column has a list name, even when the cell is out of sight and nothing is
// filled in.
bool ListEditorWindow::SetInputData(short c, short l, bool draw) {
    if (c == -1) c = column;
    if (l == -1) l = line;
    char folder[9] = {};
    char name[9] = {};
    const bool hasList = DispListData::GetListName(c, folder, name);
    KitPrompt* cell = CellAt(c, l);
    if (!cell) return hasList;
    // A named list not made yet is not locked (the lock look-up refuses it).
    bool locked = false;
    if (hasList && l == kFormulaRow) {
        char f[9] = {};
        char n[9] = {};
        DispListData::GetListName(c, f, n, &locked);
    }
    const int x = c - FirstColumn();
    char* text = l == kNameRow     ? columnSlots[x].nameText
                 : l == kFormulaRow ? columnSlots[x].formulaText
                                    : columnSlots[x].dataText[l - FirstLine()].data();
    const size_t capacity = l == kNameRow ? 11 : 23;
    // Cleared first, so a column without a list, or an element that cannot be read, ends up as an
    // empty cell and does not keep its old text.
    text[0] = 0;
    unsigned short style = kTextStyle;
    if (hasList) {
        if (IsElementLine(l)) {
            if (DispListData::GetListData(c, l, &work)) {
                const char* shown = work.ToCharCell(width);
                if (shown) CutText(text, shown, capacity);
                if (work.Kind() == ListData::KindReal || work.Kind() == ListData::KindComplex) style = kNumberStyle;
            }
        } else if (l == kNameRow) {
            char shown[64] = {};
            int length = 0;
            if (InterMediate_ConvertReverse(name, shown, &length, sizeof shown) != 0) std::snprintf(shown, sizeof shown, "%s", name);
            // The cell's width in pixels. The name is cut to fit it first and to the buffer's 10
            // bytes after that. A name that cannot be converted is shown in its raw bytes.
            const short pixels = width == 2 ? 108 : width == 3 ? 72 : 52;
            QDStrings fit(reinterpret_cast<const unsigned char*>(shown), KitTextThing::GetBasicFont());
            CutText(text, fit.StringLengthConv(pixels), capacity);
        } else if (locked) {
            std::snprintf(text, capacity, "%s", kLockSymbol);
            style = kLockedStyle;
        } else if (const char* formula = CellFormula(c)) {
            ListData quoted(reinterpret_cast<const unsigned char*>(formula), false);
            const char* shown = quoted.ToCharCell(width);
            if (shown) CutText(text, shown, capacity);
        }
    }
    SetStyle(cell, style);
    cell->DataSet(text);
    // Callers that fill many cells pass false and paint once at the end.
    if (draw) {
        if (KitScreen* scr = Screen()) {
            scr->Invalidate(cell->fullRect);
            scr->BeginDraw(cell);
            cell->Draw();
            scr->EndDraw();
        }
    }
    return hasList;
}

void ListEditorWindow::ReDrawLineNo(bool draw) {
    const int first = FirstLine();
    char expected[7] = {};  // any short
    std::snprintf(expected, sizeof expected, "%d", first);
    // The first number stands for the whole column of numbers: if it is right, nothing is done.
    // Emptying lineText[0] therefore forces a rewrite, as ListDataDraw does.
    if (std::strcmp(lineText[0].data(), expected) == 0) return;
    for (int y = 0; y < kRows; ++y) {
        const int number = first + y;
        if (number > kLastElement)
            lineText[y][0] = 0;
        else
            std::snprintf(lineText[y].data(), lineText[y].size(), "%d", number);
        lineNumbers[y]->DataSet(lineText[y].data());
        if (draw && Screen()) {
            Screen()->Invalidate(lineNumbers[y]->fullRect);
            Screen()->BeginDraw(lineNumbers[y]);
            lineNumbers[y]->Draw();
            Screen()->EndDraw();
        }
    }
}

void ListEditorWindow::ReDraw() {
    const short first = FirstColumn();
    const bool marked = NowInputtingElementDisplay(-1, -1);
    for (short x = 0; x < visibleColumns; ++x) {
        const short c = static_cast<short>(first + x);
        if (c > kColumns) break;
        auto refresh = [&](short l) {
            // The current cell keeps its input mark while an entry is being typed. SetDatas has no
            // such exception and overwrites the mark.
            if (marked && c == column && l == line) return;
            SetInputData(c, l, false);
        };
        refresh(kNameRow);
        refresh(kFormulaRow);
        for (short y = 0; y < ScrollLines(); ++y) refresh(static_cast<short>(FirstLine() + y));
    }
    ReDrawLineNo(false);
}

// Refills every shown cell and paints the grid in one go. Without a screen the texts are still
// set, ready for a later drawing.
void ListEditorWindow::SetDatas() {
    KitScreen* scr = Screen();
    if (scr) {
        scr->Invalidate(fullRect);
        scr->BeginDraw(this);
    }
    const short first = FirstColumn();
    for (short x = 0; x < visibleColumns && first + x <= kColumns; ++x) {
        const short c = static_cast<short>(first + x);
        SetInputData(c, kNameRow, false);
        SetInputData(c, kFormulaRow, false);
        for (short y = 0; y < ScrollLines(); ++y) SetInputData(c, static_cast<short>(FirstLine() + y), false);
    }
    ReDrawLineNo(false);
    if (scr) {
        Draw();
        scr->EndDraw();
    }
}

// There is no separate flag for this: the text in the prompt is the state. Refilling the current
// cell with SetInputData therefore also ends the marking.
bool ListEditorWindow::NowInputtingElementDisplay(short c, short l) {
    KitPrompt* cell = CellAt(c == -1 ? column : c, l == -1 ? line : l);
    return cell && cell->GetText() && std::strcmp(cell->GetText(), kInputMark) == 0;
}

void ListEditorWindow::InputtingElementDisplay() {
    KitPrompt* cell = CellAt(column, line);
    if (!cell) return;
    if (IsElementLine(line)) {
        KitScrollInfo v = vertical->info;
        const int end = v.current + ScrollLines();
        if (v.maximum >= end) {
            const int grown = std::min(end + 1, 10000);
            if (grown >= 202) v.maximum = static_cast<short>(grown);
            if (GetMaxLine() < v.maximum) SetVertical(v.maximum, v.current);
        } else if (v.maximum == line) {
            SetVertical(static_cast<short>(v.maximum + 1), v.current);
        }
    }
    // The prompt found above guarantees that the slot and row worked out here lie inside the
    // arrays.
    const int x = column - FirstColumn();
    char* text = line == kNameRow     ? columnSlots[x].nameText
                 : line == kFormulaRow ? columnSlots[x].formulaText
                                       : columnSlots[x].dataText[line - FirstLine()].data();
    std::strcpy(text, kInputMark);
    SetStyle(cell, kTextStyle);
    cell->DataSet(text);
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(cell->fullRect);
        scr->BeginDraw(cell);
        cell->Draw();
        scr->EndDraw();
    }
}

// 0 when the current cell is in view, otherwise a sum of bits: 1 too far right, 2 too far left, 4
// above, 8 below. The name and formula rows can be hidden only sideways.
int ListEditorWindow::IsRevercePositionIndicate() {
    int where = 0;
    if (column >= FirstColumn() + visibleColumns) where |= 1;
    if (column < FirstColumn()) where |= 2;
    if (IsElementLine(line)) {
        if (line < FirstLine()) where |= 4;
        if (line >= FirstLine() + ScrollLines()) where |= 8;
    }
    return where;
}

void ListEditorWindow::DispPositionMove(bool redraw) {
    const int where = IsRevercePositionIndicate();
    if (!where) return;
    short firstColumn = FirstColumn();
    short firstLine = FirstLine();
    if (where & 1) firstColumn = static_cast<short>(column - visibleColumns + 1);
    if (where & 2) firstColumn = column;
    if (where & 4) firstLine = line;
    if (where & 8) firstLine = static_cast<short>(line - ScrollLines() + 1);
    short hMax = horizontal->info.maximum;
    // Keeps a few columns of range beyond the current one: reaching column 10 with a maximum of 11
    // raises it to 14.
    if (hMax <= 98 && column + 1 >= hMax) hMax = static_cast<short>(column < 99 ? column + 4 : 101);
    if (column == 99) hMax = 101;
    SetHorizontal(hMax, std::max<short>(firstColumn, 1));
    short vMax = vertical->info.maximum;
    if (vMax < firstLine + ScrollLines()) vMax = static_cast<short>(std::min(firstLine + ScrollLines() + 1, 10000));
    SetVertical(vMax, std::max<short>(firstLine, 1));
    if (redraw) ReDraw();
}

void ListEditorWindow::ForcusOff() {
    for (KitThing* t = first; t; t = t->next)
        if (t->status & StatusCurrent) KillFocus(t);
}

void ListEditorWindow::AutoMoveFocus(bool force) {
    if (!force && !IsActiveModule()) return;
    // A current cell that is scrolled away must not leave the focus, and with it the lit look, on
    // a prompt that now stands for another cell.
    if (column < FirstColumn() || column >= FirstColumn() + visibleColumns) {
        ForcusOff();
        return;
    }
    if (KitPrompt* cell = CellAt(column, line))
        MoveFocusTree(cell);
    else
        ForcusOff();
}

// False means the key moved nothing: on the formula row, up from the name row, or down in a column
// whose list does not exist. Down on the last element stays there but still returns true.
bool ListEditorWindow::MovePosition(int key, bool redraw) {
    if (key != kKeyUp && key != kKeyDown) return false;
    if (line == kFormulaRow) return false;
    if (key == kKeyDown) {
        if (!DispListData::SearchName(column)) return false;
        if (line < kLastElement) ++line;
        DispPositionMove(redraw);
        AutoMoveFocus(false);
        KitScrollInfo v = vertical->info;
        if (v.maximum <= kLastElement && v.current + ScrollLines() >= v.maximum)
            SetVertical(static_cast<short>(v.maximum + 1), v.current);
    } else {
        if (line == kNameRow) return false;
        --line;
        DispPositionMove(redraw);
        AutoMoveFocus(false);
        KitScrollInfo v = vertical->info;
        if (v.current + ScrollLines() >= v.maximum)
            SetVertical(static_cast<short>(v.maximum > kLastElement ? kLastElement : v.maximum + 1), v.current);
    }
    // Back at the top, the range that grew during scrolling shrinks to what the lists need.
    if (FirstLine() == 1) SetVertical(static_cast<short>(GetMaxLine()), 1);
    return true;
}

// A direct call and not a posted message: the parent has dealt with it by the time this returns,
// which is why TouchCell can test errorPending straight afterwards.
void ListEditorWindow::TellInputLine(unsigned short type) {
    if (parent) parent->Message(KitMessage(type, parent, this));
}

void ListEditorWindow::Repaint() {
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(fullRect);
        scr->BeginDraw(this);
        Draw();
        scr->EndDraw();
    }
}

void ListEditorWindow::TouchCell(short c, short l) {
    if (!messagesAllowed) return;
    TellInputLine(kMsgCommitEntry);
    // After a failed entry the current cell stays where it is, so the entry still belongs to the
    // cell it was typed for.
    if (errorPending) return;
    ReDraw();
    const short oldColumn = column;
    const short oldLine = line;
    column = c;
    line = l;
    // A target outside the view is given up and the old position restored. In a column without a
    // list only the name row can be current, since an element or formula needs a list to belong
    // to.
    if (IsRevercePositionIndicate()) {
        column = oldColumn;
        line = oldLine;
    } else if (!DispListData::SearchName(column)) {
        line = kNameRow;
        AutoMoveFocus(false);
    }
    TellInputLine(kMsgRefocus);
    Repaint();
}

void ListEditorWindow::ListDataDrawLine(short x) {
    if (x < 0 || x >= visibleColumns) return;
    const short c = static_cast<short>(FirstColumn() + x);
    SetInputData(c, kNameRow, true);
    SetInputData(c, kFormulaRow, true);
    for (short y = 0; y < ScrollLines(); ++y) SetInputData(c, static_cast<short>(FirstLine() + y), true);
}

void ListEditorWindow::ListDataDraw(short c, bool all) {
    char folder[9] = {};
    char name[9] = {};
    const bool named = DispListData::GetListName(c, folder, name);
    for (short x = 0; x < visibleColumns; ++x) {
        const short other = static_cast<short>(FirstColumn() + x);
        char f[9] = {};
        char n[9] = {};
        // Two columns can show the same list, so every shown column with the same folder and name
        // is redrawn, not just the one that changed.
        if (other == c || (named && DispListData::GetListName(other, f, n) && !std::strcmp(f, folder) &&
                           !std::strcmp(n, name)))
            ListDataDrawLine(x);
    }
    if (all) {
        lineText[0][0] = 0;
        ReDrawLineNo(true);
    }
}

void ListEditorWindow::DeleteMCSCheck() {
    // Counted once before the loop, so the columns still to come are visited even if removing a
    // name lowers the number in use.
    const int columns = DispListData::NowMaxList();
    for (short c = 1; c <= columns; ++c) {
        char folder[9] = {};
        char name[9] = {};
        if (!DispListData::GetListName(c, folder, name) || DispListData::SearchName(folder, name)) continue;
        DispListData::DelListMCS(c);
        CellInpData(c, nullptr);
        if (c == column) {
            line = kNameRow;
            SetVertical(vertical->info.maximum, 1);
            TellInputLine(kMsgRefocus);
        }
    }
}

// Makes sure the current column's list exists before it is worked on. A column without a full name
// returns resultWhenUnnamed unless alwaysCheck is set. If the list is gone, the name row becomes
// current and, unless keepColumn is set, the column also loses its name.
bool ListEditorWindow::EmptyListCheck(bool keepColumn, bool resultWhenUnnamed, bool alwaysCheck) {
    char folder[9] = {};
    char name[9] = {};
    DispListData::GetListName(column, folder, name);
    if (!alwaysCheck && (!folder[0] || !name[0])) return resultWhenUnnamed;
    if (DispListData::SearchName(column)) return true;
    line = kNameRow;
    if (!keepColumn) {
        DispListData::DelListMCS(column);
        ReDraw();
    }
    AutoMoveFocus(false);
    return false;
}

// Stores each matrix column as one list and returns 0 or an error number: 9 if no run of lists is
// free, 4 if a list cannot be made or filled. There must be at least one row, which
// ReadNumberMatrix ensures. On error 4, columns already stored remain.
int ListEditorWindow::MatToListMCS(const std::vector<std::vector<obcd>>& rows) {
    const int count = static_cast<int>(rows.front().size());
    if (count > 6) return 9;
    const auto listName = [](int n) { return std::string{'\xE4', static_cast<char>(0x5C + n)}; };
    // The first run of count empty lists; the lists that hold data are
    // never written over.
    int start = 0;
    // With 3 columns and data in list 2, starts 1 and 2 fail on that list and start 3 takes lists
    // 3, 4 and 5. A locked list ends a run just as one with data does.
    for (int first = 1; first + count - 1 <= 6 && !start; ++first) {
        bool empty = true;
        for (int n = first; n < first + count && empty; ++n)
            empty = DispListData::GetListLine(statrec::kSystem, listName(n).c_str()) == 0 &&
                    !DispListData::LockCheck(statrec::kSystem, listName(n).c_str());
        if (empty) start = first;
    }
    if (!start) return 9;
    for (int j = 0; j < count; ++j) {
        char folder[9] = "system";
        char name[9] = {};
        std::strcpy(name, listName(start + j).c_str());
        // A list in the run may exist with no elements; it is deleted so that the new one can be
        // created with one element for each row.
        BMCSDeleteVariable(folder, name);
        if (ClibCreateList(folder, name, 12, static_cast<uint32_t>(rows.size()), MCS_TYPE_REAL) != 0) return 4;
        for (size_t i = 0; i < rows.size(); ++i)
            if (ClibSetListData(folder, name, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, rows[i][j].b) != 0) return 4;
    }
    return 0;
}

// True means text was dropped and the event is used up, even when it is not a matrix and nothing
// changes. Only a failure to store the lists is reported to the user.
bool ListEditorWindow::DropManagement() {
    // Taps within the list editor itself (the input line included) bring
    // nothing.
    const QDString dropped = DroppedText(parent ? parent : this);
    if (dropped.IsEmpty()) return false;
    std::string code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0;
    int position = -1;
    if (InterMediate_ConvertLine(dropped.Text(), code.data(), &length, &position, INTERMEDIATE_LINE_SIZE) != 0)
        return true;
    code.resize(static_cast<size_t>(length));
    std::vector<std::vector<obcd>> rows;
    if (!ReadNumberMatrix(code, &rows)) return true;
    if (const int error = MatToListMCS(rows)) ErrWin(error, 0);
    ReDraw();
    SetDatas();
    // Forced, because the text may have been dragged from another module that is still the active
    // one.
    AutoMoveFocus(true);
    return true;
}

void ListEditorWindow::Draw() {
    KitWindow::Draw();
    // Relative to the grid: columns apart, the name row and the formula row
    // ruled off.
    const short w = static_cast<short>(fullRect.right - fullRect.left);
    const short h = static_cast<short>(fullRect.bottom - fullRect.top);
    const short d = Pitch(width);
    const KitColor ink(0, 0xFFFF);
    if (w > 75) {
        // The lines fall in the middle of the 4-pixel gaps: at width 4, slot 0 ends at 106, the
        // line is at 108 and slot 1 starts at 110. They stop 24 pixels short of the edge, where
        // the vertical scroll bar stands.
        for (int i = 0; 52 + i * d <= w - 24; ++i)
            LineR(static_cast<short>(52 + i * d), 2, static_cast<short>(52 + i * d), static_cast<short>(h - 26), ink, 1,
                  0);
    }
    LineR(2, 22, static_cast<short>(w - 26), 22, ink, 1, 0);
    LineR(2, static_cast<short>(h - 44), static_cast<short>(w - 26), static_cast<short>(h - 44), ink, 1, 0);
}

unsigned short ListEditorWindow::Message(const KitMessage& m) {
    const unsigned short signalBase = 128;
    if (m.type >= signalBase && (m.type - signalBase) % 16 == kClickSignal) {
        // The reverse of the numbering in the constructor: for type 128 + 16 * id + 8 the division
        // gives the id again.
        const int touched = (m.type - signalBase) / 16;
        if (touched >= kFirstFormulaId && touched < kFirstFormulaId + kSlots) {
            TouchCell(static_cast<short>(FirstColumn() + touched - kFirstFormulaId), kFormulaRow);
            return 0;
        }
        if (touched >= kFirstNameId && touched < kFirstNameId + 100 * kSlots) {
            const int e = (touched - kFirstNameId) % 100;
            const int x = (touched - kFirstNameId) / 100;
            TouchCell(static_cast<short>(FirstColumn() + x), e == 0 ? kNameRow : static_cast<short>(FirstLine() + e - 1));
            return 0;
        }
        if (touched == kHorizontalId || touched == kVerticalId) {
            if (touched == kHorizontalId) {
                KitScrollInfo h = horizontal->info;
                // Reaching the end of the range adds one more column, so scrolling can go on step
                // by step until the maximum is 100. Back at column 1 the range shrinks again,
                // provided the current column still lies within it.
                if (h.current + h.visible >= h.maximum) SetHorizontal(static_cast<short>(h.maximum > 99 ? 100 : h.maximum + 1), h.current);
                if (FirstColumn() == 1 && column <= HorizontalMaximumFromColumns())
                    SetHorizontal(HorizontalMaximumFromColumns(), 1);
            } else {
                KitScrollInfo v = vertical->info;
                if (v.maximum <= kLastElement && v.current + v.visible >= v.maximum)
                    SetVertical(static_cast<short>(v.maximum + 1), v.current);
                const int most = GetMaxLine();
                if (FirstLine() == 1 && (!IsElementLine(line) || most >= line)) SetVertical(static_cast<short>(most), 1);
            }
            TellInputLine(kMsgShowInputCell);
            ReDraw();
            Repaint();
            return 0;
        }
    }
    if (m.type == MsgPointerUp && DropManagement()) return 0;
    if (m.type == MsgKeyDown) {
        const unsigned short key = m.data;
        if (key == kKeyClear) {
            Message(KitMessage(kMsgClearRequest, this, this));
            return 0;
        }
        if (key == kKeyUp || key == kKeyDown) {
            // A move that is refused ends here; after a successful one the base class still gets
            // the key.
            if (!MovePosition(key, true)) return 0;
            Repaint();
            return KitWindow::Message(m);
        }
        if (key == kKeyLeft || key == kKeyRight) {
            column = static_cast<short>(key == kKeyLeft ? std::max(column - 1, 1) : std::min(column + 1, 99));
            DispPositionMove(true);
            // Moving sideways keeps the line only where the new column has a list; elsewhere the
            // name row becomes current, so that a name can be entered first.
            if (!DispListData::SearchName(column)) line = kNameRow;
            AutoMoveFocus(false);
            KitScrollInfo h = horizontal->info;
            if (h.current + h.visible >= h.maximum)
                SetHorizontal(static_cast<short>(h.maximum > 99 ? 100 : h.maximum + 1), h.current);
            if (FirstColumn() == 1) SetHorizontal(HorizontalMaximumFromColumns(), 1);
            Repaint();
            return KitWindow::Message(m);
        }
        if (key == 13) return 0;
        return KitWindow::Message(m);
    }
    if (m.type == kMsgClearRequest) {
        if (!QDWindow::GetMainFrame()) return 0;
        // A formula is cleared at once by the grid. For a name or an element the main frame is
        // sent a message, a different one for each, and the grid changes nothing itself.
        if (line == kFormulaRow) {
            CellInpData(column, nullptr);
            SetInputData(-1, -1, true);
            TellInputLine(kMsgRefocus);
        } else {
            QDWindow::GetMainFrame()->Message(KitMessage(line == kNameRow ? 17784 : 32280, nullptr, this));
        }
        return 0;
    }
    return KitWindow::Message(m);
}
