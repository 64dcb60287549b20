#pragma once

#include <vector>

namespace starfire
{

// Base of the command builders. A builder composes its frame aside and copies
// it into the caller's buffer only when the whole frame fits and every number
// fitted its field; otherwise build() returns 0 and the buffer is untouched.
// Builders are values: copy them, set them, build them any number of times.
class msg_builder_t
{
public:
    virtual ~msg_builder_t();
    // Writes one whole frame into `out` and returns its length, or 0.
    virtual unsigned build(unsigned char *out, unsigned capacity) = 0;

protected:
    msg_builder_t() = default;
    msg_builder_t(const msg_builder_t &) = default;
    msg_builder_t &operator=(const msg_builder_t &) = default;

    // Appends bytes to the frame being built.
    void encode(const void *bytes, unsigned count);
    void encode(const char *text);

    // Starts a frame for `out`; finish() hands it over.
    void start(unsigned char *out, unsigned capacity);
    unsigned finish();
    // Marks the frame as not buildable (a value that does not fit).
    void fail() { failed_ = true; }
    unsigned length() const { return static_cast<unsigned>(frame_.size()); }
    unsigned char *frame() { return frame_.data(); }

private:
    unsigned capacity_ = 0;
    unsigned char *out_ = nullptr;
    std::vector<unsigned char> frame_;
    bool failed_ = false;
};

// A "$x" frame around the body that buildBody() appends; buildBody() returns
// the message id. A frame longer than 255 bytes cannot state its length and
// is not built.
class diag_msg_builder_t : public msg_builder_t
{
public:
    unsigned build(unsigned char *out, unsigned capacity) override;

protected:
    virtual unsigned buildBody() = 0;
};

// A sentence: buildBody() writes its text from the "$" on; build() appends
// "*", the XOR of every byte after the "$" as two upper-case hexadecimal
// digits, CR and LF.
class nmea_msg_builder_t : public msg_builder_t
{
public:
    unsigned build(unsigned char *out, unsigned capacity) override;

protected:
    virtual void buildBody() = 0;

    // Numbers as the C locale writes them with "%u" and "%.<decimals>f",
    // whatever locale the process runs in. Each must fit a 16-character field
    // with its terminating NUL (15 characters); a longer one fails the frame.
    void encode_unsigned(unsigned value);
    void encode_fixed(double value, int decimals);
    // "ON" or "OFF".
    void encode_on_off(bool on);
    // The text of `value` in a table of `count` texts; a value without text fails the frame.
    void encode_choice(unsigned value, const char *const *texts, unsigned count);
};

} // namespace starfire
