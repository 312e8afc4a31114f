#pragma once
// The author in a PDF's document information. Qt 6.4's PDF writer sets the title and the creator
// but has no setter for the author, so the information dictionary is written again with the
// author added, as an incremental update at the end of the file: the way a PDF is amended in
// place, read by every reader in place of the first dictionary.

#include <QByteArray>
#include <QString>

namespace eisheet {

// `pdf` with `author` in its document information; `pdf` as it is when its trailer or its
// information dictionary cannot be found (a file not written by Qt's classic cross-reference).
QByteArray withAuthor(const QByteArray& pdf, const QString& author);

}  // namespace eisheet
