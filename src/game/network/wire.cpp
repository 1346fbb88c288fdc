/*
 * Encodes numbers and texts into a growing byte string and decodes them from a view that shrinks
 * as it is read. Unsigned numbers go seven bits per byte, low group first, with the top bit set on
 * every byte but the last. Signed numbers are zigzagged onto unsigned ones, and texts carry their
 * length first. Every reader method builds on ByteReader::Unsigned, so one failure turns all later
 * reads into their fallback values.
 */
#include "game/network/wire.h"

#include <utility>

namespace tycorra::net {

// 300 is written as 0xAC 0x02: 300 & 0x7F is 44, which with the continuation bit is 0xAC, and 300
// >> 7 leaves 2.
void ByteWriter::Unsigned(std::uint64_t value) {
    while (value >= 0x80) {
        bytes_ += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    bytes_ += static_cast<char>(value);
}

void ByteWriter::Signed(std::int64_t value) {
    // Zigzag: small numbers of either sign stay short.
    const auto bits = static_cast<std::uint64_t>(value);
    // XOR with all ones for negatives maps 0, -1, 1, -2, 2 to 0, 1, 2, 3, 4.
    Unsigned((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::Text(std::string_view text) {
    Unsigned(text.size());
    bytes_.append(text);
}

std::uint64_t ByteReader::Unsigned() {
    std::uint64_t value = 0;
    // A reader that has already failed skips the loop and returns 0.
    for (int shift = 0; !Failed(); shift += 7) {
        if (rest_.empty()) {
            Fail("the message ends inside a number");
            break;
        }
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        // The tenth group may hold only the top bit of 64.
        if (shift == 63 && byte > 1) {
            Fail("a number is too large");
            break;
        }
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    return 0;
}

std::int64_t ByteReader::Signed() {
    const std::uint64_t bits = Unsigned();
    // ~(bits & 1) + 1 is all ones for odd bits and zero for even ones, which undoes the zigzag: 3
    // gives 1 XOR all ones, which is -2.
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::int64_t ByteReader::Ranged(std::int64_t low, std::int64_t high) {
    const std::int64_t value = Signed();
    if (Failed()) return low;
    if (value < low || value > high) {
        Fail("the number " + std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        return low;
    }
    return value;
}

std::uint64_t ByteReader::UnsignedUpTo(std::uint64_t high) {
    const std::uint64_t value = Unsigned();
    if (Failed()) return 0;
    if (value > high) {
        Fail("the number " + std::to_string(value) + " is outside 0.." + std::to_string(high));
        return 0;
    }
    return value;
}

bool ByteReader::Flag() { return UnsignedUpTo(1) == 1; }

std::string ByteReader::Text(std::size_t longest) {
    const std::uint64_t length = Unsigned();
    if (Failed()) return {};
    if (length > longest) {
        Fail("a text of " + std::to_string(length) + " bytes is longer than the " + std::to_string(longest) + " allowed");
        return {};
    }
    if (length > rest_.size()) {
        Fail("the message ends inside a text");
        return {};
    }
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
}

std::size_t ByteReader::Count(std::size_t most) {
    const std::uint64_t count = Unsigned();
    if (Failed()) return 0;
    // Each item takes at least one byte, so a count above the bytes left cannot be met.
    if (count > most || count > rest_.size()) {
        Fail("a list of " + std::to_string(count) + " items is longer than allowed");
        return 0;
    }
    return static_cast<std::size_t>(count);
}

void ByteReader::Fail(std::string reason) {
    // Only the first reason is kept, and emptying rest_ makes every later read fail at once.
    if (error_.empty()) error_ = std::move(reason);
    rest_ = {};
}

bool ByteReader::Finished() {
    if (!Failed() && !rest_.empty()) Fail("the message has " + std::to_string(rest_.size()) + " bytes too many");
    return !Failed();
}

}  // namespace tycorra::net
