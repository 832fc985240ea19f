#include "formselectquestions.h"

#include <algorithm>
#include <random>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "exam.h"
#include "helpcontext.h"
#include "test.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// Every element of the page's first form with the three attributes the dialog reads;
// a missing attribute arrives as null.
const char ReadRowsScript[] = R"JS(
(function (f) {
  if (!f) return [];
  return Array.prototype.map.call(f.elements, function (e) {
    return ['value' in e ? String(e.value) : e.getAttribute('value'),
            e.getAttribute('maxvalue'), e.getAttribute('categoryid')];
  });
})(document.forms[0])
)JS";

// Sets every count to its maximum (%1 true) or to 0.
const char SetAllScript[] = R"JS(
(function (f, all) {
  if (!f) return false;
  Array.prototype.forEach.call(f.elements, function (e) {
    if (!all) { e.value = '0'; return; }
    var max = e.getAttribute('maxvalue');
    if (max !== null) e.value = max;
  });
  return true;
})(document.forms[0], %1)
)JS";

struct TRow {
  QVariant Value, Max, CategoryID;
};

// The page writes plain decimal numbers; anything else is not a count.
std::optional<int> ReadInteger(const QVariant& text) {
  if (text.isNull()) return std::nullopt;
  bool ok = false;
  const int number = text.toString().trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return number;
}

// Draws count items from pool, each uniformly from those still left, in draw order.
template <class T>
std::vector<T> Draw(std::vector<T> pool, int count, std::mt19937& random) {
  std::vector<T> drawn;
  // A count beyond the pool stops when the pool runs out.
  while (count-- > 0 && !pool.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    const std::size_t r = pick(random);
    drawn.push_back(pool[r]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return drawn;
}

// The engine now and then runs a script and never hands back its result. The scripts
// here may run twice without harm, so one left unanswered for a moment is sent again,
// within the browser's usual time bound.
QVariant Ask(TWebBrowser& browser, const QString& script, bool* ran) {
  constexpr int Patience = 1000;
  QPointer<TWebBrowser> guard(&browser);
  const int timeout = browser.Timeout();
  QElapsedTimer clock;
  clock.start();
  QVariant answer;
  *ran = false;
  browser.SetTimeout(Patience);
  while (!*ran && clock.elapsed() < TWebBrowser::DefaultTimeout) {
    answer = browser.Evaluate(script, ran);
    if (!guard) {
      *ran = false;
      return QVariant();
    }
  }
  browser.SetTimeout(timeout);
  return answer;
}

// Every draw differs from the last: the seed comes from the system's random source.
std::uint32_t RandomSeed() { return std::random_device{}(); }

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TFCustomTest::TFCustomTest(TExam& exam, TTest& test, bool& timerOn, QWidget* parent)
    : QDialog(parent), FExam(exam), FTest(test), FTimerOn(timerOn) {
  FPageFileName = QString::fromStdString(FExam.RenderCategoriesPage(std::string()));
  BuildControls();
  ShowPage(1);
  // Notifications come while the engine is inside its own callbacks; the recount runs
  // blocking page calls, so it waits for the event loop.
  connect(wbCategories, &TWebBrowser::StatusTextChange, this, &TFCustomTest::Recount,
          Qt::QueuedConnection);
  connect(wbCategories, &TWebBrowser::DocumentComplete, this, &TFCustomTest::DocumentLoaded,
          Qt::QueuedConnection);
  // Enter in the only count field submits the page's form, and the page would come
  // back with its default counts: once shown, the page stays.
  connect(wbCategories, &TWebBrowser::BeforeNavigate, this, [this](const QString&, bool* cancel) {
    if (wbCategories->DocumentLoaded()) *cancel = true;
  });
  wbCategories->Navigate(FPageFileName);
}

TFCustomTest::~TFCustomTest() {
  // The browser may still read the page while it goes; it goes first.
  delete wbCategories;
  wbCategories = nullptr;
  QFile::remove(FPageFileName);
}

void TFCustomTest::BuildControls() {
  setWindowTitle(tr("Custom Test"));
  SetHelpContext(this, hcCustomTest);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Page 1: the categories page under its column header, the two bulk buttons and the
  // running total.
  FPage1 = new QWidget(this);
  auto* header = new QHBoxLayout;
  // The page's body margin on the left, its two 50-pixel columns and room for a
  // scroll bar on the right.
  header->setContentsMargins(8, 0, 24, 0);
  header->addWidget(BoldLabel(tr("Category"), FPage1), 1);
  for (const QString& caption : {tr("Items"), tr("Max")}) {
    QLabel* label = BoldLabel(caption, FPage1);
    label->setAlignment(Qt::AlignCenter);
    // At least the page's column; wider when the desktop's text needs it.
    label->setMinimumWidth(50);
    header->addWidget(label);
  }
  wbCategories = new TWebBrowser(FPage1);
  wbCategories->setObjectName(QStringLiteral("wbCategories"));
  wbCategories->setFixedSize(420, 260);
  btnSelectAll = new QPushButton(tr("&Select All"), FPage1);
  btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
  btnClearAll = new QPushButton(tr("C&lear All"), FPage1);
  btnClearAll->setObjectName(QStringLiteral("btnClearAll"));
  auto* totalLabel = new QLabel(tr("Total Items Selected:"), FPage1);
  mTotal = new QLineEdit(QStringLiteral("0"), FPage1);
  mTotal->setObjectName(QStringLiteral("mTotal"));
  totalLabel->setBuddy(mTotal);
  mTotal->setReadOnly(true);
  mTotal->setAlignment(Qt::AlignCenter);
  mTotal->setFixedWidth(60);
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(btnSelectAll);
  totalRow->addWidget(btnClearAll);
  totalRow->addStretch(1);
  totalRow->addWidget(totalLabel);
  totalRow->addWidget(mTotal);
  auto* page1 = new QVBoxLayout(FPage1);
  page1->setContentsMargins(0, 0, 0, 0);
  page1->addLayout(header);
  page1->addWidget(wbCategories);
  page1->addLayout(totalRow);

  // Page 2: the order of the questions and the clock.
  FPage2 = new QWidget(this);
  gbItem = new QGroupBox(tr(" Item Secuense "), FPage2);
  gbItem->setObjectName(QStringLiteral("gbItem"));
  rbRandom = new QRadioButton(tr("&Random"), gbItem);
  rbRandom->setObjectName(QStringLiteral("rbRandom"));
  rbGrouped = new QRadioButton(tr("&Grouped by Section"), gbItem);
  rbGrouped->setObjectName(QStringLiteral("rbGrouped"));
  rbGrouped->setChecked(true);
  auto* itemLayout = new QVBoxLayout(gbItem);
  itemLayout->addWidget(rbRandom);
  itemLayout->addWidget(rbGrouped);

  gbTimer = new QGroupBox(tr(" Timer "), FPage2);
  gbTimer->setObjectName(QStringLiteral("gbTimer"));
  rdTimerOff = new QRadioButton(tr("&Timer Off"), gbTimer);
  rdTimerOff->setObjectName(QStringLiteral("rdTimerOff"));
  rbTimerOn = new QRadioButton(tr("Timer &On"), gbTimer);
  rbTimerOn->setObjectName(QStringLiteral("rbTimerOn"));
  rbTimerOn->setChecked(true);
  auto* minutesLabel = new QLabel(tr("&Minutes Allowed:"), gbTimer);
  // One spin box is both the minutes field and its up-down.
  ebTScp = new QSpinBox(gbTimer);
  ebTScp->setObjectName(QStringLiteral("ebTScp"));
  ebTScp->setRange(1, 32767);
  ebTScp->setAlignment(Qt::AlignRight);
  minutesLabel->setBuddy(ebTScp);
  auto* minutesRow = new QHBoxLayout;
  minutesRow->addWidget(minutesLabel);
  minutesRow->addWidget(ebTScp);
  minutesRow->addStretch(1);
  auto* timerLayout = new QVBoxLayout(gbTimer);
  timerLayout->addWidget(rdTimerOff);
  timerLayout->addWidget(rbTimerOn);
  timerLayout->addLayout(minutesRow);

  auto* page2 = new QVBoxLayout(FPage2);
  page2->setContentsMargins(0, 0, 0, 0);
  page2->addWidget(gbItem);
  page2->addWidget(gbTimer);

  // The buttons sit right-aligned under whichever page shows, 4 pixels apart.
  btnPrevious = new QPushButton(tr("&Previous"), this);
  btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
  btnNext = new QPushButton(tr("&Next"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  buttons->addStretch(1);
  buttons->addWidget(btnPrevious);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  // A fixed frame that takes the size of the page on show.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(FPage1);
  layout->addWidget(FPage2);
  layout->addLayout(buttons);

  // Nothing is counted before the page has loaded.
  btnSelectAll->setEnabled(false);
  btnClearAll->setEnabled(false);
  btnNext->setEnabled(false);

  connect(btnSelectAll, &QPushButton::clicked, this, &TFCustomTest::SelectAll);
  connect(btnClearAll, &QPushButton::clicked, this, &TFCustomTest::ClearAll);
  connect(btnPrevious, &QPushButton::clicked, this, &TFCustomTest::Previous);
  connect(btnNext, &QPushButton::clicked, this, &TFCustomTest::NextOrFinish);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(rdTimerOff, &QRadioButton::toggled, this, &TFCustomTest::TimerChanged);
  connect(rbTimerOn, &QRadioButton::toggled, this, &TFCustomTest::TimerChanged);
}

void TFCustomTest::ShowPage(int page) {
  FPage = page;
  FPage1->setVisible(page == 1);
  FPage2->setVisible(page == 2);
  btnPrevious->setEnabled(page == 2);
  if (page == 1) {
    btnNext->setText(tr("&Next"));
    btnNext->setEnabled(btnClearAll->isEnabled());
  } else {
    btnNext->setText(tr("&Finish"));
    btnNext->setEnabled(true);
  }
}

// ------------------------------------------------------------------ page 1

namespace {

// The rows of the page's form, or none when the page could not be asked.
std::optional<std::vector<TRow>> ReadRows(TWebBrowser& browser) {
  bool ran = false;
  const QVariant answer = Ask(browser, QString::fromLatin1(ReadRowsScript), &ran);
  if (!ran) return std::nullopt;
  std::vector<TRow> rows;
  for (const QVariant& item : answer.toList()) {
    const QVariantList row = item.toList();
    if (row.size() != 3) break;
    rows.push_back({row[0], row[1], row[2]});
  }
  return rows;
}

}  // namespace

void TFCustomTest::Recount() {
  // The page calls below wait in a local event loop, where the next notification can
  // arrive: it is answered by one more pass once this one is done.
  if (FRecounting) {
    FRecountAgain = true;
    return;
  }
  FRecounting = true;
  QPointer<TFCustomTest> self(this);
  do {
    FRecountAgain = false;
    const std::optional<std::vector<TRow>> rows = ReadRows(*wbCategories);
    if (!self) return;
    FValues.clear();
    for (const TRow& row : rows.value_or(std::vector<TRow>())) {
      const std::optional<int> value = ReadInteger(row.Value);
      const std::optional<int> max = ReadInteger(row.Max);
      if (!value || !max) break;
      FValues.push_back({*value, *max});
    }
  } while (FRecountAgain);
  FRecounting = false;

  bool allAtMax = true, allZero = true;
  FTotal = 0;
  for (const TValue& pair : FValues) {
    allAtMax = allAtMax && pair.Value == pair.Max;
    allZero = allZero && pair.Value == 0;
    FTotal += pair.Value;
  }
  btnSelectAll->setEnabled(!allAtMax);
  btnClearAll->setEnabled(!allZero);
  if (FPage == 1) btnNext->setEnabled(!allZero);
  mTotal->setText(QString::number(FTotal));
  if (wbCategories->DocumentLoaded()) FCounted = true;
  emit Recounted();
}

void TFCustomTest::DocumentLoaded() {
  // The page itself says nothing until the candidate changes a count.
  Recount();
}

bool TFCustomTest::WaitForCategories() {
  if (FCounted) return true;
  QEventLoop loop;
  QTimer::singleShot(wbCategories->Timeout(), &loop, &QEventLoop::quit);
  connect(this, &TFCustomTest::Recounted, &loop, [this, &loop] {
    if (FCounted) loop.quit();
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return FCounted;
}

void TFCustomTest::SetAllValues(bool all) {
  bool ran = false;
  Ask(*wbCategories,
      QString::fromLatin1(SetAllScript).arg(all ? QStringLiteral("true") : QStringLiteral("false")),
      &ran);
}

void TFCustomTest::SelectAll() {
  QPointer<TFCustomTest> self(this);
  SetAllValues(true);
  if (self) Recount();
}

void TFCustomTest::ClearAll() {
  QPointer<TFCustomTest> self(this);
  SetAllValues(false);
  if (self) Recount();
}

// ------------------------------------------------------------------ page 2

void TFCustomTest::ProposeMinutes() {
  const int questions = FExam.Questions()->Count();
  if (questions <= 0) return;
  // The custom test gets the schema's time in proportion to its size.
  const long long minutes = static_cast<long long>(FExam.Time()) * FTotal / questions;
  ebTScp->setValue(static_cast<int>(std::clamp<long long>(minutes, ebTScp->minimum(),
                                                          ebTScp->maximum())));
}

void TFCustomTest::TimerChanged() {
  ebTScp->setEnabled(rbTimerOn->isChecked());
}

void TFCustomTest::Previous() {
  ShowPage(1);
}

void TFCustomTest::NextOrFinish() {
  if (FPage == 1) {
    ProposeMinutes();
    ShowPage(2);
  } else {
    Finish();
  }
}

void TFCustomTest::Finish() {
  QPointer<TFCustomTest> self(this);
  const std::optional<std::vector<TRow>> rows = ReadRows(*wbCategories);
  if (!self) return;
  if (!rows) {
    // Starting a test without the chosen counts would lose the candidate's choice.
    QMessageBox::warning(this, windowTitle(),
                         tr("The chosen counts could not be read from the page."));
    return;
  }

  std::mt19937 random(FSeed ? *FSeed : RandomSeed());
  std::vector<TQuestion*> questions;
  for (const TRow& row : *rows) {
    const std::optional<int> category = ReadInteger(row.CategoryID);
    const std::optional<int> count = ReadInteger(row.Value);
    // Read as far as the recount reads: a row without a number ends the list.
    if (!category || !count) break;
    const std::vector<TQuestion*> drawn =
        Draw(FExam.Questions()->OfCategory(*category), *count, random);
    questions.insert(questions.end(), drawn.begin(), drawn.end());
  }
  if (rbRandom->isChecked())
    questions = Draw(questions, static_cast<int>(questions.size()), random);

  FTest.StartCustomTest(questions, ebTScp->value());
  FTimerOn = rbTimerOn->isChecked();
  accept();
}

}  // namespace rizuzu
