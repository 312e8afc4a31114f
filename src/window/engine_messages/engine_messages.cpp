/*
 * Finds a message's words by its id in constant tables, translates them and fills in their
 * numbered places. calcMessageText and designMessageText each hand byForm a table of their own;
 * byForm collects the arguments, adds the cause as the last one and passes them to filledIn. An id
 * without a form gives an empty string, which designMessageText replaces with the engine's
 * English. The tables hold source texts only, translated at each call, so the words follow the
 * language installed at that moment.
 */
#include "window/engine_messages/engine_messages.h"

#include <QCoreApplication>

#include <cerrno>

namespace eisheet {
namespace {

// What an argument holds, for the words it is shown in.
enum class Argument { Text, ControlName };

// A message's words in the sheet's language: Chinese, translated in context "EngineMessage".
// %1, %2 … are the message's arguments `from`, `from + 1` …; a message with the system's words
// shows them by its error number.
struct Form {
  // The first entry with the id wins, so an id belongs once in a table.
  MessageId id;
  const char* text;
  // Arguments before this index are left out: WrongFormat has 1, so args[0] is dropped and args[1]
  // becomes %1.
  int from = 0;
  // Applies to the argument at `from` alone; later ones are shown as plain text.
  Argument first = Argument::Text;
};

// A stopped run.
constexpr Form kCalcForms[] = {
    {MessageId::TextNotANumber, QT_TRANSLATE_NOOP("EngineMessage", "文本 “%1” 不是数字")},
    {MessageId::FieldNotANumber, QT_TRANSLATE_NOOP("EngineMessage", "%1 中的 “%2” 不是数字"), 0, Argument::ControlName},
    {MessageId::FieldBeyondRange, QT_TRANSLATE_NOOP("EngineMessage", "%1 中的 “%2” 超出了计算的范围"), 0,
     Argument::ControlName},
    {MessageId::UnknownLamination, QT_TRANSLATE_NOOP("EngineMessage", "表中没有铁心规格 EI %1")},
    {MessageId::AnswerBeyondRange, QT_TRANSLATE_NOOP("EngineMessage", "回答 %1 超出了计算的范围")},
    {MessageId::SectionCancelled, QT_TRANSLATE_NOOP("EngineMessage", "分段的问题已取消")},
};

// A design file's fault, after the file's name.
constexpr Form kDesignForms[] = {
    {MessageId::CannotBeRead, QT_TRANSLATE_NOOP("EngineMessage", "无法读取：%1")},
    {MessageId::CannotBeSaved, QT_TRANSLATE_NOOP("EngineMessage", "无法保存：%1")},
    {MessageId::CannotBeSavedBecause, QT_TRANSLATE_NOOP("EngineMessage", "无法保存：%1")},
    {MessageId::FolderNotKind, QT_TRANSLATE_NOOP("EngineMessage", "是文件夹，不是设计文件"), 1},
    {MessageId::IsFolder, QT_TRANSLATE_NOOP("EngineMessage", "是文件夹")},
    {MessageId::NotRegularFile, QT_TRANSLATE_NOOP("EngineMessage", "不是普通文件")},
    {MessageId::LargerThanKiB, QT_TRANSLATE_NOOP("EngineMessage", "大于 %1 KiB")},
    {MessageId::NotUtf8, QT_TRANSLATE_NOOP("EngineMessage", "不是 UTF-8（第 %1 字节）")},
    {MessageId::NotJson, QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：%1")},
    {MessageId::NestedTooDeep, QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：嵌套比一张表深")},
    {MessageId::NotKind, QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：%1 出现了两次"), 1},
    {MessageId::NotJsonObject, QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：不是 JSON 对象")},
    {MessageId::WrongFormat, QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：“format” 不是 “%1”"), 1},
    {MessageId::WrongVersion, QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：“version” 不是从 1 起的整数")},
    {MessageId::NewerVersion, QT_TRANSLATE_NOOP("EngineMessage", "由更新的 eisheet 写成（设计版本 %1，本程序读到版本 %2）"), 1},
    {MessageId::FieldsNotObject, QT_TRANSLATE_NOOP("EngineMessage", "“fields” 不是对象")},
    {MessageId::UnknownField, QT_TRANSLATE_NOOP("EngineMessage", "未知的字段 %1")},
    {MessageId::FieldValueNotString, QT_TRANSLATE_NOOP("EngineMessage", "字段 %1 的值不是字符串")},
    {MessageId::OptionsNotObject, QT_TRANSLATE_NOOP("EngineMessage", "“options” 不是对象")},
    {MessageId::UnknownFrame, QT_TRANSLATE_NOOP("EngineMessage", "未知的框架 %1")},
    {MessageId::FrameOptionNotString, QT_TRANSLATE_NOOP("EngineMessage", "框架 %1 的选项不是字符串")},
    {MessageId::UnknownOption, QT_TRANSLATE_NOOP("EngineMessage", "框架 %2 中的选项 %1 未知")},
    {MessageId::OptionNotInFrame, QT_TRANSLATE_NOOP("EngineMessage", "选项 %1 不在框架 %2 中")},
    {MessageId::DrawnNotList, QT_TRANSLATE_NOOP("EngineMessage", "“drawn” 不是列表")},
    {MessageId::DrawnLineNotString, QT_TRANSLATE_NOOP("EngineMessage", "绘制的第 %1 行不是字符串")},
    {MessageId::UnknownEntry, QT_TRANSLATE_NOOP("EngineMessage", "未知的条目 %1")},
};

// The system's words, by error number; the Chinese ones Qt's own translation uses where it has them.
struct SystemWords {
  int error;
  const char* text;
};
// An error number not listed here falls back to the words its caller passes in.
constexpr SystemWords kSystemWords[] = {
    {ENOENT, QT_TRANSLATE_NOOP("EngineMessage", "此文件或目录不存在")},
    {EACCES, QT_TRANSLATE_NOOP("EngineMessage", "权限被拒绝")},
    {EPERM, QT_TRANSLATE_NOOP("EngineMessage", "不允许的操作")},
    {ENOSPC, QT_TRANSLATE_NOOP("EngineMessage", "设备中已没有剩余空间")},
    {EDQUOT, QT_TRANSLATE_NOOP("EngineMessage", "超出磁盘配额")},
    {EROFS, QT_TRANSLATE_NOOP("EngineMessage", "只读文件系统")},
    {EISDIR, QT_TRANSLATE_NOOP("EngineMessage", "是一个目录")},
    {ENOTDIR, QT_TRANSLATE_NOOP("EngineMessage", "不是一个目录")},
    {EEXIST, QT_TRANSLATE_NOOP("EngineMessage", "文件已存在")},
    {ELOOP, QT_TRANSLATE_NOOP("EngineMessage", "符号链接的层数过多")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("EngineMessage", "文件名过长")},
    {EMFILE, QT_TRANSLATE_NOOP("EngineMessage", "打开的文件太多")},
    {EIO, QT_TRANSLATE_NOOP("EngineMessage", "输入/输出错误")},
    {EFBIG, QT_TRANSLATE_NOOP("EngineMessage", "文件过大")},
    {EBUSY, QT_TRANSLATE_NOOP("EngineMessage", "设备或资源忙")},
    {ENXIO, QT_TRANSLATE_NOOP("EngineMessage", "没有那个设备或地址")},
};

// Why the file access refused a file, beside the system's words.
constexpr const char* kReadOnlyText = QT_TRANSLATE_NOOP("EngineMessage", "该文件是只读的");
constexpr const char* kNotRegularText = QT_TRANSLATE_NOOP("EngineMessage", "该文件不是普通文件");
constexpr const char* kFolderText = QT_TRANSLATE_NOOP("EngineMessage", "该路径是文件夹");

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString inLanguage(const char* text) { return QCoreApplication::translate("EngineMessage", text); }

// %1 … %9 replaced in one pass, so that an argument holding "%2" stays as it is.
QString filledIn(const QString& text, const QStringList& parts) {
  // The output is built apart from the text being scanned, so inserted parts are not searched for
  // places again.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A percent sign at the very end has no next character and gets -1, as does one before a
    // non-digit.
    const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
    // Only one digit is read, so "%12" is place 1 followed by "2". A place without a part stays as
    // written: with two parts, "%3" is copied through unchanged.
    if (text[i] == QLatin1Char('%') && n >= 1 && n <= parts.size()) {
      out += parts[n - 1];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// What a cause says in the sheet's language: a cause of the file access's own, the system's
// words (by their error number), the parser's words as they are.
QString causeText(const Message& cause) {
  // A cause without arguments gives empty words instead of an access past the end.
  const QString words = cause.args.empty() ? QString() : QString::fromStdString(cause.args[0]);
  switch (cause.id) {
    case MessageId::ItIsReadOnly: return inLanguage(kReadOnlyText);
    case MessageId::ItIsNotARegularFile: return inLanguage(kNotRegularText);
    // The folder's fault carries an error number of its own, so its words are looked up in turn
    // and nested in this text.
    case MessageId::FolderCannotBeMade:
      return filledIn(inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "无法建立其文件夹：%1")),
                      {systemErrorText(cause.systemError, words)});
    // The argument alone, because the NotKind form already says that it appears twice.
    case MessageId::KeyTwice: return words;
    // Causes without a case here stay in the engine's English, inside a sentence that may be
    // translated.
    default: return QString::fromStdString(englishText(cause));
  }
}

// The message by its form in `forms`, or empty when it has none there.
template <std::size_t N>
QString byForm(const Form (&forms)[N], const Message& what, const std::function<QString(const QString&)>& shown,
               const std::function<QString(const QString&)>& nameField) {
  // Text that is not JSON has words of its own for two of its faults.
  if (what.id == MessageId::NotJson && what.cause) {
    const Message& fault = *what.cause;
    if (fault.id == MessageId::NumberBeyondRange) return inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：数字超出范围"));
    if (fault.id == MessageId::NulByte && !fault.args.empty())
      return filledIn(inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：第 %1 字节是 NUL 字节")),
                      {QString::fromStdString(fault.args[0])});
  }
  for (const Form& form : forms) {
    if (form.id != what.id) continue;
    QStringList parts;
    // When `from` is past the last argument nothing is collected, and the cause can still become
    // %1.
    for (std::size_t i = static_cast<std::size_t>(form.from); i < what.args.size(); ++i) {
      QString part = QString::fromStdString(what.args[i]);
      if (shown) part = shown(part);
      // nameField gets the text after `shown` has treated it. Both functions may be empty, so each
      // is tested before it is called.
      if (i == static_cast<std::size_t>(form.from) && form.first == Argument::ControlName && nameField) part = nameField(part);
      // With an error number set, args[0] holds the system's words and is replaced by the sheet's
      // own; they stay when the number is not in kSystemWords.
      if (i == 0 && what.systemError != 0) part = systemErrorText(what.systemError, part);
      parts << part;
    }
    // The cause takes the number after the arguments kept: %1 when there are none, %2 after one.
    if (what.cause) parts << causeText(*what.cause);
    return filledIn(inLanguage(form.text), parts);
  }
  // Empty means that this table has no form for the id; callers rely on it to tell the two
  // outcomes apart.
  return {};
}

}  // namespace

// An error of 0, meaning none, matches no entry and gives `words` back.
QString systemErrorText(int error, const QString& words) {
  for (const SystemWords& known : kSystemWords)
    if (known.error == error) return inLanguage(known.text);
  return words;
}

QString fileCauseText(const Message& what) {
  // A fault wrapped with its file's name is unwrapped first, so a caller may pass either the
  // wrapped message or the bare fault.
  const Message& fault = what.id == MessageId::InFile && what.cause ? *what.cause : what;
  switch (fault.id) {
    case MessageId::CannotBeRead:
    case MessageId::CannotBeSaved:
      return systemErrorText(fault.systemError, fault.args.empty() ? QString() : QString::fromStdString(fault.args[0]));
    // The reason is in the cause here, not in an error number of the fault itself.
    case MessageId::CannotBeSavedBecause: return fault.cause ? causeText(*fault.cause) : QString();
    case MessageId::IsFolder:
    case MessageId::FolderNotKind: return inLanguage(kFolderText);
    case MessageId::NotRegularFile: return inLanguage(kNotRegularText);
    default: return {};
  }
}

QString calcMessageText(const Message& what, const std::function<QString(const QString&)>& shown,
                        const std::function<QString(const QString&)>& nameField) {
  return byForm(kCalcForms, what, shown, nameField);
}

QString designMessageText(const Message& what) {
  // Built first because it is both the answer when no translation can be made and the text in
  // parentheses.
  const QString message = QString::fromStdString(englishText(what));
  // Only a message with a file name and a cause fits the pattern below; others are returned in
  // English.
  if (what.id != MessageId::InFile || what.args.empty() || !what.cause) return message;
  const QString fault = byForm(kDesignForms, *what.cause, {}, {});
  if (fault.isEmpty()) return message;
  const QString text =
      filledIn(inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "\"%1\"：%2")), {QString::fromStdString(what.args[0]), fault});
  // When the translated text reads the same as the engine's, the parentheses would only repeat it.
  return text == message ? text : text + QStringLiteral(" (") + message + QLatin1Char(')');
}

}  // namespace eisheet
