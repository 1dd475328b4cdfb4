// DOS file names and paths, as texts: how they are put together and which ones are acceptable.
#pragma once

#include <string>
#include <string_view>

#include "text/verdict.h"

namespace text {

constexpr std::size_t MAX_NAME_LENGTH = 8;
constexpr std::size_t MAX_EXTENSION_LENGTH = 3;

// The upper-cased path up to its last backslash: D:\TOOLS for d:\tools\edit.exe.
std::string get_program_directory(std::string_view program_path);

// Joins the two with a backslash, unless the directory already ends in a separator.
std::string join_path(std::string_view directory, std::string_view file_name);

// The period is written also before an empty extension.
std::string build_path(std::string_view directory, std::string_view name,
                       std::string_view extension);

bool has_drive_letter(std::string_view path);

// True for a path that names neither a drive nor a DOS directory.
bool is_bare_name(std::string_view path);

// True for a name that fits the 8.3 rule.
bool is_short_name(std::string_view file_name);

// True for a device name, and for a name with a blank or another unusual character.
bool is_invalid_file_name(std::string_view name);
// Refuses such a name.
Verdict check_file_name(std::string_view name);

// Refuses only an empty directory; check_directory_path also checks what is there.
Verdict check_directory_given(std::string_view directory);

Verdict validate_file_name(std::string_view path);
Verdict check_directory_path(std::string_view path);

}  // namespace text
