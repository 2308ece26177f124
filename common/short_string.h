// A text of at most N CP437 characters, as the data files and the screens
// hold it. Assignments that are too long are cut to the capacity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

template <int N>
struct ShortString {
  static_assert(N > 0 && N <= 255, "a length byte holds at most 255");
  uint8_t Length = 0;
  char Chars[N + 1] = {};  // always NUL-terminated for convenient printing

  static constexpr int Capacity = N;
  static constexpr int FileSize = N + 1;  // length byte + N character bytes

  void Assign(const char* text, size_t length) {
    Length = static_cast<uint8_t>(length > static_cast<size_t>(N) ? N : length);
    std::memcpy(Chars, text, Length);
    Chars[Length] = '\0';
  }
  void Assign(const char* text) { Assign(text, std::strlen(text)); }
  template <int M>
  void Assign(const ShortString<M>& other) { Assign(other.Chars, other.Length); }

  void Append(const char* text, size_t length) {
    const size_t room = static_cast<size_t>(N - Length);
    const size_t take = length > room ? room : length;
    std::memcpy(Chars + Length, text, take);
    Length = static_cast<uint8_t>(Length + take);
    Chars[Length] = '\0';
  }
  void Append(const char* text) { Append(text, std::strlen(text)); }
  void Append(char c) { Append(&c, 1); }

  void Clear() { Assign("", 0); }
  bool Empty() const { return Length == 0; }
  const char* c_str() const { return Chars; }
  bool Equals(const char* text) const {
    return std::strlen(text) == Length && std::memcmp(Chars, text, Length) == 0;
  }

  // File form: a length byte, then N bytes of which the first Length count.
  // A length byte larger than the field is cut to the field.
  void ReadFileForm(const uint8_t* bytes) {
    Assign(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
  }
  void WriteFileForm(uint8_t* bytes) const {
    std::memset(bytes, 0, FileSize);
    bytes[0] = Length;
    std::memcpy(bytes + 1, Chars, Length);
  }
};
