/*
 * Collects cells in a sorted map and turns them either into a TDaneSkoroszytu handed straight to a
 * TSkoroszyt, or into a minimal XLSX package on disk. Komorka and Wiersz fill the map and return
 * the object so calls can be chained; the output methods are const, so one sheet can be produced
 * both ways. Both outputs walk the map once and rely on its order, by row and then by column, to
 * open each row a single time. Number formats reach only the in-memory result.
 */
#pragma once

#include "exchange/DaneSkoroszytu.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WartoscKomorki.h"
#include "tests/exchange/ZipTestowy.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <utility>

// A one-sheet workbook built in memory: cells by reference ("B3"), a number for a double, a text for a
// QString, and an optional number format ("0%", "yyyy\\-mm\\-dd") per cell.
class ArkuszTestowy
{
public:
    ArkuszTestowy& Komorka(const QString& adres, const QVariant& wartosc, const QString& format = {})
    {
        int k = 0, w = 0;
        TKomorkiSkoroszytu::PodajAdresKomorki(adres, k, w);
        // The key is row first, the reverse of the order the address is parsed in: "B3" is stored
        // under {3, 2}. A repeated address replaces both value and format.
        FKomorki[{w, k}] = {wartosc, format};
        return *this;
    }
    // Cells of one row from column A on; an invalid QVariant leaves the cell out.
    ArkuszTestowy& Wiersz(int w, const QVariantList& wartosci)
    {
        // With w = 2, the list {"x", QVariant(), 5} fills {2, 1} and {2, 3}. A skipped position
        // keeps whatever cell was set there before.
        for (int k = 0; k < wartosci.size(); ++k)
            if (wartosci[k].isValid())
                FKomorki[{w, k + 1}] = {wartosci[k], QString()};
        return *this;
    }
    TDaneSkoroszytu Dane() const
    {
        TDaneSkoroszytu d;
        // Takes index 0, so the first other format used gets style 1.
        d.FormatyStylow << QStringLiteral("General");
        d.Arkusze.push_back({QStringLiteral("Arkusz1"), {}});
        auto& wiersze = d.Arkusze.front().Wiersze;
        for (auto it = FKomorki.cbegin(); it != FKomorki.cend(); ++it) {
            // Sorted keys keep a row's cells adjacent, so comparing with the last row is enough.
            // Rows without cells are left out.
            if (wiersze.empty() || wiersze.back().Numer != it.key().first)
                wiersze.push_back({it.key().first, {}});
            TDaneSkoroszytu::TKomorka c;
            c.Kolumna = it.key().second;
            if (!it->second.isEmpty()) {
                if (!d.FormatyStylow.contains(it->second))
                    d.FormatyStylow << it->second;
                c.Styl = uint16_t(d.FormatyStylow.indexOf(it->second));
            }
            if (it->first.typeId() == QMetaType::QString) {
                c.Rodzaj = TWartoscKomorki::Tekst;
                // For a text, Wartosc is its index in Teksty, so the size is read before the
                // append. Equal texts get separate entries.
                c.Wartosc = d.Teksty.size();
                d.Teksty << it->first.toString();
            } else {
                c.Rodzaj = TWartoscKomorki::Liczba;
                c.Wartosc = it->first.toDouble();
            }
            wiersze.back().Komorki.push_back(c);
        }
        return d;
    }
    void Wczytaj(TSkoroszyt& s, const QString& nazwa = QStringLiteral("arkusz.xlsx")) const
    {
        s.UstawDane(Dane(), nazwa);
    }

    // The cells as an XLSX file (texts as formula results, no styles), for the window's own opening.
    void ZapiszXlsx(const QString& sciezka) const
    {
        QString wiersze;
        // 0 means no row is open yet, so row numbers have to start at 1.
        int biezacy = 0;
        for (auto it = FKomorki.cbegin(); it != FKomorki.cend(); ++it) {
            if (it.key().first != biezacy) {
                if (biezacy != 0)
                    wiersze += QStringLiteral("</row>");
                biezacy = it.key().first;
                wiersze += QStringLiteral("<row r=\"%1\">").arg(biezacy);
            }
            const QString adres =
                TKomorkiSkoroszytu::LiteryKolumny(it.key().second) + QString::number(biezacy);
            // Escaped because a raw < or & in a text would break the sheet's XML.
            const QString wartosc = it->first.toString().toHtmlEscaped();
            wiersze += it->first.typeId() == QMetaType::QString
                           ? QStringLiteral("<c r=\"%1\" t=\"str\"><v>%2</v></c>").arg(adres, wartosc)
                           : QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(adres, wartosc);
        }
        // The loop closes a row only when the next begins, so the last one is closed here.
        if (biezacy != 0)
            wiersze += QStringLiteral("</row>");
        const QString rel =
            QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
        // The parts form a chain: the package relationships lead to the workbook, whose
        // r:id="rId1" must match the Id in workbook.xml.rels to reach the sheet.
        const QList<std::pair<QString, QString>> czesci = {
            {QStringLiteral("[Content_Types].xml"),
             QStringLiteral(
                 "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                 "content-types\"/>")},
            {QStringLiteral("_rels/.rels"),
             QStringLiteral(
                 "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                 "2006/relationships\"><Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                 "Target=\"xl/workbook.xml\"/></Relationships>")
                 .arg(rel)},
            {QStringLiteral("xl/workbook.xml"),
             QStringLiteral(
                 "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                 "2006/main\" xmlns:r=\"%1\"><sheets><sheet name=\"Arkusz1\" sheetId=\"1\" r:id=\"rId1\"/>"
                 "</sheets></workbook>")
                 .arg(rel)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             QStringLiteral(
                 "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                 "2006/relationships\"><Relationship Id=\"rId1\" Type=\"%1/worksheet\" "
                 "Target=\"worksheets/sheet1.xml\"/></Relationships>")
                 .arg(rel)},
            {QStringLiteral("xl/worksheets/sheet1.xml"),
             QStringLiteral(
                 "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                 "2006/main\"><sheetData>%1</sheetData></worksheet>")
                 .arg(wiersze)},
        };
        ZipTestowy zip;
        for (const auto& [nazwa, tresc] : czesci)
            zip.Dodaj(nazwa, tresc.toUtf8());
        zip.Zapisz(sciezka);
    }

private:
    // {row, column} to {value, format}; an empty format means none was given.
    QMap<std::pair<int, int>, std::pair<QVariant, QString>> FKomorki;
};
