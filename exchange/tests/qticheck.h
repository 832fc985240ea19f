#pragma once
// Structure checks of a QTI 3.0 content package, in place of the XSDs: what a validating
// reader would refuse first (missing files, wrong roots and namespaces, required
// attributes, references that lead nowhere).

#include <string>
#include <vector>

namespace rizuzu::exchange::test {

// Every problem found, one a line; empty for a sound package.
std::vector<std::string> CheckPackage(const std::string& fileName);

}  // namespace rizuzu::exchange::test
