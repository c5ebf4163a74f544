// The UDR front end: the engine's messages turned into the very calls the UDF front end gets.
//
// A UDR function receives one input message (every argument with a null flag) and fills one
// output message. `Thunk<&entry, result, args...>` serves one exported entry point: it reads
// the C signature from the entry point's own type, checks it at compile time against the
// declaration (one `In` per SQL argument, one `Out` for the result), and per call hands the
// entry point what the UDF front end would: a null pointer for SQL NULL, pointers into the
// message for numbers, dates and times, a NUL-terminated copy of a text, a blobcallback record
// over a blob opened through the call's attachment and transaction, and for a blob result a
// record over a blob it creates. The result is copied into the output message; a text longer
// than the declared VARCHAR fails the statement, as a too long CSTRING does, and is never cut.
#pragma once

#include "kavro/frame.hpp"
#include "udr/status.hpp"

#include <firebird/Interface.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kavro::udr {

using Status = Firebird::ThrowStatusWrapper;

// SQL types, how the UDF front end hands the result back (the UDR front end copies it into the
// message) and the character sets' ids: kavro/model.hpp, with each type's size in a message.
using model::charset_id;
using model::ResultKind;
using model::Type;

// One SQL argument as declared: `null` is the UDF declaration's NULL keyword (without it, an SQL
// NULL reaches the body as a zero value or an empty text); `length` is a text's VARCHAR length
// in characters and `charset` its character set's id (model::database_charset for the
// database's, whatever it is).
struct In {
    Type type;
    bool null = true;
    unsigned length = 0;
    unsigned charset = 0;
};

struct Out {
    ResultKind kind;
    Type type;
    unsigned length = 0;
    unsigned charset = 0;
};

// Where a field is in a message, as the engine laid it out from the declaration; `length` is a
// text's room in bytes.
struct Slot {
    unsigned offset = 0;
    unsigned null_offset = 0;
    unsigned length = 0;
};

// What one call needs besides the messages: the engine's context, the slots, and a scratch
// area for the NUL-terminated copies of text arguments (sized once per function instance).
struct Call {
    Status* status;
    Firebird::IExternalContext* context;
    const Slot* in;
    Slot out;
    char* scratch;
    const unsigned* scratch_at; // per argument, its place in the scratch area
};

[[noreturn]] void fail(Status* status, const char* text);
// The error of a CSTRING result longer than its declaration, word for word.
[[noreturn]] void fail_truncation(Status* status, std::size_t expected, std::size_t actual);
[[noreturn]] void fail_overflow(Status* status);
// Why the last call's body refused its input (kavro::Refused), or null; clears it.
const char* take_refusal() noexcept;

// Clears the floating-point exception flags before a call into the engine (module.cpp).
void calm_fpu();

// The attachment and transaction of a call, held while its blobs are open.
class Session {
  public:
    explicit Session(const Call& c);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Firebird::IAttachment* attachment() const { return att_; }
    Firebird::ITransaction* transaction() const { return tra_; }

  private:
    Firebird::IAttachment* att_ = nullptr;
    Firebird::ITransaction* tra_ = nullptr;
};

// A blob argument served as the UDF front end serves it: its callback record reads the
// segments; a NULL blob has a record with a null handle. An error of the engine while a body
// reads is kept, the body sees the end of the blob, and the error fails the call afterwards.
class BlobArg {
  public:
    BlobArg(const Call& c, const unsigned char* in, const Slot& s);
    ~BlobArg();
    BlobArg(const BlobArg&) = delete;
    BlobArg& operator=(const BlobArg&) = delete;
    blobcallback* get() { return &cb_; }
    void check(Status* status) const;

  private:
    static short get_segment(void* self, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len);

    std::optional<Session> session_;
    Firebird::IBlob* blob_ = nullptr;
    LocalStatus read_status_;
    bool failed_ = false;
    blobcallback cb_{};
};

// The blob a function with a blob result writes: created before the call, closed after it, its
// id written into the output message.
class BlobResult {
  public:
    explicit BlobResult(const Call& c);
    ~BlobResult();
    BlobResult(const BlobResult&) = delete;
    BlobResult& operator=(const BlobResult&) = delete;
    blobcallback* get() { return &cb_; }
    // Closes the blob and writes its id; fails the call with an error kept while writing.
    void finish(const Call& c, unsigned char* out);

  private:
    static void put_segment(void* self, const ISC_UCHAR* buf, ISC_USHORT len);

    Session session_;
    Firebird::IBlob* blob_ = nullptr;
    LocalStatus write_status_;
    bool failed_ = false;
    ISC_QUAD id_{};
    blobcallback cb_{};
};

namespace detail {

template <class F>
struct signature;
template <class R, class... P>
struct signature<R (*)(P...)> {
    using result = R;
    using params = std::tuple<P...>;
};

template <class T>
inline constexpr bool is_int4 = std::is_integral_v<T> && sizeof(T) == 4;

// The longest text a result type holds: a cstring<L> holds L characters, a char* any number.
template <class T>
struct text_result {
    static constexpr bool is = std::is_same_v<T, char>;
    static constexpr std::size_t longest = SIZE_MAX;
};
template <std::size_t L>
struct text_result<cstring<L>> {
    static constexpr bool is = true;
    static constexpr std::size_t longest = L;
};

// The C types that may carry a value of an SQL type; `void` stands for an untyped pointer.
template <class T>
constexpr bool carries(Type t) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_void_v<U>)
        return t != Type::blob; // the selectors and eight-byte copies take any value untyped
    else if constexpr (std::is_same_v<U, blobcallback>)
        return t == Type::blob;
    else if constexpr (text_result<U>::is)
        return t == Type::cstring;
    else if constexpr (std::is_same_v<U, double>)
        return t == Type::double_precision;
    else if constexpr (std::is_same_v<U, ISC_TIMESTAMP>)
        return t == Type::timestamp;
    else if constexpr (std::is_integral_v<U> && sizeof(U) == 2)
        return t == Type::smallint;
    else if constexpr (is_int4<U>)
        return t == Type::integer || t == Type::date || t == Type::time;
    else
        return false;
}

inline bool is_null(const unsigned char* msg, const Slot& s) {
    ISC_SHORT flag;
    std::memcpy(&flag, msg + s.null_offset, sizeof flag);
    return flag != 0;
}

inline void set_null(unsigned char* msg, const Slot& s, bool null) {
    const ISC_SHORT flag = null ? FB_TRUE : FB_FALSE;
    std::memcpy(msg + s.null_offset, &flag, sizeof flag);
}

// What the UDF front end passes for an SQL NULL in an argument declared without NULL.
inline const void* zero_value() {
    static const std::max_align_t zeros{};
    return &zeros;
}

// Where an argument comes from: field i of the input message of call c.
struct Source {
    const Call& c;
    const unsigned char* in;
    std::size_t i;
};

// One C argument, made from its field of the input message and alive for the call.
template <class P, In S>
class Arg {
    static_assert(std::is_pointer_v<P>, "an SQL argument reaches the entry point as a pointer");
    static_assert(carries<std::remove_pointer_t<P>>(S.type),
                  "the entry point's parameter cannot carry the declared SQL type");

  public:
    Arg(Source src) {
        const Call& c = src.c;
        const unsigned char* in = src.in;
        const std::size_t i = src.i;
        const Slot& s = c.in[i];
        const bool null = is_null(in, s);
        if (null) {
            p_ = S.null ? nullptr : zero_value();
            return;
        }
        if constexpr (S.type == Type::cstring) {
            ISC_USHORT len;
            std::memcpy(&len, in + s.offset, sizeof len);
            if (len > s.length) // the engine never does this; a message is still never overrun
                len = static_cast<ISC_USHORT>(s.length);
            char* copy = c.scratch + c.scratch_at[i];
            std::memcpy(copy, in + s.offset + sizeof len, len);
            copy[len] = '\0';
            p_ = copy;
        } else {
            p_ = in + s.offset;
        }
    }
    P get() const { return static_cast<P>(const_cast<void*>(p_)); }
    void check(Status*) const {}

  private:
    const void* p_ = nullptr;
};

template <In S>
requires(S.type == Type::blob) class Arg<blobcallback*, S> {
  public:
    Arg(Source src) : blob_(src.c, src.in, src.c.in[src.i]) {}
    blobcallback* get() { return blob_.get(); }
    void check(Status* status) const { blob_.check(status); }

  private:
    BlobArg blob_;
};

// The result, copied from what the entry point returned into the output message.
template <Out R, class T>
void put(const Call& c, unsigned char* out, T r) {
    using V = std::remove_cv_t<std::remove_pointer_t<T>>;
    unsigned char* field = out + c.out.offset;
    if constexpr (R.kind == ResultKind::by_value) {
        static_assert(std::is_same_v<T, double> || (is_int4<T> && R.type == Type::integer),
                      "a by-value result is a double or a 4-byte integer");
        static_assert(carries<T>(R.type), "the entry point returns another type than declared");
        if constexpr (std::is_same_v<T, double>) {
            if (!std::isfinite(r)) // the UDF front end's engine refuses these as well
                fail_overflow(c.status);
        }
        std::memcpy(field, &r, sizeof r);
        set_null(out, c.out, false);
    } else {
        static_assert(std::is_pointer_v<T>, "a boxed result is a pointer");
        static_assert(carries<V>(R.type), "the entry point returns another type than declared");
        static_assert(R.kind == ResultKind::boxed || R.type == Type::cstring,
                      "only a text is handed back in an argument");
        if (r == nullptr) {
            set_null(out, c.out, true);
            return;
        }
        // Freed on every way out, a failure included; a handed-back text is an argument's.
        struct Release {
            void* p;
            ~Release() { std::free(p); }
        } release{R.kind == ResultKind::boxed ? const_cast<V*>(r) : nullptr};
        if constexpr (R.type == Type::cstring) {
            // Never longer than the UDF declaration: what that one refuses, this one refuses.
            static_assert(R.length <= text_result<V>::longest,
                          "the UDR result is declared longer than the entry point's text");
            const char* text = reinterpret_cast<const char*>(r);
            std::size_t len = std::strlen(text);
            if (len > c.out.length) {
                // Trailing blanks beyond the declaration are cut without a word, as the engine
                // cuts them from a UDF's result; anything else fails.
                if (std::any_of(text + c.out.length, text + len, [](char ch) { return ch != ' '; }))
                    fail_truncation(c.status, c.out.length, len);
                len = c.out.length;
            }
            if constexpr (R.charset == charset_id("UTF8")) {
                // The room holds four bytes a character; the declaration counts characters.
                std::size_t chars = 0;
                for (std::size_t k = 0; k < len; ++k)
                    chars += (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80;
                if (chars > R.length)
                    fail_truncation(c.status, R.length, chars);
            }
            const auto n = static_cast<ISC_USHORT>(len);
            std::memcpy(field, &n, sizeof n);
            std::memcpy(field + sizeof n, text, len);
        } else {
            std::memcpy(field, r, model::traits(R.type).size);
        }
        set_null(out, c.out, false);
    }
}

// Frees a result that is not copied into the message after all.
template <Out R, class T>
void discard(T r) {
    if constexpr (std::is_pointer_v<T>) {
        if constexpr (R.kind == ResultKind::boxed)
            std::free(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(r));
    }
}

} // namespace detail

template <auto Entry, Out R, In... A>
struct Thunk {
    using Sig = detail::signature<decltype(Entry)>;
    using Params = typename Sig::params;
    static constexpr std::size_t blob_out = R.kind == ResultKind::blob_parameter ? 1 : 0;
    static_assert(std::tuple_size_v<Params> == sizeof...(A) + blob_out,
                  "the entry point takes another number of arguments than declared");

    static void run(const Call& c, const unsigned char* in, unsigned char* out) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            static constexpr In layout[] = {A..., In{Type::blob}};
            std::tuple<detail::Arg<std::tuple_element_t<I, Params>, layout[I]>...> args(
                detail::Source{c, in, I}...);
            if constexpr (R.kind == ResultKind::blob_parameter) {
                static_assert(
                    std::is_same_v<std::tuple_element_t<sizeof...(A), Params>, blobcallback*>,
                    "a blob result is written through a last blobcallback argument");
                BlobResult result(c);
                Entry(std::get<I>(args).get()..., result.get());
                (std::get<I>(args).check(c.status), ...);
                result.finish(c, out);
            } else {
                auto r = Entry(std::get<I>(args).get()...);
                try {
                    (std::get<I>(args).check(c.status), ...);
                } catch (...) { // a blob that failed while the body read it: the result is void
                    detail::discard<R>(r);
                    throw;
                }
                detail::put<R>(c, out, r);
            }
        }
        (std::make_index_sequence<sizeof...(A)>{});
    }
};

// One function of the module: its entry point's name, its declaration and its thunk.
struct Function {
    const char* entry;
    const In* args;
    unsigned arg_count;
    Out result;
    void (*run)(const Call&, const unsigned char*, unsigned char*);
};

// Every function of the module, in one table (functions.cpp).
extern const Function functions[];
extern const std::size_t function_count;

// Fails, naming the function, when the engine's messages differ from what the module expects.
void check_declaration(Status* st, const Function& f, Firebird::IRoutineMetadata* md);

} // namespace kavro::udr
