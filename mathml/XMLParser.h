// A small event interface over the expat XML parser, for the MathML
// importers. Handlers are registered by element name (the wrapper owns
// them); each receives the start of its element and, at the end, the
// element's own character data (its children's text left out) and the
// attributes given at its start. References to entities that the document
// does not declare are resolved through a table of named characters, and an
// unknown name is inserted as its own text.
//
// Pasted text is outside input, so the wrapper refuses what could make a
// small text expensive or reach outside it: a document type with an internal
// subset (where entity declarations live) stops the parse, external entities
// and parameter entities are never read, expat's amplification limits are
// set explicitly, and elements nested deeper than kMaxDepth stop the parse.
//
// Wide strings hold one code point per character. Inside, expat works in
// UTF-8; element text is handed over as UTF-16 units, one wide character
// each (a character above U+FFFF arrives as its two surrogate halves), while
// names and attribute values keep whole code points.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

struct XML_ParserStruct;

class XMLParser {
public:
    using AttributeMap = std::map<std::wstring, std::wstring>;

    class XMLHandler {
    public:
        virtual ~XMLHandler();
        virtual void StartElement(const std::wstring& name, const AttributeMap& attributes) = 0;
        virtual void EndElement(const std::wstring& name, const std::wstring& text,
                                const AttributeMap& attributes) = 0;
    };

    // Deepest element nesting a document may have. The importers' trees
    // are walked recursively later (layout, text, the CAS parser), so this
    // stays far below what the calculator's stack could hold.
    static constexpr int kMaxDepth = 100;

    XMLParser();
    virtual ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Creates the expat parser, or resets it for a new document; false only
    // when none could be made.
    bool InitParser();
    void DestroyParser();

    // Parses one whole document; true when expat reports success.
    bool ParseBuffer(const wchar_t* text);
    bool ParseBuffer(const std::wstring& text);

    // The last parse's error: message (empty after success), byte index into
    // the UTF-8 buffer handed to expat, line (from 1) and column (from 0).
    // False, outputs untouched, while no expat parser exists.
    bool GetParseError(std::wstring& message, int64_t& byteIndex, int64_t& line, int64_t& column) const;

    // The wrapper owns registered handlers; a later one under the same name
    // deletes the earlier. One object may not be registered twice.
    void AddHandler(const std::wstring& name, XMLHandler* handler);
    void RemoveHandler(const std::wstring& name);
    XMLHandler* GetHandler(const std::wstring& name) const;
    void ClearHandlers();

    void AddEntityValue(const std::wstring& name, wchar_t value);
    void RemoveEntityValue(const std::wstring& name);
    // 0 when the name is not in the table.
    wchar_t GetEntityValue(const std::wstring& name) const;
    void ClearEntityValues();

    // The event steps the expat callbacks run.
    void HandleStartElement(const std::wstring& name, const AttributeMap& attributes);
    void HandleEndElement(const std::wstring& name);
    void HandleCharacterData(const std::wstring& text);
    void HandleEntity(const std::wstring& name);

    // Adds text to the element enclosing the one that has just started (for
    // an empty element that stands between two pieces of its parent's text).
    void AppendToEnclosingText(const std::wstring& text);

    void PushAttributes(const AttributeMap& attributes);
    // Empties attributes, then moves the top of the stack into it, if any.
    void PopAttributes(AttributeMap& attributes);

    // expat's callbacks; the user data is the wrapper (nothing happens for
    // null).
    static void StartElementHandler(void* userData, const char* name, const char** attributes);
    static void EndElementHandler(void* userData, const char* name);
    static void CharacterDataHandler(void* userData, const char* text, int length);
    static void SkippedEntityHandler(void* userData, const char* name, int parameterEntity);
    static void StartDoctypeHandler(void* userData, const char* name, const char* systemId,
                                    const char* publicId, int hasInternalSubset);

private:
    // Ends the running parse with a message of the wrapper's own.
    void Refuse(const wchar_t* message);

    XML_ParserStruct* m_parser = nullptr;
    std::map<std::wstring, XMLHandler*> m_handlers;
    std::deque<std::wstring> m_textStack;
    std::wstring m_text;
    std::deque<AttributeMap> m_attributeStack;
    std::map<std::wstring, wchar_t> m_entities;
    int m_depth = 0;
    bool m_stopped = false;
    std::wstring m_refusal;
};

// Zero-terminated UTF-8 (as expat hands it over) to code points; null gives
// an empty string.
std::wstring xmlCharToWstring(const char* text);
std::wstring xmlLCharToWstring(const char* text);
// Code points to the UTF-8 buffer expat reads. Surrogate pairs are joined;
// lone halves and values past U+10FFFF become U+FFFD.
std::string wstringToXmlparser(const wchar_t* text);

// Joins UTF-16 surrogate pairs held one half per wide character and replaces
// lone halves and values past U+10FFFF by U+FFFD, so only valid code points
// remain.
std::wstring JoinSurrogates(const std::wstring& text);
