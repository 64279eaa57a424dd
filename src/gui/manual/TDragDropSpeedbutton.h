#pragma once

#include <QPoint>
#include <QToolButton>

// A detail button of the submission assistant: a click copies its detail, dragging it
// carries the detail's text onto any field of the page (or any other drop target). A
// button without a value starts no drag, so nothing is ever typed for an empty detail.
class TDragDropSpeedbutton final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDragDropSpeedbutton)

public:
    TDragDropSpeedbutton(int tag, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

Q_SIGNALS:
    // A drag was started with the value.
    void dragStarted(const QString& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_tag;
    QString m_value;
    QPoint m_pressAt;
    bool m_armed = false;
};
