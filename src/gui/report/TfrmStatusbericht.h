#pragma once

#include "gui/app/TfrmSd.h"

#include <QDialog>

class QAction;
class QActionGroup;
class QFontComboBox;
class QLabel;
class QSpinBox;
class QTextCharFormat;
class QPrinter;
class QTextEdit;
class QToolBar;
class QToolButton;
class ReportRuler;
class TRegistryEintraege;

// The report editor: shows the last formatted report (or any Rich Text or plain text
// file), lets the user format, save, open, print and preview it. Rich Text is read and
// written by core/report's RichText; a ".txt" file is read and saved as plain text.
class TfrmStatusbericht final : public QDialog, public TfrmSd
{
    Q_OBJECT

public:
    explicit TfrmStatusbericht(const TRegistryEintraege& settings, QWidget* parent = nullptr);
    ~TfrmStatusbericht() override;

    // Before the window is shown: the file shown first, and the open dialog's folder.
    void setPathToOpen(const QString& path) { m_pathToOpen = path; }
    void setOpenFolder(const QString& folder) { m_openFolder = folder; }

    QString currentFileName() const { return m_fileName; }
    bool isUntitled() const;
    QTextEdit* editor() const { return m_editor; }
    bool isModified() const;

    // Loads a file (Rich Text, else plain text); an unreadable file shows the error and
    // changes nothing. True when loaded.
    bool loadFile(const QString& path);
    // The commands; each returns whether it did its work (a save: whether it saved).
    bool fileOpen();
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    // Prints the document on printer, on the paper and with the margins the report came
    // with (its template's A4 page), when it has them.
    void printTo(QPrinter* printer);
    // Loads the first of dropped files, after the question for unsaved changes.
    bool dropFiles(const QStringList& paths);

    // The question for unsaved changes before an action: true when the action may go on
    // (nothing to save, No, or Yes and the save succeeded).
    bool maySetDocumentAside();

    // The status panels: position, modified state, hints.
    QString positionText() const;
    QString modifiedText() const;

    // The ruler's indent markers, in pixels from the ruler's left edge.
    int firstIndentMarker() const;
    int leftIndentMarker() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createActions();
    void createToolBar();
    void retranslateUi();
    void setFileName(const QString& path);
    bool writeTo(const QString& path);
    void selectionChanged();
    void updatePasteState();
    void updateModified();
    void mergeFormat(const QTextCharFormat& format);
    void chooseColor();
    void selectFont();
    void setAlignment(Qt::Alignment alignment);
    void toggleBullets(bool on);

    const TRegistryEintraege& m_settings;
    QString m_pathToOpen;
    QString m_openFolder;
    QString m_fileName;
    bool m_updating = false;
    bool m_shownOnce = false;

    QTextEdit* m_editor = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_formatBar = nullptr;
    ReportRuler* m_ruler = nullptr;
    QFontComboBox* m_fontName = nullptr;
    QSpinBox* m_fontSize = nullptr;
    QLabel* m_panels[3] = {};
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_print = nullptr;
    QAction* m_preview = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_font = nullptr;
    QAction* m_help = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QAction* m_left = nullptr;
    QAction* m_center = nullptr;
    QAction* m_right = nullptr;
    QAction* m_bullets = nullptr;
    QAction* m_color = nullptr;
    QActionGroup* m_alignGroup = nullptr;
};
