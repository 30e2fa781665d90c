/*
 * Checks how lists of shipping kinds, couriers and voivodeships are kept in Konfig: the names are
 * joined with ";", and a long text is spread over numbered rows. Saving and loading go through
 * separate objects, so a list read back comes from the table and not from memory. Further tests
 * cover which names may be added, the message about contractors still using a name, and the
 * editors installed as callbacks. Those editors are set on the class, not on an object, so they
 * have to be cleared after each test.
 */
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class DaneLogistyczneTest : public KontrahentBazaTest
{
protected:
    // The editors are set through static functions and would outlive the test, while one of them
    // captures the test's local variables by reference. They are replaced by empty ones before the
    // base class cleans up.
    void TearDown() override
    {
        TQORDaneLogistyczne::UstawEdytorListy({});
        TQORDaneWojewodztwa::UstawEdytorWojewodztw({});
        KontrahentBazaTest::TearDown();
    }
    // The stored pieces of a group as "name=length", in the order of their numbers.
    QStringList Czesci(const QString& grupa)
    {
        auto q = Otworz(u"select ParNazwa, ParWartosc from Konfig where ParGrupa = :G"_s, {{u"G"_s, grupa}});
        // Keyed by the number after the last "_", so piece 10 comes after piece 2 whatever order
        // the rows arrive in.
        QMap<int, QString> czesci;
        for (q->First(); !q->GetEof(); q->Next()) {
            const QString nazwa = q->FieldByName(u"ParNazwa"_s).GetAsString();
            czesci.insert(nazwa.section(u'_', -1).toInt(),
                          nazwa + u'=' +
                              QString::number(q->FieldByName(u"ParWartosc"_s).GetAsString().size()));
        }
        return czesci.values();
    }
    // Counts the whole table, so it shows rows added or removed but not a row rewritten in place.
    int Zapisow() { return Liczba(u"select count(*) from Konfig"_s); }
    // A contractor carrying the description.
    void Opis(int kontrId, int znaczenie, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, :Z, :T)"_s,
                       {{u"K"_s, kontrId}, {u"Z"_s, znaczenie}, {u"T"_s, tekst}});
    }
};

TRELVO_NA_OBU_SILNIKACH(DaneLogistyczneTest);

// One name of the given length per dictionary text: the pieces are cut by the text's length alone.
TEST_P(DaneLogistyczneTest, LongTextsAreCutIntoPiecesThatJoinBackWhole)
{
    // A text of 256 characters still fits in one piece, but a longer one is cut every 255: 257
    // gives 255 + 2, and 600 gives 255 + 255 + 90. The cases share one table and run from short to
    // long.
    const struct {
        int Dlugosc;
        QStringList Czesci;
    } przypadki[] = {
        {256, {u"Rodzaje_wysylki_0=256"_s}},
        {257, {u"Rodzaje_wysylki_0=255"_s, u"Rodzaje_wysylki_1=2"_s}},
        {600, {u"Rodzaje_wysylki_0=255"_s, u"Rodzaje_wysylki_1=255"_s, u"Rodzaje_wysylki_2=90"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Dlugosc);
        TQORDaneLogistyczne d(Wykazy());
        // Names of 9 characters and ";" between them, the last one filling up: cuts fall inside names.
        QStringList nazwy;
        // Each further name costs 10 characters with its separator. For 256 the loop stops at 25
        // names, 249 characters; the last name then gets 256 - 249 - 1 = 6 letters. For 600 it
        // stops at 60 names, 599 characters, so the last name is empty and the text ends with ";",
        // which must also come back.
        while ((nazwy.join(u';').size() + 10) < p.Dlugosc)
            nazwy << u"Wysyłka%1"_s.arg(int(nazwy.size() % 10), 2, 10, QChar(u'0'));
        nazwy << QString(p.Dlugosc - nazwy.join(u';').size() - 1, u'z');
        d.RodzajeWysylki = nazwy;
        d.Zapisz();
        EXPECT_EQ(Czesci(u"Dane_logistyczne_wysylki"_s), p.Czesci);
        TQORDaneLogistyczne wczytane(Wykazy());
        wczytane.Wczytaj();
        EXPECT_EQ(wczytane.RodzajeWysylki, nazwy);
        // Nothing was stored for couriers: the count is 0, and an index past the end gives an
        // empty name.
        EXPECT_EQ(wczytane.PodajIloscKurierow(), 0);
        EXPECT_EQ(wczytane.PodajKuriera(0), QString());
    }
}

// The pieces join by their numbers, not by the order the group gives them in.
TEST_P(DaneLogistyczneTest, PiecesJoinInTheOrderOfTheirNumbers)
{
    QString tekst;
    // Ten pieces of 255 characters and one of 10, each filled with its own letter, so any swap
    // changes the text. Eleven are needed because only from number 10 on does sorting by name (_0,
    // _1, _10, _2) differ from sorting by number.
    for (int i = 0; i < 11; ++i)
        tekst += QString(i == 10 ? 10 : 255, QChar(u'a' + i));
    // Written from the last to the first, so that the order of insertion cannot pass for the right
    // one.
    for (int i = 10; i >= 0; --i)
        Baza().ZapiszWartoscKonfiguracji(u"Dane_wojewodztwa"_s, u"Wojewodztwa_%1"_s.arg(i),
                                         tekst.mid(i * 255, 255));
    TQORDaneWojewodztwa w(Wykazy());
    w.Wczytaj();
    // The text holds no ";", so all the pieces together make a single name.
    EXPECT_EQ(w.Wojewodztwa, QStringList{tekst});
    EXPECT_EQ(Wykazy()->PodajNazwyWojewodztw(), QStringList{tekst});
}

TEST_P(DaneLogistyczneTest, AddingRefusesBlankDuplicateAndSeparatedNames)
{
    TQORDaneLogistyczne d(Wykazy());
    d.Wczytaj();
    EXPECT_TRUE(d.DodajKuriera(u"DHL"_s));
    // Taken after the first accepted courier; a refused name must leave this count as it is.
    const int zapisow = Zapisow();
    EXPECT_EQ(Czesci(u"Dane_logistyczne_kurierzy"_s), QStringList{u"Kurierzy_0=3"_s});
    // In turn: only blanks, a courier already on the list, and a name holding the separator, which
    // would be read back as two.
    for (const QString& zla : {u"   "_s, u"DHL"_s, u"A;B"_s}) {
        SCOPED_TRACE(zla.toStdString());
        EXPECT_FALSE(d.DodajKuriera(zla));
        // DHL repeats only among couriers and would be a new shipping kind, so a blank name takes
        // its place here.
        EXPECT_FALSE(d.DodajRodzajWysylki(zla == u"DHL"_s ? u" "_s : zla));
        EXPECT_EQ(Zapisow(), zapisow);
    }
    // A new shipping kind writes the couriers again too; its blanks go at the next load.
    Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'Dane_logistyczne_kurierzy'"_s);
    EXPECT_TRUE(d.DodajRodzajWysylki(u" Paczka "_s));
    EXPECT_EQ(d.PodajRodzajWysylki(0), u" Paczka "_s);
    EXPECT_EQ(Czesci(u"Dane_logistyczne_kurierzy"_s), QStringList{u"Kurierzy_0=3"_s});
    d.Wczytaj();
    EXPECT_EQ(d.PodajRodzajWysylki(0), u"Paczka"_s);
}

TEST_P(DaneLogistyczneTest, NameInUseListsElevenContractorsAtMost)
{
    TQORDaneLogistyczne d(Wykazy());
    TQORDaneWojewodztwa w(Wykazy());
    QString komunikat = u"nic"_s;
    EXPECT_FALSE(d.CzyRodzajWysylkiUzywany(QString(), komunikat));
    EXPECT_FALSE(w.CzyWojewodztwoUzywane(QString(), komunikat));
    // Twelve contractors for the shipping kind and eleven for the voivodeship stand on both sides
    // of the limit: twelve give eleven ids and "...", exactly eleven give no dots.
    for (int k = 1; k <= 12; ++k)
        Opis(k, 63, u"Poczta_1"_s);
    for (int k = 1; k <= 11; ++k)
        Opis(k, 115, u"mazowieckie"_s);
    Opis(20, 64, u"UPS"_s);

    EXPECT_TRUE(d.CzyRodzajWysylkiUzywany(u"Poczta_1"_s, komunikat));
    EXPECT_EQ(komunikat,
              u"Rodzaj wysyłki: Poczta_1 jest wybrany na kontrahentach o id: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
              "10, 11...\r\nNie można usunąć tego rodzaju wysyłki dopóki jest on ustawiony na dowolnym "
              "kontrahencie."_s);
    // Compared as written: "_" is no wildcard, and letter case counts on both engines.
    for (const QString& inna : {u"Poczta11"_s, u"poczta_1"_s, u"Poczta%"_s})
        EXPECT_FALSE(d.CzyRodzajWysylkiUzywany(inna, komunikat)) << inna.toStdString();
    EXPECT_TRUE(d.CzyKurierUzywany(u"UPS"_s, komunikat));
    EXPECT_EQ(komunikat,
              u"Kurier: UPS jest wybrany na kontrahentach o id: 20\r\nNie można usunąć tego kuriera "
              "dopóki jest on ustawiony na dowolnym kontrahencie."_s);
    EXPECT_TRUE(w.CzyWojewodztwoUzywane(u"mazowieckie"_s, komunikat));
    EXPECT_EQ(komunikat,
              u"Województwo mazowieckie jest już wybrane na kontrahentach o id: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
              "10, 11\r\nNie można usunąć województwa dopóki jest ustawione na dowolnym kontrahencie."_s);
}

TEST_P(DaneLogistyczneTest, EditorChangesAreSavedOnlyWhenAllowedAndAccepted)
{
    QString sprawdzone;
    QString tytul;
    // Calls the usage check it was handed and notes the name only if the check finds it unused,
    // then swaps the list and reports acceptance. The title and the noted name show that the right
    // list and check arrived.
    TQORDaneLogistyczne::UstawEdytorListy([&](QStringList& nazwy, const QString& t, const QString&,
                                              const TSprawdzenieUsuwanejNazwy& czyUzywana, bool) {
        tytul = t;
        QString komunikat;
        if (!czyUzywana(nazwy.value(0), komunikat))
            sprawdzone = nazwy.value(0);
        nazwy = QStringList{u"Nowy"_s};
        return true;
    });
    TQORDaneLogistyczne d(Wykazy());
    // Set in memory only, so Konfig stays empty until an edit is saved.
    d.Kurierzy = QStringList{u"Stary"_s};
    EXPECT_FALSE(d.Edytuj(false, false));
    EXPECT_EQ(Zapisow(), 0);
    // Without permission to save, the editor's new list must not stay in memory either.
    EXPECT_EQ(d.Kurierzy, QStringList{u"Stary"_s});
    EXPECT_TRUE(d.Edytuj(false, true));
    EXPECT_EQ(tytul, u"Kurierzy - konfiguracja"_s);
    EXPECT_EQ(sprawdzone, u"Stary"_s);
    // With the first argument false it is the couriers that are edited; the one new name, Nowy, is
    // stored with length 4.
    EXPECT_EQ(Czesci(u"Dane_logistyczne_kurierzy"_s), QStringList{u"Kurierzy_0=4"_s});

    TQORDaneWojewodztwa::UstawEdytorWojewodztw(
        [](QStringList& nazwy, const QString&, const QString&, const TSprawdzenieUsuwanejNazwy&, bool) {
            nazwy = QStringList{QString(), QString(), u"łódzkie"_s, QString(), u"śląskie"_s};
            return true;
        });
    TQORDaneWojewodztwa w(Wykazy());
    EXPECT_FALSE(w.Edytuj(false));
    EXPECT_TRUE(Czesci(u"Dane_wojewodztwa"_s).isEmpty());
    EXPECT_TRUE(w.Edytuj(true));
    // Empty names before the first one leave no trace; a later one leaves two ";" side by side.
    EXPECT_EQ(Baza().WczytajWartoscKonfiguracji(u"Dane_wojewodztwa"_s, u"Wojewodztwa_0"_s),
              std::optional<QString>(u"łódzkie;;śląskie"_s));
}

} // namespace
