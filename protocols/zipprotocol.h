#pragma once
// zip: links, "zip://" + archive path + "/" + entry name: the first entry whose name
// matches without regard to case.

#include "archprotocol.h"

namespace rizuzu {

class TZIPProtocol : public TArchProtocol {
  Q_OBJECT
public:
  using TArchProtocol::TArchProtocol;

protected:
  TFetchResult Fetch(const std::string& filePath, const std::string& itemName,
                     std::string& bytes) override;
};

}  // namespace rizuzu
