/*
 * Declares the model for the pages window's table, with its columns and a custom state role, and a
 * proxy that filters its rows by that role. The model holds a copy of the page list and a locale
 * for its dates. The proxy reads only kStateRole from column 0 of its source model, so it works
 * with any source that answers that role.
 */
#pragma once

#include "core/pages/PageStore.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QSortFilterProxyModel>

// The known pages of a site as the pages window lists them.
class PagesModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagesModel)

public:
    // ColumnCount comes last and counts the columns before it, six here. It is used for column
    // ranges and is never a column itself.
    enum Column { Address, State, Source, Lastmod, LastSubmission, Result, ColumnCount };
    // Carries the page's PageStore::State as an int, which is the value PagesFilter::setState
    // expects.
    static constexpr int kStateRole = Qt::UserRole + 1;

    explicit PagesModel(QObject* parent = nullptr);

    void setPages(const QList<PageStore::Page>& pages);
    // A reference to the model's own list, valid until the next setPages().
    const QList<PageStore::Page>& pages() const { return m_pages; }
    void setLocale(const QLocale& locale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The headers in the current language.
    void retranslate();

private:
    QString dateText(qint64 ms) const;

    QList<PageStore::Page> m_pages;
    // Until setLocale() is called, the dates use a default-constructed QLocale.
    QLocale m_locale;
};

// Shows the pages of one state, or all.
class PagesFilter final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagesFilter)

public:
    explicit PagesFilter(QObject* parent = nullptr);
    // -1: every state.
    void setState(int state);
    int state() const { return m_state; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    // Starts at -1, so a new filter shows every row.
    int m_state = -1;
};
