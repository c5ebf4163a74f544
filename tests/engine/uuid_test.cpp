/*
 * Checks the UUID generators in the engine: form, version, node address, time, uniqueness and the
 * state file they keep. Generated values differ on each call, so the tests check properties, often
 * by passing a fresh UUID to the library's own reading functions. A static object redirects TMP
 * before the tests start, which an embedded engine needs in order to find the private folder. What
 * is expected of the node depends on whether eth0 reports a usable address.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>
#include <cstring>

#include <net/if.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using kavro::test::Database;

namespace {

// The embedded engine runs in this process: before it starts, TMP points the UUID state file
// to a private folder, so the tests never touch /tmp/uuid.state. A server of the tests has a
// private TMP of its own.
struct PrivateTmp {
    std::string dir;
    PrivateTmp() {
        // A writable array, because mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/kavro-engine-uuid-XXXXXX";
        if (mkdtemp(tmpl)) {
            dir = tmpl;
            setenv("TMP", tmpl, 1);
        }
    }
    ~PrivateTmp() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }
} const private_tmp;

// The address of eth0 as the kernel reports it when it is a hardware address, else "".
std::string eth0() {
    // The socket carries no traffic; the ioctl just needs a descriptor.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return "";
    ifreq req{};
    // The request starts zeroed and the last byte is never written, so the name stays terminated.
    std::strncpy(req.ifr_name, "eth0", sizeof req.ifr_name - 1);
    const int rc = ioctl(s, SIOCGIFHWADDR, &req);
    close(s);
    const auto* a = reinterpret_cast<const unsigned char*>(req.ifr_hwaddr.sa_data);
    // A first byte of 0x80 or more counts as no hardware address, matching uuid1macmac, which
    // gives NULL for such a node.
    if (rc != 0 || a[0] >= 0x80)
        return "";
    // Six pairs of digits, five colons and the terminator: 12 + 5 + 1 = 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", a[0], a[1], a[2], a[3], a[4],
                  a[5]);
    return text;
}

TEST(EngineUuid, FormsVersionsAndNodes) {
    // Stops here if the folder could not be made, since TMP was then left unchanged.
    ASSERT_FALSE(private_tmp.dir.empty());
    auto& db = Database::utf8();
    for (const char* f : {"uuid1mac()", "uuid1rand()", "uuid4()"}) {
        const std::string e = f;
        EXPECT_EQ(db.eval("CHAR_LENGTH(" + e + ")"), "36") << f;
        EXPECT_EQ(db.eval("check_uuid(" + e + ")"), "1") << f;
        // Dropping '()' and adding 'compr())' turns uuid4() into uuid4compr() and closes the outer
        // call.
        EXPECT_EQ(db.eval("CHAR_LENGTH(" + e.substr(0, e.size() - 2) + "compr())"), "22") << f;
        EXPECT_EQ(db.eval("check_uuidcompr(" + e.substr(0, e.size() - 2) + "compr())"), "1") << f;
    }
    // The version digit follows eight digits, a dash, four digits and a dash, so it is character
    // 15.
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
        // With no usable address uuid1mac falls back to a random node, reported as V1b.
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
    // The cross join multiplies the rows by 20. Were a function evaluated once per statement, the
    // distinct count would be 1; NULLs would lower it too, as COUNT(DISTINCT) skips them.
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
    // Generates a UUID first, so the file exists even when this test runs alone.
    Database::utf8().eval("uuid1mac()");
    const std::string dir = kavro::test::server_tmp_dir().value_or(private_tmp.dir);
    struct stat st {};
    // lstat does not follow a symbolic link, so a link in place of the file fails the regular-file
    // check.
    ASSERT_EQ(lstat((dir + "/uuid.state").c_str(), &st), 0) << dir;
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_size, 16);
}

} // namespace
