// The UDR module: one factory per function, registered with the UDR engine when it loads the
// module, and the engine-facing pieces the thunks share (errors, blobs, the declaration check).
#include "udr/thunk.hpp"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <string>

namespace kavro::udr {

using Firebird::IStatus;

// Connects the function table to the Firebird engine. At load, firebird_udr_plugin registers one
// Factory per table row; a factory's setup compares the SQL declaration with the row, and newItem
// makes an Instance that records where the fields lie in the messages. Instance::execute then
// passes these places to the row's thunk, which uses BlobArg and BlobResult for blobs. Errors
// leave as FbException, except inside the blob callbacks: these keep the error in a status of
// their own until the C body has returned.
void fail(Status* status, const char* text) {
    // The vector is a run of tag and value pairs closed by isc_arg_end. It holds only the address
    // of `text`, so the caller's string must live until the exception has been built.
    const ISC_STATUS v[] = {isc_arg_gds, isc_random, isc_arg_string,
                            reinterpret_cast<ISC_STATUS>(text), isc_arg_end};
    throw Firebird::FbException(status, v);
}

void fail_truncation(Status* status, std::size_t expected, std::size_t actual) {
    // The two numbers are the parameters of isc_trunc_limits and must follow it in this order: a
    // 300-byte text for a 255-byte result passes 255, then 300.
    const ISC_STATUS v[] = {isc_arg_gds,    isc_arith_except,
                            isc_arg_gds,    isc_string_truncation,
                            isc_arg_gds,    isc_trunc_limits,
                            isc_arg_number, static_cast<ISC_STATUS>(expected),
                            isc_arg_number, static_cast<ISC_STATUS>(actual),
                            isc_arg_end};
    throw Firebird::FbException(status, v);
}

void fail_overflow(Status* status) {
    const ISC_STATUS v[] = {isc_arg_gds, isc_arith_except, isc_arg_gds,
                            isc_exception_float_overflow, isc_arg_end};
    throw Firebird::FbException(status, v);
}

// ---- blobs ----------------------------------------------------------------------------------

// Every call into the engine's interface passes the y-valve's floating-point guard, which sets
// the environment twice more whenever exception flags are raised; a body's arithmetic leaves
// them raised (an inexact division is enough). Nothing reads them afterwards, so they go before
// each engine call, at the cost of one test while they are clear.
void calm_fpu() {
    if (std::fetestexcept(FE_ALL_EXCEPT))
        std::feclearexcept(FE_ALL_EXCEPT);
}

Session::Session(const Call& c) {
    att_ = c.context->getAttachment(c.status);
    // A constructor that throws gets no destructor call, so the attachment must be released here
    // when the transaction cannot be had.
    try {
        tra_ = c.context->getTransaction(c.status);
    } catch (...) {
        att_->release();
        throw;
    }
}

Session::~Session() {
    if (tra_)
        tra_->release();
    if (att_)
        att_->release();
}

namespace {

// Closes a blob, or releases it where closing fails: either way the interface is gone.
void close_quietly(Firebird::IBlob* blob, bool cancel) {
    LocalStatus s;
    Firebird::CheckStatusWrapper st(&s);
    calm_fpu();
    if (cancel)
        blob->cancel(&st);
    else
        blob->close(&st);
    if (st.getState() & IStatus::STATE_ERRORS)
        blob->release();
}

// A little-endian number of `len` bytes from a blob's info buffer.
ISC_LONG info_number(const unsigned char* p, unsigned len) {
    std::uint64_t v = 0;
    // Bytes 0x10 0x27 give 0x10 | 0x27 << 8 = 10000. Stopping at eight bytes keeps the shift below
    // the 64 bits of `v`.
    for (unsigned i = 0; i < len && i < 8; ++i)
        v |= std::uint64_t{p[i]} << (8 * i);
    // Larger values are capped at INT_MAX, so a blob of 3 GB reports 2147483647 and not a negative
    // length.
    return static_cast<ISC_LONG>(std::min<std::uint64_t>(v, INT_MAX));
}

} // namespace

BlobArg::BlobArg(const Call& c, const unsigned char* in, const Slot& s) {
    cb_.blob_get_segment = &get_segment;
    if (detail::is_null(in, s))
        return; // the UDF front end's NULL blob: a record whose handle is null
    ISC_QUAD id;
    std::memcpy(&id, in + s.offset, sizeof id);
    session_.emplace(c);
    calm_fpu();
    blob_ = session_->attachment()->openBlob(c.status, session_->transaction(), &id, 0, nullptr);
    try {
        const unsigned char items[] = {isc_info_blob_num_segments, isc_info_blob_max_segment,
                                       isc_info_blob_total_length};
        unsigned char info[64]{};
        blob_->getInfo(c.status, sizeof items, items, sizeof info, info);
        for (std::size_t k = 0; k + 3 <= sizeof info && info[k] != isc_info_end;) {
            const unsigned char item = info[k];
            const unsigned len = info[k + 1] | unsigned{info[k + 2]} << 8;
            if (k + 3 + len > sizeof info)
                break;
            const ISC_LONG v = info_number(info + k + 3, len);
            if (item == isc_info_blob_num_segments)
                cb_.blob_number_segments = v;
            else if (item == isc_info_blob_max_segment)
                cb_.blob_max_segment = v;
            else if (item == isc_info_blob_total_length)
                cb_.blob_total_length = v;
            k += 3 + len;
        }
    } catch (...) {
        close_quietly(blob_, false);
        throw;
    }
    cb_.blob_handle = this;
}

BlobArg::~BlobArg() {
    if (blob_)
        close_quietly(blob_, false);
}

short BlobArg::get_segment(void* self, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len) {
    auto* b = static_cast<BlobArg*>(self);
    *len = 0;
    if (b->failed_ || !b->blob_)
        return blb_got_eof;
    Firebird::CheckStatusWrapper st(&b->read_status_);
    unsigned got = 0;
    calm_fpu();
    const int r = b->blob_->getSegment(&st, size, buf, &got);
    if (st.getState() & IStatus::STATE_ERRORS) {
        b->failed_ = true;
        return blb_got_eof;
    }
    *len = static_cast<ISC_USHORT>(std::min<unsigned>(got, size));
    if (r == IStatus::RESULT_OK)
        return blb_got_full_segment;
    if (r == IStatus::RESULT_SEGMENT)
        return blb_got_fragment;
    return blb_got_eof;
}

void BlobArg::check(Status* status) const {
    if (failed_)
        throw Firebird::FbException(status, read_status_.getErrors());
}

BlobResult::BlobResult(const Call& c) : session_(c) {
    calm_fpu();
    blob_ = session_.attachment()->createBlob(c.status, session_.transaction(), &id_, 0, nullptr);
    cb_.blob_handle = this;
    cb_.blob_put_segment = &put_segment;
}

BlobResult::~BlobResult() {
    if (blob_) // not finished: the call failed
        close_quietly(blob_, true);
}

void BlobResult::put_segment(void* self, const ISC_UCHAR* buf, ISC_USHORT len) {
    auto* b = static_cast<BlobResult*>(self);
    if (b->failed_)
        return;
    Firebird::CheckStatusWrapper st(&b->write_status_);
    calm_fpu();
    b->blob_->putSegment(&st, len, buf);
    if (st.getState() & IStatus::STATE_ERRORS) {
        // Thrown through the body, as the engine's own blob calls do to a UDF: a body that
        // writes a long result (blob_load) stops at the first failed write, a cancelled
        // statement among them.
        b->failed_ = true;
        throw Firebird::FbException(&b->write_status_);
    }
}

void BlobResult::finish(const Call& c, unsigned char* out) {
    if (failed_)
        throw Firebird::FbException(c.status, write_status_.getErrors());
    calm_fpu();
    blob_->close(c.status);
    blob_ = nullptr;
    std::memcpy(out + c.out.offset, &id_, sizeof id_);
    detail::set_null(out, c.out, false);
}

// ---- the declaration check ------------------------------------------------------------------

namespace {

struct Field {
    Type type;
    unsigned length;
    unsigned charset;
};

std::string sql_text(Type t, unsigned length, unsigned charset) {
    const std::string type(model::traits(t).udr_sql);
    if (t != Type::cstring)
        return type;
    const std::string text = type + "(" + std::to_string(length) + ")";
    if (charset == model::database_charset)
        return text + " (of the database's character set)";
    const model::Charset* cs = model::charset_of(charset);
    return text + " CHARACTER SET " +
           (cs ? std::string(cs->name) : std::string("#") + std::to_string(charset));
}

// A field of a message as the engine describes it; nullopt for a type the module never uses (a
// scaled integer is a NUMERIC or DECIMAL).
std::optional<Field> field_of(Status* st, Firebird::IMessageMetadata* m, unsigned i) {
    const unsigned code = m->getType(st, i) & ~1u;
    const auto row =
        std::find_if(std::begin(model::types), std::end(model::types),
                     [&](const model::TypeTraits& t) { return t.message_type == code; });
    if (row == std::end(model::types))
        return std::nullopt;
    if ((row->type == Type::integer || row->type == Type::smallint) && m->getScale(st, i) != 0)
        return std::nullopt;
    if (row->type != Type::cstring)
        return Field{row->type, 0, 0};
    const unsigned cs = m->getCharSet(st, i);
    const unsigned per_char = model::widest_char(cs);
    // Described in characters, as declared.
    return Field{Type::cstring, per_char ? m->getLength(st, i) / per_char : m->getLength(st, i),
                 cs};
}

// A text may be declared shorter than the module's: the module takes every length from the
// message the engine lays out, and a shorter declaration is the database's choice of limit
// (sql/udr/short/, or one of its own), which costs less per call. Longer than the module's is
// refused. A text declared without a character set has the database's: any.
bool matches(const Field& f, Type type, unsigned length, unsigned charset) {
    if (f.type != type)
        return false;
    if (type != Type::cstring)
        return true;
    if (f.length < 1 || f.length > length)
        return false;
    return charset == model::database_charset || f.charset == charset;
}

std::string takes(Type type, unsigned length, unsigned charset) {
    return (type == Type::cstring ? "at most " : "") + sql_text(type, length, charset);
}

std::string described(const std::optional<Field>& f) {
    return f ? sql_text(f->type, f->length, f->charset) : std::string("another type");
}

// A routine's two message layouts, released when they go out of scope.
struct Messages {
    Firebird::IMessageMetadata* in;
    Firebird::IMessageMetadata* out;
    Messages(Status* st, Firebird::IRoutineMetadata* md)
        : in(md->getInputMetadata(st)), out(md->getOutputMetadata(st)) {}
    ~Messages() {
        if (in)
            in->release();
        if (out)
            out->release();
    }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
};

} // namespace

void check_declaration(Status* st, const Function& f, Firebird::IRoutineMetadata* md) {
    std::string problem;
    const Messages messages(st, md);
    Firebird::IMessageMetadata* in = messages.in;
    Firebird::IMessageMetadata* out = messages.out;
    const unsigned n = in ? in->getCount(st) : 0;
    if (n != f.arg_count) {
        problem = std::to_string(n) + " arguments are declared, the module takes " +
                  std::to_string(f.arg_count);
    } else {
        for (unsigned i = 0; i < n && problem.empty(); ++i) {
            const In& a = f.args[i];
            const auto got = field_of(st, in, i);
            if (!got || !matches(*got, a.type, a.length, a.charset))
                problem = std::string("argument ") + std::to_string(i + 1) +
                          std::string(" is declared ") + described(got) +
                          std::string(", the module takes ") + takes(a.type, a.length, a.charset);
        }
    }
    if (problem.empty()) {
        const unsigned m = out ? out->getCount(st) : 0;
        const Out& r = f.result;
        const auto got = m == 1 ? field_of(st, out, 0) : std::nullopt;
        if (!got || !matches(*got, r.type, r.length, r.charset))
            problem = std::string("the result is declared ") + described(got) +
                      ", the module returns " + takes(r.type, r.length, r.charset);
    }
    if (!problem.empty()) {
        const std::string text = std::string("kavro: ") + md->getName(st) +
                                 " does not match the module's " + f.entry + ": " + problem;
        fail(st, text.c_str());
    }
}

// ---- factories and instances ----------------------------------------------------------------

namespace {

// One function's instance for one attachment: the slots of its messages and the scratch area
// of its text arguments, made once, so a call allocates nothing for its arguments.
class Instance : public Firebird::IExternalFunctionImpl<Instance, Status> {
  public:
    Instance(Status* st, const Function& f, Firebird::IRoutineMetadata* md) : f_(f) {
        const char* package = md->getPackage(st);
        name_ = package && *package ? std::string(package) + "." + md->getName(st)
                                    : std::string(md->getName(st));
        const Messages messages(st, md);
        Firebird::IMessageMetadata* in = messages.in;
        Firebird::IMessageMetadata* out = messages.out;
        unsigned scratch = 0;
        for (unsigned i = 0; i < f.arg_count; ++i) {
            const bool text = f.args[i].type == Type::cstring;
            const unsigned room = text ? in->getLength(st, i) : 0;
            slots_.push_back({in->getOffset(st, i), in->getNullOffset(st, i), room});
            at_.push_back(scratch);
            if (text)
                scratch += room + 1;
        }
        slots_.push_back({}); // never empty, for functions without arguments
        at_.push_back(0);
        scratch_.resize(std::max(scratch, 1u));
        out_ = {out->getOffset(st, 0), out->getNullOffset(st, 0), out->getLength(st, 0)};
    }

    void dispose() override { delete this; }
    // Without this, the engine converts a text blob argument to the client's character set
    // first (a WIN1252 'äbc' arrived as 12 bytes); with NONE the blob's own bytes arrive, as
    // they do through the UDF front end.
    void getCharSet(Status*, Firebird::IExternalContext*, char* name, unsigned size) override {
        static constexpr char none[] = "NONE";
        // The size includes the closing NUL, so a buffer under five bytes is left untouched.
        if (size >= sizeof none)
            std::memcpy(name, none, sizeof none);
    }

    void execute(Status* st, Firebird::IExternalContext* ctx, void* in, void* out) override {
        const Call c{st, ctx, slots_.data(), out_, scratch_.data(), at_.data()};
        take_refusal(); // nothing left behind by a call that failed before it was taken up
        f_.run(c, static_cast<const unsigned char*>(in), static_cast<unsigned char*>(out));
        if (const char* why = take_refusal()) {
            const std::string text = name_ + ": " + why;
            fail(st, text.c_str());
        }
    }

  private:
    const Function& f_;
    std::string name_; // the routine's SQL name, for errors
    std::vector<Slot> slots_;
    std::vector<unsigned> at_;
    std::vector<char> scratch_;
    Slot out_;
};

class Factory : public Firebird::IUdrFunctionFactoryImpl<Factory, Status> {
  public:
    explicit Factory(const Function& f) : f_(f) {}
    void dispose() override {} // the factories live as long as the module

    void setup(Status* st, Firebird::IExternalContext*, Firebird::IRoutineMetadata* md,
               Firebird::IMetadataBuilder*, Firebird::IMetadataBuilder*) override {
        // A mismatch throws, and setup fails with the message that names the difference.
        check_declaration(st, f_, md);
    }

    Firebird::IExternalFunction* newItem(Status* st, Firebird::IExternalContext*,
                                         Firebird::IRoutineMetadata* md) override {
        return new Instance(st, f_, md);
    }

  private:
    const Function& f_;
};

// Tells the engine when the module goes away without it unloading the module.
struct UnloadDetector {
    // The engine gets this flag's address; once the flag is set, the destructor leaves the
    // engine's own flag alone.
    FB_BOOLEAN mine = FB_FALSE;
    FB_BOOLEAN* theirs = nullptr;
    ~UnloadDetector() {
        if (!mine && theirs)
            *theirs = FB_TRUE;
    }
};

} // namespace

} // namespace kavro::udr

extern "C" FB_DLL_EXPORT FB_BOOLEAN* firebird_udr_plugin(Firebird::IStatus* status,
                                                         FB_BOOLEAN* their_unload_flag,
                                                         Firebird::IUdrPlugin* plugin) {
    using namespace kavro::udr;
    // Built once, on the first call, and not changed afterwards: the engine is given the elements'
    // addresses, which a growing vector would invalidate.
    static std::vector<Factory> factories = [] {
        std::vector<Factory> v;
        v.reserve(function_count);
        for (std::size_t i = 0; i < function_count; ++i)
            v.emplace_back(functions[i]);
        return v;
    }();
    // Errors are tested by hand because this is a C entry point; the first failed registration
    // ends the loop and returns null.
    Firebird::CheckStatusWrapper st(status);
    for (std::size_t i = 0; i < function_count; ++i) {
        plugin->registerFunction(&st, functions[i].entry, &factories[i]);
        if (st.getState() & Firebird::IStatus::STATE_ERRORS)
            return nullptr;
    }
    // Static, so that its destructor runs when the module itself is torn down and not when this
    // function returns.
    static UnloadDetector detector;
    detector.theirs = their_unload_flag;
    return &detector.mine;
}
