/*
 * Builds a dialog with the details of one constant: its name on top, three labelled rows for
 * symbol, value and unit, and a single button at the bottom. Everything is created in the
 * constructor, at offsets from the client area.
 */
#include "apps/addins/quarkel/QuarkelConstDetailDialog.h"

#include "apps/addins/quarkel/QuarkelData.h"
#include "system/Messages.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"

QuarkelConstDetailDialog::QuarkelConstDetailDialog(short i)
    : QDDialog(1, 1, GetLangText(3170), nullptr, 4, KeypadLeave),
      index(static_cast<short>(i < 0 ? 0 : i >= kQuarkelConstantCount ? kQuarkelConstantCount - 1 : i)) {
    InitClient();
    const KitRect c = clientRect;
    const short L = c.left, T = c.top, R = c.right;
    const QuarkelConstant& k = QuarkelConstantOf(index);
    auto* name = new KitTextBox(KitRect(static_cast<short>(L + 5), static_cast<short>(T + 40), static_cast<short>(R - 3),
                                        static_cast<short>(T + 80)),
                                1, 0x2401, nullptr, 1000);
    // The name is a message number to look up, while symbol, value and unit are ready text.
    name->DataSet(GetLangText(k.name));
    name->SetFont(&bold_font);
    Add(name, 0);
    struct Row {
        int label;
        const char* text;
        short top;
    };
    // Tops lie 25 apart, which is also the row height, so the rows touch without overlapping.
    const Row rows[] = {{3167, k.symbol, 100}, {3168, k.value, 125}, {3169, k.unit, 150}};
    for (const Row& r : rows) {
        Add(new KitPrompt(KitRect(static_cast<short>(L + 5), static_cast<short>(T + r.top), static_cast<short>(L + 80),
                                  static_cast<short>(T + r.top + 25)),
                          GetLangText(r.label), 0, KitPrompt::StyleLeftAligned),
            0);
        Add(new KitPrompt(KitRect(static_cast<short>(L + 80), static_cast<short>(T + r.top - 1),
                                  static_cast<short>(R - 3), static_cast<short>(T + r.top + 24)),
                          r.text, 0, KitPrompt::StyleLeftAligned),
            0);
    }
    // Centres the button, which is 97 wide: in a client area 200 wide it runs from L + 52 to L +
    // 149.
    const short left = static_cast<short>(L + c.Width() / 2 - 48);
    Add(new KitTextButton(KitRect(left, static_cast<short>(c.bottom - 40), static_cast<short>(left + 97),
                                  static_cast<short>(c.bottom - 6)),
                          GetLangText(93), 1002, 0x8080, 0xFFFF),
        0);
}
