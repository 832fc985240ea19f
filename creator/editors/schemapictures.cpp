/*
 * Finds pictures that schema texts link to outside the schema, embeds them as binary data items
 * and rewrites the links to the portable form that SchemaLink builds. FindOutsideLinks walks
 * question texts, grades and point-on-picture values, answer texts and help item texts, and
 * classifies each image source with PlaceOfLink. StoreOutsideLinks then encodes each file once,
 * adds an item under a free name and replaces the link text. TNewPictures keeps pictures added
 * during editing as pending data until Commit stores those the texts still link to.
 * ServePicturesFromMemory installs a process-wide source, so links to pending or embedded pictures
 * load from memory.
 */
#include "schemapictures.h"

#include <map>

#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include "archproto.h"
#include "checkimage.h"
#include "exam.h"
#include "formaddbindata.h"
#include "func.h"
#include "safefile.h"

namespace rizuzu {

namespace {

// The braces are literal tag text, and PlaceOfLink treats any link starting with this prefix, in
// any case, as already portable.
const QString PortablePrefix = QStringLiteral("sch://{TEST_PATH}{TEST_FILE_NAME}/");

// The decision rests only on the extension, compared in any case; the file's contents are never
// looked at.
bool IsPictureName(const QString& name) {
  static const QStringList extensions = {
      QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("png"),
      QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("svg"), QStringLiteral("webp")};
  return extensions.contains(QFileInfo(name).suffix().toLower());
}

QString Joined(const TStrings& lines) {
  QString text;
  // Each line gets a trailing newline, so an img tag split across lines still matches the
  // expression.
  for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

// The lines with every occurrence of from replaced by to; answers whether any was.
bool ReplaceInLines(TStrings& lines, const std::string& from, const std::string& to) {
  bool changed = false;
  for (std::string& line : lines) {
    // The search resumes after the inserted text, so text inside to is never rescanned, even when
    // to contains from, and the loop ends.
    for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
      line.replace(at, from.size(), to);
      changed = true;
    }
  }
  return changed;
}

// A name for file that no embedded item and none of taken has: its own, else with a
// number before the extension.
QString FreeName(TExam* exam, const QString& file, const QStringList& taken) {
  const QFileInfo info(file);
  auto used = [&](const QString& name) {
    for (const TBinaryData* item : *exam->BinariesData())
      if (QString::fromStdString(item->Text()).compare(name, Qt::CaseInsensitive) == 0) return true;
    return taken.contains(name, Qt::CaseInsensitive);
  };
  QString name = info.fileName();
  const QString base = info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  // Names are compared in any case. Example: if photo.png is taken, the loop tries photo-2.png and
  // then photo-3.png; a name without an extension gets no dot.
  for (int n = 2; used(name); ++n) name = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
  return name;
}

// The Binary Data editor's message for a file that cannot be read, in its words.
QString CannotRead(const QString& file) {
  return QCoreApplication::translate("rizuzu::TFAddBinData", "Can't read file: \"%1\".")
      .arg(QFileInfo(file).fileName());
}

// The file's bytes in the embedded form, within the size limit the Binary Data editor
// keeps; empty with the reason in error.
std::string EncodePicture(const QString& file, QString* error) {
  const unsigned limit = TFAddBinData::SizeLimit();
  const std::string path = QFile::encodeName(file).toStdString();
  if (!IsRegularFile(path)) {
    if (error) *error = CannotRead(file);
    return {};
  }
  const qint64 size = QFileInfo(file).size();
  // Empty files are refused too, because an empty result is what tells callers the encoding
  // failed.
  if (size <= 0 || static_cast<quint64>(size) > limit) {
    if (error)
      *error = QCoreApplication::translate("rizuzu::TFAddBinData",
                                           "Size of file more that %1 kb and can't be strored.")
                   .arg(QLocale().toString(static_cast<int>(limit) / 1024));
    return {};
  }
  try {
    // Exceptions from EncodeFile become the same read error, so callers get one message and an
    // empty result.
    return TExam::EncodeFile(path, limit);
  } catch (const std::exception&) {
    if (error) *error = CannotRead(file);
    return {};
  }
}

// The served collection lives in a function-local static so that the memory source lambda, which
// captures nothing, can reach it.
const TNewPictures*& Served() {
  static const TNewPictures* served = nullptr;
  return served;
}

}  // namespace

QString SchemaLink(const QString& name) { return PortablePrefix + name; }

QStringList EmbeddedPictureNames(TExam* exam) {
  QStringList names;
  for (const TBinaryData* item : *exam->BinariesData()) {
    const QString name = QString::fromStdString(item->Text());
    if (IsPictureName(name)) names.append(name);
  }
  return names;
}

// Group 1 holds a double-quoted value, group 2 a single-quoted one and group 3 an unquoted one
// that ends at whitespace or >. The first group that took part is used, so an empty quoted src
// still yields an empty source.
QStringList ImageSources(const QString& html) {
  // Written by hand or pasted: any case, any quoting, other attributes around it.
  static const QRegularExpression image(
      QStringLiteral(R"re(<img\b[^>]*?\bsrc\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList sources;
  for (auto it = image.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    for (int group = 1; group <= 3; ++group) {
      if (match.capturedStart(group) < 0) continue;
      sources.append(match.captured(group));
      break;
    }
  }
  return sources;
}

TLinkPlace PlaceOfLink(TExam* exam, const QString& link) {
  TLinkPlace place;
  const QString trimmed = link.trimmed();
  const QString lower = trimmed.toLower();
  // Empty links, in-page anchors, data and res URLs and links already in portable form are not
  // outside, so the place comes back with Outside false.
  if (trimmed.isEmpty() || lower.startsWith(QLatin1Char('#')) || lower.startsWith(QLatin1String("data:")) ||
      lower.startsWith(QLatin1String("res:")) || lower.startsWith(PortablePrefix.toLower()))
    return place;
  place.Outside = true;
  std::string expanded;
  try {
    // If tag expansion fails, Outside stays true with neither a file nor an item, so the link is
    // reported but nothing can be stored.
    expanded = exam->ReplaceTags(trimmed.toStdString());
  } catch (...) {
    return place;
  }
  const QString resolved = QString::fromStdString(expanded);
  const QString scheme = resolved.section(QLatin1Char(':'), 0, 0).toLower();
  if (resolved.startsWith(QLatin1String("sch://"), Qt::CaseInsensitive)) {
    // A link to this schema by its place on the author's disk works only there.
    std::string file, item;
    if (!exam->FileName().empty() && SplitLinkPath(expanded.substr(6), file, item) &&
        file == exam->FileName())
      place.OwnItem = QString::fromStdString(item);
    return place;
  }
  QString path;
  if (scheme == QLatin1String("file"))
    path = QUrl(resolved).toLocalFile();
  else if (resolved.contains(QLatin1String("://")) || (scheme.size() > 1 && resolved.contains(QLatin1Char(':'))))
    return place;  // the web, an archive, a mail address: nothing to store
  else if (QDir::isAbsolutePath(resolved))
    path = resolved;
  else if (!exam->FileName().empty())
    path = QFileInfo(QString::fromStdString(exam->FileName())).dir().filePath(resolved);
  // Only an existing regular file is recorded, and otherwise the place stays outside with neither
  // File nor OwnItem.
  if (!path.isEmpty() && IsRegularFile(QFile::encodeName(path).toStdString())) place.File = path;
  return place;
}

QString TNewPictures::Add(const QString& file, QString* error) {
  std::string data = EncodePicture(file, error);
  if (data.empty()) return {};
  QStringList taken;
  // Pending names count as taken, so two added files with the same name get different names.
  for (const auto& [name, bytes] : FPending) taken.append(name);
  const QString name = FreeName(FExam, file, taken);
  // Nothing enters the schema yet; the data waits here until Commit.
  FPending.emplace_back(name, std::move(data));
  return name;
}

const std::string* TNewPictures::Find(const QString& name) const {
  // Names are compared in any case, pending pictures first. The returned pointer stays valid only
  // until FPending or the binary data items change.
  for (const auto& [pending, data] : FPending)
    if (pending.compare(name, Qt::CaseInsensitive) == 0) return &data;
  for (const TBinaryData* item : *FExam->BinariesData())
    if (QString::fromStdString(item->Text()).compare(name, Qt::CaseInsensitive) == 0) return &item->Data();
  return nullptr;
}

QStringList TNewPictures::Names() const {
  QStringList names = EmbeddedPictureNames(FExam);
  for (const auto& [name, data] : FPending) names.append(name);
  return names;
}

void TNewPictures::Commit(const QStringList& texts) {
  for (auto& [name, data] : FPending) {
    const QString tail = QLatin1Char('/') + name;
    bool linked = false;
    // This is a plain substring test in any case: any text containing "/Photo.PNG" keeps a pending
    // photo.png.
    for (const QString& text : texts) linked = linked || text.contains(tail, Qt::CaseInsensitive);
    if (!linked) continue;
    TBinaryData* item = FExam->BinariesData()->Add();
    item->SetText(name.toStdString());
    item->SetData(std::move(data));
  }
  // Unlinked pictures are dropped along with the rest, so after Commit no picture is pending.
  FPending.clear();
}

const TNewPictures* ServePicturesFromMemory(const TNewPictures* pictures) {
  const TNewPictures* previous = Served();
  Served() = pictures;
  // A null argument stops serving and removes the memory source; the returned previous collection
  // lets a caller restore it.
  if (!pictures) {
    SetSchemaMemorySource({});
    return previous;
  }
  // The callback reads Served() on every call rather than capturing the argument, so a later swap
  // of collections needs no new source.
  SetSchemaMemorySource([](const std::string& path, std::string& bytes) {
    const TNewPictures* served = Served();
    if (!served) return false;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    // "sch:///name" is the portable link of a schema never saved.
    if (path.substr(0, slash) != served->Exam()->FileName()) return false;
    const std::string* data = served->Find(QString::fromStdString(path.substr(slash + 1)));
    // A false result means the memory source holds no picture under that name.
    if (!data) return false;
    bytes = TExam::DecodeToStream(*data);
    return true;
  });
  return previous;
}

std::vector<TOutsideLink> FindOutsideLinks(TExam* exam) {
  std::vector<TOutsideLink> links;
  // The place's name is made only for a finding: most items have none.
  auto check = [&](TOutsideLink::TField field, void* item, const auto& where, const QString& link) {
    TLinkPlace place = PlaceOfLink(exam, link);
    if (place.Outside) links.push_back({field, item, where(), link, std::move(place)});
  };
  auto checkText = [&](TOutsideLink::TField field, void* item, const auto& where, const TStrings& lines) {
    // Most texts hold no picture at all; the join and the expression are spared them.
    bool any = false;
    for (const std::string& line : lines) any = any || LowerCase(line).find("<img") != std::string::npos;
    if (!any) return;
    // A picture used twice in one text is one finding.
    QStringList sources = ImageSources(Joined(lines));
    sources.removeDuplicates();
    for (const QString& source : sources) check(field, item, where, source);
  };
  for (TQuestion* question : *exam->Questions()) {
    const int id = question->ID();
    auto where = [id] {
      return QCoreApplication::translate("SchemaPictures", "Question %1").arg(id);
    };
    checkText(TOutsideLink::QuestionText, question, where, question->Text());
    checkText(TOutsideLink::QuestionGrade, question,
              [id] {
                return QCoreApplication::translate("SchemaPictures", "Grade of question %1")
                    .arg(id);
              },
              question->Grade());
    // The Value of a point-on-picture question is itself a picture link, so it is checked whole
    // rather than searched for img tags.
    if (question->QuestionType() == TQuestionType::qtPointOnPicture)
      check(TOutsideLink::QuestionValue, question, where, QString::fromStdString(question->Value()));
  }
  for (TAnswer* answer : *exam->Answers()) {
    const int id = answer->ID();
    checkText(TOutsideLink::AnswerText, answer,
              [id] { return QCoreApplication::translate("SchemaPictures", "Answer %1").arg(id); },
              answer->Text());
  }
  for (THelpItem* help : *exam->HelpItems())
    checkText(TOutsideLink::HelpItemText, help,
              [help] {
                return QCoreApplication::translate("SchemaPictures", "Help item %1")
                    .arg(QString::fromStdString(help->Title()));
              },
              help->Text());
  return links;
}

int StoreOutsideLinks(TExam* exam, const std::vector<TOutsideLink>& links, QStringList* errors) {
  // The map is keyed by canonical path, so two links that spell the same file differently embed it
  // only once.
  std::map<QString, QString> stored;  // file -> item name
  int changed = 0;
  for (const TOutsideLink& link : links) {
    QString name = link.Place.OwnItem;
    if (name.isEmpty() && !link.Place.File.isEmpty()) {
      const QString file = QFileInfo(link.Place.File).canonicalFilePath();
      auto found = stored.find(file);
      if (found != stored.end()) {
        name = found->second;
      } else {
        QString error;
        std::string data = EncodePicture(file, &error);
        if (data.empty()) {
          if (errors) errors->append(QStringLiteral("%1: %2").arg(link.Where, error));
          // A file that cannot be encoded skips only this link; the remaining links are still
          // stored.
          continue;
        }
        // Names are checked against the schema's items, which already include the ones added
        // earlier in this loop.
        name = FreeName(exam, file, {});
        TBinaryData* item = exam->BinariesData()->Add();
        item->SetText(name.toStdString());
        item->SetData(std::move(data));
        stored.emplace(file, name);
      }
    }
    // A link with neither an own item nor a readable file, such as one whose tag expansion failed,
    // is left as it is.
    if (name.isEmpty()) continue;
    const std::string from = link.Link.toStdString();
    const std::string to = SchemaLink(name).toStdString();
    // The setter runs only when a replacement happened, so untouched items are not written back.
    auto replace = [&](const TStrings& lines, auto set) {
      TStrings copy = lines;
      if (ReplaceInLines(copy, from, to)) set(copy);
    };
    switch (link.Field) {
      case TOutsideLink::QuestionText: {
        auto* question = static_cast<TQuestion*>(link.Item);
        replace(question->Text(), [&](const TStrings& lines) { question->SetText(lines); });
        break;
      }
      case TOutsideLink::QuestionGrade: {
        auto* question = static_cast<TQuestion*>(link.Item);
        replace(question->Grade(), [&](const TStrings& lines) { question->SetGrade(lines); });
        break;
      }
      case TOutsideLink::QuestionValue:
        // The value holds only the link, so it is replaced whole.
        static_cast<TQuestion*>(link.Item)->SetValue(to);
        break;
      case TOutsideLink::AnswerText: {
        auto* answer = static_cast<TAnswer*>(link.Item);
        replace(answer->Text(), [&](const TStrings& lines) { answer->SetText(lines); });
        break;
      }
      case TOutsideLink::HelpItemText: {
        auto* help = static_cast<THelpItem*>(link.Item);
        replace(help->Text(), [&](const TStrings& lines) { help->SetText(lines); });
        break;
      }
    }
    // Every link that got a name is counted, even when the text no longer held it and the
    // replacement changed nothing.
    ++changed;
  }
  return changed;
}

}  // namespace rizuzu
