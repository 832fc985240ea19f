// The copy goes through the schema writer and reader, in memory: they are the one
// place that knows every field, so a field added to the file is copied as well.
#include "examcopy.h"
#include "xmlmemory.h"

#include <stdexcept>
#include "translate.h"

namespace rizuzu {

void CopyExam(const TExam& from, TExam& to) {
  TExam copy;
  // The writer refuses what would not read back, so a copy that does not read is one
  // that memory did not hold; it must not pass for the whole schema.
  TXmlMemoryCheck memory;
  if (!copy.LoadFromString(from.SaveToString(std::string()), from.FileName(), std::string(),
                           false) ||
      memory.Failed() || TExam::LastLoadOutOfMemory())
    throw std::runtime_error(
        translate("SchemaFile", "The schema could not be copied in memory: not enough memory."));
  // What the writer makes up or moves on is put back as the original has it.
  copy.SetGuid(from.Guid());
  copy.SetCreated(from.Created());
  copy.SetVersion(from.Version());
  copy.SetAppVersion(from.AppVersion());
  copy.SetIconData(from.IconData());
  // IDs handed out later are those the original would hand out.
  copy.Categories()->SetNextID(from.Categories()->NextID());
  copy.Questions()->SetNextID(from.Questions()->NextID());
  copy.Answers()->SetNextID(from.Answers()->NextID());
  to.TakeLoaded(copy);
  to.SetFileName(from.FileName());
  to.SetModified(from.Modified());
}

}  // namespace rizuzu
