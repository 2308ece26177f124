// The small XML documents that loggers send over UDP (N1MM Logger+'s rotor
// packets, PstRotator's commands), read with expat into a flat list of
// element paths and their texts. Only what such a packet needs is taken:
// elements and text, nothing that could make a datagram expensive or
// reach outside it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Largest datagram read; the packets themselves are a few hundred bytes.
constexpr size_t kDatagramXmlMaxBytes = 2048;
// Deepest nesting, elements and text length taken (N1MM's stop packet is
// two levels below its root, a text a rotor name or a number).
constexpr int kDatagramXmlMaxDepth = 4;
constexpr size_t kDatagramXmlMaxElements = 24;
constexpr size_t kDatagramXmlMaxTextBytes = 64;

struct DatagramXmlElement {
  std::string Path;  // element names from the root, "/" between: "N1MMRotor/stop/rotor"
  std::string Text;  // its text, blanks around it removed
};

enum class DatagramXmlFault {
  kNone,
  kOversized,  // more than kDatagramXmlMaxBytes, or a text, depth or element count over its limit
  kForbidden,  // a DTD, an entity or character reference, a comment, CDATA or a processing instruction
  kMalformed,  // not well-formed XML (or not UTF-8)
};

// Reads `size` bytes as one XML document (an XML declaration allowed) into
// `elements`, in document order, root first. Nothing is kept on a fault.
DatagramXmlFault ReadDatagramXml(const char* data, size_t size, std::vector<DatagramXmlElement>& elements);
