#include "find_player_dialog.h"

#include <commctrl.h>

#include <map>

#include "db/win32_text.h"
#include "forms/find_form.h"
#include "forms/find_window_state.h"
#include "modal_dialog.h"

namespace zelbor::win32 {
namespace {

using Matcher = forms::FindWindowState::Matcher;

// The id each row of the form takes: the buttons are the dialog's own OK and Cancel, so that
// Enter and Escape press them.
int idOf(std::string_view designName) {
  if (designName == "txtFind") return kFindBoxId;
  if (designName == "lstMatches") return kMatchListId;
  return designName == "cmdOK" ? IDOK : IDCANCEL;
}

class FindWindow final : public ModalDialog {
 public:
  explicit FindWindow(const Matcher& matches) : FindWindow(forms::findForm(), matches) {}

  const forms::FindWindowState& state() const { return state_; }
  const std::string& title() const { return form_.caption; }

 private:
  FindWindow(forms::FormSpec form, const Matcher& matches)
      : ModalDialog(form.clientWidth, form.clientHeight), form_(std::move(form)), state_(matches) {}

  void created() override {
    for (const forms::ControlSpec& row : form_.controls) {
      const int id = idOf(row.name);
      HWND control = nullptr;
      if (row.kind == forms::ControlKind::PushButton) {
        control = addButton(row.caption, id, id == IDOK);
      } else if (row.kind == forms::ControlKind::TextBox) {
        control =
            addControl(WC_EDITW, row.caption, WS_TABSTOP | ES_AUTOHSCROLL, id, WS_EX_CLIENTEDGE);
      } else {
        control = addControl(WC_LISTBOXW, row.caption,
                             WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, id,
                             WS_EX_CLIENTEDGE);
      }
      controls_[id] = control;
    }
    SetWindowSubclass(controls_[kFindBoxId], moveHighlight, 0, reinterpret_cast<DWORD_PTR>(this));
    setDefaultButton(IDOK);
    showList();
  }

  void place() override {
    for (const forms::ControlSpec& row : form_.controls) {
      MoveWindow(controls_[idOf(row.name)], pixels(row.rect.left), pixels(row.rect.top),
                 pixels(row.rect.width), pixels(row.rect.height), TRUE);
    }
  }

  void showList() {
    HWND list = controls_[kMatchListId];
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& entry : state_.entries()) {
      SendMessageW(list, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(db::wideFromUtf8(entry).c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    showHighlight();
  }

  void showHighlight() {
    SendMessageW(controls_[kMatchListId], LB_SETCURSEL, static_cast<WPARAM>(state_.highlighted()),
                 0);
    EnableWindow(controls_[IDOK], state_.goEnabled() ? TRUE : FALSE);
  }

  std::string typedText() const {
    HWND box = controls_.at(kFindBoxId);
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), length + 1)));
    return db::utf8FromWide(text);
  }

  bool command(int id, int code) override {
    if (id == kFindBoxId && code == EN_CHANGE) {
      state_.typed(typedText());
      showList();
      return true;
    }
    if (id == kMatchListId && code == LBN_SELCHANGE) {
      state_.highlight(static_cast<int>(SendMessageW(controls_[kMatchListId], LB_GETCURSEL, 0, 0)));
      showHighlight();
      return true;
    }
    if (id == kMatchListId && code == LBN_DBLCLK) {
      SendMessageW(dialog(), WM_COMMAND, IDOK, 0);
      return true;
    }
    // Enter, or a double click, with no match listed does nothing.
    return id == IDOK && !state_.picked();
  }

  // Up and Down typed in the box move the list's highlight.
  static LRESULT CALLBACK moveHighlight(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR self) {
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
      auto* window = reinterpret_cast<FindWindow*>(self);
      window->state_.moveHighlight(wParam == VK_DOWN ? 1 : -1);
      window->showHighlight();
      return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(box, moveHighlight, 0);
    return DefSubclassProc(box, message, wParam, lParam);
  }

  forms::FormSpec form_;
  forms::FindWindowState state_;
  std::map<int, HWND> controls_;
};

}  // namespace

std::optional<editor::PlayerMatch> FindPlayerDialog::choosePlayer(const Matcher& matches) {
  FindWindow window(matches);
  if (window.run(owner_, window.title()) != IDOK) return std::nullopt;
  return window.state().picked();
}

}  // namespace zelbor::win32
