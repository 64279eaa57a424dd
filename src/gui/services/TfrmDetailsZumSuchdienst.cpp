/*
 * Builds a dialog that shows one service's details. It has a large bold name, then a grid of eight
 * caption/value label pairs with the country flag in front of the first value, then two clickable
 * links and OK/Help buttons. showRecord keeps the record, language and locale, then fills the
 * name, flag, values and links from ServiceTexts::details. retranslate sets the captions and
 * button texts. Once a record has been shown, it also replays showRecord, so the value texts
 * follow a language change. changeEvent triggers it on each language change. valueLabel finds
 * value labels by object name, and hasFlag reports whether a flag picture is set.
 */
#include "gui/services/TfrmDetailsZumSuchdienst.h"

#include "gui/app/HelpSystem.h"
#include "gui/app/TSdURL.h"
#include "gui/platform/OpenWebAddress.h"
#include "gui/services/ServicePictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Object names of the eight value labels in grid row order: index i is grid row i, m_captions[i],
// m_values[i] and values[i] in showRecord, and valueLabel matches against these names.
constexpr const char* kValueNames[8] = {"LabelLand", "LabelKategorie", "LabelAAnmeldung",
                                        "LabelKostenpflichtig", "LabelBewertung", "LabelWartezeit",
                                        "LabelZuletztRegistriert", "LabelBemerkung"};
}

TfrmDetailsZumSuchdienst::TfrmDetailsZumSuchdienst(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDetailsZumSuchdienst"));
    HelpSystem::setHelpContext(this, kHelpContext);
    auto* column = new QVBoxLayout(this);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("LabelName"));
    m_name->setAlignment(Qt::AlignCenter);
    // The style hint lets font matching fall back to another serif face where this family is
    // missing; the size is six points above the dialog's own.
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(font().pointSize() + 6);
    serif.setBold(true);
    m_name->setFont(serif);
    column->addWidget(m_name);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int i = 0; i < 8; ++i) {
        m_captions[i] = new QLabel(this);
        m_captions[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        m_values[i] = new QLabel(this);
        m_values[i]->setObjectName(QLatin1String(kValueNames[i]));
        // PlainText stops service texts that contain markup characters from being rendered as rich
        // text.
        m_values[i]->setTextFormat(Qt::PlainText);
        m_values[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(m_captions[i], i, 0);
        // The country row nests the fixed-size flag and the value in one cell; the value's stretch
        // of 1 gives it the spare width so the flag never grows.
        if (i == 0) {
            auto* row = new QHBoxLayout;
            m_flag = new QLabel(this);
            m_flag->setObjectName(QStringLiteral("Image1"));
            m_flag->setFixedSize(ServicePictures::kFlagSize);
            row->addWidget(m_flag);
            row->addWidget(m_values[i], 1);
            grid->addLayout(row, i, 1);
        } else {
            grid->addWidget(m_values[i], i, 1);
        }
    }
    // The comment row is the one long text: it wraps, and the minimum width keeps the wrapped text
    // from being squeezed into a narrow column.
    m_values[7]->setWordWrap(true);
    m_values[7]->setMinimumWidth(300);
    // The value column takes all extra width, so the right-aligned captions stay next to their
    // values.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    m_start = new TSdURL(this);
    m_start->setObjectName(QStringLiteral("OvcURLStartSeite"));
    m_submit = new TSdURL(this);
    m_submit->setObjectName(QStringLiteral("OvcURL2"));
    for (TSdURL* link : {m_start, m_submit}) {
        link->setAlignment(Qt::AlignCenter);
        column->addWidget(link);
        // Each lambda captures its own link and reads url() at click time, so it opens whatever
        // address the last showRecord set.
        connect(link, &TSdURL::clicked, this, [link] { OpenWebAddress(link->url()); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("btnHilfe"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_help);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_help, &QPushButton::clicked, this, [] { HelpSystem::instance().showTopic(kHelpContext); });
    retranslate();
}

QLabel* TfrmDetailsZumSuchdienst::valueLabel(const char* objectName) const
{
    // The name label is not one of the eight values, so it is matched on its own; an unknown name
    // gives nullptr.
    if (qstrcmp(objectName, "LabelName") == 0)
        return m_name;
    for (int i = 0; i < 8; ++i) {
        if (qstrcmp(objectName, kValueNames[i]) == 0)
            return m_values[i];
    }
    return nullptr;
}

bool TfrmDetailsZumSuchdienst::hasFlag() const
{
    // False before any record has been shown, and false when countryFlag gave a null pixmap for
    // the record's country.
    return !m_flag->pixmap().isNull();
}

void TfrmDetailsZumSuchdienst::showRecord(const TServiceRecord& record, int language, const QLocale& locale)
{
    // These copies are what retranslate replays to rebuild the language-dependent value texts.
    m_record = record;
    m_language = language;
    m_locale = locale;
    m_hasRecord = true;
    const ServiceTexts::Details d = ServiceTexts::details(record, language, locale);
    m_name->setText(d.name);
    m_flag->setPixmap(ServicePictures::countryFlag(record.text(ServiceField::Land)));
    const QString values[8] = {d.country, d.kind, d.automatic, d.fee, d.rating, d.delay, d.lastSubmission, d.comment};
    for (int i = 0; i < 8; ++i)
        m_values[i]->setText(values[i]);
    m_start->setCaption(d.startPageCaption);
    m_start->setUrl(d.startPageTarget);
    m_submit->setCaption(d.submitPageCaption);
    m_submit->setUrl(d.submitPageTarget);
}

void TfrmDetailsZumSuchdienst::retranslate()
{
    setWindowTitle(tr("Search service details", "IDS_Caption"));
    const QString captions[8] = {tr("Country:", "IDS_Land"),
                                 tr("Category:", "IDS_Kategorie"),
                                 tr("Automatic submission:", "IDS_Automatisch"),
                                 tr("Fee charged:", "IDS_Kosten"),
                                 tr("Ranking:", "IDS_Bewertung"),
                                 tr("Delay time for registration:", "IDS_Wartezeit"),
                                 tr("Last submission:", "IDS_Zuletzt"),
                                 tr("Comment:", "IDS_Bemerkung")};
    for (int i = 0; i < 8; ++i)
        m_captions[i]->setText(captions[i]);
    m_ok->setText(tr("&OK", "IDS_OK"));
    m_help->setText(tr("&Help", "IDS_Hilfe"));
    // Before the first showRecord, m_hasRecord is false and there is nothing to rebuild, so the
    // constructor's call only sets captions.
    if (m_hasRecord)
        showRecord(m_record, m_language, m_locale);
}

void TfrmDetailsZumSuchdienst::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
