// Desktop text on its way into the calculator: the wide-string and Unicode
// conversions that drops, pastes and typed characters go through, the line
// end clean-ups, the way back to the desktop, and the paste of the result
// into a math window. Any text, including characters the calculator has no
// code for, unpaired surrogates and values past Unicode, must convert
// without a read past either string, and the window must stay usable.
//
// Byte 0: bits 0-1 pick how the rest is read (0 UTF-8, 1 UTF-16 code units,
// 2 raw wide characters of any value); bit 2 pastes into a multi-line
// window instead of an entry line; bit 3 selects all before the paste.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "host/QDWinClipboard.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathml/UnicodeConverter.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

int errorWindow(const char*, const char*, bool) { return 1002; }

std::wstring wideOf(unsigned how, const uint8_t* data, size_t size) {
    std::wstring wide;
    if (how == 0) return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size)).toStdWString();
    if (how == 1) {
        std::u16string units(size / 2, u'\0');
        if (!units.empty()) std::memcpy(units.data(), data, units.size() * 2);
        return QString::fromUtf16(units.data(), static_cast<int>(units.size())).toStdWString();
    }
    for (size_t i = 0; i + sizeof(wchar_t) <= size; i += sizeof(wchar_t)) {
        wchar_t c;
        std::memcpy(&c, data + i, sizeof c);
        if (c) wide.push_back(c);
    }
    return wide;
}

void paste(const QDString& text, bool multiLine, bool selectAll) {
    KitRect rect(10, 10, 309, multiLine ? 299 : 39);
    MathWindowQD w(rect, false, 7, false, multiLine ? MathWindowMultiLine : MathWindowSingleLine, 0x7800, 0x7800, 0,
                   0, 0);
    w.status |= KitThing::StatusVisible;
    KitMessage focus(MsgGainFocus, &w);
    w.Message(focus);
    KitThing::Presentation()->SetClipboard(new QDTextClipboard(text), false);
    if (selectAll) w.SelectAll();
    w.OnPaste();
    if (!w.IsValid()) __builtin_trap();
    w.Draw();
    (void)w.GetRawText(false);
    KitMessage lose(MsgLoseFocus, &w);
    w.Message(lose);
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        SetErrorWindowPresenter(errorWindow);
        return true;
    }();
    (void)started;
    do_free_all();
    const unsigned flags = data[0];
    const std::wstring wide = wideOf(flags & 3, data + 1, size - 1);

    // A drop or a paste, and a typed character.
    QDString text = WideStringToQDString(wide.c_str());
    const QDString typed = UnicodeConverter::UnicodeToQDString(wide);
    (void)typed.ByteLength();

    // The line-end clean-ups, and the way back to the desktop.
    QDString lines = text;
    CleanupMultilineString(lines);
    QDString crlf = text;
    TranslateCRLF(crlf);
    TranslateCR(crlf);
    (void)OutputUnicodeConverter().QDStringToUnicode(text);

    paste(text, (flags & 4) != 0, (flags & 8) != 0);
    return 0;
}
