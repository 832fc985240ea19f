/*
 * Reads the XML of a package with pugixml, matching element names without their namespace prefix.
 * LocalName strips the prefix. Child and Descendant use it to find elements whatever prefix a
 * package chose. InnerHtml turns an element's content back into markup text.
 */
#include "qti_names.h"

#include <cstring>
#include <pugixml.hpp>

namespace rizuzu::exchange::qti {

namespace {

struct TStringWriter : pugi::xml_writer {
  std::string Text;
  void write(const void* data, size_t size) override {
    Text.append(static_cast<const char*>(data), size);
  }
};

std::string Print(pugi::xml_node node) {
  TStringWriter writer;
  // format_raw adds no indentation or line breaks, so the printed markup keeps the text exactly as
  // it stood.
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.Text;
}

}  // namespace

std::string InnerHtml(pugi::xml_node node) {
  std::string html;
  for (pugi::xml_node child : node.children()) {
    // Elements and plain text are printed with pugixml's escaping, CDATA is taken as its raw
    // value, and comments and processing instructions are left out.
    if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata)
      html += Print(child);
    else if (child.type() == pugi::node_cdata)
      html += child.value();
  }
  return html;
}

std::string LocalName(pugi::xml_node node) {
  const char* name = node.name();
  const char* colon = std::strchr(name, ':');
  // For "qti:p" this gives "p"; a name with no colon comes back whole.
  return colon ? colon + 1 : name;
}

pugi::xml_node Child(pugi::xml_node node, const char* localName) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  return pugi::xml_node();
}

pugi::xml_node Descendant(pugi::xml_node node, const char* localName) {
  // find_node searches the subtree below node in document order and returns an empty node when
  // nothing matches.
  return node.find_node([&](pugi::xml_node n) {
    return n.type() == pugi::node_element && LocalName(n) == localName;
  });
}

}  // namespace rizuzu::exchange::qti
