/*
 * Runs a program on a pseudo-terminal and lets a test type to it and look at its screen, which
 * libvterm emulates in this process. The constructor opens both ends of the device, sets the size
 * and then spawns the program. Output flows through take_output into the emulator, and
 * remember_screen adds changed screens to a history that wait_for_screen searches. Keys go through
 * write to the master end, and forget_history cuts the history beforehand, so that an answer can
 * be told from what was there before. Reading happens inside the test's calls.
 */
#include "support/terminal_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/descriptor.h"
#include "support/keystrokes.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using platform::Descriptor;
using platform::ScanCode;
using Clock = std::chrono::steady_clock;

constexpr char ESCAPE = '\033';
constexpr auto WAIT_LIMIT = 60s;
// The longest sleep between two looks. New output ends it early, but the end of the program,
// elapsed time and keys being read do not, and must be looked for.
constexpr auto LOOK_AGAIN = 5ms;

// Only silence tells a lone Esc from the start of a key's sequence, or from Alt and a key.
constexpr auto SILENCE_AFTER_ESCAPE = 200ms;

// The table holds the sequences without their leading Esc, which is added on return. The cursor
// keys have their application-mode form ("OA"), whatever mode the program has set. A scan code
// that is not in the table makes at() throw.
std::string xterm_bytes(platform::Keystroke key) {
    static const auto sequences = [] {
        std::map<ScanCode, std::string> keys{
            {ScanCode::shift_tab, "[Z"},    {ScanCode::up, "OA"},
            {ScanCode::down, "OB"},         {ScanCode::right, "OC"},
            {ScanCode::left, "OD"},         {ScanCode::home, "OH"},
            {ScanCode::end, "OF"},          {ScanCode::insert, "[2~"},
            {ScanCode::del, "[3~"},         {ScanCode::page_up, "[5~"},
            {ScanCode::page_down, "[6~"},   {ScanCode::ctrl_left, "[1;5D"},
            {ScanCode::ctrl_right, "[1;5C"}};
        // Runs on through both loops: 0 to 3 are F1 to F4, 4 to 9 are F5 to F10. At 4, F5 becomes
        // "[15~" and Shift-F5 "[15;2~".
        int offset = 0;
        for (const std::string letter : {"P", "Q", "R", "S"}) {
            keys[ScanCode::f1 + offset] = "O" + letter;
            keys[ScanCode::shift_f1 + offset++] = "[1;2" + letter;
        }
        for (const std::string number : {"[15", "[17", "[18", "[19", "[20", "[21"}) {
            keys[ScanCode::f1 + offset] = number + "~";
            keys[ScanCode::shift_f1 + offset++] = number + ";2~";
        }
        return keys;
    }();
    if (key.scan_code != ScanCode::none) return ESCAPE + sequences.at(key.scan_code);
    // Backspace goes out as DEL, the byte 0x7F; other characters go out as they are.
    return std::string(1, key.character == '\b' ? '\177' : key.character);
}

// An RGB color, or one marked as the terminal's default, has no palette number and gives
// DEFAULT_COLOR.
int color_number(const VTermColor& color) {
    return color.type == VTERM_COLOR_INDEXED ? color.indexed.idx : TerminalCell::DEFAULT_COLOR;
}

// The inherited TERM and LC_ALL are left out, so that neither name occurs twice. LC_ALL overrides
// LANG and the other LC_ variables, which may therefore stay.
std::vector<std::string> environment_for(const TerminalKind& kind) {
    std::vector<std::string> variables{"TERM=" + kind.term, "LC_ALL=" + kind.locale};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable{*entry};
        if (!variable.starts_with("TERM=") && !variable.starts_with("LC_ALL=")) {
            variables.emplace_back(variable);
        }
    }
    return variables;
}

// The pointers lead into the caller's strings, which must outlive them and stay unchanged. The
// null at the end is what posix_spawn stops at.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Not fork: the test may have other threads. Opening the device in a new session makes it the
// controlling terminal.
pid_t spawn_on(const char* device, std::vector<std::string> command,
               const std::filesystem::path& folder, std::vector<std::string> environment) {
    // The actions run in the order in which they are added, before the program is loaded, so a
    // relative program path is looked up from `folder`. Closing everything above stderr also keeps
    // the master end out of the program, which would otherwise hold its own terminal open after
    // hang_up.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, device, O_RDWR, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    // Ignored and blocked signals are inherited, so they are reset here: the program has to react
    // to SIGHUP or SIGINT however the tests were started.
    sigset_t all;
    sigset_t none;
    ::sigfillset(&all);
    ::sigemptyset(&none);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, command.front().c_str(), &actions, &attributes,
                                    pointers_to(command).data(), pointers_to(environment).data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error and does not promise to set errno. The attributes and actions
    // are freed before the throw.
    if (error != 0) throw std::system_error{error, std::generic_category(), command.front()};
    return pid;
}

}  // namespace

// Lives on the heap behind a unique_ptr, so that its address holds still for the emulator, which
// keeps pointers to `callbacks` and `bells`. For the same reason the const methods of
// TerminalProgram can take in new output.
struct TerminalProgram::State {
    Descriptor master;
    Descriptor slave;  // held open, so that its settings outlast the program
    termios settings_as_found{};
    // Also the number of its session and process group, as it starts in a new session.
    pid_t pid = 0;
    std::optional<int> exit_code;

    std::unique_ptr<VTerm, decltype(&vterm_free)> emulator{nullptr, vterm_free};
    VTermScreenCallbacks callbacks{};
    // The raw bytes since the start, not cut when the history is; the first `emulated` of them
    // have gone to the emulator.
    std::string output;
    std::size_t emulated = 0;  // bytes of the output
    // Every state of the screen since the last key: the first is the screen as that key found it,
    // the last the screen as it is now.
    std::vector<std::string> history;
    std::size_t looked_at = 0;  // where the last wait found what it waited for
    int bells = 0;
    // Kept from one call to the next, so that an Esc that ended one script stays apart from the
    // first key of the next.
    bool escape_was_last = false;

    VTermScreen* display() const { return vterm_obtain_screen(emulator.get()); }

    void start_emulator(const TerminalKind& kind) {
        emulator.reset(vterm_new(kind.rows, kind.columns));
        vterm_set_utf8(emulator.get(), kind.locale.ends_with("UTF-8") ? 1 : 0);
        callbacks.bell = [](auto* count) { return ++*static_cast<int*>(count); };
        vterm_screen_set_callbacks(display(), &callbacks, &bells);
        vterm_screen_enable_altscreen(display(), 1);
        vterm_screen_reset(display(), 1);
        // Puts the blank screen into the history, which from here on is never empty; front() and
        // back() rely on that.
        remember_screen();
    }

    // Set on the master end. When the size changes, the kernel sends SIGWINCH to the foreground
    // processes of the terminal.
    void set_window_size(int rows, int columns) const {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        ::ioctl(master.number(), TIOCSWINSZ, &size);
    }

    TerminalCell cell(int row, int col) const {
        VTermScreenCell found{};
        vterm_screen_get_cell(display(), {row, col}, &found);
        // A cell that nothing was written to has the character 0 and counts as a blank.
        return {.character = found.chars[0] == 0 ? U' ' : found.chars[0],
                .foreground = color_number(found.fg),
                .background = color_number(found.bg),
                .bold = found.attrs.bold != 0,
                .reverse = found.attrs.reverse != 0};
    }

    void remember_screen() {
        int rows = 0;
        int columns = 0;
        vterm_get_size(emulator.get(), &rows, &columns);
        std::string text;
        // Room for the longest UTF-8 form, four bytes, of the characters that a cell can hold.
        std::string line(static_cast<std::size_t>(columns) * 4 * VTERM_MAX_CHARS_PER_CELL, ' ');
        for (int row = 0; row < rows; ++row) {
            const auto length = vterm_screen_get_text(display(), line.data(), line.size(),
                                                      {row, row + 1, 0, columns});
            // The text ends at the last written cell, and its length counts bytes. The characters
            // are counted apart to fill the row up: "Größe" has 7 bytes but 5 characters, so 75
            // blanks follow in 80 columns.
            const auto used =
                vterm_screen_get_chars(display(), nullptr, 0, {row, row + 1, 0, columns});
            text.append(line, 0, length).append(static_cast<std::size_t>(columns) - used, ' ');
            text += '\n';
        }
        // A piece that changes nothing visible, such as a cursor move, adds no state.
        if (history.empty() || history.back() != text) history.push_back(std::move(text));
    }

    // In pieces that end where the cursor may jump, so that no text is overwritten unseen.
    void emulate_new_output() {
        // The search starts one byte further on, so a piece may begin with one of the three but
        // has none later. "\033[5;1HName\rX" goes in as "\033[5;1HName" and "\rX", with a look at
        // the screen after each.
        while (emulated < output.size()) {
            std::string piece =
                output.substr(emulated, output.find_first_of("\033\r\b", emulated + 1) - emulated);
            // Taken before the replacement below, since `emulated` counts bytes of the output and
            // not those that the emulator gets.
            const auto length = piece.size();
            if (piece.front() == ESCAPE) {
                const auto command = piece.find_first_not_of("[0123456789", 1);
                const bool is_last = emulated + length == output.size();
                // Leaves `emulated` where it is, so that the next call sees the sequence from its
                // start.
                if (command == std::string::npos && is_last) return;  // the rest is still to come
                // libvterm wraps too early after a "repeat" that ends beside the last column.
                if (command != std::string::npos && command > 2 && piece[command] == 'b') {
                    // The repeat is written out as the characters themselves: after "-", the piece
                    // "\033[5b" becomes "-----", six dashes in all.
                    piece.replace(0, command + 1, std::stoul(piece.substr(2)),
                                  output[emulated - 1]);
                }
            }
            vterm_input_write(emulator.get(), piece.data(), piece.size());
            remember_screen();
            emulated += length;
        }
    }

    void take_output() {
        std::array<char, 4096> buffer{};
        // The master end does not block, so read gives -1 once nothing is waiting, and the loop
        // ends.
        for (ssize_t count = 0;
             (count = ::read(master.number(), buffer.data(), buffer.size())) > 0;) {
            output.append(buffer.data(), static_cast<std::size_t>(count));
        }
        emulate_new_output();
    }

    bool has_ended() {
        int status = 0;
        // A child can be reaped just once, so its code is kept and waitpid is not asked again.
        // Death by a signal gives 128 and its number, as in a shell: 137 for SIGKILL.
        if (!exit_code && ::waitpid(pid, &status, WNOHANG) == pid) {
            exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exit_code.has_value();
    }

    void wait_until(std::string_view what, const std::function<bool()>& condition) {
        const auto deadline = Clock::now() + WAIT_LIMIT;
        while (true) {
            const bool ended = has_ended();  // asked first, so that its last words are read
            take_output();
            // Tested before `ended`, so that the last output of a program that has just ended can
            // still fulfil the wait.
            if (condition()) return;
            if (ended) fail("the program ended with code " + std::to_string(*exit_code), what);
            if (Clock::now() > deadline) fail("time ran out", what);
            pollfd watched{.fd = master.number(), .events = POLLIN, .revents = 0};
            ::poll(&watched, 1, static_cast<int>(LOOK_AGAIN.count()));
        }
    }

    [[noreturn]] void fail(const std::string& reason, std::string_view what) const {
        throw std::runtime_error{reason + " while waiting for " + std::string{what} + ":\n" +
                                 history.back()};
    }

    // A screen that shows what is wanted counts only after one since the last key that did not:
    // what was already there before the key is no answer to it. Once such a screen has been seen,
    // those before the last wait's answer are not looked at again.
    void wait_for_screen(std::string_view what, const ScreenCondition& wanted) {
        // Both variables outlive a single call of the lambda, so a screen that was tested is not
        // tested again as the history grows. If the screens since the key show the text, lack it
        // and show it again, the first is passed over, the second sets was_false and the third is
        // the answer.
        std::size_t state = 0;
        bool was_false = false;
        const auto has_come_true = [&] {
            for (; state < history.size(); ++state) {
                // If the last wait ended at screen 4 and screen 0 fails this condition, the search
                // goes on at 4 and not at 1. Screen 4 itself is included, as one screen may answer
                // two waits.
                if (was_false) state = std::max(state, looked_at);
                const bool holds = wanted(history[state]);
                if (holds && was_false) {
                    looked_at = state;
                    return true;
                }
                was_false = !holds;
            }
            return false;
        };
        try {
            wait_until(what, has_come_true);
        } catch (const std::runtime_error& failure) {
            // A condition that already held on the oldest screen is a likely cause of the failure,
            // so the message says so.
            if (!wanted(history.front())) throw;
            throw std::runtime_error{std::string{failure.what()} +
                                     "(it was so already before the last key)\n"};
        }
    }

    void forget_history() {
        // Output that has already arrived belongs to the time before the key, so it is taken in
        // before the cut. The one screen kept becomes the first of the new history, and looked_at
        // has to return to it.
        take_output();
        history.erase(history.begin(), history.end() - 1);
        looked_at = 0;
    }

    void wait_until_read(std::string_view what) {
        wait_until(what, [&] {
            // The slave end is readable as long as typed bytes wait there, so a poll that finds
            // nothing means that they were read. A program that has ended reads no more, which
            // counts as done instead of failing the wait.
            pollfd input{.fd = slave.number(), .events = POLLIN, .revents = 0};
            return exit_code || ::poll(&input, 1, 0) == 0;
        });
    }

    void let_escape_stand_alone() {
        wait_until_read("Esc to be read");
        // The silence is counted from the moment the Esc was read, not from when it was written.
        const auto until = Clock::now() + SILENCE_AFTER_ESCAPE;
        wait_until("silence after Esc", [&] { return exit_code || Clock::now() > until; });
    }

    void write(std::string_view bytes) {
        if (bytes.empty()) return;
        if (escape_was_last) let_escape_stand_alone();
        // An arrow key begins with Esc but ends with a letter, so just a lone Esc, or bytes sent
        // with one at the end, causes the pause.
        escape_was_last = bytes.back() == ESCAPE;
        // The terminal may take a part of the bytes; the rest stays in `bytes` for the next try.
        // Retrying inside wait_until also drains the output, without which a program stuck in
        // writing could not get round to reading.
        const auto write_some = [&] {
            const auto count = ::write(master.number(), bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
            return bytes.empty();
        };
        if (!write_some()) wait_until("the keys to be taken", write_some);
    }
};

TerminalProgram::TerminalProgram(const std::filesystem::path& program,
                                 const std::vector<std::string>& arguments,
                                 const std::filesystem::path& start_folder,
                                 const TerminalKind& kind)
    : state_{std::make_unique<State>()} {
    // Non-blocking, since take_output reads until nothing is left.
    state_->master = Descriptor::open("/dev/ptmx", O_RDWR | O_NONBLOCK);
    const int master = state_->master.number();
    std::array<char, 64> device{};
    if (::unlockpt(master) != 0 || ::ptsname_r(master, device.data(), device.size()) != 0) {
        throw std::system_error{errno, std::generic_category(), "no pseudo-terminal"};
    }
    // Opened before the program starts, so that the settings can be noted while they are
    // untouched. The size is set early too, so that the program finds it at its first look.
    state_->slave = Descriptor::open(device.data(), O_RDWR);
    state_->settings_as_found = line_settings();
    state_->set_window_size(kind.rows, kind.columns);
    state_->start_emulator(kind);

    std::vector<std::string> command{program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    state_->pid = spawn_on(device.data(), command, start_folder, environment_for(kind));
}

TerminalProgram::~TerminalProgram() {
    // A program that has ended was reaped by this call. Otherwise the negative number below kills
    // the whole process group, and the wait leaves no zombie behind.
    if (state_->has_ended()) return;
    ::kill(-state_->pid, SIGKILL);  // with its companions
    ::waitpid(state_->pid, nullptr, 0);
}

TerminalProgram& TerminalProgram::type(std::string_view script) {
    // Once for the whole script, so a screen that came up between two of its keys can still be
    // waited for.
    state_->forget_history();
    for (const auto key : keystrokes(script)) state_->write(xterm_bytes(key));
    return *this;
}

// For bytes that no key of a script gives. They go out in one piece, so an Esc among them gets no
// silence after it.
TerminalProgram& TerminalProgram::send(std::string_view bytes) {
    state_->forget_history();
    state_->write(bytes);
    return *this;
}

// Rows end with a newline in the searched text, so a text that runs over the edge into the next
// row is not found.
TerminalProgram& TerminalProgram::wait_for(std::string_view text) {
    return wait_for_screen('"' + std::string{text} + '"', [&](const std::string& shown) {
        return shown.find(text) != std::string::npos;
    });
}

// The text must have been on a screen since the last key, or when it was typed. If it was on none
// of them, the wait runs into its time limit.
TerminalProgram& TerminalProgram::wait_until_gone(std::string_view text) {
    return wait_for_screen('"' + std::string{text} + "\" to go", [&](const std::string& shown) {
        return shown.find(text) == std::string::npos;
    });
}

TerminalProgram& TerminalProgram::wait_for_screen(std::string_view what,
                                                  const ScreenCondition& condition) {
    state_->wait_for_screen(what, condition);
    return *this;
}

// Unlike wait_for_screen, this returns at once when the condition already holds.
TerminalProgram& TerminalProgram::wait_until(std::string_view what,
                                             const std::function<bool()>& condition) {
    state_->wait_until(what, condition);
    return *this;
}

TerminalProgram& TerminalProgram::wait_until_keys_are_read() {
    state_->wait_until_read("the keys to be read");
    return *this;
}

int TerminalProgram::wait_for_exit() {
    // The wait looks for the end before it tests the condition, so an exit fulfils it and is not
    // reported as a failure.
    state_->wait_until("its end", [&] { return state_->exit_code.has_value(); });
    return *state_->exit_code;
}

std::string TerminalProgram::screen() const {
    state_->take_output();
    return state_->history.back();
}

TerminalCell TerminalProgram::cell(platform::Position position) const {
    state_->take_output();
    return state_->cell(position.row, position.col);
}

platform::Position TerminalProgram::cursor() const {
    state_->take_output();
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(state_->emulator.get()), &position);
    return {position.row, position.col};
}

int TerminalProgram::bells() const {
    state_->take_output();
    return state_->bells;
}

const std::string& TerminalProgram::output() const {
    state_->take_output();
    return state_->output;
}

// Asked of the test's own slave end, so it also works after the program has ended.
termios TerminalProgram::line_settings() const {
    termios settings{};
    ::tcgetattr(state_->slave.number(), &settings);
    return settings;
}

bool TerminalProgram::line_settings_are_as_found() const {
    const auto now = line_settings();
    const auto& found = state_->settings_as_found;
    // Compared by field, as padding in the structure could differ. The control characters count
    // too.
    return now.c_iflag == found.c_iflag && now.c_oflag == found.c_oflag &&
           now.c_cflag == found.c_cflag && now.c_lflag == found.c_lflag &&
           std::ranges::equal(now.c_cc, found.c_cc);
}

TerminalProgram& TerminalProgram::resize(int rows, int columns) {
    // The order matters. Old output is drawn at the old size, then the resized screen becomes the
    // start of the history, and the program hears of the new size last, so that its redrawing
    // counts as the answer.
    state_->take_output();
    vterm_set_size(state_->emulator.get(), rows, columns);
    state_->remember_screen();
    state_->forget_history();
    state_->set_window_size(rows, columns);
    return *this;
}

TerminalProgram& TerminalProgram::hang_up() {
    // Nothing can be read once the master end is closed. Closing it hangs up the terminal, and the
    // kernel sends SIGHUP to the leader of its session.
    state_->take_output();
    state_->master.close();
    return *this;
}

TerminalProgram& TerminalProgram::signal(int number) {
    state_->forget_history();
    // Goes to the program alone, not to its group. After the program is reaped its number may
    // belong to another process, hence the question first.
    if (!state_->has_ended()) ::kill(state_->pid, number);
    return *this;
}

int TerminalProgram::pid() const { return state_->pid; }

}  // namespace support
