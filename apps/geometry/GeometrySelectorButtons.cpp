/*
 * Turns a kind of selection into a drop-down button offering the measurements that suit it. Single
 * entries, each joining a bitmap, a display type and a label, are built at compile time and then
 * copied into one list per kind. A caller chooses a list and hands it to MakeSelectorButton, which
 * puts a new button over it. The display types are the same values the slider code compares with
 * the selection's last display type to find out which slider applies.
 */
#include "apps/geometry/GeometrySelectorButtons.h"

#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometrySelectorArt.h"
#include "toolkit/widgets/QDDropDownButton.h"

namespace selector_art_items {

// Only the bitmap's address is kept, which is why an entry can be constexpr although the bitmaps
// are ordinary variables. It also means the bitmap must have static storage.
constexpr QDMultiButtonDescription Item(KitBitmap& bitmap, uint16_t id, const char* label) {
    return QDMultiButtonDescription{&bitmap, id, label};
}

constexpr QDMultiButtonDescription kAngle = Item(gbb_0107Bitmap, kSelectAngle, "SelectAngle");
// Shares its picture with kDialog; only the id and label tell the two apart, so code must go by
// the id.
constexpr QDMultiButtonDescription kAnnotation = Item(gbb_0180Bitmap, kSelectAnnotation, "SelectAnnotation");
constexpr QDMultiButtonDescription kArea = Item(gbb_0109Bitmap, kSelectArea, "SelectArea");
constexpr QDMultiButtonDescription kCircumference = Item(gbb_0178Bitmap, kSelectCircumference, "SelectCircumference");
// The same id and label as kCircumference under a polygon's picture. Whoever handles the choice
// sees one display type for both, so no list should hold the two together.
constexpr QDMultiButtonDescription kPerimeter = Item(gbb_lengthBitmap, kSelectCircumference, "SelectCircumference");
constexpr QDMultiButtonDescription kCongruence = Item(gbb_0121Bitmap, kSelectCongruence, "SelectCongruence");
constexpr QDMultiButtonDescription kCoordinates = Item(gbb_0111Bitmap, kSelectCoordinates, "SelectCoordinates");
constexpr QDMultiButtonDescription kDialog = Item(gbb_0180Bitmap, kSelectDialog, "SelectDialog");
constexpr QDMultiButtonDescription kDilatation = Item(gbb_0177Bitmap, kSelectDilatation, "SelectDilatation");
constexpr QDMultiButtonDescription kDirection = Item(gbb_0112Bitmap, kSelectDirection, "SelectDirection");
constexpr QDMultiButtonDescription kEquation = Item(gbb_0115Bitmap, kSelectEquation, "SelectEquation");
// Borrows the equation picture but has an id of its own.
constexpr QDMultiButtonDescription kExpressionText = Item(gbb_0115Bitmap, kSelectExpression, "SelectExpression");
constexpr QDMultiButtonDescription kIncidence = Item(gbb_0181Bitmap, kSelectIncidence, "SelectIncidence");
constexpr QDMultiButtonDescription kLength = Item(gbb_0123Bitmap, kSelectLength, "SelectLegth");
constexpr QDMultiButtonDescription kName = Item(gbb_0045Bitmap, kSelectName, "SelectName");
constexpr QDMultiButtonDescription kRadius = Item(gbb_0130Bitmap, kSelectRadius, "SelectRadius");
constexpr QDMultiButtonDescription kRotation = Item(gbb_0134Bitmap, kSelectRotation, "SelectRotation");
constexpr QDMultiButtonDescription kSlope = Item(gbb_0188Bitmap, kSelectSlope, "SelectSlope");
constexpr QDMultiButtonDescription kSuppAngle = Item(gbObtuseAngleBitmap, kSelectSuppAngle, "SelectSuppAngle");
constexpr QDMultiButtonDescription kTangent = Item(gbb_0138Bitmap, kSelectTangent, "SelectTangent");
constexpr QDMultiButtonDescription kTransform = Item(gbb_0118Bitmap, kSelectTransform, "SelectTransform");
constexpr QDMultiButtonDescription kSlider = Item(gbgeometry2_sliderBitmap, kSelectSliderWindow, "SliderWindow");
// Ends every list. The button gets a bare pointer with no count, so a list without this entry
// would be read past its end.
constexpr QDMultiButtonDescription kEnd{nullptr, 0, nullptr};

} // namespace selector_art_items

namespace selector_items {

using namespace selector_art_items;

// A const array at namespace scope would be private to this source; the extern declarations in the
// header make these visible elsewhere. A new list needs its declaration there too.
const QDMultiButtonDescription kPoint[] = {kCoordinates, kName, kEnd};
const QDMultiButtonDescription kLine[] = {kSlope, kDirection, kEquation, kName, kEnd};
// The slider entry comes last, and appears just in lists that also offer a length, a radius or an
// angle, the quantities a slider can drive.
const QDMultiButtonDescription kSegment[] = {kLength, kSlope, kDirection, kEquation, kName, kSlider, kEnd};
const QDMultiButtonDescription kCircle[] = {kRadius, kCircumference, kArea, kEquation, kName, kSlider, kEnd};
const QDMultiButtonDescription kEllipse[] = {kCircumference, kArea, kEquation, kName, kEnd};
const QDMultiButtonDescription kOpenConic[] = {kEquation, kName, kEnd};
const QDMultiButtonDescription kPolygon[] = {kPerimeter, kArea, kEnd};
const QDMultiButtonDescription kGraph[] = {kEquation, kDialog, kEnd};
const QDMultiButtonDescription kPointPlot[] = {kEquation, kEnd};
const QDMultiButtonDescription kMeasurement[] = {kName, kEnd};
const QDMultiButtonDescription kExpression[] = {kName, kExpressionText, kEnd};
const QDMultiButtonDescription kAnnotation2D[] = {kAnnotation, kEnd};

const QDMultiButtonDescription kPointAndLinear[] = {kLength, kIncidence, kSlider, kEnd};
const QDMultiButtonDescription kLineAndCircle[] = {kTangent, kLength, kSlider, kEnd};
const QDMultiButtonDescription kCircleAndCircle[] = {kTangent, kLength, kSlider, kEnd};
const QDMultiButtonDescription kLineAndLine[] = {kAngle, kSuppAngle, kLength, kSlider, kEnd};
// Two segments get congruence in addition to what two lines offer, since lines have no length to
// compare.
const QDMultiButtonDescription kSegmentAndSegment[] = {kAngle, kSuppAngle, kCongruence, kLength, kSlider, kEnd};
const QDMultiButtonDescription kSegmentsAtAnEnd[] = {kAngle, kSuppAngle, kCongruence, kLength, kSlider, kEnd};
// When one point is the image of the other, the entry for that transformation goes between length
// and slider; kPoints is the plain case without it.
const QDMultiButtonDescription kPointsByRotation[] = {kLength, kRotation, kSlider, kEnd};
const QDMultiButtonDescription kPointsByDilatation[] = {kLength, kDilatation, kSlider, kEnd};
const QDMultiButtonDescription kPointsByMap[] = {kLength, kTransform, kSlider, kEnd};
const QDMultiButtonDescription kPoints[] = {kLength, kSlider, kEnd};
const QDMultiButtonDescription kPointAndCurve[] = {kIncidence, kEnd};
const QDMultiButtonDescription kLineAndConic[] = {kTangent, kEnd};
const QDMultiButtonDescription kClosedFigures[] = {kPerimeter, kArea, kEnd};

} // namespace selector_items

namespace {

// Every measurement selector button has this size.
const KitRect StandardBtnRect(0, 0, 21, 14);

} // namespace

QDDropDownButton* MakeSelectorButton(const QDMultiButtonDescription* items) {
    // No list means no button, so the caller must check the result for null before using it.
    if (!items) return nullptr;
    // A local copy keeps the shared constant out of the constructor's hands.
    KitRect rect = StandardBtnRect;
    return new QDDropDownButton(rect, items, 1, 1, 1, 0x8000);
}
