#pragma once
// The reader of QTI 3.0 content packages, in two files: qti_import.cpp walks the package
// (manifest, files, tests) and puts items into the schema; qti_items.cpp reads one item
// into a draft. Each item is read into a draft first, so that an item left out adds
// nothing to the schema.

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "package.h"
#include "qti.h"
#include "sink.h"

namespace rizuzu::exchange::qtiread {

struct TDraftAnswer {
  TStrings Text;
  double Value = 0;
  int ID = -1;  // the package's own ID, from a package of ours
};

struct TDraft {
  TQuestionType Type = TQuestionType::qtSingle;
  TStrings Text, Grade;
  std::vector<TDraftAnswer> Answers;
  int CountCurrentAnswers = 0;
  bool AllAnswersMustBeCorrect = false;
  std::string Picture;  // archive path
  std::string Title;
};

// The question of an item in the package's own copy of the schema (packages of ours).
struct TOwnItem {
  const TQuestion* Question = nullptr;
  std::vector<TAnswer*> Answers;
};


// Numbers of attributes: a decimal (possibly with a fraction) and a whole 32-bit number.
bool Number(const char* text, double& value);
bool Integer(const char* text, int& value);
// "left,top,right,bottom" of a rectangle area.
bool ParseRect(const char* coords, TRect& rect);
// The area as answers of point-on-picture questions hold it: "L.T:R.B".
std::string AreaText(const TRect& r);
std::string Lower(std::string text);

class TImporter {
public:
  TImporter(const std::string& fileName, TExam& exam, TReport& report);
  void Run(const TProgress& progress);

private:
  void ReadOwnCopy(const std::string& path);
  void OwnSchema();
  void OwnFields();
  bool Item(const std::string& path, const TOwnItem& own, std::string& identifier);
  bool Draft(pugi::xml_node item, const std::string& folder, TDraft& draft, std::string& why);
  int Commit(const TDraft& draft, const TOwnItem& own);
  void Test(const std::string& path);
  std::string Binary(const std::string& path, const std::string& name);

  TPackageReader FPackage;
  TItemSink FSink;
  TExam& FExam;
  TReport& FReport;
  bool FKeepIDs = false;
  std::unique_ptr<TExam> FOwn;  // the package's own copy of the schema, when it has one
  std::unordered_map<int, int> FCategoryOf;            // package category ID -> schema ID
  std::unordered_map<std::string, std::string> FFiles;  // archive path -> binary item name
  std::unordered_map<std::string, int> FItemByPath, FItemByIdentifier;
  // Binary items by their name in lower case, the first of a name, once asked for.
  std::unordered_map<std::string, const TBinaryData*> FNames;
  bool FNamesKnown = false;
};

// A picture or other file becomes a binary item once; a name already taken by other bytes
// gets a number.

}  // namespace rizuzu::exchange::qtiread
