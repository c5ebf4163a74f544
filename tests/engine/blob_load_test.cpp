// blob_load through the engine, by either front end: what the server's kavro.conf allows is
// read whole, everything else fails the statement with its reason.
#include "engine.hpp"
#include "kavro_conf.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using kavro::test::Database;
using kavro::test::engine_root;
using kavro::test::KavroConf;
namespace fs = std::filesystem;

namespace {

// A folder of files to load and one beside it that is not allowed, with links out of the first.
class EngineBlobLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("kavro-load-" + std::to_string(getpid()));
        fs::remove_all(base_);
        allowed_ = base_ / "allowed";
        outside_ = base_ / "outside";
        fs::create_directories(allowed_ / "sub");
        fs::create_directories(outside_);
        bytes_ = std::string(10000, 'x');
        bytes_[0] = '\0';
        bytes_[4095] = '\xE4';
        bytes_[9999] = ' ';
        write(allowed_ / "f.bin", bytes_);
        write(allowed_ / "f8192", std::string(8192, 'q'));
        write(allowed_ / "empty", "");
        write(allowed_ / "big", std::string(20001, 'b'));
        write(outside_ / "secret", "secret");
        fs::create_symlink(outside_ / "secret", allowed_ / "link-out");
        ASSERT_EQ(::mkfifo((allowed_ / "fifo").c_str(), 0600), 0);
        db_ = std::make_unique<Database>();
        ASSERT_EQ(db_->run_script(kavro::test::script("extra/blob_load.sql")), 0);
    }
    void TearDown() override {
        db_.reset();
        fs::remove_all(base_);
    }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string allows() const {
        return "BlobLoadAccess = Restrict " + allowed_.string() + ";" + engine_root().string() +
               "\nBlobLoadMaxSize = 20000\n";
    }
    std::string error_of(const std::string& name) const {
        return db_->error_of("SELECT octet_length(blob_load('" + name + "')) FROM RDB$DATABASE");
    }
    // Whether loading `name` fails the statement for this reason. Through the UDR module the
    // message says it; a UDF can fail a statement only by an error the engine raises (see
    // src/udf/blob_fail.cpp), the same for every reason.
    ::testing::AssertionResult refused(const std::string& name, const std::string& reason) const {
        const std::string error = error_of(name);
        const bool udr = kavro::test::front_end() == kavro::test::FrontEnd::udr;
        const bool ok = udr ? error.find("blob_load: " + reason + ": " + name) != std::string::npos
                            : error.find("invalid BLOB type for operation") != std::string::npos &&
                                  error.find("BLOB_LOAD") != std::string::npos;
        if (ok)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " (" << reason << "): " << error;
    }

    fs::path base_, allowed_, outside_;
    std::string bytes_;
    std::unique_ptr<Database> db_;
};

TEST_F(EngineBlobLoad, ReadsAnAllowedFileWhole) {
    KavroConf conf(allows());
    const std::string name = (allowed_ / "f.bin").string();
    EXPECT_EQ(db_->eval("octet_length(blob_load('" + name + "'))"), "10000");
    EXPECT_EQ(db_->eval("blob_load('" + name + "')"), bytes_);
    EXPECT_EQ(db_->eval("blob_load('sub/../f8192')"), std::string(8192, 'q'));
    // Segments of 4096 bytes, the last one what is left, even nothing.
    const auto segments = [&](const std::string& file) {
        return db_->eval("blobsegmentcount(blob_load('" + (allowed_ / file).string() + "'))");
    };
    EXPECT_EQ(segments("f.bin"), "3");
    EXPECT_EQ(db_->eval("blobmaxsegmentlength(blob_load('" + name + "'))"), "4096");
    EXPECT_EQ(segments("f8192"), "3");
    EXPECT_EQ(segments("empty"), "1");
    EXPECT_EQ(db_->eval("octet_length(blob_load('" + (allowed_ / "empty").string() + "'))"), "0");
    // A NULL name is no failure: an empty blob, as before.
    EXPECT_EQ(db_->eval("octet_length(blob_load(NULL))"), "0");
}

// Without kavro.conf, or with it but without the setting, nothing at all is read.
TEST_F(EngineBlobLoad, NothingWithoutTheSetting) {
    const std::string name = (allowed_ / "f.bin").string();
    {
        KavroConf none;
        EXPECT_TRUE(refused(name, "not allowed"));
    }
    {
        KavroConf empty("# nothing allowed yet\nBlobLoadMaxSize = 1M\n");
        EXPECT_TRUE(refused(name, "not allowed"));
    }
    {
        KavroConf none("BlobLoadAccess = None\n");
        EXPECT_TRUE(refused(name, "not allowed"));
        EXPECT_TRUE(refused("/etc/passwd", "not allowed"));
    }
}

TEST_F(EngineBlobLoad, RefusesEveryPathOutsideTheFolders) {
    KavroConf conf(allows());
    const std::string a = allowed_.string(), root = engine_root().string();
    const std::string security =
        root + (kavro::test::server_tmp_dir() ? "/security.fdb" : "/firebird.conf");
    struct Case {
        std::string name, message;
    } cases[] = {
        {outside_.string() + "/secret", "not allowed"},
        {a + "/link-out", "not allowed"},
        {a + "/../outside/secret", "not allowed"},
        {"/proc/self/environ", "not allowed"},
        {"/dev/zero", "not allowed"},
        {"/etc/passwd", "not allowed"},
        {security, "not allowed"}, // the engine's own folder, although the setting names it
        {root + "/kavro.conf", "not allowed"},
        {a + "/fifo", "not a regular file"},
        {a + "/sub", "not a regular file"},
        {a + "/missing", "cannot read"},
        {a + "/big", "too large"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(refused(c.name, c.message));
    // A refusal is an error of the statement, never an empty blob: nothing is stored.
    db_->exec("CREATE TABLE loaded (b BLOB)");
    db_->exec("COMMIT");
    EXPECT_NE(db_->error_of("INSERT INTO loaded VALUES (blob_load('" + a + "/link-out'))"), "");
    EXPECT_EQ(db_->one("SELECT COUNT(*) FROM loaded"), "0");
}

// Declaring the reader gives it to nobody but its owner; a grant names who else may read the
// allowed files, directly or through a procedure.
TEST_F(EngineBlobLoad, OnlyGrantedUsersMayCallIt) {
    KavroConf conf(allows());
    const std::string call = "octet_length(blob_load('" + (allowed_ / "f8192").string() + "'))";
    Database& db = *db_;
    db.exec("CREATE PROCEDURE load_len RETURNS (n INTEGER) AS BEGIN n = " + call +
            "; SUSPEND; END");
    db.exec("COMMIT");
    const std::string direct = "EXECUTE BLOCK AS DECLARE n INTEGER; BEGIN n = " + call + "; END";
    const std::string through = "EXECUTE BLOCK AS DECLARE n INTEGER; BEGIN "
                                "SELECT n FROM load_len INTO n; END";
    EXPECT_EQ(db.error_as("SYSDBA", direct), "");
    const std::string denied = "no permission for EXECUTE access to FUNCTION BLOB_LOAD";
    EXPECT_NE(db.error_as("CLERK", direct).find(denied), std::string::npos);

    db.exec("GRANT EXECUTE ON FUNCTION blob_load TO PROCEDURE load_len");
    db.exec("GRANT EXECUTE ON PROCEDURE load_len TO USER CLERK");
    db.exec("COMMIT");
    EXPECT_EQ(db.error_as("CLERK", through), "");
    EXPECT_NE(db.error_as("CLERK", direct).find(denied), std::string::npos);

    db.exec("GRANT EXECUTE ON FUNCTION blob_load TO USER CLERK");
    db.exec("COMMIT");
    EXPECT_EQ(db.error_as("CLERK", direct), "");
    EXPECT_NE(db.error_as("OTHER", direct).find(denied), std::string::npos);
}

TEST(EngineBlobLoadScript, DeclaredOnlyByItsOwnScript) {
    Database db;
    EXPECT_NE(
        db.error_of("SELECT blob_load('/etc/hostname') FROM RDB$DATABASE").find("Function unknown"),
        std::string::npos);
}

} // namespace
