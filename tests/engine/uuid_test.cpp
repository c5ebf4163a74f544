#include "engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>
#include <sys/stat.h>

using kavro::test::Database;

namespace {

// The engine runs in this process: before it starts, TMP points the UUID state file to a
// private folder, so the tests never touch /tmp/uuid.state.
struct PrivateTmp {
    std::string dir;
    PrivateTmp() {
        char tmpl[] = "/tmp/kavro-engine-uuid-XXXXXX";
        if (mkdtemp(tmpl)) {
            dir = tmpl;
            setenv("TMP", tmpl, 1);
        }
    }
    ~PrivateTmp() {
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }
} const private_tmp;

// The address of eth0 when it is a hardware address, else "".
std::string eth0() {
    std::ifstream in("/sys/class/net/eth0/address");
    std::string a;
    if (!(in >> a) || a.size() != 17 || std::stoi(a.substr(0, 2), nullptr, 16) >= 0x80)
        return "";
    return a;
}

TEST(EngineUuid, FormsVersionsAndNodes) {
    ASSERT_FALSE(private_tmp.dir.empty());
    auto& db = Database::utf8();
    for (const char* f : {"uuid1mac()", "uuid1rand()", "uuid4()"}) {
        const std::string e = f;
        EXPECT_EQ(db.eval("CHAR_LENGTH(" + e + ")"), "36") << f;
        EXPECT_EQ(db.eval("check_uuid(" + e + ")"), "1") << f;
        EXPECT_EQ(db.eval("CHAR_LENGTH(" + e.substr(0, e.size() - 2) + "compr())"), "22") << f;
        EXPECT_EQ(db.eval("check_uuidcompr(" + e.substr(0, e.size() - 2) + "compr())"), "1") << f;
    }
    EXPECT_EQ(db.eval("SUBSTRING(uuid1mac() FROM 15 FOR 1)"), "1");
    EXPECT_EQ(db.eval("SUBSTRING(uuid4() FROM 15 FOR 1)"), "4");
    EXPECT_EQ(db.eval("uuidversion(uuid1rand())"), "V1b");
    EXPECT_EQ(db.eval("uuidversion(uuid4())"), "V4");
    EXPECT_EQ(db.eval("uuidversion(expanduuidcompr(uuid4compr()))"), "V4");
    EXPECT_EQ(db.eval("uuid1macmac(uuid1rand())"), std::nullopt);
    EXPECT_EQ(db.eval("uuid1maccomprmac(uuid1randcompr())"), std::nullopt);
    const std::string mac = eth0();
    if (!mac.empty()) {
        EXPECT_EQ(db.eval("uuidversion(uuid1mac())"), "V1a");
        EXPECT_EQ(db.eval("uuid1macmac(uuid1mac())"), mac);
        EXPECT_EQ(db.eval("uuid1maccomprmac(uuid1maccompr())"), mac);
    } else {
        EXPECT_EQ(db.eval("uuidversion(uuid1mac())"), "V1b");
    }
}

TEST(EngineUuid, TimeIsTheServersLocalTimeNow) {
    auto& db = Database::utf8();
    for (const char* e : {"uuid1timestamp(uuid1mac())", "uuid1comprtimestamp(uuid1randcompr())"})
        EXPECT_EQ(db.eval(std::string("IIF(ABS(DATEDIFF(SECOND FROM ") + e +
                          " TO CURRENT_TIMESTAMP)) <= 2, 1, 0)"),
                  "1")
            << e;
}

TEST(EngineUuid, EveryRowGetsItsOwnUuid) {
    auto& db = Database::utf8();
    const std::string rows =
        "FROM RDB$TYPES a CROSS JOIN (SELECT FIRST 20 1 AS x FROM RDB$TYPES) b";
    for (const char* f : {"uuid1mac()", "uuid1randcompr()", "uuid4()", "uuid4compr()"}) {
        const auto all = db.one("SELECT COUNT(*) " + rows);
        ASSERT_TRUE(all);
        EXPECT_GT(std::stoi(*all), 2000);
        EXPECT_EQ(db.one("SELECT COUNT(DISTINCT u) FROM (SELECT " + std::string(f) + " AS u " +
                         rows + ")"),
                  all)
            << f;
    }
}

TEST(EngineUuid, StateFileIsPrivateInTheFolderOfTmp) {
    Database::utf8().eval("uuid1mac()");
    struct stat st {};
    ASSERT_EQ(lstat((private_tmp.dir + "/uuid.state").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_size, 16);
}

} // namespace
