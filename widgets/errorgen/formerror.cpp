/*
 * The error report dialog shows a two-column table with the error text, file and product details,
 * OS and web engine versions, date and time, plus a comment of up to 512 characters. HandleError
 * fills the rows that depend on the error and runs the dialog modally. Send builds a GET address
 * from a configured base, with one query parameter per row, delivers it in a local event loop, and
 * offers a retry until it succeeds or the user cancels. FReply holds the request in flight so
 * reject and the destructor can abort it, and FAborted tells Send that the window went away
 * meanwhile.
 */
#include "formerror.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "errormessages.h"
#include "fileinfo.h"
#include "messagebox.h"
#include "registry.h"
#include "systeminfo.h"

namespace rizuzu {

namespace {

// The table's rows are created in the order of Rows, so table row i and Rows[i] describe the same
// item; ItemParameter and ReportUrl depend on this.
struct TRowInfo {
  const char* Name;
  const char* Parameter;
};

// The parameter names are what the maker's page reads; they stay as they always were.
// The names are shown translated; the parameters stay English.
constexpr TRowInfo Rows[TFError::RowCount] = {
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Error message"), "err"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "File name"), "fn"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "File version"), "fv"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Product name"), "pn"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Product version"), "pv"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Date"), "d"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Time"), "t"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "OS version"), "win"},
    {QT_TRANSLATE_NOOP("rizuzu::TFError", "Browser version"), "ie"},
};

// Enforced by the textChanged handler in the constructor.
constexpr int MaxCommentLength = 512;
// An answer page is a few words; anything much larger is not the maker's page.
constexpr qint64 MaxAnswerSize = 1 << 20;
// A send counts as delivered only when the visible text of the answer contains this mark.
const char DeliveredMark[] = "error sended";

// File information strings are decoded as UTF-8.
QString Text(const std::string& value) { return QString::fromUtf8(value.c_str()); }

// The words of the answer page, as a browser would show its body.
QString AnswerText(QNetworkReply* reply, const QByteArray& data) {
  // A missing Content-Type gives an empty string, so the raw text is searched.
  const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
  const QString text = QString::fromUtf8(data);
  // HTML is reduced to its words so that a mark wrapped in tags, such as "<b>error sended</b>", is
  // still found.
  if (type.contains(QLatin1String("html"), Qt::CaseInsensitive))
    return QTextDocumentFragment::fromHtml(text).toPlainText();
  return text;
}

}  // namespace

TFError::TFError(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFError"));
  setWindowTitle(tr("Error report"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  const TFileVersionInfo info;

  lblApp = new QLabel(this);
  // Plain text, so a description containing "<" is not read as markup.
  lblApp->setTextFormat(Qt::PlainText);
  lblApp->setWordWrap(true);
  lblApp->setText(tr("\"%1\" will send this information across the internet. Is this OK?")
                      .arg(Text(info.FileDescription())));

  lvReport = new QTreeWidget(this);
  lvReport->setObjectName(QStringLiteral("lvReport"));
  lvReport->setAccessibleName(windowTitle());
  lvReport->setColumnCount(2);
  lvReport->setHeaderLabels({tr("Item Name"), tr("Value")});
  lvReport->setRootIsDecorated(false);
  lvReport->setSortingEnabled(false);
  lvReport->header()->setSectionsClickable(false);
  lvReport->header()->setStretchLastSection(false);
  lvReport->setColumnWidth(1, 280);
  lvReport->setSelectionBehavior(QAbstractItemView::SelectRows);
  // tr translates under the class context, the same one QT_TRANSLATE_NOOP marked the names with.
  for (const TRowInfo& row : Rows)
    new QTreeWidgetItem(lvReport, {tr(row.Name), QString()});
  // The error, date and time rows stay empty until HandleError fills them.
  SetItemValue(rwFileName, Text(info.FileDescription()));
  SetItemValue(rwFileVersion, Text(info.FileVersion()));
  SetItemValue(rwProductName, Text(info.ProductName()));
  SetItemValue(rwProductVersion, Text(info.ProductVersion()));
  SetItemValue(rwOSVersion, OSVersionText());
  const QString engine = WebEngineVersionText();
  // The translated "Unknown" is also the value that goes into the query.
  SetItemValue(rwWebEngineVersion, engine.isEmpty() ? tr("Unknown") : engine);
  // The names' column is as wide as its longest name (in some languages more than the
  // 120 pixels the English names need), so that no name is cut.
  int nameWidth = std::max(120, lvReport->header()->sectionSizeHint(0));
  // Adds 16 pixels of padding; a name 150 pixels wide makes the column 166.
  for (int row = 0; row < RowCount; ++row)
    nameWidth = std::max(nameWidth, lvReport->fontMetrics().horizontalAdvance(
                                        lvReport->topLevelItem(row)->text(0)) + 16);
  lvReport->setColumnWidth(0, nameWidth);
  // Room for the nine rows without a scroll bar.
  const int rowHeight = lvReport->sizeHintForRow(0) > 0 ? lvReport->sizeHintForRow(0) : 18;
  // Example: name column 166, frame 1, header 20, rows 18 give 166+280+2+4 = 452 wide and
  // 20+9*18+2+4 = 188 high.
  lvReport->setFixedSize(nameWidth + 280 + 2 * lvReport->frameWidth() + 4,
                         lvReport->header()->sizeHint().height() + RowCount * rowHeight +
                             2 * lvReport->frameWidth() + 4);

  lblComment = new QLabel(tr("Your comment:"), this);
  mComment = new QPlainTextEdit(this);
  mComment->setObjectName(QStringLiteral("mComment"));
  mComment->setTabChangesFocus(true);
  mComment->setFixedHeight(4 * mComment->fontMetrics().lineSpacing() + 12);
  lblComment->setBuddy(mComment);
  // Pasting 600 characters with the cursor at 600 cuts the text to 512 and leaves the cursor at
  // 512. setPlainText fires this handler again, and it returns at once because the text now fits.
  connect(mComment, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = mComment->toPlainText();
    if (text.size() <= MaxCommentLength) return;
    QTextCursor cursor = mComment->textCursor();
    const int position = qMin(cursor.position(), MaxCommentLength);
    mComment->setPlainText(text.left(MaxCommentLength));
    cursor = mComment->textCursor();
    cursor.setPosition(position);
    mComment->setTextCursor(cursor);
  });

  btnOK = new QPushButton(tr("&Send"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK, &QPushButton::clicked, this, &TFError::Send);
  connect(btnCancel, &QPushButton::clicked, this, &TFError::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblApp);
  layout->addWidget(lvReport);
  layout->addWidget(lblComment);
  layout->addWidget(mComment);
  layout->addLayout(buttons);
  // The dialog follows its contents' size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  FNetwork = new QNetworkAccessManager(this);
}

TFError::~TFError() {
  // Aborting ends the event loop in Deliver; FAborted keeps Send from going on.
  if (FReply) {
    FAborted = true;
    FReply->abort();
  }
}

QString TFError::ItemValue(int row) const {
  const QTreeWidgetItem* item = lvReport->topLevelItem(row);
  // A row outside the table gives an empty string.
  return item ? item->text(1) : QString();
}

QString TFError::ItemParameter(int row) {
  // Static; an out-of-range row gives an empty string.
  return row >= 0 && row < RowCount ? QString::fromLatin1(Rows[row].Parameter) : QString();
}

void TFError::SetItemValue(int row, const QString& value) {
  if (QTreeWidgetItem* item = lvReport->topLevelItem(row)) {
    item->setText(1, value);
    // The tooltip shows the whole value when the column is too narrow for it.
    item->setToolTip(1, value);
  }
}

QString TFError::Comment() const { return mComment->toPlainText(); }

void TFError::SetComment(const QString& text) { mComment->setPlainText(text); }

void TFError::EnableInput(bool enabled) {
  // btnCancel is left out so a send in progress can still be cancelled.
  for (QWidget* control : {static_cast<QWidget*>(lblApp), static_cast<QWidget*>(lvReport),
                           static_cast<QWidget*>(lblComment), static_cast<QWidget*>(mComment),
                           static_cast<QWidget*>(btnOK)})
    control->setEnabled(enabled);
}

void TFError::CenterOnMainWindow() {
  QWidget* main = nullptr;
  // Prefers the first visible main window, then the active window, then the primary screen's work
  // area.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != this && widget->isVisible() && qobject_cast<QMainWindow*>(widget)) {
      main = widget;
      break;
    }
  }
  if (!main) main = QApplication::activeWindow();
  // Sizes the dialog first so rect() gives the size it is centred with.
  adjustSize();
  QRect area;
  if (main && main != this)
    area = main->frameGeometry();
  else if (QScreen* screen = QApplication::primaryScreen())
    area = screen->availableGeometry();
  if (area.isValid()) move(area.center() - rect().center());
}

void TFError::HandleError(const QString& message) {
  // One report at a time: whatever goes wrong while it shows is dropped.
  if (isVisible()) return;
  const QDateTime now = QDateTime::currentDateTime();
  SetItemValue(rwError, message);
  SetItemValue(rwDate, now.toString(QStringLiteral("dd.MM.yyyy")));
  SetItemValue(rwTime, now.toString(QStringLiteral("hh:mm:ss")));
  mComment->clear();
  lvReport->setCurrentItem(nullptr);
  EnableInput(true);
  // Clears the mark left by a send cancelled in an earlier report.
  FAborted = false;
  CenterOnMainWindow();
  // Blocks until Send accepts or rejects, or the user closes the dialog.
  exec();
}

QUrl TFError::ReportUrl() const {
  // An absent value gives an empty, invalid address, so Send goes straight to the retry question
  // without any network access.
  const QString path =
      RegReadString(TRegRoot::LocalMachine, QString::fromLatin1(ProgramKey),
                    QStringLiteral("ErrorPath"), QString())
          .trimmed();
  QUrl url(path, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // The report goes to the maker's web page and nowhere else: no files, no other schemes.
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return {};

  // Builds "err=...&fn=...&...&comment=..." in the order of Rows, percent-encoding each value as
  // UTF-8, so an "&" inside a value becomes %26.
  QByteArray query;
  for (int row = 0; row < RowCount; ++row)
    query += QByteArray(Rows[row].Parameter) + '=' + QUrl::toPercentEncoding(ItemValue(row)) + '&';
  QString comment = Comment();
  // Line breaks in the comment are sent as CRLF.
  comment.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  query += "comment=" + QUrl::toPercentEncoding(comment);
  // An address that carries a query of its own keeps it; ours follows it.
  const QString own = url.query(QUrl::FullyEncoded);
  url.setQuery(own.isEmpty() ? QString::fromLatin1(query) : own + QLatin1Char('&') + QString::fromLatin1(query),
               QUrl::StrictMode);
  url.setFragment(QString());
  return url;
}

bool TFError::Deliver(const QUrl& url) {
  QNetworkRequest request(url);
  // Forces a network request, so a cached earlier answer cannot count as delivery.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = FNetwork->get(request);
  // Lets reject and the destructor abort this request while the loop below runs.
  FReply = reply;
  QByteArray answer;
  bool tooLarge = false;
  QEventLoop loop;
  connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    answer += reply->readAll();
    // Past 1 MiB the reply is aborted; it then finishes, which ends the loop.
    if (answer.size() > MaxAnswerSize) {
      tooLarge = true;
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The timer only quits the loop; an unfinished reply is aborted below and counts as not
  // delivered.
  timer.start(FTimeout);
  if (!reply->isFinished()) loop.exec();
  FReply = nullptr;
  const bool finished = reply->isFinished();
  if (!finished) reply->abort();
  // Picks up data that arrived after the last readyRead.
  if (!tooLarge) answer += reply->readAll();
  const bool delivered = finished && !tooLarge && reply->error() == QNetworkReply::NoError &&
                         AnswerText(reply, answer).contains(QLatin1String(DeliveredMark));
  // Deferred, because the reply may still be delivering signals.
  reply->deleteLater();
  return delivered;
}

void TFError::Send() {
  if (Sending()) return;
  for (;;) {
    // Input is disabled for each attempt; Cancel stays usable.
    EnableInput(false);
    const QUrl url = ReportUrl();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool delivered = url.isValid() && Deliver(url);
    QApplication::restoreOverrideCursor();
    // Cancel while the report was on its way: the window is gone, nothing more to say.
    if (FAborted) return;
    if (delivered) {
      ShowMessageBox(ErrorReportMessage(10003), ErrorReportMessage(10002),
                     mbOK | mbIconInformation, this);
      accept();
      return;
    }
    // Retry goes round the loop again and builds the address anew; any other answer closes the
    // report unsent.
    if (ShowMessageBox(ErrorReportMessage(10001), ErrorReportMessage(10000),
                       mbRetryCancel | mbIconQuestion, this) != idRetry) {
      reject();
      return;
    }
  }
}

void TFError::reject() {
  // Aborting makes the reply finish and the loop in Deliver quit; Send then sees FAborted and
  // returns.
  if (FReply) {
    FAborted = true;
    FReply->abort();
  }
  QDialog::reject();
}

}  // namespace rizuzu
