/*
 * Runs a dialog that evaluates a typed expression and shows the whole part of its result in
 * decimal and in two's complement hexadecimal. A signal from the input line leads through Message
 * to Calc, which evaluates the text and fills the decimal line, then to HexCalc, which turns the
 * integer into hex digits, and to ReHex, which lays them out. The bare digits and the sign stay in
 * members, so a choice in the Figure or Space menu only runs ReHex again and evaluates nothing.
 * Failed input empties those digits, and ReHex then leaves the hex line alone.
 */
#include "apps/statistics/HexEditor.h"

#include <cstdlib>
#include <cstring>

#include "apps/statistics/ListEditorChild.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The three lines share kLineId, so this signal does not tell which one sent it. Message always
// reads the input line.
constexpr unsigned short kHexExe = SignalType(HexEditor::kLineId, 13);
constexpr unsigned short kHexDecChosen = SignalType(HexEditor::kDecId, 11);
constexpr unsigned short kHexHexChosen = SignalType(HexEditor::kHexId, 11);
constexpr unsigned short kHexKeyClicked = SignalType(HexEditor::kKeyId, 8);
constexpr unsigned short kHexRadio = 0x8800;
constexpr unsigned short kHexRadioOn = 0x9800;
constexpr long long kHexLimit = 10000000000000LL; // 10^13

// The entries show their own texts: text number 0 is a message (the
// eZettel title), not "none".
constexpr uint32_t kHexTextOnly = 0xFFFFFFFF;

// Menus list their entries in the reverse of the order shown.
KitMenuDescriptionML kHexFigureItems[] = {
    {"13Fig", kHexTextOnly, KitMenuIdStyle(313, kHexRadio), nullptr},
    {"12Fig", kHexTextOnly, KitMenuIdStyle(312, kHexRadio), nullptr},
    {"11Fig", kHexTextOnly, KitMenuIdStyle(311, kHexRadio), nullptr},
    {"10Fig", kHexTextOnly, KitMenuIdStyle(310, kHexRadio), nullptr},
    {"9Fig", kHexTextOnly, KitMenuIdStyle(309, kHexRadio), nullptr},
    {"8Fig", kHexTextOnly, KitMenuIdStyle(308, kHexRadio), nullptr},
    {"7Fig", kHexTextOnly, KitMenuIdStyle(307, kHexRadio), nullptr},
    {"6Fig", kHexTextOnly, KitMenuIdStyle(306, kHexRadio), nullptr},
    {"5Fig", kHexTextOnly, KitMenuIdStyle(305, kHexRadio), nullptr},
    {"4Fig", kHexTextOnly, KitMenuIdStyle(304, kHexRadio), nullptr},
    {"3Fig", kHexTextOnly, KitMenuIdStyle(303, kHexRadio), nullptr},
    {"2Fig", kHexTextOnly, KitMenuIdStyle(302, kHexRadio), nullptr},
    {"1Fig", kHexTextOnly, KitMenuIdStyle(301, kHexRadio), nullptr},
    {"Auto", kHexTextOnly, KitMenuIdStyle(300, kHexRadioOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
// From id 201 on, the group size is the id minus 199, which is how ReHex gets it. Message accepts
// only ids 200 to 205 here and 300 to 313 for the figures, so a new entry needs its range widened
// too.
KitMenuDescriptionML kHexSpaceItems[] = {
    {"6Space", kHexTextOnly, KitMenuIdStyle(205, kHexRadio), nullptr},
    {"5Space", kHexTextOnly, KitMenuIdStyle(204, kHexRadio), nullptr},
    {"4Space", kHexTextOnly, KitMenuIdStyle(203, kHexRadio), nullptr},
    {"3Space", kHexTextOnly, KitMenuIdStyle(202, kHexRadio), nullptr},
    {"2Space", kHexTextOnly, KitMenuIdStyle(201, kHexRadio), nullptr},
    {"NoSpace", kHexTextOnly, KitMenuIdStyle(200, kHexRadioOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kHexBar[] = {
    {"Figure", kHexTextOnly, KitMenuIdStyle(131, 0x8000), kHexFigureItems},
    {"Space ", kHexTextOnly, KitMenuIdStyle(130, 0x8000), kHexSpaceItems},
    {nullptr, 0, 0, nullptr},
};

// The entry id k of a radio entry's message (128 + 16 k + 11), or 0.
int hexEntryOf(unsigned short type) {
    // Undoes the signal formula and accepts event 11 alone: 3339 gives (3339 - 139) / 16 = 200,
    // while 3340 leaves a remainder of 1 and gives 0.
    if (type < 128 + 11 || (type - 128 - 11) % 16 != 0)
        return 0;
    return (type - 128 - 11) / 16;
}

ListLineEditor* hexNewLine(const KitRect& r) { return new ListLineEditor(r, HexEditor::kLineId); }

} // namespace

HexEditor::HexEditor() : QDDialog(2, 0, "Hex san", nullptr, 4, KeypadBehind) {
    Add(new KitMenuBar(kHexBar, KitMenuBar::TypeDialogBar), 0);
    InitClient();
    const KitRect c = clientRect;
    const short l = c.left, t = c.top, r = c.right;
    Add(new KitPrompt(l, static_cast<short>(t + 6), 150, "<Input>", 0, 0x4001, nullptr), 0);
    auto* dec = new KitRadioButton(static_cast<short>(l + 160), static_cast<short>(t + 2), "Dec", kDecId, 0x8000);
    auto* hex = new KitRadioButton(static_cast<short>(l + 160), static_cast<short>(t + 20), "Hex", kHexId, 0x8000);
    Add(dec, 0);
    Add(hex, 0);
    // The selected button has to match the key's first letter, "h", set just below.
    dec->SetSelected(1);
    keyButton = new KitTextButton(KitRect(static_cast<short>(r - 48), static_cast<short>(t + 4), static_cast<short>(r - 3),
                                          static_cast<short>(t + 36)),
                                  "h", kKeyId, 0x8080, 0xFFFF);
    Add(keyButton, 0);
    Add(new KitPrompt(l, static_cast<short>(t + 40), 150, "<Output>", 0, 0x4001, nullptr), 0);
    input = hexNewLine(KitRect(static_cast<short>(l + 4), static_cast<short>(t + 46 + 20), static_cast<short>(r - 4),
                            static_cast<short>(t + 71 + 20)));
    Add(input, 0);
    Add(new KitPrompt(static_cast<short>(l + 4), static_cast<short>(t + 90 + 10), 100, "Decimal", 0, 0x4041, nullptr),
        0);
    decimalLine = hexNewLine(KitRect(static_cast<short>(l + 4), static_cast<short>(t + 120), static_cast<short>(r - 4),
                                  static_cast<short>(t + 145)));
    Add(decimalLine, 0);
    Add(new KitPrompt(static_cast<short>(l + 4), static_cast<short>(t + 155), 200, "Hexadecimal", 0, 0x4041, nullptr),
        0);
    hexLine = hexNewLine(KitRect(static_cast<short>(l + 4), static_cast<short>(t + 175), static_cast<short>(r - 4),
                                static_cast<short>(t + 200)));
    Add(hexLine, 0);
    // The results are shown in the same kind of editor as the input, so focus is taken from them
    // to keep typing in the input line.
    for (ListLineEditor* out : {decimalLine, hexLine})
        out->RemoveStatus(StatusAcceptsFocus);
    SetDefaultFocus(input);
    // Typing needs the keypad; closing puts it back as it was.
    keypadShown = QDKeyboardInstance::IsKeypadOn() ? 1 : 0;
    // The keypad's state is read before this call. Read afterwards, it would no longer tell
    // whether MsgClose has to hide the keypad.
    QDKeyboardInstance::ShowKeypad();
}

HexEditor::~HexEditor() { DeleteChildren(); }

// These three turn a null text into an empty string, so callers such as the strcmp in Message get
// a real string.
const char* HexEditor::DecimalText() const { return decimalLine->GetText() ? decimalLine->GetText() : ""; }
const char* HexEditor::HexText() const { return hexLine->GetText() ? hexLine->GetText() : ""; }
const char* HexEditor::KeyLetter() const { return keyButton->GetText() ? keyButton->GetText() : ""; }

void HexEditor::Draw() {
    KitScreen* scr = Screen();
    // Leaving before BeginDraw keeps the BeginDraw and EndDraw calls paired.
    if (!scr) return;
    // The rule under the mode row in the dialog's own pass: outside a pass
    // nothing reaches the screen.
    scr->BeginDraw(this);
    QDDialog::Draw();
    const short y = static_cast<short>(clientRect.top + 38);
    const KitColor ink(0x0000, 0xFFFF, 0);
    if (IsVisible()) scr->Line(this, clientRect.left, y, clientRect.right, y, ink, 1, 0);
    scr->EndDraw();
}

unsigned short HexEditor::Message(const KitMessage& m) {
    switch (m.type) {
    case kHexExe: {
        const char* text = input->GetText();
        // The input is selected only after a successful Calc, because a failed one has already put
        // the cursor at the error position.
        if (text && *text && Calc()) {
            input->SelectAll();
            input->Draw();
        }
        return 0;
    }
    // The two radio buttons change nothing but the letter on the key. Calc does not look at them.
    case kHexDecChosen:
        keyButton->DataSet("h");
        keyButton->Draw();
        return 0;
    case kHexHexChosen:
        keyButton->DataSet("d");
        keyButton->Draw();
        return 0;
    // The key's own label is the state: its letter is sent to the input line as a key press, as if
    // it had been typed.
    case kHexKeyClicked: {
        const bool decimal = std::strcmp(KeyLetter(), "h") == 0;
        KitMessage key(MsgKeyDown, input, this, static_cast<unsigned short>(decimal ? 'h' : 'd'));
        input->Message(key);
        return 0;
    }
    case MsgClose:
        if (!keypadShown)
            QDKeyboardInstance::HideKeypad();
        // Closing goes on to QDDialog::Message below, since the dialog itself still has to handle
        // it.
        break;
    default: break;
    }
    const int entry = hexEntryOf(m.type);
    if (entry >= 200 && entry <= 205) {
        SetGrouping(entry);
        return 0;
    }
    if (entry >= 300 && entry <= 313) {
        SetFigures(entry);
        return 0;
    }
    return QDDialog::Message(m);
}

void HexEditor::SetGrouping(int choice) {
    grouping = choice;
    ReHex();
}

void HexEditor::SetFigures(int choice) {
    figures = choice;
    ReHex();
}

// Returns false only when evaluation fails. A result that HexCalc cannot show, such as an
// overflow, still returns true, with the reason on the hex line.
bool HexEditor::Calc() {
    const std::string text = input->GetText() ? input->GetText() : "";
    cbcd value{};
    ListEntryTree tree;
    int position = -1, result = 0;
    // Each check below runs only while no error is set, so the first one found is the one
    // reported.
    int error = EvaluateEntry(text, 0, &value, &tree, &position, &result);
    if (!error && result != 0)
        error = 32;
    // A numeric imaginary part other than zero is refused, as only the real part is converted.
    if (!error && Cal_jdata_OBC(&value.im) == CNUM && Cal_relat0(&value.im) != REQ)
        error = 17;
    if (!error && Cal_jdata_OBC(&value.re) == CERR)
        error = Cal_werror_OBC(&value.re) ? Cal_werror_OBC(&value.re) : 32;
    if (error) {
        ErrWin(error, 0);
        input->SetCursor(position);
        valid = 0;
        // With the digits emptied, a later menu choice cannot bring the previous result back.
        digits.clear();
        decimalLine->DataSet("");
        hexLine->DataSet("");
        decimalLine->Draw();
        hexLine->Draw();
        return false;
    }
    // Both output lines start from this whole part, so 10.7 shows 10 and 0A.
    obcd whole = value.re;
    Cal_int_OBC(&whole);
    char shown[QD_TEXT_SIZE] = {};
    if (Cal_jdata_OBC(&whole) == CNUM)
        QD_15digit_OBC(&whole, shown, sizeof shown);
    decimalLine->DataSet(shown);
    decimalLine->Draw();
    HexCalc(&whole);
    return true;
}

// Builds the digits of a whole number. A negative value is formed as the digit complement of its
// magnitude minus one: -16 gives 15, hex 0F, and each digit taken from 15 makes F0.
void HexEditor::HexCalc(obcd* value) {
    valid = 1;
    digits.clear();
    negative = 0;
    const char* failure = nullptr;
    if (Cal_jdata_OBC(value) != CNUM) {
        failure = "NonNumerical ERROR";
    } else {
        long long n = 0;
        negative = Cal_relat0(value) == RLT ? 1 : 0;
        obcd magnitude = *value;
        if (negative)
            Cal_abs_OBC(&magnitude);
        // The magnitude is checked before it is taken as an integer.
        char text[40] = {};
        Cal_toascii_OBC(&magnitude, text);
        const double d = std::strtod(text, nullptr);
        // This bound keeps the cast to long long in range, and below it a double holds whole
        // numbers exactly.
        if (d >= 1e15) {
            failure = "Overflow";
        } else {
            n = static_cast<long long>(d);
            if (negative)
                n -= 1;
            // For a negative value the limit is tested after the subtraction, so -10^13 still
            // converts while 10^13 overflows.
            if (n >= kHexLimit)
                failure = "Overflow";
        }
        if (!failure) {
            std::string reversed;
            // The loop runs at least once, so zero yields the digit 0. Digits come out lowest
            // first and are held as values, not characters, for the complement below.
            do {
                const int d16 = static_cast<int>(n % 16);
                reversed.push_back(static_cast<char>(d16));
                n /= 16;
            } while (n > 0);
            // A top digit of 8 or more would read as negative, so 255 becomes 0FF. The added 0 is
            // complemented too: -129 gives 128, hex 080, and then F7F.
            if (reversed.back() >= 8)
                reversed.push_back(0); // the sign digit
            for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
                const int d16 = negative ? 15 - *it : *it;
                digits.push_back("0123456789ABCDEF"[d16]);
            }
        }
    }
    if (failure) {
        valid = 0;
        digits.clear();
        hexLine->DataSet(failure);
        hexLine->Draw();
        return;
    }
    ReHex();
}

void HexEditor::ReHex() {
    if (digits.empty())
        return;
    // Works on a copy, so the full digits survive a narrow setting and return when a wider one is
    // chosen.
    std::string d = digits;
    const int n = static_cast<int>(d.size());
    // A fixed width keeps the lowest digits or extends the sign: 0FF at two figures shows FF, and
    // F0 at four shows FFF0. This comes before grouping so that spaces are not counted as digits.
    if (figures > kAutoFigures) {
        const int k = figures - kAutoFigures;
        if (k < n)
            d = d.substr(static_cast<size_t>(n - k));
        else if (k > n)
            d = std::string(static_cast<size_t>(k - n), negative ? 'F' : '0') + d;
    }
    if (grouping > kNoSpace) {
        const int g = grouping - 199;
        std::string grouped;
        const int length = static_cast<int>(d.size());
        for (int i = 0; i < length; ++i) {
            // Groups are counted from the right, so only the leftmost can be short: five digits
            // 07B3A in twos become 0 7B 3A.
            if (i > 0 && (length - i) % g == 0)
                grouped.push_back(' ');
            grouped.push_back(d[static_cast<size_t>(i)]);
        }
        d = grouped;
    }
    hexLine->DataSet(d.c_str());
    hexLine->Draw();
}
