/*
 * Turns the engine's English messages into the sheet's language by matching them against tables of
 * patterns. The two message functions give byForm their own table and a callback; byForm finds the
 * form, lets the callback rewrite the first capture, and fills the captures into the translated
 * text. A design message is first split into file name and fault, and only the fault is looked up.
 * Since the match is on the wording, a message reworded in the engine needs its pattern changed
 * here too, or it is shown in English.
 */
#include "engine_messages/engine_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <locale.h>
#include <string.h>

#include <cerrno>
#include <cstring>

namespace eisheet {
namespace {

// What the first capture of a form holds.
enum class First { Text, SystemWords, FileCause, ControlName };

// One form of message: the engine's English as a pattern, its captures %1, %2 … in the text.
struct Form {
  // Anchored at both ends, so that a form matches a whole message and not a piece of one. Within a
  // table the first match wins, so special forms stand before general ones: "not JSON: a number
  // beyond range" would otherwise be taken by "not JSON: (.*)" and keep its English ending.
  const char* pattern;
  const char* text;  // the sheet's words, Chinese, translated in context "EngineMessage"
  // Tells the callback what to do with capture 1: SystemWords go through systemErrorText, a
  // FileCause through fileCauseText, a ControlName through the caller's nameField, and Text stays
  // as it is.
  First first = First::Text;
};

// A stopped run.
constexpr Form kCalcForms[] = {
    {R"re(^a text holds "(.*)", which is not a number$)re", QT_TRANSLATE_NOOP("EngineMessage", "文本 “%1” 不是数字")},
    {R"re(^(\S+) holds "(.*)", which is not a number$)re", QT_TRANSLATE_NOOP("EngineMessage", "%1 中的 “%2” 不是数字"),
     First::ControlName},
    {R"re(^(\S+) holds "(.*)", a number beyond the range of the calculation$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "%1 中的 “%2” 超出了计算的范围"), First::ControlName},
    {R"re(^the lamination size EI (.*) is not one of the table's sizes$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "表中没有铁心规格 EI %1")},
    {R"re(^the answer (.*) is beyond the range of the calculation$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "回答 %1 超出了计算的范围")},
    {R"re(^the section question was cancelled$)re", QT_TRANSLATE_NOOP("EngineMessage", "分段的问题已取消")},
};

// A design file's fault, after the file's name.
constexpr Form kDesignForms[] = {
    {R"re(^cannot be read: (.*)$)re", QT_TRANSLATE_NOOP("EngineMessage", "无法读取：%1"), First::SystemWords},
    {R"re(^cannot be saved: (.*)$)re", QT_TRANSLATE_NOOP("EngineMessage", "无法保存：%1"), First::FileCause},
    {R"re(^is a folder, not a design file$)re", QT_TRANSLATE_NOOP("EngineMessage", "是文件夹，不是设计文件")},
    {R"re(^is a folder$)re", QT_TRANSLATE_NOOP("EngineMessage", "是文件夹")},
    {R"re(^is not a regular file$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是普通文件")},
    {R"re(^larger than (\d+) KiB$)re", QT_TRANSLATE_NOOP("EngineMessage", "大于 %1 KiB")},
    {R"re(^not UTF-8 \(byte (\d+)\)$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是 UTF-8（第 %1 字节）")},
    {R"re(^not JSON: a number beyond range$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：数字超出范围")},
    {R"re(^not JSON: a NUL byte at offset (\d+)$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：第 %1 字节是 NUL 字节")},
    {R"re(^not JSON: (.*)$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是 JSON：%1")},
    {R"re(^not a design file: nested deeper than one sheet$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：嵌套比一张表深")},
    {R"re(^not a design file: (".*") is there twice$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：%1 出现了两次")},
    {R"re(^not a design file: not a JSON object$)re", QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：不是 JSON 对象")},
    {R"re(^not a design file: "format" is not "(.*)"$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：“format” 不是 “%1”")},
    {R"re(^not a design file: "version" is not a whole number from 1$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "不是设计文件：“version” 不是从 1 起的整数")},
    {R"re(^made by a newer eisheet \(design version (.*), this one reads (\d+)\)$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "由更新的 eisheet 写成（设计版本 %1，本程序读到版本 %2）")},
    {R"re(^"fields" is not an object$)re", QT_TRANSLATE_NOOP("EngineMessage", "“fields” 不是对象")},
    {R"re(^unknown field (".*")$)re", QT_TRANSLATE_NOOP("EngineMessage", "未知的字段 %1")},
    {R"re(^the value of field (".*") is not a string$)re", QT_TRANSLATE_NOOP("EngineMessage", "字段 %1 的值不是字符串")},
    {R"re(^"options" is not an object$)re", QT_TRANSLATE_NOOP("EngineMessage", "“options” 不是对象")},
    {R"re(^unknown frame (".*")$)re", QT_TRANSLATE_NOOP("EngineMessage", "未知的框架 %1")},
    {R"re(^the option of frame (".*") is not a string$)re",
     QT_TRANSLATE_NOOP("EngineMessage", "框架 %1 的选项不是字符串")},
    {R"re(^unknown option (".*") in frame (".*")$)re", QT_TRANSLATE_NOOP("EngineMessage", "框架 %2 中的选项 %1 未知")},
    {R"re(^option (".*") is not in frame (".*")$)re", QT_TRANSLATE_NOOP("EngineMessage", "选项 %1 不在框架 %2 中")},
    {R"re(^"drawn" is not a list$)re", QT_TRANSLATE_NOOP("EngineMessage", "“drawn” 不是列表")},
    {R"re(^drawn line (\d+) is not a string$)re", QT_TRANSLATE_NOOP("EngineMessage", "绘制的第 %1 行不是字符串")},
    {R"re(^unknown entry (".*")$)re", QT_TRANSLATE_NOOP("EngineMessage", "未知的条目 %1")},
};

// The system's words, by error number; the Chinese ones Qt's own translation uses where it has them.
struct SystemWords {
  int error;
  const char* text;
};
// Searched by words and not by number, because a message carries only the words. An error without
// an entry here stays in English.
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

// Why the writer refused a file, beside the system's words.
struct FileCause {
  const char* cause;
  const char* text;
};
// Compared with the whole cause, so an entry must be worded exactly as the cause is.
constexpr FileCause kFileCauses[] = {
    {"it is read-only", QT_TRANSLATE_NOOP("EngineMessage", "该文件是只读的")},
    {"it is not a regular file", QT_TRANSLATE_NOOP("EngineMessage", "该文件不是普通文件")},
    {"it is a folder", QT_TRANSLATE_NOOP("EngineMessage", "该路径是文件夹")},
};

// Gives the Chinese text itself when no installed translator has an entry for it.
QString inLanguage(const char* text) { return QCoreApplication::translate("EngineMessage", text); }

// %1 … %9 replaced in one pass, so that a capture holding "%2" stays as it is.
QString filledIn(const QString& text, const QStringList& parts) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Only one digit is looked at, so "%10" means %1 followed by a 0. At the end of the text, or
    // before a character that is no digit, n is -1.
    const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
    if (text[i] == QLatin1Char('%') && n >= 1 && n <= parts.size()) {
      // Picked by number and not by order: the text for an unknown option in a frame names %2
      // before %1. Captures count from 1, the list from 0. A number with no capture, such as %3
      // with two parts, is left as written.
      out += parts[n - 1];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The message in the sheet's language by the first form it matches, its first capture rewritten
// by `first`. Empty when no form matches.
template <std::size_t N>
QString byForm(const Form (&forms)[N], const QString& message, const std::function<QString(First, const QString&)>& first) {
  for (const Form& form : forms) {
    // Built once per form: a message is shown once, the table is small.
    const QRegularExpression pattern(QString::fromUtf8(form.pattern), QRegularExpression::DotMatchesEverythingOption);
    // The dot matches line breaks too, so a field's text of several lines is still captured whole.
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch()) continue;
    QStringList parts;
    // Capture 0 is the whole match, so the parts start at 1. For a message that starts with txtH
    // and quotes "abc", only txtH passes through `first`; abc goes in untouched.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
      parts << (i == 1 ? first(form.first, match.captured(i)) : match.captured(i));
    return filledIn(inLanguage(form.text), parts);
  }
  // Empty tells the caller to fall back on the engine's own message.
  return {};
}

}  // namespace

// Works backwards from words to error: each known number is worded in the C locale, as the
// messages are, and compared. "No such file or directory" equals the words for ENOENT and comes
// back as that entry's translation; words that match none are returned unchanged.
QString systemErrorText(const QString& words) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  for (const SystemWords& known : kSystemWords)
    if (words == QString::fromUtf8(c ? strerror_l(known.error, c) : std::strerror(known.error))) return inLanguage(known.text);
  return words;
}

// Tries the fixed causes, then the folder prefix, and takes what is left for the system's words,
// so a cause that is none of these comes back as it was.
QString fileCauseText(const QString& cause) {
  for (const FileCause& known : kFileCauses)
    if (cause == QLatin1String(known.cause)) return inLanguage(known.text);
  static const QLatin1String folder("its folder cannot be made: ");
  // In "its folder cannot be made: Permission denied" the words after the prefix are translated on
  // their own and then put into the sentence.
  if (cause.startsWith(folder))
    return filledIn(inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "无法建立其文件夹：%1")),
                    {systemErrorText(cause.mid(folder.size()))});
  return systemErrorText(cause);
}

QString calcMessageText(const QString& message, const std::function<QString(const QString&)>& nameField) {
  const QString text = byForm(kCalcForms, message, [&](First first, const QString& capture) {
    // An empty std::function throws when called, so `nameField` is tested first; without it the
    // control name is shown as it stands.
    return first == First::ControlName && nameField ? nameField(capture) : capture;
  });
  return text.isEmpty() ? message : text;
}

QString designMessageText(const QString& message) {
  // The lazy capture ends the name at the first quote followed by a colon and a space. A greedy
  // one would run on to a later such place within the fault and take part of it for the name.
  static const QRegularExpression named(QStringLiteral(R"re(^"(.*?)": (.*)$)re"), QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = named.match(message);
  if (!match.hasMatch()) return message;
  const QString fault = byForm(kDesignForms, match.captured(2), [](First first, const QString& capture) {
    if (first == First::FileCause) return fileCauseText(capture);
    return first == First::SystemWords ? systemErrorText(capture) : capture;
  });
  // An unknown fault returns the whole message, name included, and not a mix of two languages.
  if (fault.isEmpty()) return message;
  const QString text = filledIn(inLanguage(QT_TRANSLATE_NOOP("EngineMessage", "\"%1\"：%2")), {match.captured(1), fault});
  // When the translation comes out equal to the engine's message, adding it in parentheses would
  // only say it twice.
  return text == message ? text : text + QStringLiteral(" (") + message + QLatin1Char(')');
}

}  // namespace eisheet
