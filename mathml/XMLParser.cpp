/*
 * Runs expat over a whole document and turns its callbacks into calls on handlers registered by
 * element name. ParseBuffer readies the parser, converts the text to UTF-8 and hands it over in
 * one piece; the static callbacks recover the wrapper from the user data, widen the strings and
 * pass them to the Handle methods. Those keep the current element's text in m_text, with the texts
 * of the open elements around it and the attributes of the open elements on two stacks. A refusal
 * sets m_stopped, which turns later events into no-ops until the next InitParser.
 */
#include "mathml/XMLParser.h"

// The installed library is built with DTD support; the declarations of its
// amplification limits are only visible with this set.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <cstring>

static_assert(sizeof(XML_Char) == 1, "the wrapper hands expat UTF-8");

namespace xml_parser_text {

constexpr char32_t kReplacement = 0xFFFD;

// Amplification limits for entity expansion. No document the importers
// accept declares entities, so these only bound what a hostile text could
// make of expat's own expansion.
constexpr float kMaxAmplification = 20.0f;
// The factor above is enforced only once the bytes processed, expansions included, reach this 1
// MiB.
constexpr unsigned long long kAmplificationThreshold = 1ull << 20;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Each trailing byte carries six bits, and the lead byte takes the rest: U+00D7 gives C3 97,
// U+2248 gives E2 89 88.
void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || isSurrogate(c))
        c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Calls emit for each code point of UTF-8 text of the given length. expat
// hands over valid UTF-8 only; a broken sequence still gives U+FFFD rather
// than a read past its end.
template <typename Emit>
void decodeUtf8(const char* text, size_t length, Emit emit) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + length;
    while (p < end) {
        const unsigned char lead = *p++;
        int more = 0;
        char32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            c = lead & 0x07;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            // A stray trailing byte or a lead that valid UTF-8 cannot contain costs one byte and
            // gives one U+FFFD.
            emit(kReplacement);
            continue;
        }
        bool broken = false;
        for (int k = 0; k < more; ++k) {
            // The offending byte is not consumed, so it is read again as a lead: E2 41 gives
            // U+FFFD and then the letter A.
            if (p >= end || (*p & 0xC0) != 0x80) {
                broken = true;
                break;
            }
            c = (c << 6) | (*p++ & 0x3F);
        }
        emit(broken ? kReplacement : c);
    }
}

} // namespace xml_parser_text

namespace xt = xml_parser_text;

std::wstring xmlCharToWstring(const char* text) {
    std::wstring out;
    if (text)
        xt::decodeUtf8(text, std::strlen(text), [&](char32_t c) { out.push_back(static_cast<wchar_t>(c)); });
    return out;
}

std::wstring xmlLCharToWstring(const char* text) { return xmlCharToWstring(text); }

std::string wstringToXmlparser(const wchar_t* text) {
    std::string out;
    if (!text)
        return out;
    // Pairs have to be joined before encoding, because appendUtf8 would turn each half into its
    // own U+FFFD.
    const std::wstring joined = JoinSurrogates(text);
    out.reserve(joined.size());
    for (wchar_t c : joined)
        xt::appendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring JoinSurrogates(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<char32_t>(text[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<char32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half supplies ten bits: D835 DC65 gives 0x10000 + 0xD400 + 0x65 = U+1D465.
                // A high half without a low one falls through to the replacement, and the
                // character after it is handled on its own.
                out.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00)));
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<wchar_t>(xt::isSurrogate(c) || c > 0x10FFFF ? xt::kReplacement : c));
    }
    return out;
}

XMLParser::XMLHandler::~XMLHandler() = default;

XMLParser::XMLParser() = default;

XMLParser::~XMLParser() {
    DestroyParser();
    ClearHandlers();
}

bool XMLParser::InitParser() {
    if (!m_parser) {
        m_parser = XML_ParserCreate("UTF-8");
        if (!m_parser)
            return false;
    } else if (!XML_ParserReset(m_parser, "UTF-8")) {
        return false;
    }
    // A reset drops the handlers and limits, so they are set every time.
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, StartElementHandler, EndElementHandler);
    XML_SetCharacterDataHandler(m_parser, CharacterDataHandler);
    XML_SetSkippedEntityHandler(m_parser, SkippedEntityHandler);
    XML_SetStartDoctypeDeclHandler(m_parser, StartDoctypeHandler);
    // No external subset or parameter entity is ever read, and no external
    // entity handler is set, so nothing outside the text is fetched.
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // Without both limits in place InitParser fails, and ParseBuffer then parses nothing.
    if (!XML_SetBillionLaughsAttackProtectionMaximumAmplification(m_parser, xt::kMaxAmplification) ||
        !XML_SetBillionLaughsAttackProtectionActivationThreshold(m_parser, xt::kAmplificationThreshold))
        return false;
    // A refusal in the previous document would otherwise mute this one's events and supply its
    // error message.
    m_depth = 0;
    m_stopped = false;
    m_refusal.clear();
    return true;
}

void XMLParser::DestroyParser() {
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = nullptr;
}

// A null or empty text fails too, as expat requires a root element.
bool XMLParser::ParseBuffer(const wchar_t* text) {
    if (!InitParser())
        return false;
    const std::string buffer = wstringToXmlparser(text);
    // expat takes the length as an int, so the size is checked before the cast below.
    if (buffer.size() > static_cast<size_t>(INT32_MAX))
        return false;
    return XML_Parse(m_parser, buffer.data(), static_cast<int>(buffer.size()), XML_TRUE) == XML_STATUS_OK;
}

// A zero character inside the string ends the document there.
bool XMLParser::ParseBuffer(const std::wstring& text) { return ParseBuffer(text.c_str()); }

bool XMLParser::GetParseError(std::wstring& message, int64_t& byteIndex, int64_t& line, int64_t& column) const {
    if (!m_parser)
        return false;
    const XML_Error code = XML_GetErrorCode(m_parser);
    // After a refusal expat itself would only report that parsing was aborted, so the wrapper's
    // own reason goes first.
    if (!m_refusal.empty())
        message = m_refusal;
    else
        message = code == XML_ERROR_NONE ? std::wstring() : xmlLCharToWstring(XML_ErrorString(code));
    byteIndex = XML_GetCurrentByteIndex(m_parser);
    line = static_cast<int64_t>(XML_GetCurrentLineNumber(m_parser));
    column = static_cast<int64_t>(XML_GetCurrentColumnNumber(m_parser));
    return true;
}

void XMLParser::AddHandler(const std::wstring& name, XMLHandler* handler) {
    // The old handler is deleted before its pointer is overwritten, as the map holds the only
    // owning copy.
    RemoveHandler(name);
    m_handlers[name] = handler;
}

void XMLParser::RemoveHandler(const std::wstring& name) {
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end())
        return;
    delete found->second;
    m_handlers.erase(found);
}

XMLParser::XMLHandler* XMLParser::GetHandler(const std::wstring& name) const {
    const auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : found->second;
}

void XMLParser::ClearHandlers() {
    // Each entry is deleted separately, so an object stored under two names would be deleted
    // twice.
    for (auto& entry : m_handlers)
        delete entry.second;
    m_handlers.clear();
}

void XMLParser::AddEntityValue(const std::wstring& name, wchar_t value) { m_entities[name] = value; }

void XMLParser::RemoveEntityValue(const std::wstring& name) { m_entities.erase(name); }

wchar_t XMLParser::GetEntityValue(const std::wstring& name) const {
    const auto found = m_entities.find(name);
    return found == m_entities.end() ? 0 : found->second;
}

void XMLParser::ClearEntityValues() { m_entities.clear(); }

void XMLParser::HandleStartElement(const std::wstring& name, const AttributeMap& attributes) {
    if (m_stopped)
        return;
    // The root has depth 1, so the 100th level is accepted and the 101st refused.
    if (++m_depth > kMaxDepth) {
        Refuse(L"elements nested too deeply");
        return;
    }
    // The parent's text is put aside before the handler runs, so that AppendToEnclosingText,
    // called from StartElement, finds it on top of the stack. With parent text a, an empty child
    // that appends a space, then b, the parent ends up with a, space, b.
    m_textStack.push_back(m_text);
    m_text.clear();
    if (XMLHandler* handler = GetHandler(name))
        handler->StartElement(name, attributes);
    PushAttributes(attributes);
}

void XMLParser::HandleEndElement(const std::wstring& name) {
    if (m_stopped)
        return;
    --m_depth;
    AttributeMap attributes;
    // expat's end callback carries no attributes, so those saved at the start are taken back here.
    PopAttributes(attributes);
    if (XMLHandler* handler = GetHandler(name))
        handler->EndElement(name, m_text, attributes);
    if (m_textStack.empty()) {
        m_text.clear();
    } else {
        // The parent resumes with the text it had before this child, which keeps the child's own
        // text out of it.
        m_text = std::move(m_textStack.back());
        m_textStack.pop_back();
    }
}

void XMLParser::HandleCharacterData(const std::wstring& text) {
    // Text is appended because expat may deliver one stretch of it in several calls.
    if (!m_stopped)
        m_text += text;
}

void XMLParser::HandleEntity(const std::wstring& name) {
    if (m_stopped)
        return;
    // A table value of 0 counts as unknown. An unknown name goes in bare, without the ampersand
    // and semicolon.
    if (const wchar_t value = GetEntityValue(name))
        m_text.push_back(value);
    else
        m_text += name;
}

void XMLParser::AppendToEnclosingText(const std::wstring& text) {
    if (m_stopped)
        return;
    if (m_textStack.empty())
        m_text += text;
    else
        m_textStack.back() += text;
}

void XMLParser::PushAttributes(const AttributeMap& attributes) { m_attributeStack.push_back(attributes); }

void XMLParser::PopAttributes(AttributeMap& attributes) {
    attributes.clear();
    if (m_attributeStack.empty())
        return;
    attributes = std::move(m_attributeStack.back());
    m_attributeStack.pop_back();
}

void XMLParser::Refuse(const wchar_t* message) {
    // The flag is needed besides stopping expat, which may still deliver a pending callback, such
    // as the end of an empty element. The stop is not resumable, so XML_Parse returns an error and
    // ParseBuffer false.
    m_stopped = true;
    m_refusal = message;
    if (m_parser)
        XML_StopParser(m_parser, XML_FALSE);
}

void XMLParser::StartElementHandler(void* userData, const char* name, const char** attributes) {
    auto* self = static_cast<XMLParser*>(userData);
    if (!self)
        return;
    AttributeMap map;
    // expat passes names and values alternately, with a null pointer after the last pair.
    for (const char** pair = attributes; pair && pair[0] && pair[1]; pair += 2)
        map[xmlCharToWstring(pair[0])] = xmlCharToWstring(pair[1]);
    self->HandleStartElement(xmlCharToWstring(name), map);
}

void XMLParser::EndElementHandler(void* userData, const char* name) {
    if (auto* self = static_cast<XMLParser*>(userData))
        self->HandleEndElement(xmlCharToWstring(name));
}

void XMLParser::CharacterDataHandler(void* userData, const char* text, int length) {
    auto* self = static_cast<XMLParser*>(userData);
    if (!self || !text || length <= 0)
        return;
    // One wide character per UTF-16 unit, as element text has always been
    // handed to the handlers; the frame joins the halves again.
    std::wstring units;
    // The byte count is enough room: one to three UTF-8 bytes give one unit, four give two.
    units.reserve(static_cast<size_t>(length));
    xt::decodeUtf8(text, static_cast<size_t>(length), [&](char32_t c) {
        if (c >= 0x10000) {
            // This undoes the joining: U+1D465 less 0x10000 is 0xD465, whose upper bits 0x35 give
            // D835 and lower ten bits 0x65 give DC65.
            c -= 0x10000;
            units.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<wchar_t>(c));
        }
    });
    self->HandleCharacterData(units);
}

// expat reports an undeclared entity here only if the document names an external subset that was
// not read and is not declared standalone; otherwise the reference is a parse error.
void XMLParser::SkippedEntityHandler(void* userData, const char* name, int) {
    if (auto* self = static_cast<XMLParser*>(userData))
        self->HandleEntity(xmlCharToWstring(name));
}

void XMLParser::StartDoctypeHandler(void* userData, const char*, const char*, const char*, int hasInternalSubset) {
    auto* self = static_cast<XMLParser*>(userData);
    // expat calls this before it reads the subset, so the parse stops ahead of any declaration in
    // it. A document type that only names an external subset is let through.
    if (self && hasInternalSubset)
        self->Refuse(L"a document type with its own declarations is not read");
}
