#include "platform/qordb/QORBuforTowarow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>

struct TQORBuforTowarow::TDane {
    QRecursiveMutex Blokada;
    std::vector<TTowar> Towary;
    QHash<int, int> Pozycje; // TowId -> index in Towary
    int Sortowanie = ssId;
    bool Wczytany = false;
    TDateTime CzasWczytania;
    int Biezacy = -1;
};

namespace QORBuforTowarow_detail
{

TQORBuforTowarow::TTowar Towar(const TKMQuery& q)
{
    TQORBuforTowarow::TTowar t;
    t.TowId = q.FieldByName(QStringLiteral("TowId")).GetAsInteger();
    t.Kod = q.FieldByName(QStringLiteral("Kod")).GetAsString();
    t.Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString();
    t.CKU = q.FieldByName(QStringLiteral("CKU")).GetAsString();
    const TMField& kat = q.FieldByName(QStringLiteral("KatId"));
    t.KatId = kat.GetIsNull() ? -1 : kat.GetAsInteger();
    return t;
}

void Sortuj(std::vector<TQORBuforTowarow::TTowar>& towary, int sortowanie)
{
    auto klucz = [sortowanie](const TQORBuforTowarow::TTowar& t) {
        return sortowanie == TQORBuforTowarow::ssKod     ? t.Kod
               : sortowanie == TQORBuforTowarow::ssNazwa ? t.Nazwa
                                                         : QString();
    };
    std::stable_sort(towary.begin(), towary.end(), [&](const auto& a, const auto& b) {
        const int r = QString::compare(klucz(a), klucz(b), Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a.TowId < b.TowId;
    });
}

void Indeksuj(const std::vector<TQORBuforTowarow::TTowar>& towary, QHash<int, int>& pozycje)
{
    pozycje.clear();
    pozycje.reserve(int(towary.size()));
    for (int i = 0; i < int(towary.size()); ++i)
        pozycje.insert(towary[i].TowId, i);
}

const QString Kolumny = QStringLiteral("select TowId, Kod, Nazwa, CKU, KatId, Aktywny from Towar");

} // namespace QORBuforTowarow_detail

TQORBuforTowarow::TQORBuforTowarow(QObject* /*owner*/, TQORBazaDanych* baza)
    : FDane(std::make_unique<TDane>()), FBaza(baza)
{
}

TQORBuforTowarow::~TQORBuforTowarow() = default;

bool TQORBuforTowarow::WczytajWszystko(int sortowanie, const TPostepBufora& postep)
{
    const TDateTime czas = FBaza->PobierzCzasSerwera();
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QORBuforTowarow_detail::Kolumny + QStringLiteral(" where Aktywny <> 0"));
    q.Open();
    // Built aside and swapped in at the end, so a stopped load leaves the buffer as it was.
    std::vector<TTowar> towary;
    towary.reserve(q.GetCount());
    const int ile = q.GetCount();
    for (; !q.GetEof(); q.Next()) {
        towary.push_back(QORBuforTowarow_detail::Towar(q));
        if (postep && (towary.size() % 1000 == 0 || int(towary.size()) == ile))
            postep(ile > 0 ? int(towary.size() * 100 / ile) : 100,
                   QStringLiteral("%1 / %2").arg(towary.size()).arg(ile));
    }
    QORBuforTowarow_detail::Sortuj(towary, sortowanie);
    QMutexLocker blokada(&FDane->Blokada);
    FDane->Towary = std::move(towary);
    QORBuforTowarow_detail::Indeksuj(FDane->Towary, FDane->Pozycje);
    FDane->Sortowanie = sortowanie;
    FDane->CzasWczytania = czas;
    FDane->Wczytany = true;
    FDane->Biezacy = -1;
    return true;
}

bool TQORBuforTowarow::WczytajZmiany(const TPostepBufora& postep)
{
    TDateTime odCzasu;
    int sortowanie = ssId;
    {
        QMutexLocker blokada(&FDane->Blokada);
        if (!FDane->Wczytany) {
            blokada.unlock();
            return WczytajWszystko(ssId, postep);
        }
        odCzasu = FDane->CzasWczytania;
        sortowanie = FDane->Sortowanie;
    }
    const TDateTime czas = FBaza->PobierzCzasSerwera();
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetForwardOnly(true);
    // Changes stamped within the second of the last load are read again rather than missed.
    q.SetSQL(QORBuforTowarow_detail::Kolumny + QStringLiteral(" where Zmiana >= :Od"));
    q.ParamByName(QStringLiteral("Od")).SetAsDateTime(odCzasu - 1.0 / 86400.0);
    q.Open();
    std::vector<TTowar> zmienione;
    std::vector<int> usuniete;
    for (; !q.GetEof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0)
            zmienione.push_back(QORBuforTowarow_detail::Towar(q));
        else
            usuniete.push_back(q.FieldByName(QStringLiteral("TowId")).GetAsInteger());
    }
    if (postep)
        postep(100, QStringLiteral("%1").arg(zmienione.size() + usuniete.size()));
    QMutexLocker blokada(&FDane->Blokada);
    auto& towary = FDane->Towary;
    if (!usuniete.empty()) {
        const QSet<int> doUsuniecia(usuniete.begin(), usuniete.end());
        std::erase_if(towary, [&](const TTowar& t) { return doUsuniecia.contains(t.TowId); });
        QORBuforTowarow_detail::Indeksuj(towary, FDane->Pozycje);
    }
    for (auto& t : zmienione) {
        const auto it = FDane->Pozycje.constFind(t.TowId);
        if (it != FDane->Pozycje.constEnd())
            towary[it.value()] = std::move(t);
        else
            towary.push_back(std::move(t));
    }
    QORBuforTowarow_detail::Sortuj(towary, sortowanie);
    QORBuforTowarow_detail::Indeksuj(towary, FDane->Pozycje);
    FDane->CzasWczytania = czas;
    FDane->Biezacy = -1;
    return true;
}

void TQORBuforTowarow::WczytajTowar(int towId, TDateTime /*czas*/)
{
    {
        // A buffer never loaded reads every goods item on its first load: an import saving goods one by one
        // asks nothing of the database here.
        QMutexLocker blokada(&FDane->Blokada);
        if (!FDane->Wczytany)
            return;
    }
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QORBuforTowarow_detail::Kolumny + QStringLiteral(" where TowId = :TowId"));
    q.ParamByName(QStringLiteral("TowId")).SetAsInteger(towId);
    q.Open();
    const bool aktywny = !q.GetEof() && q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0;
    QMutexLocker blokada(&FDane->Blokada);
    auto& towary = FDane->Towary;
    const auto it = FDane->Pozycje.constFind(towId);
    if (aktywny && it != FDane->Pozycje.constEnd())
        towary[it.value()] = QORBuforTowarow_detail::Towar(q);
    else if (aktywny)
        towary.push_back(QORBuforTowarow_detail::Towar(q));
    else if (it != FDane->Pozycje.constEnd())
        towary.erase(towary.begin() + it.value());
    else
        return;
    QORBuforTowarow_detail::Sortuj(towary, FDane->Sortowanie);
    QORBuforTowarow_detail::Indeksuj(towary, FDane->Pozycje);
    FDane->Biezacy = -1;
}

int TQORBuforTowarow::IleJestTowarow() const
{
    QMutexLocker blokada(&FDane->Blokada);
    return int(FDane->Towary.size());
}

bool TQORBuforTowarow::ZablokujNaTowarze(int towId)
{
    // Held whether or not the goods item is there: every caller releases the hold on every path.
    FDane->Blokada.lock();
    const auto it = FDane->Pozycje.constFind(towId);
    FDane->Biezacy = it == FDane->Pozycje.constEnd() ? -1 : it.value();
    return FDane->Biezacy >= 0;
}

void TQORBuforTowarow::Odblokuj()
{
    FDane->Biezacy = -1;
    FDane->Blokada.unlock();
}

const TQORBuforTowarow::TTowar& TQORBuforTowarow::PodajTowar() const
{
    if (FDane->Biezacy < 0)
        throw EMException(QStringLiteral("Bufor towarów nie jest ustawiony na towarze"));
    return FDane->Towary[FDane->Biezacy];
}

void TQORBuforTowarow::WypelnijIlosciKodow(const int* idy, int* towary, int* dodatkowe, int* opakowania,
                                           int* uslugi, int* wazone, int ile, int* wysylane)
{
    for (int* tablica : {towary, dodatkowe, opakowania, uslugi, wazone, wysylane})
        std::fill(tablica, tablica + ile, 0);
    if (ile <= 0)
        return;
    // One grouped reading for every assortment: the tree asks for all of them at once.
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral(
        "select T.AsId,\r\n"
        " sum(case when T.TypTowaru in (1, 2) then 0 else 1 end) as Towary,\r\n"
        " sum(case when T.TypTowaru = 1 then 1 else 0 end) as Opakowania,\r\n"
        " sum(case when T.TypTowaru = 2 then 1 else 0 end) as Uslugi,\r\n"
        " sum(case when T.Kod like '%?%' then 1 else 0 end) as Wazone,\r\n"
        " (select count(*) from KodDod KD, Towar T2\r\n"
        "  where KD.TowId = T2.TowId and T2.AsId = T.AsId and T2.Aktywny <> 0) as Dodatkowe\r\n"
        "from Towar T\r\n"
        "where T.Aktywny <> 0 and T.AsId is not null\r\n"
        "group by T.AsId"));
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int asId = q.FieldByName(QStringLiteral("AsId")).GetAsInteger();
        const int* miejsce = std::lower_bound(idy, idy + ile, asId);
        if (miejsce == idy + ile || *miejsce != asId)
            continue;
        const auto i = miejsce - idy;
        towary[i] = q.FieldByName(QStringLiteral("Towary")).GetAsInteger();
        dodatkowe[i] = q.FieldByName(QStringLiteral("Dodatkowe")).GetAsInteger();
        opakowania[i] = q.FieldByName(QStringLiteral("Opakowania")).GetAsInteger();
        uslugi[i] = q.FieldByName(QStringLiteral("Uslugi")).GetAsInteger();
        wazone[i] = q.FieldByName(QStringLiteral("Wazone")).GetAsInteger();
    }
}

void TQORBuforTowarow::SpiszSlownikTowId2KatId(TSlownikTowKat& slownik) const
{
    QMutexLocker blokada(&FDane->Blokada);
    slownik.clear();
    slownik.reserve(FDane->Towary.size());
    for (const TTowar& t : FDane->Towary)
        slownik.emplace_back(t.TowId, t.KatId);
}
