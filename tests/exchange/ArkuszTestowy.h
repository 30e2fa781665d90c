#pragma once

#include "exchange/DaneSkoroszytu.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WartoscKomorki.h"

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
        FKomorki[{w, k}] = {wartosc, format};
        return *this;
    }
    // Cells of one row from column A on; an invalid QVariant leaves the cell out.
    ArkuszTestowy& Wiersz(int w, const QVariantList& wartosci)
    {
        for (int k = 0; k < wartosci.size(); ++k)
            if (wartosci[k].isValid())
                FKomorki[{w, k + 1}] = {wartosci[k], QString()};
        return *this;
    }
    TDaneSkoroszytu Dane() const
    {
        TDaneSkoroszytu d;
        d.FormatyStylow << QStringLiteral("General");
        d.Arkusze.push_back({QStringLiteral("Arkusz1"), {}});
        auto& wiersze = d.Arkusze.front().Wiersze;
        for (auto it = FKomorki.cbegin(); it != FKomorki.cend(); ++it) {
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
    void Wczytaj(TSkoroszyt& s, const QString& nazwa = QStringLiteral("arkusz.xlsx")) const { s.UstawDane(Dane(), nazwa); }

private:
    QMap<std::pair<int, int>, std::pair<QVariant, QString>> FKomorki;
};
