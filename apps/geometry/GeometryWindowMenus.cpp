// The geometry window's menus and toolbar: the menu tree it hands to the
// frame and the rules that enable its items from the selection, the four
// mode buttons (the one holding the last command shown and locked), the
// style button, the measurement box and the lock toggle, and the grid and
// view-style settings that the menu and the style button change.
#include <algorithm>
#include <cstdint>

#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryToolbarArt.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace geometry_menus {

// kRadio is kItem with 0x0800 added. It is used for the grid items, of which one carries the dot.
constexpr unsigned short kItem = 0x8000, kRadio = 0x8800, kSeparatorStyle = 0x0100;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id, unsigned short style = kItem) {
    return {nullptr, message, KitMenuIdStyle(id, style), nullptr};
}
// The entry keeps a pointer to the sub-list and not a copy. A list must therefore stand above the
// one that uses it and outlive the menu, which is why they are all at namespace scope.
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub, unsigned short id = 0,
                                   unsigned short style = kItem) {
    return {nullptr, message, KitMenuIdStyle(id, style), sub};
}
constexpr KitMenuDescriptionML Separator() {
    return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, kSeparatorStyle), nullptr};
}
// No list carries a count, so this entry must close every one. It shares its message value with a
// separator and is told apart by its plain 0 for id and style.
constexpr KitMenuDescriptionML End() { return {nullptr, 0xFFFFFFFFu, 0, nullptr}; }

// Each list from its last item to its first: the menu builder puts every
// item in front of the ones before it.
KitMenuDescriptionML gFile[] = {Item(1194, 1041), Item(143, 1040), Item(137, 1039), End()};
KitMenuDescriptionML gProperties[] = {Item(1663, 2100), Item(1665, 2104), Item(1664, 2101), Item(2565, 2141),
                                      Item(2564, 2140), Item(2563, 2139), Item(1225, 2099), Item(1224, 2098),
                                      Item(1223, 2105), End()};
KitMenuDescriptionML gAnimate[] = {Item(147, 2014),  Item(1216, 2012), Item(1215, 2011), Item(1214, 2010),
                                   Separator(),      Item(1213, 2041), Separator(),      Item(674, 2124),
                                   Item(1212, 2013), Item(1211, 2009), End()};
KitMenuDescriptionML gEdit[] = {Item(48, 1914),  Separator(),     Item(123, 1029),       Item(47, 1030),
                                Item(46, 1028),  Item(45, 1027),  Item(44, 1026),        Separator(),
                                Sub(1380, gAnimate, 1), Separator(), Sub(1217, gProperties), Item(2645, 2138),
                                Item(1228, 2036), Item(1235, 2017), Separator(),         Item(52, 3846),
                                End()};
// The radio style does not by itself keep the choice to one item: DotGridItem dots one of the
// three and clears the other two.
KitMenuDescriptionML gGrid[] = {Item(2570, 2142, kRadio), Item(140, 2144, kRadio), Item(141, 2143, kRadio), End()};
KitMenuDescriptionML gView[] = {Item(1210, 2122), Separator(),     Sub(2576, gGrid), Item(1379, 2016),
                                Separator(),      Item(1206, 2134), Item(684, 901),   Item(683, 900),
                                Item(1180, 914),  Item(1204, 902), Item(1493, 2114), End()};
KitMenuDescriptionML gEllipse[] = {Item(1646, 2031), Item(1645, 2030), End()};
KitMenuDescriptionML gBasic[] = {Item(2658, 2038), Item(1643, 2033), Item(1644, 2032), Sub(2657, gEllipse, 1),
                                 Item(2656, 2027), Item(2655, 2028), Item(2654, 2050), Item(2653, 2051),
                                 Item(2652, 2047), Item(2651, 2049), Item(2650, 2048), End()};
KitMenuDescriptionML gSpecial[] = {Item(1190, 2119), Separator(),      Item(681, 2110),  Item(1191, 2109),
                                   Item(1188, 2108), Item(1182, 2107), Item(1173, 2106), Item(1233, 2111),
                                   Separator(),      Item(1168, 2130), Item(1172, 2131), Item(1202, 2132),
                                   End()};
KitMenuDescriptionML gFunction[] = {Item(1649, 2135), Item(1648, 2136), Item(1647, 2137), End()};
// Each id is a display kind plus 144, so 2201 stands for kind 2057. A new entry also needs its
// kind in Measurable and its id in the pairs of UpdateMeasurementMenu, or it would make nothing
// and keep its enabled state unchanged.
KitMenuDescriptionML gMeasurement[] = {Item(1653, 2220), Item(1654, 2218), Item(1655, 2214), Item(1656, 2211),
                                       Item(1657, 2210), Item(1658, 2207), Item(2618, 2204), Item(1660, 2203),
                                       Item(1652, 2221), Item(1661, 2201), End()};
// These ids are the second halves of the pairs in UpdateMeasurementMenu: 2303 is enabled together
// with 2218, 2302 with 2214, 2301 with 2221 and 2300 with 2201.
KitMenuDescriptionML gSlider[] = {Item(1654, 2303), Item(1655, 2302), Item(1652, 2301), Item(1661, 2300), End()};
KitMenuDescriptionML gConstruct[] = {Item(1170, 2126), Item(1166, 2125), Item(1192, 2128), Item(1200, 2129),
                                     Item(1189, 2127), Separator(),      Item(1198, 2026), Item(1181, 2024),
                                     Item(1163, 2019), Item(1391, 2021), Item(1175, 2022), Item(1185, 2025),
                                     Item(1184, 2020), End()};
KitMenuDescriptionML gDraw[] = {Sub(1165, gConstruct, 1), Separator(),         Item(1642, 2037),
                                Sub(3141, gSlider),       Sub(1651, gMeasurement), Item(1662, 2278),
                                Item(1650, 2040),         Separator(),         Sub(904, gFunction, 1),
                                Sub(2745, gSpecial),      Sub(2744, gBasic),   End()};
// Read from its end, the bar shows gFile, gEdit, gView and gDraw, in that order.
KitMenuDescriptionML gMenus[] = {Sub(845, gDraw), Sub(1022, gView, 2085, 0xA000), Sub(41, gEdit), Sub(53, gFile, 1),
                                 End()};

// Each row has a picture, a command id and a name, and the null row ends the table. Ids such as
// 902 and 2114 also occur in gView, so a command chosen from the menu can be found here and shown
// on the button. No id may stand in two of the four mode tables, because LockButton asks all four
// buttons.
const QDMultiButtonDescription kGeometryModes[] = {
    {&gbGeomSelectDrag, 2114, "SelectDrag"}, {&gbGeomSelectMinus, 2112, "SelectMinus"},
    {&gbGeomZoomBox, 902, "ZoomBox"},        {&gbGeomPan, 914, "Pan"},
    {&gbGeomZoomIn, 900, "ZoomIn"},          {&gbGeomZoomOut, 901, "ZoomOut"},
    {&gbGeomZoomFit, 2134, "ZoomFit"},       {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kDrawModes[] = {
    {&gbGeomPoint, 2048, "TypePoint"},         {&gbGeomSegment, 2049, "TypeSegment"},
    {&gbGeomInfinite, 2047, "TypeInfinity"},   {&gbGeomRay, 2051, "TypeRay"},
    {&gbGeomVector, 2050, "TypeVecter"},       {&gbGeomCircle, 2028, "TypeCircle"},
    {&gbGeomArc, 2027, "TypeArc"},             {&gbGeomEllipse, 2030, "TypeEllipse"},
    {&gbGeomEllipseFoci, 2031, "TypeEllipseFoci"}, {&gbGeomHyperbola, 2032, "TypeHyperbola"},
    {&gbGeomParabola, 2033, "TypeParabola"},   {&gbGeomFunction, 2034, "TypeFunction"},
    {&gbGeomPolygon, 2038, "TypePolygon"},     {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kConstructionModes[] = {
    {&gbGeomPerpBisector, 2020, "TypePerpBisector"}, {&gbGeomPerpendicular, 2025, "TypePerpEndicular"},
    {&gbGeomMidPoint, 2022, "TypeMidPoint"},         {&gbGeomIntersection, 2021, "TypeIntersection"},
    {&gbGeomAngleBisector, 2019, "TypeAngleBisector"}, {&gbGeomParallel, 2024, "TypeParallel"},
    {&gbGeomTangent, 2026, "TypeTangent"},           {&gbGeomReflection, 2127, "TypeReflection"},
    {&gbGeomTranslation, 2129, "TypeTranslation"},   {&gbGeomRotation, 2128, "TypeRotation"},
    {&gbGeomDilation, 2125, "TypeDilation"},         {&gbGeomGeneral, 2126, "TypeGeneral"},
    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kSpecialFigures[] = {
    {&gbGeomTriangle, 2132, "TriangleScalene"},     {&gbGeomIsosceles, 2131, "TrialngleIsosceles"},
    {&gbGeomEquilateral, 2130, "TriangeEquilateral"}, {&gbGeomTrapezium, 2111, "QuadTrapezium"},
    {&gbGeomKite, 2106, "QuadKite"},                {&gbGeomParallelogram, 2107, "QuadParallelogram"},
    {&gbGeomRectangle, 2108, "QuadRectangle"},      {&gbGeomRhombus, 2109, "QuadRhombus"},
    {&gbGeomSquare, 2110, "QuadSquare"},            {&gbGeomRegularNGon, 2119, "RegularNGon"},
    {nullptr, 0, nullptr},
};
// Both states send the same command, so the id does not tell locking from unlocking. The state has
// to come from the button itself.
const QDMultiButtonDescription kLock[] = {
    {&gbGeomLock, 2097, "Lock"}, {&gbGeomUnlock, 2097, "UnLock"}, {nullptr, 0, nullptr},
};

QDDropDownButton* ModeButton(KitRect& r, const QDMultiButtonDescription* items) {
    return new QDDropDownButton(r, items, 2, 1, 1, 0x8000);
}

// The display format of a label that follows the document's.
constexpr int kFormatDefault = -999;

// The four kinds that are text rather than drawn shapes. GetNameUserCount counts everything else.
bool IsLabel(int type) {
    return type == gtype::kAnnotation || type == gtype::kMathAnnotation || type == gtype::kExpression ||
           type == gtype::kMeasurement;
}

// The type is tested before the cast, since only a measurement has an attachment. Other objects
// give 0, so callers check the type as well before they compare the result.
int Attachment(gobject* o) {
    auto* m = o->type() == gtype::kMeasurement ? static_cast<gmeasurement*>(o) : nullptr;
    return m ? m->attachment() : 0;
}

} // namespace geometry_menus

KitMenuDescriptionML* GeometryModuleWindow::GetMenuDescriptionML() { return geometry_menus::gMenus; }

// AddUI casts the window back to this class and adds nothing if it is of another. The fixed
// rectangle serves when there is no frame to ask.
KitThing* GeometryModuleWindow::CreateUIWindow() {
    const KitRect r = mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63);
    return new QDPanelGroupTabWindow(r);
}

QDDropDownButton* GeometryModuleWindow::CreateGeometryModeButton(KitRect& r) {
    return geometry_menus::ModeButton(r, geometry_menus::kGeometryModes);
}
QDDropDownButton* GeometryModuleWindow::CreateDrawModeButton(KitRect& r) {
    return geometry_menus::ModeButton(r, geometry_menus::kDrawModes);
}
QDDropDownButton* GeometryModuleWindow::CreateConstructionModeButton(KitRect& r) {
    return geometry_menus::ModeButton(r, geometry_menus::kConstructionModes);
}
QDDropDownButton* GeometryModuleWindow::CreateSpecialFiguresModeButton(KitRect& r) {
    return geometry_menus::ModeButton(r, geometry_menus::kSpecialFigures);
}

// Builds the two panes of the toolbar. The columns given to the lock and the box are a first
// layout; the closing call of ModifyUIForAnimation fits them to the real width of the strip.
void GeometryModuleWindow::AddUI() {
    auto* panel = dynamic_cast<QDPanelGroupTabWindow*>(uiWindow);
    if (!panel) return;
    panel->id = CmdToolbar;
    KitRect r = GetToolbarButtonRect();
    geometryModeButton = CreateGeometryModeButton(r);
    // The rectangle is fetched again for every button because the creating functions take it by
    // reference and may change it.
    r = GetToolbarButtonRect();
    drawModeButton = CreateDrawModeButton(r);
    r = GetToolbarButtonRect();
    constructionModeButton = CreateConstructionModeButton(r);
    r = GetToolbarButtonRect();
    specialFiguresModeButton = CreateSpecialFiguresModeButton(r);
    KitRect styleRect(264, 0, 308, 36);
    styleButton =
        new KitBitmapButton(styleRect, &gbGeomStyle, CmdToggleAxes, 0x8000, KitBitmapButton::TypeBitmapButton, 0);
    styleButton->SetAnalyticsMessage("GraphStyle");
    // The geometry mode button leads the first pane, where the measurement
    // box and the lock follow it. The other mode buttons and the style
    // button make the second pane: appended to the first they would lie
    // under the box. The strip shows the second pane beside the first when
    // both fit, and behind its arrow when not.
    panel->AddPaneButton(geometryModeButton, 0, 0);
    // The list sets the order in the second pane: drawing, special figures, construction, style.
    // The casts give its entries one common type.
    for (KitThing* b : {static_cast<KitThing*>(drawModeButton), static_cast<KitThing*>(specialFiguresModeButton),
                        static_cast<KitThing*>(constructionModeButton), static_cast<KitThing*>(styleButton)})
        panel->AddPaneButton(b, 0, 1);

    QDTabbedPanel* pane = panel->firstPane;
    if (!pane) return;
    pane->clientRect = pane->fullRect;
    const short dx = panel->fullRect.left, dy = panel->fullRect.top;
    KitRect lockRect(static_cast<short>(257 + dx), dy, static_cast<short>(297 + dx), static_cast<short>(36 + dy));
    lockButton = new QDToggleButton(lockRect, geometry_menus::kLock, 0x8000, false);
    // A tap on the lock leaves the focus where it is, so the box can keep the input while its text
    // is being locked.
    lockButton->RemoveStatus(StatusAcceptsFocus);
    animationButton = nullptr;
    KitRect boxRect(static_cast<short>(63 + dx), static_cast<short>(1 + dy), static_cast<short>(256 + dx),
                    static_cast<short>(33 + dy));
    // The columns above are replaced by the neighbours' edges, while rows 1 to 33 stay. With the
    // panel at column 0 the lock begins at 257, so the box ends at 256. The mode button must be in
    // its pane by now, since its right edge is read here.
    boxRect.left = static_cast<short>(geometryModeButton->fullRect.right + 1);
    boxRect.right = static_cast<short>(lockButton->fullRect.left - 1);
    measurementBox = new GMExpressionString(boxRect, "", CmdMeasurementBox, 0x8108, 1365);
    measurementBox->Init();
    measurementBox->window = this;
    // The box takes the view pointer as it is at this moment; a view made later would have to be
    // handed to it separately.
    measurementBox->view = view;
    pane->Add(measurementBox, 0);
    pane->Add(lockButton, 0);
    ModifyUIForAnimation();
}

// ---- the animation's list button

namespace geometry_menus {

constexpr unsigned short kAnimationList = 2052;

// Turns coordinates inside the pane into those of the things on it. For a pane whose corner is at
// 0, 28, the rectangle 257, 0, 297, 36 becomes 257, 28, 297, 64.
KitRect InPane(const KitThing* pane, int l, int t, int r, int b) {
    const short x = pane->fullRect.left, y = pane->fullRect.top;
    return KitRect(static_cast<short>(x + l), static_cast<short>(y + t), static_cast<short>(x + r),
                   static_cast<short>(y + b));
}

} // namespace geometry_menus

// Lays out the first pane from right to left: selector, lock, list button, box. Each is resized
// only when its place differs, and without a change the method returns before any redraw. That
// makes it cheap to call from both UpdateMeasureButton and SetMeasureSelectButton.
void GeometryModuleWindow::ModifyUIForAnimation() {
    auto* panel = dynamic_cast<QDTabbedWindow*>(uiWindow);
    QDTabbedPanel* pane = panel ? panel->firstPane : nullptr;
    if (!pane) return;
    using geometry_menus::InPane;
    GeometryDocument* d = Document();
    // The measure select button follows the lock. Both end on the strip's
    // last column before its arrow at most: where they would not, the lock
    // moves left and the box gives up the room. Every button ends on the
    // pane's last row. The list button sits just left of the lock, which
    // would otherwise cover its last columns.
    KitThing* select = measureSelectButton && measureSelectButton->parent == pane ? measureSelectButton : nullptr;
    // Right edges count as part of a thing, so a button from 0 to 40 is 41 wide. Without a
    // selector the width is 0 and the lock may reach the strip's last column.
    const short selectWidth = select ? static_cast<short>(select->fullRect.right - select->fullRect.left + 1) : 0;
    // The strip's last column as the frame lays it out: the strip's own
    // resize may still wait in the queue when the window is resized.
    short clientRight = panel->clientRect.right;
    if (mainFrame)
        clientRight = static_cast<short>(mainFrame->AppUIRectangle().right - (panel->fullRect.right - panel->clientRect.right));
    const short last = static_cast<short>(clientRight - selectWidth);
    KitRect lockAt = InPane(pane, 257, 0, 297, 36);
    if (lockAt.right > last) {
        // With the strip's last column at 310 and a selector 41 wide, last is 269. A lock from 257
        // to 297 moves 28 left, to 229 and 269, and the selector then fills 270 to 310. The left
        // edge must be moved first, because the shift is worked out from the old right edge.
        lockAt.left = static_cast<short>(lockAt.left - (lockAt.right - last));
        lockAt.right = last;
    }
    lockAt.bottom = std::min(lockAt.bottom, pane->fullRect.bottom);
    // For a lock that begins at 229 the list button takes 187 to 228. The box then ends at 185, or
    // at 228 when there is no list button.
    const KitRect listAt(static_cast<short>(lockAt.left - 42), lockAt.top, static_cast<short>(lockAt.left - 1),
                         lockAt.bottom);
    short boxRight = static_cast<short>(lockAt.left - 1);
    bool changed = false;
    if (d && d->anim.count_live() > 0) {
        // The list button is made when the document has a live animation and the animation UI is
        // not up. One that exists already is moved, provided it is still in this pane.
        if (!animationUIShown && !animationButton) {
            KitRect r = listAt;
            animationButton = new KitBitmapButton(r, &gbGeomAnimationList, geometry_menus::kAnimationList, 0x8000,
                                                  KitBitmapButton::TypeToolbarButton, 0);
            pane->Add(animationButton, 0);
            changed = true;
        } else if (animationButton && animationButton->parent == pane && !(animationButton->fullRect == listAt)) {
            animationButton->Resize(listAt);
            changed = true;
        }
        // Under the animation UI the box is put away and keeps its place.
        if (animationUIShown) boxRight = measurementBox ? measurementBox->fullRect.right : boxRight;
        else boxRight = static_cast<short>(listAt.left - 2);
    } else if (animationButton) {
        // With the last animation gone the button leaves the pane before it is deleted. The
        // pointer is cleared because UpdateEditDisplay and later calls of this method still read
        // it.
        pane->Remove(animationButton, 0);
        delete animationButton;
        animationButton = nullptr;
        changed = true;
    }
    if (measurementBox && measurementBox->fullRect.right != boxRight) {
        // Only the top and bottom of this rectangle are used; the box keeps its left edge and
        // takes the right edge found above.
        const KitRect rows = InPane(pane, 0, 1, 0, 33);
        measurementBox->Resize(KitRect(measurementBox->fullRect.left, rows.top, boxRight, rows.bottom));
        changed = true;
    }
    if (lockButton && !(lockButton->fullRect == lockAt)) {
        lockButton->Resize(lockAt);
        changed = true;
    }
    if (select) {
        const KitRect at(static_cast<short>(lockAt.right + 1), lockAt.top, static_cast<short>(lockAt.right + selectWidth),
                         std::min(select->fullRect.bottom, pane->fullRect.bottom));
        if (!(select->fullRect == at)) {
            select->Resize(at);
            changed = true;
        }
    }
    if (!changed) return;
    // The second pane goes beside the first, or behind the arrow, by the
    // first pane's new width.
    if (auto* group = dynamic_cast<QDPanelGroupTabWindow*>(panel)) group->ArrangePanelFit();
    if (panel->IsVisible()) {
        if (KitScreen* s = Screen()) s->Invalidate(panel->fullRect);
        static_cast<KitThing*>(panel)->Redraw();
    }
}

// ---- the mode buttons

void GeometryModuleWindow::LockButton(unsigned short commandId) {
    // Command 0 is ignored. The other numbers are offered to all four buttons, and one that none
    // of them holds leaves the present lock as it is.
    if (commandId == 0) return;
    for (QDDropDownButton* b : {geometryModeButton, drawModeButton, constructionModeButton, specialFiguresModeButton})
        if (b) LookupButtonIndex(b, commandId);
}

// A button that is missing or does not hold the command gives false and changes nothing; otherwise
// the button is locked on the command's entry.
bool GeometryModuleWindow::LookupButtonIndex(QDDropDownButton* button, unsigned short commandId) {
    const int index = button ? button->GetIndex(static_cast<short>(commandId)) : -1;
    if (index < 0) return false;
    LockButton(button, static_cast<unsigned short>(index));
    return true;
}

// Locks one mode button and unlocks the other three. For command 2049, a segment, the drawing
// button is locked and shows the segment picture.
void GeometryModuleWindow::LockButton(QDDropDownButton* button, unsigned short index) {
    QDDropDownButton* const all[] = {geometryModeButton, drawModeButton, constructionModeButton,
                                     specialFiguresModeButton};
    bool known = false;
    // A null button is not known even when some of the four members are null themselves, so a call
    // with null cannot unlock them all.
    for (QDDropDownButton* b : all) known = known || (b && b == button);
    if (!known) return;
    for (QDDropDownButton* b : all)
        if (b && b->iconButton) b->iconButton->SetLocked(b == button ? 1 : 0);
    button->SetIndex(index);
}

// ---- grid and view style

void GeometryModuleWindow::SetViewGridButton(bool apply) {
    // Brings the dotted menu item in line with the document's grid setting. With apply false the
    // document is not written; a setting outside 1 to 3 leaves the dots as they are.
    GeometryDocument* d = Document();
    if (!menuBar || !d) return;
    switch (d->grid_setting) {
    case 1: Idc_View_Grid_On(apply); break;
    case 2: Idc_View_Grid_Off(apply); break;
    case 3: Idc_View_Grid_Line(apply); break;
    default: break;
    }
}

namespace geometry_menus {

// Indexed by the grid setting, which starts at 1, so entry 0 is a filler.
constexpr unsigned short kGridItem[] = {0, GeometryModuleWindow::CmdGridOn, GeometryModuleWindow::CmdGridOff,
                                        GeometryModuleWindow::CmdGridLine};

} // namespace geometry_menus

// Grid setting g (1 on, 2 off, 3 lines) on the document. The view draws
// the grid from the set-up flag alone (dots or lines at whole numbers), as
// when a drawing opens: the plotting grid at the tick spacing stays off.
static void ApplyGridSetting(GeometryModuleWindow& w, int g) {
    if (GeometryDocument* d = w.Document()) {
        d->grid_setting = g;
        d->grid_shown = g != 2;
    }
}

// The view counts the grid choices from 0 and the setting from 1, so setting 3 becomes grid_index
// 2.
static void DotGridItem(GeometryModuleWindow& w, int g) {
    for (int i = 1; i <= 3; ++i) w.DotMenu(static_cast<short>(geometry_menus::kGridItem[i]), i == g);
    if (GeometryView* v = w.ViewGraph()) v->grid_index = g - 1;
}

// With apply false only the menu dot and the view's index follow; the document is left alone. The
// same holds for the two methods below.
void GeometryModuleWindow::Idc_View_Grid_On(bool apply) {
    if (apply) ApplyGridSetting(*this, 1);
    DotGridItem(*this, 1);
}

void GeometryModuleWindow::Idc_View_Grid_Off(bool apply) {
    if (apply) ApplyGridSetting(*this, 2);
    DotGridItem(*this, 2);
}

void GeometryModuleWindow::Idc_View_Grid_Line(bool apply) {
    if (apply) ApplyGridSetting(*this, 3);
    DotGridItem(*this, 3);
}

// The grid choice is kept in four places: the document, the menu dots, the view's index and set-up
// flag 5. All four are written before the redraw so that they agree.
void GeometryModuleWindow::OnGridCommand(int g) {
    ApplyGridSetting(*this, g);
    DotGridItem(*this, g);
    SetGeometrySETUP_FLAG(5, g);
    FullRedraw();
}

void GeometryModuleWindow::Menu_Grid_OnOff(int g) {
    // Other numbers are turned away, since they would clear all three dots and give the view an
    // index outside 0 to 2. A valid one changes the dots and the view's index, but neither the
    // document nor the set-up flag.
    if (g < 1 || g > 3) return;
    if (menuBar) DotGridItem(*this, g);
    else if (GeometryView* v = ViewGraph()) v->grid_index = g - 1;
}

void GeometryModuleWindow::FlagSetGrid(int g) {
    GeometryDocument* d = Document();
    if (!d) return;
    // 0 stands for the document's present setting, so a call with 0 copies that setting into the
    // set-up flag.
    if (g == 0) g = d->grid_setting;
    SetGeometrySETUP_FLAG(5, g);
    d->grid_setting = g;
    // Settings 1 and 3 are odd and show a grid, while 2 is even and hides it. For these three
    // values this agrees with ApplyGridSetting.
    d->grid_shown = (g & 1) != 0;
}

// Steps the view to the next style and carries the result to the document, the grid and the set-up
// flags. GraphStyleToFlags comes last, when the style and the grid setting are both final.
void GeometryModuleWindow::OnToggleAxes() {
    GeometryDocument* d = Document();
    if (!d || !view) return;
    view->graphStyle = d->GetNextToggleNumber();
    view->UpdateStyle();
    view->OnGraphStyle();
    // Read back from the view, and not taken from the number set above, so that a change made by
    // the two style calls is kept.
    const int v = view->graphStyle;
    d->view_style = v;
    // Style 0 turns the grid off (2), style 3 turns it on (1) and style 4 gives lines (3). The
    // others give 0, which stands for no change.
    const int g = v == 0 ? 2 : v == 3 ? 1 : v == 4 ? 3 : 0;
    // A style without a grid of its own keeps the grid as it was.
    if (g != 0) {
        ApplyGridSetting(*this, g);
        DotGridItem(*this, g);
        SetGeometrySETUP_FLAG(5, g);
        if (mainFrame) SetViewGridButton(false);
    }
    FullRedraw();
    d->GraphStyleToFlags();
}

void GeometryModuleWindow::UpdateMenu() {
    if (mainFrame) SetViewGridButton(false);
}

// ---- item enabling

int GeometryModuleWindow::GetPinUserCount(bool selectedOnly) {
    // Counts what can be pinned: annotations, expressions and measurements that are not attached.
    // An attached measurement belongs to its angle and is left out. Without a document the count
    // is 0, as in the counting methods below.
    GeometryDocument* d = Document();
    int n = 0;
    if (d)
        for (gobject* o : d->engine.display_list.live()) {
            if (selectedOnly && !o->selected()) continue;
            const int t = o->type();
            if (t == gtype::kAnnotation || t == gtype::kMathAnnotation || t == gtype::kExpression ||
                (t == gtype::kMeasurement && geometry_menus::Attachment(o) == gmeasurement::kNoAttachment))
                ++n;
        }
    return n;
}

// Counts what shows a number. Of an attached angle the label is counted and the symbol is not, so
// this can differ from the pin count for the same selection.
int GeometryModuleWindow::GetNumberFormatUserCount(bool selectedOnly) {
    GeometryDocument* d = Document();
    int n = 0;
    if (d)
        for (gobject* o : d->engine.display_list.live()) {
            if (selectedOnly && !o->selected()) continue;
            const int t = o->type();
            if (t == gtype::kExpression ||
                (t == gtype::kMeasurement && geometry_menus::Attachment(o) != gmeasurement::kAngleSymbol))
                ++n;
        }
    return n;
}

// Counts everything that is not a label, such as points and lines. UpdatePropertiesMenu also uses
// the selected count to decide whether a slider may stay open.
int GeometryModuleWindow::GetNameUserCount(bool selectedOnly) {
    GeometryDocument* d = Document();
    int n = 0;
    if (d)
        for (gobject* o : d->engine.display_list.live())
            if ((!selectedOnly || o->selected()) && !geometry_menus::IsLabel(o->type())) ++n;
    return n;
}

int GeometryModuleWindow::GetThickerUserCount(bool selectedOnly) { return GetNameUserCount(selectedOnly); }

// Plain annotations are left out, unlike in IsLabel. The comparison adds 1 or 0.
int GeometryModuleWindow::GetTextMeasurementCount() {
    GeometryDocument* d = Document();
    int n = 0;
    if (d)
        for (gobject* o : d->engine.display_list.live()) {
            const int t = o->type();
            n += t == gtype::kMathAnnotation || t == gtype::kMeasurement || t == gtype::kExpression;
        }
    return n;
}

int GeometryModuleWindow::GetObjectCount() {
    GeometryDocument* d = Document();
    return d ? d->engine.display_list.count_live() : 0;
}

// Counts the selected marks, without regard to whether they make up a typed selection. It can
// therefore be above 0 while CurrentSelection is null, a case UpdatePropertiesMenu treats
// separately.
int GeometryModuleWindow::GetSelectedCount() {
    GeometryDocument* d = Document();
    int n = 0;
    if (d)
        for (gobject* o : d->engine.display_list.live()) n += o->selected();
    return n;
}

// Polygons are passed over, so a drawing in which only a polygon is visible counts as hidden. An
// empty drawing gives true as well, which is why UpdatePropertiesMenu also asks for the object
// count.
bool GeometryModuleWindow::GetisAllHidden() {
    GeometryDocument* d = Document();
    if (d)
        for (gobject* o : d->engine.display_list.live())
            if (o->type() != gtype::kPolygon && o->visible()) return false;
    return true;
}

void GeometryModuleWindow::UpdatePropertiesMenu() {
    if (!mainFrame || !menuBar) return;
    int pins = GetPinUserCount(true), formats = GetNumberFormatUserCount(true), names = GetNameUserCount(true);
    const int thicker = GetThickerUserCount(true);
    const int count = GetObjectCount();
    const bool allHidden = GetisAllHidden();
    GeometryDocument* d = Document();
    // With no shape selected there is nothing for a slider to move, so its animation is stopped
    // and the slider closed.
    if (names == 0) {
        StopSliderAnimation();
        SliderClose();
    } else if (d && d->slider_shown && !(sliderWindow && (sliderWindow->status & StatusVisible))) {
        // The document's mark asks for the slider to be opened again. It is cleared before the
        // click, so a call that comes back here while the slider opens does not click a second
        // time.
        d->slider_shown = 0;
        DoClick(CmdSlider);
    }
    bool something;
    if (CurrentSelection() && GetSelectedCount() > 0) {
        something = true;
    } else if (pins || formats || names || thicker) {
        // Selected objects that make no typed selection: an item is offered
        // only when it serves every one of them.
        const int s = GetSelectedCount();
        // With a point and a free measurement selected, s is 2 while pins and names are 1 each, so
        // both drop to 0 and their items are disabled. Two points give names 2, and the name items
        // stay on.
        if (pins != s) pins = 0;
        if (formats != s) formats = 0;
        if (names != s) names = 0;
        something = true;
    } else {
        // With nothing selected the items are offered for the whole drawing, as OnNumberFormat
        // handles it, so the counts are set to 1 to enable them. Hiding still needs a selection
        // and stays off.
        pins = formats = names = 1;
        something = false;
    }
    const bool shown = count > 0 && !allHidden;
    EnableMenu(static_cast<short>(CmdHide), something);
    EnableMenu(static_cast<short>(CmdUnpin), pins > 0);
    EnableMenu(static_cast<short>(CmdPin), pins > 0);
    EnableMenu(static_cast<short>(CmdNumberFormat), formats > 0);
    EnableMenu(static_cast<short>(CmdHideName), names > 0);
    EnableMenu(static_cast<short>(CmdShowName), names > 0);
    EnableMenu(static_cast<short>(CmdToFront), shown);
    EnableMenu(static_cast<short>(CmdToBack), shown);
    EnableMenu(static_cast<short>(CmdAllText), shown);
    EnableMenu(static_cast<short>(CmdStyle), shown);
    // Undo is held back while an animation runs, whatever is selected.
    EnableMenu(static_cast<short>(CmdUndo), !animationRunning);
}

// Enables a measurement item when the selector offers its kind, together with the slider item
// paired with it. For 2214 the button is searched for 2070, and 2214 and 2302 are switched as one.
// A 0 marks a kind without a slider, and a null button turns the whole list off.
void GeometryModuleWindow::UpdateMeasurementMenu(QDDropDownButton* button) {
    if (!mainFrame || !menuBar) return;
    static constexpr unsigned short kPairs[][2] = {{2201, 2300}, {2203, 0}, {2204, 0}, {2207, 0}, {2210, 0},
                                                   {2211, 0},    {2214, 2302}, {2218, 2303}, {2220, 0}, {2221, 2301}};
    for (const auto& p : kPairs) {
        const bool on = button && button->GetIndex(static_cast<short>(p[0] - 144)) >= 0;
        EnableMenu(static_cast<short>(p[0]), on);
        if (p[1]) EnableMenu(static_cast<short>(p[1]), on);
    }
}

// ---- number format

bool GeometryModuleWindow::GetDisplayFormat(int& format, int& digits) {
    // The flag is held for as long as the dialog is up and cleared for either answer. The result
    // is true for 1002 alone.
    dialogOpen = true;
    const bool ok = NumberFormatDialog(format, digits, false) == 1002;
    dialogOpen = false;
    return ok;
}

void GeometryModuleWindow::OnNumberFormat() {
    GeometryDocument* d = Document();
    if (!d) return;
    ClearStatusBar();
    d->SaveStateForUndo();
    // With nothing selected the command applies to the whole drawing. The choice is made once and
    // passed to both the reading and the setting, so they cover the same objects.
    const bool all = GetSelectedCount() == 0;
    int format = 0, digits = 0;
    bool same = false;
    const int n = d->GetSelectionDisplayFormat(format, digits, same, all);
    if (n >= 1) {
        // Objects with differing formats have no common one to show, so the dialog starts from the
        // format that follows the document's.
        if (!same) format = digits = geometry_menus::kFormatDefault;
    } else {
        // A selection without a single number ends here. When the whole drawing is meant, the
        // dialog still opens, on the format that follows the document's.
        if (!all) return;
        format = digits = geometry_menus::kFormatDefault;
    }
    if (!GetDisplayFormat(format, digits)) return;
    d->SetSelectionDisplayFormat(format, digits, all);
    FullRedraw();
    ActivateUndo();
}

// ---- the toolbar's state

void GeometryModuleWindow::SetDefaultToolbar() {
    // While the animation UI is up, taking it down is all that is done here. Otherwise the first
    // pane, with the mode button and the box, is brought forward and redrawn.
    if (animationUIShown) {
        RemoveAnimationUI();
        return;
    }
    if (auto* panel = dynamic_cast<QDTabbedWindow*>(uiWindow)) {
        panel->ActivateFirstPane();
        if (KitScreen* s = Screen()) s->Invalidate(panel->fullRect);
        static_cast<KitThing*>(panel)->Redraw();
    }
}

void GeometryModuleWindow::SetDefaultGraphState() {
    // The document gets its defaults before the view parameters are set. Without a document the
    // second step still runs.
    if (GeometryDocument* d = Document()) d->SetDefaults();
    SetViewParameters();
}

// Without a view the result is an empty mode, so callers have to allow for one.
PSCMode GeometryModuleWindow::GetCurrentMode() { return view ? view->mode : PSCMode(); }
