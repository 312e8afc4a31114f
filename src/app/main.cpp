// eisheet: no arguments opens the window; --batch runs the calculation headless.
#include <QDate>
#include <QLocale>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/batch.h"
#include "locale/long_date.h"
#ifdef EISHEET_HAS_WINDOW
#include "window/window_main.h"
#endif

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--batch") == 0) {
    std::vector<std::string_view> steps(argv + 2, argv + argc);
    return eisheet::runBatch(steps, std::cout, std::cerr, [] {
      return eisheet::chineseLongDate(QDate::currentDate());
    });
  }
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << eisheet::usageText();
    return 0;
  }
#ifdef EISHEET_HAS_WINDOW
  bool quitAfterShow = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quit-after-show") == 0) quitAfterShow = true;
  return runWindow(argc, argv, quitAfterShow);
#else
  std::cerr << "eisheet: this build has no window; use --batch (see eisheet --help)\n";
  return 2;
#endif
}
