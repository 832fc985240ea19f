#pragma once
// KDE's file metadata (Dolphin's information panel, the desktop search) for schema
// files: a KFileMetaData extractor over the same GUI-free reading of the header as the
// GNOME Files extension. Built against Qt 5, as the KDE Frameworks of the desktop are.

#include <KFileMetaData/ExtractorPlugin>

namespace rizuzu {

class TPXSExtractor : public KFileMetaData::ExtractorPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.kde.kf5.kfilemetadata.ExtractorPlugin" FILE "pxsextractor.json")
  Q_INTERFACES(KFileMetaData::ExtractorPlugin)

public:
  explicit TPXSExtractor(QObject* parent = nullptr);
  QStringList mimetypes() const override;
  void extract(KFileMetaData::ExtractionResult* result) override;
};

}  // namespace rizuzu
