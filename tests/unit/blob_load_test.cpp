// blob_load's rule: what the server's administrator allows in kavro.conf, checked on the file
// that is opened, and every refusal an error of the statement.
#include "blob_fake.hpp"
#include "blobs/blob_io.hpp"
#include "blobs/file_access.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace kavro::blob;
using kavro::test::FakeBlob;
namespace fs = std::filesystem;

namespace {

// The message of the error a call fails with, or "" when it does not fail.
template <class F>
std::string failure_of(F f) {
    try {
        f();
    } catch (const Failure& e) {
        return e.what();
    }
    return "";
}

TEST(BlobLoadAccess, SettingsOfKavroConf) {
    struct Case {
        const char* conf;
        std::vector<std::string> folders;
        std::uint64_t max_size;
        bool problem;
    } cases[] = {
        {"", {}, default_max_size, false},
        {"# nothing\n\n", {}, default_max_size, false},
        {"BlobLoadAccess = None", {}, default_max_size, false},
        {"BlobLoadAccess = Restrict /a", {"/a"}, default_max_size, false},
        {"bloblOADaccess=restrict /a ; /b/c;", {"/a", "/b/c"}, default_max_size, false},
        {"BlobLoadAccess = Restrict /a # the imports\nBlobLoadMaxSize = 100", {"/a"}, 100, false},
        {"BlobLoadMaxSize = 2K\r\n", {}, 2048, false},
        {"BlobLoadMaxSize = 3 M", {}, 3u << 20, false},
        {"BlobLoadMaxSize = 1G", {}, 1u << 30, false},
        {"BlobLoadMaxSize = 2147483647", {}, 2147483647, false},
        // Anything not understood allows nothing.
        {"BlobLoadAccess = Restrict /a\nBlobLoadMaxSize = 2G", {}, 0, true},
        {"BlobLoadAccess = Restrict /a\nBlobLoadMaxSize = 99999999999999999999", {}, 0, true},
        {"BlobLoadAccess = Restrict /a\nBlobLoadMaxSize = -1", {}, 0, true},
        {"BlobLoadAccess = Restrict /a\nBlobLoadMaxSize = 10 T", {}, 0, true},
        {"BlobLoadAccess = Full", {}, 0, true},
        {"BlobLoadAccess = Restrict", {}, 0, true},
        {"BlobLoadAccess = Restrict relative/dir", {}, 0, true},
        {"BlobLoadAccess = Restrict /a\nBlobLoadAccess = Restrict /b", {}, 0, true},
        {"BlobLoadAccess = None /a", {}, 0, true},
        {"BlobLoadAccess = Restrict /a\nExternalFileAccess = Full", {}, 0, true},
        {"BlobLoadAccess", {}, 0, true},
    };
    for (const auto& c : cases) {
        const FileAccess a = parse_access(c.conf);
        EXPECT_EQ(!a.problem.empty(), c.problem) << c.conf << ": " << a.problem;
        EXPECT_EQ(a.folders, c.folders) << c.conf;
        if (!c.problem) {
            EXPECT_EQ(a.max_size, c.max_size) << c.conf;
        }
    }
    EXPECT_NE(parse_access("x = 1\nBlobLoadAccess = y").problem.find("line 1"), std::string::npos);
}

// A folder with files to load, a folder beside it that is not allowed, and the ways out of the
// first into the second.
class BlobLoadFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("kavro-load-" + std::to_string(getpid()));
        fs::remove_all(base_);
        allowed_ = base_ / "allowed";
        outside_ = base_ / "outside";
        engine_ = base_ / "engine";
        fs::create_directories(allowed_ / "sub");
        fs::create_directories(outside_);
        fs::create_directories(engine_);
        write(allowed_ / "f10000", std::string(10000, 'k'));
        write(allowed_ / "sub" / "deep", "deep");
        write(outside_ / "secret", "secret");
        write(engine_ / "security.fdb", "users");
        fs::create_symlink(outside_ / "secret", allowed_ / "link-out");
        fs::create_symlink(allowed_ / "sub" / "deep", allowed_ / "link-in");
        fs::create_symlink(outside_, allowed_ / "dir-out");
        ASSERT_EQ(::mkfifo((allowed_ / "fifo").c_str(), 0600), 0);
        access_ = parse_access("BlobLoadAccess = Restrict " + allowed_.string() + ";" +
                               engine_.string() + "\nBlobLoadMaxSize = 10000\n");
        access_.engine_dir = engine_.string();
        ASSERT_TRUE(access_.problem.empty()) << access_.problem;
    }
    void TearDown() override { fs::remove_all(base_); }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // What loading `name` gives: its segments' sizes, or the failure's message.
    std::string load(const std::string& name, const FileAccess* access = nullptr) {
        FakeBlob out;
        std::string sizes;
        const std::string failed =
            failure_of([&] { load_file(*out.rec(), access ? *access : access_, name); });
        if (!failed.empty())
            return failed;
        for (const auto& s : out.written())
            sizes += (sizes.empty() ? "" : " ") + std::to_string(s.size());
        return sizes;
    }

    fs::path base_;
    fs::path allowed_, outside_, engine_;
    FileAccess access_;
};

TEST_F(BlobLoadFiles, ReadsAllowedFilesInSegmentsOf4096) {
    write(allowed_ / "f8192", std::string(8192, 'q'));
    write(allowed_ / "empty", "");
    write(allowed_ / "five", "12345");
    EXPECT_EQ(load((allowed_ / "f10000").string()), "4096 4096 1808");
    EXPECT_EQ(load((allowed_ / "f8192").string()), "4096 4096 0");
    EXPECT_EQ(load((allowed_ / "empty").string()), "0");
    EXPECT_EQ(load((allowed_ / "five").string()), "5");
    // Inside the folder, by any road: a link that stays in it, a relative name (taken in the
    // first folder), a detour through "..".
    EXPECT_EQ(load((allowed_ / "link-in").string()), "4");
    EXPECT_EQ(load("sub/deep"), "4");
    EXPECT_EQ(load((allowed_ / "sub" / ".." / "five").string()), "5");

    FakeBlob out;
    ASSERT_EQ(failure_of([&] { load_file(*out.rec(), access_, (allowed_ / "f10000").string()); }),
              "");
    EXPECT_EQ(out.content(), std::string(10000, 'k'));
}

TEST_F(BlobLoadFiles, RefusesEveryOtherPath) {
    const std::string a = allowed_.string(), o = outside_.string();
    const std::string big = (allowed_ / "big").string();
    write(big, std::string(10001, 'b'));
    struct Case {
        std::string name, message;
    } cases[] = {
        {o + "/secret", "blob_load: not allowed: " + o + "/secret"},
        {a + "/link-out", "blob_load: not allowed: " + a + "/link-out"},
        {a + "/dir-out/secret", "blob_load: not allowed: " + a + "/dir-out/secret"},
        {a + "/../outside/secret", "blob_load: not allowed: " + a + "/../outside/secret"},
        {"../outside/secret", "blob_load: not allowed: ../outside/secret"},
        {"/proc/self/environ", "blob_load: not allowed: /proc/self/environ"},
        {"/dev/zero", "blob_load: not allowed: /dev/zero"},
        {"/etc/passwd", "blob_load: not allowed: /etc/passwd"},
        // The engine's own folder stays closed, even where a folder allows it.
        {engine_.string() + "/security.fdb",
         "blob_load: not allowed: " + engine_.string() + "/security.fdb"},
        // A missing file outside says no more than any other file there.
        {o + "/missing", "blob_load: not allowed: " + o + "/missing"},
        {a + "/fifo", "blob_load: not a regular file: " + a + "/fifo"},
        {a + "/sub", "blob_load: not a regular file: " + a + "/sub"},
        {a, "blob_load: not a regular file: " + a},
        {big, "blob_load: too large: " + big},
        {a + "/missing", "blob_load: cannot read: " + a + "/missing (No such file or directory)"},
        {"", "blob_load: cannot read:  (no file name)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.name), c.message) << c.name;
}

// Pseudo files and devices, even in a folder that is allowed.
TEST_F(BlobLoadFiles, RefusesDevicesAndKernelFilesWhereverTheyAre) {
    FileAccess all = parse_access("BlobLoadAccess = Restrict /dev;/proc;/sys");
    ASSERT_TRUE(all.problem.empty());
    EXPECT_EQ(load("/dev/zero", &all), "blob_load: not a regular file: /dev/zero");
    EXPECT_EQ(load("/dev/null", &all), "blob_load: not a regular file: /dev/null");
    EXPECT_EQ(load("/proc/self/environ", &all),
              "blob_load: not a regular file: /proc/self/environ");
    EXPECT_EQ(load("/proc/self/status", &all), "blob_load: not a regular file: /proc/self/status");
}

TEST_F(BlobLoadFiles, NothingWithoutTheSetting) {
    const std::string file = (allowed_ / "f10000").string();
    FileAccess none = parse_access("");
    EXPECT_EQ(load(file, &none), "blob_load: not allowed: " + file +
                                     " (no folder is allowed (BlobLoadAccess in kavro.conf))");
    FileAccess bad = parse_access("BlobLoadAccess = Restrict " + allowed_.string() + "\nOops");
    EXPECT_EQ(load(file, &bad), "blob_load: not allowed: " + file +
                                    " (kavro.conf line 2: not of the form Key = Value)");

    // kavro.conf as the engine's folder holds it: absent, present, and writable by others.
    EXPECT_TRUE(read_access(engine_.string()).folders.empty());
    EXPECT_TRUE(read_access(engine_.string()).problem.empty());
    write(engine_ / "kavro.conf", "BlobLoadAccess = Restrict " + allowed_.string() + "\n");
    fs::permissions(engine_ / "kavro.conf", fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    const FileAccess read = read_access(engine_.string());
    EXPECT_EQ(read.folders, std::vector<std::string>{allowed_.string()});
    EXPECT_EQ(read.engine_dir, engine_.string());
    EXPECT_EQ(load(file, &read), "4096 4096 1808");
    fs::permissions(engine_ / "kavro.conf", fs::perms::group_write, fs::perm_options::add);
    const FileAccess loose = read_access(engine_.string());
    EXPECT_TRUE(loose.folders.empty());
    EXPECT_NE(load(file, &loose).find("may be written by others"), std::string::npos);
}

// The entry point reads kavro.conf from the engine's folder; this process's engine folder has
// none that allows a test's folder, so the call is refused: the statement fails (here, with no
// engine behind the record, the result is SQL NULL), and never is the result an empty blob.
TEST_F(BlobLoadFiles, TheEntryPointFailsInsteadOfAnEmptyBlob) {
    FakeBlob out;
    const std::string file = (allowed_ / "f10000").string();
    EXPECT_EQ(blob_load(file.c_str(), out.rec()), out.rec());
    EXPECT_EQ(out.rec()->blob_handle, nullptr);
    EXPECT_TRUE(out.written().empty());
    // A NULL name is no failure: an empty blob, as it always was.
    FakeBlob null_name;
    EXPECT_EQ(blob_load(nullptr, null_name.rec()), null_name.rec());
    EXPECT_NE(null_name.rec()->blob_handle, nullptr);
    EXPECT_TRUE(null_name.written().empty());
}

} // namespace
