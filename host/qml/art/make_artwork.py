#!/usr/bin/env python3
"""Draws the keypad skin of the fixed-size window: the calculator body and
every hard key, in a normal and a pressed form, as SVG files at the sizes the
skin places them. Also writes the resource list host/QmlResources.qrc.

Run from anywhere: python3 host/qml/art/make_artwork.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
QML = os.path.dirname(HERE)
HOST = os.path.dirname(QML)
NORMAL = os.path.join(QML, "images", "hardkey", "normal")
REVERSE = os.path.join(QML, "images", "hardkey", "reverse")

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

    entries = []
    for root, _, files in os.walk(QML):
        if os.path.basename(root) == "art":
            continue
        for f in sorted(files):
            if f.endswith((".qml", ".js", ".svg", ".png", ".ico", ".qm")):
                rel = os.path.relpath(os.path.join(root, f), QML).replace(os.sep, "/")
                entries.append(rel)
    entries.sort()
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f'    <file alias="{e}">qml/{e}</file>' for e in entries]
    lines += ['</qresource>', '</RCC>', '']
    write(os.path.join(HOST, "QmlResources.qrc"), "\n".join(lines))


if __name__ == "__main__":
    main()
