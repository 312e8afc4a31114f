#!/usr/bin/env python3
"""The circuit model against the sheet, through the real ngspice in batch mode.

ngspice_test.py EISHEET EXAMPLES_DIR LAMINATIONS_JSON

For a table of designs: the model's inductance matrix is positive definite; an AC analysis at
the sheet's frequency with a resistor on each secondary that carries the sheet's current gives
the sheet's load voltages (within 1.5 % where its regulation is at most 15 %), without loads the
no-load voltages (2.5 %), and the sheet's primary current (12 %). The rectifier decks of the
README run on a model eisheet writes, and their output's mean lies where a rectifier's can.
A netlist ngspice refuses fails, and so does the check itself when it cannot see a refusal.
"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

EISHEET, EXAMPLES, LAMINATIONS = sys.argv[1:4]
LAYERS = ['--margin=1', '--layer-insulation=0.03', '--winding-insulation=0.1']
SECONDARIES = [('cboU02', 'txtI2', 'txtU22'), ('cboU03', 'txtI3', 'txtU33'),
               ('cboU04', 'txtI4', 'txtU44'), ('cboU05', 'txtI5', 'txtU55')]

# Every bobbin shape, one to four secondaries, 50 and 60 Hz, Cu, CCA and Al, a user size.
DESIGNS = {
    'sleeve, one secondary, Cu, 50 Hz': ['cboEI=48', 'txtH=25', 'cboU02=12', 'txtI2=2'],
    'single section, two, CCA, 60 Hz': ['opt8', 'cboF1=60', 'cboEI=57', 'txtH=30', 'cboU02=24', 'txtI2=1',
                                        'cboU03=12', 'txtI3=1', 'opt15', 'opt18'],
    'two sections, three, Al, 50 Hz': ['opt9', '--answer=0', 'cboEI=66', 'txtH=32', 'cboU02=15', 'txtI2=1',
                                       'cboU03=9', 'txtI3=1', 'cboU04=5', 'txtI4=1', 'opt16', 'opt19'],
    'two sections exchanged, two, Cu, 60 Hz': ['opt9', '--answer=1', 'cboF1=60', 'cboEI=60', 'txtH=25',
                                               'cboU02=18', 'txtI2=1', 'cboU03=7.5', 'txtI3=0.5'],
    'sleeve, four, Cu/Al, 60 Hz, iron loss': ['cboF1=60', 'cboEI=76.2', 'txtH=40', 'cboU02=24', 'txtI2=1',
                                              'cboU03=15', 'txtI3=1', 'cboU04=12', 'txtI4=1', 'cboU05=6',
                                              'txtI5=2', 'opt19', 'txtPc=3', 'txtI7=60'],
    'single section, four, Al, 50 Hz, 110 V': ['opt8', 'cboU1=110', 'cboEI=66', 'txtH=30', 'cboU02=24',
                                               'txtI2=0.5', 'cboU03=18', 'txtI3=0.5', 'cboU04=12',
                                               'txtI4=0.5', 'cboU05=9', 'txtI5=0.5', 'opt16', 'opt19'],
    'user size 40, one secondary': ['--laminations=' + LAMINATIONS, 'cboEI=40', 'txtH=20', 'cboU02=12',
                                    'txtI2=1'],
    'the sheet as it opens': [],
}

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print('FAIL:', message)


def batch(steps):
    done = subprocess.run([EISHEET, '--batch', *steps], capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f'eisheet --batch {steps}: status {done.returncode}: {done.stderr}')
    return json.loads(done.stdout)


def ngspice(folder, deck):
    """Runs the deck; the RESULT lines' values, or nothing when ngspice refused it."""
    with open(os.path.join(folder, 'deck.cir'), 'w') as f:
        f.write(deck)
    done = subprocess.run(['ngspice', '-b', 'deck.cir'], cwd=folder, capture_output=True, text=True)
    said = done.stdout + done.stderr
    # ngspice -b ends with status 1 after a .control block that ran well: its words tell.
    refused = re.search(r'\b(error|aborted|singular|not positive definite|unknown subckt|can.t find)\b', said,
                        re.IGNORECASE)
    values = {k: float(v) for k, v in re.findall(r'^RESULT (\S+) (\S+)$', done.stdout, re.MULTILINE)}
    return None if refused else values, said


def inductance_matrix(netlist):
    """The symmetric matrix of the L and K lines."""
    names, values = [], {}
    for line in netlist.splitlines():
        part = line.split()
        if part and part[0].upper().startswith('L'):
            names.append(part[0].upper())
            values[part[0].upper()] = float(part[3])
    m = [[values[a] if a == b else 0.0 for b in names] for a in names]
    for line in netlist.splitlines():
        part = line.split()
        if part and part[0].upper().startswith('K'):
            i, j, k = names.index(part[1].upper()), names.index(part[2].upper()), float(part[3])
            m[i][j] = m[j][i] = k * math.sqrt(values[part[1].upper()] * values[part[2].upper()])
    return m


def positive_definite(m):
    """Cholesky on the matrix scaled to a unit diagonal: every pivot must stay positive."""
    n = len(m)
    a = [[m[i][j] / math.sqrt(m[i][i] * m[j][j]) for j in range(n)] for i in range(n)]
    for j in range(n):
        pivot = a[j][j] - sum(a[j][k] ** 2 for k in range(j))
        if not pivot > 1e-12:
            return False
        a[j][j] = math.sqrt(pivot)
        for i in range(j + 1, n):
            a[i][j] = (a[i][j] - sum(a[i][k] * a[j][k] for k in range(j))) / a[j][j]
    return True


def ac_deck(netlist_file, fields, count, loaded):
    pins = ' '.join(f's{k}a s{k}b' for k in range(1, count + 1))
    lines = ['AC check of an eisheet transformer', f'.include {netlist_file}',
             f'V1 in 0 AC {fields["cboU1"]}', f'X1 in 0 {pins} EISHEET']
    for k in range(1, count + 1):
        _, current, load = SECONDARIES[k - 1]
        lines.append(f'VG{k} s{k}b 0 0')  # the secondary's reference, and its current
        if loaded:  # the resistor that carries the sheet's current at the sheet's load voltage
            lines.append(f'RL{k} s{k}a s{k}b {float(fields[load]) / float(fields[current])}')
    lines += ['.control', f'ac lin 1 {fields["cboF1"]} {fields["cboF1"]}']
    for k in range(1, count + 1):
        lines += [f'let vs{k} = mag(v(s{k}a))', f'echo RESULT vs{k} $&vs{k}']
    lines += ['let i1 = mag(i(V1))', 'echo RESULT i1 $&i1', '.endc', '.end', '']
    return '\n'.join(lines)


def within(simulated, sheet, percent):
    return abs(simulated / sheet - 1) * 100 <= percent


def check_design(name, steps, folder):
    result = batch([*steps, 'calculate', *LAYERS, 'spice', 'checks'])
    fields, spice = result['fields'], result['spice']
    check(spice['error'] is None, f'{name}: no model: {spice["error"]}')
    if spice['error'] is not None:
        return
    netlist = spice['netlist']
    check('pi' not in re.findall(r'[a-z]+', netlist.split('.subckt')[1].lower()) and '.param' not in netlist,
          f'{name}: the netlist uses pi or .param')
    check(positive_definite(inductance_matrix(netlist)), f'{name}: the inductance matrix is not positive definite')
    count = len(spice['resistances']) - 1
    pairs = count * (count + 1) // 2
    check(sum(1 for l in netlist.splitlines() if l.upper().startswith('K')) == pairs,
          f'{name}: not one K line for each of the {pairs} pairs')
    with open(os.path.join(folder, 'model.lib'), 'w') as f:
        f.write(netlist)
    loaded, said = ngspice(folder, ac_deck('model.lib', fields, count, True))
    check(loaded is not None and 'i1' in loaded, f'{name}: ngspice refused the loaded deck:\n{said}')
    unloaded, said = ngspice(folder, ac_deck('model.lib', fields, count, False))
    check(unloaded is not None and 'i1' in unloaded, f'{name}: ngspice refused the deck without loads:\n{said}')
    if not loaded or not unloaded or 'i1' not in loaded:
        return
    report = [f'{name}:']
    for k in range(1, count + 1):
        regulation = float(result['checks']['regulation'][k - 1])
        no_load, _, load = SECONDARIES[k - 1]
        sheet_load, sheet_no_load = float(fields[load]), float(fields[no_load])
        sim_load, sim_no_load = loaded[f'vs{k}'], unloaded[f'vs{k}']
        report.append(f'  S{k} (regulation {regulation} %): load {sim_load:.4g} V (sheet {sheet_load}), no load {sim_no_load:.4g} V '
                      f'(sheet {sheet_no_load})')
        if regulation <= 15:
            check(within(sim_load, sheet_load, 1.5), f'{name}: S{k} at load {sim_load} V, the sheet {sheet_load} V')
            check(within(sim_no_load, sheet_no_load, 2.5),
                  f'{name}: S{k} without load {sim_no_load} V, the sheet {sheet_no_load} V')
    report.append(f'  I1 {loaded["i1"]:.4g} A (sheet {fields["txtI1"]})')
    check(within(loaded['i1'], float(fields['txtI1']), 12),
          f'{name}: primary current {loaded["i1"]} A, the sheet {fields["txtI1"]} A')
    print('\n'.join(report))


def check_refusal_is_seen(folder):
    """A model ngspice cannot take must not pass: a coupling above 1 and an unknown inductor."""
    netlist = batch(['spice'])['spice']['netlist']
    fields = batch([])['fields']
    for broken in (re.sub(r'^(KP1_S1 \S+ \S+) \S+$', r'\1 1.5', netlist, flags=re.MULTILINE),
                   netlist.replace('KP1_S1 LP1 LS1', 'KP1_S1 LP1 LS9')):
        check(broken != netlist, 'the broken netlist is the same')
        with open(os.path.join(folder, 'broken.lib'), 'w') as f:
            f.write(broken)
        values, said = ngspice(folder, ac_deck('broken.lib', fields, 1, True))
        check(values is None, f'a broken netlist passed as taken:\n{said}')
        if 'LS9' not in broken:
            check(not positive_definite(inductance_matrix(broken)), 'a coupling of 1.5 passed as positive definite')


def check_rectifiers(folder):
    design = ['cboEI=57', 'txtH=30', 'cboU02=15', 'txtI2=1']
    fields = batch(design)['fields']
    done = subprocess.run([EISHEET, '--batch', *design, '--spice=' + os.path.join(folder, 'transformer.lib')],
                          capture_output=True, text=True)
    check(done.returncode == 0, f'--spice: status {done.returncode}: {done.stderr}')
    load, no_load = float(fields['txtU22']), float(fields['cboU02'])
    diode = 1.0  # at most, for one silicon diode at these currents
    # Between the rectified sine's mean without a capacitor and the no-load peak.
    ranges = {'bridge_rectifier.cir': (2 * math.sqrt(2) / math.pi * load - 2 * diode, math.sqrt(2) * no_load),
              'half_wave_rectifier.cir': (math.sqrt(2) / math.pi * load - diode, math.sqrt(2) * no_load)}
    for deck, (low, high) in ranges.items():
        with open(os.path.join(EXAMPLES, deck)) as f:
            values, said = ngspice(folder, f.read())
        check(values is not None and 'vmean' in values, f'{deck}: the transient did not complete:\n{said}')
        if values and 'vmean' in values:
            print(f'{deck}: mean {values["vmean"]:.4g} V, ripple {values["vripple"]:.3g} V, '
                  f'expected {low:.4g} ... {high:.4g} V')
            check(low <= values['vmean'] <= high, f'{deck}: mean {values["vmean"]} V outside {low} ... {high} V')


with tempfile.TemporaryDirectory() as folder:
    for name, steps in DESIGNS.items():
        check_design(name, steps, folder)
    check_refusal_is_seen(folder)
    check_rectifiers(folder)
if failures:
    sys.exit(f'{len(failures)} failed')
print('all passed')
