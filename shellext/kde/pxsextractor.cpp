#include "pxsextractor.h"

#include <QFile>

#include "pxsshellext.h"

namespace rizuzu {

namespace {

enum TField { fManufacturer, fTitle, fCopyright, fWeb, fCreated, fVersion, fDescription };

}  // namespace

TPXSExtractor::TPXSExtractor(QObject* parent) : KFileMetaData::ExtractorPlugin(parent) {}

QStringList TPXSExtractor::mimetypes() const {
  return {QStringLiteral("application/x-rizuzu-schema")};
}

// The page's fields where KDE has a property of the same meaning; created and version
// have none, and are left to the info text of the schema's own programs.
void TPXSExtractor::extract(KFileMetaData::ExtractionResult* result) {
  if (!(result->inputFlags() & KFileMetaData::ExtractionResult::ExtractMetaData)) return;
  PxsSchema* schema = pxs_schema_open(QFile::encodeName(result->inputUrl()).constData());
  if (!schema) return;
  auto add = [&](KFileMetaData::Property::Property property, int field) {
    const QString value = QString::fromUtf8(pxs_schema_property_value(schema, field));
    if (!value.isEmpty()) result->add(property, value);
  };
  add(KFileMetaData::Property::Author, fManufacturer);
  add(KFileMetaData::Property::Title, fTitle);
  add(KFileMetaData::Property::Copyright, fCopyright);
  add(KFileMetaData::Property::OriginUrl, fWeb);
  add(KFileMetaData::Property::Description, fDescription);
  pxs_schema_close(schema);
  result->addType(KFileMetaData::Type::Document);
}

}  // namespace rizuzu
