// The SQL of one UDR declaration, which the scripts under sql/udr/ share, and the package
// script's entry points (udr_package.cpp) for udr_scripts.cpp.
#pragma once

#include "udr.hpp"

#include <string>
#include <vector>

namespace manifest::udr {

std::string sql_type(Type t, int length, const std::string& charset);
std::string result_type(const Function& f, const Lengths& l);

// "(a1 TIMESTAMP, a2 INTEGER) RETURNS TIMESTAMP", wrapped at 100 columns as the scripts are; the
// first line already holds `lead` characters.
std::string header(const Function& f, const Lengths& l, const std::string& indent,
                   std::size_t lead);

std::string external_name(const Function& f);

// `verb` FUNCTION name (...) RETURNS ... EXTERNAL NAME ...;
std::string create(const Function& f, const std::string& verb);

// The rules every UDR declaration keeps, as the scripts' header comment says them.
extern const char* const rules;

template <class F>
void each(const std::vector<Family>& fams, bool opt_in, F&& fn) {
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (f.opt_in == opt_in)
                fn(fam, f);
}

// sql/udr/kavro_package.sql and its drop script.
std::string package_script(const std::vector<Family>& fams);
std::string package_drop_script();

} // namespace manifest::udr
