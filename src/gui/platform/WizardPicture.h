#pragma once

#include <QWidget>

// The picture column of the wizards: a blue gradient with the program's logo and the
// wizard's title, drawn at any size (it stands in for the stretched photo of old).
class WizardPicture final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WizardPicture)

public:
    explicit WizardPicture(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }

    QSize sizeHint() const override { return { 186, 329 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
