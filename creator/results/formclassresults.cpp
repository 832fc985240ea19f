/*
 * Shows a class's results for one schema as a dialog with Attempts, Test and Questions tabs.
 * Reload reads FResults from the results server when one was given, or from the local history path
 * otherwise. It then rebuilds the attempts model, the figures and histogram, and the questions
 * model in turn. Tables show their models through a sort proxy keyed on Qt::UserRole, and the
 * first cell of each row carries an ID in kIdRole. Picking a question fills the options table.
 * Deleting reloads afterwards, and the exports write what FResults already holds.
 */
#include "formclassresults.h"

#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>

#include <QChartView>
#include <QCoreApplication>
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
#include "chartcontrast.h"
#include "exam.h"
#include "resultsstore.h"
#include "helpcontext.h"
#include "helphook.h"

namespace rizuzu {

namespace {

// The attempt ID or question number kept on a row's first cell; it is separate from Qt::UserRole,
// which holds the sort value.
constexpr int kIdRole = Qt::UserRole + 1;

QString Fixed(double value, int digits) {
  // NaN, a figure that cannot be had, is shown as a dash.
  if (std::isnan(value)) return QStringLiteral("-");
  // A figure that rounds to zero reads 0, not -0.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -digits)) value = 0;
  return QLocale().toString(value, 'f', digits);
}

// A cell that sorts by its value, not its text.
QStandardItem* Cell(const QString& text, const QVariant& sortValue = {}) {
  // Cells are read-only. The sort value goes in Qt::UserRole and falls back to the text.
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setData(sortValue.isValid() ? sortValue : QVariant(text), Qt::UserRole);
  return item;
}

QTableView* NewTable(QWidget* parent, QAbstractItemModel* model, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  // The proxy is owned by the view and sorts on Qt::UserRole, so dates, scores and times sort by
  // value rather than as text.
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

// The flags in the words of the user's language, as FlagText gives them in English.
QString Flags(unsigned flags) {
  // QT_TRANSLATE_NOOP only marks the strings for translation, and they are translated in the same
  // context when used below. Words appear in this table's order.
  static const struct {
    unsigned Flag;
    const char* Text;
  } Names[] = {
      {itemstats::FlagTooHard, QT_TRANSLATE_NOOP("rizuzu::TFClassResults", "too hard")},
      {itemstats::FlagTooEasy, QT_TRANSLATE_NOOP("rizuzu::TFClassResults", "too easy")},
      {itemstats::FlagLowDiscrimination, QT_TRANSLATE_NOOP("rizuzu::TFClassResults", "low discrimination")},
      {itemstats::FlagMisleadingOption, QT_TRANSLATE_NOOP("rizuzu::TFClassResults", "misleading option")},
  };
  QStringList words;
  for (const auto& name : Names)
    if (flags & name.Flag) words << QCoreApplication::translate("rizuzu::TFClassResults", name.Text);
  return words.join(QStringLiteral(", "));
}

QString Percent(double share) {
  // The share is a fraction: 0.456 gives 46 %.
  return QCoreApplication::translate("rizuzu::TFClassResults", "%1 %").arg(Fixed(share * 100, 0));
}

QString Duration(qint64 seconds) {
  // Hours are not capped at 24: 3725 seconds gives 1:02:05.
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
  Build();
}

TFClassResults::TFClassResults(QWidget* parent, const TExam& exam,
                               std::unique_ptr<TResultsStore> server,
                               std::function<void(int)> openQuestion)
    : TFormEx(parent), FExam(exam), FServer(std::move(server)),
      FOpenQuestion(std::move(openQuestion)), FAttempts(new QStandardItemModel(this)),
      FQuestions(new QStandardItemModel(this)), FOptions(new QStandardItemModel(this)) {
  // The server's own rights decide; a button that can only fail is not offered.
  FMayDelete = FServer && FServer->IsTeacher();
  Build();
}

TFClassResults::~TFClassResults() = default;

// The pages are created before Reload because Reload fills their models, labels and chart.
void TFClassResults::Build() {
  setObjectName(QStringLiteral("TFClassResults"));
  setWindowTitle(tr("Class Results [%1]").arg(QString::fromStdString(FExam.Title())));
  resize(820, 560);
  SetHelpContext(this, hcClassResults);

  auto* layout = new QVBoxLayout(this);
  lbStatus = new QLabel(this);
  lbStatus->setObjectName(QStringLiteral("lbStatus"));
  lbStatus->setWordWrap(true);
  layout->addWidget(lbStatus);
  tcPages = new QTabWidget(this);
  tcPages->setObjectName(QStringLiteral("tcPages"));
  tcPages->addTab(CreateAttemptsPage(), tr("&Attempts"));
  tcPages->addTab(CreateTestPage(), tr("&Test"));
  tcPages->addTab(CreateQuestionsPage(), tr("&Questions"));
  layout->addWidget(tcPages, 1);

  auto* buttons = new QHBoxLayout;
  auto* refresh = new QPushButton(tr("&Refresh"), this);
  auto* help = new QPushButton(tr("&Help"), this);
  auto* close = new QPushButton(tr("&Close"), this);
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
  // Column 1 is the date, whose sort value is the local end time.
  tvAttempts->sortByColumn(1, Qt::DescendingOrder);  // newest first
  tvAttempts->setAccessibleName(tr("Attempts"));
  layout->addWidget(tvAttempts, 1);
  auto* row = new QHBoxLayout;
  btnDelete = new QPushButton(tr("&Delete"), page);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  // Without delete rights the button is hidden, not just disabled.
  btnDelete->setVisible(FMayDelete);
  auto* csv = new QPushButton(tr("Export attempts (CS&V)..."), page);
  auto* qti = new QPushButton(tr("Export results (QT&I)..."), page);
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
  FChartView->setAccessibleName(tr("Histogram of scores"));
  FChartView->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(FChartView, 1);
  return page;
}

QWidget* TFClassResults::CreateQuestionsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  tvQuestions = NewTable(page, FQuestions, "tvQuestions");
  // Column 0 sorts on each question's position in the report, which is the order the questions
  // first appear.
  tvQuestions->sortByColumn(0, Qt::AscendingOrder);
  tvQuestions->setAccessibleName(tr("Questions"));
  layout->addWidget(tvQuestions, 3);
  auto* detail = new QLabel(tr("Answers of the selected question:"), page);
  layout->addWidget(detail);
  tvOptions = NewTable(page, FOptions, "tvOptions");
  tvOptions->setAccessibleName(tr("Answers of the selected question"));
  // The options in the schema's order until the teacher sorts otherwise.
  tvOptions->sortByColumn(0, Qt::AscendingOrder);
  layout->addWidget(tvOptions, 2);
  auto* row = new QHBoxLayout;
  auto* open = new QPushButton(tr("&Edit question..."), page);
  auto* csv = new QPushButton(tr("Export q&uestions (CSV)..."), page);
  row->addWidget(open);
  row->addStretch();
  row->addWidget(csv);
  layout->addLayout(row);
  // A double-click or Enter on a question opens it, the same as the Edit button.
  connect(tvQuestions, &QTableView::activated, this, &TFClassResults::OpenSelectedQuestion);
  connect(open, &QPushButton::clicked, this, &TFClassResults::OpenSelectedQuestion);
  connect(csv, &QPushButton::clicked, this, &TFClassResults::ExportQuestions);
  // Moving the current row refreshes the answers table beneath it.
  connect(tvQuestions->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TFClassResults::ShowQuestionDetail);
  return page;
}

void TFClassResults::Reload() {
  // Each Reload reads the source afresh; for a server that Close() ended after a failure, this is
  // the new connection.
  FResults = FServer ? ReadClassResults(FExam, *FServer) : ReadClassResults(FExam, FHistoryPath);
  const int count = static_cast<int>(FResults.Attempts.size());
  // A read error takes precedence over the count; the count text names the server or this
  // computer.
  if (FServer && !FResults.Error.isEmpty())
    lbStatus->setText(tr("The results server cannot be read: %1").arg(FResults.Error));
  else if (!FResults.Error.isEmpty())
    lbStatus->setText(tr("The score history cannot be read: %1").arg(FResults.Error));
  else if (FServer)
    lbStatus->setText(tr("%n attempts on the results server %1.", nullptr, count)
                          .arg(FServer->Server().Display()));
  else
    lbStatus->setText(tr("%n attempts in the score history on this computer.", nullptr, count));
  FillAttempts();
  FillTest();
  FillQuestions();
}

void TFClassResults::FillAttempts() {
  // clear() also removes the header labels, so they are set again on each fill.
  FAttempts->clear();
  FAttempts->setHorizontalHeaderLabels(
      {tr("Candidate"), tr("Date"), tr("Test"), tr("Score"), tr("Passed"), tr("Time used")});
  for (const TAttempt& a : FResults.Attempts) {
    // Shown in local short form, but sorted by the QDateTime itself, so the order follows time and
    // not the text.
    const QDateTime ended = a.Ended.toLocalTime();
    QList<QStandardItem*> row = {
        Cell(a.Candidate),
        Cell(QLocale().toString(ended, QLocale::ShortFormat), ended),
        Cell(a.TestTitle),
        Cell(QStringLiteral("%1/%2").arg(QLocale().toString(a.Score), QLocale().toString(a.TotalScore)),
             a.Score),
        Cell(a.Passed ? tr("yes") : tr("no"), a.Passed),
        Cell(Duration(a.SecondsUsed), a.SecondsUsed)};
    // The ID goes only on the first cell; DeleteSelected reads it from column 0 of each selected
    // row.
    row[0]->setData(a.ID, kIdRole);
    FAttempts->appendRow(row);
  }
  tvAttempts->resizeColumnsToContents();
  // Disabled when the list is empty, even for a user who may delete.
  btnDelete->setEnabled(FMayDelete && !FResults.Attempts.isEmpty());
}

void TFClassResults::FillTest() {
  const itemstats::TTestStats& t = FResults.Report.Test;
  QString text = QStringLiteral("<table cellspacing=4>");
  // Names and values are escaped before going into the rich-text table.
  auto add = [&text](const QString& name, const QString& value) {
    text += QStringLiteral("<tr><td>%1</td><td align=right><b>%2</b></td></tr>")
                .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
  };
  add(tr("Attempts"), QLocale().toString(t.Attempts));
  // With no attempts only the count is shown. Pass rate appears only when the report has one.
  if (t.Attempts > 0) {
    add(tr("Mean"), Fixed(t.Mean, 1));
    add(tr("Median"), Fixed(t.Median, 1));
    add(tr("Standard deviation"), Fixed(t.StdDev, 1));
    add(tr("Minimum"), Fixed(t.Min, 0));
    add(tr("Maximum"), Fixed(t.Max, 0));
    if (t.PassRate) add(tr("Pass rate"), Percent(*t.PassRate));
    add(tr("Reliability (alpha)"), Fixed(t.Alpha, 2));
    add(tr("Questions every attempt had"), QLocale().toString(t.AlphaQuestions));
    add(tr("Standard error"), Fixed(t.SEM, 1));
  }
  lbFigures->setText(text + QStringLiteral("</table>"));

  auto* chart = new QChart;
  chart->setTitle(tr("Scores"));
  chart->legend()->hide();
  auto* set = new QBarSet(tr("Attempts"));
  QStringList labels;
  int highest = 0;
  for (const itemstats::THistogramBin& bin : t.Histogram) {
    *set << bin.Count;
    highest = std::max(highest, bin.Count);
    // A bin narrower than 10 is labelled with one decimal: a bin from 2.5 to 5 reads 2.5, one from
    // 0 to 10 reads 0.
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
  x->setTitleText(tr("Score from"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  // In high contrast the bars take a colour chosen against the palette, outlined in the text
  // colour.
  if (HighContrast()) {
    set->setColor(ChartSeriesColor(palette(), set->color()));
    set->setBorderColor(palette().color(QPalette::Text));
  }
  ChartFollowsContrast(chart, palette());
  // The new chart is set before the old one is deleted, so the view never refers to a freed chart.
  QChart* old = FChartView->chart();
  FChartView->setChart(chart);
  delete old;
}

void TFClassResults::FillQuestions() {
  FQuestions->clear();
  FQuestions->setHorizontalHeaderLabels(
      {tr("Question"), tr("Attempts"), tr("Facility"), tr("Std dev"), tr("Discrimination"),
       tr("Upper-lower"), tr("Flags")});
  int order = 0;
  for (const itemstats::TQuestionStats& q : FResults.Report.Questions) {
    // The first column sorts in the order the questions first appear.
    QList<QStandardItem*> row = {
        Cell(QString::fromStdString(q.Title.empty() ? q.Key : q.Title), order++),
        Cell(QLocale().toString(q.Attempts), q.Attempts),
        Cell(Fixed(q.Facility, 2), q.Facility),
        Cell(Fixed(q.StdDev, 2), q.StdDev),
        Cell(Fixed(q.Discrimination, 2), q.Discrimination),
        Cell(Fixed(q.UpperLower, 2), q.UpperLower),
        Cell(Flags(q.Flags))};
    // The key is stored as a number for FOpenQuestion; a key that is not a number gives 0.
    row[0]->setData(QString::fromStdString(q.Key).toInt(), kIdRole);
    // Red on the list's own ground, unless that ground is too dark for red (high contrast).
    if (q.Flags)
      row[6]->setForeground(ReadableInk(tvQuestions->palette().color(QPalette::Base),
                                        QColor(0xB0, 0x30, 0x20)));
    FQuestions->appendRow(row);
  }
  tvQuestions->resizeColumnsToContents();
  // The answers table is emptied because the selected question may no longer match the rebuilt
  // list.
  FOptions->clear();
}

void TFClassResults::ShowQuestionDetail() {
  FOptions->clear();
  const QModelIndex current = tvQuestions->currentIndex();
  if (!current.isValid()) return;
  // The proxy row is mapped back to the model row, which is the index into Report.Questions
  // because rows were appended in that order.
  const int source = static_cast<QSortFilterProxyModel*>(tvQuestions->model())->mapToSource(current).row();
  if (source < 0 || source >= static_cast<int>(FResults.Report.Questions.size())) return;
  const itemstats::TQuestionStats& q = FResults.Report.Questions[static_cast<std::size_t>(source)];
  // Questions with options show each option's shares; the others list their wrong responses with
  // counts.
  if (!q.Options.empty()) {
    FOptions->setHorizontalHeaderLabels({tr("Answer"), tr("Right"), tr("All"), tr("Upper group"),
                                         tr("Lower group")});
    int order = 0;
    for (const itemstats::TOptionStats& o : q.Options)
      FOptions->appendRow({Cell(QString::fromStdString(o.Option), order++),
                           Cell(o.Keyed ? tr("yes") : QString()),
                           Cell(Percent(o.Share), o.Share),
                           Cell(Percent(o.UpperShare), o.UpperShare),
                           Cell(Percent(o.LowerShare), o.LowerShare)});
  } else {
    FOptions->setHorizontalHeaderLabels({tr("Wrong response"), tr("Count")});
    for (const itemstats::TResponseCount& r : q.WrongResponses)
      FOptions->appendRow({Cell(QString::fromStdString(r.Response)),
                           Cell(QLocale().toString(r.Count), r.Count)});
  }
  tvOptions->resizeColumnsToContents();
}

void TFClassResults::OpenSelectedQuestion() {
  const QModelIndex current = tvQuestions->currentIndex();
  if (!current.isValid() || !FOpenQuestion) return;
  // The ID is on column 0, so it is read there whichever cell is current. Without a callback
  // nothing opens.
  const QModelIndex first = current.siblingAtColumn(0);
  FOpenQuestion(first.data(kIdRole).toInt());
}

void TFClassResults::DeleteSelected() {
  QList<qint64> ids;
  // Each selected row's ID is read through the proxy index, which returns the source cell's data.
  for (const QModelIndex& index : tvAttempts->selectionModel()->selectedRows(0))
    ids << index.data(kIdRole).toLongLong();
  if (ids.isEmpty()) return;
  const int count = static_cast<int>(ids.size());
  const QString question = FServer
                               ? tr("Delete %n attempt(s) from the results server?", nullptr, count)
                               : tr("Delete %n attempt(s) from the score history?", nullptr, count);
  // Nothing is deleted unless the teacher answers Yes.
  if (QMessageBox::question(this, tr("Class Results"), question) != QMessageBox::Yes) return;
  const QString error = FServer ? DeleteAttempts(*FServer, ids) : DeleteAttempts(FHistoryPath, ids);
  if (!error.isEmpty())
    QMessageBox::warning(this, tr("Class Results"), error);
  // The list is reloaded even after an error, so it shows what the store now holds.
  Reload();
}

bool TFClassResults::WriteFile(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  // QSaveFile writes to a temporary file and replaces the target only on commit. A short write or
  // a failed commit leaves any existing file as it was.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  QMessageBox::warning(this, tr("Class Results"),
                       tr("Cannot write \"%1\": %2").arg(fileName, file.errorString()));
  return false;
}

void TFClassResults::ExportAttempts() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Export attempts"), {},
                                                    tr("CSV files (*.csv)"));
  if (!name.isEmpty()) WriteFile(name, AttemptsCsv(FResults.Attempts));
}

void TFClassResults::ExportQuestions() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Export questions"), {},
                                                    tr("CSV files (*.csv)"));
  if (!name.isEmpty()) WriteFile(name, QuestionsCsv(FResults.Report));
}

void TFClassResults::ExportQti() {
  // One file per attempt, named result-<ID>.xml, goes into the chosen folder.
  const QString folder = QFileDialog::getExistingDirectory(this, tr("Export results"));
  if (folder.isEmpty()) return;
  for (const TAttempt& attempt : FResults.Attempts) {
    const QString name = QDir(folder).filePath(QStringLiteral("result-%1.xml").arg(attempt.ID));
    // The source URN records whether the results came from a server or from the local score
    // history.
    const QString source = FServer ? QStringLiteral("urn:rizuzu:results-server")
                                   : QStringLiteral("urn:rizuzu:score-history");
    // The export stops at the first file that cannot be written, after WriteFile has shown why;
    // files already written stay.
    if (!WriteFile(name, AttemptToQtiResult(attempt, source)))
      return;
  }
}

}  // namespace rizuzu
