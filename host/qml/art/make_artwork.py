#!/usr/bin/env python3
"""Draws the shell's artwork: the keypad skin of the fixed-size window (the
calculator body and every hard key, in a normal and a pressed form, as SVG
files at the sizes the skin places them), the frame of the LCD window, the
seven palette pictures with their key tables (from palettes.py) and the
application icon. Also writes the resource list host/QmlResources.qrc.

The palette pictures and the icon are drawn as SVG and rendered by the
program's own tool svgrender (built with the program):

    python3 host/qml/art/make_artwork.py [path/to/svgrender]

Without a renderer the existing pictures stay and only the SVG and the key
tables are written.
"""
import glob
import os
import subprocess
import sys
import tempfile

import palettes

HERE = os.path.dirname(os.path.abspath(__file__))
QML = os.path.dirname(HERE)
HOST = os.path.dirname(QML)
IMAGES = os.path.join(QML, "images")
NORMAL = os.path.join(IMAGES, "hardkey", "normal")
REVERSE = os.path.join(IMAGES, "hardkey", "reverse")
PALETTE_DATA = os.path.join(QML, "data", "palettes")

# file, width, height, label, style
KEYS = [
    ("tab_01.svg", 52, 44, "Set", "tab"),
    ("tab_02.svg", 46, 44, "Menu", "tab"),
    ("tab_03.svg", 46, 44, "Main", "tab"),
    ("tab_04.svg", 46, 44, "Size", "tab"),
    ("tab_05.svg", 46, 44, "Swap", "tab"),
    ("tab_06.svg", 46, 44, "Turn", "tab"),
    ("tab_07.svg", 46, 44, "Esc", "tab"),
    ("keyboard.svg", 88, 36, "Keyboard", "dark"),
    ("shift.svg", 88, 36, "Shift", "shift"),
    ("up.svg", 44, 36, "\u25b2", "cursor"),
    ("down.svg", 44, 36, "\u25bc", "cursor"),
    ("left.svg", 44, 36, "\u25c0", "cursor"),
    ("right.svg", 44, 36, "\u25b6", "cursor"),
    ("delete.svg", 88, 36, "DEL", "dark"),
    ("clear.svg", 88, 36, "Clear", "dark"),
    ("equal.svg", 54, 40, "=", "func"),
    ("leftparenthesis.svg", 54, 40, "(", "func"),
    ("rightparenthesis.svg", 54, 40, ")", "func"),
    ("comma.svg", 54, 40, ",", "func"),
    ("parenthesisminus.svg", 54, 40, "(\u2212)", "func"),
    ("x.svg", 55, 40, "x", "func"),
    ("y.svg", 55, 40, "y", "func"),
    ("z.svg", 55, 40, "z", "func"),
    ("sq.svg", 55, 40, "^", "func"),
    ("div.svg", 54, 40, "\u00f7", "op"),
    ("mul.svg", 54, 40, "\u00d7", "op"),
    ("minus.svg", 54, 40, "\u2212", "op"),
    ("plus.svg", 54, 40, "+", "op"),
    ("exe.svg", 54, 40, "EXE", "exe"),
    ("0.svg", 76, 40, "0", "digit"),
    ("1.svg", 76, 40, "1", "digit"),
    ("2.svg", 76, 40, "2", "digit"),
    ("3.svg", 76, 40, "3", "digit"),
    ("4.svg", 76, 40, "4", "digit"),
    ("5.svg", 76, 40, "5", "digit"),
    ("6.svg", 76, 40, "6", "digit"),
    ("7.svg", 76, 40, "7", "digit"),
    ("8.svg", 76, 40, "8", "digit"),
    ("9.svg", 76, 40, "9", "digit"),
    ("dot.svg", 76, 40, ".", "digit"),
    ("exp.svg", 76, 40, "\u00d710\u207f", "digit"),
]

# face, edge, text colours per style
STYLES = {
    "tab": ("#5b6470", "#3a4048", "#ffffff"),
    "dark": ("#4a4f57", "#2c3036", "#ffffff"),
    "shift": ("#d88a1e", "#9c6212", "#ffffff"),
    "cursor": ("#e8e9eb", "#9a9ca0", "#30343a"),
    "func": ("#f6f6f4", "#a8aaa6", "#222428"),
    "op": ("#dfe6ef", "#98a4b4", "#1c2430"),
    "digit": ("#ffffff", "#a9abaf", "#15171a"),
    "exe": ("#2f6fb5", "#1d4a7c", "#ffffff"),
}


def key_svg(w, h, label, style, pressed):
    face, edge, ink = STYLES[style]
    if pressed:
        face, ink = edge, "#ffffff"
    size = 12 if style == "tab" else min(h * 0.5, w * 0.36 if len(label) > 3 else h * 0.5)
    if len(label) > 5:
        size = min(size, w / (len(label) * 0.62))
    # Bold letters run to some 0.7 of the size: the label keeps clear of
    # the key's rounded edges (at 0.62 "Keyboard" ran over them).
    size = min(size, (w - 10) / (len(label) * 0.7))
    dy = 1 if pressed else 0
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f'  <rect x="1" y="{2 + dy}" width="{w - 2}" height="{h - 3}" rx="7" fill="{edge}"/>\n'
        f'  <rect x="1" y="{1 + dy}" width="{w - 2}" height="{h - 5}" rx="7" fill="{face}" '
        f'stroke="{edge}" stroke-width="1"/>\n'
        f'  <text x="{w / 2:.1f}" y="{(h - 4) / 2 + size * 0.36 + dy:.1f}" font-family="sans-serif" '
        f'font-size="{size:.1f}" font-weight="bold" fill="{ink}" text-anchor="middle">{label}</text>\n'
        f'</svg>\n'
    )


def background_svg():
    # Body of 452 x 1024 with the screen bezel around the 320 x 528 screen
    # placed at (66, 60).
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="452" height="1024" viewBox="0 0 452 1024">\n'
        '  <defs>\n'
        '    <linearGradient id="body" x1="0" y1="0" x2="1" y2="0">\n'
        '      <stop offset="0" stop-color="#2b2f36"/>\n'
        '      <stop offset="0.5" stop-color="#3b4049"/>\n'
        '      <stop offset="1" stop-color="#2b2f36"/>\n'
        '    </linearGradient>\n'
        '  </defs>\n'
        '  <rect x="4" y="4" width="444" height="1016" rx="48" fill="url(#body)" '
        'stroke="#15181c" stroke-width="4"/>\n'
        '  <rect x="52" y="44" width="348" height="560" rx="14" fill="#101215"/>\n'
        '  <rect x="64" y="58" width="324" height="532" fill="#c9cdc6"/>\n'
        '  <text x="226" y="34" font-family="sans-serif" font-size="18" font-weight="bold" '
        'fill="#c8ccd2" text-anchor="middle" letter-spacing="6">QUANDREL</text>\n'
        '  <rect x="30" y="650" width="392" height="110" rx="16" fill="#343941"/>\n'
        '  <rect x="30" y="756" width="392" height="250" rx="16" fill="#d9dbdd"/>\n'
        '</svg>\n'
    )


def lcd_frame_svg():
    # The LCD window's frame of 364 x 607: the screen at (22, 17), 320 x 528,
    # and the tab-key row from (12, 550).
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="364" height="607" viewBox="0 0 364 607">\n'
        '  <defs>\n'
        '    <linearGradient id="body" x1="0" y1="0" x2="1" y2="0">\n'
        '      <stop offset="0" stop-color="#2b2f36"/>\n'
        '      <stop offset="0.5" stop-color="#3b4049"/>\n'
        '      <stop offset="1" stop-color="#2b2f36"/>\n'
        '    </linearGradient>\n'
        '  </defs>\n'
        '  <rect x="2" y="2" width="360" height="603" rx="22" fill="url(#body)" stroke="#15181c" stroke-width="3"/>\n'
        '  <rect x="14" y="9" width="336" height="544" rx="8" fill="#101215"/>\n'
        '  <rect x="20" y="15" width="324" height="532" fill="#c9cdc6"/>\n'
        '</svg>\n'
    )


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def lock_svg(cx, cy, size, ink, is_open):
    w = size * 0.7
    h = size * 0.55
    top = cy - h * 0.2
    shackle_x = cx - w * 0.3 + (w * 0.35 if is_open else 0)
    return (
        f'<rect x="{cx - w / 2:.1f}" y="{top:.1f}" width="{w:.1f}" height="{h:.1f}" rx="1.5" fill="{ink}"/>'
        f'<path d="M{shackle_x:.1f},{top:.1f} v-{h * 0.35:.1f} a{w * 0.3:.1f},{w * 0.3:.1f} 0 0 1 {w * 0.6:.1f},0 '
        f'v{h * 0.35 if not is_open else h * 0.05:.1f}" fill="none" stroke="{ink}" stroke-width="{size * 0.1:.1f}"/>'
    )


def key_face(x, y, w, h, label, active):
    face, edge, ink = ("#2f6fb5", "#1d4a7c", "#ffffff") if active else ("#ffffff", "#a9abaf", "#15171a")
    out = [f'<rect x="{x + 1.5:.2f}" y="{y + 1.5:.2f}" width="{w - 3:.2f}" height="{h - 3:.2f}" rx="3" '
           f'fill="{face}" stroke="{edge}" stroke-width="1"/>']
    cx = x + w / 2
    cy = y + h / 2
    if label in ("@lock", "@unlock"):
        out.append(lock_svg(cx, cy, min(w, h) * 0.8, ink, label == "@unlock"))
        return "".join(out)
    size = min(h * 0.5, (w - 4) / max(1, len(label) * 0.62))
    size = max(6.0, min(size, 16.0))
    out.append(f'<text x="{cx:.2f}" y="{cy + size * 0.36:.2f}" font-family="DejaVu Sans" font-size="{size:.1f}" '
               f'fill="{ink}" text-anchor="middle">{esc(label)}</text>')
    return "".join(out)


def palette_svg(palette, state):
    """The picture of a palette with its labels in key state 0, 1 (caps) or 2 (hyp)."""
    w, h = palette.size
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
           f'<rect width="{w}" height="{h}" fill="#dfe2e6"/>']
    for pad in palette.pads:
        px, py, pw, ph = pad.rect
        cw = pw / pad.cols
        chh = ph / pad.rows
        taken = set()
        col = row = 0
        for key in pad.keys:
            while (col, row) in taken:
                col += 1
                if col == pad.cols:
                    col, row = 0, row + 1
            for dx in range(key.span[0]):
                for dy in range(key.span[1]):
                    taken.add((col + dx, row + dy))
            if key.pressable:
                label = key.state(state)[0]
                active = key.kind != 0 and state == key.kind
                out.append(key_face(px + col * cw, py + row * chh, cw * key.span[0], chh * key.span[1], label,
                                    active))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def js_string(text):
    return '"' + "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else f"\\u{ord(c):04X}" for c in text) + '"'


GENERATED = "// Generated by art/make_artwork.py from art/palettes.py: edit those, not this file.\n"


def palette_js(palette):
    lines = [".pragma library", GENERATED.rstrip("\n"), "",
             "var palette = {",
             f"    paletteId: {palette.id},",
             f"    width: {palette.size[0]},",
             f"    height: {palette.size[1]},",
             f"    capsBar: {'true' if palette.caps_bar else 'false'},",
             "    pictures: [" + ", ".join(f'"qrc:/images/{p}"' for p in palette.pictures) + "],",
             "    pads: ["]
    for pad in palette.pads:
        x, y, w, h = pad.rect
        lines.append(f"        {{ x: {x}, y: {y}, width: {w}, height: {h}, cols: {pad.cols}, rows: {pad.rows}, keys: [")
        for key in pad.keys:
            ids = ", ".join(f"0x{key.state(n)[2]:X}" for n in (0, 1, 2))
            lines.append(f'            {{ highlight: "{palettes.HIGHLIGHT}", ids: [{ids}], type: {key.kind}, '
                         f"span: [{key.span[0]}, {key.span[1]}], pressable: {'true' if key.pressable else 'false'}, "
                         f"isLine: {'true' if key.line else 'false'} }},")
        lines.append("        ] },")
    lines += ["    ]", "}"]
    return "\n".join(lines) + "\n"


def key_code_qml():
    table = palettes.code_table()
    rows = [f"        {kid}: {js_string(text)}" for kid, text in sorted(table.items())]
    return ("import QtQml 2.15\n\n" + GENERATED +
            "// The text each soft-key id sends.\nQtObject {\n    readonly property var charCode: ({\n" +
            ",\n".join(rows) + "\n    })\n}\n")


def key_type_js():
    return (".pragma library\n" + GENERATED +
            "\n// Kinds of palette keys: a key that sends, and the caps and hyp toggles.\n"
            "var Normal = 0\nvar Caps = 1\nvar Hyp = 2\n")


def icon_svg():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
        '  <rect x="6" y="1" width="36" height="46" rx="6" fill="#3b4049" stroke="#15181c" stroke-width="1.5"/>\n'
        '  <rect x="10" y="5" width="28" height="18" rx="1.5" fill="#c9cdc6"/>\n'
        '  <path d="M13,18 l4,-8 l4,6 l4,-9 l5,11" fill="none" stroke="#2f6fb5" stroke-width="1.8"/>\n'
        '  <g fill="#ffffff">\n'
        + "".join(f'    <rect x="{10 + c * 7.5:.1f}" y="{27 + r * 6.5:.1f}" width="5.5" height="4.5" rx="1"/>\n'
                  for r in range(3) for c in range(4)) +
        '  </g>\n'
        '  <rect x="32.5" y="40" width="5.5" height="4.5" rx="1" fill="#2f6fb5"/>\n'
        '</svg>\n'
    )


def find_renderer(argv):
    if len(argv) > 1:
        return argv[1]
    found = sorted(glob.glob(os.path.join(os.path.dirname(HOST), "build*", "bin", "svgrender")))
    return found[0] if found else None


def render(renderer, jobs):
    """jobs: (svg text, output path); the renderer draws each at its own size."""
    with tempfile.TemporaryDirectory() as tmp:
        # The program's own fallback font draws what the desktop's fonts lack.
        args = [renderer] + [f"--font={f}" for f in sorted(glob.glob(os.path.join(QML, "fonts", "*.ttf")))]
        for i, (svg, out) in enumerate(jobs):
            src = os.path.join(tmp, f"{i}.svg")
            write(src, svg)
            args += [src, out]
        subprocess.run(args, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0"))


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(NORMAL, exist_ok=True)
    os.makedirs(REVERSE, exist_ok=True)
    for name, w, h, label, style in KEYS:
        write(os.path.join(NORMAL, name), key_svg(w, h, label, style, False))
        write(os.path.join(REVERSE, name), key_svg(w, h, label, style, True))
    write(os.path.join(NORMAL, "background.svg"), background_svg())
    write(os.path.join(REVERSE, "background.svg"), background_svg())
    write(os.path.join(IMAGES, "background_lcd.svg"), lcd_frame_svg())

    os.makedirs(PALETTE_DATA, exist_ok=True)
    for palette in palettes.PALETTES:
        write(os.path.join(PALETTE_DATA, f"data{palette.name}.js"), palette_js(palette))
    write(os.path.join(PALETTE_DATA, "KeyCode.qml"), key_code_qml())
    write(os.path.join(PALETTE_DATA, "dataKeyType.js"), key_type_js())

    renderer = find_renderer(sys.argv)
    if renderer:
        jobs = [(icon_svg(), os.path.join(IMAGES, "01_Icon.ico"))]
        for palette in palettes.PALETTES:
            states = [0] + ([1] if palette.caps_bar or palette.name == "Var" else []) + \
                     ([2] if palette.name == "Trig" else [])
            for picture, state in zip(palette.pictures, states):
                jobs.append((palette_svg(palette, state), os.path.join(IMAGES, picture)))
        render(renderer, jobs)
    else:
        print("no svgrender found: the palette pictures and the icon were not redrawn")

    entries = []
    for root, _, files in os.walk(QML):
        if os.path.basename(root) == "art":
            continue
        for f in sorted(files):
            if f.endswith((".qml", ".js", ".svg", ".png", ".ico", ".qm", ".ttf")):
                rel = os.path.relpath(os.path.join(root, f), QML).replace(os.sep, "/")
                entries.append(rel)
    entries.sort()
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f'    <file alias="{e}">qml/{e}</file>' for e in entries]
    lines += ['</qresource>', '</RCC>', '']
    write(os.path.join(HOST, "QmlResources.qrc"), "\n".join(lines))


if __name__ == "__main__":
    main()
