#pragma once
// Merging chosen kinds of objects from another schema into the open one. Copies get
// new IDs in the target; references between them follow through old-to-new maps.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "exam.h"
#include "importprogress.h"

namespace rizuzu::impex {

// The kinds of objects, in the order of the page's tree.
enum TMergeKind : unsigned {
  mkCategories = 1u << 0,
  mkQuestions = 1u << 1,
  mkAnswers = 1u << 2,
  mkSimpleTests = 1u << 3,
  mkAdaptiveTests = 1u << 4,
  mkHelpItems = 1u << 5,
  mkMetaVariables = 1u << 6,
  mkBinaryData = 1u << 7,
  mkAll = 0xFFu,
};

// Old ID -> new ID. A value without a mapping is returned unchanged.
class TMappings {
public:
  void Add(int oldID, int newID) { FMap.emplace(oldID, newID); }
  int NewID(int oldID) const;

private:
  // emplace keeps the first mapping of an ID, as the lookup finds the first one.
  std::unordered_map<int, int> FMap;
};

// Names of binary data items made unique: "logo.gif", then "logo[1].gif", "logo[2].gif".
class TUniqueNames {
public:
  explicit TUniqueNames(const TBinariesData& existing);
  // A name no item has yet (case-sensitive); it is taken from then on.
  std::string Take(const std::string& name);

private:
  std::unordered_set<std::string> FTaken;
  // The last number tried for a name, so a hundred copies of one name cost no more
  // than a hundred tries.
  std::unordered_map<std::string, int> FLastNumber;
};

// The number of items the merge counts for its progress: those of the checked kinds,
// adaptive tests not counted.
int MergeTotal(const TExam& source, unsigned kinds);

// Copies the checked kinds from source into target in the fixed order (categories,
// questions, answers, help items, simple tests, adaptive tests, meta variables, binary
// data), all or nothing: the target takes the result only when the whole merge went
// through. Reports Status "Importing...", Maximum, Position per item, Changed and
// Finished "Import completed.". Throws std::runtime_error; target is then unchanged.
void MergeExam(TExam& target, const TExam& source, unsigned kinds, TImportProgress& progress);

}  // namespace rizuzu::impex
