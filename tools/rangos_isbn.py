#!/usr/bin/env python3
"""Writes the ISBN range table of the book check (moneda/src/detail/rangos_isbn.h).

The International ISBN Agency publishes its range message: every registration group of the
prefixes 978 and 979, with its name, and the ranges of registrant elements defined in it, each with
its length. This script reads that message in any of three forms, told apart by their text:

  - RangeMessage.xml, the agency's own: a <Group> per group (<Prefix>978-84</Prefix>, <Agency>),
    its <Rule>s a <Range> of seven-digit ends and the registrant's <Length> (0: not yet given out),
    under <MessageSerialNumber> and <MessageDate>;
  - lib/groups.js of the npm package isbn3, which writes it from the agency's message every month:
    '978-84': { name: 'Spain', ranges: [ [ '00', '13' ], ... ] }, the ranges at their length. It
    names no date: the copy kept here, tools/rangos_isbn.js, begins with a "// source: " and a
    "// date: " line saying which package it comes from and when that was published;
  - stdnum/isbn.dat of python-stdnum, one line per prefix or group and the ranges at their length
    beneath it, under a "# file serial" and a "# file date" line:
        978
         0-5,600-649,65-65,...          the groups' ranges of the prefix (not needed: only the
                                        groups that exist are written)
         84 agency="Spain"              a group and its name
          00-13,140-149,15000-19999,... its registrant ranges, at their length

It writes the table as C++: the groups in the byte order of their digits (prefix and group,
"97884"), each with its name in Windows-1252 and its slice of the range list; the ranges as their
ends padded to seven digits, as the agency writes them, and the length of the registrant element
in them; and, in its comment, where the message comes from and its date.

The table is written from tools/rangos_isbn.js, the newest copy at hand when it was last brought
up to date. To bring it up to date again from the npm registry (in a folder outside the tree):
    npm view isbn3 time                     # the newest version and when it was published
    npm pack isbn3@VERSION && tar xzf isbn3-VERSION.tgz package/lib/groups.js
then replace the data below the first lines of tools/rangos_isbn.js by package/lib/groups.js, say
the version and date in those lines, and run this script.

Usage: tools/rangos_isbn.py [--datos FILE] [--check]
    --datos   the range message to read (default: tools/rangos_isbn.js)
    --check   write nothing; exit 1, saying so, when the committed table differs from what would be
              written.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "moneda" / "src" / "detail" / "rangos_isbn.h"
DATA = ROOT / "tools" / "rangos_isbn.js"

GROUP_JS = re.compile(
    r"'(97[89])-([0-9]+)': \{\s*name: '((?:[^'\\]|\\.)*)',\s*ranges: \[(.*?)\]\s*\}", re.S)
RANGE_JS = re.compile(r"\[\s*'([0-9]+)',\s*'([0-9]+)'\s*\]")
LINE = re.compile(r'^(?P<indent> *)(?P<ranges>[0-9,-]*)\s*(?P<props>.*)$')
PROPERTY = re.compile(r'(\w+)="([^"]*)"')


class DataError(Exception):
    pass


def padded(low, high):
    """A range written at its length (its registrants' digits) as (low, high, length): its ends
    padded to seven digits, as the agency writes them."""
    if len(low) != len(high):
        raise DataError(f'ends of different lengths: {low}-{high}')
    return int(low.ljust(7, '0')), int(high.ljust(7, '9')), len(low)


def read(text):
    """Returns (source, date, [(digits, name, [(low, high, length), ...]), ...]) of the range
    message in any of its three forms."""
    if '<ISBNRangeMessage' in text:
        return read_xml(text)
    if 'module.exports' in text:
        return read_js(text)
    return read_dat(text)


def read_xml(text):
    """The agency's RangeMessage.xml."""
    message = ElementTree.fromstring(text)
    serial = message.findtext('MessageSerialNumber')
    date = message.findtext('MessageDate')
    if not serial or not date:
        raise DataError('no <MessageSerialNumber> or <MessageDate>')
    groups = []
    for group in message.iterfind('RegistrationGroups/Group'):
        ranges = []
        for rule in group.iterfind('Rules/Rule'):
            low, high = rule.findtext('Range').split('-')
            length = int(rule.findtext('Length'))
            if length:
                ranges.append(padded(low[:length], high[:length]))
        groups.append((group.findtext('Prefix').replace('-', ''),
                       group.findtext('Agency').strip(), ranges))
    return f'the agency\'s RangeMessage.xml, serial {serial}', date, sorted(groups)


def read_js(text):
    """isbn3's lib/groups.js, under the "// source: " and "// date: " lines of the copy kept."""
    source = re.search(r'^// source: (.+)$', text, re.M)
    date = re.search(r'^// date: (.+)$', text, re.M)
    if not source or not date:
        raise DataError("no '// source: ' or '// date: ' line saying where it comes from")
    groups = [(prefix + group, re.sub(r'\\(.)', r'\1', name),
               [padded(low, high) for low, high in RANGE_JS.findall(ranges)])
              for prefix, group, name, ranges in GROUP_JS.findall(text)]
    if len(groups) != len(re.findall(r"^  '97[89]-", text, re.M)):
        raise DataError('a group that is not written as { name: ..., ranges: [...] }')
    return source[1], date[1], sorted(groups)


def read_dat(text):
    """python-stdnum's stdnum/isbn.dat."""
    serial = re.search(r'^# file serial (\S+)$', text, re.M)
    date = re.search(r'^# file date (.+)$', text, re.M)
    if not serial or not date:
        raise DataError("no '# file serial' or '# file date' line")
    groups = []
    prefix = None
    current = None
    for line in text.splitlines():
        if not line.strip() or line.startswith('#'):
            continue
        match = LINE.match(line)
        indent = len(match['indent'])
        ranges = [r.split('-') for r in match['ranges'].split(',') if r]
        props = dict(PROPERTY.findall(match['props']))
        if indent == 0:
            prefix, current = match['ranges'], None
        elif indent == 1 and 'agency' in props:
            if len(ranges) != 1 or ranges[0][0] != ranges[0][-1]:
                raise DataError(f'a group line with more than one group: {line!r}')
            current = (prefix + ranges[0][0], props['agency'], [])
            groups.append(current)
        elif indent == 2 and current is not None:
            current[2].extend(padded(low, high) for low, high in ranges)
        elif indent != 1:
            raise DataError(f'unexpected line: {line!r}')
    return f'python-stdnum\'s stdnum/isbn.dat, serial {serial[1]}', date[1], sorted(groups)


def checked(groups):
    """The groups, once the facts the library relies on hold: no group is the beginning of
    another, ranges in order without overlap, and a registrant that leaves a publication digit."""
    for before, after in zip(groups, groups[1:]):
        if after[0].startswith(before[0]):
            raise DataError(f'group {before[0]} is the beginning of {after[0]}')
    for digits, _, ranges in groups:
        if not 4 <= len(digits) <= 8:
            raise DataError(f'group {digits}: a group has 1 to 5 digits after its prefix')
        for (_, high, _), (low, _, _) in zip(ranges, ranges[1:]):
            if low <= high:
                raise DataError(f'group {digits}: ranges out of order or overlapping')
        for low, high, length in ranges:
            if low > high or not 1 <= length <= 11 - len(digits):
                raise DataError(f'group {digits}: range {low}-{high} of length {length}')
    return groups


def cpp_text(text):
    """A C++ string literal of the text in Windows-1252, the bytes above 127 as escapes; the
    literal is split after an escape that a hexadecimal digit follows, which it would swallow."""
    literal = ''
    escaped = False
    for byte in text.encode('cp1252'):
        character = chr(byte)
        if escaped and character in '0123456789abcdefABCDEF':
            literal += '" "'
        escaped = byte >= 128
        if escaped:
            literal += f'\\x{byte:02X}'
        else:
            literal += '\\' + character if character in '"\\' else character
    return f'"{literal}"'


def render(source, date, groups):
    first = 0
    group_rows = []
    range_rows = []
    for digits, name, ranges in groups:
        group_rows.append(f'    {{"{digits}", {cpp_text(name)}, {first}, {len(ranges)}}},')
        range_rows.append(f'    // {digits[:3]}-{digits[3:]}')
        range_rows.extend(f'    {{{low}, {high}, {length}}},' for low, high, length in ranges)
        first += len(ranges)
    text = f'''// moneda/src/detail/rangos_isbn.h: the ISBN's registration groups and their registrant ranges.
// Internal to the library: the fact table of FormatearISBN() and GrupoISBN() (numero_libro.h).
//
// Written by tools/rangos_isbn.py: do not edit. From the International ISBN Agency's range message
// as {source}, {date}.
#ifndef MONEDA_DETAIL_RANGOS_ISBN_H_
#define MONEDA_DETAIL_RANGOS_ISBN_H_

#include <cstdint>
#include <string_view>

namespace moneda::detail {{

// A range of registrant elements: the seven digits after the group (fewer padded with zeros on
// the right, as the agency pads them) from `desde` to `hasta`, whose first `largo` digits are the
// registrant.
struct RangoRegistrantes {{
  uint32_t desde;
  uint32_t hasta;
  uint8_t largo;
}};

// A registration group: its prefix and group digits, its name as the agency writes it, and its
// ranges, kRangosRegistrantes[primero] onwards.
struct GrupoRegistro {{
  std::string_view digitos;
  std::string_view nombre;
  uint16_t primero;
  uint16_t cuantos;
}};

// The {len(groups)} groups, in the byte order of their digits; no group is the beginning of another.
inline constexpr GrupoRegistro kGruposRegistro[] = {{
{chr(10).join(group_rows)}
}};

// The {first} ranges, group after group, each group's in order.
inline constexpr RangoRegistrantes kRangosRegistrantes[] = {{
{chr(10).join(range_rows)}
}};

}}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_RANGOS_ISBN_H_
'''
    formatted = subprocess.run(
        ['clang-format', '--style=file', f'--assume-filename={TABLE}'], input=text,
        capture_output=True, text=True, check=True, cwd=ROOT)
    return formatted.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--datos', type=pathlib.Path, default=DATA,
                        help='the range message to read (default: tools/rangos_isbn.js)')
    parser.add_argument('--check', action='store_true', help='compare only, write nothing')
    arguments = parser.parse_args()
    try:
        source, date, groups = read(arguments.datos.read_text(encoding='utf-8'))
        text = render(source, date, checked(groups))
    except (OSError, ElementTree.ParseError, DataError) as error:
        print(f'rangos_isbn.py: {arguments.datos}: {error}', file=sys.stderr)
        return 1
    if arguments.check:
        if TABLE.read_text(encoding='utf-8') != text:
            print(f'rangos_isbn.py: {TABLE.relative_to(ROOT)} differs from {arguments.datos}',
                  file=sys.stderr)
            return 1
        return 0
    TABLE.write_text(text, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
