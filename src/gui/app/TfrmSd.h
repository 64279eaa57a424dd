#pragma once

#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

// Base of the windows that publish an explanatory text to the floating info window. Not a
// QObject: a window class inherits it beside its Qt class and passes itself in.
class TfrmSd
{
public:
    explicit TfrmSd(QWidget* window);
    virtual ~TfrmSd();
    TfrmSd(const TfrmSd&) = delete;
    TfrmSd& operator=(const TfrmSd&) = delete;

    QString WndDescription() const;
    // Stores the text and shows it in the info window at once when one exists.
    void setWndDescription(const QString& text);

    // Puts the info window in its place: against the main window's left or right edge
    // (this window's where there is no main window), at the top or the bottom, by
    // TfrmInfoFenster::position(), never over an open modal dialog.
    void placeInfoWindow();

    // The window whose text the info window shows: the one activated last that is still
    // visible, else the open modal dialog, else the main window.
    static TfrmSd* currentPublisher();

    // The info window's top-left corner for a window frame and an info window size:
    // 0 left/top, 1 right/top, 2 left/bottom, 3 right/bottom.
    static QPoint infoWindowPosition(int position, const QRect& window, const QSize& info);

    QWidget* sdWindow() const { return m_window; }

private:
    class Watcher;
    friend class Watcher;
    void windowEvent(int type);
    // A module inside a window publishes through that window.
    TfrmSd* enclosing() const;
    static TfrmSd* forWidget(const QWidget* widget);

    QWidget* m_window;
    QPointer<Watcher> m_watcher;
    QString m_description;
};
