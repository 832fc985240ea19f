#pragma once
// The in-memory form of one test schema: header, options and content, with the
// lookups, cascades and the Modified flag the programs rely on.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "collection.h"
#include "schemalimits.h"

namespace pugi {
class xml_node;
class xml_document;
}

namespace rizuzu {

using TStrings = std::vector<std::string>;
using TIntArray = std::vector<std::int32_t>;

enum class TQuestionType : std::uint8_t {
  qtSingle = 0,
  qtMulti = 1,
  qtText = 2,
  qtCaseSensitiveText = 3,
  qtPointOnPicture = 4,
};
enum class TDefineType : std::uint8_t { dtUser = 0, dtDisabled = 1, dtEnabled = 2 };

// Display names of the question kinds, in TQuestionType order.
extern const char* const QuestionTypeNames[5];

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
};
struct TPoint {
  int X = 0, Y = 0;
};

// The value of a protected field did not pass its checksum: a wrong password or damage.
class EChecksumError : public std::runtime_error {
public:
  EChecksumError() : std::runtime_error("cheksum error") {}
};
// A decoded value was not what its element must hold (not a number, out of range ...).
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TExam;
class TCategory;
class TQuestion;
class TAnswer;

// Host callbacks; the sender comes first. Unassigned ones leave their arguments alone.
using TOnTagEvent = std::function<void(TExam* Sender, const std::string& Tag, std::string& AStr)>;
using TOnAnswersOrderEvent =
    std::function<void(TExam* Sender, const TQuestion* AQuestion, TIntArray& AOrder)>;
using TOnCalculateCategoryResultEvent = std::function<void(
    TExam* Sender, const TCategory* ACategory, int& AQuestionsCount, int& ACorrectQuestionsCount)>;
using TOnNeedPasswordEvent = std::function<void(TExam* Sender, const std::string& AFileName,
                                                std::string& APass, bool& ACancel)>;
// How far a load or save has come, in percent; answering false stops a load (the model
// is then empty and the load answers false). A save is never stopped halfway.
using TOnProgressEvent = std::function<bool(int APercent)>;

// ---------------------------------------------------------------- top-level collections

// A collection owned directly by the exam.
template <class T>
class TExamCollection : public TTypedCollection<T> {
public:
  explicit TExamCollection(TExam* exam) : FExam(exam) {}
  // Items go while the collection can still name its exam: their destructors need it.
  ~TExamCollection() override { this->Clear(); }
  TExam* Exam() const override { return FExam; }
  TExam* GetOwner() const { return FExam; }
  T* Add() {
    return static_cast<T*>(this->Append(std::unique_ptr<TCollectionItem>(new T(this))));
  }

private:
  friend class TExam;  // TakeLoaded hands whole collections from one exam to another
  TExam* FExam;
};

// Collections whose items carry an ID handed out by NextID. FindByID is answered from
// an index that is rebuilt only after the membership or an ID changed.
template <class T>
class TIDCollection : public TExamCollection<T> {
public:
  using TExamCollection<T>::TExamCollection;
  int NextID() const { return FNextID; }
  void SetNextID(int value) { FNextID = value; }
  // After the largest integer the next ID wraps round to the smallest, as on reading.
  int TakeNextID() {
    const int id = FNextID;
    FNextID = static_cast<int>(static_cast<unsigned>(FNextID) + 1u);
    return id;
  }
  T* FindByID(int id) const {
    if (!FIndexValid) {
      FIndex.clear();
      for (int i = this->Count() - 1; i >= 0; --i) FIndex[this->Items(i)->ID()] = i;
      FIndexValid = true;
    }
    auto it = FIndex.find(id);
    return it == FIndex.end() ? nullptr : this->Items(it->second);
  }
  void InvalidateIndex() const { FIndexValid = false; }

protected:
  void ItemsChanged() override { InvalidateIndex(); }

private:
  int FNextID = 0;
  mutable std::unordered_map<int, int> FIndex;
  mutable bool FIndexValid = false;
};

class TCategory : public TCollectionItem {
public:
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  int Questions() const { return FQuestions; }
  void SetQuestions(int value);
  int ID() const { return FID; }
  void SetID(int value);
  // Number of questions whose CategoryID is this category's ID.
  int QuestionCount() const;
  // Moves the category's questions to "no category", then removes the category.
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit TCategory(TCollectionBase* collection);
  std::string FText;
  int FQuestions = 0;
  int FID = 0;
};
using TCategories = TIDCollection<TCategory>;

class TQuestion : public TCollectionItem {
public:
  ~TQuestion() override;
  const TStrings& Text() const { return FText; }
  void SetText(const TStrings& value);
  const TStrings& Grade() const { return FGrade; }
  void SetGrade(const TStrings& value);
  int CategoryID() const { return FCategoryID; }
  void SetCategoryID(int value);
  TQuestionType QuestionType() const { return FQuestionType; }
  void SetQuestionType(TQuestionType value);
  const std::string& DisplayID() const { return FDisplayID; }
  void SetDisplayID(const std::string& value);
  int CountCurrentAnswers() const { return FCountCurrentAnswers; }
  void SetCountCurrentAnswers(int value);
  const std::string& Value() const { return FValue; }
  void SetValue(const std::string& value);
  bool AllAnswersMustBeCorrect() const { return FAllAnswersMustBeCorrect; }
  void SetAllAnswersMustBeCorrect(bool value);
  int ID() const { return FID; }
  void SetID(int value);

  // Score of a fully correct answer (text questions: the cost of their first answer).
  int MaxScore() const;
  // Detaches the answers and the simple-test entries, then removes the question.
  void Delete();

  // Direct access for loaders and editors that change a list in place; does not set
  // Modified.
  TStrings& TextLines() { return FText; }
  TStrings& GradeLines() { return FGrade; }

private:
  template <class> friend class TExamCollection;
  explicit TQuestion(TCollectionBase* collection);
  TStrings FText, FGrade;
  int FCategoryID = -1;
  TQuestionType FQuestionType = TQuestionType::qtSingle;
  std::string FDisplayID, FValue;
  int FCountCurrentAnswers = 0;
  bool FAllAnswersMustBeCorrect = false;
  int FID = 0;
};

class TQuestions : public TIDCollection<TQuestion> {
public:
  using TIDCollection<TQuestion>::TIDCollection;
  // The questions of a category, in collection order (cached until something changes).
  const std::vector<TQuestion*>& OfCategory(int categoryID) const;
  void InvalidateCategoryIndex() const { FByCategoryValid = false; }

protected:
  void ItemsChanged() override;

private:
  mutable std::unordered_map<int, std::vector<TQuestion*>> FByCategory;
  mutable bool FByCategoryValid = false;
};

class TAnswer : public TCollectionItem {
public:
  const TStrings& Text() const { return FText; }
  void SetText(const TStrings& value);
  int QuestionID() const { return FQuestionID; }
  void SetQuestionID(int value);
  int Cost() const { return FCost; }
  void SetCost(int value);
  int ID() const { return FID; }
  void SetID(int value);
  // Line 0 of Text, or the empty text.
  std::string FirstLine() const;
  TStrings& TextLines() { return FText; }
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit TAnswer(TCollectionBase* collection);
  TStrings FText;
  int FQuestionID = 0;
  int FCost = 1;
  int FID = 0;
};

class TAnswers : public TIDCollection<TAnswer> {
public:
  using TIDCollection<TAnswer>::TIDCollection;
  // The answers of a question, in collection order (cached until something changes).
  const std::vector<TAnswer*>& OfQuestion(int questionID) const;
  void InvalidateQuestionIndex() const { FByQuestionValid = false; }

protected:
  void ItemsChanged() override;

private:
  mutable std::unordered_map<int, std::vector<TAnswer*>> FByQuestion;
  mutable bool FByQuestionValid = false;
};

// ---------------------------------------------------------------- sub-collections

// A collection owned by an item (simple test, adaptive test, help item).
template <class T, class TOwnerItem>
class TSubCollection : public TTypedCollection<T> {
public:
  explicit TSubCollection(TOwnerItem* owner) : FOwner(owner) {}
  ~TSubCollection() override { this->Clear(); }
  TOwnerItem* GetOwner() const { return FOwner; }
  TExam* Exam() const override { return FOwner->Exam(); }
  T* Add() {
    return static_cast<T*>(this->Append(std::unique_ptr<TCollectionItem>(new T(this))));
  }

private:
  TOwnerItem* FOwner;
};

// An entry that refers to a question by its ID.
class TQuestionRef : public TCollectionItem {
public:
  int QuestionID() const { return FQuestionID; }
  void SetQuestionID(int value);
  // The question FindByID finds for QuestionID, or none.
  TQuestion* Question() const;
  void Delete();

protected:
  explicit TQuestionRef(TCollectionBase* collection) : TCollectionItem(collection) {}

private:
  int FQuestionID = -1;
};

class TSimpleTest;
class TSimpleTestQuestion : public TQuestionRef {
  template <class, class> friend class TSubCollection;
  explicit TSimpleTestQuestion(TCollectionBase* c) : TQuestionRef(c) {}
};
using TSimpleTestQuestions = TSubCollection<TSimpleTestQuestion, TSimpleTest>;

class THelpItem;
class THelpItemQuestion : public TQuestionRef {
  template <class, class> friend class TSubCollection;
  explicit THelpItemQuestion(TCollectionBase* c) : TQuestionRef(c) {}
};
// Tells the help items' question index when an entry comes, goes or changes.
class THelpItemQuestions : public TSubCollection<THelpItemQuestion, THelpItem> {
public:
  using TSubCollection<THelpItemQuestion, THelpItem>::TSubCollection;

protected:
  void ItemsChanged() override;
};

class TSimpleTest : public TCollectionItem {
public:
  TSimpleTestQuestions* Questions() const { return FQuestions.get(); }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  // Index of the first entry with this question ID, or -1.
  int IndexOfQuestion(int questionID) const;
  // "4;9;2;" and its reader, which adds the entries it finds.
  std::string QuestionIDsText() const;
  void ParseQuestionIDs(const std::string& text);
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit TSimpleTest(TCollectionBase* collection);
  std::unique_ptr<TSimpleTestQuestions> FQuestions;
  std::string FText;
};

class TSimpleTests : public TExamCollection<TSimpleTest> {
public:
  using TExamCollection<TSimpleTest>::TExamCollection;
  TSimpleTest* FindBySeqNo(int seqNo) const;
};

class TAdaptiveTest;
class TAdaptiveTestQuestion : public TCollectionItem {
public:
  int QuestionID() const { return FQuestionID; }
  void SetQuestionID(int value);
  int ParentID() const { return FParentID; }
  void SetParentID(int value);
  bool Correct() const { return FCorrect; }
  void SetCorrect(bool value);
  TQuestion* Question() const;
  TAdaptiveTest* Test() const;
  // The node that follows a correct (incorrect) answer to this node, or none.
  TAdaptiveTestQuestion* CorrectChild() const;
  TAdaptiveTestQuestion* IncorrectChild() const;
  void Delete();

private:
  template <class, class> friend class TSubCollection;
  explicit TAdaptiveTestQuestion(TCollectionBase* collection) : TCollectionItem(collection) {}
  TAdaptiveTestQuestion* Child(bool correct) const;
  int FQuestionID = -1;
  int FParentID = -1;
  bool FCorrect = false;
};
using TAdaptiveTestQuestions = TSubCollection<TAdaptiveTestQuestion, TAdaptiveTest>;

class TAdaptiveTest : public TCollectionItem {
public:
  TAdaptiveTestQuestions* Questions() const { return FQuestions.get(); }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  int Time() const { return FTime; }
  void SetTime(int value);
  // The first node without a parent, or none.
  TAdaptiveTestQuestion* Root() const;
  // "5{7;3{8;9}}" and its reader; ParseTree throws EConvertError on a bad text, and
  // TreeText std::runtime_error for a tree nested deeper than ParseTree takes.
  std::string TreeText() const;
  void ParseTree(const std::string& text, int parent = -1, bool correct = true);
  void Delete();

  // Nesting deeper than this is refused by ParseTree and by TreeText.
  static constexpr int MaxTreeDepth = 512;

private:
  template <class> friend class TExamCollection;
  explicit TAdaptiveTest(TCollectionBase* collection);
  void NodeText(const TAdaptiveTestQuestion* node, int depth, std::unordered_set<int>& expanded,
                std::string& text) const;
  void ParseTreeAt(const std::string& text, int parent, bool correct, int depth);
  std::unique_ptr<TAdaptiveTestQuestions> FQuestions;
  std::string FText;
  int FTime = 0;
};

class TAdaptiveTests : public TExamCollection<TAdaptiveTest> {
public:
  using TExamCollection<TAdaptiveTest>::TExamCollection;
  TAdaptiveTest* FindBySeqNo(int seqNo) const;
};

class THelpItem : public TCollectionItem {
public:
  THelpItemQuestions* Questions() const { return FQuestions.get(); }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value);
  const TStrings& Text() const { return FText; }
  void SetText(const TStrings& value);
  TStrings& TextLines() { return FText; }
  std::string QuestionIDsText() const;
  void ParseQuestionIDs(const std::string& text);
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit THelpItem(TCollectionBase* collection);
  std::unique_ptr<THelpItemQuestions> FQuestions;
  std::string FTitle;
  TStrings FText;
};
class THelpItems : public TExamCollection<THelpItem> {
public:
  using TExamCollection<THelpItem>::TExamCollection;
  // The index below must still be there while the items go.
  ~THelpItems() override { Clear(); }
  // The help items listing a question, once per entry, in collection order (cached
  // until an item or an entry changes).
  const std::vector<THelpItem*>& OfQuestion(int questionID) const;
  void InvalidateQuestionIndex() const { FByQuestionValid = false; }

protected:
  void ItemsChanged() override { FByQuestionValid = false; }

private:
  mutable std::unordered_map<int, std::vector<THelpItem*>> FByQuestion;
  mutable bool FByQuestionValid = false;
};

class TMetaVariable : public TCollectionItem {
public:
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit TMetaVariable(TCollectionBase* collection) : TCollectionItem(collection) {}
  std::string FText;
};
using TMetaVariables = TExamCollection<TMetaVariable>;

class TBinaryData : public TCollectionItem {
public:
  // The file's bytes in the line form of EncodeFile.
  const std::string& Data() const { return FData; }
  void SetData(const std::string& value);
  void SetData(std::string&& value);
  // The item's name, normally a file name.
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  void Delete();

private:
  template <class> friend class TExamCollection;
  explicit TBinaryData(TCollectionBase* collection) : TCollectionItem(collection) {}
  std::string FData, FText;
};
using TBinariesData = TExamCollection<TBinaryData>;

// ---------------------------------------------------------------- the exam

class TExam {
public:
  // The owner is the model this one works for (TrialLoad's throw-away model names its
  // host); the caller keeps ownership of the object itself.
  explicit TExam(TExam* owner = nullptr);
  ~TExam();
  TExam(const TExam&) = delete;
  TExam& operator=(const TExam&) = delete;

  void Reset();

  // Published properties, in their published order.
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value);
  const std::string& ShortTitle() const { return FShortTitle; }
  void SetShortTitle(const std::string& value);
  const std::string& Manufacturer() const { return FManufacturer; }
  void SetManufacturer(const std::string& value);
  int Time() const { return FTime; }
  void SetTime(int value);
  int TotalScore() const { return FTotalScore; }
  void SetTotalScore(int value);
  int PassingScore() const { return FPassingScore; }
  void SetPassingScore(int value);
  const std::string& Copyright() const { return FCopyright; }
  void SetCopyright(const std::string& value);
  const TStrings& Description() const { return FDescription; }
  void SetDescription(const TStrings& value);
  // The icon file's bytes: the decoded IconData, or the built-in icon when there is
  // none or it is damaged.
  std::string GetIcon() const;
  bool ShowScoreResult() const { return FShowScoreResult; }
  void SetShowScoreResult(bool value);
  bool ShowCategoriesResult() const { return FShowCategoriesResult; }
  void SetShowCategoriesResult(bool value);
  const std::string& ImageFile() const { return FImageFile; }
  void SetImageFile(const std::string& value);
  TAnswers* Answers() const { return FAnswers.get(); }
  TCategories* Categories() const { return FCategories.get(); }
  TQuestions* Questions() const { return FQuestions.get(); }
  TSimpleTests* SimpleTests() const { return FSimpleTests.get(); }
  TAdaptiveTests* AdaptiveTests() const { return FAdaptiveTests.get(); }
  THelpItems* HelpItems() const { return FHelpItems.get(); }
  TMetaVariables* MetaVariables() const { return FMetaVariables.get(); }
  TBinariesData* BinariesData() const { return FBinariesData.get(); }
  const std::string& FontName() const { return FFontName; }
  void SetFontName(const std::string& value);
  const std::string& FontSize() const { return FFontSize; }
  void SetFontSize(const std::string& value);
  bool DefineCustomTest() const { return FDefineCustomTest; }
  void SetDefineCustomTest(bool value);
  TDefineType DefineTimer() const { return FDefineTimer; }
  void SetDefineTimer(TDefineType value);
  bool DefinePause() const { return FDefinePause; }
  void SetDefinePause(bool value);
  TDefineType DefineGrade() const { return FDefineGrade; }
  void SetDefineGrade(TDefineType value);
  TDefineType DefineRandomize() const { return FDefineRandomize; }
  void SetDefineRandomize(TDefineType value);
  const std::string& Web() const { return FWeb; }
  void SetWeb(const std::string& value);
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value);
  const TStrings& Mail() const { return FMail; }
  void SetMail(const TStrings& value);
  const TStrings& EULA() const { return FEULA; }
  void SetEULA(const TStrings& value);
  const std::string& InteractiveItemCaption() const { return FInteractiveItemCaption; }
  void SetInteractiveItemCaption(const std::string& value);

  TOnTagEvent OnTag;
  TOnAnswersOrderEvent OnAnswersOrder;
  TOnCalculateCategoryResultEvent OnCalculateCategoryResult;
  TOnNeedPasswordEvent OnNeedPassword;
  // Called from the thread that loads or saves, a few hundred times at most.
  TOnProgressEvent OnProgress;

  // Unpublished state.
  const std::string& Guid() const { return FGuid; }
  void SetGuid(const std::string& value) { FGuid = value; }
  const std::string& Created() const { return FCreated; }
  void SetCreated(const std::string& value) { FCreated = value; }
  int Version() const { return FVersion; }
  void SetVersion(int value) { FVersion = value; }
  const std::string& AppVersion() const { return FAppVersion; }
  void SetAppVersion(const std::string& value) { FAppVersion = value; }
  const std::string& ProgramVersion() const { return FProgramVersion; }
  void SetProgramVersion(const std::string& value) { FProgramVersion = value; }
  const std::string& IconData() const { return FIconData; }
  void SetIconData(const std::string& value) { FIconData = value; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& value) { FFileName = value; }
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  TExam* Owner() const { return FOwner; }

  // Icon file handling. SetIconFile throws std::runtime_error for an unreadable file.
  void SetIconFile(const std::string& fileName);
  bool SaveIconToFile(const std::string& fileName) const;

  static std::string NewGuid();
  static bool ParseArea(const std::string& text, TRect& rect);
  static bool ParsePoint(const std::string& text, TPoint& point);

  // ------------------------------------------------------------ the file
  bool LoadFromFile(const std::string& fileName, const std::string& password, bool askPassword);
  // Throws on any failure; the file on disk is replaced only by a complete new one
  // (SaveFileAtomically: through symbolic links, never over a file the process may not
  // write), and nothing above the limits of schemalimits.h is written.
  void SaveToFile(const std::string& fileName, const std::string& password);
  bool TrialLoad(const std::string& fileName);
  // The bytes SaveToFile would write, made without changing the model: GUID, date and
  // version as they stand (a model without a GUID is written under a new one). Throws
  // like SaveToFile. With LoadFromString, the way to a model's deep copy (examcopy.h).
  std::string SaveToString(const std::string& password) const;
  // Whether the last LoadFromFile, LoadFromString, LoadHeader or LoadBinaries of this
  // thread that answered false did so because memory ran out, not for the file.
  static bool LastLoadOutOfMemory();
  // LoadFromFile on bytes in memory; the model then names fileName as its file.
  bool LoadFromString(std::string bytes, const std::string& fileName,
                      const std::string& password, bool askPassword);
  // Takes over everything a load reads (header, options, collections, file name,
  // Modified) from source, which is left with this model's former content; handlers,
  // owner and program settings stay. One load can so become another model's content.
  void TakeLoaded(TExam& source);
  bool LoadHeader(const std::string& fileName);
  bool LoadBinaries(const std::string& fileName);
  // How many binary items LoadBinaries would give, found from the file's tags without
  // decoding the files' bytes: an item whose name fails its check, or that lacks a
  // name or bytes, ends the list as it would there. -1 for an unreadable file or header.
  static int CountBinaries(const std::string& fileName);

  // ------------------------------------------------------------ field protection
  static std::string EncodeField(const std::string& value, const std::string& key);
  static std::string DecodeField(const std::string& text, const std::string& key);
  // DecodeField into out, for readers that hold the text in place.
  static void DecodeFieldTo(std::string_view text, const std::string& key, std::string& out);
  static std::string EncodeInteger(std::int32_t value, const std::string& key);
  static std::int32_t DecodeInteger(const std::string& text, const std::string& key);
  static std::string EncodeBoolean(bool value, const std::string& key);
  static bool DecodeBoolean(const std::string& text, const std::string& key);
  static std::string EncodeStrings(const TStrings& lines, const std::string& key);
  static TStrings DecodeStrings(const std::string& text, const std::string& key);
  static std::string XorWithKey(const std::string& bytes, const std::string& key);
  static std::uint16_t FieldChecksum(const std::string& bytes);
  static std::string HeaderKey(const std::string& guid);
  static std::string BodyKey(const std::string& guid, const std::string& password);

  // Embedded file bytes in 45-byte groups, one base64 line each, every line ending in
  // CR LF. EncodeFile throws std::runtime_error for an unreadable file, anything but a
  // regular file, and one larger than maxSize.
  static std::string EncodeFile(const std::string& fileName,
                                std::uint64_t maxSize = MaxEmbeddedFileSize);
  static std::string EncodeStream(const std::string& bytes);
  static std::string DecodeToStream(const std::string& text);

  // ------------------------------------------------------------ rendering
  // Pages made from the built-in templates by tag substitution (exam_render.cpp).
  // The renderers write to target, or to a new private temporary file when target is
  // empty, and return the name of the file written.
  std::string ReplaceTags(const std::string& text);
  void ReplaceTagsInList(TStrings& lines);
  std::string GetTagValue(int index);
  std::string RenderTemplate(const std::string& resourceName, const std::string& target);
  std::string RenderQuestion(TQuestion* question, const std::string& target);
  std::string RenderGrade(TQuestion* question, const std::string& target);
  std::string RenderCustom(const TStrings& lines, const std::string& target);
  std::string RenderEULA(const std::string& target);
  std::string RenderCategoriesPage(const std::string& target);
  std::string RenderScore(const std::string& target);

  // ------------------------------------------------------------ rendering context
  // Set and cleared around each page the renderer makes.
  TQuestion* CurrentQuestion = nullptr;
  TAnswer* CurrentAnswer = nullptr;
  TCategory* CurrentCategory = nullptr;
  THelpItem* CurrentHelpItem = nullptr;
  int AnswerChar = 0;
  int CategoryQuestionsCount = 0;
  int CategoryCorrectCount = 0;
  const TStrings* CustomLines = nullptr;

private:
  // Rendering helpers (exam_render.cpp, render_values.cpp).
  void ReplaceTagsInLine(std::string& line);
  void ReplaceAnswerReferences(std::string& line);
  std::string TagValue(int index);
  std::string HostTagValue(int index);
  std::string RenderAnswers();
  std::string RenderCategories();
  std::string RenderScoreCategories();
  std::string RenderHelpItems();
  // Tags whose value is being computed; a value never expands its own tag again.
  std::uint64_t FExpandingTags = 0;
  // What substitution may still insert into the page being made (exam_render.cpp).
  std::size_t FInsertBudget = 0;
  void StartPage();

  void CheckSizes(const std::string& fileName) const;
  void CheckRequired(const std::string& fileName) const;
  // Answers about how many bytes the document makes.
  std::size_t WriteDocument(pugi::xml_document& doc, const std::string& fileName,
                     const std::string& password, const std::string& guid,
                     const std::string& created, const TStrings& trees) const;
  void ReadHeader(const pugi::xml_node& exam);
  bool ReadBinaries(const pugi::xml_node& exam);
  // mayRetry: the caller reads the same document again after a checksum error.
  void ReadBody(const pugi::xml_node& exam, const std::string& password, bool mayRetry);
  bool LoadParsed(const pugi::xml_node& exam, const std::string& fileName,
                  const std::string& password, bool askPassword);
  // Reports progress; throws ELoadStopped when the handler answers false.
  void ReportProgress(int percent) const;

  TExam* FOwner;
  std::string FTitle, FShortTitle, FManufacturer, FCopyright;
  int FTime = 0, FTotalScore = 0, FPassingScore = 0;
  TStrings FDescription, FMail, FEULA;
  bool FShowScoreResult = false, FShowCategoriesResult = false;
  std::string FImageFile;
  std::unique_ptr<TAnswers> FAnswers;
  std::unique_ptr<TCategories> FCategories;
  std::unique_ptr<TQuestions> FQuestions;
  std::unique_ptr<TSimpleTests> FSimpleTests;
  std::unique_ptr<TAdaptiveTests> FAdaptiveTests;
  std::unique_ptr<THelpItems> FHelpItems;
  std::unique_ptr<TMetaVariables> FMetaVariables;
  std::unique_ptr<TBinariesData> FBinariesData;
  std::string FFontName = "Tahoma", FFontSize = "10pt";
  bool FDefineCustomTest = false, FDefinePause = false;
  TDefineType FDefineTimer = TDefineType::dtUser, FDefineGrade = TDefineType::dtUser,
              FDefineRandomize = TDefineType::dtUser;
  std::string FWeb, FEmail;
  std::string FInteractiveItemCaption = "Start Interactive Item";
  std::string FGuid, FCreated, FAppVersion, FProgramVersion, FIconData, FFileName;
  int FVersion = 0;
  bool FModified = false;
};

}  // namespace rizuzu
