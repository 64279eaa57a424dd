#pragma once

#include "core/evaluation/SiteEvaluation.h"
#include "gui/app/TfrmSdDialogfeld.h"

class QLabel;
class QTextEdit;
class QTreeWidget;

// "Ranking": rates the page's title, keywords, description and refresh delay, lists the
// four elements with their rating and value, shows the clicked element's details and the
// coloured overall assessment. The texts come from the web and are shown as plain text.
class TfrmAuswertung final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAuswertung)

public:
    static constexpr int kHelpContext = 585;

    TfrmAuswertung(const QString& title, int refreshDelay, const QString& keywords,
                   const QString& description, QWidget* parent = nullptr);

    const SiteEvaluation::Result& result() const { return m_result; }
    QTreeWidget* resultList() const { return m_list; }
    QTextEdit* detailsBox() const { return m_details; }
    QLabel* statusLine() const { return m_status; }

    // Shows the details of element 0 (title) to 3 (refresh).
    void showDetails(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void evaluate();
    void fitColumns();
    void retranslate();

    QString m_title;
    int m_refreshDelay = -1;
    QString m_keywords;
    QString m_description;
    SiteEvaluation::Result m_result;
    QLabel* m_intro = nullptr;
    QTreeWidget* m_list = nullptr;
    QTextEdit* m_details = nullptr;
    QLabel* m_status = nullptr;
    int m_shown = -1;
};
