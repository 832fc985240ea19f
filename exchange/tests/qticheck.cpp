/*
 * Checks a QTI 3.0 package's structure without the XSDs and reports each problem as one line of
 * text. CheckPackage reads the manifest through TPackageReader and checks its root, namespace and
 * metadata. It then checks each resource's files and dependencies and hands item and test
 * resources to CheckItem and CheckTest. All three add to the same vector and carry on after a
 * problem, so one run lists every problem found. Require and IsNcName are the shared checks for
 * required attributes and identifier syntax.
 */
#include "qticheck.h"

#include <pugixml.hpp>
#include <set>

#include "package.h"
#include "qti_names.h"

namespace rizuzu::exchange::test {

using namespace qti;

namespace {

// Accepts an ASCII subset of an XML NCName: a letter or underscore first, then letters, digits,
// '_', '-' or '.'. For example, "Q0" passes, while "0Q" and the empty string fail; letters beyond
// ASCII fail too.
bool IsNcName(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

void Require(pugi::xml_node node, std::initializer_list<const char*> names, const std::string& where,
             std::vector<std::string>& problems) {
  // Adds one problem per missing attribute, so an element lacking two of them gives two lines.
  for (const char* n : names)
    if (!node.attribute(n)) problems.push_back(where + ": <" + node.name() + "> lacks " + n);
}

void CheckItem(TPackageReader& package, const std::string& path, std::vector<std::string>& problems) {
  pugi::xml_document doc;
  ParseXml(doc, package.Read(path), path);
  pugi::xml_node item = doc.document_element();
  if (std::string(item.name()) != "qti-assessment-item") problems.push_back(path + ": root is " + item.name());
  // The namespace is read as a plain xmlns attribute on the root, so a root declared with a prefix
  // fails this check.
  if (std::string(item.attribute("xmlns").value()) != ItemNamespace) problems.push_back(path + ": namespace");
  Require(item, {"identifier", "title", "adaptive", "time-dependent"}, path, problems);
  if (!IsNcName(item.attribute("identifier").value())) problems.push_back(path + ": identifier not an NCName");
  // Response identifiers are collected before the body is walked, so an interaction anywhere in
  // the body can be checked against them.
  std::set<std::string> declared;
  for (pugi::xml_node d : item.children("qti-response-declaration")) {
    Require(d, {"identifier", "cardinality"}, path, problems);
    declared.insert(d.attribute("identifier").value());
  }
  // Children in the order the item model lays down.
  const char* order[] = {"qti-response-declaration", "qti-outcome-declaration", "qti-item-body",
                         "qti-response-processing", "qti-modal-feedback"};
  // last holds the highest rank seen so far. A rank may repeat, but a lower rank after a higher
  // one is reported: declaration, body, then outcome reports the outcome as out of order.
  int last = 0;
  for (pugi::xml_node c : item.children()) {
    int rank = -1;
    for (int i = 0; i < 5; ++i)
      if (std::string(c.name()) == order[i]) rank = i;
    if (rank < 0) problems.push_back(path + ": unexpected <" + std::string(c.name()) + ">");
    else if (rank < last) problems.push_back(path + ": <" + std::string(c.name()) + "> out of order");
    else last = rank;
  }
  pugi::xml_node body = item.child("qti-item-body");
  if (!body) problems.push_back(path + ": no item body");
  // XPath substring counts from 1, so starting at the length minus 11 takes the last 12
  // characters, which is the length of "-interaction". For qti-choice-interaction, 22 characters
  // long, that means from position 11.
  for (pugi::xpath_node x : body.select_nodes(".//*[substring(name(), string-length(name()) - 11) = '-interaction']")) {
    pugi::xml_node i = x.node();
    Require(i, {"response-identifier"}, path, problems);
    if (!declared.count(i.attribute("response-identifier").value()))
      problems.push_back(path + ": interaction answers an undeclared response");
    std::set<std::string> ids;
    for (pugi::xml_node c : i.children("qti-simple-choice")) {
      const std::string id = c.attribute("identifier").value();
      // Choice identifiers must be NCNames and unique within their own interaction; a repeat in
      // another interaction passes.
      if (!IsNcName(id) || !ids.insert(id).second) problems.push_back(path + ": choice identifier " + id);
    }
    if (std::string(i.name()) == "qti-choice-interaction" && ids.size() < 1)
      problems.push_back(path + ": a choice interaction without choices");
  }
  for (pugi::xpath_node x : body.select_nodes(".//img")) {
    Require(x.node(), {"src", "alt"}, path, problems);
    // Links into the package must lead somewhere; others are the author's own.
    const std::string src = x.node().attribute("src").value();
    // Only sources starting with "../" are resolved against the item's folder and looked up in the
    // package.
    if (src.rfind("../", 0) != 0) continue;
    const std::string target = ResolvePath(FolderOf(path), src);
    if (!package.Has(target)) problems.push_back(path + ": picture " + target + " missing");
  }
  pugi::xml_node rp = item.child("qti-response-processing");
  // An item without response processing passes; an item with it must name a template whose URL
  // starts with TemplateBase.
  if (rp && std::string(rp.attribute("template").value()).rfind(TemplateBase, 0) != 0)
    problems.push_back(path + ": unknown response processing template");
}

void CheckTest(TPackageReader& package, const std::string& path, std::vector<std::string>& problems) {
  pugi::xml_document doc;
  ParseXml(doc, package.Read(path), path);
  pugi::xml_node test = doc.document_element();
  if (std::string(test.name()) != "qti-assessment-test") problems.push_back(path + ": root is " + test.name());
  Require(test, {"identifier", "title"}, path, problems);
  for (pugi::xml_node part : test.children("qti-test-part")) {
    Require(part, {"identifier", "navigation-mode", "submission-mode"}, path, problems);
    for (pugi::xml_node section : part.children("qti-assessment-section")) {
      Require(section, {"identifier", "title", "visible"}, path, problems);
      std::set<std::string> ids;
      for (pugi::xml_node ref : section.children("qti-assessment-item-ref")) {
        Require(ref, {"identifier", "href"}, path, problems);
        // Ref identifiers only need to be unique within their section. Each href is resolved
        // against the test's folder and must exist in the package.
        if (!ids.insert(ref.attribute("identifier").value()).second) problems.push_back(path + ": repeated ref identifier");
        if (!package.Has(ResolvePath(FolderOf(path), ref.attribute("href").value())))
          problems.push_back(path + ": item " + ref.attribute("href").value() + " missing");
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckPackage(const std::string& fileName) {
  std::vector<std::string> problems;
  TPackageReader package(fileName);
  pugi::xml_document doc;
  ParseXml(doc, package.Read("imsmanifest.xml"), "imsmanifest.xml");
  pugi::xml_node manifest = doc.document_element();
  if (std::string(manifest.name()) != "manifest") problems.push_back("manifest root");
  if (std::string(manifest.attribute("xmlns").value()) != PackageNamespace) problems.push_back("manifest namespace");
  Require(manifest, {"identifier"}, "manifest", problems);
  pugi::xml_node metadata = manifest.child("metadata");
  if (std::string(metadata.child_value("schema")) != "QTI Package" ||
      std::string(metadata.child_value("schemaversion")) != "3.0.0")
    problems.push_back("manifest: metadata schema and version");
  if (!manifest.child("organizations") || !manifest.child("resources"))
    problems.push_back("manifest: organizations and resources");
  // All identifiers are gathered before any resource is checked, so a dependency may name a
  // resource listed later.
  std::set<std::string> identifiers;
  for (pugi::xml_node r : manifest.child("resources").children("resource"))
    identifiers.insert(r.attribute("identifier").value());
  for (pugi::xml_node r : manifest.child("resources").children("resource")) {
    Require(r, {"identifier", "type", "href"}, "resource", problems);
    const std::string href = r.attribute("href").value(), type = r.attribute("type").value();
    if (!IsNcName(r.attribute("identifier").value())) problems.push_back("resource identifier " + std::string(r.attribute("identifier").value()));
    bool listed = false;
    for (pugi::xml_node f : r.children("file")) {
      // File hrefs resolve from the package root. listed records whether the resource's own href
      // is among its files.
      const std::string file = ResolvePath("", f.attribute("href").value());
      listed |= file == href;
      if (!package.Has(file)) problems.push_back("resource " + href + ": file " + file + " missing");
    }
    if (!listed) problems.push_back("resource " + href + ": its own file is not listed");
    for (pugi::xml_node d : r.children("dependency"))
      if (!identifiers.count(d.attribute("identifierref").value()))
        problems.push_back("resource " + href + ": dependency on nothing");
    // Items and tests get their own checks, webcontent and the round-trip type pass as they are,
    // and any other type is reported.
    if (type == ItemType) CheckItem(package, href, problems);
    else if (type == TestType) CheckTest(package, href, problems);
    else if (type != "webcontent" && type != RoundTripType) problems.push_back("resource " + href + ": type " + type);
  }
  return problems;
}

}  // namespace rizuzu::exchange::test
