/*
 * Decodes a spreadsheet's CSV export into an import table. The bytes are decoded as UTF-16, UTF-8
 * or Windows-1252 according to their marks and contents, the separator is guessed from the header
 * line, and CsvParser splits the text into rows of cells. readCsvTable turns the first row into
 * columns and each later non-blank row into an ImportRow numbered by its row, checking cell limits
 * as it goes. A failure comes back as a reason string in the variant instead of a table.
 */
#include "csv_table.h"

#include <array>

#include "db/byte_order.h"
#include "db/text_codec.h"

namespace zelbor::exchange {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// UTF-16 text without its byte order mark, as UTF-8; nothing for a lone surrogate or an odd
// number of bytes.
std::optional<std::string> utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  // Each UTF-16 code unit takes two bytes, so an odd byte count cannot be UTF-16.
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unit = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t codePoint = unit(i);
    // A low surrogate that no high surrogate precedes is invalid.
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return std::nullopt;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
      // A high surrogate in the last unit has no partner to pair with.
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // Combines the pair, for example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    text += db::utf8FromCodePoint(codePoint);
  }
  return text;
}

struct DecodedText {
  std::string text;
  std::string encoding;
};

std::variant<DecodedText, std::string> decoded(std::string_view bytes) {
  // The little-endian mark is tried first; the two marks differ in their first byte, so at most
  // one of them matches.
  for (const bool bigEndian : {false, true}) {
    const std::string_view mark = bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark;
    if (!bytes.starts_with(mark)) continue;
    auto text = utf8FromUtf16(bytes.substr(mark.size()), bigEndian);
    if (!text) return std::string("it starts as UTF-16 but is not valid UTF-16");
    return DecodedText{std::move(*text), "UTF-16"};
  }
  if (bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
    if (!db::isUtf8(bytes)) return std::string("it starts as UTF-8 but is not valid UTF-8");
    return DecodedText{std::string(bytes), "UTF-8"};
  }
  // Without a mark, valid UTF-8 is kept as it is and any other text is read as Windows-1252.
  if (db::isUtf8(bytes)) return DecodedText{std::string(bytes), "UTF-8"};
  return DecodedText{db::decodeWindows1252(db::bytesOf(bytes)), "Windows-1252"};
}

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The header line's separator: the one of comma, semicolon and tab it has most of outside
// quotes, a comma on a tie.
char separatorOf(std::string_view text) {
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  std::array<int, kSeparators.size()> counts{};
  bool quoted = false;
  for (const char c : text) {
    // Quotes toggle the flag, so separators and line ends inside a quoted cell are not counted; a
    // doubled quote toggles twice and changes nothing.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // Only the first line is counted.
    if (isLineEnd(c)) break;
    for (std::size_t i = 0; i < kSeparators.size(); ++i) counts[i] += c == kSeparators[i];
  }
  std::size_t most = 0;
  for (std::size_t i = 1; i < counts.size(); ++i) {
    // The comparison is strictly greater, so ties keep the earlier separator: 2 commas and 2
    // semicolons give a comma, and a line with none of them gives a comma too.
    if (counts[i] > counts[most]) most = i;
  }
  return kSeparators[most];
}

class CsvParser {
 public:
  // Lines end as the first one does. In a text whose lines end in LF or CR LF, a lone CR is part
  // of its cell, as some spreadsheets write a stored CR without quoting the cell.
  CsvParser(std::string_view text, char separator)
      : text_(text), separator_(separator), loneReturnEndsLine_([text] {
          // Only the first line end decides this: "a\rb" makes every lone CR end a line, while
          // "a\r\nb" or "a\nb" leaves lone CRs inside their cells.
          const std::size_t end = text.find_first_of("\r\n");
          return end != std::string_view::npos && text[end] == '\r' &&
                 (end + 1 == text.size() || text[end + 1] != '\n');
        }()) {}

  // The cells of the next line; false at the end of the text or on an error.
  bool nextRow(std::vector<std::string>& cells) {
    cells.clear();
    // At the end of the text this returns false with no error, which lets callers tell the end
    // from a failure by checking error().
    if (at_ >= text_.size()) return false;
    ++row_;
    while (true) {
      std::string cell;
      if (!readCell(cell)) return false;
      cells.push_back(std::move(cell));
      // The row's own cell count is checked after every cell, so an overlong row stops early
      // instead of growing.
      if (auto tooMany = cellLimitReason(row_, cells.size(), 0)) return fail(std::move(*tooMany));
      // A text that ends without a line end still completes its last row.
      if (at_ >= text_.size()) return true;
      const char c = text_[at_++];
      if (c == separator_) continue;
      // CR LF is consumed as a single line end, while a lone CR or LF was consumed as c above.
      if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      return true;
    }
  }

  int row() const { return row_; }
  const std::string& error() const { return error_; }

 private:
  bool readCell(std::string& cell) {
    // An unquoted cell runs to the next separator or line end, and any quotes inside it are kept
    // as text.
    if (at_ >= text_.size() || text_[at_] != '"') {
      const std::size_t start = at_;
      while (at_ < text_.size() && text_[at_] != separator_ && !endsLine(at_)) ++at_;
      cell.assign(text_.substr(start, at_ - start));
      return true;
    }
    const int firstRow = row_;
    // Line ends inside quotes are copied into the cell, so one row can cover several lines of the
    // file.
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] != '"') {
        cell += text_[at_];
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        cell += '"';
        ++at_;
      } else {
        ++at_;
        // Only a separator, a line end or the end of the text may follow the closing quote, so
        // "ab"c fails here.
        if (at_ < text_.size() && text_[at_] != separator_ && !endsLine(at_)) {
          return fail("row " + std::to_string(row_) + ": text follows the closing quote of a cell");
        }
        return true;
      }
    }
    // The end of the text was reached while still inside quotes.
    return fail("row " + std::to_string(firstRow) + ": a quoted cell is never closed");
  }

  bool endsLine(std::size_t at) const {
    if (text_[at] == '\n') return true;
    // A CR ends a line when the file ends its lines with CR alone, or when an LF follows it.
    return text_[at] == '\r' &&
           (loneReturnEndsLine_ || (at + 1 < text_.size() && text_[at + 1] == '\n'));
  }

  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::string_view text_;
  char separator_;
  bool loneReturnEndsLine_;
  std::size_t at_ = 0;
  int row_ = 0;
  std::string error_;
};

}  // namespace

std::variant<CsvTable, std::string> readCsvTable(std::string_view bytes) {
  auto decoding = decoded(bytes);
  if (const auto* reason = std::get_if<std::string>(&decoding)) return *reason;
  DecodedText& input = std::get<DecodedText>(decoding);
  const std::string_view text = input.text;
  // The separator is guessed from the decoded text before parsing, because the parser needs it.
  CsvTable result{{}, std::move(input.encoding), separatorOf(text)};
  CsvParser parser(text, result.separator);
  ImportTable& table = result.table;
  table.fromSheet = true;
  table.writtenAsShown = true;
  table.semicolonSeparated = result.separator == ';';
  std::vector<std::string> cells;
  // An empty text has no header row, and a parse error in the header is reported instead of the
  // generic reason.
  if (!parser.nextRow(cells)) {
    if (!parser.error().empty()) return parser.error();
    return std::string("there is no header line");
  }
  // Every header cell becomes a column, empty and duplicate names included.
  for (std::string& name : cells) table.columns.push_back({std::move(name), 1});
  std::size_t allCells = cells.size();
  while (parser.nextRow(cells)) {
    // allCells adds up the header and every row read, blank ones included, so the limit also
    // applies to the whole table and not only to one row.
    allCells += cells.size();
    if (auto tooMany = cellLimitReason(parser.row(), cells.size(), allCells)) return *tooMany;
    // An empty line parses as one empty cell and is skipped, though it still uses up a row number.
    if (cells.size() == 1 && cells[0].empty()) continue;  // a blank line
    ImportRow row{parser.row(), {}, {}, {}};
    row.cells.reserve(cells.size());
    for (std::string& cell : cells) {
      // Empty cells are stored as nullopt rather than as empty strings.
      row.cells.push_back(cell.empty() ? std::nullopt : std::optional(std::move(cell)));
    }
    table.rows.push_back(std::move(row));
  }
  // nextRow returns false both at the end and on an error, so a set error means the table stopped
  // early.
  if (!parser.error().empty()) return parser.error();
  return result;
}

}  // namespace zelbor::exchange
