#include "candidatetext.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rizuzu {

namespace {

// Thrown where the page's own answer is needed.
struct TUncertain {};

enum class TKind { Inline, Block, Paragraph, Break, Hidden, Raw, Picture };

// The elements whose reading is known, with how the inner text treats them.
std::optional<TKind> KindOf(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_B: case GUMBO_TAG_I: case GUMBO_TAG_U: case GUMBO_TAG_EM:
    case GUMBO_TAG_STRONG: case GUMBO_TAG_SPAN: case GUMBO_TAG_A: case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP: case GUMBO_TAG_SMALL: case GUMBO_TAG_BIG: case GUMBO_TAG_CODE:
    case GUMBO_TAG_FONT: case GUMBO_TAG_S: case GUMBO_TAG_STRIKE: case GUMBO_TAG_TT:
    case GUMBO_TAG_KBD: case GUMBO_TAG_VAR: case GUMBO_TAG_CITE: case GUMBO_TAG_ABBR:
    case GUMBO_TAG_MARK: case GUMBO_TAG_INS: case GUMBO_TAG_DEL: case GUMBO_TAG_DFN:
    case GUMBO_TAG_SAMP:
      return TKind::Inline;
    case GUMBO_TAG_DIV: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_UL:
    case GUMBO_TAG_OL: case GUMBO_TAG_LI: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_CENTER:
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER: case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD:
      return TKind::Block;
    case GUMBO_TAG_P: return TKind::Paragraph;
    case GUMBO_TAG_BR: return TKind::Break;
    case GUMBO_TAG_IMG: return TKind::Picture;
    // Never shown; its text is kept as it is written.
    case GUMBO_TAG_SCRIPT: return TKind::Raw;
    default: return std::nullopt;
  }
}

struct TStyle {
  bool Hidden = false;
  bool Upper = false;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return out;
}

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// A style attribute of declarations that change nothing of the text but its case or
// whether it shows; anything else is uncertain.
void ReadStyle(std::string_view style, TStyle& into) {
  while (!style.empty()) {
    const std::size_t semi = style.find(';');
    const std::string_view declaration = Trimmed(style.substr(0, semi));
    style = semi == std::string_view::npos ? std::string_view() : style.substr(semi + 1);
    if (declaration.empty()) continue;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) throw TUncertain();
    const std::string name = Lower(Trimmed(declaration.substr(0, colon)));
    const std::string value = Lower(Trimmed(declaration.substr(colon + 1)));
    if (value.find_first_of("!\\/(") != std::string::npos) throw TUncertain();
    if (name == "display" && value == "none") into.Hidden = true;
    else if (name == "text-transform" && value == "uppercase") into.Upper = true;
    else if (name == "text-transform" && value == "none") into.Upper = false;
    else if (name == "color" || name == "background-color" || name == "font-weight" ||
             name == "font-style" || name == "text-decoration" || name == "font-family") {
    } else {
      throw TUncertain();
    }
  }
}

// The inner text as the page's rendered text collection builds it: strings and
// required line breaks, joined at the end.
class TTextCollector {
public:
  void Element(const GumboElement& element, bool upper) {
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML) throw TUncertain();
    const std::optional<TKind> kind = KindOf(element.tag);
    if (!kind) throw TUncertain();
    TStyle style;
    style.Upper = upper;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
      const std::string_view name = attribute->name;
      if (name == "style") ReadStyle(attribute->value, style);
      else if (name == "hidden" || name == "lang" || name == "xml:lang") throw TUncertain();
    }
    if (style.Hidden || *kind == TKind::Raw) return;
    switch (*kind) {
      case TKind::Break:
        Flush();
        FItems.push_back({"\n", 0});
        return;
      case TKind::Picture:
        // No text, but it stands between the blanks on either side of it.
        FLine += kPictureMark;
        return;
      case TKind::Block:
      case TKind::Paragraph: {
        const int breaks = *kind == TKind::Paragraph ? 2 : 1;
        Flush();
        FItems.push_back({{}, breaks});
        Children(element.children, style.Upper);
        Flush();
        FItems.push_back({{}, breaks});
        return;
      }
      default:
        Children(element.children, style.Upper);
    }
  }

  void Children(const GumboVector& children, bool upper) {
    for (unsigned i = 0; i < children.length; ++i) {
      const auto* node = static_cast<const GumboNode*>(children.data[i]);
      switch (node->type) {
        case GUMBO_NODE_ELEMENT: Element(node->v.element, upper); break;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE: Text(node->v.text.text, upper); break;
        case GUMBO_NODE_COMMENT: break;
        default: throw TUncertain();
      }
    }
  }

  QString Result() {
    Flush();
    QString out;
    int pendingBreaks = 0;
    bool started = false;
    for (const TItem& item : FItems) {
      if (item.Breaks) {
        pendingBreaks = std::max(pendingBreaks, item.Breaks);
        continue;
      }
      if (item.Text.isEmpty()) continue;
      if (started && pendingBreaks) out += QString(pendingBreaks, QLatin1Char('\n'));
      pendingBreaks = 0;
      started = true;
      out += item.Text;
    }
    return out;
  }

private:
  struct TItem {
    QString Text;
    int Breaks = 0;
  };

  void Text(const char* utf8, bool upper) {
    QString text = QString::fromUtf8(utf8);
    if (upper) {
      // Case rules beyond ASCII depend on the language: left to the page.
      for (QChar c : text)
        if (c.unicode() > 0x7f) throw TUncertain();
      text = text.toUpper();
    }
    FLine += text;
  }

  // Ends a line: runs of spaces, tabs and line feeds become one space, and none is left
  // at either end of the line.
  void Flush() {
    QString line;
    line.reserve(FLine.size());
    bool space = false;
    for (QChar c : FLine) {
      if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
        space = true;
        continue;
      }
      if (space && !line.isEmpty()) line += QLatin1Char(' ');
      space = false;
      line += c;
    }
    FLine.clear();
    line.remove(kPictureMark);
    if (!line.isEmpty()) FItems.push_back({line, 0});
  }

  // A picture's place in a line: a character CandidateText sends to the page
  // whenever a text holds it.
  static constexpr QChar kPictureMark = QChar(0xF8FF);
  QString FLine;
  std::vector<TItem> FItems;
};

bool IsVoid(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED: case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT:
    case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK:
    case GUMBO_TAG_WBR: case GUMBO_TAG_PARAM: case GUMBO_TAG_KEYGEN: case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_BGSOUND: case GUMBO_TAG_FRAME:
      return true;
    default:
      return false;
  }
}

void Escaped(std::string_view text, bool attribute, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') out += "&amp;";
    else if (!attribute && c == '<') out += "&lt;";
    else if (!attribute && c == '>') out += "&gt;";
    else if (attribute && c == '"') out += "&quot;";
    else if (c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xa0') {
      out += "&nbsp;";
      ++i;
    } else {
      out += c;
    }
  }
}

// The inner HTML as the page serialises the parsed fragment. Elements of the known
// kinds only: their serialisation has no exceptions the parser's tree does not show.
void Serialize(const GumboVector& children, bool raw, std::string& out) {
  for (unsigned i = 0; i < children.length; ++i) {
    const auto* node = static_cast<const GumboNode*>(children.data[i]);
    switch (node->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
        if (raw) out += node->v.text.text;
        else Escaped(node->v.text.text, false, out);
        break;
      case GUMBO_NODE_COMMENT:
        out += "<!--";
        out += node->v.text.text;
        out += "-->";
        break;
      case GUMBO_NODE_ELEMENT: {
        const GumboElement& element = node->v.element;
        if (element.tag_namespace != GUMBO_NAMESPACE_HTML || !KindOf(element.tag)) throw TUncertain();
        const char* name = gumbo_normalized_tagname(element.tag);
        out += '<';
        out += name;
        for (unsigned a = 0; a < element.attributes.length; ++a) {
          const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[a]);
          if (attribute->attr_namespace != GUMBO_ATTR_NAMESPACE_NONE) throw TUncertain();
          out += ' ';
          out += attribute->name;
          out += "=\"";
          Escaped(attribute->value, true, out);
          out += '"';
        }
        out += '>';
        if (IsVoid(element.tag)) break;
        Serialize(element.children, element.tag == GUMBO_TAG_SCRIPT, out);
        out += "</";
        out += name;
        out += '>';
        break;
      }
      default:
        throw TUncertain();
    }
  }
}

bool Collapsible(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

}  // namespace

std::optional<QString> CandidateText(const QString& html, TFindView view) {
  bool markup = false, lineFeed = false, wide = false;
  for (QChar c : html) {
    const char16_t u = c.unicode();
    // Characters the parser changes or drops on its own are left to the page.
    if (u == 0 || u == '\r' || u == '\f' || u == 0xF8FF || c.isSurrogate()) return std::nullopt;
    if (u == '<' || u == '&') markup = true;
    lineFeed = lineFeed || u == '\n';
    wide = wide || u >= 0x1100;
  }
  // Between East Asian characters a line feed may vanish instead of becoming a space:
  // a rule of the layout engine's own.
  if (lineFeed && wide) return std::nullopt;
  if (!markup) {
    if (view == TFindView::HTML) {
      QString out = html;
      out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
      out.replace(QChar(0xa0), QLatin1String("&nbsp;"));
      return out;
    }
    // One line of text: runs of blanks become one space, none at either end.
    QString out;
    out.reserve(html.size());
    bool space = false;
    for (QChar c : html) {
      if (Collapsible(c)) {
        space = true;
        continue;
      }
      if (space && !out.isEmpty()) out += QLatin1Char(' ');
      space = false;
      out += c;
    }
    return out;
  }
  const QByteArray utf8 = html.toUtf8();
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = GUMBO_TAG_BODY;
  options.fragment_namespace = GUMBO_NAMESPACE_HTML;
  std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
      gumbo_parse_with_options(&options, utf8.constData(), static_cast<std::size_t>(utf8.size())),
      [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
  // Markup the parser had to mend is mended by rules a page may apply differently.
  if (!output || output->errors.length != 0 || output->root->type != GUMBO_NODE_ELEMENT)
    return std::nullopt;
  const GumboVector& children = output->root->v.element.children;
  try {
    if (view == TFindView::HTML) {
      std::string out;
      out.reserve(static_cast<std::size_t>(utf8.size()) + 16);
      Serialize(children, false, out);
      return QString::fromStdString(out);
    }
    TTextCollector collector;
    collector.Children(children, false);
    return collector.Result();
  } catch (const TUncertain&) {
    return std::nullopt;
  }
}

}  // namespace rizuzu
