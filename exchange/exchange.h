#pragma once
// The exchange formats as whole files: what the plug-in and pxstool run. An import reads
// the file within its limits, works on a copy of the schema and puts the copy in place
// only when it has finished, so a failure leaves the schema exactly as it was.

#include <cstdint>
#include <string>

#include "exam.h"
#include "qti.h"
#include "report.h"

namespace rizuzu::exchange {

enum class TFormat { Gift, Aiken, Qti };

// "gift", "aiken" or "qti" (any case).
bool FormatFromName(const std::string& name, TFormat& format);
const char* FormatName(TFormat format);

// The largest GIFT or Aiken file read: far above any item bank, well below memory.
inline constexpr std::uint64_t MaxTextBankSize = std::uint64_t(256) << 20;

// Imports the file into exam. Throws std::runtime_error with a message for the user when
// the file cannot be read or is refused (the message does not repeat the file's name);
// exam is then unchanged. When the import adds
// nothing, exam is unchanged as well.
void ImportFile(TFormat format, const std::string& fileName, TExam& exam, TReport& report,
                const TProgress& progress = {});

// Writes exam to fileName in the format (not Aiken); the file is replaced only by a
// complete new one. Throws std::runtime_error on failure.
void ExportFile(TFormat format, const TExam& exam, const std::string& fileName, TReport& report,
                const TProgress& progress = {}, const TExportOptions& options = {});

}  // namespace rizuzu::exchange
