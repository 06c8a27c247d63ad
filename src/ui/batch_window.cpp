/*
 * Builds frmBatch from its form spec and wires its controls to a BatchWindowState, which holds the
 * factors and decides whether Process may run. Each ability slider reports drags and settled
 * values to the state, and the text the state returns becomes that slider's percentage label. Each
 * scope option, once checked, passes its scope to the state and refreshes Process. Process hands
 * the state to the editor's cmdProcess_Click and then accepts the dialog.
 */
#include "batch_window.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "forms/batch_form.h"

namespace zelbor::ui {

BatchWindow::BatchWindow(editor::Editor& editor, const QString& currentTeam, QWidget* owner)
    : FormDialog(forms::batchForm(), owner),
      editor_(editor),
      cmdProcess(control<QPushButton>("cmdProcess")) {
  control<QRadioButton>("optCurrent")
      ->setText(QString::fromStdString(forms::currentTeamCaption(currentTeam.toStdString())));
  for (int ability = 0; ability < static_cast<int>(batch::kScaledAbilities.size()); ++ability) {
    connectSlider(ability);
  }
  // Process starts in whatever state the untouched BatchWindowState allows, before any option is
  // toggled.
  cmdProcess->setEnabled(state_.processEnabled());
  for (const auto& [option, scope] : forms::kScopeOptions) {
    connect(control<QRadioButton>(std::string(option)), &QRadioButton::toggled, this,
            [this, scope](bool checked) {
              // toggled also fires for the option being unchecked; only the newly checked one sets
              // the scope.
              if (!checked) return;
              state_.chooseScope(scope);
              cmdProcess->setEnabled(state_.processEnabled());
            });
  }
  connect(cmdProcess, &QPushButton::clicked, this, [this] {
    editor_.cmdProcess_Click(state_);
    // accept follows the editor call regardless of its outcome, so the caller sees Accepted
    // whenever processing ran.
    accept();
  });
}

void BatchWindow::connectSlider(int ability) {
  auto* slider = control<QSlider>(forms::sliderName(ability));
  auto* label = control<QLabel>(forms::percentLabelName(ability));
  slider->setRange(batch::kSliderMinimum, batch::kSliderMaximum);
  // The top is 100 %: the smallest value sits at the top and Up moves towards it.
  slider->setInvertedAppearance(true);
  slider->setInvertedControls(true);
  slider->setPageStep(editor::kSliderPageStep);
  slider->setTickPosition(QSlider::TicksBothSides);
  slider->setTickInterval(editor::kSliderTickSpacing);
  // valueChanged only where the slider settles; sliderMoved while it is dragged.
  slider->setTracking(false);
  // The label follows the drag live, while the state records the value as not yet settled.
  connect(slider, &QSlider::sliderMoved, label, [this, label, ability](int value) {
    label->setText(
        QString::fromStdString(state_.moveSlider(ability, value, editor::SliderMove::Dragging)));
  });
  // With tracking off, this fires on release and for keyboard or page steps.
  connect(slider, &QSlider::valueChanged, label, [this, label, ability](int value) {
    label->setText(
        QString::fromStdString(state_.moveSlider(ability, value, editor::SliderMove::Settled)));
  });
}

}  // namespace zelbor::ui
