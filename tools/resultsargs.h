#pragma once
// The results server named on a command line: "--database URL" and an optional
// "--password-file F", shared by the commands that read it.

#include <optional>
#include <string>

#include "resultsserver.h"

namespace pxstool {

// The server of the address, with the password of the file when one is given; throws
// a Failure naming what is wrong with either.
rizuzu::TResultsServer ResultsServerOf(const std::string& url,
                                       const std::optional<std::string>& passwordFile);

}  // namespace pxstool
