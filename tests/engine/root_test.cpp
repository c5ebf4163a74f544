// The private roots that tools/fbroot.sh makes, seen from the engine.
#include "engine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using kavro::test::Database;

namespace {

// A root that also hosts UDR modules still runs the UDF module, and its UDR engine looks for
// modules in the root's own folder, not in the system's.
TEST(EngineRoot, UdrRootRunsUdfsAndLooksForModulesInItsOwnFolder) {
    if (kavro::test::server_tmp_dir())
        GTEST_SKIP() << "a test of the embedded engine's private root, not of a server";
    if (kavro::test::front_end() == kavro::test::FrontEnd::udr)
        GTEST_SKIP() << "runs the UDF module, which the UDR pass's engine does not load";
    const char* udr_root = std::getenv("KAVRO_UDR_ROOT");
    ASSERT_NE(udr_root, nullptr) << "engine tests need KAVRO_UDR_ROOT";
    const auto script = std::filesystem::path(kavro::test::test_dir()) / "udr-root.sql";
    std::ofstream(script) << "SELECT version() FROM RDB$DATABASE;\n"
                             "CREATE FUNCTION kavro_no_udr() RETURNS INTEGER\n"
                             "    EXTERNAL NAME 'kavro_no_such_module!f' ENGINE UDR;\n";
    Database db;
    std::string said;
    EXPECT_NE(db.run_script(script.string(), udr_root, &said), 0);
    EXPECT_NE(said.find("kavro 20090128a"), std::string::npos) << said;
    EXPECT_NE(said.find("UDR module not loaded"), std::string::npos) << said;
    const auto where =
        (std::filesystem::canonical(udr_root) / "plugins/udr/libkavro_no_such_module.so").string();
    EXPECT_NE(said.find(where), std::string::npos) << said;
}

} // namespace
