/*
 * Builds the site-pages window and drives its two long jobs: reading the site's sitemaps into the
 * page store, and sending chosen pages to an IndexNow endpoint. Each job starts from a button and
 * runs on a worker thread through runWorker. runWorker spins a local event loop, so the window
 * keeps painting and Stop stays clickable. Workers report back only through queued calls guarded
 * by a QPointer. m_working is the shared flag: while it is set, updateState disables every action
 * but Stop, and reject and closeEvent refuse to close. After each job, reload reopens the page
 * store and refills the model for m_host.
 */
#include "gui/pages/TfrmPages.h"

#include "core/pages/PageStore.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/settings/UserAgent.h"
#include "core/submit/IndexNow.h"
#include "gui/pages/PagesModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>

TfrmPages::TfrmPages(TRegistryEintraege& settings, TSdProjectData* project, TDatenmodul* data,
                     QString programFolder, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_settings(settings)
    , m_project(project)
    , m_data(data)
    , m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("TfrmPages"));
    setModal(true);
    setHelpContext(kHelpTopic);
    // Without a project, m_host stays empty. reload and updateState treat that as "no site": the
    // list is empty and Read and Submit stay disabled.
    if (m_project) {
        m_siteUrl = m_project->ProjektDetails().URL().trimmed();
        m_host = IndexNowKeys::hostOf(m_siteUrl);
    }
    // A timeout setting of zero or less keeps the policy's own timeout; a setting of 30 gives
    // 30000 ms.
    if (m_settings.timeOut > 0)
        m_policy.timeoutMs = m_settings.timeOut * 1000;
    // Nothing is accepted here, so OK is hidden; btnAbbruch is the only way out, and retranslateUi
    // captions it Close.
    btnOK()->hide();

    QWidget* main = pnlMain();
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(12, 12, 12, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    m_lblHostCaption = new QLabel(main);
    m_lblHostCaption->setObjectName(QStringLiteral("lblHostCaption"));
    m_lblHost = new QLabel(main);
    m_lblHost->setObjectName(QStringLiteral("lblHost"));
    QFont bold = m_lblHost->font();
    bold.setBold(true);
    m_lblHost->setFont(bold);
    m_lblHost->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblFilter = new QLabel(main);
    m_lblFilter->setObjectName(QStringLiteral("lblFilter"));
    m_cboFilter = new QComboBox(main);
    m_cboFilter->setObjectName(QStringLiteral("cboFilter"));
    // The buddy lets the "&Filter:" mnemonic move the focus to the combo box.
    m_lblFilter->setBuddy(m_cboFilter);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(m_lblHostCaption);
    top->addWidget(m_lblHost, 1);
    top->addWidget(m_lblFilter);
    top->addWidget(m_cboFilter);
    grid->addLayout(top, 0, 0);

    // The table shows the filter proxy, while m_model keeps every page of the host. Sorting and
    // the state filter therefore change only the view. The counts and the page choice for sending
    // read the model, so they ignore the filter.
    m_model = new PagesModel(this);
    m_model->setLocale(locale());
    m_filter = new PagesFilter(this);
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(main);
    m_table->setObjectName(QStringLiteral("tblPages"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(PagesModel::Address, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The vertical header is hidden, so the row height is set here: the font height plus 6 px.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(PagesModel::Address, QHeaderView::Stretch);
    m_table->setWordWrap(false);
    grid->addWidget(m_table, 1, 0);
    grid->setRowStretch(1, 1);

    m_lblCounts = new QLabel(main);
    m_lblCounts->setObjectName(QStringLiteral("lblCounts"));
    grid->addWidget(m_lblCounts, 2, 0);

    auto* actions = new QHBoxLayout;
    m_btnRead = new QPushButton(main);
    m_btnRead->setObjectName(QStringLiteral("btnRead"));
    m_btnSubmit = new QPushButton(main);
    m_btnSubmit->setObjectName(QStringLiteral("btnSubmit"));
    m_btnRetry = new QPushButton(main);
    m_btnRetry->setObjectName(QStringLiteral("btnRetry"));
    m_btnStop = new QPushButton(main);
    m_btnStop->setObjectName(QStringLiteral("btnStop"));
    // The three job buttons sit on the left, and the stretch pushes Stop to the right edge.
    for (QPushButton* b : { m_btnRead, m_btnSubmit, m_btnRetry })
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(m_btnStop);
    grid->addLayout(actions, 3, 0);

    m_progress = new QProgressBar(main);
    m_progress->setObjectName(QStringLiteral("pbProgress"));
    m_progress->setTextVisible(true);
    grid->addWidget(m_progress, 4, 0);
    m_lblStatus = new QLabel(main);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setWordWrap(true);
    // Three lines are reserved so that a multi-line summary does not make the layout jump.
    m_lblStatus->setMinimumHeight(m_lblStatus->fontMetrics().lineSpacing() * 3);
    m_lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(m_lblStatus, 5, 0);

    // activated fires only on a user pick, not when retranslateUi refills the combo. Each item's
    // data is a state as an int, or -1 for all pages.
    connect(m_cboFilter, &QComboBox::activated, this, [this](int i) {
        m_filter->setState(m_cboFilter->itemData(i).toInt());
        updateState();
    });
    connect(m_btnRead, &QPushButton::clicked, this, &TfrmPages::readSitemaps);
    connect(m_btnSubmit, &QPushButton::clicked, this, [this] { submit(PageSubmission::Choice::Changed); });
    connect(m_btnRetry, &QPushButton::clicked, this, [this] { submit(PageSubmission::Choice::Failed); });
    connect(m_btnStop, &QPushButton::clicked, this, &TfrmPages::stop);

    // retranslateUi fills the combo and captions first; reload then fills the model, and its
    // updateState writes the counts and button states.
    retranslateUi();
    reload();
    resize(820, 520);
    setMinimumSize(640, 400);
}

TfrmPages::~TfrmPages() = default;

QString TfrmPages::statusText() const
{
    return m_lblStatus->text();
}

void TfrmPages::setStatus(const QString& text)
{
    m_lblStatus->setText(text);
}

void TfrmPages::reload()
{
    // No host: the store is not opened at all, and the list is emptied.
    if (m_host.isEmpty()) {
        m_model->setPages({});
        updateState();
        return;
    }
    // A fresh store is opened on every reload. If it cannot be opened, the error goes to the
    // status and the list is emptied.
    PageStore store;
    if (!store.open(m_programFolder)) {
        setStatus(tr("The page store %1 cannot be opened: %2").arg(store.path(), store.errorString()));
        m_model->setPages({});
    } else {
        m_model->setPages(store.pages(m_host));
    }
    // These columns fit their contents. Source is fitted and then capped at 160 px, so long source
    // addresses leave room for Address, which takes the stretch.
    for (const int column : { PagesModel::State, PagesModel::Lastmod, PagesModel::LastSubmission, PagesModel::Result })
        m_table->resizeColumnToContents(column);
    m_table->resizeColumnToContents(PagesModel::Source);
    m_table->setColumnWidth(PagesModel::Source, std::min(m_table->columnWidth(PagesModel::Source), 160));
    updateState();
}

void TfrmPages::updateState()
{
    // One slot per state, indexed by the state's int value. With 3 new pages and 1 failed page the
    // label reads "4 pages: 3 new, 0 changed, 1 failed, 0 gone, 0 unchanged".
    int counts[5] = {};
    for (const PageStore::Page& page : m_model->pages())
        ++counts[int(StateOf(page))];
    using S = PageStore::State;
    m_lblCounts->setText(tr("%1 pages: %2 new, %3 changed, %4 failed, %5 gone, %6 unchanged")
                             .arg(m_model->pages().size())
                             .arg(counts[int(S::New)])
                             .arg(counts[int(S::Changed)])
                             .arg(counts[int(S::Failed)])
                             .arg(counts[int(S::Gone)])
                             .arg(counts[int(S::Unchanged)]));
    const bool site = !m_host.isEmpty();
    m_btnRead->setEnabled(site && !m_working);
    m_btnSubmit->setEnabled(site && !m_working);
    // Retry needs at least one failed page in the whole model, whatever the filter shows.
    m_btnRetry->setEnabled(site && !m_working && counts[int(S::Failed)] > 0);
    m_btnStop->setEnabled(m_working);
    m_cboFilter->setEnabled(!m_working);
    // Close is disabled while a job runs, matching the refusals in reject and closeEvent.
    btnAbbruch()->setEnabled(!m_working);
    m_lblHost->setText(site ? m_host : tr("(the project has no web address)"));
}

void TfrmPages::runWorker(const std::function<void()>& work)
{
    // The flag is raised and the buttons disabled before the thread starts. It is cleared after
    // the loop, but the buttons stay disabled until the caller's reload runs updateState.
    m_working = true;
    updateState();
    QThread* worker = QThread::create(work);
    QEventLoop loop;
    // Both connections are made before start, so a worker that finishes at once still ends the
    // loop and deletes itself.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    // Modal and refusing to close while the thread runs: this window outlives it.
    loop.exec();
    m_working = false;
}

void TfrmPages::readSitemaps()
{
    // This also guards against re-entry while the local event loop of a running job is dispatching
    // events.
    if (m_working || m_host.isEmpty())
        return;
    SiteReader::Options options;
    options.siteUrl = m_siteUrl;
    options.proxy = HttpClient::Proxy::fromSettings(m_settings);
    // The timeout is at least one second: a setting of 0 or less gives 1000 ms, and 20 gives 20000
    // ms.
    options.timeoutMs = std::max(1, m_settings.timeOut) * 1000;
    options.userAgent = UserAgent::of(m_settings);
    // m_reader is kept so that stop() can cancel it. The local copy, captured by the worker, keeps
    // the reader alive for the whole job.
    m_reader = std::make_shared<SiteReader>();
    const std::shared_ptr<SiteReader> reader = m_reader;
    QPointer<TfrmPages> self(this);
    // The callback runs on the worker thread. invokeMethod with a queued connection posts the
    // widget update to the window's thread. There the QPointer check skips it if the window is
    // gone.
    reader->setProgressCallback([self](const QString& document) {
        QMetaObject::invokeMethod(self, [self, document] {
            if (!self)
                return;
            self->m_progress->setValue(self->m_progress->value() + 1);
            self->setStatus(tr("Reading %1 ...").arg(document));
        }, Qt::QueuedConnection);
    });
    // A range of 0 to 0 shows a busy bar, since the number of documents is not known in advance.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    setStatus(tr("Reading the sitemaps of %1 ...").arg(m_host));
    // The results live in shared pointers because the [=] lambda copies its captures. The worker
    // writes through the shared objects, and this thread reads them after the loop returns.
    auto ok = std::make_shared<bool>(false);
    auto summary = std::make_shared<PageSubmission::ReadSummary>();
    auto error = std::make_shared<QString>();
    const QString folder = m_programFolder;
    runWorker([=] {
        // The worker opens its own PageStore, separate from the one reload opens on this thread.
        PageStore store;
        if (!store.open(folder)) {
            *error = tr("The page store %1 cannot be opened: %2").arg(store.path(), store.errorString());
            return;
        }
        *ok = PageSubmission::ReadInto(store, *reader, options, summary.get(), error.get());
    });
    // If the window was destroyed while the loop ran, nothing of it is touched.
    if (!self)
        return;
    m_reader.reset();
    // On success the bar becomes full (1 of 1); on failure it is empty.
    m_progress->setRange(0, 1);
    m_progress->setValue(*ok ? 1 : 0);
    reload();
    setStatus(*ok ? PageSubmission::SummaryLines(*summary).join(u'\n')
                  : tr("Nothing was read: %1").arg(*error));
}

void TfrmPages::submit(PageSubmission::Choice choice)
{
    // A project is required here because each sent batch is reported into the project's status.
    if (m_working || m_host.isEmpty() || !m_project)
        return;
    // The key is looked up per host. An invalid key stops the send with a message, before the
    // service database is consulted.
    const IndexNowKeys::Entry key = m_settings.indexNowKeys.entry(m_host);
    if (!IndexNowKeys::isValidKey(key.key)) {
        Platform::messages().error(IndexNow::NoKeyText(m_host));
        return;
    }
    if (!m_data || !m_data->isReady()) {
        Platform::messages().error(tr("The service database is not open: the IndexNow service "
                                      "to send to is not known."));
        return;
    }
    QStringList alsoTicked;
    // ChooseEndpoint picks one endpoint and lists the names of the other ticked services in
    // alsoTicked. Several ticked services only produce a warning; the send goes on to the chosen
    // one.
    const std::optional<PageSubmission::Endpoint> endpoint = PageSubmission::ChooseEndpoint(*m_data, &alsoTicked);
    if (!endpoint) {
        Platform::messages().error(tr("The service database has no IndexNow service to send the pages to."));
        return;
    }
    if (!alsoTicked.isEmpty())
        Platform::messages().warning(PageSubmission::SeveralTickedText(*endpoint, alsoTicked));
    // The pages are chosen from the whole model by choice (Changed or Failed), not from the
    // filtered view.
    const QList<PageStore::Page> chosen = PageSubmission::Choose(m_model->pages(), choice);
    if (chosen.isEmpty()) {
        setStatus(choice == PageSubmission::Choice::Failed
                      ? tr("No page failed.")
                      : tr("No page to send: nothing changed since the last submission."));
        return;
    }
    // As with the reader, m_sender lets stop() cancel, and the local copy keeps the sender alive
    // through the job and the cancelled() check below.
    m_sender = std::make_shared<IndexNowBatch::Sender>();
    const std::shared_ptr<IndexNowBatch::Sender> sender = m_sender;
    sender->setPolicy(m_policy);
    sender->setUserAgent(UserAgent::of(m_settings));
    sender->setProxy(HttpClient::Proxy::fromSettings(m_settings));
    QPointer<TfrmPages> self(this);
    // A status of 0 means no reply. The wait is rounded up to whole seconds: 1500 ms shows 2 s,
    // 1000 ms shows 1 s, 1 ms shows 1 s.
    sender->setRetryCallback([self](int status, qint64 waitMs) {
        QMetaObject::invokeMethod(self, [self, status, waitMs] {
            if (self)
                self->setStatus(status == 0 ? tr("No reply; trying once more.")
                                            : tr("The engine answers %1; trying again in %2 s.")
                                                  .arg(status)
                                                  .arg((waitMs + 999) / 1000));
        }, Qt::QueuedConnection);
    });
    // The bar is determinate here, one step per chosen page; Send's progress callback sets the
    // done count.
    m_progress->setRange(0, int(chosen.size()));
    m_progress->setValue(0);
    // %n selects the plural form for the page count, and %1 is the endpoint's name.
    setStatus(tr("Sending %n pages to %1 ...", nullptr, int(chosen.size())).arg(endpoint->name));
    auto batches = std::make_shared<QList<PageSubmission::Batch>>();
    auto error = std::make_shared<QString>();
    const QString folder = m_programFolder;
    // The key and endpoint are copied into plain values so that the worker reads neither the
    // settings nor the optional.
    const PageSubmission::Key batchKey { m_host, key.key, key.keyLocation };
    const PageSubmission::Endpoint target = *endpoint;
    runWorker([=] {
        PageStore store;
        // If the store cannot be opened, batches stay empty and the error is later shown as a
        // store write failure.
        if (!store.open(folder)) {
            *error = store.errorString();
            return;
        }
        *batches = PageSubmission::Send(store, *sender, batchKey, target, chosen, error.get(),
                                        IndexNowBatch::kMaxUrls, [self](int done, int) {
                                            QMetaObject::invokeMethod(self, [self, done] {
                                                if (self)
                                                    self->m_progress->setValue(done);
                                            }, Qt::QueuedConnection);
                                        });
    });
    if (!self)
        return;
    // The member is reset; cancelled() below is read through the local copy.
    m_sender.reset();
    QStringList lines;
    // Each batch is reported into the project status and gives one status line, "endpoint name:
    // batch summary".
    for (const PageSubmission::Batch& batch : std::as_const(*batches)) {
        PageSubmission::Report(m_project->Status(), target, batch);
        lines.append(target.name + QStringLiteral(": ") + batch.summary);
    }
    // Reporting wrote into the project, so the project is marked changed whenever at least one
    // batch came back.
    if (!batches->isEmpty())
        m_project->SetGeaendert(true);
    // Stopped is added after the batch lines, so the batches that were sent before the stop still
    // show.
    if (sender->cancelled())
        lines.append(tr("Stopped."));
    if (!error->isEmpty())
        lines.append(tr("The page store cannot be written: %1").arg(*error));
    reload();
    setStatus(lines.join(u'\n'));
}

// This only asks the running job to cancel. The job ends on its own thread, and then runWorker
// returns to its caller. At most the running job's pointer is set, because each job resets its own
// pointer afterwards.
void TfrmPages::stop()
{
    if (m_reader)
        m_reader->cancel();
    if (m_sender)
        m_sender->cancel();
    setStatus(tr("Stopping ..."));
}

// Escape and the Close button are ignored while a job runs, so the dialog cannot end under its
// worker.
void TfrmPages::reject()
{
    if (m_working)
        return;
    TfrmSdDialogfeld::reject();
}

// A close request from the window manager is likewise ignored during a job.
void TfrmPages::closeEvent(QCloseEvent* event)
{
    if (m_working) {
        event->ignore();
        return;
    }
    TfrmSdDialogfeld::closeEvent(event);
}

// The base class handles the event first; a language switch then rebuilds every text.
void TfrmPages::changeEvent(QEvent* event)
{
    TfrmSdDialogfeld::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TfrmPages::retranslateUi()
{
    setWindowTitle(tr("Pages of the site"));
    m_lblHostCaption->setText(tr("Site:"));
    m_lblFilter->setText(tr("&Filter:"));
    // The current filter state is kept across the refill. findData finds it again, and if it is
    // not found (-1) the max gives index 0, "All pages". Refilling does not emit activated, so the
    // proxy keeps its state.
    const int current = m_filter->state();
    m_cboFilter->clear();
    m_cboFilter->addItem(tr("All pages"), -1);
    using S = PageStore::State;
    for (const S state : { S::New, S::Changed, S::Failed, S::Gone, S::Unchanged })
        m_cboFilter->addItem(PageSubmission::StateText(state), int(state));
    m_cboFilter->setCurrentIndex(std::max(0, m_cboFilter->findData(current)));
    m_btnRead->setText(tr("&Read sitemaps"));
    m_btnRead->setToolTip(tr("Reads the site's sitemaps (from robots.txt, else /sitemap.xml), "
                             "sitemap indexes and feeds"));
    m_btnSubmit->setText(tr("&Submit changed pages"));
    m_btnSubmit->setToolTip(tr("Sends the new, changed and gone pages to the ticked IndexNow service"));
    m_btnRetry->setText(tr("Retry f&ailed"));
    m_btnStop->setText(tr("St&op"));
    for (QPushButton* b : { m_btnRead, m_btnSubmit, m_btnRetry, m_btnStop }) {
        // The minimum is reset first so that sizeHint follows the new text, not the old minimum.
        // The width is at least 90, else the hint plus 16: a hint of 100 gives 116, and a hint of
        // 60 gives 90.
        b->setMinimumWidth(0);
        b->setMinimumWidth(std::max(90, b->sizeHint().width() + 16));
    }
    btnAbbruch()->setText(tr("&Close"));
    // The model takes the new locale for its dates and then retranslates its own texts.
    m_model->setLocale(locale());
    m_model->retranslate();
    updateState();
}
