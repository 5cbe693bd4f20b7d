#!/usr/bin/env python3
"""Fails when the English translation lags behind the sources.

Runs lupdate over the source folders into a copy of the .ts file, as
`update_translations` would (but keeping what vanished, so that it shows),
and refuses any message that is new, unfinished, vanished or obsolete, then
compiles the copy with lrelease, which must report no unfinished message.
Usage: check_translations.py LUPDATE LRELEASE TS_FILE SOURCE_DIR
       TEMP_DIR FOLDER... -- LUPDATE_OPTION...
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

lupdate, lrelease, ts, source_dir, temp = sys.argv[1:6]
rest = sys.argv[6:]
split = rest.index('--')
folders, options = rest[:split], rest[split + 1:]

os.makedirs(temp, exist_ok=True)
copy = os.path.join(temp, os.path.basename(ts))
shutil.copyfile(ts, copy)
subprocess.run([lupdate, *options, '-extensions', 'cpp,h', *[os.path.join(source_dir, f) for f in folders],
                '-ts', copy], check=True, stdout=subprocess.DEVNULL)

bad = []
for context in ET.parse(copy).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        kind = translation.get('type')
        # A text counted with %n has a form for each plural of the language.
        forms = [f.text for f in translation.iter('numerusform')] if message.get('numerus') == 'yes' \
            else [translation.text]
        if kind in ('unfinished', 'vanished', 'obsolete') or not all((f or '').strip() for f in forms):
            bad.append(f'{kind or "empty"}: {name}: {message.findtext("source")!r}')
for line in bad:
    print(line)

released = subprocess.run([lrelease, copy, '-qm', os.path.join(temp, 'check.qm')], check=True,
                          capture_output=True, text=True).stdout
print(released.strip())
finished = re.search(r'(\d+) finished and (\d+) unfinished', released)
if not finished or finished.group(2) != '0':
    bad.append('lrelease reports unfinished messages')
if bad:
    print(f'{len(bad)} message(s) to translate or remove: run `cmake --build build --target update_translations`'
          f' and translate them in {ts}')
    sys.exit(1)
