/*
 * Adds an author to a finished PDF by appending to its bytes, so the offsets already recorded in
 * it stay valid. The last trailer gives the next free object number, the catalogue, the
 * information dictionary and the previous cross-reference offset. The old dictionary's entries are
 * copied into a new object together with the author, followed by a one-entry cross-reference
 * section and a trailer that links back to the old section.
 */
#include "window/paper/pdf_document_info.h"

#include <QRegularExpression>
#include <optional>

namespace eisheet {
namespace {

struct Trailer {
  qint64 size = 0;       // objects in the file, the next free number
  qint64 root = 0;       // the catalogue's object
  qint64 info = 0;       // the information dictionary's object
  qint64 crossReference = 0;  // where the last cross-reference section starts
};

std::optional<qint64> number(const QString& text, const QString& pattern) {
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toLongLong();
}

// Searches from the end, so in a file amended before, the newest trailer wins. The references
// match only with generation 0, and one missing field gives nullopt.
std::optional<Trailer> lastTrailer(const QByteArray& pdf) {
  const qsizetype start = pdf.lastIndexOf("startxref");
  const qsizetype trailer = pdf.lastIndexOf("trailer", start);
  if (start < 0 || trailer < 0) return std::nullopt;
  const QString dictionary = QString::fromLatin1(pdf.mid(trailer, start - trailer));
  const QString tail = QString::fromLatin1(pdf.mid(start));
  const auto size = number(dictionary, QStringLiteral("/Size\\s+(\\d+)"));
  const auto root = number(dictionary, QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
  const auto info = number(dictionary, QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
  const auto crossReference = number(tail, QStringLiteral("startxref\\s+(\\d+)"));
  if (!size || !root || !info || !crossReference) return std::nullopt;
  return Trailer{*size, *root, *info, *crossReference};
}

// The entries of object `object`'s dictionary, without its << >>.
std::optional<QByteArray> dictionaryEntries(const QByteArray& pdf, qint64 object) {
  // The leading newline keeps object 1 from matching inside "11 0 obj".
  const QByteArray head = '\n' + QByteArray::number(object) + " 0 obj";
  const qsizetype at = pdf.indexOf(head);
  if (at < 0) return std::nullopt;
  const qsizetype open = pdf.indexOf("<<", at);
  const qsizetype end = pdf.indexOf("endobj", at);
  // The last >> before endobj closes the outer dictionary, so nested ones stay within the copied
  // entries.
  const qsizetype close = pdf.lastIndexOf(">>", end);
  if (open < 0 || end < 0 || close < open) return std::nullopt;
  return pdf.mid(open + 2, close - open - 2);
}

// A text string in UTF-16 with its byte order mark, as hexadecimal.
QByteArray textString(const QString& text) {
  // In hexadecimal, parentheses and backslashes need no escaping: the text A gives feff0041
  // between the angle brackets.
  QByteArray utf16("\xFE\xFF", 2);
  for (const QChar c : text) {
    utf16 += static_cast<char>(c.unicode() >> 8);
    utf16 += static_cast<char>(c.unicode() & 0xFF);
  }
  return '<' + utf16.toHex() + '>';
}

}  // namespace

QByteArray withAuthor(const QByteArray& pdf, const QString& author) {
  const std::optional<Trailer> trailer = lastTrailer(pdf);
  if (!trailer) return pdf;
  const std::optional<QByteArray> entries = dictionaryEntries(pdf, trailer->info);
  if (!entries) return pdf;

  QByteArray out = pdf;
  if (!out.endsWith('\n')) out += '\n';
  const qint64 object = trailer->size;
  // Taken before the object is appended, because the cross-reference entry holds the offset of its
  // first byte.
  const qint64 objectAt = out.size();
  out += QByteArray::number(object) + " 0 obj\n<<" + *entries + "/Author " + textString(author) + "\n>>\nendobj\n";
  const qint64 crossReferenceAt = out.size();
  // One subsection of one entry: twenty bytes, its offset in ten digits.
  out += "xref\n" + QByteArray::number(object) + " 1\n" +
         QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
  // With an old /Size of 12 the new object is number 12 and /Size becomes 13; /Prev leads to the
  // entries of the other objects.
  out += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Info " + QByteArray::number(object) +
         " 0 R\n/Root " + QByteArray::number(trailer->root) + " 0 R\n/Prev " +
         QByteArray::number(trailer->crossReference) + "\n>>\nstartxref\n" + QByteArray::number(crossReferenceAt) +
         "\n%%EOF\n";
  return out;
}

}  // namespace eisheet
