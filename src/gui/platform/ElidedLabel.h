#pragma once

#include <QLabel>

// A one-line label whose text never widens its window: a text longer than the room it
// gets ends in "…", and the whole text is its tooltip. Its size hints ask for no width
// of their own; give it a minimum width or a stretch in its layout.
class ElidedLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text; QLabel::text() is what is shown.
    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
