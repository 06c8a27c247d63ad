// The user of the Win32 windows, under Wine in Xvfb: the program runs on a thread of its own with
// its own message loop, as it does alone, and the user posts it window messages from outside.
// Controls are found by class, caption or control id; the designed windows give their controls
// the ids of their rows in the form tables, from 100 on.
#include <windows.h>
// The common controls need the Windows types first.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>

#include "db/backup_folder.h"
#include "db/file_system.h"
#include "db/filesystem_path.h"
#include "db/win32_text.h"
#include "win32/menu_item_ids.h"
#include "driver.h"
#include "editor/messages.h"
#include "forms/batch_form.h"
#include "forms/exchange_windows.h"
#include "forms/file_verify_form.h"
#include "forms/find_form.h"
#include "forms/lineup_form.h"
#include "forms/main_window_form.h"
#include "sample/sample_database.h"
#include "support/temp_file.h"
#include "win32/designed_window.h"
#include "win32/editor_session.h"

namespace zelbor::behaviour {
namespace {

constexpr int kFirstDesignedId = 100;
constexpr UINT kRunWork = WM_APP;
constexpr UINT kMarker = WM_APP + 1;
// A key already down when this press was made: bit 30.
constexpr LPARAM kRepeat = 1 | (1L << 30);
constexpr LPARAM kRelease = 1 | (3L << 30);

WPARAM virtualKey(Key key) {
  switch (key) {
    case Key::Enter:
      return VK_RETURN;
    case Key::Escape:
      return VK_ESCAPE;
    case Key::Up:
      return VK_UP;
    case Key::Down:
      return VK_DOWN;
    case Key::PageDown:
      return VK_NEXT;
  }
  return 0;
}

std::string windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return db::utf8FromWide(text);
}

std::string className(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return db::utf8FromWide(name);
}

bool hasClass(HWND window, std::string_view name) {
  return window != nullptr && lstrcmpiW(db::wideFromUtf8(className(window)).c_str(),
                                        db::wideFromUtf8(name).c_str()) == 0;
}

// The first descendant of `parent` that `matches`.
HWND findDescendant(HWND parent, const std::function<bool(HWND)>& matches) {
  struct Search {
    const std::function<bool(HWND)>* matches;
    HWND found = nullptr;
  } search{&matches};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (!(*s.matches)(child)) return TRUE;
        s.found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The designed secondary window titled `title` (the lineups' title goes on with the team's name).
std::optional<forms::FormSpec> designedWindow(const std::string& title) {
  for (forms::FormSpec form : {forms::batchForm(), forms::fileVerifyForm(), forms::lineupForm()}) {
    if (title.starts_with(form.caption)) return form;
  }
  return std::nullopt;
}

// The id of the row named `name` in `form`, 0 when it has none.
int designedId(const forms::FormSpec& form, std::string_view name) {
  for (std::size_t row = 0; row < form.controls.size(); ++row) {
    if (form.controls[row].name == name) return kFirstDesignedId + static_cast<int>(row);
  }
  return 0;
}

std::string listEntry(HWND list, bool comboBox, int index) {
  if (index < 0) return {};
  const UINT lengthMessage = comboBox ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
  const auto length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, comboBox ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return db::utf8FromWide(text);
}

bool isDefaultButton(HWND button) {
  return hasClass(button, "Button") &&
         (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

LRESULT CALLBACK workProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunWork) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  if (message == kMarker) {
    reinterpret_cast<std::atomic<bool>*>(lParam)->store(true);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class Win32Driver final : public Driver {
 public:
  Win32Driver() : databasePath_(dir_.file("TeamAndPlayerInfo.bag")) {
    testing::writeFileBytes(databasePath_, sample::makeSampleDatabase());
    std::promise<void> ready;
    program_ = std::thread([this, &ready] { runProgram(ready); });
    ready.get_future().wait();
  }

  ~Win32Driver() override {
    onProgram([this] {
      if (IsWindow(main_)) DestroyWindow(main_);
      PostQuitMessage(0);
    });
    program_.join();
  }

  void run(const std::function<void()>& user) override {
    user();
    // What a failed scenario left open is closed, innermost first.
    for (int tries = 0; tries < 20; ++tries) {
      HWND open = onProgram([this] { return top(); });
      if (open == main_) break;
      onProgram([open] {
        if (hasClass(open, "#32770")) {
          EndDialog(open, IDCANCEL);
        } else {
          SendMessageW(open, WM_CLOSE, 0, 0);
        }
      });
      settle();
    }
  }

  std::string databasePath() const override { return databasePath_; }

  void clear(std::string_view box) override {
    HWND edit = focusOn(box);
    onProgram([edit] { SendMessageW(edit, EM_SETSEL, 0, -1); });
    PostMessageW(edit, WM_CHAR, VK_BACK, 1);
    settle();
  }

  void type(std::string_view box, std::string_view text) override {
    HWND edit = focusOn(box);
    onProgram([edit] { SendMessageW(edit, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF); });
    for (const wchar_t unit : db::wideFromUtf8(text)) PostMessageW(edit, WM_CHAR, unit, 1);
    settle();
  }

  void paste(std::string_view box, std::string_view text) override {
    HWND edit = focusOn(box);
    onProgram([edit, wide = db::wideFromUtf8(text)] {
      const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
      HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
      std::memcpy(GlobalLock(data), wide.c_str(), bytes);
      GlobalUnlock(data);
      OpenClipboard(edit);
      EmptyClipboard();
      SetClipboardData(CF_UNICODETEXT, data);
      CloseClipboard();
      SendMessageW(edit, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
      // Ctrl+V as the edit control receives it, before a window of another test takes the
      // clipboard.
      SendMessageW(edit, WM_CHAR, 0x16, 1);
    });
    settle();
  }

  void press(std::string_view control, Key key) override {
    HWND target = control.empty() ? onProgram([] { return GetFocus(); }) : focusOn(control);
    PostMessageW(target, WM_KEYDOWN, virtualKey(key), 1);
    PostMessageW(target, WM_KEYUP, virtualKey(key), kRelease);
    settle();
  }

  void hold(Key key) override {
    HWND target = onProgram([] { return GetFocus(); });
    PostMessageW(target, WM_KEYDOWN, virtualKey(key), kRepeat);
    settle();
  }

  void pick(std::string_view list, int index) override {
    HWND control = focusOn(list);
    if (onProgram([control] { return hasClass(control, "ComboBox"); })) {
      // Dropped down with F4, the entry reached with the arrow keys and taken with Enter: picked
      // again when it is the selected one.
      const int from = onProgram(
          [control] { return static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)); });
      PostMessageW(control, WM_KEYDOWN, VK_F4, 1);
      for (int step = from; step != index; step += index > from ? 1 : -1) {
        PostMessageW(control, WM_KEYDOWN, index > from ? VK_DOWN : VK_UP, 1);
      }
      PostMessageW(control, WM_KEYDOWN, VK_RETURN, 1);
    } else {
      RECT item{};
      onProgram([&] {
        SendMessageW(control, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
      });
      const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
      PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
      PostMessageW(control, WM_LBUTTONUP, 0, point);
    }
    settle();
  }

  void choose(std::string_view item) override {
    const UINT id = onProgram([this, item] { return testing::menuItemId(main_, item); });
    if (id == 0) {
      ADD_FAILURE() << "no menu item " << item;
      return;
    }
    PostMessageW(main_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    settle();
  }

  void click(std::string_view caption) override {
    HWND button = onProgram([this, wanted = std::string(caption)] {
      return findDescendant(top(), [&](HWND child) {
        return hasClass(child, "Button") && IsWindowVisible(child) &&
               withoutMnemonic(windowText(child)) == wanted;
      });
    });
    if (button == nullptr) {
      ADD_FAILURE() << "no button \"" << caption << "\" in the window on top";
      return;
    }
    PostMessageW(button, BM_CLICK, 0, 0);
    settle();
  }

  std::string openWindow() override {
    return onProgram([this] {
      HWND open = top();
      if (open == main_) return std::string();
      const std::string title = windowText(open);
      if (title == editor::messages::kApplicationTitle && hasClass(open, "#32770")) {
        return std::string("question");
      }
      if (title == forms::findForm().caption) return std::string("frmFindPlayer");
      if (const auto form = designedWindow(title)) return form->name;
      if (title == forms::exchange_windows::kRestoreTitle) {
        return std::string(windowText(GetDlgItem(open, IDOK)) ==
                                   forms::exchange_windows::kApplyButton
                               ? "frmRestoreChanges"
                               : "frmBackups");
      }
      return title;
    });
  }

  Question question() override {
    return onProgram([this] {
      Question shown;
      HWND box = top();
      shown.text = windowText(GetDlgItem(box, 0xFFFF));
      for (const int id : {IDYES, IDNO, IDCANCEL, IDOK}) {
        HWND button = GetDlgItem(box, id);
        if (button == nullptr || !IsWindowVisible(button)) continue;
        shown.buttons.push_back(withoutMnemonic(windowText(button)));
        if (isDefaultButton(button)) shown.defaultButton = shown.buttons.back();
      }
      return shown;
    });
  }

  std::string title() override {
    return onProgram([this] { return windowText(main_); });
  }

  std::string text(std::string_view control) override {
    HWND shown = find(control);
    return onProgram([shown] {
      if (hasClass(shown, "ComboBox")) {
        return listEntry(shown, true, static_cast<int>(SendMessageW(shown, CB_GETCURSEL, 0, 0)));
      }
      if (hasClass(shown, "ListBox")) {
        return listEntry(shown, false, static_cast<int>(SendMessageW(shown, LB_GETCURSEL, 0, 0)));
      }
      return windowText(shown);
    });
  }

  int selected(std::string_view list) override {
    HWND shown = find(list);
    return onProgram([shown] {
      return static_cast<int>(
          SendMessageW(shown, hasClass(shown, "ComboBox") ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
    });
  }

  bool enabled(std::string_view control) override {
    HWND shown = find(control);
    return onProgram([shown] { return IsWindowEnabled(shown) != FALSE; });
  }

  bool isDefault(std::string_view button) override {
    HWND shown = find(button);
    return onProgram([shown] { return isDefaultButton(shown); });
  }

  std::string caption(std::string_view button) override {
    HWND shown = find(button);
    return onProgram([shown] { return withoutMnemonic(windowText(shown)); });
  }

 private:
  // The program's thread: the session started on the copy, its window shown with the team list
  // focused, and the program's own message loop until the window is gone.
  void runProgram(std::promise<void>& ready) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSW workClass{};
    workClass.lpfnWndProc = workProcedure;
    workClass.hInstance = GetModuleHandleW(nullptr);
    workClass.lpszClassName = L"BehaviourDriverWork";
    RegisterClassW(&workClass);
    work_ = CreateWindowW(workClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                          workClass.hInstance, nullptr);
    {
      win32::EditorSession session(db::systemFileSystem(),
                                   {db::pathOf(std::filesystem::current_path()),
                                    {},
                                    ".",
                                    db::backupFolderFromEnvironment,
                                    {}});
      EXPECT_EQ(session.start(db::Path::fromUtf8(databasePath_)), editor::StartupOutcome::Ready);
      main_ = session.window().window();
      ShowWindow(main_, SW_SHOW);
      SetForegroundWindow(main_);
      SetFocus(findDescendant(main_, [](HWND child) {
        return GetDlgCtrlID(child) == designedId(forms::mainWindowForm(), "cboTeams");
      }));
      ready.set_value();
      win32::runMessageLoop(main_, session.window().accelerators());
    }
    DestroyWindow(work_);
    CoUninitialize();
  }

  // Runs `work` in the program's thread, in whichever message loop it is in, and waits for it.
  template <class Work>
  auto onProgram(Work work) -> decltype(work()) {
    if constexpr (std::is_void_v<decltype(work())>) {
      const std::function<void()> call = work;
      SendMessageW(work_, kRunWork, 0, reinterpret_cast<LPARAM>(&call));
    } else {
      decltype(work()) result{};
      const std::function<void()> call = [&] { result = work(); };
      SendMessageW(work_, kRunWork, 0, reinterpret_cast<LPARAM>(&call));
      return result;
    }
  }

  // Waits until the program has handled every message posted so far: a marker posted behind them
  // comes through once the loop that runs (the main one, or one the messages opened) reaches it.
  void settle() {
    std::atomic<bool> reached = false;
    PostMessageW(work_, kMarker, 0, reinterpret_cast<LPARAM>(&reached));
    // Up to ten seconds: the Windows suites share two cores under Wine, and a save with its backup
    // or a restore's comparison can take seconds there.
    for (int tries = 0; tries < 2000 && !reached; ++tries) Sleep(5);
    if (!reached) ADD_FAILURE() << "the program did not settle";
    // A dialog the messages opened is shown once its loop finds nothing more to do.
    for (int tries = 0; tries < 1000; ++tries) {
      if (onProgram([this] { return IsWindowEnabled(main_) != FALSE || top() != main_; })) break;
      Sleep(5);
    }
    // It finishes setting itself up after it is shown.
    Sleep(20);
  }

  // The window on top: the main window while it is enabled, else the one enabled window of the
  // program's thread that holds the user's input (not a tooltip).
  HWND top() const {
    if (IsWindowEnabled(main_)) return main_;
    struct Search {
      HWND main;
      HWND work;
      HWND found = nullptr;
    } search{main_, work_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
          auto& s = *reinterpret_cast<Search*>(data);
          if (window == s.main || window == s.work || !IsWindowVisible(window) ||
              !IsWindowEnabled(window) || hasClass(window, "tooltips_class32")) {
            return TRUE;
          }
          s.found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr ? search.found : main_;
  }

  // The control named `name` in the window on top.
  HWND find(std::string_view name) {
    HWND found = onProgram([this, name = std::string(name)] {
      HWND open = top();
      const auto byId = [open](int id) {
        return id == 0
                   ? nullptr
                   : findDescendant(open, [id](HWND child) { return GetDlgCtrlID(child) == id; });
      };
      if (open == main_) return byId(designedId(forms::mainWindowForm(), name));
      if (const auto form = designedWindow(windowText(open))) return byId(designedId(*form, name));
      if (name == "cmdOK") return GetDlgItem(open, IDOK);
      if (name == "cmdCancel") return GetDlgItem(open, IDCANCEL);
      const char* kind = name == "txtFind" ? "Edit" : name == "lstMatches" ? "ListBox" : "";
      return findDescendant(open, [kind](HWND child) { return hasClass(child, kind); });
    });
    if (found == nullptr) ADD_FAILURE() << "no control " << name << " in the window on top";
    return found;
  }

  // The user clicks into the control first.
  HWND focusOn(std::string_view name) {
    HWND control = find(name);
    onProgram([control] { SetFocus(control); });
    return control;
  }

  testing::TempDir dir_;
  std::string databasePath_;
  std::thread program_;
  HWND main_ = nullptr;
  HWND work_ = nullptr;
};

}  // namespace

std::unique_ptr<Driver> makeDriver() {
  return std::make_unique<Win32Driver>();
}

}  // namespace zelbor::behaviour
