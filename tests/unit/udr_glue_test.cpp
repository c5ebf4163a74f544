// The UDR module as the engine drives it, without an engine: the built libkavro_udr.so is loaded,
// its functions registered with a fake UDR plugin, set up against their declarations from
// sql/udr/kavro.sql (and the UTF-8 set's kavro_utf8.sql) and called over messages laid out here,
// with blobs served by a fake attachment. The fakes fill only the entries of the engine's interface
// tables that the module may call; an entry it must not call is left empty and counted where it
// matters.
#include "kavro/frame.hpp"
#include "udr/status.hpp"

#include <firebird/Interface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

using namespace Firebird;
using kavro::udr::LocalStatus;

// ---- declarations, as the generated script writes them ----------------------------------------

struct FieldDecl {
    unsigned type = 0;    // SQL_LONG, SQL_VARYING, ...
    unsigned length = 0;  // bytes of a text's room, else the value's size
    unsigned charset = 0; // a text's character set
};

// The name is the SQL name of the function. The maps are keyed by the entry point inside the
// module instead, so the same function can appear under two names, as KV_UPPER and upper do.
struct Decl {
    std::string name;
    std::vector<FieldDecl> args;
    FieldDecl result;
};

// A name outside the table gives 0, the same number as NONE. A character set newly used in the
// scripts therefore has to be added here, or its texts are described as NONE.
unsigned charset_id(const std::string& name) {
    static const std::map<std::string, unsigned> ids = {
        {"NONE", 0}, {"OCTETS", 1}, {"UTF8", 4}, {"WIN1251", 52}, {"WIN1252", 53}};
    const auto it = ids.find(name);
    return it == ids.end() ? 0 : it->second;
}

// The end position is used only when a non-blank character was found, so a text of nothing but
// blanks gives an empty string and no out-of-range substr.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \n\t");
    const auto e = s.find_last_not_of(" \n\t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Turns one SQL type into the figures a message needs. Fixed-size types must match the table
// exactly once trimmed; anything else has to be a VARCHAR. For example, VARCHAR(10) CHARACTER SET
// WIN1252 gives a length of 10 and character set 53, while VARCHAR(10) CHARACTER SET UTF8 gives 40
// and 4.
FieldDecl field_of(std::string t) {
    t = trimmed(t);
    static const std::map<std::string, FieldDecl> fixed = {{"INTEGER", {SQL_LONG, 4, 0}},
                                                           {"SMALLINT", {SQL_SHORT, 2, 0}},
                                                           {"DOUBLE PRECISION", {SQL_DOUBLE, 8, 0}},
                                                           {"TIMESTAMP", {SQL_TIMESTAMP, 8, 0}},
                                                           {"DATE", {SQL_TYPE_DATE, 4, 0}},
                                                           {"TIME", {SQL_TYPE_TIME, 4, 0}},
                                                           {"BLOB", {SQL_BLOB, 8, 0}}};
    if (const auto it = fixed.find(t); it != fixed.end())
        return it->second;
    if (t.rfind("VARCHAR(", 0) == 0) {
        // The substring starts right behind the opening parenthesis, and stoul stops at the first
        // character that is not a digit, so the closing parenthesis and the character set after it
        // do no harm.
        const unsigned chars = static_cast<unsigned>(std::stoul(t.substr(8)));
        const auto cs_at = t.find("CHARACTER SET ");
        const unsigned cs =
            cs_at == std::string::npos ? 0 : charset_id(trimmed(t.substr(cs_at + 14)));
        // The declared number counts characters but the field length counts bytes, and a UTF8
        // character (id 4) is given room for four of them. The other sets of the table count one
        // byte each.
        return {SQL_VARYING, chars * (cs == 4 ? 4u : 1u), cs};
    }
    // The failure is recorded in whichever test asked for the declarations first, because they are
    // parsed just once. Parsing goes on with an all-zero field instead of stopping.
    ADD_FAILURE() << "a type the test does not know: " << t;
    return {};
}

// Every UDR function of the scripts, by its entry point.
const std::map<std::string, Decl>& declarations() {
    // Parsed on the first call and kept for the whole run, so references into the map stay valid.
    // If two declarations name the same entry point, the one read later replaces the earlier one.
    static const std::map<std::string, Decl> all = [] {
        std::map<std::string, Decl> m;
        // The main script and the opt-in ones beside it.
        std::string sql;
        std::vector<std::filesystem::path> scripts = {KAVRO_SOURCE_DIR "/sql/udr/kavro.sql",
                                                      KAVRO_SOURCE_DIR "/sql/udr/kavro_utf8.sql"};
        // Scripts found in this directory are picked up without being listed here. The iterator
        // gives no fixed order, which has no effect as long as no entry point is declared twice.
        for (const auto& e : std::filesystem::directory_iterator(KAVRO_SOURCE_DIR "/sql/udr/extra"))
            if (e.path().extension() == ".sql")
                scripts.push_back(e.path());
        for (const auto& path : scripts) {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            sql += ss.str();
        }
        // The parser searches for these exact spellings, with single blanks and in upper case. A
        // declaration written differently is not found at all, which the lower bound on the count
        // in the first test is there to notice.
        const std::string create = "CREATE FUNCTION ", external = "EXTERNAL NAME 'kavro_udr!";
        for (std::size_t at = sql.find(create); at != std::string::npos;
             at = sql.find(create, at + 1)) {
            // This takes the next external name after the CREATE, whichever statement it stands
            // in, so each function declared in the scripts must carry its own.
            const std::size_t ext = sql.find(external, at);
            if (ext == std::string::npos)
                break;
            const std::size_t entry_end = sql.find('\'', ext + external.size());
            const std::string entry =
                sql.substr(ext + external.size(), entry_end - ext - external.size());
            // What lies between the two keywords: the function's name, its arguments in
            // parentheses, and the RETURNS part.
            const std::string text = sql.substr(at + create.size(), ext - at - create.size());
            Decl d;
            const std::size_t open = text.find(" (");
            d.name = text.substr(0, open);
            // Finds the parenthesis that closes the argument list, not the one that closes a
            // VARCHAR length. In "F (A INTEGER, B VARCHAR(10))" the depth goes 1, 2, 1, 0, and the
            // loop stops at the last one. It starts on the opening parenthesis itself, so depth is
            // at least 1 before anything is subtracted.
            std::size_t depth = 0, close = open + 1;
            for (; close < text.size(); ++close) {
                if (text[close] == '(')
                    ++depth;
                else if (text[close] == ')' && --depth == 0)
                    break;
            }
            const std::string args = text.substr(open + 2, close - open - 2);
            std::stringstream list(args);
            // Splitting at commas works because none of the types field_of knows has a comma in
            // it. Each piece is a parameter name, a blank and the type, so everything after the
            // first blank goes to field_of. An empty list gives no arguments.
            for (std::string a; std::getline(list, a, ',');) {
                a = trimmed(a);
                if (!a.empty())
                    d.args.push_back(field_of(a.substr(a.find(' ') + 1)));
            }
            // The search starts behind the argument list so that nothing inside it can be taken
            // for the keyword. The 8 skips "RETURNS " itself, and DETERMINISTIC, where present, is
            // cut off because field_of compares whole type names.
            std::string ret = text.substr(text.find("RETURNS ", close) + 8);
            if (const auto det = ret.find("DETERMINISTIC"); det != std::string::npos)
                ret = ret.substr(0, det);
            d.result = field_of(ret);
            m[entry] = d;
        }
        return m;
    }();
    return all;
}

// ---- the fake engine ------------------------------------------------------------------------

// What the fakes saw, per test.
struct Seen {
    // Each count goes up when a fake hands the object out or addRef is called, and down on
    // release. The fakes are not freed at zero; the counts exist so that TearDown can find them
    // balanced.
    int attachment_refs = 0, transaction_refs = 0, metadata_refs = 0;
    int open_blobs = 0;      // opened or created and not yet closed, cancelled or released
    int masters = 0;         // IExternalContext::getMaster: the road to the process-wide pool
    int dirty_fpu_calls = 0; // engine calls that found floating-point exception flags raised
    int get_infos = 0, get_segments = 0;
    // The default of -1 never matches, since the call counter it is compared with starts at 0 and
    // only grows.
    int fail_get_segment_at = -1; // the call (counted from 0) that fails
    int fail_put_segment_at = -1;
    int put_segments = 0;
    bool raise_after_segment = false; // as arithmetic between two pieces would
};
// The entries of the interface tables are captureless functions and cannot reach the fixture, so
// they count through this pointer. It is set only between SetUp and TearDown, and a fake used
// outside a UdrGlue test would dereference null.
Seen* seen = nullptr;

// Runs first in the fakes' blob entries, before their own work could raise a flag. It does not
// clear what it finds, so one flag left raised is counted again at each later call.
void engine_call() {
    if (std::fetestexcept(FE_ALL_EXCEPT))
        ++seen->dirty_fpu_calls;
}

// An error of the engine whose text lives only as long as the call that reports it.
void report(IStatus* st, const char* what) {
    const std::string text = std::string("fake engine: ") + what;
    const ISC_STATUS v[] = {isc_arg_gds, isc_random, isc_arg_string,
                            reinterpret_cast<ISC_STATUS>(text.c_str()), isc_arg_end};
    st->setErrors(v);
}

// The content and fate of a blob, kept apart from the FakeBlob handle, which deletes itself when
// closed. This is what lets a test read the segments and the two flags after the call is over.
struct StoredBlob {
    std::vector<std::string> segments;
    bool closed = false, cancelled = false;
};
std::map<std::uint64_t, StoredBlob> stored;
// Not reset between tests, although the stored blobs are, so an id left over from an earlier test
// does not hit a blob of the current one. Counting from 1 means that id 0 is never handed out.
std::uint64_t next_blob_id = 1;

// Copying the bytes avoids reading a structure of two 32-bit halves through a 64-bit pointer. The
// number is only ever turned back by quad_of, so the byte order of the machine does not matter.
std::uint64_t id_of(const ISC_QUAD& q) {
    std::uint64_t v;
    std::memcpy(&v, &q, sizeof v);
    return v;
}
ISC_QUAD quad_of(std::uint64_t v) {
    ISC_QUAD q;
    std::memcpy(&q, &v, sizeof q);
    return q;
}

// Adds a blob as if it had been written earlier and returns the id to pass as an argument. Empty
// segments are kept as segments of their own, and an empty list makes an empty blob, which is how
// createBlob starts one.
std::uint64_t store(std::vector<std::string> segments) {
    const std::uint64_t id = next_blob_id++;
    stored[id].segments = std::move(segments);
    return id;
}

// An open handle: a read position over the StoredBlob with the same id. openBlob and createBlob
// allocate it, and it deletes itself in release, cancel or close, so exactly one of the three may
// be called on it. Calls arrive through the function table that the constructor installs, since
// DoNotInherit leaves that pointer to the derived class.
class FakeBlob : public IBlob {
  public:
    FakeBlob(std::uint64_t id) : IBlob(DoNotInherit()), id_(id) {
        cloopVTable = &vtable;
        ++seen->open_blobs;
    }
    ~FakeBlob() { --seen->open_blobs; }

  private:
    StoredBlob& blob() { return stored.at(id_); }

    static FakeBlob* me(IBlob* b) { return static_cast<FakeBlob*>(b); }
    static VTable make() {
        VTable v{};
        v.version = IBlob::VERSION;
        // Frees the handle without marking the blob closed or cancelled. The open count still
        // balances, but a test that looks at the closed flag can tell this apart from a proper
        // close.
        v.release = [](IReferenceCounted* self) noexcept -> int {
            delete static_cast<FakeBlob*>(static_cast<IBlob*>(self));
            return 0;
        };
        // Answers in the engine's info format: the item code, a two-byte length and a four-byte
        // value, both with the low byte first. A total of 70000 is written as the code, 4, 0, then
        // 0x70, 0x11, 0x01, 0x00. An item it does not know is answered with 0.
        v.getInfo = [](IBlob* self, IStatus*, unsigned n, const unsigned char* items, unsigned room,
                       unsigned char* out) noexcept {
            engine_call();
            ++seen->get_infos;
            const auto& segs = me(self)->blob().segments;
            std::size_t total = 0, longest = 0;
            for (const auto& s : segs) {
                total += s.size();
                longest = std::max(longest, s.size());
            }
            unsigned k = 0;
            // An answer takes 7 bytes, and the eighth keeps room for the end mark. A buffer of 15
            // bytes holds two answers and the mark; one of 14 holds a single answer, and the
            // second item is left out.
            for (unsigned i = 0; i < n && k + 8 <= room; ++i) {
                const std::size_t value = items[i] == isc_info_blob_num_segments   ? segs.size()
                                          : items[i] == isc_info_blob_max_segment  ? longest
                                          : items[i] == isc_info_blob_total_length ? total
                                                                                   : 0;
                out[k++] = items[i];
                out[k++] = 4;
                out[k++] = 0;
                for (int b = 0; b < 4; ++b)
                    out[k++] = static_cast<unsigned char>(value >> (8 * b));
            }
            if (k < room)
                out[k] = isc_info_end;
        };
        // Reads as the engine does: RESULT_SEGMENT when the room ended before the segment did,
        // RESULT_OK when the segment is finished, RESULT_NO_DATA behind the last one. "wor" read
        // with a room of 2 gives "wo" with SEGMENT and then "r" with OK. An empty segment gives OK
        // with a length of 0, so a reader must not take a zero length for the end.
        v.getSegment = [](IBlob* self, IStatus* st, unsigned room, void* buf,
                          unsigned* got) noexcept -> int {
            engine_call();
            FakeBlob* b = me(self);
            // The counter goes up on every call, including failed ones and the one that meets the
            // end of the blob. It runs across all blobs of a test until the test sets it back.
            if (seen->get_segments++ == seen->fail_get_segment_at) {
                report(st, "a blob page is lost");
                return IStatus::RESULT_ERROR;
            }
            const auto& segs = b->blob().segments;
            *got = 0;
            if (b->seg_ >= segs.size())
                return IStatus::RESULT_NO_DATA;
            const std::string& s = segs[b->seg_];
            // A long segment is handed out in pieces. With a room of 32000, the 70000-byte segment
            // comes as 32000, 32000 and 6000 bytes, and only the third read answers OK.
            const std::size_t n = std::min<std::size_t>(room, s.size() - b->off_);
            std::memcpy(buf, s.data() + b->off_, n);
            *got = static_cast<unsigned>(n);
            b->off_ += n;
            if (b->off_ < s.size())
                return IStatus::RESULT_SEGMENT;
            ++b->seg_;
            b->off_ = 0;
            // Happens only after a segment has been read to its end, and after engine_call has
            // looked at the flags, so this read is not counted itself. The next engine call finds
            // the flag unless the module cleared it in between.
            if (seen->raise_after_segment)
                std::feraiseexcept(FE_INEXACT);
            return IStatus::RESULT_OK;
        };
        // Each write becomes a segment of its own, so the stored blob keeps the pieces as the
        // module wrote them. A write that is told to fail stores nothing and reports only through
        // the status, as the entry has no return value.
        v.putSegment = [](IBlob* self, IStatus* st, unsigned len, const void* buf) noexcept {
            engine_call();
            if (seen->put_segments++ == seen->fail_put_segment_at) {
                report(st, "the disk is full");
                return;
            }
            me(self)->blob().segments.emplace_back(static_cast<const char*>(buf), len);
        };
        // The flag has to be set before the delete, because the stored blob is reached through the
        // handle's id. After this call the handle is gone, and so it is after close.
        v.cancel = [](IBlob* self, IStatus*) noexcept {
            engine_call();
            me(self)->blob().cancelled = true;
            delete me(self);
        };
        v.close = [](IBlob* self, IStatus*) noexcept {
            engine_call();
            me(self)->blob().closed = true;
            delete me(self);
        };
        return v;
    }
    static inline VTable vtable = make();

    std::uint64_t id_;
    // The current segment and the offset in it. The offset is not zero only while a segment has
    // been read in part; finishing the segment moves on to the next and sets it back.
    std::size_t seg_ = 0, off_ = 0;
};

// Lives inside FakeContext and is never deleted by a release, which just counts down. Using it
// after its last release would thus not crash, and the balance in TearDown is the check on
// ownership.
class FakeTransaction : public ITransaction {
  public:
    FakeTransaction() : ITransaction(DoNotInherit()) { cloopVTable = &vtable; }

  private:
    static VTable make() {
        VTable v{};
        v.version = ITransaction::VERSION;
        v.addRef = [](IReferenceCounted*) noexcept { ++seen->transaction_refs; };
        v.release = [](IReferenceCounted*) noexcept -> int { return --seen->transaction_refs; };
        return v;
    }
    static inline VTable vtable = make();
};

class FakeAttachment : public IAttachment {
  public:
    FakeAttachment() : IAttachment(DoNotInherit()) { cloopVTable = &vtable; }
    // The one transaction that openBlob accepts, set by FakeContext to its own. A blob opened
    // under another pointer, or under an id that was never stored, fails with an error in the
    // status.
    ITransaction* expected = nullptr;

  private:
    static VTable make() {
        VTable v{};
        v.version = IAttachment::VERSION;
        v.addRef = [](IReferenceCounted*) noexcept { ++seen->attachment_refs; };
        v.release = [](IReferenceCounted*) noexcept -> int { return --seen->attachment_refs; };
        v.openBlob = [](IAttachment* self, IStatus* st, ITransaction* tra, ISC_QUAD* id, unsigned,
                        const unsigned char*) noexcept -> IBlob* {
            engine_call();
            if (tra != static_cast<FakeAttachment*>(self)->expected || !stored.count(id_of(*id))) {
                report(st, "no such blob in this transaction");
                return nullptr;
            }
            return new FakeBlob(id_of(*id));
        };
        v.createBlob = [](IAttachment*, IStatus*, ITransaction*, ISC_QUAD* id, unsigned,
                          const unsigned char*) noexcept -> IBlob* {
            engine_call();
            // The new id goes back through the pointer. The module has to carry it into the output
            // message, where result_blob picks it up; the handle returned below serves only for
            // writing.
            const std::uint64_t n = store({});
            *id = quad_of(n);
            return new FakeBlob(n);
        };
        return v;
    }
    static inline VTable vtable = make();
};

// Gives each function instance its own attachment and transaction. Both are handed out with a
// reference already counted for the caller, which the module has to release. Asking for the master
// is counted and answered with null.
class FakeContext : public IExternalContext {
  public:
    FakeContext() : IExternalContext(DoNotInherit()) {
        cloopVTable = &vtable;
        attachment.expected = &transaction;
    }
    FakeAttachment attachment;
    FakeTransaction transaction;

  private:
    static VTable make() {
        VTable v{};
        v.version = IExternalContext::VERSION;
        v.getMaster = [](IExternalContext*) noexcept -> IMaster* {
            ++seen->masters;
            return nullptr;
        };
        v.getAttachment = [](IExternalContext* self, IStatus*) noexcept -> IAttachment* {
            ++seen->attachment_refs;
            return &static_cast<FakeContext*>(self)->attachment;
        };
        v.getTransaction = [](IExternalContext* self, IStatus*) noexcept -> ITransaction* {
            ++seen->transaction_refs;
            return &static_cast<FakeContext*>(self)->transaction;
        };
        return v;
    }
    static inline VTable vtable = make();
};

// A message laid out as the engine lays one out: each value at its alignment, its null flag
// behind it.
class FakeMetadata : public IMessageMetadata {
  public:
    // Lays the fields out one after another. An INTEGER followed by a DOUBLE PRECISION puts the
    // integer at 0 and its flag at 4, then the double at 8 and its flag at 16; that ends at 18,
    // and the message is rounded up to 24 bytes.
    explicit FakeMetadata(std::vector<FieldDecl> fields)
        : IMessageMetadata(DoNotInherit()), fields_(std::move(fields)) {
        cloopVTable = &vtable;
        unsigned at = 0;
        for (const auto& f : fields_) {
            // A VARCHAR needs only the alignment of its two-byte length word. Timestamps and blob
            // ids are 8 bytes long but made of 32-bit halves, so they fall under the 4 of the last
            // branch.
            const unsigned align = f.type == SQL_VARYING || f.type == SQL_SHORT ? 2
                                   : f.type == SQL_DOUBLE                       ? 8
                                                                                : 4;
            at = (at + align - 1) / align * align;
            offsets_.push_back(at);
            at += f.type == SQL_VARYING ? f.length + 2 : f.length;
            // The null flag is a 16-bit value and needs an even offset. A VARCHAR(3) takes 2 + 3 =
            // 5 bytes, so its flag moves from 5 to 6.
            at = (at + 1) / 2 * 2;
            null_offsets_.push_back(at);
            at += 2;
        }
        length_ = (at + 7) / 8 * 8;
    }
    unsigned offset(unsigned i) const { return offsets_.at(i); }
    unsigned null_offset(unsigned i) const { return null_offsets_.at(i); }
    // A function without arguments has an empty message. The lower bound of 8 still gives Udr a
    // buffer to point to, so that execute does not receive null for it.
    unsigned length() const { return std::max(length_, 8u); }
    const FieldDecl& field(unsigned i) const { return fields_.at(i); }

  private:
    static const FakeMetadata* me(IMessageMetadata* m) { return static_cast<FakeMetadata*>(m); }
    static VTable make() {
        VTable v{};
        v.version = IMessageMetadata::VERSION;
        v.addRef = [](IReferenceCounted*) noexcept { ++seen->metadata_refs; };
        v.release = [](IReferenceCounted*) noexcept -> int { return --seen->metadata_refs; };
        v.getCount = [](IMessageMetadata* m, IStatus*) noexcept -> unsigned {
            return static_cast<unsigned>(me(m)->fields_.size());
        };
        v.getType = [](IMessageMetadata* m, IStatus*, unsigned i) noexcept -> unsigned {
            return me(m)->fields_.at(i).type | 1; // nullable, as every argument is
        };
        v.getScale = [](IMessageMetadata*, IStatus*, unsigned) noexcept -> int { return 0; };
        v.getSubType = [](IMessageMetadata*, IStatus*, unsigned) noexcept -> int { return 0; };
        v.getCharSet = [](IMessageMetadata* m, IStatus*, unsigned i) noexcept -> unsigned {
            return me(m)->fields_.at(i).charset;
        };
        v.getLength = [](IMessageMetadata* m, IStatus*, unsigned i) noexcept -> unsigned {
            return me(m)->fields_.at(i).length;
        };
        v.getOffset = [](IMessageMetadata* m, IStatus*, unsigned i) noexcept -> unsigned {
            return me(m)->offsets_.at(i);
        };
        v.getNullOffset = [](IMessageMetadata* m, IStatus*, unsigned i) noexcept -> unsigned {
            return me(m)->null_offsets_.at(i);
        };
        v.getMessageLength = [](IMessageMetadata* m, IStatus*) noexcept -> unsigned {
            return me(m)->length();
        };
        return v;
    }
    static inline VTable vtable = make();

    std::vector<FieldDecl> fields_;
    std::vector<unsigned> offsets_, null_offsets_;
    unsigned length_ = 0;
};

// The declaration as the module's setup sees it. The output message has exactly one field, the
// result, which is why the result readers of Udr always use index 0. The const_cast below is
// needed because the getters are const but return a plain interface pointer to a member.
class FakeRoutine : public IRoutineMetadata {
  public:
    FakeRoutine(const std::string& name, std::vector<FieldDecl> args, FieldDecl result)
        : IRoutineMetadata(DoNotInherit()), name_(name), in(std::move(args)), out({result}) {
        cloopVTable = &vtable;
    }
    std::string name_;
    FakeMetadata in, out;

  private:
    static VTable make() {
        VTable v{};
        v.version = IRoutineMetadata::VERSION;
        v.getName = [](const IRoutineMetadata* r, IStatus*) noexcept -> const char* {
            return static_cast<const FakeRoutine*>(r)->name_.c_str();
        };
        // A function outside any package, as the scripts declare it.
        v.getPackage = [](const IRoutineMetadata*, IStatus*) noexcept -> const char* { return ""; };
        v.getInputMetadata = [](const IRoutineMetadata* r, IStatus*) noexcept -> IMessageMetadata* {
            ++seen->metadata_refs;
            return &const_cast<FakeRoutine*>(static_cast<const FakeRoutine*>(r))->in;
        };
        v.getOutputMetadata = [](const IRoutineMetadata* r,
                                 IStatus*) noexcept -> IMessageMetadata* {
            ++seen->metadata_refs;
            return &const_cast<FakeRoutine*>(static_cast<const FakeRoutine*>(r))->out;
        };
        return v;
    }
    static inline VTable vtable = make();
};

// Stands in for the engine's registry: the module's entry function registers its factories here
// under their entry point names. A name registered twice keeps the later factory and counts once.
class FakePlugin : public IUdrPlugin {
  public:
    FakePlugin() : IUdrPlugin(DoNotInherit()) { cloopVTable = &vtable; }
    std::map<std::string, IUdrFunctionFactory*> functions;

  private:
    static VTable make() {
        VTable v{};
        v.version = IUdrPlugin::VERSION;
        v.registerFunction = [](IUdrPlugin* self, IStatus*, const char* name,
                                IUdrFunctionFactory* f) noexcept {
            static_cast<FakePlugin*>(self)->functions[name] = f;
        };
        return v;
    }
    static inline VTable vtable = make();
};

// The module, loaded once and registered with the fake plugin.
const std::map<std::string, IUdrFunctionFactory*>& factories() {
    static FakePlugin plugin;
    // Tried once only. A failed load is remembered, and the expectation below then fails again in
    // every test that asks for a factory, so the cause shows next to each of them.
    static const bool loaded = [] {
        // RTLD_NOW makes a missing symbol fail here and not in the middle of a test. RTLD_LOCAL
        // keeps the module's symbols out of the global scope. The handle is never closed, because
        // the factories collected in the plugin point into the module.
        void* module = dlopen(KAVRO_UDR_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return false;
        using Entry = FB_BOOLEAN* (*)(IStatus*, FB_BOOLEAN*, IUdrPlugin*);
        auto entry = reinterpret_cast<Entry>(dlsym(module, "firebird_udr_plugin"));
        if (!entry)
            return false;
        // Static because the module is given its address and may keep it after the entry function
        // has returned.
        static FB_BOOLEAN unloaded = FB_FALSE;
        LocalStatus s;
        CheckStatusWrapper st(&s);
        return entry(&st, &unloaded, &plugin) != nullptr && !(s.getState() & IStatus::STATE_ERRORS);
    }();
    EXPECT_TRUE(loaded) << "cannot load " KAVRO_UDR_MODULE;
    return plugin.functions;
}

// Walks the vector in steps of two, a tag and its value. That holds only while no item takes three
// places, as a counted string does; LocalStatus stores those as plain strings, which its own test
// confirms. Without any text the result is empty.
std::string first_text(const IStatus& s) {
    const intptr_t* v = s.getErrors();
    for (unsigned i = 0; v[i] != isc_arg_end; i += 2)
        if (v[i] == isc_arg_string)
            return reinterpret_cast<const char*>(v[i + 1]);
    return {};
}
// Looks at every error code of the vector and not only at the first, so a code that follows a more
// general one is found too.
bool has_code(const IStatus& s, ISC_STATUS code) {
    const intptr_t* v = s.getErrors();
    for (unsigned i = 0; v[i] != isc_arg_end; i += 2)
        if (v[i] == isc_arg_gds && v[i + 1] == code)
            return true;
    return false;
}

// One function instance over one pair of messages.
class Udr {
  public:
    // Drives a function as the engine does: setup, then newItem if setup reported no error, then
    // execute through run, and dispose at the end. A refused declaration leaves the instance null,
    // which ready reports and setup_status explains. An entry point without a declaration or a
    // factory makes at throw.
    explicit Udr(const std::string& entry) : Udr(entry, declarations().at(entry)) {}
    Udr(const std::string& entry, const Decl& d)
        : routine_(d.name, d.args, d.result), in_(routine_.in.length()),
          out_(routine_.out.length()) {
        IUdrFunctionFactory* f = factories().at(entry);
        CheckStatusWrapper st(&setup_status_);
        // The two null pointers are the builders with which a module could change the message
        // formats. Without them it has to accept the declaration as it stands or refuse it.
        f->setup(&st, &context_, &routine_, nullptr, nullptr);
        if (!(setup_status_.getState() & IStatus::STATE_ERRORS))
            fn_ = f->newItem(&st, &context_, &routine_);
    }
    ~Udr() {
        if (fn_)
            fn_->dispose();
    }
    // The destructor disposes of the function instance, so a copy would dispose of it a second
    // time.
    Udr(const Udr&) = delete;
    Udr& operator=(const Udr&) = delete;

    bool ready() const { return fn_ != nullptr; }
    const LocalStatus& setup_status() const { return setup_status_; }

    // The buffers start zeroed, so an argument is not NULL until this is called. Nothing sets the
    // flag back, and writing a value afterwards leaves the argument NULL.
    void null(unsigned i) { put<ISC_SHORT>(routine_.in.null_offset(i), 1); }
    // The length word and the bytes are written separately, so a test can claim a length that
    // differs from the text it copies. A text longer than its room is refused before it could
    // overwrite the null flag or the fields behind it.
    void text(unsigned i, const std::string& s, std::optional<unsigned> claimed = {}) {
        const unsigned room = routine_.in.field(i).length;
        ASSERT_LE(s.size(), room) << "the test's own text does not fit";
        put<ISC_USHORT>(routine_.in.offset(i),
                        static_cast<ISC_USHORT>(claimed.value_or(static_cast<unsigned>(s.size()))));
        std::memcpy(in_.data() + routine_.in.offset(i) + 2, s.data(), s.size());
    }
    // The number of bytes written follows from the C++ type alone. The index must therefore name
    // an argument declared with the matching SQL type, for this setter and the two below; put
    // compares neither type nor room.
    void integer(unsigned i, ISC_LONG v) { put(routine_.in.offset(i), v); }
    void dbl(unsigned i, double v) { put(routine_.in.offset(i), v); }
    void blob(unsigned i, std::uint64_t id) { put(routine_.in.offset(i), quad_of(id)); }

    // Runs the call; false when it failed (the status says why).
    bool run() {
        // Needs ready to be true, as the function instance is used unchecked. The status is reset
        // for each call, but the output message is not, so after a failed call the result readers
        // would show whatever was there before.
        const std::vector<unsigned char> before = in_;
        status_.init();
        CheckStatusWrapper st(&status_);
        fn_->execute(&st, &context_, in_.data(), out_.data());
        EXPECT_EQ(in_, before) << "the input message was written";
        return !(status_.getState() & IStatus::STATE_ERRORS);
    }
    const LocalStatus& status() const { return status_; }

    bool result_null() const { return get<ISC_SHORT>(out_, routine_.out.null_offset(0)) != 0; }
    // Takes the length from the word in front of the text, so a NUL inside the result would be
    // kept. It is meaningful only when result_null is false.
    std::string result_text() const {
        const auto n = get<ISC_USHORT>(out_, routine_.out.offset(0));
        return std::string(reinterpret_cast<const char*>(out_.data() + routine_.out.offset(0) + 2),
                           n);
    }
    ISC_LONG result_integer() const { return get<ISC_LONG>(out_, routine_.out.offset(0)); }
    double result_double() const { return get<double>(out_, routine_.out.offset(0)); }
    std::uint64_t result_blob() const { return id_of(get<ISC_QUAD>(out_, routine_.out.offset(0))); }

  private:
    template <class T>
    void put(unsigned at, T v) {
        std::memcpy(in_.data() + at, &v, sizeof v);
    }
    template <class T>
    static T get(const std::vector<unsigned char>& m, unsigned at) {
        T v;
        std::memcpy(&v, m.data() + at, sizeof v);
        return v;
    }

    FakeContext context_;
    // Must stay ahead of the two buffers: members are built in this order, and the buffer sizes
    // are read from the routine.
    FakeRoutine routine_;
    std::vector<unsigned char> in_, out_;
    // Kept apart so that the reset in run does not wipe what setup reported.
    LocalStatus setup_status_, status_;
    IExternalFunction* fn_ = nullptr;
};

class UdrGlue : public ::testing::Test {
  protected:
    // Clears the floating-point flags as well, since one left over from earlier arithmetic would
    // be counted against the module at its first blob call.
    void SetUp() override {
        seen = &seen_;
        stored.clear();
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    // Whatever a call did, every reference it took is given back and every blob it opened or
    // created is closed, cancelled or released; nothing asked the engine's master for a status.
    void TearDown() override {
        // The Udr objects of a test body are destroyed before this runs, so references that an
        // instance holds until its dispose are already back and are not reported here.
        EXPECT_EQ(seen_.attachment_refs, 0);
        EXPECT_EQ(seen_.transaction_refs, 0);
        EXPECT_EQ(seen_.metadata_refs, 0);
        EXPECT_EQ(seen_.open_blobs, 0);
        EXPECT_EQ(seen_.masters, 0);
        EXPECT_EQ(seen_.dirty_fpu_calls, 0);
        seen = nullptr;
    }
    std::string content(std::uint64_t id) {
        std::string all;
        for (const auto& s : stored.at(id).segments)
            all += s;
        return all;
    }
    Seen seen_;
};

// ---- declarations ---------------------------------------------------------------------------

TEST_F(UdrGlue, EveryFunctionOfTheScriptIsRegisteredAndTakesItsDeclaration) {
    const auto& decls = declarations();
    // A guard on the parser: if it stopped early or found no script text, the loops below would
    // pass over an almost empty map.
    ASSERT_GT(decls.size(), 400u);
    std::size_t registered_and_declared = 0;
    for (const auto& [entry, factory] : factories()) {
        (void)factory;
        if (decls.count(entry))
            ++registered_and_declared;
    }
    // Together with the loop below this checks both directions: each registered entry point has a
    // declaration, and each declared one has a factory that accepts the declaration.
    EXPECT_EQ(registered_and_declared, factories().size()) << "registered but never declared";
    for (const auto& [entry, d] : decls) {
        ASSERT_TRUE(factories().count(entry)) << entry << " is declared but not registered";
        Udr f(entry, d);
        EXPECT_TRUE(f.ready()) << d.name << ": " << first_text(f.setup_status());
    }
}

TEST_F(UdrGlue, DeclarationsThatDifferAreRefusedByName) {
    struct Case {
        const char* entry;
        Decl decl;
        const char* says;
    };
    // These declarations are written by hand and go around the scripts. The second differs from
    // the script's form in the character set and keeps the length of 32732, so the refusal cannot
    // come from the length.
    const Case cases[] = {
        // Shorter than the module's text is a set of shorter declarations; longer never fits.
        {"upper",
         {"KV_UPPER", {{SQL_VARYING, 32733, 53}}, {SQL_VARYING, 32765, 53}},
         "argument 1 is declared VARCHAR(32733) CHARACTER SET WIN1252"},
        {"upper",
         {"KV_UPPER", {{SQL_VARYING, 32732, 0}}, {SQL_VARYING, 32765, 53}},
         "CHARACTER SET NONE"},
        {"upper", {"KV_UPPER", {}, {SQL_VARYING, 32765, 53}}, "0 arguments are declared"},
        {"blobsize",
         {"blobsize", {{SQL_BLOB, 8, 0}}, {SQL_DOUBLE, 8, 0}},
         "the result is declared"},
        {"r_z", {"r_z", {{SQL_LONG, 4, 0}}, {SQL_DOUBLE, 8, 0}}, "argument 1 is declared INTEGER"},
    };
    for (const auto& c : cases) {
        Udr f(c.entry, c.decl);
        EXPECT_FALSE(f.ready()) << c.entry;
        const std::string text = first_text(f.setup_status());
        // The message must contain the SQL name, not just the entry point, because that is the
        // name by which somebody running the script knows the function.
        EXPECT_NE(text.find(c.decl.name), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

// ---- texts, numbers and NULL ----------------------------------------------------------------

TEST_F(UdrGlue, TextsAtAndOverTheirDeclaredLength) {
    const unsigned room = declarations().at("upper").args[0].length;
    {
        Udr f("upper");
        f.text(0, std::string(room, 'a'));
        ASSERT_TRUE(f.run()) << first_text(f.status());
        EXPECT_EQ(f.result_text(), std::string(room, 'A'));
    }
    {
        // A length word beyond the room (which the engine never sends) reads no further than it.
        Udr f("upper");
        f.text(0, std::string(room, 'b'), 40000);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.result_text(), std::string(room, 'B'));
    }
    {
        Udr f("upper");
        f.text(0, "");
        ASSERT_TRUE(f.run());
        EXPECT_FALSE(f.result_null());
        EXPECT_EQ(f.result_text(), "");
    }
}

TEST_F(UdrGlue, TextsWithNulAndTrailingBlanksArriveAsTheUdfSeesThem) {
    // The UDF front end passes a CSTRING: the text ends at its first NUL; blanks are kept.
    Udr f("r_c");
    f.text(0, std::string("ab  "));
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.result_text(), "ab  ");
    Udr g("r_c");
    // The explicit count is needed, as a string built from the bare literal would end at the NUL.
    // The length word in the message says 5, and the result still ends after two characters.
    g.text(0, std::string("ab\0cd", 5));
    ASSERT_TRUE(g.run());
    EXPECT_EQ(g.result_text(), "ab");
}

TEST_F(UdrGlue, NullArguments) {
    {
        Udr f("upper"); // declared NULL: the body answers NULL for NULL
        f.null(0);
        ASSERT_TRUE(f.run());
        EXPECT_TRUE(f.result_null());
    }
    {
        Udr f("r_z"); // a NULL x gives 0, never NULL
        f.null(0);
        ASSERT_TRUE(f.run());
        EXPECT_FALSE(f.result_null());
        EXPECT_EQ(f.result_double(), 0.0);
    }
    // Each argument of padleft NULL in turn: the answer the UDF entry point gives for a null
    // pointer there.
    for (unsigned null_at = 0; null_at < 3; ++null_at) {
        Udr f("padleft");
        const ISC_LONG width = 3;
        const char* text = null_at == 0 ? nullptr : "7";
        const char* fill = null_at == 1 ? nullptr : "0";
        for (unsigned i = 0; i < 3; ++i) {
            if (i == null_at)
                f.null(i);
            else if (i == 2)
                f.integer(2, width);
            else
                f.text(i, i == 0 ? text : fill);
        }
        ASSERT_TRUE(f.run());
        // The expected answer comes from calling the function directly with the same null pointer,
        // so the test states no rule of its own for NULL. The function returns a buffer from
        // malloc or null, hence free as the deleter.
        std::unique_ptr<char, decltype(&std::free)> udf(
            padleft(text, fill, null_at == 2 ? nullptr : &width), &std::free);
        EXPECT_EQ(f.result_null(), udf == nullptr) << "NULL argument " << null_at + 1;
        if (udf && !f.result_null()) {
            EXPECT_EQ(f.result_text(), udf.get()) << "NULL argument " << null_at + 1;
        }
    }
    Udr g("padleft");
    g.text(0, "7");
    g.text(1, "0");
    g.integer(2, 3);
    ASSERT_TRUE(g.run());
    EXPECT_EQ(g.result_text(), "007");
}

TEST_F(UdrGlue, ResultsLongerThanTheirDeclaration) {
    const unsigned room = declarations().at("padleft").result.length;
    {
        Udr f("padleft");
        f.text(0, "x");
        f.text(1, "*");
        // One "x" and room - 1 stars fill the declared length exactly, the longest result that has
        // to pass.
        f.integer(2, static_cast<ISC_LONG>(room));
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.result_text().size(), room);
    }
    {
        Udr f("padleft"); // one character over: fails, as the UDF's too long CSTRING does
        f.text(0, "x");
        f.text(1, "*");
        f.integer(2, static_cast<ISC_LONG>(room + 1));
        EXPECT_FALSE(f.run());
        EXPECT_TRUE(has_code(f.status(), isc_string_truncation));
    }
    {
        Udr f("padright"); // only blanks beyond the declaration: cut without a word
        f.text(0, "x");
        f.text(1, " ");
        f.integer(2, static_cast<ISC_LONG>(room + 100));
        ASSERT_TRUE(f.run()) << first_text(f.status());
        EXPECT_EQ(f.result_text(), "x" + std::string(room - 1, ' '));
    }
}

TEST_F(UdrGlue, NumbersByValue) {
    struct Case {
        double x;
        bool ok;
    };
    const Case cases[] = {{2.5, true},
                          {-0.0, true},
                          {std::numeric_limits<double>::infinity(), false},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    // An infinity or a NaN must not reach SQL as a value: the call fails with the overflow code.
    // For -0.0 the comparison accepts either zero.
    for (const auto& c : cases) {
        Udr f("r_z");
        f.dbl(0, c.x);
        EXPECT_EQ(f.run(), c.ok) << c.x;
        if (c.ok)
            EXPECT_EQ(f.result_double(), c.x);
        else
            EXPECT_TRUE(has_code(f.status(), isc_exception_float_overflow));
    }
}

// ---- blobs ----------------------------------------------------------------------------------

TEST_F(UdrGlue, BlobArgumentsAndTheirFigures) {
    // Chosen for the edges: an empty segment in the middle, and one of 70000 bytes, longer than a
    // 16-bit length can express.
    const std::vector<std::string> segs = {"hello ", "", "wor", std::string(70000, 'x'), "ld"};
    struct Case {
        const char* entry;
        ISC_LONG answer;
    };
    // The expected figures come to 70011 bytes and five segments, with the empty one counted as a
    // segment.
    const Case cases[] = {
        {"blobsize", 6 + 3 + 70000 + 2}, {"blobsegmentcount", 5}, {"blobmaxsegmentlength", 70000}};
    for (const auto& c : cases) {
        Udr f(c.entry);
        f.blob(0, store(segs));
        ASSERT_TRUE(f.run()) << c.entry;
        EXPECT_EQ(f.result_integer(), c.answer) << c.entry;
    }
    Udr f("b_strpos"); // a pattern across a segment boundary
    f.text(0, "o wor");
    f.blob(1, store(segs));
    ASSERT_TRUE(f.run());
    // Positions count from 1: the "o" that ends "hello" is the fifth character. The match runs
    // from the first segment over the empty one into "wor".
    EXPECT_EQ(f.result_integer(), 5);
    // The last instance still exists here, so the blobs must have been closed by the call itself
    // and not by its dispose.
    for (const auto& [id, b] : stored)
        EXPECT_TRUE(b.closed) << "blob " << id;
}

TEST_F(UdrGlue, NullBlobArgumentIsARecordWithoutHandle) {
    Udr f("blobsize");
    f.null(0);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.result_integer(), 0);
    // A NULL blob must not be opened or asked for its figures; the size of 0 has to come without
    // any info call.
    EXPECT_EQ(seen_.get_infos, 0);
    Udr g("blobmid");
    g.null(0);
    g.integer(1, 0);
    g.integer(2, 10);
    ASSERT_TRUE(g.run());
    // The zeroed record is what a NULL blob looks like to the function when it is called directly,
    // and its answer sets the expectation for the call through the module.
    blobcallback none{};
    const ISC_LONG from = 0, count = 10;
    std::unique_ptr<char, decltype(&std::free)> udf(blobmid(&none, &from, &count), &std::free);
    EXPECT_EQ(g.result_null(), udf == nullptr);
    if (udf && !g.result_null()) {
        EXPECT_EQ(g.result_text(), udf.get());
    }
}

TEST_F(UdrGlue, AReadErrorFailsTheCallWithTheEnginesText) {
    // Fails the first, second and third read in turn, so an error is also tried after some data
    // has arrived. "zz" is in none of the segments, so the search has no match that would let it
    // stop before the failing read.
    for (int at = 0; at < 3; ++at) {
        seen_.get_segments = 0;
        seen_.fail_get_segment_at = at;
        Udr f("b_strpos");
        f.text(0, "zz");
        f.blob(1, store({"abc", "def", "ghi"}));
        EXPECT_FALSE(f.run()) << "failing at read " << at;
        EXPECT_EQ(first_text(f.status()), "fake engine: a blob page is lost");
    }
}

TEST_F(UdrGlue, BlobResults) {
    {
        Udr f("strblob");
        f.text(0, "abc  ");
        ASSERT_TRUE(f.run());
        EXPECT_FALSE(f.result_null());
        // The trailing blanks of the argument are dropped on the way into the blob.
        EXPECT_EQ(content(f.result_blob()), "abc");
        EXPECT_TRUE(stored.at(f.result_blob()).closed);
    }
    {
        Udr f("strblob"); // a NULL text gives an empty blob, never NULL
        f.null(0);
        ASSERT_TRUE(f.run());
        EXPECT_FALSE(f.result_null());
        EXPECT_EQ(content(f.result_blob()), "");
    }
    {
        Udr f("blobcat");
        const std::uint64_t a = store({"one"}), b = store({"tw", "o"});
        f.blob(0, a);
        f.blob(1, b);
        ASSERT_TRUE(f.run());
        // The line break stands between the two blobs only. The pieces "tw" and "o" are joined
        // without one, although they were separate segments.
        EXPECT_EQ(content(f.result_blob()), "one\r\ntwo");
        EXPECT_TRUE(stored.at(a).closed && stored.at(b).closed);
    }
}

TEST_F(UdrGlue, AWriteErrorFailsTheCallAndCancelsTheBlob) {
    seen_.fail_put_segment_at = 0;
    Udr f("blobcat");
    const std::uint64_t a = store({"one"}), b = store({"two"});
    f.blob(0, a);
    f.blob(1, b);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(first_text(f.status()), "fake engine: the disk is full");
    // A failed call delivers no id for the blob it had begun, so all stored blobs are searched for
    // the cancelled one.
    bool cancelled = false;
    for (const auto& [id, s] : stored)
        cancelled |= s.cancelled;
    EXPECT_TRUE(cancelled);
}

TEST_F(UdrGlue, AnUnknownBlobFailsTheCall) {
    Udr f("blobsize");
    // Ids are handed out upwards from 1, so this one is far above anything stored during the run.
    f.blob(0, 999999);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(first_text(f.status()), "fake engine: no such blob in this transaction");
}

// Flags a body or the engine left raised never reach an engine call (TearDown counts them).
TEST_F(UdrGlue, EngineCallsFindTheFloatingPointFlagsClear) {
    // The first pass raises flags only before the call; the second also raises one after each
    // finished segment, which asks the module to clear them between reads and not just on entry.
    for (bool between : {false, true}) {
        seen_.raise_after_segment = between;
        seen_.get_segments = 0;
        std::feraiseexcept(FE_INEXACT | FE_OVERFLOW);
        Udr f("blobcat");
        f.blob(0, store({"a", "b", "c"}));
        f.blob(1, store({"d"}));
        ASSERT_TRUE(f.run());
        // Shows that reading really took place: the two blobs have four segments together, so at
        // least four reads are needed.
        EXPECT_GT(seen_.get_segments, 3);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

// ---- the status object ----------------------------------------------------------------------

TEST(LocalStatus, KeepsCopiesOfTheTextsItIsGiven) {
    LocalStatus s;
    EXPECT_EQ(s.getState(), 0u);
    EXPECT_EQ(s.getErrors()[1], 0);
    {
        std::string text = "gone soon", counted = "abcdef";
        // Ten entries go in and nine come out. The counted string takes three places (tag, length,
        // pointer) but is stored as a tag and a pointer, so the number moves from index 7 to index
        // 6.
        const intptr_t v[] = {isc_arg_gds,
                              isc_random,
                              isc_arg_string,
                              reinterpret_cast<intptr_t>(text.c_str()),
                              isc_arg_cstring,
                              3,
                              reinterpret_cast<intptr_t>(counted.c_str()),
                              isc_arg_number,
                              42,
                              isc_arg_end};
        s.setErrors(v);
        // Overwrites the characters in place, so a status that had kept the pointers would now
        // show "#" signs.
        text.assign(text.size(), '#');
        counted.assign(counted.size(), '#');
    }
    ASSERT_EQ(s.getState(), unsigned{IStatus::STATE_ERRORS});
    const intptr_t* e = s.getErrors();
    EXPECT_STREQ(reinterpret_cast<const char*>(e[3]), "gone soon");
    EXPECT_EQ(e[4], isc_arg_string); // a counted string is kept as a plain one
    EXPECT_STREQ(reinterpret_cast<const char*>(e[5]), "abc");
    EXPECT_EQ(e[6], isc_arg_number);
    EXPECT_EQ(e[7], 42);
    EXPECT_EQ(e[8], isc_arg_end);

    // The clone must own its texts: it is read after the original has been reset. It is given back
    // through dispose, as the interface expects.
    IStatus* copy = s.clone();
    s.init();
    EXPECT_EQ(s.getState(), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(copy->getErrors()[3]), "gone soon");
    copy->dispose();

    // A vector whose first code is 0 means success, so setting it must not raise the error state.
    const intptr_t success[] = {isc_arg_gds, 0, isc_arg_end};
    s.setErrors(success);
    EXPECT_EQ(s.getState(), 0u);
    // The array has no end mark, and its third entry lies beyond the length of 2 given below. The
    // status must stop at that length and add the end mark itself, at index 2.
    const intptr_t cut[] = {isc_arg_gds, isc_random, isc_arg_string}; // two items only
    s.setErrors2(2, cut);
    EXPECT_EQ(s.getErrors()[2], isc_arg_end);
}

} // namespace
