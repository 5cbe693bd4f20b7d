#!/usr/bin/python3
"""The tables in the spreadsheet people use: LibreOffice Calc, headless.

The text "Kopiuj tabelę" puts on the clipboard is opened as a Polish
spreadsheet opens pasted text (decimal comma, language 1045) and as an
English one does (decimal point, 1033), and the batch tool's workbook is
opened and saved again; read back with openpyxl, every cell the program
wrote as a number is a number of the same value, every other cell the
same text, every empty one empty. Calc keeps fifteen significant digits,
as Excel does: a, b and x (a float's nine digits at most) come back
exactly, f(x) and the measures to those fifteen digits. Each conversion has a profile of its own
in the temporary folder and a time limit.
Usage: check_libreoffice.py SHEET_TEXT BATCH TEMP_DIR
"""
import os
import shutil
import subprocess
import sys

import openpyxl

sheet_text, batch, temp = sys.argv[1:4]
shutil.rmtree(temp, ignore_errors=True)
os.makedirs(temp)
soffice = shutil.which('soffice') or sys.exit('soffice not found: install libreoffice-calc-nogui')


def convert(source, name, infilter=None):
    out = os.path.join(temp, name)
    profile = 'file://' + os.path.join(temp, 'profile-' + name)
    command = [soffice, '-env:UserInstallation=' + profile, '--headless', '--norestore']
    if infilter:
        command.append('--infilter=' + infilter)
    command += ['--convert-to', 'xlsx', '--outdir', out, source]
    subprocess.run(command, check=True, timeout=180, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, HOME=temp))
    converted = os.path.join(out, os.path.splitext(os.path.basename(source))[0] + '.xlsx')
    return openpyxl.load_workbook(converted).active


def same(got, value, exact):
    """`value` as Calc holds it: exactly, or to its fifteenth significant digit."""
    if exact:
        return got == value
    return isinstance(got, (int, float)) and abs(got - value) <= 1e-14 * abs(value)


def number(text, separator):
    try:
        return float(text.replace(separator, '.')) if separator in text or text.lstrip('-').isdigit() else None
    except ValueError:
        return None


def check_pasted(language, separator, filter_language):
    # Named .csv: LibreOffice takes a .txt file for a text document.
    text = os.path.join(temp, 'pasted-' + language + '.csv')
    subprocess.run([sheet_text, separator, text], check=True)
    lines = [line.split('\t') for line in open(text, encoding='utf-8').read().splitlines()]
    sheet = convert(text, language, 'CSV:9,34,76,1,,%d' % filter_language)
    numbers = 0
    for r, fields in enumerate(lines, start=1):
        for c, field in enumerate(fields, start=1):
            cell = sheet.cell(r, c)
            value = number(field, separator) if r > 1 else None
            if value is not None:
                assert cell.data_type == 'n' and same(cell.value, value, c <= 4 or len(field) <= 10), (
                    language, r, c, field, cell.value)
                numbers += 1
            elif field:
                assert str(cell.value) == field, (language, r, c, field, cell.value)
            else:
                assert cell.value is None, (language, r, c, cell.value)
    assert numbers > 100, numbers


def check_workbook():
    ours = os.path.join(temp, 'kroki.xlsx')
    subprocess.run([batch, '--function', '1', '--start', '0', '--end', '5', '--precision', '0.001', '--auto', 'on',
                    '--apply', '--compute', '--xlsx', ours], check=True, stdout=subprocess.DEVNULL)
    written = openpyxl.load_workbook(ours).active
    opened = convert(ours, 'workbook')
    assert written.max_row == opened.max_row and written.max_column == opened.max_column
    for row_written, row_opened in zip(written.iter_rows(), opened.iter_rows()):
        for a, b in zip(row_written, row_opened):
            assert a.data_type == b.data_type, (a.coordinate, a.value, b.value)
            if a.data_type == 'n' and a.value is not None:
                assert same(b.value, a.value, a.column <= 4), (a.coordinate, a.value, b.value)
            else:
                assert b.value == a.value, (a.coordinate, a.value, b.value)


check_pasted('pl', ',', 1045)
check_pasted('en', '.', 1033)
check_workbook()
print('ok')
