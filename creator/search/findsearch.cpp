#include "findsearch.h"

#include <algorithm>
#include <unordered_set>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include "candidatetext.h"
#include "exam.h"

namespace rizuzu {

namespace {

QString Joined(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return QString::fromStdString(text);
}

// Batches are sized to answer in about this many milliseconds, so a Stop between two
// of them is never kept waiting noticeably and a large schema needs few round trips.
constexpr qint64 BatchTarget = 40;
constexpr int FirstBatch = 32;
constexpr int LargestBatch = 8192;
// Texts per script are also held below this many characters.
constexpr qsizetype BatchChars = 4 * 1024 * 1024;
// Texts worked out between two looks at the window's events: a few milliseconds.
constexpr std::size_t SliceSize = 2048;

}  // namespace

std::vector<TFindText> SearchOrder(const TExam& exam, const TFindScope& scope) {
  const TCategories& categories = *exam.Categories();
  const TQuestions& questions = *exam.Questions();
  const TAnswers& answers = *exam.Answers();
  const THelpItems& helpItems = *exam.HelpItems();
  const int rounds = std::max({categories.Count(), questions.Count(), answers.Count(),
                               helpItems.Count()});
  std::vector<TFindText> order;
  for (int i = 0; i < rounds; ++i) {
    if (scope.Categories && i < categories.Count()) {
      TCategory* category = categories.Items(i);
      order.push_back({fkCategory, category, QString::fromStdString(category->Text()), false});
    }
    if (scope.Questions && i < questions.Count()) {
      TQuestion* question = questions.Items(i);
      order.push_back({fkQuestion, question, Joined(question->Text()), false});
      order.push_back({fkQuestion, question, Joined(question->Grade()), true});
    }
    if (scope.Answers && i < answers.Count()) {
      TAnswer* answer = answers.Items(i);
      order.push_back({fkAnswer, answer, Joined(answer->Text()), false});
    }
    if (scope.HelpItems && i < helpItems.Count()) {
      THelpItem* help = helpItems.Items(i);
      order.push_back({fkHelpItem, help, Joined(help->Text()), false});
    }
  }
  return order;
}

// ------------------------------------------------------------------ TPhrase

TPhrase::TPhrase(const QString& phrase, bool caseSensitive)
    : FPhrase(caseSensitive ? phrase : QLocale().toUpper(phrase)), FCaseSensitive(caseSensitive) {}

bool TPhrase::FoundIn(const QString& readBack) const {
  if (FPhrase.isEmpty()) return false;
  if (FCaseSensitive) return readBack.contains(FPhrase);
  return QLocale().toUpper(readBack).contains(FPhrase);
}

// ------------------------------------------------------------------ TInnerReader

// A batch under way; shared with the script's callback, which may come after the wait
// gave up or the reader is gone.
struct TInnerReader::TWait {
  QEventLoop* Loop = nullptr;
  bool Answered = false;
  bool Stopped = false;
  QVariant Result;
};

TInnerReader::TInnerReader(QWebEnginePage* page) : FPage(page) {}

TInnerReader::~TInnerReader() { Stop(); }

QString TInnerReader::BatchScript(const QStringList& texts, TFindView view) {
  const QByteArray list = QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
  // The body is written and read once per text, exactly as a single text would be;
  // it is emptied at the end so that nothing of the last text stays in the page.
  return QStringLiteral(R"JS(
(function (texts, html) {
  var body = document.body;
  if (!body) return null;
  var out = new Array(texts.length);
  for (var i = 0; i < texts.length; ++i) {
    body.innerHTML = texts[i];
    out[i] = html ? body.innerHTML : body.innerText;
  }
  body.innerHTML = '';
  return out;
})(%1, %2)
)JS")
      .arg(QString::fromUtf8(list), view == TFindView::HTML ? QStringLiteral("true")
                                                            : QStringLiteral("false"));
}

TInnerReader::TStatus TInnerReader::ReadBack(const QStringList& texts, TFindView view,
                                             int timeout, QStringList& out) {
  out.clear();
  if (texts.isEmpty()) return Done;
  auto wait = std::make_shared<TWait>();
  FWait = wait;
  FPage->runJavaScript(BatchScript(texts, view), QWebEngineScript::ApplicationWorld,
                       [wait](const QVariant& result) {
                         wait->Result = result;
                         wait->Answered = true;
                         if (wait->Loop) wait->Loop->quit();
                       });
  if (!wait->Answered && !wait->Stopped) {
    QEventLoop loop;
    wait->Loop = &loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    // Every event, the user's too: the Stop button must be heard while the page works.
    loop.exec(QEventLoop::AllEvents);
    wait->Loop = nullptr;
  }
  if (FWait == wait) FWait.reset();
  if (wait->Stopped) return Stopped;
  if (!wait->Answered) return NoAnswer;
  const QVariantList list = wait->Result.toList();
  if (list.size() != texts.size()) return NoAnswer;
  out.reserve(list.size());
  for (const QVariant& text : list) out.append(text.toString());
  return Done;
}

void TInnerReader::Stop() {
  if (!FWait) return;
  FWait->Stopped = true;
  if (FWait->Loop) FWait->Loop->quit();
}

// ------------------------------------------------------------------ TFindRun

TFindRun::TFindRun(QWebEnginePage* page) : FReader(page) {}

void TFindRun::Stop() {
  FStopped = true;
  FReader.Stop();
}

bool TFindRun::ReadRange(const std::vector<TFindText>& order, std::size_t first,
                         std::size_t count, TFindView view, QStringList& out) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = first; i < first + count; ++i) texts.append(order[i].Text);
  switch (FReader.ReadBack(texts, view, FTimeout, out)) {
    case TInnerReader::Done: return true;
    case TInnerReader::Stopped: return false;
    case TInnerReader::NoAnswer: break;
  }
  if (FStopped) return false;
  if (count == 1) {
    out = QStringList{QString()};
    return true;
  }
  const std::size_t half = count / 2;
  QStringList second;
  if (!ReadRange(order, first, half, view, out)) return false;
  if (!ReadRange(order, first + half, count - half, view, second)) return false;
  out += second;
  return true;
}

bool TFindRun::ReadAll(const std::vector<TFindText>& texts, TFindView view, QStringList& out,
                       const std::function<void()>& pump) {
  out.clear();
  std::size_t next = 0;
  QStringList readBack;
  while (next < texts.size() && !FStopped) {
    std::size_t count = 0;
    qsizetype chars = 0;
    while (next + count < texts.size() && count < FBatch &&
           (count == 0 || chars + texts[next + count].Text.size() <= BatchChars)) {
      chars += texts[next + count].Text.size();
      ++count;
    }
    QElapsedTimer clock;
    clock.start();
    if (!ReadRange(texts, next, count, view, readBack)) return false;
    const qint64 took = clock.elapsed();
    out += readBack;
    next += count;
    if (took < BatchTarget / 2 && FBatch < LargestBatch) FBatch *= 2;
    else if (took > BatchTarget * 2 && FBatch > 1) FBatch /= 2;
    if (pump) pump();
  }
  return !FStopped;
}

void TFindRun::Run(const std::vector<TFindText>& order, TFindView view, const TPhrase& phrase,
                   const std::function<void(const TFindText&)>& onFound,
                   const std::function<void()>& pump) {
  FStopped = false;
  // An empty phrase matches nothing: the page need not see a single text.
  if (phrase.Empty()) return;
  FBatch = FirstBatch;
  std::unordered_set<const void*> questionsFound;
  // The texts are taken a slice at a time: the parser works out what it can, the page
  // reads the rest, and the results of the slice follow in search order before the
  // window handles its events (Stop among them).
  std::vector<std::optional<QString>> readBack;
  std::vector<TFindText> forPage;
  QStringList fromPage;
  for (std::size_t first = 0; first < order.size() && !FStopped; first += SliceSize) {
    const std::size_t count = std::min(SliceSize, order.size() - first);
    readBack.assign(count, std::nullopt);
    forPage.clear();
    for (std::size_t i = 0; i < count; ++i) {
      if (FUsePage) readBack[i].reset();
      else readBack[i] = CandidateText(order[first + i].Text, view);
      if (!readBack[i]) forPage.push_back(order[first + i]);
    }
    if (!forPage.empty() && !ReadAll(forPage, view, fromPage, pump)) break;
    qsizetype paged = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const TFindText& text = order[first + i];
      const QString& seen = readBack[i] ? *readBack[i] : fromPage[paged++];
      if (!phrase.FoundIn(seen)) continue;
      if (text.Kind == fkQuestion) {
        if (!questionsFound.insert(text.Item).second) continue;
      }
      onFound(text);
    }
    if (pump) pump();
  }
}

}  // namespace rizuzu
