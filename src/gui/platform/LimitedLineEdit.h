#pragma once

#include <QLineEdit>

// A one-line input whose length limit holds for what the user types, pastes, drops or
// composes, and never for text the program sets. QLineEdit::setMaxLength also cuts text
// given by setText(), so a loaded value longer than the limit would be shortened and
// written back shortened; use this input for every length limit instead.
//
// A text set by the program may be longer than the limit: the user can shorten it but
// not lengthen it. Inserted text is cut to the room left; line breaks in pasted text
// become blanks.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LimitedLineEdit(QWidget* parent = nullptr);

    // 0 or less: no limit.
    void setLimit(int limit);
    int limit() const { return m_limit; }

    // Inserts as the user would: replaces the selection, cut to the room left; emits
    // textEdited like typing. Returns the number of characters inserted.
    int insertLimited(const QString& text);
    // Pastes the clipboard (or, for the selection mode, the X11 selection) through
    // insertLimited.
    void pasteLimited(bool selection = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Characters that may still be inserted in place of the selection; -1 for no limit.
    int room() const;

    int m_limit = 0;
};
