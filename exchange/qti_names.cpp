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
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.Text;
}

}  // namespace

bool AppendHtml(pugi::xml_node parent, const std::string& html) {
  pugi::xml_document fragment;
  const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata;
  if (fragment.load_buffer(html.data(), html.size(), options)) {
    std::string back;
    for (pugi::xml_node child : fragment.children()) back += Print(child);
    bool plain = true;
    for (pugi::xml_node child : fragment.children())
      plain &= child.type() == pugi::node_element || child.type() == pugi::node_pcdata;
    if (plain && back == html) {
      for (pugi::xml_node child : fragment.children()) parent.append_copy(child);
      return true;
    }
  }
  parent.append_attribute(RawAttribute) = "source";
  if (!html.empty()) parent.append_child(pugi::node_pcdata).set_value(html.c_str());
  return false;
}

std::string InnerHtml(pugi::xml_node node) {
  if (node.attribute(RawAttribute)) return node.text().get();
  std::string html;
  for (pugi::xml_node child : node.children()) {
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
  return colon ? colon + 1 : name;
}

std::string NamespaceOf(pugi::xml_node node) {
  const std::string name = node.name();
  const std::size_t colon = name.find(':');
  const std::string attribute = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
  return std::string();
}

pugi::xml_node Child(pugi::xml_node node, const char* localName) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  return pugi::xml_node();
}

pugi::xml_node Descendant(pugi::xml_node node, const char* localName) {
  return node.find_node([&](pugi::xml_node n) {
    return n.type() == pugi::node_element && LocalName(n) == localName;
  });
}

}  // namespace rizuzu::exchange::qti
