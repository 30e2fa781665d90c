/*
 * Test support for a document list: TListaTestowa answers the virtual questions of its base class
 * from public fields, and two fixtures fill the database and read back which documents the list
 * loads. A test takes a list from Lista(), sets its fields and calls Wiersze(), which loads the
 * list and turns its rows into a set of ids. The lower fixture knows how to insert and load, while
 * ListaDokumentowBase adds a fixed data set with known document ids. To run a list under changed
 * rights, change them first, then call WykazyUzytkownika() and pass its result to Lista().
 */
#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/DokumentTest.h"

#include "config/DmQORWDWykazy.h"

#include <QDateTime>
#include <QMap>
#include <QVariantMap>
#include <set>

// A document list answering captions, types and columns as a concrete list would, set from the test.
class TListaTestowa : public TDmQORListaDokumentowBase
{
public:
    using TDmQORListaDokumentowBase::TDmQORListaDokumentowBase;

    // One entry of Powiazane, handed out by index through PodajKolumnyPowiazane: the column
    // description and the document types that go with it.
    struct TPowiazana {
        TKolumnaPowiazana Opis;
        QList<int> Typy;
    };
    // One entry of KwotyDod, handed out through KwotaDod. Pole serves both as the field name and
    // as the heading.
    struct TKwotaDod {
        QString Wyrazenie;
        QString Pole;
        int Kolumna;
    };

    // Besides being the answer of CzySklepowe, this decides how Wiersze builds ids, so set it
    // before calling that method.
    bool Sklepowe = false;
    bool WszystkieTypy = false;
    TQORTypyDokumentow Typy;
    int Wariant = 0;
    // Captions by field name ("DoZaplaty", "Netto", "Opcja3", "Tekst7", "MarzaKwot", ...).
    QMap<QString, QString> Naglowki;
    bool OdliczNastepny = false;
    bool Roznicowe = false;
    bool RowniezNastepne = false;
    bool PrzezNastepne = false;
    bool WgPlatnika = false;
    bool Kasy = false;
    // 1 cash registers, 3 fiscal printers.
    int RodzajKas = 1;
    bool FormyPlatnosci = false;
    bool KontaBankowe = false;
    // Zero or less switches the filter off: GetFiltrA and GetFiltrB return true only for a
    // positive number, which they also pass on as the option.
    int OpcjaA = -1;
    int OpcjaB = -1;
    bool BWielokrotny = false;
    QList<int> TypyPowiazane;
    bool NrFaktury = false;
    bool KolumnyPlatnika = false;
    bool OdwrocRozliczenia = false;
    // In the order in which PodajParametryGodzin hands them out: data, dataDod, dataPom.
    int Godziny[3] = {0, 0, 0};
    bool RabatOdNetto = false;
    int TypAutora = 0;
    bool Blokady = false;
    QList<TPowiazana> Powiazane;
    QList<TKwotaDod> KwotyDod;
    QString NazwaSklepow;
    QStringList Ukryte;
    QStringList UkrytePodatku;
    bool KwotyUjemne = false;

    bool CzySklepowe() override { return Sklepowe; }
    bool CzyWszystkieTypy() override { return WszystkieTypy; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy = Typy; }
    int PodajWariantTypow() override { return Wariant; }
    // A caption not set in Naglowki comes back as an empty string, as in the other caption methods
    // below. The return value is independent of the captions and comes from OdwrocRozliczenia.
    bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono) override
    {
        doZaplaty = Naglowki.value(QStringLiteral("DoZaplaty"));
        zaplacono = Naglowki.value(QStringLiteral("Zaplacono"));
        return OdwrocRozliczenia;
    }
    void RozliczeniaKolumnyVAT(QString& doZaplaty, QString& zaplacono) override
    {
        doZaplaty = Naglowki.value(QStringLiteral("DoZaplatyPodatek"));
        zaplacono = Naglowki.value(QStringLiteral("ZaplaconoPodatek"));
    }
    void WidoczneKolumnyMag(bool, QString& netto, QString& brutto) override
    {
        netto = Naglowki.value(QStringLiteral("NettoMag"));
        brutto = Naglowki.value(QStringLiteral("BruttoMag"));
    }
    void WidoczneKolumnyRabatu(bool, QString& proc, QString& calosciowy) override
    {
        proc = Naglowki.value(QStringLiteral("RabatProc"));
        calosciowy = Naglowki.value(QStringLiteral("RabatCalosciowy"));
    }
    void WidoczneKolumnyDat(bool, QString& dataDod, QString& dataPom) override
    {
        dataDod = Naglowki.value(QStringLiteral("DataDod"));
        dataPom = Naglowki.value(QStringLiteral("DataPom"));
    }
    void WidoczneKolumnyDni(bool, QString& doKonca, QString& wIle) override
    {
        doKonca = Naglowki.value(QStringLiteral("DniDoZakRekl"));
        wIle = Naglowki.value(QStringLiteral("WIleDniZakRekl"));
    }
    // Reported visible even when no "Razem" caption is set, unlike NazwaOpcji and NazwaTekstu,
    // which report hidden.
    QString NazwaRazem(bool& widoczna) override
    {
        widoczna = true;
        return Naglowki.value(QStringLiteral("Razem"));
    }
    // Only the presence of the key counts, so an entry with an empty caption turns the column on
    // too.
    bool CzyKolumnaTerminuPlat(bool) override { return Naglowki.contains(QStringLiteral("TerminPlat")); }
    void PodajParametryGodzin(int& data, int& dataDod, int& dataPom) override
    {
        data = Godziny[0];
        dataDod = Godziny[1];
        dataPom = Godziny[2];
    }
    bool CzyRabatOdNetto() override { return RabatOdNetto; }
    // The type is written even when the answer is false; with the default 0 the caller gets typ =
    // 0 and false.
    bool PodajTypDokumentuAutora(int& typ) override
    {
        typ = TypAutora;
        return TypAutora > 0;
    }
    bool CzyKolumnaBlokady() override { return Blokady; }
    // Answers by index from 0 and returns false past the last entry, leaving opis and typy
    // untouched. With two entries, indexes 0 and 1 succeed and 2 fails.
    bool PodajKolumnyPowiazane(int indeks, bool, TKolumnaPowiazana& opis, TMacSetOfIntegers& typy) override
    {
        if (indeks < 0 || indeks >= Powiazane.size())
            return false;
        opis = Powiazane[indeks].Opis;
        // Types are added to what the set already holds; clearing it between indexes is left to
        // the caller.
        for (int t : Powiazane[indeks].Typy)
            typy.Add(t);
        return true;
    }
    // Uses the same index protocol as PodajKolumnyPowiazane. For a valid index every output is
    // overwritten, with flaga always false and nazwa2 always empty.
    bool KwotaDod(int indeks, bool& flaga, QString& wyrazenie, QString& nazwa2, QString& pole,
                  QString& naglowek, int& kolumna) override
    {
        if (indeks < 0 || indeks >= KwotyDod.size())
            return false;
        flaga = false;
        wyrazenie = KwotyDod[indeks].Wyrazenie;
        nazwa2.clear();
        pole = KwotyDod[indeks].Pole;
        naglowek = pole;
        kolumna = KwotyDod[indeks].Kolumna;
        return true;
    }
    // One name serves as both field and heading; an empty NazwaSklepow means there is no such
    // column.
    bool PodajNazwyPowiazanych(QString& pole, QString& naglowek, bool& ukryta) override
    {
        pole = NazwaSklepow;
        naglowek = NazwaSklepow;
        ukryta = false;
        return !NazwaSklepow.isEmpty();
    }
    // Only the asked name is trimmed, so " Netto " matches an entry "Netto", while entries in
    // Ukryte must be stored without surrounding spaces. The comparison is case-sensitive.
    bool CzyUkrycKwote(const QString& pole) override { return Ukryte.contains(pole.trimmed()); }
    bool CzyUkrycKwotePodatku(const QString& pole) override { return UkrytePodatku.contains(pole.trimmed()); }
    bool CzyKwotyUjemne() override { return KwotyUjemne; }
    void WidoczneKolumnyKwot(bool, QString& przych, QString& rozch, QString& netto, QString& brutto,
                             QString& nettoDet, QString& bruttoDet, QString& vat, bool& odlicz) override
    {
        przych = Naglowki.value(QStringLiteral("PrzychBrutto"));
        rozch = Naglowki.value(QStringLiteral("RozchBrutto"));
        netto = Naglowki.value(QStringLiteral("Netto"));
        brutto = Naglowki.value(QStringLiteral("Brutto"));
        nettoDet = Naglowki.value(QStringLiteral("NettoDet"));
        bruttoDet = Naglowki.value(QStringLiteral("BruttoDet"));
        vat = Naglowki.value(QStringLiteral("Vat"));
        odlicz = OdliczNastepny;
    }
    void WidoczneKolumnyMarzy(bool, QString& proc, QString& kwot) override
    {
        proc = Naglowki.value(QStringLiteral("MarzaProc"));
        kwot = Naglowki.value(QStringLiteral("MarzaKwot"));
    }
    QString NazwaOpcji(int opcja, bool& widoczna) override
    {
        // Reported hidden: a caption still makes the column sortable.
        widoczna = false;
        // The key is built from the number: option 3 looks up "Opcja3".
        return Naglowki.value(QStringLiteral("Opcja") + QString::number(opcja));
    }
    QString NazwaTekstu(int znaczenie, bool& widoczny) override
    {
        widoczny = false;
        return Naglowki.value(QStringLiteral("Tekst") + QString::number(znaczenie));
    }
    bool CzyKwotyRoznicowe() override { return Roznicowe; }
    bool CzyFiltrTowaruRowniezNastepne() override { return RowniezNastepne; }
    bool CzyFiltrTowaruPrzezNastepne() override { return PrzezNastepne; }
    bool CzyFiltrKontrahentaWgPlatnika() override { return WgPlatnika; }
    bool CzyKasyDokumentow(int& rodzaj) override
    {
        rodzaj = RodzajKas;
        return Kasy;
    }
    bool CzyFiltrFormyPlatnosci() override { return FormyPlatnosci; }
    bool CzyKontaBankowe() override { return KontaBankowe; }
    bool GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja) override
    {
        // The base fills the heading and values first; opcja is set afterwards so that the test's
        // number replaces whatever the base put there. GetFiltrB follows the same order.
        TDmQORListaDokumentowBase::GetFiltrA(naglowek, wartosci, opcja);
        opcja = OpcjaA;
        return OpcjaA > 0;
    }
    bool GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja) override
    {
        TDmQORListaDokumentowBase::GetFiltrB(naglowek, wartosci, opcja);
        opcja = OpcjaB;
        return OpcjaB > 0;
    }
    bool CzyFiltrBWielokrotny() override { return BWielokrotny; }
    bool PodajTypyPowiazane(TMacSetOfIntegers* typy) override
    {
        // The set is optional: with a null pointer the method only tells whether there are any
        // linked types.
        if (typy != nullptr)
            for (int t : TypyPowiazane)
                typy->Add(t);
        return !TypyPowiazane.isEmpty();
    }
    bool CzyNrFaktury() override { return NrFaktury; }
    bool CzyKolumnyPlatnika(bool) override { return KolumnyPlatnika; }
};

// Own documents and shop replicas with their links, settlements, lines, texts, locks, tills, bank accounts
// and the users' warehouses, on both engines.
class ListaDokumentowBazaTest : public DokumentBazaTest
{
protected:
    // Without an argument the list uses the fixture's shared configuration; pass the result of
    // WykazyUzytkownika() to build it on a fresh log-in.
    TDmQORWDBase::TModul<TListaTestowa> Lista(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TListaTestowa>(nullptr, wykazy ? wykazy : Wykazy());
    }
    // Inserts one row whose columns are the map's keys. Names and placeholders are gathered in one
    // loop, so they stay paired: DokId and KontrId give "(DokId, KontrId) values (:DokId,
    // :KontrId)". Values are bound, but table and column names go into the statement as text and
    // must be valid identifiers.
    void Wstaw(const QString& tabela, const QVariantMap& wartosci)
    {
        QStringList nazwy;
        QStringList znaczniki;
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
            nazwy << it.key();
            znaczniki << QLatin1Char(':') + it.key();
        }
        Baza().ExecSQL(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, nazwy.join(QStringLiteral(", ")), znaczniki.join(QStringLiteral(", "))),
            wartosci);
    }
    void Dok(int id, int typ, const char* nr, const QDateTime& data, int mag, int aktywny = 1,
             QVariantMap dodatkowe = {})
    {
        // Inserting a map replaces equal keys, so the six columns set here win over the same names
        // in dodatkowe. The map is taken by value, which leaves the caller's copy unchanged.
        dodatkowe.insert({{"DokId", id},
                          {"TypDok", typ},
                          {"NrDok", QString::fromUtf8(nr)},
                          {"Data", data},
                          {"MagId", mag},
                          {"Aktywny", aktywny}});
        Wstaw(QStringLiteral("Dok"), dodatkowe);
    }
    // The ids of the rows the list loads: own documents by DokId, copies as shop * 1000 + SklepDokId.
    std::set<int> Wiersze(TListaTestowa& lista)
    {
        lista.Wczytaj();
        // A set drops order and repetition: a document loaded in two rows appears once, so check
        // PodajIlosc() where duplicates matter.
        std::set<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            // The position must be set before reading, as PodajId and PodajSklepId take no index.
            // Document 101 of shop 1 becomes 1101 and that of shop 900 becomes 900101; the ids
            // stay distinct while SklepDokId is below 1000.
            lista.UstawPozycje(i);
            idy.insert(lista.Sklepowe ? lista.PodajSklepId() * 1000 + lista.PodajId() : lista.PodajId());
        }
        return idy;
    }
};

// Own documents and shop replicas of every kind the lists tell apart, with their links.
namespace ListaDokumentowTest
{

// A moment in March 2026, at 8:00 unless told otherwise; the day must be 1 to 31 to give a valid
// date.
inline QDateTime Chwila(int dzien, int godzina = 8, int minuta = 0, int sekunda = 0)
{
    return QDateTime(QDate(2026, 3, dzien), QTime(godzina, minuta, sekunda));
}

// Uses the same year and month as Chwila, so Dzien(11) is the day of Chwila(11, 23, 59, 59).
// Change both together.
inline TDateTime Dzien(int dzien)
{
    return TDateTime::EncodeDate(2026, 3, dzien);
}

} // namespace ListaDokumentowTest

using ListaDokumentowTest::Chwila;
using ListaDokumentowTest::Dzien;

// The data set shared by the list tests. Documents have fixed ids 1 to 12, while warehouses,
// contractors, the till and the bank account get generated ids kept in fields. The rows depend on
// each other, so a changed or added row can alter the expected ids of several tests.
class ListaDokumentowBase : public ListaDokumentowBazaTest
{
protected:
    void SetUp() override
    {
        ListaDokumentowBazaTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be checked here before
        // the database is used.
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Drugi')"));
        // Read straight after its own insert, because the next insert generates another id.
        M2 = Baza().PobierzAutoId();
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Trzeci')"));
        M3 = Baza().PobierzAutoId();
        Baza().ExecSQL(
            QStringLiteral("insert into Kontrahent (Nazwa, NIP, Osoba) values ('Firma Alfa', '111', 0)"));
        K1 = Baza().PobierzAutoId();
        Baza().ExecSQL(
            QStringLiteral("insert into Kontrahent (Nazwa, NIP, Osoba) values ('Jan Kowalski', '222', 1)"));
        K2 = Baza().PobierzAutoId();
        Baza().ExecSQL(QStringLiteral("insert into Kasa (MagId, Numer, Nazwa) values (:Mag, 1, 'Kasa 1')"),
                       {{QStringLiteral("Mag"), Magazyn()}});
        Kasa = Baza().PobierzAutoId();
        Baza().ExecSQL(QStringLiteral("insert into KontoBankowe (Nazwa, Numer) values ('Główne', '123')"));
        KB = Baza().PobierzAutoId();

        const int m = Magazyn();
        Dok(1, 33, "FV/1", Chwila(10), m, 1,
            {{"Opcja1", 1},
             {"Opcja2", 2},
             {"FormaPlat", 1},
             {"Netto", 50},
             {"NettoDet", 80},
             {"Zaplacono", 10},
             {"Kwota12", 4}});
        // Shares day, type and warehouse with document 1, but is inactive, an hour later and has a
        // different Opcja2.
        Dok(2, 33, "FV/2", Chwila(10, 9), m, 0, {{"Opcja2", 1}});
        // Documents 3 and 4 lie one second apart on either side of midnight: a range ending with
        // day 11 contains 3 and not 4.
        Dok(3, 34, "KOR/1", Chwila(11, 23, 59, 59), m);
        Dok(4, 34, "KOR/2", Chwila(12, 0), m);
        Dok(5, 6, "MW/1", Chwila(1), m);
        // Documents 6 and 7 stand in the second warehouse. Only 7 has a line with product 100, so
        // 6 is tied to that product only through its successor.
        Dok(6, 63, "CMW/1", Chwila(10), M2, 1, {{"Netto", 10}});
        Dok(7, 64, "X/7", Chwila(10), M2, 1, {{"Netto", 5}});
        Dok(8, 2, "PZ/1", Chwila(10), m, 1, {{"Zaplacono", 30}});
        Dok(9, 31, "FK/1", Chwila(10), m, 0);
        Dok(10, 11, "MM/1", Chwila(10), m);
        Dok(11, 12, "MM/2", Chwila(10), M3);
        Dok(12, 10033, "W/1", Chwila(10), m);
        Wstaw(QStringLiteral("DokKontr"), {{"DokId", 1}, {"KontrId", K1}});
        Wstaw(QStringLiteral("DokKontr"), {{"DokId", 8}, {"KontrId", K2}});
        // Document 3 has contractor K1 only as an additional one, with no row in DokKontr.
        Wstaw(QStringLiteral("DokDodKth"), {{"DokId", 3}, {"Znaczenie", 1}, {"KontrId", K1}});
        Wstaw(QStringLiteral("DokKasa"), {{"DokId", 1}, {"KasaId", Kasa}});
        Wstaw(QStringLiteral("DokKontoBankowe"), {{"DokId", 1}, {"KBId", KB}});
        Wstaw(QStringLiteral("TekstDok"),
              {{"DokId", 1}, {"Znaczenie", 12}, {"Tekst", QStringLiteral("uwaga")}});
        // Together with the next call this makes the chain 1, 3, 4: document 4 reaches 1 only
        // through 3.
        Powiaz(3, 1);
        Powiaz(4, 3);
        Powiaz(7, 6);
        // Links documents of two different warehouses: 10 in the default one and 11 in M3.
        Powiaz(11, 10);
        Wstaw(QStringLiteral("PozDok"), {{"DokId", 5}, {"TowId", 100}});
        Wstaw(QStringLiteral("PozDok"), {{"DokId", 7}, {"TowId", 100}});
        // 1 locked for everybody, 8 edited exclusively.
        Wstaw(QStringLiteral("Zasob"), {{"Tabela", 1073}, {"Id", 1}, {"Typ", QString("")}});
        Wstaw(QStringLiteral("Zasob"), {{"Tabela", 1073}, {"Id", 8}, {"Typ", QStringLiteral("ABC")}});
        // An inactive invoice still counts as invoicing.
        Wstaw(QStringLiteral("Rozlicza"),
              {{"DokId", 9}, {"Kolejnosc", 1}, {"RozliczanyDokId", 8}, {"Rozliczenie", 12}});

        for (int sklep : {1, 900})
            Wstaw(QStringLiteral("Sklep"), {{"SklepId", sklep}, {"NrSklepu", sklep}});
        // Contractor 5 and account 7 are the shop's own numbers; the SklepKontr row below maps 5
        // to K1.
        Kopia(1, 101, 33, "S1/1", {{"SklepKontrId", 5}, {"SklepKBId", 7}});
        // The shop's account 7 is head office's account KB by its number.
        Wstaw(QStringLiteral("SklepKontoBankowe"),
              {{"SklepId", 1}, {"SklepKBId", 7}, {"Numer", QStringLiteral("123")}});
        // Product 55 of the shop corresponds to product 100, the one on the lines of documents 5
        // and 7.
        Wstaw(QStringLiteral("SklepTowar"), {{"SklepId", 1}, {"SklepTowId", 55}, {"TowId", 100}});
        Wstaw(QStringLiteral("SklepPozDok"),
              {{"SklepId", 1}, {"SklepDokId", 101}, {"Kolejnosc", 1}, {"SklepTowId", 55}});
        // Repeats document number 101 of shop 1 on purpose of the key: a copy is identified by
        // shop and number together.
        Kopia(900, 101, 33, "S9/1");
        Kopia(900, 103, 31, "S9/FK");
        Wstaw(QStringLiteral("SklepKontr"), {{"SklepId", 1}, {"SklepKontrId", 5}, {"KontrId", K1}});
        // Within shop 900, document 103 settles document 101.
        Wstaw(QStringLiteral("SklepRozlicza"), {{"SklepId", 900},
                                                {"SklepDokId", 103},
                                                {"RozliczanySklepId", 900},
                                                {"RozliczanySklepDokId", 101},
                                                {"Rozliczenie", 1}});
    }

    void Kopia(int sklep, int id, int typ, const char* nr, QVariantMap dodatkowe = {})
    {
        // As in Dok, the columns set here override dodatkowe, so each copy is dated Chwila(10)
        // even if the caller passes Data.
        dodatkowe.insert({{"SklepId", sklep},
                          {"SklepDokId", id},
                          {"TypDok", typ},
                          {"NrDok", QString::fromUtf8(nr)},
                          {"Data", Chwila(10)}});
        Wstaw(QStringLiteral("SklepDok"), dodatkowe);
    }
    // The later document comes first: Powiaz(3, 1) records 1 as the predecessor of 3.
    void Powiaz(int dok, int poprzedni)
    {
        Wstaw(QStringLiteral("Zaleznosc"), {{"DokId", dok}, {"PoprzedniDokId", poprzedni}});
    }
    static TQORTypyDokumentow Typy(std::initializer_list<int> typy)
    {
        TQORTypyDokumentow t;
        for (int typ : typy)
            t.Dodaj(typ);
        return t;
    }

    void UstawPrawoDanychOsob(bool jest)
    {
        // Deleting first makes repeated calls leave at most one such row, and is all that is
        // needed to take the right away. Call this before WykazyUzytkownika(), which reads the
        // rights.
        Baza().ExecSQL(QStringLiteral("delete from Uprawnienie where UzId = :UzId and Rodzaj = 268"),
                       {{QStringLiteral("UzId"), Baza().GetUzId()}});
        if (jest)
            Wstaw(QStringLiteral("Uprawnienie"), {{"UzId", Baza().GetUzId()}, {"Rodzaj", 268}});
    }
    // The configuration on a new log-in, which reads the user's rights and warehouses again.
    TDmQORWDWykazy* WykazyUzytkownika()
    {
        // The old configuration goes first, since it was created on the connection that the next
        // assignment destroys.
        FWykazyUzytkownika.reset();
        FPolaczenie = Db().NowePolaczenie();
        FWykazyUzytkownika = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        FWykazyUzytkownika->WczytajWszystkieGrupy();
        // The fixture keeps ownership: the pointer is valid until the next call or TearDown, and
        // so must not be used by a list that outlives either.
        return FWykazyUzytkownika.get();
    }
    void TearDown() override
    {
        // Released in reverse order of creation, configuration before its connection, and both
        // before the base fixture is torn down.
        FWykazyUzytkownika.reset();
        FPolaczenie.reset();
        ListaDokumentowBazaTest::TearDown();
    }

    // Generated ids filled in by SetUp; they stay -1 when the test is skipped.
    int M2 = -1, M3 = -1, K1 = -1, K2 = -1, Kasa = -1, KB = -1;

private:
    // Declared before the configuration that uses it, so that default destruction, which runs in
    // reverse order, also removes the configuration first.
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyUzytkownika;
};
