// The library under a server's load: 32 attachments on 32 threads call the UUID, random and
// text functions at once; then the server is killed (SIGKILL) in the middle of that load and
// started again on the same root, and the UUIDs made after the restart must repeat none of
// those made before.
#include "../engine/engine.hpp"
#include "server.hpp"

#include "ident/uuid_text.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using kavro::test::Database;
using kavro::test::Server;

namespace {

using namespace std::chrono_literals;

constexpr int attachments = 32;

// Each round trip makes 32 rows of every UUID form beside random numbers and texts with
// known answers.
const std::string round_trip =
    "SELECT uuid1mac(), uuid1maccompr(), uuid1rand(), uuid1randcompr(), uuid4(), uuid4compr(), "
    "intrandom(-3, 3), getrandom(0), doublerandom(2, 4), f_rand(), "
    "KV_UPPER('straße'), padleft('abc', 'xyz', 8), rot13('Hello, World!') "
    "FROM (SELECT FIRST 32 1 AS x FROM RDB$TYPES)";

struct Uuid {
    std::string standard; // every UUID in the standard form, for comparison
    const char* made_by;
};

// What one attachment made, and what went wrong on it.
struct Harvest {
    std::vector<Uuid> uuids;
    std::vector<std::string> errors;
    int rounds = 0;
};

const char* const makers[] = {"uuid1mac",       "uuid1maccompr", "uuid1rand",
                              "uuid1randcompr", "uuid4",         "uuid4compr"};

// Checks one row; a wrong value is recorded as an error.
void take(const kavro::test::Row& row, Harvest& h) {
    const auto fail = [&h](const std::string& what) { h.errors.push_back(what); };
    if (row.size() != 13) {
        fail("a row of " + std::to_string(row.size()) + " columns");
        return;
    }
    for (int i = 0; i < 6; ++i) {
        if (!row[i]) {
            fail(std::string(makers[i]) + " gave NULL");
            continue;
        }
        const std::string& text = *row[i];
        const bool compressed = i % 2 == 1;
        if (compressed ? !kavro::uuid::is_compressed(text) || text.size() != 22
                       : !kavro::uuid::is_standard(text) || text.size() != 36) {
            fail(std::string(makers[i]) + " gave " + text);
            continue;
        }
        char standard[37];
        if (compressed)
            kavro::uuid::write_standard(kavro::uuid::read_compressed(text), standard);
        else
            std::memcpy(standard, text.c_str(), sizeof standard);
        const char version = i < 4 ? '1' : '4';
        if (standard[14] != version)
            fail(std::string(makers[i]) + " gave a UUID of version " + standard[14]);
        h.uuids.push_back({standard, makers[i]});
    }
    const auto number = [&](int i, double lo, double hi) {
        if (!row[i] || std::stod(*row[i]) < lo || std::stod(*row[i]) > hi)
            fail("random value " + row[i].value_or("NULL") + " outside [" + std::to_string(lo) +
                 ", " + std::to_string(hi) + "]");
    };
    number(6, -3, 3);
    number(7, 0, 0);
    number(8, 2, 5);
    number(9, 0, 1);
    const auto text = [&](int i, const char* expected) {
        if (row[i] != expected)
            fail(std::string("text ") + row[i].value_or("NULL") + " for " + expected);
    };
    text(10, "STRAßE");
    text(11, "yzxyzabc");
    text(12, "Uryyb, Jbeyq!");
}

// 32 attachments, each on its own thread, making round trips until told to stop. A failure
// after `ending` is set is the end that the test brought about, not an error.
class Load {
  public:
    Load(const Database& db, const std::atomic<bool>& ending) : ending_(ending) {
        harvests_.resize(attachments);
        for (int i = 0; i < attachments; ++i)
            threads_.emplace_back([this, &db, i] { work(db, harvests_[i]); });
    }
    // Stops the threads and gives what they made.
    std::vector<Harvest> finish() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
        threads_.clear();
        return std::move(harvests_);
    }
    ~Load() {
        if (!threads_.empty())
            finish();
    }

  private:
    void work(const Database& db, Harvest& h) {
        try {
            Database mine(db, Database::Another{});
            while (!stop_) {
                for (const auto& row : mine.rows(round_trip))
                    take(row, h);
                ++h.rounds;
            }
        } catch (const std::exception& e) {
            if (!ending_)
                h.errors.push_back(e.what());
        }
    }

    const std::atomic<bool>& ending_;
    std::atomic<bool> stop_{false};
    std::vector<Harvest> harvests_;
    std::vector<std::thread> threads_;
};

// Every UUID of the harvests, with the number of times it came.
std::map<std::string, std::vector<const char*>> count(const std::vector<Harvest>& all) {
    std::map<std::string, std::vector<const char*>> seen;
    for (const auto& h : all)
        for (const auto& u : h.uuids)
            seen[u.standard].push_back(u.made_by);
    return seen;
}

void expect_no_errors(const std::vector<Harvest>& all, const char* phase) {
    std::size_t errors = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_GT(all[i].rounds, 0) << phase << ": attachment " << i << " made nothing";
        for (const auto& e : all[i].errors)
            if (errors++ < 10)
                ADD_FAILURE() << phase << ", attachment " << i << ": " << e;
    }
    EXPECT_EQ(errors, 0u) << phase;
}

std::size_t expect_unique(const std::vector<Harvest>& all, const char* phase) {
    std::size_t total = 0, repeats = 0;
    for (const auto& [uuid, by] : count(all)) {
        total += by.size();
        if (by.size() > 1 && repeats++ < 10)
            ADD_FAILURE() << phase << ": " << uuid << " came " << by.size() << " times, first from "
                          << by[0] << " and " << by[1];
    }
    EXPECT_EQ(repeats, 0u) << phase << ": UUIDs that came more than once";
    return total;
}

TEST(ServerLoad, ManyAttachmentsAndACrashRepeatNoUuid) {
    Server server(KAVRO_SERVER_PARENT, KAVRO_MODULE_DIR);
    server.start();
    server.export_for_tests();
    auto db = std::make_unique<Database>("UTF8");
    std::atomic<bool> ending{false};

    Load before(*db, ending);
    std::this_thread::sleep_for(4s);
    ending = true;
    server.kill();
    const auto made_before = before.finish();
    expect_no_errors(made_before, "before the crash");
    const std::size_t n_before = expect_unique(made_before, "before the crash");
    EXPECT_GT(n_before, 10000u);
    // The server's TMP is its root's: the machine's /tmp/uuid.state is not the one written.
    EXPECT_TRUE(std::filesystem::exists(server.tmp_dir() + "/uuid.state"));

    server.start();
    server.export_for_tests();
    ending = false;
    Load after(*db, ending);
    std::this_thread::sleep_for(2s);
    const auto made_after = after.finish();
    expect_no_errors(made_after, "after the restart");
    EXPECT_GT(expect_unique(made_after, "after the restart"), 1000u);

    std::size_t repeats = 0;
    const auto earlier = count(made_before);
    for (const auto& h : made_after)
        for (const auto& u : h.uuids)
            if (const auto it = earlier.find(u.standard); it != earlier.end() && repeats++ < 10)
                ADD_FAILURE() << u.made_by << " after the restart gave " << u.standard << ", which "
                              << it->second[0] << " gave before the crash";
    EXPECT_EQ(repeats, 0u) << "UUIDs after the restart that repeat earlier ones";
    std::printf("%zu UUIDs before the crash, %zu after the restart\n", n_before,
                count(made_after).size());

    // The attachment that made the database died with the server; dropping it again is the
    // root's removal.
    db.reset();
    if (HasFailure())
        std::fprintf(stderr, "the server's log:\n%s\n", server.log().c_str());
}

} // namespace
