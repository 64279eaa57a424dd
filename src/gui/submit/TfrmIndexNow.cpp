/*
 * Builds the IndexNow dialog for one project host and keeps its widgets in step with the key and
 * location being typed. Every edit goes through forgetVerdict, which drops the last check and
 * calls updateState. From inputProblem and keyFileUrl, updateState works out the problem text, the
 * key file address, the hint and which controls are enabled. saveKeyFile writes the key file in
 * one step into a folder the user chooses. verify fetches the published file on a worker thread
 * while a local event loop keeps the window painting; until it ends, m_verifying blocks OK, Cancel
 * and closing. accept checks the input again and saves the settings only when the host's key entry
 * really changed.
 */
#include "gui/submit/TfrmIndexNow.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/HttpClient.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

// Creates a label owned by parent and gives it an object name, so that it can be found by name.
QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TfrmIndexNow::TfrmIndexNow(TRegistryEintraege& settings, const QString& projectUrl, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_settings(settings)
    , m_projectUrl(projectUrl.trimmed())
    , m_host(IndexNowKeys::hostOf(projectUrl))
{
    setObjectName(QStringLiteral("TfrmIndexNow"));
    setModal(true);
    setHelpContext(kHelpTopic);

    QWidget* main = pnlMain();
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(12, 12, 12, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Column 1 takes the spare width; column 0 holds the captions and column 2 the Generate
    // button.
    grid->setColumnStretch(1, 1);

    int row = 0;
    m_lblHostCaption = newLabel(main, "lblHostCaption");
    m_lblHost = newLabel(main, "lblHost");
    m_lblHost->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_lblHost->font();
    bold.setBold(true);
    m_lblHost->setFont(bold);
    grid->addWidget(m_lblHostCaption, row, 0);
    grid->addWidget(m_lblHost, row, 1, 1, 2);
    ++row;

    m_lblNoHost = newLabel(main, "lblNoHost");
    m_lblNoHost->setWordWrap(true);
    m_lblNoHost->setStyleSheet(QStringLiteral("color: #b00000;"));
    grid->addWidget(m_lblNoHost, row, 0, 1, 3);
    ++row;

    m_lblKey = newLabel(main, "lblKey");
    m_edKey = new QLineEdit(main);
    m_edKey->setObjectName(QStringLiteral("edKey"));
    m_lblKey->setBuddy(m_edKey);
    m_btnGenerate = new QPushButton(main);
    m_btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    grid->addWidget(m_lblKey, row, 0);
    grid->addWidget(m_edKey, row, 1);
    grid->addWidget(m_btnGenerate, row, 2);
    ++row;

    m_lblKeyLocation = newLabel(main, "lblKeyLocation");
    m_edKeyLocation = new QLineEdit(main);
    m_edKeyLocation->setObjectName(QStringLiteral("edKeyLocation"));
    m_lblKeyLocation->setBuddy(m_edKeyLocation);
    grid->addWidget(m_lblKeyLocation, row, 0);
    grid->addWidget(m_edKeyLocation, row, 1, 1, 2);
    ++row;

    m_lblProblem = newLabel(main, "lblProblem");
    m_lblProblem->setWordWrap(true);
    m_lblProblem->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The problem text sits in columns 1 and 2, under the edits rather than under the captions.
    grid->addWidget(m_lblProblem, row, 1, 1, 2);
    ++row;

    m_lblFileCaption = newLabel(main, "lblFileCaption");
    m_edFileUrl = new QLineEdit(main);
    m_edFileUrl->setObjectName(QStringLiteral("edFileUrl"));
    // Filled by updateState from the key and location; the user never edits it.
    m_edFileUrl->setReadOnly(true);
    grid->addWidget(m_lblFileCaption, row, 0);
    grid->addWidget(m_edFileUrl, row, 1, 1, 2);
    ++row;

    m_lblFileHint = newLabel(main, "lblFileHint");
    m_lblFileHint->setWordWrap(true);
    grid->addWidget(m_lblFileHint, row, 1, 1, 2);
    ++row;

    auto* actions = new QHBoxLayout;
    m_btnSaveFile = new QPushButton(main);
    m_btnSaveFile->setObjectName(QStringLiteral("btnSaveFile"));
    m_btnVerify = new QPushButton(main);
    m_btnVerify->setObjectName(QStringLiteral("btnVerify"));
    m_btnPages = new QPushButton(main);
    m_btnPages->setObjectName(QStringLiteral("btnPages"));
    // Hidden until setPagesOpener supplies an opener.
    m_btnPages->hide();
    actions->addWidget(m_btnSaveFile);
    actions->addWidget(m_btnVerify);
    actions->addStretch(1);
    actions->addWidget(m_btnPages);
    grid->addLayout(actions, row, 1, 1, 2);
    ++row;

    m_lblResult = newLabel(main, "lblResult");
    m_lblResult->setWordWrap(true);
    grid->addWidget(m_lblResult, row, 0, 1, 3);
    ++row;

    m_lstFindings = new QListWidget(main);
    m_lstFindings->setObjectName(QStringLiteral("lstFindings"));
    m_lstFindings->setWordWrap(true);
    m_lstFindings->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstFindings->setMinimumHeight(110);
    m_lstFindings->setSpacing(3);
    grid->addWidget(m_lstFindings, row, 0, 1, 3);
    grid->setRowStretch(row, 1);

    // Without a host nothing is loaded, so the edits stay empty and disabled.
    if (!m_host.isEmpty()) {
        const IndexNowKeys::Entry entry = m_settings.indexNowKeys.entry(m_host);
        m_edKey->setText(entry.key);
        m_edKeyLocation->setText(entry.keyLocation);
    }

    // A verdict belongs to the key and location it was given for.
    connect(m_edKey, &QLineEdit::textEdited, this, &TfrmIndexNow::forgetVerdict);
    // textEdited fires only on user edits, never on setText, so loading the stored entry above
    // does not count as an edit; generateKey calls forgetVerdict itself for the same reason.
    connect(m_edKeyLocation, &QLineEdit::textEdited, this, &TfrmIndexNow::forgetVerdict);
    connect(m_btnGenerate, &QPushButton::clicked, this, &TfrmIndexNow::generateKey);
    connect(m_btnSaveFile, &QPushButton::clicked, this, &TfrmIndexNow::saveKeyFile);
    connect(m_btnVerify, &QPushButton::clicked, this, &TfrmIndexNow::verify);
    // The lambda reads m_pagesOpener at click time, so a later setPagesOpener call still takes
    // effect.
    connect(m_btnPages, &QPushButton::clicked, this, [this] {
        if (m_pagesOpener)
            m_pagesOpener();
    });

    // retranslateUi ends with updateState and showFindings, so the first texts and enabled states
    // are set here.
    retranslateUi();
    resize(600, 460);
    setMinimumSize(520, 420);
}

void TfrmIndexNow::setPagesOpener(std::function<void()> opener)
{
    m_pagesOpener = std::move(opener);
    // An empty std::function hides the button again.
    m_btnPages->setVisible(bool(m_pagesOpener));
}

QString TfrmIndexNow::currentKey() const
{
    return m_edKey->text().trimmed();
}

QString TfrmIndexNow::currentLocation() const
{
    return m_edKeyLocation->text().trimmed();
}

QString TfrmIndexNow::keyFileUrl() const
{
    // Gives no address when there is no host or when IndexNowKeys rejects the key; updateState
    // then leaves the Publish field empty.
    if (m_host.isEmpty() || !IndexNowKeys::isValidKey(currentKey()))
        return {};
    // The root of the project's scheme, host and port unless a location is given.
    return IndexNow::KeyFileUrl(m_projectUrl, currentKey(), currentLocation());
}

QString TfrmIndexNow::inputProblem() const
{
    const QString key = currentKey();
    // An empty key is allowed, and OK then removes the host's entry; a location without a key is
    // not.
    if (key.isEmpty()) {
        if (!currentLocation().isEmpty())
            return tr("A key location needs a key.");
        return {};
    }
    if (const QString problem = IndexNowKeys::keyProblem(key); !problem.isEmpty())
        return problem;
    // The location is checked only when one is given, and its check is made against the host.
    if (!currentLocation().isEmpty())
        return IndexNowKeys::keyLocationProblem(m_host, currentLocation());
    return {};
}

void TfrmIndexNow::setResult(const QString& text)
{
    m_lblResult->setText(text);
    // A wrapped label in a grid gets the height of one line unless it asks for more.
    const int width = pnlMain()->width() - 24;
    const int lines = 2 * m_lblResult->fontMetrics().lineSpacing();
    // At least two lines are reserved. Example: if heightForWidth(576) is 51 and lineSpacing is
    // 17, the minimum is max(34, 51) = 51; an empty text keeps 34.
    m_lblResult->setMinimumHeight(qMax(lines, text.isEmpty() || width <= 0
                                                  ? 0
                                                  : m_lblResult->heightForWidth(width)));
}

void TfrmIndexNow::resizeEvent(QResizeEvent* event)
{
    TfrmSdDialogfeld::resizeEvent(event);
    // The width has changed, so the height of the wrapped result is worked out again for the same
    // text.
    setResult(m_lblResult->text());
}

void TfrmIndexNow::updateState()
{
    const bool hasHost = !m_host.isEmpty();
    m_lblHost->setText(hasHost ? m_host : tr("(none)"));
    m_lblNoHost->setVisible(!hasHost);

    // Without a host no input problem is shown; the red no-host label explains the state instead.
    const QString problem = hasHost ? inputProblem() : QString();
    m_lblProblem->setText(problem);
    m_lblProblem->setVisible(!problem.isEmpty());

    // An address is offered only for input that could be stored.
    const QString fileUrl = problem.isEmpty() ? keyFileUrl() : QString();
    m_edFileUrl->setText(fileUrl);
    if (fileUrl.isEmpty()) {
        m_lblFileHint->setText(hasHost && currentKey().isEmpty()
                                   ? tr("This host has no key yet: generate one, or enter the "
                                        "key you already publish.")
                                   : QString());
    } else {
        m_lblFileHint->setText(tr("Publish a plain text file at this address that holds only "
                                  "the key, %1, without a line break, a BOM or HTML.")
                                   .arg(currentKey()));
    }

    // While a check runs, every control is disabled, including OK, Cancel and Help; accept, reject
    // and closeEvent refuse to finish during that time as well.
    const bool idle = !m_verifying;
    m_edKey->setEnabled(hasHost && idle);
    m_btnGenerate->setEnabled(hasHost && idle);
    m_edKeyLocation->setEnabled(hasHost && idle);
    m_btnSaveFile->setEnabled(idle && !fileUrl.isEmpty());
    m_btnVerify->setEnabled(idle && !fileUrl.isEmpty());
    btnOK()->setEnabled(idle);
    btnAbbruch()->setEnabled(idle);
    btnHilfe()->setEnabled(idle);
}

void TfrmIndexNow::generateKey()
{
    // Asks only before replacing the key already stored for this host; a newly typed or empty key
    // is replaced without a question. Because of short-circuiting, the question appears only after
    // both earlier tests hold.
    if (!currentKey().isEmpty() && currentKey() == m_settings.indexNowKeys.key(m_host)
        && Platform::messages().confirm(tr("Replace the key of %1? The key file published "
                                           "for the old key then no longer counts.")
                                            .arg(m_host))
            != Messages::Result::Yes)
        return;
    // setText does not emit textEdited, so forgetVerdict is called by hand.
    m_edKey->setText(IndexNowKeys::generateKey());
    forgetVerdict();
}

void TfrmIndexNow::forgetVerdict()
{
    m_verified = false;
    m_findings.clear();
    m_lstFindings->clear();
    setResult({});
    updateState();
}

void TfrmIndexNow::saveKeyFile()
{
    const QString fileUrl = keyFileUrl();
    if (fileUrl.isEmpty())
        return;
    // The file name is the last path segment of the address; when the address ends with "/" that
    // segment is empty and the default key file name is used.
    QString fileName = QUrl(fileUrl).fileName();
    if (fileName.isEmpty())
        fileName = IndexNow::KeyFileName(currentKey());
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = Platform::fileDialogs().chooseFolder(
        tr("Folder for the key file %1").arg(fileName), start);
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(fileName);
    QString error;
    // AtomicFile either writes the whole file or reports the reason in error.
    if (!AtomicFile::write(path, IndexNow::KeyFileContents(currentKey()), &error)) {
        Platform::messages().error(tr("The key file %1 cannot be written: %2")
                                       .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    setResult(tr("Saved as %1. Upload it so that it is found at %2.")
                             .arg(QDir::toNativeSeparators(path), fileUrl));
}

void TfrmIndexNow::verify()
{
    const QString fileUrl = keyFileUrl();
    // m_verifying also keeps a second check from starting while the nested event loop below runs.
    if (fileUrl.isEmpty() || m_verifying)
        return;
    // Copies for the worker thread, so that it touches neither the widgets nor the members of this
    // window.
    const QString host = m_host;
    const QString siteUrl = m_projectUrl;
    const QString key = currentKey();
    const HttpClient::Proxy proxy = HttpClient::Proxy::fromSettings(m_settings);
    // The settings' time-out is scaled to milliseconds: 30 becomes 30000.
    const int timeoutMs = m_settings.timeOut * 1000;

    m_verifying = true;
    m_findings.clear();
    m_lstFindings->clear();
    setResult(tr("Fetching %1 ...").arg(fileUrl));
    updateState();

    // The fetch blocks, so it runs on a thread of its own while this window goes on
    // painting; the window is modal and refuses to close until the reply is in.
    auto result = std::make_shared<QList<IndexNow::Finding>>();
    // The lambda captures the shared pointer by value, so the list lives until both the thread and
    // this function are done with it, even if the window is deleted.
    QThread* worker = QThread::create([=] {
        *result = IndexNow::VerifyKeyFile(host, key, fileUrl, proxy, timeoutMs, siteUrl);
    });
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    // The thread object deletes itself once finished, so nothing here owns it or waits on it.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // If the window is destroyed while the loop runs, the loop stops as well.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QPointer<TfrmIndexNow> self(this);
    worker->start();
    loop.exec();
    // The window may have been deleted inside the nested loop; in that case no member may be
    // touched.
    if (!self)
        return;

    m_verifying = false;
    m_findings = *result;
    // m_verified makes showFindings present the result rather than clear it.
    m_verified = true;
    showFindings();
    updateState();
}

void TfrmIndexNow::showFindings()
{
    m_lstFindings->clear();
    if (!m_verified) {
        setResult({});
        return;
    }
    // An empty list is taken first as the all-clear case; otherwise Passes decides between the
    // warning text and the failure text.
    const bool passes = IndexNow::Passes(m_findings);
    if (m_findings.isEmpty())
        setResult(tr("All is well: %1 holds exactly the key.").arg(keyFileUrl()));
    else if (passes)
        setResult(tr("The key file can be used, but note:"));
    else
        setResult(tr("The key file does not work yet. Engines answer 403 until "
                                "these problems are solved:"));
    for (const IndexNow::Finding& f : m_findings) {
        auto* item = new QListWidgetItem(f.text, m_lstFindings);
        // Warnings are shown in dark amber, errors in red.
        item->setForeground(f.warning ? QColor(0x8a, 0x5a, 0x00) : QColor(0xb0, 0x00, 0x00));
    }
}

void TfrmIndexNow::accept()
{
    // Refused while a fetch runs, just as reject and closing are.
    if (m_verifying)
        return;
    // Without a host there is nothing to store.
    if (m_host.isEmpty()) {
        TfrmSdDialogfeld::accept();
        return;
    }
    if (const QString problem = inputProblem(); !problem.isEmpty()) {
        Platform::messages().error(tr("The key cannot be stored: %1").arg(problem));
        m_edKey->setFocus();
        return;
    }
    // A copy to compare against, so that sd.ini is written only when the entry changed.
    const IndexNowKeys before = m_settings.indexNowKeys;
    if (currentKey().isEmpty())
        m_settings.indexNowKeys.remove(m_host);
    else
        m_settings.indexNowKeys.setKey(m_host, currentKey(), currentLocation());
    // A failed save still closes the dialog once the error message has been shown.
    if (!(m_settings.indexNowKeys == before) && !m_settings.save()) {
        // The key stays in memory and is written with the next successful save.
        Platform::messages().error(tr("The settings file cannot be written: %1")
                                       .arg(m_settings.errorString()));
    }
    TfrmSdDialogfeld::accept();
}

void TfrmIndexNow::reject()
{
    if (m_verifying)
        return;
    TfrmSdDialogfeld::reject();
}

void TfrmIndexNow::closeEvent(QCloseEvent* event)
{
    if (m_verifying) {
        event->ignore();
        return;
    }
    TfrmSdDialogfeld::closeEvent(event);
}

void TfrmIndexNow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmIndexNow::retranslateUi()
{
    setWindowTitle(tr("IndexNow"));
    m_lblHostCaption->setText(tr("Host:"));
    m_lblNoHost->setText(tr("The project's website address has no host name. Enter the full "
                            "address of your website (for example https://www.example.com/) "
                            "in the project details first: IndexNow keys belong to a host."));
    m_lblKey->setText(tr("&Key:"));
    m_btnGenerate->setText(tr("&Generate"));
    m_btnGenerate->setToolTip(tr("A new key of 32 hexadecimal characters from the system's "
                                 "secure random source"));
    m_lblKeyLocation->setText(tr("Key &location:"));
    m_edKeyLocation->setPlaceholderText(tr("optional: only for a key file other than /KEY.txt"));
    m_lblFileCaption->setText(tr("Publish:"));
    m_btnSaveFile->setText(tr("&Save key file ..."));
    m_btnVerify->setText(tr("&Verify"));
    m_btnVerify->setToolTip(tr("Fetches the published key file and checks it"));
    m_btnPages->setText(tr("&Pages of the site ..."));
    m_btnPages->setToolTip(tr("The site's pages from its sitemaps, and what was sent about each"));
    for (QPushButton* b : {m_btnGenerate, m_btnSaveFile, m_btnVerify, m_btnPages}) {
        // Resetting the minimum first lets sizeHint follow the new text instead of the old
        // minimum. Example: a hint of 70 gives 90, a hint of 100 gives 116.
        b->setMinimumWidth(0);
        b->setMinimumWidth(qMax(90, b->sizeHint().width() + 16));
    }
    // updateState also refreshes the translated hint and problem texts, and showFindings refreshes
    // the result line.
    updateState();
    showFindings();
}
