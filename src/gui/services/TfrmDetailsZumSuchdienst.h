#pragma once

#include "core/services/ServiceTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TSdURL;

// What the database knows about one service, in words, with links to its pages.
class TfrmDetailsZumSuchdienst final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 12;

    explicit TfrmDetailsZumSuchdienst(QWidget* parent = nullptr);

    // Sets every label anew from the row.
    void showRecord(const TServiceRecord& record, int language, const QLocale& locale);

    QLabel* valueLabel(const char* objectName) const;
    TSdURL* startLink() const { return m_start; }
    TSdURL* submitLink() const { return m_submit; }
    bool hasFlag() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    TServiceRecord m_record;
    int m_language = 1;
    QLocale m_locale;
    bool m_hasRecord = false;
    QLabel* m_name = nullptr;
    QLabel* m_flag = nullptr;
    QLabel* m_captions[8] = {};
    QLabel* m_values[8] = {};
    TSdURL* m_start = nullptr;
    TSdURL* m_submit = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_help = nullptr;
};
