/*
 * Dialog that exports the service list to a file chosen by the user. It offers a target path with
 * a browse button, a choice of all or only the ticked services, and a Start button that takes the
 * place of the hidden OK. The default target is programFolder plus "export.html". startExport
 * disables the dialog under a wait indicator and calls ServiceExport::exportServices. An SdError
 * is reported and leaves the dialog open. After success it offers to open the file and accepts.
 * Texts are set in retranslate on each language change, and showEvent emits describe.
 */
#include "gui/services/TfrmEnginesExport.h"

#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/services/ServiceExport.h"
#include "core/services/TDatenmodul.h"
#include "gui/platform/LimitedLineEdit.h"
#include "gui/platform/OpenWebAddress.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmEnginesExport::TfrmEnginesExport(const TDatenmodul& data, const QString& programFolder, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_data(data)
{
    setObjectName(QStringLiteral("TfrmEnginesExport"));
    setHelpContext(kHelpContext);
    // Closing with a result happens only through startExport's accept after a successful export.
    btnOK()->hide();
    auto* column = new QVBoxLayout(pnlMain());
    m_targetLabel = new QLabel(pnlMain());
    column->addWidget(m_targetLabel);
    auto* row = new QHBoxLayout;
    m_target = new LimitedLineEdit(pnlMain());
    m_target->setObjectName(QStringLiteral("edtZielDatei"));
    m_target->setMinimumWidth(320);
    m_targetLabel->setBuddy(m_target);
    m_browse = new QPushButton(QStringLiteral("..."), pnlMain());
    m_browse->setObjectName(QStringLiteral("btnDateiWaehlen"));
    m_browse->setFixedWidth(30);
    row->addWidget(m_target, 1);
    row->addWidget(m_browse);
    column->addLayout(row);
    m_group = new QGroupBox(pnlMain());
    m_group->setObjectName(QStringLiteral("RadioGroupWas"));
    auto* choices = new QVBoxLayout(m_group);
    m_what = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(m_group);
        b->setObjectName(QStringLiteral("RadioGroupWas%1").arg(i));
        m_what->addButton(b, i);
        choices->addWidget(b);
    }
    // The button ids 0 and 1 are what startExport reads through checkedId: id 1 means only ticked
    // services.
    m_what->button(0)->setChecked(true);
    column->addWidget(m_group);

    m_start = new QPushButton(pnlButtons());
    m_start->setObjectName(QStringLiteral("btnStart"));
    m_start->setProperty("tag", 1);
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &TfrmEnginesExport::startExport);
    connect(m_browse, &QPushButton::clicked, this, &TfrmEnginesExport::chooseFile);
    // Plain concatenation, so programFolder must end in a separator: "C:/Prog/" gives
    // "C:/Prog/export.html".
    setTarget(programFolder + QStringLiteral("export.html"));
    retranslate();
}

QString TfrmEnginesExport::target() const
{
    return m_target->text();
}

void TfrmEnginesExport::setTarget(const QString& path)
{
    m_target->setText(path);
    // The tooltip holds just the file name, e.g. "export.html" for any folder.
    m_target->setToolTip(QFileInfo(path).fileName());
}

QRadioButton* TfrmEnginesExport::choice(int index) const
{
    return qobject_cast<QRadioButton*>(m_what->button(index));
}

void TfrmEnginesExport::retranslate()
{
    setWindowTitle(tr("Export", "IDS_Caption"));
    m_targetLabel->setText(tr("&Target file", "IDS_Ziel"));
    m_group->setTitle(tr("Export", "IDS_Export"));
    m_what->button(0)->setText(tr("All &search services", "IDS_Alle"));
    m_what->button(1)->setText(tr("&Only selected search services", "IDS_NurAusgewaehlte"));
    m_start->setText(tr("St&art", "IDS_Start"));
    // The button texts have changed, so the base lays out its button panel again.
    relayoutButtons();
}

void TfrmEnginesExport::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmEnginesExport::showEvent(QShowEvent* event)
{
    Q_EMIT describe(tr("Generates a list of all search services included in Sendora!", "IDS_Info"));
    TfrmSdDialogfeld::showEvent(event);
}

void TfrmEnginesExport::chooseFile()
{
    FileDialogs::Options options;
    options.filter = tr("HTML files|*.html;*.htm|All files|*.*", "IDS_Filter");
    options.startPath = target();
    // An empty path means the dialog was cancelled, and then the target stays as it was.
    const QString path = Platform::fileDialogs().saveFile(options);
    if (!path.isEmpty())
        setTarget(path);
}

void TfrmEnginesExport::startExport()
{
    const QString path = target();
    WaitIndicator& wait = Platform::waitIndicator();
    const QString please = tr("Please wait ...", "IDS_Bitte");
    // Draws the dialog before the wait indicator appears and the export blocks the event loop.
    repaint();
    wait.showWait(please, please, false, false);
    // While disabled, Start cannot be pressed again and the path cannot be edited during the
    // export.
    setEnabled(false);
    // The QPointer becomes null if this dialog is destroyed while the export or the error message
    // is running; each later use of members is guarded by it.
    QPointer<TfrmEnginesExport> self(this);
    bool failed = false;
    try {
        // checkedId() == 1 selects only the ticked services; id 0 exports all of them.
        ServiceExport::exportServices(m_data, m_what->checkedId() == 1, path);
    } catch (const SdError& e) {
        failed = true;
        if (self)
            setEnabled(true);
        wait.hideWait();
        Platform::messages().error(e.text());
    }
    if (!self)
        return;
    setEnabled(true);
    wait.hideWait();
    // After a failure the dialog stays open, so the user can change the path and press Start
    // again.
    if (failed)
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // The two sentences are joined by '\r' into one question; Yes opens the file with
    // OpenLocalPage, and either answer then closes the dialog with accept.
    if (Platform::messages().confirm(tr("Search services have been exported to file %1", "IDS_Exportiert").arg(shown)
                                     + QLatin1Char('\r') + tr("Would you like to view the file now?", "IDS_Anzeigen"))
        == Messages::Result::Yes)
        OpenLocalPage(path);
    accept();
}
