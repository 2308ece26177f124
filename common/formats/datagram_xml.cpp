/*
 * Turns one datagram into a flat list of paths and texts, or into a single fault. ReadDatagramXml
 * first limits the size and scans the raw bytes, then runs expat over them in one call. The
 * callbacks share a Reading: OnStart adds an element and marks it open, OnText fills the innermost
 * open one, and OnEnd trims its text and closes it. A callback that meets a broken limit records
 * the fault through Stop, which ends the parse.
 */
#include "common/formats/datagram_xml.h"

#include <expat.h>

#include <cstring>

namespace {

struct Reading {
  XML_Parser Parser;
  std::vector<DatagramXmlElement>* Elements;
  // Indexes stay valid when Elements grows and moves its storage; pointers to the elements would
  // not. The last one is the innermost element.
  std::vector<size_t> Open;  // indexes of the elements not yet closed
  DatagramXmlFault Fault = DatagramXmlFault::kNone;
};

// Keeps the first fault when several callbacks report one. XML_FALSE makes the stop final, so
// XML_Parse returns an error.
void Stop(Reading& reading, DatagramXmlFault fault) {
  if (reading.Fault == DatagramXmlFault::kNone) reading.Fault = fault;
  XML_StopParser(reading.Parser, XML_FALSE);
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& reading = *static_cast<Reading*>(data);
  (void)attributes;  // neither format uses attributes; they are ignored
  // Tested before the element is added: with four elements open a fifth level is refused, and so
  // is a 25th element.
  if (reading.Open.size() >= static_cast<size_t>(kDatagramXmlMaxDepth) ||
      reading.Elements->size() >= kDatagramXmlMaxElements) {
    Stop(reading, DatagramXmlFault::kOversized);
    return;
  }
  if (reading.Open.empty() && !reading.Elements->empty()) {
    Stop(reading, DatagramXmlFault::kMalformed);  // expat refuses a second root anyway
    return;
  }
  std::string path = reading.Open.empty() ? std::string() : (*reading.Elements)[reading.Open.back()].Path + "/";
  path += name;
  // The current size is the index the new element is about to get, so this must come before the
  // push_back.
  reading.Open.push_back(reading.Elements->size());
  reading.Elements->push_back({path, std::string()});
}

void XMLCALL OnEnd(void* data, const XML_Char*) {
  auto& reading = *static_cast<Reading*>(data);
  auto& text = (*reading.Elements)[reading.Open.back()].Text;
  const size_t first = text.find_first_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  reading.Open.pop_back();
}

// Expat may hand over one text in several pieces, so each piece is appended to what is already
// there.
void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  auto& reading = *static_cast<Reading*>(data);
  if (reading.Open.empty()) return;
  auto& into = (*reading.Elements)[reading.Open.back()].Text;
  into.append(text, static_cast<size_t>(length));
  // Blanks between the elements of an indented packet are not kept.
  if (into.find_first_not_of(" \t\r\n") == std::string::npos) into.clear();
  // Stops a long text early. The 8 spare bytes leave room for trailing blanks that OnEnd removes;
  // the exact limit is applied to the trimmed texts after the parse.
  if (into.size() > kDatagramXmlMaxTextBytes + 8) Stop(reading, DatagramXmlFault::kOversized);
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  Stop(*static_cast<Reading*>(data), DatagramXmlFault::kForbidden);
}

void XMLCALL OnEntityDecl(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                          const XML_Char*, const XML_Char*) {
  Stop(*static_cast<Reading*>(data), DatagramXmlFault::kForbidden);
}

// Before expat sees the bytes: the markup that packets never hold and that
// is the way to the entity tricks (a DTD, references, CDATA, comments,
// processing instructions other than the declaration), and control bytes.
DatagramXmlFault CheckBytes(const char* data, size_t size) {
  for (size_t at = 0; at < size; ++at) {
    const unsigned char byte = static_cast<unsigned char>(data[at]);
    if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') return DatagramXmlFault::kMalformed;
    if (byte == '&') return DatagramXmlFault::kForbidden;
    if (byte == '<' && at + 1 < size && data[at + 1] == '!') return DatagramXmlFault::kForbidden;
    // An XML declaration is accepted only at the very first byte; even one blank before it makes
    // the packet forbidden.
    if (byte == '<' && at + 1 < size && data[at + 1] == '?' && at != 0) return DatagramXmlFault::kForbidden;
  }
  return DatagramXmlFault::kNone;
}

}  // namespace

DatagramXmlFault ReadDatagramXml(const char* data, size_t size, std::vector<DatagramXmlElement>& elements) {
  elements.clear();
  if (size > kDatagramXmlMaxBytes) return DatagramXmlFault::kOversized;
  if (const DatagramXmlFault fault = CheckBytes(data, size); fault != DatagramXmlFault::kNone) return fault;

  // The encoding is fixed, so a declaration cannot make expat read the
  // bytes otherwise than they were checked.
  const XML_Parser parser = XML_ParserCreate("UTF-8");
  if (!parser) return DatagramXmlFault::kMalformed;
  Reading reading{parser, &elements, {}};
  // The callbacks get the address of this local, which outlives the parser freed below.
  XML_SetUserData(parser, &reading);
  XML_SetElementHandler(parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser, OnText);
  XML_SetStartDoctypeDeclHandler(parser, OnDoctype);
  XML_SetEntityDeclHandler(parser, OnEntityDecl);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  // XML_TRUE marks the data as complete, so a document cut off in the middle is an error. The size
  // limit above keeps the cast to int exact.
  const bool parsed = XML_Parse(parser, data, static_cast<int>(size), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);

  DatagramXmlFault fault = reading.Fault;
  // A recorded fault goes first: Stop also makes the parse fail, and testing that first would
  // report an oversized packet as malformed.
  if (fault == DatagramXmlFault::kNone && (!parsed || elements.empty())) fault = DatagramXmlFault::kMalformed;
  if (fault == DatagramXmlFault::kNone) {
    for (const auto& element : elements) {
      if (element.Text.size() > kDatagramXmlMaxTextBytes) fault = DatagramXmlFault::kOversized;
    }
  }
  if (fault != DatagramXmlFault::kNone) elements.clear();
  return fault;
}
