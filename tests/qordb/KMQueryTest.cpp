#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KMQueryLink.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

// An in-memory table as the record modules use one: declared fields,
// opened empty, cached updates on.
class TabelaWPamieci : public ::testing::Test
{
protected:
    void SetUp() override
    {
        q.GetFields().Add(QStringLiteral("Id"), ftInteger);
        q.GetFields().Add(QStringLiteral("Nazwa"), ftString);
        q.GetFields().Add(QStringLiteral("Cena"), ftCurrency);
        q.SetOpenEmpty(true);
        q.SetCachedUpdates(true);
        q.Open();
    }
    void Dodaj(int id, const QString& nazwa)
    {
        q.Append();
        q.FieldByName(QStringLiteral("Id")).SetAsInteger(id);
        q.FieldByName(QStringLiteral("Nazwa")).SetAsString(nazwa);
    }
    TKMQuery q;
};

TEST_F(TabelaWPamieci, ZmianyOczekujaDoZastosowania)
{
    EXPECT_EQ(q.GetCount(), 0);
    EXPECT_TRUE(q.GetEof());
    EXPECT_FALSE(q.GetUpdatesPending());
    q.Append();
    EXPECT_TRUE(q.FieldByName("Id").GetIsNull());
    EXPECT_EQ(q.FieldByName("Id").GetAsId(), -1);
    // A field of a declared kind keeps what is written in that kind.
    q.FieldByName("id").SetAsString(QStringLiteral(" 12 "));
    EXPECT_EQ(q.FieldByName("Id").GetValue().typeId(), QMetaType::LongLong);
    q.FieldByName("Cena").SetAsString(QStringLiteral("1,5"));
    EXPECT_EQ(q.FieldByName("Cena").GetAsCurrency(), *Currency::FromString(u"1.5"));
    EXPECT_TRUE(q.GetIsRecordInserted());
    EXPECT_TRUE(q.GetUpdatesPending());

    q.ApplyUpdates();
    EXPECT_FALSE(q.GetUpdatesPending());
    q.FieldByName("Id").SetAsInteger(13);
    EXPECT_TRUE(q.GetIsRecordModified());
    EXPECT_EQ(q.FieldByName("Id").GetPreviousInteger(), 12);
    EXPECT_EQ(q.FieldByName("Id").GetAsInteger(), 13);
    q.ApplyUpdates();
    q.Delete();
    EXPECT_EQ(q.GetCount(), 0);
    EXPECT_TRUE(q.GetUpdatesPending());

    EXPECT_THROW(q.FieldByName("Brak"), EMException);
    EXPECT_EQ(q.FindField("Brak"), nullptr);
    // Names match whatever their letter case (Polish letters too) and blanks around them.
    TMField* ilosc = q.GetFields().Add(QStringLiteral(" Ilość "), ftCurrency);
    EXPECT_EQ(q.FindField(QStringLiteral("ILOŚĆ")), ilosc);
    EXPECT_EQ(q.FindField(QStringLiteral("\tilość")), ilosc);
    EXPECT_EQ(q.FindField(QStringLiteral(" cENA ")), &q.FieldByName("Cena"));
    EXPECT_EQ(q.FindField(QStringLiteral("Ilosc")), nullptr);
}

// Writing back the value a field holds (a window does so whenever the focus leaves a control) is no change;
// a value of another kind, or a null made empty, is one.
TEST_F(TabelaWPamieci, TaSamaWartoscToNieZmiana)
{
    Dodaj(1, QStringLiteral("Kowalski"));
    q.ApplyUpdates();
    q.FieldByName("Nazwa").SetAsString(QStringLiteral("Kowalski"));
    q.FieldByName("Id").SetAsInteger(1);
    q.FieldByName("Cena").SetNull();
    EXPECT_FALSE(q.GetIsRecordModified());
    EXPECT_FALSE(q.GetUpdatesPending());
    q.FieldByName("Nazwa").SetNull();
    q.ApplyUpdates();
    q.FieldByName("Nazwa").SetAsString(QString());
    EXPECT_TRUE(q.GetIsRecordModified());
}

// Rows taken as stored and put back as read: what the undone writes would have stored is pending again,
// wherever the rows moved and whatever was appended or deleted since; a data set read again keeps its rows.
TEST_F(TabelaWPamieci, PrzywroconyStanOdczytuZnowuOczekuje)
{
    for (int i = 1; i <= 3; ++i)
        Dodaj(i, QString::number(i));
    q.ApplyUpdates();
    q.First();
    q.Delete(); // row 1, deleted as read
    q.FieldByName("Nazwa").SetAsString(QStringLiteral("dwa")); // row 2
    Dodaj(4, QStringLiteral("4"));
    const TKMQuery::TStanOdczytu przed = q.PodajStanOdczytu();
    q.ApplyUpdates();
    ASSERT_FALSE(q.GetUpdatesPending());

    // After the writes: rows swapped, row 3 deleted, row 5 appended, row 4 changed again.
    q.Exchange(0, 2);
    q.SetPosition(1);
    ASSERT_EQ(q.FieldByName("Id").GetAsInteger(), 3);
    q.Delete();
    Dodaj(5, QStringLiteral("5"));
    q.First();
    ASSERT_EQ(q.FieldByName("Id").GetAsInteger(), 4);
    q.FieldByName("Nazwa").SetAsString(QStringLiteral("cztery"));

    q.PrzywrocStanOdczytu(przed);
    EXPECT_TRUE(q.GetUpdatesPending());
    QStringList wiersze;
    for (q.First(); !q.GetEof(); q.Next())
        wiersze << QStringLiteral("%1:%2:%3:%4")
                       .arg(q.FieldByName("Id").GetAsInteger())
                       .arg(q.FieldByName("Nazwa").GetAsString(), q.FieldByName("Nazwa").GetPreviousString())
                       .arg(q.GetIsRecordInserted() ? "nowy" : q.GetIsRecordModified() ? "zmieniony" : "bez zmian");
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("4:cztery::nowy"), QStringLiteral("2:dwa:2:zmieniony"),
                                    QStringLiteral("5:5::nowy")}));
    QStringList usuniete;
    const int id = q.FieldByName("Id").GetIndex();
    for (const QVariantList& w : q.GetDeletedRows())
        usuniete << w.value(id).toString();
    EXPECT_EQ(usuniete, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));

    // Read again since: nothing of the earlier read comes back.
    const TKMQuery::TStanOdczytu odczyt = q.PodajStanOdczytu();
    q.Close();
    q.Open();
    Dodaj(6, QStringLiteral("6"));
    q.ApplyUpdates();
    q.PrzywrocStanOdczytu(odczyt);
    EXPECT_FALSE(q.GetUpdatesPending());
    EXPECT_EQ(q.GetCount(), 1);
}

// What was taken of a closed data set puts nothing back into a read made since, however often it was
// closed before that read.
TEST_F(TabelaWPamieci, StanZamknietegoNieWracaDoNowegoOdczytu)
{
    q.Close();
    const TKMQuery::TStanOdczytu zamkniety = q.PodajStanOdczytu();
    q.Close();
    q.Open();
    Dodaj(1, QStringLiteral("jeden"));
    q.ApplyUpdates();
    q.Delete();
    ASSERT_TRUE(q.GetUpdatesPending());
    q.PrzywrocStanOdczytu(zamkniety);
    EXPECT_TRUE(q.GetUpdatesPending());
    EXPECT_EQ(q.GetDeletedRows().size(), 1u);
}

// New rows start empty whatever was written to the rows before them, a row's values set whole included, and
// a field added since is empty in every row; what a new row held as read stays empty.
TEST_F(TabelaWPamieci, NowyWierszPustyPoZapisachInnych)
{
    Dodaj(1, QStringLiteral("jeden"));
    const QVariantList pierwszy = q.GetWartosciWiersza();
    q.Append();
    EXPECT_TRUE(q.FieldByName("Id").GetIsNull());
    EXPECT_TRUE(q.FieldByName("Nazwa").GetIsNull());
    q.SetWartosciWiersza(pierwszy);
    q.FieldByName("Nazwa").SetAsString(QStringLiteral("dwa"));
    q.Insert();
    EXPECT_TRUE(q.FieldByName("Nazwa").GetIsNull());
    TMField* ilosc = q.GetFields().Add(QStringLiteral("Ilosc"), ftInteger);
    q.Append();
    EXPECT_TRUE(ilosc->GetIsNull());
    ilosc->SetAsInteger(7);
    q.FieldByName("Id").SetAsInteger(4);
    QStringList wiersze;
    for (q.First(); !q.GetEof(); q.Next())
        wiersze << QStringLiteral("%1:%2:%3:%4")
                       .arg(q.FieldByName("Id").GetAsString(), q.FieldByName("Nazwa").GetAsString(),
                            ilosc->GetAsString())
                       .arg(q.FieldByName("Nazwa").GetWasNull() && ilosc->GetWasNull());
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("1:jeden::1"), QStringLiteral(":::1"),
                                    QStringLiteral("1:dwa::1"), QStringLiteral("4::7:1")}));
    EXPECT_EQ(pierwszy.value(q.FieldByName("Nazwa").GetIndex()).toString(), QStringLiteral("jeden"));
    q.Close();
    q.Open();
    q.Append();
    EXPECT_TRUE(q.FieldByName("Id").GetIsNull());
    EXPECT_TRUE(ilosc->GetIsNull());
}

TEST_F(TabelaWPamieci, ZakladkiIObiektyWierszy)
{
    for (int i = 0; i < 5; ++i)
        Dodaj(i, QString::number(i));
    QList<QObject*> usuniete;
    q.SetOnDeleteData([&](QObject* o) {
        usuniete << o;
        delete o;
    });
    q.SetPosition(1);
    q.SetBookmark();
    q.SetObject(new QObject);
    q.SetPosition(3);
    q.SetBookmark();
    q.SetObject(new QObject);
    EXPECT_EQ(q.GetBookmarkCount(), 2);
    EXPECT_EQ(q.GetBookmarkPositions(), (QList<int>{1, 3}));
    ASSERT_TRUE(q.GotoFirstBookmark());
    EXPECT_EQ(q.GetPosition(), 1);
    ASSERT_TRUE(q.GotoNextBookmark());
    EXPECT_EQ(q.GetPosition(), 3);
    EXPECT_FALSE(q.GotoNextBookmark());

    q.SetPosition(1);
    q.Delete();
    EXPECT_EQ(usuniete.size(), 1);
    EXPECT_EQ(q.GetPosition(), 1);
    EXPECT_EQ(q.FieldByName("Id").GetAsInteger(), 2);
    q.Close();
    EXPECT_EQ(usuniete.size(), 2);
}

TEST_F(TabelaWPamieci, SortowanieIWyszukiwaniePrzezZdarzenia)
{
    for (int id : {5, 3, 9, 1, 7})
        Dodaj(id, QStringLiteral("n%1").arg(id));
    q.SetPosition(2); // id 9 stays current after the sort
    int klucz = 0;
    q.SetOnCacheCurrentValue([&] { klucz = q.FieldByName("Id").GetAsInteger(); });
    q.SetOnCompareCurrentValue([&] {
        const int id = q.FieldByName("Id").GetAsInteger();
        return id < klucz ? 0 : id == klucz ? 1 : 2;
    });
    q.QuickSort();
    EXPECT_EQ(q.FieldByName("Id").GetAsInteger(), 9);
    QList<int> kolejnosc;
    for (q.First(); !q.GetEof(); q.Next())
        kolejnosc << q.FieldByName("Id").GetAsInteger();
    EXPECT_EQ(kolejnosc, (QList<int>{1, 3, 5, 7, 9}));

    klucz = 7;
    EXPECT_EQ(q.QuickFind(), 0);
    EXPECT_EQ(q.FieldByName("Id").GetAsInteger(), 7);
    klucz = 4; // between 3 and 5
    const int wynik = q.QuickFind();
    const int tu = q.FieldByName("Id").GetAsInteger();
    EXPECT_TRUE((wynik < 0 && tu == 3) || (wynik > 0 && tu == 5)) << wynik << " " << tu;
}

TEST_F(TabelaWPamieci, WartosciJakoLiteralySQL)
{
    Dodaj(-1, QStringLiteral("O'Brien"));
    EXPECT_EQ(q.FieldByName("Nazwa").ToStringSQL(), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(q.FieldByName("Nazwa").ToStringSQL(3), QStringLiteral("'O''B'"));
    EXPECT_EQ(q.FieldByName("Id").ToIntegerSQL(), QStringLiteral("null"));
    EXPECT_EQ(q.FieldByName("Cena").ToExtendedSQL(1, 10), QStringLiteral("null"));
    q.FieldByName("Id").SetAsInteger(42);
    q.FieldByName("Cena").SetAsCurrency(*Currency::FromString(u"-1234.5"));
    EXPECT_EQ(q.FieldByName("Id").ToIntegerSQL(), QStringLiteral("42"));
    EXPECT_EQ(q.FieldByName("Cena").ToExtendedSQL(1, 10), QStringLiteral("-1234.5"));
    q.FieldByName("Nazwa").SetNull();
    EXPECT_EQ(q.FieldByName("Nazwa").ToStringSQL(), QStringLiteral("null"));
}

TEST_F(TabelaWPamieci, PoleZnajdowanePoNazwiePoZmianieNazwy)
{
    TMField* pole = q.GetFields().Add();
    pole->SetName(QStringLiteral("Ilość"));
    EXPECT_EQ(q.GetFields().FindField(QStringLiteral(" iLOŚĆ ")), pole);
    pole->SetName(QStringLiteral("Nazwa"));
    EXPECT_EQ(q.GetFields().FindField(QStringLiteral("Ilość")), nullptr);
    // The field declared first keeps the name.
    EXPECT_EQ(q.GetFields().FindField(QStringLiteral("nazwa")), &q.FieldByName(QStringLiteral("Nazwa")));
    EXPECT_NE(q.GetFields().FindField(QStringLiteral("nazwa")), pole);
}

// Fields are found by name among many, in any letter case and between blanks, by a name made at run time
// or written in the code; a renamed field by its new name only, and of two fields of one name the first.
TEST(PolaDanych, NazwaZnajdujePoleSposrodWielu)
{
    TKMQuery q;
    std::vector<TMField*> pola;
    for (int i = 0; i < 300; ++i)
        pola.push_back(q.GetFields().Add(QStringLiteral("Pole%1").arg(i), ftInteger));
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(q.FindField(QStringLiteral(" pOLE%1\t").arg(i)), pola[size_t(i)]) << i;
    EXPECT_EQ(q.FindField(QStringLiteral("Pole300")), nullptr);
    EXPECT_EQ(q.FindField(QStringLiteral("POLE299")), pola[299]);
    EXPECT_EQ(q.FindField(QStringLiteral("Pole")), nullptr);

    pola[7]->SetName(QStringLiteral("Inne"));
    EXPECT_EQ(q.FindField(QStringLiteral("Pole7")), nullptr);
    EXPECT_EQ(q.FindField(QStringLiteral("inne")), pola[7]);
    EXPECT_EQ(q.FindField(QStringLiteral("Pole8")), pola[8]);

    TMField* drugie = q.GetFields().Add(QStringLiteral("pole5"), ftString);
    EXPECT_EQ(q.FindField(QStringLiteral("Pole5")), pola[5]);
    pola[5]->SetName(QStringLiteral("Piąte"));
    EXPECT_EQ(q.FindField(QStringLiteral("Pole5")), drugie);
    EXPECT_EQ(q.FindField(QStringLiteral("PIĄTE")), pola[5]);
}

// An answer kept and handed out again row by row, each row shared with the one who keeps it, as the read
// buffer hands out its answers.
class LaczeZachowanychWierszy : public TKMQueryLink
{
public:
    QStringList Nazwy;
    QList<QVariantList> Wiersze;

    std::unique_ptr<TMSqlKursor> Otworz(const QString&, const QVariantMap&) override
    {
        class Kursor : public TMSqlKursor
        {
        public:
            explicit Kursor(const LaczeZachowanychWierszy& lacze) : FLacze(lacze) {}
            int GetLiczbaKolumn() const override { return int(FLacze.Nazwy.size()); }
            QString GetNazwaKolumny(int k) const override { return FLacze.Nazwy.value(k); }
            TMFieldType GetTypKolumny(int) const override { return ftUnknown; }
            const QStringList* GetNazwyKolumn() const override { return &FLacze.Nazwy; }
            bool Nastepny(QVariantList& wiersz) override
            {
                if (FNastepny >= FLacze.Wiersze.size())
                    return false;
                wiersz = FLacze.Wiersze[FNastepny++];
                return true;
            }

        private:
            const LaczeZachowanychWierszy& FLacze;
            qsizetype FNastepny = 0;
        };
        return std::make_unique<Kursor>(*this);
    }
};

// Rows shared with an answer kept elsewhere, read by fields in another order than the columns and one field
// without a column: every cell lands in its field, read after read, and what the record writes leaves the
// kept answer as it was.
TEST(ZapytanieZLacza, WierszeZachowaneZostajaJakByly)
{
    LaczeZachowanychWierszy lacze;
    lacze.Nazwy = {QStringLiteral("Nazwa"), QStringLiteral("Numer"), QStringLiteral("Kwota")};
    const QVariantList pierwszy{QStringLiteral("a"), qlonglong(7),
                                QVariant::fromValue(Currency::FromInt(12))};
    lacze.Wiersze = {pierwszy, QVariantList{QStringLiteral("b"), qlonglong(8), QVariant()}};
    TKMQuery q;
    q.SetCachedUpdates(true);
    TMField* kwota = q.GetFields().Add(QStringLiteral("Kwota"), ftCurrency);
    TMField* uwagi = q.GetFields().Add(QStringLiteral("Uwagi"), ftString);
    TMField* nazwa = q.GetFields().Add(QStringLiteral("Nazwa"), ftString);
    TMField* numer = q.GetFields().Add(QStringLiteral("Numer"), ftInteger);
    q.SetLink(&lacze);
    q.SetSQL(QStringLiteral("select Nazwa, Numer, Kwota from Zachowane"));
    for (int odczyt = 0; odczyt < 2; ++odczyt) {
        q.Open();
        ASSERT_EQ(q.GetCount(), 2) << odczyt;
        EXPECT_EQ(nazwa->GetAsString(), QStringLiteral("a")) << odczyt;
        EXPECT_EQ(numer->GetAsInteger(), 7) << odczyt;
        EXPECT_EQ(kwota->GetAsCurrency(), Currency::FromInt(12)) << odczyt;
        EXPECT_TRUE(uwagi->GetIsNull()) << odczyt;
        nazwa->SetAsString(QStringLiteral("zmieniona"));
        uwagi->SetAsString(QStringLiteral("u"));
        EXPECT_EQ(nazwa->GetPreviousString(), QStringLiteral("a")) << odczyt;
        q.Next();
        EXPECT_EQ(nazwa->GetAsString(), QStringLiteral("b")) << odczyt;
        EXPECT_EQ(numer->GetAsInteger(), 8) << odczyt;
        EXPECT_TRUE(kwota->GetIsNull()) << odczyt;
        EXPECT_TRUE(uwagi->GetIsNull()) << odczyt;
    }
    EXPECT_EQ(lacze.Wiersze.first(), pierwszy);
}

class ZapytanieNaBazie : public ::testing::Test
{
protected:
    TestDatabase db;
};

TEST_F(ZapytanieNaBazie, ParametryPolaIOtwieranieZnowu)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A'), ('B'), ('C')"));
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.SetSQL(
        QStringLiteral("select MagId, Nazwa from Magazyn where Nazwa >= :Od or Nazwa = :od order by Nazwa"));
    EXPECT_EQ(q.GetParamCount(), 1);
    EXPECT_THROW(q.Open(), EMException); // no value given yet
    EXPECT_THROW(q.ParamByName(QStringLiteral("Brak")), EMException);
    q.ParamByName(QStringLiteral("OD")).SetAsString(QStringLiteral("B"));
    q.Open();
    EXPECT_EQ(q.GetCount(), 2);
    EXPECT_EQ(q.FieldByName("MagId").GetType(), ftInteger);

    // The parameter keeps its value when the text keeps it; a display hook
    // given to a result field survives a reopen.
    int wywolan = 0;
    q.FieldByName("Nazwa").SetOnGetText([&](TMField&, QString& tekst, bool) {
        ++wywolan;
        tekst = QStringLiteral("<") + tekst + QStringLiteral(">");
    });
    q.SetSQL(QStringLiteral("select Nazwa from Magazyn where Nazwa >= :Od order by Nazwa"));
    q.SetMaxRows(1);
    q.Open();
    EXPECT_EQ(q.GetCount(), 1);
    EXPECT_EQ(q.FieldByName("Nazwa").GetDisplayText(), QStringLiteral("<B>"));
    EXPECT_EQ(wywolan, 1);
    EXPECT_EQ(q.FindField(QStringLiteral("MagId")), nullptr);
    EXPECT_EQ(q.GetFields().GetCount(), 1);

    TKMQuery niepowiazane;
    niepowiazane.SetSQL(QStringLiteral("select 1"));
    EXPECT_THROW(niepowiazane.Open(), EMException);
}

// One name written in the code, asked again and again as a record does, follows the fields as they are now:
// a column the statement no longer reads, the column back, the field renamed.
TEST_F(ZapytanieNaBazie, TaSamaNazwaZKoduZnajdujePoleWedlugBiezacychKolumn)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A')"));
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    auto magId = [&] { return q.FindField(QStringLiteral("MagId")); };
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn"));
    q.Open();
    TMField* pole = magId();
    ASSERT_NE(pole, nullptr);
    q.SetSQL(QStringLiteral("select Nazwa from Magazyn"));
    q.Open();
    EXPECT_EQ(magId(), nullptr);
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn"));
    q.Open();
    EXPECT_EQ(magId(), pole);
    pole->SetName(QStringLiteral("Inne"));
    EXPECT_EQ(magId(), nullptr);
    q.GetFields().Add(QStringLiteral("MagId"), ftInteger);
    ASSERT_NE(magId(), nullptr);
    EXPECT_NE(magId(), pole);
}

// Rows read anew reuse the storage of the rows closed before, yet carry nothing over: a declared column the
// new statement does not read is empty, and a changed cell is not read back.
TEST_F(ZapytanieNaBazie, OtwarcieZnowuNiePrzenosiStarychWartosci)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A'), ('B'), ('C')"));
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.GetFields().Add(QStringLiteral("Nazwa"), ftString);
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn order by Nazwa"));
    q.Open();
    q.FieldByName(QStringLiteral("Nazwa")).SetAsString(QStringLiteral("zmieniona"));
    q.Close();
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("A"));

    q.SetSQL(QStringLiteral("select MagId from Magazyn where Nazwa <> 'B' order by MagId"));
    q.Open();
    ASSERT_EQ(q.GetCount(), 2);
    for (q.First(); !q.GetEof(); q.Next()) {
        EXPECT_TRUE(q.FieldByName(QStringLiteral("Nazwa")).GetIsNull());
        EXPECT_GT(q.FieldByName(QStringLiteral("MagId")).GetAsInteger(), 0);
    }
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn order by Nazwa desc"));
    q.Open();
    ASSERT_EQ(q.GetCount(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("C"));
}

// Columns go to their fields by name on every open: reopened alike, after a field took a column's name, and
// under another statement of as many columns.
TEST_F(ZapytanieNaBazie, KolumnyTrafiajaDoPolPoNazwie)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A')"));
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    TMField* inne = q.GetFields().Add(QStringLiteral("Inne"), ftString);
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn"));
    q.Open();
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("A"));
    EXPECT_TRUE(inne->GetIsNull());

    // The declared field comes first among fields of one name.
    inne->SetName(QStringLiteral("Nazwa"));
    q.Open();
    EXPECT_EQ(inne->GetAsString(), QStringLiteral("A"));

    q.SetSQL(QStringLiteral("select Nazwa as Kod, MagId from Magazyn"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Kod")).GetAsString(), QStringLiteral("A"));
    EXPECT_TRUE(inne->GetIsNull());
}

// A record read by the same statement again and again keeps its match of columns to fields, yet lists the
// columns anew after anything listed others in between: made new (opened empty), a copy of another read's row,
// a field added.
TEST_F(ZapytanieNaBazie, OdczytTymSamymPoleceniemZnowuWymieniaJegoKolumny)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A')"));
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.GetFields().Add(QStringLiteral("Uwagi"), ftString);
    q.SetSQL(QStringLiteral("select MagId, Nazwa from Magazyn"));
    const auto odczytany = [&](int listowanych) {
        q.SetOpenEmpty(false);
        q.Open();
        ASSERT_EQ(q.GetCount(), 1);
        ASSERT_NE(q.FindField(QStringLiteral("MagId")), nullptr);
        EXPECT_GT(q.FieldByName(QStringLiteral("MagId")).GetAsInteger(), 0);
        EXPECT_EQ(q.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("A"));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("Uwagi")).GetIsNull());
        EXPECT_EQ(q.GetFields().GetCount(), listowanych);
    };
    odczytany(3);
    odczytany(3);
    q.SetOpenEmpty(true);
    q.Open();
    EXPECT_EQ(q.FindField(QStringLiteral("MagId")), nullptr);
    EXPECT_EQ(q.GetFields().GetCount(), 1);
    odczytany(3);

    TKMQuery inny;
    db.Baza().PowiazQuery(inny);
    inny.SetSQL(QStringLiteral("select Nazwa from Magazyn"));
    inny.Open();
    q.OpenAsCopy(inny);
    EXPECT_EQ(q.FindField(QStringLiteral("MagId")), nullptr);
    odczytany(3);

    q.GetFields().Add(QStringLiteral("Kod"), ftString);
    odczytany(4);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("Kod")).GetIsNull());
}

// Cells come in their fields' declared kinds whether a row is taken whole or cell by cell: a flag other
// than 0 or 1 reads as 1, a whole number in a text field as its text, null as null.
TEST_F(ZapytanieNaBazie, KomorkiWRodzajachPol)
{
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.GetFields().Add(QStringLiteral("Flaga"), ftBoolean);
    q.GetFields().Add(QStringLiteral("Tekst"), ftString);
    q.GetFields().Add(QStringLiteral("Pusta"), ftBoolean);
    // In the fields' order and out of it, so both ways of taking a row are gone through.
    for (const QString& sql : {QStringLiteral("select 2 as Flaga, 7 as Tekst, null as Pusta union all "
                                              "select 1, 8, 0 union all select 0, 9, 1"),
                               QStringLiteral("select 7 as Tekst, 2 as Flaga, null as Pusta union all "
                                              "select 8, 1, 0 union all select 9, 0, 1")}) {
        q.SetSQL(sql);
        q.Open();
        ASSERT_EQ(q.GetCount(), 3) << sql.toStdString();
        const qlonglong flagi[] = {1, 1, 0};
        const int puste[] = {-1, 0, 1};
        for (int i = 0; i < 3; ++i) {
            q.SetPosition(i);
            const QVariant flaga = q.FieldByName(QStringLiteral("Flaga")).GetValue();
            EXPECT_EQ(flaga.typeId(), QMetaType::LongLong);
            EXPECT_EQ(flaga.toLongLong(), flagi[i]);
            const QVariant tekst = q.FieldByName(QStringLiteral("Tekst")).GetValue();
            EXPECT_EQ(tekst.typeId(), QMetaType::QString);
            EXPECT_EQ(tekst.toString(), QString::number(7 + i));
            const QVariant pusta = q.FieldByName(QStringLiteral("Pusta")).GetValue();
            if (puste[i] < 0)
                EXPECT_FALSE(pusta.isValid());
            else
                EXPECT_EQ(pusta.toLongLong(), puste[i]);
        }
    }
}

// A record whose fields stand in another order than its statement's columns, one of them with no column,
// takes each row whole and still finds every cell in its field and kind, read after read by the same text;
// a field given another kind between two reads gets its cells in that kind from the next.
TEST_F(ZapytanieNaBazie, WierszWCalosciZKolumnamiWInnejKolejnosci)
{
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    TMField* kwota = q.GetFields().Add(QStringLiteral("Kwota"), ftCurrency);
    TMField* uwagi = q.GetFields().Add(QStringLiteral("Uwagi"), ftString);
    TMField* nazwa = q.GetFields().Add(QStringLiteral("Nazwa"), ftString);
    TMField* numer = q.GetFields().Add(QStringLiteral("Numer"), ftInteger);
    q.SetSQL(QStringLiteral("select 'a' as Nazwa, 7 as Numer, 12 as Kwota union all "
                            "select 'b', 8, 13 union all select null, 9, null order by 2"));
    const auto sprawdz = [&](int odczyt, QMetaType::Type typNumeru) {
        q.Open();
        ASSERT_EQ(q.GetCount(), 3) << odczyt;
        const char* nazwy[] = {"a", "b", nullptr};
        for (int i = 0; i < 3; ++i) {
            q.SetPosition(i);
            EXPECT_TRUE(uwagi->GetIsNull()) << odczyt << " " << i;
            if (nazwy[i])
                EXPECT_EQ(nazwa->GetAsString(), QString::fromLatin1(nazwy[i])) << odczyt << " " << i;
            else
                EXPECT_TRUE(nazwa->GetIsNull()) << odczyt << " " << i;
            EXPECT_EQ(numer->GetValue().typeId(), typNumeru) << odczyt << " " << i;
            EXPECT_EQ(numer->GetAsInteger(), 7 + i) << odczyt << " " << i;
            if (i < 2) {
                EXPECT_EQ(kwota->GetValue().metaType(), QMetaType::fromType<Currency>()) << odczyt << " " << i;
                EXPECT_EQ(kwota->GetAsCurrency(), Currency::FromInt(12 + i)) << odczyt << " " << i;
            } else {
                EXPECT_TRUE(kwota->GetIsNull()) << odczyt;
            }
        }
        // A change and a write of the row are the row's own, not the next read's.
        q.First();
        uwagi->SetAsString(QStringLiteral("x"));
        EXPECT_TRUE(q.GetIsRecordModified());
    };
    sprawdz(1, QMetaType::LongLong);
    sprawdz(2, QMetaType::LongLong);
    numer->SetType(ftString);
    sprawdz(3, QMetaType::QString);
    numer->SetType(ftInteger);
    sprawdz(4, QMetaType::LongLong);
}

// A field whose kind the engine guessed from a whole first value widens at the first fraction, and the whole
// values after it come as fractions too, read after read.
TEST_F(ZapytanieNaBazie, PolePoszerzoneUlamkiemMaUlamkiDalej)
{
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.SetSQL(QStringLiteral("select 1 as W union all select 2.5 union all select 3"));
    for (int odczyt = 0; odczyt < 2; ++odczyt) {
        q.Open();
        ASSERT_EQ(q.GetCount(), 3) << odczyt;
        for (int i = 1; i < 3; ++i) {
            q.SetPosition(i);
            const QVariant w = q.FieldByName(QStringLiteral("W")).GetValue();
            EXPECT_EQ(w.typeId(), QMetaType::Double) << odczyt << " " << i;
            EXPECT_EQ(w.toDouble(), i == 1 ? 2.5 : 3.0) << odczyt << " " << i;
        }
        q.Close();
    }
}

// A column whose kind its first value tells, read by one text again with a value of another kind, has its
// cells brought into the field's kind at each read: what the kinds of one read let pass is not taken for the
// next.
TEST_F(ZapytanieNaBazie, KolumnaInnegoRodzajuWNastepnymOdczycie)
{
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    TMField* w = q.GetFields().Add(QStringLiteral("W"), ftInteger);
    q.SetSQL(QStringLiteral("select :V as W"));
    const std::pair<QVariant, qlonglong> odczyty[] = {
        {qlonglong(5), 5}, {QStringLiteral("7"), 7}, {qlonglong(6), 6}, {QStringLiteral("8"), 8}};
    for (const auto& [wartosc, odczytana] : odczyty) {
        q.ParamByName(QStringLiteral("V")).SetValue(wartosc);
        q.Open();
        ASSERT_EQ(q.GetCount(), 1) << odczytana;
        EXPECT_EQ(w->GetValue().typeId(), QMetaType::LongLong) << odczytana;
        EXPECT_EQ(w->GetAsLargeInt(), odczytana);
    }
}

// A copy holds the current row as it was read, with the fields the read listed, and nothing pending; the
// row's later edits stay with the original.
TEST_F(ZapytanieNaBazie, KopiaWierszaJakOdczytany)
{
    db.Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('A'), ('B')"));
    // Two of these are of one kind: the same field names and statement.
    const QString nazwa = QStringLiteral("Nazwa");
    const QString uwagi = QStringLiteral("Uwagi");
    const QString sql = QStringLiteral("select Nazwa, MagId from Magazyn order by Nazwa");
    const auto otworz = [&](TKMQuery& zapytanie) {
        db.Baza().PowiazQuery(zapytanie);
        zapytanie.SetCachedUpdates(true);
        zapytanie.GetFields().Add(nazwa, ftString);
        zapytanie.GetFields().Add(uwagi, ftString);
        zapytanie.SetSQL(sql);
        zapytanie.Open();
    };
    TKMQuery q;
    otworz(q);
    q.Next();
    const int idB = q.FieldByName(QStringLiteral("MagId")).GetAsInteger();
    q.FieldByName(QStringLiteral("Nazwa")).SetAsString(QStringLiteral("zmieniona"));

    TKMQuery kopia;
    kopia.SetCachedUpdates(true);
    // Declared in another order, with a field the original does not have.
    kopia.GetFields().Add(QStringLiteral("Inne"), ftInteger);
    kopia.GetFields().Add(QStringLiteral("NAZWA"), ftString);
    // B as read, nothing pending, with this many fields listed.
    const auto jakOdczytany = [&](TKMQuery& k, int listowanych) {
        EXPECT_EQ(k.GetCount(), 1);
        EXPECT_FALSE(k.GetUpdatesPending());
        EXPECT_EQ(k.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("B"));
        EXPECT_EQ(k.FieldByName(QStringLiteral("Nazwa")).GetPreviousString(), QStringLiteral("B"));
        EXPECT_EQ(k.FieldByName(QStringLiteral("MagId")).GetAsInteger(), idB);
        EXPECT_EQ(k.FieldByName(QStringLiteral("MagId")).GetType(), ftInteger);
        EXPECT_TRUE(k.FieldByName(QStringLiteral("Uwagi")).GetIsNull());
        EXPECT_EQ(k.GetFields().GetCount(), listowanych);
    };
    kopia.OpenAsCopy(q);
    jakOdczytany(kopia, 4);
    EXPECT_TRUE(kopia.FieldByName(QStringLiteral("Inne")).GetIsNull());
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("zmieniona"));
    EXPECT_TRUE(q.GetUpdatesPending());

    // A data set of the same kind (the same fields, read by the same statement) takes the row as read too.
    TKMQuery taka;
    otworz(taka);
    taka.FieldByName(QStringLiteral("Uwagi")).SetAsString(QStringLiteral("x"));
    taka.OpenAsCopy(q);
    jakOdczytany(taka, 3);

    // A column the next copy does not carry is no longer listed, as after a read without it.
    TKMQuery bezId;
    db.Baza().PowiazQuery(bezId);
    bezId.SetSQL(QStringLiteral("select Nazwa from Magazyn where Nazwa = 'A'"));
    bezId.Open();
    kopia.OpenAsCopy(bezId);
    EXPECT_EQ(kopia.FindField(QStringLiteral("MagId")), nullptr);
    EXPECT_EQ(kopia.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("A"));

    // The same kind no longer once a field of either side takes another kind: the cell comes in the
    // copy's kind.
    taka.OpenAsCopy(q);
    taka.FieldByName(QStringLiteral("MagId")).SetType(ftString);
    taka.OpenAsCopy(q);
    EXPECT_EQ(taka.FieldByName(QStringLiteral("MagId")).GetValue().typeId(), QMetaType::QString);
    EXPECT_EQ(taka.FieldByName(QStringLiteral("MagId")).GetAsInteger(), idB);
    taka.FieldByName(QStringLiteral("MagId")).SetType(ftInteger);
    taka.OpenAsCopy(q);
    jakOdczytany(taka, 3);
    const auto przeczytajB = [&] {
        q.Open();
        q.Next();
    };
    q.FieldByName(QStringLiteral("MagId")).SetType(ftString);
    przeczytajB();
    taka.OpenAsCopy(q);
    EXPECT_EQ(taka.FieldByName(QStringLiteral("MagId")).GetValue().typeId(), QMetaType::LongLong);
    jakOdczytany(taka, 3);
    q.FieldByName(QStringLiteral("MagId")).SetType(ftInteger);
    przeczytajB();
    taka.OpenAsCopy(q);
    jakOdczytany(taka, 3);

    // Copied again after either side was read by another statement: the copy lists the source's fields as
    // they stand now.
    taka.SetSQL(QStringLiteral("select Nazwa from Magazyn where Nazwa = 'A'"));
    taka.Open();
    taka.OpenAsCopy(q);
    jakOdczytany(taka, 3);
    q.SetSQL(QStringLiteral("select Nazwa from Magazyn order by Nazwa"));
    przeczytajB();
    taka.OpenAsCopy(q);
    EXPECT_EQ(taka.FindField(QStringLiteral("MagId")), nullptr);
    EXPECT_EQ(taka.GetFields().GetCount(), 2);
    EXPECT_EQ(taka.FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("B"));

    bezId.Close();
    EXPECT_THROW(kopia.OpenAsCopy(bezId), EMException);
}

} // namespace
