#include "formclassresults.h"

#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include "accessibility.h"
#include "attemptqti.h"
#include "exam.h"
#include "helpcontext.h"
#include "helphook.h"

namespace rizuzu {

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

QString Fixed(double value, int digits) {
  return std::isnan(value) ? QStringLiteral("-") : QLocale().toString(value, 'f', digits);
}

// A cell that sorts by its value, not its text.
QStandardItem* Cell(const QString& text, const QVariant& sortValue = {}) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setData(sortValue.isValid() ? sortValue : QVariant(text), Qt::UserRole);
  return item;
}

QTableView* NewTable(QWidget* parent, QAbstractItemModel* model, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  auto* proxy = new QSortFilterProxyModel(view);
  proxy->setSourceModel(model);
  proxy->setSortRole(Qt::UserRole);
  view->setModel(proxy);
  view->setSortingEnabled(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

QString Duration(qint64 seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TFClassResults::TFClassResults(QWidget* parent, const TExam& exam, const QString& historyPath,
                               std::function<void(int)> openQuestion)
    : TFormEx(parent), FExam(exam), FHistoryPath(historyPath),
      FOpenQuestion(std::move(openQuestion)), FAttempts(new QStandardItemModel(this)),
      FQuestions(new QStandardItemModel(this)), FOptions(new QStandardItemModel(this)) {
  setObjectName(QStringLiteral("TFClassResults"));
  setWindowTitle(QStringLiteral("Class Results [%1]").arg(QString::fromStdString(exam.Title())));
  resize(820, 560);
  SetHelpContext(this, hcClassResults);

  auto* layout = new QVBoxLayout(this);
  lbStatus = new QLabel(this);
  lbStatus->setObjectName(QStringLiteral("lbStatus"));
  lbStatus->setWordWrap(true);
  layout->addWidget(lbStatus);
  tcPages = new QTabWidget(this);
  tcPages->setObjectName(QStringLiteral("tcPages"));
  tcPages->addTab(CreateAttemptsPage(), QStringLiteral("&Attempts"));
  tcPages->addTab(CreateTestPage(), QStringLiteral("&Test"));
  tcPages->addTab(CreateQuestionsPage(), QStringLiteral("&Questions"));
  layout->addWidget(tcPages, 1);

  auto* buttons = new QHBoxLayout;
  auto* refresh = new QPushButton(QStringLiteral("&Refresh"), this);
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setDefault(true);
  buttons->addWidget(refresh);
  buttons->addStretch();
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(refresh, &QPushButton::clicked, this, &TFClassResults::Reload);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(hcClassResults); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Reload();
  tvAttempts->setFocus();
}

QWidget* TFClassResults::CreateAttemptsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  tvAttempts = NewTable(page, FAttempts, "tvAttempts");
  tvAttempts->sortByColumn(1, Qt::DescendingOrder);  // newest first
  tvAttempts->setAccessibleName(QStringLiteral("Attempts"));
  layout->addWidget(tvAttempts, 1);
  auto* row = new QHBoxLayout;
  btnDelete = new QPushButton(QStringLiteral("&Delete"), page);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  auto* csv = new QPushButton(QStringLiteral("Export attempts (CS&V)..."), page);
  auto* qti = new QPushButton(QStringLiteral("Export results (QT&I)..."), page);
  row->addWidget(btnDelete);
  row->addStretch();
  row->addWidget(csv);
  row->addWidget(qti);
  layout->addLayout(row);
  connect(btnDelete, &QPushButton::clicked, this, &TFClassResults::DeleteSelected);
  connect(csv, &QPushButton::clicked, this, &TFClassResults::ExportAttempts);
  connect(qti, &QPushButton::clicked, this, &TFClassResults::ExportQti);
  return page;
}

QWidget* TFClassResults::CreateTestPage() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  lbFigures = new QLabel(page);
  lbFigures->setObjectName(QStringLiteral("lbFigures"));
  lbFigures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lbFigures->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(lbFigures);
  FChartView = new QChartView(page);
  FChartView->setObjectName(QStringLiteral("chScores"));
  FChartView->setAccessibleName(QStringLiteral("Histogram of scores"));
  FChartView->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(FChartView, 1);
  return page;
}

QWidget* TFClassResults::CreateQuestionsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  tvQuestions = NewTable(page, FQuestions, "tvQuestions");
  tvQuestions->sortByColumn(0, Qt::AscendingOrder);
  tvQuestions->setAccessibleName(QStringLiteral("Questions"));
  layout->addWidget(tvQuestions, 3);
  auto* detail = new QLabel(QStringLiteral("Answers of the selected question:"), page);
  layout->addWidget(detail);
  tvOptions = NewTable(page, FOptions, "tvOptions");
  tvOptions->setAccessibleName(QStringLiteral("Answers of the selected question"));
  layout->addWidget(tvOptions, 1);
  auto* row = new QHBoxLayout;
  auto* open = new QPushButton(QStringLiteral("&Edit question..."), page);
  auto* csv = new QPushButton(QStringLiteral("Export q&uestions (CSV)..."), page);
  row->addWidget(open);
  row->addStretch();
  row->addWidget(csv);
  layout->addLayout(row);
  connect(tvQuestions, &QTableView::activated, this, &TFClassResults::OpenSelectedQuestion);
  connect(open, &QPushButton::clicked, this, &TFClassResults::OpenSelectedQuestion);
  connect(csv, &QPushButton::clicked, this, &TFClassResults::ExportQuestions);
  connect(tvQuestions->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TFClassResults::ShowQuestionDetail);
  return page;
}

void TFClassResults::Reload() {
  FResults = ReadClassResults(FExam, FHistoryPath);
  if (!FResults.Error.isEmpty())
    lbStatus->setText(QStringLiteral("The score history cannot be read: %1").arg(FResults.Error));
  else
    lbStatus->setText(QStringLiteral("%1 attempts in the score history on this computer.")
                          .arg(FResults.Attempts.size()));
  FillAttempts();
  FillTest();
  FillQuestions();
}

void TFClassResults::FillAttempts() {
  FAttempts->clear();
  FAttempts->setHorizontalHeaderLabels(
      {QStringLiteral("Candidate"), QStringLiteral("Date"), QStringLiteral("Test"),
       QStringLiteral("Score"), QStringLiteral("Passed"), QStringLiteral("Time used")});
  for (const TAttempt& a : FResults.Attempts) {
    const QDateTime ended = a.Ended.toLocalTime();
    QList<QStandardItem*> row = {
        Cell(a.Candidate),
        Cell(QLocale().toString(ended, QLocale::ShortFormat), ended),
        Cell(a.TestTitle),
        Cell(QStringLiteral("%1/%2").arg(a.Score).arg(a.TotalScore), a.Score),
        Cell(a.Passed ? QStringLiteral("yes") : QStringLiteral("no"), a.Passed),
        Cell(Duration(a.SecondsUsed), a.SecondsUsed)};
    row[0]->setData(a.ID, kIdRole);
    FAttempts->appendRow(row);
  }
  tvAttempts->resizeColumnsToContents();
  btnDelete->setEnabled(!FResults.Attempts.isEmpty());
}

void TFClassResults::FillTest() {
  const itemstats::TTestStats& t = FResults.Report.Test;
  QString text = QStringLiteral("<table cellspacing=4>");
  auto add = [&text](const QString& name, const QString& value) {
    text += QStringLiteral("<tr><td>%1</td><td align=right><b>%2</b></td></tr>")
                .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
  };
  add(QStringLiteral("Attempts"), QString::number(t.Attempts));
  if (t.Attempts > 0) {
    add(QStringLiteral("Mean"), Fixed(t.Mean, 1));
    add(QStringLiteral("Median"), Fixed(t.Median, 1));
    add(QStringLiteral("Standard deviation"), Fixed(t.StdDev, 1));
    add(QStringLiteral("Minimum"), Fixed(t.Min, 0));
    add(QStringLiteral("Maximum"), Fixed(t.Max, 0));
    if (t.PassRate) add(QStringLiteral("Pass rate"), Fixed(*t.PassRate * 100, 0) + QStringLiteral(" %"));
    add(QStringLiteral("Reliability (alpha)"), Fixed(t.Alpha, 2));
    add(QStringLiteral("Questions every attempt had"), QString::number(t.AlphaQuestions));
    add(QStringLiteral("Standard error"), Fixed(t.SEM, 1));
  }
  lbFigures->setText(text + QStringLiteral("</table>"));

  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Scores"));
  chart->legend()->hide();
  auto* set = new QBarSet(QStringLiteral("Attempts"));
  QStringList labels;
  int highest = 0;
  for (const itemstats::THistogramBin& bin : t.Histogram) {
    *set << bin.Count;
    highest = std::max(highest, bin.Count);
    labels << QLocale().toString(bin.From, 'f', bin.To - bin.From < 10 ? 1 : 0);
  }
  auto* series = new QBarSeries;
  series->append(set);
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  auto* y = new QValueAxis;
  // Whole numbers of attempts on the axis, about five steps of them.
  const int step = std::max(1, (highest + 4) / 5);
  y->setRange(0, std::max(1, (highest + step - 1) / step) * step);
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(0);
  y->setTickInterval(step);
  y->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(QStringLiteral("Score from"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  QChart* old = FChartView->chart();
  FChartView->setChart(chart);
  delete old;
}

void TFClassResults::FillQuestions() {
  FQuestions->clear();
  FQuestions->setHorizontalHeaderLabels(
      {QStringLiteral("Question"), QStringLiteral("Attempts"), QStringLiteral("Facility"),
       QStringLiteral("Std dev"), QStringLiteral("Discrimination"), QStringLiteral("Upper-lower"),
       QStringLiteral("Flags")});
  int order = 0;
  for (const itemstats::TQuestionStats& q : FResults.Report.Questions) {
    // The first column sorts in the order the questions first appear.
    QList<QStandardItem*> row = {
        Cell(QString::fromStdString(q.Title.empty() ? q.Key : q.Title), order++),
        Cell(QString::number(q.Attempts), q.Attempts),
        Cell(Fixed(q.Facility, 2), q.Facility),
        Cell(Fixed(q.StdDev, 2), q.StdDev),
        Cell(Fixed(q.Discrimination, 2), q.Discrimination),
        Cell(Fixed(q.UpperLower, 2), q.UpperLower),
        Cell(QString::fromStdString(itemstats::FlagText(q.Flags)))};
    row[0]->setData(QString::fromStdString(q.Key).toInt(), kIdRole);
    // Red on the list's own ground, unless that ground is too dark for red (high contrast).
    if (q.Flags)
      row[6]->setForeground(ReadableInk(tvQuestions->palette().color(QPalette::Base),
                                        QColor(0xB0, 0x30, 0x20)));
    FQuestions->appendRow(row);
  }
  tvQuestions->resizeColumnsToContents();
  FOptions->clear();
}

void TFClassResults::ShowQuestionDetail() {
  FOptions->clear();
  const QModelIndex current = tvQuestions->currentIndex();
  if (!current.isValid()) return;
  const int source = static_cast<QSortFilterProxyModel*>(tvQuestions->model())->mapToSource(current).row();
  if (source < 0 || source >= static_cast<int>(FResults.Report.Questions.size())) return;
  const itemstats::TQuestionStats& q = FResults.Report.Questions[static_cast<std::size_t>(source)];
  if (!q.Options.empty()) {
    FOptions->setHorizontalHeaderLabels({QStringLiteral("Answer"), QStringLiteral("Right"),
                                         QStringLiteral("All"), QStringLiteral("Upper group"),
                                         QStringLiteral("Lower group")});
    for (const itemstats::TOptionStats& o : q.Options)
      FOptions->appendRow({Cell(QString::fromStdString(o.Option)),
                           Cell(o.Keyed ? QStringLiteral("yes") : QString()),
                           Cell(Fixed(o.Share * 100, 0) + QStringLiteral(" %"), o.Share),
                           Cell(Fixed(o.UpperShare * 100, 0) + QStringLiteral(" %"), o.UpperShare),
                           Cell(Fixed(o.LowerShare * 100, 0) + QStringLiteral(" %"), o.LowerShare)});
  } else {
    FOptions->setHorizontalHeaderLabels({QStringLiteral("Wrong response"), QStringLiteral("Count")});
    for (const itemstats::TResponseCount& r : q.WrongResponses)
      FOptions->appendRow({Cell(QString::fromStdString(r.Response)), Cell(QString::number(r.Count), r.Count)});
  }
}

void TFClassResults::OpenSelectedQuestion() {
  const QModelIndex current = tvQuestions->currentIndex();
  if (!current.isValid() || !FOpenQuestion) return;
  const QModelIndex first = current.siblingAtColumn(0);
  FOpenQuestion(first.data(kIdRole).toInt());
}

void TFClassResults::DeleteSelected() {
  QList<qint64> ids;
  for (const QModelIndex& index : tvAttempts->selectionModel()->selectedRows(0))
    ids << index.data(kIdRole).toLongLong();
  if (ids.isEmpty()) return;
  if (QMessageBox::question(this, QStringLiteral("Class Results"),
                            QStringLiteral("Delete %1 attempt(s) from the score history?").arg(ids.size())) !=
      QMessageBox::Yes)
    return;
  const QString error = DeleteAttempts(FHistoryPath, ids);
  if (!error.isEmpty())
    QMessageBox::warning(this, QStringLiteral("Class Results"), error);
  Reload();
}

bool TFClassResults::WriteFile(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  QMessageBox::warning(this, QStringLiteral("Class Results"),
                       QStringLiteral("Cannot write \"%1\": %2").arg(fileName, file.errorString()));
  return false;
}

void TFClassResults::ExportAttempts() {
  const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Export attempts"), {},
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!name.isEmpty()) WriteFile(name, AttemptsCsv(FResults.Attempts));
}

void TFClassResults::ExportQuestions() {
  const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Export questions"), {},
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!name.isEmpty()) WriteFile(name, QuestionsCsv(FResults.Report));
}

void TFClassResults::ExportQti() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export results"));
  if (folder.isEmpty()) return;
  for (const TAttempt& attempt : FResults.Attempts) {
    const QString name = QDir(folder).filePath(QStringLiteral("result-%1.xml").arg(attempt.ID));
    if (!WriteFile(name, AttemptToQtiResult(attempt, QStringLiteral("urn:rizuzu:score-history"))))
      return;
  }
}

}  // namespace rizuzu
