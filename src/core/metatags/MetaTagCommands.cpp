/*
 * Saves and loads the generator's meta tag data through TMetaTagData, records saved files in a
 * project's list of text files, and holds the per-input length limits and the path comparison. Any
 * SdError from the data layer is caught and shown through Platform::messages(), so callers only
 * get a bool.
 */
#include "core/metatags/MetaTagCommands.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/project/TSdProjectData.h"

#include <QFileInfo>

namespace MetaTagCommands {

bool saveToFile(TMetaTagData& data, TSdProjectData* project, const QString& path)
{
    try {
        // setFilename sits inside the try because it throws SdError for a name without ".mtg". A
        // false from Save (nothing to save) returns before the project is touched.
        data.setFilename(path);
        if (!data.Save())
            return false;
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
    if (project) {
        const QString full = QFileInfo(path).absoluteFilePath();
        // The lookup by absolute path keeps one entry per file; only when none exists is a new
        // entry added and then filled.
        TTextFileItem* entry = project->TextFiles().FindByPath(full);
        if (!entry)
            entry = project->TextFiles().Add();
        entry->SetTitle(QFileInfo(full).fileName());
        entry->SetFilePath(full);
        project->SetGeaendert(true);
    }
    return true;
}

bool loadFromFile(TMetaTagData& data, const QString& path)
{
    try {
        data.setFilename(path);
        data.Load();
        return true;
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
}

bool overLimit(TMetaTagInputs::Input input, const QString& text)
{
    using Input = TMetaTagInputs::Input;
    // Example: a keywords text of 255 characters passes and 256 is over, while the other text
    // inputs pass 64 and fail at 65; expires info has no limit.
    if (input == Input::MTkeywords || input == Input::MTdescription)
        return text.size() >= 256;
    if (input == Input::MTexpiresInfo)
        return false;
    return text.size() > 64;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString canonicalA = first.canonicalFilePath();
    const QString canonicalB = second.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such paths fall back to
    // comparing absolute paths.
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace MetaTagCommands
