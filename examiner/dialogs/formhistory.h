#pragma once
// "Score History": the recorded attempts at one schema, newest first, a chart of their
// scores over time against the passing score, the categories of the chosen attempt,
// and Delete for attempts that should not count.

#include <QList>

#include "formex.h"

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace rizuzu {

class TAttemptsModel;
class THistoryStore;
class TScoreChart;

class TFHistory : public TFormEx {
  Q_OBJECT
public:
  // store: open; the window reads from it and deletes through it.
  TFHistory(THistoryStore& store, const QString& schemaGuid, const QString& schemaTitle,
            QWidget* parent = nullptr);

  // Reads the attempts again; false (and a message) when the history does not answer.
  bool Reload();
  // The attempt IDs of the rows as they are shown.
  QList<qint64> ShownIDs() const;
  // Selects the rows of these attempts and makes the first one current.
  void SelectAttempts(const QList<qint64>& ids);

  QTableView* AttemptsView() const { return lvAttempts; }
  QTableWidget* CategoriesView() const { return lvCategories; }
  TScoreChart* Chart() const { return chScores; }

protected:
  // The window's caption, in the language chosen.
  static QString Caption();
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Fill();
  void ShowCategories();
  void DeleteSelected();
  qint64 CurrentID() const;

  THistoryStore& FStore;
  QString FSchemaGuid;
  TAttemptsModel* FModel = nullptr;
  QTableView* lvAttempts = nullptr;
  TScoreChart* chScores = nullptr;
  QLabel* lblCategories = nullptr;
  QTableWidget* lvCategories = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnClose = nullptr;
};

}  // namespace rizuzu
