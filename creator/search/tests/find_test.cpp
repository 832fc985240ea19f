// The find window on real pages: results on the sample in both views with and without
// case, the markup and case rules on a small schema, the same matches as writing and
// reading one text at a time, Stop, the kept options and history, sorting, and opening
// a result in its editor or in the preview.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "candidatetext.h"
#include "editortesting.h"
#include "findsearch.h"
#include "formfind.h"
#include "generatedschema.h"
#include "registry.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

// Maps each find kind to the one-letter prefix used in the row strings the tests compare; any
// other value gives "?".
const char* KindName(TFindKind kind) {
  switch (kind) {
    case fkCategory: return "C";
    case fkQuestion: return "Q";
    case fkAnswer: return "A";
    case fkHelpItem: return "H";
  }
  return "?";
}

// One search as the window's controls take it. The defaults give a case-insensitive search of the
// text view.
struct TSearch {
  QString Phrase;
  TFindView View = TFindView::Text;
  bool CaseSensitive = false;
};

// Puts a TSearch into the window's controls, found by object name: the phrase into the combo's
// edit text, the case option into cbCss, and a check on rbHTML or rbText. Every test calls Search
// after this, so these are the values searched with.
void SetUp(TFFind& find, const TSearch& search) {
  find.findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(search.Phrase);
  find.findChild<QCheckBox*>(QStringLiteral("cbCss"))->setChecked(search.CaseSensitive);
  find.findChild<QRadioButton*>(search.View == TFindView::HTML ? QStringLiteral("rbHTML")
                                                                : QStringLiteral("rbText"))
      ->setChecked(true);
}

// Finds the result list by object name; every row helper reads from it.
QTreeWidget* Results(TFFind& find) { return find.findChild<QTreeWidget*>(QStringLiteral("lvResult")); }

// "kind:caption" of every row, in the list's order.
QStringList Rows(TFFind& find) {
  QStringList rows;
  QTreeWidget* list = Results(find);
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list->topLevelItem(i);
    // The caption is column 0 of the row, and the kind comes from TFFind::RowKind, not from the
    // caption.
    rows << QStringLiteral("%1:%2").arg(QLatin1String(KindName(TFFind::RowKind(row))), row->text(0));
  }
  return rows;
}

// Builds a window with no parent over the exam, fills it in, searches and returns the rows. The
// rows are read right after Search returns, and the window is destroyed when the helper returns.
QStringList Find(TExam& exam, const TSearch& search) {
  TFFind find(nullptr, &exam);
  SetUp(find, search);
  find.Search();
  return Rows(find);
}

// The status bar's current message, which sample and stop compare with the "Search is complete"
// texts.
QString Status(TFFind& find) {
  return find.findChild<QStatusBar*>(QStringLiteral("sbStatus"))->currentMessage();
}

// The search as the window's own loop would do it with a round trip per text: the
// body written and read through the browser's document calls, one text after another.
QStringList OneByOne(TExam& exam, const TSearch& search) {
  TWebBrowser browser;
  // If the blank page doesn't load, the result is the single row "no page", so the comparison in
  // sameAsOneByOne fails instead of matching an empty result.
  if (!browser.NavigateAndWait(QStringLiteral("about:blank"))) return {QStringLiteral("no page")};
  // TPhrase holds the phrase with its case option; FoundIn is applied to the text the page gives
  // back.
  const TPhrase phrase(search.Phrase, search.CaseSensitive);
  // A question's text and its grade are separate texts with the same Item, so this set lists a
  // question only on its first match. In rules, Q1 matches in both its text and its grade but
  // shows once.
  QSet<const void*> questions;
  QStringList rows;
  // The default scope gives the order in which texts are searched; the rows here follow it, and
  // the window's list must come out in the same order.
  for (const TFindText& text : SearchOrder(exam, TFindScope{})) {
    // A failed write gives the single row "not written" for the same reason as "no page".
    if (!browser.SetBodyInnerHTML(text.Text)) return {QStringLiteral("not written")};
    // In the HTML view the body's markup comes back as the page writes it. In the text view the
    // rendered text comes back, so a hidden span's words are not found ("hidden" gives no rows in
    // Text but some in HTML).
    const QString back = search.View == TFindView::HTML ? browser.BodyInnerHTML() : browser.BodyInnerText();
    if (!phrase.FoundIn(back)) continue;
    if (text.Kind == fkQuestion) {
      if (questions.contains(text.Item)) continue;
      questions.insert(text.Item);
    }
    // Rows name the item by its address, not by its caption, so items with equal captions stay
    // distinct; Items builds the same form from the window's rows.
    rows << QStringLiteral("%1:%2").arg(QLatin1String(KindName(text.Kind)), QString::number(reinterpret_cast<quintptr>(text.Item)));
  }
  return rows;
}

// Like Find, but each row is its kind plus the address of TFFind::RowItem, which is the form
// OneByOne builds, so the two lists compare item by item.
QStringList Items(TExam& exam, const TSearch& search) {
  TFFind find(nullptr, &exam);
  SetUp(find, search);
  find.Search();
  QStringList rows;
  QTreeWidget* list = Results(find);
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list->topLevelItem(i);
    rows << QStringLiteral("%1:%2").arg(QLatin1String(KindName(TFFind::RowKind(row))),
                                        QString::number(reinterpret_cast<quintptr>(TFFind::RowItem(row))));
  }
  return rows;
}

}  // namespace

// Lets TFindView be a QTest data column in sample_data and be read back with QFETCH.
Q_DECLARE_METATYPE(rizuzu::TFindView)

class TFindTest : public QObject {
  Q_OBJECT
  QTemporaryDir FDir;
  // Sample schema loaded once in initTestCase and shared by the tests; openResult edits data, so
  // it builds an exam of its own.
  TExam FSample;

private slots:
  // Settings are moved into the temporary directory before anything reads or writes them; FDir is
  // a member so that directory lasts for the whole run. If the sample fails to load, the whole run
  // fails here.
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.path());
    QVERIFY(FSample.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
  }

  // Settings are cleared before each test so the options, view and history one test leaves
  // (keptBetweenUses) don't change what the next one finds or shows.
  void init() { QSettings(QStringLiteral("Provex Software"), QStringLiteral("Rizuzu")).clear(); }

  // Each row gives a phrase, view and case option with the rows expected in list order.
  void sample_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<TFindView>("view");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("rows");
    // The kinds take turns, one of each kind per round while that kind still has matches, so the
    // three answers left over come at the end.
    const QStringList oceans = {
        "C:Continents and oceans", "Q:<p>Which is the largest ocean on Earth?</p>",
        "A:Atlantic Ocean", "H:The oceans", "A:Pacific Ocean", "A:Indian Ocean", "A:Arctic Ocean"};
    QTest::newRow("text, any case") << "ocean" << TFindView::Text << false << oceans;
    // The question is found by its grade ("Pacific Ocean"), the category no longer.
    QTest::newRow("text, case") << "Ocean" << TFindView::Text << true
                                << QStringList{"Q:<p>Which is the largest ocean on Earth?</p>",
                                               "A:Atlantic Ocean", "H:The oceans", "A:Pacific Ocean",
                                               "A:Indian Ocean", "A:Arctic Ocean"};
    // The text view has no markup, so "<p>" matches nothing although the questions are stored with
    // <p>.
    QTest::newRow("text, no markup") << "<p>" << TFindView::Text << false << QStringList{};
    // Question captions keep their stored markup. Question 6's caption is its lines joined with no
    // separator and cut to 255 characters with "..." added, so a 300-character text shows as its
    // first 255 plus "..." and a 255-character one shows whole.
    QTest::newRow("html, markup any case") << "<P>" << TFindView::HTML << false
        << QStringList{"Q:<p>Which is the largest ocean on Earth?</p>", "H:The oceans",
                       "Q:<p>Which two continents lie entirely in the Southern Hemisphere? Choose two.</p>",
                       "H:Reading a map", "Q:<p>Which continent has the most countries?</p>",
                       "Q:<p>What is the capital city of France? Type its name.</p>",
                       "Q:<p>Every country has a two-letter code, set by the standard ISO 3166.</p><p>Type the code of Germany in capital letters.</p>",
                       "Q:<p>Which river flows through Cairo?</p>",
                       "Q:" + QString::fromStdString([this] {
                         std::string text;
                         for (const std::string& line : FSample.Questions()->Items(6)->Text()) text += line;
                         return text.substr(0, 255) + (text.size() > 255 ? "..." : "");
                       }()),
                       "Q:<p>The map shows a lake, a forest and a mountain. Click the lake and the mountain.</p>"};
    // With case on, "<P>" finds nothing, since the page writes tag names back in lower case.
    QTest::newRow("html, markup case") << "<P>" << TFindView::HTML << true << QStringList{};
    // With case on, only the capital "DE" counts, so the list is one question and the answer "DE".
    QTest::newRow("text, case DE") << "DE" << TFindView::Text << true
        << QStringList{"Q:<p>Every country has a two-letter code, set by the standard ISO 3166.</p><p>Type the code of Germany in capital letters.</p>",
                       "A:DE"};
    // An empty phrase lists no rows, and the status gives the no-results wording.
    QTest::newRow("empty phrase") << "" << TFindView::HTML << false << QStringList{};
  }

  // Runs each data row on the sample, then checks the rows, the status count and that the button's
  // caption is back to Search.
  void sample() {
    QFETCH(QString, phrase);
    QFETCH(TFindView, view);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, rows);
    TFFind find(nullptr, &FSample);
    SetUp(find, {phrase, view, caseSensitive});
    find.Search();
    QCOMPARE(Rows(find), rows);
    QCOMPARE(Status(find), rows.isEmpty() ? QStringLiteral("Search is complete. There are no results to display.")
                                          : QStringLiteral("Search is complete. %1 items found.").arg(rows.size()));
    // The caption as shown; the "&" marks its Alt letter.
    QCOMPARE(find.findChild<QPushButton*>(QStringLiteral("btnSearch"))->text().remove(QLatin1Char('&')),
             QStringLiteral("Search"));
  }

  // The page decides what markup leaves; a text and grade that both match give one row;
  // the kinds take turns, round by round.
  void rules() {
    // Two categories, one with "x" only inside markup, and five questions whose texts all hold
    // "x"; Q1's grade holds "x" too.
    TExam exam;
    exam.Categories()->Add()->SetText("<b>x</b>");
    exam.Categories()->Add()->SetText("X marks");
    for (int i = 0; i < 5; ++i) {
      TQuestion* question = exam.Questions()->Add();
      question->SetText({"Q" + std::to_string(i) + " x"});
      if (i == 1) question->SetGrade({"x again"});
    }
    // In the text view the "b" of the tag is gone, and no text shows a "b".
    QCOMPARE(Find(exam, {"b", TFindView::Text, false}), QStringList{});
    QCOMPARE(Find(exam, {"b", TFindView::HTML, false}), QStringList{"C:<b>x</b>"});
    // With case on, only "X marks" holds a capital X.
    QCOMPARE(Find(exam, {"X", TFindView::Text, true}), QStringList{"C:X marks"});
    // Round by round: first category, first question, second category, then the remaining
    // questions; Q1 is listed once though its text and grade both match.
    QCOMPARE(Find(exam, {"x", TFindView::Text, false}),
             (QStringList{"C:<b>x</b>", "Q:Q0 x", "C:X marks", "Q:Q1 x", "Q:Q2 x", "Q:Q3 x", "Q:Q4 x"}));
  }

  // Batches give what a round trip per text gives, on the sample and on generated
  // schemas full of markup the page reads its own way.
  void sameAsOneByOne() {
    // 90 generated questions, every 7th of them with pictures pointing at a file that doesn't
    // exist.
    TExam generated;
    FillGeneratedExam(generated, 90, 7, "file:///nonexistent/missing.png");
    // The phrases are chosen so that views and cases give different matches: a hidden span,
    // upper-case styling, script contents, entities, literal markup, a line break, a non-breaking
    // space and wrapped lines.
    const TSearch searches[] = {
        {"ocean", TFindView::Text, false}, {"the", TFindView::HTML, true},
        {"hidden", TFindView::Text, false}, {"shown 3", TFindView::Text, true},
        {"MIXED CASE", TFindView::Text, true}, {"script", TFindView::Text, false},
        {"which river flows", TFindView::Text, false}, {"\n", TFindView::Text, false},
        {"&amp;", TFindView::HTML, false}, {"<b>", TFindView::Text, false},
        {"line two", TFindView::Text, false}, {"\u00a0text", TFindView::Text, false}};
    // Every search runs on both exams, and the window's rows must equal the rows from one round
    // trip per text.
    for (TExam* exam : {&FSample, &generated})
      for (const TSearch& search : searches) {
        const QStringList expected = OneByOne(*exam, search);
        QCOMPARE(Items(*exam, search), expected);
      }
    // The generated texts do tell the views and the cases apart.
    QVERIFY(!OneByOne(generated, {"MIXED CASE", TFindView::Text, true}).isEmpty());
    QVERIFY(OneByOne(generated, {"hidden", TFindView::Text, false}).isEmpty());
    QVERIFY(!OneByOne(generated, {"hidden", TFindView::HTML, false}).isEmpty());
  }

  // Whatever the parser works out is what the page reads back, in both views, for
  // every text of the sample and of a generated schema and for markup chosen to tell
  // them apart; and it works out the common markup, not just plain text.
  void parserAgreesWithPage() {
    // Hand-picked markup cases; every search text of both exams is appended after them.
    QStringList texts = {
        "plain", "  lead and   trail  ", "tab\tand\nline", "a > b", "x\u00a0y", "&lt;b&gt; &amp; &nbsp;",
        "&copy; &#8364; &notanentity; & alone", "<b>bold</b> <i>it</i>", "a<br>b", "a <br> b", "<br>",
        "<p>one</p><p>two</p>", "<div>a</div>b<div>c</div>", "<p></p><p>x</p>", "<h1> Head </h1>text",
        "<ul><li>one</li><li>two</li></ul>", "<span style=\"display:none\">gone</span> kept",
        "<span style=\"DISPLAY: none;\">gone</span>kept", "<b style=\"text-transform:uppercase\">up <i>all</i></b>",
        "<span style=\"text-transform: uppercase\">stra\u00dfe</span>", "<span style=\"color:red\">red</span>",
        "<span style=\"visibility:hidden\">hid</span>", "<script>var a = '<b>';</script>after",
        "<!-- note -->x", "<a href=\"#\" title='q\"uote &amp;'>link</a>", "<p>unclosed", "<b><i>x</b></i>",
        "<table><tr><td>a</td><td>b</td></tr></table>", "<img src=\"x.png\"> around <img src=\"y.png\">",
        "<pre>  pre\n  kept</pre>", "<em>a</em><em>b</em>", "<div> <span> x </span> </div>",
        "<P CLASS=x>upper tags</P>", "<blockquote>q</blockquote><center>c</center>", "</p>", "<b>a\r\nb</b>",
        "<dl><dt>t</dt><dd>d</dd></dl>", "<sub>2</sub>x<sup>3</sup>", "<font color=red size=2>f</font>",
        "<span hidden>h</span>v", "<q>quoted</q>", "<svg><text>s</text></svg>", "x<wbr>y",
        "<select><option>o</option></select>", "<div>a<p>b</p>c</div>"};
    TExam generated;
    FillGeneratedExam(generated, 60, 7, "file:///nonexistent/missing.png");
    for (TExam* exam : {&FSample, &generated})
      for (const TFindText& text : SearchOrder(*exam, TFindScope{})) texts << text.Text;
    TWebBrowser browser;
    QVERIFY(browser.NavigateAndWait(QStringLiteral("about:blank")));
    // Reads all the texts back through the page in one call.
    TInnerReader reader(browser.page());
    for (TFindView view : {TFindView::Text, TFindView::HTML}) {
      QStringList fromPage;
      // ReadBack must report Done; fromPage then holds one read-back per text, at the same index.
      QCOMPARE(reader.ReadBack(texts, view, 60000, fromPage), TInnerReader::Done);
      int answered = 0, answeredGenerated = 0;
      for (qsizetype i = 0; i < texts.size(); ++i) {
        // No value means the parser leaves this text to the page; only the texts it works out are
        // compared.
        const std::optional<QString> parsed = CandidateText(texts[i], view);
        if (!parsed) continue;
        ++answered;
        // The generated texts come last, so any index at or past the size minus their count is a
        // generated one.
        if (i >= texts.size() - static_cast<qsizetype>(SearchOrder(generated, TFindScope{}).size())) ++answeredGenerated;
        if (*parsed != fromPage[i])
          QFAIL(qPrintable(QStringLiteral("%1 view of [%2]: parser [%3], page [%4]")
                               .arg(view == TFindView::HTML ? "HTML" : "Text", texts[i], *parsed, fromPage[i])));
      }
      // Of the generated schema only the texts with pictures need the page.
      const int generatedTexts = static_cast<int>(SearchOrder(generated, TFindScope{}).size());
      // Integer share: with 500 generated texts, at least 450 must be worked out without the page.
      QVERIFY2(answeredGenerated >= generatedTexts * 9 / 10,
               qPrintable(QStringLiteral("%1 of %2").arg(answeredGenerated).arg(generatedTexts)));
      QVERIFY(answered > 0);
      qInfo("%s view: %d of %d texts worked out without the page", view == TFindView::HTML ? "HTML" : "Text",
            answered, static_cast<int>(texts.size()));
      // Setting the variable lists the texts the parser left to the page.
      if (qEnvironmentVariableIsSet("RIZUZU_SHOW_UNANSWERED"))
        for (const QString& text : texts)
          if (!CandidateText(text, view)) qInfo() << "page:" << text;
    }
  }

  // Stop ends the search at once, keeps the rows found so far and reports them.
  void stop() {
    // 6000 questions, so the search runs long enough to be stopped partway.
    TExam exam;
    FillGeneratedExam(exam, 6000);
    TFFind find(nullptr, &exam);
    // The window is shown and exposed so the clicks reach the button and the list can be visible
    // at the end.
    find.show();
    QVERIFY(QTest::qWaitForWindowExposed(&find));
    SetUp(find, {"option", TFindView::Text, false});
    auto* button = find.findChild<QPushButton*>(QStringLiteral("btnSearch"));
    QTreeWidget* list = Results(find);
    // Clicking Search runs the search inside mouseClick while events are still handled, so this
    // timer fires during it. On the first tick that sees a row, it checks the Stop caption and the
    // disabled phrase box, then clicks Stop once.
    QTimer poll;
    bool pressed = false;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &find, [&] {
      if (pressed || list->topLevelItemCount() == 0) return;
      pressed = true;
      QCOMPARE(button->text().remove(QLatin1Char('&')), QStringLiteral("Stop"));
      QVERIFY(!find.findChild<QComboBox*>(QStringLiteral("cbFind"))->isEnabled());
      QTest::mouseClick(button, Qt::LeftButton);
    });
    poll.start();
    // Returns only when the search has ended, after the poll's click.
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    QVERIFY(pressed);
    QVERIFY(!find.Searching());
    const int rows = list->topLevelItemCount();
    QVERIFY(rows > 0);
    // Each question has three "Option" answers, so a full search gives 18000 rows; fewer shows it
    // stopped early.
    QVERIFY2(rows < 6000 * 3, qPrintable(QString::number(rows)));
    QCOMPARE(Status(find), QStringLiteral("Search is complete. %1 items found.").arg(rows));
    QCOMPARE(button->text().remove(QLatin1Char('&')), QStringLiteral("Search"));
    QVERIFY(find.findChild<QComboBox*>(QStringLiteral("cbFind"))->isEnabled());
    QVERIFY(list->isVisible());
  }

  // Options, view and history come back as they were left; the history keeps one
  // phrase more than its limit, newest first, and repeats of any case only once.
  void keptBetweenUses() {
    {
      // The settings are read only after this block ends and the window is destroyed.
      TFFind find(nullptr, &FSample);
      find.findChild<QCheckBox*>(QStringLiteral("cbCss"))->setChecked(true);
      find.findChild<QCheckBox*>(QStringLiteral("cbAnswers"))->setChecked(false);
      find.findChild<QCheckBox*>(QStringLiteral("cbHelpItems"))->setChecked(false);
      find.findChild<QRadioButton*>(QStringLiteral("rbHTML"))->setChecked(true);
      // 22 distinct phrases, then "PHRASE 22", which differs from one of them only in case.
      for (int i = 1; i <= 22; ++i) {
        SetUp(find, {QStringLiteral("phrase %1").arg(i), TFindView::HTML, true});
        find.Search();
      }
      SetUp(find, {QStringLiteral("PHRASE 22"), TFindView::HTML, true});
      find.Search();
    }
    const QString key = QString::fromLatin1(ProgramKey);
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, "search.find"), 1);
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, "search.options.scope"), 0x01010000);
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, "search.options.view"), 1);
    // The history is one string with each phrase ended by character 1, so the split leaves an
    // empty last element.
    const QStringList stored =
        RegReadString(TRegRoot::CurrentUser, key, "search.text", {}).split(QChar(1));
    QCOMPARE(stored.size(), 22);  // 21 phrases, each ended by character 1
    // "PHRASE 22" added no entry; the kept spelling is the earlier "phrase 22".
    QCOMPARE(stored.first(), QStringLiteral("phrase 22"));
    // The last kept phrase is "phrase 2", so the oldest, "phrase 1", is the one dropped.
    QCOMPARE(stored[20], QStringLiteral("phrase 2"));

    TFFind again(nullptr, &FSample);
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("cbCss"))->isChecked());
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("cbCategories"))->isChecked());
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("cbQuestions"))->isChecked());
    QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("cbAnswers"))->isChecked());
    QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("cbHelpItems"))->isChecked());
    QVERIFY(again.findChild<QRadioButton*>(QStringLiteral("rbHTML"))->isChecked());
    // The combo is filled with the 21 kept phrases.
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cbFind"))->count(), 21);

    // A smaller limit of its own keeps that many plus one.
    RegWriteInteger(TRegRoot::CurrentUser, key, "findcountqueries", 3);
    { TFFind third(nullptr, &FSample); }
    QCOMPARE(RegReadString(TRegRoot::CurrentUser, key, "search.text", {}).count(QChar(1)), 4);
  }

  // Ascending on the first click, then descending, by character codes.
  void sorting() {
    // The sort compares captions by character code, so "<" (code 60) comes before capital letters.
    TFFind find(nullptr, &FSample);
    SetUp(find, {"ocean", TFindView::Text, false});
    find.Search();
    find.SortResults();
    QStringList rows = Rows(find);
    // "<" comes before the letters.
    QCOMPARE(rows, (QStringList{"Q:<p>Which is the largest ocean on Earth?</p>", "A:Arctic Ocean",
                                "A:Atlantic Ocean", "C:Continents and oceans", "A:Indian Ocean",
                                "A:Pacific Ocean", "H:The oceans"}));
    // The header icon is the sort mark.
    QVERIFY(!Results(find)->headerItem()->icon(0).isNull());
    find.SortResults();
    std::reverse(rows.begin(), rows.end());
    QCOMPARE(Rows(find), rows);
    // A new search drops the sort mark.
    find.Search();
    QVERIFY(Results(find)->headerItem()->icon(0).isNull());
  }

  // A double-click opens the item's editor; a confirmed edit shows in the row. A
  // question with Shift opens the preview instead and changes nothing.
  void openResult() {
    // An exam of its own, because this test edits it.
    auto exam = MakeExam("");
    TFFind find(nullptr, exam.get());
    find.show();
    QVERIFY(QTest::qWaitForWindowExposed(&find));
    SetUp(find, {"o", TFindView::Text, false});
    find.Search();
    QTreeWidget* list = Results(find);
    // Matches the exact caption in column 0; a missing row gives null and fails the check below.
    QTreeWidgetItem* category = list->findItems("Geography", Qt::MatchExactly).value(0);
    QVERIFY(category);
    // Answers the category editor when it opens: sets the new text and confirms.
    TModalAnswerer editor;
    editor.Expect("category editor", DialogNamed("FAddCategory"), [](QWidget* dialog) {
      Control<QLineEdit>(dialog, "ebText")->setText("Geography and maps");
      Click(dialog, "btnOK");
    });
    // A click selects the row, then the double-click opens its editor, inside RunWith so the modal
    // dialog gets answered.
    RunWith(editor, [&] {
      const QPoint centre = list->visualItemRect(category).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    });
    QCOMPARE(category->text(0), QStringLiteral("Geography and maps"));
    QCOMPARE(exam->Categories()->Items(0)->Text(), std::string("Geography and maps"));
    // Editing changes the row's caption in place; the row count stays the same.
    QCOMPARE(list->topLevelItemCount(), Rows(find).size());

    // Snapshot taken before the preview so any change it made would show.
    const std::string before = Snapshot(*exam);
    QTreeWidgetItem* question = list->findItems("Where is the tower?", Qt::MatchExactly).value(0);
    QVERIFY(question);
    TModalAnswerer preview;
    preview.Expect("preview", DialogNamed("FPreview"), [](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Preview []"));
      Click(dialog, "btnClose");
    });
    RunWith(preview, [&] { find.OpenResult(question, Qt::ShiftModifier); });
    QCOMPARE(Snapshot(*exam), before);
  }
};

// PrepareApplication runs before the QApplication exists; qExec then runs the private slots in
// order.
int main(int argc, char** argv) {
  PrepareApplication();
  QApplication app(argc, argv);
  TFindTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "find_test.moc"
