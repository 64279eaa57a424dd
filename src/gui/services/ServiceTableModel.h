#pragma once

#include <QAbstractTableModel>
#include <QLocale>

class TDatenmodul;

// The rows of the data module's current view, one service per row, with the six shown
// columns of the selection grid. The model copies nothing: it reads the view's records
// and follows the data module's signals. A tick set through setData is stored in the
// row's Ausgewaehlt at once; when storing fails the tick is not shown.
class ServiceTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceTableModel)

public:
    enum Column { Name, Kategorie, Bewertung, Ausgewaehlt, ZuletztRegistriert, CodeFuerFlagge, ColumnCount };
    // The service number of a row.
    static constexpr int NrRole = Qt::UserRole + 1;

    explicit ServiceTableModel(TDatenmodul& data, QObject* parent = nullptr);

    void setLocale(const QLocale& locale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Inverts the tick of a row and stores it; false when storing failed (the message
    // has been shown).
    bool toggleTick(int row);

Q_SIGNALS:
    // The user ticked or unticked a row through the model.
    void tickChangedByUser(int row);

private:
    bool storeTick(int row, bool ticked);

    TDatenmodul& m_data;
    QLocale m_locale;
    bool m_resetting = false;
};
