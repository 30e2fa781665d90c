#include "app/engine/ImportKontrahentow.h"

#include "app/engine/Adres.h"
#include "app/engine/QorAktual.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ImportKontrahentow_Zlozone_detail
{

// Where the 14 values of an address item go among the 20 fields of an extra address.
constexpr int PolaAdresu[] = {1, 2, 14, 15, 4, 3, 13, 10, 11, 12, 5, 6, 7, 8};
constexpr int PolaJednegoAdresu = 20;

// Whether an address item of the file gives the field.
constexpr bool ZPozycjiAdresu(int pole)
{
    return std::find(std::begin(PolaAdresu), std::end(PolaAdresu), pole) != std::end(PolaAdresu);
}

// The descriptions of one connection: definition, local and remote folder, EDI driver.
struct TOpisyPolaczenia {
    int Definicja;
    int Lokalny;
    int Zdalny;
    int Sterownik;
    const char16_t* Nazwa;
};
constexpr TOpisyPolaczenia Import{1, 2, 3, 4, u"Import"};
constexpr TOpisyPolaczenia Eksport{106, 107, 108, 109, u"Eksport"};

} // namespace ImportKontrahentow_Zlozone_detail

using namespace ImportKontrahentow_Zlozone_detail;

void TImportKontrahentow::PoleNumerowRej()
{
    const QString tekst = Pole(44).trimmed();
    if (!Wybrane(44) || tekst.isEmpty() || tekst == u"()"_s)
        return;
    if (!tekst.startsWith(u'(') || !tekst.endsWith(u')')) {
        Notuj(u"Błąd w polu numerów rejestracyjnych"_s);
        return;
    }
    // The file's list replaces the stored numbers; the same numbers again are no change, so that an
    // unchanged file stays unchanged and the numbers keep the cards the file does not carry. The record
    // stores them with its save.
    TListaNumerowRej numery;
    for (const QString& numer : tekst.mid(1, tekst.size() - 2).trimmed().split(u'|'))
        DodajNumer(numery, P.PrzytnijDoKolumny(numer, u"NrRej"_s, u"NrWpisany"_s, RekordKontrahenta, 44));
    TDmQORKontrahent& k = *FKontrahent;
    TListaNumerowRej zapisane;
    k.PobierzNumeryRej(zapisane);
    const auto teksty = [](const TListaNumerowRej& lista) {
        QStringList wynik;
        for (const auto& numer : lista)
            wynik << numer->PodajNrWpisany();
        return wynik;
    };
    if (teksty(numery) == teksty(zapisane))
        return;
    Porownaj(true);
    k.UstawNumeryRej(numery, false);
}

void TImportKontrahentow::PolaPolaczenia(int pierwsze)
{
    TDmQORKontrahent& k = *FKontrahent;
    const TOpisyPolaczenia& o = pierwsze == 47 ? Import : Eksport;
    // Without a stored definition the definition's own defaults stand, as the export writes them.
    QString serwer, uzytkownik, haslo;
    int port = -1;
    bool pasywny = false;
    constexpr int domyslnyCzas = 10000;
    int czas = domyslnyCzas;
    const QString definicja = k.PodajOpis(o.Definicja);
    // Most records define no connection: with none stored and all nine fields empty, what follows would only
    // empty the three folder and driver descriptions (an empty folder is a good one, an empty number none
    // to note) and then find nothing to define.
    if (definicja.isEmpty() && std::all_of(FPolaRekordu + pierwsze, FPolaRekordu + pierwsze + 9,
                                           [](const QString& pole) { return pole.isEmpty(); })) {
        for (const auto& [nr, kod] : {std::pair{pierwsze + 3, o.Zdalny}, std::pair{pierwsze + 4, o.Lokalny},
                                      std::pair{pierwsze + 7, o.Sterownik}})
            if (Wybrane(nr))
                ZmienOpis(kod, QString());
        return;
    }
    if (!definicja.isEmpty())
        WczytajDefinicjePolaczeniaFtp(definicja, serwer, port, pasywny, uzytkownik, haslo, czas);
    bool zmiana = false;
    // A server and a user are stored without their blanks: blanks alone define nothing.
    auto tekst = [&](int nr, QString& wartosc) {
        if (!Wybrane(nr) || Pole(nr).trimmed() == wartosc)
            return;
        zmiana = true;
        wartosc = Pole(nr).trimmed();
    };
    // A number as the definition reads it back: a port below -1 is the default one (-1), a negative time-out
    // the default time-out.
    auto liczba = [&](int nr, int& wartosc) {
        if (!Wybrane(nr))
            return;
        std::optional<int> v = Liczba(nr, 0);
        if (v && nr == pierwsze + 5)
            v = std::max(*v, -1);
        else if (v && *v < 0)
            v = domyslnyCzas;
        if (!v || *v == wartosc)
            return;
        zmiana = true;
        wartosc = *v;
    };
    // The folders are subfolders of the EDI folder: anything that could lead
    // out of it is refused and the stored folder stays.
    auto katalog = [&](int nr, int kod, const QString& rodzaj) {
        if (!Wybrane(nr))
            return;
        QString blad;
        if (!CzyKatalogPodrzednyEdi(Pole(nr), &blad)) {
            Notuj(u"Błąd w polu '%1 Katalog %2': %3"_s.arg(QString::fromUtf16(o.Nazwa), rodzaj, blad));
            return;
        }
        ZmienOpis(kod, Przyciety(nr, TDmQORKontrahent::MaksDlugoscOpisu));
    };
    tekst(pierwsze, serwer);
    tekst(pierwsze + 1, uzytkownik);
    liczba(pierwsze + 5, port);
    // The export writes the password enciphered for the connection and the contractor of its line: one that does
    // not decipher for the connection this line defines, or for this contractor, counts as not given.
    std::optional<QString> hasloPliku;
    if (Wybrane(pierwsze + 2)) {
        QString blad;
        hasloPliku = HasloFtpZPliku(Pole(pierwsze + 2), {serwer, port, uzytkownik, FNIP}, &blad);
        if (!hasloPliku)
            Notuj(u"Błąd w polu '%1 Hasło': %2"_s.arg(QString::fromUtf16(o.Nazwa), blad));
        else if (*hasloPliku != haslo) {
            zmiana = true;
            haslo = *hasloPliku;
        }
    }
    katalog(pierwsze + 3, o.Zdalny, u"zdalny"_s);
    katalog(pierwsze + 4, o.Lokalny, u"lokalny"_s);
    int tryb = pasywny ? 1 : 0;
    if (Wybrane(pierwsze + 6)) {
        const std::optional<int> v = Liczba(pierwsze + 6, 0);
        if (v && (*v != 0 ? 1 : 0) != tryb) {
            zmiana = true;
            tryb = *v != 0 ? 1 : 0;
        }
    }
    if (Wybrane(pierwsze + 7))
        ZmienOpis(o.Sterownik, Przyciety(pierwsze + 7, TDmQORKontrahent::MaksDlugoscOpisu));
    liczba(pierwsze + 8, czas);
    // Empty fields make no definition where there is none, yet what the file does give of one is kept, with a
    // server or without it.
    const auto podany = [&](int nr) { return Wybrane(nr) && !Pole(nr).trimmed().isEmpty(); };
    const bool dane = podany(pierwsze) || podany(pierwsze + 1) || podany(pierwsze + 2) || podany(pierwsze + 5) ||
                      podany(pierwsze + 6) || podany(pierwsze + 8);
    if (!zmiana || (definicja.isEmpty() && serwer.isEmpty() && !dane))
        return;
    // A password the file gives is stored; without one, a new server, port or user forgets the stored
    // password. The definition's plain-FTP option stays for the same connection only: the file cannot give
    // it, so another server requires TLS.
    const QString nowa =
        ZmienDefinicjePolaczeniaFtp(definicja, serwer, port, tryb != 0, czas, hasloPliku, uzytkownik);
    // Cut to its description's length the definition would lose its last parts: the stored one stays.
    if (nowa.size() > TDmQORKontrahent::MaksDlugoscOpisu) {
        P.NotujPole(RekordKontrahenta, pierwsze,
                    u"połączenia nie zapisano: jego definicja przekracza %1 znaków"_s.arg(
                        TDmQORKontrahent::MaksDlugoscOpisu));
        return;
    }
    // Compared as read back: a number the definition reads otherwise than written (a negative port or
    // time-out) and a password enciphered anew are no change.
    if (!definicja.isEmpty() && TaSamaDefinicjaPolaczeniaFtp(definicja, nowa))
        return;
    Porownaj(true);
    k.UstawOpis(o.Definicja, nowa);
}

void TImportKontrahentow::PoleAdresow()
{
    if (!Wybrane(89) || Pole(89).isEmpty())
        return;
    TDmQORKontrahent& k = *FKontrahent;
    const QString tekst = Pole(89);
    QString lista = tekst;
    int domyslny = 0;
    // A default address number that is no number is noted, and the default address stays as stored.
    bool domyslnyZPliku = true;
    const qsizetype p = tekst.indexOf(u";("_s);
    if (p >= 0) {
        const QString numer = tekst.left(p).trimmed();
        bool ok = false;
        const int n = numer.toInt(&ok);
        domyslny = ok ? n : 0;
        if (!ok && !numer.isEmpty()) {
            P.NotujPole(RekordKontrahenta, 89, u"%1 nie jest liczbą całkowitą"_s.arg(TxTools::Cytat(numer)));
            domyslnyZPliku = FNowy;
        }
        lista = tekst.mid(p + 1);
    }
    std::vector<TAdres> adresy;
    const int liczba = TQorAktual::PoliczElementyPola(lista);
    const int rozebrane = liczba < 0 ? -1 : TQorAktual::RozbierzAdresy(lista, adresy);
    if (liczba < 0 || rozebrane < 0 || rozebrane != liczba) {
        Notuj(u"Błąd w polu *Adresy*"_s);
        return;
    }
    bool ok = false;
    int zapisane = FNowy ? 0 : k.PodajOpis(61).trimmed().toInt(&ok);
    if (!ok)
        zapisane = 0;
    // The stored addresses give way to the file's list: each field is set once to what it ends as (a stored
    // address's field the list leaves out emptied, one past the stored count left alone), and the list changes
    // the contractor where any of them reads otherwise than before.
    bool zmiana = false;
    const int adresow = std::max<int>(zapisane, int(adresy.size()));
    for (int a = 0; a < adresow; ++a) {
        const bool zPliku = a < int(adresy.size());
        if (a < zapisane)
            for (int pole = 1; pole <= PolaJednegoAdresu; ++pole)
                if (!zPliku || !ZPozycjiAdresu(pole))
                    zmiana |= k.ZamienPoleAdresu(a, pole, QString());
        if (!zPliku)
            continue;
        const TAdres& adres = adresy[size_t(a)];
        const QString wartosci[] = {adres.Nazwa,  adres.Ulica,       adres.NrDomu, adres.NrLokalu,
                                    adres.Miasto, adres.KodPocztowy, adres.Poczta, adres.Wojewodztwo,
                                    adres.Powiat, adres.Gmina,       adres.Fax,    adres.Telefon,
                                    adres.Email,  adres.Komentarz};
        // Each part is a description of its own.
        for (size_t w = 0; w < std::size(PolaAdresu); ++w)
            zmiana |= k.ZamienPoleAdresu(
                a, PolaAdresu[w],
                P.PrzytnijTekst(wartosci[w], TDmQORKontrahent::MaksDlugoscOpisu, RekordKontrahenta, 89));
    }
    if (domyslnyZPliku)
        zmiana |= k.ZamienOpis(62, QString::number(domyslny - 1));
    zmiana |= k.ZamienOpis(61, QString::number(adresy.size()));
    if (FNowy || zmiana)
        ++FZmiany;
}

TImportKontrahentow::TDalej TImportKontrahentow::PolePlatnika()
{
    if (!Wybrane(94) || Pole(94).isEmpty())
        return TDalej::Dalej;
    QString cyfry = Pole(94);
    TQorAktual::ZostawCyfry(cyfry);
    const int platnik = P.ZnajdzKontrahentaPoNIP(Pole(94));
    if (platnik < 0) {
        Notuj(u"Brak kontrahenta z NIPem płatnika "_s + TxTools::Cytat(cyfry, {}, {}));
        return TDalej::Dalej;
    }
    TDmQORKontrahent& k = *FKontrahent;
    int obecny = -1;
    QChar litera;
    if (!FNowy) {
        const TQorAktual::TPlatnicy p = P.PodajPlatnikow(k.PodajId());
        if (p.Odbiorcy) {
            litera = u'O';
            obecny = *p.Odbiorcy;
        } else if (p.Dostawcy) {
            litera = u'D';
            obecny = *p.Dostawcy;
        }
        if (!litera.isNull() && (obecny <= 0 || obecny == platnik))
            return TDalej::Dalej;
    }
    // A new payer link is a change: the record is saved and counted, not reported unchanged.
    Porownaj(true);
    FDoZapisu.push_back([this, platnik, obecny, litera](int kontrId) {
        if (!litera.isNull())
            P.UsunPowiazaniePlatnika(litera, obecny, kontrId);
        P.DodajPowiazaniePlatnika(kontrId, platnik, FKontrahent->CzyOdbiorca() ? u'O' : u'D');
    });
    return TDalej::Dalej;
}

TImportKontrahentow::TDalej TImportKontrahentow::PoleKontrahentowPlatnika(int nr)
{
    if (!Wybrane(nr) || Pole(nr).isEmpty())
        return TDalej::Dalej;
    const bool odbiorcy = nr == 95;
    const QString blad =
        odbiorcy ? u"Błąd w polu NIP-ów odbiorców płatnika"_s : u"Błąd w polu NIP-ów dostawców płatnika"_s;
    const QString tekst = Pole(nr);
    if (!tekst.startsWith(u'(')) {
        // The record is dropped, not counted as skipped.
        Notuj(blad);
        return TDalej::KoniecRekordu;
    }
    QString reszta = tekst.mid(1);
    std::vector<int> idy;
    while (reszta.size() >= 11) {
        qsizetype koniec = reszta.indexOf(u'|');
        if (koniec < 0)
            koniec = reszta.indexOf(u')');
        // Without a separator the rest is no item: it is reported below.
        if (koniec < 0)
            break;
        const QString pozycja = reszta.left(koniec);
        reszta.remove(0, koniec + 1);
        const int id = P.ZnajdzKontrahentaPoNIP(pozycja);
        if (id < 0)
            Notuj((odbiorcy ? u"Brak kontrahenta z NIPem odbiorcy płatnika "_s
                            : u"Brak kontrahenta z NIPem dostawcy płatnika"_s) +
                  TxTools::Cytat(pozycja, {}, {}));
        else if (std::find(idy.begin(), idy.end(), id) == idy.end())
            idy.push_back(id);
    }
    const QChar litera = odbiorcy ? u'O' : u'D';
    if (!reszta.isEmpty()) {
        Notuj(blad);
        if (!FNowy)
            return TDalej::Dalej;
    }
    QSet<int> obecni;
    if (!FNowy) {
        TMacSetOfIntegers powiazani;
        P.PodajKontrahentowPlatnika(powiazani, FKontrahent->PodajId(), litera);
        for (int id : powiazani.Values())
            obecni.insert(id);
    }
    for (int id : idy)
        if (!obecni.contains(id)) {
            Porownaj(true);
            FDoZapisu.push_back([this, id, litera](int platnikId) { P.DodajPowiazaniePlatnika(id, platnikId, litera); });
        }
    return TDalej::Dalej;
}

void TImportKontrahentow::PoleZgod()
{
    if (!Wybrane(98) || Pole(98).isEmpty())
        return;
    const QString tekst =
        P.PrzytnijTekst(Pole(98), TDmQORKontrahent::MaksDlugoscOpisu, RekordKontrahenta, 98);
    bool cyfra = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!tekst[i].isDigit())
            Notuj(u"Błąd w polu Opcje kontrahenta. Opcja nr: %1"_s.arg(i + 1));
        else
            cyfra = true;
    }
    // The text is taken whole, as the file gives it, once any of its positions is a digit; a position that is
    // not is reported above. A blocked update is reported once, not at every digit.
    if (!cyfra || (tekst[0] != u'1' && tekst[0] != u'0'))
        return;
    TDmQORKontrahent& k = *FKontrahent;
    if (FNowy) {
        if (tekst[0] == u'1')
            k.UstawOpis(118, tekst);
        return;
    }
    // The export writes the first consent alone: the positions the file gives replace the stored ones and the
    // later ones stay, so that a file read back changes nothing. Zeros alone are no consent, as the record
    // keeps them.
    const auto bezZer = [](const QString& t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0'; }) ? QString() : t;
    };
    const QString zapisane = k.PodajOpis(118);
    const QString nowe = bezZer(tekst + zapisane.mid(tekst.size()));
    if (nowe == bezZer(zapisane))
        return;
    if (FSklep) {
        Notuj(u"sklep pracuje w sieci sklepów - zablokowana możliwość aktualizowania zgód"_s);
        return;
    }
    const QString osoba = Pole(112);
    if (osoba == u"1"_s || (osoba.isEmpty() && k.CzyOsoba())) {
        k.UstawOpis(118, nowe);
        ++FZmiany;
    } else if (osoba == u"0"_s || osoba.isEmpty()) {
        Notuj(u"Kontrahent nie jest osobą fizyczną - zablokowana możliwość aktualizowania zgód"_s);
    }
}

void TImportKontrahentow::PoleTypowOsob()
{
    const QString tekst = Pole(113).trimmed();
    if (!Wybrane(113) || tekst.isEmpty() || tekst == u"()"_s)
        return;
    if (!tekst.startsWith(u'(') || !tekst.endsWith(u')')) {
        Notuj(u"Błąd w polu typów osób fizycznych"_s);
        return;
    }
    std::vector<int> typy;
    bool nieLiczby = false;
    for (const QString& czesc : tekst.mid(1, tekst.size() - 2).split(u'|')) {
        bool ok = false;
        const int id = czesc.trimmed().toInt(&ok);
        if (!ok) {
            P.NotujPole(RekordKontrahenta, 113,
                        u"%1 nie jest liczbą całkowitą"_s.arg(TxTools::Cytat(czesc.trimmed())));
            nieLiczby = true;
        }
        if (ok && id != -1 && std::find(typy.begin(), typy.end(), id) == typy.end())
            typy.push_back(id);
    }
    // A list of which no part could be read says nothing: the stored types stay.
    if (nieLiczby && typy.empty())
        return;
    TDmQORKontrahent& k = *FKontrahent;
    // The types as the record keeps them: one the dictionary lacks is noted and left out.
    auto istniejace = [&] {
        std::vector<int> wynik;
        for (int id : typy) {
            if (P.CzyIstniejeTypOsoby(id))
                wynik.push_back(id);
            else
                Notuj(u"Nie istnieje w bazie typ osoby o numerze Id=%1"_s.arg(id));
        }
        return wynik;
    };
    if (FNowy) {
        k.UsunTypyOsob();
        for (int id : istniejace())
            k.DodajTypOsoby(id);
        return;
    }
    if (FSklep) {
        Notuj(u"sklep pracuje w sieci sklepów - zablokowana możliwość aktualizowania osób fizycznych i ich typów"_s);
        return;
    }
    if (Wybrane(112) ? Pole(112) != u"1"_s : !k.CzyOsoba()) {
        Notuj(u"Kontrahent nie jest osobą fizyczną - zablokowana możliwość aktualizowania osób fizycznych i ich "
              u"typów"_s);
        return;
    }
    // Compared as they would be stored, so that a list naming a type the dictionary lacks, read again,
    // changes nothing; a list of which no type is known says nothing, and the stored types stay.
    typy = istniejace();
    if (typy.empty())
        return;
    const int ile = k.PodajLiczbeTypowOsob();
    bool takieSame = ile == int(typy.size());
    for (int i = 0; i < ile && takieSame; ++i)
        takieSame = std::find(typy.begin(), typy.end(), k.PodajTypOsoby(i)) != typy.end();
    if (takieSame)
        return;
    k.UsunTypyOsob();
    for (int id : typy)
        k.DodajTypOsoby(id);
    ++FZmiany;
}
