#!/usr/bin/env python3
"""The three checks' speed beside python-stdnum's, in one run, on the same values.

Makes COUNT values per family as identificadores_stdnum.py does (valid numbers by stdnum's own
routines, the same written otherwise, random texts), times stdnum's is_valid() on them, and has
the program given (identificadores_lineas, built with optimisation) time the library's yes/no
check on the same lines, both in processor time (the machine may be shared). Prints both times
per value and their ratio; with --json FILE it also writes the ratios there, as tools/velocidad.py
reads them beside moneda_bench's. Not a test: the figures are the machine's of the moment.

Usage: velocidad_stdnum.py PROGRAM [COUNT] [--json FILE]
"""

import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import identificadores_stdnum as comparacion  # noqa: E402


# The families' names in the chart.
NAMES = {'iva': 'EU VAT check', 'cups': 'CUPS check', 'catastro': 'cadastral reference check'}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('program', help='identificadores_lineas, built with optimisation')
    parser.add_argument('count', nargs='?', type=int, default=20000, help='values per family')
    parser.add_argument('--json', metavar='FILE', help='also write the ratios to FILE')
    args = parser.parse_args()
    program, count = args.program, args.count
    ratios = []
    print('| family | python-stdnum | moneda | ratio |')
    print('|---|---|---|---|')
    for family, (is_valid, _, _, make, prefixes, extra, _) in comparacion.FAMILIES.items():
        cases = comparacion.values(count, make, prefixes, extra, [])
        start = time.process_time()
        for case in cases:
            is_valid(case)
        theirs = (time.process_time() - start) / len(cases) * 1e9
        run = subprocess.run([program, family, '--tiempo'], input='\n'.join(cases) + '\n',
                             capture_output=True, encoding='utf-8', check=True)
        ours = float(run.stdout)
        print(f'| {family} | {theirs / 1000:.1f} µs | {ours:.0f} ns | {theirs / ours:.0f}× |')
        ratios.append({'tarea': NAMES[family], 'como': 'per value', 'referencia': 'stdnum',
                       'ritmo': 1e9 / ours, 'ritmo_referencia': 1e9 / theirs,
                       'razon': theirs / ours})
    if args.json:
        with open(args.json, 'w', encoding='utf-8') as f:
            json.dump({'razones': ratios}, f, indent=1)
    return 0


if __name__ == '__main__':
    sys.exit(main())
