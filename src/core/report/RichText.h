#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich Text files to and from QTextDocument, for the report editor and the reports the
// program writes. The reader knows fonts with their character sets, sizes, bold, italic,
// underline, text and highlight colours, alignment, indents, space before and after,
// bullets (both the paragraph-numbering and the list-table forms word processors write),
// tabs, line breaks, \'hh bytes in the code page of the font or the document, and \uN
// characters; every group it does not know is skipped with its content, and a document
// whose groups do not balance reads as far as it goes. The writer produces what the
// reader reads back: 7-bit text, characters beyond ASCII as \uN.
namespace RichText {

// True when bytes start, after blanks, with "{\rtf".
bool isRichText(const QByteArray& bytes);

// Replaces document's content with the Rich Text of bytes, leaving nothing to undo and
// the document unmodified. False (document untouched) when bytes are no Rich Text.
bool read(const QByteArray& bytes, QTextDocument& document);

// Writes paragraphs with their tab stops, and the paper size and margins the document
// was read with.
QByteArray write(const QTextDocument& document);

// The paper size or margin ("paperw", "paperh", "margl", "margr", "margt", "margb") that
// document was read with, in twips; 0 when it had none.
int pageSetting(const QTextDocument& document, const char* word);

} // namespace RichText
