// The length policy of the UDR declarations (see udr.hpp): the VARCHAR length of every text.
#include "text.hpp"
#include "udr.hpp"

#include <algorithm>
#include <stdexcept>

namespace manifest::udr {

using text::is_number;
using text::split;
using text::trim;

namespace {

[[noreturn]] void fail(const Function& f, const std::string& what) {
    throw std::runtime_error(f.where + ": " + f.name + ": " + what);
}

// The bytes a character of a declared text takes at most: a text of the database's character
// set is counted as UTF8, the widest a database may have here.
int bytes_per_char(const std::string& charset) {
    if (charset.empty())
        return static_cast<int>(kavro::model::widest_database_char());
    const auto* c = kavro::model::charset_named(charset);
    return c ? static_cast<int>(c->widest) : 0; // the reader lets no other name through
}

// The largest input message the engine serves without a slow copy. On Firebird 3.0 a message
// whose length lands in a narrow window just below 32 KB costs about 11 us more per call (with
// one text argument from 32,762 bytes, with a text, a short text and an integer already from
// 32,754; above about 32,850 it is fast again); 32,736 keeps clear of it for every shape
// measured (bench/engine.sh --front udr=sql/udr/kavro.sql shows the shipped declarations).
constexpr int fast_message = 32736;
// Where the slow window ends: larger messages are fast again, but none is made, as a margin.
constexpr int slow_window_end = 32850;

int align(int offset, int to) {
    return (offset + to - 1) / to * to;
}

// A field's alignment and size in a message.
std::pair<int, int> field_shape(const Arg& a, int length) {
    const auto& t = traits(a.type);
    const int size = static_cast<int>(t.size); // a text's length word, then its characters
    return {static_cast<int>(t.align),
            a.type == Type::cstring ? size + length * bytes_per_char(a.charset) : size};
}

} // namespace

const std::vector<Profile>& profiles() {
    // The short set. A WIN1252 text declared 1,000 bytes costs a call about 0.03 us on 3.0
    // (bench/lengths.sh), no more than 400 or 255 bytes within what can be measured, so such
    // texts take 1,000 characters: any name, code, address or line of text. A UTF8 text (the
    // database's character set is counted as UTF8) costs the engine far more per declared byte
    // (encryptmd5 of 100 bytes cost 0.17 us more declared 250 characters than 100), so it
    // takes 400 bytes: 100 characters, the benchmark's texts, a UUID, nearly any e-mail address.
    static const std::vector<Profile> all = {
        {"full", "sql/udr", 0, 0},
        {"short", "sql/udr/short", 1000, 400},
    };
    return all;
}

Lengths lengths_of(const Function& f, const Profile& p) {
    Lengths l = lengths_of(f);
    if (p.most_bytes == 0)
        return l;
    const auto args = sql_args(f);
    // The bytes a set allows a text of this character set, as characters.
    auto most = [&p](const std::string& charset) {
        const int width = bytes_per_char(charset);
        return (width > 1 ? p.most_wide_bytes : p.most_bytes) / width;
    };
    for (std::size_t i = 0; i < args.size(); ++i)
        if (l.args[i])
            l.args[i] = std::min(l.args[i], most(args[i].charset));
    if (l.result)
        l.result = std::min(l.result, most(f.result.charset));
    return l;
}

std::vector<Arg> sql_args(const Function& f) {
    std::vector<Arg> args = f.args;
    if (f.result.kind == ResultKind::blob_parameter && !args.empty())
        args.pop_back();
    return args;
}

int message_length(const Function& f, const std::vector<int>& lengths) {
    const auto args = sql_args(f);
    int offset = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [a, size] = field_shape(args[i], i < lengths.size() ? lengths[i] : 0);
        offset = align(offset, a) + size;
        offset = align(offset, 2) + 2; // the null flag
    }
    return offset;
}

Lengths lengths_of(const Function& f) {
    const auto args = sql_args(f);
    std::vector<std::string> wish(args.size(), "=");
    std::string result_wish = "=";
    if (!f.udr.empty()) {
        const auto arrow = f.udr.find("->");
        const std::string list = trim(f.udr.substr(0, arrow));
        if (arrow != std::string::npos)
            result_wish = trim(f.udr.substr(arrow + 2));
        if (!list.empty() || !args.empty())
            wish = split(list, ',');
        if (wish.size() != args.size())
            fail(f, std::string("udr names ") + std::to_string(wish.size()) +
                        " arguments, the function has " + std::to_string(args.size()));
    }
    Lengths l;
    std::vector<bool> shrinks(args.size(), false);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Arg& a = args[i];
        const std::string& w = wish[i];
        if (a.type != Type::cstring) {
            if (w != "-" && w != "=")
                fail(f, std::string("udr: argument ") + std::to_string(i + 1) +
                            " is no text: write -");
            l.args.push_back(0);
            continue;
        }
        int n = std::min(a.length, longest_varchar);
        if (w == "short") {
            n = std::min(n, short_text);
        } else if (is_number(w)) {
            n = std::stoi(w);
            if (n < 1 || n > std::min(a.length, longest_varchar))
                fail(f, std::string("udr: argument ") + std::to_string(i + 1) +
                            " cannot be VARCHAR(" + w + ")");
        } else if (w == "=") {
            shrinks[i] = n > short_text;
        } else {
            fail(f, std::string("udr: argument ") + std::to_string(i + 1) + ": " + w +
                        " is not =, short, - or a number");
        }
        l.args.push_back(n);
    }
    // The long texts shrink alike until the message is fast.
    const int fast = fast_message;
    if (message_length(f, l.args) > fast) {
        int most = 0;
        for (std::size_t i = 0; i < args.size(); ++i)
            if (shrinks[i])
                most = std::max(most, l.args[i]);
        auto with = [&](int cap) {
            std::vector<int> v = l.args;
            for (std::size_t i = 0; i < args.size(); ++i)
                if (shrinks[i])
                    v[i] = std::min(v[i], cap);
            return v;
        };
        int cap = most;
        while (cap > 0 && message_length(f, with(cap)) > fast)
            --cap;
        // Lengths the manifest names outright are not shrunk: a layout they put over the fast
        // size is refused rather than shipped slow.
        if (cap <= short_text)
            fail(f, "udr: the input message of " + std::to_string(message_length(f, l.args)) +
                        " bytes is over the " + std::to_string(fast) +
                        " the engine handles fast (Firebird 3.0 is slow from about 32754 to " +
                        std::to_string(slow_window_end) +
                        " bytes): declare its texts shorter, or name some short");
        l.args = with(cap);
    }
    if (f.result.type == Type::cstring && f.result.kind != ResultKind::blob_parameter) {
        l.result = std::min(f.result.length, longest_varchar);
        if (is_number(result_wish)) {
            const int n = std::stoi(result_wish);
            if (n < 1 || n > l.result)
                fail(f, "udr: the result cannot be VARCHAR(" + result_wish + ")");
            l.result = n;
        } else if (result_wish != "=") {
            fail(f, "udr: the result is = or a number: " + result_wish);
        }
    } else if (result_wish != "=") {
        fail(f, "udr: the result is no text");
    }
    return l;
}

} // namespace manifest::udr
