// Help "About".
#include "editor.h"
#include "messages.h"
#include "version.h"

namespace zelbor::editor {

void Editor::mnuAbout_Click() {
  // Shows the program's version and the folder it runs from in an information message.
  prompts_.tell(messages::about(kVersion, environment_.programFolder.utf8()),
                MessageIcon::Information);
}

}  // namespace zelbor::editor
