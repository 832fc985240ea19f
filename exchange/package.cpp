/*
 * Reads and writes ZIP packages through libzip, and parses their XML with pugixml. TPackageReader
 * opens one regular file, indexes its entries by name and hands them out by name, counting the
 * bytes each read unpacks against a per-file limit and a running total kept across the reader's
 * life. ResolvePath and FolderOf turn a reference inside a package into an archive path and refuse
 * one that would lead out of the archive. TPackageWriter collects files in memory under count and
 * size limits, and Finish builds the whole archive in memory and returns its bytes. Memory
 * shortage in libzip, zlib or pugixml becomes std::bad_alloc, not a complaint about the file.
 */
#include "package.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <memory>
#include <new>
#include <pugixml.hpp>

#include "safefile.h"
#include "translate.h"

namespace rizuzu::exchange {

namespace {

// libzip tells when it ran out of memory: that is no fault of the file, and is reported
// as what it is.
void ThrowIfNoMemory(int code) {
  if (code == ZIP_ER_MEMORY) throw std::bad_alloc();
}

// Also what libzip passes on from the system or from zlib (Z_MEM_ERROR).
void ThrowIfNoMemory(zip_error_t* error) {
  // The system code is an errno value or a zlib code according to its type; -4 is zlib's
  // out-of-memory code. Without either, libzip's own code is checked.
  const int type = zip_error_system_type(error), code = zip_error_code_system(error);
  if ((type == ZIP_ET_SYS && code == ENOMEM) || (type == ZIP_ET_ZLIB && code == -4))
    throw std::bad_alloc();
  ThrowIfNoMemory(zip_error_code_zip(error));
}

}  // namespace

TPackageReader::TPackageReader(const std::string& fileName) {
  std::string reason;
  // A FIFO or a device would block or never end; only a regular file is opened, once.
  const int fd = OpenRegularFile(fileName, MaxSchemaFileSize, &reason);
  if (fd < 0) throw EExchangeError(Format(translate("Exchange", "Cannot open the file: %1."), {reason}));
  int error = 0;
  // errno is cleared first, so a value left from earlier cannot pass for a shortage of memory.
  errno = 0;
  // ZIP_CHECKCONS has libzip check the archive's consistency more strictly. When opening fails,
  // the descriptor is closed here because no archive took it.
  FArchive = zip_fdopen(fd, ZIP_CHECKCONS, &error);
  if (!FArchive) {
    // Short of memory for the directory, libzip calls the file no archive; errno tells.
    const int err = errno;
    ::close(fd);
    ThrowIfNoMemory(err == ENOMEM ? ZIP_ER_MEMORY : error);
    throw EExchangeError(translate("Exchange", "The file is not a ZIP archive."));
  }
  const zip_int64_t count = zip_get_num_entries(FArchive, 0);
  // A negative count is libzip's error; too many entries refuse the file before any name is read.
  if (count < 0 || static_cast<std::uint64_t>(count) > MaxEntries) {
    zip_discard(FArchive);
    FArchive = nullptr;
    throw EExchangeError(Format(translate("Exchange", "The archive holds more than %1 entries."),
                                {std::to_string(MaxEntries)}));
  }
  // Each entry name maps to its index; entries whose name libzip cannot give are left out of the
  // lookup.
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(FArchive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name) FEntries.emplace(name, static_cast<std::uint64_t>(i));
  }
}

TPackageReader::~TPackageReader() {
  if (FArchive) zip_discard(FArchive);
}

// Only an exact name finds an entry. The closer calls zip_fclose on every way out, throws
// included.
std::string TPackageReader::Read(const std::string& path, std::uint64_t maxSize) {
  auto it = FEntries.find(path);
  if (it == FEntries.end())
    throw EExchangeError(Format(translate("Exchange", "The package has no file \"%1\"."), {path}));
  zip_file_t* file = zip_fopen_index(FArchive, it->second, 0);
  if (!file) {
    ThrowIfNoMemory(zip_get_error(FArchive));
    throw EExchangeError(Format(translate("Exchange", "The package's file \"%1\" cannot be read."), {path}));
  }
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
  // The sizes in the archive's directory are the archive's own claim: the bytes are
  // counted as they come, and reading stops one byte past the limit.
  std::string bytes;
  char buffer[65536];
  while (true) {
    const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      ThrowIfNoMemory(zip_file_get_error(file));
      throw EExchangeError(Format(translate("Exchange", "The package's file \"%1\" is damaged."), {path}));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The limits are checked after each chunk of up to 64 KiB: with maxSize 100, the first chunk
    // of 65536 bytes already refuses the file.
    if (bytes.size() > maxSize)
      throw EExchangeError(Format(translate("Exchange", "The package's file \"%1\" unpacks to more "
                                                        "than %2; the package is refused."),
                                  {path, SizeText(maxSize)}));
    // FRead holds what earlier reads returned, so the total covers every entry read so far plus
    // this one.
    if (FRead + bytes.size() > MaxTotalSize)
      throw EExchangeError(Format(translate("Exchange", "The package unpacks to more than %1; it is refused."),
                                  {SizeText(MaxTotalSize)}));
  }
  FRead += bytes.size();
  return bytes;
}

namespace {

// -1 for any character that is not a hexadecimal digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// "a/b/c.xml" gives "a/b/"; a name without a slash gives the empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Percent escapes are decoded first and malformed ones kept literally; then the path is normalised
// against base. Base "items/" with href "../media/a%20b.png" gives "media/a b.png".
std::string ResolvePath(const std::string& base, const std::string& href) {
  const auto refuse = [&](const std::string& why) {
    return EExchangeError(
        Format(translate("Exchange", "The package names \"%1\", %2; it is refused."), {href, why}));
  };
  std::string decoded;
  for (std::size_t i = 0; i < href.size(); ++i) {
    if (href[i] == '%' && i + 2 < href.size() && HexValue(href[i + 1]) >= 0 &&
        HexValue(href[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(href[i + 1]) * 16 + HexValue(href[i + 2]));
      i += 2;
    } else {
      decoded += href[i];
    }
  }
  if (decoded.empty()) throw refuse(translate("Exchange", "an empty path"));
  // A decoded "%00" is refused here as well.
  if (decoded.find('\0') != std::string::npos || decoded.find('\\') != std::string::npos)
    throw refuse(translate("Exchange", "a path with characters no archive path holds"));
  if (decoded[0] == '/') throw refuse(translate("Exchange", "a path outside the archive"));
  const std::size_t colon = decoded.find(':'), slash = decoded.find('/');
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
    throw refuse(translate("Exchange", "a place outside the archive"));
  std::vector<std::string> parts;
  const std::string whole = base + decoded;
  std::size_t start = 0;
  // The "<=" lets the last segment be handled. Empty and "." segments are dropped, so "a//./b"
  // becomes "a/b"; a ".." with nothing left to remove is refused, including the folders that base
  // contributes.
  while (start <= whole.size()) {
    std::size_t end = whole.find('/', start);
    if (end == std::string::npos) end = whole.size();
    const std::string part = whole.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) throw refuse(translate("Exchange", "a path outside the archive"));
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path;
  for (const std::string& p : parts) path += (path.empty() ? "" : "/") + p;
  // Paths such as "." or "a/.." come out empty.
  if (path.empty()) throw refuse(translate("Exchange", "no file"));
  return path;
}

// A syntax error is returned as false with its message when error is given and thrown otherwise. A
// document type is thrown either way, and memory shortage becomes std::bad_alloc.
bool ParseXml(pugi::xml_document& doc, const std::string& bytes, const std::string& what,
              std::string* error) {
  // A declaration is refused wherever it stands, also before a syntax error further on.
  const std::size_t doctype = bytes.find("<!DOCTYPE");
  if (doctype != std::string::npos)
    throw EExchangeError(Format(translate("Exchange", "%1 declares a document type; its entities are "
                                                      "not expanded, and the file is refused."),
                                {what}));
  const pugi::xml_parse_result result =
      doc.load_buffer(bytes.data(), bytes.size(),
                      pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata);
  if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
  if (!result) {
    const std::string message =
        Format(translate("Exchange", "%1 is not well-formed XML (%2 at byte %3)."),
               {what, result.description(), std::to_string(result.offset)});
    if (!error) throw EExchangeError(message);
    *error = message;
    return false;
  }
  for (pugi::xml_node node : doc.children())
    if (node.type() == pugi::node_doctype)
      throw EExchangeError(Format(translate("Exchange", "%1 declares a document type; its entities are "
                                                        "not expanded, and the file is refused."),
                                  {what}));
  return true;
}

TPackageWriter::TPackageWriter() = default;
TPackageWriter::~TPackageWriter() = default;

void TPackageWriter::Add(const std::string& path, std::string bytes) {
  // All limits are checked before anything is stored, so a refused file leaves the writer
  // unchanged.
  if (FFiles.size() >= MaxPackageEntries)
    throw EExchangeError(Format(translate("Exchange", "The package would hold more than %1 files, which no "
                                                      "import reads; export fewer questions at a time."),
                                {std::to_string(MaxPackageEntries)}));
  if (bytes.size() > MaxArchiveEntrySize)
    throw EExchangeError(Format(translate("Exchange", "The package's file \"%1\" would be larger than %2, "
                                                      "which no import reads."),
                                {path, SizeText(MaxArchiveEntrySize)}));
  if (FTotal + bytes.size() > MaxPackageTotalSize)
    throw EExchangeError(Format(translate("Exchange", "The package would unpack to more than %1, which no "
                                                      "import reads; export fewer questions at a time."),
                                {SizeText(MaxPackageTotalSize)}));
  FTotal += bytes.size();
  FFiles.emplace_back(path, std::move(bytes));
}

std::string TPackageWriter::Finish() {
  zip_error_t error;
  zip_error_init(&error);
  // An empty memory buffer, which ZIP_TRUNCATE then starts as a new archive.
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) {
    ThrowIfNoMemory(&error);
    throw EExchangeError(translate("Exchange", "Cannot make the package in memory."));
  }
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (!archive) {
    // The archive did not open, so the source is still this code's to free.
    zip_source_free(memory);
    ThrowIfNoMemory(&error);
    throw EExchangeError(translate("Exchange", "Cannot make the package in memory."));
  }
  // The extra reference keeps zip_close from freeing the buffer; keep gives it up at the end.
  zip_source_keep(memory);  // its bytes are read after the archive is closed
  std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(memory, zip_source_free);
  for (const auto& [path, bytes] : FFiles) {
    // The source points into bytes without copying them; FFiles keeps them alive until zip_close
    // has written them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      zip_error_t failure;
      zip_error_init(&failure);
      // The codes are copied because zip_discard frees the archive together with its error.
      zip_error_set(&failure, zip_error_code_zip(zip_get_error(archive)),
                    zip_error_code_system(zip_get_error(archive)));
      zip_discard(archive);
      ThrowIfNoMemory(&failure);
      throw EExchangeError(Format(translate("Exchange", "Cannot add \"%1\" to the package."), {path}));
    }
  }
  if (zip_close(archive) < 0) {
    zip_error_t failure;
    zip_error_init(&failure);
    zip_error_set(&failure, zip_error_code_zip(zip_get_error(archive)),
                  zip_error_code_system(zip_get_error(archive)));
    zip_discard(archive);
    ThrowIfNoMemory(&failure);
    throw EExchangeError(translate("Exchange", "Cannot finish the package."));
  }
  std::string out;
  // The finished archive is read back from the memory source into out.
  if (zip_source_open(memory) < 0) throw EExchangeError(translate("Exchange", "Cannot read the package back."));
  char buffer[65536];
  zip_int64_t n;
  while ((n = zip_source_read(memory, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(n));
  zip_source_close(memory);
  // A negative count from the read loop means the bytes could not be read back.
  if (n < 0) throw EExchangeError(translate("Exchange", "Cannot read the package back."));
  return out;
}

}  // namespace rizuzu::exchange
