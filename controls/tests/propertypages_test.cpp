// The property pages: filled from the control when they open, written back when applied,
// and a number the control cannot take reported instead of lost.

#include "PXSScoreResultImpl.h"
#include "PXSScoreResultPage.h"
#include "PXSSectionResultImpl.h"
#include "PXSSectionResultPage.h"
#include "colorbox.h"
#include "scoreresultcmp.h"
#include "updownedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace rizuzu;

namespace {

// Gathers every QLabel caption under the page in findChildren order; the label lists below are
// compared in that order, so captions must match exactly and keep their sequence.
QStringList Labels(const QWidget& page) {
  QStringList texts;
  for (const QLabel* label : page.findChildren<QLabel*>())
    texts << label->text();
  return texts;
}

}  // namespace

class TestPropertyPages : public QObject {
  Q_OBJECT

private slots:
  void scorePageShowsTheControl();
  void scorePageWritesBack();
  void scorePageReportsRejectedNumber();
  void sectionPage();
  void upDownSteps();
};

void TestPropertyPages::scorePageShowsTheControl() {
  TScoreResult control;
  control.SetPassingScoreStr(QStringLiteral("Needed:"));
  control.SetScore(640);
  // A colour outside the box's list checks that the page shows and keeps an arbitrary value rather
  // than snapping it to a standard one.
  control.SetPassColor(0x123456);  // not one of the standard colours
  TPXSScoreResult target(control);
  TTPXSScoreResultPage page(target);

  QCOMPARE(page.windowTitle(), QStringLiteral("Properties"));
  QCOMPARE(Labels(page),
           QStringList({"Passing Scope display value:", "Scope display value:",
                        "Max Panel value:", "Passing Scope value:", "Scope value:",
                        "Passing Scope color:", "Pass color:", "Fail color:",
                        "Background color:", "Font name:", "Font size:"}));
  QCOMPARE(page.ebPassingScoreStr->text(), QStringLiteral("Needed:"));
  QCOMPARE(page.ebScoreStr->text(), QStringLiteral("Your Score:"));
  QCOMPARE(page.udScoreMax->Text(), QStringLiteral("1000"));
  QCOMPARE(page.ebScore->text(), QStringLiteral("640"));
  QCOMPARE(page.cbPassingScoreColor->Color(), clBlue);
  QCOMPARE(page.cbPassColor->Color(), 0x123456);
  QCOMPARE(page.cbCanvasColor->Color(), clWhite);
  // Not installed here, and still shown and kept as it is.
  QCOMPARE(page.cbFontName->currentText(), QStringLiteral("Tahoma"));
  QCOMPARE(page.cbFontSize->currentText(), QStringLiteral("10"));
  QStringList sizes;
  for (int i = 0; i < page.cbFontSize->count(); ++i)
    sizes << page.cbFontSize->itemText(i);
  // The size box offers exactly this fixed list, and the current text "10" is one of its items.
  QCOMPARE(sizes, QStringList({"8", "10", "12", "14", "16", "18"}));

  // Writing back unchanged fields changes nothing.
  QVERIFY(page.UpdateObject());
  QCOMPARE(control.PassColor(), 0x123456);
  QCOMPARE(control.FontName(), QStringLiteral("Tahoma"));
  QCOMPARE(control.Score(), 640);
}

void TestPropertyPages::scorePageWritesBack() {
  TScoreResult control;
  TPXSScoreResult target(control);
  TTPXSScoreResultPage page(target);
  page.ebPassingScoreStr->setText(QStringLiteral("Pass mark:"));
  page.ebScoreStr->setText(QStringLiteral("You:"));
  page.udScoreMax->SetText(QStringLiteral("500"));
  page.ebPassingScore->setText(QStringLiteral("300"));
  page.ebScore->setText(QStringLiteral("250"));
  page.cbFailColor->SetColor(0x00FFFF);
  // Index 0 of the colour box is black, which the control stores as 0.
  page.cbCanvasColor->setCurrentIndex(0);  // black
  page.cbFontName->setCurrentText(QStringLiteral("DejaVu Serif"));
  // The page passes "14pt" as typed; SetFontSize keeps only the leading digits, so the control
  // stores "14".
  page.cbFontSize->setCurrentText(QStringLiteral("14pt"));

  page.show();
  // The page is shown so the OK button can receive the click; accepting writes the fields back to
  // the control.
  QTest::mouseClick(page.btnBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
  QCOMPARE(page.result(), int(QDialog::Accepted));
  QCOMPARE(control.PassingScoreStr(), QStringLiteral("Pass mark:"));
  QCOMPARE(control.ScoreStr(), QStringLiteral("You:"));
  QCOMPARE(control.ScoreMax(), 500);
  QCOMPARE(control.PassingScore(), 300);
  QCOMPARE(control.Score(), 250);
  QCOMPARE(control.FailColor(), 0x00FFFF);
  QCOMPARE(control.CanvasColor(), 0);
  QCOMPARE(control.FontName(), QStringLiteral("DejaVu Serif"));
  QCOMPARE(control.FontSize(), QStringLiteral("14"));
}

void TestPropertyPages::scorePageReportsRejectedNumber() {
  TScoreResult control;
  control.SetScore(75);
  TPXSScoreResult target(control);
  TTPXSScoreResultPage page(target);
  page.ebScore->setText(QStringLiteral("seventy"));
  page.udScoreMax->SetText(QStringLiteral("900"));
  page.ebScoreStr->setText(QStringLiteral("Result:"));

  QStringList errors;
  // A number that does not parse makes UpdateObject return false and add one message naming both
  // the typed text and the property, while the control keeps 75.
  QVERIFY(!page.UpdateObject(&errors));
  QCOMPARE(errors.size(), 1);
  QVERIFY(errors[0].contains(QStringLiteral("seventy")));
  QVERIFY(errors[0].contains(QStringLiteral("Score")));
  QCOMPARE(control.Score(), 75);
  // The other fields are written all the same, and the typed text stays on the page.
  QCOMPARE(control.ScoreMax(), 900);
  QCOMPARE(control.ScoreStr(), QStringLiteral("Result:"));
  QCOMPARE(page.ebScore->text(), QStringLiteral("seventy"));
}

void TestPropertyPages::sectionPage() {
  TSectionResult control;
  control.SetScoreMax(100);
  control.SetPassingScore(60);
  TPXSSectionResult target(control);
  TTPXSSectionResultPage page(target);
  QCOMPARE(page.windowTitle(), QStringLiteral("Properties"));
  QCOMPARE(Labels(page), QStringList({"Max Panel value:", "Passing Scope value:", "Scope value:",
                                      "Pass color:", "Fail color:", "Background color:"}));
  QCOMPARE(page.udScoreMax->Text(), QStringLiteral("100"));
  QCOMPARE(page.udPassingScore->Text(), QStringLiteral("60"));
  QCOMPARE(page.udScore->Text(), QStringLiteral("0"));
  QCOMPARE(page.cbPassColor->Color(), clGreen);
  QCOMPARE(page.cbFailColor->Color(), clRed);

  // On this page the score is an up-down edit, unlike the score page's plain line edit.
  page.udScore->SetText(QStringLiteral("45"));
  page.cbPassColor->SetColor(clBlue);
  QVERIFY(page.UpdateObject());
  QCOMPARE(control.Score(), 45);
  QCOMPARE(control.PassColor(), clBlue);

  page.udPassingScore->SetText(QStringLiteral("x"));
  QStringList errors;
  // The same rule holds on the section page: "x" is reported once, and PassingScore stays at 60.
  QVERIFY(!page.UpdateObject(&errors));
  QCOMPARE(errors.size(), 1);
  QCOMPARE(control.PassingScore(), 60);
}

void TestPropertyPages::upDownSteps() {
  // Range 0 to 32767: stepping up at the top stays at 32767. On a step up, text that is no number
  // becomes 0, the minimum.
  TUpDownEdit edit(0, 32767);
  edit.SetText(QStringLiteral("32766"));
  edit.stepBy(1);
  QCOMPARE(edit.Text(), QStringLiteral("32767"));
  edit.stepBy(1);
  QCOMPARE(edit.Text(), QStringLiteral("32767"));
  edit.SetText(QStringLiteral("abc"));
  edit.stepBy(1);
  QCOMPARE(edit.Text(), QStringLiteral("0"));
  // Stepping down at the minimum stays at 0.
  edit.stepBy(-1);
  QCOMPARE(edit.Text(), QStringLiteral("0"));
  // A value beyond the range is shown as it is, and the arrows bring it back inside.
  edit.SetText(QStringLiteral("50000"));
  QCOMPARE(edit.Text(), QStringLiteral("50000"));
  // 50000 steps down to 32767, the maximum, and not to 49999: the step result is clamped into the
  // range.
  edit.stepBy(-1);
  QCOMPARE(edit.Text(), QStringLiteral("32767"));
}

QTEST_MAIN(TestPropertyPages)
#include "propertypages_test.moc"
