#pragma once
// Names both directions of the QTI exchange agree on, and small readers of the XML
// of a package.

#include <string>

namespace pugi {
class xml_node;
}

namespace rizuzu::exchange::qti {

inline constexpr const char* ItemNamespace = "http://www.imsglobal.org/xsd/imsqtiasi_v3p0";
inline constexpr const char* PackageNamespace = "http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1";
// What a package of ours keeps beyond QTI (IDs, categories, exact texts, the schema's
// own fields, names of embedded files), so that a schema comes back as it went out: the
// schema itself, in its own file format, as an extension resource.
inline constexpr const char* RoundTripPath = "rizuzu/schema.sch";
inline constexpr const char* RoundTripIdentifier = "RIZUZU-SCHEMA";
inline constexpr const char* RoundTripType = "extension";
// The test that carries the schema's title, time limit, scores and description.
inline constexpr const char* SchemaTestIdentifier = "SCHEMA";
inline constexpr const char* ItemType = "imsqti_item_xmlv3p0";
inline constexpr const char* TestType = "imsqti_test_xmlv3p0";
inline constexpr const char* TemplateBase = "https://purl.imsglobal.org/spec/qti/v3p0/rptemplates/";
// The HTML under node, as another program wrote it.
std::string InnerHtml(pugi::xml_node node);

// The element's name without its prefix.
std::string LocalName(pugi::xml_node node);
// The first child (descendant) element with this local name, or none.
pugi::xml_node Child(pugi::xml_node node, const char* localName);
pugi::xml_node Descendant(pugi::xml_node node, const char* localName);

}  // namespace rizuzu::exchange::qti
