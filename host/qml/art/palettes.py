"""Key data of the seven palettes: for every key its label (drawn on the
palette picture), the text it sends and its soft-key id, in the normal, caps
and hyp states. make_artwork.py turns it into the QML key tables
(data/palettes/*.js, KeyCode.qml) and the palette pictures, so that the
pictures and the key grids cannot drift apart.
"""

HIGHLIGHT = "#6600bcff"
CAPS_ID = 0x40000000
HYP_ID = 0x40000024
BLANK_ID = 0x4FFFFFFF


class Key:
    """One cell (or span of cells) of a pad. text is the sent text; caps and
    hyp are (label, text, id) of the other states, None where they equal the
    normal one."""

    def __init__(self, label, text, kid, line=False, span=(1, 1), caps=None, hyp=None, kind=0,
                 pressable=True):
        self.label = label
        self.text = text
        self.id = kid
        self.line = line
        self.span = span
        self.caps = caps
        self.hyp = hyp
        self.kind = kind  # 0 normal, 1 caps toggle, 2 hyp toggle
        self.pressable = pressable

    def state(self, n):
        """(label, text, id) in key state n (0 normal, 1 caps, 2 hyp)."""
        other = self.caps if n == 1 else self.hyp if n == 2 else None
        return other if other else (self.label, self.text, self.id)


def blank(span=(1, 1)):
    return Key("", "", BLANK_ID, span=span, pressable=False)


def ch(*codes):
    return "".join(chr(c) for c in codes)


def run(labels, first_code, first_id):
    """Consecutive keys whose single-character texts and ids count up by one."""
    return [Key(label, chr(first_code + i), first_id + i) for i, label in enumerate(labels)]


class Pad:
    def __init__(self, rect, cols, rows, keys):
        self.rect = rect  # x, y, width, height on the picture
        self.cols = cols
        self.rows = rows
        self.keys = keys
        cells = sum(k.span[0] * k.span[1] for k in keys)
        assert cells == cols * rows, (rect, cells, cols * rows)


class Palette:
    def __init__(self, pid, name, size, pictures, pads, caps_bar=False):
        self.id = pid
        self.name = name  # data/palettes/data<name>.js
        self.size = size
        self.pictures = pictures  # normal, then the caps or hyp form
        self.pads = pads
        self.caps_bar = caps_bar


# ---- 0: general math ------------------------------------------------------------

def hyp_key(label, text, kid, hlabel, htext, hid):
    return Key(label, text, kid, hyp=(hlabel, htext, hid))


TRIG = Palette(0, "Trig", (300, 308), ["QD_TrigPalette.png", "QD_TrigPaletteHyp.png"], [
    Pad((0, 0, 300, 34), 13, 1, [
        Key("\u03c0", ch(0xEE04), 0x20), Key("\u03b8", ch(0xED6E), 0x41), Key("i", ch(0xEE01), 0x36),
        Key("\u221e", ch(0xEE05), 0x37), Key("(", "(", 0xA), Key(")", ")", 0xB), Key(",", ",", 0x11),
        Key("\u21d2", ch(0xEE0F), 0x21), Key("x", ch(0xEDB8), 0x3), Key("y", ch(0xEDB9), 0x4),
        Key("z", ch(0xEDBA), 0x5), Key("t", ch(0xEDB4), 0x42), Key("\u232b", ch(0xEEA1), 0x19)]),
    Pad((0, 38, 139, 34), 6, 1, [
        Key("hyp", "hyp", HYP_ID, span=(2, 1), kind=2), blank(), blank(),
        Key("\u00b0", ch(0xEE06), 0x2F), Key("\u02b3", ch(0xEE07), 0x30)]),
    Pad((0, 71, 147, 100), 2, 3, [
        hyp_key("sin", "sin", 0x2C, "sinh", "sinh", 0x54),
        hyp_key("sin\u207b\u00b9", "sin" + ch(0xEDFC), 0x51, "sinh\u207b\u00b9", ch(0xF125), 0x57),
        hyp_key("cos", "cos", 0x2D, "cosh", "cosh", 0x55),
        hyp_key("cos\u207b\u00b9", "cos" + ch(0xEDFC), 0x52, "cosh\u207b\u00b9", ch(0xF126), 0x58),
        hyp_key("tan", "tan", 0x2E, "tanh", "tanh", 0x56),
        hyp_key("tan\u207b\u00b9", "tan" + ch(0xEDFC), 0x53, "tanh\u207b\u00b9", ch(0xF127), 0x59)]),
    Pad((152, 38, 148, 133), 3, 4, [
        Key("log", ch(0xF108), 0x22, line=True), Key("ln", "ln", 0x26), Key("\u221a", ch(0xF110), 0x1F, line=True),
        Key("x\u00b2", "x" + ch(0xEDF2), 0x28), Key("e\u02e3", ch(0xF11B), 0x25, line=True),
        Key("x\u207b\u00b9", "x" + ch(0xEDFC), 0x29),
        Key("{", "{", 0x287), Key("}", "}", 0x288), Key("|x|", ch(0xF101), 0x27, line=True),
        Key("[", "[", 0x284), Key("]", "]", 0x285), Key("(\u2212)", "(-)", 0x12)]),
    Pad((0, 175, 139, 67), 6, 2, [
        Key("\u2260", ch(0xEE11), 0x4F), Key("<", "<", 0x4A), Key(">", ">", 0x4B), Key("\u2264", ch(0xEE12), 0x4D),
        Key("\u2265", ch(0xEE13), 0x4E), Key("\u207a", ch(0xEDFA), 0x21D), Key("'", "'", 0x47), Key("#", "#", 0xC1),
        Key("|", "|", 0x49), Key("\u2220", ch(0xEE0B), 0x50), Key("!", "!", 0xBF), Key("\u207b", ch(0xEDFB), 0x21E)]),
    Pad((0, 241, 148, 67), 3, 2, [
        Key("a\u2099", "a" + ch(0xECFE), 0x2D1), Key("b\u2099", "b" + ch(0xECFE), 0x2D2),
        Key("c\u2099", "c" + ch(0xECFE), 0x2D3), Key("\u208a\u2081", ch(0xECFA, 0xECF1), 0x2DA),
        Key("\u208a\u2082", ch(0xECFA, 0xECF2), 0x2DB), Key("rSlv", "rSlv", 0x2D4)]),
    Pad((152, 175, 148, 133), 3, 4, [
        Key("\u2211", ch(0xF111), 0x3C, line=True), Key("\u220f", ch(0xF10B), 0x3D, line=True),
        Key("lim", ch(0xF107), 0x3B, line=True), Key("d/dx", ch(0xF103), 0x38, line=True),
        Key("\u222b", ch(0xF106), 0x3A, line=True), Key("int", "int", 0x2CE),
        Key("Define", ch(0xF122), 0x43), Key("nPr", "nPr", 0x2CF), Key("nCr", "nCr", 0x2D0),
        Key("solve(", ch(0xF123), 0x2B), Key("dSlv", "dSlv", 0x46), Key("\u25b8DMS", ch(0xF124), 0x32)]),
])

# ---- 1, 2: 2D math and 2D math advanced -------------------------------------------------

TWO_D = Palette(1, "TwoD", (344, 100), ["QD_2DPalette.png"], [
    Pad((0, 0, 344, 100), 7, 3, [
        Key("\u25af/\u25af", ch(0xF104), 0x1E), Key("\u221a\u25af", ch(0xF110), 0x1F),
        Key("\u25af\u00bd", ch(0xF10C), 0x23), Key("[\u25af \u25af]", ch(0xF102), 0x3E),
        Key("[\u25af;\u25af]", ch(0xF10D), 0x3F), Key("[2\u00d72]", ch(0xF10F), 0x40),
        Key("\u00b0\u2032\u2033", ch(0xF121), 0x31), Key("\u25af\u02e3", ch(0xF11F), 0x24),
        Key("e\u02e3", ch(0xF11B), 0x25), Key("log\u2090\u25af", ch(0xF108), 0x22),
        Key("|\u25af|", ch(0xF101), 0x27), Key("lim", ch(0xF107), 0x3B), Key("\u2211", ch(0xF111), 0x3C),
        Key("\u220f", ch(0xF10B), 0x3D), Key("(\u25af)", ch(0xF109), 0x35), Key("{\u25af}", ch(0xF112), 0x34),
        Key("{\u25af,\u25af", ch(0xF10E), 0x33), Key("{\u25af \u25af", ch(0xF11D), 0x48),
        Key("d/dx", ch(0xF103), 0x38), Key("d\u207f/dx\u207f", ch(0xF11C), 0x39), Key("\u222b", ch(0xF106), 0x3A)]),
])

TWO_D_ADV = Palette(2, "TwoDAdv", (148, 100), ["QD_2DAdvPalette.png"], [
    Pad((0, 0, 148, 100), 3, 3, [
        Key("F[\u25af]", ch(0xF113), 0x2D5), Key("F\u207b\u00b9", ch(0xF114), 0x2D6), Key("e\u02e3", ch(0xF11B), 0x25),
        Key("L[\u25af]", ch(0xF116), 0x2D7), Key("L\u207b\u00b9", ch(0xF117), 0x2D8), Key("\u0393(\u25af)", ch(0xF115), 0x2D9),
        Key("\u03b4(\u25af)", ch(0xF119), 0x2DC), Key("\u03b4\u207d\u207f\u207e", ch(0xF11A), 0x2DD),
        Key("H(\u25af)", ch(0xF118), 0x2DE)]),
])

# ---- 3: variables ---------------------------------------------------------------


def variable(letter, code, kid, caps_id):
    return Key(letter, chr(code), kid, caps=(letter.upper(), chr(code - 0x100), caps_id))


VAR_KEYS = []
for i, letter in enumerate("abcdefghijklmnopqrs"):
    VAR_KEYS.append(variable(letter, 0xEDA1 + i, 0x5A + i, 0x70 + i))
VAR_KEYS.append(variable("t", 0xEDB4, 0x42, 0x83))
VAR_KEYS += [Key("\u21d2", ch(0xEE0F), 0x21), Key("(\u25af)", ch(0xF109), 0x35, line=True)]
VAR_KEYS += [variable(c, 0xEDB5 + i, 0x6D + i, 0x84 + i) for i, c in enumerate("uvw")]
VAR_KEYS += [Key("CAPS", ch(0xEE9C), CAPS_ID, kind=1), Key(",", ",", 0x11)]
VAR_KEYS += [variable(c, 0xEDB8 + i, 0x3 + i, 0x87 + i) for i, c in enumerate("xyz")]

VARIABLES = Palette(3, "Var", (206, 199), ["QD_VarPalette.png", "QD_VarPaletteCaps.png"],
                    [Pad((0, 0, 206, 199), 5, 6, VAR_KEYS)])

# ---- 4: math --------------------------------------------------------------------

MATH_KEYS = [
    Key("+", "+", 0x13), Key("\u2212", "-", 0x14), Key("\u00d7", ch(0xEE10), 0xD), Key("/", "/", 0xC5),
    Key("^", "^", 0x6), Key("\u00f7", ch(0xEE15), 0xC), Key("=", "=", 0x15), Key("\u2260", ch(0xEE11), 0x4F),
    Key("<", "<", 0x4A), Key(">", ">", 0x4B), Key("\u2264", ch(0xEE12), 0x4D), Key("\u2265", ch(0xEE13), 0x4E),
    Key("\u00b1", ch(0xEE14), 0x20A), Key("\u2213", ch(0xEE40), 0x20B), Key("\u2252", ch(0xEE16), 0x20C),
    Key("\u2248", ch(0xEE41), 0x20D), Key("\u00ab", ch(0xEE17), 0x20E), Key("\u00bb", ch(0xEE18), 0x20F),
    Key("i", ch(0xEE01), 0x36), Key("e", ch(0xEE02), 0x210), Key("E", ch(0xEE03), 0x18), Key("\u03c0", ch(0xEE04), 0x20),
    Key("\u221e", ch(0xEE05), 0x37), Key("\u0393", ch(0xEC69), 0xF5),
]
MATH_KEYS += run(["\u221a", "\u2211", "\u220f", "\u222b", "\u222c", "\u222e", "\u2202"], 0xEE50, 0x211)
MATH_KEYS += run(["\u207d", "\u207e"], 0xEDE4, 0x218)
MATH_KEYS += run(["\u207b\u00b9", "\u02e3", "\u02b8"], 0xEDFC, 0x21A)
MATH_KEYS += run([chr(c) for c in (0x2070, 0xB9, 0xB2, 0xB3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079)],
                 0xEDF0, 0x221)
MATH_KEYS += [Key("\u207a", ch(0xEDFA), 0x21D), Key("\u207b", ch(0xEDFB), 0x21E)]
MATH_KEYS += run([chr(0x2080 + i) for i in range(10)] + ["\u208a", "\u208b"], 0xECF0, 0x235)
MATH_KEYS += run(["=" + str(i) for i in range(10)], 0xECE0, 0x22B)
MATH_KEYS += [Key("=+", ch(0xECEA), 0x21F), Key("=\u2212", ch(0xECEB), 0x220)]
MATH_KEYS += [Key("\u208b\u2081", ch(0xECFC), 0x241)]
MATH_KEYS += run(["\u1d62", "\u2c7c", "\u2096"], 0xEDE8, 0x242)
MATH_KEYS += [Key("\u2098", ch(0xECFD), 0x245), Key("\u2099", ch(0xECFE), 0x246), Key("\u2093", ch(0xEDE6), 0x247),
              Key("\u1d67", ch(0xEDE7), 0x248)]
MATH_KEYS += run(["A\u0305", "B\u0305", "P", "Q"], 0xEEA9, 0x249)
MATH_KEYS += [Key("x\u0304", ch(0xEE0C), 0x24D), Key("y\u0304", ch(0xEE0D), 0x24E), Key("z\u0304", ch(0xEEA8), 0x24F),
              Key("p\u0302", ch(0xEE0E), 0x250), Key("\u0192", ch(0xEE5F), 0x251), Key("\u25ab", ch(0xEE91), 0x252),
              Key("\u2220", ch(0xEE0B), 0x253), Key("\u00b0", ch(0xEE06), 0x2F), Key("\u02b3", ch(0xEE07), 0x30),
              Key("\u1d40", ch(0xEE08), 0x254), Key("n", ch(0xEE0A), 0x255), Key("\u2208", ch(0xEE19), 0x256)]
MATH_KEYS += run(["\u220d", "\u2286", "\u2287", "\u2282", "\u2283", "\u22c3", "\u22c2"], 0xEE1A, 0x257)
MATH_KEYS += [Key("\u2209", ch(0xEE44), 0x25E), Key("\u220c", ch(0xEE47), 0x25F), Key("\u2288", ch(0xEE46), 0x260),
              Key("\u2289", ch(0xEE49), 0x261), Key("\u2284", ch(0xEE45), 0x262)]
MATH_KEYS += [Key("\u2285", ch(0xEE48), 0x263), Key("\u00d8", ch(0xEC18), 0x13D), Key("\u21d4", ch(0xEE42), 0x264),
              Key("\u2203", ch(0xEE43), 0x265)]
MATH_KEYS += run(["\u221f", "\u2228", "\u2200", "\u2227"], 0xEE21, 0x266)
MATH_KEYS += run(["\u2295", "\u2296", "\u2297", "\u2298"], 0xEEA2, 0x26A)
MATH_KEYS += [Key("\u22a5", ch(0xEE25), 0x26E), Key("\u2261", ch(0xEE26), 0x26F), Key("\u2262", ch(0xEE4E), 0x270),
              Key("\u2245", ch(0xEE4D), 0x271), Key("~", "~", 0x272), Key("\u223e", ch(0xEE4C), 0x273),
              Key("\u2221", ch(0xEE4B), 0x274), Key("\u221d", ch(0xEE4F), 0x275), Key("\u2016", ch(0xEE74), 0x276),
              Key("\u2226", ch(0xEEA6), 0x277), Key("//", ch(0xEEA7), 0x278), Key("\u2207", ch(0xEE27), 0x279)]
MATH_KEYS += run(["\u2207\u0332", "\u2206"], 0xEE28, 0x27A)
MATH_KEYS += [Key("\u25a1", ch(0xEE7D), 0x27C), Key("\u25cc\u20de", ch(0xEE84), 0x27D), Key("\u25cb", ch(0xEE89), 0x27E),
              Key("\u2235", ch(0xEE2A), 0x27F), Key("\u2234", ch(0xEE2B), 0x280)]
MATH_KEYS += run(["\u2032", "\u2033", "\u2034"], 0xEDE1, 0x281)
MATH_KEYS += [blank(), blank()]

MATH = Palette(4, "Math", (337, 397), ["QD_MathPalette.png"], [Pad((0, 0, 337, 397), 12, 12, MATH_KEYS)])

# ---- 5: symbols -----------------------------------------------------------------

SYMBOL_KEYS = run(["!", "\"", "#", "$", "%", "&"], 0x21, 0xBF)
SYMBOL_KEYS += [Key("'", "'", 0x47), Key("(", "(", 0xA), Key(")", ")", 0xB), Key("*", "*", 0xC6),
                Key(",", ",", 0x11), Key(".", ".", 0x17)]
SYMBOL_KEYS += [Key(";", ";", 0x9C), Key(":", ":", 0x9D), Key("?", "?", 0xCE), Key("@", "@", 0x94),
                Key("[", "[", 0x284), Key("\\", "\\", 0xCC), Key("]", "]", 0x285), Key("_", "_", 0xC9),
                Key("`", "`", 0x286), Key("{", "{", 0x287), Key("|", "|", 0x49), Key("}", "}", 0x288)]
SYMBOL_KEYS += [Key("~", "~", 0x272), Key("\u21d2", ch(0xEE0F), 0x21), Key("\u2235", ch(0xEE2A), 0x27F),
                Key("\u2234", ch(0xEE2B), 0x280), Key("\u2018", ch(0xEE2C), 0x289), Key("\u201b", ch(0xEE2D), 0x28A),
                Key("\u201c", ch(0xEE2E), 0x28C), Key("\u201d", ch(0xEE2F), 0x28B)]
SYMBOL_KEYS += run(["\u00bf", "\u00a1", "\u00a2", "\u00a3"], 0xEE57, 0x28D)
SYMBOL_KEYS += run(["\u00a5", "Fr", "\u20a3", "\u20ac"], 0xEE5B, 0x291)
SYMBOL_KEYS += [Key("\u0192", ch(0xEE5F), 0x251)]
SYMBOL_KEYS += run(["\u00c5", "\u2103", "\u2109", "\u2190", "\u2191", "\u2192", "\u2193", "\u2194", "\u2195",
                    "\u2196", "\u2197", "\u2198", "\u2199", "\u00bc", "\u00bd", "\u00be"], 0xEE60, 0x295)
SYMBOL_KEYS += [Key("\u00a7", ch(0xEE70), 0xD6)]
SYMBOL_KEYS += run(["\u203b", "\u00b6"], 0xEE71, 0x2A5)
SYMBOL_KEYS += [Key("\u00a4", ch(0xEE73), 0x2A7), Key("\u2016", ch(0xEE74), 0x276)]
SYMBOL_KEYS += run(["\u00a6", "\u3010", "\u3011", "\u22bf", "\u266a", "\u266b", "@lock", "@unlock"], 0xEE75, 0x2A8)
SYMBOL_KEYS += [Key("\u25a1", ch(0xEE7D), 0x27C)]
SYMBOL_KEYS += run(["\u25a0", "\u2611", "\u2660", "\u2663", "\u2665", "\u2666"], 0xEE7E, 0x2B0)
SYMBOL_KEYS += [Key("\u25cc\u20de", ch(0xEE84), 0x27D)]
SYMBOL_KEYS += run(["\u25b4", "\u25b8", "\u25be", "\u25c2"], 0xEE85, 0x2B6)
SYMBOL_KEYS += [Key("\u25cb", ch(0xEE89), 0x27E)]
SYMBOL_KEYS += run(["\u25ce", "\u25c9", "\u25cf", "\u00a9", "\u00ae", "\u2026", "\u22ef"], 0xEE8A, 0x2BA)
SYMBOL_KEYS += [Key("\u25ab", ch(0xEE91), 0x252)]
SYMBOL_KEYS += run(["\u25aa", "\u02e3", "\u21b1", "\u21b4", "\u21b3"], 0xEE92, 0x2C1)
SYMBOL_KEYS += [Key("\u2191", ch(0xEE97), 0x2C6), Key("\u21ea", ch(0xEE9C), 0x2C7), Key("\u21e7", ch(0xEE9D), 0x2C8)]
SYMBOL_KEYS += [Key(label, chr(0xEE9E + i), 0x2CA + i, span=(2, 1))
                for i, label in enumerate(["\u21ba", "\u00d710\u02e3", "\u220f"])]
SYMBOL_KEYS += [Key("\u21e6", ch(0xEEA1), 0x2C9), Key("\u2237", ch(0xEEAD), 0x2CD), blank()]

SYMBOLS = Palette(5, "Symbol", (337, 298), ["QD_SymbolPalette.png"], [Pad((0, 0, 337, 298), 12, 9, SYMBOL_KEYS)])

# ---- 6: international characters ---------------------------------------------------------


def letters(labels, first_code, ids, caps_ids):
    """Letters with consecutive texts; a capital's text is the small one's minus 0x100."""
    keys = []
    for i, label in enumerate(labels):
        code = first_code + i
        capital = "\u00df" if label == "\u00df" else label.upper()
        keys.append(Key(label, chr(code), ids[i], caps=(capital, chr(code - 0x100), caps_ids[i])))
    return keys


def span_ids(*parts):
    out = []
    for p in parts:
        if isinstance(p, tuple):
            out += list(range(p[0], p[1] + 1))
        else:
            out.append(p)
    return out


GREEK = "\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b8\u03b9\u03ba\u03bb\u03bc\u03bd\u03be\u03bf\u03c0\u03c1\u03c3\u03c4\u03c5\u03c6\u03c7\u03c8\u03c9"
LATIN1 = "\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f0\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00fe\u00df\u00ff"
LATIN_EXT = ("\u0101\u0103\u0105\u0107\u0109\u010b\u010d\u010f\u0111\u0113\u0115\u0117\u0119\u011b\u011d\u01e7"
             "\u0121\u0123\u0125\u0127\u0129\u012b\u012d\u012f\u0131\u0133\u0135\u0137\u013a\u013c\u013e\u0140"
             "\u0142\u0144\u0146\u0148\u014b\u014d\u014f\u0151\u0153\u0155\u0157\u0159\u015b\u015d\u015f\u0161"
             "\u0163\u0165\u0167\u0169\u016b\u016d\u016f\u0171\u0173\u0175\u0177\u017a\u017c\u017e\u01a1\u01b0"
             "\u01ce\u01d0\u01d2\u01d4\u01d6\u01d8")
CYRILLIC = ("\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b\u043c\u043d\u043e"
            "\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a\u044b\u044c\u044d\u044e"
            "\u044f\u0454")

LANG_KEYS = letters(GREEK, 0xED67, span_ids((0xD7, 0xDD), 0x41, (0xDE, 0xED)), span_ids((0xF3, 0x10A)))
LANG_KEYS += letters(LATIN1, 0xED01,
                     span_ids(0xCB, 0xEE, 0xEF, 0xF0, 0xD2, 0xF1, 0xF2, 0xCA, 0xC8, 0xC7, (0x114, 0x11F), 0xD1,
                              0x120, 0xCD, 0x121, 0x122, 0xD0, 0x123, 0x124, 0x125, 0x126),
                     span_ids(0x10B, 0x10C, 0x10D, 0x10E, 0xD5, 0x10F, 0x110, 0x111, 0x112, 0x113, (0x131, 0x13C),
                              0xD4, 0x13D, 0x13E, 0x13F, 0x140, 0xD3, 0x141, 0x142, 0xCF, 0x143))
LANG_KEYS += [blank() for _ in range(4)]
LANG_KEYS += letters(LATIN_EXT, 0xED21, span_ids((0x127, 0x130), (0x14E, 0x175), (0x19E, 0x1B1)),
                     span_ids((0x144, 0x14D), (0x176, 0x19D), (0x1C6, 0x1D9)))
LANG_KEYS += [blank() for _ in range(2)]
LANG_KEYS += letters(CYRILLIC, 0xED7F, span_ids((0x1B2, 0x1C5), (0x1EE, 0x1FB)),
                     span_ids((0x1DA, 0x1ED), (0x1FC, 0x209)))
LANG_KEYS += [blank() for _ in range(2)]

LANGUAGE = Palette(6, "Language", (337, 463), ["QD_LanguagePalette.png", "QD_LanguagePaletteCaps.png"],
                   [Pad((0, 0, 337, 463), 12, 14, LANG_KEYS)], caps_bar=True)

PALETTES = [TRIG, TWO_D, TWO_D_ADV, VARIABLES, MATH, SYMBOLS, LANGUAGE]


def code_table():
    """Soft-key id to sent text, over every palette; one id never names two texts."""
    table = {CAPS_ID: ch(0xEE9C), HYP_ID: "hyp", BLANK_ID: ""}
    for palette in PALETTES:
        for pad in palette.pads:
            for key in pad.keys:
                for state in (0, 1, 2):
                    _, text, kid = key.state(state)
                    if not key.pressable:
                        continue
                    assert table.get(kid, text) == text, (palette.name, hex(kid))
                    table[kid] = text
    return table
