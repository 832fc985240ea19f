// Links to an item inside a schema or an archive, "sch://" or "zip://" + file path +
// "/" + item: the file is the first prefix that names a regular file. The input is
// mostly taken below a folder with a few files and folders, so that prefixes match.
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "checkimage.h"
#include "fuzz_support.h"

namespace {

const std::string& Fixture() {
  static const std::string root = [] {
    const std::string r = fuzzing::ScratchFolder() + "links";
    ::mkdir(r.c_str(), 0700);
    ::mkdir((r + "/a.sch").c_str(), 0700);  // a folder named like a schema
    ::mkdir((r + "/dir").c_str(), 0700);
    fuzzing::WriteFile(r + "/a.sch/b.sch", "not a schema");
    fuzzing::WriteFile(r + "/dir/c.zip", "not an archive");
    fuzzing::WriteFile(r + "/x", "x");
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string tail(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string rest = data[0] & 1 ? Fixture() + "/" + tail : tail;
  std::string file = "unchanged", item = "unchanged";
  if (!rizuzu::SplitLinkPath(rest, file, item)) {
    if (file != "unchanged" || item != "unchanged") fuzzing::Fail("a refused link changed its parts");
    return 0;
  }
  if (file + "/" + item != rest) fuzzing::Fail("the parts do not make the link: " + rest);
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    fuzzing::Fail("the file part is no regular file: " + file);
  // No shorter prefix names a file.
  for (std::size_t at = rest.find('/'); at < file.size(); at = rest.find('/', at + 1))
    if (::stat(rest.substr(0, at).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      fuzzing::Fail("a shorter prefix names a file: " + rest.substr(0, at));
  // The picture loader splits links the same way; the fixture's files hold no picture.
  // Only links inside the fixture are opened: a link could name any file.
  if (!(data[0] & 1) || tail.find("..") != std::string::npos) return 0;
  rizuzu::TPicture picture;
  if (rizuzu::LoadPictureLink((data[0] & 2 ? "sch://" : "zip://") + rest, &picture, nullptr))
    fuzzing::Fail("a picture from a file that holds none");
  return 0;
}
