/*
 * Turns a calculation error into the text of a message box: the kind in Chinese and by name, then
 * the message, the field and the place. Long texts are cut on the way, and a control name at the
 * start of the message is replaced by the field's label.
 */
#include "window/error_message.h"

#include "window/field_labels.h"

namespace eisheet {
namespace {

// A quoted field text longer than this shows its start and "…"; so does a message, so that a
// box always fits the screen.
constexpr qsizetype kQuotedLength = 40;
constexpr qsizetype kMessageLength = 200;

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The length counts UTF-16 units without the added "…", so a cut text is one longer than the
// limit.
QString shortened(const QString& text, qsizetype length) {
  return text.size() <= length ? text : text.left(length) + QStringLiteral("…");
}

}  // namespace

QString errorKindChinese(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::TypeMismatch: return QStringLiteral("类型不匹配");
    case ErrorKind::DivisionByZero: return QStringLiteral("除数为零");
    case ErrorKind::Overflow: return QStringLiteral("溢出");
    case ErrorKind::InvalidArgument: return QStringLiteral("无效参数");
    case ErrorKind::UnknownSize: return QStringLiteral("未知的铁心规格");
    case ErrorKind::Cancelled: return QStringLiteral("已取消");
    case ErrorKind::PrinterFailure: return QStringLiteral("打印机错误");
  }
  // Reached only by a value outside the cases above.
  return QStringLiteral("错误");
}

QString errorMessageText(const CalcError& error, const QString& fieldText) {
  QString text = errorKindChinese(error.kind) + QStringLiteral(" (") + qs(errorKindName(error.kind)) +
                 QStringLiteral(")");
  const std::optional<Field> field = fieldByName(error.field);
  // A name that is no known field is shown as it stands.
  const QString named = field ? fieldLabelWithName(*field) : qs(error.field);

  QString message = qs(error.message);
  // Shortening the quoted text first keeps the words after it: a 300-character field text shrinks
  // to 40 and "…", where the message limit alone would cut off the rest of the sentence.
  if (fieldText.size() > kQuotedLength) message.replace(fieldText, shortened(fieldText, kQuotedLength));
  // "txtH holds …" becomes "铁心迭厚 (txtH) holds …"
  const QString controlName = qs(error.field);
  // The space after the name keeps "txtI1" from matching a message that begins with a longer name
  // such as "txtI11".
  const bool namedInMessage = !controlName.isEmpty() && message.startsWith(controlName + QLatin1Char(' '));
  if (namedInMessage) message.replace(0, controlName.size(), named);
  if (!message.isEmpty()) text += QStringLiteral("\n\n") + shortened(message, kMessageLength);
  // The field gets a line of its own only when the message did not already open with it.
  if (!error.field.empty() && !namedInMessage) text += QStringLiteral("\n字段 (field): ") + named;
  if (error.where) text += QStringLiteral("\n在 “%1” 中").arg(QString::fromUtf8(error.where));
  return text;
}

}  // namespace eisheet
