/*
 * Shows help pages in a window with a contents list, a keyword index and a browser with back and
 * forward. Every page is addressed by its built-in resource URL "qrc:/help/<code>/<page>".
 * HelpBrowser reads the file from an installed help update instead when one holds that page, so
 * links and history work the same either way. loadLists fills both lists from contents.html and
 * index.txt of the current language, read from the same installed-or-built-in source.
 * setLanguageFolder reloads the lists and reopens the current page in the new language, and
 * openPage falls back to the contents with a note when a page is missing.
 */
#include "gui/app/HelpViewer.h"

#include <QCollator>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Item data role holding the page file name that each contents or index entry opens.
constexpr int kPageRole = Qt::UserRole;

QString& installedHelpFolder()
{
    // Function-local static shared by every viewer; empty means only built-in pages are used.
    static QString folder;
    return folder;
}

// A page of an installed help update, when there is one: "<folder>/<code>/<page>".
QString installedPage(const QString& code, const QString& page)
{
    const QString folder = installedHelpFolder();
    // A slash in the code or page is never looked up, so each lookup stays a direct child of
    // "<folder>/<code>"; a file that does not exist also gives empty.
    if (folder.isEmpty() || page.contains(QLatin1Char('/')) || code.contains(QLatin1Char('/')))
        return {};
    const QString path = folder + u'/' + code + u'/' + page;
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // Empty on any open failure, which readPage then treats as an empty page.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A page as the viewer shows it: from the installed help update, else built in.
QString readPage(const QString& code, const QString& page)
{
    const QString installed = installedPage(code, page);
    // Decoded as UTF-8; when neither source has the file the text is empty and the lists built
    // from it stay empty.
    return QString::fromUtf8(readFile(installed.isEmpty() ? HelpViewer::resourcePath(code, page) : installed));
}

// Pages keep their built-in addresses (so that links and back and forward work alike);
// what an installed help update brings is read in their place.
class HelpBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Example: "qrc:/help/de/70.html" has the path "/help/de/70.html", giving code "de" and
        // page "70.html". Deeper paths, and codes that are not two lowercase letters, are left to
        // QTextBrowser.
        static const QRegularExpression helpPage(QStringLiteral("^/help/([a-z]{2})/([^/]+)$"));
        if (name.scheme() == QLatin1String("qrc")) {
            const auto m = helpPage.match(name.path());
            if (m.hasMatch()) {
                const QString installed = installedPage(m.captured(1), m.captured(2));
                if (!installed.isEmpty())
                    return readFile(installed);
            }
        }
        // Images, style sheets and pages without an installed copy load from the resources as
        // usual.
        return QTextBrowser::loadResource(type, name);
    }
};
} // namespace

void HelpViewer::setInstalledHelpFolder(const QString& folder)
{
    // Cleaned so that installedPage can join its parts with single slashes.
    installedHelpFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString HelpViewer::installedHelpFolderPath()
{
    return installedHelpFolder();
}

QString HelpViewer::resourcePath(const QString& code, const QString& page)
{
    // Gives ":/help/de/70.html"; callers prefix "qrc" to form the URL "qrc:/help/de/70.html" that
    // HelpBrowser recognises.
    return QStringLiteral(":/help/%1/%2").arg(code, page);
}

bool HelpViewer::pageExists(const QString& code, const QString& page)
{
    // True when either the installed update or the resources hold the page, so an installed copy
    // also counts for a page the resources lack.
    return !page.contains(QLatin1Char('/'))
        && (!installedPage(code, page).isEmpty() || QFile::exists(resourcePath(code, page)));
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    resize(820, 560);
    // Esc closes the help as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut: Esc works from any child of this window, including the lists and the filter.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QHBoxLayout;
    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_forward = new QToolButton(this);
    m_forward->setObjectName(QStringLiteral("btnForward"));
    m_home = new QToolButton(this);
    m_home->setObjectName(QStringLiteral("btnContents"));
    for (QToolButton* b : {m_back, m_forward, m_home}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    column->addLayout(bar);

    auto* split = new QSplitter(this);
    m_tabs = new QTabWidget(split);
    m_contents = new QListWidget(m_tabs);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setWordWrap(true);
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* indexPage = new QWidget(m_tabs);
    auto* indexColumn = new QVBoxLayout(indexPage);
    indexColumn->setContentsMargins(4, 4, 4, 4);
    m_indexFilter = new QLineEdit(indexPage);
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_index = new QListWidget(indexPage);
    m_index->setObjectName(QStringLiteral("helpIndex"));
    indexColumn->addWidget(m_indexFilter);
    indexColumn->addWidget(m_index);
    // Tab order matters: index 0 is the contents and index 1 the index, which retranslate,
    // openContents and openIndex rely on.
    m_tabs->addTab(m_contents, QString());
    m_tabs->addTab(indexPage, QString());

    auto* right = new QWidget(split);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_note = new QLabel(right);
    m_note->setObjectName(QStringLiteral("helpNote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff4d6; border: 1px solid #e0b050; padding: 6px; color: #5a3a00; }"));
    m_note->hide();
    m_browser = new HelpBrowser(right);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #1d5fa6; } p { margin-bottom: 8px; } p.see, p.nav { color: #3a5670; }"));
    rightColumn->addWidget(m_note);
    rightColumn->addWidget(m_browser, 1);
    split->addWidget(m_tabs);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 590});
    column->addWidget(split, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_home, &QToolButton::clicked, this, &HelpViewer::openContents);
    // Any navigation hides the note; openPage therefore shows its note only after openContents has
    // changed the source.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { m_note->hide(); });
    // The stored page name is passed both as the page and as the requested name, so the note for a
    // missing page names the file from the list.
    const auto openItem = [this](QListWidgetItem* item) {
        if (item)
            openPage(item->data(kPageRole).toString(), item->data(kPageRole).toString());
    };
    // Both clicked and activated open the entry, covering a single click as well as Enter or a
    // double-click.
    connect(m_contents, &QListWidget::itemActivated, this, openItem);
    connect(m_contents, &QListWidget::itemClicked, this, openItem);
    connect(m_index, &QListWidget::itemActivated, this, openItem);
    connect(m_index, &QListWidget::itemClicked, this, openItem);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    // Enter in the filter opens the entry that filterIndex selected; with none selected nothing
    // happens.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this, openItem] {
        openItem(m_index->currentItem());
    });
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    // The lists are read here for the default "en" until setLanguageFolder changes the language.
    retranslate();
    loadLists();
}

void HelpViewer::retranslate()
{
    setWindowTitle(tr("Sendora help"));
    m_back->setText(tr("< &Back"));
    m_forward->setText(tr("&Forward >"));
    m_home->setText(tr("&Contents"));
    m_tabs->setTabText(0, tr("Contents"));
    m_tabs->setTabText(1, tr("Index"));
    m_indexFilter->setPlaceholderText(tr("Type a keyword"));
}

QRect HelpViewer::placementOn(const QRect& area, const QRect& centre, const QSize& size)
{
    // A title bar and borders come around the client area.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 48;
    // Example: on a 1920×1080 area at the origin, a 2000×1200 request gives room 1904×1032, and
    // place takes that size. Centred, its top lies above the allowed 40, so it moves down to 40,
    // and its bottom lands on 1071, the lowest allowed. qMax keeps room at least 1×1 on tiny
    // areas.
    const QSize room(qMax(1, area.width() - kFrameWidth), qMax(1, area.height() - kFrameHeight));
    QRect place(QPoint(), size.boundedTo(room));
    place.moveCenter(centre.center());
    const int left = area.left() + kFrameWidth / 2;
    // The top margin is 40 (48 − 8), leaving space for the title bar above the client area; the
    // other margins are 8.
    const int top = area.top() + kFrameHeight - kFrameWidth / 2;
    const int right = area.right() - kFrameWidth / 2;
    const int bottom = area.bottom() - kFrameWidth / 2;
    // Right and bottom are applied first, so on a conflict the left and top limits win and the
    // title bar stays on the screen.
    if (place.right() > right)
        place.moveRight(right);
    if (place.bottom() > bottom)
        place.moveBottom(bottom);
    if (place.left() < left)
        place.moveLeft(left);
    if (place.top() < top)
        place.moveTop(top);
    return place;
}

void HelpViewer::setLanguageFolder(const QString& code)
{
    // The same code reloads nothing and keeps the history.
    if (code == m_lang)
        return;
    // The page that shows stays, in the new language (the contents where it has none).
    const QString page = currentPage();
    m_lang = code;
    loadLists();
    // History is cleared so back and forward never lead to pages of the old language.
    m_browser->clearHistory();
    m_note->hide();
    if (page.isEmpty())
        m_browser->setSource(QUrl());
    else if (pageExists(m_lang, page))
        m_browser->setSource(QUrl(QStringLiteral("qrc") + resourcePath(m_lang, page)));
    else
        openContents();
}

void HelpViewer::loadLists()
{
    m_contents->clear();
    // Matches entries like <li><a href="70.html">Title</a>; the title is converted from HTML so
    // entities such as &amp; show as plain text.
    static const QRegularExpression link(QStringLiteral("<li><a href=\"([^\"]+)\">([^<]+)</a>"));
    const QString contents = readPage(m_lang, QStringLiteral("contents.html"));
    for (auto it = link.globalMatch(contents); it.hasNext();) {
        const auto m = it.next();
        auto* item = new QListWidgetItem(
            QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText(), m_contents);
        item->setData(kPageRole, m.captured(1));
    }
    m_index->clear();
    const QString index = readPage(m_lang, QStringLiteral("index.txt"));
    QList<QPair<QString, QString>> keywords;
    // Lines are "keyword<TAB>page". Lines starting with '#' and lines without exactly one tab are
    // skipped. The page is trimmed, which also drops a trailing carriage return.
    for (const QString& line : index.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 2)
            continue;
        keywords.append({parts[0], parts[1].trimmed()});
    }
    // In the alphabet of the language: "Öffnen" among the O's, not after the Z.
    QCollator collator{QLocale(m_lang)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps the file's order among keywords the collator finds equal, such as "Export"
    // and "export".
    std::stable_sort(keywords.begin(), keywords.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [keyword, page] : std::as_const(keywords)) {
        auto* item = new QListWidgetItem(keyword, m_index);
        item->setData(kPageRole, page);
    }
}

void HelpViewer::filterIndex(const QString& text)
{
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem* item = m_index->item(i);
        // The typed text is trimmed and compared case-insensitively, so " exp" finds "Export", and
        // an empty text selects the first keyword. With no match, the current item and the scroll
        // position stay as they were.
        if (!first && item->text().startsWith(text.trimmed(), Qt::CaseInsensitive))
            first = item;
    }
    if (first) {
        m_index->setCurrentItem(first);
        m_index->scrollToItem(first, QAbstractItemView::PositionAtTop);
    }
}

bool HelpViewer::openPage(const QString& page, const QString& requested)
{
    // Opening the contents first changes the source and so hides any earlier note; the new note is
    // shown after that.
    if (!pageExists(m_lang, page)) {
        openContents();
        showNote(tr("The help page \"%1\" does not exist. Please choose a topic from the "
                    "contents.").arg(requested));
        return false;
    }
    // Always the built-in address; HelpBrowser supplies the installed copy when there is one.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + resourcePath(m_lang, page)));
    return true;
}

void HelpViewer::openContents()
{
    m_tabs->setCurrentIndex(0);
    m_browser->setSource(
        QUrl(QStringLiteral("qrc") + resourcePath(m_lang, QStringLiteral("contents.html"))));
}

void HelpViewer::openIndex(const QString& keyword)
{
    m_tabs->setCurrentIndex(1);
    m_indexFilter->setText(keyword);
    // setText emits textChanged only when the text changes, so this call also positions the list
    // when the same keyword is asked for again.
    filterIndex(keyword);
    // A page beside the index, without leaving the index's tab.
    if (m_browser->source().isEmpty())
        m_browser->setSource(
            QUrl(QStringLiteral("qrc") + resourcePath(m_lang, QStringLiteral("contents.html"))));
}

void HelpViewer::showNote(const QString& text)
{
    m_note->setText(text);
    m_note->show();
}

QString HelpViewer::note() const
{
    // isHidden turns false as soon as show() is called, so the note is reported even while the
    // viewer window itself is not on screen yet.
    return m_note->isVisible() || !m_note->isHidden() ? m_note->text() : QString();
}

QString HelpViewer::currentPage() const
{
    // The last path segment, for example "70.html"; empty before any page has been opened.
    return m_browser->source().fileName();
}

void HelpViewer::changeEvent(QEvent* event)
{
    // Only the texts are retranslated; the language folder changes only through setLanguageFolder.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
