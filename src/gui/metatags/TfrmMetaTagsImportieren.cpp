/*
 * A dialog for choosing where the meta tag generator imports from. Its four radio buttons share
 * one exclusive button group whose ids 0 to 3 are the source numbers that source() returns. The
 * choice is read from the window settings when the dialog is built and written back only when it
 * closes with OK.
 */
#include "gui/metatags/TfrmMetaTagsImportieren.h"

#include "core/platform/WindowChoices.h"
#include "core/settings/TRegistryEintraege.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("TfrmMetaTagsImportieren");
const QString kKey = QStringLiteral("rdGrpAuswahl.ItemIndex");

} // namespace

TfrmMetaTagsImportieren::TfrmMetaTagsImportieren(const TRegistryEintraege& settings, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmMetaTagsImportieren"));
    setHelpContext(kHelpContext);
    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(10, 10, 10, 6);
    m_group = new QGroupBox(pnlMain());
    m_group->setObjectName(QStringLiteral("rdGrpAuswahl"));
    auto* choices = new QVBoxLayout(m_group);
    m_buttons = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_choices[i] = new QRadioButton(m_group);
        m_choices[i]->setObjectName(QStringLiteral("rbQuelle%1").arg(i));
        m_buttons->addButton(m_choices[i], i);
        choices->addWidget(m_choices[i]);
    }
    column->addWidget(m_group);
    // The stored choice is read from the settings' ini file, with 2 (local HTML document) when
    // nothing is stored yet.
    const int last = WindowChoices(m_settings.iniPath(), kSection).integer(kKey, 2);
    // A stored value outside 0 to 3 also falls back to 2, so the constructor always leaves exactly
    // one button checked.
    setSource(last >= 0 && last <= 3 ? last : 2);
    retranslate();
    resize(360, 220);
}

int TfrmMetaTagsImportieren::source() const
{
    // Returns -1 only while no button is checked, which the constructor prevents.
    return m_buttons->checkedId();
}

void TfrmMetaTagsImportieren::setSource(int source)
{
    // Numbers outside 0 to 3 are ignored and the current choice stays.
    if (source >= 0 && source < 4)
        m_choices[source]->setChecked(true);
}

void TfrmMetaTagsImportieren::done(int result)
{
    // A cancelled dialog leaves the stored choice as it was.
    if (result == QDialog::Accepted) {
        WindowChoices choices(m_settings.iniPath(), kSection);
        choices.setInteger(kKey, source());
        choices.save();
    }
    TfrmSdDialogfeld::done(result);
}

void TfrmMetaTagsImportieren::retranslate()
{
    setWindowTitle(tr("Import meta tags"));
    setWndDescription(tr("Import existing meta tags online or from local documents.", "IDS_1"));
    m_group->setTitle(tr("Select source"));
    m_choices[0]->setText(tr("Current &details"));
    m_choices[1]->setText(tr("Details &file"));
    m_choices[2]->setText(tr("&Local HTML document"));
    m_choices[3]->setText(tr("Online &URL"));
}

void TfrmMetaTagsImportieren::changeEvent(QEvent* event)
{
    // The texts are renewed before the base class handles the language change.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}
