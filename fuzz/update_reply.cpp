// The update service's answer: the reply body as the check reads it, and
// the same bytes as a redirect's location, resolved against the endpoint
// and judged. Only a body that reads as the number 1 may say "newer", and
// only a same-host HTTP(S) target that does not leave HTTPS may be followed.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "host/AppUpdateManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (AppUpdateManager::ReadReply(bytes)) {
        // ASCII white space, an optional plus, then digits worth 1.
        int from = 0;
        int to = bytes.size();
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (from < to && space(bytes[from]))
            ++from;
        while (to > from && space(bytes[to - 1]))
            --to;
        if (from < to && bytes[from] == '+')
            ++from;
        if (from == to)
            std::abort();
        while (from < to - 1 && bytes[from] == '0')
            ++from;
        if (to - from != 1 || bytes[from] != '1')
            std::abort();
    }
    const QUrl endpoint(AppUpdateManager::kDefaultEndpoint);
    const QUrl target = endpoint.resolved(QUrl(QString::fromUtf8(bytes)));
    if (AppUpdateManager::RedirectAllowed(endpoint, target)) {
        if (target.scheme().toLower() != "https" ||
            target.host().compare(endpoint.host(), Qt::CaseInsensitive) != 0)
            std::abort();
    }
    return 0;
}
