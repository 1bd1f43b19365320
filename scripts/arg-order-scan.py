#!/usr/bin/env python3
"""Lists call sites where argument evaluation order can matter.

CAS tree functions take ownership of their node arguments, and C++ leaves the
order in which a call's arguments are evaluated open. This lists every call in
which a variable is passed whole (or through * or &) to a call nested in one
argument that may take or change it, while another argument of the same call
reads that variable. Callees whose parameter in that position is const or not
a pointer are skipped; the rest are candidates to read by hand.

    scripts/arg-order-scan.py cas [more folders...]
"""
import re, sys, os
# Builders only link their operands into a new node.
EXEMPT = {'alg_copy', 'alg_create_unary', 'alg_create_binary', 'mk1', 'mk2'}
ROOTS = ['cas', 'numbers', 'core', 'kernel', 'apps', 'mathedit', 'toolkit']
TOK = re.compile(r'[A-Za-z_]\w*|->|::|\d[\w.]*|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|\S')
def strip(src):
    src = re.sub(r'/\*.*?\*/', lambda m: '\n'*m.group(0).count('\n'), src, flags=re.S)
    src = re.sub(r'//[^\n]*', '', src)
    src = re.sub(r'^\s*#[^\n]*', '', src, flags=re.M)
    return src
def tokens(src):
    out = []
    for ln, line in enumerate(src.split('\n'), 1):
        for m in TOK.finditer(line):
            out.append((m.group(0), ln))
    return out
KEYW = {'if','while','for','switch','return','sizeof','case','catch'}
def parse(toks, i, end):
    """parse tokens toks[i:end] into a list of items: ('t',tok) or ('call',name,args,line) or ('grp',items)"""
    items = []
    while i < end:
        t = toks[i][0]
        if t == '(':
            # find matching
            d = 0; j = i
            while j < end:
                if toks[j][0] == '(': d += 1
                elif toks[j][0] == ')':
                    d -= 1
                    if d == 0: break
                j += 1
            # split args
            args = []; s = i+1; d = 0
            for k in range(i+1, j):
                c = toks[k][0]
                if c in '([{': d += 1
                elif c in ')]}': d -= 1
                elif c == ',' and d == 0:
                    args.append(parse(toks, s, k)); s = k+1
            if s < j: args.append(parse(toks, s, j))
            if items and items[-1][0] == 't' and re.match(r'[A-Za-z_]\w*$', items[-1][1]) and items[-1][1] not in KEYW:
                name = items.pop()[1]
                items.append(('call', name, args, toks[i][1]))
            else:
                items.append(('grp', args))
            i = j+1
        else:
            items.append(('t', t)); i += 1
    return items
def idents(items, acc):
    for it in items:
        if it[0] == 't':
            if re.match(r'[A-Za-z_]\w*$', it[1]): acc.add(it[1])
        elif it[0] == 'call':
            for a in it[2]: idents(a, acc)
        else:
            for a in it[1]: idents(a, acc)
    return acc
def lvalue(arg):
    if arg and arg[0] == ('t', '*') or arg and arg[0] == ('t', '&'):
        r = lvalue(arg[1:])
        return (r[0], arg[0][1] + r[1]) if r else None
    # drop [index] parts: a[i] is read as a
    out = []; d = 0
    for x in arg:
        if x == ('t', '['): d += 1; continue
        if x == ('t', ']'): d -= 1; continue
        if d == 0: out.append(x)
        elif x[0] != 't': return None
    arg = out
    # simple path: ident ( -> ident | . ident )*
    if not arg or any(x[0] != 't' for x in arg): return None
    ts = [x[1] for x in arg]
    if not re.match(r'[A-Za-z_]\w*$', ts[0]): return None
    if ts[0] in ('nullptr','NULL','true','false'): return None
    for k in range(1, len(ts), 2):
        if ts[k] not in ('->', '.') or k+1 >= len(ts): return None
    return ts[0], ' '.join(ts)
def taken(items, acc):
    for it in items:
        if it[0] == 'call':
            if it[1] not in EXEMPT:
                for ai, a in enumerate(it[2]):
                    lv = lvalue(a)
                    if lv and owning(it[1], ai): acc.append((lv[0], lv[1], it[1]))
            for a in it[2]: taken(a, acc)
        elif it[0] == 'grp':
            for a in it[1]: taken(a, acc)
    return acc
def check(items, path, hits):
    for it in items:
        if it[0] == 'call':
            args = it[2]
            if len(args) >= 2:
                tk = [taken(a, []) for a in args]
                ids = [idents(a, set()) for a in args]
                for i in range(len(args)):
                    for (root, lv, callee) in tk[i]:
                        for j in range(len(args)):
                            if j != i and root in ids[j]:
                                hits.add((path, it[3], it[1], lv, callee))
            for a in args: check(a, path, hits)
        elif it[0] == 'grp':
            for a in it[1]: check(a, path, hits)
SIGS = {}
SIG = re.compile(r'[\w*&>]\s+\**(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?[{;]')
def collect(root):
    for r, _, files in os.walk(root):
        for f in files:
            if f.endswith(('.cpp', '.h')):
                src = strip(open(os.path.join(r, f), errors='replace').read())
                for m in SIG.finditer(src):
                    if m.group(1) in KEYW: continue
                    ps = [p.strip() for p in m.group(2).split(',')] if m.group(2).strip() else []
                    SIGS.setdefault(m.group(1), []).append(ps)
for r in ROOTS:
    if os.path.isdir(r): collect(r)
def owning(name, idx):
    sigs = SIGS.get(name)
    if not sigs: return True   # unknown (lambda, macro): review by hand
    for ps in sigs:
        if idx >= len(ps): continue
        p = ps[idx]
        if '*' in p and 'const' not in p.split('*')[0]: return True
        if '&' in p and 'const' not in p: return True
    return False
hits = set()
for top in sys.argv[1:]:
  for root, _, files in os.walk(top):
    for f in files:
        if not f.endswith(('.cpp', '.h')): continue
        p = os.path.join(root, f)
        toks = tokens(strip(open(p, errors='replace').read()))
        # split into statements at ; { } at paren depth 0
        s = 0; d = 0
        for k, (t, ln) in enumerate(toks):
            if t == '(': d += 1
            elif t == ')': d -= 1
            elif t in (';', '{', '}') and d <= 0:
                d = 0
                check(parse(toks, s, k), p, hits); s = k+1
for h in sorted(hits): print('%s:%d  %s(...) : %s taken by %s' % h)
