/*
 * Runs ImportujPlikEdi on small EDI files written by the tests and checks what reaches each kind
 * of target: a result callback, a document, or the discount mode. Opcje writes the file and sets a
 * position callback that records each line and the value parameter 47 has at that moment. Tests
 * then compare those records with the result, the message boxes and the parameter's value after
 * the run, since the import may switch 47 on for its own time and has to put it back.
 */
#include "documents/DmQORDokument.h"
#include "exchange/DmQOREDI.h"
#include "exchange/ImportPlikuEdi.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "tests/exchange/EdiTest.h"
#include "tests/exchange/Wydruk.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ImportPlikuEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        // A converter matched by name whatever the letter case and blanks around it.
        Konwerter.Nazwa = u" edi_std "_s;
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Towar(u"5900000000011"_s);
        // Starts at 0, so a test can tell both that the import turned it on and that it went back.
        Parametr(47, u"0"_s);
    }
    // The file holds one goods line whatever iloscLinii says, so a larger number makes a file that
    // declares more than it has. The options point at the fixture's members and must not outlive
    // it.
    TOpcjeImportuPlikuEdi Opcje(const QStringList& naglowek, int iloscLinii = 1)
    {
        TOpcjeImportuPlikuEdi o;
        o.SciezkaPlikuEdi = Plik(u"Impxls.imp"_s, naglowek + QStringList{
            u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}Ilosc{2}Cena{n1.50}Wartosc{}IleWOpak{1}IdxLinii{1}TowId{}"_s,
            u"IloscLinii:"_s + QString::number(iloscLinii)});
        o.NazwaSkoroszytu = u"/dane/cennik.xlsx"_s;
        o.OdbiorcaNazwyPliku = &Pliki;
        o.ObslugaPozycji = [this](const QVariantMap& p) {
            Pozycje << p;
            Parametr47WTrakcie = Wykazy->PodajParametr(47)->GetAsInteger();
        };
        return o;
    }

    QList<QVariantMap> Pozycje;
    QStringList Pliki;
    // -1 means no position has been handed over yet.
    int Parametr47WTrakcie = -1;
};

TRELVO_NA_OBU_SILNIKACH(ImportPlikuEdi);

TEST_P(ImportPlikuEdi, HarmonogramDostajeNaglowek)
{
    // Yes to going on without the shops the file names.
    Odpowiedzi odpowiedzi({6});
    QVariantMap wynik;
    // The hour comes in a line of its own and joins the first date: 01.05.2024 and 10.30 give
    // 2024-05-01 10:30.
    TOpcjeImportuPlikuEdi o = Opcje({u"NazwaHZC:Lato"_s, u"SklepyHZC:1.2"_s, u"Data:01.05.2024"_s,
                                     u"DataOdCzas:10.30"_s, u"Data2:31.05.2024"_s, u"Data3:02.05.2024"_s,
                                     u"Data4:30.05.2024"_s, u"TypDok:HZC_PROMOCJA"_s, u"CzyNarzucacSklepyHZC:1"_s,
                                     u"BlokadyCenHZC:1"_s});
    o.ObslugaWyniku = [&wynik](const QVariantMap& m) { wynik = m; };
    o.RodzajWeryfikacji = 2;
    ASSERT_TRUE(ImportujPlikEdi(Wykazy.get(), o)) << odpowiedzi.Pudelka.back().toStdString();
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Nazwa).toString(), u"Lato"_s);
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Data).toDateTime(), QDateTime(QDate(2024, 5, 1), QTime(10, 30)));
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Data2).toDateTime().date(), QDate(2024, 5, 31));
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Data3).toDateTime().date(), QDate(2024, 5, 2));
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Data4).toDateTime().date(), QDate(2024, 5, 30));
    // There is no NrDok line here; the value under this key is the text of TypDok.
    EXPECT_EQ(wynik.value(KluczeWynikuXls::NrDok).toString(), u"HZC_PROMOCJA"_s);
    EXPECT_EQ(wynik.value(KluczeWynikuXls::Sklepy).toString(), u"1.2"_s);
    EXPECT_TRUE(wynik.value(KluczeWynikuXls::NarzucaSklepy).toBool());
    EXPECT_TRUE(wynik.value(KluczeWynikuXls::BlokadyCen).toBool());
    ASSERT_EQ(Pozycje.size(), 1);
    EXPECT_DOUBLE_EQ(Pozycje[0].value(u"Ilosc"_s).toDouble(), 2.0);
    // Parameter 47 was on during the SWW import and is back at 0.
    EXPECT_EQ(Parametr47WTrakcie, 1);
    EXPECT_EQ(Wykazy->PodajParametr(47)->GetAsInteger(), 0);
    EXPECT_EQ(Pliki, QStringList{u"/dane/cennik.xlsx"_s});
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(odpowiedzi.Pudelka.back().startsWith(u"Import z excela|"_s));
    // The import is presented as one from a workbook, so its summary must not mention EDI.
    EXPECT_FALSE(odpowiedzi.Pudelka.back().contains(u" EDI"_s));
}

TEST_P(ImportPlikuEdi, DokumentNumerITekst28)
{
    const struct {
        QStringList Naglowek;
        QString Tekst;
    } przypadki[] = {
        {{u"TypDok:PZ"_s, u"NrDok:FV/1/2024"_s, u"Data:05.06.2024"_s}, u"FV/1/2024 z 2024-06-05"_s},
        {{u"TypDok:PZ"_s, u"Data:05.06.2024"_s}, u"z 2024-06-05"_s},
        {{u"TypDok:PZ"_s}, QString()},
    };
    for (const auto& p : przypadki) {
        Odpowiedzi odpowiedzi;
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        dokument->UstawTypDok(3);
        dokument->UstawNrDok(u"STARY"_s);
        // An old text is put in first to show that it is replaced, in the last case by an empty
        // one.
        dokument->UstawTekst(28, u"poprzedni"_s);
        TOpcjeImportuPlikuEdi o = Opcje(p.Naglowek);
        o.Dokument = dokument.get();
        ASSERT_TRUE(ImportujPlikEdi(Wykazy.get(), o)) << p.Naglowek.join(u' ').toStdString();
        EXPECT_EQ(dokument->PodajTekst(28), p.Tekst);
    }
}

TEST_P(ImportPlikuEdi, Parametr47WracaPoWyjatku)
{
    Odpowiedzi odpowiedzi;
    TOpcjeImportuPlikuEdi o = Opcje({u"TypDok:PZ"_s});
    o.TrybRabatow = true;
    o.RodzajWeryfikacji = 2;
    // Thrown once the positions have been handed over, so the parameter is on by then and has to
    // be put back while the exception leaves the import.
    o.ObslugaPoImporcie = [] { throw EMException(u"błąd wywołującego"_s); };
    EXPECT_THROW(ImportujPlikEdi(Wykazy.get(), o), EMException);
    EXPECT_EQ(Parametr47WTrakcie, 1);
    EXPECT_EQ(Wykazy->PodajParametr(47)->GetAsInteger(), 0);
    // A run that ended with an exception does not report its workbook.
    EXPECT_TRUE(Pliki.isEmpty());

    // Bar codes leave the parameter alone; a parameter already on stays on.
    Parametr(47, u"1"_s);
    o.ObslugaPoImporcie = {};
    o.RodzajWeryfikacji = 1;
    EXPECT_TRUE(ImportujPlikEdi(Wykazy.get(), o));
    EXPECT_EQ(Wykazy->PodajParametr(47)->GetAsInteger(), 1);
    // The discount list shows the module's summary as the other targets do.
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(odpowiedzi.Pudelka.back().startsWith(u"Import z excela|"_s)) << odpowiedzi.Pudelka.back().toStdString();
}

TEST_P(ImportPlikuEdi, RabatyPokazujaKomunikatPorazki)
{
    // Declared 3 lines, 1 read, blocked by the count check: the discount list shows why.
    Parametr(547, u"2"_s);
    Odpowiedzi odpowiedzi;
    TOpcjeImportuPlikuEdi o = Opcje({u"TypDok:PZ"_s}, 3);
    o.TrybRabatow = true;
    EXPECT_FALSE(ImportujPlikEdi(Wykazy.get(), o));
    EXPECT_TRUE(Pozycje.isEmpty());
    EXPECT_TRUE(Pliki.isEmpty());
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(odpowiedzi.Pudelka.back().contains(u"Import zablokowany."_s));

    // No target at all imports nothing.
    TOpcjeImportuPlikuEdi bezCelu = Opcje({});
    // A position callback alone does not count as a target: no document, no result callback and no
    // discount mode are set.
    EXPECT_FALSE(ImportujPlikEdi(Wykazy.get(), bezCelu));
    EXPECT_TRUE(Pozycje.isEmpty());
}

} // namespace
