#pragma once

#include <QPushButton>

#include "batch/batch_factors.h"
#include "editor/editor.h"
#include "form_dialog.h"

namespace zelbor::ui {

// frmBatch: eight sliders set the percentage of each batting and bowling ability, an option
// chooses all teams or the current one, and "Process" runs the batch and closes the window with
// Accepted; the caller then shows the file hash. Closed any other way, nothing is processed.
class BatchWindow final : public FormDialog {
 public:
  // `currentTeam` is the team list's text, shown in the second option's caption.
  BatchWindow(editor::Editor& editor, const QString& currentTeam, QWidget* owner);

  // battingFactors and bowlingFactors: 1 for a slider never moved.
  const batch::BatchFactors& factors() const { return state_.factors(); }

 private:
  // Ability `ability` (0..7, batting first): its slider sets its factor and its label.
  void connectSlider(int ability);

  editor::Editor& editor_;
  editor::BatchWindowState state_;
  QPushButton* cmdProcess;
};

}  // namespace zelbor::ui
