#pragma once

#include <cstdlib>
#include <string>

#include "path.h"

namespace zelbor::db {

// The path the environment variable `name` (ASCII) holds, read in the system's own form (wide on
// Windows, where the narrow form passes through the ANSI code page); empty when it is unset.
inline Path environmentPath(const std::string& name) {
#ifdef _WIN32
  const wchar_t* const value = ::_wgetenv(std::wstring(name.begin(), name.end()).c_str());
#else
  const char* const value = std::getenv(name.c_str());
#endif
  return value != nullptr ? Path::fromSystem(value) : Path();
}

}  // namespace zelbor::db
