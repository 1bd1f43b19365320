/*
 * Builds and runs a small modal box with a title, an optional name line, a message and one to
 * three buttons. Callers go through two functions: one shows given texts and answers the pressed
 * button's code, the other composes a name and an error text and passes them to the first.
 */
#include "apps/storage/StoragePopup.h"

#include <string>

#include "apps/storage/StorageDialogButtons.h"
#include "mathedit/windows/QDStrings.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/SmartKitWindow.h"

StoragePopup::StoragePopup(const char* title, const char* sub, const char* message, int kind)
    : QDDialog(1, 0, title, nullptr, 4, KeypadBehind) {
    // Upright, the box moves down by a quarter of the virtual height with its size unchanged. This
    // has to precede the layout below, which reads clientRect.
    if (!IsSideway()) {
        KitRect r = fullRect;
        const short dy = (short)(KIT_VIRTUAL_YSIZE / 4);
        r.top = (short)(r.top + dy);
        r.bottom = (short)(r.bottom + dy);
        KitWindow::Resize(r);
    }
    const KitRect& c = clientRect;
    const short h = KitTextThing::TextHeight(title ? title : " ", KitTextThing::GetBoldFont());
    if (sub && *sub) {
        subText = new QDStrings(reinterpret_cast<const unsigned char*>(sub));
        const short width = (short)(c.right - c.left + 1 - 4);
        auto* line = new KitPrompt((short)(c.left + 2), (short)(c.top + h), width, "", 0, 0x4041, nullptr, nullptr,
                                   nullptr, 1, 0xE71C, ShadowDown);
        // Shortened in the font the line draws with: measured in another,
        // a long name ran into the box's border.
        line->DataSet(subText->StringLengthConv((short)(width - 4), line->GetFont()));
        Add(line, 0);
    }
    // The text lives only as long as this constructor, so the box must keep its own copy;
    // StyleCopyText has to stay in the style.
    std::string text = message ? message : "";
    Add(new KitTextBox(KitRect((short)(c.left + 2), (short)(c.top + 5 * h), (short)(c.right - 2), (short)(c.bottom - 46)), 0,
                       0x441 | KitTextBox::StyleCopyText, text.data(), 1000),
        0);
    const short left = (short)(c.left + 5);
    // For a client area from 10 to 309 the three positions are 15, 10 + 150 - 48 = 112, and 209.
    const short centre = (short)(c.left + (c.right - c.left + 1) / 2 - 48);
    const short right = (short)(c.right - 100);
    // 1002 is present in every kind, 1009 in kinds 0 and 1, and 1003 in kinds 1 and 2. Any other
    // kind gets the single centred button.
    switch (kind) {
    case 0:
        AddBottomButton(this, left, 93, 1002);
        AddBottomButton(this, right, 2308, 1009);
        break;
    case 1:
        AddBottomButton(this, left, 93, 1002);
        AddBottomButton(this, centre, 2308, 1009);
        AddBottomButton(this, right, 94, 1003);
        break;
    case 2:
        AddBottomButton(this, left, 93, 1002);
        AddBottomButton(this, right, 94, 1003);
        break;
    default:
        AddBottomButton(this, centre, 93, 1002);
        break;
    }
    if (IsSideway()) keypadToggleAllowed = false;
}

// subText is created only for a non-empty sub line; otherwise this deletes a null pointer.
StoragePopup::~StoragePopup() { delete subText; }

unsigned short StoragePopup::Message(const KitMessage& m) { return KitDialog::Message(m); }

int DispNameErrWin(const char* title, const char* subText, const char* message, int kind) {
    SmartKitWindow popup(new StoragePopup(title, subText, message, kind));
    return popup.DoModal();
}

void ImportExportErrWin(const char* name, int errorNumber, int dataKind, int addExtension) {
    static const char* const kSuffix[] = {nullptr,          "-(eZettel)", "-(Expression)", "-(String)",
                                          "-(List)",        "-(Matrix)",  "-(Program)",    "-(Function)",
                                          "-(Picture)",     "-(GMem)",    "-(Geometry)",   "-(Mem)"};
    std::string text = name ? name : "";
    // The range test keeps the null entry 0 and numbers past the table from being read; it must
    // grow with the table. Name "abc" with kind 4 and the extension shows as "abc-(List).xqd".
    if (dataKind >= 1 && dataKind <= 11) text += kSuffix[dataKind];
    if (addExtension) text += ".xqd";
    // Kind 3 has one button, so the answer carries no choice and is dropped.
    DispNameErrWin(GetLangText(340), text.c_str(), GetLangText(GetLanNoFromErrorNo(errorNumber)), 3);
}
