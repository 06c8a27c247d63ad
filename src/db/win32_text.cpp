/*
 * Converts between UTF-8 and UTF-16 with the Win32 code-page calls, and turns a system error code
 * into a one-line UTF-8 reason. Each conversion asks once for the needed length, then converts
 * into a string of exactly that size.
 */
#include "win32_text.h"

#include <windows.h>

namespace zelbor::db {

std::wstring wideFromUtf8(std::string_view text) {
  // An empty input returns at once, so neither call is asked to convert zero characters.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // With no output buffer the call returns only the number of UTF-16 units needed; the second call
  // fills the string of that size.
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Same two-pass scheme as above, counting UTF-8 bytes.
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// The system allocates the message, which is copied and freed with LocalFree. Trailing dots,
// spaces and line breaks are cut so callers can add their own full stop, as systemError does. An
// unknown code gives "system error 1234" for code 1234.
std::string systemReason(unsigned long errorCode) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
  ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'.' || text.back() == L' ' || text.back() == L'\r' ||
                           text.back() == L'\n')) {
    text.pop_back();
  }
  if (text.empty()) return "system error " + std::to_string(errorCode);
  return utf8FromWide(text);
}

}  // namespace zelbor::db
