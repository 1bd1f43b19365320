// Text dragged in from the desktop: any bytes, any length, handed to the
// main frame's drop target and asked for again as a clipboard, as a widget
// under the pen asks for it. A refused text must leave the handler as it was.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "toolkit/widgets/KitWindowsDropHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 70000) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    KitWindowsDropHandler handler;
    handler.Activate("before");
    const bool taken = handler.Activate(text.c_str());
    const char* kept = handler.Text();
    if (!taken && std::strcmp(kept, "before") != 0) __builtin_trap();
    QDClipboard* slot = nullptr;
    KitMessage ask(MsgGetDropData, &handler);
    ask.pointer = &slot;
    handler.Message(ask);
    QDString out;
    if (slot) slot->AsString(out);
    delete slot;
    return 0;
}
