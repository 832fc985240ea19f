#pragma once
// The About box: the page ABOUT.HTML of the library's resources in the program's
// browser, handed the facts about the running program and the computer as one
// argument, the fields joined with ";".

#include <QDialog>
#include <QString>
#include <QStringList>

namespace rizuzu {

class TWebBrowser;

// The fields in the page's order: product name, version, link text, link address,
// OS version, web engine version, physical memory ("%d KB").
enum TAboutField { afProduct, afVersion, afLinkText, afLinkAddress, afOSVersion,
                   afWebEngineVersion, afMemory, AboutFieldCount };

// The fields for the running program; a missing fact leaves its field empty.
QStringList AboutFields();
// The page's argument. A ";" inside a field is shown as "," so that the fields after
// it stay in their places.
QString AboutArgument(const QStringList& fields);

// The address of the page inside the library.
inline constexpr char AboutPageUrl[] = "qrc:/pxscommon/ABOUT.HTML";

class TFAbout : public QDialog {
  Q_OBJECT
public:
  TFAbout(const QString& argument, QWidget* parent = nullptr);
  ~TFAbout() override;

  TWebBrowser* Browser() const { return wbAbout; }
  // Whether the page has loaded (false when it failed or took too long).
  bool PageLoaded() const { return FLoaded; }

protected:
  // Escape closes the box wherever the focus is, the page included.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The page may leave only for the maker's web site or mail, in the desktop's browser.
  void BeforeNavigate(const QString& url, bool* cancel);

  TWebBrowser* wbAbout = nullptr;
  bool FLoaded = false;
  // The box put the res: handler on the profile, having come first.
  bool FInstalledResHandler = false;
};

}  // namespace rizuzu
