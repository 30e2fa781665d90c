#!/usr/bin/python3
"""Makes the workbook fixtures of the spreadsheet import tests.

Needs Debian's python3-openpyxl, python3-xlwt, python3-xlsxwriter and, for the saved formula results and
an office suite's own layout, the headless converter of libreoffice-calc-nogui. The files it writes are
committed; the tests need none of these tools. Run it with Debian's interpreter: /usr/bin/python3 make_skoroszyty.py
"""
import datetime
import os
import shutil
import subprocess
import tempfile
import zipfile

import openpyxl
import xlsxwriter
import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))


def out(name):
    return os.path.join(HERE, name)


# --- sheets: an empty first sheet and a second with data; a workbook whose sheets are all empty -------------
def arkusze():
    wb = openpyxl.Workbook()
    wb.active.title = "Pusty"
    dane = wb.create_sheet("Dane")
    dane["A1"] = "kod"
    dane["B2"] = 7
    wb.save(out("pierwszy_pusty.xlsx"))

    wb = xlwt.Workbook()
    wb.add_sheet("Pusty")
    dane = wb.add_sheet("Dane")
    dane.write(0, 0, "kod")
    dane.write(1, 1, 7)
    wb.save(out("pierwszy_pusty.xls"))

    wb = openpyxl.Workbook()
    wb.active.title = "A"
    wb.create_sheet("B")
    wb.save(out("wszystkie_puste.xlsx"))

    wb = xlwt.Workbook()
    wb.add_sheet("A")
    wb.add_sheet("B")
    wb.save(out("wszystkie_puste.xls"))


# --- the 1904 date system ------------------------------------------------------------------------------------
def daty1904():
    wb = xlsxwriter.Workbook(out("daty1904.xlsx"), {"date_1904": True})
    ws = wb.add_worksheet("Daty")
    fmt = wb.add_format({"num_format": "yyyy\\-mm\\-dd"})
    ws.write_datetime(0, 0, datetime.datetime(2024, 3, 15), fmt)
    wb.close()

    wb = xlwt.Workbook()
    wb.dates_1904 = True
    ws = wb.add_sheet("Daty")
    ws.write(0, 0, datetime.date(2024, 3, 15), xlwt.easyxf(num_format_str="yyyy\\-mm\\-dd"))
    wb.save(out("daty1904.xls"))


# --- the cell cases, written as raw XLSX parts (what writers rarely produce: cells without "r", a wrong
# dimension, inline strings, rich and phonetic runs, a sheet part named through its relationship), then
# converted by the office suite into XLS with the same content -----------------------------------------------
CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/skoroszyt.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/arkusze/pierwszy.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/arkusze/drugi.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/teksty.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/style.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>"""

ROOT_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/skoroszyt.xml"/>
</Relationships>"""

WORKBOOK = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr/>
<sheets>
<sheet name="Komorki" sheetId="1" r:id="rIdB"/>
<sheet name="Drugi" sheetId="2" r:id="rIdA"/>
</sheets>
</workbook>"""

WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rIdA" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="arkusze/drugi.xml"/>
<Relationship Id="rIdB" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/arkusze/pierwszy.xml"/>
<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="teksty.xml"/>
<Relationship Id="rIdT" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="style.xml"/>
</Relationships>"""

SHARED = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t>Zażółć</t></si>
<si><r><rPr><b/></rPr><t>ab</t></r><r><t xml:space="preserve">cd </t></r><rPh sb="0" eb="1"><t>X</t></rPh></si>
<si><t>tekst</t></si>
</sst>"""

# Styles: 0 General, 1 "0%" (built-in 9), 2 "0.00%" (10), 3 custom "yyyy\-mm\-dd", 4 built-in short date (14),
# 5 custom date-time "yyyy\-mm\-dd\ hh:mm".
STYLES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy\\-mm\\-dd"/><numFmt numFmtId="165" formatCode="yyyy\\-mm\\-dd\\ hh:mm"/></numFmts>
<fonts count="1"><font><sz val="10"/><name val="Arial"/></font></fonts>
<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>
<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="6">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="9" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="10" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
</cellXfs>
</styleSheet>"""

# Row 1: percent cases; row 2: dates; row 3: formulas with saved results; row 4: texts and a truth value,
# cells without "r"; row 5: whole numbers (RK and MULRK once converted); row 6: typed error, rich text.
SHEET1 = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<dimension ref="A1"/>
<sheetData>
<row r="1"><c r="A1" s="1"><v>0.125</v></c><c r="B1" s="2"><v>0.125</v></c><c r="C1" s="1" t="s"><v>2</v></c><c r="D1" s="1"/></row>
<row r="2"><c r="A2" s="3"><v>45366</v></c><c r="B2" s="4"><v>45366</v></c><c r="C2" s="5"><v>45366.5</v></c></row>
<row r="3"><c r="A3" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="B3" t="str"><f>"ab"&amp;"c"</f><v>abc</v></c><c r="C3"><f>1+1</f><v>2</v></c></row>
<row><c t="s"><v>0</v></c><c t="b"><v>1</v></c><c t="inlineStr"><is><t>w linii</t></is></c></row>
<row r="5"><c r="A5"><v>42</v></c><c r="B5"><v>1</v></c><c r="C5"><v>2</v></c><c r="D5"><v>3.5</v></c></row>
<row r="6"><c r="A6" t="e"><v>#DIV/0!</v></c><c r="B6" t="s"><v>1</v></c></row>
</sheetData>
</worksheet>"""

SHEET2 = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData><row r="2"><c r="B2"><v>5</v></c></row></sheetData>
</worksheet>"""


def komorki():
    path = out("komorki.xlsx")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/skoroszyt.xml", WORKBOOK)
        z.writestr("xl/_rels/skoroszyt.xml.rels", WORKBOOK_RELS)
        z.writestr("xl/teksty.xml", SHARED)
        z.writestr("xl/style.xml", STYLES)
        z.writestr("xl/arkusze/pierwszy.xml", SHEET1)
        z.writestr("xl/arkusze/drugi.xml", SHEET2)
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + tmp + "/profil",
                        "--convert-to", "xls:MS Excel 97", "--outdir", tmp, path],
                       check=True, stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(tmp, "komorki.xls"), out("komorki.xls"))


# --- an error typed as a constant (the office suite turns one into a formula when it converts) -------------
def blad_wpisany():
    wb = openpyxl.Workbook()
    wb.active.title = "Bledy"
    wb.active["A1"] = "#DIV/0!"
    wb.save(out("blad_wpisany.xlsx"))

    wb = xlwt.Workbook()
    ws = wb.add_sheet("Bledy")
    ws.row(0).set_cell_error(0, "#DIV/0!")
    wb.save(out("blad_wpisany.xls"))


if __name__ == "__main__":
    blad_wpisany()
    arkusze()
    daty1904()
    komorki()
