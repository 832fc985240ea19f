#include "schemaproperties.h"

#include <unistd.h>

#include <cstdint>
#include <string_view>

#include "exam.h"
#include "safefile.h"
#include "schemalimits.h"
#include "shelltext.h"

// lupdate reads the texts from this marker; the library has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace rizuzu {

namespace {

// A header holds the texts and at most a 4 MB icon in base64; 8 MB of the file always
// reach its end. A larger file whose first 8 MB hold no header end is no schema, and
// is not read whole (the file manager asks for every file it shows).
constexpr std::uint64_t kHeaderWindow = std::uint64_t(8) << 20;

bool HeaderEndsEarly(const std::string& fileName) {
  std::uint64_t size = 0;
  const int fd = OpenRegularFile(fileName, MaxSchemaFileSize, nullptr, &size);
  if (fd < 0) return false;
  if (size <= kHeaderWindow) {
    ::close(fd);
    return true;
  }
  std::string head(static_cast<std::size_t>(kHeaderWindow), '\0');
  std::size_t have = 0;
  while (have < head.size()) {
    const ssize_t got = ::read(fd, head.data() + have, head.size() - have);
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return std::string_view(head.data(), have).find("</header>") != std::string_view::npos;
}

// The first 64 characters (not bytes: a cut inside a UTF-8 sequence would leave a
// broken character) and "..." when the text is longer.
std::string Cut64(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (characters == 64) return text.substr(0, at) + "...";
    ++characters;
  }
  return text;
}

}  // namespace

const char* SchemaPropertyLabel(int index) {
  static const char* const labels[SchemaPropertyCount] = {
      QT_TRANSLATE_NOOP("SchemaProperties", "Manufacturer:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Title:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Copyright:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Web:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Created:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Version:"),
      QT_TRANSLATE_NOOP("SchemaProperties", "Description:")};
  return index >= 0 && index < SchemaPropertyCount ? ShellText(labels[index]) : "";
}

std::string SchemaInfoTip(const TExam& exam) {
  const std::string values[] = {Cut64(exam.Manufacturer()), Cut64(exam.Title()), exam.Created(),
                                std::to_string(exam.Version())};
  const std::string_view pattern = ShellText(
      QT_TRANSLATE_NOOP("SchemaProperties", "Autor: %1\nTitle: %2\nVersion: %3/%4"));
  // One pass, so a "%2" inside a title stays as it is.
  std::string tip;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '4') {
      tip += values[pattern[i + 1] - '1'];
      ++i;
    } else {
      tip += pattern[i];
    }
  }
  return tip;
}

bool LoadSchemaHeader(const std::string& fileName, TExam& exam) {
  if (HeaderEndsEarly(fileName)) return exam.LoadHeader(fileName);
  exam.Reset();
  return false;
}

bool ReadSchemaProperties(const std::string& fileName, TSchemaProperties& properties) {
  TExam exam;
  if (!LoadSchemaHeader(fileName, exam)) return false;
  std::string description;
  for (std::size_t i = 0; i < exam.Description().size(); ++i) {
    if (i > 0) description += '\n';
    description += exam.Description()[i];
  }
  properties.Values = {exam.Manufacturer(), exam.Title(), exam.Copyright(), exam.Web(),
                       exam.Created(), std::to_string(exam.Version()), description};
  properties.InfoTip = SchemaInfoTip(exam);
  return true;
}

}  // namespace rizuzu
