#pragma once

#include "core/platform/FileDialogs.h"

// Qt's own file dialogs (not the desktop's), so that their texts follow the program's
// language.
class GuiFileDialogs final : public FileDialogs
{
public:
    QString openFile(const Options& options) override;
    QString saveFile(const Options& options) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

    // "Site details files|*.sit|All files|*.*" -> "Site details files (*.sit);;All files (*.*)"
    static QString toQtFilter(const QString& filter);

    // Where a dialog opens for a start path: a folder as it is; for a file, also one that
    // no longer exists, the nearest of its folders that exists; without a path, Documents.
    static QString startFolder(const QString& startPath);
};
