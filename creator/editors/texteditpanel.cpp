/*
 * Makes the HTML editor for one text: a row of tool buttons above a splitter that holds the
 * caller's memo and a live preview browser. Each button writes markup at the memo's cursor through
 * Wrap, MakeList or Insert. The picture and help-link buttons open menus that are rebuilt from the
 * current schema each time they open. Every text change marks the preview stale and restarts a
 * single-shot timer. When the timer fires, RenderPreview writes the page to a private temporary
 * file and loads it in the browser, which happens only while the panel is visible.
 */
#include "texteditpanel.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "registry.h"
#include "schemapictures.h"
#include "tempfile.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// Name of the setting, under ProgramKey for the current user, that holds the by-path option; 1
// means a chosen picture file is linked by its path.
const QString ByPathValue = QStringLiteral("picturebypath");

// A flat (auto-raised) tool button with an object name, so it can be found by name.
QToolButton* BarButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

// Only a stored 1 reads as true; any other value read gives false.
bool LinkPicturesByPath() {
  return RegReadInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), ByPathValue) == 1;
}

void SetLinkPicturesByPath(bool value) {
  RegWriteInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), ByPathValue, value ? 1 : 0);
}

// An empty file name gives an empty link. With the by-path option on, the path is returned as it
// stands. Otherwise the file is added to pictures, and an empty name from Add means it failed: its
// error is shown and the result is empty.
QString LinkForPictureFile(QWidget* parent, TNewPictures* pictures, const QString& file) {
  if (file.isEmpty()) return {};
  if (LinkPicturesByPath()) return file;
  QString error;
  const QString name = pictures->Add(file, &error);
  if (name.isEmpty()) {
    ShowError(parent, error);
    return {};
  }
  return SchemaLink(name);
}

void FillPictureMenu(QMenu* menu, TNewPictures* pictures, QWidget* parent,
                     const std::function<void(const QString& link)>& chosen) {
  // The menu is refilled on each opening, so the old entries are cleared first.
  menu->clear();
  for (const QString& name : pictures->Names()) {
    QAction* action = menu->addAction(name);
    action->setObjectName(QStringLiteral("actPicture_") + name);
    // The lambda holds its own copies of chosen and name, so it still works after this loop and
    // this call have ended.
    QObject::connect(action, &QAction::triggered, menu, [chosen, name] { chosen(SchemaLink(name)); });
  }
  // The separator is added only when at least one schema picture was listed above it.
  if (!menu->isEmpty()) menu->addSeparator();
  QAction* file = menu->addAction(TTextEditPanel::tr("A file..."));
  file->setObjectName(QStringLiteral("actPictureFile"));
  QObject::connect(file, &QAction::triggered, menu, [parent, pictures, chosen] {
    QFileDialog dialog(parent, TTextEditPanel::tr("Choose a picture"));
    dialog.setObjectName(QStringLiteral("PictureDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(
        {TTextEditPanel::tr("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.svg *.webp)"),
         TTextEditPanel::tr("All files (*)")});
    // A cancelled dialog or an empty selection inserts nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString link = LinkForPictureFile(parent, pictures, dialog.selectedFiles().constFirst());
    if (!link.isEmpty()) chosen(link);
  });
  QAction* byPath = menu->addAction(TTextEditPanel::tr("Link a file by its path (not stored)"));
  byPath->setObjectName(QStringLiteral("actPictureByPath"));
  byPath->setCheckable(true);
  // The check mark is read from the setting on each fill, so it always shows the stored choice.
  byPath->setChecked(LinkPicturesByPath());
  // Toggling writes the setting at once. It affects the next file the author picks, not links
  // already inserted.
  QObject::connect(byPath, &QAction::toggled, menu, [](bool on) { SetLinkPicturesByPath(on); });
}

TTextEditPanel::TTextEditPanel(QWidget* parent, QPlainTextEdit* memo, TNewPictures* pictures)
    : QWidget(parent), FMemo(memo), FPictures(pictures) {
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(2);
  auto add = [this, bar](const char* name, const QString& text, const QString& tip,
                         std::function<void()> action) {
    QToolButton* button = BarButton(this, name, text, tip);
    bar->addWidget(button);
    // The picture and help-link buttons pass an empty action because their menus do the work, so a
    // click handler is connected only when one is given.
    if (action) connect(button, &QToolButton::clicked, this, std::move(action));
    return button;
  };
  // The three letters are the styles' initials in the user's language, drawn in the style.
  QToolButton* bold = add("btnBold", tr("B", "initial of bold"), tr("Bold"),
                          [this] { Wrap(QStringLiteral("<b>"), QStringLiteral("</b>")); });
  // The button's own font is copied and made bold, so the letter is drawn in the style it applies;
  // italic and underline below do the same.
  QFont font = bold->font();
  font.setBold(true);
  bold->setFont(font);
  QToolButton* italic = add("btnItalic", tr("I", "initial of italic"), tr("Italic"),
                            [this] { Wrap(QStringLiteral("<i>"), QStringLiteral("</i>")); });
  font = italic->font();
  font.setItalic(true);
  italic->setFont(font);
  QToolButton* underline = add("btnUnderline", tr("U", "initial of underline"), tr("Underline"),
                               [this] { Wrap(QStringLiteral("<u>"), QStringLiteral("</u>")); });
  font = underline->font();
  font.setUnderline(true);
  underline->setFont(font);
  add("btnBullets", tr("%1 List", "%1 is the bullet sign").arg(QChar(0x2022)), tr("Bulleted list"),
      [this] { MakeList(QStringLiteral("ul")); });
  add("btnNumbers", tr("1. List"), tr("Numbered list"),
      [this] { MakeList(QStringLiteral("ol")); });

  QToolButton* picture = add("btnPicture", tr("Picture"),
                             tr("A picture from the schema or from a file"), {});
  auto* pictureMenu = new QMenu(picture);
  pictureMenu->setObjectName(QStringLiteral("mnuPicture"));
  picture->setMenu(pictureMenu);
  // InstantPopup opens the menu on a plain click, because these buttons have no action of their
  // own.
  picture->setPopupMode(QToolButton::InstantPopup);
  // Filling on aboutToShow picks up pictures added since the last opening, including ones still
  // waiting in FPictures.
  connect(pictureMenu, &QMenu::aboutToShow, this, [this, pictureMenu] {
    FillPictureMenu(pictureMenu, FPictures, this, [this](const QString& link) {
      // The link is HTML-escaped because a path can contain quotes or ampersands that would end or
      // break the src attribute.
      Insert(QStringLiteral("<img src=\"%1\">").arg(link.toHtmlEscaped()));
    });
  });

  QToolButton* helpLink = add("btnHelpLink", tr("Help link"),
                              tr("A link that opens a help item of the question"), {});
  auto* helpMenu = new QMenu(helpLink);
  helpMenu->setObjectName(QStringLiteral("mnuHelpLink"));
  helpLink->setMenu(helpMenu);
  helpLink->setPopupMode(QToolButton::InstantPopup);
  connect(helpMenu, &QMenu::aboutToShow, this, [this, helpMenu] { FillHelpLinkMenu(helpMenu); });
  bar->addStretch(1);

  wbLivePreview = new TWebBrowser(this);
  wbLivePreview->setObjectName(QStringLiteral("wbLivePreview"));
  wbLivePreview->setMinimumWidth(160);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("splPreview"));
  // The caller's memo is moved into the splitter, which from here on owns it as a child widget.
  memo->setParent(splitter);
  splitter->addWidget(memo);
  splitter->addWidget(wbLivePreview);
  // Equal stretch factors share any extra width evenly between the memo and the preview.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(bar);
  layout->addWidget(splitter, 1);

  // Single-shot with a restart on each change: keys at 0, 100 and 200 ms start one render at 550
  // ms, not three.
  FTimer.setSingleShot(true);
  FTimer.setInterval(PreviewDelay);
  connect(&FTimer, &QTimer::timeout, this, &TTextEditPanel::RenderPreview);
  connect(memo, &QPlainTextEdit::textChanged, this, &TTextEditPanel::TextChanged);
}

// Removes the temporary page file only if a render ever created one.
TTextEditPanel::~TTextEditPanel() {
  if (!FPageFile.isEmpty()) QFile::remove(FPageFile);
}

void TTextEditPanel::TextChanged() {
  // FStale starts true, so the first show renders even if the text never changed.
  FStale = true;
  // Only a panel on screen renders; a hidden one catches up when it is shown.
  if (isVisible()) FTimer.start();
}

void TTextEditPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A stale panel becoming visible renders on the next pass of the event loop, with no typing
  // delay.
  if (FStale) FTimer.start(0);
}

void TTextEditPanel::RenderPreview() {
  // Stopping the timer lets a direct call cancel a refresh that is still waiting.
  FTimer.stop();
  FStale = false;
  try {
    // The temporary file name is made once and reused, so each render overwrites the same page.
    if (FPageFile.isEmpty()) FPageFile = QString::fromStdString(TempHtmlFileName());
    FPictures->Exam()->RenderCustom(MemoLines(FMemo), FPageFile.toStdString());
  } catch (const std::exception&) {
    // No private page file or no room on the disk: the last preview stays; the text
    // itself is not touched.
    return;
  }
  // Only successful renders are counted, and only they reload the browser.
  ++FRenders;
  wbLivePreview->Navigate(FPageFile);
}

void TTextEditPanel::Insert(const QString& text) {
  QTextCursor cursor = FMemo->textCursor();
  // insertText replaces any selection. Setting the cursor back moves the memo's caret to after the
  // new text, and focus returns to the memo from the button.
  cursor.insertText(text);
  FMemo->setTextCursor(cursor);
  FMemo->setFocus();
}

void TTextEditPanel::Wrap(const QString& open, const QString& close) {
  QTextCursor cursor = FMemo->textCursor();
  // selectedText marks line breaks as U+2029. Replacing them with newlines keeps them as real line
  // breaks when the text is inserted again.
  const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  // The edit block makes the whole wrap a single undo step.
  cursor.beginEditBlock();
  cursor.insertText(open + selected + close);
  cursor.endEditBlock();
  // With nothing selected, the caret moves back by the closing tag's length, so for <b></b> it
  // steps 4 left and lands between the tags.
  if (selected.isEmpty()) cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, close.size());
  FMemo->setTextCursor(cursor);
  FMemo->setFocus();
}

void TTextEditPanel::MakeList(const QString& list) {
  QTextCursor cursor = FMemo->textCursor();
  const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  QString items;
  // Each non-empty selected line becomes one item as it stands; blank lines are skipped.
  for (const QString& line : selected.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    items += QStringLiteral("<li>%1</li>\n").arg(line);
  cursor.beginEditBlock();
  if (items.isEmpty()) {
    cursor.insertText(QStringLiteral("<%1>\n<li></li>\n</%1>").arg(list));
    // This puts the caret inside the empty item. For "ul", the text after it is </li>, a newline
    // and </ul>, which is 5 + 1 + 5 = 11 = 2 + 9 characters.
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, list.size() + 9);
  } else {
    // Each item already ends with a newline, so the closing tag lands on its own line.
    cursor.insertText(QStringLiteral("<%1>\n%2</%1>").arg(list, items));
  }
  cursor.endEditBlock();
  FMemo->setTextCursor(cursor);
  FMemo->setFocus();
}

void TTextEditPanel::FillHelpLinkMenu(QMenu* menu) {
  menu->clear();
  TExam* exam = FPictures->Exam();
  // One action for each help item of the exam, titled by the item's title.
  for (THelpItem* item : *exam->HelpItems()) {
    const QString title = QString::fromStdString(item->Title());
    QAction* action = menu->addAction(title);
    action->setObjectName(QStringLiteral("actHelpLink%1").arg(item->SeqNo()));
    // The question page names each help item's tab by the item's number.
    const int number = item->SeqNo();
    connect(action, &QAction::triggered, this, [this, number, title] {
      // For item 3 this opens <a href="javascript:tabchange(hlp3, 'h3')">. A selection becomes the
      // link text; with none, the escaped title is used and the caret ends inside the anchor.
      Wrap(QStringLiteral("<a href=\"javascript:tabchange(hlp%1, 'h%1')\">").arg(number) +
               (FMemo->textCursor().hasSelection() ? QString() : title.toHtmlEscaped()),
           QStringLiteral("</a>"));
    });
  }
  // A disabled placeholder keeps the menu from opening empty.
  if (menu->isEmpty()) menu->addAction(tr("(no help items)"))->setEnabled(false);
}

}  // namespace rizuzu
