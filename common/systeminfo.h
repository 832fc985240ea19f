#pragma once
// Facts about the computer that the About box and the error report show: the system,
// the web engine our pages run in, the memory.

#include <QString>
#include <cstdint>

namespace rizuzu {

// The OS name and version with the kernel's, "Debian GNU/Linux 12 (bookworm), kernel
// 6.1.0-18-amd64"; the empty text when the system tells neither.
QString OSVersionText();

// The version of the web engine our pages run in, "6.4.2 (Chromium 102.0.5005.177)".
QString WebEngineVersionText();

// Total physical memory in bytes; 0 when it cannot be read.
std::uint64_t PhysicalMemory();

}  // namespace rizuzu
