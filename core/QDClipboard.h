// Clipboard items: the toolkit keeps one at a time; format 0 is plain text.
#pragma once

#include <string>

#include "core/QDString.h"

class QDClipboard {
public:
    virtual ~QDClipboard() = default;
    virtual bool FormatIsAvailable(int format) = 0;
    // The item as text of the calculator's character set; false when the
    // item has no text form.
    virtual bool AsString(QDString& out) = 0;
};

class QDTextClipboard : public QDClipboard {
public:
    explicit QDTextClipboard(const char* text);
    bool FormatIsAvailable(int format) override;
    bool AsString(QDString& out) override;
    const char* Text() const { return text.c_str(); }

private:
    std::string text;
};
