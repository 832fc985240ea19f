#pragma once
// Which pictures of a rendered page load, worked out without a browser where that gives
// the browser's own verdict. The analizer needs nothing else of a page, and loading one
// takes some 50 ms where reading it takes a fraction of one.
//
// The page is parsed as a browser parses it (HTML5, gumbo). The answer is given only
// when it is certain: the page holds no script but the templates' own, nothing that
// loads or runs on its own beyond its pictures, and every picture is a local file that
// is missing, or one that decodes as PNG, JPEG, GIF or BMP. Links into the schema
// (sch:, zip:), web addresses and anything unusual are left to the browser.

#include <optional>
#include <string>
#include <vector>

#include <QHash>
#include <QString>

namespace rizuzu {

struct TPagePicture {
  QString Source;  // the address as the browser resolves it
  bool Loads = false;
};

class TPagePictures {
public:
  TPagePictures();

  // The pictures of the page at pageUrl (a file: URL) whose text is html, in document
  // order; nothing when only a browser can tell.
  std::optional<std::vector<TPagePicture>> Pictures(const std::string& html, const QString& pageUrl);

private:
  // Whether the local file at path loads as a picture; nothing when uncertain.
  std::optional<bool> FileLoads(const QString& path);

  QString FTemplateScript;
  QHash<QString, std::optional<bool>> FFiles;
};

}  // namespace rizuzu
