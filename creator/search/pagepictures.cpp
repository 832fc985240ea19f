#include "pagepictures.h"

#include <gumbo.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <regex>
#include <string_view>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include "resources.h"
#include "schemalimits.h"

namespace rizuzu {

namespace {

// Thrown where only a browser can tell.
struct TUncertain {};

using TOutput = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

TOutput Parse(std::string_view html) {
  return TOutput(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
                 [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
}

QString TextOf(const GumboElement& element) {
  QString text;
  for (unsigned i = 0; i < element.children.length; ++i) {
    const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
    if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
      text += QString::fromUtf8(child->v.text.text);
    else
      throw TUncertain();
  }
  return text;
}

// Elements that load nothing and run nothing on their own. Everything else (frames,
// objects, media, links, bases, refreshes, forms' picture buttons, foreign content,
// templates, raw text a script could turn into pictures) is the browser's to judge.
bool Inert(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_HTML: case GUMBO_TAG_HEAD: case GUMBO_TAG_BODY: case GUMBO_TAG_TITLE:
    case GUMBO_TAG_META: case GUMBO_TAG_STYLE: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_IMG:
    case GUMBO_TAG_B: case GUMBO_TAG_I: case GUMBO_TAG_U: case GUMBO_TAG_EM: case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SPAN: case GUMBO_TAG_A: case GUMBO_TAG_SUB: case GUMBO_TAG_SUP:
    case GUMBO_TAG_SMALL: case GUMBO_TAG_BIG: case GUMBO_TAG_CODE: case GUMBO_TAG_FONT:
    case GUMBO_TAG_S: case GUMBO_TAG_STRIKE: case GUMBO_TAG_TT: case GUMBO_TAG_KBD:
    case GUMBO_TAG_VAR: case GUMBO_TAG_CITE: case GUMBO_TAG_ABBR: case GUMBO_TAG_MARK:
    case GUMBO_TAG_INS: case GUMBO_TAG_DEL: case GUMBO_TAG_DFN: case GUMBO_TAG_SAMP:
    case GUMBO_TAG_Q: case GUMBO_TAG_BR: case GUMBO_TAG_WBR: case GUMBO_TAG_HR:
    case GUMBO_TAG_DIV: case GUMBO_TAG_P: case GUMBO_TAG_H1: case GUMBO_TAG_H2:
    case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
    case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_LI: case GUMBO_TAG_DL:
    case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_CENTER:
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_PRE: case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER: case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_TABLE: case GUMBO_TAG_CAPTION: case GUMBO_TAG_THEAD: case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT: case GUMBO_TAG_TR: case GUMBO_TAG_TD: case GUMBO_TAG_TH:
    case GUMBO_TAG_COL: case GUMBO_TAG_COLGROUP: case GUMBO_TAG_FORM: case GUMBO_TAG_INPUT:
    case GUMBO_TAG_LABEL: case GUMBO_TAG_TEXTAREA: case GUMBO_TAG_BUTTON: case GUMBO_TAG_MAP:
    case GUMBO_TAG_AREA:
      return true;
    default:
      return false;
  }
}

// Attributes that load nothing and run nothing; the few that could are checked apart.
bool InertAttribute(std::string_view name) {
  static const char* const names[] = {
      "id", "class", "title", "name", "value", "type", "href", "target", "align", "valign",
      "width", "height", "border", "cellpadding", "cellspacing", "bgcolor", "color", "face",
      "size", "alt", "src", "colspan", "rowspan", "dir", "lang", "checked", "selected",
      "disabled", "readonly", "maxlength", "cols", "rows", "pxsuid", "language", "content",
      "hspace", "vspace", "nowrap", "usemap", "ismap", "shape", "coords", "for", "method",
      "action", "start", "text", "link", "vlink", "alink", "frame", "rules", "summary",
      "abbr", "scope", "headers", "span", "clear", "noshade", "compact", "style"};
  for (const char* known : names)
    if (name == known) return true;
  return false;
}

bool SafeUrlChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
         u == '.' || u == '_' || u == '~' || u == '/' || u == '%' || u == '+' || u == ',' || u == '=' ||
         u == '@';
}

// A path the browser takes as it is written: plain characters, escaped blanks, no dot
// segments and no empty ones.
bool PlainPath(const QString& path) {
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (!SafeUrlChar(path[i])) return false;
    // Of the escapes only the blank: the browser writes some others back unescaped,
    // refuses an escaped slash, and takes bytes that need not be this system's names.
    if (path[i] == QLatin1Char('%') && path.mid(i, 3) != QLatin1String("%20")) return false;
  }
  return !path.contains(QLatin1String("/.")) && !path.contains(QLatin1String("//")) &&
         !path.startsWith(QLatin1Char('.'));
}

}  // namespace

TPagePictures::TPagePictures() {
  // The one script of the question and grade templates: it copies the question's own
  // markup into the tab on load, which adds no picture the page does not have already.
  const std::string script = LoadHtmlResource("SCRIPT.JS");
  TOutput output = Parse(script);
  std::vector<const GumboNode*> stack{output->root};
  while (!stack.empty()) {
    const GumboNode* node = stack.back();
    stack.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    if (node->v.element.tag == GUMBO_TAG_SCRIPT) {
      try {
        FTemplateScript = TextOf(node->v.element);
      } catch (const TUncertain&) {
      }
      break;
    }
    for (unsigned i = 0; i < node->v.element.children.length; ++i)
      stack.push_back(static_cast<const GumboNode*>(node->v.element.children.data[i]));
  }
}

std::optional<bool> TPagePictures::FileLoads(const QString& path) {
  const auto known = FFiles.constFind(path);
  if (known != FFiles.constEnd()) return *known;
  std::optional<bool> loads;
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::stat(name.constData(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) loads = false;
  } else if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) <= MaxPictureFileSize) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format == "png" || format == "jpeg" || format == "gif" || format == "bmp") {
      const QImage image = reader.read();
      // A picture that decodes here decodes in the browser; one that does not is
      // left to it, whose decoders forgive other faults.
      if (!image.isNull() && image.width() > 0) loads = true;
    }
  }
  FFiles.insert(path, loads);
  return loads;
}

std::optional<std::vector<TPagePicture>> TPagePictures::Pictures(const std::string& html,
                                                                const QString& pageUrl) {
  if (FTemplateScript.isEmpty() || !pageUrl.startsWith(QLatin1String("file:///"))) return std::nullopt;
  const QString pageFolder = pageUrl.left(pageUrl.lastIndexOf(QLatin1Char('/')) + 1);
  if (!PlainPath(pageFolder.mid(7))) return std::nullopt;
  static const std::regex onload(R"(tabchange\(qstn\d+, 'q\d+'\))");
  TOutput output = Parse(html);
  std::vector<TPagePicture> pictures;
  try {
    std::vector<const GumboNode*> stack{output->root};
    while (!stack.empty()) {
      const GumboNode* node = stack.back();
      stack.pop_back();
      if (node->type != GUMBO_NODE_ELEMENT) {
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
            node->type == GUMBO_NODE_COMMENT)
          continue;
        throw TUncertain();
      }
      const GumboElement& element = node->v.element;
      if (element.tag_namespace != GUMBO_NAMESPACE_HTML || !Inert(element.tag)) throw TUncertain();
      // "<image>" is read as a picture by an older rule the parsers may not share.
      if (element.tag == GUMBO_TAG_IMG && element.original_tag.length >= 6 &&
          (element.original_tag.data[4] | 0x20) == 'g')
        throw TUncertain();
      const char* src = nullptr;
      for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string_view name = attribute->name;
        const std::string_view value = attribute->value;
        if (name == "onload" && element.tag == GUMBO_TAG_BODY &&
            std::regex_match(attribute->value, onload))
          continue;
        if (!InertAttribute(name)) throw TUncertain();
        if (name == "style" && (value.find("url") != value.npos || value.find('\\') != value.npos))
          throw TUncertain();
        if (name == "type" && element.tag == GUMBO_TAG_INPUT && value != "checkbox" &&
            value != "radio" && value != "hidden" && value != "text")
          throw TUncertain();
        if (name == "src") {
          if (element.tag != GUMBO_TAG_IMG) throw TUncertain();
          src = attribute->value;
        }
      }
      if (element.tag == GUMBO_TAG_SCRIPT && TextOf(element) != FTemplateScript) throw TUncertain();
      if (element.tag == GUMBO_TAG_STYLE) {
        const QString css = TextOf(element);
        if (css.contains(QLatin1String("url")) || css.contains(QLatin1Char('@')) || css.contains(QLatin1Char('\\')))
          throw TUncertain();
      }
      if (element.tag == GUMBO_TAG_IMG) {
        if (!src || !*src) throw TUncertain();
        const QString link = QString::fromUtf8(src);
        QString source;
        if (link.startsWith(QLatin1String("file:///")) && PlainPath(link.mid(7))) source = link;
        else if (link.startsWith(QLatin1Char('/')) && PlainPath(link)) source = QStringLiteral("file://") + link;
        else if (!link.contains(QLatin1Char(':')) && PlainPath(link)) source = pageFolder + link;
        else throw TUncertain();
        const std::optional<bool> loads =
            FileLoads(QUrl::fromPercentEncoding(source.mid(7).toUtf8()));
        if (!loads) throw TUncertain();
        pictures.push_back({source, *loads});
      }
      // Children in document order: the last pushed is taken first.
      for (unsigned i = element.children.length; i-- > 0;)
        stack.push_back(static_cast<const GumboNode*>(element.children.data[i]));
    }
  } catch (const TUncertain&) {
    return std::nullopt;
  }
  return pictures;
}

}  // namespace rizuzu
