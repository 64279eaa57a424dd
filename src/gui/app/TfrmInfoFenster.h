#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class TGrafikButton;
class TGrafikPanel;
class TRegistryEintraege;

// The small floating window that shows the text of the window the user works in. At most
// one exists; the main window creates and releases it. Closing it in any way switches the
// info window off in the settings.
class TfrmInfoFenster final : public QWidget
{
    Q_OBJECT
public:
    static TfrmInfoFenster* instance();
    static TfrmInfoFenster* create(TRegistryEintraege& settings);
    // Frees the window without touching the switch (the main window closes, or the
    // option was switched off).
    static void release();
    static int position();
    static void setPosition(int position);

    // The window the info window stands against: the main window. Without one it stands
    // against the window whose text it shows.
    static void setAnchor(QWidget* anchor);
    static QWidget* anchor();

    // Where the info window goes for an anchor frame: outside it, against its left or
    // right edge (by the position number), on the screen's available area: a side that
    // would leave the screen gives way to the other side, and what still does not fit is
    // moved onto the screen. It never covers `avoid` (an open modal dialog): it then
    // stands against one of the dialog's edges, or, where no such place is on the screen,
    // the result is empty (the window hides while the dialog is open).
    static QRect placement(int position, const QRect& anchor, const QSize& info,
                           const QRect& screen, const QRect& avoid = {});

    // Puts the window where placement() says, for the anchor (or `fallback`), the anchor's
    // screen and the modal dialog that is open.
    void place(QWidget* fallback = nullptr);
    // Whether the window stands aside for a modal dialog it would cover.
    bool hiddenForDialog() const { return m_hiddenForDialog; }

    void showText(const QString& text);
    QString text() const;
    // Whether the whole text shows in the window (a long one in a smaller type).
    bool textFits() const;
    TGrafikButton* closeButton() const { return m_close; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFittedText(const QString& text);

    explicit TfrmInfoFenster(TRegistryEintraege& settings);
    ~TfrmInfoFenster() override;
    void loadPictures();

    TRegistryEintraege& m_settings;
    TGrafikPanel* m_panel = nullptr;
    QLabel* m_text = nullptr;
    TGrafikButton* m_close = nullptr;
    bool m_textSet = false;
    bool m_hiddenForDialog = false;
    bool m_placePending = false;
    QPointer<QWidget> m_lastFallback;
    QFont m_textFont;
};
