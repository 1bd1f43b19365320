// The vocabulary of the content MathML importer: one handler object per
// element name it understands, each building the calculator text of its
// element (a container, an operator of an application, or a token).
#pragma once

class ContentMathMLParser;
class XMLParser;

// Creates and registers every content element handler for the parser.
void RegisterContentMathMLHandlers(ContentMathMLParser& parser, XMLParser& xml);
