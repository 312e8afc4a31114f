/*
 * Looks each text up in a map whose entries stay put as others are added, so a returned view holds
 * until clear().
 */
#include "locale/utf8_translations.h"

namespace eisheet {

std::string_view Utf8Translations::get(const char* context, const char* source) {
  std::string key = std::string(context) + '\x04' + source;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const QString translated = translate_ ? translate_(context, source) : QString();
    // An untranslated text is cached as its source, so it is not asked for again.
    it = cache_.emplace(std::move(key), translated.isEmpty() ? std::string(source) : translated.toStdString()).first;
  }
  return it->second;
}

}  // namespace eisheet
