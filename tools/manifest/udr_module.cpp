// The UDR module's table of functions (C++), compiled into libkavro_udr.so.
#include "udr.hpp"

#include <sstream>
#include <stdexcept>

namespace manifest::udr {

namespace {

std::string type(Type t) {
    return "Type::" + std::string(traits(t).name);
}

// What a text's field adds: its VARCHAR length and its character set, by name (none declared:
// the database's).
std::string text_tail(Type t, int length, const std::string& charset) {
    if (t != Type::cstring)
        return "";
    return ", " + std::to_string(length) + ", " +
           (charset.empty() ? std::string("model::database_charset")
                            : "charset_id(\"" + charset + "\")");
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
    o << "// Each function's SQL arguments and result, named after its entry point.\n"
         "namespace args {\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const Lengths l = lengths_of(f);
            const auto args = sql_args(f);
            o << "constexpr In " << f.entry << "[] = {";
            for (std::size_t i = 0; i < args.size(); ++i)
                o << "{" << type(args[i].type) << ", " << (args[i].null ? "true" : "false")
                  << text_tail(args[i].type, l.args[i], args[i].charset) << "}, ";
            o << "{}};\n";
        }
    o << "} // namespace args\n\nnamespace result {\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const Lengths l = lengths_of(f);
            o << "constexpr Out " << f.entry << "{ResultKind::" << traits(f.result.kind).name
              << ", " << type(f.result.type) << text_tail(f.result.type, l.result, f.result.charset)
              << "};\n";
        }
    o << "} // namespace result\n\n} // namespace\n\nconst Function functions[] = {\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const auto args = sql_args(f);
            o << "    {\"" << f.entry << "\", args::" << f.entry << ", " << args.size()
              << ", result::" << f.entry << ", &Thunk<&::" << f.entry << ", result::" << f.entry;
            for (std::size_t i = 0; i < args.size(); ++i)
                o << ", args::" << f.entry << "[" << i << "]";
            o << ">::run},\n";
            ++n;
        }
    o << "};\n\nconst std::size_t function_count = " << n << ";\n\n} // namespace kavro::udr\n";
    return o.str();
}

} // namespace manifest::udr
