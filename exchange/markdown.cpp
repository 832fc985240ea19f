/*
 * Renders Markdown as HTML with cmark's default options and drops trailing line breaks; with
 * inlineOnly a lone paragraph loses its wrapper, so "<p>a *b*</p>" becomes "a <em>b</em>".
 */
#include "markdown.h"

#include <cmark.h>

#include <cstdlib>

namespace rizuzu::exchange {

std::string MarkdownToHtml(std::string_view text, bool inlineOnly) {
  char* html = cmark_markdown_to_html(text.data(), text.size(), CMARK_OPT_DEFAULT);
  std::string out = html ? html : "";
  std::free(html);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  if (inlineOnly && out.size() >= 7 && out.compare(0, 3, "<p>") == 0 &&
      out.compare(out.size() - 4, 4, "</p>") == 0 && out.find("<p>", 3) == std::string::npos)
    out = out.substr(3, out.size() - 7);
  return out;
}

}  // namespace rizuzu::exchange
