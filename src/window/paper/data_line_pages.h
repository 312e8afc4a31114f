#pragma once
// The data lines on pages of their own, one under the other from the top of each page, in a
// monospaced face with every character in its column: the lines line up their figures with
// spaces, counting a Chinese character as two columns, and no face draws Chinese exactly two
// Latin letters wide. So each character is set at its own column.

#include <QFont>
#include <QString>
#include <QStringList>

#include "window/paper/paged_document.h"

namespace eisheet {

// The columns a character takes: two for the wide East Asian characters, one for the others.
int columnsOf(char32_t c);
// The column at which each character of `line` (by its position in the string) starts; one more
// entry, the line's width in columns, ends the list.
QList<int> columnsOfLine(const QString& line);

// The face of the data lines on paper: a monospaced Latin face, a Chinese one for the rest.
QFont dataLineFont();

// The lines from the top of a page; a line that does not fit starts a new one.
PagePainter dataLinePages(QStringList lines);

}  // namespace eisheet
