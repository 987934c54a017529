#pragma once
// Small file helpers for tests; they throw std::runtime_error on failure.
#include <string>
#include <vector>

namespace TestSupport {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
// The names in a directory, sorted.
std::vector<std::string> ListDirectory(const std::string& dir);

}  // namespace TestSupport
