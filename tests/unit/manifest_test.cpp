// The declaration scripts are the list of what the library offers: every declared entry point
// must be exported by the built module, and every exported SQL function must be declared.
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

// Exports that are workers or data for other modules, not SQL functions.
bool is_worker(const std::string& name) {
    static const std::set<std::string> workers = {"gen_ib_date",   "msec_in_day",     "addseconds",
                                                  "daysoftsmonth", "decode_language", "LANG_INDEX"};
    // The UUID generator's and text forms' routines.
    static const std::set<std::string> uuid_workers = {
        "guid_to__uuid",   "sq_to_int",       "get__uuid_timestamp",     "get_system_time",
        "get_mac_address", "get_random_info", "get_ieee_node_identifier"};
    if (uuid_workers.count(name) > 0)
        return true;
    return name.rfind("intern_", 0) == 0 || workers.count(name) > 0 || name.rfind("MD5", 0) == 0 ||
           name.rfind("uuid_", 0) == 0;
}

std::set<std::string> exported_symbols(const std::string& module) {
    std::set<std::string> out;
    const std::string cmd = "nm -D --defined-only '" + module + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream ls(line);
        std::string addr, type, name;
        if (ls >> addr >> type >> name &&
            (type == "T" || type == "D" || type == "R" || type == "B"))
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
    dlclose(module);

    for (const auto& name : exported_symbols(KAVRO_MODULE)) {
        if (is_worker(name) || name.rfind("_", 0) == 0)
            continue;
        EXPECT_TRUE(declared_entries.count(name)) << name << " is exported but never declared";
    }
}

} // namespace
