#pragma once
// The bytes of a message body: whole numbers as little-endian base-128 groups (zigzag for signed ones) and
// texts as a length and their bytes. The reader never reads past its end and never trusts a length: a
// text or a list longer than its bound, or longer than what is left, makes the reader fail, and it stays
// failed, so a body is checked once at its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tycorra::net {

class ByteWriter {
public:
    void Unsigned(std::uint64_t value);
    void Signed(std::int64_t value);
    void Text(std::string_view text);
    void Flag(bool value) { Unsigned(value ? 1 : 0); }
    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint64_t Unsigned();
    std::int64_t Signed();
    // A number that must lie in low..high; outside it the reader fails.
    std::int64_t Ranged(std::int64_t low, std::int64_t high);
    // A whole number written unsigned that must be at most high.
    std::uint64_t UnsignedUpTo(std::uint64_t high);
    std::string Text(std::size_t longest);
    bool Flag();
    // A count of items that follow, each at least one byte: at most `most` and at most what is left.
    std::size_t Count(std::size_t most);

    // Fails the reader with a reason unless it is failed already.
    void Fail(std::string reason);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // True when everything was read without a fault and nothing is left over.
    bool Finished();

private:
    std::string_view rest_;
    std::string error_;
};

}  // namespace tycorra::net
