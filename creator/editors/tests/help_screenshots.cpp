// help_screenshots FOLDER: pictures of the help window on three topics and of a field's
// "What's This?" pop-up in the question editor, to be looked at after a change to the
// manual or the pop-up texts. Not a test: nothing is checked here.

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "editortesting.h"
#include "formaddquestion.h"
#include "formhelp.h"
#include "helpcontext.h"
#include "helphook.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

void Settle(int rounds = 30) {
  for (int i = 0; i < rounds; ++i) QTest::qWait(20);
}

void ShotOfTopic(THookHelpSystem& hook, int context, const QString& path) {
  hook.ShowContext(context);
  TFHelp* window = hook.HelpWindow();
  if (!QTest::qWaitForWindowExposed(window)) qWarning("help window not shown");
  window->Browser()->WaitForDocument();
  Settle(40);
  window->grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareApplication();
  QApplication app(argc, argv);
  if (argc < 2) {
    qWarning("usage: help_screenshots FOLDER");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir settings;
  IsolateSettings(settings.path());

  THookHelpSystem hook;
  ShotOfTopic(hook, hcQuestionType, folder + "/help-question-type.png");
  ShotOfTopic(hook, hcClock, folder + "/help-exam-clock.png");
  ShotOfTopic(hook, hcTests, folder + "/help-tests.png");
  hook.HelpWindow()->close();

  auto exam = MakeExam((settings.path() + "/none.jpg").toStdString());
  TFAddQuestion dialog(nullptr, {exam.get()}, exam->Questions()->Items(1), Qt::NoModifier);
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("editor not shown");
  Settle();
  QWidget* field = dialog.findChild<QWidget*>(QStringLiteral("cbAllAnswersMustBeCorrect"));
  const QPoint at(field->width() / 3, field->height() / 2);
  QHelpEvent ask(QEvent::WhatsThis, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &ask);
  Settle();
  // The pop-up is a window of its own: the picture puts it over the dialog where it shows.
  QImage picture(dialog.frameGeometry().united(QRect(field->mapToGlobal(at), QSize(420, 260))).size(),
                 QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  const QPoint origin = dialog.frameGeometry().topLeft();
  painter.drawPixmap(dialog.geometry().topLeft() - origin, dialog.grab());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QWhatsThat"))
      painter.drawPixmap(w->geometry().topLeft() - origin, w->grab());
  painter.end();
  picture.save(folder + "/whatsthis-all-answers.png");
  return 0;
}
