#include "app/engine/OdczytTowarowPartiami.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORKursorWierszy.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TOdczytTowarowPartiami::TOdczytTowarowPartiami(TMSqlPolaczenie& polaczenie, QString tekstRekordu,
                                               QString tekstPartii, std::vector<int> kolejnosc)
    : FPolaczenie(polaczenie), FTekstRekordu(std::move(tekstRekordu)), FTekstPartii(std::move(tekstPartii)),
      FKolejnosc(std::move(kolejnosc))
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
    if (FNazwy.isEmpty()) {
        for (int k = 0; k < kolumn; ++k) {
            FNazwy << kursor->GetNazwaKolumny(k);
            FTypy.push_back(kursor->GetTypKolumny(k));
        }
    }
    int kolumnaId = -1;
    for (int k = 0; k < kolumn && kolumnaId < 0; ++k)
        if (kursor->GetNazwaKolumny(k).compare(u"TowId"_s, Qt::CaseInsensitive) == 0)
            kolumnaId = k;
    if (kolumnaId < 0 || kolumn != FNazwy.size())
        return false;
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz)) {
        const int id = int(TMField::NaCalkowita(wiersz[kolumnaId]));
        FWiersze[id] = std::exchange(wiersz, QVariantList());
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
