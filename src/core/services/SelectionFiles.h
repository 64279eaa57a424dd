#pragma once

#include "core/services/SelectionBlock.h"

#include <QString>

class TDatenmodul;

// Saving and loading "*.suc" selection files of the selection view.
namespace SelectionFiles {

struct SaveResult
{
    bool written = false;
    QString error;   // the system's text when the file could not be written
    int dropped = 0; // services past the 700 a selection file can hold
};

// The ticks of the first 700 services in table order, whatever the view shows, written
// atomically to path.
SaveResult save(const TDatenmodul& data, const QString& path);

enum class LoadStatus { Loaded, NotFound, WrongSize };

// Reads a selection file. Only a file of exactly 5,600 bytes is a selection: anything
// else would tick services by numbers read from unrelated bytes.
LoadStatus read(const QString& path, SelectionBlock* block, qint64* size = nullptr);

} // namespace SelectionFiles
