/*
 * Supplies what the EDI tests stand on: a configuration module on the test database, import
 * modules tied to a fake converter, and helpers that write files and goods. SetUp puts the
 * converter on the driver list before the configuration module is created with it, and UtworzEdi
 * builds each import module from that. Lines given to Wczytaj become a file in the temporary
 * folder, which the import reads through the converter's hook. Goods and codes go straight in by
 * SQL.
 */
#include "tests/exchange/EdiTest.h"

#include "exchange/PlikTekstowyEdi.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The hooks capture this, and Kontekst and Wlasciciel point into the object, so a converter must
// stay where it was built.
FalszywyKonwerter::FalszywyKonwerter(QString nazwa, QString typ)
{
    Nazwa = std::move(nazwa);
    NazwaTypu = std::move(typ);
    Kontekst = this;
    Wlasciciel = &FWlasciciel;
    QORDLLEdiImportujDokument = [this](void*, const void* modul, const QString& roboczy, const QString& wybrany) {
        // Left before the refusal is checked, so a refused conversion has its messages too.
        Komunikaty[modul] = KomunikatyKonwersji;
        if (Odmowa)
            return 0;
        // QFile::copy does not overwrite, so a working file from an earlier run would make the
        // copy fail.
        QFile::remove(roboczy);
        return QFile::copy(wybrany, roboczy) ? 1 : 0;
    };
    QORDLLEdiUtworzListeWyboruImportu = [this](void*, const void*, const QString& plik) {
        if (!Lista)
            return 0;
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(TekstEdiNaBajty(Lista->join(u"\r\n"_s)));
        return 1;
    };
}

void EdiTest::SetUp()
{
    BazaTest::SetUp();
    // A skip in the base set-up returns only from that function, so it has to be checked here
    // before the database is used.
    if (IsSkipped())
        return;
    Lista << &Konwerter;
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, &Baza());
    Wykazy->WczytajWszystkieGrupy();
}

void EdiTest::TearDown()
{
    Wykazy.reset();
    BazaTest::TearDown();
}

TDmQORWDBase::TModul<TDmQOREDI> EdiTest::UtworzEdi()
{
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    edi->WczytajSterowniki();
    edi->UstawSterownik(0);
    return edi;
}

void EdiTest::EksportujDo(const QString& cel)
{
    // The path is captured by value because the hook runs after this function has returned.
    Konwerter.QORDLLEdiPrzedEksportem = [cel](void*, const void*, QString& nazwa, QString& filtr, QString&,
                                              qint32& pokaz) {
        nazwa = cel;
        filtr = u"EDI (*.edi)|*.edi"_s;
        pokaz = 0;
        return 1;
    };
    Konwerter.QORDLLEdiEksportujDokument = [](void*, const void*, const QString& roboczy,
                                              const QString& docelowy) {
        QFile::remove(docelowy);
        return QFile::copy(roboczy, docelowy) ? 1 : 0;
    };
}

QByteArray EdiTest::ZTowaramiAB(const QString& plik, int a, int b)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character and back, so other bytes stay as they were. The
    // closing brace in the pattern keeps id 1 from matching inside id 12.
    return QString::fromLatin1(f.readAll())
        .replace(u"TowId{%1}"_s.arg(a), u"TowId{A}"_s)
        .replace(u"TowId{%1}"_s.arg(b), u"TowId{B}"_s)
        .toLatin1();
}

QString EdiTest::Plik(const QString& nazwa, const QStringList& linie)
{
    const QString sciezka = Katalog.filePath(nazwa);
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(TekstEdiNaBajty(linie.join(u"\r\n"_s) + u"\r\n"_s));
    return sciezka;
}

void EdiTest::Wczytaj(TDmQOREDI& edi, const QStringList& linie)
{
    edi.UstawPlikiRobocze();
    edi.WybranyPlik = Plik(u"wejscie.txt"_s, linie);
    // A module may read several files in turn, so the header of the previous one is cleared first.
    edi.Naglowek = TNaglowekEDI();
    edi.WczytajPlikImportu(nullptr);
}

int EdiTest::Towar(const QString& kod, const QString& indeks1, int statusZam, double cenaEw, int stawka)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, Indeks1, StatusZam, CenaEw, Stawka) "
                   "values (:Kod, :Kod, :Indeks1, :StatusZam, :CenaEw, :Stawka)"_s,
                   {{u"Kod"_s, kod},
                    {u"Indeks1"_s, indeks1},
                    {u"StatusZam"_s, statusZam},
                    {u"CenaEw"_s, cenaEw},
                    {u"Stawka"_s, stawka}});
    // The highest id is that of the row just inserted, as long as ids grow and nothing else adds
    // goods meanwhile.
    auto q = Otworz(u"select max(TowId) as Id from Towar"_s);
    return q->FieldByName(u"Id"_s).GetAsInteger();
}

void EdiTest::KodDodatkowy(int towId, const QString& kod, double ileWKodzie)
{
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod, IleWKodzie) values (:TowId, :Kod, :Ile)"_s,
                   {{u"TowId"_s, towId}, {u"Kod"_s, kod}, {u"Ile"_s, ileWKodzie}});
}

void EdiTest::Parametr(int numer, const QString& wartosc)
{
    Wykazy->PodajParametr(numer)->SetValue(wartosc);
}

Odpowiedzi::Odpowiedzi(std::deque<int> odpowiedzi) : FOdpowiedzi(std::move(odpowiedzi))
{
    FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int f) {
        Pudelka.push_back(c + u'|' + t);
        if (FOdpowiedzi.empty())
            return TxTools::DomyslnaOdpowiedz(f);
        const int o = FOdpowiedzi.front();
        FOdpowiedzi.pop_front();
        return o;
    });
}

Odpowiedzi::~Odpowiedzi()
{
    // Puts back the handler found at construction, so nested objects must end in reverse order.
    TxTools::UstawObslugeMsgBox(FPoprzednia);
}
