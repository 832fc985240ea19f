/*
 * Prints what a web view shows, by one of two paths that both block in a local event loop bounded
 * by Wait. A PDF printer with an output file gets the engine's own PDF, written atomically through
 * QSaveFile; any other printer is handed to the view, and the call waits for printFinished.
 * LocalePageLayout gives a default layout whose paper follows UsesLetter.
 */
#include "pageprint.h"

#include <QCoreApplication>

#include <QEventLoop>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace rizuzu {

namespace {

// Where Letter is the paper sold in shops.
bool UsesLetter(const QLocale& locale) {
  // An imperial US measurement system means Letter even for a territory not listed below.
  if (locale.measurementSystem() == QLocale::ImperialUSSystem) return true;
  switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Guatemala:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Honduras:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::PuertoRico:
      return true;
    default:
      return false;
  }
}

// Blocks until done is set or timeoutMs has passed, and returns done. The check before exec
// matters when the callback already ran: a quit() made before exec() does not end a later exec(),
// so the loop would sit out the whole timeout.
bool Wait(QEventLoop& loop, bool& done, int timeoutMs) {
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  bound.start(timeoutMs);
  if (!done) loop.exec();
  return done;
}

}  // namespace

QPageLayout LocalePageLayout(const QLocale& locale) {
  const QPageSize size(UsesLetter(locale) ? QPageSize::Letter : QPageSize::A4);
  return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

bool PrintPage(QWebEngineView& view, QPrinter& printer, QString* error, int timeoutMs) {
  QWebEnginePage* page = view.page();
  if (!page) {
    if (error) *error = QCoreApplication::translate("PagePrint", "There is no page to print.");
    return false;
  }
  QEventLoop loop;
  bool done = false;

  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // The engine's PDF holds real text; a rasterised print through QPrinter would not.
    // The bytes are written here, into a file that appears whole or not at all.
    QByteArray pdf;
    // The callback captures loop, pdf and done by reference and may come after a timeout has made
    // PrintPage return; the shared flag, cleared once waiting ends, makes such a late call do
    // nothing.
    auto alive = std::make_shared<bool>(true);
    page->printToPdf(
        [&, alive](const QByteArray& data) {
          if (!*alive) return;
          pdf = data;
          done = true;
          loop.quit();
        },
        printer.pageLayout());
    const bool finished = Wait(loop, done, timeoutMs);
    *alive = false;
    if (!finished || pdf.isEmpty()) {
      if (error) *error = QCoreApplication::translate("PagePrint", "The page could not be turned into a PDF.");
      return false;
    }
    QSaveFile file(printer.outputFileName());
    // commit() puts the temporary file in place only at the end, so a failed open, a short write
    // or a failed commit leaves any earlier file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
      if (error) *error = QStringLiteral("%1: %2").arg(printer.outputFileName(), file.errorString());
      return false;
    }
    return true;
  }

  bool success = false;
  QMetaObject::Connection finished =
      QObject::connect(&view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        success = ok;
        done = true;
        loop.quit();
      });
  view.print(&printer);
  const bool ended = Wait(loop, done, timeoutMs);
  // Disconnected so that a printFinished arriving after a timeout does not write to the locals of
  // a call that has returned.
  QObject::disconnect(finished);
  if (!ended || !success) {
    if (error) *error = QCoreApplication::translate("PagePrint", "The printer did not take the page.");
    return false;
  }
  return true;
}

}  // namespace rizuzu
