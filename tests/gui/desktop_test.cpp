// The window as a desktop program: long texts in fields, error boxes, the mouse wheel over the
// combo boxes, its own light colours, the Chinese date, Qt's texts, its identity, accessibility.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <memory>

#include "commands/calculate.h"
#include "dialog_script.h"
#include "test_platform.h"
#include "window/form1.h"

namespace eisheet {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLineEdit* editOf(Form1& form, Field field) {
  QWidget* widget = form.control(fieldName(field));
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widget);
}

// ---------------------------------------------------------------------------------------------
// Long texts: a field keeps all of what is typed or pasted, as the batch mode does.

TEST(DesktopLongTexts, AFieldKeepsEveryCharacterAndCalculatesAsTheBatchDoes) {
  const std::string size = std::string(40000, '0') + "28";
  const std::string stack = std::string(40000, '0') + "11.5";
  const std::pair<Field, const std::string*> cases[] = {{Field::cboEI, &size}, {Field::txtH, &stack}};
  for (const auto& [field, text] : cases) {
    for (const bool paste : {false, true}) {
      SCOPED_TRACE(std::string(fieldName(field)) + (paste ? " pasted" : " set"));
      DesignSheet batchSheet;
      batchSheet.setText(field, *text);
      testing::RecordingPlatform platform;
      const std::optional<CalcError> batchError = calculate(batchSheet, platform);
      ASSERT_FALSE(batchError.has_value()) << batchError->message.substr(0, 200);
      ASSERT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});

      Form1 form;
      QLineEdit* edit = editOf(form, field);
      ASSERT_NE(edit, nullptr);
      if (paste) {
        edit->selectAll();
        QGuiApplication::clipboard()->setText(qs(*text));
        edit->paste();
      } else {
        form.setFieldText(field, qs(*text));
      }
      EXPECT_EQ(edit->text().size(), static_cast<qsizetype>(text->size()));
      {
        ::eisheet::testing::DialogScript noBox({});
        form.cmdcaculate_Click();
        EXPECT_EQ(noBox.unexpected(), 0);
      }
      ASSERT_FALSE(form.lastError().has_value()) << form.lastError()->message.substr(0, 200);
      EXPECT_EQ(form.drawnLines(), QStringList{QStringLiteral("能绕下")});
      for (const FieldInfo& info : allFields()) {
        if (info.field == Field::txtRO) continue;  // the test platform's fixed date
        EXPECT_EQ(form.sheet().text(info.field), batchSheet.text(info.field)) << info.name;
      }
    }
  }
  // every line edit of the window, those of the combo boxes included, has no length limit
  Form1 form;
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) EXPECT_EQ(edit->maxLength(), INT_MAX) << edit->objectName().toStdString();
}

}  // namespace
}  // namespace eisheet
