#include "app/engine/BuforSlownikow.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieTekstow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BuforSlownikow_detail
{

// A later row never replaces an earlier one: the list's order decides.
void PierwszyWiersz(QHash<QString, int>& indeks, const QString& klucz, int wiersz)
{
    if (!indeks.contains(klucz))
        indeks.insert(klucz, wiersz);
}

} // namespace BuforSlownikow_detail

using BuforSlownikow_detail::PierwszyWiersz;

void TIndeksNazw::Zbuduj(TDmQORListaElementow& lista, const QString& tabela, const QString& kolumna)
{
    FNazwy.clear();
    FKlucze.clear();
    FIdy.clear();
    FZapamietane.clear();
    FPozaLista = false;
    FNajwyzszy = 0;
    const int ile = lista.PodajIlosc();
    FIdy.reserve(ile);
    // An id another program stored past an int is told with its table and row.
    const TMField& id = lista.Query->FieldByName(lista.PodajNazwePolaId());
    for (int i = 0; i < ile; ++i) {
        lista.UstawPozycje(i);
        FIdy.append(id.GetIsNull() ? -1 : id.GetAsIntegerWiersza(tabela, id));
        FNajwyzszy = std::max(FNajwyzszy, FIdy.back());
        PierwszyWiersz(FNazwy, Klucz(lista.PodajOpis()), i);
        if (!kolumna.isEmpty())
            PierwszyWiersz(FKlucze, Klucz(lista.Query->FieldByName(kolumna).GetAsString().trimmed()), i);
    }
}

QString TIndeksNazw::Klucz(const QString& nazwa)
{
    // Folding an ASCII text lowers its capitals and nothing else: a record's names mostly are such texts,
    // and each look-up of every record folds one, which the general folding does through the character
    // tables.
    const char16_t* const znaki = reinterpret_cast<const char16_t*>(nazwa.constData());
    const qsizetype ile = nazwa.size();
    qsizetype wielka = -1;
    for (qsizetype i = 0; i < ile; ++i) {
        if (znaki[i] >= 128)
            return nazwa.toCaseFolded();
        if (wielka < 0 && znaki[i] >= u'A' && znaki[i] <= u'Z')
            wielka = i;
    }
    if (wielka < 0)
        return nazwa;
    QString klucz(nazwa.constData(), ile);
    char16_t* const cel = reinterpret_cast<char16_t*>(klucz.data());
    for (qsizetype i = wielka; i < ile; ++i)
        if (cel[i] >= u'A' && cel[i] <= u'Z')
            cel[i] = char16_t(cel[i] + (u'a' - u'A'));
    return klucz;
}

void TIndeksNazw::Dopisz(int id, const QString& nazwa, const QString& klucz)
{
    const int wiersz = int(FIdy.size());
    PierwszyWiersz(FNazwy, Klucz(nazwa.trimmed()), wiersz);
    if (!klucz.isEmpty())
        PierwszyWiersz(FKlucze, Klucz(klucz.trimmed()), wiersz);
    FIdy.append(id);
    FNajwyzszy = std::max(FNajwyzszy, id);
    FNajmniejszyDodany = FPozaLista ? std::min(FNajmniejszyDodany, id) : id;
    FPozaLista = true;
}

void TIndeksNazw::UstawPierwszy(const QString& klucz, int id)
{
    if (id <= 0) {
        FNazwy.remove(klucz);
        return;
    }
    if (Id(WierszWgKlucza(klucz)) == id)
        return;
    FNazwy.remove(klucz);
    Dopisz(id, klucz);
}

int TIndeksNazw::PierwszyWgId() const
{
    if (FIdy.isEmpty())
        return -1;
    return FPozaLista ? std::min(FIdy.front(), FNajmniejszyDodany) : FIdy.front();
}

TBuforSlownikow::TBuforSlownikow(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

TBuforSlownikow::~TBuforSlownikow() = default;

namespace BuforSlownikow_detail
{

// Creates the list and the record on first use, loads the list (again) and
// rebuilds its index.
template <class TLista, class TRekord>
void Wczytaj(TDmQORWDWykazy* wykazy, TDmQORWDBase::TModul<TLista>& lista,
             TDmQORWDBase::TModul<TRekord>& rekord, TIndeksNazw* indeks, const QString& tabela,
             const QString& kolumna = {})
{
    if (!lista)
        lista = TDmQORWDBase::Utworz<TLista>(nullptr, false, wykazy);
    if (!rekord)
        rekord = TDmQORWDBase::Utworz<TRekord>(nullptr, wykazy);
    lista->Wczytaj();
    if (indeks) {
        indeks->Zbuduj(*lista, tabela, kolumna);
        indeks->Transakcja = wykazy->Baza->GetPolaczenie().PodajZnakZapisow().Transakcja;
    }
}

} // namespace BuforSlownikow_detail

using BuforSlownikow_detail::Wczytaj;

quint64 TBuforSlownikow::TransakcjaBazy() const
{
    return Wykazy->Baza->GetPolaczenie().PodajZnakZapisow().Transakcja;
}

bool TBuforSlownikow::CzyOdczytyTrwale() const
{
    return Wykazy->Baza->GetPolaczenie().CzyOdczytyTrwaja();
}

void TBuforSlownikow::WczytajStawkiVat()
{
    StawkiVat = std::make_unique<TQORStawkiVat>();
    StawkiVat->WczytajZBazy(*Wykazy->Baza);
    TransakcjaStawek = TransakcjaBazy();
}

void TBuforSlownikow::WczytajAsortymenty()
{
    Wczytaj(Wykazy, ListaAsortymentow, Asortyment, &Asortymenty, QStringLiteral("Asort"));
}

void TBuforSlownikow::WczytajArtykuly()
{
    Wczytaj(Wykazy, ListaArtykulow, Artykul, &Artykuly, QStringLiteral("Artykul"));
    FSprawdzoneArtykuly.clear();
    if (Artykul)
        Artykul->IdZapisanego = [this](const QString& nazwa) { return WezArtykulPartii(nazwa); };
}

void TBuforSlownikow::DodajArtykulyPartii(const QString& nazwa)
{
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    if (FArtykulyPartii.Dodane || !polaczenie.CzyWstawBezOczekiwaniaWKolejce())
        return;
    ZapomnijArtykulyPartii();
    FUsunieteArtykuly.clear();
    FArtykulyPartii.Dodane = true;
    QStringList nazwy{nazwa};
    if (NazwyArtykulowPartii)
        nazwy += NazwyArtykulowPartii().mid(0, ArtykulyDoKoncaPartii);
    // Each name the index has no article of, once, as its first record spells it.
    QSet<QString> klucze;
    QVariantMap wartosci;
    QStringList wiersze;
    for (const QString& n : std::as_const(nazwy)) {
        const QString zapisana = TDmQORArtykul::NazwaDoZapisu(n);
        const QString klucz = TIndeksNazw::Klucz(zapisana);
        if (zapisana.isEmpty() || klucze.contains(klucz))
            continue;
        klucze.insert(klucz);
        if (Artykuly.Id(Artykuly.WierszWgKlucza(klucz)) > 0)
            continue;
        const QString numer = QString::number(wiersze.size());
        wiersze.append(u"(:N"_s + numer + u", "_s + numer + u")"_s);
        wartosci.insert(u"N"_s + numer, zapisana);
    }
    // One new article waits no longer for an insert of its own.
    if (wiersze.size() < 2)
        return;
    // The sequence numbers the rows in the records' order, as their inserts one by one would have; an id
    // another program gave an article itself is passed over, and its name left to its record's own insert.
    const auto kursor = polaczenie.OtworzPrzedKolejka(
        u"insert into Artykul (ArtNazwa)\r\nselect V.N from (values "_s + wiersze.join(u", "_s) +
            u") as V(N, K) order by V.K\r\non conflict do nothing\r\nreturning ArtId, ArtNazwa"_s,
        wartosci);
    for (QVariantList w; kursor->Nastepny(w);) {
        FArtykulyPartii.Wolne.insert(w.value(1).toString(), w.value(0).toInt());
        FArtykulyPartii.Idy.insert(w.value(0).toInt());
    }
    // Undone with the insert (the transaction, or the savepoint open now, rolled back), they are no rows to
    // take.
    FCofniecieArtykulow = std::make_shared<const std::function<void()>>([this] { ZapomnijArtykulyPartii(); });
    if (!polaczenie.PrzyWycofaniu(FCofniecieArtykulow))
        FCofniecieArtykulow.reset();
}

int TBuforSlownikow::WezArtykulPartii(const QString& nazwa)
{
    const auto it = FArtykulyPartii.Wolne.constFind(nazwa);
    if (it == FArtykulyPartii.Wolne.cend())
        return -1;
    const int id = *it;
    FArtykulyPartii.Wolne.erase(it);
    FArtykulyPartii.Idy.remove(id);
    // A save rolled back after the take leaves the row standing: free again, for a later record or to go.
    auto oddaj =
        std::make_shared<const std::function<void()>>([this, nazwa, id, numer = FArtykulyPartii.Numer] {
            if (FArtykulyPartii.Numer != numer)
                return;
            FArtykulyPartii.Wolne.insert(nazwa, id);
            FArtykulyPartii.Idy.insert(id);
        });
    if (Wykazy->Baza->GetPolaczenie().PrzyWycofaniu(oddaj))
        FOddaneArtykuly.push_back(std::move(oddaj));
    return id;
}

void TBuforSlownikow::UsunNiewzieteArtykuly()
{
    if (!FArtykulyPartii.Idy.isEmpty()) {
        QStringList idy;
        for (const int id : std::as_const(FArtykulyPartii.Idy))
            idy.append(QString::number(id));
        // The ids are the rows' own numbers, not a text of the input.
        Wykazy->Baza->GetPolaczenie().WykonajWKolejce(u"delete from Artykul where ArtId in ("_s +
                                                      idy.join(u", "_s) + u")"_s);
    }
    QSet<int> usuniete = std::move(FArtykulyPartii.Idy);
    ZapomnijArtykulyPartii();
    // Passed over still by a read the delete may not have gone ahead of.
    FUsunieteArtykuly = std::move(usuniete);
}

bool TBuforSlownikow::CzyArtykulNiewziety(int id) const
{
    return FArtykulyPartii.Idy.contains(id) || FUsunieteArtykuly.contains(id);
}

void TBuforSlownikow::ZapomnijArtykulyPartii()
{
    const quint64 numer = FArtykulyPartii.Numer + 1;
    FArtykulyPartii = {};
    FArtykulyPartii.Numer = numer;
    FCofniecieArtykulow.reset();
    FOddaneArtykuly.clear();
}

void TBuforSlownikow::SprawdzArtykul(const QString& nazwa)
{
    const quint64 transakcja = TransakcjaBazy();
    if (transakcja != FTransakcjaSprawdzonych || transakcja == 0) {
        FSprawdzoneArtykuly.clear();
        FTransakcjaSprawdzonych = transakcja;
    }
    const QString klucz = TIndeksNazw::Klucz(nazwa.trimmed());
    if (FSprawdzoneArtykuly.contains(klucz)) {
        // Record by record on a server, where no read before the commit checks what the batch decided, a name
        // the batch's read found new is read again before an article of it is added: another program may
        // have stored it since.
        const TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
        if (transakcja != 0 && Artykuly.Id(Artykuly.WierszWgKlucza(klucz)) <= 0 &&
            !polaczenie.CzyTransakcjaWidziTylkoSwoje() && !polaczenie.CzyWstawBezOczekiwaniaWKolejce())
            CzytajArtykuly({nazwa});
        return;
    }
    QStringList nazwy{nazwa};
    if (FSprawdzoneArtykuly.isEmpty()) {
        if (NazwyArtykulowPartii)
            nazwy += NazwyArtykulowPartii();
        // The goods items' own articles are loaded again where the read does not give them.
        Artykuly.PostarzZapamietane();
    }
    CzytajArtykuly(nazwy);
}

namespace BuforSlownikow_detail
{

// Of the lists' letters those whose lower case an engine's own lower() may not give (it lowers no letter
// beyond the first 128 characters where it lacks the Polish character type).
bool CzyPolskaLitera(QChar z)
{
    static const QString litery = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż"_s;
    return z.unicode() >= 0x80 && litery.contains(z);
}

// A name with no more Polish letters than this is sought in each case of each of them.
constexpr int NajwiecejPolskichLiter = 5;

} // namespace BuforSlownikow_detail

bool TBuforSlownikow::WartosciNazwyArtykulu(const QString& nazwa, QSet<QString>& wartosci,
                                            QVariantList& lista)
{
    using BuforSlownikow_detail::CzyPolskaLitera;
    // The stored name as lower() gives it: its other letters in lower case on any engine, each Polish letter
    // in either case (an engine without the Polish character type keeps it as stored); the whole name in
    // lower case covers an engine that lowers every letter.
    QList<qsizetype> polskie;
    QString male = nazwa;
    for (qsizetype i = 0; i < male.size(); ++i) {
        if (CzyPolskaLitera(male[i]))
            polskie.append(i);
        else if (male[i].unicode() < 0x80)
            male[i] = male[i].toLower();
    }
    const auto dodaj = [&](const QString& w) {
        if (!wartosci.contains(w)) {
            wartosci.insert(w);
            lista.append(w);
        }
    };
    dodaj(nazwa.toLower());
    if (polskie.size() > BuforSlownikow_detail::NajwiecejPolskichLiter)
        return false;
    for (int wariant = 0; wariant < (1 << polskie.size()); ++wariant) {
        QString w = male;
        for (qsizetype i = 0; i < polskie.size(); ++i)
            w[polskie[i]] = (wariant >> i) & 1 ? w[polskie[i]].toUpper() : w[polskie[i]].toLower();
        dodaj(w);
    }
    return true;
}

QVariantList TBuforSlownikow::WartosciNazwArtykulow(const QStringList& nazwy, QSet<QString>& klucze,
                                                    QSet<QString>& pewne)
{
    // Names whose letters are all ASCII or Polish (no more of those than the cases sought allow): the read
    // finds every article bearing one, letter case aside, and one it finds none of has none. Of the others it
    // finds some.
    QSet<QString> wartosci;
    QVariantList lista;
    for (const QString& n : nazwy) {
        const QString nazwa = n.trimmed();
        const QString klucz = TIndeksNazw::Klucz(nazwa);
        if (nazwa.isEmpty() || klucze.contains(klucz))
            continue;
        klucze.insert(klucz);
        if (WartosciNazwyArtykulu(nazwa, wartosci, lista) &&
            TQORPorownanieTekstow::CzyRownoscBezWielkosciLiter(nazwa))
            pewne.insert(klucz);
    }
    return lista;
}

QString TBuforSlownikow::WarunekNazwArtykulow()
{
    // As the articles' index of the lower-case names gives them.
    return u"lower(trim(ArtNazwa)) in (:Lista)"_s;
}

void TBuforSlownikow::CzytajWierszeArtykulow(const QVariantList& wartosci, int ponad,
                                             const std::function<void(int, const QString&)>& wiersz)
{
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    const auto czytaj = [&](TMSqlKursor& kursor) {
        for (QVariantList w; kursor.Nastepny(w);)
            if (const int id = w.value(0).toInt(); !CzyArtykulNiewziety(id))
                wiersz(id, w.value(1).toString());
    };
    const QString wybor = u"select ArtId, ArtNazwa from Artykul where "_s;
    const QString nazwy = WarunekNazwArtykulow();
    // The id is the index's own number, not a text of the input.
    const QString powyzej = u"ArtId > "_s + QString::number(ponad);
    if (wartosci.isEmpty()) {
        if (ponad >= 0)
            czytaj(*polaczenie.Otworz(wybor + powyzej, QVariantMap{}));
        return;
    }
    TMSqlOdczytZawczasu::CzytajListe(
        polaczenie, wybor + (ponad >= 0 ? powyzej + u" or "_s : QString()) + nazwy, wartosci, czytaj);
}

void TBuforSlownikow::CzytajArtykuly(const QStringList& nazwy)
{
    QSet<QString> klucze;
    QSet<QString> pewne;
    const QVariantList lista = WartosciNazwArtykulow(nazwy, klucze, pewne);
    const int najwyzszy = Artykuly.NajwyzszyId();
    // The first article of each name as the list orders them, by id.
    QHash<QString, int> pierwsze;
    QSet<int> przeczytane;
    CzytajWierszeArtykulow(lista, najwyzszy, [&](int id, const QString& zapisana) {
        if (przeczytane.contains(id))
            return;
        przeczytane.insert(id);
        // What another program stored above the ids the index holds joins it as a list read again orders it.
        if (id > najwyzszy)
            Artykuly.Dopisz(id, zapisana.trimmed());
        Artykuly.ZapamietajNazwe(id, zapisana);
        const QString klucz = TIndeksNazw::Klucz(zapisana.trimmed());
        if (klucze.contains(klucz))
            if (int& pierwszy = pierwsze[klucz]; pierwszy == 0 || id < pierwszy)
                pierwszy = id;
    });
    for (const QString& klucz : std::as_const(klucze)) {
        const int pierwszy = pierwsze.value(klucz, -1);
        const int znany = Artykuly.Id(Artykuly.WierszWgKlucza(klucz));
        if (pewne.contains(klucz) || (pierwszy > 0 && (znany <= 0 || pierwszy < znany)))
            Artykuly.UstawPierwszy(klucz, pierwszy);
    }
    Artykuly.Transakcja = TransakcjaBazy();
    FSprawdzoneArtykuly.unite(klucze);
}

void TBuforSlownikow::ZapamietajArtykul(const QString& nazwa, int id, bool wlasny, bool dodany)
{
    if (id <= 0 || Wykazy->Baza->GetPolaczenie().CzyTransakcjaWidziTylkoSwoje())
        return;
    if (const quint64 transakcja = TransakcjaBazy(); transakcja != FTransakcjaDecyzji) {
        FPierwszeArtykuly.clear();
        FWlasneArtykuly.clear();
        FDodaneArtykuly.clear();
        FTransakcjaDecyzji = transakcja;
    }
    const QString klucz = TIndeksNazw::Klucz(nazwa.trimmed());
    if (wlasny)
        FWlasneArtykuly.insert(id, klucz);
    else
        FPierwszeArtykuly.insert(klucz, id);
    if (dodany)
        FDodaneArtykuly.insert(klucz);
}

void TBuforSlownikow::WyslijSprawdzenieArtykulow()
{
    UsunNiewzieteArtykuly();
    FSprawdzenie = {};
    if (FTransakcjaDecyzji != TransakcjaBazy()) {
        FPierwszeArtykuly.clear();
        FWlasneArtykuly.clear();
        FDodaneArtykuly.clear();
        return;
    }
    FSprawdzenie.Pierwsze.swap(FPierwszeArtykuly);
    FSprawdzenie.Wlasne.swap(FWlasneArtykuly);
    FSprawdzenie.Dodane.swap(FDodaneArtykuly);
    if (FSprawdzenie.Pierwsze.isEmpty() && FSprawdzenie.Wlasne.isEmpty())
        return;
    QStringList nazwy = FSprawdzenie.Pierwsze.keys();
    nazwy += FSprawdzenie.Wlasne.values();
    QSet<QString> klucze;
    const QVariantList lista = WartosciNazwArtykulow(nazwy, klucze, FSprawdzenie.Pewne);
    if (lista.isEmpty())
        return;
    FSprawdzenie.Wyslane = true;
    TMSqlOdczytZawczasu::CzytajListePozniej(
        Wykazy->Baza->GetPolaczenie(),
        u"select ArtId, ArtNazwa from Artykul where "_s + WarunekNazwArtykulow(), lista,
        [this](TMSqlKursor& kursor) {
            for (QVariantList w; kursor.Nastepny(w);) {
                const int id = w.value(0).toInt();
                if (CzyArtykulNiewziety(id))
                    continue;
                const QString klucz = TIndeksNazw::Klucz(w.value(1).toString().trimmed());
                FSprawdzenie.Nazwy.insert(id, klucz);
                if (int& pierwszy = FSprawdzenie.PierwszeTeraz[klucz]; pierwszy == 0 || id < pierwszy)
                    pierwszy = id;
            }
        },
        [this] { FSprawdzenie.Przeczytane = true; });
}

bool TBuforSlownikow::CzyArtykulyAktualne()
{
    if (!FSprawdzenie.Wyslane)
        return true;
    if (!FSprawdzenie.Przeczytane)
        Wykazy->Baza->GetPolaczenie().WyslijOdczyty();
    const TSprawdzenieArtykulow s = std::exchange(FSprawdzenie, {});
    // A read the connection dropped gives nothing to judge by: the batch goes again record by record.
    if (!s.Przeczytane)
        return false;
    // Only the names the read answers whole are judged; the others were decided as the run always decided.
    for (auto it = s.Pierwsze.cbegin(); it != s.Pierwsze.cend(); ++it)
        if (s.Pewne.contains(it.key()) && s.PierwszeTeraz.value(it.key()) != it.value())
            return false;
    for (auto it = s.Wlasne.cbegin(); it != s.Wlasne.cend(); ++it)
        if (s.Pewne.contains(it.value()) && s.Nazwy.value(it.key()) != it.value())
            return false;
    for (auto it = s.Nazwy.cbegin(); it != s.Nazwy.cend(); ++it)
        if (s.Dodane.contains(it.value()) && s.Pewne.contains(it.value()) && s.Pierwsze.value(it.value()) != it.key())
            return false;
    return true;
}

void TBuforSlownikow::WczytajJednostki()
{
    Wczytaj(Wykazy, ListaJednostek, Jednostka, &Jednostki, QStringLiteral("JM"));
}

void TBuforSlownikow::WczytajKategorie()
{
    Wczytaj(Wykazy, ListaKategorii, Kategoria, &Kategorie, QStringLiteral("Kategoria"));
}

void TBuforSlownikow::WczytajParametry()
{
    // Writes before the watch began count as any: it begins before the list is read.
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    polaczenie.ObserwujZapisy(QStringLiteral("Parametr"));
    polaczenie.ObserwujZapisy(QStringLiteral("ParWartosc"));
    ParametryZapisane.clear();
    Wczytaj(Wykazy, ListaParametrow, Parametr, &Parametry, QStringLiteral("Parametr"));
    ZapamietajZnakParametrow();
}

void TBuforSlownikow::CzytajParametryZawczasu(const QVariantList& idy)
{
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    if (polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // The list's own text, which reads no value: its answer is kept as the list's next load would keep it.
    if (ListaParametrow && ListaParametrow->Query->GetParamCount() == 0 &&
        !ListaParametrow->Query->GetSQL().isEmpty())
        polaczenie.OtworzPozniej(ListaParametrow->Query->GetSQL(), TMSqlParametryWgKolejnosci{},
                                 [](TMSqlKursor& kursor) {
                                     QVariantList wiersz;
                                     while (kursor.Nastepny(wiersz)) {
                                     }
                                 });
    TDmQORParametr::CzytajZawczasu(polaczenie, idy);
}

void TBuforSlownikow::ZapamietajZnakParametrow()
{
    const TMSqlPolaczenie::TZnakZapisow znak = Wykazy->Baza->GetPolaczenie().PodajZnakZapisow();
    ZnakParametrow = {znak.Transakcja, znak.Zapis};
}

void TBuforSlownikow::WczytajGrupyAkcyzowe()
{
    Wczytaj(Wykazy, ListaGrupAkcyzowych, GrupaAkcyzowa, &GrupyAkcyzowe, QStringLiteral("GrupaAkcyzowa"),
            QStringLiteral("Kod"));
}

void TBuforSlownikow::WczytajMagazyny()
{
    Wczytaj(Wykazy, ListaMagazynow, Magazyn, &Magazyny, QStringLiteral("Magazyn"));
}

void TBuforSlownikow::WczytajKodyWazone()
{
    Wczytaj(Wykazy, ListaKodowWazonych, KodWazony, nullptr, QString());
    TransakcjaKodowWazonych = TransakcjaBazy();
}
