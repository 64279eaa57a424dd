#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDatenmodul;
class LimitedLineEdit;

// Writes the names of all or of the ticked services as a numbered list into an HTML file
// and offers to show it in the web browser.
class TfrmEnginesExport final : public TfrmSdDialogfeld
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 13;

    TfrmEnginesExport(const TDatenmodul& data, const QString& programFolder, QWidget* parent = nullptr);

    QString target() const;
    void setTarget(const QString& path);
    QRadioButton* choice(int index) const;
    QPushButton* startButton() const { return m_start; }

    // "&Start": exports, asks whether to show the file, closes the dialog.
    void startExport();

Q_SIGNALS:
    void describe(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void chooseFile();

    const TDatenmodul& m_data;
    QLabel* m_targetLabel = nullptr;
    LimitedLineEdit* m_target = nullptr;
    QPushButton* m_browse = nullptr;
    QGroupBox* m_group = nullptr;
    QButtonGroup* m_what = nullptr;
    QPushButton* m_start = nullptr;
};
