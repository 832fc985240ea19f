#pragma once
// sch: links, "sch://" + schema path + "/" + item name: the first embedded file whose
// name matches without regard to case. The embedded files are protected with the
// header key only, so they are served from password-protected schemas as well.

#include "archprotocol.h"

namespace rizuzu {

class TSCHProtocol : public TArchProtocol {
  Q_OBJECT
public:
  using TArchProtocol::TArchProtocol;

protected:
  bool FetchDirect(const QUrl& url, std::string& bytes, std::string& name) override;
  TFetchResult Fetch(const std::string& filePath, const std::string& itemName,
                     std::string& bytes) override;
};

}  // namespace rizuzu
