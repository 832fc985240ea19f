// The URLs of our own schemes as a page's requests bring them: sch: and zip: split
// into a file and an item, the res: resource name, the pxsobj: picture request. Built
// with Qt Core only, since the parsing is that of QUrl.
#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <string>

#include "archproto.h"
#include "fuzz_support.h"
#include "requesturls.h"

namespace {

// A folder with a file in a subfolder, so that links can name a real file.
const std::string& Fixture() {
  static const std::string root = [] {
    const std::string r = fuzzing::ScratchFolder() + "urls";
    ::mkdir(r.c_str(), 0700);
    ::mkdir((r + "/a b").c_str(), 0700);
    fuzzing::WriteFile(r + "/a b/s.sch", "not a schema");
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArray tail(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  static const char* const kPrefixes[] = {"", "sch://", "zip:", "res://", "pxsobj:?"};
  QByteArray text = kPrefixes[(data[0] >> 1) % 5];
  if (data[0] & 0x10) text += QByteArray::fromStdString(Fixture()) + "/";
  text += tail;
  const QUrl url = data[0] & 1 ? QUrl::fromEncoded(text) : QUrl(QString::fromUtf8(text));

  rizuzu::TArchLink link;
  if (rizuzu::ParseArchUrl(url, link)) {
    struct stat st {};
    if (link.ItemName.empty() || link.FilePath.find('\0') != std::string::npos ||
        ::stat(link.FilePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      fuzzing::Fail("an sch: or zip: link without a file or an item: " + url.toString().toStdString());
  }

  if (rizuzu::ResourceNameOf(url).contains(QLatin1Char('/')))
    fuzzing::Fail("a resource name with a folder in it");

  rizuzu::TObjectRequest request;
  if (rizuzu::ParseObjectRequest(url, request)) {
    const QSize s = request.Size;
    if (request.ClassID.isEmpty() || s.width() <= 0 || s.height() <= 0 ||
        s.width() > rizuzu::ObjectPictureMaxSide || s.height() > rizuzu::ObjectPictureMaxSide)
      fuzzing::Fail("a picture request outside the bounds was taken");
  }
  return 0;
}
