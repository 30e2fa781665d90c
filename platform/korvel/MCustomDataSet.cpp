#include "platform/korvel/MCustomDataSet.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

TMCustomDataSet::TMCustomDataSet() : FFields(*this) {}

TMCustomDataSet::~TMCustomDataSet()
{
    // Rows own their objects through the owner's hook, so the hook runs here
    // too; an owner keeps what the hook uses alive until its data set is gone.
    for (auto& w : FWiersze)
        UsunDane(w);
}

void TMCustomDataSet::Open()
{
    Close();
    try {
        WczytajDane();
    } catch (...) {
        // No half-read rows are left behind a failed open.
        Close();
        FZapasWierszy.clear();
        throw;
    }
    FZapasWierszy.clear();
    FActive = true;
    First();
}

void TMCustomDataSet::Close()
{
    // A record closes each of its many data sets before every load, most of them closed and empty already:
    // such a one only marks that a read may follow.
    if (!FActive && FWiersze.empty() && FUsunieteWiersze.empty()) {
        ++FOdczyt;
        return;
    }
    // The rows' value arrays wait for the next read, which overwrites them in place: a list loaded again and
    // again would otherwise hand its memory back to the system and fault it in anew on every load.
    FZapasWierszy.reserve(FZapasWierszy.size() + FWiersze.size());
    for (auto& w : FWiersze) {
        UsunDane(w);
        w.Poprzednie = QVariantList();
        // An array shared with another holder (a new row's empty cells, a kept answer's row) would be copied
        // before it is written over: it is no spare.
        if (w.Wartosci.isDetached())
            FZapasWierszy.push_back(std::move(w.Wartosci));
    }
    FWiersze.clear();
    FUsunieteWiersze.clear();
    ++FOdczyt;
    FPozycja = -1;
    FEof = FBof = true;
    FActive = false;
}

void TMCustomDataSet::First()
{
    FPozycja = FWiersze.empty() ? -1 : 0;
    FEof = FBof = FWiersze.empty();
}

void TMCustomDataSet::Next()
{
    if (FPozycja + 1 < GetCount()) {
        ++FPozycja;
        FBof = false;
    } else {
        FEof = true;
    }
}

void TMCustomDataSet::Last()
{
    FPozycja = GetCount() - 1;
    FEof = FBof = FWiersze.empty();
}

void TMCustomDataSet::SetPosition(int pozycja)
{
    if (pozycja < 0 || pozycja >= GetCount())
        throw EMException(
            QStringLiteral("Pozycja %1 poza zakresem danych (wierszy: %2)").arg(pozycja).arg(GetCount()));
    FPozycja = pozycja;
    FEof = FBof = false;
}

TMField& TMCustomDataSet::FieldByName(const QString& name) const
{
    TMField* pole = FFields.FindField(name);
    if (!pole)
        throw EMException(QStringLiteral("Brak pola %1").arg(name));
    return *pole;
}

TMField* TMCustomDataSet::FindField(const QString& name) const
{
    return FFields.FindField(name);
}

TMCustomDataSet::TWiersz TMCustomDataSet::NowyWiersz() const
{
    const int wszystkich = FFields.GetWszystkich();
    if (FPustyWiersz.size() != wszystkich) {
        FPustyWiersz = QVariantList();
        FPustyWiersz.resize(wszystkich);
    }
    TWiersz w;
    w.Numer = ++FNumerWiersza;
    w.Wartosci = FPustyWiersz;
    w.Poprzednie = FPustyWiersz;
    w.Wstawiony = true;
    return w;
}

void TMCustomDataSet::Append()
{
    FWiersze.push_back(NowyWiersz());
    FPozycja = GetCount() - 1;
    FEof = FBof = false;
    FActive = true;
}

const QVariantList& TMCustomDataSet::GetWartosciWiersza() const
{
    WymagajWiersza();
    return FWiersze[FPozycja].Wartosci;
}

void TMCustomDataSet::SetWartosciWiersza(const QVariantList& wartosci)
{
    WymagajWiersza();
    TWiersz& w = FWiersze[FPozycja];
    w.Wartosci = wartosci;
    if (!w.Wstawiony)
        w.Zmieniony = true;
}

void TMCustomDataSet::Insert()
{
    const int gdzie = std::max(FPozycja, 0);
    FWiersze.insert(FWiersze.begin() + gdzie, NowyWiersz());
    FPozycja = gdzie;
    FEof = FBof = false;
    FActive = true;
}

void TMCustomDataSet::Delete()
{
    WymagajWiersza();
    TWiersz& w = FWiersze[FPozycja];
    if (!w.Wstawiony)
        FUsunieteWiersze.push_back(w.Poprzednie);
    UsunDane(w);
    FWiersze.erase(FWiersze.begin() + FPozycja);
    if (FPozycja >= GetCount())
        FPozycja = GetCount() - 1;
    FEof = FBof = FWiersze.empty();
}

void TMCustomDataSet::Exchange(int a, int b)
{
    if (a < 0 || b < 0 || a >= GetCount() || b >= GetCount())
        throw EMException(QStringLiteral("Pozycja poza zakresem danych"));
    std::swap(FWiersze[a], FWiersze[b]);
}

bool TMCustomDataSet::GetUpdatesPending() const
{
    if (!FCachedUpdates)
        return false;
    return !FUsunieteWiersze.empty() || std::any_of(FWiersze.begin(), FWiersze.end(),
                                        [](const TWiersz& w) { return w.Wstawiony || w.Zmieniony; });
}

void TMCustomDataSet::ApplyUpdates()
{
    for (auto& w : FWiersze) {
        w.Poprzednie = w.Wartosci;
        w.Wstawiony = w.Zmieniony = false;
    }
    FUsunieteWiersze.clear();
}

TMCustomDataSet::TStanOdczytu TMCustomDataSet::PodajStanOdczytu() const
{
    TStanOdczytu stan;
    stan.Odczyt = FOdczyt;
    stan.Wiersze.reserve(FWiersze.size());
    for (const TWiersz& w : FWiersze)
        stan.Wiersze.push_back({w.Numer, w.Poprzednie, w.Wstawiony, w.Zmieniony});
    stan.Usuniete = FUsunieteWiersze;
    return stan;
}

void TMCustomDataSet::PrzywrocStanOdczytu(const TStanOdczytu& stan)
{
    if (stan.Odczyt != FOdczyt)
        return;
    QHash<quint64, qsizetype> gdzie;
    gdzie.reserve(qsizetype(stan.Wiersze.size()));
    for (qsizetype i = 0; i < qsizetype(stan.Wiersze.size()); ++i)
        gdzie.insert(stan.Wiersze[size_t(i)].Numer, i);
    std::vector<bool> zostal(stan.Wiersze.size(), false);
    for (TWiersz& w : FWiersze) {
        const auto it = gdzie.constFind(w.Numer);
        if (it == gdzie.cend())
            continue;
        const TStanOdczytu::TWierszOdczytu& s = stan.Wiersze[size_t(*it)];
        zostal[size_t(*it)] = true;
        w.Poprzednie = s.Poprzednie;
        // A field added since has no value as read.
        while (w.Poprzednie.size() < w.Wartosci.size())
            w.Poprzednie.append(QVariant());
        w.Wstawiony = s.Wstawiony;
        w.Zmieniony = !s.Wstawiony && (s.Zmieniony || w.Zmieniony);
    }
    FUsunieteWiersze = stan.Usuniete;
    for (size_t i = 0; i < stan.Wiersze.size(); ++i)
        if (!zostal[i] && !stan.Wiersze[i].Wstawiony)
            FUsunieteWiersze.push_back(stan.Wiersze[i].Poprzednie);
}

bool TMCustomDataSet::GetIsRecordInserted() const
{
    return FPozycja >= 0 && FWiersze[FPozycja].Wstawiony;
}

bool TMCustomDataSet::GetIsRecordModified() const
{
    return FPozycja >= 0 && FWiersze[FPozycja].Zmieniony;
}

void TMCustomDataSet::EndUpdate()
{
    if (FUpdate > 0)
        --FUpdate;
}

void TMCustomDataSet::EndScrollUpdate()
{
    if (FScrollUpdate > 0)
        --FScrollUpdate;
}

void TMCustomDataSet::SetBookmark(bool on)
{
    WymagajWiersza();
    FWiersze[FPozycja].Zaznaczony = on;
}

int TMCustomDataSet::GetBookmarkCount() const
{
    return int(
        std::count_if(FWiersze.begin(), FWiersze.end(), [](const TWiersz& w) { return w.Zaznaczony; }));
}

QList<int> TMCustomDataSet::GetBookmarkPositions() const
{
    QList<int> pozycje;
    for (int i = 0; i < GetCount(); ++i) {
        if (FWiersze[i].Zaznaczony)
            pozycje.append(i);
    }
    return pozycje;
}

bool TMCustomDataSet::GotoFirstBookmark()
{
    for (int i = 0; i < GetCount(); ++i) {
        if (FWiersze[i].Zaznaczony) {
            SetPosition(i);
            return true;
        }
    }
    return false;
}

bool TMCustomDataSet::GotoNextBookmark()
{
    for (int i = FPozycja + 1; i < GetCount(); ++i) {
        if (FWiersze[i].Zaznaczony) {
            SetPosition(i);
            return true;
        }
    }
    return false;
}

QObject* TMCustomDataSet::GetObject() const
{
    return FPozycja >= 0 ? FWiersze[FPozycja].Obiekt : nullptr;
}

void TMCustomDataSet::SetObject(QObject* obiekt)
{
    WymagajWiersza();
    TWiersz& w = FWiersze[FPozycja];
    if (w.Obiekt != obiekt)
        UsunDane(w);
    w.Obiekt = obiekt;
}

void TMCustomDataSet::QuickSort()
{
    if (!FOnCacheCurrentValue || !FOnCompareCurrentValue || GetCount() < 2)
        return;
    const int biezacy = FPozycja;
    std::vector<int> kolejnosc(FWiersze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [this](int a, int b) {
        FPozycja = b;
        FOnCacheCurrentValue();
        FPozycja = a;
        return FOnCompareCurrentValue() == 0;
    });
    std::vector<TWiersz> posortowane;
    posortowane.reserve(FWiersze.size());
    int nowaPozycja = 0;
    for (int i = 0; i < int(kolejnosc.size()); ++i) {
        if (kolejnosc[i] == biezacy)
            nowaPozycja = i;
        posortowane.push_back(std::move(FWiersze[kolejnosc[i]]));
    }
    FWiersze = std::move(posortowane);
    FPozycja = biezacy >= 0 ? nowaPozycja : 0;
    FEof = FBof = false;
}

int TMCustomDataSet::QuickFind()
{
    if (FWiersze.empty() || !FOnCompareCurrentValue)
        return 1;
    int od = 0;
    int doIndeksu = GetCount() - 1;
    int wynik = 1;
    while (od <= doIndeksu) {
        const int srodek = (od + doIndeksu) / 2;
        SetPosition(srodek);
        const int porownanie = FOnCompareCurrentValue();
        if (porownanie == 1)
            return 0;
        if (porownanie == 0) {
            wynik = -1;
            od = srodek + 1;
        } else {
            wynik = 1;
            doIndeksu = srodek - 1;
        }
    }
    return wynik;
}

namespace MCustomDataSet_detail
{

// The type a cell of the kind holds where it needs no conversion, told by that alone; nullptr where the
// cell's value must be looked at too (a flag) or any cell will do.
const QtPrivate::QMetaTypeInterface* RodzajKomorki(TMFieldType typ)
{
    switch (typ) {
    case ftInteger:
        return QMetaType::fromType<qlonglong>().iface();
    case ftString:
        return QMetaType::fromType<QString>().iface();
    case ftFloat:
        return QMetaType::fromType<double>().iface();
    case ftCurrency:
        return QMetaType::fromType<Currency>().iface();
    case ftDateTime:
        return QMetaType::fromType<QDateTime>().iface();
    case ftBlob:
        return QMetaType::fromType<QByteArray>().iface();
    default:
        return nullptr;
    }
}

} // namespace MCustomDataSet_detail

using MCustomDataSet_detail::RodzajKomorki;

void TMCustomDataSet::WczytajZKursora(TMSqlKursor& kursor, int maxRows)
{
    const int kolumn = kursor.GetLiczbaKolumn();
    TMapaWyniku& znana = FMapaWyniku;
    bool taSama = znana.Kolumny.size() == kolumn && znana.ZmianyPol == FFields.GetZmiany();
    // A record read again by the same statement gets the very list it was matched with last time: its names
    // need no comparing, and what the match gives the rows was made with it.
    const QStringList* nazwy = kursor.GetNazwyKolumn();
    const bool tenSamSpis = taSama && kolumn > 0 && nazwy && nazwy->constData() == znana.Kolumny.constData();
    if (tenSamSpis && znana.Ustawiona) {
        // Every field of a column has its kind, and none changed since: nothing to give.
        if (!znana.TypySpisane || znana.ZmianyTypow != FFields.GetZmianyTypow() || znana.Nieznane) {
            for (int k = 0; k < kolumn; ++k) {
                TMField& pole = FFields.GetWszystkie(znana.Pola[size_t(k)]);
                if (pole.GetType() == ftUnknown)
                    pole.SetType(kursor.GetTypKolumny(k));
            }
            znana.TypySpisane = false;
        }
    } else {
        std::vector<int> mapa(kolumn);
        for (int k = 0; k < kolumn; ++k) {
            int indeks;
            if (tenSamSpis) {
                indeks = znana.Pola[k];
            } else {
                const QString nazwa = kursor.GetNazwaKolumny(k);
                taSama = taSama && znana.Kolumny[k] == nazwa;
                indeks = taSama ? znana.Pola[k] : FFields.Znajdz(nazwa);
                if (indeks < 0)
                    indeks = FFields.DodajZWyniku(nazwa, kursor.GetTypKolumny(k)).GetIndex();
            }
            if (FFields.GetWszystkie(indeks).GetType() == ftUnknown)
                FFields.GetWszystkie(indeks).SetType(kursor.GetTypKolumny(k));
            mapa[k] = indeks;
        }
        if (!taSama || (nazwy && !tenSamSpis)) {
            if (nazwy && nazwy->size() == kolumn) {
                znana.Kolumny = *nazwy;
            } else {
                znana.Kolumny.clear();
                for (int k = 0; k < kolumn; ++k)
                    znana.Kolumny.append(kursor.GetNazwaKolumny(k));
            }
            znana.ZmianyPol = FFields.GetZmiany();
        }
        // Fields made for new columns are counted now.
        const int wszystkich = FFields.GetWszystkich();
        std::vector<bool> zmapowane(size_t(wszystkich), false);
        for (int indeks : mapa)
            zmapowane[size_t(indeks)] = true;
        znana.Niezmapowane.clear();
        for (int i = 0; i < wszystkich; ++i)
            if (!zmapowane[size_t(i)])
                znana.Niezmapowane.push_back(i);
        // Each field from one column at most: a row is taken over whole instead of cell by cell, which for a
        // record of many columns is most of the read. Its array grows by empty cells for the fields no column
        // goes to, and the cells are brought to their fields' places along the cycles worked out here once a
        // match: each cycle lists a place, then the places whose cells move on into the one before, the first
        // cell going into the last.
        znana.WMiejscu = kolumn + int(znana.Niezmapowane.size()) == wszystkich;
        znana.Cykle.clear();
        znana.Skad.clear();
        if (znana.WMiejscu) {
            // For each place, the cell (by its place in the grown array) that belongs there.
            std::vector<int>& skad = znana.Skad;
            skad.resize(static_cast<size_t>(wszystkich));
            for (int k = 0; k < wszystkich; ++k)
                skad[size_t(k < kolumn ? mapa[size_t(k)] : znana.Niezmapowane[size_t(k - kolumn)])] = k;
            std::vector<bool> ustawione(static_cast<size_t>(wszystkich), false);
            for (int poczatek = 0; poczatek < wszystkich; ++poczatek) {
                if (ustawione[size_t(poczatek)] || skad[size_t(poczatek)] == poczatek)
                    continue;
                const std::size_t dlugosc = znana.Cykle.size();
                znana.Cykle.push_back(0);
                for (int miejsce = poczatek; !ustawione[size_t(miejsce)]; miejsce = skad[size_t(miejsce)]) {
                    ustawione[size_t(miejsce)] = true;
                    znana.Cykle.push_back(miejsce);
                }
                znana.Cykle[dlugosc] = int(znana.Cykle.size() - dlugosc - 1);
            }
        }
        znana.Pola = std::move(mapa);
        znana.TypyKolumn = {};
        znana.Ustawiona = true;
        znana.TypySpisane = false;
        // Listed anew below, whatever the listing was.
        znana.Widocznosc = FFields.FWidocznosc - 1;
    }
    const int wszystkich = FFields.GetWszystkich();
    const std::vector<int>& mapa = znana.Pola;
    const std::vector<int>& niezmapowane = znana.Niezmapowane;
    // Only the flags that change are set: a record read again by the same statement changes none, and its
    // fields stay found by name as they were. A listing nothing has moved since this match set it is left.
    if (znana.Widocznosc != FFields.FWidocznosc) {
        auto wolne = niezmapowane.begin();
        for (int i = 0; i < wszystkich; ++i) {
            const bool bezKolumny = wolne != niezmapowane.end() && *wolne == i;
            if (bezKolumny)
                ++wolne;
            FFields.UstawWWyniku(i, !bezKolumny);
        }
        znana.Widocznosc = FFields.FWidocznosc;
    }
    FFields.Przelicz();
    const bool wMiejscu = znana.WMiejscu;
    // Kinds as they stand, taken again only when one changed: a row may widen a field.
    std::vector<TMFieldType>& typy = znana.Typy;
    const auto spiszTypy = [&] {
        if (znana.TypySpisane && znana.ZmianyTypow == FFields.GetZmianyTypow())
            return;
        bool nieznane = false;
        for (int indeks : mapa)
            nieznane = nieznane || FFields.GetWszystkie(indeks).GetType() == ftUnknown;
        typy.resize(wMiejscu ? size_t(wszystkich) : 0);
        znana.Rodzaje.resize(typy.size());
        for (std::size_t i = 0; i < typy.size(); ++i) {
            typy[i] = FFields.GetWszystkie(int(i)).GetType();
            znana.Rodzaje[i] = RodzajKomorki(typy[i]);
        }
        znana.Nieznane = nieznane;
        znana.ZmianyTypow = FFields.GetZmianyTypow();
        znana.TypySpisane = true;
    };
    spiszTypy();
    const std::vector<int>& cykle = znana.Cykle;
    const std::vector<const QtPrivate::QMetaTypeInterface*>& rodzaje = znana.Rodzaje;
    // Whether each field of a column is of its column's kind (or of none), compared again only where the
    // cursor's kinds or the fields' have changed since.
    const auto polaWRodzajachKolumn = [&] {
        const QList<TMFieldType>* kolumny = kursor.GetTypyKolumn();
        if (!kolumny || kolumny->size() != kolumn)
            return false;
        if (kolumny->constData() != znana.TypyKolumn.constData() ||
            znana.ZmianyTypowKolumn != FFields.GetZmianyTypow()) {
            bool wszystkie = true;
            for (int k = 0; wszystkie && k < kolumn; ++k) {
                const TMFieldType typ = typy[size_t(mapa[size_t(k)])];
                wszystkie = typ == ftUnknown || typ == (*kolumny)[k];
            }
            znana.TypyKolumn = *kolumny;
            znana.ZmianyTypowKolumn = FFields.GetZmianyTypow();
            znana.PolaWRodzajachKolumn = wszystkie;
        }
        return znana.PolaWRodzajachKolumn;
    };
    // A row whose fields each come from one column at most is taken over whole, its cells brought to their
    // fields' places; those not in their fields' kinds are converted there, in the columns' order, as a row
    // read cell by cell converts them.
    const auto caly = [&](QVariantList& komorki) {
        if (!wMiejscu || komorki.size() != kolumn)
            return false;
        bool naMiejscach = false;
        if ((kolumn != wszystkich || !cykle.empty()) && !komorki.isDetached()) {
            // A row another holder keeps (an answer the read buffer hands out again) would be copied whole to
            // grow, in the columns' order, and then moved cell by cell: each cell is copied into its field's
            // place instead, once.
            QArrayDataPointer<QVariant> wiersz(QTypedArrayData<QVariant>::allocate(wszystkich));
            const QVariant* z = komorki.constData();
            const int* skad = znana.Skad.data();
            for (int i = 0; i < wszystkich; ++i) {
                if (skad[i] < kolumn)
                    new (wiersz.data() + i) QVariant(z[skad[i]]);
                else
                    new (wiersz.data() + i) QVariant();
                ++wiersz.size;
            }
            komorki = QVariantList(std::move(wiersz));
            naMiejscach = true;
        } else if (kolumn != wszystkich) {
            komorki.resize(wszystkich);
        }
        if (!naMiejscach && !cykle.empty()) {
            // A value is moved by its bytes, as the list itself moves its values (they are relocatable), so
            // that each cell is moved once.
            QVariant* v = komorki.data();
            alignas(QVariant) unsigned char pierwsza[sizeof(QVariant)];
            for (auto c = cykle.begin(); c != cykle.end();) {
                const int dlugosc = *c++;
                std::memcpy(pierwsza, static_cast<void*>(v + c[0]), sizeof(QVariant));
                for (int j = 1; j < dlugosc; ++j)
                    std::memcpy(static_cast<void*>(v + c[j - 1]), static_cast<const void*>(v + c[j]),
                                sizeof(QVariant));
                std::memcpy(static_cast<void*>(v + c[dlugosc - 1]), pierwsza, sizeof(QVariant));
                c += dlugosc;
            }
        }
        // A row the cursor tells is in its columns' kinds is in its fields' then, with nothing to look at.
        if (kursor.GetWierszWRodzajach() && polaWRodzajachKolumn())
            return true;
        const QVariant* c = komorki.constData();
        // Mostly every cell is empty or in its field's own type, which one look at its type tells.
        bool wRodzajach = true;
        for (int i = 0; wRodzajach && i < wszystkich; ++i) {
            const QVariant::Private& d = c[i].data_ptr();
            const QtPrivate::QMetaTypeInterface* typ = d.typeInterface();
            wRodzajach = typ == nullptr || (typ == rodzaje[size_t(i)] && !d.is_null) || typy[size_t(i)] == ftUnknown ||
                         TMField::BezZmianyWTypie(c[i], typy[size_t(i)]);
        }
        if (wRodzajach)
            return true;
        for (int k = 0; k < kolumn; ++k) {
            const int indeks = mapa[size_t(k)];
            const TMFieldType typ = typy[size_t(indeks)];
            if (typ == ftUnknown || TMField::BezZmianyWTypie(c[indeks], typ))
                continue;
            QVariant& komorka = komorki[indeks];
            if (typ == ftInteger && komorka.typeId() == QMetaType::Double && !FFields.CzyDeklarowane(indeks)) {
                // A column whose kind the engine guessed from a whole first value: the field widens
                // rather than cut this row's fraction.
                FFields.GetWszystkie(indeks).SetType(ftFloat);
                typy[size_t(indeks)] = ftFloat;
                // The rows after it are looked at by the field's new kind too, or their whole values would
                // pass as the old kind's.
                znana.Rodzaje[size_t(indeks)] = RodzajKomorki(ftFloat);
            } else {
                komorka = TMField::DoTypuOdczytanej(komorka, typ);
            }
            c = komorki.constData();
        }
        return true;
    };
    std::size_t zapas = 0;
    // A row taken whole keeps the cursor's array; the cursor fills a spare one for the next row, so that a
    // list read again reuses the arrays of its last read instead of freeing them and making new ones.
    const auto zapasowy = [&] {
        return zapas < FZapasWierszy.size() ? std::move(FZapasWierszy[zapas++]) : QVariantList();
    };
    QVariantList komorki = zapasowy();
    while ((maxRows <= 0 || GetCount() < maxRows) && kursor.Nastepny(komorki)) {
        // Built apart from NowyWiersz: a row shared with its previous values
        // would be copied at the first cell.
        TWiersz w;
        if (caly(komorki)) {
            w.Numer = ++FNumerWiersza;
            w.Wstawiony = false;
            w.Wartosci = std::move(komorki);
            komorki = zapasowy();
            w.Poprzednie = w.Wartosci;
            FWiersze.push_back(std::move(w));
            continue;
        }
        if (zapas < FZapasWierszy.size()) {
            w.Wartosci = std::move(FZapasWierszy[zapas++]);
            w.Wartosci.resize(wszystkich);
            QVariant* cele = w.Wartosci.data();
            // Cells of the last read left empty stay so.
            for (int i : niezmapowane)
                if (cele[i].isValid())
                    cele[i] = QVariant();
        } else {
            w.Wartosci.resize(wszystkich);
        }
        w.Numer = ++FNumerWiersza;
        w.Wstawiony = false;
        QVariant* const cele = w.Wartosci.data();
        const int dostepnych = int(komorki.size());
        QVariant* const zrodla = komorki.data();
        for (int k = 0; k < kolumn; ++k) {
            const int indeks = mapa[size_t(k)];
            QVariant& komorka = cele[indeks];
            if (k >= dostepnych) {
                komorka = QVariant();
                continue;
            }
            QVariant& zrodlo = zrodla[k];
            TMField& pole = FFields.GetWszystkie(indeks);
            const TMFieldType typ = pole.GetType();
            if (typ == ftUnknown || TMField::BezZmianyWTypie(zrodlo, typ)) {
                // The cursor's cell is its own for this row alone.
                komorka = std::move(zrodlo);
            } else if (typ == ftInteger && zrodlo.typeId() == QMetaType::Double && !FFields.CzyDeklarowane(indeks)) {
                // A column whose kind the engine guessed from a whole first value: the field widens
                // rather than cut this row's fraction.
                pole.SetType(ftFloat);
                komorka = std::move(zrodlo);
            } else {
                komorka = TMField::DoTypuOdczytanej(zrodlo, typ);
            }
        }
        w.Poprzednie = w.Wartosci;
        FWiersze.push_back(std::move(w));
        spiszTypy();
    }
    FZapasWierszy.clear();
}

void TMCustomDataSet::OpenAsCopy(const TMCustomDataSet& zrodlo)
{
    zrodlo.WymagajWiersza();
    // Taken before anything closes, so that a data set may reopen from its own row.
    const QVariantList odczytane = zrodlo.FWiersze[zrodlo.FPozycja].Poprzednie;
    // A record of the same kind as the source: every field in its place, so the row is shared as it is.
    if (FFields.TeSameMiejsca(zrodlo.FFields) && odczytane.size() == FFields.GetWszystkich()) {
        Close();
        FFields.WynikJak(zrodlo.FFields);
        TWiersz w;
        w.Numer = ++FNumerWiersza;
        w.Wstawiony = false;
        w.Wartosci = odczytane;
        w.Poprzednie = odczytane;
        FWiersze.push_back(std::move(w));
        FZapasWierszy.clear();
        FActive = true;
        First();
        return;
    }
    std::vector<const TMField*> kolumny;
    for (int k = 0; k < zrodlo.FFields.GetCount(); ++k)
        kolumny.push_back(zrodlo.FFields.GetField(k));
    Close();
    FFields.BezWyniku();
    std::vector<int> mapa(kolumny.size());
    for (std::size_t k = 0; k < kolumny.size(); ++k) {
        const TMField& pole = *kolumny[k];
        // Two data sets of one kind list their fields in the same places: a name search is the exception.
        // Their names are mostly the very same texts, shared from the statement that read the source.
        int indeks = pole.GetIndex();
        const QString* nazwa =
            indeks < FFields.GetWszystkich() ? &FFields.GetWszystkie(indeks).GetName() : nullptr;
        const bool wspolna = nazwa && nazwa->constData() == pole.GetName().constData() &&
                             nazwa->size() == pole.GetName().size();
        if (!nazwa ||
            (!wspolna && *nazwa != pole.GetName() &&
             !FFields.GetWszystkie(indeks).IsTheSameTrimmedName(QStringView(pole.GetName()).trimmed())))
            indeks = FFields.Znajdz(pole.GetName());
        if (indeks < 0)
            indeks = FFields.DodajZWyniku(pole.GetName(), pole.GetType()).GetIndex();
        else if (FFields.GetWszystkie(indeks).GetType() == ftUnknown)
            FFields.GetWszystkie(indeks).SetType(pole.GetType());
        FFields.UstawWWyniku(indeks, true);
        mapa[k] = indeks;
    }
    FFields.Przelicz();
    TWiersz w;
    w.Numer = ++FNumerWiersza;
    w.Wstawiony = false;
    // Cells in the same places and kinds: the row is shared, not copied cell by cell. The cells of fields a
    // data set does not list are empty, so they agree too.
    bool wTychSamychMiejscach = odczytane.size() == FFields.GetWszystkich();
    for (std::size_t k = 0; k < kolumny.size() && wTychSamychMiejscach; ++k)
        wTychSamychMiejscach = mapa[k] == kolumny[k]->GetIndex() &&
                               FFields.GetWszystkie(mapa[k]).GetType() == kolumny[k]->GetType();
    if (wTychSamychMiejscach) {
        w.Wartosci = odczytane;
    } else {
        w.Wartosci.resize(FFields.GetWszystkich());
        for (std::size_t k = 0; k < kolumny.size(); ++k) {
            const int z = kolumny[k]->GetIndex();
            const QVariant v = z < odczytane.size() ? odczytane[z] : QVariant();
            const TMFieldType typ = FFields.GetWszystkie(mapa[k]).GetType();
            w.Wartosci[mapa[k]] = typ == ftUnknown || typ == kolumny[k]->GetType() ? v : TMField::DoTypuOdczytanej(v, typ);
        }
    }
    w.Poprzednie = w.Wartosci;
    FWiersze.push_back(std::move(w));
    FZapasWierszy.clear();
    FActive = true;
    First();
}

void TMCustomDataSet::WczytajPusty()
{
    FZapasWierszy.clear();
    FFields.BezWyniku();
    FFields.Przelicz();
}

QVariant TMCustomDataSet::WartoscPola(int indeks, bool poprzednia) const
{
    const QVariant* v = KomorkaPola(indeks, poprzednia);
    return v ? *v : QVariant();
}

void TMCustomDataSet::UstawWartoscPola(int indeks, QVariant wartosc)
{
    WymagajWiersza();
    TWiersz& w = FWiersze[FPozycja];
    if (w.Wartosci.size() <= indeks)
        w.Wartosci.resize(indeks + 1);
    // Read before the row is written to: a row still shared with its values as read is copied only for a
    // change.
    const QVariant& dotad = std::as_const(w.Wartosci)[indeks];
    // A window writes back what its control shows when the focus leaves it: the value it holds already is
    // no change, or a record only looked at would ask to be saved. Texts and whole numbers, most of what
    // records set, compare here without the general comparison.
    const QtPrivate::QMetaTypeInterface* typ = dotad.data_ptr().typeInterface();
    if (typ == wartosc.data_ptr().typeInterface()) {
        if (typ == QMetaType::fromType<QString>().iface()) {
            if (*static_cast<const QString*>(dotad.constData()) == *static_cast<const QString*>(wartosc.constData()))
                return;
        } else if (typ == QMetaType::fromType<qlonglong>().iface()) {
            if (*static_cast<const qlonglong*>(dotad.constData()) ==
                *static_cast<const qlonglong*>(wartosc.constData()))
                return;
        } else if (typ == QMetaType::fromType<Currency>().iface()) {
            if (*static_cast<const Currency*>(dotad.constData()) ==
                *static_cast<const Currency*>(wartosc.constData()))
                return;
        } else if (dotad == wartosc) {
            return;
        }
    } else if (dotad.metaType() == wartosc.metaType() && dotad == wartosc) {
        return;
    }
    QVariant& komorka = w.Wartosci[indeks];
    komorka = std::move(wartosc);
    if (!w.Wstawiony)
        w.Zmieniony = true;
}

void TMCustomDataSet::PoDodaniuPola()
{
    for (auto& w : FWiersze) {
        w.Wartosci.append(QVariant());
        w.Poprzednie.append(QVariant());
    }
}

void TMCustomDataSet::UsunDane(TWiersz& wiersz)
{
    QObject* obiekt = wiersz.Obiekt;
    wiersz.Obiekt = nullptr;
    if (obiekt && FOnDeleteData)
        FOnDeleteData(obiekt);
}

void TMCustomDataSet::BrakWiersza()
{
    throw EMException(QStringLiteral("Brak bieżącego wiersza danych"));
}

