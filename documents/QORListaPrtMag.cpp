#include "documents/QORListaPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "documents/PorownaniePartii.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
TDateTime Data(const TMField& pole)
{
    return pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime();
}

} // namespace

TQORListaPrtMag::TQORListaPrtMag(TDmQORWDWykazy* wykazy, int towId) : Wykazy(wykazy), TowId(towId)
{
}

void TQORListaPrtMag::Wczytaj(int kolumna, bool rosnaco)
{
    Czytaj(u"where P.TowId = :Tow\r\n"_s, {{u"Tow"_s, TowId}});
    if (UkryjPartiePozycji && PartiePozycji != nullptr)
        std::erase_if(FWiersze, [&](const TWierszPrtMag& w) { return PartiePozycji->Contains(w.PMId); });
    Sortuj(kolumna, rosnaco);
}

void TQORListaPrtMag::WczytajWgNumeruPartii(int kolumna, bool rosnaco)
{
    Czytaj(u"where P.NrPartii = :NrWg\r\n"_s, {{u"NrWg"_s, FiltrNumeruPartii.trimmed()}});
    Sortuj(kolumna, rosnaco);
    if (!FWiersze.empty())
        TowId = FWiersze.front().TowId;
}

void TQORListaPrtMag::Czytaj(const QString& warunek, const QVariantMap& parametryWarunku)
{
    FWiersze.clear();
    QVariantMap parametry = parametryWarunku;
    QString sql = u"/* odczyt listy partii towaru */\r\n"
                  "select P.*, M.Nazwa as Magazyn\r\n"
                  "from PrtMag P\r\n"
                  "left join Magazyn M on M.MagId = P.MagId\r\n"_s +
                  warunek;
    switch (FiltrStatusu) {
    case 0:
        sql += u"and   P.Status <> 0\r\nand   P.Pozostalo - coalesce(P.Rezerwacja, 0.0) > 0.0\r\n"_s;
        break;
    case 1:
        sql += u"and   P.Status <> 0\r\nand   (P.Pozostalo <> 0.0 or coalesce(P.Rezerwacja, 0.0) <> 0)\r\n"_s;
        break;
    case 2:
        sql += u"and   P.Status <> 0\r\n"_s;
        break;
    case 3:
        sql += u"and   P.Status = 0\r\n"_s;
        break;
    default:
        break;
    }
    if (FiltrMagazynu >= 0) {
        sql += u"and   P.MagId = :Mag\r\n"_s;
        parametry.insert(u"Mag"_s, FiltrMagazynu);
    }
    if (!parametry.contains(u"NrWg"_s) && !FiltrNumeruPartii.trimmed().isEmpty()) {
        sql += u"and   P.NrPartii = :Nr\r\n"_s;
        parametry.insert(u"Nr"_s, FiltrNumeruPartii.trimmed());
    }
    sql += u"order by P.TowId, P.PMId"_s;
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q, sql, parametry);
    const TMField& towId = q.FieldByName(u"TowId"_s);
    const TMField& pmId = q.FieldByName(u"PMId"_s);
    const TMField& magId = q.FieldByName(u"MagId"_s);
    const TMField& magazyn = q.FieldByName(u"Magazyn"_s);
    const TMField& status = q.FieldByName(u"Status"_s);
    const TMField& data = q.FieldByName(u"Data"_s);
    const TMField& kolejny = q.FieldByName(u"KolejnyWDniu"_s);
    const TMField& nrPozycji = q.FieldByName(u"NrPozycji"_s);
    const TMField& kontrId = q.FieldByName(u"KontrId"_s);
    const TMField& nrDostawy = q.FieldByName(u"NrDostawy"_s);
    const TMField& nrPartii = q.FieldByName(u"NrPartii"_s);
    const TMField& dataWazn = q.FieldByName(u"DataWazn"_s);
    const TMField& cenaZak = q.FieldByName(u"CenaZak"_s);
    const TMField& stawka = q.FieldByName(u"Stawka"_s);
    const TMField& dostarczono = q.FieldByName(u"Dostarczono"_s);
    const TMField& pozostalo = q.FieldByName(u"Pozostalo"_s);
    const TMField& rezerwacja = q.FieldByName(u"Rezerwacja"_s);
    const TMField& zmiana = q.FieldByName(u"Zmiana"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        TWierszPrtMag w;
        w.TowId = towId.GetAsInteger();
        w.PMId = pmId.GetAsId();
        w.MagId = magId.GetAsId();
        w.Magazyn = magazyn.GetAsString();
        w.Status = status.GetAsInteger();
        w.Data = Data(data);
        w.KolejnyWDniu = kolejny.GetAsInteger();
        w.NrPozycji = nrPozycji.GetAsId();
        w.KontrId = kontrId.GetAsId();
        w.NrDostawy = nrDostawy.GetAsString();
        w.NrPartii = nrPartii.GetAsString();
        w.DataWazn = Data(dataWazn);
        w.CenaZak = PobierzCeneZPola(cenaZak);
        w.Stawka = PobierzStawkeVatZPola(stawka);
        w.Dostarczono = PobierzIloscZPola(dostarczono, false);
        w.Pozostalo = PobierzIloscZPola(pozostalo, true);
        w.Rezerwacja = PobierzIloscZPola(rezerwacja, true);
        w.Zmiana = Data(zmiana);
        FWiersze.push_back(std::move(w));
    }
}

void TQORListaPrtMag::Sortuj(int kolumna, bool rosnaco)
{
    if (kolumna == 0)
        return;
    KolumnaSortowania = kolumna;
    Rosnaco = rosnaco;
    std::sort(FWiersze.begin(), FWiersze.end(),
              [this](const TWierszPrtMag& a, const TWierszPrtMag& b) { return PorownajZKluczem(a, b) == 0; });
}

int TQORListaPrtMag::PorownajZKluczem(const TWierszPrtMag& w, const TWierszPrtMag& k) const
{
    int wynik = 0;
    switch (KolumnaSortowania) {
    case 2:
        wynik = PorownajWartosci(w.MagId, k.MagId);
        break;
    case 3:
        wynik = PorownajTekstyPartii(w.Magazyn, k.Magazyn);
        break;
    case 4:
        wynik = PorownajWartosci(w.Status, k.Status);
        break;
    case 5:
        wynik = PorownajWartosci(TdtTools::DateCompare(w.Data, k.Data), 0);
        if (wynik == 0)
            wynik = PorownajWartosci(w.KolejnyWDniu, k.KolejnyWDniu);
        break;
    case 6:
        wynik = PorownajTekstyPartii(w.NrDostawy, k.NrDostawy);
        break;
    case 7:
        wynik = PorownajTekstyPartii(w.NrPartii, k.NrPartii);
        break;
    case 8:
        wynik = PorownajWartosci(TdtTools::DateCompare(w.DataWazn, k.DataWazn), 0);
        break;
    case 9:
        wynik = PorownajWartosci(w.CenaZak, k.CenaZak);
        break;
    case 10:
        wynik = PorownajWartosci(w.Stawka, k.Stawka);
        break;
    case 11:
        wynik = PorownajWartosci(w.Dostarczono, k.Dostarczono);
        break;
    case 12:
        wynik = PorownajWartosci(w.Pozostalo, k.Pozostalo);
        break;
    case 13:
        wynik = PorownajWartosci(w.Rezerwacja, k.Rezerwacja);
        break;
    case 14:
        wynik = PorownajWartosci(w.Pozostalo - w.Rezerwacja, k.Pozostalo - k.Rezerwacja);
        break;
    case 15:
        wynik = PorownajWartosci(TdtTools::DateCompare(w.Zmiana, k.Zmiana), 0);
        if (wynik == 0)
            wynik = PorownajWartosci(w.Zmiana, k.Zmiana);
        break;
    default:
        wynik = PorownajWartosci(w.PMId, k.PMId);
        break;
    }
    if (wynik == 0)
        wynik = PorownajWartosci(w.PMId, k.PMId);
    if (wynik == 0)
        wynik = PorownajWartosci(w.MagId, k.MagId);
    if (!Rosnaco)
        wynik = -wynik;
    return wynik + 1;
}

int TQORListaPrtMag::PodajPMId(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->PMId : -1;
}

int TQORListaPrtMag::PodajMagId(int indeks) const
{
    const TWierszPrtMag* w = PodajWiersz(indeks);
    return w ? w->MagId : -1;
}

const TWierszPrtMag* TQORListaPrtMag::PodajWiersz(int indeks) const
{
    return indeks >= 0 && indeks < int(FWiersze.size()) ? &FWiersze[indeks] : nullptr;
}

int PodajNumerKolumnyPartii(const QString& nazwa)
{
    static const std::pair<const char16_t*, int> kolumny[] = {
        {u"PMId", 1},    {u"Magazyn", 3}, {u"NrPartii", 7}, {u"DataWazn", 8},     {u"Data", 5},
        {u"NrDost", 6},  {u"CenaZak", 9}, {u"Stawka", 10},  {u"Dostarczono", 11}, {u"Pozostalo", 12}};
    for (const auto& [tekst, numer] : kolumny)
        if (nazwa == QString::fromUtf16(tekst))
            return numer;
    const QString sekcja = u"QorWyDok_UQorPrMg"_s;
    if (nazwa == TMLgTools::GetString(sekcja, u"Kolumna2ifANazwaKo"_s, u"Rezerwacja"_s))
        return 13;
    if (nazwa == TMLgTools::GetString(sekcja, u"Kolumna2ifANazwaKo_00001"_s, u"Dostepne"_s))
        return 14;
    return 0;
}
