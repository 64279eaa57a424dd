#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

class QLabel;
class THistoryEdit;
class TRegistryEintraege;

// "Read URL": one history edit for a web address. OK is enabled while the address is not
// blank; Enter in the input confirms. The history section is chosen by the caller ("MT"
// for the meta tag import) and written each time the dialog closes.
class TfrmOpenURLDlg final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmOpenURLDlg)

public:
    static constexpr int kHelpContext = 3060;

    TfrmOpenURLDlg(const TRegistryEintraege& settings, const QString& section,
                   QWidget* parent = nullptr);

    THistoryEdit* HistoryEdit1() const { return m_edit; }
    // The address as typed after OK; empty otherwise.
    QString url() const { return m_url; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateOk();

    QLabel* m_label = nullptr;
    THistoryEdit* m_edit = nullptr;
    QString m_url;
};

// Asks for a web address; empty when cancelled.
QString AskURL(const TRegistryEintraege& settings, const QString& section,
               QWidget* parent = nullptr);
