#include "core/QDClipboard.h"

QDTextClipboard::QDTextClipboard(const char* t) : text(t ? t : "") {}

bool QDTextClipboard::FormatIsAvailable(int format) { return format == 0; }

bool QDTextClipboard::AsString(QDString& out) { return out.Init(text.c_str()); }
