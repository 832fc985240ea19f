// The pseudo-language check itself: what counts as translated, and what as cut off.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "pseudoaudit.h"

// Unit checks of pseudoaudit on plain strings and on one built dialog; QTEST_MAIN supplies the
// QApplication the widgets need.
class TPseudoAuditTest : public QObject {
  Q_OBJECT

private slots:
  // Each row gives a text and the exact words Untranslated must return when only "Paris" is
  // exempt.
  void untranslatedWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("bracketed") << "[Ŝàṽé··]" << QStringList();
    QTest::newRow("argument inside") << "[Ŝàṽé [Ŵöŕđ] %·]" << QStringList();
    QTest::newRow("joined from two") << "[Ŝàṽé] - [Ŵöŕđ]" << QStringList();
    QTest::newRow("English") << "Save" << QStringList({"Save"});
    QTest::newRow("English after a translation") << "[Ŝàṽé] as" << QStringList({"as"});
    // "(3/4)" is removed by the path pattern because it holds a slash; the rest has no letters.
    QTest::newRow("numbers and signs") << "12.5 % (3/4)" << QStringList();
    QTest::newRow("file path") << "[Ŏþéñ %1·] /tmp/a/schema.sch" << QStringList();
    QTest::newRow("file name") << "sample.sch" << QStringList();
    QTest::newRow("exempt word") << "Paris, [Ŝàṽé]" << QStringList();
    // The unmatched "[" is never removed, so even the accented word inside it is reported.
    QTest::newRow("unbalanced") << "[Ŝàṽé Save" << QStringList({"Ŝàṽé", "Save"});
  }
  void untranslatedWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(pseudoaudit::Untranslated(text, {QStringLiteral("Paris")}), words);
  }

  // A dialog with one text of each kind, translated or not, and captions squeezed.
  void windowTextsAndFit() {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Probe"));
    dialog.setWindowTitle(QStringLiteral("[Ţíţĺé··]"));
    auto* box = new QGroupBox(QStringLiteral("Group"), &dialog);
    auto* label = new QLabel(QStringLiteral("[Ĺàƀéĺ ŵíţĥ à ĺöñĝ ţéẋţ·······]"), box);
    label->setObjectName(QStringLiteral("lblLong"));
    label->setFixedWidth(30);
    auto* button = new QPushButton(QStringLiteral("&Press here"), box);
    button->setFixedWidth(20);
    auto* check = new QCheckBox(QStringLiteral("[&Çĥéçķ··]"), box);
    auto* combo = new QComboBox(box);
    combo->addItems({QStringLiteral("[Ŏñé·]"), QStringLiteral("Two")});
    auto* table = new QTableWidget(1, 2, box);
    table->setHorizontalHeaderLabels({QStringLiteral("[Ƒíŕšţ·]"), QStringLiteral("Second")});
    auto* hidden = new QLabel(QStringLiteral("Hidden"), box);
    hidden->hide();
    auto* row = new QHBoxLayout(box);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button),
                       static_cast<QWidget*>(check), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(table)})
      row->addWidget(w);
    (new QHBoxLayout(&dialog))->addWidget(box);
    // AuditFit and Shows need real geometry and visible regions, so the dialog is shown and
    // exposed first.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QStringList texts = pseudoaudit::AuditTexts(&dialog, {});
    // Four problems are expected: the group title, the button, the combo's "Two" and the header
    // "Second". The title, label, check box, "[Ŏñé·]" and the numeric row label pass, and the
    // hidden label is skipped by Shows.
    QVERIFY2(texts.size() == 4, qPrintable(texts.join('\n')));
    QVERIFY(texts.filter(QStringLiteral("QHeaderView")).size() == 1);
    QVERIFY(texts.filter(QStringLiteral("\"Group\"")).size() == 1);
    QVERIFY(texts.filter(QStringLiteral("\"Press here\"")).size() == 1);
    // With no object name, the combo appears as "Probe QComboBox", so its line contains this text.
    QVERIFY(texts.filter(QStringLiteral("QComboBox: \"Two\"")).size() == 1);

    const QStringList fit = pseudoaudit::AuditFit(&dialog);
    // The 30 px label cannot hold its single line, the 20 px button is narrower than its size
    // hint, and the check box has room in the layout.
    QVERIFY2(fit.filter(QStringLiteral("lblLong")).size() == 1, qPrintable(fit.join('\n')));
    QVERIFY2(fit.filter(QStringLiteral("Press here")).size() == 1, qPrintable(fit.join('\n')));
    QVERIFY2(fit.filter(QStringLiteral("Çĥéçķ")).isEmpty(), qPrintable(fit.join('\n')));

    // Lifting the fixed widths and adjusting the size lets the layout widen both; QTRY retries
    // while layout events are processed.
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    button->setMinimumWidth(0);
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    dialog.adjustSize();
    QTRY_VERIFY2(pseudoaudit::AuditFit(&dialog).isEmpty(),
                 qPrintable(pseudoaudit::AuditFit(&dialog).join('\n')));
  }
};

QTEST_MAIN(TPseudoAuditTest)
#include "pseudoaudit_test.moc"
