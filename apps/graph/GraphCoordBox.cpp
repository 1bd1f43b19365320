// The coordinate box: up to four value fields along the bottom of the
// graph, labelled by the display type of the current point, and the system
// reals that every point operation leaves behind.
#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/StatGraphData.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitTextThing.h"

namespace coord_box {

// The values index both owner->coordFields and the want array in SetCoordBox, and slots below 2
// form the lower row.
enum CoordField { kLowerLeft, kLowerRight, kUpperLeft, kUpperRight };

constexpr unsigned short kFieldStyle = 0xA040;
constexpr unsigned short kFieldId = 2500;
constexpr unsigned short kAreaFieldId = 2501;
constexpr unsigned short kCoordinateDigits = 9;
constexpr unsigned short kDerivativeDigits = 6;

const char kTheta[] = "\xED\x6E";
const char kLessEqual[] = "\xEE\x12";
const char kGreaterEqual[] = "\xEE\x13";

void Show(GraphDraw& g, int slot, const std::string& label, const obcd& value, unsigned short digits) {
    g.ShowCoordField(slot, label.c_str(), value, digits);
}

// The inequality form of a label: "<", ">", less-or-equal, greater-or-equal
// by the flags' inequality bits; empty when the flags name none of them.
std::string InequalityLabel(const char* name, uint32_t flags) {
    // Bit 0x80 marks an inequality, 0x10 turns less into greater and 0x20 adds the equality. Flags
    // 0x190, for example, mask to 0x90 and give the name followed by ">".
    switch (flags & 0xB0) {
    case 0x80: return std::string(name) + "<";
    case 0x90: return std::string(name) + ">";
    case 0xA0: return std::string(name) + kLessEqual;
    case 0xB0: return std::string(name) + kGreaterEqual;
    default: return std::string();
    }
}

void ShowXY(GraphDraw& g, const _COORD_& rec) {
    const uint32_t f = rec.itemFlags;
    const int code = rec.command;
    // Bit 0x200 selects the inequality form for x, as 0x100 does for y below, both under command
    // 3008. With 0x80 already tested, the label cannot come out empty here.
    if ((f & 0x200) && (f & 0x80) && code == 3008) {
        const std::string label = InequalityLabel("xc", f);
        if (!label.empty())
            Show(g, kLowerLeft, label, rec.x, kCoordinateDigits);
    } else {
        Show(g, kLowerLeft, "xc=", rec.x, kCoordinateDigits);
    }
    // Command 3205 takes the inequality form only for the "greater" kinds (0x10 set), 3206 only
    // for the "less" kinds. Command 3063 takes it whatever the flags say, so for it the label can
    // be empty, and the y field then keeps what it showed before.
    const bool inequality = ((f & 0x100) && (f & 0x80) && code == 3008) ||
                            (code == 3205 && (f & 0x80) && (f & 0x10)) ||
                            (code == 3206 && (f & 0x80) && !(f & 0x10)) || code == 3063;
    if (inequality) {
        const std::string label = InequalityLabel("yc", f);
        if (!label.empty())
            Show(g, kLowerRight, label, rec.y, kCoordinateDigits);
    } else {
        Show(g, kLowerRight, "yc=", rec.y, kCoordinateDigits);
    }
}

// Types 5 to 16 are four groups of three: plain, with a leading sign (8 to 10), with a trailing E
// (11 to 13), and with both (14 to 16). The letter is the place within the group: type 12 gives
// (12 - 5) % 3 = 1, so b with an E and no sign. The type must be at least 5, or the index turns
// negative; DispCoord4 checks the range before calling.
std::string SequenceLabel(int type) {
    static const char kNames[3] = {'a', 'b', 'c'};
    std::string label;
    const bool sum = (type >= 8 && type <= 10) || (type >= 14 && type <= 16);
    if (sum)
        label += "\xEE\x51";
    label += kNames[(type - 5) % 3];
    label += "\xEC\xFE";
    if (type >= 11)
        label += "E";
    return label + "=";
}

const char* BoxLabel(int element) {
    switch (element) {
    case 1: return "minX=";
    case 2: return "Q\xEC\xF1=";
    case 3: return "Med=";
    case 4: return "Q\xEC\xF3=";
    case 5: return "maxX=";
    default: return nullptr;
    }
}

void WriteReal(const char* name, const obcd& v) {
    // A non-zero answer from the write is taken to mean that the variable has to be created, with
    // the same value.
    if (WriteSystemRealData(name, &v) != 0)
        CreateSystemReal(name, &v);
}

// A value field's place on the bitmap window's full rectangle: the lower
// row along the bottom, the upper row one text line above it; the area
// value's field starts further right to leave room for its icon.
KitRect FieldRect(int slot, int type, const _COORD_* rec, const KitRect& full, unsigned short* id) {
    const short L = full.left, R = full.right, B = full.bottom;
    const short M = static_cast<short>((L + R) / 2);
    // The upper row is 17 higher than the lower: fields are 16 high, which leaves a gap of one
    // between B - 17 and B - 16.
    const short lift = slot == kUpperLeft || slot == kUpperRight ? 17 : 0;
    if (slot == kLowerLeft || slot == kUpperLeft) {
        // Type 22 gets no lower right field, so its lower left one may run across the whole width.
        const short right = slot == kLowerLeft && type == 22 ? R : M;
        return KitRect(static_cast<short>(L + 1), static_cast<short>(B - 16 - lift), right,
                       static_cast<short>(B - lift));
    }
    // With L = 0 and R = 160, M is 80: the left field ends at 80, the right one starts at 94, and
    // the area value's field at 116.
    short left = static_cast<short>(M + 14);
    if (slot == kLowerRight && rec && (rec->command == 3215 || rec->command == 3218)) {
        left = static_cast<short>(M + 36);
        // id is written only for the area field, so the caller must preset it; PlaceCoordBox
        // passes null because existing fields keep theirs.
        if (id)
            *id = kAreaFieldId;
    }
    return KitRect(left, static_cast<short>(B - 16 - lift), R, static_cast<short>(B - lift));
}

} // namespace coord_box
using namespace coord_box;

void WriteCoordinateReals(const obcd* x, const obcd* y, const obcd* r, const obcd* theta, const obcd* t) {
    if (x) WriteReal(graphnames::kPointX, *x);
    if (y) WriteReal(graphnames::kPointY, *y);
    if (r) WriteReal(graphnames::kPointR, *r);
    if (theta) WriteReal(graphnames::kPointTheta, *theta);
    if (t) WriteReal(graphnames::kPointT, *t);
}

// Replaces the box with empty fields for the record's display type; the values come later through
// DispCoord4 or ShowCoordField. The old box goes first, before any check, so a record with a type
// outside 1 to 22 simply removes it. Which fields are wanted depends on rec, but their places
// depend on coordRecord, so that should be set before the call.
void GraphDraw::SetCoordBox(_COORD_& rec) {
    DeleteCoordBox();
    GraphBitmapWindow* bitmap = BitmapWindow();
    const int type = rec.displayType;
    if (!owner || !bitmap || type < 1 || type > 22)
        return;
    bool want[4] = {};
    auto set = [&want](bool ll, bool lr, bool ul, bool ur) {
        want[kLowerLeft] = ll;
        want[kLowerRight] = lr;
        want[kUpperLeft] = ul;
        want[kUpperRight] = ur;
    };
    switch (type) {
    case 1:
    case 4:
        // Command 3231 has its upper right field with or without a derivative. Command 3060 puts
        // the derivative at the upper left instead, which DispCoord4 follows for type 1.
        if (rec.command == 3231)
            set(true, true, false, true);
        else if (!rec.derivative)
            set(true, true, false, false);
        else if (rec.command == 3060)
            set(true, true, true, false);
        else
            set(true, true, false, true);
        break;
    case 2: set(true, true, rec.derivative != 0, rec.derivative != 0); break;
    case 3:
    case 20: set(true, true, true, rec.derivative != 0); break;
    case 18:
    case 19: set(true, false, false, false); break;
    case 21: set(true, true, true, true); break;
    case 22: set(true, false, true, true); break;
    default: set(true, true, false, false); break;
    }
    for (int slot = 0; slot < 4; ++slot) {
        if (!want[slot] || owner->coordFields[slot])
            continue;
        // Without a current point record the lower right field is left out altogether.
        if (slot == kLowerRight && !coordRecord)
            continue;
        const bool upper = slot == kUpperLeft || slot == kUpperRight;
        unsigned short id = kFieldId;
        const KitRect r = FieldRect(slot, type, coordRecord, bitmap->fullRect, &id);
        auto* field = new OBCDPrompt(r, "", id, kFieldStyle, nullptr);
        field->SetShadowKind(2);
        // The later calls find the field through this pointer, so it must not outlive the field.
        owner->coordFields[slot] = field;
        if (upper)
            bitmap->Add(field, 1);
        else
            bitmap->AddToEnd(field, 1);
        if (slot == kUpperRight)
            owner->upperRightValue = 0;
    }
}

// Puts the existing fields back at their standard places after the window's rectangle has changed.
// An upper field that had been moved clear of scale numbers returns to its home row here, until
// the next ShowCoordField measures it again.
void GraphDraw::PlaceCoordBox() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap)
        return;
    const int type = coordRecord ? coordRecord->displayType : 0;
    for (int slot = 0; slot < 4; ++slot)
        if (KitThing* field = owner->coordFields[slot])
            field->Resize(FieldRect(slot, type, coordRecord, bitmap->fullRect, nullptr));
}

void GraphDraw::ShowCoordField(int slot, const char* label, const obcd& value, unsigned short digits, bool shown) {
    // A slot without a field gives null and the value is dropped, so callers can send every value
    // of a display type without asking which fields were made.
    auto* field = owner && slot >= 0 && slot < 4 ? dynamic_cast<OBCDPrompt*>(owner->coordFields[slot]) : nullptr;
    if (!field)
        return;
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap && (slot == kUpperLeft || slot == kUpperRight)) {
        // The upper row stands one text line above the lower one unless its
        // text would cover a scale number (on the sideways display the x
        // axis's numbers run through it): then the field moves to the
        // nearest row clear of them. The widest value of its digits keeps
        // the place from changing with every value.
        const short B = bitmap->fullRect.bottom;
        // The same rows as FieldRect gives the upper slots, B - 33 to B - 17. Starting from home
        // and not from the present place keeps repeated calls from adding one shift to another.
        const KitRect home(field->fullRect.left, static_cast<short>(B - 33), field->fullRect.right,
                           static_cast<short>(B - 17));
        KitFont* numbers = KitTextThing::GetDefaultFont(24);
        // Six digits give "-8.88888E-99". The test on digits keeps 0 from turning into a huge
        // repeat count.
        std::string widest = "-8." + std::string(digits > 1 ? digits - 1 : 0, '8') + "E-99";
        // A value that stays (an integral's bound) measures its own text:
        // the widest would move it off a place it fits, maybe over a curve.
        if (obcd probe = value; shown && Cal_jdata_OBC(&probe) == CNUM) {
            char text[QD_TEXT_SIZE] = {};
            QD_digit_signed_OBC(&value, text, digits, 2, 0);
            widest = text;
        }
        const int width = KitTextThing::TextWidth(label, field->font) + KitTextThing::TextWidth(widest.c_str(), numbers);
        const int height = std::max(KitTextThing::TextHeight("A", field->font), KitTextThing::TextHeight("8", numbers));
        // The text's width plus a margin of 2, cut off at the field's right edge; only this part
        // has to be clear of numbers, not the whole field.
        const KitRect box = PromptTextBox(home, home.left, std::min<int>(home.right, home.left + width + 2), height);
        const int dy = ShiftClearOfScaleNumbers(box, B - 17);
        const KitRect place(home.left, static_cast<short>(home.top + dy), home.right,
                            static_cast<short>(home.bottom + dy));
        // Copied before Resize changes it, because the area the field leaves has to be redrawn
        // afterwards.
        const KitRect before = field->fullRect;
        if (place.top != before.top) {
            field->Resize(place);
            if (field->IsVisible())
                RedrawScreenArea(before);
        }
    }
    field->DataSet(label, value, digits);
}

void GraphDraw::DispCoord(obcd& x, obcd& y) {
    Show(*this, kLowerLeft, "xc=", x, kCoordinateDigits);
    Show(*this, kLowerRight, "yc=", y, kCoordinateDigits);
}

void GraphDraw::DispFirstValue(const char* label, const obcd& value) {
    Show(*this, kLowerLeft, label, value, kCoordinateDigits);
}

// Sends the record's values to the fields by display type. It creates none, so SetCoordBox must
// have run for the same type, and the slots used in both must be kept in step.
void GraphDraw::DispCoord4(_COORD_& rec) {
    const int type = rec.displayType;
    const int code = rec.command;
    const bool d = rec.derivative != 0;
    switch (type) {
    case 1:
        if (d) {
            if (code == 3060)
                Show(*this, kUpperLeft, "dy/dx=", rec.slope, kDerivativeDigits);
            else
                Show(*this, kUpperRight, code == 3231 ? GetLang(2802) : "dy/dx=", rec.slope, kDerivativeDigits);
        }
        // Stands outside the derivative test because this command shows the slope even when
        // derivative is 0.
        if (code == 3231)
            Show(*this, kUpperRight, GetLang(2802), rec.slope, kDerivativeDigits);
        ShowXY(*this, rec);
        break;
    case 2:
        if (d) {
            Show(*this, kUpperLeft, std::string("dr/d") + kTheta + "=", rec.deriv2, kDerivativeDigits);
            Show(*this, kUpperRight, "dy/dx=", rec.slope, kDerivativeDigits);
        }
        Show(*this, kLowerLeft, "rc=", rec.r, kCoordinateDigits);
        Show(*this, kLowerRight, std::string(kTheta) + "c=", rec.t, kCoordinateDigits);
        break;
    case 3:
        // With derivatives on, t and the three derivatives fill all four fields, so x and y are
        // not shown; without them t moves to the upper left and x and y take the lower row.
        if (d) {
            Show(*this, kLowerLeft, "tc=", rec.t, kCoordinateDigits);
            Show(*this, kLowerRight, "dy/dx=", rec.slope, kDerivativeDigits);
            Show(*this, kUpperLeft, "dx/dt=", rec.deriv2, kDerivativeDigits);
            Show(*this, kUpperRight, "dy/dt=", rec.deriv3, kDerivativeDigits);
        } else {
            Show(*this, kUpperLeft, "tc=", rec.t, kCoordinateDigits);
            Show(*this, kLowerLeft, "xc=", rec.x, kCoordinateDigits);
            Show(*this, kLowerRight, "yc=", rec.y, kCoordinateDigits);
        }
        break;
    case 20:
        Show(*this, kUpperLeft, "tc=", rec.t, kCoordinateDigits);
        // Type 20 is the layout of type 4 with t added at the upper left.
        [[fallthrough]];
    case 4:
        if (d)
            Show(*this, kUpperRight, "m=", rec.slope, kDerivativeDigits);
        ShowXY(*this, rec);
        break;
    case 17:
        Show(*this, kLowerLeft, "xc=", rec.x, kCoordinateDigits);
        Show(*this, kLowerRight, "Fc=", rec.y, kCoordinateDigits);
        break;
    case 18:
        // An element outside 1 to 5 has no label, and the field stays as it was.
        if (const char* label = BoxLabel(rec.element))
            Show(*this, kLowerLeft, label, rec.x, kDerivativeDigits);
        break;
    case 19: {
        int whiskers = 0, points = 0;
        if (rec.item >= 0 && rec.item < count && items[rec.item]) {
            GraphFunction* f = items[rec.item];
            points = f->listCount;
            if (f->statData)
                whiskers = f->statData->GetBoxMinHigeLine();
        }
        // Elements count from the minimum, with the points of the lower side between it and the
        // first quartile. With whiskers = 2 and points = 9, element 4 is the first quartile, 5 the
        // median, 6 the third quartile and 9 the maximum; the others read "xc=". With whiskers = 0
        // and points = 5 the labels equal those of BoxLabel. The first match wins.
        const int e = rec.element;
        const char* label = e == 1                  ? "minX="
                            : e == whiskers + 2     ? "Q\xEC\xF1="
                            : e == whiskers + 3     ? "Med="
                            : e == whiskers + 4     ? "Q\xEC\xF3="
                            : e == points           ? "maxX="
                                                    : "xc=";
        Show(*this, kLowerLeft, label, rec.x, kDerivativeDigits);
        break;
    }
    default:
        // Only the sequence types write here; others that reach this case, such as 21 and 22,
        // leave their fields untouched.
        if (type >= 5 && type <= 16) {
            Show(*this, kLowerRight, SequenceLabel(type), rec.y, kCoordinateDigits);
            Show(*this, kLowerLeft, "n=", rec.x, kCoordinateDigits);
        }
        break;
    }
}

namespace coord_box {

// Element (row - 1, column) of the table matrix into v: a missing element
// leaves v, one that is no real number makes it undefined. 0 or the read's
// error.
int ReadTable(int row, int column, obcd& v) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    // Rows count from 1 and columns from 0, so row 1 reads matrix row 0. A bad index answers 1 and
    // leaves v alone.
    if (row < 1 || column < 0)
        return 1;
    const int e = ClibGetMatElementInfo(graphnames::kSystemFolder, graphnames::kTableMatrix,
                                        static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column), &size, &data,
                                        &type);
    if (e != 0)
        return e;
    // The size is checked before the copy because the element may be of another type or shorter
    // than a number.
    if (type == MCS_TYPE_REAL && data && size >= sizeof v.b)
        std::memcpy(v.b, data, sizeof v.b);
    else
        v = graphbcd::Undefined();
    return 0;
}

} // namespace coord_box

// Fills the record for a point picked from the table, with index as the item and row counted from
// 1. The derivative style decides which columns are read, so it must be the style the table was
// built with. An empty or invalid item answers 0 with the record unchanged.
int GraphDraw::TablePlotData(_COORD_& rec, int index, int row) {
    GraphFunction* f = index >= 0 && index < count ? items[index] : nullptr;
    if (!f)
        return 0;
    const uint32_t flags = f->kindFlags;
    const bool d = (style & kStyleDerivative) != 0;
    const int j = index;
    int last = 0;
    if (flags & GK_X) {
        // Two columns an item, the slope in the second: item 1 has it in column 4. With
        // derivatives off nothing is read and the answer is 0.
        if (d)
            last = coord_box::ReadTable(row, 2 * j + 2, rec.slope);
        return last;
    }
    // For these items the derivative is calculated by the item itself, not read from the table.
    if (flags & GK_Y)
        return d ? f->CalcDerivativeXY(rec, row, 0) : 0;
    // Column 0 holds the variable shared by all items: t for parametric ones, theta for the polar
    // ones handled last.
    last = coord_box::ReadTable(row, 0, rec.t);
    if (flags & GK_PARAMETRIC) {
        WriteCoordinateReals(nullptr, nullptr, nullptr, nullptr, &rec.t);
        if (d) {
            // Five columns an item, of which the last three are derivatives: item 1 reads columns
            // 8, 9 and 10.
            last = coord_box::ReadTable(row, 5 * j + 3, rec.deriv2);
            last = coord_box::ReadTable(row, 5 * j + 4, rec.deriv3);
            last = coord_box::ReadTable(row, 5 * j + 5, rec.slope);
        }
        return last;
    }
    WriteCoordinateReals(nullptr, nullptr, nullptr, &rec.t, nullptr);
    if (d) {
        // Three columns an item with derivatives, so item 1 reads 4, 5 and 6; without them each
        // item has one column, and item 1 reads column 2.
        last = coord_box::ReadTable(row, 3 * j + 1, rec.r);
        last = coord_box::ReadTable(row, 3 * j + 2, rec.deriv2);
        last = coord_box::ReadTable(row, 3 * j + 3, rec.slope);
    } else {
        last = coord_box::ReadTable(row, j + 1, rec.r);
    }
    // Written only now, since r is known only after the reads above, while theta went out before
    // them.
    WriteCoordinateReals(nullptr, nullptr, &rec.r, nullptr, nullptr);
    return last;
}
