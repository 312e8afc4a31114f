#include "window/sheet_window/error_message.h"

#include <QCoreApplication>

#include "window/engine_messages/engine_messages.h"
#include "window/sheet_window/field_labels.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

// A quoted field text longer than this shows its start and "…"; so does a message, so that a
// box always fits the screen.
constexpr qsizetype kQuotedLength = 40;
constexpr qsizetype kMessageLength = 200;

QString shortened(const QString& text, qsizetype length) {
  return text.size() <= length ? text : text.left(length) + QStringLiteral("…");
}

QString inLanguage(const char* source) { return QCoreApplication::translate("ErrorMessage", source); }

}  // namespace

QString errorKindText(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::TypeMismatch: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "类型不匹配"));
    case ErrorKind::DivisionByZero: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "除数为零"));
    case ErrorKind::Overflow: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "溢出"));
    case ErrorKind::InvalidArgument: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "无效参数"));
    case ErrorKind::UnknownSize: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "未知的铁心规格"));
    case ErrorKind::Cancelled: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "已取消"));
    case ErrorKind::PrinterFailure: return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "打印机错误"));
  }
  return inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "错误"));
}

QString errorMessageText(const CalcError& error, const QString& fieldText) {
  // The kind in the sheet's language and in the engine's words, once when they are alike.
  QString text = errorKindText(error.kind);
  const QString ownWords = qs(errorKindName(error.kind));
  if (text.compare(ownWords, Qt::CaseInsensitive) != 0) text += QStringLiteral(" (") + ownWords + QLatin1Char(')');
  const std::optional<Field> field = fieldByName(error.field);
  const QString named = field ? fieldLabelWithName(*field) : qs(error.field);

  // A long field text shows its start wherever the message quotes it.
  auto shown = [&](QString part) {
    if (fieldText.size() > kQuotedLength) part.replace(fieldText, shortened(fieldText, kQuotedLength));
    return part;
  };
  // "txtH holds "abc", which is not a number" becomes "铁心迭厚 (txtH) 中的 “abc” 不是数字"
  const QString controlName = qs(error.field);
  const bool namedInMessage = !controlName.isEmpty() && (error.what.id == MessageId::FieldNotANumber ||
                                                         error.what.id == MessageId::FieldBeyondRange);
  QString message =
      calcMessageText(error.what, shown, [&](const QString& name) { return name == controlName ? named : name; });
  if (message.isEmpty()) message = shown(qs(error.message));
  if (!message.isEmpty()) text += QStringLiteral("\n\n") + shortened(message, kMessageLength);
  if (!error.field.empty() && !namedInMessage)
    text += QLatin1Char('\n') + inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "字段 (field): ")) + named;
  if (error.where)
    text += QLatin1Char('\n') + inLanguage(QT_TRANSLATE_NOOP("ErrorMessage", "在 “%1” 中")).arg(QString::fromUtf8(error.where));
  return text;
}

}  // namespace eisheet
