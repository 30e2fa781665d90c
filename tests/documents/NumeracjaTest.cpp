/*
 * Checks how numbers for documents and lots are built from a format and a counter, and when the
 * counter moves. A document first shows a proposal, one above the counter, and only its save
 * advances the counter in NumDok and, for a document in a warehouse, the one in NumMag. An id
 * asked for by the format is filled in after the insert, when it is known. Lot numbers read and
 * store their counter in two separate calls, so the caller has to put both into one transaction.
 * Two tests run such reservations on two connections at once and expect no value twice.
 */
#include "documents/DmQORNumeryDokumentow.h"
#include "documents/NumeracjaPartii.h"
#include "documents/NumeryDokumentow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORTransakcja.h"
#include "tests/documents/DokumentTest.h"

#include <QSet>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

// A fixed day keeps the expected numbers stable: it gives 24 for \r, 2024 for \R, 03 for \M and 05
// for \D.
const TDateTime DzienNumerow = TDateTime::EncodeDate(2024, 3, 5);

class NumeracjaTest : public DokumentBazaTest
{
protected:
    TDmQORNumeryDokumentow& Numery() { return *PodajNumeryDokumentow(Wykazy()); }
    int Licznik(int typNumeru)
    {
        return Liczba(u"select Licznik from NumDok where TypNumeru = :T"_s, {{u"T"_s, typNumeru}});
    }
    int LicznikMagazynu(int typNumeru, int magId)
    {
        return Liczba(u"select Licznik from NumMag where TypNumeru = :T and MagId = :M"_s,
                      {{u"T"_s, typNumeru}, {u"M"_s, magId}});
    }
    // A new PZ whose proposals are shown.
    TDmQORWDBase::TModul<TDmQORDokument> NowyPZ(QStringList* propozycje)
    {
        auto d = Nowy();
        // The callback is attached before the date and the type are set, so proposals raised by
        // those setters are recorded too. It keeps the pointer, so the list has to outlive the
        // document.
        d->PrzyZmianieNumeru = [propozycje](TDmQORDokument& dok) { *propozycje << dok.PodajNrDok(); };
        d->UstawDate(DzienNumerow);
        d->UstawTypDok(2);
        return d;
    }
    // Runs `praca` 200 times on each of two further connections at once; the values each run gave.
    QList<int> DwaPolaczenia(const std::function<int(TDmQORWDWykazy*)>& praca)
    {
        // Each thread appends to its own list, so no lock is needed. The lists are joined only
        // after both threads have ended.
        QList<int> wyniki[2];
        // One connection per thread, both opened before the threads start. The array is declared
        // before the threads, so the connections outlive them.
        std::unique_ptr<TQORBazaDanych> polaczenia[2] = {Db().NowePolaczenie(), Db().NowePolaczenie()};
        std::thread watki[2];
        for (int w = 0; w < 2; ++w)
            watki[w] = std::thread([&, w] {
                auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenia[w].get());
                for (int i = 0; i < 200; ++i)
                    wyniki[w] << praca(wykazy.get());
            });
        for (auto& w : watki)
            w.join();
        return wyniki[0] + wyniki[1];
    }
};

TRELVO_NA_OBU_SILNIKACH(NumeracjaTest);

TEST_P(NumeracjaTest, FormatsExpandWithCountersDateRegisterAndUserText)
{
    // N is the value for \N and L the one for \L; a Kasa of -1 means no register. PozycjaP and
    // SzerokoscP tell where the id goes and how wide it is, and stay at -1 and 0 when the format
    // has no place for it.
    struct Przypadek {
        QString Format, Tekst;
        int N, L, Kasa;
        QString Numer;
        bool TekstUzytkownika;
        int PozycjaP, SzerokoscP;
    };
    // User text is trimmed. \B puts it in place, so " A- " gives A-FV/24/42, while \Z lets it
    // replace the whole number, including the place for the id. A width pads and never cuts: \3N
    // turns 5 into 005 and leaves 1234 alone. \0N is no width and leaves a plain N. A backslash or
    // a width at the end of the format disappears, and a doubled backslash yields one. \5P prints
    // nothing and reports place 3, width 5.
    const Przypadek przypadki[] = {
        {u"PZ/\\r/\\N"_s, {}, 42, 1, -1, u"PZ/24/42"_s, false, -1, 0},
        {u"KP/\\r\\M\\D/\\N"_s, {}, 42, 1, -1, u"KP/240305/42"_s, false, -1, 0},
        {u"\\BFV/\\r/\\N"_s, u" A- "_s, 42, 1, -1, u"A-FV/24/42"_s, true, -1, 0},
        {u"\\BFV/\\r/\\N"_s, {}, 42, 1, -1, u"FV/24/42"_s, true, -1, 0},
        {u"\\ZFD/\\r/\\N"_s, {}, 42, 1, -1, u"FD/24/42"_s, true, -1, 0},
        {u"\\ZFD/\\5P\\r/\\N"_s, u"  12/A"_s, 42, 1, -1, u"12/A"_s, true, -1, 0},
        {u"PZ/\\r/\\4N"_s, {}, 42, 1, -1, u"PZ/24/0042"_s, false, -1, 0},
        {u"DOK\\5P/\\R"_s, {}, 42, 1, -1, u"DOK/2024"_s, false, 3, 5},
        {u"\\3N"_s, {}, 1234, 1, -1, u"1234"_s, false, -1, 0},
        {u"\\3N"_s, {}, 5, 1, -1, u"005"_s, false, -1, 0},
        {u"\\3D"_s, {}, 5, 1, -1, QString(), false, -1, 0},
        {u"\\0N"_s, {}, 5, 1, -1, u"N"_s, false, -1, 0},
        {u"A\\"_s, {}, 5, 1, -1, u"A"_s, false, -1, 0},
        {u"AB\\3"_s, {}, 5, 1, -1, u"AB"_s, false, -1, 0},
        {u"\\\\N"_s, {}, 5, 1, -1, u"\\N"_s, false, -1, 0},
        {u"\\k\\2N"_s, {}, 5, 1, 3, u"305"_s, false, -1, 0},
        {u"\\k\\2N"_s, {}, 5, 1, -1, u"05"_s, false, -1, 0},
        {u"MAG/\\L"_s, {}, 5, 7, -1, u"MAG/7"_s, false, -1, 0},
        {u"\\S/\\X"_s, {}, 5, 1, -1, u"0/SFX"_s, false, -1, 0},
        {u"   "_s, u" x "_s, 5, 1, -1, u"x"_s, true, -1, 0},
    };
    for (const Przypadek& p : przypadki) {
        TWynikNumeru opis;
        EXPECT_EQ(Numery().ZbudujNumer(p.Format, p.Tekst, p.N, p.L, p.Kasa, u"SFX"_s, DzienNumerow, opis),
                  p.Numer)
            << p.Format.toStdString();
        EXPECT_EQ(opis.CzyTekstUzytkownika, p.TekstUzytkownika) << p.Format.toStdString();
        EXPECT_EQ(opis.PozycjaP, p.PozycjaP) << p.Format.toStdString();
        EXPECT_EQ(opis.SzerokoscP, p.SzerokoscP) << p.Format.toStdString();
    }
}

TEST(WstawNumerSystemowy, PutsTheIdOrQuestionMarksAtThePlace)
{
    // An id of -1 gives one question mark for each digit. The literal is split because two
    // question marks and a slash form a trigraph for a backslash in older C++ standards.
    EXPECT_EQ(WstawNumerSystemowy(u"DOK/2024"_s, -1, 3, 5), u"DOK?????"
                                                            "/2024"_s);
    EXPECT_EQ(WstawNumerSystemowy(u"DOK/2024"_s, 123, 3, 5), u"DOK00123/2024"_s);
    // A place past the end appends the id, a width of 0 still yields one question mark, an id
    // longer than the width is kept whole, and a place of -1 leaves the text as it is.
    EXPECT_EQ(WstawNumerSystemowy(u"AB"_s, 7, 10, 0), u"AB7"_s);
    EXPECT_EQ(WstawNumerSystemowy(u"AB"_s, -1, 1, 0), u"A?B"_s);
    EXPECT_EQ(WstawNumerSystemowy(u"AB"_s, 1234567, 0, 3), u"1234567AB"_s);
    EXPECT_EQ(WstawNumerSystemowy(u"AB"_s, 5, -1, 3), u"AB"_s);
}

TEST_P(NumeracjaTest, AProposalNeverAdvancesAndTheSaveStoresWhatItShowed)
{
    QStringList propozycje;
    auto d = NowyPZ(&propozycje);
    EXPECT_EQ(d->PodajNrDok(), u"PZ/24/1"_s);
    EXPECT_EQ(Licznik(3), 0);
    d->UstawKasaId(-1);
    // Changing the register or an option may ask for a new proposal, yet neither the number nor
    // the counter moves.
    d->UstawOpcja3(1);
    EXPECT_EQ(d->PodajNrDok(), u"PZ/24/1"_s);
    EXPECT_EQ(Licznik(3), 0);
    EXPECT_FALSE(d->CzyNumerGotowy());
    const int id = d->Zapisz();
    EXPECT_EQ(Tekst(u"select NrDok from Dok where DokId = :Id"_s, {{u"Id"_s, id}}), u"PZ/24/1"_s);
    EXPECT_EQ(Licznik(3), 1);
    // A document in a warehouse advances the warehouse's counter too.
    EXPECT_EQ(LicznikMagazynu(3, Magazyn()), 1);
    QStringList nastepne;
    // The counter stands at 1 after the save, so the next proposal is 2, and showing it leaves the
    // counter at 1.
    EXPECT_EQ(NowyPZ(&nastepne)->PodajNrDok(), u"PZ/24/2"_s);
    EXPECT_EQ(Licznik(3), 1);
}

TEST_P(NumeracjaTest, ThePlaceOfTheIdIsFilledAfterTheInsert)
{
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (3, -5, 'DOK\\5P/\\R')"_s);
    QStringList propozycje;
    auto d = NowyPZ(&propozycje);
    EXPECT_EQ(d->PodajNrDok(), u"DOK?????"
                               "/2024"_s);
    const int id = d->Zapisz();
    // The id is padded to five digits, so 12 would give DOK00012/2024. Both the document object
    // and the stored row have to carry the final number.
    const QString oczekiwany = u"DOK%1/2024"_s.arg(id, 5, 10, QChar(u'0'));
    EXPECT_EQ(d->PodajNrDok(), oczekiwany);
    EXPECT_EQ(Tekst(u"select NrDok from Dok where DokId = :Id"_s, {{u"Id"_s, id}}), oczekiwany);
    // A stored -5 read as 0.
    EXPECT_EQ(Licznik(3), 1);
}

TEST_P(NumeracjaTest, UntypedDocumentsKeepTheUserTextOrTheCallersValue)
{
    QString wynik = u"poprzedni"_s;
    TWynikNumeru opis;
    // The result is also an input: blank user text leaves the caller's value in place. Text that
    // is not blank comes back as typed, with its leading space.
    Numery().PodajNumerDokumentu(wynik, u"  "_s, -1, -1, DzienNumerow, 999, 0, 0, 0, 0, 0, -1, false, opis);
    EXPECT_EQ(wynik, u"poprzedni"_s);
    EXPECT_TRUE(opis.CzyTekstUzytkownika);
    EXPECT_EQ(opis.PozycjaP, -1);
    Numery().PodajNumerDokumentu(wynik, u" A/1"_s, -1, -1, DzienNumerow, 999, 0, 0, 0, 0, 0, -1, false, opis);
    EXPECT_EQ(wynik, u" A/1"_s);
}

TEST_P(NumeracjaTest, RegisterAndAccountOfTheDocumentEnterTheNumber)
{
    Baza().ExecSQL(u"insert into Kasa (MagId, Numer) values (:M, 3)"_s, {{u"M"_s, Magazyn()}});
    const int kasa = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KontoBankowe (Sufix) values ('PKO')"_s);
    const int konto = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (3, 0, '\\k-\\X-\\N')"_s);
    QString wynik;
    TWynikNumeru opis;
    // The flag before the last argument is false, so this is only a proposal. That is why the
    // second call below gives 1 again and not 2.
    Numery().PodajNumerTypu(3, wynik, {}, -1, kasa, DzienNumerow, konto, false, opis);
    EXPECT_EQ(wynik, u"3-PKO-1"_s);
    // A device or account that cannot be read leaves its escape empty.
    Numery().PodajNumerTypu(3, wynik, {}, -1, kasa + 100, DzienNumerow, konto + 100, false, opis);
    EXPECT_EQ(wynik, u"--1"_s);
}

TEST_P(NumeracjaTest, WithoutWarehouseCountersTheGlobalOnesServeAlone)
{
    Baza().ExecSQL(u"drop table NumMag"_s);
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (3, 7, 'X/\\L/\\N')"_s);
    QString wynik;
    TWynikNumeru opis;
    // A transaction of the caller stays usable: the missing table is learnt from the catalogue.
    Baza().StartTransakcji();
    // With true the number is reserved: the counter goes from 7 to 8, and 8 is the number given.
    // \L comes out as 1, as there is no warehouse counter to read.
    Numery().PodajNumerTypu(3, wynik, {}, Magazyn(), -1, DzienNumerow, -1, true, opis);
    Baza().KoniecTransakcji();
    EXPECT_FALSE(Numery().CzyNumeracjaWMagazynach());
    EXPECT_EQ(wynik, u"X/1/8"_s);
    EXPECT_EQ(Licznik(3), 8);
}

TEST_P(NumeracjaTest, ConcurrentReservationsNeverShareANumber)
{
    // The format is the bare counter, so the text can be read back as an integer and compared.
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (3, 0, '\\N')"_s);
    const QList<int> numery = DwaPolaczenia([](TDmQORWDWykazy* wykazy) {
        QString wynik;
        TWynikNumeru opis;
        PodajNumeryDokumentow(wykazy)->PodajNumerTypu(3, wynik, {}, -1, -1, DzienNumerow, -1, true, opis);
        return wynik.toInt();
    });
    // Two connections with 200 reservations each make 400 different numbers. The counter ending at
    // 400 shows that none was skipped either.
    EXPECT_EQ(QSet<int>(numery.begin(), numery.end()).size(), 400);
    EXPECT_EQ(Licznik(3), 400);
}

TEST_P(NumeracjaTest, LotNumbersReadTheirCounterAndStoreTheLastGiven)
{
    QString format;
    // Both variables start with values the call must overwrite, so the checks below prove that it
    // has set them.
    int licznik = -1;
    bool jest = true;
    EXPECT_FALSE(OdczytajNumeracjePartii(Wykazy(), format, licznik, &jest));
    EXPECT_EQ(licznik, 0);
    EXPECT_FALSE(jest);
    ZapiszLicznikPartii(Wykazy(), 5);
    EXPECT_EQ(Licznik(TypNumeruPartii), 5);
    // The row exists by now but has no format, so the result is still false while jest turns true.
    // The two answers mean different things.
    EXPECT_FALSE(OdczytajNumeracjePartii(Wykazy(), format, licznik, &jest));
    EXPECT_TRUE(jest);
    ZapiszLicznikPartii(Wykazy(), -1);
    EXPECT_EQ(Licznik(TypNumeruPartii), 0);
    Baza().ExecSQL(u"update NumDok set Licznik = -3, Format = ' P/\\R/\\5N ' where TypNumeru = 1001"_s);
    // A stored counter of -3 reads as 0 and the spaces around the format are dropped. The last
    // argument may be left out.
    EXPECT_TRUE(OdczytajNumeracjePartii(Wykazy(), format, licznik));
    EXPECT_EQ(format, u"P/\\R/\\5N"_s);
    EXPECT_EQ(licznik, 0);
}

TEST_P(NumeracjaTest, LotFormatsExpand)
{
    struct Przypadek {
        QString Format, Kod, Numer;
    };
    // \K pads the code with zeros and drops the question mark. A width of 20 is accepted, but 21
    // for \K or 12 for \N ends the number there: the text before it stays and the rest, such as
    // /\N, is lost. With no shop and a second counter of 0, \S and \L both give 0.
    const Przypadek przypadki[] = {
        {u"P/\\R/\\5N"_s, u"1"_s, u"P/2024/00042"_s},
        {u"\\8K"_s, u"123"_s, u"00000123"_s},
        {u"\\K"_s, u"AB?C"_s, u"ABC"_s},
        {u"\\20K"_s, u"1"_s, QString(19, u'0') + u"1"_s},
        {u"A\\21K/\\N"_s, u"1"_s, u"A"_s},
        {u"A\\12N/1"_s, u"1"_s, u"A"_s},
        {u"\\3D"_s, u"1"_s, QString()},
        {u"\\S-\\r\\M\\D-\\L"_s, u"1"_s, u"0-240305-0"_s},
        {u"  "_s, u"1"_s, QString()},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ZbudujNumerPartii(Wykazy(), p.Format, 42, 0, DzienNumerow, p.Kod, Magazyn()), p.Numer)
            << p.Format.toStdString();
}

// A head office that keeps its shops' warehouses, and a till's back office, number lots by the shop whose
// warehouse the lot is in; every other installation by its own shop number (none here).
TEST_P(NumeracjaTest, LotShopNumberFollowsTheInstallationRole)
{
    // The id 500 and the number 7 differ, so a result of 7 shows that \S uses the number of the
    // shop.
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (:Id, 7, :Mag)"_s,
                   {{u"Id"_s, 500}, {u"Mag"_s, Magazyn()}});
    struct Przypadek {
        QVariantMap Ustawienia;
        QString Numer;
    };
    const Przypadek przypadki[] = {
        {{}, u"0/42"_s},
        {{{u"Instalacja/CentralaSieci"_s, true}, {u"Instalacja/CentralaZMagazynamiSklepow"_s, true}}, u"7/42"_s},
        // Keeping the shops' warehouses means nothing to a database that is no head office.
        {{{u"Instalacja/CentralaZMagazynamiSklepow"_s, true}}, u"0/42"_s},
        {{{u"Instalacja/ZapleczeKasy"_s, true}}, u"7/42"_s},
    };
    for (const Przypadek& p : przypadki) {
        auto ustawienia = Ustawienia::Instalacji();
        for (auto it = p.Ustawienia.cbegin(); it != p.Ustawienia.cend(); ++it)
            ustawienia->setValue(it.key(), it.value());
        ustawienia->sync();
        // This object has to be created while the settings are in place. They are removed before
        // it is used, and it still numbers by them.
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        // Taken back at once, so that the next case starts without the settings of this one.
        for (auto it = p.Ustawienia.cbegin(); it != p.Ustawienia.cend(); ++it)
            ustawienia->remove(it.key());
        ustawienia->sync();
        EXPECT_EQ(ZbudujNumerPartii(wykazy.get(), u"\\S/\\N"_s, 42, 0, DzienNumerow, u"1"_s, Magazyn()), p.Numer)
            << p.Ustawienia.keys().join(u',').toStdString();
        // Another warehouse belongs to no shop.
        EXPECT_EQ(ZbudujNumerPartii(wykazy.get(), u"\\S"_s, 42, 0, DzienNumerow, u"1"_s, Magazyn() + 100), u"0"_s);
    }
}

TEST_P(NumeracjaTest, ConcurrentLotNumberingNeverSharesAValue)
{
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (1001, 0, '\\N')"_s);
    const QList<int> wartosci = DwaPolaczenia([](TDmQORWDWykazy* wykazy) {
        // Reading and storing have to share one transaction. Apart, both connections could read 5
        // and both store 6, and one value would be given twice.
        TQORTransakcja transakcja(*wykazy->Baza);
        QString format;
        int licznik = 0;
        OdczytajNumeracjePartii(wykazy, format, licznik);
        ZapiszLicznikPartii(wykazy, licznik + 1);
        // The commit comes before the value is handed out, so a returned number is already stored.
        transakcja.Zatwierdz();
        return licznik + 1;
    });
    EXPECT_EQ(QSet<int>(wartosci.begin(), wartosci.end()).size(), 400);
    EXPECT_EQ(Licznik(TypNumeruPartii), 400);
}

} // namespace
