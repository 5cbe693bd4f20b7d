#!/usr/bin/python3
"""The batch tool's --xlsx read back with openpyxl, against its --csv.

Every value the CSV has is a numeric cell of the same value: a, b and x
the float they are, the doubles (f(x) and the measures) to the sixteen
significant digits libxlsxwriter writes a number with; every empty CSV
field an empty cell; the header is in bold and frozen, in the language of --lang,
and the method is named, not given by its id.
Usage: check_xlsx.py BATCH TEMP_DIR
"""
import csv
import os
import struct
import subprocess
import sys

import openpyxl

batch, temp = sys.argv[1:3]
os.makedirs(temp, exist_ok=True)


def as_float(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def check(name, lang, session, header, methods):
    xlsx, table = os.path.join(temp, name + '.xlsx'), os.path.join(temp, name + '.csv')
    subprocess.run([batch, '--lang', lang, *session, '--xlsx', xlsx, '--csv', table], check=True,
                   stdout=subprocess.DEVNULL)
    sheet = openpyxl.load_workbook(xlsx).active
    assert [c.value for c in sheet[1]] == header, [c.value for c in sheet[1]]
    assert all(c.font.b for c in sheet[1]), 'the header is bold'
    assert sheet.freeze_panes == 'A2', sheet.freeze_panes
    rows = list(csv.DictReader(open(table)))
    assert sheet.max_row == len(rows) + 1, (sheet.max_row, len(rows))
    columns = [('step', 0), ('a', 1), ('b', 2), ('x', 3), ('fx', 4), ('width', 6), ('dx', 7), ('error', 8),
               ('digits', 9), ('order', 10)]
    numbers = 0
    for line, (row, cells) in enumerate(zip(rows, sheet.iter_rows(min_row=2)), start=2):
        assert cells[5].value == methods[row['method']], (line, cells[5].value)
        for field, column in columns:
            cell, text = cells[column], row[field]
            if text == '':
                assert cell.value is None, (line, field, cell.value)
                continue
            assert cell.data_type == 'n' and isinstance(cell.value, (int, float)), (line, field, cell.value)
            expected = float(text)
            if field in ('a', 'b', 'x'):
                got, expected = as_float(cell.value), as_float(expected)
            else:
                got, expected = cell.value, float('%.16g' % expected)
            assert got == expected, (line, field, cell.value, text)
            numbers += 1
    assert numbers >= len(rows) * 5, numbers  # k, a, b, x and the width at least
    # Wide enough for the header and the digits of every cell.
    for column, letter in enumerate('ABCDEFGHIJK'):
        widest = max(len(str(c.value)) for c in next(sheet.iter_cols(min_col=column + 1, max_col=column + 1))
                     if c.value is not None)
        assert sheet.column_dimensions[letter].width >= widest, (letter, widest)


polish = ['k', 'a', 'b', 'x', 'f(x)', 'metoda', '|b − a|', '|xₖ − xₖ₋₁|', '|xₖ − x*|', 'cyfry', 'qₖ']
english = polish[:5] + ['method'] + polish[6:9] + ['digits', 'qₖ']
worked = ['--function', '1', '--start', '0', '--end', '5', '--precision', '0.001', '--auto', 'on', '--apply',
          '--compute']
check('worked_pl', 'pl', worked, polish, {'regula-falsi': 'Regula falsi'})
# A run that ends where the function has no value, by bisection: empty cells.
dead = ['--expression', 'x/sqrt(x^2-0.01)', '--start', '-1', '--end', '1', '--precision', '0.001', '--auto', 'on',
        '--method', 'bisection', '--apply', '--compute']
check('dead_end_en', 'en', dead, english, {'bisection': 'Bisection'})
print('ok')
