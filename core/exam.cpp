// The model: items, collections, lookups, cascades and the Modified rules.
#include "exam.h"
#include "translate.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <type_traits>

#include "base64.h"
#include "embedded.h"
#include "integer.h"
#include "rizuzu_version.h"

namespace rizuzu {

// English; translate("QuestionType", name) where a user reads one.
const char* const QuestionTypeNames[5] = {
    QT_TRANSLATE_NOOP("QuestionType", "Single-answer"),
    QT_TRANSLATE_NOOP("QuestionType", "Multi-answers"), QT_TRANSLATE_NOOP("QuestionType", "Text"),
    QT_TRANSLATE_NOOP("QuestionType", "Case-sensitive text"),
    QT_TRANSLATE_NOOP("QuestionType", "Point on pictute")};

namespace {

// Setters store and mark the exam modified only when the value really changes.
template <class T>
bool StoreIfDifferent(T& field, const T& value) {
  // T needs == and assignment; the bool result lets callers skip Changed(), index invalidation or
  // FModified when nothing changed.
  if (field == value) return false;
  field = value;
  return true;
}

// These casts are unchecked: they hold only because answers and questions are created by, and stay
// in, a TAnswers or TQuestions collection.
TAnswers* AnswersOf(TCollectionBase* c) { return static_cast<TAnswers*>(c); }
TQuestions* QuestionsOf(TCollectionBase* c) { return static_cast<TQuestions*>(c); }

}  // namespace

// Defines Class::SetName: the field is stored through StoreIfDifferent, and Changed() then marks
// the owning exam modified, so an equal value leaves Modified untouched.
#define RIZUZU_ITEM_SETTER(Class, Name, Type, Field) \
  void Class::Set##Name(Type value) {                \
    if (StoreIfDifferent(Field, value)) Changed();   \
  }
// Unlike the item setter, list setters assign and call Changed() without comparing, so setting an
// equal list still marks the exam modified.
#define RIZUZU_LIST_SETTER(Class, Name, Field) \
  void Class::Set##Name(const TStrings& value) { \
    Field = value;                               \
    Changed();                                   \
  }

// ---------------------------------------------------------------- categories

TCategory::TCategory(TCollectionBase* collection) : TCollectionItem(collection) {
  // The ID is taken from the collection's counter at construction, so the collection passed must
  // really be a TCategories.
  FID = static_cast<TCategories*>(collection)->TakeNextID();
}
RIZUZU_ITEM_SETTER(TCategory, Text, const std::string&, FText)
RIZUZU_ITEM_SETTER(TCategory, Questions, int, FQuestions)

void TCategory::SetID(int value) {
  // SetID marks nothing modified; it only tells the collection to drop its ID index, which would
  // otherwise still answer for the old ID.
  if (FID == value) return;
  FID = value;
  static_cast<TCategories*>(Collection())->InvalidateIndex();
}

// Counts through the cached per-category lists of OfCategory, so counting every category costs one
// rebuild rather than a pass over the questions for each; Exam() is dereferenced, so the category
// must belong to an exam.
int TCategory::QuestionCount() const {
  return static_cast<int>(Exam()->Questions()->OfCategory(FID).size());
}

// Questions of this category move to category -1 before the category goes, so none keeps an ID
// that names nothing; each move drops the per-category lists and marks the exam modified, and the
// loop stays valid because only values change, not membership.
void TCategory::Delete() {
  TQuestions* questions = Exam()->Questions();
  for (TQuestion* q : *questions)
    if (q->CategoryID() == FID) q->SetCategoryID(-1);
  Collection()->Delete(Index());
}

// ---------------------------------------------------------------- questions

TQuestion::TQuestion(TCollectionBase* collection) : TCollectionItem(collection) {
  FID = QuestionsOf(collection)->TakeNextID();
}

TQuestion::~TQuestion() {
  // A destroyed question takes its first entry out of every simple test.
  TExam* exam = Exam();
  // Returns at once for a question outside an exam, or while ~TExam runs after it has dropped the
  // simple tests; during Reset the tests are a fresh empty collection, so the loop finds nothing.
  if (!exam || !exam->SimpleTests()) return;
  for (TSimpleTest* test : *exam->SimpleTests()) {
    // Deleting the entry through its collection renumbers the later entries and marks the exam
    // modified.
    int index = test->IndexOfQuestion(FID);
    if (index >= 0) test->Questions()->Delete(index);
  }
}

RIZUZU_LIST_SETTER(TQuestion, Text, FText)
RIZUZU_LIST_SETTER(TQuestion, Grade, FGrade)
RIZUZU_ITEM_SETTER(TQuestion, QuestionType, TQuestionType, FQuestionType)
RIZUZU_ITEM_SETTER(TQuestion, DisplayID, const std::string&, FDisplayID)
RIZUZU_ITEM_SETTER(TQuestion, CountCurrentAnswers, int, FCountCurrentAnswers)
RIZUZU_ITEM_SETTER(TQuestion, Value, const std::string&, FValue)
RIZUZU_ITEM_SETTER(TQuestion, AllAnswersMustBeCorrect, bool, FAllAnswersMustBeCorrect)

void TQuestion::SetCategoryID(int value) {
  // The per-category lists are dropped before Changed(), so the next OfCategory rebuilds them;
  // otherwise the question would still be listed under its old category.
  if (!StoreIfDifferent(FCategoryID, value)) return;
  QuestionsOf(Collection())->InvalidateCategoryIndex();
  Changed();
}

// As in TCategory::SetID, Modified is not set; only the ID index of TQuestions is dropped.
void TQuestion::SetID(int value) {
  if (FID == value) return;
  FID = value;
  QuestionsOf(Collection())->InvalidateIndex();
}

int TQuestion::MaxScore() const {
  // Summed in 64 bits and brought back into range as the grades are, so that a fully
  // correct answer always grades exactly the maximum, also when the costs are large.
  std::int64_t score = 0;
  // Answers come in collection order from OfQuestion, and for the two text types only the first
  // answer's cost counts. Example: costs 5 and 3 give 8 for a single-answer question but 5 for a
  // text question.
  for (const TAnswer* a : Exam()->Answers()->OfQuestion(FID)) {
    score += a->Cost();
    if (FQuestionType == TQuestionType::qtText ||
        FQuestionType == TQuestionType::qtCaseSensitiveText)
      break;
  }
  return ClampToInt(score);
}

void TQuestion::Delete() {
  TExam* exam = Exam();
  // Answers are detached (question -1) rather than deleted; each change drops the by-question
  // lists of TAnswers and marks the exam modified.
  for (TAnswer* a : *exam->Answers())
    if (a->QuestionID() == FID) a->SetQuestionID(-1);
  for (TSimpleTest* test : *exam->SimpleTests()) {
    TSimpleTestQuestions* entries = test->Questions();
    // The destructor removes one entry per test, so here every entry naming this question goes:
    // the scan restarts after each removal, because Delete shifts the later entries down, and ends
    // when a full pass finds none.
    for (bool found = true; found;) {
      found = false;
      for (int i = 0; i < entries->Count(); ++i)
        if (entries->Items(i)->Question() == this) {
          entries->Delete(i);
          found = true;
          break;
        }
    }
  }
  // The question is removed last, after its answers and entries are detached; its destructor then
  // finds no entries left in the simple tests.
  Collection()->Delete(Index());
}

// Called on Append, Clear and Delete: besides the base class's ID index, the per-category lists
// are dropped because membership changed.
void TQuestions::ItemsChanged() {
  TIDCollection<TQuestion>::ItemsChanged();
  FByCategoryValid = false;
}

// Rebuilt lazily in one pass into a map from category ID to questions in collection order, e.g.
// categories 2, -1, 2 give {2: [q0, q2], -1: [q1]}. The returned reference points into the cache
// and holds only until a later call rebuilds it; an unknown ID gets a shared empty vector.
const std::vector<TQuestion*>& TQuestions::OfCategory(int categoryID) const {
  if (!FByCategoryValid) {
    FByCategory.clear();
    for (TQuestion* q : *this) FByCategory[q->CategoryID()].push_back(q);
    FByCategoryValid = true;
  }
  static const std::vector<TQuestion*> none;
  auto it = FByCategory.find(categoryID);
  return it == FByCategory.end() ? none : it->second;
}

// ---------------------------------------------------------------- answers

TAnswer::TAnswer(TCollectionBase* collection) : TCollectionItem(collection) {
  FID = AnswersOf(collection)->TakeNextID();
}
RIZUZU_LIST_SETTER(TAnswer, Text, FText)
RIZUZU_ITEM_SETTER(TAnswer, Cost, int, FCost)

void TAnswer::SetQuestionID(int value) {
  // Same order as TQuestion::SetCategoryID: the by-question lists are dropped before Changed(), so
  // OfQuestion and MaxScore see the new owner.
  if (!StoreIfDifferent(FQuestionID, value)) return;
  AnswersOf(Collection())->InvalidateQuestionIndex();
  Changed();
}

void TAnswer::SetID(int value) {
  if (FID == value) return;
  FID = value;
  AnswersOf(Collection())->InvalidateIndex();
}

// An answer with no text lines gives an empty string instead of calling front() on an empty list.
std::string TAnswer::FirstLine() const { return FText.empty() ? std::string() : FText.front(); }
void TAnswer::Delete() { Collection()->Delete(Index()); }

// Membership changes drop the by-question lists as well as the base class's ID index.
void TAnswers::ItemsChanged() {
  TIDCollection<TAnswer>::ItemsChanged();
  FByQuestionValid = false;
}

// Same scheme as OfCategory, keyed by QuestionID: detached answers gather under -1, and MaxScore
// relies on the collection order kept here to find a text question's first answer.
const std::vector<TAnswer*>& TAnswers::OfQuestion(int questionID) const {
  if (!FByQuestionValid) {
    FByQuestion.clear();
    for (TAnswer* a : *this) FByQuestion[a->QuestionID()].push_back(a);
    FByQuestionValid = true;
  }
  static const std::vector<TAnswer*> none;
  auto it = FByQuestion.find(questionID);
  return it == FByQuestion.end() ? none : it->second;
}

// ---------------------------------------------------------------- entries

void TQuestionRef::SetQuestionID(int value) {
  // ValuesChanged reaches the owning collection's ItemsChanged; for help item entries this drops
  // the question index of THelpItems, which was built from the old ID.
  if (!StoreIfDifferent(FQuestionID, value)) return;
  ValuesChanged();
  Changed();
}
TQuestion* TQuestionRef::Question() const { return Exam()->Questions()->FindByID(FQuestionID); }
void TQuestionRef::Delete() { Collection()->Delete(Index()); }

namespace {

// Each ID is followed by ';', so no entries give an empty string and IDs 3 and 7 give "3;7;",
// which ParseIDs reads back exactly.
std::string IDsText(auto begin, auto end) {
  std::string text;
  for (auto it = begin; it != end; ++it) {
    text += std::to_string((*it)->QuestionID());
    text += ';';
  }
  return text;
}

// The parts before each ";" that read as integers of 0 or more.
template <class TEntries>
void ParseIDs(const std::string& text, TEntries* entries) {
  // Only parts ended by ';' are read, so text after the last ';' is dropped, and parsed entries
  // are appended to those already present. Example: "3;-1;7;5" adds 3 and 7; -1 fails the id >= 0
  // test and 5 has no ';' after it.
  const std::string_view all(text);
  std::size_t start = 0;
  for (std::size_t semi; (semi = all.find(';', start)) != std::string_view::npos;
       start = semi + 1) {
    std::int32_t id = 0;
    if (ParseInt(all.substr(start, semi - start), id) && id >= 0)
      entries->Add()->SetQuestionID(id);
  }
}

}  // namespace

// Each test owns its entry collection, created with the test as owner so that entries reach the
// exam through it.
TSimpleTest::TSimpleTest(TCollectionBase* collection)
    : TCollectionItem(collection), FQuestions(std::make_unique<TSimpleTestQuestions>(this)) {}
RIZUZU_ITEM_SETTER(TSimpleTest, Text, const std::string&, FText)

int TSimpleTest::IndexOfQuestion(int questionID) const {
  // Linear in the entries: the first entry naming the question wins, and the result is -1 when
  // none does.
  for (const TSimpleTestQuestion* e : *FQuestions)
    if (e->QuestionID() == questionID) return e->Index();
  return -1;
}

std::string TSimpleTest::QuestionIDsText() const {
  return IDsText(FQuestions->begin(), FQuestions->end());
}
void TSimpleTest::ParseQuestionIDs(const std::string& text) { ParseIDs(text, FQuestions.get()); }
void TSimpleTest::Delete() { Collection()->Delete(Index()); }

// SeqNo comes from a per-collection counter that only grows, so at most one test in this
// collection matches.
TSimpleTest* TSimpleTests::FindBySeqNo(int seqNo) const {
  for (TSimpleTest* t : *this)
    if (t->SeqNo() == seqNo) return t;
  return nullptr;
}

THelpItem::THelpItem(TCollectionBase* collection)
    : TCollectionItem(collection), FQuestions(std::make_unique<THelpItemQuestions>(this)) {}
RIZUZU_ITEM_SETTER(THelpItem, Title, const std::string&, FTitle)
RIZUZU_LIST_SETTER(THelpItem, Text, FText)
std::string THelpItem::QuestionIDsText() const {
  return IDsText(FQuestions->begin(), FQuestions->end());
}
void THelpItem::ParseQuestionIDs(const std::string& text) { ParseIDs(text, FQuestions.get()); }
void THelpItem::Delete() { Collection()->Delete(Index()); }

// A change to one item's entry list drops the index of the whole THelpItems, because OfQuestion
// builds that index from every item's entries.
void THelpItemQuestions::ItemsChanged() {
  static_cast<const THelpItems*>(GetOwner()->Collection())->InvalidateQuestionIndex();
}

// Maps each question ID to the help items listing it, in collection order; an item listing the
// same question twice appears twice. The reference lasts until the next rebuild.
const std::vector<THelpItem*>& THelpItems::OfQuestion(int questionID) const {
  if (!FByQuestionValid) {
    FByQuestion.clear();
    for (THelpItem* item : *this)
      for (const THelpItemQuestion* entry : *item->Questions())
        FByQuestion[entry->QuestionID()].push_back(item);
    FByQuestionValid = true;
  }
  static const std::vector<THelpItem*> none;
  auto it = FByQuestion.find(questionID);
  return it == FByQuestion.end() ? none : it->second;
}

RIZUZU_ITEM_SETTER(TMetaVariable, Text, const std::string&, FText)
void TMetaVariable::Delete() { Collection()->Delete(Index()); }

RIZUZU_ITEM_SETTER(TBinaryData, Data, const std::string&, FData)
void TBinaryData::SetData(std::string&& value) {
  // The values are compared before the move, so an equal value is neither moved in nor reported
  // through Changed().
  if (FData == value) return;
  FData = std::move(value);
  Changed();
}
RIZUZU_ITEM_SETTER(TBinaryData, Text, const std::string&, FText)
void TBinaryData::Delete() { Collection()->Delete(Index()); }

// ---------------------------------------------------------------- adaptive tests

RIZUZU_ITEM_SETTER(TAdaptiveTestQuestion, QuestionID, int, FQuestionID)
RIZUZU_ITEM_SETTER(TAdaptiveTestQuestion, ParentID, int, FParentID)
RIZUZU_ITEM_SETTER(TAdaptiveTestQuestion, Correct, bool, FCorrect)

TQuestion* TAdaptiveTestQuestion::Question() const {
  return Exam()->Questions()->FindByID(FQuestionID);
}
TAdaptiveTest* TAdaptiveTestQuestion::Test() const {
  // The node list's owner is the adaptive test, so this cast holds for nodes created in a
  // TAdaptiveTestQuestions.
  return static_cast<TAdaptiveTestQuestions*>(Collection())->GetOwner();
}
TAdaptiveTestQuestion* TAdaptiveTestQuestion::Child(bool correct) const {
  // Children are linked by a ParentID equal to this node's QuestionID, not by position; the first
  // node in order on the requested branch wins, and the result is null when there is none.
  for (TAdaptiveTestQuestion* node : *Test()->Questions())
    if (node->ParentID() == FQuestionID && node->Correct() == correct) return node;
  return nullptr;
}
TAdaptiveTestQuestion* TAdaptiveTestQuestion::CorrectChild() const { return Child(true); }
TAdaptiveTestQuestion* TAdaptiveTestQuestion::IncorrectChild() const { return Child(false); }
void TAdaptiveTestQuestion::Delete() { Collection()->Delete(Index()); }

TAdaptiveTest::TAdaptiveTest(TCollectionBase* collection)
    : TCollectionItem(collection), FQuestions(std::make_unique<TAdaptiveTestQuestions>(this)) {}
RIZUZU_ITEM_SETTER(TAdaptiveTest, Text, const std::string&, FText)
RIZUZU_ITEM_SETTER(TAdaptiveTest, Time, int, FTime)
void TAdaptiveTest::Delete() { Collection()->Delete(Index()); }

// The first node whose ParentID is -1 starts the tree; an empty test, or one with no such node,
// gives null.
TAdaptiveTestQuestion* TAdaptiveTest::Root() const {
  for (TAdaptiveTestQuestion* node : *FQuestions)
    if (node->ParentID() == -1) return node;
  return nullptr;
}

TAdaptiveTest* TAdaptiveTests::FindBySeqNo(int seqNo) const {
  for (TAdaptiveTest* t : *this)
    if (t->SeqNo() == seqNo) return t;
  return nullptr;
}

// ---------------------------------------------------------------- the exam

TExam::TExam(TExam* owner)
    : FOwner(owner),
      FAnswers(std::make_unique<TAnswers>(this)),
      FCategories(std::make_unique<TCategories>(this)),
      FQuestions(std::make_unique<TQuestions>(this)),
      FSimpleTests(std::make_unique<TSimpleTests>(this)),
      FAdaptiveTests(std::make_unique<TAdaptiveTests>(this)),
      FHelpItems(std::make_unique<THelpItems>(this)),
      FMetaVariables(std::make_unique<TMetaVariables>(this)),
      FBinariesData(std::make_unique<TBinariesData>(this)),
      FProgramVersion(RIZUZU_FILE_VERSION) {}

TExam::~TExam() {
  // A destroyed question updates the simple tests; they go first here because nothing
  // can observe them any more, which keeps destroying a large schema linear.
  FSimpleTests.reset();
  FAnswers.reset();
  FCategories.reset();
  // By now FSimpleTests is gone, so each question's destructor stops at its SimpleTests() check
  // instead of searching every test.
  FQuestions.reset();
  FAdaptiveTests.reset();
  FHelpItems.reset();
  FMetaVariables.reset();
  FBinariesData.reset();
}

void TExam::Reset() {
  FTitle.clear();
  FShortTitle.clear();
  FManufacturer.clear();
  FTime = FTotalScore = FPassingScore = 0;
  FCopyright.clear();
  FDescription.clear();
  FShowScoreResult = FShowCategoriesResult = true;
  FAnswers->Clear();
  // Clear keeps the ID counters, so they are set back to 0 here; simple tests, adaptive tests and
  // help items are instead replaced by new collections.
  FAnswers->SetNextID(0);
  FCategories->Clear();
  FCategories->SetNextID(0);
  // The simple tests are replaced below; their entries need no updating as each
  // question goes, which keeps resetting a large schema linear.
  FSimpleTests = std::make_unique<TSimpleTests>(this);
  FQuestions->Clear();
  FQuestions->SetNextID(0);
  FAdaptiveTests = std::make_unique<TAdaptiveTests>(this);
  FHelpItems = std::make_unique<THelpItems>(this);
  FMetaVariables->Clear();
  FBinariesData->Clear();
  FDefineCustomTest = true;
  FDefineTimer = TDefineType::dtUser;
  FDefinePause = true;
  FDefineGrade = TDefineType::dtUser;
  FDefineRandomize = TDefineType::dtUser;
  FWeb.clear();
  FEmail.clear();
  FMail.clear();
  FEULA.clear();
  FInteractiveItemCaption = "Start Interactive Item";
  FGuid.clear();
  FCreated.clear();
  FVersion = 0;
  // The application version starts as the version this program writes, which the constructor took
  // from RIZUZU_FILE_VERSION.
  FAppVersion = FProgramVersion;
  FIconData.clear();
  FFileName.clear();
  // Cleared last: Clear does not touch Modified, and the fields above are assigned directly, so
  // the reset exam reads as unmodified.
  FModified = false;
}

// Swaps rather than copies: this exam gets the loaded contents, and source is left holding the old
// ones, which go when source is destroyed. Collections are swapped as whole pointers, so no item
// is copied or moved.
void TExam::TakeLoaded(TExam& source) {
  using std::swap;
  swap(FTitle, source.FTitle);
  swap(FShortTitle, source.FShortTitle);
  swap(FManufacturer, source.FManufacturer);
  swap(FCopyright, source.FCopyright);
  swap(FTime, source.FTime);
  swap(FTotalScore, source.FTotalScore);
  swap(FPassingScore, source.FPassingScore);
  swap(FDescription, source.FDescription);
  swap(FMail, source.FMail);
  swap(FEULA, source.FEULA);
  swap(FShowScoreResult, source.FShowScoreResult);
  swap(FShowCategoriesResult, source.FShowCategoriesResult);
  swap(FImageFile, source.FImageFile);
  swap(FDefineCustomTest, source.FDefineCustomTest);
  swap(FDefinePause, source.FDefinePause);
  swap(FDefineTimer, source.FDefineTimer);
  swap(FDefineGrade, source.FDefineGrade);
  swap(FDefineRandomize, source.FDefineRandomize);
  swap(FWeb, source.FWeb);
  swap(FEmail, source.FEmail);
  swap(FInteractiveItemCaption, source.FInteractiveItemCaption);
  swap(FGuid, source.FGuid);
  swap(FCreated, source.FCreated);
  swap(FAppVersion, source.FAppVersion);
  swap(FIconData, source.FIconData);
  swap(FFileName, source.FFileName);
  swap(FVersion, source.FVersion);
  swap(FModified, source.FModified);
  // Items reach their exam through their collection: each collection is told its new one.
  auto exchange = [this, &source](auto& mine, auto& theirs) {
    swap(mine, theirs);
    using TBase = TExamCollection<std::remove_reference_t<decltype(*mine->Items(0))>>;
    static_cast<TBase&>(*mine).FExam = this;
    static_cast<TBase&>(*theirs).FExam = &source;
  };
  exchange(FAnswers, source.FAnswers);
  exchange(FCategories, source.FCategories);
  exchange(FQuestions, source.FQuestions);
  exchange(FSimpleTests, source.FSimpleTests);
  exchange(FAdaptiveTests, source.FAdaptiveTests);
  exchange(FHelpItems, source.FHelpItems);
  exchange(FMetaVariables, source.FMetaVariables);
  exchange(FBinariesData, source.FBinariesData);
}

// Exam setters set FModified directly instead of going through an item's Changed(); the list form
// below marks modified without comparing.
#define RIZUZU_EXAM_SETTER(Name, Type, Field) \
  void TExam::Set##Name(Type value) {         \
    if (StoreIfDifferent(Field, value)) FModified = true; \
  }
#define RIZUZU_EXAM_LIST_SETTER(Name, Field) \
  void TExam::Set##Name(const TStrings& value) { \
    Field = value;                               \
    FModified = true;                            \
  }

RIZUZU_EXAM_SETTER(Title, const std::string&, FTitle)
RIZUZU_EXAM_SETTER(ShortTitle, const std::string&, FShortTitle)
RIZUZU_EXAM_SETTER(Manufacturer, const std::string&, FManufacturer)
RIZUZU_EXAM_SETTER(Time, int, FTime)
RIZUZU_EXAM_SETTER(TotalScore, int, FTotalScore)
RIZUZU_EXAM_SETTER(PassingScore, int, FPassingScore)
RIZUZU_EXAM_SETTER(Copyright, const std::string&, FCopyright)
RIZUZU_EXAM_LIST_SETTER(Description, FDescription)
RIZUZU_EXAM_SETTER(ShowScoreResult, bool, FShowScoreResult)
RIZUZU_EXAM_SETTER(ShowCategoriesResult, bool, FShowCategoriesResult)
RIZUZU_EXAM_SETTER(ImageFile, const std::string&, FImageFile)
RIZUZU_EXAM_SETTER(FontName, const std::string&, FFontName)
RIZUZU_EXAM_SETTER(FontSize, const std::string&, FFontSize)
RIZUZU_EXAM_SETTER(DefineCustomTest, bool, FDefineCustomTest)
RIZUZU_EXAM_SETTER(DefineTimer, TDefineType, FDefineTimer)
RIZUZU_EXAM_SETTER(DefinePause, bool, FDefinePause)
RIZUZU_EXAM_SETTER(DefineGrade, TDefineType, FDefineGrade)
RIZUZU_EXAM_SETTER(DefineRandomize, TDefineType, FDefineRandomize)
RIZUZU_EXAM_SETTER(Web, const std::string&, FWeb)
RIZUZU_EXAM_SETTER(Email, const std::string&, FEmail)
RIZUZU_EXAM_LIST_SETTER(Mail, FMail)
RIZUZU_EXAM_LIST_SETTER(EULA, FEULA)

void TExam::SetInteractiveItemCaption(const std::string& value) {
  // An empty caption is ignored, and the current one stays.
  if (value.empty()) return;
  if (StoreIfDifferent(FInteractiveItemCaption, value)) FModified = true;
}

// ---------------------------------------------------------------- icon

namespace {
// A usable icon file starts with the ICO header: reserved 0, type 1, at least one image.
bool LooksLikeIcon(const std::string& bytes) {
  // The data needs the 6-byte header and at least one 16-byte directory entry. Values are
  // little-endian, and the size must cover a directory entry for every image, so 3 images need at
  // least 54 bytes.
  if (bytes.size() < 6 + 16) return false;
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  return u16(0) == 0 && u16(2) == 1 && u16(4) > 0 && bytes.size() >= 6 + 16 * u16(4);
}
}  // namespace

// A stored icon is returned only if it decodes and passes LooksLikeIcon; otherwise the embedded
// SCHEMA.ICO is found case-insensitively, and an empty string is returned when even that is
// missing.
std::string TExam::GetIcon() const {
  if (!FIconData.empty()) {
    try {
      std::string bytes = DecodeToStream(FIconData);
      if (LooksLikeIcon(bytes)) return bytes;
    } catch (...) {
      // A damaged icon falls back to the program's own.
    }
  }
  const EmbeddedFile* icon = FindEmbedded(core_resources, "SCHEMA.ICO");
  return icon ? std::string(reinterpret_cast<const char*>(icon->data), icon->size)
              : std::string();
}

void TExam::SetIconFile(const std::string& fileName) {
  // The exam is marked modified whenever EncodeFile returns, even for an icon equal to the stored
  // one.
  FIconData = EncodeFile(fileName, MaxIconSize);
  FModified = true;
}

bool TExam::SaveIconToFile(const std::string& fileName) const {
  try {
    std::string bytes = DecodeToStream(FIconData);
    // trunc replaces any existing contents. The stream is closed before the test, so a failed
    // final flush also gives false; a decoding exception gives false as well.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
  } catch (...) {
    return false;
  }
}

std::string TExam::NewGuid() {
  // Each of four 32-bit draws from std::random_device fills four bytes, lowest byte first;
  // random_device may throw, and that is not caught here.
  std::random_device rd;
  std::uint8_t b[16];
  for (int i = 0; i < 16; i += 4) {
    std::uint32_t r = rd();
    for (int k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
  }
  // Setting the version nibble to 4 and the top two bits of byte 8 to 10 gives an RFC 4122 random
  // UUID.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // variant 1
  static const char hex[] = "0123456789ABCDEF";
  std::string s = "{";
  // The output is braced uppercase hex with dashes before bytes 4, 6, 8 and 10, giving groups of
  // 8-4-4-4-12 digits and 38 characters in all.
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 15];
  }
  s += '}';
  return s;
}

// ---------------------------------------------------------------- areas and points

namespace {
void SplitAt(const std::string& text, char sep, std::string& first, std::string& second) {
  std::size_t pos = text.find(sep);
  if (pos == std::string::npos) {
    // Without a separator both parts get the whole text, so "7" read as a point gives 7.7.
    first = second = text;
  } else {
    first = text.substr(0, pos);
    second = text.substr(pos + 1);
  }
}
}  // namespace

// Reads left.top:right.bottom, e.g. "10.20:30.40" gives Left 10, Top 20, Right 30, Bottom 40;
// through SplitAt, a lone "7" gives 7 for all four.
bool TExam::ParseArea(const std::string& text, TRect& rect) {
  std::string a, b, a1, a2, b1, b2;
  SplitAt(text, ':', a, b);
  SplitAt(a, '.', a1, a2);
  SplitAt(b, '.', b1, b2);
  TRect r;
  if (ParseInt(a1, r.Left) && ParseInt(a2, r.Top) && ParseInt(b1, r.Right) &&
      ParseInt(b2, r.Bottom)) {
    rect = r;
    return true;
  }
  // On failure rect is zeroed, whereas ParsePoint leaves point as it was.
  rect = TRect{};
  return false;
}

bool TExam::ParsePoint(const std::string& text, TPoint& point) {
  std::string x, y;
  SplitAt(text, '.', x, y);
  TPoint p;
  // Both coordinates must parse before point is written, so a failure leaves it unchanged.
  if (!ParseInt(x, p.X) || !ParseInt(y, p.Y)) return false;
  point = p;
  return true;
}

}  // namespace rizuzu
