#pragma once

#include "core/evaluation/SiteEvaluation.h"
#include "core/evaluation/TodaysChecks.h"
#include "gui/app/TfrmSdDialogfeld.h"

#include <optional>

class QLabel;
class QTabWidget;
class QTextEdit;
class QTreeWidget;

// "Ranking": rates the page's title, keywords, description and refresh delay, lists the
// four elements with their rating and value, shows the clicked element's details and the
// coloured overall assessment. A second part lists today's checks of the page, grouped,
// each with its result, message and advice. The texts come from the web and are shown as
// plain text.
class TfrmAuswertung final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAuswertung)

public:
    static constexpr int kHelpContext = 585;
    static constexpr int kTodaysChecksHelpContext = 586;

    TfrmAuswertung(const QString& title, int refreshDelay, const QString& keywords,
                   const QString& description, QWidget* parent = nullptr);

    const SiteEvaluation::Result& result() const { return m_result; }
    QTreeWidget* resultList() const { return m_list; }
    QTextEdit* detailsBox() const { return m_details; }
    QLabel* statusLine() const { return m_status; }

    // Today's checks of the page; without them the second part says they were not run.
    void setTodaysChecks(const TodaysChecks::Report& report);
    QTabWidget* parts() const { return m_parts; }
    QTreeWidget* checkList() const { return m_checks; }
    QTextEdit* checkDetails() const { return m_checkDetails; }
    QLabel* checkSummary() const { return m_checkSummary; }

    // Shows the details of element 0 (title) to 3 (refresh).
    void showDetails(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void evaluate();
    void fillChecks();
    void showCheck(int index);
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

    QTabWidget* m_parts = nullptr;
    QLabel* m_checksIntro = nullptr;
    QTreeWidget* m_checks = nullptr;
    QTextEdit* m_checkDetails = nullptr;
    QLabel* m_checkSummary = nullptr;
    std::optional<TodaysChecks::Report> m_report;
    int m_checkShown = -1;
};
