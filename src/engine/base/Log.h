// The developer's log, and "{0}" formats for texts that are only known at run time.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

namespace Log {

enum class Level { Info, Warning, Error };

/// A switched-off log formats and writes nothing. Each engine starts with it on.
void SetEnabled(bool enabled);
bool IsEnabled();
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

std::string FormatWith(std::string_view pattern, fmt::format_args args);

/// Fills "{0}", "{1}" and so on. A malformed pattern is logged and returned as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatWith(pattern, fmt::make_format_args(args...));
}

}  // namespace engine
