#include "file_types.h"

namespace zelbor::editor {

FileTypes withAllFiles(FileTypes types) {
  types.push_back({"All files", {std::string(kAllFilesPattern)}});
  return types;
}

std::string joinedPatterns(const FileType& type, std::string_view separator) {
  std::string joined;
  for (const std::string& pattern : type.patterns) {
    if (!joined.empty()) joined += separator;
    joined += pattern;
  }
  return joined;
}

std::string defaultExtension(const FileType& type) {
  if (type.patterns.empty()) return {};
  const std::string_view pattern = type.patterns.front();
  if (!pattern.starts_with("*.")) return {};
  const std::string_view extension = pattern.substr(2);
  if (extension.empty() || extension.find_first_of("*?.;") != std::string_view::npos) return {};
  return std::string(extension);
}

std::string shownType(const FileType& type, std::string_view separator) {
  return type.description + " (" + joinedPatterns(type, separator) + ")";
}

}  // namespace zelbor::editor
