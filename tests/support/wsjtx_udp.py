#!/usr/bin/env python3
"""WSJT-X datagrams for the follow screen's tests (the protocol's
QDataStream form, big-endian), sent only to 127.0.0.1 or, inside a network
namespace of the test's own, to a multicast group on its loopback.

  wsjtx_udp.py freeport [tcp]                  a port free on 127.0.0.1 now
  wsjtx_udp.py status HOST PORT CALL GRID [--id ID] [--schema N] [--old]
  wsjtx_udp.py garbage|truncated|oversized|heartbeat HOST PORT
  wsjtx_udp.py configure PORT CALL GRID [ID]   the DX of a running WSJT-X (its id:
                                               "WSJT-X", or "WSJT-X - RIG" of --rig-name)
  wsjtx_udp.py listen HOST PORT SECONDS        a second listener: prints the
                                               DX call of each Status it gets
"""
import socket
import struct
import sys
import time

MAGIC = 0xADBCCBDA


def text(value):
    data = value.encode()
    return struct.pack(">I", len(data)) + data


def header(kind, ident="WSJT-X", schema=2):
    return struct.pack(">III", MAGIC, schema, kind) + text(ident)


def status(call, grid, ident="WSJT-X", schema=2, old=False):
    data = header(1, ident, schema) + struct.pack(">Q", 14074000) + text("FT8") + text(call)
    data += text("-10") + text("FT8") + bytes([0, 0, 1]) + struct.pack(">II", 1500, 1500)
    if old:  # a version that ends its Status before the DE call
        return data
    data += text("OH2XYZ") + text("KP20LE") + text(grid) + bytes([0]) + text("") + bytes([0, 0])
    return data + struct.pack(">II", 0xFFFFFFFF, 15) + text("Default")


def configure(call, grid, ident="WSJT-X"):
    """A Configure (15): empty texts and the largest quint32 change nothing."""
    data = header(15, ident) + text("") + struct.pack(">I", 0xFFFFFFFF) + text("") + bytes([0])
    return data + struct.pack(">II", 0xFFFFFFFF, 0xFFFFFFFF) + text(call) + text(grid) + bytes([0])


def is_multicast(host):
    return 224 <= int(host.split(".")[0]) <= 239


def send(host, port, data):
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    if is_multicast(host):
        # Out of the loopback only: the test's namespace has nothing else.
        sender.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton("127.0.0.1"))
        sender.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 0)
    elif host != "127.0.0.1":
        sys.exit("wsjtx_udp.py: only 127.0.0.1 or a multicast group")
    sender.sendto(data, (host, port))
    sender.close()


def read_call(data):
    """The DX call of a Status, or None."""
    try:
        magic, _, kind = struct.unpack(">III", data[:12])
        if magic != MAGIC or kind != 1:
            return None
        at = 12
        for field in ("id", "frequency", "mode", "call"):
            if field == "frequency":
                at += 8
                continue
            (length,) = struct.unpack(">I", data[at:at + 4])
            at += 4
            if length == 0xFFFFFFFF:
                length = 0
            value = data[at:at + length]
            at += length
        return value.decode(errors="replace")
    except struct.error:
        return None


def listen(host, port, seconds):
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((host, port))
    if is_multicast(host):
        listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                            socket.inet_aton(host) + socket.inet_aton("127.0.0.1"))
    print("listening", flush=True)
    end = time.time() + seconds
    while time.time() < end:
        listener.settimeout(max(0.05, end - time.time()))
        try:
            data, _ = listener.recvfrom(65536)
        except socket.timeout:
            break
        call = read_call(data)
        print(call if call is not None else "other", flush=True)


def main(args):
    command = args[0]
    if command == "freeport":
        kind = socket.SOCK_STREAM if args[1:] == ["tcp"] else socket.SOCK_DGRAM
        probe = socket.socket(socket.AF_INET, kind)
        probe.bind(("127.0.0.1", 0))
        print(probe.getsockname()[1])
        return
    if command == "configure":
        send("127.0.0.1", int(args[1]), configure(args[2], args[3], *args[4:5]))
        return
    host, port = args[1], int(args[2])
    if command == "listen":
        listen(host, port, float(args[3]))
    elif command == "status":
        options = args[5:]
        ident = options[options.index("--id") + 1] if "--id" in options else "WSJT-X"
        schema = int(options[options.index("--schema") + 1]) if "--schema" in options else 2
        send(host, port, status(args[3], args[4], ident, schema, "--old" in options))
    elif command == "garbage":
        send(host, port, b"\x00\x01not a WSJT-X datagram\xff")
    elif command == "truncated":
        send(host, port, status("ZZ9ZZZ", "JJ00")[:40])
    elif command == "oversized":
        send(host, port, status("ZZ9ZZZ", "JJ00") + bytes(9000))
    elif command == "heartbeat":
        send(host, port, header(0) + struct.pack(">I", 3) + text("2.6.1") + text(""))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
