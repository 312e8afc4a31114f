#pragma once
// The build-up picture as a widget: a light document like the sheet on any desktop theme,
// scaled to the widget's size.

#include <QWidget>
#include <optional>

#include "core/layers/layer_build.h"

namespace eisheet {

class BuildUpView : public QWidget {
  Q_OBJECT

 public:
  explicit BuildUpView(QWidget* parent = nullptr);

  // The build-up to show; nothing: no Calculate reached the fill factors.
  void setBuild(std::optional<LayerBuild> build);
  const std::optional<LayerBuild>& build() const { return build_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<LayerBuild> build_;
};

}  // namespace eisheet
