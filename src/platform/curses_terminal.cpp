// The only file that sees ncurses, whose KEY_ macros collide with the suite's key codes.
#include "platform/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/fatal_signals.h"
#include "platform/machine.h"
#include "text/strings.h"

namespace platform {
namespace {

using text::format;
using text::is_digit;
using text::to_upper;

constexpr char ESCAPE = 27;
// What follows an Esc within this time belongs to the same key; a lone Esc is followed by nothing.
constexpr int ESCAPE_DELAY_MS = 25;

// A terminfo string where ncurses keeps it; empty when the terminal has no such capability.
std::span<char> stored_capability(const char* name) {
    char* value = tigetstr(name);
    const bool is_string = value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1;
    return {value, is_string ? std::strlen(value) : 0};
}

std::string capability(const char* name) {
    const auto value = stored_capability(name);
    return {value.begin(), value.end()};
}

// ---- Keys ----

// The ncurses key code under which we define a sequence for a key of the PC.
constexpr int FIRST_OWN_KEY = 0x4000;
constexpr int own_key(ScanCode code) { return FIRST_OWN_KEY + static_cast<int>(code); }

constexpr ScanCode function_key(int number) { return ScanCode::f1 + (number - 1); }
constexpr ScanCode shifted_key(int number) { return ScanCode::shift_f1 + (number - 1); }

constexpr std::pair<int, ScanCode> CURSES_KEYS[] = {
    {KEY_LEFT, ScanCode::left},       {KEY_RIGHT, ScanCode::right}, {KEY_UP, ScanCode::up},
    {KEY_DOWN, ScanCode::down},       {KEY_HOME, ScanCode::home},   {KEY_END, ScanCode::end},
    {KEY_FIND, ScanCode::home},       {KEY_SELECT, ScanCode::end},  {KEY_PPAGE, ScanCode::page_up},
    {KEY_NPAGE, ScanCode::page_down}, {KEY_IC, ScanCode::insert},   {KEY_DC, ScanCode::del},
    {KEY_BTAB, ScanCode::shift_tab},
};

constexpr std::pair<const char*, ScanCode> EXTENDED_CAPABILITIES[] = {
    {"kLFT5", ScanCode::ctrl_left},
    {"kRIT5", ScanCode::ctrl_right},
    {"kEND5", ScanCode::ctrl_end},
    {"kcbt2", ScanCode::shift_tab},
};

// What terminals commonly send although the entry that TERM names does not list it.
constexpr std::pair<const char*, ScanCode> COMMON_SEQUENCES[] = {
    {"\033[A", ScanCode::up},           {"\033[B", ScanCode::down},
    {"\033[C", ScanCode::right},        {"\033[D", ScanCode::left},
    {"\033[H", ScanCode::home},         {"\033[F", ScanCode::end},
    {"\033OH", ScanCode::home},         {"\033OF", ScanCode::end},
    {"\033[1~", ScanCode::home},        {"\033[4~", ScanCode::end},
    {"\033[7~", ScanCode::home},        {"\033[8~", ScanCode::end},
    {"\033[2~", ScanCode::insert},      {"\033[3~", ScanCode::del},
    {"\033[5~", ScanCode::page_up},     {"\033[6~", ScanCode::page_down},
    {"\033[1;5D", ScanCode::ctrl_left}, {"\033[1;5C", ScanCode::ctrl_right},
    {"\033Od", ScanCode::ctrl_left},    {"\033Oc", ScanCode::ctrl_right},
    {"\033[Z", ScanCode::shift_tab},
};

// Esc [ n ~ numbers F1 to F20 in groups, as the VT220 began it. PuTTY and rxvt send it from F1, and
// with Shift count on from F11; xterm sends it from F5, and with Shift adds ";2".
constexpr std::array VT_KEY_NUMBERS{11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                    23, 24, 25, 26, 28, 29, 31, 32, 33, 34};

// xterm sends F1 to F4 as a VT100 sends its PF keys, Esc O P to Esc O S, and with Shift as
// Esc [ 1 ; 2 P to Esc [ 1 ; 2 S.
constexpr std::string_view PF_KEY_LETTERS = "PQRS";
constexpr int PF_KEYS = static_cast<int>(PF_KEY_LETTERS.size());

struct KeySequence {
    std::string bytes;
    ScanCode code;
};

std::string vt_key(int number, std::string_view modifier = "") {
    const int vt_number = VT_KEY_NUMBERS.at(static_cast<std::size_t>(number - 1));
    return "\033[" + std::to_string(vt_number) + std::string{modifier} + "~";
}

// F1 to F10 as PuTTY and rxvt send them, and F5 to F10 with Shift as xterm does.
std::vector<KeySequence> vt_function_key_sequences() {
    std::vector<KeySequence> sequences;
    for (int number = 1; number <= FUNCTION_KEYS; ++number) {
        sequences.push_back({vt_key(number), function_key(number)});
        if (number > PF_KEYS) sequences.push_back({vt_key(number, ";2"), shifted_key(number)});
    }
    return sequences;
}

// F1 to F4, and with Shift, as xterm, PuTTY, tmux and GNU screen send them.
std::vector<KeySequence> pf_key_sequences() {
    std::vector<KeySequence> sequences;
    for (int number = 1; number <= PF_KEYS; ++number) {
        const char letter = PF_KEY_LETTERS[static_cast<std::size_t>(number - 1)];
        sequences.push_back({std::string{"\033O"} + letter, function_key(number)});
        sequences.push_back({std::string{"\033[1;2"} + letter, shifted_key(number)});
    }
    return sequences;
}

// The Linux console counts on from F13 with Shift, and so does what TERM calls a VT220 or a later
// VT, which have keys up to F20. Elsewhere Esc [ 23 ~ to Esc [ 34 ~ are Shift and F1 to F10, as
// PuTTY and rxvt send them, whatever terminfo makes of them; also where TERM claims a VT100, which
// had no F5 at all.
bool shifts_from_f13() {
    const std::string_view name = termname();
    if (name.find("linux") != std::string_view::npos) return true;
    if (!name.starts_with("vt")) return false;
    int model = 0;
    std::from_chars(name.data() + 2, name.data() + name.size(), model);
    return model >= 220;
}

void define_unless_known(const char* sequence, ScanCode code) {
    if (key_defined(sequence) == 0) define_key(sequence, own_key(code));
}

void define_pc_keys() {
    for (const auto& [name, code] : EXTENDED_CAPABILITIES) {
        const auto sequence = capability(name);
        if (!sequence.empty()) define_key(sequence.c_str(), own_key(code));
    }
    for (const auto& [sequence, code] : COMMON_SEQUENCES) define_unless_known(sequence, code);
    for (const auto& [sequence, code] : vt_function_key_sequences()) {
        define_unless_known(sequence.c_str(), code);
    }
    // Whatever terminfo makes of them: putty's names them the keypad's NumLock, /, * and -, which
    // send them only in the application mode that the keypad is kept out of.
    for (const auto& [sequence, code] : pf_key_sequences()) {
        define_key(sequence.c_str(), own_key(code));
    }
    if (shifts_from_f13()) return;
    for (int number = 1; number <= FUNCTION_KEYS; ++number) {
        define_key(vt_key(number + FUNCTION_KEYS).c_str(), own_key(shifted_key(number)));
    }
}

// With the cursor keys, ncurses puts the keypad into application mode (Esc =), in which its digits
// are dead and its * may be F3. It does so anew after a companion or a resize, so the string itself
// is changed, to numeric mode (Esc >).
void keep_keypad_numeric() {
    const auto sequence = stored_capability("smkx");
    const auto found = std::string_view{sequence.data(), sequence.size()}.find("\033=");
    if (found != std::string_view::npos) sequence[found + 1] = '>';
}

ScanCode scan_code_of(int key) {
    if (key >= FIRST_OWN_KEY) return static_cast<ScanCode>(key - FIRST_OWN_KEY);
    for (const auto& [curses_key, code] : CURSES_KEYS) {
        if (key == curses_key) return code;
    }
    // terminfo counts twelve function keys to a row: plain, with Shift, with Ctrl.
    for (const auto& [first, code] :
         {std::pair{KEY_F(1), ScanCode::f1}, std::pair{KEY_F(13), ScanCode::shift_f1},
          std::pair{KEY_F(25), ScanCode::ctrl_f1}}) {
        if (key >= first && key < first + FUNCTION_KEYS) return code + (key - first);
    }
    return ScanCode::none;
}

// With Alt, a PC gives a key's scan code, which counts the keys of a row from its first.
constexpr std::pair<std::string_view, int> ALT_KEY_ROWS[] = {
    {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890-=", 120}};

ScanCode alt_key(int key) {
    if (key < ' ' || key > '~') return ScanCode::none;
    for (const auto& [row, first] : ALT_KEY_ROWS) {
        const auto place = row.find(to_upper(static_cast<char>(key)));
        if (place != std::string_view::npos) return static_cast<ScanCode>(first + int(place));
    }
    return ScanCode::none;
}

// What follows an Esc at once is part of the same key: the rest of a sequence that nobody knows,
// which would otherwise leave the form and type its tail, or the key that Alt was held with.
Keystroke after_escape() {
    const int next = wgetch(stdscr);
    if (next == ERR) return {.character = ESCAPE};
    if (next == '[' || next == 'O') {
        const auto goes_on = [](int c) { return is_digit(char(c)) || c == ';' || c == '['; };
        while (goes_on(wgetch(stdscr))) {
        }
        return {};
    }
    if (next == ESCAPE) {
        // Two Escs at once, as a key repeats, are two Escs; else Alt with a key that sends a
        // sequence, which means nothing with Alt.
        if (after_escape().character != ESCAPE) return {};
        ungetch(ESCAPE);
        return {.character = ESCAPE};
    }
    return {.scan_code = alt_key(next)};
}

bool is_utf8_continuation(int byte) { return (byte & ~0x3F) == 0x80; }

Keystroke to_keystroke(int key) {
    if (key == KEY_BACKSPACE || key == 127) return {.character = '\b'};
    if (key == KEY_ENTER) return {.character = '\r'};
    if (key == ESCAPE) return after_escape();
    if (key >= KEY_MIN) return {.scan_code = scan_code_of(key)};
    return {.character = static_cast<char>(key)};
}

// A resize, or a stop and continue, that came just before a blocking read would go unnoticed until
// the next key. So their signals are held back while keys are read, and let in only during the
// sleep.
class KeyboardWait {
public:
    KeyboardWait() {
        sigset_t woken_by;
        ::sigemptyset(&woken_by);
        for (const int number : {SIGWINCH, SIGTSTP, SIGCONT}) ::sigaddset(&woken_by, number);
        ::sigprocmask(SIG_BLOCK, &woken_by, &usual_mask_);
    }
    KeyboardWait(const KeyboardWait&) = delete;
    KeyboardWait& operator=(const KeyboardWait&) = delete;
    ~KeyboardWait() { ::sigprocmask(SIG_SETMASK, &usual_mask_, nullptr); }

    // Until there is a key or a signal. False when the terminal has hung up.
    bool sleep() const {
        pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        ::ppoll(&keyboard, 1, nullptr, &usual_mask_);
        return (keyboard.revents & ~POLLIN) == 0;
    }

private:
    sigset_t usual_mask_{};
};

// ---- Cells ----

constexpr short PC_COLORS[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int BRIGHT = 8;
constexpr int GREY = 7;

bool has_bright_colors() { return COLORS >= 16 && COLORS <= 256 && COLOR_PAIRS >= 128; }

// Numbered so that grey on black is pair 0, which cannot be redefined.
short pair_of(int foreground, int background) {
    const int foregrounds = has_bright_colors() ? 2 * BRIGHT : BRIGHT;
    return static_cast<short>(background * foregrounds + (foreground % foregrounds ^ GREY));
}

void define_color_pairs() {
    for (int background = 0; background < BRIGHT; ++background) {
        for (int foreground = 0; foreground < BRIGHT; ++foreground) {
            const short ink = PC_COLORS[foreground];
            const short paper = PC_COLORS[background];
            init_pair(pair_of(foreground, background), ink, paper);
            if (!has_bright_colors()) continue;
            init_pair(pair_of(foreground + BRIGHT, background), static_cast<short>(ink + BRIGHT),
                      paper);
        }
    }
}

chtype to_line_drawing_set(wchar_t character) {
    switch (character) {
        case L'┌':
        case L'╔': return ACS_ULCORNER;
        case L'┐':
        case L'╗': return ACS_URCORNER;
        case L'└':
        case L'╚': return ACS_LLCORNER;
        case L'┘':
        case L'╝': return ACS_LRCORNER;
        case L'─':
        case L'═': return ACS_HLINE;
        case L'│':
        case L'║': return ACS_VLINE;
        default: return character <= L'~' ? static_cast<chtype>(character) : chtype{'?'};
    }
}

// ---- Giving the terminal back on a fatal signal, and while the program is stopped ----

// Prepared beforehand, because a signal handler may not call ncurses.
struct Rescue {
    termios line_settings{};  // as the program found them
    termios own_settings{};   // as the program keeps them while it holds the terminal
    std::string sequence;
    volatile std::sig_atomic_t has_sequence = 0;
    std::atomic<bool> is_held = false;        // neither lent to a companion nor given back
    std::atomic<bool> was_continued = false;  // and the screen is still to be painted again
} rescue;

void restore_as_found() {
    if (rescue.has_sequence != 0) {
        std::ignore = ::write(STDOUT_FILENO, rescue.sequence.data(), rescue.sequence.size());
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &rescue.line_settings);
}

// For good, so that no continue takes it again. It is given back also when it has been lent to a
// companion: one that had to be killed has left it as it had it.
void give_terminal_back() {
    rescue.is_held = false;
    restore_as_found();
}

// Whatever stopped the program, the shell has had the terminal meanwhile, in its own settings. A
// terminal that is lent to a companion stays with it: the companion takes it again itself.
void take_terminal_again() {
    if (!rescue.is_held) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &rescue.own_settings);
    rescue.was_continued = true;
}

void on_continue(int /*number*/) {
    const int interrupted_errno = errno;
    take_terminal_again();
    errno = interrupted_errno;
}

// The terminal goes back to the shell as at the end, and the program stops as it would have without
// this handler: not at all in a process group that no shell could let go on again.
void on_stop_request(int number) {
    const int interrupted_errno = errno;
    if (rescue.is_held) restore_as_found();
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    struct sigaction ours {};
    ::sigaction(number, &usual, &ours);
    sigset_t stop;
    ::sigemptyset(&stop);
    ::sigaddset(&stop, number);
    ::raise(number);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // here it stops, until it is continued
    ::sigprocmask(SIG_BLOCK, &stop, nullptr);
    ::sigaction(number, &ours, nullptr);
    take_terminal_again();
    errno = interrupted_errno;
}

// Before ncurses starts, which would otherwise stop the program its own way, with calls that a
// signal handler may not make. A stop that the program was started with ignored stays ignored.
void catch_stops() {
    struct sigaction action {};
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    ::sigaddset(&action.sa_mask, SIGTSTP);
    ::sigaddset(&action.sa_mask, SIGCONT);
    action.sa_handler = on_continue;
    ::sigaction(SIGCONT, &action, nullptr);
    struct sigaction previous {};
    ::sigaction(SIGTSTP, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    action.sa_handler = on_stop_request;
    ::sigaction(SIGTSTP, &action, nullptr);
}

void prepare_rescue() {
    ::tcgetattr(STDIN_FILENO, &rescue.line_settings);
    set_terminal_rescue(give_terminal_back);
    catch_fatal_signals();
    catch_stops();
}

// Without terminfo's $<n> delays, which only ncurses' own output understands.
std::string without_delays(std::string sequence) {
    for (auto at = sequence.find("$<"); at != std::string::npos; at = sequence.find("$<")) {
        sequence.erase(at, sequence.find('>', at) - at + 1);
    }
    return sequence;
}

// ---- The terminal ----

// The usual window, and a VT220's only one, lacks the PC's last row, which holds only the hint
// line. A smaller one would cut off fields or the right-hand columns, unseen.
constexpr int FEWEST_ROWS = SCREEN_ROWS - 1;

bool window_holds_screen() { return LINES >= FEWEST_ROWS && COLS >= SCREEN_COLUMNS; }

// In place of the PC's screen while the window cannot hold it: centred, where it fits on a line.
void ask_for_room() {
    const std::string request =
        format("The terminal must be at least %d by %d.", SCREEN_COLUMNS, FEWEST_ROWS);
    const int width = static_cast<int>(request.size());
    const bool fits = width <= COLS;
    wmove(stdscr, fits ? LINES / 2 : 0, fits ? (COLS - width) / 2 : 0);
    waddstr(stdscr, request.c_str());
}

enum CursorStyle { users_own_cursor = 0, blinking_block = 1, blinking_underline = 3 };

std::string cursor_style_sequence(CursorStyle style) {
    const auto pattern = capability("Ss");
    return pattern.empty() ? "" : tiparm(pattern.c_str(), static_cast<int>(style));
}

void send(const std::string& sequence) {
    std::ignore = ::write(STDOUT_FILENO, sequence.data(), sequence.size());
}

class CursesTerminal;
CursesTerminal& the_terminal();

class CursesTerminal final : public Terminal {
public:
    bool start() override {
        if (screen_ == nullptr && !open()) {
            print_error("This program needs a terminal, and a TERM that names it.");
            return false;
        }
        clearok(curscr, TRUE);
        wrefresh(stdscr);
        ::tcgetattr(STDIN_FILENO, &rescue.own_settings);
        rescue.was_continued = false;  // the screen has just been painted anew
        rescue.is_held = true;
        shape_.reset();
        set_cursor_shape(CursorShape::underline);
        return true;
    }

    void stop() override {
        rescue.is_held = false;
        endwin();
        send(cursor_style_sequence(users_own_cursor));
    }

    bool is_monochrome() const override { return !has_colors(); }

    void paint(const ScreenImage& image, Position cursor) override {
        image_ = image;
        cursor_ = cursor;
        if (!take_screen_again()) repaint();
    }

    void set_cursor_shape(CursorShape shape) override {
        if (std::exchange(shape_, shape) == shape) return;
        const bool block = shape == CursorShape::block;
        const auto sequence = cursor_style_sequence(block ? blinking_block : blinking_underline);
        if (sequence.empty()) {
            curs_set(block ? 2 : 1);  // "very visible" or "normal"
        } else {
            send(sequence);
        }
    }

    void beep() override { ::beep(); }

    Keystroke read_keystroke() override {
        const KeyboardWait wait;
        while (true) {
            take_screen_again();
            errno = 0;
            const int key = wgetch(stdscr);
            if (key == KEY_RESIZE) {
                clearok(curscr, TRUE);
                repaint();
            } else if (key == ERR) {
                if (errno == EIO || !wait.sleep()) end_after_hang_up();
            } else if (!is_utf8_continuation(key)) {
                const Keystroke keystroke = to_keystroke(key);
                // A key pressed while the screen cannot be seen answers nothing.
                if (window_holds_screen()) return keystroke;
            }
        }
    }

    void drop_waiting_keys() override { flushinp(); }

    // In a wait on a device, where no key is read to learn of a stop or a resize: the screen is
    // painted anew at once, also while a transfer goes on.
    void catch_up_after_signal() {
        if (!rescue.is_held || take_screen_again() || !follow_resize()) return;
        clearok(curscr, TRUE);
        repaint();
    }

private:
    // Once the program has been continued after a stop: ncurses sends all of its own settings
    // again, as after a companion, and the whole screen is painted anew. False when there was no
    // stop.
    bool take_screen_again() {
        if (!rescue.was_continued.exchange(false)) return false;
        const auto shape = shape_;
        endwin();
        clearok(curscr, TRUE);
        repaint();
        shape_.reset();
        if (shape) set_cursor_shape(*shape);
        return true;
    }

    // ncurses learns of a resize only as it reads a key. A window that reports no size keeps the
    // size that its TERM names.
    static bool follow_resize() {
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 ||
            size.ws_col == 0 || !is_term_resized(size.ws_row, size.ws_col)) {
            return false;
        }
        resize_term(size.ws_row, size.ws_col);
        return true;
    }

    bool open() {
        if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) return false;
        std::setlocale(LC_CTYPE, "");
        is_utf8_ = std::string_view{nl_langinfo(CODESET)} == "UTF-8";
        prepare_rescue();
        // The window's true size counts. use_env(FALSE) would also stop ncurses following a resize.
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ == nullptr) return false;
        if (capability("cup").empty()) {
            endwin();
            return false;
        }

        raw();
        noecho();
        nonl();
        keep_keypad_numeric();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        typeahead(-1);
        set_escdelay(ESCAPE_DELAY_MS);
        define_pc_keys();
        if (has_colors() && start_color() == OK) define_color_pairs();

        rescue.sequence = cursor_style_sequence(users_own_cursor);
        const bool has_second_screen = !capability("rmcup").empty();
        for (const char* name :
             {"sgr0", "op", "cnorm", "rmkx", has_second_screen ? "rmcup" : "clear"}) {
            rescue.sequence += without_delays(capability(name));
        }
        rescue.has_sequence = 1;
        set_on_wait([] { the_terminal().catch_up_after_signal(); });
        return true;
    }

    // For the case that no SIGHUP comes: it is ignored, or this is not our controlling terminal.
    [[noreturn]] void end_after_hang_up() {
        stop();
        end_at_once(EXIT_FAILURE);
    }

    void repaint() const {
        werase(stdscr);
        if (!window_holds_screen()) {
            ask_for_room();
        } else {
            const int rows = std::min(SCREEN_ROWS, LINES);
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < SCREEN_COLUMNS; ++col) {
                    wmove(stdscr, row, col);
                    add_cell(image_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
                }
            }
            wmove(stdscr, std::min(cursor_.row, rows - 1), cursor_.col);
        }
        wrefresh(stdscr);
    }

    void add_cell(Cell cell) const {
        const wchar_t character = cell.is_hidden() ? L' ' : to_unicode(cell.character);
        // The cursor takes the colour of the cell under it, also of a hidden one.
        const int foreground = cell.is_hidden() ? GREY : foreground_of(cell.attribute);
        const int background = background_of(cell.attribute);

        attr_t look = A_NORMAL;
        if (foreground >= BRIGHT && !has_bright_colors()) look |= A_BOLD;
        if (background != 0 && is_monochrome()) look |= A_REVERSE;
        const short pair = is_monochrome() ? short{0} : pair_of(foreground, background);

        if (is_utf8_) {
            const std::array<wchar_t, 2> characters{character, L'\0'};
            cchar_t wide{};
            setcchar(&wide, characters.data(), look, pair, nullptr);
            wadd_wch(stdscr, &wide);
        } else {
            waddch(stdscr, to_line_drawing_set(character) | look | chtype(COLOR_PAIR(pair)));
        }
    }

    SCREEN* screen_ = nullptr;
    bool is_utf8_ = false;
    ScreenImage image_{};
    Position cursor_;
    std::optional<CursorShape> shape_;
};

CursesTerminal& the_terminal() {
    static CursesTerminal terminal;
    return terminal;
}

}  // namespace

Terminal& host_terminal() { return the_terminal(); }

}  // namespace platform
