// Core::Encoding: conversion between UTF-16 text and bytes, for UTF-8, UTF-16 and UTF-32.
//
// Decoding never fails: malformed bytes become U+FFFD. Encoding a text writes an unpaired surrogate as
// U+FFFD; encoding a single surrogate code unit on its own is an ArgumentException, since it is no
// character at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Core {

// Decodes a byte sequence that arrives in pieces, keeping a sequence split between pieces.
class Decoder {
public:
    virtual ~Decoder() = default;
    // Appends the text of `bytes`, after what earlier calls left incomplete, to `out`. With `flush`,
    // an incomplete sequence at the end becomes U+FFFD instead of waiting for more bytes.
    virtual void Decode(std::span<const std::uint8_t> bytes, bool flush, std::u16string& out) = 0;
};

class Encoding : public RefObject {
public:
    // UTF-8 whose preamble is the byte-order mark.
    static const Ref<Encoding>& UTF8();
    // UTF-16 little-endian with a byte-order mark.
    static const Ref<Encoding>& Unicode();
    // UTF-16 big-endian with a byte-order mark.
    static const Ref<Encoding>& BigEndianUnicode();
    // UTF-32 little-endian with a byte-order mark.
    static const Ref<Encoding>& UTF32();
    // UTF-32 big-endian with a byte-order mark.
    static const Ref<Encoding>& BigEndianUTF32();

    // Name of the encoding, such as "utf-8" or "utf-16BE".
    virtual std::string_view WebName() const noexcept = 0;
    // The bytes a writer puts before the text: the byte-order mark, or nothing.
    virtual std::span<const std::uint8_t> Preamble() const noexcept = 0;
    // Number of bytes that GetBytes produces for `text`.
    virtual std::size_t GetByteCount(std::u16string_view text) const;
    // Appends the bytes of `text` to `out`.
    virtual void GetBytes(std::u16string_view text, std::vector<std::uint8_t>& out) const;
    // The bytes of `text`.
    std::vector<std::uint8_t> GetBytes(std::u16string_view text) const;
    // Writes the bytes of the one code unit `unit` to `out` and returns their number; a surrogate is an
    // ArgumentException.
    std::size_t GetCharBytes(char16_t unit, std::span<std::uint8_t, 4> out) const;
    // The text of `bytes`.
    virtual String GetString(std::span<const std::uint8_t> bytes) const;
    // A decoder for bytes that arrive in pieces.
    virtual std::unique_ptr<Decoder> GetDecoder() const = 0;
    // Number of leading bytes of a character that tell the length of its sequence.
    virtual std::size_t MinCharBytes() const noexcept = 0;
    // Length of the byte sequence of the character that starts with `head` (MinCharBytes bytes).
    virtual std::size_t CharSequenceLength(std::span<const std::uint8_t> head) const noexcept = 0;

protected:
    // Writes the bytes of the code point `cp` (never a surrogate) to `out`; returns their number.
    virtual std::size_t EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept = 0;
};

// UTF-8, with or without the byte-order mark as preamble.
class UTF8Encoding final : public Encoding {
public:
    explicit UTF8Encoding(bool emitIdentifier = false) : _emitIdentifier(emitIdentifier) {}

    std::string_view WebName() const noexcept override { return "utf-8"; }
    std::span<const std::uint8_t> Preamble() const noexcept override;
    std::size_t GetByteCount(std::u16string_view text) const override;
    void GetBytes(std::u16string_view text, std::vector<std::uint8_t>& out) const override;
    using Encoding::GetBytes;
    String GetString(std::span<const std::uint8_t> bytes) const override;
    std::unique_ptr<Decoder> GetDecoder() const override;
    std::size_t MinCharBytes() const noexcept override { return 1; }
    std::size_t CharSequenceLength(std::span<const std::uint8_t> head) const noexcept override;

protected:
    std::size_t EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept override;

private:
    bool _emitIdentifier;
};

// UTF-16 in either byte order, with or without the byte-order mark as preamble.
class UnicodeEncoding final : public Encoding {
public:
    explicit UnicodeEncoding(bool bigEndian = false, bool byteOrderMark = true)
        : _bigEndian(bigEndian), _byteOrderMark(byteOrderMark) {}

    std::string_view WebName() const noexcept override { return _bigEndian ? "utf-16BE" : "utf-16"; }
    std::span<const std::uint8_t> Preamble() const noexcept override;
    std::unique_ptr<Decoder> GetDecoder() const override;
    std::size_t MinCharBytes() const noexcept override { return 2; }
    std::size_t CharSequenceLength(std::span<const std::uint8_t> head) const noexcept override;

protected:
    std::size_t EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept override;

private:
    bool _bigEndian;
    bool _byteOrderMark;
};

// UTF-32 in either byte order, with or without the byte-order mark as preamble.
class UTF32Encoding final : public Encoding {
public:
    explicit UTF32Encoding(bool bigEndian = false, bool byteOrderMark = true)
        : _bigEndian(bigEndian), _byteOrderMark(byteOrderMark) {}

    std::string_view WebName() const noexcept override { return _bigEndian ? "utf-32BE" : "utf-32"; }
    std::span<const std::uint8_t> Preamble() const noexcept override;
    std::unique_ptr<Decoder> GetDecoder() const override;
    std::size_t MinCharBytes() const noexcept override { return 4; }
    std::size_t CharSequenceLength(std::span<const std::uint8_t>) const noexcept override { return 4; }

protected:
    std::size_t EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept override;

private:
    bool _bigEndian;
    bool _byteOrderMark;
};

namespace Detail {

// UTF-8 without the byte-order mark: the one instance that the binary reader and writer use unless
// they are given an encoding.
const Ref<Encoding>& Utf8WithoutMark();

}  // namespace Detail

}  // namespace Core
