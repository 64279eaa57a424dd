#pragma once

#include <QPlainTextEdit>

// A memo whose length limit holds for what the user types or pastes, never for text the
// program sets (setPlainText): a loaded text longer than the limit stays whole, and the
// user can shorten it but not lengthen it. Tab moves the focus on.
class LimitedPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LimitedPlainTextEdit(int limit, QWidget* parent = nullptr);

    int limit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Characters that may still be inserted in place of the selection.
    int room() const;

    int m_limit;
};
