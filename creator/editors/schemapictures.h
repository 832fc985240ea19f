#pragma once
// The pictures that a question, an answer or a help item shows, seen from the schema
// file: the schema's own embedded pictures, the link form that travels with the file
// ("sch://{TEST_PATH}{TEST_FILE_NAME}/" + name, which the examiner resolves wherever
// the file is opened), and the links that stay behind on the author's computer when the
// file is sent to the candidates (a file path, a web address, another schema).

#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;

namespace rizuzu {

class TExam;

// The link to the embedded item name that works wherever the schema file goes.
QString SchemaLink(const QString& name);

// Names of the embedded items that are pictures (by their extension), in the order of
// the Binary Data tab.
QStringList EmbeddedPictureNames(TExam* exam);

// The src addresses of the img elements of an HTML text, in text order.
QStringList ImageSources(const QString& html);

// Where a link points, seen from the schema.
struct TLinkPlace {
  // The link does not travel with the schema file.
  bool Outside = false;
  // A local file the link names, which can be stored in the schema; empty when it
  // cannot (a web address, an archive, a file that is not there).
  QString File;
  // For a link into this very schema by its path on this computer: the item it names,
  // which only needs the portable link form.
  QString OwnItem;
};
TLinkPlace PlaceOfLink(TExam* exam, const QString& link);

// Pictures chosen from files while an editor is open: the editor writes into the model
// only on OK, so they wait here under the names they will have in the schema, and the
// preview and the area picker find them before they are stored.
class TNewPictures {
public:
  explicit TNewPictures(TExam* exam) : FExam(exam) {}
  TExam* Exam() const { return FExam; }

  // Reads file (a regular file within the embedded files' size limit) under a name
  // that no embedded item and no waiting picture has; answers the name, or an empty
  // string with the reason in error.
  QString Add(const QString& file, QString* error);
  // The encoded data of a waiting picture or of an embedded item of that name (case
  // does not matter); null when neither has it.
  const std::string* Find(const QString& name) const;
  // The names of the embedded pictures and then the waiting ones.
  QStringList Names() const;
  // Stores in the schema every waiting picture whose name one of texts links to;
  // the others are forgotten.
  void Commit(const QStringList& texts);

private:
  TExam* FExam;
  std::vector<std::pair<QString, std::string>> FPending;
};

// The sch: handler of the program's browsers answers links to this schema from pictures
// (and, while an editor is open, from its waiting ones) before the file: the author sees
// what is not saved yet. Set while an editor or the main window shows pages; nullptr
// hands the links back to the file. Answers the pictures served before, which an
// editor gives back when it closes.
const TNewPictures* ServePicturesFromMemory(const TNewPictures* pictures);

// One link of the schema that does not travel with it.
struct TOutsideLink {
  enum TField { QuestionText, QuestionGrade, QuestionValue, AnswerText, HelpItemText };
  TField Field = QuestionText;
  void* Item = nullptr;
  // Where it is, for the log ("Question 12", "Answer 3", ...).
  QString Where;
  QString Link;
  TLinkPlace Place;
};
// Every picture link of the schema's question, grade, answer and help item texts and of
// its point-on-picture values that points outside the schema, in collection order.
std::vector<TOutsideLink> FindOutsideLinks(TExam* exam);
// Stores the files of the links that can be stored (one item per file) and changes each
// of those links into the portable form, in the text or value that held it. Answers the
// number of links changed; the reasons of those that could not be stored go to errors.
int StoreOutsideLinks(TExam* exam, const std::vector<TOutsideLink>& links, QStringList* errors);

}  // namespace rizuzu
