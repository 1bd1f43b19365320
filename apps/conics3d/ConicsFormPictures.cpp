#include "apps/conics3d/ConicsFormPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "apps/conics3d/ConicsDialog.h"
#include "apps/shared/TextToMath.h"
#include "core/KitBitmap.h"
#include "core/QDString.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/widgets/QDBitmap.h"

namespace {

int RowBytes(const KitBitmap& b) { return (b.width + 7) / 8; }

bool Bit(const KitBitmap& b, int x, int y) {
    const auto* p = static_cast<const unsigned char*>(b.data);
    return (p[y * RowBytes(b) + x / 8] & (0x80 >> (x % 8))) != 0;
}

void SetBit(KitBitmap& b, int x, int y) {
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return;
    auto* p = static_cast<unsigned char*>(b.data);
    p[y * RowBytes(b) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

// The curve of a form at parameter t in [-1, 1], in the sketch's units:
// the centre at (0, 0), x to the right, y up, within about 13 of it. A
// hyperbola's second branch comes for the second half (branch 1).
struct SketchPoint {
    double x, y;
};

SketchPoint CurveAt(int form, double t, int branch) {
    const double pi = 3.14159265358979;
    switch (form) {
    case 0:
    case 1: // a parabola opening to the right
        return {-10 + 21 * t * t, 13 * t};
    case 2:
    case 3: // a parabola opening up
        return {13 * t, -10 + 21 * t * t};
    case 4:
    case 5: // a circle
        return {11 * std::cos(pi * t), 11 * std::sin(pi * t)};
    case 6: // an ellipse with a horizontal major axis
        return {13 * std::cos(pi * t), 8 * std::sin(pi * t)};
    case 7: // a hyperbola opening left and right
        return {(branch ? -1 : 1) * 5 * std::cosh(1.45 * t), 6 * std::sinh(1.45 * t)};
    case 8: // a hyperbola opening up and down
        return {6 * std::sinh(1.45 * t), (branch ? -1 : 1) * 5 * std::cosh(1.45 * t)};
    default: { // the general equation: a turned ellipse
        const double x = 13 * std::cos(pi * t), y = 6 * std::sin(pi * t);
        const double c = std::cos(pi / 6), s = std::sin(pi / 6);
        return {x * c - y * s, x * s + y * c};
    }
    }
}

// The sketch of a form with its top-left corner at (left, top).
void DrawSketch(KitBitmap& b, int form, int left, int top) {
    const int n = kConicsSketchSide, c = n / 2;
    // Dotted axes, so that the solid curve stands out.
    for (int i = 0; i < n; i += 2) {
        SetBit(b, left + i, top + c);
        SetBit(b, left + c, top + i);
    }
    const int branches = form == 7 || form == 8 ? 2 : 1;
    constexpr int kSteps = 240;
    for (int branch = 0; branch < branches; ++branch)
        for (int i = 0; i <= kSteps; ++i) {
            const SketchPoint p = CurveAt(form, -1.0 + 2.0 * i / kSteps, branch);
            const int x = c + static_cast<int>(std::lround(p.x)), y = c - static_cast<int>(std::lround(p.y));
            if (x >= 0 && x < n && y >= 0 && y < n)
                SetBit(b, left + x, top + y);
        }
}

// The columns and rows of a picture that hold ink.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

InkBox InkOf(const KitBitmap& b) {
    InkBox box{b.width, b.height, -1, -1};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (Bit(b, x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Every picture has the size of its place in the dialog's row, so that the
// sketches line up; the template starts after the sketch and is shrunk to
// the row when it is taller (the fraction forms).
constexpr int kPictureWidth = 260, kPictureHeight = 33;

std::unique_ptr<QDBitmap> MakePicture(int form) {
    const CLinearMathObject math = QDString_to_LinearMathObject(QDString(ConicsFormTemplate(form)), false, false, false);
    if (!math.IsValidObject())
        return nullptr;
    QDBitmap text;
    QDMathInputClipboard(math).MathOrTextAsBitmap(text);
    if (!text.HasPixels())
        return nullptr;
    const KitBitmap& t = *text.bitmap;
    const InkBox ink = InkOf(t);
    if (ink.Width() <= 0)
        return nullptr;
    auto picture = std::make_unique<QDBitmap>();
    if (!picture->NewBitmap(kPictureWidth, kPictureHeight))
        return nullptr;
    KitBitmap& b = *picture->bitmap;
    DrawSketch(b, form, 0, (kPictureHeight - kConicsSketchSide) / 2);
    // One scale for both directions: a pixel of the picture takes the ink
    // of every template pixel it covers, so thin strokes stay.
    const int textLeft = kConicsSketchSide + kConicsSketchGap;
    const int roomX = kPictureWidth - textLeft, roomY = kPictureHeight - 2;
    const double scale = std::max({1.0, static_cast<double>(ink.Height()) / roomY,
                                   static_cast<double>(ink.Width()) / roomX});
    const int w = static_cast<int>(std::ceil(ink.Width() / scale));
    const int h = static_cast<int>(std::ceil(ink.Height() / scale));
    const int top = (kPictureHeight - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = ink.left + static_cast<int>(x * scale), y0 = ink.top + static_cast<int>(y * scale);
            const int x1 = std::min(ink.right + 1, ink.left + static_cast<int>((x + 1) * scale));
            const int y1 = std::min(ink.bottom + 1, ink.top + static_cast<int>((y + 1) * scale));
            bool set = false;
            for (int sy = y0; sy < std::max(y1, y0 + 1) && !set; ++sy)
                for (int sx = x0; sx < std::max(x1, x0 + 1) && !set; ++sx)
                    set = Bit(t, sx, sy);
            if (set)
                SetBit(b, textLeft + x, top + y);
        }
    return picture;
}

} // namespace

KitBitmap* ConicsFormPicture(int form) {
    static std::array<std::unique_ptr<QDBitmap>, ConicsDialog::kForms> gbconicsBitmap;
    if (form < 0 || form >= ConicsDialog::kForms)
        return nullptr;
    std::unique_ptr<QDBitmap>& picture = gbconicsBitmap[static_cast<size_t>(form)];
    if (!picture)
        picture = MakePicture(form);
    return picture ? picture->bitmap : nullptr;
}
