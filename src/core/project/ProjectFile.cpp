/*
 * Loads and saves a TSdProjectContainer's projects. LoadProjects reads the whole file into memory
 * and passes it to ReadProjects. ReadProjects tries the component form first and falls back to the
 * legacy text form, then the record form, only when the bytes are not in component form.
 * SaveProjects serialises every project to memory through WriteProjects before touching the file.
 * m_incomplete records a load that was cut short and stays set until the next successful save.
 */
#include "core/platform/AtomicFile.h"
#include "core/platform/SdError.h"
#include "core/project/SitComponentForm.h"
#include "core/project/SitLegacyForms.h"
#include "core/project/TSdProjectContainer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

void TSdProjectContainer::LoadProjects()
{
    checkFilename();
    ClearProjects();
    QFile file(m_filename);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SdError(QCoreApplication::translate("TSdProjectContainer",
                                                  "The file %1 cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(m_filename), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw SdError(QCoreApplication::translate("TSdProjectContainer",
                                                  "The file %1 cannot be read: %2")
                          .arg(QDir::toNativeSeparators(m_filename), file.errorString()));
    }
    file.close();
    ReadProjects(bytes);
}

void TSdProjectContainer::ReadProjects(const QByteArray& bytes)
{
    // Projects already in the container are dropped, so afterwards it holds only what bytes
    // describe.
    ClearProjects();
    m_incomplete = false;
    switch (SitComponentForm::read(bytes, *this)) {
    case SitComponentForm::ReadResult::Accepted:
        SetAllModified(false);
        return;
    case SitComponentForm::ReadResult::CutShort:
        // Saving what is left would make the loss final; that is the user's decision, so
        // the project the data ended in stays modified.
        m_incomplete = true;
        // Only the last project in the container is flagged as modified; all the others keep the
        // state of a clean load.
        SetAllModified(false);
        if (!m_projects.empty())
            m_projects.back()->SetGeaendert(true);
        return;
    case SitComponentForm::ReadResult::NotThisForm:
        break;
    }
    if (SitLegacyForms::readTextForm(bytes, *this))
        return;
    SitLegacyForms::readRecordForm(bytes, *this);
}

void TSdProjectContainer::WriteProjects(QIODevice& device) const
{
    std::vector<const TSdProjectData*> projects;
    projects.reserve(m_projects.size());
    // The container keeps ownership of the projects; the writer only borrows const pointers to
    // them.
    for (const auto& project : m_projects)
        projects.push_back(project.get());
    SitComponentForm::write(device, projects);
}

void TSdProjectContainer::SaveProjects()
{
    checkFilename();
    const auto failed = [this](const QString& reason) {
        return SdError(QCoreApplication::translate("TSdProjectContainer",
                                                   "The file %1 cannot be written: %2")
                           .arg(QDir::toNativeSeparators(m_filename), reason));
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
        // An SdError raised while serialising is rethrown with the file name; at this point the
        // file on disk has not been touched.
        WriteProjects(buffer);
    } catch (const SdError& e) {
        throw failed(e.text());
    }
    // The old file is replaced only once the whole new one is on disk.
    QString reason;
    if (!AtomicFile::write(m_filename, bytes, &reason))
        throw failed(reason);
    // Only a completed write clears the cut-short mark and the modified flags; a throw above
    // leaves both as they were.
    m_incomplete = false;
    SetAllModified(false);
}

void TSdProjectContainer::RemoveProject(int index)
{
    Project(index); // range check
    // Later projects move down one place, so indices above index now refer to different projects.
    m_projects.erase(m_projects.begin() + index);
}
