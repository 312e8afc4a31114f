#pragma once
// Translated texts as UTF-8 for the engine's Platform::translate, which hands out string_views:
// each text is translated once and kept until clear() (a change of language).

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eisheet {

class Utf8Translations {
 public:
  // `translate` returns the translation of (context, source), or a null QString for none.
  using Translate = std::function<QString(const char* context, const char* source)>;
  explicit Utf8Translations(Translate translate) : translate_(std::move(translate)) {}

  std::string_view get(const char* context, const char* source);
  void clear() { cache_.clear(); }

 private:
  Translate translate_;
  std::map<std::string, std::string, std::less<>> cache_;  // context '\x04' source -> UTF-8
};

}  // namespace eisheet
