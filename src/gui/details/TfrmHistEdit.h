#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The history editor ("Auto-fill"): the remembered entries of one history edit, to add,
// change, remove, reorder or pick one. On closing, however it is closed, entries() holds
// the non-blank rows in row order; picked() is the row chosen with Select or a
// double-click (empty when none).
class TfrmHistEdit final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmHistEdit)

public:
    static constexpr int kHelpContext = 96;

    TfrmHistEdit(const QStringList& entries, int maxCount, QWidget* parent = nullptr);

    QStringList entries() const { return m_entries; }
    QString picked() const { return m_picked; }

    QListWidget* HistListView() const { return m_list; }
    QLabel* statusText() const { return m_status; }

    // The commands of the button row.
    void addEntry();
    void removeSelected();
    void changeSelected();
    void moveUp();
    void moveDown();
    void selectEntry();
    void deleteAll();

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateStatus();
    void updateButtons();
    void itemEdited(QListWidgetItem* item);
    QToolButton* makeButton(const char* name, const QString& glyph);
    QList<int> selectedRows() const;
    void swapRows(int a, int b);

    QListWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_remove = nullptr;
    QToolButton* m_change = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QToolButton* m_select = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_help = nullptr;
    QStringList m_entries;
    QString m_picked;
    int m_maxCount = 0;
    bool m_filling = false;
};
