#include "tests/crawl/ZasiewCrawl.h"

#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/NumeryRejKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "devices/DmQORKasa.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/support/TestDatabase.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

QString Uruchom(const QString& program, const QStringList& argumenty, const QString& katalog)
{
    QProcess proces;
    QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
    otoczenie.insert(u"TRELVO_HASLO"_s, TestDatabase::Haslo());
    otoczenie.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    proces.setProcessEnvironment(otoczenie);
    proces.setWorkingDirectory(katalog);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(program, argumenty);
    if (!proces.waitForFinished(120000))
        return program + u": did not end"_s;
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return u"%1 ended with %2: %3"_s.arg(program)
            .arg(proces.exitCode())
            .arg(QString::fromUtf8(proces.readAll()));
    return {};
}

int Pierwszy(TQORBazaDanych& baza, const QString& sql)
{
    return baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
}

// The setters of the options 1 .. 8.
constexpr void (TDmQORDokument::*UstawOpcje[])(int) = {
    &TDmQORDokument::UstawOpcja1, &TDmQORDokument::UstawOpcja2, &TDmQORDokument::UstawOpcja3,
    &TDmQORDokument::UstawOpcja4, &TDmQORDokument::UstawOpcja5, &TDmQORDokument::UstawOpcja6,
    &TDmQORDokument::UstawOpcja7, &TDmQORDokument::UstawOpcja8};

const char* const KluczeRejestrow[] = {"AdresGUS", "AdresVIES", "AdresTIN", "AdresCEIDG", "AdresWykazuVAT"};

// A small picture file of the given colour.
bool Obrazek(const QString& sciezka, Qt::GlobalColor kolor)
{
    QImage obraz(40, 25, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz.save(sciezka);
}

QString KluczZdjec(TQORBazaDanych& baza, int rodzaj)
{
    // One multi-argument arg(): the encoded name holds '%' markers that a second arg() would fill.
    return u"KatalogiZdjec/%1/Rodzaj%2"_s.arg(
        QString::fromLatin1(QUrl::toPercentEncoding(baza.GetNazwaBazy())), QString::number(rodzaj));
}

} // namespace

const std::vector<ZasiewCrawl::TDokument>& ZasiewCrawl::Dokumenty()
{
    // Beside the purchase (2) and the sale (5) the seed makes first: an issue, an income document, a
    // receipt of the till, a complaint, purchase and sale invoices, an invoice for receipts, a customer
    // order, a payment, a till's cash operation, a production, a price list, a bank payment, a document
    // template and a mobile stock-taking.
    static const std::vector<TDokument> dokumenty = {
        {6, {}, true},
        {8, {{1, 5}}, true},
        {21, {{1, 0}, {2, 2}}, true},
        {24, {{1, 1}}, true},
        {31, {{1, 2}, {2, 1}}, true},
        {33, {{1, 6}, {2, 1}, {4, 1}}, true},
        {36, {{1, 3}, {3, 1}}, true},
        {48, {{1, 2}}, true},
        {51, {{1, 1}, {2, 1}}, false},
        {54, {{1, 1}}, false},
        {71, {{1, 1}}, true},
        {116, {{1, 1}}, true},
        {121, {{2, 1}}, false},
        {998, {}, true},
        {981, {}, true},
    };
    return dokumenty;
}

int ZasiewCrawl::StalyKlient(TQORBazaDanych& baza)
{
    return Pierwszy(baza, u"select min(KontrId) as Id from Kontrahent"_s);
}

int ZasiewCrawl::Receptura(TQORBazaDanych& baza)
{
    return Pierwszy(baza, u"select min(WzId) as Id from Wzorzec where TypWzorca = 0"_s);
}

QStringList ZasiewCrawl::UstawieniaInstalacji(TDmQORWDWykazy& wykazy, const QString& katalog)
{
    TQORBazaDanych& baza = *wykazy.PodajBazeDanych();
    QStringList bledy;
    // The goods pictures and the countries' flags, each kind in its folder of the installation's settings.
    const QDir roboczy(katalog);
    for (const auto& [rodzaj, folder, plik, kolor] :
         {std::tuple{0, u"zdjecia"_s, u"towar.png"_s, Qt::darkGreen},
          std::tuple{1, u"flagi"_s, u"flaga.png"_s, Qt::red}}) {
        if (!roboczy.mkpath(folder) || !Obrazek(QDir(roboczy.filePath(folder)).filePath(plik), kolor))
            bledy << u"no picture in "_s + folder;
        Ustawienia::Instalacji()->setValue(KluczZdjec(baza, rodzaj), roboczy.filePath(folder));
    }
    // The public registers' services at an address of this machine that refuses at once: the contractor
    // card's register commands run and fail in their own words, and no run of the crawl asks a real
    // register about the sample contractors.
    for (const char* klucz : KluczeRejestrow)
        Ustawienia::Instalacji()->setValue(u"Rejestry/"_s + QString::fromLatin1(klucz),
                                           u"https://127.0.0.1:1/"_s);
    // The first goods item and the first country name their pictures as their cards store them.
    try {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &wykazy);
        towar->Wczytaj(Pierwszy(baza, u"select min(TowId) as Id from Towar"_s));
        towar->UstawZdjecie(u"towar.png"_s);
        towar->Zapisz();
        auto kraj = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, &wykazy);
        kraj->Wczytaj(Pierwszy(baza, u"select min(KrajId) as Id from Kraj"_s));
        kraj->UstawZdjecieFlagi(u"flaga.png"_s);
        kraj->Zapisz();
    } catch (const std::exception& e) {
        bledy << QString::fromUtf8(e.what());
    }
    return bledy;
}

void ZasiewCrawl::UsunUstawienia(TQORBazaDanych& baza)
{
    for (const int rodzaj : {0, 1})
        Ustawienia::Instalacji()->remove(KluczZdjec(baza, rodzaj));
    for (const char* klucz : KluczeRejestrow)
        Ustawienia::Instalacji()->remove(u"Rejestry/"_s + QString::fromLatin1(klucz));
}

QString ZasiewCrawl::Importuj(const TestDatabase& baza, const QString& katalog)
{
    const QString probki = QStringLiteral(TRELVO_ZRODLA "/samples/");
    // The unattended run reads its options from the defaults file of the folder it starts in.
    QFile::remove(QDir(katalog).filePath(u"TrelvoDef.cfg"_s));
    if (!QFile::copy(probki + u"KONTR_I.cfg"_s, QDir(katalog).filePath(u"TrelvoDef.cfg"_s)))
        return u"no contractor options"_s;
    const QString kontrahenci =
        Uruchom(QStringLiteral(TRELVO_PROGRAM),
                {u"-cpar=Baza=%1;Id=%2;TypAkcji=IMPKON;Plik=%3"_s.arg(
                    baza.Nazwa(), TestDatabase::Uzytkownik(), probki + u"KONTR_I.txt"_s)},
                katalog);
    if (!kontrahenci.isEmpty())
        return kontrahenci;
    return Uruchom(QStringLiteral(TRELVO_DEMO_TOWARY),
                   {baza.Nazwa(), TestDatabase::Uzytkownik(), probki + u"TOWARY_I.txt"_s,
                    probki + u"TOWARY_I.cfg"_s, katalog},
                   katalog);
}

QStringList ZasiewCrawl::Dodaj(TDmQORWDWykazy& wykazy)
{
    using BudowyModulow::Zapisz;
    TQORBazaDanych& baza = *wykazy.PodajBazeDanych();
    const int kontrahent = StalyKlient(baza);
    // The country the shared records add takes the first currency: the euro beside the złoty.
    std::vector<std::function<void(TDmQORWDWykazy&)>> dodaj = {[](TDmQORWDWykazy& w) {
        Zapisz<TDmQORWaluta>(w, [](TDmQORWaluta& r) {
            r.UstawKod(u"EUR"_s);
            r.UstawNazwa(u"Euro"_s);
            r.UstawAktywna(true);
        });
    }};
    const auto& wspolne = BudowyModulow::RekordyPrzykladowe();
    dodaj.insert(dodaj.end(), wspolne.begin(), wspolne.end());
    dodaj.insert(dodaj.end(),
                 {
                     [](TDmQORWDWykazy& w) {
                         Zapisz<TDmQORMagazyn>(w, [](TDmQORMagazyn& r) { r.UstawNazwe(u"Hurtownia"_s); });
                     },
                     [&baza](TDmQORWDWykazy& w) {
                         const int magazyn = Pierwszy(baza, u"select min(MagId) as Id from Magazyn"_s);
                         Zapisz<TDmQORKasa>(w, [magazyn](TDmQORKasa& r) {
                             r.UstawMagId(magazyn);
                             r.UstawNumer(1);
                             r.UstawNazwe(u"Kasa przy wejściu"_s);
                             r.UstawRodzaj(TDmQORKasa::RodzajDrukarkiFiskalnej);
                         });
                     },
                     [](TDmQORWDWykazy& w) {
                         Zapisz<TDmQORRola>(w, [](TDmQORRola& r) { r.UstawNazwe(u"Kasjer"_s); });
                     },
                     [kontrahent](TDmQORWDWykazy& w) {
                         Zapisz<TDmQORKontoLoj>(w, [kontrahent](TDmQORKontoLoj& r) {
                             r.UstawKontrId(kontrahent);
                             r.UstawNazwe(u"Konto stałego klienta"_s);
                             const int karta = r.DodajKarte(-1);
                             r.UstawKodKarty(karta, u"2900000000017"_s);
                         });
                     },
                     [kontrahent, &baza](TDmQORWDWykazy& w) {
                         const int waluta = Pierwszy(baza, u"select min(WalId) as Id from Waluta"_s);
                         Zapisz<TDmQORKontoBankoweKontr>(w, [kontrahent, waluta](TDmQORKontoBankoweKontr& r) {
                             r.UstawKontrId(kontrahent);
                             r.UstawWalId(waluta);
                             r.UstawNazwe(u"Rachunek główny"_s);
                             r.UstawNumer(u"61109010140000071219812874"_s);
                         });
                     },
                     // His registration number, and a value in each field his card's Del clears: both
                     // roles, so both their pages show, a country, a voivodeship, a finished-goods
                     // warehouse, a kind of shipment and a courier.
                     [kontrahent, &baza](TDmQORWDWykazy& w) {
                         auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &w);
                         k->Wczytaj(kontrahent);
                         TListaNumerowRej numery;
                         DodajNumer(numery, u"WX 12345"_s);
                         k->UstawNumeryRej(numery, true);
                         k->UstawDostawca(true);
                         k->UstawOdbiorca(true);
                         k->UstawKontrKrajId(Pierwszy(baza, u"select min(KrajId) as Id from Kraj"_s));
                         k->UstawWojewodztwo(u"mazowieckie"_s);
                         k->UstawMagazynProducenta(Pierwszy(baza, u"select min(MagId) as Id from Magazyn"_s));
                         k->UstawOpis(63, u"paczka"_s);
                         k->UstawOpis(64, u"Kurier Ekspres"_s);
                         k->Zapisz();
                     },
                     // A shop of the chain and a user it defines.
                     [&baza](TDmQORWDWykazy& w) {
                         Zapisz<TDmQORKontrahent>(w, [](TDmQORKontrahent& r) {
                             r.UstawNazwa(u"Sklep Centrum"_s);
                             r.UstawSkrot(u"Centrum"_s);
                             r.UstawSklep(true);
                             r.UstawNrSklepu(1);
                         });
                         const int sklep = Pierwszy(baza, u"select min(SklepId) as Id from Sklep"_s);
                         Zapisz<TDmQORUzNaSklep>(w, [sklep](TDmQORUzNaSklep& r) {
                             r.UstawSklepId(sklep);
                             r.UstawIdentyfikator(u"KASIA"_s);
                             r.UstawNazwisko(u"Katarzyna Nowak"_s);
                             r.UstawAktywny(true);
                         });
                     },
                     // A recipe of the first two goods: one used up, one made.
                     [&baza](TDmQORWDWykazy& w) {
                         const int pierwszy = Pierwszy(baza, u"select min(TowId) as Id from Towar"_s);
                         const int drugi = Pierwszy(baza, u"select max(TowId) as Id from Towar"_s);
                         Zapisz<TDmQORWzorzec>(w, [pierwszy, drugi](TDmQORWzorzec& r) {
                             r.UstawTypWzorca(0);
                             r.UstawNazwa(u"Receptura próbna"_s);
                             r.UstawIlosc(r.DodajTowar(pierwszy), Currency::FromInt(-1));
                             r.UstawIlosc(r.DodajTowar(drugi), Currency::FromInt(1));
                         });
                     },
                     // A purchase that takes the first goods in on a lot, and a sale of part of it to the
                     // contractor.
                     [&baza, kontrahent](TDmQORWDWykazy& w) {
                         const int towar = Pierwszy(baza, u"select min(TowId) as Id from Towar"_s);
                         for (const auto& [typ, cena, plus, minus] :
                              {std::tuple{2, 4.0, 10, 0}, std::tuple{5, 9.99, -2, 0}}) {
                             auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &w);
                             d->UstawTypDok(typ);
                             d->UstawKontrId(kontrahent);
                             TDmQORPozycjeDok& p = *d->PodajPozycje();
                             p.DodajPozycje(towar);
                             p.UstawTypPoz(1);
                             p.UstawStawke(2300);
                             p.UstawIlosciICene(Currency::FromDouble(cena), Currency::FromInt(plus),
                                                Currency::FromInt(minus));
                             d->Zapisz();
                         }
                     },
                     // A document of each further type whose list filters by its options, each with the
                     // option values its filters offer beyond "<wszystkie>".
                     [&baza, kontrahent](TDmQORWDWykazy& w) {
                         const int towar = Pierwszy(baza, u"select min(TowId) as Id from Towar"_s);
                         const int kasa = Pierwszy(baza, u"select min(KasaId) as Id from Kasa"_s);
                         for (const TDokument& opis : Dokumenty()) {
                             auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &w);
                             d->UstawTypDok(opis.Typ);
                             d->UstawKontrId(kontrahent);
                             for (const auto& [opcja, wartosc] : opis.Opcje)
                                 (d.get()->*UstawOpcje[opcja - 1])(wartosc);
                             if (opis.Typ == 21)
                                 d->UstawKasaId(kasa);
                             if (opis.Pozycja) {
                                 TDmQORPozycjeDok& p = *d->PodajPozycje();
                                 p.DodajPozycje(towar);
                                 p.UstawTypPoz(1);
                                 p.UstawStawke(2300);
                                 p.UstawIlosciICene(Currency::FromDouble(9.99), Currency::FromInt(0),
                                                    Currency::FromInt(1));
                             }
                             d->Zapisz();
                         }
                     },
                     // A price-change entry of the first goods item, which its card's price history lists.
                     [&baza](TDmQORWDWykazy& w) {
                         const int towar = Pierwszy(baza, u"select min(TowId) as Id from Towar"_s);
                         Zapisz<TDmQORHarmWpis>(w, [towar](TDmQORHarmWpis& r) {
                             r.UstawNazwe(u"Promocja wiosenna"_s);
                             r.UstawWaznyOd(TDateTime::Now());
                             r.WczytajCeny();
                             r.DodajTowar(towar, -1);
                         });
                     },
                 });
    QStringList bledy;
    for (const auto& d : dodaj)
        try {
            d(wykazy);
        } catch (const std::exception& e) {
            bledy << QString::fromUtf8(e.what());
        }
    return bledy;
}
