// The UDR module's table of functions (C++), compiled into libkavro_udr.so.
#include "udr.hpp"

#include <map>
#include <sstream>
#include <stdexcept>

namespace manifest::udr {

namespace {

const char* sql_enum(Type t) {
    switch (t) {
    case Type::integer:
        return "Sql::integer";
    case Type::smallint:
        return "Sql::smallint";
    case Type::double_precision:
        return "Sql::double_precision";
    case Type::timestamp:
        return "Sql::timestamp";
    case Type::date:
        return "Sql::date";
    case Type::time:
        return "Sql::time";
    case Type::cstring:
        return "Sql::text";
    case Type::blob:
        return "Sql::blob";
    }
    return "";
}

std::string charset_id(const std::string& cs) {
    if (cs.empty())
        return "cs_database";
    static const std::map<std::string, std::string> ids = {
        {"NONE", "cs_none"},       {"OCTETS", "cs_octets"},   {"UTF8", "cs_utf8"},
        {"WIN1251", "cs_win1251"}, {"WIN1252", "cs_win1252"},
    };
    const auto it = ids.find(cs);
    if (it == ids.end())
        throw std::runtime_error("the UDR module knows no character set " + cs);
    return it->second;
}

const char* kind_enum(ResultKind k) {
    switch (k) {
    case ResultKind::boxed:
        return "Kind::boxed";
    case ResultKind::by_value:
        return "Kind::by_value";
    case ResultKind::handed_back:
        return "Kind::handed_back";
    case ResultKind::blob_parameter:
        return "Kind::blob_parameter";
    }
    return "";
}

} // namespace

std::string module_source(const std::vector<Family>& fams) {
    std::ostringstream o;
    o << "// Generated from manifest/ by kavro_manifest: do not edit.\n"
         "//\n"
         "// Every function of the UDR module: its entry point (declared by kavro/manifest.hpp),\n"
         "// its UDR declaration and the thunk that serves it.\n"
         "#include \"udr/thunk.hpp\"\n\n"
         "namespace kavro::udr {\nnamespace {\n\n";
    int n = 0;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const Lengths l = lengths_of(f);
            const auto args = sql_args(f);
            o << "constexpr In args_" << n << "[] = {";
            for (std::size_t i = 0; i < args.size(); ++i)
                o << "{" << sql_enum(args[i].type) << ", " << (args[i].null ? "true" : "false")
                  << ", " << l.args[i] << ", "
                  << (args[i].type == Type::cstring ? charset_id(args[i].charset) : "cs_none")
                  << "}, ";
            o << "{}};\n";
            o << "constexpr Out result_" << n << "{" << kind_enum(f.result.kind) << ", "
              << sql_enum(f.result.type) << ", " << l.result << ", "
              << (l.result ? charset_id(f.result.charset) : "cs_none") << "};\n";
            ++n;
        }
    o << "\n} // namespace\n\nconst Function functions[] = {\n";
    n = 0;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const auto args = sql_args(f);
            o << "    {\"" << f.entry << "\", args_" << n << ", " << args.size() << ", result_" << n
              << ", &Thunk<&::" << f.entry << ", result_" << n;
            for (std::size_t i = 0; i < args.size(); ++i)
                o << ", args_" << n << "[" << i << "]";
            o << ">::run},\n";
            ++n;
        }
    o << "};\n\nconst std::size_t function_count = " << n << ";\n\n} // namespace kavro::udr\n";
    return o.str();
}

} // namespace manifest::udr
