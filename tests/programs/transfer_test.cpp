// The writer and the reader as a shell starts them.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

#include <functional>
#include <numeric>
#include <span>
#include <vector>

#include "image/radio_text.h"
#include "model/counts.h"
#include "model/radio_characters.h"
#include "model/validation.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/terminal_program.h"
#include "support/test_radio.h"
#include "writer/conversion.h"

namespace {

using namespace support;

class TransferPrograms : public testing::Test {
protected:
    TransferPrograms() {
        sandbox.install_suite();
        put_file(sandbox.start / "car.740", platform::bytes_of(personality_with_modes({20, 3})));
    }

    Sandbox sandbox;
};

TEST_F(TransferPrograms, WriteIsVerifiedAtTheWiresTrueSpeed) {
    const TestRadio radio{{.paced = true}};
    sandbox.configure("COM1", radio.device());
    TerminalProgram writer{sandbox.suite / "Q7WRITE", {"car.740"}, sandbox.start};
    writer.wait_for("Control Head:").type("<F1>").wait_for("Verifying the write.");
    // The window is made too small and large again while the radio answers.
    writer.resize(24, 79).wait_for("The terminal must be at least 80 by 24.");
    writer.resize(25, 80).wait_for("Verifying the write.").wait_for("Write verified.");
    EXPECT_EQ(writer.wait_for_exit(), 1);
    EXPECT_EQ(radio.commands(), "U G2 GB GA G9");
}

TEST_F(TransferPrograms, ReaderBringsBackWhatTheWriterSent) {
    const TestRadio radio{{.identity = 200}};
    sandbox.configure("COM1", radio.device());
    TerminalProgram writer{sandbox.suite / "Q7WRITE", {"car.740"}, sandbox.start};
    EXPECT_EQ(writer.wait_for("Control Head:").type("<F1>").wait_for_exit(), 1);

    // A host path is taken as it stands, and only "/H" itself asks for the raw image.
    TerminalProgram reader{sandbox.suite / "Q7READ", {"../back.740", "/H1"}, sandbox.start};
    EXPECT_EQ(reader.wait_for("Converting Data").wait_for_exit(), 1);
    EXPECT_EQ(radio.commands(), "U G2 GB GA G9 U G2 GA G9");

    const auto back = record_in<model::Personality>(sandbox.start / "../back.740");
    EXPECT_EQ(back.software_version, 200);
    EXPECT_EQ(back.mode_count, 2);
    EXPECT_EQ(back.pool_channel_count, 23);
}

// A radio made elsewhere, from a personality that this suite's editor need not save as it is.
std::string radio_made_of(const std::function<void(model::Personality&)>& make) {
    auto personality = personality_with_modes({2, 3});
    make(personality);
    return std::string{platform::bytes_of(
        writer::convert_personality_to_image(personality, model::RadioType::vortn).value())};
}

// A radio whose names, blanks that fill them up included, are sent as the bytes one after the
// other, from the first again when they run out.
image::RadioImage radio_with_names_of(const std::vector<std::uint8_t>& bytes) {
    using namespace model;
    auto personality = personality_with_modes({20, 3});
    personality.tonegate_count = MAX_TONEGATES;
    std::size_t next = 0;
    const auto name_of = [&](std::size_t length) {
        std::string name;
        while (name.size() < length) name += character_of(bytes[next++ % bytes.size()]);
        return name;
    };
    for (auto& mode : modes_of(personality)) mode.mode_name = name_of(sizeof(image::RadioName));
    for (auto& channel :
         std::span{personality.channel_pool}.first(personality.pool_channel_count)) {
        channel.channel_name = name_of(sizeof(image::RadioName));
    }
    for (auto& entry : personality.tonegate_table)
        entry.tonegate_id = name_of(sizeof(image::RadioTonegateId));
    work_out_counts(personality);  // its mode of 20 channels is a large one
    return writer::convert_personality_to_image(personality, RadioType::vortn).value();
}

std::string memory_of(const image::RadioImage& image) {
    return std::string{platform::bytes_of(image)};
}

// The reader takes every byte of a name that the writer gives back as it came: all but 0x40 to
// 0x7F, which it would read as the characters that they are and send 0x40 lower.
std::vector<std::uint8_t> name_bytes_that_go_back() {
    std::vector<std::uint8_t> bytes;
    for (int byte = 0; byte < 0x100; ++byte) {
        if (byte < 0x40 || byte >= 0x80) bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

struct RadioToClone {
    const char* what;
    std::string image;
    std::string editor_refusal;  // what the editor's Save and Progrm say of it, if anything
};

// What the reader takes from a radio, the writer gives to another radio of its type as it came.
// The editor checks only what it saves and programs itself.
TEST_F(TransferPrograms, ARadioThatIsReadIsCloned) {
    using namespace model;
    const RadioToClone radios[] = {
        {"P1 on a channel without Scan On", radio_made_of([](Personality& personality) {
             personality.modes[0].p1_channel = 1;
             personality.channel_pool[0].channel_flags[scan_member] = false;
         }),
         "Invalid P1 channel in mode 1, Must have Scan On."},
        {"P1 and P2 both on a selected channel", radio_made_of([](Personality& personality) {
             auto& selectors = personality.modes[1].mode_selectors;
             selectors.p1_programming = selectors.p2_programming =
                 PriorityProgramming::selected_channel;
         }),
         "Mode # 2  is invalid, P1 & P2 cannot both be selected."},
        {"Korvex by switch without a QV* key", radio_made_of([](Personality& personality) {
             personality.modes[0].mode_selectors.signalling = SignallingType::korvex;
             personality.modes[0].korvex_id = 77;
         }),
         "Mode # 1  is invalid, keypad must contain a QV* key."},
        {"two keys on one function", radio_made_of([](Personality& personality) {
             personality.scan_keypad[1] = personality.scan_keypad[0];
         }),
         "Error: Two buttons have been assigned the same function."},
        {"a last tonegate \"OFF\" without a tone", radio_made_of([](Personality& personality) {
             personality.tonegate_table[0].set_tx({.value = 1148});
             personality.tonegate_table[1].set_rx({.value = 23, .digital = true});
             personality.tonegate_table[2].tonegate_id = "OFF";
             personality.tonegate_count = 3;
         }),
         ""},
        {"every name byte that goes back as it came",
         memory_of(radio_with_names_of(name_bytes_that_go_back())), ""},
        {"names of 0x1E, 0x1F, '<', '>', 0x80 and 0xFF",
         memory_of(radio_with_names_of({0x1E, 0x1F, '<', '>', 0x80, 0xFF})), ""},
    };
    for (const auto& [what, image, editor_refusal] : radios) {
        SCOPED_TRACE(what);
        TestRadio source;
        source.set_memory(image);
        sandbox.configure("COM1", source.device());
        TerminalProgram reader{sandbox.suite / "Q7READ", {"clone.740"}, sandbox.start};
        EXPECT_EQ(reader.wait_for("Converting Data").wait_for_exit(), 1);
        auto read = record_in<Personality>(sandbox.start / "clone.740");
        EXPECT_EQ(validate_personality(read, 0).message, editor_refusal);

        const TestRadio target;
        sandbox.configure("COM1", target.device());
        TerminalProgram writer{sandbox.suite / "Q7WRITE", {"clone.740"}, sandbox.start};
        writer.wait_for("Control Head:").type("<F1>").wait_for("Write verified.");
        EXPECT_EQ(writer.wait_for_exit(), 1);
        EXPECT_TRUE(same_bytes(target.memory(), image));
        fs::remove(sandbox.start / "clone.740");
    }

    // One that would go back as another is still refused: 0x45 is read as 'E', which goes as 0x05.
    auto unfit = radio_with_names_of(name_bytes_that_go_back());
    unfit[image::block_offset(unfit, image::Block::name_area)] = 'E';
    TestRadio source;
    source.set_memory(memory_of(unfit));
    sandbox.configure("COM1", source.device());
    TerminalProgram reader{sandbox.suite / "Q7READ", {"clone.740"}, sandbox.start};
    reader.wait_for("Radio data is not valid.").type("<Enter>");
    EXPECT_EQ(reader.wait_for_exit(), 1);
    EXPECT_FALSE(fs::exists(sandbox.start / "clone.740"));
}

// A radio that answers its probes late is read as it is, and what was read goes as it is into
// another such radio.
TEST_F(TransferPrograms, ImagesOfLateRadiosAreCopiedAsTheyAre) {
    using std::chrono::milliseconds;
    std::string image(8192, '\0');
    std::iota(image.begin(), image.end(), '\x80');
    TestRadio source{{.late = milliseconds{400}, .jitter = milliseconds{5}}};
    source.set_memory(image);
    sandbox.configure("COM1", source.device());
    TerminalProgram reader{sandbox.suite / "Q7READ", {"car.bin", "/H"}, sandbox.start};
    EXPECT_EQ(reader.wait_for_exit(), 1);
    ASSERT_TRUE(same_bytes(contents_of(sandbox.start / "car.bin"), image));

    const TestRadio target{{.late = milliseconds{150}, .jitter = milliseconds{5}}};
    sandbox.configure("COM1", target.device());
    TerminalProgram writer{sandbox.suite / "Q7WRITE", {"car.bin", "/H"}, sandbox.start};
    writer.wait_for("Control Head:").type("<F1>").wait_for("Write verified.");
    EXPECT_EQ(writer.wait_for_exit(), 1);
    EXPECT_TRUE(same_bytes(target.memory(), image));
}

// A device that is not a serial line, and one that does not exist.
TEST_F(TransferPrograms, NameARefusedDeviceAfterTheScreenHasEnded) {
    const std::pair<const char*, const char*> devices[] = {
        {"/dev/null", "/dev/null: Inappropriate ioctl for device"},
        {"/dev/nonexistent", "/dev/nonexistent: No such file or directory"}};
    const auto personality = contents_of(sandbox.start / "car.740");
    for (const auto& [device, reason] : devices) {
        Sandbox machine;
        machine.install_suite();
        machine.configure("COM1", device);
        put_file(machine.start / "car.740", personality);
        TerminalProgram writer{machine.suite / "Q7WRITE", {"car.740"}, machine.start};
        writer.wait_for("Failed to initialize").type("<Enter>");
        writer.wait_for("Control Head:").type("<F1>");
        writer.wait_for("Check Connections").type("<Enter>");
        writer.wait_for("Failed to Restore").type("<Enter>");
        EXPECT_EQ(writer.wait_for_exit(), 1) << device;
        EXPECT_THAT(writer.screen(), testing::HasSubstr(reason));
        EXPECT_EQ(contents_of(machine.start / "car.740"), personality) << device;

        TerminalProgram reader{machine.suite / "Q7READ", {"new.740"}, machine.start};
        for (const char* message :
             {"Failed to initialize", "Check Connections", "Failed to Restore"}) {
            reader.wait_for(message).type("<Enter>");
        }
        EXPECT_EQ(reader.wait_for_exit(), 1) << device;
        EXPECT_THAT(reader.screen(), testing::HasSubstr(reason));
        EXPECT_FALSE(fs::exists(machine.start / "new.740")) << device;
    }
}

// The radio is left out of its programming session, and the port as they found it.
TEST_F(TransferPrograms, EndedAtOnceTheyEndTheConversationAndGiveThePortBack) {
    const TestRadio radio{{.fault = Fault::silent}};
    sandbox.configure("COM1", radio.device());

    TerminalProgram choosing{sandbox.suite / "Q7WRITE", {"car.740"}, sandbox.start};
    EXPECT_EQ(choosing.wait_for("Control Head:").signal(SIGTERM).wait_for_exit(), 128 + SIGTERM);
    EXPECT_TRUE(radio.line_settings_are_as_found());

    // Without the signal, the hang-up comes as the end of the keyboard.
    const auto writer_path = (sandbox.suite / "Q7WRITE").string();
    TerminalProgram deaf{
        "/bin/sh", {"-c", "trap '' HUP; exec \"$0\" car.740", writer_path}, sandbox.start};
    EXPECT_EQ(deaf.wait_for("Control Head:").hang_up().wait_for_exit(), 1);
    EXPECT_EQ(radio.commands(), "");
    EXPECT_TRUE(radio.line_settings_are_as_found());

    // Each is ended once the radio has been probed, which comes just after the message.
    TerminalProgram writer{sandbox.suite / "Q7WRITE", {"car.740"}, sandbox.start};
    writer.wait_for("Control Head:").type("<F1>").wait_for("Beginning radio handshake");
    ASSERT_TRUE(radio.wait_for_a_command_after(""));
    EXPECT_EQ(writer.signal(SIGTERM).wait_for_exit(), 128 + SIGTERM);
    EXPECT_THAT(radio.commands(), testing::MatchesRegex("(U )+G9"));
    EXPECT_TRUE(radio.line_settings_are_as_found());

    const auto before_the_reader = radio.commands();
    TerminalProgram reader{sandbox.suite / "Q7READ", {"new.740"}, sandbox.start};
    reader.wait_for("Beginning radio handshake");
    ASSERT_TRUE(radio.wait_for_a_command_after(before_the_reader));
    reader.hang_up();
    EXPECT_THAT(reader.wait_for_exit(), testing::AnyOf(1, 128 + SIGHUP));
    EXPECT_THAT(radio.commands(), testing::MatchesRegex("(U )+G9 (U )+G9"));
    EXPECT_TRUE(radio.line_settings_are_as_found());
    EXPECT_THAT(names_in(sandbox.start), testing::ElementsAre("car.740"));
}

// The real-time signals among them.
TEST_F(TransferPrograms, AnySignalThatWouldEndThemIsCaughtAsSigtermIs) {
    const TestRadio radio{{.fault = Fault::silent}};
    sandbox.configure("COM1", radio.device());
    std::string conversations;
    for (const int signal : {SIGXCPU, SIGSYS, SIGPWR, SIGRTMIN + 3}) {
        SCOPED_TRACE(signal);
        const auto before = radio.commands();
        TerminalProgram writer{sandbox.suite / "Q7WRITE", {"car.740"}, sandbox.start};
        writer.wait_for("Control Head:").type("<F1>").wait_for("Beginning radio handshake");
        ASSERT_TRUE(radio.wait_for_a_command_after(before));
        EXPECT_EQ(writer.signal(signal).wait_for_exit(), 128 + signal);
        conversations += "(U )+G9 ";
        EXPECT_THAT(radio.commands() + " ", testing::MatchesRegex(conversations));
        EXPECT_TRUE(radio.line_settings_are_as_found());
        EXPECT_TRUE(writer.line_settings_are_as_found());
    }
}

// The image is not stored, and the radio is still let go.
TEST_F(TransferPrograms, ReaderDoesNotWaitForAPipeThatNobodyReads) {
    const TestRadio radio;
    sandbox.configure("COM1", radio.device());
    ASSERT_EQ(::mkfifo((sandbox.start / "pipe").c_str(), 0600), 0);
    TerminalProgram reader{sandbox.suite / "Q7READ", {"pipe", "/H"}, sandbox.start};
    reader.wait_for("File exists.").type("y").wait_for("Could not open file").type("<Enter>");
    EXPECT_EQ(reader.wait_for_exit(), 1);
    EXPECT_EQ(radio.commands(), "U G2 GA G9");
}

TEST_F(TransferPrograms, GiveAUsageLineWithoutAFile) {
    for (const std::string name : {"Q7WRITE", "Q7READ"}) {
        TerminalProgram program{sandbox.suite / name, {}, sandbox.start};
        EXPECT_EQ(program.wait_for("Usage: " + name + " FILE [/H]").wait_for_exit(), 1);
    }
}

TEST_F(TransferPrograms, EndWithExitCode1AtAHostConfTheyCannotUse) {
    const auto host_conf = fs::canonical(sandbox.suite) / "host.conf";
    put_file(host_conf, "# ports\nCOM3 = /dev/ttyS2\n");
    const auto before = contents_of(sandbox.start / "car.740");
    for (const std::string name : {"Q7WRITE", "Q7READ"}) {
        TerminalProgram program{sandbox.suite / name, {"car.740"}, sandbox.start};
        EXPECT_EQ(program.wait_for(host_conf.string() + ":2: unknown key").wait_for_exit(), 1)
            << name;
    }
    EXPECT_EQ(contents_of(sandbox.start / "car.740"), before);
    EXPECT_THAT(names_in(sandbox.start), testing::ElementsAre("car.740"));
}

}  // namespace
