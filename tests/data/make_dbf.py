#!/usr/bin/env python3
"""Writes the small dBase III tables the engine tests read.

Run from anywhere: python3 tests/data/make_dbf.py. Uses the standard library
only. Each table is built byte by byte so that the damaged ones can break
exactly one rule of the format.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def header(count, header_len, record_len):
    # version 3, last update 2026-03-05, record count, header and record length
    return struct.pack('<B3BIHH20x', 3, 126, 3, 5, count, header_len, record_len)


def descriptor(name, kind, length, decimals=0):
    raw = name.encode('ascii')
    assert len(raw) <= 10
    return raw.ljust(11, b'\0') + kind.encode('ascii') + b'\0' * 4 + bytes([length, decimals]) + b'\0' * 14


def table(fields, records, encoding, eof=True, pad_header=0):
    """fields: (name, kind, length); records: (deleted, values...)."""
    record_len = 1 + sum(f[2] for f in fields)
    body = b''.join(descriptor(*f) for f in fields) + b'\r' + b'\0' * pad_header
    out = bytearray(header(len(records), 32 + len(body), record_len) + body)
    for deleted, *values in records:
        rec = bytearray(b'*' if deleted else b' ')
        for (name, kind, length), value in zip(fields, values):
            raw = value.encode(encoding)
            # numbers stand right-aligned, everything else left-aligned
            rec += raw.rjust(length) if kind == 'N' else raw.ljust(length)
        assert len(rec) == record_len
        out += rec
    if eof:
        out += b'\x1a'
    return bytes(out)


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


GOODS_FIELDS = [('KOD', 'C', 13), ('NAZWA', 'C', 30), ('CENA', 'N', 10), ('VAT', 'C', 6),
                ('DATA', 'D', 8), ('AKTYWNY', 'L', 1)]
GOODS = [
    (False, '5901234567898', 'Żółta łódź ĄĆĘŁŃÓŚŹŻ', '12.50', '23%', '20260305', 'T'),
    (True, '5901234567899', 'Usunięty towar', '1.00', '23%', '20260305', 'F'),
    (False, '2000000000015', 'Śliwki węgierki', '7.99', '8%', '20260101', 'T'),
    (False, '2000000000022', 'ąćęłńóśźż', '0.10', 'zw', '', 'F'),
]


# The whole goods import's fixture: the same records as the test's own,
# delimited and fixed-width files.
FULL_FIELDS = [('KOD', 'C', 6), ('NAZWA', 'C', 12), ('CENA', 'C', 5), ('ASORT', 'C', 10), ('JM', 'C', 3),
               ('STAN', 'C', 3), ('PROD', 'C', 13), ('DOSTAWCY', 'C', 23), ('WAGA', 'C', 4), ('STRATY', 'C', 10),
               ('AKTYWNY', 'C', 1)]
FULL = [
    (False, '100001', 'Sok jabłkowy', '4,50', 'Napoje', 'l', '5', '526-025-02-74', '(5260250274|7740001454)',
     '250', '(0|0|2,5)', '1'),
    (False, '200001', 'Mąka', '3,20', 'Podstawowe', 'kg', '10', '', '', '1000', '', '1'),
    (False, '200002', 'Cukier', '3,49', 'Podstawowe', 'kg', '10', '', '', '1000', '', '1'),
    (False, '200003', 'Sól', '1,20', 'Podstawowe', 'kg', '7', '', '', '1000', '', '1'),
    (False, '100005', 'Porzucony A', '1', 'Napoje', 'l', '', '', '5260250274', '', '', '1'),
    (False, '100006', 'Porzucony B', '1', 'Napoje', 'l', '', '', '', '', '(x|0|1)', '1'),
    (False, '1', 'Krótki kod', '1', 'Napoje', 'l', '', '', '', '', '', '1'),
    (False, '100008', '', '1', 'Napoje', 'l', '', '', '', '', '', '1'),
    (False, '100009', 'Woda', '0,99', 'Napoje', 'l', '', '1111111111', '', '', '', '1'),
]


def main():
    write('towary_pelne.dbf', table(FULL_FIELDS, FULL, 'cp852'))
    # Goods in the Latin II code page, one record deleted, with the end mark.
    write('towary_852.dbf', table(GOODS_FIELDS, GOODS, 'cp852'))
    # The same goods in Windows-1250, written without the end-of-file mark.
    write('towary_1250_bez_eof.dbf', table(GOODS_FIELDS, GOODS, 'cp1250', eof=False))
    # Field names in small letters and zero-filled space after the descriptors.
    write('kontrahenci.dbf', table([('nazwa', 'C', 20), ('nip', 'C', 13)],
                                   [(False, 'Hurtownia Łęg', '526-104-08-28'),
                                    (False, 'Sklep Ósemka', '')], 'cp1250', pad_header=64))

    good = table(GOODS_FIELDS, GOODS[:1], 'cp1250')
    # Damaged tables, each breaking one rule.
    write('zly_dlugosc_rekordu_0.dbf', good[:10] + struct.pack('<H', 0) + good[12:])
    write('zly_za_dlugi_rekord.dbf', good[:10] + struct.pack('<H', 5001) + good[12:])
    write('zly_krotki_naglowek.dbf', good[:8] + struct.pack('<H', 32) + good[10:])
    write('zly_obciety_naglowek.dbf', good[:70])
    write('zly_pola_dluzsze_niz_rekord.dbf', good[:10] + struct.pack('<H', 20) + good[12:])
    # A header length of 0xFFFF: read as a signed number it would be -1.
    write('zly_naglowek_ffff.dbf', good[:8] + struct.pack('<H', 0xFFFF) + good[10:])
    # The goods import's table: the same goods as its delimited and
    # fixed-width files, with a deleted record between them.
    write('towary_import.dbf', table([('KOD', 'C', 13), ('NAZWA', 'C', 30), ('AKTYWNY', 'C', 1)],
                                     [(False, '100001', 'Chleb', '1'), (True, '100009', 'Usunięty', '1'),
                                      (False, '100002', 'Bułka', '0')], 'cp852'))
    many = [('P%d' % i, 'C', 1) for i in range(101)]
    write('zly_za_duzo_pol.dbf', table(many, [(False,) + ('x',) * 101], 'ascii'))


if __name__ == '__main__':
    main()
