/*
 * A modal rich-text editor for report files: a QTextEdit with menus, two toolbars, a draggable
 * indent ruler and a status line of three panels. Files are read through RichText::read, with a
 * plain-text fallback. They are written atomically, as text or Rich Text depending on the suffix.
 * Opening, dropping, closing and Esc all pass through maySetDocumentAside() before edits can be
 * lost. Editor signals drive selectionChanged(), which copies the cursor's format onto the
 * controls while m_updating is set, so those updates write no format back. Printing takes paper
 * size and margins from the document's RTF page settings.
 */
#include "gui/report/TfrmStatusbericht.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows1252.h"
#include "core/report/RichText.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QMarginsF>
#include <QPageSize>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The same help topic serves the window's help context and the Help menu command.
constexpr int kHelpTopic = 250;
// The editor keeps its text this far from the left and right edges.
constexpr int kMargin = 6;

} // namespace

// The ruler above the editor: the first-line, left and right indents of the paragraph
// at the cursor as markers that can be dragged.
class ReportRuler final : public QWidget
{
public:
    // The editor pointer is only borrowed; the markers are read from the paragraph at the cursor
    // on every paint and press, so they follow the cursor.
    ReportRuler(QTextEdit* editor, QWidget* parent)
        : QWidget(parent)
        , m_editor(editor)
    {
        setObjectName(QStringLiteral("Ruler"));
        setFixedHeight(26);
        // Without mouse tracking, move events arrive only while a button is held, so they only
        // occur during a drag.
        setMouseTracking(false);
    }

    // None means no marker is being dragged.
    enum Marker { None, FirstInd, LeftInd, RightInd };

    // Positions are in ruler pixels, offset by kMargin, the same margin the constructor gives the
    // document. With left margin 20 and text indent -10, the first-line marker sits at 16 and the
    // left marker at 26. With a width of 500 and right margin 30, the right marker sits at 464.
    int markerX(Marker marker) const
    {
        const QTextBlockFormat f = m_editor->textCursor().blockFormat();
        switch (marker) {
        case FirstInd: return kMargin + int(f.leftMargin() + f.textIndent());
        case LeftInd: return kMargin + int(f.leftMargin());
        case RightInd: return width() - kMargin - int(f.rightMargin());
        default: return -1;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(kMargin, height() - 8, width() - kMargin, height() - 8);
        // A tick at every default tab stop of the document.
        const double tab = m_editor->document()->defaultTextOption().tabStopDistance();
        // A tab distance of 0 or less falls back to 80 px, so the loop below always moves forward.
        const double step = tab > 0 ? tab : 80.0;
        for (double x = kMargin; x < width() - kMargin; x += step)
            p.drawLine(int(x), height() - 12, int(x), height() - 8);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(palette().color(QPalette::Highlight));
        p.setPen(Qt::NoPen);
        // down draws the triangle pointing downward from y; the first-line marker hangs from the
        // top, while the left and right markers point up from the baseline.
        auto triangle = [&p](int x, int y, bool down) {
            const QPolygon poly = down ? QPolygon({QPoint(x - 5, y), QPoint(x + 5, y), QPoint(x, y + 6)})
                                       : QPolygon({QPoint(x - 5, y + 6), QPoint(x + 5, y + 6), QPoint(x, y)});
            p.drawPolygon(poly);
        };
        triangle(markerX(FirstInd), 2, true);
        triangle(markerX(LeftInd), height() - 8, false);
        triangle(markerX(RightInd), height() - 8, false);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int x = event->position().toPoint().x();
        const int y = event->position().toPoint().y();
        m_dragging = None;
        // The first-line and left markers can share an x, so the first-line one is taken only in
        // the upper half. With both at x 26, a press at y 5 drags the first line, and a press at y
        // 20 drags the left indent; the hit distance is 6 px.
        if (y < height() / 2 && qAbs(x - markerX(FirstInd)) <= 6)
            m_dragging = FirstInd;
        else if (qAbs(x - markerX(LeftInd)) <= 6)
            m_dragging = LeftInd;
        else if (qAbs(x - markerX(RightInd)) <= 6)
            m_dragging = RightInd;
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The paragraph is reformatted on every move, so the text follows the drag live.
        if (m_dragging != None)
            apply(event->position().toPoint().x());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_dragging != None)
            apply(event->position().toPoint().x());
        // The release applies the final position and then ends the drag, so later moves change
        // nothing.
        m_dragging = None;
    }

private:
    void apply(int x)
    {
        QTextCursor cursor = m_editor->textCursor();
        QTextBlockFormat f = cursor.blockFormat();
        const int usable = width() - 2 * kMargin;
        // x is kept between the two margins.
        x = qBound(kMargin, x, width() - kMargin);
        switch (m_dragging) {
        // The text indent is relative to the left margin: x 50 with left margin 20 gives 50 - 6 -
        // 20 = 24.
        case FirstInd: f.setTextIndent(x - kMargin - f.leftMargin()); break;
        case LeftInd: {
            // The first line keeps its place.
            const double first = f.leftMargin() + f.textIndent();
            // At least 20 px stay between the left and right indents: with width 500 (usable 488)
            // and right margin 30, the left margin stops at 438.
            f.setLeftMargin(qMin(x - kMargin, usable - int(f.rightMargin()) - 20));
            // With first 16 and a new left margin of 40, the indent becomes -24, so the first line
            // does not move.
            f.setTextIndent(first - f.leftMargin());
            break;
        }
        // The right margin is the distance from the right edge, never negative.
        case RightInd: f.setRightMargin(qMax(0, width() - kMargin - x)); break;
        default: return;
        }
        // Merging keeps the block's other properties and applies to every paragraph in the
        // selection.
        cursor.mergeBlockFormat(f);
        m_editor->setTextCursor(cursor);
        update();
    }

    QTextEdit* m_editor;
    Marker m_dragging = None;
};

TfrmStatusbericht::TfrmStatusbericht(const TRegistryEintraege& settings, QWidget* parent)
    : QDialog(parent)
    , TfrmSd(this)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("tfrmstatusbericht"));
    setModal(true);
    // The dialog takes drops for the whole window; dragEnterEvent and dropEvent turn dropped files
    // into documents to open.
    setAcceptDrops(true);
    setSizeGripEnabled(true);
    resize(760, 560);

    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("Editor"));
    m_editor->setAcceptRichText(true);
    m_editor->setAcceptDrops(false); // files dropped on the text are documents to open
    m_editor->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // The document margin matches the ruler's kMargin, so the markers line up with the text.
    m_editor->document()->setDocumentMargin(kMargin);
    m_ruler = new ReportRuler(m_editor, this);

    // The actions must exist before the toolbars and menus add them, and the editor before the
    // actions connect to its slots.
    createActions();
    createToolBar();

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu"));
    m_fileMenu = menuBar->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    m_fileMenu->addActions({m_open, m_save, m_saveAs});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({m_print, m_preview});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);
    m_editMenu = menuBar->addMenu(QString());
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    m_editMenu->addAction(m_undo);
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_cut, m_copy, m_paste});
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_font);
    m_helpMenu = menuBar->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    m_helpMenu->addAction(m_help);

    auto* statusBar = new QWidget(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* statusLayout = new QHBoxLayout(statusBar);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    // Panel 0 shows the cursor position, panel 1 the modified mark, and panel 2, with width 0,
    // stretches to take the menu and toolbar hints.
    const int widths[3] = {150, 70, 0};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(statusBar);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        if (widths[i] > 0)
            m_panels[i]->setMinimumWidth(widths[i]);
        statusLayout->addWidget(m_panels[i], widths[i] > 0 ? 0 : 1);
    }
    m_panels[1]->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_formatBar);
    layout->addWidget(m_ruler);
    layout->addWidget(m_editor, 1);
    layout->addWidget(statusBar);

    // Cursor moves and format changes both refresh the buttons, the font controls, the position
    // panel and the ruler.
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &TfrmStatusbericht::selectionChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &TfrmStatusbericht::selectionChanged);
    // Cut and Copy are enabled only while the editor reports selected text.
    connect(m_editor, &QTextEdit::copyAvailable, m_cut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, m_copy, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::undoAvailable, m_undo, &QAction::setEnabled);
    // The Modified panel and Undo are refreshed when the document's modified flag flips.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &TfrmStatusbericht::updateModified);
    // Clipboard changes from any application update Paste.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TfrmStatusbericht::updatePasteState);

    HelpSystem::setHelpContext(this, kHelpTopic);
    // The window gets its untitled title before retranslateUi() calls setFileName again with the
    // translated text.
    setFileName(QString());
    retranslateUi();
    // These signals only report changes, so the starting state is set by hand.
    m_cut->setEnabled(false);
    m_copy->setEnabled(false);
    m_undo->setEnabled(false);
    selectionChanged();
    updatePasteState();
    updateModified();
}

TfrmStatusbericht::~TfrmStatusbericht() = default;

void TfrmStatusbericht::createActions()
{
    // Each action is added to the dialog itself so its shortcut works in the window. An empty key
    // sets no shortcut. A null slot leaves the connection to the caller; slot only accepts void
    // member functions.
    auto make = [this](const char* name, void (TfrmStatusbericht::*slot)(), const QKeySequence& key = {}) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_open = make("FileOpenItem", nullptr, QKeySequence::Open);
    // fileOpen, fileSave and fileSaveAs return bool, so they are connected through lambdas that
    // drop the result.
    connect(m_open, &QAction::triggered, this, [this] { fileOpen(); });
    m_save = make("FileSaveItem", nullptr, QKeySequence::Save);
    connect(m_save, &QAction::triggered, this, [this] { fileSave(); });
    m_saveAs = make("FileSaveAsItem", nullptr);
    connect(m_saveAs, &QAction::triggered, this, [this] { fileSaveAs(); });
    m_print = make("FilePrintItem", &TfrmStatusbericht::filePrint, QKeySequence::Print);
    m_preview = make("FilePrintPreviewItem", &TfrmStatusbericht::filePrintPreview);
    m_exit = make("FileExitItem", nullptr, QKeySequence(Qt::ALT | Qt::Key_X));
    // close() runs closeEvent, so Alt+X asks about unsaved changes as well.
    connect(m_exit, &QAction::triggered, this, &QDialog::close);
    m_undo = make("EditUndoItem", nullptr, QKeySequence::Undo);
    connect(m_undo, &QAction::triggered, m_editor, &QTextEdit::undo);
    m_cut = make("EditCutItem", nullptr, QKeySequence::Cut);
    connect(m_cut, &QAction::triggered, m_editor, &QTextEdit::cut);
    m_copy = make("EditCopyItem", nullptr, QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, m_editor, &QTextEdit::copy);
    m_paste = make("EditPasteItem", nullptr, QKeySequence::Paste);
    connect(m_paste, &QAction::triggered, m_editor, &QTextEdit::paste);
    m_font = make("miEditFont", &TfrmStatusbericht::selectFont);
    m_help = make("HelpMenuItem", nullptr);
    connect(m_help, &QAction::triggered, this, [] { HelpSystem::instance().showTopic(kHelpTopic); });

    m_bold = make("BoldButton", nullptr, QKeySequence::Bold);
    m_bold->setCheckable(true);
    // on is the new checked state; the weight is set to bold or normal to match it.
    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    m_italic = make("ItalicButton", nullptr, QKeySequence::Italic);
    m_italic->setCheckable(true);
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    m_underline = make("UnderlineButton", nullptr, QKeySequence::Underline);
    m_underline->setCheckable(true);
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    // The group makes the three alignment buttons exclusive.
    m_alignGroup = new QActionGroup(this);
    m_left = make("LeftAlign", nullptr);
    m_center = make("CenterAlign", nullptr);
    m_right = make("RightAlign", nullptr);
    for (QAction* a : {m_left, m_center, m_right}) {
        a->setCheckable(true);
        m_alignGroup->addAction(a);
    }
    connect(m_left, &QAction::triggered, this, [this] { setAlignment(Qt::AlignLeft); });
    connect(m_center, &QAction::triggered, this, [this] { setAlignment(Qt::AlignHCenter); });
    connect(m_right, &QAction::triggered, this, [this] { setAlignment(Qt::AlignRight); });
    m_bullets = make("BulletsButton", nullptr);
    m_bullets->setCheckable(true);
    connect(m_bullets, &QAction::triggered, this, &TfrmStatusbericht::toggleBullets);
    m_color = make("ColorButton", &TfrmStatusbericht::chooseColor);
}

void TfrmStatusbericht::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto button = [this](QAction* action, const char* name) {
        m_toolBar->addAction(action);
        // Buttons get object names only for actions that produced a widget on the bar.
        if (QWidget* w = m_toolBar->widgetForAction(action))
            w->setObjectName(QLatin1String(name));
    };
    button(m_open, "OpenButton");
    button(m_save, "SaveButton");
    button(m_print, "PrintButton");
    m_toolBar->addSeparator();
    button(m_undo, "UndoButton");
    button(m_cut, "CutButton");
    button(m_copy, "CopyButton");
    button(m_paste, "PasteButton");
    // The formatting commands on a second row, so that both fit the window in every
    // language.
    m_formatBar = new QToolBar(this);
    m_formatBar->setObjectName(QStringLiteral("FormatBar"));
    m_formatBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_fontName = new QFontComboBox(m_formatBar);
    m_fontName->setObjectName(QStringLiteral("FontName"));
    m_fontName->setMaximumWidth(190);
    m_formatBar->addWidget(m_fontName);
    m_fontSize = new QSpinBox(m_formatBar);
    m_fontSize->setObjectName(QStringLiteral("FontSize"));
    // 0 is within range but ignored by the size handler, so a document font without a point size
    // does not apply a size.
    m_fontSize->setRange(0, 400);
    m_formatBar->addWidget(m_fontSize);
    // textActivated fires only for the user's choice, so setCurrentFont in selectionChanged() does
    // not reformat the text.
    connect(m_fontName, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList {family});
        mergeFormat(f);
    });
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int size) {
        // valueChanged also fires for setValue in selectionChanged(); m_updating filters those
        // calls out.
        if (m_updating || size <= 0)
            return;
        QTextCharFormat f;
        f.setFontPointSize(size);
        mergeFormat(f);
    });
    auto format = [this](QAction* action, const char* name) {
        m_formatBar->addAction(action);
        if (QWidget* w = m_formatBar->widgetForAction(action))
            w->setObjectName(QLatin1String(name));
    };
    m_formatBar->addSeparator();
    format(m_bold, "BoldButton");
    format(m_italic, "ItalicButton");
    format(m_underline, "UnderlineButton");
    format(m_color, "ColorButton");
    m_formatBar->addSeparator();
    format(m_left, "LeftAlign");
    format(m_center, "CenterAlign");
    format(m_right, "RightAlign");
    m_formatBar->addSeparator();
    format(m_bullets, "BulletsButton");
}

void TfrmStatusbericht::retranslateUi()
{
    setWndDescription(tr("RTF editor enables you to edit status reports. All reports are saved in "
                         "subdirectory \\REPORTS.",
                         "IDS_20"));
    m_fileMenu->setTitle(tr("&File"));
    m_editMenu->setTitle(tr("&Edit"));
    m_helpMenu->setTitle(tr("&Help"));
    m_open->setText(tr("&Open ..."));
    m_open->setStatusTip(tr("Opens existing report"));
    m_save->setText(tr("&Save"));
    m_save->setStatusTip(tr("Saves current report"));
    m_saveAs->setText(tr("Save &as ..."));
    m_print->setText(tr("&Print"));
    m_print->setStatusTip(tr("Prints current report"));
    m_preview->setText(tr("Print pre&view"));
    m_exit->setText(tr("&Close"));
    m_undo->setText(tr("&Undo"));
    m_undo->setStatusTip(tr("Undo last action"));
    m_cut->setText(tr("Cu&t"));
    m_cut->setStatusTip(tr("Deletes selected text"));
    m_copy->setText(tr("&Copy"));
    m_copy->setStatusTip(tr("Copies selected text to clipboard"));
    m_paste->setText(tr("&Paste"));
    m_paste->setStatusTip(tr("Paste content of clipboard"));
    m_font->setText(tr("&Font ..."));
    m_help->setText(tr("&Help topics"));
    // The style buttons show the first letter of their style's name.
    m_bold->setText(tr("B", "bold"));
    m_bold->setToolTip(tr("Bold"));
    m_italic->setText(tr("I", "italic"));
    m_italic->setToolTip(tr("Italic"));
    m_underline->setText(tr("U", "underline"));
    m_underline->setToolTip(tr("Underline"));
    m_color->setText(tr("Colour"));
    m_color->setToolTip(tr("Text colour"));
    m_left->setText(tr("Left"));
    m_left->setToolTip(tr("Align left"));
    m_center->setText(tr("Centre"));
    m_center->setToolTip(tr("Centre"));
    m_right->setText(tr("Right"));
    m_right->setToolTip(tr("Align right"));
    m_bullets->setText(tr("Bullets"));
    m_bullets->setStatusTip(tr("Change to list mode"));
    m_fontName->setToolTip(tr("Font"));
    m_fontSize->setToolTip(tr("Font size"));
    // An action's default tool tip is its text, so tool tips that are empty or equal to the text
    // are replaced by the status tip.
    for (QAction* a : {m_open, m_save, m_print, m_undo, m_cut, m_copy, m_paste, m_bullets}) {
        if (a->toolTip().isEmpty() || a->toolTip() == a->text())
            a->setToolTip(a->statusTip());
    }
    // The style buttons show their own style in their fonts; setting these again on each call
    // gives the same result.
    if (QWidget* w = m_formatBar->widgetForAction(m_bold)) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    if (QWidget* w = m_formatBar->widgetForAction(m_italic)) {
        QFont f = w->font();
        f.setItalic(true);
        w->setFont(f);
    }
    if (QWidget* w = m_formatBar->widgetForAction(m_underline)) {
        QFont f = w->font();
        f.setUnderline(true);
        w->setFont(f);
    }
    // The title and panels are rebuilt so that their texts follow the language.
    setFileName(m_fileName);
    updateModified();
    selectionChanged();
}

bool TfrmStatusbericht::isUntitled() const
{
    return m_fileName.isEmpty();
}

bool TfrmStatusbericht::isModified() const
{
    return m_editor->document()->isModified();
}

void TfrmStatusbericht::setFileName(const QString& path)
{
    m_fileName = path;
    // An untitled document shows the translated "Unknown"; the title reads "<name> -
    // <application>".
    const QString shown = path.isEmpty() ? tr("Unknown", "IDS_15") : QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("%1 - %2").arg(shown, QApplication::applicationName()));
}

QString TfrmStatusbericht::positionText() const
{
    const QTextCursor cursor = m_editor->textCursor();
    // Row and column are 1-based and padded to width 3: block 0, position 4 gives "Row:   1
    // Column:   5".
    return tr("Row: %1  Column: %2", "IDS_19")
        .arg(cursor.blockNumber() + 1, 3)
        .arg(cursor.positionInBlock() + 1, 3);
}

QString TfrmStatusbericht::modifiedText() const
{
    return isModified() ? tr("Modified", "IDS_21") : QString();
}

int TfrmStatusbericht::firstIndentMarker() const
{
    // The marker positions are read from the ruler, which computes them from the current
    // paragraph.
    return m_ruler->markerX(ReportRuler::FirstInd);
}

int TfrmStatusbericht::leftIndentMarker() const
{
    return m_ruler->markerX(ReportRuler::LeftInd);
}

bool TfrmStatusbericht::loadFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    // The comma operator runs readAll only after a successful open, then checks its error. Either
    // failure reports the path and leaves the document unchanged.
    if (!file.open(QIODevice::ReadOnly) || (bytes = file.readAll(), file.error() != QFile::NoError)) {
        Platform::messages().error(
            tr("Unable to open file %1. Make sure file is not in use by other program.", "IDS_100")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QTextDocument* document = m_editor->document();
    // When the bytes do not read as Rich Text, they are shown as plain text decoded as UTF-8, or
    // as Windows-1252 otherwise.
    if (!RichText::read(bytes, *document))
        m_editor->setPlainText(Windows1252::decodeUtf8OrWindows1252(bytes));
    // A freshly loaded document counts as unmodified, so closing it at once asks nothing.
    document->setModified(false);
    setFileName(path);
    m_editor->moveCursor(QTextCursor::Start);
    m_editor->setFocus();
    updateModified();
    return true;
}

bool TfrmStatusbericht::maySetDocumentAside()
{
    // An unmodified document is set aside without a question.
    if (!isModified())
        return true;
    const Messages::Result answer = Platform::messages().confirm(
        tr("Save changes in file %1?", "IDS_12")
            .arg(isUntitled() ? tr("Unknown", "IDS_15") : QDir::toNativeSeparators(m_fileName)),
        Messages::Buttons::YesNoCancel);
    // No discards the edits; Cancel, or any answer other than Yes, keeps the document.
    if (answer == Messages::Result::No)
        return true;
    if (answer != Messages::Result::Yes)
        return false;
    // The edits are set aside only when they are safe on disk.
    return fileSave();
}

bool TfrmStatusbericht::fileOpen()
{
    // The file dialog runs its own event loop, during which this window can be destroyed; self is
    // checked afterwards before any member is used.
    const QPointer<TfrmStatusbericht> self(this);
    if (!maySetDocumentAside())
        return false;
    FileDialogs::Options options;
    options.title = tr("Open report");
    options.filter = tr("RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*", "IDS_13");
    // The dialog starts in m_openFolder, or in the home folder when that is empty.
    options.startPath = m_openFolder.isEmpty() ? QDir::homePath() : m_openFolder;
    options.defaultSuffix = QStringLiteral("rtf");
    options.mustExist = true;
    const QString path = Platform::fileDialogs().openFile(options);
    // A cancelled dialog returns an empty path, which leaves the current document in place.
    if (!self || path.isEmpty())
        return false;
    return loadFile(path);
}

bool TfrmStatusbericht::writeTo(const QString& path)
{
    // A .txt file stays text; everything else is written as Rich Text.
    const bool text = QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    // A .txt suffix, in any case ("report.TXT" too), saves plain UTF-8 and drops the formatting;
    // any other suffix saves Rich Text.
    const QByteArray bytes = text ? m_editor->toPlainText().toUtf8() : RichText::write(*m_editor->document());
    QString error;
    // AtomicFile writes all or nothing; on failure the error is shown and the document stays
    // modified.
    if (!AtomicFile::write(path, bytes, &error)) {
        Platform::messages().error(tr("The file %1 cannot be written: %2", "IDS_Schreibfehler")
                                       .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The modified flag is cleared only after a successful write.
    m_editor->document()->setModified(false);
    updateModified();
    return true;
}

bool TfrmStatusbericht::fileSave()
{
    // An untitled document asks for a name first.
    if (isUntitled())
        return fileSaveAs();
    return writeTo(m_fileName);
}

bool TfrmStatusbericht::fileSaveAs()
{
    const QPointer<TfrmStatusbericht> self(this);
    FileDialogs::Options options;
    options.title = tr("Save report as");
    options.filter = tr("RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*", "IDS_14");
    // A named document starts at its own path; an untitled one starts in m_openFolder or the home
    // folder.
    options.startPath = isUntitled() ? (m_openFolder.isEmpty() ? QDir::homePath() : m_openFolder) : m_fileName;
    options.defaultSuffix = QStringLiteral("rtf");
    options.confirmOverwrite = false; // asked below, with the program's own question
    const QString path = Platform::fileDialogs().saveFile(options);
    if (!self || path.isEmpty())
        return false;
    // Only Yes overwrites an existing file; No and Cancel both end the save.
    if (QFileInfo::exists(path)
        && Platform::messages().confirm(tr("Overwrite file %1?", "IDS_18").arg(QDir::toNativeSeparators(path)),
                                        Messages::Buttons::YesNoCancel)
            != Messages::Result::Yes)
        return false;
    // self is checked again because the question ran another event loop.
    if (!self || !writeTo(path))
        return false;
    // The name changes only after a successful write, so a failed Save As keeps the old name.
    setFileName(path);
    return true;
}

void TfrmStatusbericht::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(isUntitled() ? tr("Unknown", "IDS_15") : m_fileName);
    QPrintDialog dialog(&printer, this);
    // The selection choice is offered only when text is selected; QTextEdit::print then prints
    // just the selection if the user picks it.
    if (m_editor->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

void TfrmStatusbericht::filePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview calls printTo each time it repaints, so page settings apply there as well.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TfrmStatusbericht::printTo);
    preview.exec();
}

void TfrmStatusbericht::printTo(QPrinter* printer)
{
    const QTextDocument& document = *m_editor->document();
    // RTF gives page measures in twips, 20 to a point.
    constexpr double kTwipsPerPoint = 20.0;
    const int width = RichText::pageSetting(document, "paperw");
    const int height = RichText::pageSetting(document, "paperh");
    // Without both paper sizes, the printer keeps its own. For 12240 × 15840 twips the page is 612
    // × 792 pt, portrait.
    if (width > 0 && height > 0) {
        // FuzzyMatch snaps a size close to a known page size onto that size.
        printer->setPageSize(QPageSize(QSizeF(width / kTwipsPerPoint, height / kTwipsPerPoint), QPageSize::Point,
                                       QString(), QPageSize::FuzzyMatch));
        printer->setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // QTextDocument::print sets a margin of 2 cm of its own inside the printer's page
    // rectangle: the printer's margins make up the rest of the document's.
    constexpr double kOwnMarginPoints = 2 / 2.54 * 72;
    // A margin of 1440 twips is 72 pt, minus about 56.7 pt for the 2 cm, giving about 15.3 pt. The
    // result never goes below 0, and a missing setting gives -1.
    const auto margin = [&](const char* word) {
        const int twips = RichText::pageSetting(document, word);
        return twips > 0 ? qMax(0.0, twips / kTwipsPerPoint - kOwnMarginPoints) : -1.0;
    };
    const QMarginsF margins(margin("margl"), margin("margt"), margin("margr"), margin("margb"));
    // Margins are set only when all four settings are present; otherwise the printer keeps its
    // margins.
    if (margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0)
        printer->setPageMargins(margins, QPageLayout::Point);
    m_editor->print(printer);
}

bool TfrmStatusbericht::dropFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    const QPointer<TfrmStatusbericht> self(this);
    // The user is asked before the current document is replaced; self is checked because the
    // question ran an event loop.
    if (!maySetDocumentAside() || !self)
        return false;
    // Only the first dropped file is opened.
    return loadFile(paths.constFirst());
}

void TfrmStatusbericht::mergeFormat(const QTextCharFormat& format)
{
    // Calls made while selectionChanged() updates the controls are ignored, so the display never
    // writes formats.
    if (m_updating)
        return;
    QTextCursor cursor = m_editor->textCursor();
    // Without a selection, the word under the cursor is formatted.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // The editor's current format is merged too, so text typed next takes the format.
    m_editor->mergeCurrentCharFormat(format);
    // The focus returns to the editor after a toolbar or dialog click.
    m_editor->setFocus();
}

void TfrmStatusbericht::chooseColor()
{
    const QColor color = QColorDialog::getColor(m_editor->textColor(), this, tr("Text colour"));
    // A cancelled colour dialog returns an invalid colour, and nothing changes.
    if (!color.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(color);
    mergeFormat(f);
}

void TfrmStatusbericht::selectFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_editor->currentFont(), this);
    // A cancelled font dialog leaves ok false, and nothing changes.
    if (!ok)
        return;
    QTextCharFormat f;
    f.setFont(font);
    mergeFormat(f);
}

void TfrmStatusbericht::setAlignment(Qt::Alignment alignment)
{
    // As in mergeFormat, alignment set by selectionChanged() through the action group is not
    // applied to the text.
    if (m_updating)
        return;
    m_editor->setAlignment(alignment);
    m_editor->setFocus();
}

void TfrmStatusbericht::toggleBullets(bool on)
{
    if (m_updating)
        return;
    QTextCursor cursor = m_editor->textCursor();
    if (on) {
        // Creates a disc-bulleted list from the paragraph or paragraphs at the cursor.
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList* list = cursor.currentList()) {
        // The paragraph leaves the list and its indent level is reset to 0, so it does not stay
        // indented.
        list->remove(cursor.block());
        QTextBlockFormat f = cursor.blockFormat();
        f.setIndent(0);
        cursor.setBlockFormat(f);
    }
    m_editor->setFocus();
}

void TfrmStatusbericht::selectionChanged()
{
    // m_updating stays set until the end, so the controls' change signals write nothing back to
    // the text.
    m_updating = true;
    const QTextCharFormat f = m_editor->currentCharFormat();
    // Any weight from Bold up counts as bold.
    m_bold->setChecked(f.fontWeight() >= QFont::Bold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    const QTextCursor cursor = m_editor->textCursor();
    m_bullets->setChecked(cursor.currentList() != nullptr);
    // A format without its own size shows the document's default size, 10 pt as the constructor
    // sets it; the box shows whole points.
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : m_editor->document()->defaultFont().pointSizeF();
    m_fontSize->setValue(qRound(size));
    const QStringList families = f.fontFamilies().toStringList();
    // The first family of the format is shown, or the document's default family when the format
    // names none.
    m_fontName->setCurrentFont(QFont(families.isEmpty() ? m_editor->document()->defaultFont().family()
                                                         : families.constFirst()));
    const Qt::Alignment align = m_editor->alignment();
    // Centre is tested before right; any other alignment, justified included, shows Left.
    if (align & Qt::AlignHCenter)
        m_center->setChecked(true);
    else if (align & Qt::AlignRight)
        m_right->setChecked(true);
    else
        m_left->setChecked(true);
    m_panels[0]->setText(positionText());
    const bool selected = cursor.hasSelection();
    // Cut and Copy are set from the cursor again here, as well as by copyAvailable.
    m_cut->setEnabled(selected);
    m_copy->setEnabled(selected);
    // The ruler is repainted because its markers belong to the paragraph at the cursor.
    m_ruler->update();
    m_updating = false;
}

void TfrmStatusbericht::updatePasteState()
{
    m_paste->setEnabled(m_editor->canPaste());
}

void TfrmStatusbericht::updateModified()
{
    // Panel 1 shows "Modified" or stays empty; Undo follows the document's undo stack.
    m_panels[1]->setText(modifiedText());
    m_undo->setEnabled(m_editor->document()->isUndoAvailable());
}

void TfrmStatusbericht::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show loads m_pathToOpen, and only if it names an existing file.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    updatePasteState();
    if (!m_pathToOpen.isEmpty() && QFileInfo(m_pathToOpen).isFile())
        loadFile(m_pathToOpen);
    // The document counts as unmodified whether or not a file was loaded.
    m_editor->document()->setModified(false);
    m_editor->setFocus();
    updateModified();
}

void TfrmStatusbericht::closeEvent(QCloseEvent* event)
{
    // The question can run an event loop in which the window is destroyed; the event is ignored
    // only while the window still exists.
    const QPointer<TfrmStatusbericht> self(this);
    if (!maySetDocumentAside()) {
        if (self)
            event->ignore();
        return;
    }
    // The base class accepts the close.
    QDialog::closeEvent(event);
}

void TfrmStatusbericht::keyPressEvent(QKeyEvent* event)
{
    // Esc closes through closeEvent, so that unsaved changes are asked for.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own Esc handling calls reject(), which hides the dialog without running
        // closeEvent.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmStatusbericht::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

bool TfrmStatusbericht::event(QEvent* event)
{
    // Hints of the menus and the toolbar go to the third status panel.
    if (event->type() == QEvent::StatusTip) {
        m_panels[2]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        // The tip is consumed here, so the base class does not handle it again.
        return true;
    }
    return QDialog::event(event);
}

void TfrmStatusbericht::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is accepted while dragging; non-local ones are filtered out on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmStatusbericht::dropEvent(QDropEvent* event)
{
    QStringList paths;
    // Only local files are kept; a drop with none is not accepted and opens nothing.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // dropFiles asks about unsaved edits and opens only the first path.
    dropFiles(paths);
}
