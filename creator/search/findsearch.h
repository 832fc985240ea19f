#pragma once
// The search behind the find window. Every text is matched as the candidate will read
// it: what a page's body gives back as inner text (or inner HTML) once the text is its
// inner HTML. An HTML parser works that out for the markup whose reading is certain
// (candidatetext.h), which is nearly all of a bank; the rest goes to a page in batches,
// each batch one script that writes and reads them one after another, so the page
// engine decides what that markup leaves.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

class QWebEnginePage;

namespace rizuzu {

class TExam;

enum class TFindView : int { Text = 0, HTML = 1 };

// The kind of a result; the number is the row's icon in the result list.
enum TFindKind : int { fkCategory = 2, fkQuestion = 3, fkAnswer = 4, fkHelpItem = 5 };

struct TFindScope {
  bool Categories = true;
  bool Questions = true;
  bool Answers = true;
  bool HelpItems = true;
};

// One text to match, with the item a match adds to the results.
struct TFindText {
  TFindKind Kind = fkCategory;
  void* Item = nullptr;
  QString Text;
  // A question's grade: a match adds the question only when it is not found already.
  bool Grade = false;
};

// The texts of the schema in the order the search takes them: round i holds category i,
// question i (its text, then its grade), answer i and help item i (its text; the title
// is not searched), each kind only when its scope box is checked. Lines of a text are
// joined with no separator.
std::vector<TFindText> SearchOrder(const TExam& exam, const TFindScope& scope);

// The phrase as it is compared: upper-cased by the locale's rules unless the search
// is case sensitive. An empty phrase matches nothing.
class TPhrase {
public:
  TPhrase(const QString& phrase, bool caseSensitive);
  bool Empty() const { return FPhrase.isEmpty(); }
  bool FoundIn(const QString& readBack) const;

private:
  QString FPhrase;
  bool FCaseSensitive;
};

// Writes texts into the body of a loaded page and reads them back, many per call.
class TInnerReader {
public:
  enum TStatus { Done, Stopped, NoAnswer };

  explicit TInnerReader(QWebEnginePage* page);
  ~TInnerReader();

  // Each text becomes the body's inner HTML in turn and is read back as the body's
  // inner text (view Text) or inner HTML (view HTML) into out. Waits at most timeout
  // milliseconds, handling every event meanwhile (the Stop button included); Stop
  // ends the wait at once. The body is left empty.
  TStatus ReadBack(const QStringList& texts, TFindView view, int timeout, QStringList& out);
  void Stop();

  // The script that does one batch; also what the benchmark's baseline runs.
  static QString BatchScript(const QStringList& texts, TFindView view);

private:
  struct TWait;
  QWebEnginePage* FPage;
  std::shared_ptr<TWait> FWait;
};

// One search over an ordered list of texts. Results come in search order through
// onFound; Stop (from an event handled while the search runs) ends it at an item
// boundary, with the results so far kept.
class TFindRun {
public:
  explicit TFindRun(QWebEnginePage* page);

  // pump is called after every batch (the window handles its pending events there).
  void Run(const std::vector<TFindText>& order, TFindView view, const TPhrase& phrase,
           const std::function<void(const TFindText&)>& onFound,
           const std::function<void()>& pump);
  void Stop();
  bool Stopped() const { return FStopped; }
  // Per-call time bound of the page.
  void SetTimeout(int milliseconds) { FTimeout = milliseconds; }
  // Every text read back by the page, none worked out by the parser: what the
  // parser's answers are checked against.
  void SetPageOnly(bool pageOnly) { FUsePage = pageOnly; }

private:
  // Reads back order[first, first + count); false when stopped. A batch the page
  // does not answer in time is taken apart down to single texts; a single text that
  // still gets no answer counts as not matching.
  bool ReadRange(const std::vector<TFindText>& order, std::size_t first, std::size_t count,
                 TFindView view, QStringList& out);

  // Reads all texts back through the page in batches sized to answer quickly; false
  // when stopped.
  bool ReadAll(const std::vector<TFindText>& texts, TFindView view, QStringList& out,
               const std::function<void()>& pump);

  TInnerReader FReader;
  bool FStopped = false;
  bool FUsePage = false;
  int FTimeout = 10000;
  std::size_t FBatch = 32;
};

}  // namespace rizuzu
