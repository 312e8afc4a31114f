// The sheet's captions in either language: the captions of one row or one frame are set in one
// type (no caption smaller than its neighbours), and an option's caption keeps clear of the next
// option's button, as far as the Chinese sheet keeps its own.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "locale/sheet_language.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_layout.h"

namespace eisheet {
namespace {

class CaptionType : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    form.reset();
    removeSheetLanguage();
  }
  QRadioButton* option(std::string_view name) { return qobject_cast<QRadioButton*>(form->control(std::string(name).c_str())); }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

TEST_P(CaptionType, TheCaptionsOfOneRowOrFrameAreSetInOneType) {
  // the labels of the core's row, and each frame's options
  const std::vector<std::vector<const char*>> neighbours = {
      {"lblEI", "lblB", "lblPm"}, {"lblF1", "lblI7"}, {"lblEI", "lblF1"},
      {"opt14", "opt15", "opt16"}, {"opt17", "opt18", "opt19"}, {"opt7", "opt8", "opt9"}, {"opt12", "opt13"},
      {"opt14", "opt17", "opt7", "opt12"}};
  for (const auto& group : neighbours) {
    const QWidget* first = form->control(group.front());
    ASSERT_NE(first, nullptr) << group.front();
    for (const char* name : group) {
      const QWidget* widget = form->control(name);
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_EQ(QFontInfo(widget->font()).pointSizeF(), QFontInfo(first->font()).pointSizeF())
          << name << " beside " << group.front();
      // as tall as its neighbours where it is set in narrow letters
      EXPECT_NEAR(QFontMetricsF(widget->font()).capHeight(), QFontMetricsF(first->font()).capHeight(), 0.5)
          << name << " beside " << group.front();
    }
  }
}

// The room the Chinese sheet keeps between a caption and the next option's button (套装, 工字).
constexpr int kLeastGap = 4;

TEST_P(CaptionType, AnOptionsCaptionKeepsClearOfTheNextOptionsButton) {
  for (const layout::Control& c : layout::controls()) {
    if (c.kind != layout::Kind::Option) continue;
    QRadioButton* radio = option(c.name);
    ASSERT_NE(radio, nullptr);
    // the next option to the right in the same frame
    QRadioButton* next = nullptr;
    for (const layout::Control& other : layout::controls())
      if (other.kind == layout::Kind::Option && other.frame == c.frame && other.left > c.left &&
          (!next || other.left < layout::findControl(next->objectName().toStdString())->left))
        next = option(other.name);
    if (!next) continue;
    QStyleOptionButton style;
    style.initFrom(radio);
    style.text = radio->text();
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, radio);
    const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, radio);
    const int textEnd = radio->x() + contents.left() + QFontMetrics(radio->font()).horizontalAdvance(radio->text());
    QStyleOptionButton nextStyle;
    nextStyle.initFrom(next);
    const int nextIndicator = next->x() + next->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &nextStyle, next).left();
    const int ownGap = contents.left() - indicator.right() - 1;
    EXPECT_GE(nextIndicator - textEnd, kLeastGap)
        << c.name.data() << " \"" << radio->text().toStdString() << "\" ends " << nextIndicator - textEnd
        << " px before the button of " << next->objectName().toStdString() << ", " << ownGap << " px after its own";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionType, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

}  // namespace
}  // namespace eisheet
