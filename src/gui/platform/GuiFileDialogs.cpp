/*
 * Runs Qt's non-native file and folder dialogs, parented to the active modal widget or else the
 * active window. runDialog turns the Options into a QFileDialog: startFolder picks where it opens,
 * toQtFilter converts the "description|patterns" filter, and the accept mode decides the file mode
 * and the overwrite prompt. A cancelled dialog or an empty selection yields an empty string.
 */
#include "gui/platform/GuiFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {

// The active modal widget comes first, so a dialog opened from another dialog stays above it.
QWidget* dialogParent()
{
    QWidget* parent = QApplication::activeModalWidget();
    return parent ? parent : QApplication::activeWindow();
}

QString runDialog(const FileDialogs::Options& options, QFileDialog::AcceptMode mode)
{
    // Never the process's working folder: a dialog without a start starts in Documents.
    const QString start = GuiFileDialogs::startFolder(options.startPath);
    QFileDialog dialog(dialogParent(), options.title, start,
                       GuiFileDialogs::toQtFilter(options.filter));
    // A file that is gone (a recently used one) is named again in its folder.
    const QFileInfo wanted(options.startPath);
    // The file name is preselected only when startFolder did not have to walk up. For "/a/b/x.sit"
    // with /a/b existing, "x.sit" is selected. If /a/b is gone and the start falls back to /a,
    // nothing is selected.
    if (!options.startPath.isEmpty() && !wanted.isDir() && wanted.absolutePath() == QDir(start).absolutePath())
        dialog.selectFile(wanted.fileName());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setSizeGripEnabled(true);
    if (mode == QFileDialog::AcceptOpen) {
        // With mustExist the dialog accepts only existing files; without it, any name.
        dialog.setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negation of confirmOverwrite, so the save dialog asks before
        // replacing a file only when confirmOverwrite is set.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    }
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString GuiFileDialogs::startFolder(const QString& startPath)
{
    QString start = startPath;
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a Documents location, the home folder is used.
    if (start.isEmpty())
        return QDir::homePath();
    QFileInfo info(start);
    if (info.isDir())
        return info.absoluteFilePath();
    // A file, or a path that no longer exists: the nearest folder of it that does.
    QString folder = info.absolutePath();
    // The loop walks up until a folder exists. For "/a/b/c.txt" with only /a existing, it stops at
    // /a. At the root, absolutePath returns the same path, and the home folder is used instead.
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return QDir::homePath();
        folder = up;
    }
    return folder;
}

QString GuiFileDialogs::toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in description/pattern pairs, and an unpaired last part is dropped.
    // "Texts|*.txt;*.log" becomes "Texts (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that names its patterns already ("RTF files (*.RTF)") gets the
        // real ones in their place, not a second pair of brackets.
        static const QRegularExpression named(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        QString description = parts[i];
        // "RTF files (*.RTF)|*.rtf" becomes "RTF files (*.rtf)"; only a bracket group at the end
        // of the description is removed.
        description.remove(named);
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString GuiFileDialogs::openFile(const Options& options)
{
    return runDialog(options, QFileDialog::AcceptOpen);
}

QString GuiFileDialogs::saveFile(const Options& options)
{
    return runDialog(options, QFileDialog::AcceptSave);
}

QString GuiFileDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    QString start = startFolder;
    // Unlike startFolder, a missing folder here falls back straight to Documents without walking
    // up.
    if (start.isEmpty() || !QFileInfo::exists(start))
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getExistingDirectory(dialogParent(), title, start,
                                             QFileDialog::ShowDirsOnly
                                                 | QFileDialog::DontUseNativeDialog);
}
