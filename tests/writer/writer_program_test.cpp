/*
 * Runs the whole writer program against a scripted terminal, a sandboxed file and a simulated
 * radio, and checks what reached the radio, what the file then holds and what the screen showed.
 * The fixture connects a radio and saves a personality; a test then spoils one part, queues the
 * keys and messages it expects, and calls run. Queueing has to come first, because run returns
 * only when the program has ended. The tests keep one rule in view: the file gets its date stamp
 * once the image has been sent, even if the verification then fails, and is otherwise left as it
 * was.
 */
#include "writer/writer_program.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

#include "model/settings.h"
#include "platform/fatal_signals.h"
#include "platform/files.h"
#include "support/memory_terminal.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/test_radio.h"
#include "writer/conversion.h"

namespace writer {
namespace {

using namespace model;
using namespace support;
using platform::bytes_of;

constexpr const char* NO_CONTACT = "Error - Check Connections. Recycle power on radio.";

// The local date in the form that the stamp has.
std::string date_now() {
    const std::time_t now = std::time(nullptr);
    std::ostringstream date;
    date << std::put_time(std::localtime(&now), "%m/%d/%y");
    return date.str();
}

class WriterProgram : public testing::Test {
protected:
    WriterProgram() {
        // A default RadioBehaviour; tests that need a fault connect again, which replaces this
        // radio.
        connect({});
        put_file(file, bytes_of(personality));
        terminal.on_paint = [this] { shown += terminal.row(12); };
    }

    // This takes the place of the fixture's paint hook, so it has to collect the message line
    // itself. The action runs at every paint that shows the text and must therefore stand being
    // repeated. The hook stays until another one is set.
    void while_writing(const std::function<void()>& action) {
        terminal.on_paint = [this, action] {
            shown += terminal.row(12);
            if (terminal.shows("Writing radio personality.")) action();
        };
    }

    void connect(RadioBehaviour behaviour, const char* port = "COM1") {
        // emplace destroys the radio of an earlier call, so commands and memory read afterwards
        // belong to the new one alone.
        sandbox.configure(port, radio.emplace(behaviour).device());
    }

    void run(const std::string& option = "") {
        // The exit code is 1 however the run ends, after success as after an error, so a test has
        // to look at the screen, the file or the radio to tell which it was.
        EXPECT_EQ(run_writer_program({"Z:\\Q7WRITE.EXE", "C:\\CAR.740", option}, terminal), 1);
    }

    bool file_is_unchanged() const { return contents_of(file) == bytes_of(personality); }

    // Declared ahead of file, whose initializer needs the sandbox's directory; members are built
    // in this order.
    Sandbox sandbox;
    MemoryTerminal terminal;
    std::string shown;  // every message line
    std::optional<TestRadio> radio;
    Personality personality = personality_with_modes({2});
    const fs::path file = sandbox.start / "CAR.740";
};

TEST_F(WriterProgram, StampsTodaysDateAndTheDtmfDefaultsButNotTheBandThatTheRadioGot) {
    personality.dtmf_star_hash_length = 0;
    put_file(file, bytes_of(personality));
    terminal.expect("VORTN").type("<Tab>").expect("MIRAL S").type("<F1>");
    // Taken before the run and compared along with the date after it, since midnight may fall in
    // between.
    const auto date_before = date_now();
    run();
    EXPECT_THAT(shown,
                testing::ContainsRegex("Converting control unit data.*handshake sequence.*"
                                       "Writing radio.*Verifying the write.*Write verified"));
    EXPECT_EQ(radio->commands(), "U G2 GB GA G9");

    const auto stamped = record_in<Personality>(file);
    EXPECT_THAT(stamped.last_programmed.str(), testing::AnyOf(date_before, date_now()));
    // With the stamp copied over and the DTMF default filled in, the whole record must match. That
    // includes the band: MIRAL S gets band 8, but the file keeps its own.
    personality.last_programmed = stamped.last_programmed;
    personality.dtmf_star_hash_length = 10;
    EXPECT_TRUE(same_record(stamped, personality));
}

TEST_F(WriterProgram, SendsTheImageOfTheRadioTypeChosen) {
    const std::tuple<const char*, RadioType, BandCode> cases[] = {
        {"<F1>", RadioType::vortn, 7},
        {"<Tab><F1>", RadioType::miral_s, 8},
        {"<Tab><Tab><F1>", RadioType::miral_vk, 7}};
    for (const auto& [keys, type, band] : cases) {
        terminal.type(keys);
        run();
        // Built afresh in the band the radio should get, so the expected image does not rest on
        // the program's own change of band.
        auto in_its_band = new_personality(band);
        add_mode(in_its_band, "SET", frequency_set(2, 155.0, band));
        const auto image = convert_personality_to_image(in_its_band, type).value();
        EXPECT_TRUE(same_bytes(radio->memory(), bytes_of(image))) << keys;
    }
}

TEST_F(WriterProgram, SendsTheCountsAndTheLargeModeFlagAsTheEditorWorksThemOut) {
    for (const auto& [what, file_record, as_the_editor_has_it, _] :
         files_that_contradict_themselves()) {
        put_file(file, bytes_of(file_record));
        terminal.type("<F1>");
        run();
        const auto image =
            convert_personality_to_image(as_the_editor_has_it, RadioType::vortn).value();
        EXPECT_TRUE(same_bytes(radio->memory(), bytes_of(image))) << what;
    }
}

TEST_F(WriterProgram, SendsNothingWhenTheDialogIsLeft) {
    // Both kinds of file go through the dialog, a personality and, with /H, a raw image of 8192
    // bytes.
    const std::pair<const char*, std::string> files[] = {{"", contents_of(file)},
                                                         {"/H", std::string(8192, 'x')}};
    for (const auto& [option, bytes] : files) {
        put_file(file, bytes);
        for (const char* key : {"<F2>", "<F10>", "<Esc>"}) {
            terminal.expect("Control Head:").type(key);
            run(option);
            EXPECT_EQ(radio->commands(), "") << key << option;
            EXPECT_TRUE(same_bytes(contents_of(file), bytes)) << key << option;
        }
    }
}

TEST_F(WriterProgram, LeavesAFileAloneThatHasChangedSinceItWasLoaded) {
    auto newer = personality;
    newer.modes[0].mode_name = "NEWER";  // the same length
    // The newer record also stands under another name, so that the last case can show whether a
    // stamp was written through the link.
    const fs::path other = sandbox.start / "VAN.740";
    put_file(other, bytes_of(newer));
    const std::tuple<const char*, std::function<void()>, std::optional<Personality>> changes[] = {
        {"saved", [&] { put_file(file, bytes_of(newer)); }, newer},
        {"deleted", [&] { fs::remove(file); }, std::nullopt},
        {"linked to another",
         [&] {
             fs::remove(file);
             fs::create_symlink(other.filename(), file);
         },
         newer}};
    for (const auto& [change, make_change, left] : changes) {
        // remove does not mind a path that is already gone, as it is after the case that deletes
        // the file.
        fs::remove(file);
        put_file(file, bytes_of(personality));
        // Messages of the case before would otherwise satisfy the pattern.
        shown.clear();
        while_writing(make_change);
        terminal.type("<F1>");
        run();
        EXPECT_THAT(shown,
                    testing::ContainsRegex("Could not update last date programmed.*Write verified"))
            << change;
        if (left) {
            EXPECT_TRUE(same_record(record_in<Personality>(file), *left)) << change;
        } else {
            // The stamp must not bring back a file that was deleted meanwhile.
            EXPECT_FALSE(fs::exists(file)) << change;
        }
        EXPECT_TRUE(same_bytes(contents_of(other), bytes_of(newer))) << change;
    }
}

// Once the radio has been let go, a signal ends the writer as though it had ended by itself, but
// only after a verified write: the date stamp does not count.
TEST_F(WriterProgram, ASignalAfterTheWriteEndsItAsDoneOnlyOnceTheWriteIsVerified) {
    // In this style the death test runs in a freshly started process, which no state of this one
    // reaches.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // no earlier write has counted
    struct Case {
        Fault fault;
        bool stamp_fails;
        bool is_done;
    };
    const Case cases[] = {
        {Fault::none, false, true},
        {Fault::none, true, true},
        {Fault::one_bit_changed, false, false},  // stamped all the same
    };
    for (const Case& write : cases) {
        const auto write_and_end = [&] {
            // The default action comes back first, so the handlers are installed from a known
            // state whatever the process had before.
            std::signal(SIGTERM, SIG_DFL);
            platform::catch_fatal_signals();
            connect({.fault = write.fault});
            if (write.stamp_fails) while_writing([&] { fs::remove(file); });
            terminal.expect("Control Head:").type("<F1>");
            if (!write.is_done) terminal.dismiss("Error in verify.");
            run();
            std::raise(SIGTERM);
        };
        if (write.is_done) {
            // Code 1 is what run returns when the program ends by itself, so here the signal
            // leaves no trace in the exit status.
            EXPECT_EXIT(write_and_end(), testing::ExitedWithCode(1), "") << write.stamp_fails;
        } else {
            // Without a verified write the process must die of the signal, so that its parent can
            // see it was cut short.
            EXPECT_EXIT(write_and_end(), testing::KilledBySignal(SIGTERM), "");
        }
    }
}

TEST_F(WriterProgram, KeysPressedTooEarlyAnswerNeitherTheDialogNorAnError) {
    connect({.fault = Fault::one_bit_changed});
    // This F1 is there before the dialog is, and the x below before the error message; each prompt
    // has to wait for the key that is typed after it shows.
    terminal.type_unasked("<F1>");
    while_writing([&] { terminal.type_unasked("x"); });
    terminal.expect("Control Head:").type("<F1>").dismiss("Error in verify.");
    run();
}

TEST_F(WriterProgram, SendsNoFrequencyThatTheSynthesizerWouldMiss) {
    const std::tuple<BandCode, double, double, const char*> cases[] = {
        {7, 154.43, 151.1375, "<F1>"},
        {7, 151.1375, 154.43, "<Tab><F1>"},  // in a band that is replaced
        {14, 455.0, 455.00625, "<Tab><Tab><F1>"},
        {5, 45.0025, 45.0, "<Tab><F1>"}};
    // Transmit and receive share one step. 154.43 MHz is 30886 * 5 kHz but 24708.8 * 6.25 kHz,
    // while 151.1375 MHz is 24182 * 6.25 kHz but 30227.5 * 5 kHz, so whichever step is chosen
    // misses one of them.
    for (const auto& [band, tx_mhz, rx_mhz, keys] : cases) {
        auto set = frequency_set(4, get_band_limits(band, Direction::receive)[0].low + 1, band);
        personality = new_personality(band);
        personality.option_flags1[radio_download] = false;  // which would refuse a blank row
        add_mode(personality, "GOOD", set);
        // It makes the faulty mode the third, and the message must say so: index 2 of its set is
        // channel 3.
        ++personality.mode_count;  // a blank row, which is numbered all the same
        set.working_channels[2].tx_mhz = tx_mhz;
        set.working_channels[2].rx_mhz = rx_mhz;
        add_mode(personality, "BAD", set);
        put_file(file, bytes_of(personality));

        terminal.type(keys).expect("Mode 3, channel 3");
        terminal.dismiss("Personality contains invalid frequencies.").type("<F2>");
        run();
        EXPECT_EQ(radio->commands(), "");
        EXPECT_TRUE(file_is_unchanged());
    }
}

TEST_F(WriterProgram, LeavesTheFileAloneWithoutAHandshake) {
    terminal.on_paint = [&] {  // F1 pressed twice answers the dialog, and leaves the error up
        if (terminal.shows("Beginning radio handshake sequence.")) terminal.type_unasked("<F1>");
    };
    for (const auto fault : {Fault::silent, Fault::other_kind, Fault::noise}) {
        connect({.fault = fault});
        terminal.type("<F1>").dismiss(NO_CONTACT);
        run();
        EXPECT_TRUE(file_is_unchanged());
    }
}

TEST_F(WriterProgram, GoesOnToItsEndWithoutAPort) {
    sandbox.configure("COM1", "none");
    // The missing port is reported three times over, when it is opened, at the handshake and when
    // it is restored, and the program asks for the head type in between all the same.
    terminal.dismiss("Failed to initialize Comm Port.").type("<F1>").dismiss(NO_CONTACT);
    terminal.dismiss("Failed to Restore initialized Comm Port.");
    run();
    EXPECT_TRUE(file_is_unchanged());
}

TEST_F(WriterProgram, LeavesTheFileAloneWhenTheImageCouldNotBeSent) {
    // The radio vanishes after the handshake, once the writing has begun. The image is then not
    // fully sent, and the file must not be stamped.
    while_writing([&] { radio.reset(); });
    terminal.type("<F1>").dismiss(NO_CONTACT);
    run();
    EXPECT_TRUE(file_is_unchanged());
}

// The host may have taken the whole image before the radio goes, and then the verification tells.
TEST_F(WriterProgram, EndsInAnErrorWhenTheRadioIsUnpluggedInMidTransfer) {
    connect({.fault = Fault::unplugged});
    // Which messages come depends on how much the host had taken, so the script decides only when
    // the first one shows.
    terminal.type("<F1>").then([&] {
        if (terminal.shows(NO_CONTACT)) {
            terminal.dismiss(NO_CONTACT);
        } else {
            terminal.dismiss("Read failed. Check Connection.").dismiss("Error in verify.");
        }
    });
    run();
    // Either way the file must still be a whole record; whether it was stamped is left open here.
    EXPECT_EQ(record_in<Personality>(file).mode_count, 1);
}

TEST_F(WriterProgram, ReportsAVerificationThatFails) {
    connect({.fault = Fault::one_bit_changed});
    terminal.type("<F1>").dismiss("Error in verify.");
    run();

    connect({.fault = Fault::one_byte_short});
    terminal.type("<F1>").dismiss("Read failed. Check Connection.").dismiss("Error in verify.");
    run();
    EXPECT_EQ(radio->commands(), "U G2 GB GA G9");
    // The date says that an image was sent, not that it was verified.
    EXPECT_FALSE(record_in<Personality>(file).last_programmed.empty());
}

TEST_F(WriterProgram, FullDiskCostsTheStampButNeitherTheFileNorTheVerification) {
    terminal.type("<F1>");
    {
        // Ends with the block, so the disk has room again when the file is compared.
        const FullDisk full;
        run();
    }
    EXPECT_THAT(shown,
                testing::ContainsRegex("Could not update last date programmed.*Write verified"));
    EXPECT_TRUE(file_is_unchanged());
}

TEST_F(WriterProgram, ReadsAReadOnlyPersonalityAndTakesThePortFromReadOnlySettings) {
    auto settings = default_settings('C');
    settings.com_port = '2';
    put_file(sandbox.suite / "Q740.OVR", bytes_of(settings));
    for (const auto& path : {file, sandbox.suite / "Q740.OVR"})
        fs::permissions(path, fs::perms::owner_read);
    // Port 1 is made useless, so the write can succeed only through the port named in the
    // settings.
    sandbox.configure("COM1", "none");
    connect({}, "COM2");
    // Comes after the files are set up, because a privileged user could write to them in spite of
    // their permissions.
    const WithoutPrivileges ordinary_user;
    terminal.type("<F1>");
    run();
    EXPECT_THAT(shown, testing::HasSubstr("Write verified."));
    EXPECT_TRUE(file_is_unchanged());
}

TEST_F(WriterProgram, SendsNothingFromAFileThatIsUnfit) {
    // Each change is made to a fresh copy, so the faults do not add up. Where no key is queued
    // beside the message, the file must be refused before the dialog asks anything.
    const auto run_on = [&](auto spoil) {
        auto spoilt = personality;
        spoil(spoilt);
        put_file(file, bytes_of(spoilt));
        run();
    };
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) {  // two modes on one run
        spoilt.modes[1] = spoilt.modes[0];
        spoilt.modes[1].set_name = "OTHER";
    });
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) { spoilt.scan_keypad[0] = 30; });
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) { spoilt.dtmf_digit_length = 65535; });
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) { spoilt.channel_pool[1].set_rx({3000}); });  // 300.0 Hz
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) { spoilt.modes[0].mode_name = "patrol"; });  // sent as "0!42/,"
    // An older version took these lengths; the radio would get 1000 for the 1020.
    terminal.dismiss("Invalid Tone 2 Length, Must be in 40 Msecs increments.");
    // 6000 ms is more than a byte of 20 ms units can hold, so the lengths go out in 40 ms units,
    // and 1020 is no multiple of 40.
    run_on([](Personality& spoilt) {
        spoilt.emergency_tone1_ms = 6000;
        spoilt.emergency_tone2_ms = 1020;
        spoilt.emergency_tone_delay_ms = 1000;
    });
    // Marked when it was last checked, however little it holds now.
    terminal.dismiss("Personality size is too large.");
    run_on([](Personality& spoilt) { spoilt.option_flags3[size_exceeded] = true; });
    terminal.dismiss("Incorrect file type.");
    run_on([](Personality& spoilt) {  // a slot not in use, with a run whose channels still hold
        spoilt.modes[3].first_channel = 3;
        spoilt.modes[3].channel_count = 1;
        spoilt.channel_pool[2].rx_code = 1200;
    });

    // A file too short to be read gets as far as the dialog and is refused there for its band;
    // with /H it is refused at once.
    put_file(file, "too short");
    terminal.type("<F1>").dismiss("Band split invalid for VORTN").type("<F2>");
    run();
    terminal.dismiss("Incorrect file type.");
    run("/H");
    fs::remove(file);
    {
        const SilentPipe pipe{file};  // is not waited for
        terminal.type("<F1>").dismiss("Band split invalid for VORTN").type("<F2>");
        run();
        terminal.dismiss("Incorrect file type.");
        run("/H");
        EXPECT_FALSE(pipe.was_waited_for());
        fs::remove(file);
    }
    terminal.dismiss("File does not exist.");
    run();
    // One radio served all the runs above, so this covers every one of them.
    EXPECT_EQ(radio->commands(), "");
}

TEST_F(WriterProgram, SendsNothingThatWouldOverrunTheImageThoughTheFileIsNotMarked) {
    // With the two channels of the fixture this makes 16 modes and 482 channels. Names take 498 *
    // 8 = 3984 bytes and channel records 482 * 8 = 3856; even from the lowest start, 50 + 96 + 241
    // = 387, that ends at 8227, past the directory at 8160.
    for (int mode = 0; mode < 15; ++mode) add_mode(personality, "SET", frequency_set(32));
    put_file(file, bytes_of(personality));
    terminal.type("<F1>").dismiss("Personality size is too large.");
    run();
    EXPECT_EQ(radio->commands(), "");
    EXPECT_TRUE(file_is_unchanged());
}

TEST_F(WriterProgram, SendsARawImageAsItStands) {
    std::string image;
    // 7 is odd, so each stretch of 256 bytes holds every byte value once, control characters and
    // zero among them.
    for (int i = 0; i < 8192; ++i) image += static_cast<char>(i * 7);
    put_file(file, image);
    terminal.type("<F1>");
    // The option is taken in lower case too.
    run("/h");
    EXPECT_THAT(shown, testing::HasSubstr("Writing hex file to radio."));
    EXPECT_TRUE(radio->memory() == image);
    // A raw image has no record to stamp, so the file must stay the same to the byte even after a
    // successful write.
    EXPECT_TRUE(contents_of(file) == image);
}

}  // namespace
}  // namespace writer
