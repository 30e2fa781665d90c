// The module itself and the values of EDI texts: settings of the installation, converters by name, the
// readers' tolerance and the writers' canonical forms.

#include "framework/QORWDError.h"
#include "tests/exchange/EdiTest.h"

#include "exchange/PlikTekstowyEdi.h"
#include "exchange/WartosciEdi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/korvel/MCfgParam.h"
#include "config/ParametrySterownika.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Checks the EDI module against settings written to the installation's store, a fake converter's
// parameters and single text values. Each settings case replaces the whole EDI group before the
// module reads it, and the teardown empties the group, so one case's choice does not reach the
// next. A module takes its settings in only through WczytajUstawienia, so the tests write first
// and call that afterwards. The last two tests call the writing functions directly and use no
// fixture.
class ModulEdi : public EdiTest
{
protected:
    // Keys are relative to the EDI group and may hold a slash: "TEST/Katalog" is stored as
    // "EDI/TEST/Katalog". An empty map just leaves the group removed.
    void UstawEdi(const QVariantMap& wartosci)
    {
        auto s = Ustawienia::Instalacji();
        // Removing a group takes its subgroups too, so a Konwerter entry of the previous case
        // cannot linger into a case that sets none.
        s->remove(u"EDI"_s);
        for (auto it = wartosci.begin(); it != wartosci.end(); ++it)
            s->setValue(u"EDI/"_s + it.key(), it.value());
        // Writes the changes to permanent storage now instead of leaving it to the event loop or
        // the destructor.
        s->sync();
    }
    void TearDown() override
    {
        UstawEdi({});
        EdiTest::TearDown();
    }
};

TRELVO_NA_OBU_SILNIKACH(ModulEdi);

TEST_P(ModulEdi, UstawieniaInstalacjiIWyborKonwertera)
{
    // The first argument is the shown name, the second the type name. A type of blanks counts as
    // none, so the module lists two converters and "Bez typu" cannot be chosen.
    FalszywyKonwerter drugi(u"EDI_STD"_s, u"INNY"_s), bezTypu(u"Bez typu"_s, u"  "_s);
    Lista << &drugi << &bezTypu;
    // Usuwac falls back to 0 both for 7 and for the word "tak", while 3 is kept. The directory
    // loses its outer spaces, and its doubled closing backslash becomes one. The index is -1 where
    // Konwerter is absent or matches nothing.
    const struct {
        QVariantMap Wartosci;
        int Usuwac;
        bool PokazacListe;
        QString KatalogImp;
        int Indeks;
    } przypadki[] = {
        {{{u"Usuwac"_s, 7}}, 0, false, {}, -1},
        {{{u"Usuwac"_s, u"tak"_s}, {u"PokazacListe"_s, 1}}, 0, true, {}, -1},
        {{{u"Usuwac"_s, 3}, {u"KatalogImpFTP"_s, u"  C:\\ftp\\imp\\\\ "_s}}, 3, false, u"C:\\ftp\\imp\\"_s, -1},
        // By type name, upper-cased, before the shown name of another converter.
        {{{u"Konwerter"_s, u"  test "_s}}, 0, false, {}, 0},
        {{{u"Konwerter"_s, u"konwerter testowy"_s}}, 0, false, {}, 0},
        // A shown name that no type name equals.
        {{{u"Konwerter"_s, u"edi_std"_s}}, 0, false, {}, 1},
        {{{u"Konwerter"_s, u"Bez typu"_s}}, 0, false, {}, -1},
    };
    for (const auto& p : przypadki) {
        UstawEdi(p.Wartosci);
        // A new module for each case, so a field that the settings leave out shows its default and
        // not the previous case's value.
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
        edi->WczytajUstawienia();
        SCOPED_TRACE(p.Wartosci.keys().join(u',').toStdString());
        EXPECT_EQ(edi->PodajLiczbeSterownikow(), 2);
        EXPECT_EQ(edi->Usuwac, p.Usuwac);
        EXPECT_EQ(edi->PokazacListe, p.PokazacListe);
        EXPECT_EQ(edi->KatalogImpFTP, p.KatalogImp);
        EXPECT_EQ(edi->PodajIndeksSterownika(), p.Indeks);
    }
    auto edi = UtworzEdi();
    // Working files go to the user's own folder, which only the user may read.
    edi->UstawPlikiRobocze();
    EXPECT_EQ(QFileInfo(edi->PlikImp).absolutePath(), QDir(Ustawienia::KatalogDanychUzytkownika()).filePath(u"EDI"_s));
    EXPECT_EQ(QFileInfo(edi->PlikImp).fileName(), u"Edi.imp"_s);
    EXPECT_EQ(QFileInfo(edi->PlikListy).fileName(), u"EdiLista.imp"_s);
    // The mask keeps only the read and write bits of group and others, so the owner's own rights
    // do not affect the result.
    EXPECT_EQ(QFile::permissions(QFileInfo(edi->PlikImp).absolutePath()) & (QFile::ReadGroup | QFile::ReadOther |
                                                                          QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // Two converters have the indices 0 and 1, so -1 and 2 are the nearest values outside on
    // either side. Both must leave no converter chosen.
    for (int indeks : {-1, 2}) {
        edi->UstawSterownik(indeks);
        EXPECT_TRUE(edi->NazwaKonwertera.isEmpty());
        EXPECT_EQ(edi->PodajIndeksSterownika(), -1);
    }
    // Working files without a converter chosen, or with none at all, stop with the module's message. This
    // program has no EDI configuration window: the message says where the choice is kept.
    QString opis;
    // Gives the code of the refusal, or 0 when the working files could be set. The text of the
    // latest refusal stays in opis, which a successful call does not touch.
    const auto kod = [&] {
        try {
            edi->UstawPlikiRobocze();
        } catch (const EQORWDError& e) {
            opis = e.MacDescription();
            return e.MacCode();
        }
        return 0;
    };
    EXPECT_EQ(kod(), 2855);
    EXPECT_EQ(opis.toStdString(),
              u"W oknie konfiguracji EDI należy wybrać jeden z dostępnych formatów.\nW tym programie format EDI "
              u"wybiera się w ustawieniach instalacji: w pliku %1, w grupie [EDI], wpisem Konwerter, np. "
              u"Konwerter=TEST (dostępne formaty: TEST, INNY)."_s.arg(Ustawienia::Instalacji()->fileName())
                  .toStdString());
    UstawEdi({{u"Konwerter"_s, u"INNY"_s}});
    edi->WczytajUstawienia();
    EXPECT_EQ(kod(), 0);
    // An emptied list has a code of its own, 2856, even though the choice made just before was a
    // valid one.
    edi->Sterowniki.clear();
    EXPECT_EQ(kod(), 2856);
}

TEST_P(ModulEdi, ParametryKonwerteraZRejestruIZBazy)
{
    // Describes two parameters, at indices 0 and 1, and returns 0 for a higher index or a set
    // other than 401. Apart from the name, the two differ only in z (4 and 0), and the expected
    // sources below differ with it.
    Konwerter.QORDLLParametr = [](int zestaw, int i, QString& n, QString& t, QString& d, QString&, QString&,
                                  int& z) {
        if (zestaw != 401 || i > 1)
            return 0;
        n = i == 0 ? u"Katalog"_s : u"Haslo"_s;
        t = n;
        d = u"domyslny"_s;
        z = i == 0 ? 4 : 0;
        return 1;
    };
    // Both parameters get a value here and another in Konfig, so each expectation shows which
    // source won: the database for Katalog, the settings for Haslo. The default "domyslny" must
    // show in neither.
    UstawEdi({{u"TEST/Katalog"_s, u" z rejestru "_s}, {u"TEST/Haslo"_s, u"z rejestru"_s}});
    for (const QString& nazwa : {u"Katalog"_s, u"Haslo"_s})
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('EDI_TEST', :N, 'z bazy')"_s,
                       {{u"N"_s, nazwa}});
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    edi->WczytajUstawienia();
    ASSERT_EQ(edi->PodajLiczbeSterownikow(), 1);
    const TMConfig& p = edi->PodajSterownik(0).Parametry;
    EXPECT_EQ(p.ParamByName(u"Katalog"_s).GetValue(), u"z bazy"_s);
    EXPECT_EQ(p.ParamByName(u"Haslo"_s).GetValue(), u"z rejestru"_s);
}

TEST_P(ModulEdi, CzytanieWartosciNigdyNieZglaszaBledu)
{
    auto edi = UtworzEdi();
    // A date must exist in the calendar (no 31 April, no 29 February in 2023) and stand day first.
    // A slash serves as well as a dot, single digits are enough, and a closing \x1a is ignored.
    // The year 1899 is refused, 2100 is taken.
    const struct {
        QString Tekst;
        bool Wynik;
        QDate Data;
    } daty[] = {{u"31.04.2024"_s, false, {}},          {u"1.2.1899"_s, false, {}},
                {u"01.02.2100"_s, true, {2100, 2, 1}},  {u"2024-01-05"_s, false, {}},
                {u"5/1/2024"_s, true, {2024, 1, 5}},    {u"29.02.2023"_s, false, {}},
                {u"05.01.2024\x1a"_s, true, {2024, 1, 5}}, {u"abc"_s, false, {}}};
    for (const auto& d : daty) {
        // The starting value is one that no accepted text gives, so the check below also proves
        // that a refused text leaves the variable alone.
        TDateTime data(5.0);
        EXPECT_EQ(edi->CzytajDate(d.Tekst, data), d.Wynik) << d.Tekst.toStdString();
        EXPECT_EQ(data.ToQDate(), d.Wynik ? d.Data : TDateTime(5.0).ToQDate()) << d.Tekst.toStdString();
    }
    // The time is added to the day already held: 23.59 gives 1 March 2024, 23:59. The refused
    // 24.00 goes first, so a day moved by it would show in the last check.
    TDateTime dzien = TDateTime::FromQDate(QDate(2024, 3, 1));
    EXPECT_FALSE(edi->CzytajCzas(u"24.00"_s, dzien));
    ASSERT_TRUE(edi->CzytajCzas(u"23.59"_s, dzien));
    EXPECT_EQ(dzien.ToQDateTime(), QDateTime(QDate(2024, 3, 1), QTime(23, 59)));

    // Rates are kept in hundredths of a percent, so "8.5" becomes 850, and -1 stands for "ZW".
    // Numbers below 0 or above 100 are refused.
    const struct {
        QString Tekst;
        std::optional<int> Stawka;
    } stawki[] = {{u"ZW"_s, -1}, {u"23"_s, 2300}, {u"8.5"_s, 850}, {u"-5"_s, {}}, {u"101"_s, {}}, {u"x"_s, {}},
                   {u"\t8\x1a"_s, 800}};
    for (const auto& s : stawki) {
        int stawka = 77;
        EXPECT_EQ(edi->CzytajStawkeVat(s.Tekst, stawka), s.Stawka.has_value());
        EXPECT_EQ(stawka, s.Stawka.value_or(77)) << s.Tekst.toStdString();
    }

    // The leading letter is required and tells net (n) from gross (b), in either case for n. A
    // lone comma is the decimal sign, as in 12,50, but before a dot it separates thousands, so
    // "N1,234.56" is 1234.56.
    const struct {
        QString Tekst;
        std::optional<double> Kwota;
        bool Brutto;
    } ceny[] = {{u"n12,50"_s, 12.50, false}, {u"b12.50"_s, 12.50, true}, {u"N1,234.56"_s, 1234.56, false},
                {u"12.50"_s, {}, false},     {u"x12"_s, {}, false},      {u"n1,2,3"_s, {}, false}};
    for (const auto& c : ceny) {
        Currency kwota = Currency::FromInt(9);
        bool brutto = false;
        EXPECT_EQ(edi->CzytajCene(c.Tekst, 2, kwota, brutto), c.Kwota.has_value()) << c.Tekst.toStdString();
        EXPECT_EQ(kwota, c.Kwota ? Currency::FromDouble(*c.Kwota) : Currency::FromInt(9)) << c.Tekst.toStdString();
        EXPECT_EQ(brutto, c.Brutto);
    }

    EXPECT_EQ(edi->CzytajFormePlatnosci(u"przel"_s), 1);
    // An unknown form of payment is not a failure: it gives 4. An unknown price level below is
    // refused instead.
    EXPECT_EQ(edi->CzytajFormePlatnosci(u"nieznana"_s), 4);
    int poziom = 0;
    EXPECT_TRUE(edi->CzytajPoziomCen(u"fifo"_s, poziom));
    EXPECT_EQ(poziom, 7);
    EXPECT_FALSE(edi->CzytajPoziomCen(u"Detal"_s, poziom));
    Currency ilosc;
    // The second argument admits negative quantities: -1 is refused without it, -1.5 is read with
    // it.
    EXPECT_FALSE(edi->CzytajIlosc(u"-1"_s, false, ilosc));
    EXPECT_TRUE(edi->CzytajIlosc(u"-1.5"_s, true, ilosc));
    EXPECT_EQ(ilosc, Currency::FromDouble(-1.5));
}

TEST(WartosciEdi, PisaneLiczbyMajaKropkeNiezaleznieOdUstawienJezyka)
{
    // The comma is made the decimal separator while this test runs, so a writer that followed the
    // locale would give "8,5" and fail.
    const TSeparatorDziesietny separator(TSeparatorDziesietny::Przecinek());
    EXPECT_EQ(StawkaVatEdi(-1), u"zw"_s);
    EXPECT_EQ(StawkaVatEdi(0), u"0"_s);
    EXPECT_EQ(StawkaVatEdi(2300), u"23"_s);
    EXPECT_EQ(StawkaVatEdi(850), u"8.5"_s);
    EXPECT_EQ(KwotaEdi(5, Currency::FromDouble(12.3456)), u"12.35"_s);
    EXPECT_EQ(KwotaEdi(7, Currency::FromInt(7)), u"7.00"_s);
    // A quantity has at most three decimal places and no padding, while the exchange rate below is
    // padded to four.
    EXPECT_EQ(IloscEdi(Currency::FromDouble(1.5)), u"1.5"_s);
    EXPECT_EQ(IloscEdi(Currency::FromDouble(0.1234)), u"0.123"_s);
    EXPECT_EQ(KursEdi(Currency::FromDouble(4.2)), u"4.2000"_s);
    EXPECT_EQ(PoziomCenEdi(0), u"Det"_s);
    EXPECT_EQ(PoziomCenEdi(7), u"Fifo"_s);
    EXPECT_EQ(DataEdi(TDateTime::FromQDate(QDate(2024, 1, 5))), u"05.01.2024"_s);
    EXPECT_EQ(CzasEdi(TDateTime::FromQDateTime(QDate(2024, 1, 5), QTime(7, 3))), u"07.03"_s);
}

TEST(WartosciEdi, WartoscPolaBezKlamerIZnakowSterujacych)
{
    EXPECT_EQ(WartoscPolaEdi(u"A{B}C"_s), u"ABC"_s);
    // A field is written as a name with its value in braces. Left in, these braces would end the
    // field early and open a second one called Cena, so they are dropped and the rest is kept.
    EXPECT_EQ(WartoscPolaEdi(u"X}Cena{n0.01"_s), u"XCenan0.01"_s);
    // Control characters become one space each instead of vanishing, so CR and LF give two spaces.
    // The tab in the next check is kept.
    EXPECT_EQ(WartoscPolaEdi(u"dwie\r\nlinie"_s), u"dwie  linie"_s);
    EXPECT_EQ(WartoscPolaEdi(u"a\0b\tc\x7f\x1b"_s), u"a b\tc  "_s);
    // A line written whole, even with a NUL that reached it another way.
    EXPECT_EQ(TekstEdiNaBajty(u"Linia:Nazwa{ż\0b}Kod{1}\r\n"_s), QByteArray("Linia:Nazwa{\xBF b}Kod{1}\r\n"));
    const QString czysty = u"Zażółć gęślą: 12,5%"_s;
    EXPECT_EQ(WartoscPolaEdi(czysty), czysty);
}
} // namespace
