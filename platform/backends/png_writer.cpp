/*
 * Builds a whole PNG in memory and writes it in one go. WritePng unpacks the pixels into RGB rows,
 * ZlibStored wraps them uncompressed, and AppendChunk frames each part with its length and
 * checksum.
 */
#include "platform/backends/png_writer.h"

#include <cstdio>

namespace {

// Returns the running value without the final inversion, which AppendChunk applies.
uint32_t Crc32(const std::string& bytes, uint32_t crc = 0xFFFFFFFFu) {
  for (unsigned char b : bytes) {
    crc ^= b;
    // The subtraction gives all ones when the low bit is set and 0 otherwise, so the polynomial
    // goes in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return crc;
}

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the checksum also covers the four type letters.
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  AppendBigEndian(out, Crc32(typed) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string ZlibStored(const std::string& raw) {
  std::string out = "\x78\x01";
  size_t pos = 0;
  // A stored block holds at most 65535 bytes: a 640 x 400 screen makes 400 * 1921 = 768400 bytes,
  // hence 12 blocks. Testing at the end gives empty input its one final block.
  do {
    const size_t length = raw.size() - pos > 65535 ? 65535 : raw.size() - pos;
    const bool last = pos + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(raw, pos, length);
    pos += length;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, which closes the zlib stream.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

bool WritePng(const std::string& path, const RenderedScreen& screen) {
  std::string raw;
  raw.reserve(static_cast<size_t>(screen.Height) * (screen.Width * 3 + 1));
  for (int y = 0; y < screen.Height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < screen.Width; ++x) {
      const uint32_t p = screen.Pixels[static_cast<size_t>(y) * screen.Width + x];
      raw += static_cast<char>((p >> 16) & 0xFF);
      raw += static_cast<char>((p >> 8) & 0xFF);
      raw += static_cast<char>(p & 0xFF);
    }
  }
  std::string header;
  AppendBigEndian(header, static_cast<uint32_t>(screen.Width));
  AppendBigEndian(header, static_cast<uint32_t>(screen.Height));
  // The explicit length keeps the zero bytes, where a plain C string would end.
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, true colour, no interlace
  std::string file = "\x89PNG\r\n\x1a\n";
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", ZlibStored(raw));
  AppendChunk(file, "IEND", "");
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && ok;
}
