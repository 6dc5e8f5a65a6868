#!/usr/bin/env python3
"""Demo installation for ZORVE: one course (BTECH) in counselling type R1.

Writes into --out DIR:
  demo-data.sql          rows for every table (load after db/schema.sql)
  Photos/<app_no>.jpg    candidate photos (student.photo_path = Photos\\<app_no>.jpg)
  Exe/ms.jpg             the logo of the documents
  Exe/photos/<id>.jpg    photos by DAVRO Id. (the Display-1 board)
  Exe/Document/          where the program saves its documents
  QV/BENGALURU_001.LOG   a centre log file (centre BENGALURU, counter 001)

Python standard library only. The same seed gives the same files; the stamps in
the SQL are written relative to the day the file is loaded.
"""

import argparse
import os
import random
import shutil
import sys

COURSE = "BTECH"
COUNSELLING_TYPE = "R1"
COUNSELLING_DESC = "First Round"
INSTITUTION = "Davro Admissions Authority"
UNIVERSITY_ADDRESS = (
    "DAVRO ADMISSIONS AUTHORITY",
    "No. 18, Sampige Road, Malleswaram",
    "Bengaluru - 560 003",
    "Phone: 080-2346 0460",
)
BOARD_MESSAGE = ("Welcome to DAVRO - 2025 counselling. Candidates are called in merit order: "
                 "please wait near your counter when your rank is shown.")
SITTING_HEADING = "SITTING ARRANGEMENT FOR SEAT SELECTION"
ACTIVE_ZONE = 300          # ranks in the scheduled range; the rest never came
BATCH = 1000               # rows per INSERT statement

# ---------------------------------------------------------------------------
# Users, permissions and the password encoding of the sign-in

MENU_KEYS = ["N1", "N2", "N2C", "N21", "N27", "N22", "N28", "N23", "N2F", "N29", "N25",
             "N2A", "N24", "N2B", "N26", "N2D", "N2E", "N2G", "N3", "N31", "N32", "N33",
             "N34", "N35", "N4", "N41", "N42", "N43"]


def permission_string(keys):
    """Keys in menu order, each followed by '*'."""
    chosen = set(keys)
    unknown = chosen - set(MENU_KEYS)
    if unknown:
        raise ValueError("unknown menu keys: %s" % sorted(unknown))
    return "".join(k + "*" for k in MENU_KEYS if k in chosen)


def encode_password(text):
    """Stored form of a password: the text in capitals, blanks at either end
    removed, every character moved up by the typed length in the Windows ANSI
    code page (the shift counts the removed blanks too)."""
    n = len(text)
    core = "".join(c.upper() if len(c.upper()) == 1 else c for c in text.strip())
    out = bytearray()
    for b in core.encode("cp1252"):
        if b + n > 255:
            raise ValueError("password character out of range after shifting")
        out.append(b + n)
    return out.decode("cp1252")


COUNTER_KEYS = ["N2", "N2C", "N21", "N27", "N22", "N28", "N23", "N2F", "N29", "N25", "N2A",
                "N3", "N31", "N32", "N33", "N34", "N35", "N4", "N42"]
# (user, plain password, section, menu keys)
USERS = [
    ("ADMIN", "ADMIN123", "ADMIN", MENU_KEYS),
    ("COUNSEL1", "COUNSEL1", "COUNTER", COUNTER_KEYS),
    ("COUNSEL2", "COUNSEL2", "COUNTER", COUNTER_KEYS),
    ("REGDESK", "REGDESK", "REGN", ["N2", "N2C", "N21", "N27", "N22", "N4", "N42"]),
    ("FEEDESK", "FEEDESK", "FEES", ["N2", "N29", "N25", "N2A", "N3", "N35", "N4", "N42"]),
    ("DISPLAY", "DISPLAY", "BOARD", ["N2", "N26", "N2D", "N2E", "N2G"]),
]
OTHER_PC = "00:1B:21:3A:4C:5D"   # another counter PC of the map

# Centres with their counters and the users who work there, desk by desk.
HOME_CENTRE = "BENGALURU"     # this PC's centre (the centre log file below)
CENTRES = {
    "BENGALURU": {"reg": ("REGDESK", "001"), "verify": ("COUNSEL1", "002"),
                  "allot": ("COUNSEL1", "003"), "fee": ("FEEDESK", "004"),
                  "order": ("FEEDESK", "004")},
    "KALABURAGI": {"reg": ("COUNSEL2", "001"), "verify": ("COUNSEL2", "001"),
                   "allot": ("COUNSEL2", "002"), "fee": ("COUNSEL2", "002"),
                   "order": ("COUNSEL2", "002")},
}
CENTRE_WEIGHTS = [("BENGALURU", 7), ("KALABURAGI", 3)]

# ---------------------------------------------------------------------------
# Masters

# code, description, order, fee amount used by the seat search (non-zero = offered)
CATEGORIES = [
    ("GM", "GENERAL MERIT", 1, 0),
    ("SC", "SCHOLARSHIP SEATS", 2, 500),
    ("ST", "SCHEDULED TRIBE", 3, 500),
    ("C1", "CATEGORY - 1", 4, 500),
    ("2A", "CATEGORY - 2A", 5, 1000),
    ("2B", "CATEGORY - 2B", 6, 1000),
    ("3A", "CATEGORY - 3A", 7, 1000),
    ("3B", "CATEGORY - 3B", 8, 1000),
    ("SS", "SPECIAL SEATS", 9, 1000),
]
CATEGORY_ORDER = {c[0]: c[2] for c in CATEGORIES}
# Candidates' own categories (SC is a seat pool of scholarship holders).
CANDIDATE_CATEGORIES = [("GM", 40), ("2A", 14), ("3B", 10), ("SS", 9), ("ST", 8),
                        ("3A", 7), ("2B", 6), ("C1", 6)]
# Reservations of the seat rows of each category.
SEAT_RESERVATIONS = {"GM": "GHKR", "SC": "GH", "ST": "GH", "C1": "G", "2A": "GH",
                     "2B": "G", "3A": "G", "3B": "G", "SS": "G"}

DOCUMENTS = [
    ("D01", "DAVRO Admission Ticket", 1),
    ("D02", "DAVRO Rank Card", 2),
    ("D03", "SSLC / 10th Standard Marks Card", 3),
    ("D04", "PUC / 12th Standard Marks Card", 4),
    ("D05", "Study Certificate (7 years)", 5),
    ("D06", "Caste / Category Certificate", 6),
    ("D07", "Income Certificate", 7),
    ("D08", "Rural Study Certificate", 8),
    ("D09", "Kannada Medium Study Certificate", 9),
    ("D10", "Hyderabad-Karnataka Region Certificate (371J)", 10),
    ("D11", "Transfer Certificate", 11),
    ("D12", "Two Passport Size Photographs", 12),
]

BANKS = [
    ("SBI", "STATE BANK OF INDIA"), ("CAN", "CANARA BANK"), ("KAR", "KARNATAKA BANK"),
    ("HDF", "HDFC BANK"), ("ICI", "ICICI BANK"), ("AXS", "AXIS BANK"),
    ("UBI", "UNION BANK OF INDIA"), ("BOB", "BANK OF BARODA"),
    ("KVG", "KARNATAKA VIKAS GRAMEENA BANK"), ("PNB", "PUNJAB NATIONAL BANK"),
]
UPI_APPS = ["UPI - GOOGLE PAY", "UPI - PHONEPE", "UPI - BHIM", "UPI - PAYTM"]

# code, name, popularity
PROGRAMS = [
    ("BTCSE", "COMPUTER SCIENCE AND ENGINEERING", 30),
    ("BTAIML", "ARTIFICIAL INTELLIGENCE AND MACHINE LEARNING", 16),
    ("BTISE", "INFORMATION SCIENCE AND ENGINEERING", 15),
    ("BTECE", "ELECTRONICS AND COMMUNICATION ENGINEERING", 15),
    ("BTEEE", "ELECTRICAL AND ELECTRONICS ENGINEERING", 8),
    ("BTME", "MECHANICAL ENGINEERING", 8),
    ("BTCIV", "CIVIL ENGINEERING", 8),
]
# code, name, town, fee, popularity
COLLEGES = [
    ("E001", "GOVERNMENT ENGINEERING COLLEGE", "BENGALURU", 45000, 30),
    ("E002", "SRI VIDYA INSTITUTE OF TECHNOLOGY", "BENGALURU", 98000, 25),
    ("E003", "NATIONAL COLLEGE OF ENGINEERING", "MYSURU", 72000, 20),
    ("E004", "CAUVERY INSTITUTE OF TECHNOLOGY", "MANDYA", 65000, 10),
    ("E005", "HEMAVATHI COLLEGE OF ENGINEERING", "HASSAN", 65000, 8),
    ("E006", "GOVERNMENT ENGINEERING COLLEGE", "KALABURAGI", 45000, 12),
    ("E007", "BHIMA INSTITUTE OF TECHNOLOGY", "KALABURAGI", 58000, 6),
    ("E008", "TUNGABHADRA COLLEGE OF ENGINEERING", "BALLARI", 58000, 6),
    ("E009", "KRISHNA VALLEY COLLEGE OF ENGINEERING", "BELAGAVI", 72000, 9),
]
SECOND_SHIFT = {("E002", "BTCSE"), ("E003", "BTCSE"), ("E002", "BTAIML")}

MALE = ["RAHUL", "ARJUN", "KIRAN", "PRAJWAL", "SHREYAS", "ABHISHEK", "MANOJ", "NIKHIL",
        "SANDEEP", "VINAY", "ROHAN", "ADITYA", "HARSHA", "CHETAN", "GAGAN", "PAVAN",
        "AKASH", "VIVEK", "DARSHAN", "SACHIN", "MOHAMMED ASIF", "SYED IMRAN", "JOHN",
        "PRAVEEN", "SANTOSH", "YASHAS", "TEJAS", "SUHAS", "VARUN", "AMOGH", "SHASHANK",
        "PRATHAM", "SAMARTH", "ANIRUDH", "NAVEEN", "THOMAS"]
FEMALE = ["ANANYA", "DIVYA", "KAVYA", "POOJA", "SHWETHA", "MEGHANA", "SPOORTHI", "BHAVANA",
          "RASHMI", "AISHWARYA", "SNEHA", "PRIYA", "NAYANA", "DEEPIKA", "SAHANA", "AYESHA",
          "FATHIMA", "MARY", "SINCHANA", "CHAITHRA", "HARSHITHA", "RAKSHITHA", "AMRUTHA",
          "KEERTHANA", "NIDHI", "SHRADDHA", "VAISHNAVI", "TANVI", "PRERANA", "ANUSHA"]
FATHERS = ["RAMESH", "SURESH", "NAGARAJ", "VENKATESH", "SHIVAKUMAR", "MAHESH", "RAJU",
           "MANJUNATH", "RAGHAVENDRA", "SRINIVAS", "PRAKASH", "ANAND", "RAVI", "GIRISH",
           "SATISH", "BASAVARAJ", "MOHAN", "DINESH", "ABDUL RAHEEM", "JOSEPH", "KRISHNA",
           "MALLIKARJUN", "CHANDRASHEKAR", "UMESH"]
MOTHERS = ["LAKSHMI", "SAVITHA", "SUMA", "VIDYA", "REKHA", "GEETHA", "SHOBHA", "MAMATHA",
           "SHANTHA", "KALPANA", "USHA", "JYOTHI", "PADMA", "NIRMALA", "SAROJA", "ASHA",
           "SHAHEEN", "MARGARET", "VEENA", "MEENAKSHI", "PARVATHI", "SUDHA"]
SURNAMES = ["RAO", "SHETTY", "GOWDA", "HEGDE", "KULKARNI", "PATIL", "NAYAK", "BHAT",
            "REDDY", "NAIK", "DESAI", "JOSHI", "KAMATH", "PAI", "SHARMA", "MURTHY",
            "PRASAD", "KUMAR", "D'SOUZA", "FERNANDES", "KHAN", "PASHA", "HIREMATH",
            "PUJARI", "ACHARYA", "BIRADAR", "KATTIMANI", "HOSAMANI", "MALI", "GADAG"]
TOWNS = [("BENGALURU", "560"), ("MYSURU", "570"), ("MANDYA", "571"), ("HASSAN", "573"),
         ("TUMAKURU", "572"), ("KALABURAGI", "585"), ("BALLARI", "583"),
         ("BELAGAVI", "590"), ("HUBBALLI", "580"), ("SHIVAMOGGA", "577"),
         ("DAVANAGERE", "577"), ("UDUPI", "576"), ("MANGALURU", "575"), ("BIDAR", "585")]
AREAS = ["GANDHI NAGAR", "VIDYA NAGAR", "BASAVESHWARA NAGAR", "SHANTHI NAGAR",
         "KUVEMPU NAGAR", "RAJAJI NAGAR", "VIJAYA NAGAR", "SARASWATHIPURAM", "HOSAHALLI",
         "NEHRU COLONY", "STATION ROAD", "TEMPLE STREET"]
CANCEL_REASONS = ["Candidate not interested in the allotted seat",
                  "Joined another course - letter submitted",
                  "Cancellation requested by the candidate in writing",
                  "Parents requested cancellation"]
SURRENDER_REASONS = ["Surrendered - candidate not interested",
                     "Surrendered - opted for medical counselling",
                     "Surrendered on written request"]

# ---------------------------------------------------------------------------
# SQL text


class Raw(str):
    """An SQL expression written as it stands."""


_quoted = {}


def sql_value(v):
    if v is None:
        return "NULL"
    t = type(v)
    if t is int:
        return str(v)
    if t is Raw:
        return str(v)
    q = _quoted.get(v)
    if q is None:
        q = "'" + str(v).replace("\\", "\\\\").replace("'", "''") + "'"
        if len(_quoted) < 200000:
            _quoted[v] = q
    return q


def stamp(frac):
    """A moment of the counselling day: 0 = its start, 1 = when the data was loaded."""
    return Raw("@t0 + interval floor(@span*%.6f) second" % frac)


def days_ago(n):
    return Raw("curdate() - interval %d day" % n)


class SqlWriter:
    def __init__(self, path):
        self.f = open(path, "w", encoding="utf-8", newline="\n")

    def line(self, text=""):
        self.f.write(text + "\n")

    def insert(self, table, columns, rows):
        rows = list(rows)
        head = "insert into %s (%s) values" % (table, ", ".join(columns))
        for i in range(0, len(rows), BATCH):
            chunk = rows[i:i + BATCH]
            body = ",\n".join("(" + ", ".join(map(sql_value, r)) + ")" for r in chunk)
            self.f.write(head + "\n" + body + ";\n")

    def close(self):
        self.f.close()


# ---------------------------------------------------------------------------
# Images: baseline JPEG made of flat 8x8 blocks (DC coefficients only)

def _bits_writer():
    out = bytearray()
    acc = [0, 0]   # value, bit count

    def put(value, n):
        acc[0] = (acc[0] << n) | (value & ((1 << n) - 1))
        acc[1] += n
        while acc[1] >= 8:
            acc[1] -= 8
            byte = (acc[0] >> acc[1]) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0x00)
        acc[0] &= (1 << acc[1]) - 1

    def finish():
        if acc[1]:
            put((1 << (8 - acc[1])) - 1, 8 - acc[1])
        return bytes(out)

    return put, finish


def jpeg_from_blocks(blocks):
    """blocks: rows of (r, g, b) colours, one per 8x8 pixel block."""
    hb, wb = len(blocks), len(blocks[0])
    width, height = wb * 8, hb * 8
    head = bytearray(b"\xff\xd8")
    head += b"\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    head += b"\xff\xdb\x00\x43\x00" + bytes([8] + [16] * 63)
    head += b"\xff\xc0\x00\x11\x08" + height.to_bytes(2, "big") + width.to_bytes(2, "big")
    head += b"\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00"
    # DC table: the twelve size categories, four-bit codes. AC table: end-of-block only.
    dc_bits = bytes([0, 0, 0, 12] + [0] * 12)
    ac_bits = bytes([1] + [0] * 15)
    dht = b"\x00" + dc_bits + bytes(range(12)) + b"\x10" + ac_bits + b"\x00"
    head += b"\xff\xc4" + (len(dht) + 2).to_bytes(2, "big") + dht
    head += b"\xff\xda\x00\x0c\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00"

    put, finish = _bits_writer()
    pred = [0, 0, 0]
    for row in blocks:
        for (r, g, b) in row:
            y = 0.299 * r + 0.587 * g + 0.114 * b
            cb = -0.168736 * r - 0.331264 * g + 0.5 * b + 128
            cr = 0.5 * r - 0.418688 * g - 0.081312 * b + 128
            for i, v in enumerate((y, cb, cr)):
                dc = max(-128, min(127, int(round(v)) - 128))
                diff = dc - pred[i]
                pred[i] = dc
                size = abs(diff).bit_length()
                put(size, 4)
                if size:
                    put(diff if diff > 0 else diff + (1 << size) - 1, size)
                put(0, 1)   # end of block
    return bytes(head) + finish() + b"\xff\xd9"


BACKGROUNDS = [(225, 236, 250), (240, 240, 240), (255, 255, 255), (214, 230, 214)]
SKINS = [(224, 172, 128), (198, 134, 90), (150, 98, 62)]
HAIRS = [(30, 24, 20), (60, 40, 25)]
SHIRTS = [(40, 70, 140), (240, 240, 240), (140, 30, 40), (60, 110, 60), (90, 90, 90)]


def portrait(bg, skin, hair, shirt, long_hair):
    """A passport-photo silhouette, 16 x 20 blocks (128 x 160 pixels)."""
    wb, hb = 16, 20
    if sum(abs(a - b) for a, b in zip(shirt, bg)) < 90:
        shirt = SHIRTS[0]
    eyes = {(6, 8), (9, 8)}
    rows = []
    for by in range(hb):
        row = []
        for bx in range(wb):
            x, y = bx + 0.5, by + 0.5
            colour = bg
            head = ((x - 8) / 3.6) ** 2 + ((y - 8) / 4.6) ** 2 <= 1
            hair_cap = ((x - 8) / 4.1) ** 2 + ((y - 7.2) / 4.6) ** 2 <= 1 and y < 6.5
            hair_side = long_hair and abs(x - 8) >= 3.0 and abs(x - 8) <= 4.6 and 5 <= y <= 15
            neck = abs(x - 8) <= 1.6 and 12 <= y <= 15
            body = y >= 15 and abs(x - 8) <= 3 + (y - 15) * 1.4
            if body:
                colour = shirt
            if hair_side:
                colour = hair
            if neck or head:
                colour = skin
            if hair_cap:
                colour = hair
            if (bx, by) in eyes:
                colour = (45, 35, 30)
            row.append(colour)
        rows.append(row)
    return jpeg_from_blocks(rows)


FONT = {  # 5 x 7 letters
    "D": ["1110.", "1..1.", "1...1", "1...1", "1...1", "1..1.", "1110."],
    "A": [".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "V": ["1...1", "1...1", "1...1", "1...1", "1...1", ".1.1.", "..1.."],
    "R": ["1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
}


def logo():
    """DAVRO in block letters between two bands, 288 x 80 pixels (ratio 3.6 : 1)."""
    wb, hb = 36, 10
    white, navy, maroon, gold = (255, 255, 255), (20, 40, 110), (128, 20, 30), (230, 170, 40)
    rows = [[white] * wb for _ in range(hb)]
    for bx in range(wb):
        rows[0][bx] = maroon
        rows[hb - 1][bx] = maroon
    rows[1][0] = rows[1][wb - 1] = gold
    x0 = 3
    for i, letter in enumerate("DAVRO"):
        for ly, pattern in enumerate(FONT[letter]):
            for lx, ch in enumerate(pattern):
                if ch == "1":
                    rows[1 + ly][x0 + i * 6 + lx] = navy
    return jpeg_from_blocks(rows)


# ---------------------------------------------------------------------------
# The installation


def weighted(rng, pairs):
    total = sum(w for _, w in pairs)
    x = rng.random() * total
    for item, w in pairs:
        x -= w
        if x < 0:
            return item
    return pairs[-1][0]


def weighted_order(rng, pairs):
    """All items, in a random order that favours the heavier ones."""
    keyed = [(rng.random() ** (1.0 / w), item) for item, w in pairs]
    return [item for _, item in sorted(keyed, reverse=True)]


def client_id_of_this_pc():
    """Hardware address of the interface the program takes as this PC's client id:
    non-loopback with an address, a network card (a device behind it) ahead of
    virtual interfaces, then by interface index; upper-case hex pairs joined by ':'."""
    base = "/sys/class/net"
    found = []
    try:
        names = os.listdir(base)
    except OSError:
        return ""
    for name in names:
        try:
            with open(os.path.join(base, name, "flags")) as f:
                flags = int(f.read().strip(), 16)
            with open(os.path.join(base, name, "ifindex")) as f:
                index = int(f.read().strip())
            with open(os.path.join(base, name, "address")) as f:
                address = f.read().strip()
        except (OSError, ValueError):
            continue
        if flags & 0x8:          # IFF_LOOPBACK
            continue
        if not address or set(address) <= set("0:."):
            continue
        virtual = not os.path.exists(os.path.join(base, name, "device"))
        found.append((virtual, index, address.upper()))
    return min(found)[2] if found else ""


class Installation:
    def __init__(self, n, seed):
        self.n = n
        self.rng = random.Random(seed)
        self.active = min(n, ACTIVE_ZONE)
        self.zone_allot = max(1, int(self.active * 0.4)) if n else 0
        self.build_seats()
        self.build_candidates()
        self.simulate()

    # -- seats ------------------------------------------------------------
    def build_seats(self):
        rng = self.rng
        self.offered = {}      # program -> colleges (1st shift)
        for code, _, _ in PROGRAMS:
            colls = [c[0] for c in COLLEGES
                     if code in ("BTCSE", "BTECE") or rng.random() < 0.65]
            self.offered[code] = colls
        self.seats = {}        # key -> [tot, allot, pend, can]
        for prog, colls in self.offered.items():
            for coll in colls:
                shifts = ["1st Shift"] + (["2nd Shift"] if (coll, prog) in SECOND_SHIFT else [])
                for shift in shifts:
                    for cat, _, _, _ in CATEGORIES:
                        for res in SEAT_RESERVATIONS[cat]:
                            if cat == "GM":
                                tot = {"G": rng.randint(2, 5), "H": rng.randint(1, 2)}.get(res, 1)
                            else:
                                tot = rng.randint(1, 2) if res == "G" else 1
                            self.seats[(prog, coll, "GEN", cat, res, shift)] = [tot, 0, tot, 0]

    def seat_columns(self, own_cat, scholarship):
        cats = {"GM", own_cat} | ({"SC"} if scholarship else set())
        cols = [(cat, res) for cat in cats if cat in SEAT_RESERVATIONS
                for res in SEAT_RESERVATIONS[cat]]
        return sorted(cols, key=lambda cr: (CATEGORY_ORDER.get(cr[0], 99), cr[1]))

    def choose_seat(self, cand):
        """Program and college by preference; within the college the leftmost
        category column that still has a seat, as the allotment grid allows."""
        rng = self.rng
        cols = self.seat_columns(cand["fcatcode"], cand["fph"] == "Yes")
        popularity = {c[0]: c[4] for c in COLLEGES}
        for prog in weighted_order(rng, [(p[0], p[2]) for p in PROGRAMS]):
            for coll in weighted_order(rng, [(c, popularity[c]) for c in self.offered[prog]]):
                for cat, res in cols:
                    row = self.seats.get((prog, coll, "GEN", cat, res, "1st Shift"))
                    if row and row[2] > 0:
                        return (prog, coll, "GEN", cat, res, "1st Shift")
        return None

    # -- candidates -------------------------------------------------------
    def build_candidates(self):
        rng = self.rng
        n = self.n
        app_nos = rng.sample(range(100000, 1000000), n)
        ids = rng.sample(range(0, 1000000), n)
        r = rng.random            # plain draws keep 100000 candidates quick

        def pick(seq):
            return seq[int(r() * len(seq))]

        def between(lo, hi):
            return lo + int(r() * (hi - lo + 1))

        def yes(p):
            return "Yes" if r() < p else "No"

        everyone = MALE + FEMALE
        cat_total = sum(w for _, w in CANDIDATE_CATEGORIES)
        self.candidates = []
        for i in range(n):
            g = r()
            gender = "Male" if g < 0.56 else ("Female" if g < 0.999 else "Transgender")
            surname = pick(SURNAMES)
            first = pick(MALE if gender == "Male" else FEMALE if gender == "Female" else everyone)
            town, pin3 = pick(TOWNS)
            app = str(app_nos[i])
            mail_name = (first.split()[0] + "." + surname).lower().replace("'", "")
            x = r() * cat_total
            for cat, w in CANDIDATE_CATEGORIES:
                x -= w
                if x < 0:
                    break
            self.candidates.append({
                "app_no": app, "fexamregno": "DV25%06d" % ids[i], "frank": i + 1,
                "fname": first + " " + surname,
                "ffatname": pick(FATHERS) + " " + surname,
                "fmotname": pick(MOTHERS) + " " + surname,
                "fdob": "%04d-%02d-%02d" % (pick((2005, 2006, 2006, 2007, 2007, 2007)),
                                            between(1, 12), between(1, 28)),
                "fgender": gender, "fcatcode": cat,
                "fadd1": "#%d, %dTH CROSS, %s, %s" % (between(1, 999), between(1, 12),
                                                      pick(AREAS), town),
                "fpincode": "%s%03d" % (pin3, between(1, 120)),
                "fphone": ("0%d-%d" % (between(80, 836), between(2000000, 2999999))
                           if r() < 0.3 else None),
                "fmobile": str(between(6000000000, 9999999999)),
                "femail": "%s%d@example.com" % (mail_name, between(1, 99)),
                "fmobiles": str(between(6000000000, 9999999999)),
                "femails": "%s%d@example.org" % (mail_name, between(100, 999)),
                "photo_path": None if r() < 0.005 else "Photos\\" + app + ".jpg",
                "fsubcode": COURSE,
                "fph": yes(0.08), "flowincome": yes(0.04), "fdomicile": yes(0.9),
                "fexserv": yes(0.02), "fnss": yes(0.05), "fsports": yes(0.04),
                "f371": yes(0.15), "fproj": yes(0.01), "frural": yes(0.2), "fkannada": yes(0.3),
                "fregister": None, "fflag": None, "fverify": None, "fcollcode": None,
                "ffeepaid": None, "fsuspend": None, "fhold": None,
                "state": "Unregistered",
                "look": (int(r() * len(BACKGROUNDS)), int(r() * len(SKINS)),
                         int(r() * len(HAIRS)), int(r() * len(SHIRTS))),
            })
        self.assign_states()

    def assign_states(self):
        """Ranks 1..zone_allot went through seat selection; the rest of the
        scheduled range is registering and verifying; the others never came."""
        rng = self.rng
        za, active = self.zone_allot, self.active
        half = za + (active - za) // 2
        for c in self.candidates[:active]:
            r = c["frank"]
            if r <= za:
                table = [("Unregistered", 8), ("Flagged", 3), ("ResetHistory", 1),
                         ("CancelSuspended", 5), ("SurrenderSuspended", 3),
                         ("CancelThenReset", 2), ("VerifiedHold", 1), ("Seat", 79)]
            elif r <= half:
                table = [("Verified", 45), ("Registered", 25), ("RegisteredHold", 3),
                         ("VerifiedHold", 3), ("Unregistered", 12), ("Flagged", 4),
                         ("SurrenderSuspended", 3), ("ReRegistered", 5)]
            else:
                table = [("Registered", 25), ("Verified", 10), ("Unregistered", 55),
                         ("Flagged", 5), ("RegisteredHold", 2), ("ReRegistered", 3)]
            c["plan"] = weighted(rng, table)
        # The best rank still waiting heads the merit queue of every centre: make him a
        # verified candidate of this PC's centre, so the allotment desk can serve him.
        if za < active:
            head = self.candidates[za]
            head["plan"] = "Verified"
            head["centre"] = HOME_CENTRE

    # -- the counselling day ---------------------------------------------
    def simulate(self):
        rng = self.rng
        active = self.active
        rows = []          # seatallot rows (dicts), fregcode given later
        fees = []          # studfee rows (dicts with 'row' = seatallot row)
        docs = []          # studdoc rows
        events = []        # (frac, kind, candidate, row)

        def reg_frac(rank):
            f = 0.02 + 0.55 * rank / max(active, 1) + rng.uniform(-0.02, 0.05)
            return min(max(f, 0.004), 0.9)

        def new_row(c, reg, centre=None):
            centre = centre or weighted(rng, CENTRE_WEIGHTS)
            centre = c.get("centre", centre)
            user, term = CENTRES[centre]["reg"]
            row = {"fappno": c["app_no"], "fexamregno": c["fexamregno"], "frank": c["frank"],
                   "fmainsub": COURSE, "fcountype": COUNSELLING_TYPE, "t_reg": reg,
                   "freguser": user, "fregplace": centre, "fregterm": term, "cand": c}
            rows.append(row)
            self.registration_fee(c, row, fees)
            return row

        def verify(c, row, at):
            user, term = CENTRES[row["fregplace"]]["verify"]
            row.update(t_verify=at, fverifyuser=user, fverifyterm=term)
            self.checklist(c, docs)

        def close(row, at, remarks, user="ADMIN", term="001"):
            row.update(t_cancel=at, fcanceluser=user, fcancelterm=term, fcancelremarks=remarks)

        # Ranks of the first zone that end up with a seat (or held one), in merit order.
        seat_plans = ("Seat", "CancelSuspended", "CancelThenReset")
        allottees = [c for c in self.candidates[:self.zone_allot] if c["plan"] in seat_plans]
        slot = {id(c): k for k, c in enumerate(allottees)}
        k_total = max(len(allottees), 1)

        for c in self.candidates[:active]:
            plan = c["plan"]
            rank = c["frank"]
            if plan == "Unregistered":
                continue
            if plan == "Flagged":
                c["fflag"] = "T"
                c["state"] = "Flagged"
                continue
            if plan in seat_plans:
                a = 0.30 + 0.60 * (slot[id(c)] + 0.5) / k_total
                reg = min(reg_frac(rank), a - 0.05 - rng.uniform(0, 0.03))
                reg = max(reg, 0.001)
                row = new_row(c, reg)
                verify(c, row, reg + (a - reg) * rng.uniform(0.2, 0.7))
                events.append((a, "allot", c, row))
                continue
            reg = reg_frac(rank)
            if plan == "ResetHistory":
                row = new_row(c, reg)
                close(row, reg + (0.95 - reg) * rng.uniform(0.05, 0.3), "Registration Cancel")
                continue
            if plan == "ReRegistered":
                first = new_row(c, reg * 0.7)
                close(first, reg * 0.7 + (reg - reg * 0.7) * 0.5, "Registration Cancel")
                row = new_row(c, reg, first["fregplace"])
                c["fregister"] = "T"
                c["state"] = "Registered"
                if rng.random() < 0.5:
                    verify(c, row, reg + (0.98 - reg) * rng.uniform(0.05, 0.6))
                    c["fverify"] = "T"
                    c["state"] = "Verified"
                continue
            row = new_row(c, reg)
            c["fregister"] = "T"
            c["state"] = "Registered"
            if plan in ("Verified", "VerifiedHold", "SurrenderSuspended"):
                verify(c, row, reg + (0.97 - reg) * rng.uniform(0.05, 0.6))
                c["fverify"] = "T"
                c["state"] = "Verified"
            elif rng.random() < 0.2:
                self.checklist(c, docs)      # submitted once without the Verified tick
            if plan in ("VerifiedHold", "RegisteredHold"):
                c["fhold"] = "T"
                c["state"] += "+Hold"
            if plan == "SurrenderSuspended":
                close(row, row["t_verify"] + (0.998 - row["t_verify"]) * rng.uniform(0.2, 0.9),
                      rng.choice(SURRENDER_REASONS))
                for k in ("fregister", "fverify"):
                    c[k] = None
                c["fsuspend"] = "T"
                c["state"] = "Suspended (surrender)"

        # Allotments, fee, orders and cancellations, in the order they happened.
        timeline = []
        for a, kind, c, row in events:
            timeline.append((a, "allot", c, row))
            plan = c["plan"]
            k = slot[id(c)]
            p = k / k_total
            if plan == "Seat":
                x = rng.random()
                fate = ("OrderIssued" if x < 0.55 * (1 - p) + 0.05 else
                        "FeePaid" if x < 0.55 * (1 - p) + 0.35 else "Allotted")
            else:
                fate = rng.choice(["Allotted", "FeePaid", "OrderIssued"])
            last = a
            if fate in ("FeePaid", "OrderIssued"):
                rec = min(a + rng.uniform(0.003, 0.06), 0.985)
                row["t_rec"] = rec
                last = rec
                if fate == "OrderIssued":
                    row["t_order"] = rec + (0.99 - rec) * rng.uniform(0.1, 0.8)
                    last = row["t_order"]
            if plan in ("CancelSuspended", "CancelThenReset"):
                timeline.append((last + (0.998 - last) * rng.uniform(0.2, 0.9), "cancel", c, row))

        fallotno = 0
        for at, kind, c, row in sorted(timeline, key=lambda e: e[0]):
            if kind == "allot":
                seat = self.choose_seat(c)
                if seat is None:           # no seat left anywhere: stays verified
                    c["fregister"], c["fverify"], c["state"] = "T", "T", "Verified"
                    c["plan"] = "Verified"
                    continue
                tot, allot, pend, _ = self.seats[seat]
                self.seats[seat][1] += 1
                self.seats[seat][2] -= 1
                fallotno += 1
                user, term = CENTRES[row["fregplace"]]["allot"]
                row.update(seat=seat, t_allot=at, fallotno="%05d" % fallotno,
                           fallotuser=user, fallotterm=term,
                           fstotseats=tot, fsallotseats=allot, fspendseats=pend)
                c["fregister"], c["fverify"], c["fcollcode"] = "T", "T", seat[1]
                c["state"] = "Allotted"
                if "t_rec" in row:
                    c["ffeepaid"] = "T"
                    c["state"] = "FeePaid"
                    if "t_order" in row:
                        c["state"] = "OrderIssued"
            else:
                if "seat" not in row:
                    continue
                self.seats[row["seat"]][1] -= 1
                self.seats[row["seat"]][2] += 1
                close(row, at, rng.choice(CANCEL_REASONS))
                for k in ("fregister", "fverify", "ffeepaid", "fcollcode"):
                    c[k] = None
                if c["plan"] == "CancelThenReset":
                    c["state"] = "Unregistered"
                else:
                    c["fsuspend"] = "T"
                    c["state"] = "Suspended (cancellation)"
        self.fallotno = fallotno

        # Receipts in the order they were taken; the fee desk replaces the instruments.
        paid = sorted((r for r in rows if "t_rec" in r and "seat" in r), key=lambda r: r["t_rec"])
        for number, row in enumerate(paid, 1):
            c = row["cand"]
            amount = self.payable(c, row["seat"][1])
            user, term = CENTRES[row["fregplace"]]["fee"]
            row.update(frecno="%05d" % number, frecuser=user, frecterm=term,
                       frecamount=amount, frefamount=0)
            if "t_order" in row:
                row["fadmorduser"], row["fadmordterm"] = CENTRES[row["fregplace"]]["order"]
            fees[:] = [f for f in fees if f["cand"] is not c]
            self.fee_instruments(c, row, amount, fees)
        for row in rows:          # a receipt of a seat never allotted did not happen
            if "seat" not in row:
                row.pop("t_rec", None)
                row.pop("t_order", None)
        self.frecno = len(paid)

        # Queue numbers in the order of registration.
        rows.sort(key=lambda r: r["t_reg"])
        for code, row in enumerate(rows, 1):
            row["fregcode"] = code
        self.rows, self.fees, self.docs = rows, fees, docs

    def payable(self, c, college):
        if c["fcatcode"][:2] in "SC*ST*" and c["flowincome"] == "Yes":
            return 500
        return {x[0]: x[3] for x in COLLEGES}[college]

    def registration_fee(self, c, row, fees):
        rng = self.rng
        fees[:] = [f for f in fees if f["cand"] is not c]
        kind = rng.choice("DDDQU")
        fees.append({"cand": c, "row": row, "fddtype": kind,
                     "fddno": "%06d" % rng.randint(1, 999999),
                     "fdddate": days_ago(rng.randint(1, 12)),
                     "fddbank": rng.choice(UPI_APPS) if kind == "U" else rng.choice(BANKS)[1],
                     "famount": 5000, "fpaid": None})

    def fee_instruments(self, c, row, amount, fees):
        rng = self.rng
        x = rng.random()
        if amount <= 5000 or x < 0.6:
            parts = [("D", amount)]
        elif x < 0.9:
            first = (amount * rng.choice((2, 3)) // 4) // 1000 * 1000
            parts = [("D", first), ("U", amount - first)]
        else:
            parts = [("U", amount)]
        numbers = rng.sample(range(1, 1000000), len(parts))
        for (kind, amt), no in zip(parts, numbers):
            fees.append({"cand": c, "row": row, "fddtype": kind, "fddno": "%06d" % no,
                         "fdddate": days_ago(rng.randint(0, 6)),
                         "fddbank": rng.choice(UPI_APPS) if kind == "U" else rng.choice(BANKS)[1],
                         "famount": amt, "fpaid": "T"})

    def checklist(self, c, docs):
        rng = self.rng
        docs[:] = [d for d in docs if d[0] is not c]
        needed = {"D06": c["fcatcode"] != "GM", "D07": c["flowincome"] == "Yes" or
                  c["fcatcode"] in ("ST", "C1", "2A"),
                  "D08": c["frural"] == "Yes", "D09": c["fkannada"] == "Yes",
                  "D10": c["f371"] == "Yes"}
        for code, _, _ in DOCUMENTS:
            status = "D" if needed.get(code, True) else "N"
            remark = ""
            if status == "D" and rng.random() < 0.08:
                remark = rng.choice(["Original seen, copy kept", "Attested copy submitted",
                                     "Original to be produced at college"])
            docs.append((c, code, status, remark))

    # -- output -------------------------------------------------------------
    def write_sql(self, path, client_id):
        w = SqlWriter(path)
        w.line("-- ZORVE demo data: %d candidates. Load after db/schema.sql." % self.n)
        w.line("set names utf8mb4;")
        w.line("set autocommit = 0;")
        w.line("set unique_checks = 0;")
        w.line("-- The counselling day: from 08:30 today (or the last hour) up to the load, at most 9 hours.")
        w.line("set @t1 = now();")
        w.line("set @t0 = if(@t1 >= timestamp(curdate()) + interval 9 hour, "
               "timestamp(curdate()) + interval 510 minute, "
               "greatest(timestamp(curdate()), @t1 - interval 1 hour));")
        w.line("set @span = least(greatest(timestampdiff(second, @t0, @t1) - 60, 1), 32400);")
        for t in ("control", "masuser", "mapuser", "student", "seatallot", "studfee", "masbank",
                  "studdoc", "masdoc", "mascategory", "seatmatrix", "college", "subject",
                  "coursefee"):
            w.line("delete from %s;" % t)
        w.line("alter table seatallot auto_increment = 1;")

        w.insert("control", ["fsubcode", "fcountype", "fcoundesc", "FUnivAdd1", "FUnivAdd2",
                             "FUnivAdd3", "FUnivAdd4", "finstname", "ffromrank", "ftorank",
                             "fallotno", "frecno", "fmessage", "fdelay", "fmessage2", "frow",
                             "fcol"],
                 [[COURSE, COUNSELLING_TYPE, COUNSELLING_DESC] + list(UNIVERSITY_ADDRESS) +
                  [INSTITUTION, 1, max(self.active, 1), self.fallotno, self.frecno,
                   BOARD_MESSAGE, 5, SITTING_HEADING, 5, 5]])

        users = []
        for name, password, section, keys in USERS:
            encoded = encode_password(password)
            users.append([name, encoded, section, permission_string(keys)])
        w.insert("masuser", ["fusername", "fpasswd", "fsection", "fpermission"], users)

        maps = []
        if client_id:
            for name, _, _, _ in USERS:
                maps.append([name, client_id, None, None, None])
        for name in ("COUNSEL1", "COUNSEL2", "REGDESK", "FEEDESK"):
            if OTHER_PC != client_id:
                maps.append([name, OTHER_PC, "T" if name == "COUNSEL2" else None,
                             Raw("timestamp(curdate() - interval 1 day) + interval 33000 second"),
                             "09:10:00 AM"])
        w.insert("mapuser", ["flogname", "fclientid", "fsuspend", "fdatein", "ftimein"], maps)

        w.insert("masbank", ["fbankcode", "fbankname"], BANKS)
        w.insert("masdoc", ["fdoccode", "fdocdesc", "forder"], DOCUMENTS)
        w.insert("mascategory", ["fcategory", "fdescpn", "forder", "faltcat", "fvuskfee"],
                 [[c, d, o, c, fee] for c, d, o, fee in CATEGORIES])
        w.insert("college", ["fcollcode", "fcollname", "ftown", "ffee"],
                 [c[:4] for c in COLLEGES])
        w.insert("subject", ["fmainsub", "fsubcode", "fsubname"],
                 [[COURSE, p[0], p[1]] for p in PROGRAMS])
        fee_of = {c[0]: c[3] for c in COLLEGES}
        w.insert("coursefee", ["fsubcode", "fcollcode", "fcatcode", "ffee"],
                 sorted({(k[0], k[1], k[3], fee_of[k[1]]) for k in self.seats}))
        w.insert("seatmatrix", ["fmainsub", "fsubcode", "fcollcode", "fquota", "fcatcode",
                                "freserve", "fshift", "ftotseats", "fallotseats", "fpendseats",
                                "fcanseats"],
                 [[COURSE] + list(k) + v for k, v in sorted(self.seats.items())])

        cols = ["app_no", "fexamregno", "frank", "fname", "ffatname", "fmotname", "fdob",
                "fgender", "fcatcode", "fadd1", "fpincode", "fphone", "fmobile", "femail",
                "fmobiles", "femails", "photo_path", "fsubcode", "fph", "flowincome",
                "fdomicile", "fexserv", "fnss", "fsports", "f371", "fproj", "frural",
                "fkannada", "fregister", "fflag", "fverify", "fcollcode", "ffeepaid",
                "fsuspend", "fhold"]
        # In key order: the clustered index then fills page by page.
        ordered = sorted(self.candidates, key=lambda c: (c["app_no"], c["fexamregno"]))
        w.insert("student", cols, ([c[k] for k in cols] for c in ordered))

        sa_cols = ["fregcode", "fappno", "fexamregno", "frank", "fmainsub", "fcountype",
                   "fregdate", "freguser", "fregplace", "fregterm",
                   "fverifydate", "fverifyuser", "fverifyterm",
                   "fsubcode", "fcollcode", "fquota", "fcatcode", "freserve", "fshift",
                   "fallotno", "fallotdate", "fallotuser", "fallotterm",
                   "fstotseats", "fsallotseats", "fspendseats",
                   "frecno", "frecdate", "frecuser", "frecterm", "frecamount", "frefamount",
                   "fadmorddate", "fadmorduser", "fadmordterm",
                   "fcanceldate", "fcanceluser", "fcancelterm", "fcancelremarks"]
        out = []
        for r in self.rows:
            seat = r.get("seat") or (None,) * 6
            v = dict(r)
            v.update(fregdate=stamp(r["t_reg"]),
                     fverifydate=stamp(r["t_verify"]) if "t_verify" in r else None,
                     fsubcode=seat[0], fcollcode=seat[1], fquota=seat[2], fcatcode=seat[3],
                     freserve=seat[4], fshift=seat[5],
                     fallotdate=stamp(r["t_allot"]) if "t_allot" in r else None,
                     frecdate=stamp(r["t_rec"]) if "t_rec" in r else None,
                     fadmorddate=stamp(r["t_order"]) if "t_order" in r else None,
                     fcanceldate=stamp(r["t_cancel"]) if "t_cancel" in r else None)
            out.append([v.get(k) for k in sa_cols])
        w.insert("seatallot", sa_cols, out)

        w.insert("studfee", ["fregcode", "fappno", "fexamregno", "fddtype", "fddno", "fdddate",
                             "fddbank", "famount", "fpaid"],
                 [[f["row"]["fregcode"], f["cand"]["app_no"], f["cand"]["fexamregno"],
                   f["fddtype"], f["fddno"], f["fdddate"], f["fddbank"], f["famount"], f["fpaid"]]
                  for f in self.fees])
        w.insert("studdoc", ["fappno", "fexamregno", "fdoccode", "fstatus", "fdocremarks"],
                 [[c["app_no"], c["fexamregno"], code, st, rem] for c, code, st, rem in self.docs])
        w.line("commit;")
        w.close()

    def write_files(self, out, photos):
        exe = os.path.join(out, "Exe")
        os.makedirs(os.path.join(exe, "Document"), exist_ok=True)
        with open(os.path.join(exe, "ms.jpg"), "wb") as f:
            f.write(logo())
        qv = os.path.join(out, "QV")
        os.makedirs(qv, exist_ok=True)
        for name in os.listdir(qv):
            if name.upper().endswith(".LOG"):
                os.remove(os.path.join(qv, name))
        open(os.path.join(qv, HOME_CENTRE + "_001.LOG"), "w").close()
        for d in ("Photos", os.path.join("Exe", "photos")):
            shutil.rmtree(os.path.join(out, d), ignore_errors=True)
        if not photos:
            return
        pdir = os.path.join(out, "Photos")
        bydavro = os.path.join(exe, "photos")
        os.makedirs(pdir)
        os.makedirs(bydavro)
        cache = {}
        for c in self.candidates:
            if not c["photo_path"]:
                continue
            bg, skin, hair, shirt = c["look"]
            key = (bg, skin, hair, shirt, c["fgender"] == "Female")
            if key not in cache:
                cache[key] = portrait(BACKGROUNDS[bg], SKINS[skin], HAIRS[hair], SHIRTS[shirt],
                                      key[4])
            path = os.path.join(pdir, c["app_no"] + ".jpg")
            with open(path, "wb") as f:
                f.write(cache[key])
            second = os.path.join(bydavro, c["fexamregno"] + ".jpg")
            try:
                os.link(path, second)
            except OSError:
                shutil.copyfile(path, second)

    def summary(self):
        counts = {}
        for c in self.candidates:
            counts[c["state"]] = counts.get(c["state"], 0) + 1
        return counts


def main(argv=None):
    p = argparse.ArgumentParser(description="Generate the ZORVE demo installation.")
    p.add_argument("--candidates", type=int, default=3000, help="number of candidates (ranks 1..N)")
    p.add_argument("--seed", type=int, default=2025, help="random seed (same seed, same data)")
    p.add_argument("--out", required=True, help="folder to fill")
    p.add_argument("--client-id", default=None,
                   help="this PC's client id for the user-to-computer map "
                        "(default: the first network interface's hardware address)")
    p.add_argument("--no-photos", action="store_true", help="write no photo files")
    args = p.parse_args(argv)
    if args.candidates < 0 or args.candidates > 900000:
        p.error("--candidates must lie between 0 and 900000")

    client_id = args.client_id if args.client_id is not None else client_id_of_this_pc()
    client_id = client_id.strip().upper()
    if not client_id:
        print("warning: no network hardware address found; mapuser gets no row for this PC "
              "(only ADMIN can sign in)", file=sys.stderr)

    os.makedirs(args.out, exist_ok=True)
    inst = Installation(args.candidates, args.seed)
    inst.write_sql(os.path.join(args.out, "demo-data.sql"), client_id)
    inst.write_files(args.out, not args.no_photos)
    counts = inst.summary()
    print("demo data: %d candidates, %d registrations, %d allotments, %d receipts; client id %s"
          % (args.candidates, len(inst.rows), inst.fallotno, inst.frecno, client_id or "-"))
    print("states: " + ", ".join("%s %d" % kv for kv in sorted(counts.items())))


if __name__ == "__main__":
    main()
