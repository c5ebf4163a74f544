// The declaration scripts, written from the manifest, against the built module: every declared
// entry point must be exported by it, and it exports nothing but the declared entry points and
// the documented workers.
#include "../declarations.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace kavro::test;

// The exports that are not SQL functions: workers and data that other modules may call, each
// documented in the README. Nothing else may leave the module.
const std::set<std::string> documented_workers = {
    // frame, languages and dates
    "gen_ib_date", "msec_in_day", "LANG_INDEX", "decode_language", "addseconds", "daysoftsmonth",
    "intern_daysofmonth", "intern_dtime", "intern_countweekdays", "intern_zeitdifferenz",
    // numbers and texts
    "intern_zahlrunden", "intern_replacestring", "intern_excelstring", "intern_blobaspchar",
    // MD5
    "MD5Init", "MD5Update", "MD5Final",
    // the UUID generator and the conversions of its record
    "uuid_create_v1", "uuid_create_v4", "get_system_time", "get_ieee_node_identifier",
    "get_mac_address", "get_random_info", "get__uuid_timestamp", "_uuid_to_guid", "guid_to__uuid",
    "_uuid_to_uuid", "uuid_to__uuid", "sq_to_int"};

// Every symbol the module defines in its dynamic table, of any kind: functions, data, weak and
// unique symbols (where a C++ template's inline statics would show); or, with `which`
// "--undefined-only", every one it takes from elsewhere.
std::set<std::string> exported_symbols(const std::string& module,
                                       const std::string& which = "--defined-only") {
    std::set<std::string> out;
    const std::string cmd = "nm -D " + which + " '" + module + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream ls(line);
        std::string addr, type, name;
        if (which == "--undefined-only" ? static_cast<bool>(ls >> type >> name)
                                        : static_cast<bool>(ls >> addr >> type >> name))
            out.insert(name);
    }
    pclose(p);
    return out;
}

TEST(Manifest, DeclarationsAndExportsMatch) {
    const auto decls = all_declarations(std::filesystem::path(KAVRO_SOURCE_DIR) / "sql");
    ASSERT_FALSE(decls.empty());
    void* module = dlopen(KAVRO_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();

    std::set<std::string> declared_entries;
    std::set<std::string> sql_names;
    for (const auto& d : decls) {
        EXPECT_EQ(d.module, "kavro") << d.file << ": " << d.sql_name;
        EXPECT_NE(dlsym(module, d.entry_point.c_str()), nullptr)
            << d.file << ": " << d.entry_point << " is declared but not exported";
        declared_entries.insert(d.entry_point);
        const std::string name = upper(d.sql_name), entry = upper(d.entry_point);
        EXPECT_TRUE(sql_names.insert(name).second) << d.sql_name << " is declared twice";
        // The naming rule: the entry point's own name, or KV_ and it where that collides.
        EXPECT_TRUE(name == entry || name == "KV_" + entry)
            << d.file << ": " << d.sql_name << " for " << d.entry_point;
    }
    for (const auto& name : documented_workers)
        EXPECT_NE(dlsym(module, name.c_str()), nullptr)
            << name << " is documented but not exported";
    dlclose(module);

    const auto exported = exported_symbols(KAVRO_MODULE);
    ASSERT_FALSE(exported.empty()) << "nm found no symbols in " << KAVRO_MODULE;
    const auto allowed = [&](const std::string& name) {
        return declared_entries.count(name) > 0 || documented_workers.count(name) > 0;
    };
    // AddressSanitizer adds an indicator beside each exported variable, for its check of one
    // definition across modules.
    const std::string asan_indicator = "__odr_asan.";
    for (const auto& name : exported)
        EXPECT_TRUE(allowed(name) || (name.rfind(asan_indicator, 0) == 0 &&
                                      allowed(name.substr(asan_indicator.size()))))
            << name << " is exported but neither declared nor a documented worker";
}

// The UDR module offers the engine its entry point only, so none of its functions binds to a
// kavro.so loaded beside it; and it cannot reach ib_util_malloc, whose buffers the engine would
// keep until the connection ends: its results come from malloc, freed by its glue.
TEST(Manifest, UdrModuleExportsItsEntryPointOnly) {
    EXPECT_EQ(exported_symbols(KAVRO_UDR_MODULE), std::set<std::string>{"firebird_udr_plugin"});
    const auto needed = exported_symbols(KAVRO_UDR_MODULE, "--undefined-only");
    ASSERT_NE(needed.count("isc_decode_date"), 0u) << "nm found no undefined symbols";
    EXPECT_EQ(needed.count("ib_util_malloc"), 0u);
    EXPECT_NE(exported_symbols(KAVRO_MODULE, "--undefined-only").count("ib_util_malloc"), 0u)
        << "the UDF module's results do come from ib_util_malloc";
}

} // namespace
