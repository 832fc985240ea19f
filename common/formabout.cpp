/*
 * Builds the About dialog around a TWebBrowser page. AboutFields gathers facts about the program
 * and the computer, and AboutArgument joins them into the one string the constructor passes to the
 * page. The constructor adds two scripts before it navigates, so the page's scripts find the
 * argument in window.dialogArguments and the translated words in window.aboutWords. While the
 * dialog lives, an application-wide event filter turns Escape into reject, and BeforeNavigate
 * keeps the view on the page's own address.
 */
#include "formabout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "fileinfo.h"
#include "systeminfo.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

QString Text(const std::string& value) { return QString::fromUtf8(value.c_str()); }

// The page's size: 29 x 24 em of its 10 pt text.
const QByteArray ResSchemeName = QByteArrayLiteral("res");

// At 96 logical dpi, em is 13.33 px, which gives 387 x 320 pixels.
QSize PageSize(const QWidget* widget) {
  const double em = 10.0 * widget->logicalDpiY() / 72.0;
  return QSize(qRound(29 * em), qRound(24 * em));
}

}  // namespace

QStringList AboutFields() {
  const TFileVersionInfo info;
  QStringList fields(AboutFieldCount);
  fields[afProduct] = Text(info.FileDescription());
  fields[afVersion] = Text(info.FileVersion());
  fields[afLinkText] = Text(info.LegalCopyright());
  fields[afLinkAddress] = Text(info.Comments());
  fields[afOSVersion] = OSVersionText();
  fields[afWebEngineVersion] = WebEngineVersionText();
  // Zero leaves the memory field empty; otherwise bytes become kilobytes with locale grouping, so
  // 8589934592 bytes give "8,388,608 KB" in English.
  if (const std::uint64_t memory = PhysicalMemory())
    fields[afMemory] = QCoreApplication::translate("TFAbout", "%1 KB")
                          .arg(QLocale().toString(static_cast<qulonglong>(memory / 1024)));
  return fields;
}

QString AboutArgument(const QStringList& fields) {
  QStringList safe;
  // Each field is copied because replace works in place; fields "a;b" and "c" join to "a,b;c".
  for (const QString& field : fields) safe << QString(field).replace(QLatin1Char(';'), QLatin1Char(','));
  return safe.join(QLatin1Char(';'));
}

TFAbout::TFAbout(const QString& argument, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFAbout"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Recorded before the browser is created: true when the default profile had no res handler yet,
  // and only then does the destructor remove it.
  FInstalledResHandler = !QWebEngineProfile::defaultProfile()->urlSchemeHandler(ResSchemeName);
  wbAbout = new TWebBrowser(this);
  wbAbout->setObjectName(QStringLiteral("wbAbout"));
  wbAbout->setContextMenuPolicy(Qt::NoContextMenu);
  wbAbout->setFixedSize(PageSize(this));
  layout->addWidget(wbAbout);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The page reads its argument where an HTML dialog finds it; the text goes in as a
  // script string, never as markup.
  const QByteArray literal = QJsonDocument(QJsonArray{argument}).toJson(QJsonDocument::Compact);
  QWebEngineScript script;
  script.setName(QStringLiteral("rizuzu-about-arguments"));
  script.setSourceCode(QStringLiteral("window.dialogArguments = %1[0];").arg(QString::fromUtf8(literal)));
  // DocumentCreation runs before the page's own scripts, and MainWorld makes the value visible to
  // them.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  wbAbout->page()->scripts().insert(script);
  // The page's own words in the user's language, set by the page where it finds them.
  const QJsonObject words{{QStringLiteral("title"), tr("About %1")},
                          {QStringLiteral("lblVersion"), tr("Version:")},
                          {QStringLiteral("lblOS"), tr("OS version:")},
                          {QStringLiteral("lblEngine"), tr("Browser version:")},
                          {QStringLiteral("lblMemory"), tr("Physical Memory:")},
                          {QStringLiteral("notice"),
                           tr("This program is protected by copyright law and international treaties. "
                              "Copying or distributing this program, or any part of it, without the "
                              "written permission of the copyright holder is forbidden and will be "
                              "prosecuted to the full extent of the law.")},
                          {QStringLiteral("ok"), tr("OK")}};
  QWebEngineScript wordsScript;
  wordsScript.setName(QStringLiteral("rizuzu-about-words"));
  wordsScript.setSourceCode(QStringLiteral("window.aboutWords = %1;")
                                .arg(QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Compact))));
  wordsScript.setInjectionPoint(QWebEngineScript::DocumentCreation);
  wordsScript.setWorldId(QWebEngineScript::MainWorld);
  wordsScript.setRunsOnSubFrames(false);
  wbAbout->page()->scripts().insert(wordsScript);

  connect(wbAbout, &QWebEngineView::titleChanged, this, &QWidget::setWindowTitle);
  // A page that calls window.close() ends the box as accepted.
  connect(wbAbout->page(), &QWebEnginePage::windowCloseRequested, this, &QDialog::accept);
  connect(wbAbout, &TWebBrowser::BeforeNavigate, this, &TFAbout::BeforeNavigate);
  // Both scripts are inserted before this first load, so it already gets them.
  FLoaded = wbAbout->NavigateAndWait(QString::fromLatin1(AboutPageUrl));
  // The page's OK button takes the keys from the start.
  wbAbout->setFocus();
  // The page's inner widgets get the keys before the box: Escape is taken on its way.
  qApp->installEventFilter(this);
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees events for every object in the program; it takes only key presses to widgets
  // inside this box, and only Escape, which it consumes.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TFAbout::~TFAbout() {
  // The filter was installed on the whole application, so it is taken off first.
  qApp->removeEventFilter(this);
  // The res: handler in this library knows only the library's own resources. Were it
  // left on the profile, the program's pages would never find theirs.
  if (FInstalledResHandler) QWebEngineProfile::defaultProfile()->removeUrlScheme(ResSchemeName);
}

void TFAbout::BeforeNavigate(const QString& url, bool* cancel) {
  const QUrl target(url);
  // The page itself may load with any query or fragment; every other address is cancelled.
  if (target.matches(QUrl(QString::fromLatin1(AboutPageUrl)), QUrl::RemoveQuery | QUrl::RemoveFragment))
    return;
  *cancel = true;
  const QString scheme = target.scheme().toLower();
  // Other schemes are cancelled without being opened anywhere.
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("mailto"))
    QDesktopServices::openUrl(target);
}

}  // namespace rizuzu
