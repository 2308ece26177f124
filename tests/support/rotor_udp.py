#!/usr/bin/env python3
"""A logger's side of the rotor ports, on 127.0.0.1 only.

  rotor_udp.py freepair                      a UDP port free on 127.0.0.1 with
                                             the next one free too
  rotor_udp.py send PORT TEXT                one datagram of TEXT to PORT
  rotor_udp.py query PORT                    PstRotator's AZ? to PORT, prints the
                                             answer that comes to PORT + 1
  rotor_udp.py listen PORT SECONDS           prints each datagram that comes to
                                             PORT, one a line, with "listening" first
"""
import socket
import sys


def udp(port=0):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", port))
    return s


def main(args):
    command = args[0]
    if command == "freepair":
        while True:
            first = udp()
            port = first.getsockname()[1]
            try:
                udp(port + 1).close()
            except OSError:
                continue
            print(port)
            return 0
    if command == "send":
        udp().sendto(args[2].encode("utf-8", "surrogateescape"), ("127.0.0.1", int(args[1])))
        return 0
    if command == "query":
        answers = udp(int(args[1]) + 1)
        answers.settimeout(3)
        udp().sendto(b"<PST>AZ?</PST>", ("127.0.0.1", int(args[1])))
        print(repr(answers.recv(512).decode()))
        return 0
    if command == "listen":
        s = udp(int(args[1]))
        s.settimeout(float(args[2]))
        print("listening", flush=True)
        try:
            while True:
                print(s.recv(512).decode(errors="replace"), flush=True)
        except socket.timeout:
            return 0
    print(__doc__, file=sys.stderr)
    return 2


sys.exit(main(sys.argv[1:]))
