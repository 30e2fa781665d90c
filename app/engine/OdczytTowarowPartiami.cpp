#include "app/engine/OdczytTowarowPartiami.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORKursorWierszy.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TOdczytTowarowPartiami::TOdczytTowarowPartiami(TMSqlPolaczenie& polaczenie, QString tekstRekordu,
                                               QString tekstPartii, std::vector<int> kolejnosc,
                                               const QStringList& polaRekordu)
    : FPolaczenie(polaczenie), FTekstRekordu(std::move(tekstRekordu)), FTekstPartii(std::move(tekstPartii)),
      FKolejnosc(std::move(kolejnosc)), FPolaRekordu(polaRekordu)
{
}

namespace
{

// The parameters of a batch's ids: I0, I1, ...
const QStringList& NazwyMiejsc()
{
    static const QStringList nazwy = [] {
        QStringList n;
        for (int i = 0; i < TOdczytTowarowPartiami::WielkoscPartii; ++i)
            n << u"I"_s + QString::number(i);
        return n;
    }();
    return nazwy;
}

bool JestDwaRazy(const QStringList& nazwy)
{
    for (qsizetype i = 0; i < nazwy.size(); ++i)
        for (qsizetype j = i + 1; j < nazwy.size(); ++j)
            if (nazwy[i].compare(nazwy[j], Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The statement's column of each handed-out column: the fields' first, -1 where the statement has none,
// then the statement's other columns in its order. A name given twice could be matched otherwise than the
// data set matches it, so then the statement's order stands.
std::vector<int> KolejnoscKolumn(const QStringList& kolumny, const QStringList& pola)
{
    std::vector<int> kolejnosc;
    if (pola.isEmpty() || JestDwaRazy(kolumny) || JestDwaRazy(pola)) {
        for (qsizetype k = 0; k < kolumny.size(); ++k)
            kolejnosc.push_back(int(k));
        return kolejnosc;
    }
    std::vector<bool> uzyta(size_t(kolumny.size()), false);
    for (const QString& pole : pola) {
        int kolumna = -1;
        for (qsizetype k = 0; k < kolumny.size() && kolumna < 0; ++k)
            if (kolumny[k].compare(pole, Qt::CaseInsensitive) == 0)
                kolumna = int(k);
        if (kolumna >= 0)
            uzyta[size_t(kolumna)] = true;
        kolejnosc.push_back(kolumna);
    }
    for (qsizetype k = 0; k < kolumny.size(); ++k)
        if (!uzyta[size_t(k)])
            kolejnosc.push_back(int(k));
    return kolejnosc;
}

// The swaps that put a row of the statement's columns, with the empty cells after them, in the order given:
// each cycle of the reordering is walked once here, so that a row only swaps.
std::vector<std::pair<int, int>> Zamiany(const std::vector<int>& kolejnosc, int kolumn)
{
    std::vector<int> zrodla = kolejnosc;
    int pusta = kolumn;
    for (int& z : zrodla)
        if (z < 0)
            z = pusta++;
    std::vector<std::pair<int, int>> zamiany;
    std::vector<bool> gotowe(zrodla.size(), false);
    for (size_t poczatek = 0; poczatek < zrodla.size(); ++poczatek) {
        if (gotowe[poczatek])
            continue;
        gotowe[poczatek] = true;
        for (size_t i = poczatek; size_t(zrodla[i]) != poczatek; i = size_t(zrodla[i])) {
            zamiany.emplace_back(int(i), zrodla[i]);
            gotowe[size_t(zrodla[i])] = true;
        }
    }
    return zamiany;
}

} // namespace

const QString& TOdczytTowarowPartiami::MiejscaPartii()
{
    static const QString miejsca = u"(:"_s + NazwyMiejsc().join(u", :"_s) + u')';
    return miejsca;
}

bool TOdczytTowarowPartiami::WczytajPartie(int towId)
{
    if (FDalej >= FKolejnosc.size() || FKolejnosc[FDalej] != towId)
        return false;
    // Every place is bound: the last, shorter batch repeats its last id, so one prepared statement serves
    // every batch.
    const QStringList& nazwy = NazwyMiejsc();
    TMSqlParametryWgKolejnosci parametry;
    parametry.Rezerwuj(WielkoscPartii);
    const size_t koniec = std::min(FKolejnosc.size(), FDalej + WielkoscPartii);
    for (int i = 0; i < WielkoscPartii; ++i)
        parametry.Dodaj(nazwy[i], FKolejnosc[std::min(FDalej + size_t(i), koniec - 1)]);
    FDalej = koniec;
    FWiersze.clear();
    const auto kursor = FPolaczenie.Otworz(FTekstPartii, parametry);
    const int kolumn = kursor->GetLiczbaKolumn();
    QStringList kolumny;
    for (int k = 0; k < kolumn; ++k)
        kolumny << kursor->GetNazwaKolumny(k);
    if (FNazwy.isEmpty()) {
        FKolumny = KolejnoscKolumn(kolumny, FPolaRekordu);
        // Only a field the statement lacks has no column, and the fields come first.
        for (size_t j = 0; j < FKolumny.size(); ++j) {
            const int k = FKolumny[j];
            FNazwy << (k >= 0 ? kolumny[k] : FPolaRekordu[qsizetype(j)]);
            FTypy.push_back(k >= 0 ? kursor->GetTypKolumny(k) : ftUnknown);
        }
        FKolumnPartii = kolumn;
        FZamiany = Zamiany(FKolumny, kolumn);
    }
    int kolumnaId = -1;
    for (int k = 0; k < kolumn && kolumnaId < 0; ++k)
        if (kolumny[k].compare(u"TowId"_s, Qt::CaseInsensitive) == 0)
            kolumnaId = k;
    if (kolumnaId < 0 || kolumn != FKolumnPartii)
        return false;
    // Each row is read into an array with room for the empty cells and then put in order in place.
    const qsizetype wydanych = qsizetype(FKolumny.size());
    QVariantList wiersz;
    wiersz.reserve(wydanych);
    while (kursor->Nastepny(wiersz)) {
        const int id = TMField::NaInt(wiersz[kolumnaId]);
        wiersz.resize(wydanych);
        for (const auto& [a, b] : FZamiany)
            wiersz[a].swap(wiersz[b]);
        FWiersze[id] = std::exchange(wiersz, QVariantList());
        wiersz.reserve(wydanych);
    }
    return true;
}

std::unique_ptr<TMSqlKursor> TOdczytTowarowPartiami::Otworz(const QString& sql, const QVariantMap& parametry)
{
    const auto id = parametry.constFind(u"TowId"_s);
    if (sql == FTekstRekordu && id != parametry.constEnd()) {
        const int towId = id->toInt();
        auto wiersz = FWiersze.find(towId);
        if (wiersz == FWiersze.end() && WczytajPartie(towId))
            wiersz = FWiersze.find(towId);
        if (wiersz != FWiersze.end()) {
            auto kursor = std::make_unique<TQORKursorWierszy>();
            kursor->Nazwy = FNazwy;
            kursor->Typy = FTypy;
            kursor->Wiersze.push_back(std::move(wiersz->second));
            FWiersze.erase(wiersz);
            return kursor;
        }
    }
    return FPolaczenie.Otworz(sql, parametry);
}
