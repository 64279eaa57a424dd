/*
 * Wraps the platform folder dialog under a translated title and makes every chosen folder end with
 * a slash.
 */
#include "gui/settings/tfrmselectdirectory.h"

#include "core/platform/FileDialogs.h"
#include "core/platform/Platform.h"

QString tfrmselectdirectory::title()
{
    return tr("Select directory", "IDS_Title");
}

QString tfrmselectdirectory::choose(const QString& startFolder)
{
    QString folder = Platform::fileDialogs().chooseFolder(title(), startFolder);
    // A cancel gives an empty string, which is returned as it is.
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
