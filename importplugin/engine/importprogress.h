#pragma once
// What a running import tells its caller: the wizard's notification codes 1 to 5 in
// the plug-in, nothing at all in pxstool.

#include <string>

namespace rizuzu::impex {

class TImportProgress {
public:
  virtual ~TImportProgress() = default;
  virtual void Status(const std::string& /*text*/) {}   // code 1
  virtual void Maximum(int /*value*/) {}                // code 2
  virtual void Position(int /*value*/) {}               // code 3
  virtual void Changed() {}                             // code 4
  virtual void Finished(const std::string& /*text*/) {} // code 5
};

}  // namespace rizuzu::impex
