#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PlikWlasny.h"
#include "app/engine/QorAktual.h"

#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/NumeryRejKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QHash>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace QorAktual_EksportKontrahentow_detail
{

const QStringList Naglowki = {
    u"Nazwa"_s,
    u"NIP"_s,
    u"Skrót"_s,
    u"Ulica"_s,
    u"Kod pocztowy"_s,
    u"Poczta"_s,
    u"Miasto"_s,
    u"Województwo"_s,
    u"Powiat"_s,
    u"Gmina"_s,
    u"Nr domu"_s,
    u"Nr lokalu"_s,
    u"Telefon"_s,
    u"Fax"_s,
    u"Email"_s,
    u"Nazwa banku"_s,
    u"Konto"_s,
    u"Dostawca"_s,
    u"Odbiorca"_s,
    u"Producent"_s,
    u"Sklep"_s,
    u"*Rodzaj kontaktów*"_s,
    u"Numer analityki"_s,
    u"Kod kontrahenta"_s,
    u"Zakład pracy chronionej"_s,
    u"Na przelewie 1"_s,
    u"Na przelewie 2"_s,
    u"Ceny zakupu na fakturach"_s,
    u"Kwoty zakupu na fakturach"_s,
    u"Metoda wprow. poz. dok. dostawy"_s,
    u"Przeliczać VAT w każdej stawce"_s,
    u"Rabat u dostawcy"_s,
    u"Forma płatności dost."_s,
    u"Termin płatności dost."_s,
    u"Czas realizacji zamówienia"_s,
    u"Rabat dla odbiorcy"_s,
    u"Forma płatności odbiorcy"_s,
    u"Termin płatności odbiorcy"_s,
    u"Maksymalny kredyt"_s,
    u"Maksymalne przekroczenie terminu płatn."_s,
    u"Domyślny poziom cen sprzedaży"_s,
    u"Kwoty sprzedaży na fakturach"_s,
    u"*Okres rozliczeniowy*"_s,
    u"*Konto Lojalnosciowe i karty klienta*"_s,
    u"*Numery rejestracyjne*"_s,
    u"*Osoby uprawnione*"_s,
    u"Aktywny"_s,
    u"Import SerwerFTP"_s,
    u"Import UserID "_s,
    u"Import Hasło"_s,
    u"Import Katalog zdalny"_s,
    u"Import Katalog lokalny"_s,
    u"Import Port"_s,
    u"Import Tryb pasywny"_s,
    u"Import Sterownik EDI"_s,
    u"Import Timeout"_s,
    u"Eksport SerwerFTP"_s,
    u"Eksport UserID "_s,
    u"Eksport Hasło"_s,
    u"Eksport Katalog zdalny"_s,
    u"Eksport Katalog lokalny"_s,
    u"Eksport Port"_s,
    u"Eksport Tryb pasywny"_s,
    u"Eksport Sterownik EDI"_s,
    u"Eksport Timeout"_s,
    u"Kraj"_s,
    u"Sklep Kraj"_s,
    u"Sklep magazyn"_s,
    u"Nasze konto"_s,
    u"Całkowita blokada dostaw na sklepach"_s,
    u"Wiek"_s,
    u"Numer sklepu w sieci"_s,
    u"Numer seryjny bazy sklepu"_s,
    u"Rola sklepu"_s,
    u"Rodzaj wysyłki"_s,
    u"Kurier"_s,
    u"Czy za pobraniem"_s,
    u"Nr rozliczeniowy"_s,
    u"Nr Przesyłki"_s,
    u"Koszt dostawy"_s,
    u"Koszt pobrania"_s,
    u"Kod kraju"_s,
    u"Osoba kontaktowa"_s,
    u"Telefon kontaktowy"_s,
    u"Email kontaktowy"_s,
    u"Komentarz"_s,
    u"Uwagi"_s,
    u"Notatki"_s,
    u"Typ dok. realizującego zamówienie"_s,
    u"*Adresy*"_s,
    u"Magazyn produktów gotowych"_s,
    u"Tworzyć dokument wydanie po zakończeniu planu produkcji"_s,
    u"Odbiorca Płatnik"_s,
    u"Dostawca Płatnik"_s,
    u"NIP płatnika tego kontrahenta"_s,
    u"*NIP-y odbiorców tego płatnika*"_s,
    u"*NIP-y dostawców tego płatnika*"_s,
    u"Data urodzenia"_s,
    u"*Opcje*"_s,
    u"Pochodzenie kontrahenta"_s,
    u"PESEL"_s,
    u"Pracownik"_s,
    u"Czynny podatnik VAT"_s,
    u"Data sprawdzenia statusu VAT"_s,
    u"Czynny podatnik UE"_s,
    u"Data sprawdzenia statusu UE"_s,
    u"Czynny podatnik non UE"_s,
    u"Data sprawdzenia statusu non UE"_s,
    u"Domyślne zobowiązania dostawcy"_s,
    u"Domyślne zobowiązania odbiorcy"_s,
    u"Potwierdzenie wywozu przez organ celny"_s,
    u"Całkowita blokada sprzedaży na sklepach"_s,
    u"Osoba fizyczna"_s,
    u"*Typy osób fizycznych*"_s,
    u"Podmiot powiązany"_s,
};

using PlikWlasny::Flaga;
using PlikWlasny::Liczba;

int LiczbaOpisu(const QString& opis, int domyslna)
{
    bool ok = false;
    const int n = opis.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

// A date field of the contractor file: the zero date is "0".
QString DataKontrahenta(TDateTime data)
{
    const QString tekst = PlikWlasny::Data8(data);
    return tekst == u"18991230"_s ? u"0"_s : tekst;
}

QString NazwaDokumentu(int rodzaj)
{
    static const QStringList Nazwy = {u"WZ"_s,
                                      u"Paragon / WZ-ka paragonowa"_s,
                                      u"MW w cenach sprzedaży"_s,
                                      u"MW w cenach zakupu"_s,
                                      u"Faktura Sprzedaży"_s,
                                      u"Faktura Pro forma"_s};
    return rodzaj >= 0 && rodzaj < Nazwy.size() ? Nazwy.at(rodzaj) : QString();
}

QString WNawiasach(const QStringList& elementy)
{
    return elementy.isEmpty() ? QString() : u'(' + elementy.join(u'|') + u')';
}

// Every card account of the database by contractor, in account order, and every account's cards as the line
// writes them, in card order: read in two sets for the whole export.
struct TKontaLojalnosciowe {
    std::unordered_map<int, std::vector<std::pair<int, Currency>>> Konta;
    std::unordered_map<int, QStringList> Karty;
    // The code of the parent account's current card, by account; an account without a parent is absent.
    std::unordered_map<int, QString> KartyMatek;
};

TKontaLojalnosciowe WczytajKontaLojalnosciowe(TKMQuery& q, TDmQORWDWykazy& wykazy)
{
    TKontaLojalnosciowe wynik;
    q.SetSQL(
        u"select KontrId, KontoId, Stan from KontoLoj where KontrId is not null order by KontrId, KontoId"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        wynik.Konta[q.FieldByName(u"KontrId"_s).GetAsInteger()].emplace_back(
            q.FieldByName(u"KontoId"_s).GetAsInteger(), q.FieldByName(u"Stan"_s).GetAsCurrency());
    q.Close();
    q.SetSQL(u"select KontoId, KodKarty, WaznaOd, WaznaDo, Uniewazniono, TypKarty, Posiadacz, Opis1, Opis2 "
             "from KartaLoj order by KontoId, KartaId"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        auto tekst = [&](const QString& pole) { return q.FieldByName(pole).GetAsString(); };
        auto data = [&](const QString& pole) { return DataKontrahenta(q.FieldByName(pole).GetAsDateTime()); };
        wynik.Karty[q.FieldByName(u"KontoId"_s).GetAsInteger()] << u"(%1|%2|%3|%4|%5|%6|%7|%8)"_s.arg(
            tekst(u"KodKarty"_s), data(u"WaznaOd"_s), data(u"WaznaDo"_s), data(u"Uniewazniono"_s),
            Liczba(q.FieldByName(u"TypKarty"_s).GetAsInteger()), tekst(u"Posiadacz"_s), tekst(u"Opis1"_s),
            tekst(u"Opis2"_s));
    }
    q.Close();
    // Parent accounts are few: each is loaded as the account record to take the card it counts as current.
    q.SetSQL(u"select NoweKontoId, StareKontoId from PowKontLoj where RodzajPow = 0 and StareKontoId > 0"_s);
    q.Open();
    std::vector<std::pair<int, int>> matki;
    for (q.First(); !q.GetEof(); q.Next())
        matki.emplace_back(q.FieldByName(u"NoweKontoId"_s).GetAsInteger(),
                           q.FieldByName(u"StareKontoId"_s).GetAsInteger());
    q.Close();
    std::unordered_map<int, QString> kodyMatek;
    TDmQORWDBase::TModul<TDmQORKontoLoj> matka;
    for (const auto& [kontoId, matkaId] : matki) {
        auto kod = kodyMatek.find(matkaId);
        if (kod == kodyMatek.end()) {
            if (!matka)
                matka = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, &wykazy);
            matka->Wczytaj(matkaId);
            kod = kodyMatek.emplace(matkaId, matka->PodajBiezacaKarte().trimmed()).first;
        }
        // The first link of an account counts, as the account record reads it.
        wynik.KartyMatek.emplace(kontoId, kod->second);
    }
    return wynik;
}

// 043: each account with its parent's card and its balance, then its cards.
QString PoleKont(const std::vector<std::pair<int, Currency>>& konta, const TKontaLojalnosciowe& wszystkie)
{
    QStringList grupy;
    for (const auto& [kontoId, stan] : konta) {
        if (kontoId <= 0)
            continue;
        const auto matka = wszystkie.KartyMatek.find(kontoId);
        QString grupa = u'(' + (matka == wszystkie.KartyMatek.end() ? u"-1"_s : matka->second) + u'|' +
                        PlikWlasny::Stala(stan, 3) + u");"_s;
        const auto jegoKarty = wszystkie.Karty.find(kontoId);
        grupa += jegoKarty == wszystkie.Karty.end() || jegoKarty->second.isEmpty() ? u"()"_s
                                                                                   : jegoKarty->second.join(u',');
        grupy << grupa;
    }
    return grupy.join(u',');
}

// 044: every contractor's registration numbers as the contractor's number object holds them: by key, no
// key twice.
std::unordered_map<int, QString> WczytajNumeryRej(TKMQuery& q)
{
    std::unordered_map<int, TListaNumerowRej> numery;
    q.SetSQL(u"select KontrId, NrWpisany from NrRej"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        DodajNumer(numery[q.FieldByName(u"KontrId"_s).GetAsInteger()], q.FieldByName(u"NrWpisany"_s).GetAsString());
    q.Close();
    std::unordered_map<int, QString> wynik;
    for (const auto& [kontrId, lista] : numery) {
        QStringList teksty;
        for (const auto& numer : lista)
            teksty << numer->PodajNrWpisany();
        if (!teksty.isEmpty())
            wynik.emplace(kontrId, u'(' + teksty.join(u'|') + u')');
    }
    return wynik;
}

} // namespace QorAktual_EksportKontrahentow_detail

using namespace QorAktual_EksportKontrahentow_detail;

bool TQorAktual::CzyWybranyKontrahent(TDmQORKontrahent& k, int kontaLoj)
{
    const TOpcjeUruchomienia& o = FOpcje;
    // 1. Status, as the list's own mode chose it.
    if ((o.RBKontrahenciUsunieciEksp && k.CzyAktywny()) || (o.RBKontrahenciAktywniEksp && !k.CzyAktywny()))
        return false;
    // 2. Kind.
    if (!((k.CzyOdbiorca() && o.Opcja(u"ParGdyOdbiorca"_s, true)) ||
          (k.CzyDostawca() && o.Opcja(u"ParGdyDostawca"_s, true)) ||
          (k.CzyProducent() && o.Opcja(u"ParGdyProducent"_s, true)) ||
          (k.CzySklep() && o.Opcja(u"ParGdySklep"_s, true)) ||
          (!k.PodajKodKarty().isEmpty() && o.Opcja(u"ParGdyStaly"_s, true))))
        return false;
    // 3. Contacts.
    if (!((k.CzyAktywny() && kontaLoj > 0 && o.Opcja(u"ParGdyKontaktyStale"_s, true)) ||
          (kontaLoj == 0 && o.Opcja(u"ParGdyKontaktyTymczasowe"_s, true))))
        return false;
    // 4. Tax number, as stored.
    const bool nip = !k.PodajNIP().isEmpty();
    if (!((nip && o.Opcja(u"ParGdyZnamyNIP"_s, true)) || (!nip && o.Opcja(u"ParGdyNieZnamyNIPu"_s, true))))
        return false;
    // 5. Sheltered workshop.
    const bool zpch = k.CzyZakPracChron();
    return (zpch && o.Opcja(u"ParGdyZakladPrChr"_s, true)) ||
           (!zpch && o.Opcja(u"ParGdyNieZakladPrChr"_s, true));
}

QString TQorAktual::NazwaZListy(const QHash<int, QString>& nazwy, int id) const
{
    return id > 0 ? nazwy.value(id) : QString();
}

QStringList TQorAktual::PolaKontrahenta(TDmQORKontrahent& k, const QHash<int, QString>& kraje,
                                        const QHash<int, QString>& magazyny, const QString& kontaLoj,
                                        const QString& numeryRej)
{
    QStringList p;
    p.reserve(115);
    p << k.PodajNazwa() << k.PodajNIP() << k.PodajSkrot() << k.PodajUlica() << k.PodajKod() << k.PodajPoczta()
      << k.PodajMiasto() << k.PodajWojewodztwo().trimmed() << k.PodajPowiat().trimmed()
      << k.PodajGmina().trimmed() << k.PodajNrDomu() << k.PodajNrLokalu() << k.PodajTelefon() << k.PodajFax()
      << k.PodajEMail() << k.PodajBank() << k.PodajKonto() << Flaga(k.CzyDostawca()) << Flaga(k.CzyOdbiorca())
      << Flaga(k.CzyProducent()) << Liczba(k.PodajNrSklepu()) << Liczba(k.PodajStaly())
      << k.PodajNrAnalityki() << k.PodajKodKontr() << Flaga(k.CzyZakPracChron()) << k.PodajNaPrzelewie1()
      << k.PodajNaPrzelewie2();
    // 027 to 030: the document settings of the option text.
    const QString tekstOpcji = k.Pole(TDmQORKontrahent::kRezerwa1).GetAsString();
    TUstawieniaRezerwy1 u;
    if (!tekstOpcji.isEmpty())
        u = OdczytajTekstRezerwy1(tekstOpcji);
    p << Liczba(u.CenyZakupu) << Liczba(u.KwotyZakupu) << Liczba(u.MetodaWprowadzania)
      << Liczba(u.PrzeliczanieVat);
    p << PlikWlasny::Real(k.PodajRabatDost() * 100) << Liczba(k.PodajFormaPlatDost())
      << Liczba(k.PodajTermPlatDost()) << Liczba(k.PodajCzasRealZam())
      << PlikWlasny::Real(k.PodajRabatOdb() * 100) << Liczba(k.PodajFormaPlatOdb())
      << Liczba(k.PodajTermPlatOdb()) << PlikWlasny::Real(k.PodajMaxKredyt())
      << Liczba(k.PodajMaxPoTermPlat()) << Liczba(u.PoziomCen) << Liczba(u.KwotySprzedazy);
    // 042 settlement period.
    int rodzaj = 0;
    int dlugosc = 0;
    OdczytajOkresRozliczeniowy(k.PodajOpis(102), rodzaj, dlugosc);
    p << (rodzaj == 1 ? Liczba(dlugosc) + u'd' : rodzaj == 2 ? Liczba(dlugosc) + u'm' : QString());
    // 043 card accounts, 044 registration numbers.
    p << kontaLoj << numeryRej;
    // 045 persons.
    QStringList osoby;
    if (FOpcje.Opcja(u"ParWysylajOsobyUpr"_s, true))
        for (int i = 0; i < k.PodajLiczbeOsobKontaktowych(); ++i)
            osoby << k.PodajOsobeKontaktowa(i);
    p << WNawiasach(osoby) << Flaga(k.CzyAktywny());
    // 047 to 064: the two FTP connections with their folders and drivers.
    auto ftp = [&](int kodDefinicji, int zdalny, int lokalny, int sterownik) {
        QString serwer, uzytkownik, haslo;
        int port = -1;
        bool pasywny = false;
        int czas = 10000;
        const QString definicja = k.PodajOpis(kodDefinicji);
        if (!definicja.isEmpty())
            WczytajDefinicjePolaczeniaFtp(definicja, serwer, port, pasywny, uzytkownik, haslo, czas);
        // The file may be sent anywhere: the password goes enciphered, for this connection and contractor only.
        p << serwer << uzytkownik << HasloFtpDoPliku(haslo, {serwer, port, uzytkownik, k.PodajNIP()})
          << k.PodajOpis(zdalny).trimmed() << k.PodajOpis(lokalny).trimmed()
          << Liczba(port) << Flaga(pasywny) << k.PodajOpis(sterownik).trimmed() << Liczba(czas);
    };
    ftp(1, 3, 2, 4);
    ftp(106, 108, 107, 109);
    p << NazwaZListy(kraje, k.PodajKontrKrajId()) << NazwaZListy(kraje, k.PodajKrajId())
      << NazwaZListy(magazyny, k.PodajMagId()) << k.PodajOpis(7).trimmed() << Flaga(k.CzyBlokadaDostawcy())
      << k.PodajOpis(5).trimmed() << Liczba(k.PodajNrSklepu()) << k.PodajNrSeryjny()
      << Liczba(k.PodajRola() >= 0 && k.PodajRola() <= 3 ? k.PodajRola() : 0);
    for (int kod = 63; kod <= 76; ++kod)
        p << k.PodajOpis(kod).trimmed();
    p << NazwaDokumentu(LiczbaOpisu(k.PodajOpis(77), -1));
    // 089 additional addresses.
    const int adresy = LiczbaOpisu(k.PodajOpis(61), 0);
    QString pole;
    if (adresy > 0) {
        static constexpr int Czesci[] = {1, 2, 14, 15, 4, 3, 13, 10, 11, 12, 5, 6, 7, 8};
        QStringList pozycje;
        for (int a = 0; a < adresy; ++a) {
            QStringList czesci;
            for (const int b : Czesci)
                czesci << k.PodajOpis(7999 + 20 * a + b).trimmed();
            pozycje << u'(' + czesci.join(u'|') + u')';
        }
        pole = Liczba(LiczbaOpisu(k.PodajOpis(62), 0) + 1) + u';' + pozycje.join(u',');
    }
    p << pole << NazwaZListy(magazyny, k.PodajMagazynProducenta())
      << Flaga(!k.CzyPomijacWydaniePoProdukcji());
    const bool odbiorcaPlatnik = k.CzyOdbiorcaPlatnikiem();
    const bool dostawcaPlatnik = k.CzyDostawcaPlatnikiem();
    QString nipPlatnika = PodajNIPPlatnika(k.PodajId(), 2);
    if (nipPlatnika.isEmpty())
        nipPlatnika = PodajNIPPlatnika(k.PodajId(), 1);
    p << Flaga(odbiorcaPlatnik) << Flaga(dostawcaPlatnik) << nipPlatnika
      << (odbiorcaPlatnik ? WNawiasach(PodajNIPyKontrahentowPlatnika(k.PodajId(), u'O')) : QString())
      << (dostawcaPlatnik ? WNawiasach(PodajNIPyKontrahentowPlatnika(k.PodajId(), u'D')) : QString());
    const QString opcjeOsoby = k.PodajOpis(118);
    p << k.PodajOpis(119).trimmed()
      << (!opcjeOsoby.isEmpty() && opcjeOsoby.at(0).isDigit() ? QString(opcjeOsoby.at(0)) : u"0"_s)
      << k.PodajOpis(126).trimmed() << k.PodajOpis(139).trimmed() << Flaga(k.CzyPracownik())
      << Liczba(LiczbaOpisu(k.PodajOpis(130), 1)) << k.PodajOpis(133).trimmed()
      << Flaga(k.CzyCzynnyPodatnikUE()) << k.PodajOpis(134).trimmed() << Flaga(k.CzyCzynnyPodatnikNonUE())
      << k.PodajOpis(135).trimmed() << Liczba(LiczbaOpisu(k.PodajOpis(136), 0))
      << Liczba(LiczbaOpisu(k.PodajOpis(137), 0)) << Flaga(k.CzyPotwierdzenieWSAD())
      << Flaga(k.CzyBlokadaSprzedazy()) << Flaga(k.CzyOsoba());
    QStringList typy;
    for (int i = 0; i < k.PodajLiczbeTypowOsob(); ++i)
        typy << Liczba(k.PodajTypOsoby(i));
    p << WNawiasach(typy) << Flaga(k.CzyPodmiotPowiazany());
    return p;
}

namespace
{

// A character's byte in the Windows-1250 file and whether it reads back the same, as the page's own
// encoding gives them; kept, as a run meets the same few letters on every line.
struct TZnakWPliku {
    char Bajt = '?';
    bool Wraca = false;
};

TZnakWPliku ZnakWPliku(char16_t znak)
{
    thread_local std::unordered_map<char16_t, TZnakWPliku> znane;
    auto it = znane.find(znak);
    if (it == znane.end()) {
        const QByteArray bajty = TKodowanieTekstu::Koduj(QStringView(&znak, 1), TKodowanieTekstu::StronaWindows);
        const QString wraca = TKodowanieTekstu::Dekoduj(bajty, TKodowanieTekstu::StronaWindows);
        it = znane.emplace(znak, TZnakWPliku{bajty.isEmpty() ? '?' : bajty.at(0),
                                             wraca.size() == 1 && wraca.at(0).unicode() == znak})
                 .first;
    }
    return it->second;
}

// The characters of a line in the page's bytes when it holds only printable ASCII, its own TABs and
// characters above ASCII that are no surrogates, as nearly every line does: its ASCII eight characters at a
// time. Its own TABs are as many as its separators, so a line with more TABs has one inside a field. False
// for any other line, with `bajt`, `pozaAscii` and `traci` to be set again by the careful pass.
bool PrzepiszWprost(const char16_t* znaki, qsizetype dlugosc, size_t separatorow, char*& bajt,
                    bool& pozaAscii, bool& traci)
{
    size_t tabulatory = 0;
    char* b = bajt;
    qsizetype i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    // The TABs of the eight-character steps, a one in each of their 16-bit places summed up by bytes in the
    // two halves: no count of bits needed for each step.
    __m128i tabulatoryWKrokach = _mm_setzero_si128();
#endif
    while (i < dlugosc) {
#if defined(__SSE2__) && defined(__x86_64__)
        const __m128i spacja = _mm_set1_epi16(0x20);
        // A character less the blank, its sign bit flipped, is under this only when it was printable ASCII.
        const __m128i granica = _mm_set1_epi16(short(0x60 ^ 0x8000));
        const __m128i znak = _mm_set1_epi16(short(0x8000));
        const __m128i tab = _mm_set1_epi16(u'\t');
        for (; i + 8 <= dlugosc; i += 8, b += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(znaki + i));
            const __m128i drukowany = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(v, spacja), znak), granica);
            const __m128i tabulator = _mm_cmpeq_epi16(v, tab);
            if (_mm_movemask_epi8(_mm_or_si128(drukowany, tabulator)) != 0xFFFF)
                break;
            tabulatoryWKrokach = _mm_add_epi64(
                tabulatoryWKrokach, _mm_sad_epu8(_mm_srli_epi16(tabulator, 15), _mm_setzero_si128()));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(b), _mm_packus_epi16(v, v));
        }
        if (i == dlugosc)
            break;
#endif
        const char16_t c = znaki[i++];
        if (char16_t(c - 0x20) < 0x60) {
            *b++ = char(c);
        } else if (c == u'\t') {
            ++tabulatory;
            *b++ = '\t';
        } else if (c >= 0x80 && !QChar::isSurrogate(c)) {
            pozaAscii = true;
            const TZnakWPliku z = ZnakWPliku(c);
            traci = traci || !z.Wraca;
            *b++ = z.Bajt;
        } else {
            return false;
        }
    }
#if defined(__SSE2__) && defined(__x86_64__)
    tabulatory += size_t(_mm_cvtsi128_si64(tabulatoryWKrokach)) +
                  size_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(tabulatoryWKrokach, tabulatoryWKrokach)));
#endif
    if (tabulatory != separatorow)
        return false;
    bajt = b;
    return true;
}

} // namespace

void TQorAktual::ZapiszLinieEksportu(const QStringList& pola, const std::function<QString()>& rekord)
{
    // One line for every line of the run: its room is kept from line to line.
    thread_local PlikWlasny::TLinia linia;
    linia.Zacznij();
    for (const QString& pole : pola)
        linia << pole;
    ZapiszLinieEksportu(linia, rekord);
}

void TQorAktual::ZapiszLinieEksportu(const PlikWlasny::TLinia& linia, const std::function<QString()>& rekord)
{
    // The line is encoded in one pass, which also finds a character the page lacks; a line with a TAB, CR or
    // LF inside a field (it becomes a blank), a control character or a surrogate is encoded again character
    // by character. The line itself stays as it came.
    const QStringView tekst = linia.Tekst();
    const std::vector<qsizetype>& separatory = linia.Separatory();
    auto separator = separatory.cbegin();
    const auto przerwa = [&](qsizetype miejsce, char16_t c) {
        if (c != u'\t' && c != u'\r' && c != u'\n')
            return false;
        while (separator != separatory.cend() && *separator < miejsce)
            ++separator;
        return c != u'\t' || separator == separatory.cend() || *separator != miejsce;
    };
    bool oczyszczony = false;
    bool pozaAscii = false;
    bool traci = false;
    // A zero ends the encoded text, and a pair of surrogates is one character: such a line goes through the
    // page's encoding whole.
    bool calosc = false;
    const char16_t* const znaki = tekst.utf16();
    QByteArray bajty(tekst.size() + 2, Qt::Uninitialized);
    char* bajt = bajty.data();
    if (!PrzepiszWprost(znaki, tekst.size(), separatory.size(), bajt, pozaAscii, traci)) {
        pozaAscii = false;
        traci = false;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const char16_t c = znaki[i];
            if (c >= 0x20 && c < 0x80) {
                *bajt++ = char(c);
            } else if (c >= 0x80) {
                pozaAscii = true;
                const TZnakWPliku z = ZnakWPliku(c);
                traci = traci || !z.Wraca;
                calosc = calosc || QChar::isSurrogate(c);
                *bajt++ = z.Bajt;
            } else if (przerwa(i, c)) {
                oczyszczony = true;
                *bajt++ = ' ';
            } else {
                calosc = calosc || c == 0;
                *bajt++ = char(c);
            }
        }
    }
    bajty.truncate(bajt - bajty.constData());
    if (oczyszczony)
        Dziennik(u"Znaki tabulacji i końca wiersza w danych zamieniono na spacje: "_s + rekord());
    if (calosc) {
        QString czysty = tekst.toString();
        separator = separatory.cbegin();
        for (qsizetype i = 0; i < czysty.size(); ++i)
            if (przerwa(i, czysty.at(i).unicode()))
                czysty[i] = u' ';
        bajty = TKodowanieTekstu::Koduj(czysty, TKodowanieTekstu::StronaWindows);
    }
    // The file is Windows-1250: a character it lacks goes out as "?", which is what a re-import reads back.
    // A line reads back otherwise exactly when it holds such a character, or a zero.
    if (pozaAscii && (traci || calosc))
        Dziennik(u"Znaki spoza strony kodowej Windows-1250 zapisano jako „?”: "_s + rekord());
    bajty += "\r\n";
    FPlikWyj->Write(bajty);
}

void TQorAktual::EksportujKontrahentow()
{
    // One read transaction for the whole export: the engine takes its locks once, not once per statement.
    TQORTransakcja odczyt(Baza());
    // Names of countries and warehouses as their lists offer them (a deleted country is not among them), read
    // once for the whole export.
    QHash<int, QString> kraje;
    QHash<int, QString> magazyny;
    {
        TKMQuery& q = Zapytanie();
        q.SetSQL(u"select KrajId, Nazwa from Kraj where Aktywny <> 0"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            kraje.insert(q.FieldByName(u"KrajId"_s).GetAsInteger(), q.FieldByName(u"Nazwa"_s).GetAsString());
        q.Close();
        auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, &Wykazy());
        lista->Wczytaj();
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            magazyny.insert(lista->PodajId(), lista->PodajOpis());
        }
    }
    const TKontaLojalnosciowe konta = WczytajKontaLojalnosciowe(Zapytanie(), Wykazy());
    const std::unordered_map<int, QString> numeryRej = WczytajNumeryRej(Zapytanie());
    struct TBezZbioruPlatnikow {
        std::optional<QSet<int>>& Zbior;
        ~TBezZbioruPlatnikow() { Zbior.reset(); }
    } bezZbioru{FZPlatnikiem};
    FZPlatnikiem = WczytajKontrahentowZPlatnikiem();
    const std::vector<std::pair<int, Currency>> bezKont;
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
    FPlikWyj->WriteLine(TKodowanieTekstu::Koduj(Naglowki.join(u'\t'), TKodowanieTekstu::StronaWindows));
    TDmQORListaElementow& lista = *FListaKontrahentow;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        PokazPostep(i);
        lista.UstawPozycje(i);
        kontrahent->Wczytaj(lista.PodajId());
        const auto kontaKontrahenta = konta.Konta.find(kontrahent->PodajId());
        const auto& jegoKonta = kontaKontrahenta == konta.Konta.end() ? bezKont : kontaKontrahenta->second;
        if (!CzyWybranyKontrahent(*kontrahent, int(jegoKonta.size())))
            continue;
        const auto numery = numeryRej.find(kontrahent->PodajId());
        ZapiszLinieEksportu(PolaKontrahenta(*kontrahent, kraje, magazyny, PoleKont(jegoKonta, konta),
                                            numery == numeryRej.end() ? QString() : numery->second),
                            [&] { return kontrahent->PodajNIP() + u" | "_s + kontrahent->PodajNazwa(); });
    }
    // The loop reports the row it starts; the step shows done only once every row is.
    PokazPostep(lista.PodajIlosc());
    odczyt.Zatwierdz();
}
