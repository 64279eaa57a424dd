/*
 * Saves the data module's current selection and reads selection files, checking the exact block
 * size before any bytes are decoded.
 */
#include "core/services/SelectionFiles.h"

#include "core/services/TDatenmodul.h"

#include <QFile>

namespace SelectionFiles {

SaveResult save(const TDatenmodul& data, const QString& path)
{
    SaveResult result;
    // Example: 750 table rows give 50 dropped, and 600 rows give 0.
    result.dropped = qMax(0, data.tableRowCount() - SelectionBlock::kEntries);
    result.written = data.currentSelection().writeFile(path, &result.error);
    return result;
}

LoadStatus read(const QString& path, SelectionBlock* block, qint64* size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadStatus::NotFound;
    // One byte more than a block tells a longer file apart without reading it all.
    const QByteArray bytes = file.read(SelectionBlock::kSize + 1);
    if (size)
        *size = file.size();
    // A longer file yields kSize + 1 bytes and a shorter one yields fewer, so both fail here. The
    // file's reported size must also equal one block.
    if (bytes.size() != SelectionBlock::kSize || file.size() != SelectionBlock::kSize)
        return LoadStatus::WrongSize;
    *block = SelectionBlock::fromBytes(bytes);
    return LoadStatus::Loaded;
}

} // namespace SelectionFiles
