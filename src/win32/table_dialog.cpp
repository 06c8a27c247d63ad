/*
 * Shows a forms::TableWindow as a modal dialog: a wrapped caption over a single-selection report
 * list, with apply (IDOK) and close (IDCANCEL) buttons. created builds and fills the controls
 * once. On each layout, place sizes the caption to its text, fits the table above the buttons and
 * then widens the columns. OK, Enter or a double click record the selected row, which showTable
 * returns.
 */
#include "table_dialog.h"

#include <commctrl.h>

#include <algorithm>

#include "db/win32_text.h"
#include "forms/exchange_windows.h"
#include "modal_dialog.h"

namespace zelbor::win32 {
namespace {

// Holds a reference to the content, so the TableWindow must outlive the dialog; showTable keeps
// both on its stack for the whole run.
class TableDialog final : public ModalDialog {
 public:
  explicit TableDialog(const forms::TableWindow& content)
      : ModalDialog(forms::exchange_windows::kTableWindowWidth,
                    forms::exchange_windows::kTableWindowHeight),
        content_(content) {}

  int chosenRow() const { return chosenRow_; }

 private:
  void created() override {
    // SS_EDITCONTROL wraps the static the way place measures it with DT_EDITCONTROL, so the
    // measured height fits the drawn lines.
    caption_ = addControl(WC_STATICW, content_.caption, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL,
                          kTableCaptionId);
    table_ =
        addControl(WC_LISTVIEWW, "", WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                   kTableId, WS_EX_CLIENTEDGE);
    SendMessageW(table_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    fillTable();
    ok_ = addButton(content_.applyCaption, IDOK, content_.applyIsDefault());
    addButton(content_.closeCaption(), IDCANCEL, !content_.applyIsDefault());
    EnableWindow(ok_, content_.applyEnabled() ? TRUE : FALSE);
    setDefaultButton(content_.applyIsDefault() ? IDOK : IDCANCEL);
  }

  void fillTable() {
    for (std::size_t i = 0; i < content_.columns.size(); ++i) {
      std::wstring header = db::wideFromUtf8(content_.columns[i]);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_SUBITEM;
      // The column and item structs point into the local wide strings, which live until each
      // SendMessageW returns.
      column.pszText = header.data();
      column.iSubItem = static_cast<int>(i);
      SendMessageW(table_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    for (std::size_t row = 0; row < content_.rows.size(); ++row) {
      const std::vector<std::string>& cells = content_.rows[row];
      // The first cell inserts the row, and later cells fill its subitems; cells beyond the header
      // count are dropped.
      for (std::size_t i = 0; i < cells.size() && i < content_.columns.size(); ++i) {
        std::wstring text = db::wideFromUtf8(cells[i]);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.iSubItem = static_cast<int>(i);
        item.pszText = text.data();
        SendMessageW(table_, i == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row,
                     reinterpret_cast<LPARAM>(&item));
      }
    }
    // A first highlighted row starts selected and focused, so OK applies it without a click.
    if (const int first = content_.firstHighlighted(); first >= 0) {
      LVITEMW state{};
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(table_, LVM_SETITEMSTATE, first, reinterpret_cast<LPARAM>(&state));
    }
  }

  void place() override {
    const SIZE client = clientSize();
    const int space = margin();
    const int width = client.cx - 2 * space;
    // The caption is as tall as its wrapped lines, at most half the window.
    RECT text{0, 0, width, 0};
    HDC context = GetDC(caption_);
    HGDIOBJ previous = SelectObject(context, font());
    const std::wstring caption = db::wideFromUtf8(content_.caption);
    DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(context, previous);
    ReleaseDC(caption_, context);
    const int captionHeight = std::min<int>(text.bottom, client.cy / 2);
    MoveWindow(caption_, space, space, width, captionHeight, TRUE);
    // placeButtons gives the button row's top. With a margin of 10 and a 40-pixel caption the
    // table starts at 60, and buttons at 300 leave it 230 high.
    const int buttonTop = placeButtons();
    const int tableTop = 2 * space + captionHeight;
    MoveWindow(table_, space, tableTop, width, buttonTop - space - tableTop, TRUE);
    sizeColumns();
  }

  // Each column as wide as its header and its widest cell, measured in the design font: the list
  // view's own sizing leaves the header out under Wine and cuts it ("Te...").
  void sizeColumns() {
    HDC context = GetDC(table_);
    HGDIOBJ previous = SelectObject(context, font());
    const auto textWidth = [&](std::string_view text) {
      const std::wstring wide = db::wideFromUtf8(text);
      SIZE size{};
      GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
      return static_cast<int>(size.cx);
    };
    // Room for the margins the header and the cells draw their texts with.
    const int padding = pixels(kColumnPaddingTwips);
    for (std::size_t i = 0; i < content_.columns.size(); ++i) {
      int width = textWidth(content_.columns[i]);
      for (const std::vector<std::string>& cells : content_.rows) {
        if (i < cells.size()) width = std::max(width, textWidth(cells[i]));
      }
      // Example: a 30-pixel header over cells of 24 and 52 pixels gives 52 plus the padding.
      SendMessageW(table_, LVM_SETCOLUMNWIDTH, i, MAKELPARAM(width + padding, 0));
    }
    SelectObject(context, previous);
    ReleaseDC(table_, context);
  }

  static constexpr int kColumnPaddingTwips = 300;

  // Any other id, and an OK that records a row, are left to ModalDialog by returning false.
  bool command(int id, int) override {
    if (id != IDOK) return false;
    // Enter or a stray OK while there is nothing to apply does nothing.
    if (!content_.applyEnabled()) return true;
    // No selection gives -1, which showTable passes on as the answer.
    chosenRow_ = static_cast<int>(SendMessageW(table_, LVM_GETNEXTITEM, -1, LVNI_SELECTED));
    return false;
  }

  // A double click on a row (iItem is negative on empty space) is sent as IDOK, so it meets the
  // same applyEnabled check as the button.
  void notify(const NMHDR& header) override {
    if (header.hwndFrom != table_ || header.code != NM_DBLCLK || !content_.doubleClickApplies())
      return;
    if (reinterpret_cast<const NMITEMACTIVATE&>(header).iItem < 0) return;
    SendMessageW(dialog(), WM_COMMAND, IDOK, 0);
  }

  const forms::TableWindow& content_;
  HWND caption_ = nullptr;
  HWND table_ = nullptr;
  HWND ok_ = nullptr;
  int chosenRow_ = -1;
};

}  // namespace

// Any close but IDOK answers nullopt.
forms::TableWindow::Answer showTable(HWND owner, const forms::TableWindow& content) {
  TableDialog window(content);
  if (window.run(owner, content.title) != IDOK) return std::nullopt;
  return window.chosenRow();
}

forms::ShowTable tablesOver(HWND owner) {
  return [owner](const forms::TableWindow& window) { return showTable(owner, window); };
}

}  // namespace zelbor::win32
