/*
 * Builds DOS paths from their parts and decides whether a path, file name or directory is
 * acceptable, from the text alone and without touching a disk. The checks that return a Verdict
 * stop at the first objection, so their order decides which message the user gets. The two full
 * checks measure the part after the last backslash first and then share one scan over the
 * characters of the whole path.
 */
#include "text/paths.h"

#include <algorithm>
#include <array>

#include "text/strings.h"

namespace text {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

constexpr std::array<std::string_view, 7> DEVICE_NAMES{"CON",  "PRN",  "COM1", "COM2",
                                                       "LPT1", "LPT2", "AUX"};

// Compares the whole name in upper case: "com1" matches, but "CON.TXT" does not, so a caller has
// to cut off the extension first.
bool is_device_name(std::string_view name) {
    return std::ranges::count(DEVICE_NAMES, to_upper(name)) > 0;
}

bool consists_of_letters_digits_and(std::string_view signs, std::string_view text) {
    return std::ranges::all_of(text,
                               [&](char c) { return is_letter_or_digit(c) || contains(signs, c); });
}

std::size_t start_of_last_part(std::string_view path) {
    const auto backslash = path.rfind('\\');
    return backslash == NOT_FOUND ? 0 : backslash + 1;
}

// Periods are counted over the whole path, not for each component.
Verdict check_path_characters(std::string_view path, int periods_allowed) {
    int periods = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '.') {
            if (++periods > periods_allowed) return refuse("Multiple periods not allowed");
        } else if (c == ':') {
            // A colon is accepted only as the second character, after a letter.
            if (i != 1 || !has_drive_letter(path)) return refuse("Invalid drive specified.");
        } else if (c == '\\') {
            // A period before a backslash would belong to a directory name, and two backslashes in
            // a row would enclose an empty one. At the last character i + 1 equals the size, which
            // substr still takes and answers with an empty text.
            if (periods > 0 || path.substr(i + 1).starts_with('\\')) {
                return refuse("Invalid path specified.");
            }
        } else if (!is_letter_or_digit(c) && c != '-' && c != '_') {
            return refuse("Invalid characters in file name.");
        }
    }
    return accept();
}

}  // namespace

std::string get_program_directory(std::string_view program_path) {
    return to_upper(program_path.substr(0, program_path.rfind('\\')));
}

std::string join_path(std::string_view directory, std::string_view file_name) {
    std::string path{directory};
    if (!path.ends_with('\\') && !path.ends_with('/')) path += '\\';
    return path.append(file_name);
}

std::string build_path(std::string_view directory, std::string_view name,
                       std::string_view extension) {
    return join_path(directory, name).append(".").append(extension);
}

bool has_drive_letter(std::string_view path) {
    return path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

bool is_bare_name(std::string_view path) {
    return !has_drive_letter(path) && !contains(path, '\\');
}

bool is_short_name(std::string_view file_name) {
    const auto is_part = [](std::string_view part, std::size_t max_length) {
        return !part.empty() && part.size() <= max_length &&
               consists_of_letters_digits_and("!#$%&'()-@^_`{}~", part);
    };
    // The split is at the first period, so "A.B.C" is tested as "A" and "B.C", and the second part
    // fails because a period is not among the signs. "EDIT." fails too, as its extension is empty.
    const auto period = file_name.find('.');
    return is_part(file_name.substr(0, period), MAX_NAME_LENGTH) &&
           (period == NOT_FOUND || is_part(file_name.substr(period + 1), MAX_EXTENSION_LENGTH));
}

bool is_invalid_file_name(std::string_view name) {
    return is_device_name(name) || !consists_of_letters_digits_and(":\\/._-", name);
}

Verdict validate_file_name(std::string_view path) {
    const auto name_start = start_of_last_part(path);
    // Without a period rfind gives npos, which min turns into the end of the path. For
    // "C:\DIR\EDIT.EXE" name_start is 7, period is 11 and the size is 15: the name has 4
    // characters, and 15 - 11 = 4 is just within the limit of a period plus three.
    const auto period = std::min(path.rfind('.'), path.size());
    if (period <= name_start) return refuse("Must specify a file name");
    if (period - name_start > MAX_NAME_LENGTH) return refuse("File name invalid, too many chars.");
    if (path.size() - period > 1 + MAX_EXTENSION_LENGTH) {
        return refuse("Extension invalid, too many chars.");
    }
    if (auto verdict = check_path_characters(path, 1); !verdict) return verdict;
    auto name = path.substr(name_start, period - name_start);
    // In "C:CON.TXT" no backslash parts the drive from the name, so the device test would see
    // "C:CON" and miss it.
    if (has_drive_letter(name)) name.remove_prefix(2);
    // The scan above has already refused the unusual characters, so here only a device name can
    // still be refused.
    return check_file_name(name);
}

Verdict check_file_name(std::string_view name) {
    return is_invalid_file_name(name) ? refuse("Invalid file name.") : accept();
}

Verdict check_directory_given(std::string_view directory) {
    return directory.empty() ? refuse("Must specify a directory") : accept();
}

Verdict check_directory_path(std::string_view path) {
    if (auto verdict = check_directory_given(path); !verdict) return verdict;
    if (path.size() - start_of_last_part(path) > MAX_NAME_LENGTH) {
        return refuse("Directory name invalid, too many chars.");
    }
    // With no period allowed the first one is refused, and so "." and ".." are as well.
    return check_path_characters(path, 0);
}

}  // namespace text
