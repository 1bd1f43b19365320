/*
 * Builds the dialogs whose layout goes beyond the plain row table and picks one for an item id in
 * MakeInteractiveDialog. Variant popups create a pool of fields and labels once and let
 * SelectVariant attach and renumber the ones a radio button calls for; the other popups lay their
 * rows out once in the constructor. All of them hand their fields to ShowFields, so the base class
 * can check, navigate and join whatever is shown. The Fourier and distribution popups can add a
 * list whose choice get_setup puts into the argument text it is given.
 */
#include "apps/main/RUNCASIntractivePopups.h"

#include <algorithm>

#include <string>

#include "cas/kernel/Modes.h"
#include "kernel/distributions/GetInteractiveArg.h"
#include "system/FourierSetupFlag.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using pp_Row = RUNCASIntractive::Row;

const char* const pp_S = RUNCASIntractive::kSelection;

constexpr const char* pp_kInfinity = "\xEE\x05";
constexpr const char* pp_kMinusInfinity = "-\xEE\x05";


// A list of the texts of the given message numbers.
KitComboBox* pp_MakeList(KitThing* owner, const KitRect& r, unsigned short id, const std::vector<int>& messages) {
    auto* combo = new KitComboBox(r, id, 2);
    combo->SetScrollMode(2);
    for (size_t i = 0; i < messages.size(); ++i)
        combo->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                  GetLangText(messages[i]),
                                                  static_cast<unsigned short>(i + 1), 41025),
                        0);
    owner->Add(combo, 0);
    return combo;
}

bool pp_numericVariant(unsigned short item, unsigned short radio) {
    return (item == 513 || item == 516 || item == 517) && radio == 3001;
}

} // namespace

// ---- variants ----------------------------------------------------------------

RUNCASIntractiveVariantPopup::RUNCASIntractiveVariantPopup(unsigned short id, const char* title, const char* selection,
                                                           std::vector<pp_Row> rows, std::vector<RUNCASIntractiveVariantPopup::Variant> vs,
                                                           unsigned short initial)
    : RUNCASIntractive(0, title, selection), pool(std::move(rows)), variants(std::move(vs)),
      savedDecimal(get_decimal_calc_ok()) {
    // The base was given id 0 so that it lays out no rows. The real id has to be set before
    // SelectVariant runs, which reads it to decide on the decimal setting.
    itemId = id;
    // Two choices share row 0. With three, the first stands on row 0 and the other two on row 1,
    // so the fields start at row 2.
    radioRows = variants.size() > 2 ? 2 : 1;
    for (size_t i = 0; i < variants.size(); ++i) {
        const RUNCASIntractiveVariantPopup::Variant& v = variants[i];
        const int row = i == 2 ? 1 : static_cast<int>(i);
        const short x = static_cast<short>(clientRect.left + (i == 2 ? 134 : 6));
        auto* r = new KitRadioButton(x, RowTop(radioRows == 2 ? row : 0) , GetLangText(v.message),
                                     v.radioId, 0x8041);
        if (i > 0 && (radioRows == 1 || i == 2)) {
            // The second choice of a row stands at its column, moved right
            // past a long first choice and left from the frame for a long
            // one of its own.
            const short width = static_cast<short>(r->fullRect.right - r->fullRect.left);
            short left = static_cast<short>(clientRect.left + (radioRows == 1 ? 150 : 134));
            // radios still ends with the previous choice here, as r is pushed later. With the
            // client left at 0 and that choice ending at 170, this one moves from 150 to 178.
            left = std::max(left, static_cast<short>(radios.back()->fullRect.right + 8));
            // Applied last, so the frame has the final say over the gap: with the client right at
            // 290 and a width of 120, 178 becomes 168.
            left = std::min(left, static_cast<short>(clientRect.right - 2 - width));
            r->Resize(KitRect(left, r->fullRect.top, static_cast<short>(left + width), r->fullRect.bottom));
        }
        Add(r, 0);
        r->AddStatus(0x1000);
        radios.push_back(r);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        // Row 0 and id 800 are placeholders until SelectVariant places the field. A field that
        // several variants use is one object, so text typed into it survives a change of variant.
        poolFields.push_back(MakeField(0, pool[i].text, IdField0));
        poolLabels.push_back(MakeLabel(0, pool[i]));
        // Entered in labels too, so that the base destructor also deletes the ones that are hidden
        // at the end.
        labels.push_back(poolLabels.back());
    }
    SelectVariant(initial);
}

// The value saved at construction comes back only here, so a changed setting stays in force after
// the dialog closes, until it is deleted.
RUNCASIntractiveVariantPopup::~RUNCASIntractiveVariantPopup() {
    // A numeric variant switched the decimal calculation on for its own
    // command only.
    set_decimal_calc_ok(savedDecimal);
}

void RUNCASIntractiveVariantPopup::SelectVariant(unsigned short radioId) {
    const RUNCASIntractiveVariantPopup::Variant* v = nullptr;
    for (const RUNCASIntractiveVariantPopup::Variant& c : variants)
        if (c.radioId == radioId) v = &c;
    if (!v) return;
    variant = radioId;
    for (KitRadioButton* r : radios) r->SetSelected(r->id == radioId ? 1 : 0);
    for (KitPrompt* l : poolLabels) {
        for (KitThing* t = first; t; t = t->next)
            if (t == l) {
                Remove(l, 0);
                break;
            }
    }
    std::vector<KitString*> fields;
    for (size_t k = 0; k < v->rows.size(); ++k) {
        // k is the place on screen and p the index into the pool. For the rows {3, 1, 4, 2} with
        // one radio row, pool entry 3 goes to row 1 and entry 2 to row 4.
        const int p = v->rows[k];
        const short top = RowTop(radioRows + static_cast<int>(k));
        KitString* f = poolFields[static_cast<size_t>(p)];
        // Only the vertical place changes; the left and right edges are kept, so a hidden field
        // must have moved along with the dialog, which Message sees to.
        f->Resize(KitRect(f->fullRect.left, top, f->fullRect.right, static_cast<short>(top + 25)));
        // The id follows the place, not the field: pool entry 2 of the Laplace popup is 801 in
        // variant 3000 and 802 in variant 3001. Stale ids would send the focus to the wrong field.
        f->id = k == 0 ? static_cast<unsigned short>(IdFirstField) : static_cast<unsigned short>(IdField0 + k - 1);
        KitPrompt* l = poolLabels[static_cast<size_t>(p)];
        l->Resize(KitRect(l->fullRect.left, static_cast<short>(top + 4), l->fullRect.right, static_cast<short>(top + 24)));
        Add(l, 0);
        fields.push_back(f);
    }
    ShowFields(fields);
    // Variant 3001 of these three items switches the setting on and the other choice sets it to 0,
    // whatever it was before; the destructor restores the saved value. Other items leave it alone
    // here.
    if (itemId == 513 || itemId == 516 || itemId == 517) set_decimal_calc_ok(pp_numericVariant(itemId, radioId) ? 1 : 0);
}

// Chooses between the two navigations. Items listed here wrap over the shown fields; the rest use
// Navigate, which differs with two fields, where up on the first one does nothing.
bool RUNCASIntractiveVariantPopup::FollowsShownRows() const {
    switch (itemId) {
    case 504:
    case 510:
    case 537:
    case 538:
    case 540:
    case 541:
    case 542:
    case 543:
    case 544:
    case 545:
    case 546:
    case 547:
    case 548:
    case 549:
    case 551:
    case 559:
    case 560:
    case 561:
    case 562: return true;
    default: return false;
    }
}

// Up and down move through the shown fields in their order on screen and
// wrap around; Enter goes to the next one, from the last to the dialog.
bool RUNCASIntractiveVariantPopup::NavigateShown(const KitMessage& m) {
    if (m.type < SignalType(IdField0, 0) || m.type > SignalType(IdFirstField, 15)) return false;
    const unsigned short id = static_cast<unsigned short>((m.type - 128) / 16);
    const unsigned short signal = static_cast<unsigned short>((m.type - 128) % 16);
    if (signal < 11 || signal > 13) return false;
    const auto& fields = Fields();
    size_t at = fields.size();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->id == id) at = i;
    if (at == fields.size()) return false;
    // With three fields, up from index 0 gives (0 + 3 - 1) % 3 = 2; adding the size first keeps
    // the unsigned index from going below zero. A single field has no neighbour, so each of the
    // three signals goes to the dialog.
    KitThing* to;
    if (fields.size() == 1)
        to = this;
    else if (signal == 11)
        to = fields[(at + fields.size() - 1) % fields.size()];
    else if (signal == 12)
        to = fields[(at + 1) % fields.size()];
    else
        to = at + 1 < fields.size() ? static_cast<KitThing*>(fields[at + 1]) : this;
    MoveFocusTree(to);
    return true;
}

unsigned short RUNCASIntractiveVariantPopup::Message(const KitMessage& m) {
    for (const RUNCASIntractiveVariantPopup::Variant& v : variants)
        if (m.type == SignalType(v.radioId, 11)) {
            // The rows of the variant are attached without drawing: the
            // whole dialog is drawn again, in one pass, so that their labels
            // show with the fields.
            KitScreen* scr = Screen();
            if (scr) scr->BeginDraw(this);
            SelectVariant(v.radioId);
            if (scr && IsVisible()) {
                scr->Invalidate(fullRect);
                Draw();
            }
            if (scr) scr->EndDraw();
            return QDDialog::Message(m);
        }
    if (m.type == 23) {
        // The rows a variant hides move with the dialog, so that they are
        // in place when shown again.
        const KitRect before = fullRect;
        // The base class moves the dialog here, so the old position must have been taken first. A
        // left edge going from 10 to 25 gives a dx of 15.
        const unsigned short r = QDDialog::Message(m);
        const short dx = static_cast<short>(fullRect.left - before.left);
        const short dy = static_cast<short>(fullRect.top - before.top);
        if (dx || dy) {
            auto attached = [this](KitThing* t) {
                for (KitThing* c = first; c; c = c->next)
                    if (c == t) return true;
                return false;
            };
            // Attached ones have moved with their parent; shifting them again would put them off
            // by the same distance once more.
            for (KitString* f : poolFields)
                if (!attached(f)) f->ParentShift(dx, dy);
            for (KitPrompt* l : poolLabels)
                if (!attached(l)) l->ParentShift(dx, dy);
        }
        return r;
    }
    // Goes past RUNCASIntractive::Message once the focus has moved, because its Navigate would
    // answer the same signal and move the focus again.
    if (FollowsShownRows() && NavigateShown(m)) return QDDialog::Message(m);
    return RUNCASIntractive::Message(m);
}

// ---- Fourier -------------------------------------------------------------------

RUNCASIntractiveFourierPopup::RUNCASIntractiveFourierPopup(unsigned short id, const char* title, const char* selection,
                                                           bool isFft)
    : RUNCASIntractive(0, title, selection), fft(isFft) {
    itemId = id;
    std::vector<KitString*> fields;
    int row;
    // Both layouts fill rows 0 to 2 and put the list on row 3. The fft one has a single field of
    // full width under a caption; the other has three labelled fields with ids 810, 800 and 801,
    // which leaves 802 free for the list.
    if (fft) {
        pp_Row caption{2000, nullptr, nullptr};
        labels.push_back(MakeLabel(0, caption, 280));
        Add(labels.back(), 0);
        fields.push_back(MakeField(1, pp_S, IdFirstField, 6, 275));
        pp_Row scaling{1593, nullptr, nullptr};
        labels.push_back(MakeLabel(2, scaling, 280));
        Add(labels.back(), 0);
        row = 3;
    } else {
        const std::vector<pp_Row> rows = {{1267, nullptr, pp_S}, {1307, nullptr, nullptr}, {906, nullptr, nullptr}};
        for (size_t i = 0; i < rows.size(); ++i) {
            labels.push_back(MakeLabel(static_cast<int>(i), rows[i]));
            Add(labels.back(), 0);
            fields.push_back(MakeField(static_cast<int>(i), rows[i].text,
                                       i == 0 ? static_cast<unsigned short>(IdFirstField) : static_cast<unsigned short>(IdField0 + i - 1)));
        }
        row = 3;
    }
    const short top = RowTop(row);
    const KitRect r(static_cast<short>(clientRect.left + 6), top, static_cast<short>(clientRect.left + 275),
                    static_cast<short>(top + 108));
    // The order of the messages matters: the index of the chosen entry is the digit that get_setup
    // writes into the command.
    if (fft)
        settings = pp_MakeList(this, r, 802, {1592, 1588, 1594});
    else
        settings = pp_MakeList(this, r, 802,
                            {1590, 1588, 1591, 1589, 1592});
    ShowFields(fields);
    if (!fft) lastFieldIndex = 1;
    SetSetting(fft ? GetGSETUP_FLAG(GSETUP_FFT_SCALING) : GetFourierSETUP_FLAG(0));
}

int RUNCASIntractiveFourierPopup::Setting() const { return settings ? settings->GetSelectedIndex() : -1; }

void RUNCASIntractiveFourierPopup::SetSetting(int index) {
    if (settings) settings->SetSelected(static_cast<short>(index));
}

// Expects the text of ChangeTheMathItem without op, which ends in a bracket: "x,t,w)" with index 2
// becomes "x,t,w,2)".
QDString RUNCASIntractiveFourierPopup::get_setup(const QDString& arguments) const {
    std::string s = arguments.Text() ? arguments.Text() : "";
    if (!s.empty()) s.pop_back();
    const int index = Setting();
    s += ",";
    // No list or no selection gives -1, which is written as 0. A single digit is enough, as
    // neither list has more than five entries.
    s += static_cast<char>('0' + (index < 0 ? 0 : index));
    s += ")";
    return QDString(s.c_str());
}

// ---- distributions -----------------------------------------------------------

QDString GetArgDefault(const char* selection, unsigned short id, int argument) {
    // argument counts the fields, not the entries of GetInteractiveArg: for 639 field 0 is entry
    // 1, as entry 0 belongs to the tail list.
    if (argument == 0) return QDString(selection ? selection : "");
    // Items 637 and 639 start as selection, 1, 0. For 638 the same two defaults stand one field
    // later, after an empty field 1.
    if ((id == 637 || id == 639) && argument == 1) return QDString("1");
    if ((id == 637 || id == 639) && argument == 2) return QDString("0");
    if (id == 638 && argument == 2) return QDString("1");
    if (id == 638 && argument == 3) return QDString("0");
    return QDString("");
}

RUNCASInteractiveDistributionPopup::RUNCASInteractiveDistributionPopup(const char* title, const char* selection,
                                                                       unsigned short id)
    : RUNCASIntractive(0, title, selection) {
    itemId = id;
    // Only 639 has the list; it takes entry 0 of the item's arguments, so the fields begin at
    // entry 1.
    offset = id == 639 ? 1 : 0;
    int row = 0;
    if (offset) {
        pp_Row name{0, GetInteractiveArg(id, 0, 0), nullptr};
        labels.push_back(MakeLabel(0, name, 148));
        Add(labels.back(), 0);
        const short top = RowTop(0);
        tail = pp_MakeList(this,
                        KitRect(static_cast<short>(clientRect.left + 154), top, static_cast<short>(clientRect.left + 275),
                                static_cast<short>(top + 110)),
                        820, {1995, 840, 1450});
        // The list starts at Left: OK without a choice still builds a
        // complete command.
        SetTail(0);
        row = 1;
    }
    std::vector<KitString*> fields;
    // At most five fields; the first missing name ends the loop. The name is looked up with the
    // offset, the default without it.
    for (int n = 0; n <= 4; ++n) {
        const char* name = GetInteractiveArg(id, offset + n, 0);
        if (!name) break;
        pp_Row r{0, name, nullptr};
        labels.push_back(MakeLabel(row + n, r, 149));
        Add(labels.back(), 0);
        const QDString d = GetArgDefault(selectionText.c_str(), id, n);
        const unsigned short fid = n == 0 ? static_cast<unsigned short>(IdFirstField) : static_cast<unsigned short>(IdField0 + n - 1);
        fields.push_back(MakeField(row + n, d.Text() ? d.Text() : "", fid, 154, 275));
    }
    ShowFields(fields);
    const short top = RowTop(row + static_cast<int>(fields.size()));
    // This local hides the child list pointer first for the rest of the constructor. For 639 entry
    // 0 is the tail's help, otherwise that of the first field.
    const char* first = GetInteractiveArg(id, 0, 1);
    help = first ? first : "";
    // Five rows leave the help less than its 60 pixels above the buttons.
    const short helpBottom = std::min(static_cast<short>(top + 60), static_cast<short>(okButton->fullRect.top - 2));
    // The help wraps at the box's width: a long help (the tail's, in every
    // language) ran past the box on one line.
    helpBox = new KitTextBox(KitRect(static_cast<short>(clientRect.left + 6), top,
                                     static_cast<short>(clientRect.left + 275), helpBottom),
                             0, KitTextBox::StyleWordWrap | KitThing::BorderNone, const_cast<char*>(help.c_str()),
                             KitTextBox::NoMaximum);
    helpBox->SetFont(KitTextThing::GetDefaultFont(6));
    Add(helpBox, 0);
}

// Turns the id of the focused widget into an argument entry: with offset 1, 820 gives 0, 810 gives
// 1 and 800 gives 2; with offset 0, 810 gives 0. Other ids, such as the buttons', leave the help
// as it is.
void RUNCASInteractiveDistributionPopup::ShowHelpOf(KitThing* focused) {
    if (!focused) return;
    int k = -1;
    if (focused->id == 820 && tail)
        k = 0;
    else if (focused->id == IdFirstField)
        k = offset;
    else if (focused->id >= IdField0 && focused->id <= IdField0 + 7)
        k = offset + (focused->id - IdField0) + 1;
    if (k < 0) return;
    const char* t = GetInteractiveArg(itemId, k, 1);
    help = t ? t : "";
    if (!helpBox) return;
    helpBox->DataSet(help.c_str());
    KitScreen* scr = Screen();
    if (scr && helpBox->IsVisible()) {
        scr->BeginDraw(helpBox);
        scr->Invalidate(helpBox->fullRect);
        helpBox->Draw();
        scr->EndDraw();
    }
}

unsigned short RUNCASInteractiveDistributionPopup::Message(const KitMessage& m) {
    if (m.type == 50) {
        // The toolkit sends the message to the thing that takes the focus
        // (its target) and from there it comes up to the dialog.
        const unsigned short r = RUNCASIntractive::Message(m);
        ShowHelpOf(m.target != this ? m.target : m.source);
        return r;
    }
    return RUNCASIntractive::Message(m);
}

int RUNCASInteractiveDistributionPopup::Tail() const { return tail ? tail->GetSelectedIndex() : -1; }

void RUNCASInteractiveDistributionPopup::SetTail(int index) {
    if (tail) tail->SetSelected(static_cast<short>(index));
}

QDString RUNCASInteractiveDistributionPopup::get_setup(const QDString& arguments) const {
    static const char* const letters[] = {"\"L\",", "\"C\",", "\"R\","};
    const int index = Tail();
    // Covers -1 as well, so an item without the list gets an empty string, not its arguments.
    // Index 1 puts "C", in front of "0,1)".
    if (index < 0 || index > 2) return QDString("");
    return QDString((std::string(letters[index]) + (arguments.Text() ? arguments.Text() : "")).c_str());
}

// ---- financial -------------------------------------------------------------------

namespace {

// Items 680 to 684 each leave out a different one of n, i, pv, pmt and fv. Items 699 to 701 must
// begin with m, d, y twice, since the constructor lays out their first six rows by position.
std::vector<pp_Row> pp_financialRows(unsigned short id) {
    const pp_Row n{2254, nullptr, nullptr}, i{2255, nullptr, nullptr}, pv{2256, nullptr, nullptr}, pmt{2257, nullptr, nullptr},
        fv{2258, nullptr, nullptr}, py{2259, nullptr, "1"}, cy{2260, nullptr, "1"};
    const pp_Row m{2275, nullptr, nullptr}, d{2276, nullptr, nullptr}, y{2274, nullptr, nullptr};
    switch (id) {
    case 678:
    case 679: return {{2269, nullptr, nullptr}, i, pv};
    case 680: return {i, pv, pmt, fv, py, cy};
    case 681: return {n, pv, pmt, fv, py, cy};
    case 682: return {n, i, pmt, fv, py, cy};
    case 683: return {n, i, pv, fv, py, cy};
    case 684: return {n, i, pv, pmt, py, cy};
    case 685:
    case 687:
    case 688: return {i, {2261, nullptr, nullptr}};
    case 686: return {{2261, nullptr, nullptr}};
    case 689:
    case 690:
    case 691:
    case 692:
    case 693: return {{2262, nullptr, nullptr}, {2263, nullptr, nullptr}, i, pv, pmt, py, cy};
    case 694:
    case 695: return {n, i};
    case 696: return {{2265, nullptr, nullptr}, {2266, nullptr, nullptr}};
    case 697: return {{2264, nullptr, nullptr}, {2266, nullptr, nullptr}};
    case 698: return {{2264, nullptr, nullptr}, {2265, nullptr, nullptr}};
    case 699: return {m, d, y, m, d, y};
    case 700:
    case 701:
        return {m, d, y, m, d, y, {2270, nullptr, nullptr}, {2271, nullptr, nullptr},
                id == 700 ? pp_Row{2273, nullptr, nullptr} : pp_Row{2272, nullptr, nullptr}};
    case 702:
    case 703:
        return {n, {2270, nullptr, nullptr}, {2271, nullptr, nullptr},
                id == 702 ? pp_Row{2273, nullptr, nullptr} : pp_Row{2272, nullptr, nullptr}};
    default: return {};
    }
}

} // namespace

RUNCASIntractiveFinancialPopup::RUNCASIntractiveFinancialPopup(const char* title, const char* selection,
                                                               unsigned short id)
    // The item id chooses the frame: the short one for the items with few rows.
    : RUNCASIntractive(id, title, selection) {
    // The base was given the real id for the frame, yet it laid out no rows, because
    // InteractiveDialogRows has no case for 678 to 703.
    std::vector<pp_Row> rows = pp_financialRows(id);
    if (!rows.empty()) rows[0].text = kSelection;
    const bool dates = id == 699 || id == 700 || id == 701;
    // A text of its own (heading or separator) from left to right on a row.
    auto text = [this](int row, short left, short right, const char* t) {
        const short top = static_cast<short>(RowTop(row) + 4);
        labels.push_back(new KitPrompt(KitRect(static_cast<short>(clientRect.left + left), top,
                                               static_cast<short>(clientRect.left + right), static_cast<short>(top + 20)),
                                       t, 0, 0x41));
        Add(labels.back(), 0);
    };
    static const short dateLefts[] = {113, 169, 225}, dateRights[] = {149, 205, 280};
    static const short slashes[] = {153, 209};
    if (dates) {
        // The heading over the three date fields.
        const pp_Row heads[] = {{2275, nullptr, nullptr}, {2276, nullptr, nullptr}, {2274, nullptr, nullptr}};
        for (int k = 0; k < 3; ++k)
            text(0, static_cast<short>(dateLefts[k] + 4), dateRights[k], GetLangText(heads[k].message));
        for (short x : slashes) text(0, x, static_cast<short>(x + 12), "/");
    }
    std::vector<KitString*> fields;
    int row = dates ? 1 : 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        // Items 700 and 701 have nine rows, so the last field is 800 + 8 - 1 = 807, the highest id
        // Navigate handles.
        const unsigned short fid = k == 0 ? static_cast<unsigned short>(IdFirstField) : static_cast<unsigned short>(IdField0 + k - 1);
        // k 0 to 2 fill row 1 and k 3 to 5 row 2; row moves on only after the third field, so a
        // seventh field lands on row 3.
        if (dates && k < 6) {
            // Two date rows of month, day and year fields.
            if (k % 3 == 0) {
                pp_Row label{k == 0 ? 2267 : 2268, nullptr, nullptr};
                labels.push_back(MakeLabel(row, label, 100));
                Add(labels.back(), 0);
                for (short x : slashes) text(row, x, static_cast<short>(x + 12), "/");
            }
            fields.push_back(MakeField(row, rows[k].text, fid, dateLefts[k % 3], dateRights[k % 3]));
            if (k % 3 == 2) ++row;
            continue;
        }
        if (rows[k].message == 2261) {
            // The cash-flow list gets the whole width of the row below its label.
            labels.push_back(MakeLabel(row, rows[k], 275));
            Add(labels.back(), 0);
            fields.push_back(MakeField(row + 1, rows[k].text, fid, 6, 275));
            // Label and field took a row each: in item 685 the first field is on row 0, this label
            // on row 1 and its field on row 2.
            row += 2;
            continue;
        }
        labels.push_back(MakeLabel(row, rows[k]));
        Add(labels.back(), 0);
        fields.push_back(MakeField(row, rows[k].text, fid, 134, dates ? 280 : 275));
        ++row;
    }
    ShowFields(fields);
}

// ---- the dialog of an item -----------------------------------------------------------

namespace {

const pp_Row pp_kExpr{1267, nullptr, pp_S}, pp_kVar{1268, nullptr, "x"};
const pp_Row pp_kList{1996, nullptr, pp_S};

} // namespace

// Each variant is radio id, label message and pool indexes. With the selection x^2 and the
// defaults, 3000 gives "x^2,x,1)"; 3001 adds the empty fourth field, which changes the text only
// once it is filled.
RUNCASIntractiveDiffPopup::RUNCASIntractiveDiffPopup(const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          528, title, sel, {pp_kExpr, pp_kVar, {1271, nullptr, "1"}, {1272, nullptr, nullptr}},
          {{3000, 1313, {0, 1, 2}}, {3001, 1314, {0, 1, 2, 3}}}, 3000) {}

// Three choices take two radio rows, so the fields start at row 2. The last default shows only in
// 3002, and OK refuses to close while either of the two fields before it is empty.
RUNCASIntractiveIntegratePopup::RUNCASIntractiveIntegratePopup(const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          526, title, sel,
          {pp_kExpr, pp_kVar, {1274, nullptr, nullptr}, {1273, nullptr, nullptr},
           {1275, nullptr, "1\xEE\x03-5"}},
          {{3000, 1315, {0, 1}},
           {3001, 1316, {0, 1, 2, 3}},
           {3002, 1317, {0, 1, 2, 3, 4}}},
          3000) {}

// 516 and 517 differ only in the messages of their radio buttons. Variant 3001 adds the field with
// 4 and makes SelectVariant switch the decimal setting on.
RUNCASIntractiveFMinFMaxPopup::RUNCASIntractiveFMinFMaxPopup(unsigned short id, const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          id, title, sel,
          {pp_kExpr, pp_kVar, {1279, nullptr, pp_kMinusInfinity}, {1278, nullptr, pp_kInfinity},
           {1275, nullptr, "4"}},
          {{3000, id == 517 ? 1318 : 1320, {0, 1, 2, 3}},
           {3001, id == 517 ? 1319 : 1321, {0, 1, 2, 3, 4}}},
          3000) {}

RUNCASIntractiveSolvePopup::RUNCASIntractiveSolvePopup(const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          513, title, sel,
          {{1310, nullptr, pp_S}, pp_kVar, {1305, nullptr, "0"}, {1274, nullptr, pp_kMinusInfinity},
           {1273, nullptr, pp_kInfinity}},
          {{3000, 1328, {0, 1}}, {3001, 1329, {0, 1, 2, 3, 4}}}, 3000) {}

RUNCASIntractiveDsolvePopup::RUNCASIntractiveDsolvePopup(const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          512, title, sel,
          {{1310, nullptr, pp_S}, {1307, nullptr, nullptr}, {1308, nullptr, nullptr},
           {1309, nullptr, nullptr}, {1309, nullptr, nullptr}},
          {{3000, 1331, {0, 1, 2}}, {3001, 1332, {0, 1, 2, 3, 4}}}, 3000) {}

// Entries 0 and 3 both start with the selection, and each variant puts its own one first. Entries
// 1 and 2 are shared and keep their text across the change.
RUNCASIntractiveLaplacePopup::RUNCASIntractiveLaplacePopup(const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(
          510, title, sel,
          {pp_kExpr, {1307, nullptr, nullptr}, {906, nullptr, nullptr}, {2115, nullptr, pp_S},
           {1308, nullptr, nullptr}},
          {{3000, 1267, {0, 1, 2}}, {3001, 2116, {3, 1, 4, 2}}}, 3000) {}

namespace {

// The last line serves the remaining items of this popup, such as 540. Each result has two rows,
// since pp_list1Variants refers to indexes 0 and 1.
std::vector<pp_Row> pp_list1Rows(unsigned short id) {
    if (id == 548 || id == 549) return {pp_kList, {1280, nullptr, nullptr}};
    if (id >= 559 && id <= 562) return {{1303, nullptr, pp_S}, {1304, nullptr, nullptr}};
    if (id == 504) return {pp_kExpr, {1268, nullptr, nullptr}};
    return {pp_kList, {1290, nullptr, nullptr}};
}

// Variant 3000 shows the first row alone. Text left in the hidden second field does not reach the
// arguments, because the join goes through shown.
std::vector<RUNCASIntractiveVariantPopup::Variant> pp_list1Variants(unsigned short id) {
    if (id >= 559 && id <= 562)
        return {{3000, 1326, {0}}, {3001, 1327, {0, 1}}};
    if (id == 504) return {{3000, 1515, {0}}, {3001, 1516, {0, 1}}};
    return {{3000, 1322, {0}}, {3001, 1323, {0, 1}}};
}

std::vector<pp_Row> pp_list2Rows(unsigned short id) {
    if (id == 542) return {pp_kList, {1290, nullptr, nullptr}, {1569, nullptr, nullptr}};
    if (id == 551)
        return {pp_kExpr, {1293, nullptr, nullptr}, {1294, nullptr, nullptr}, {1292, nullptr, nullptr}};
    return {pp_kList, {2002, nullptr, nullptr}, pp_kVar};
}

std::vector<RUNCASIntractiveVariantPopup::Variant> pp_list2Variants(unsigned short id) {
    // The list order sets the button order, not the id: here 3001 stands left of 3000. In the
    // other items 3000 skips entry 1, so entry 2 is field 800 there and 801 in 3001.
    if (id == 551) return {{3001, 1325, {0, 1, 2}}, {3000, 1324, {0, 3}}};
    return {{3000, 1322, {0, 2}}, {3001, 1323, {0, 1, 2}}};
}

} // namespace

RUNCASIntractiveList1Popup::RUNCASIntractiveList1Popup(unsigned short id, const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(id, title, sel, pp_list1Rows(id), pp_list1Variants(id), 3000) {}

// The matrix fill starts on its first row's variant, "Make new matrix".
RUNCASIntractiveList2Popup::RUNCASIntractiveList2Popup(unsigned short id, const char* title, const char* sel)
    : RUNCASIntractiveVariantPopup(id, title, sel, pp_list2Rows(id), pp_list2Variants(id), id == 551 ? 3001 : 3000) {}

// Returns a new dialog that the caller owns. An id that fits no case or range gets the plain
// dialog, which has just its buttons if the table holds no rows either.
RUNCASIntractive* MakeInteractiveDialog(unsigned short id, const char* title, const char* sel) {
    switch (id) {
    case 528: return new RUNCASIntractiveDiffPopup(title, sel);
    case 526: return new RUNCASIntractiveIntegratePopup(title, sel);
    case 516:
    case 517: return new RUNCASIntractiveFMinFMaxPopup(id, title, sel);
    case 513: return new RUNCASIntractiveSolvePopup(title, sel);
    case 512: return new RUNCASIntractiveDsolvePopup(title, sel);
    case 510: return new RUNCASIntractiveLaplacePopup(title, sel);
    case 540:
    case 541:
    case 543:
    case 544:
    case 545:
    case 546:
    case 547:
    case 548:
    case 549:
    case 559:
    case 560:
    case 561:
    case 562:
    case 504: return new RUNCASIntractiveList1Popup(id, title, sel);
    case 537:
    case 538:
    case 542:
    case 551: return new RUNCASIntractiveList2Popup(id, title, sel);
    case 505:
    case 506:
    case 507:
    case 508: return new RUNCASIntractiveFourierPopup(id, title, sel, id == 505 || id == 506);
    default: break;
    }
    if ((id >= 637 && id <= 657) || (id >= 673 && id <= 675)) return new RUNCASInteractiveDistributionPopup(title, sel, id);
    if (id >= 678 && id <= 703) return new RUNCASIntractiveFinancialPopup(title, sel, id);
    return new RUNCASIntractive(id, title, sel);
}
