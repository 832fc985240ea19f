// The copy goes through the schema writer and reader, so that it holds exactly what a
// saved and reopened schema holds, and nothing of the model is copied by a second hand.
#include "examcopy.h"

#include <unistd.h>

#include <stdexcept>

#include "scope_exit.h"
#include "tempfile.h"

namespace rizuzu {

void CopyExam(const TExam& from, TExam& to) {
  // Saving stamps the model (GUID, creation time, save counter, file name, Modified);
  // all of it is put back, so the caller's model looks untouched.
  TExam& source = const_cast<TExam&>(from);
  const std::string guid = from.Guid(), created = from.Created(), fileName = from.FileName(),
                    appVersion = from.AppVersion();
  const int version = from.Version();
  const bool modified = from.Modified();
  auto restore = [&] {
    source.SetGuid(guid);
    source.SetCreated(created);
    source.SetVersion(version);
    source.SetFileName(fileName);
    source.SetModified(modified);
  };
  // The private folder only this user may enter; the file lives for this call only and
  // its content is bound to no password, as it never leaves the process's own hands.
  const std::string temp = TempFileName("sch");
  ScopeExit removeTemp([&] { ::unlink(temp.c_str()); });
  try {
    source.SaveToFile(temp, std::string());
  } catch (...) {
    restore();
    throw;
  }
  restore();
  if (!to.LoadFromFile(temp, std::string(), false))
    throw std::runtime_error("The copy of the schema could not be read back.");
  // The reader leaves the image file of an earlier content when the file has none.
  to.SetImageFile(from.ImageFile());
  to.SetGuid(guid);
  to.SetCreated(created);
  to.SetVersion(version);
  to.SetAppVersion(appVersion);
  // Counters run on past deleted items: a new item must not take the ID of one that an
  // adaptive test or help item may still name.
  to.Categories()->SetNextID(from.Categories()->NextID());
  to.Questions()->SetNextID(from.Questions()->NextID());
  to.Answers()->SetNextID(from.Answers()->NextID());
  to.SetFileName(fileName);
  to.SetModified(modified);
}

}  // namespace rizuzu
