#pragma once

#include "core/metatags/TMetaTagData.h"

#include <QString>

class TSdProjectData;

// The generator window's file commands and rules, without widgets.
namespace MetaTagCommands {

// Saves the inputs' meta tags to path and, only when the file was written, records it in
// the project's list of meta tag files (one entry per path, case ignored; the title is
// the name without folder) and marks the project changed. A name without ".mtg", nothing
// to save or a file error is shown through Platform::messages(); returns whether saved.
bool saveToFile(TMetaTagData& data, TSdProjectData* project, const QString& path);

// Loads a meta tag file into the inputs; errors are shown. Returns whether loaded.
bool loadFromFile(TMetaTagData& data, const QString& path);

// The length limit of an input: texts at most 64 characters, the two memos fewer than
// 256. True when text is over it.
bool overLimit(TMetaTagInputs::Input input, const QString& text);

// True when two paths name the same file, also through symbolic links or "..".
bool sameFile(const QString& a, const QString& b);

} // namespace MetaTagCommands
