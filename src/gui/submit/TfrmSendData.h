#pragma once

#include "core/submit/SubmissionJob.h"
#include "gui/app/TfrmSd.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QString>

#include <array>

class ElidedLabel;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class SubmissionRun;
class TRegistryEintraege;
class TStatusberichtItem;

// The progress window of an automatic submission ("Submit"): one slot per worker with
// the service it sends and a bar of the bytes received, the counts of successful and
// failed submissions, Start/Cancel, Exit and Help, and a status bar with the requests in
// flight and the last message. It drives a prepared SubmissionRun, which records every
// result. While a run is going (and after a cancellation until every started request has
// reported) the window cannot be closed and Start is not offered again.
class TfrmSendData final : public QDialog, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSendData)

public:
    static constexpr int kSlotCount = 24;
    static constexpr int kHelpTopic = 100;
    static constexpr int kBusyMarker = 777;
    static const QColor kSuccessColour; // blue
    static const QColor kFailureColour; // red

    enum class State { Idle, Running, Cancelling, Cancelled, Completed };

    TfrmSendData(SubmissionRun& run, const TRegistryEintraege& settings, QWidget* parent = nullptr);
    ~TfrmSendData() override;

    // Shows the window modally over parent for the prepared run; returns RunStarted.
    static bool execute(SubmissionRun& run, const TRegistryEintraege& settings, QWidget* parent);

    // Whether Start began a run while the window was open.
    bool RunStarted() const { return m_runStarted; }
    State state() const { return m_state; }

    // Slots are numbered 1 to kSlotCount.
    QString slotCaption(int slot) const;
    QString slotService(int slot) const;
    bool slotBusy(int slot) const { return m_busy[size_t(slot - 1)] == kBusyMarker; }
    // Slots beyond the thread setting are deactivated: no job ever takes them.
    bool slotDeactivated(int slot) const { return slot > m_threads; }
    QProgressBar* slotBar(int slot) const { return m_bars[size_t(slot - 1)]; }
    // The bar's colour: the default one until a result colours it.
    QColor slotColour(int slot) const;
    QString statusPanelText(int panel) const;

    QPushButton* startButton() const { return m_btnStart; }
    QPushButton* exitButton() const { return m_btnExit; }
    QLabel* successLabel() const { return m_lblSuccess; }
    QLabel* failureLabel() const { return m_lblFailure; }

    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createSlots(QWidget* parent);
    void retranslateUi();
    void startClicked();
    void startRun();
    void askCancel();
    void setState(State state);
    bool mayLeave() const;

    void jobStarted(TStatusberichtItem* result);
    void dataArrived(TStatusberichtItem* result, qint64 total, qint64 length);
    void resultRecorded(const TStatusberichtItem& result);
    void threadsChanged(int active, int total);
    void batchWaits(TStatusberichtItem* result, int status, const QString& engineText, qint64 waitMs);

    void takeSlot(int slot, const QString& service);
    // The slot's caption: ready or deactivated, or how long its job waits before it is
    // sent again.
    QString slotTitle(int slot) const;
    void showWaits();
    void endWait(int slot);
    static QString slotText(const TOneEngine& job);
    void resetBar(int slot);
    void setBarColour(int slot, const QColor& colour);
    void showCounts();
    int slotOfJob(const TStatusberichtItem* result) const;

    SubmissionRun& m_run;
    const int m_threads;
    bool m_runStarted = false;
    bool m_firstShow = true;
    State m_state = State::Idle;
    int m_sentCount = 0; // jobs handed to the poster by the latest Start
    QHash<int, int> m_slotOfJob; // position in the latest Start's list -> slot
    TEnginesToSend m_sentJobs; // the latest Start's list
    QString m_lastMessage;
    int m_activeThreads = -1;
    int m_totalThreads = -1;

    std::array<QGroupBox*, kSlotCount> m_boxes {};
    std::array<QLabel*, kSlotCount> m_labels {};
    std::array<QProgressBar*, kSlotCount> m_bars {};
    std::array<int, kSlotCount> m_busy {};
    std::array<qint64, kSlotCount> m_received {};
    std::array<QString, kSlotCount> m_services {}; // the whole name each slot shows
    // A job sent again after an answer that may change: when its wait ends (ms since the
    // epoch; 0 for none) and what the answer was (0: no reply).
    std::array<qint64, kSlotCount> m_waitUntil {};
    std::array<int, kSlotCount> m_waitStatus {};
    QTimer* m_waitTimer = nullptr; // counts the waits down while there are any

    QLabel* m_lblSuccess = nullptr;
    QLabel* m_lblFailure = nullptr;
    QPushButton* m_btnStart = nullptr;
    QPushButton* m_btnExit = nullptr;
    QPushButton* m_btnHelp = nullptr;
    QStatusBar* m_statusBar = nullptr;
    ElidedLabel* m_panels[3] = {};
};
