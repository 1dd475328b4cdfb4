/*
 * Checks reading, replacing and deleting files through DOS paths, above all what remains when
 * something fails. Replacing either succeeds as a whole or leaves the old contents and no stray
 * file. Reading takes regular files only and leaves the caller's record alone unless everything
 * fits. The tests set up awkward hosts, such as full disks, pipes, links, odd umasks and other
 * users, then compare the returned status with what is really in the sandbox.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <future>
#include <system_error>

#include "platform/descriptor.h"
#include "support/sandbox.h"
#include "text/paths.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

// Makes a socket file at the path by binding to it. Throws if the path does not fit or the bind
// fails, and the returned descriptor keeps the socket open for its owner.
Descriptor bound_socket(const fs::path& path) {
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM, 0)};
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // copy returns how many characters it wrote. A completely filled array has no room for the
    // closing zero, so that counts as too long, and bind is not tried.
    if (path.string().copy(address.sun_path, sizeof address.sun_path) == sizeof address.sun_path ||
        ::bind(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error{errno, std::generic_category(), path.string()};
    }
    return socket;
}

// car is built from sandbox.start, so sandbox has to be declared before it. The host name is in
// lower case while the tests mostly say CAR.740, so they depend on the matching of names too.
struct Files : testing::Test {
    Files() { put_file(car, "old contents"); }

    Sandbox sandbox;
    const fs::path car = sandbox.start / "car.740";
};

// The existing file stays car.740 although it was addressed in capitals, and the new one becomes
// VAN.740 although it was typed in small letters.
TEST_F(Files, ReplacedFileKeepsItsHostNameAndMode) {
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(car, mode);

    EXPECT_EQ(replace_file("CAR.740", "new"), WriteStatus::done);
    EXPECT_EQ(replace_file("van.740", "van"), WriteStatus::done);

    EXPECT_EQ(contents_of(car), "new");
    EXPECT_EQ(fs::status(car).permissions(), mode);
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("VAN.740", "car.740"));
}

TEST_F(Files, FullDiskLeavesTheOldFileAndNothingElse) {
    for (const char* name : {"CAR.740", "NEW.740"}) {
        // FullDisk lives only inside the lambda, so the disk has room again before the checks read
        // files or gtest prints. The two names cover replacing a file and making a new one.
        const auto status = [&] {
            const FullDisk full;
            return replace_file(name, std::string(1000, 'x'));
        }();
        EXPECT_EQ(status, WriteStatus::disk_full) << name;
    }
    EXPECT_EQ(contents_of(car), "old contents");
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740"));
}

// Where the disk has no room even for the draft, the file cannot be opened: that is a full disk.
TEST_F(Files, FullDiskLeavesNoRoomForTheDraft) {
    // The callback reports through its one int: the write status if the old file is intact and
    // alone, otherwise this number. It must therefore differ from disk_full, or changed files
    // would pass for the expected result.
    constexpr int FILES_CHANGED = 100;
    const auto full = sandbox.start / "FULL";
    for (const char* name : {"CAR.740", "NEW.740"}) {
        const auto outcome = on_disk_for_one_file(full, [&] {
            put_file(full / "car.740", "old contents");
            const auto status = replace_file(std::string{"FULL\\"} + name, "new");
            const bool kept = contents_of(full / "car.740") == "old contents" &&
                              names_in(full) == std::vector<std::string>{"car.740"};
            return kept ? static_cast<int>(status) : FILES_CHANGED;
        });
        if (!outcome) GTEST_SKIP() << "This host lets no test mount a disk of its own.";
        EXPECT_EQ(outcome, static_cast<int>(WriteStatus::disk_full)) << name;
    }
}

// Relative targets count from the directory of the link. NEW points to van.740, which does not
// exist yet, and the file is made under exactly that name, not in capitals. OLD must still be a
// link afterwards: renaming a draft over it would have put a plain file in its place.
TEST_F(Files, LinksAreFollowedAlsoToAFileYetToBeMade) {
    fs::create_symlink("../my fleet v1.2/car.740", sandbox.suite / "OLD");
    fs::create_symlink("van.740", sandbox.start / "NEW");

    EXPECT_EQ(replace_file(R"(Z:\OLD)", "car"), WriteStatus::done);
    EXPECT_EQ(replace_file("NEW", "van"), WriteStatus::done);

    EXPECT_EQ(contents_of(car), "car");
    EXPECT_EQ(contents_of(sandbox.start / "van.740"), "van");
    EXPECT_TRUE(fs::is_symlink(sandbox.suite / "OLD"));
}

// On a POSIX host, renaming over a file or deleting it needs write permission for the directory,
// not for the file. Read-only is thus respected only if the file's own mode is looked at.
TEST_F(Files, ReadOnlyFileIsNeitherReplacedNorDeleted) {
    fs::permissions(car, fs::perms::owner_read);
    EXPECT_EQ(replace_file("CAR.740", "new"), WriteStatus::cannot_open);
    EXPECT_FALSE(delete_file("CAR.740"));
    EXPECT_EQ(contents_of(car), "old contents");

    fs::permissions(car, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(delete_file("CAR.740"));
    EXPECT_FALSE(fs::exists(car));
}

// Root may write any file, so another user tries, in a folder where anyone may make files.
TEST_F(Files, AFileThatTheUserMayNotWriteIsNeitherReplacedNorDeleted) {
    // The other user needs to pass through the root folder and to write in the start folder. Then
    // the host itself would allow a rename or a deletion there, and only the mode of the file
    // speaks against it.
    fs::permissions(sandbox.root, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(sandbox.start, fs::perms::all);
    const auto replaced =
        as_another_user([] { return static_cast<int>(replace_file("CAR.740", "new")); });
    if (!replaced) GTEST_SKIP() << "this host lets no test become another user";
    EXPECT_EQ(replaced, static_cast<int>(WriteStatus::cannot_open));
    EXPECT_EQ(as_another_user([] { return static_cast<int>(delete_file("CAR.740")); }), 0);
    EXPECT_EQ(contents_of(car), "old contents");
}

// Covers a directory, a link to itself, a missing parent, a drive that is not set and an empty
// path. The listing at the end shows that the failed writes made nothing.
TEST_F(Files, PathsThatLeadToNoFileCannotBeOpened) {
    fs::create_directory(sandbox.start / "DIR");
    fs::create_symlink("LOOP", sandbox.start / "LOOP");
    for (const char* path : {"DIR", "LOOP", R"(MISSING\CAR.740)", R"(D:\CAR.740)", ""}) {
        EXPECT_EQ(replace_file(path, "new"), WriteStatus::cannot_open) << path;
        EXPECT_EQ(read_file(path), std::nullopt) << path;
    }
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("DIR", "LOOP", "car.740"));
}

TEST_F(Files, PipeIsWrittenInPlaceAndNotWaitedFor) {
    const auto pipe = sandbox.start / "PIPE";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(check_file_length("PIPE", 50), ReadStatus::wrong_length);

    // Nobody reads it. A write that waits for a reader gets one from the test, so that it ends.
    auto unread = std::async(std::launch::async, [] { return replace_file("PIPE", "report"); });
    // Declared outside the if so that the reader stays open until get returns. Otherwise a write
    // that had waited could lose its reader again before it was through.
    Descriptor reader_at_last;
    if (unread.wait_for(std::chrono::seconds{10}) != std::future_status::ready) {
        reader_at_last = Descriptor::open(pipe, O_RDONLY | O_NONBLOCK);
        ADD_FAILURE() << "the write waited for a reader";
    }
    EXPECT_EQ(unread.get(), WriteStatus::cannot_open);

    // With O_NONBLOCK the read end opens at once although there is no writer. It has to be open
    // before the next write, which would otherwise be refused like the first.
    const auto far_end = Descriptor::open(pipe, O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(replace_file("PIPE", "report"), WriteStatus::done);
    // Starts as zeros, so the six bytes read are followed by a zero and can be compared as a
    // string.
    std::array<char, 16> received{};
    EXPECT_EQ(::read(far_end.number(), received.data(), received.size()), 6);
    EXPECT_STREQ(received.data(), "report");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A pipe keeps its reader waiting for as long as its writer lives, a device may never end, and
// neither holds a record.
TEST_F(Files, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce) {
    const SilentPipe pipe{sandbox.start / "PIPE.740"};
    fs::create_directory(sandbox.start / "DIR.740");
    const auto socket = bound_socket(sandbox.start / "SOCKET.740");  // it cannot even be opened
    for (const auto& path :
         {Path{"PIPE.740"}, Path{"DIR.740"}, Path{"SOCKET.740"}, Path::on_host("/dev/zero")}) {
        // Filled anew for each path, so that a refused read which still wrote into the record
        // would show.
        std::array<char, 4> record{'k', 'e', 'p', 't'};
        EXPECT_EQ(read_record(path, record), ReadStatus::cannot_open) << *path.host();
        EXPECT_EQ(bytes_of(record), "kept");
        EXPECT_EQ(check_file_length(path, 4), ReadStatus::wrong_length) << *path.host();
        EXPECT_EQ(read_file(path, 100), std::nullopt) << *path.host();
    }
    std::error_code reason;
    EXPECT_EQ(read_file("PIPE.740", reason), std::nullopt);
    EXPECT_EQ(reason.message(), "Not a regular file");
    EXPECT_FALSE(pipe.was_waited_for());
}

// Opening a pipe that nobody writes to would wait for a writer to come.
TEST_F(Files, APipeThatNobodyWritesToIsRefusedWithoutWaitingForAWriter) {
    const auto pipe = sandbox.start / "LONE.740";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The read runs on a thread of its own, so that a wait for a writer is reported after ten
    // seconds instead of holding up the test unnoticed.
    auto unread = std::async(std::launch::async, [] { return read_file("LONE.740", 100); });
    Descriptor writer_at_last;
    if (unread.wait_for(std::chrono::seconds{10}) != std::future_status::ready) {
        writer_at_last = Descriptor::open(pipe, O_WRONLY | O_NONBLOCK);
        ADD_FAILURE() << "the read waited for a writer";
    }
    EXPECT_EQ(unread.get(), std::nullopt);
}

// The suite writes them again and deletes them: the next save, the stamp of the date, the end of a
// printout.
TEST_F(Files, WhatTheSuiteMakesItCanWriteAgainUnderAnyUmask) {
    // Root could write the files whatever their mode, which would hide a missing write permission.
    const WithoutPrivileges as_a_technician;
    // The owner keeps read and write, and the umask governs the rest. Under 0222 a new file would
    // get 0666 less 0222 = 0444, and with the owner's 0600 added that is 0644. Under 0277 it is
    // 0400, which becomes 0600.
    const std::pair<mode_t, fs::perms> cases[] = {{0222, fs::perms{0644}}, {0277, fs::perms{0600}}};
    for (const auto& [mask, mode] : cases) {
        const WithUmask umask{mask};
        {
            const TemporaryFile printout{R"(C:\)"};
            EXPECT_EQ(replace_file(printout.path(), "report"), WriteStatus::done) << mask;
            EXPECT_EQ(read_file(printout.path()), "report") << mask;
        }
        // The directory needs the owner's write permission too, or no file could be made in it:
        // under 0222 a plain mkdir with 0777 would leave 0555.
        make_directory(R"(C:\NEW)");
        EXPECT_EQ(replace_file(R"(NEW\VAN.740)", "van"), WriteStatus::done) << mask;
        EXPECT_EQ(replace_file(R"(NEW\VAN.740)", "stamped"), WriteStatus::done) << mask;
        EXPECT_EQ(fs::status(sandbox.start / "NEW/VAN.740").permissions(), mode) << mask;
        EXPECT_TRUE(delete_file(R"(NEW\VAN.740)")) << mask;
        fs::remove(sandbox.start / "NEW");
        EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740")) << mask;
    }
}

// The length is not enough: !bcd has the right four bytes but fails is_sound and counts as
// damaged. In the three failing cases the record must still hold kept.
TEST_F(Files, RecordChangesOnlyForASoundFileOfItsExactLength) {
    using Record = std::array<char, 4>;
    const auto is_sound = [](const Record& record) { return record[0] != '!'; };
    const std::pair<const char*, ReadStatus> cases[] = {{"abc", ReadStatus::wrong_length},
                                                        {"abcde", ReadStatus::wrong_length},
                                                        {"!bcd", ReadStatus::damaged},
                                                        {"abcd", ReadStatus::done}};
    for (const auto& [bytes, status] : cases) {
        put_file(car, bytes);
        Record record{'k', 'e', 'p', 't'};
        EXPECT_EQ(read_record("CAR.740", record, is_sound), status) << bytes;
        EXPECT_EQ(bytes_of(record), status == ReadStatus::done ? bytes : "kept");
    }
}

TEST_F(Files, TemporaryFilesTakeFreeNamesAndGoWithTheirScope) {
    {
        const TemporaryFile first{R"(C:\)"};
        // The second name can differ only if the first is already taken on disk, so the file has
        // to exist from construction on, not from its first write.
        const TemporaryFile second{R"(C:\)"};  // before anything has been written to the first
        EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740", first.name(), second.name()));
        EXPECT_TRUE(text::is_short_name(first.name())) << "any disk must be able to hold it";
        EXPECT_FALSE(TemporaryFile{R"(C:\MISSING)"});
    }
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740"));
}

}  // namespace
}  // namespace platform
