// One candidate at one seat, as a program of its own with its own home and keyring
// (three_seats.sh starts three): the examiner's real window set up for the results
// server, the sample opened, "Quick check" started with the candidate's name and ID,
// answered all right or with two mistakes, and ended; it waits for "Result sent" and
// writes a picture of the score page when a folder is given.
//   seat_driver NAME ID right|wrong [SHOT.png]
// The server comes from RESULTS_URL and RESULTS_USER, the password from
// RESULTS_PASSWORD (put into this seat's keyring as the Results page would).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include "formmain.h"
#include "passwordstore.h"
#include "resultssettings.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace testsupport;

int main(int argc, char** argv) {
  PrepareProcess("seat");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) return 2;
  const QString name = args[1], id = args[2];
  const bool right = args[3] == QLatin1String("right");

  WriteResultsSettings(qEnvironmentVariable("RESULTS_URL"), qEnvironmentVariable("RESULTS_USER"));
  TPasswordStore keyring;
  if (!keyring.WriteSecret(ReadResultsSettings().PasswordKey(),
                           qEnvironmentVariable("RESULTS_PASSWORD"))) {
    std::fprintf(stderr, "seat: no keyring\n");
    return 3;
  }
  TOptions options;
  TFMain window(options);
  window.resize(1000, 720);
  window.show();
  TModalAnswerer modal;
  modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  window.OpenSchema(SampleSchema());
  modal.Clear();
  modal.Expect([&](QWidget* w) {
    w->findChild<QLineEdit*>("ebName")->setText(name);
    w->findChild<QLineEdit*>("ebCandidateID")->setText(id);
    static_cast<QDialog*>(w)->accept();
  });
  if (!StartTest(window, "Quick check") || !WaitForPage(window)) return 4;
  if (!Choose(window, {right ? 1 : 0}) || !Click(window, "btnNextItem")) return 5;
  if (!Type(window, right ? "Paris" : "Lyon") || !Click(window, "btnNextItem")) return 5;
  if (!Choose(window, {right ? 10 : 11})) return 5;
  if (!Click(window, "btnEndTest") || !WaitForPage(window)) return 6;
  QElapsedTimer waited;
  waited.start();
  while (window.ResultState() != QLatin1String("Result sent") && waited.elapsed() < 30000)
    QTest::qWait(50);
  if (window.ResultState() != QLatin1String("Result sent")) {
    std::fprintf(stderr, "seat: %s\n", qPrintable(window.ResultState()));
    return 7;
  }
  if (args.size() > 4) {
    QTest::qWait(500);  // the engine paints a page a little after it has loaded
    window.grab().save(args[4]);
  }
  return modal.Unexpected().isEmpty() ? 0 : 8;
}
