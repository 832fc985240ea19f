/*
 * Maps format names to formats and runs imports and exports of exam items. An import reads the
 * file unless it is QTI, requiring UTF-8 within a size limit, then runs the format's reader on a
 * copy of the exam. Only when the report counts something added does the copy replace the exam's
 * contents. An export builds the whole output in memory, then writes it through
 * SaveFileAtomically. Both functions run under a TXmlMemoryCheck, and both turn bad_alloc into a
 * runtime_error with a translated message.
 */
#include "exchange.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "atomicsave.h"
#include "examcopy.h"
#include "gift.h"
#include "package.h"
#include "safefile.h"
#include "text.h"
#include "translate.h"
#include "xmlmemory.h"

namespace rizuzu::exchange {

// Matching ignores case, so "GIFT" and "gift" both select Gift. An unknown name returns false and
// leaves format unchanged.
bool FormatFromName(const std::string& name, TFormat& format) {
  if (EqualNoCase(name, "gift")) format = TFormat::Gift;
  else if (EqualNoCase(name, "aiken")) format = TFormat::Aiken;
  else if (EqualNoCase(name, "qti")) format = TFormat::Qti;
  else return false;
  return true;
}

// The name shown to users; a value outside the enum gives an empty string.
const char* FormatName(TFormat format) {
  switch (format) {
    case TFormat::Gift: return "GIFT";
    case TFormat::Aiken: return "Aiken";
    case TFormat::Qti: return "QTI 3.0";
  }
  return "";
}

void ImportFile(TFormat format, const std::string& fileName, TExam& exam, TReport& report,
                const TProgress& progress) {
  // Out of memory, a reader would skip what it could not parse and a copy would lack
  // items: the import fails as a whole instead, and the schema stays as it was.
  TXmlMemoryCheck memory;
  try {
    std::string text;
    // QTI reads its package from the file name itself, so text stays empty for it.
    if (format != TFormat::Qti) {
      std::string reason;
      if (!ReadRegularFile(fileName, MaxTextBankSize, text, &reason))
        throw std::runtime_error(Format(translate("Exchange", "Cannot read the file: %1."), {reason}));
      if (!IsUtf8(text))
        throw std::runtime_error(translate("Exchange", "The file is not UTF-8 text; save it as UTF-8 first."));
    }
    // The reader works on a copy, so a reader that fails or throws leaves exam untouched. The
    // program version is set on the copy before CopyExam fills it.
    TExam copy;
    copy.SetProgramVersion(exam.ProgramVersion());
    CopyExam(exam, copy);
    TReport result;
    switch (format) {
      case TFormat::Gift: ImportGift(text, copy, result); break;
      case TFormat::Aiken: ImportAiken(text, copy, result); break;
      case TFormat::Qti: ImportQtiPackage(fileName, copy, result, progress); break;
    }
    // Comes after the reader and before report and exam are assigned.
    memory.Check();
    report = std::move(result);
    // A file that adds nothing still gives a report, but the exam keeps its contents.
    const bool added =
        report.Questions || report.Categories || report.SimpleTests || report.Pictures;
    if (added) exam.TakeLoaded(copy);
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(translate("Exchange", "Not enough memory to import the file; nothing was imported."));
  }
}

void ExportFile(TFormat format, const TExam& exam, const std::string& fileName, TReport& report,
                const TProgress& progress, const TExportOptions& options) {
  TXmlMemoryCheck memory;
  try {
    TReport result;
    std::string bytes;
    switch (format) {
      case TFormat::Gift: bytes = ExportGift(exam, result, options); break;
      case TFormat::Qti: bytes = ExportQtiPackage(exam, result, progress, options); break;
      // Throws before anything is written, so no file is created.
      case TFormat::Aiken: throw std::runtime_error(translate("Exchange", "Aiken files are read, not written."));
    }
    memory.Check();
    SaveFileAtomically(fileName, [&](int fd) {
      std::size_t at = 0;
      // write may write less than it was asked to, so the loop goes on from offset at. A call cut
      // short by a signal (EINTR) is retried; any other error, or a result of 0, throws with the
      // system's message.
      while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
          throw std::runtime_error(Format(translate("Exchange", "write failed: %1"), {std::strerror(errno)}));
        at += static_cast<std::size_t>(n);
      }
    });
    report = std::move(result);
  } catch (const std::bad_alloc&) {
    // The message is SaveFailureText filled with the file name and the text for ENOMEM.
    throw std::runtime_error(Format(SaveFailureText(), {fileName, std::strerror(ENOMEM)}));
  }
}

}  // namespace rizuzu::exchange
