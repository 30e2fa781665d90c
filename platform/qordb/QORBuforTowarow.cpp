#include "platform/qordb/QORBuforTowarow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORKursorWierszy.h"
#include "platform/qordb/QORListaTowarowBufora.h"
#include "platform/qordb/QORPorownanieTekstow.h"
#include "platform/qordb/QORWarunkiListyTowarow.h"
#include "platform/qordb/QORZnacznikZmianyTowaru.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <optional>

struct TQORBuforTowarow::TDane {
    QRecursiveMutex Blokada;
    std::vector<TTowar> Towary;
    QHash<int, int> Pozycje; // TowId -> index in Towary
    int Sortowanie = ssId;
    bool Wczytany = false;
    int Wstrzymania = 0;
    TDateTime CzasWczytania;
    int Biezacy = -1;
    // The goods columns the article rows read; learnt once from the table.
    QStringList KolumnyArtykulow;
};

namespace QORBuforTowarow_detail
{

// The fields of the buffer's columns, found once for a read of many rows rather than by name for each row.
struct TPolaTowaru {
    explicit TPolaTowaru(const TKMQuery& q)
        : TowId(q.FieldByName(QStringLiteral("TowId"))), Kod(q.FieldByName(QStringLiteral("Kod"))),
          Nazwa(q.FieldByName(QStringLiteral("Nazwa"))), CKU(q.FieldByName(QStringLiteral("CKU"))),
          KatId(q.FieldByName(QStringLiteral("KatId"))), Producent(q.FieldByName(QStringLiteral("Producent"))),
          Stawka(q.FieldByName(QStringLiteral("Stawka")))
    {
        static const char* const nazwy[] = {"CenaEw", "CenaDet", "CenaHurt", "CenaNoc", "CenaDod"};
        for (size_t i = 0; i < Ceny.size(); ++i)
            Ceny[i] = &q.FieldByName(QString::fromLatin1(nazwy[i]));
    }

    // The goods item of the query's current row.
    TQORBuforTowarow::TTowar Towar() const
    {
        TQORBuforTowarow::TTowar t;
        // A number another program stored past an int is told with its row: the goods of every run are read
        // here first.
        const QString tabela = QStringLiteral("Towar");
        t.TowId = TowId.GetAsIntegerWiersza(tabela, TowId);
        t.Kod = Kod.GetAsString();
        t.Nazwa = Nazwa.GetAsString();
        t.CKU = CKU.GetAsString();
        t.KatId = KatId.GetIsNull() ? -1 : KatId.GetAsIntegerWiersza(tabela, TowId);
        t.Producent = Producent.GetIsNull() ? -1 : Producent.GetAsIntegerWiersza(tabela, TowId);
        for (size_t i = 0; i < t.Ceny.size(); ++i)
            t.Ceny[i] = Ceny[i]->GetAsExtended();
        t.Stawka = Stawka.GetAsIntegerWiersza(tabela, TowId);
        return t;
    }

    const TMField& TowId;
    const TMField& Kod;
    const TMField& Nazwa;
    const TMField& CKU;
    const TMField& KatId;
    const TMField& Producent;
    const TMField& Stawka;
    std::array<const TMField*, 5> Ceny{};
};

// The buffer's order: the sort key without letter case, then the id.
struct TPorzadek {
    int Sortowanie;

    const QString& Klucz(const TQORBuforTowarow::TTowar& t) const
    {
        static const QString Brak;
        return Sortowanie == TQORBuforTowarow::ssKod     ? t.Kod
               : Sortowanie == TQORBuforTowarow::ssNazwa ? t.Nazwa
                                                         : Brak;
    }
    bool operator()(const TQORBuforTowarow::TTowar& a, const TQORBuforTowarow::TTowar& b) const
    {
        const int r = QString::compare(Klucz(a), Klucz(b), Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a.TowId < b.TowId;
    }
};

void Sortuj(std::vector<TQORBuforTowarow::TTowar>& towary, int sortowanie)
{
    std::stable_sort(towary.begin(), towary.end(), TPorzadek{sortowanie});
}

// Positions from `od` to before `do_` (the end for -1) written again after a shift.
void Indeksuj(const std::vector<TQORBuforTowarow::TTowar>& towary, QHash<int, int>& pozycje, int od = 0,
              int do_ = -1)
{
    if (od == 0 && do_ < 0) {
        pozycje.clear();
        pozycje.reserve(int(towary.size()));
    }
    const int koniec = do_ < 0 ? int(towary.size()) : do_;
    for (int i = od; i < koniec; ++i)
        pozycje.insert(towary[i].TowId, i);
}

// Places one goods item in a sorted buffer without sorting it again: a record read one item at a time (an
// export of every goods item) would otherwise sort the whole buffer per item. An empty `towar` removes it.
void UstawWPorzadku(std::vector<TQORBuforTowarow::TTowar>& towary, QHash<int, int>& pozycje, int sortowanie,
                    int towId, std::optional<TQORBuforTowarow::TTowar> towar)
{
    const TPorzadek porzadek{sortowanie};
    // A goods item just added has the highest id: in a buffer in the order of ids it goes last, and it cannot
    // be there already. An import adds its goods one by one to a buffer of the whole shop.
    if (towar && sortowanie == TQORBuforTowarow::ssId && (towary.empty() || towary.back().TowId < towId)) {
        towary.push_back(std::move(*towar));
        pozycje.insert(towId, int(towary.size()) - 1);
        return;
    }
    const auto it = pozycje.constFind(towId);
    int stara = it == pozycje.constEnd() ? -1 : it.value();
    if (stara >= 0 && towar) {
        auto& miejsce = towary[stara];
        const bool naMiejscu = (stara == 0 || porzadek(towary[stara - 1], *towar)) &&
                               (stara + 1 == int(towary.size()) || porzadek(*towar, towary[stara + 1]));
        if (naMiejscu) {
            miejsce = std::move(*towar);
            return;
        }
    }
    if (stara >= 0) {
        towary.erase(towary.begin() + stara);
        pozycje.remove(towId);
    }
    int nowa = -1;
    if (towar) {
        nowa = int(std::upper_bound(towary.begin(), towary.end(), *towar, porzadek) - towary.begin());
        towary.insert(towary.begin() + nowa, std::move(*towar));
    }
    // Only the positions between the old and the new place moved.
    const int od = stara < 0 ? nowa : nowa < 0 ? stara : std::min(stara, nowa);
    const int do_ = stara < 0 || nowa < 0 ? int(towary.size()) : std::max(stara, nowa) + 1;
    Indeksuj(towary, pozycje, od, do_);
}

const QString Kolumny = QStringLiteral(
    "select TowId, Kod, Nazwa, CKU, KatId, Producent, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Stawka, Aktywny "
    "from Towar");

using TKursorWierszy = TQORKursorWierszy;

struct TKolumnaTowaru {
    const char16_t* Nazwa;
    TMFieldType Typ;
};
// The goods values of an article row. The goods table of an older schema may lack some; those read null.
constexpr TKolumnaTowaru KolumnyTowaruArtykulu[] = {
    {u"Stawka", ftInteger},   {u"CenaEw", ftCurrency},  {u"CenaDet", ftCurrency}, {u"CenaHurt", ftCurrency},
    {u"CenaNoc", ftCurrency}, {u"CenaDod", ftCurrency}, {u"Marza", ftCurrency},   {u"OpcjaMarzy", ftInteger},
    {u"Indeks1", ftString},   {u"Indeks2", ftString},   {u"Opis1", ftString},     {u"Opis2", ftString},
    {u"Opis3", ftString},     {u"Opis4", ftString},
};

// The sort codes of the article rows and the columns they sort by; the gross codes sort by the net price
// with its VAT rate.
struct TSortowanieArtykulow {
    int Kod;
    const char16_t* Kolumna;
    bool Brutto = false;
};
constexpr TSortowanieArtykulow SortowaniaArtykulow[] = {
    {0, u"ArtId"},           {1, u"Asortyment"},     {2, u"JM"},
    {3, u"Kategoria"},       {4, u"ArtNazwa"},       {9, u"Indeks1"},
    {10, u"Indeks2"},        {14, u"Opis1"},         {15, u"Opis2"},
    {16, u"Opis3"},          {17, u"Opis4"},         {18, u"NazwaProducenta"},
    {19, u"Marza"},          {20, u"MarzaEf"},       {29, u"CenaEw"},
    {30, u"CenaDet"},        {31, u"CenaDet", true}, {32, u"CenaHurt"},
    {33, u"CenaHurt", true}, {34, u"CenaNoc"},       {35, u"CenaNoc", true},
    {36, u"CenaDod"},        {37, u"CenaDod", true}, {41, u"Stawka"},
};

int Indeks(const QStringList& nazwy, const char16_t* nazwa)
{
    return int(nazwy.indexOf(QString::fromUtf16(nazwa)));
}

double Liczba(const QVariant& v)
{
    return TMField::NaZmiennoprzecinkowa(v);
}

// The key a row sorts by: null, a number or a text.
QVariant KluczSortowania(const TKursorWierszy& k, const QVariantList& w, const TSortowanieArtykulow& s)
{
    const QString kolumna = QString::fromUtf16(s.Kolumna);
    if (kolumna == u"MarzaEf") {
        // Both forms of the effective margin grow with the ratio of the sale and the purchase price.
        const QVariant ew = w.value(Indeks(k.Nazwy, u"CenaEw"));
        const QVariant det = w.value(Indeks(k.Nazwy, u"CenaDet"));
        if (TMField::CzyNull(ew) || TMField::CzyNull(det) || Liczba(ew) < 0.01 || Liczba(det) < 0.01)
            return {};
        return Liczba(det) / Liczba(ew);
    }
    const QVariant v = w.value(Indeks(k.Nazwy, s.Kolumna));
    if (!s.Brutto || TMField::CzyNull(v))
        return v;
    const int stawka = TMField::NaInt(w.value(Indeks(k.Nazwy, u"Stawka")));
    return Liczba(v) * (1.0 + std::max(0, stawka) / 10000.0);
}

void SortujArtykuly(TKursorWierszy& k, int kod, bool rosnaco)
{
    const auto* s = std::find_if(std::begin(SortowaniaArtykulow), std::end(SortowaniaArtykulow),
                                 [kod](const TSortowanieArtykulow& x) { return x.Kod == kod; });
    if (s == std::end(SortowaniaArtykulow))
        s = std::begin(SortowaniaArtykulow);
    const int id = Indeks(k.Nazwy, u"ArtId");
    // Each row's key is read once, in the form it is compared in: texts when the column holds a text, else
    // numbers; an empty key comes first.
    struct TWiersz {
        QVariant Klucz;
        bool Pusty;
        bool Tekst;
        QString T;
        double X;
        qint64 Id;
        QVariantList W;
    };
    std::vector<TWiersz> wiersze;
    wiersze.reserve(k.Wiersze.size());
    bool tekstowy = false;
    for (QVariantList& w : k.Wiersze) {
        QVariant klucz = KluczSortowania(k, w, *s);
        const bool pusty = TMField::CzyNull(klucz);
        const bool tekst = !pusty && klucz.typeId() == QMetaType::QString;
        tekstowy = tekstowy || tekst;
        const double x = pusty || tekst ? 0.0 : Liczba(klucz);
        const qint64 artId = TMField::NaCalkowita(w.value(id));
        wiersze.push_back({std::move(klucz), pusty, tekst, QString(), x, artId, std::move(w)});
    }
    // Beside a text a number compares as its text.
    for (TWiersz& w : wiersze)
        if (tekstowy && !w.Pusty)
            w.T = TMField::NaTekst(w.Klucz);
    std::stable_sort(wiersze.begin(), wiersze.end(), [&](const TWiersz& a, const TWiersz& b) {
        int r = 0;
        if (a.Pusty || b.Pusty)
            r = int(b.Pusty) - int(a.Pusty);
        else if (a.Tekst || b.Tekst)
            r = TQORPorownanieTekstow::Porownaj(a.T, b.T);
        else
            r = a.X < b.X ? -1 : a.X > b.X ? 1 : 0;
        if (r != 0)
            return rosnaco ? r < 0 : r > 0;
        return a.Id < b.Id;
    });
    k.Wiersze.clear();
    for (auto& w : wiersze)
        k.Wiersze.push_back(std::move(w.W));
}

// The fields the article rows offer their context filters: kind 0 texts, 1 numbers.
struct TPoleFiltru {
    const char16_t* Nazwa;
    const char16_t* Opis;
    int Typ;
    bool Wybrane;
};
constexpr TPoleFiltru PolaArtykulow[] = {
    {u"ArtNazwa", u"Nazwa artykułu", 0, true}, {u"Indeks1", u"Indeks 1", 0, false},
    {u"Indeks2", u"Indeks 2", 0, false},       {u"Opis1", u"Opis 1", 0, false},
    {u"Opis2", u"Opis 2", 0, false},           {u"Opis3", u"Opis 3", 0, false},
    {u"Opis4", u"Opis 4", 0, false},           {u"NazwaProducenta", u"Producent", 0, false},
    {u"Asortyment", u"Asortyment", 0, false},  {u"Kategoria", u"Kategoria", 0, false},
    {u"ArtId", u"Id artykułu", 1, false},
};

// Keeps the article rows that every context filter holding a condition keeps: a row one of whose chosen
// columns meets it. As in a list's statement, a chosen name the article rows do not offer for the filter's
// kind is passed over, and a filter left with no column restricts nothing.
void FiltrujArtykuly(TKursorWierszy& k, const TQORFiltrKontekstowy::TLista& filtry)
{
    std::vector<int> indeksy;
    for (const TPoleFiltru& p : PolaArtykulow) {
        const auto it = std::find_if(k.Nazwy.begin(), k.Nazwy.end(), [&](const QString& n) {
            return n.compare(QStringView(p.Nazwa), Qt::CaseInsensitive) == 0;
        });
        indeksy.push_back(it != k.Nazwy.end() ? int(it - k.Nazwy.begin()) : -1);
    }
    std::erase_if(k.Wiersze, [&](const QVariantList& w) {
        return !TQORFiltrKontekstowy::CzySpelniajaWszystkie(
            filtry, [&](int rodzaj, const QString& nazwa) -> std::optional<QVariant> {
                for (size_t i = 0; i < std::size(PolaArtykulow); ++i)
                    if (PolaArtykulow[i].Typ == rodzaj && indeksy[i] >= 0 &&
                        nazwa.compare(QStringView(PolaArtykulow[i].Nazwa), Qt::CaseInsensitive) == 0)
                        return w.value(indeksy[i]);
                return std::nullopt;
            });
    });
}

} // namespace QORBuforTowarow_detail

TQORBuforTowarow::TQORBuforTowarow(QObject* /*owner*/, TQORBazaDanych* baza)
    : FDane(std::make_unique<TDane>()), FBaza(baza), FLista(std::make_unique<TQORListaTowarowBufora>(baza))
{
}

int TQORBuforTowarow::WartosciKtoregoParametru(int kolumna) const
{
    return FLista->WartosciKtoregoParametru(kolumna);
}

void TQORBuforTowarow::ZmienWartosciKtoregoParametru(int kolumna, int parId)
{
    FLista->ZmienWartosciKtoregoParametru(kolumna, parId);
}

void TQORBuforTowarow::UstawMagazynyStanow(const TMacSetOfIntegers* magazyny)
{
    FLista->UstawMagazynyStanow(magazyny);
}

bool TQORBuforTowarow::PodajMagazynyStanow(TMacSetOfIntegers& magazyny) const
{
    return FLista->PodajMagazynyStanow(magazyny);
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
    // Found only when there is a row, as a read of no rows may list no columns.
    std::optional<QORBuforTowarow_detail::TPolaTowaru> pola;
    for (; !q.GetEof(); q.Next()) {
        if (!pola)
            pola.emplace(q);
        towary.push_back(pola->Towar());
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
    q.SetSQL(QORBuforTowarow_detail::Kolumny + QStringLiteral(" where ") +
             TQORZnacznikZmianyTowaru::Warunek(QStringLiteral("TowId"), QStringLiteral(">= :Od")));
    q.ParamByName(QStringLiteral("Od")).SetAsDateTime(odCzasu - 1.0 / 86400.0);
    q.Open();
    std::vector<TTowar> zmienione;
    std::vector<int> usuniete;
    std::optional<QORBuforTowarow_detail::TPolaTowaru> pola;
    const TMField* aktywny = nullptr;
    for (; !q.GetEof(); q.Next()) {
        if (!pola) {
            pola.emplace(q);
            aktywny = &q.FieldByName(QStringLiteral("Aktywny"));
        }
        if (aktywny->GetAsInteger() != 0)
            zmienione.push_back(pola->Towar());
        else
            usuniete.push_back(pola->TowId.GetAsInteger());
    }
    if (postep)
        postep(100, QStringLiteral("%1").arg(zmienione.size() + usuniete.size()));
    QMutexLocker blokada(&FDane->Blokada);
    auto& towary = FDane->Towary;
    if (zmienione.empty() && usuniete.empty()) {
        // Nothing changed since the last load: the buffer is in its order already and its index holds.
        FDane->CzasWczytania = czas;
        FDane->Biezacy = -1;
        return true;
    }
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

bool TQORBuforTowarow::CzyCzytacTowar(int towId, TDateTime czas) const
{
    // A buffer never loaded reads every goods item on its first load: an import saving goods one by one
    // asks nothing of the database here.
    QMutexLocker blokada(&FDane->Blokada);
    if (!FDane->Wczytany || FDane->Wstrzymania > 0)
        return false;
    // A goods record that was read passes its change time: a goods item held and last changed before the
    // buffer's last load (with the margin WczytajZmiany keeps) is held as stored, and an import reading
    // every goods item it updates is spared a read each. A null time (after a save) always reads.
    return czas.IsNull() || !(czas < FDane->CzasWczytania - 1.0 / 86400.0) || !FDane->Pozycje.contains(towId);
}

void TQORBuforTowarow::WczytajTowar(int towId, TDateTime czas)
{
    if (!CzyCzytacTowar(towId, czas))
        return;
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QORBuforTowarow_detail::Kolumny + QStringLiteral(" where TowId = :TowId"));
    q.ParamByName(QStringLiteral("TowId")).SetAsInteger(towId);
    q.Open();
    const bool aktywny = !q.GetEof() && q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0;
    std::optional<TTowar> towar;
    if (aktywny)
        towar = QORBuforTowarow_detail::TPolaTowaru(q).Towar();
    UstawTowar(towId, std::move(towar));
}

void TQORBuforTowarow::UstawTowar(int towId, std::optional<TTowar> towar)
{
    QMutexLocker blokada(&FDane->Blokada);
    if (!FDane->Wczytany || FDane->Wstrzymania > 0 || (!towar && !FDane->Pozycje.contains(towId)))
        return;
    QORBuforTowarow_detail::UstawWPorzadku(FDane->Towary, FDane->Pozycje, FDane->Sortowanie, towId,
                                           std::move(towar));
    FDane->Biezacy = -1;
}

void TQORBuforTowarow::WstrzymajUzgadnianie()
{
    QMutexLocker blokada(&FDane->Blokada);
    ++FDane->Wstrzymania;
}

void TQORBuforTowarow::WznowUzgadnianie(bool nadrob)
{
    {
        QMutexLocker blokada(&FDane->Blokada);
        if (FDane->Wstrzymania > 0 && --FDane->Wstrzymania > 0)
            return;
        if (!nadrob || !FDane->Wczytany)
            return;
    }
    try {
        WczytajZmiany();
    } catch (...) {
        QMutexLocker blokada(&FDane->Blokada);
        FDane->Towary.clear();
        FDane->Pozycje.clear();
        FDane->Wczytany = false;
        FDane->Biezacy = -1;
        throw;
    }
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

std::unique_ptr<TMSqlKursor> TQORBuforTowarow::Otworz(const QString& sql, const QVariantMap& parametry)
{
    auto* warunki =
        static_cast<TQORWarunkiListyTowarow*>(parametry.value(QStringLiteral("Warunki")).value<void*>());
    if (sql.trimmed().compare(QStringLiteral(":Warunki"), Qt::CaseInsensitive) != 0 || warunki == nullptr)
        throw EMException(
            QStringLiteral("Bufor towarów odpowiada tylko na zapytanie :Warunki z adresem warunków"));
    return OtworzListe(*warunki);
}

std::unique_ptr<TMSqlKursor> TQORBuforTowarow::OtworzListe(TQORWarunkiListyTowarow& warunki)
{
    namespace d = QORBuforTowarow_detail;
    warunki.PozycjaOdnalezionego = -1;
    if (!warunki.WierszNaArtykul)
        return FLista->Otworz(warunki);
    QStringList kolumnyTowaru;
    {
        QMutexLocker blokada(&FDane->Blokada);
        kolumnyTowaru = FDane->KolumnyArtykulow;
    }
    if (kolumnyTowaru.isEmpty()) {
        TKMQuery q;
        FBaza->PowiazQuery(q);
        q.SetSQL(QStringLiteral("select * from Towar limit 0"));
        q.Open();
        for (const d::TKolumnaTowaru& k : d::KolumnyTowaruArtykulu) {
            const QString nazwa = QString::fromUtf16(k.Nazwa);
            kolumnyTowaru << (q.FindField(nazwa) != nullptr ? QStringLiteral("T.") + nazwa
                                                            : QStringLiteral("null as ") + nazwa);
        }
        kolumnyTowaru << (q.FindField(QStringLiteral("Producent")) != nullptr ? QStringLiteral("T.Producent")
                                                                              : QString());
        QMutexLocker blokada(&FDane->Blokada);
        FDane->KolumnyArtykulow = kolumnyTowaru;
    }
    const QString idProducenta = kolumnyTowaru.takeLast();
    const QString producent =
        idProducenta.isEmpty()
            ? QStringLiteral("null")
            : QStringLiteral("(select P.Nazwa from Kontrahent P where P.KontrId = %1)").arg(idProducenta);
    const QString sql =
        QStringLiteral(
            "select A.ArtId, A.ArtNazwa, %1, 0 as MarzaEf,\r\n"
            "  J.Nazwa as JM, J.Precyzja, S.Nazwa as Asortyment, K.Nazwa as Kategoria, %2 as "
            "NazwaProducenta\r\n"
            "from Artykul A\r\n"
            "left join Towar T on T.TowId = coalesce(\r\n"
            "  (select T1.TowId from Towar T1 where T1.TowId = A.GlownyTowId and T1.ArtId = A.ArtId and "
            "T1.Aktywny <> 0),\r\n"
            "  (select min(T2.TowId) from Towar T2 where T2.ArtId = A.ArtId and T2.Aktywny <> 0))\r\n"
            "left join JM J on J.JMId = T.JMId\r\n"
            "left join Asort S on S.AsId = T.AsId\r\n"
            "left join Kategoria K on K.KatId = T.KatId")
            .arg(kolumnyTowaru.join(QStringLiteral(", ")), producent) +
        (warunki.FiltrArtykulu >= 0 ? QStringLiteral("\r\nwhere A.ArtId = :Artykul") : QString());
    QVariantMap parametry;
    if (warunki.FiltrArtykulu >= 0)
        parametry.insert(QStringLiteral("Artykul"), qlonglong(warunki.FiltrArtykulu));
    // The engine's rows go straight into the answer: a query in between would hold a second copy of all
    // of them only to be read once.
    const auto zrodlo = FBaza->GetPolaczenie().Otworz(sql, parametry);
    auto kursor = std::make_unique<d::TKursorWierszy>();
    // Named as the list knows them, whatever letter case the engine reports.
    static const QStringList Nazwy = [] {
        QStringList n{QStringLiteral("ArtId"),     QStringLiteral("ArtNazwa"),
                      QStringLiteral("MarzaEf"),   QStringLiteral("JM"),
                      QStringLiteral("Precyzja"),  QStringLiteral("Asortyment"),
                      QStringLiteral("Kategoria"), QStringLiteral("NazwaProducenta")};
        for (const d::TKolumnaTowaru& k : d::KolumnyTowaruArtykulu)
            n << QString::fromUtf16(k.Nazwa);
        return n;
    }();
    const int kolumn = zrodlo->GetLiczbaKolumn();
    // Each cell takes its column's kind, as a query would keep it; a column the engine guessed whole from
    // its first value widens to real numbers at the first fraction.
    std::vector<TMFieldType> typyKomorek(kolumn);
    std::vector<const d::TKolumnaTowaru*> towaru(kolumn);
    for (int i = 0; i < kolumn; ++i) {
        const QString nazwaKolumny = zrodlo->GetNazwaKolumny(i).trimmed();
        const auto nazwa = std::find_if(Nazwy.begin(), Nazwy.end(), [&](const QString& n) {
            return n.compare(nazwaKolumny, Qt::CaseInsensitive) == 0;
        });
        kursor->Nazwy << (nazwa != Nazwy.end() ? *nazwa : nazwaKolumny);
        typyKomorek[i] = zrodlo->GetTypKolumny(i);
        const auto* k = std::find_if(std::begin(d::KolumnyTowaruArtykulu), std::end(d::KolumnyTowaruArtykulu),
                                     [&](const d::TKolumnaTowaru& k) {
                                         return nazwaKolumny.compare(QString::fromUtf16(k.Nazwa),
                                                                     Qt::CaseInsensitive) == 0;
                                     });
        towaru[i] = k != std::end(d::KolumnyTowaruArtykulu) ? k : nullptr;
    }
    QVariantList wiersz;
    while (zrodlo->Nastepny(wiersz)) {
        wiersz.resize(kolumn);
        for (int i = 0; i < kolumn; ++i) {
            QVariant& komorka = wiersz[i];
            const TMFieldType typ = typyKomorek[i];
            if (typ == ftUnknown || TMField::WTypie(komorka, typ))
                continue;
            if (typ == ftInteger && komorka.typeId() == QMetaType::Double)
                typyKomorek[i] = ftFloat;
            else
                komorka = TMField::DoTypuOdczytanej(komorka, typ);
        }
        kursor->Wiersze.push_back(std::move(wiersz));
        wiersz = QVariantList();
    }
    // Columns that read null throughout carry no type of their own.
    for (int i = 0; i < kolumn; ++i)
        kursor->Typy.push_back(towaru[i] != nullptr ? towaru[i]->Typ : typyKomorek[i]);
    if (warunki.FiltryKontekstowe != nullptr)
        d::FiltrujArtykuly(*kursor, *warunki.FiltryKontekstowe);
    d::SortujArtykuly(*kursor, warunki.KodSortowania, warunki.Rosnaco);
    if (warunki.IdDoOdnalezienia >= 0) {
        const int id = d::Indeks(kursor->Nazwy, u"ArtId");
        for (int i = 0; i < int(kursor->Wiersze.size()); ++i)
            if (TMField::NaCalkowita(kursor->Wiersze[i].value(id)) == warunki.IdDoOdnalezienia) {
                warunki.PozycjaOdnalezionego = i;
                break;
            }
    }
    if (warunki.Postep)
        warunki.Postep(QStringLiteral("artykuły: %1").arg(kursor->Wiersze.size()));
    return kursor;
}

bool TQORBuforTowarow::WyliczDostepnePolaFiltrowaniaKontekstowego(bool artykuly, int indeks, QString& nazwa,
                                                                  QString& opis, int& typ, bool& wybrane)
{
    using QORBuforTowarow_detail::PolaArtykulow;
    if (!artykuly)
        return TQORListaTowarowBufora::PoleFiltrowania(indeks, nazwa, opis, typ, wybrane);
    if (indeks < 0 || indeks >= int(std::size(PolaArtykulow)))
        return false;
    const QORBuforTowarow_detail::TPoleFiltru& p = PolaArtykulow[indeks];
    nazwa = QString::fromUtf16(p.Nazwa);
    opis = QString::fromUtf16(p.Opis);
    typ = p.Typ;
    wybrane = p.Wybrane;
    return true;
}
