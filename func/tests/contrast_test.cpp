// The desktop's high-contrast request and what it gives: GTK's own theme override read
// as GNOME sets it, and palettes (light and dark) whose pairs of roles reach WCAG AAA.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QTest>

#include "accessibility.h"
#include "contraststyle.h"

using namespace rizuzu;

class TContrastTest : public QObject {
  Q_OBJECT

private slots:
  // A text field's, a spin box's and a list's edges stand out from the window by 3:1,
  // as the edges of controls must, in both high-contrast palettes.
  void editEdgesStandOut() {
    const QString before = QApplication::style()->name();  // the style itself goes with setStyle
    const QPalette palette = QApplication::palette();
    for (bool dark : {true, false}) {
      QApplication::setStyle(new TContrastStyle(QStringLiteral("fusion")));
      QApplication::setPalette(HighContrastPalette(dark));
      QWidget window;
      auto* layout = new QVBoxLayout(&window);
      layout->setContentsMargins(10, 10, 10, 10);
      QList<QWidget*> fields = {new QLineEdit(&window), new QSpinBox(&window), new QListWidget(&window)};
      for (QWidget* field : fields) layout->addWidget(field);
      window.resize(200, 240);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      const QImage shot = window.grab().toImage();
      const QColor ground = window.palette().color(QPalette::Window);
      for (QWidget* field : fields) {
        // The field's left edge, half-way down.
        const QPoint edge = field->geometry().topLeft() + QPoint(0, field->height() / 2);
        const QColor seen = shot.pixelColor(edge * shot.devicePixelRatio());
        QVERIFY2(ContrastRatio(seen, ground) >= 3.0,
                 qPrintable(QStringLiteral("%1 %2 on %3").arg(field->metaObject()->className(), seen.name(), ground.name())));
      }
    }
    QApplication::setPalette(palette);
    QApplication::setStyle(QStyleFactory::create(before));
  }

  void gtkThemeDecides_data() {
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("dark");
    QTest::newRow("HighContrast: dark on light") << QByteArray("HighContrast") << true << false;
    QTest::newRow("inverse") << QByteArray("HighContrastInverse") << true << true;
    QTest::newRow("dark variant") << QByteArray("HighContrast:dark") << true << true;
    QTest::newRow("Adwaita") << QByteArray("Adwaita") << false << false;
  }

  void gtkThemeDecides() {
    QFETCH(QByteArray, theme);
    QFETCH(bool, high);
    QFETCH(bool, dark);
    qputenv("GTK_THEME", theme);
    QCOMPARE(DesktopWantsHighContrast(), high);
    QCOMPARE(DesktopContrastIsDark(), dark);
    const QPalette before = QApplication::palette();
    ApplyDesktopContrast();
    QCOMPARE(HighContrast(), high);
    QCOMPARE(QApplication::palette() == HighContrastPalette(dark), high);
    QVERIFY(HighContrastPalette(true) != HighContrastPalette(false));
    QApplication::setPalette(before);
    SetHighContrast(false);
    qunsetenv("GTK_THEME");
  }

  // Without a theme override or a portal (this test has no session bus) nothing changes.
  void nothingAskedNothingChanged() {
    QVERIFY(!DesktopWantsHighContrast());
  }

  void everyPairOfTheHighContrastPaletteIsReadable_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void everyPairOfTheHighContrastPaletteIsReadable() {
    QFETCH(bool, dark);
    const QPalette p = HighContrastPalette(dark);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText}, {QPalette::Highlight, QPalette::HighlightedText},
        {QPalette::ToolTipBase, QPalette::ToolTipText}, {QPalette::Base, QPalette::Link},
        {QPalette::AlternateBase, QPalette::Text}, {QPalette::Base, QPalette::PlaceholderText}};
    for (auto [back, text] : pairs) {
      QVERIFY2(ContrastRatio(p.color(back), p.color(text)) >= 7, qPrintable(QString::number(back)));
      QVERIFY(ContrastRatio(p.color(QPalette::Disabled, back), p.color(QPalette::Disabled, text)) >= 4.5);
    }
  }

  void readableInkKeepsAGoodPartnerAndMendsAPoorOne() {
    QCOMPARE(ReadableInk(Qt::black, Qt::white), QColor(Qt::white));
    // Fusion's highlight with white is 3.7:1: black reads better.
    QCOMPARE(ReadableInk(QColor(0x30, 0x8c, 0xc6), Qt::white), QColor(Qt::black));
    QCOMPARE(ReadableInk(QColor(0, 0, 128), QColor(0, 0, 160)), QColor(Qt::white));
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
  }
};

int main(int argc, char** argv) {
  // No session bus: the portal is not asked.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rizuzu-no-bus");
  qunsetenv("GTK_THEME");
  QApplication app(argc, argv);
  TContrastTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "contrast_test.moc"
