/*
 * Connects the generator's inputs (TMetaTagInputs) with one TLastInfo. ReadControls copies the
 * assigned inputs into the info and WriteControls copies them back. Save reads the controls before
 * writing the file; Load and ReadFromList write the controls after reading. The filename is kept
 * apart from the info and checked by setFilename for the ".mtg" extension. Unassigned inputs are
 * skipped, and a null inputs pointer makes both copies do nothing.
 */
#include "core/metatags/TMetaTagData.h"

#include "core/platform/SdError.h"
#include "core/platform/TextLines.h"

#include <QCoreApplication>

namespace {

using Input = TMetaTagInputs::Input;

// Texts of this file are looked up under one context, which lupdate sees too.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TMetaTagData)
};

// Pairs each plain text input with the TLastInfo member that holds it, so both copy directions
// loop over one table. Keywords, description, expires and robots need conversions and are handled
// separately.
struct TextField
{
    Input input;
    QString TLastInfo::*field;
};

const TextField kTextFields[] = {
    { Input::MTauthor, &TLastInfo::Author },       { Input::MTpublisher, &TLastInfo::Publisher },
    { Input::MTcopyright, &TLastInfo::Copyright }, { Input::MTpagetopic, &TLastInfo::PageTopic },
    { Input::MTaudience, &TLastInfo::Audience },   { Input::MTpagetype, &TLastInfo::PageType },
};

} // namespace

const char* TMetaTagInputs::name(Input input)
{
    switch (input) {
    case Input::MTauthor: return "MTauthor";
    case Input::MTpublisher: return "MTpublisher";
    case Input::MTcopyright: return "MTcopyright";
    case Input::MTkeywords: return "MTkeywords";
    case Input::MTdescription: return "MTdescription";
    case Input::MTpagetopic: return "MTpagetopic";
    case Input::MTaudience: return "MTaudience";
    case Input::MTpagetype: return "MTpagetype";
    case Input::MTrobots: return "MTrobots";
    case Input::MTexpiresInfo: return "MTexpiresInfo";
    }
    // Fallback for a value outside the enumerators; the names only appear in error texts.
    return "";
}

TMetaTagData::TMetaTagData(TMetaTagInputs* inputs)
    : m_inputs(inputs)
{
}

void TMetaTagData::setFilename(const QString& name)
{
    // The same German text in every language, as the window always showed it.
    if (!name.isEmpty() && !name.endsWith(QLatin1String(".mtg"), Qt::CaseInsensitive))
        throw SdError(QStringLiteral("Die Dateierweiterung muss \".MTG\" sein!"));
    m_filename = name;
}

void TMetaTagData::Clear()
{
    m_filename.clear();
    m_info.Author.clear();
    m_info.Publisher.clear();
    m_info.Copyright.clear();
    m_info.PageTopic.clear();
    m_info.Audience.clear();
    m_info.PageType.clear();
    m_info.Keywords.clear();
    m_info.Description.clear();
    // Robots of -1 means GenerateLines writes no robots tag.
    m_info.Robots = -1;
}

void TMetaTagData::ReadControls()
{
    if (!m_inputs)
        return;
    for (const TextField& f : kTextFields) {
        if (m_inputs->isAssigned(f.input))
            m_info.*f.field = m_inputs->text(f.input);
    }
    if (m_inputs->isAssigned(Input::MTkeywords))
        m_info.Keywords = TextLines::split(m_inputs->text(Input::MTkeywords));
    if (m_inputs->isAssigned(Input::MTdescription))
        m_info.Description = TextLines::split(m_inputs->text(Input::MTdescription));
    if (m_inputs->isAssigned(Input::MTexpiresInfo)) {
        // The date and the item index are taken together; the index becomes ExpiresMode, which
        // GenerateLines reads as 0 never, 1 "0" and 2 date.
        m_info.ExpiresDate = m_inputs->date();
        m_info.ExpiresMode = m_inputs->itemIndex(Input::MTexpiresInfo);
    }
    if (m_inputs->isAssigned(Input::MTrobots))
        m_info.Robots = m_inputs->itemIndex(Input::MTrobots);
}

void TMetaTagData::WriteControls()
{
    if (!m_inputs)
        return;
    for (const TextField& f : kTextFields) {
        if (m_inputs->isAssigned(f.input))
            m_inputs->setText(f.input, m_info.*f.field);
    }
    if (m_inputs->isAssigned(Input::MTkeywords))
        m_inputs->setText(Input::MTkeywords, TextLines::join(m_info.Keywords));
    if (m_inputs->isAssigned(Input::MTdescription))
        m_inputs->setText(Input::MTdescription, TextLines::join(m_info.Description));
    if (m_inputs->isAssigned(Input::MTexpiresInfo)) {
        m_inputs->setDate(m_info.ExpiresDate);
        m_inputs->setItemIndex(Input::MTexpiresInfo, m_info.ExpiresMode);
    }
    if (m_inputs->isAssigned(Input::MTrobots))
        m_inputs->setItemIndex(Input::MTrobots, m_info.Robots);
}

bool TMetaTagData::GenerateFromControls(QStringList& list)
{
    ReadControls();
    return m_info.GenerateLines(list);
}

bool TMetaTagData::Save()
{
    if (m_filename.isEmpty())
        throw SdError(Tr::tr("File name is empty!"));
    // Every input whose value lies from 0 up to MTexpiresInfo must be assigned; otherwise Save
    // throws an SdError naming the first missing one.
    for (int i = 0; i <= static_cast<int>(Input::MTexpiresInfo); ++i) {
        const auto input = static_cast<Input>(i);
        if (!m_inputs || !m_inputs->isAssigned(input))
            throw SdError(Tr::tr("The input %1 is not assigned!").arg(QLatin1String(TMetaTagInputs::name(input))));
    }
    // The controls are read only after all checks pass. SaveFile may still return false when
    // nothing is filled in.
    ReadControls();
    return m_info.SaveFile(m_filename);
}

void TMetaTagData::Load()
{
    if (m_filename.isEmpty())
        throw SdError(QStringLiteral("Kein Dateiname angegeben!"));
    // LoadFile throws on a file error, leaving the controls as they were. Its bool result is
    // ignored, so the controls are written even when no tags were found.
    m_info.LoadFile(m_filename);
    WriteControls();
}

bool TMetaTagData::ReadFromList(const QStringList& list)
{
    // The controls show the info even when reading failed, including any values stored before the
    // failure.
    const bool result = m_info.ReadFromLines(list);
    WriteControls();
    return result;
}
