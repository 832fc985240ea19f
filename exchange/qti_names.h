#pragma once
// Names both directions of the QTI exchange agree on, and the HTML that travels inside
// the XML of a package.

#include <string>

namespace pugi {
class xml_node;
}

namespace rizuzu::exchange::qti {

inline constexpr const char* ItemNamespace = "http://www.imsglobal.org/xsd/imsqtiasi_v3p0";
inline constexpr const char* PackageNamespace = "http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1";
// What a package of ours keeps beyond QTI (IDs, categories, names of embedded files), so
// that a schema comes back as it went out.
inline constexpr const char* OwnNamespace = "urn:x-rizuzu:exchange:1";
inline constexpr const char* ItemType = "imsqti_item_xmlv3p0";
inline constexpr const char* TestType = "imsqti_test_xmlv3p0";
inline constexpr const char* TemplateBase = "https://purl.imsglobal.org/spec/qti/v3p0/rptemplates/";
// The attribute that marks content kept as source text: HTML that is not well-formed XML.
inline constexpr const char* RawAttribute = "data-rizuzu-html";

// Puts html under parent: as XML elements when it is well-formed XML that reads back to
// the same text, else as text with RawAttribute set on parent. False in the second case.
bool AppendHtml(pugi::xml_node parent, const std::string& html);
// The HTML under node, as AppendHtml put it there or as another program wrote it.
std::string InnerHtml(pugi::xml_node node);

// The element's name without its prefix.
std::string LocalName(pugi::xml_node node);
// The namespace of the element's prefix, found on it or its ancestors.
std::string NamespaceOf(pugi::xml_node node);
// The first child (descendant) element with this local name, or none.
pugi::xml_node Child(pugi::xml_node node, const char* localName);
pugi::xml_node Descendant(pugi::xml_node node, const char* localName);

}  // namespace rizuzu::exchange::qti
