// A status object that lives where it is declared: on the stack or inside a blob's record.
//
// The engine's own IMaster::getStatus() hands out status objects from one pool behind one
// process-wide mutex; a blob call that made its own there per call contended with every other
// attachment's. This one allocates nothing until an error arrives, and then keeps a copy of the
// error's texts, so the vector stays readable after the engine's strings are gone.
#pragma once

#include <firebird/Interface.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kavro::udr {

class LocalStatus final : public Firebird::IStatusImpl<LocalStatus, Firebird::CheckStatusWrapper> {
  public:
    LocalStatus() = default;
    LocalStatus(const LocalStatus& o)
        : IStatusImpl<LocalStatus, Firebird::CheckStatusWrapper>(), errors_(o.errors_),
          warnings_(o.warnings_) {}
    LocalStatus& operator=(const LocalStatus&) = delete;

    // A status made by clone() is the caller's to dispose of; one declared in place is not.
    void dispose() override {
        if (heap_)
            delete this;
    }
    void init() override {
        errors_.clear();
        warnings_.clear();
    }
    unsigned getState() const override {
        return (errors_.empty() ? 0 : Firebird::IStatus::STATE_ERRORS) |
               (warnings_.empty() ? 0 : Firebird::IStatus::STATE_WARNINGS);
    }
    void setErrors2(unsigned length, const intptr_t* value) override { errors_.set(length, value); }
    void setWarnings2(unsigned length, const intptr_t* value) override {
        warnings_.set(length, value);
    }
    void setErrors(const intptr_t* value) override { errors_.set(Vector::length_of(value), value); }
    void setWarnings(const intptr_t* value) override {
        warnings_.set(Vector::length_of(value), value);
    }
    const intptr_t* getErrors() const override { return errors_.get(); }
    const intptr_t* getWarnings() const override { return warnings_.get(); }
    Firebird::IStatus* clone() const override {
        auto* copy = new LocalStatus(*this);
        copy->heap_ = true;
        return copy;
    }

  private:
    // One status vector with its own copies of the strings it names.
    class Vector {
      public:
        Vector() = default;
        Vector(const Vector& o) { set(static_cast<unsigned>(o.items_.size()), o.get()); }
        Vector& operator=(const Vector&) = delete;

        static unsigned length_of(const intptr_t* v) {
            unsigned n = 0;
            if (!v)
                return 0;
            while (v[n] != isc_arg_end)
                n += v[n] == isc_arg_cstring ? 3 : 2;
            return n;
        }
        bool empty() const { return items_.empty(); }
        void clear() {
            items_.clear();
            texts_.clear();
        }
        const intptr_t* get() const { return items_.empty() ? clean : items_.data(); }

        // At most `length` items of v, up to its end marker; a counted string becomes a plain
        // one. A vector that says nothing (no code, or code 0) leaves the status clean.
        void set(unsigned length, const intptr_t* v) {
            clear();
            if (!v || length < 2 || (v[0] == isc_arg_gds && v[1] == 0))
                return;
            // The texts first, all of them, so that no pointer into them moves afterwards.
            std::size_t bytes = 0;
            for (unsigned i = 0; i + 1 < length && v[i] != isc_arg_end;) {
                if (v[i] == isc_arg_cstring) {
                    if (i + 2 >= length)
                        break;
                    bytes += static_cast<std::size_t>(v[i + 1]) + 1;
                    i += 3;
                } else {
                    if (is_text(v[i]))
                        bytes += text_length(v[i + 1]) + 1;
                    i += 2;
                }
            }
            texts_.reserve(bytes);
            for (unsigned i = 0; i + 1 < length && v[i] != isc_arg_end;) {
                if (v[i] == isc_arg_cstring) {
                    if (i + 2 >= length)
                        break;
                    keep(isc_arg_string, reinterpret_cast<const char*>(v[i + 2]),
                         static_cast<std::size_t>(v[i + 1]));
                    i += 3;
                } else {
                    if (is_text(v[i])) {
                        const char* s = reinterpret_cast<const char*>(v[i + 1]);
                        keep(v[i], s, text_length(v[i + 1]));
                    } else {
                        items_.push_back(v[i]);
                        items_.push_back(v[i + 1]);
                    }
                    i += 2;
                }
            }
            items_.push_back(isc_arg_end);
        }

      private:
        static bool is_text(intptr_t type) {
            return type == isc_arg_string || type == isc_arg_interpreted ||
                   type == isc_arg_sql_state;
        }
        static std::size_t text_length(intptr_t p) {
            return p ? std::strlen(reinterpret_cast<const char*>(p)) : 0;
        }
        void keep(intptr_t type, const char* s, std::size_t n) {
            const std::size_t at = texts_.size();
            if (s && n)
                texts_.append(s, n);
            texts_.push_back('\0');
            items_.push_back(type);
            items_.push_back(reinterpret_cast<intptr_t>(texts_.data() + at));
        }

        static constexpr intptr_t clean[] = {isc_arg_gds, 0, isc_arg_end};
        std::vector<intptr_t> items_;
        std::string texts_; // reserved whole before the first copy: it never reallocates
    };

    Vector errors_, warnings_;
    bool heap_ = false;
};

} // namespace kavro::udr
