/*
 * Turns an HTML fragment into XHTML nodes under a pugixml parent. Input that is too large or too
 * deeply nested is kept as plain text, and a false result reports it. Otherwise gumbo parses it as
 * the content of a div, and the tree is walked with an explicit stack of TFrame, each holding the
 * output node and content model of the element taking children. An element that does not fit where
 * it stands is unwrapped, a Dropped one goes with its subtree, attributes pass only through
 * CopyAttributes, and all text goes through XmlChars.
 */
#include "xhtml.h"

#include <gumbo.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace rizuzu::exchange {

namespace {

// The HTML5 tree builder checks the stack of open elements for every tag, which makes
// deeply nested input quadratic in time and memory (20,000 open <div>s take seconds and
// gigabytes). Texts of real questions nest a few dozen levels.
constexpr int MaxDepth = 256;
// 16 MiB, that is 16 << 20 bytes.
constexpr std::size_t MaxHtmlSize = std::size_t(16) << 20;

bool In(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// Elements that never hold others, or whose end tag the parser supplies by itself: they
// do not add to the depth a text can reach.
bool Unnested(std::string_view name) {
  return In(name, {"br", "img", "hr", "col", "wbr", "input", "meta", "link", "base", "area",
                   "source", "track", "embed", "param", "p", "li", "dt", "dd", "option", "tr",
                   "td", "th", "tbody", "thead", "tfoot", "colgroup", "rb", "rt", "rp", "optgroup"});
}

// An upper bound of the depth the parser would build: start tags less end tags.
bool TooDeep(const std::string& html) {
  // Counts start tags and subtracts end tags, never going below zero: "<div><span>x" reaches 2,
  // while stray end tags leave the depth at 0 instead of earning credit. Names are lowercased and
  // cut at 16 characters, and "<!" or "<1" are skipped because they do not start with a letter.
  int depth = 0;
  for (std::size_t i = 0; i + 1 < html.size(); ++i) {
    if (html[i] != '<') continue;
    const bool end = html[i + 1] == '/';
    std::size_t j = i + 1 + end;
    std::string name;
    while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j])) && name.size() < 16)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) || Unnested(name)) continue;
    if (end) {
      depth = depth > 0 ? depth - 1 : 0;
    } else {
      const std::size_t close = html.find('>', j);
      // A start tag whose next '>' follows a '/' is self-closed and adds no depth.
      if (close != std::string::npos && close > 0 && html[close - 1] == '/') continue;
      if (++depth > MaxDepth) return true;
    }
  }
  return false;
}

// Flow takes blocks and inline elements, Phrasing takes only inline ones, and Elements takes only
// the children Fits allows.
enum class TContent { Flow, Phrasing, Elements };

bool IsInline(std::string_view n) {
  return In(n, {"a", "abbr", "acronym", "b", "big", "bdo", "bdi", "br", "cite", "code", "dfn", "em",
                "i", "img", "kbd", "q", "samp", "small", "span", "strong", "sub", "sup", "tt",
                "var", "label"});
}

// p, pre and the headings count as blocks here, yet ContentOf gives them phrasing content only.
bool IsBlock(std::string_view n) {
  return In(n, {"div", "p", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "address", "dl", "ol", "ul",
                "blockquote", "table", "hr", "article", "aside", "footer", "header", "nav",
                "section"});
}

// What an element of ours holds.
TContent ContentOf(std::string_view n) {
  if (In(n, {"div", "li", "dd", "td", "th", "blockquote", "article", "aside", "footer", "header",
             "nav", "section"}))
    return TContent::Flow;
  if (In(n, {"ul", "ol", "dl", "table", "thead", "tbody", "tfoot", "tr", "colgroup"}))
    return TContent::Elements;
  return TContent::Phrasing;
}

// The children an element of element-only content takes.
bool Fits(std::string_view parent, std::string_view child) {
  // Any other parent gives false, and a child that does not fit is unwrapped rather than kept.
  if (parent == "ul" || parent == "ol") return child == "li";
  if (parent == "dl") return child == "dt" || child == "dd";
  if (parent == "table") return In(child, {"caption", "colgroup", "thead", "tbody", "tfoot"});
  if (parent == "thead" || parent == "tbody" || parent == "tfoot") return child == "tr";
  if (parent == "tr") return child == "td" || child == "th";
  if (parent == "colgroup") return child == "col";
  return false;
}

// Dropped with everything inside: nothing a reader of the question should see as text.
bool Dropped(std::string_view n) {
  return In(n, {"script", "style", "template", "noscript", "iframe", "frame", "frameset", "object",
                "embed", "applet", "form", "input", "button", "select", "textarea", "option",
                "head", "title", "meta", "link", "base", "svg", "math", "audio", "video", "canvas",
                "map", "area", "source", "track", "param"});
}

// A link as a URI: blanks, controls and bytes beyond ASCII percent-encoded.
std::string UriText(const std::string& link) {
  // '%' itself is left as is, so escapes already in the link survive. For example, "a b" becomes
  // "a%20b", and a two-byte UTF-8 letter becomes two %XX groups.
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : link) {
    if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c)) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// At most nine digits are allowed, so the value stays below 10^9. With percent, a trailing % is
// also allowed: "10%" passes, while "50px" and "x" do not.
bool Digits(const char* v, bool percent) {
  std::size_t n = std::strlen(v);
  if (percent && n && v[n - 1] == '%') --n;
  if (n == 0 || n > 9) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (v[i] < '0' || v[i] > '9') return false;
  return true;
}

void CopyAttributes(const GumboElement& from, std::string_view name, pugi::xml_node to,
                    const TLinkRewrite& link) {
  // Only the attributes named below are copied; id, style, event handlers and every other
  // attribute are dropped.
  for (unsigned i = 0; i < from.attributes.length; ++i) {
    const auto* a = static_cast<const GumboAttribute*>(from.attributes.data[i]);
    const std::string_view key = a->name;
    const char* value = a->value;
    // Tabs and line breaks become spaces, and a value that is empty or all blanks is left out.
    if (key == "class" || key == "lang") {
      std::string v = value;
      for (char& c : v)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
      if (!v.empty() && v.find_first_not_of(' ') != std::string::npos)
        to.append_attribute(a->name) = XmlChars(v).c_str();
    } else if (key == "dir") {
      // dir is kept only as ltr, rtl or auto, so dir=sideways is dropped.
      if (In(value, {"ltr", "rtl", "auto"})) to.append_attribute("dir") = value;
    } else if ((name == "img" && key == "src") || (name == "a" && key == "href")) {
      // The rewrite sees the raw value, and its result is then percent-encoded.
      to.append_attribute(a->name) = UriText(link ? link(value) : std::string(value)).c_str();
    } else if (name == "img" && key == "alt") {
      to.append_attribute("alt") = XmlChars(value).c_str();
    } else if (name == "img" && (key == "width" || key == "height")) {
      if (Digits(value, true)) to.append_attribute(a->name) = value;
    } else if ((name == "td" || name == "th") && (key == "colspan" || key == "rowspan")) {
      if (Digits(value, false)) to.append_attribute(a->name) = value;
    }
  }
}

void Text(pugi::xml_node to, const char* text) {
  to.append_child(pugi::node_pcdata).set_value(XmlChars(text).c_str());
}

// One open element of the walk: the gumbo children still to visit and the output node they go
// into.
struct TFrame {
  const GumboVector* Children;
  // Index of the next child. It is advanced before that child is handled, so coming back to this
  // frame continues with the sibling.
  unsigned Next;
  pugi::xml_node Out;
  std::string_view Name;  // the element of ours the children go into
  // The content model that decides which children fit.
  TContent Content;
};

std::string TagName(const GumboElement& e) {
  // Known tags get gumbo's normalized name; an unknown tag's name is cut out of its original tag
  // text and lowercased.
  if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
  GumboStringPiece piece = e.original_tag;
  gumbo_tag_from_original_text(&piece);
  std::string name(piece.data ? piece.data : "", piece.length);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// Decodes one sequence at a time and keeps it only if it is a scalar value XML 1.0 allows: no
// overlong forms, surrogates, U+FFFE, U+FFFF or controls other than tab, LF and CR. Anything else
// becomes U+FFFD and the scan moves on by one byte. So "\x01" and a lone "\xC3" each give one
// replacement, while "\xC3\xA9" is kept.
std::string XmlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = length > 0 && i + length <= text.size();
    std::uint32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; ok && k < length; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      ok = (d & 0xC0) == 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (ok) {
      const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= least[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) &&
           (cp >= 0x20 || c == '\t' || c == '\n' || c == '\r') && cp != 0xFFFE && cp != 0xFFFF;
    }
    if (ok) out.append(text.substr(i, length));
    else out += "\xEF\xBF\xBD";
    i += ok ? length : 1;
  }
  return out;
}

bool AppendXhtml(pugi::xml_node parent, const std::string& html, const TLinkRewrite& link) {
  // The fallback keeps the whole source as one text node, markup included, and false tells the
  // caller it was not converted.
  if (html.size() > MaxHtmlSize || TooDeep(html)) {
    Text(parent, html.c_str());
    return false;
  }
  GumboOptions options = kGumboDefaultOptions;
  // A div context parses the text as a fragment, so no html, head or body is built around it, and
  // the root's children are the fragment itself.
  options.fragment_context = GUMBO_TAG_DIV;
  options.fragment_namespace = GUMBO_NAMESPACE_HTML;
  // Parse errors are not recorded; the parser still builds a tree from malformed input.
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  // The parser's tree is walked with a stack of its own: no input can run it out.
  std::vector<TFrame> stack;
  // The first frame treats the parent as a div with flow content.
  stack.push_back({&output->root->v.element.children, 0, parent, "div", TContent::Flow});
  while (!stack.empty()) {
    TFrame& top = stack.back();
    if (top.Next >= top.Children->length) {
      stack.pop_back();
      continue;
    }
    const auto* node = static_cast<const GumboNode*>(top.Children->data[top.Next++]);
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
        node->type == GUMBO_NODE_CDATA) {
      // Text between element-only children, such as blanks between list items or rows, is dropped.
      if (top.Content != TContent::Elements)
        Text(top.Out, node->v.text.text);
      continue;
    }
    // Comments and other node kinds are skipped; CDATA was already taken as text above.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    const GumboElement& e = node->v.element;
    // Elements outside the HTML namespace, as in SVG or MathML content, are skipped together with
    // their subtree.
    if (e.tag_namespace != GUMBO_NAMESPACE_HTML) continue;
    const std::string name = TagName(e);
    if (Dropped(name)) continue;
    const bool inlineElement = IsInline(name), block = IsBlock(name);
    bool fits;
    if (top.Content == TContent::Elements) fits = Fits(top.Name, name);
    else if (top.Content == TContent::Phrasing) fits = inlineElement;
    else fits = inlineElement || block;
    // A link needs an href attribute, even an empty one, so <a>no link</a> and <a name=x> are both
    // unwrapped.
    if (name == "a" && !e.attributes.length) fits = false;
    if (fits && name == "a") {
      bool href = false;
      for (unsigned i = 0; i < e.attributes.length; ++i)
        href |= std::strcmp(static_cast<const GumboAttribute*>(e.attributes.data[i])->name, "href") == 0;
      fits = href;
    }
    if (!fits) {
      // Unwrapped: the children go where the element would have gone.
      if (name == "br" || name == "img" || name == "hr") continue;
      stack.push_back({&e.children, 0, top.Out, top.Name, top.Content});
      continue;
    }
    pugi::xml_node out = top.Out.append_child(name.c_str());
    CopyAttributes(e, name, out, link);
    if (name == "img") {
      // An img without a src attribute is removed again, and a missing alt is added as empty,
      // because the package check requires both attributes.
      if (!out.attribute("src")) {
        top.Out.remove_child(out);
        continue;
      }
      if (!out.attribute("alt")) out.append_attribute("alt") = "";
    }
    // br, img and hr take no children, so no frame is pushed for them.
    if (name == "br" || name == "img" || name == "hr") continue;
    // The string view points into a static list: names of ours outlive the frame.
    static const char* const kNames[] = {"div", "p", "pre", "h1", "h2", "h3", "h4", "h5", "h6",
                                         "address", "dl", "ol", "ul", "blockquote", "table",
                                         "article", "aside", "footer", "header", "nav", "section",
                                         "li", "dt", "dd", "caption", "colgroup", "col", "thead",
                                         "tbody", "tfoot", "tr", "td", "th"};
    // Names outside the list are recorded as span. That is enough, because Fits only tests parents
    // that are all in the list.
    std::string_view kept = "span";
    for (const char* n : kNames)
      if (name == n) kept = n;
    stack.push_back({&e.children, 0, out, kept, ContentOf(name)});
  }
  // pugixml holds its own copies of names and values, so freeing the parser output leaves the
  // appended nodes intact.
  gumbo_destroy_output(&options, output);
  return true;
}

}  // namespace rizuzu::exchange
