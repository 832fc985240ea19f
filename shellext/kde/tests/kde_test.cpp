// The KDE extractor as KDE's file metadata finds it in a plug-in folder: the sample's
// fields, and nothing for a file that only has a schema's name.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <KFileMetaData/ExtractorCollection>
#include <KFileMetaData/SimpleExtractionResult>

using namespace KFileMetaData;

// Loads the extractor the way KFileMetaData does, by plug-in lookup rather than by linking it, and
// runs it on two files. initTestCase adds the plug-in folder to Qt's library paths first, so the
// ExtractorCollection built later can find it there.
class TKdeExtractorTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(PXS_KDE_PLUGIN_PATH)); }

  void sampleAndOtherFile() {
    ExtractorCollection collection;
    const QList<Extractor*> extractors =
        collection.fetchExtractors(QStringLiteral("application/x-rizuzu-schema"));
    // Exactly one extractor may claim the schema type, so extractors[0] below is ours.
    QCOMPARE(extractors.size(), 1);

    SimpleExtractionResult sample(QStringLiteral(PXS_SAMPLE_SCHEMA),
                                  QStringLiteral("application/x-rizuzu-schema"));
    extractors[0]->extract(&sample);
    const PropertyMultiMap found = sample.properties(PropertiesMapType::MultiMap);
    QCOMPARE(found.value(Property::Title).toString(), QStringLiteral("Geography basics"));
    QCOMPARE(found.value(Property::Author).toString(), QStringLiteral("Provex Software"));
    QCOMPARE(found.value(Property::OriginUrl).toString(), QStringLiteral("https://example.org/geography"));
    // The description reaches KDE with its line breaks, since extract passes values on unchanged.
    QVERIFY(found.value(Property::Description).toString().contains(QLatin1Char('\n')));

    QTemporaryDir folder;
    QFile text(folder.filePath(QStringLiteral("notes.sch")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Text that is not a schema, under a schema's name, so pxs_schema_open should refuse it.
    text.write("Title: not a schema\n");
    text.close();
    SimpleExtractionResult other(text.fileName(), QStringLiteral("application/x-rizuzu-schema"));
    extractors[0]->extract(&other);
    QVERIFY(other.properties(PropertiesMapType::MultiMap).isEmpty());
    // An empty type list shows extract returned before addType, which runs only after a schema
    // opened.
    QVERIFY(other.types().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TKdeExtractorTest)
#include "kde_test.moc"
