#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

class OsobyFizyczneEksportu : public SilnikBazy
{
protected:
    // An own-format line of a natural person without a NIP, with his personal data.
    static QString LiniaOsoby()
    {
        QStringList pola(115);
        pola[0] = u"Jan Kowalski"_s;
        pola[3] = u"Ulica Jana"_s;
        pola[6] = u"Kraków"_s;
        pola[12] = u"600100200"_s;
        pola[14] = u"jan@example.pl"_s;
        pola[16] = u"61109010140000071219812874"_s;
        pola[18] = u"1"_s;
        pola[100] = u"80010112345"_s;
        pola[112] = u"1"_s;
        return pola.join(u'\t');
    }
    void Importuj()
    {
        const QString plik = katalog.filePath(u"kontrahenci.txt"_s);
        ZapiszBajty(plik, (LiniaOsoby() + u"\r\n"_s).toUtf8());
        opcje.BiezacyPlType = 7;
        opcje.UstawOpcje(u"ParDodajKontrBezNIPu"_s, u"1"_s);
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, plik));
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, false, {});
        ASSERT_EQ(praca.PodajBladPracy(), QString());
        ASSERT_EQ(praca.PodajLiczniki().DodaniKontrahenci, 1);
    }
    // A clerk who may log in and nothing else.
    void TylkoLogowanie()
    {
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj <> 60"_s, {{u"U"_s, Baza().GetUzId()}});
        Baza().OdswiezDaneUzytkownika(false);
    }
    QList<int> Lista()
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, &Wykazy());
        lista->Wczytaj();
        QList<int> ids;
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
            ids << lista->Query->FieldByName(u"KontrId"_s).GetAsInteger();
        return ids;
    }
};

// A clerk without the right to see persons exports what his contractor list holds: the firms, the persons
// whose VAT status is 1 or 2 and the contractors without any status, each with the whole line; a person
// registered as no VAT taxpayer is in neither the list nor the file.
TEST_P(OsobyFizyczneEksportu, AClerkWithoutTheRightExportsThePersonsHisListShows)
{
    Importuj();
    const int osoba = Liczba(u"select KontrId from Kontrahent where Nazwa = 'Jan Kowalski'"_s);
    ASSERT_EQ(Liczba(u"select Osoba from Kontrahent where KontrId = :K"_s, {{u"K"_s, osoba}}), 1);
    ASSERT_TRUE(Eksportuj(2).contains("80010112345")) << "the right holder exports him";
    TylkoLogowanie();
    const char* dane[] = {
        "Kowalski", "80010112345", "600100200", "jan@example.pl", "61109010140000071219812874", "Ulica Jana"};
    // As the import stored him (a person without a NIP comes in as no VAT payer), then as a VAT payer, an
    // exempt one, one without any status and one registered as no VAT payer.
    const std::pair<const char*, bool> przypadki[] = {
        {"", false}, {"1", true}, {"2", true}, {"-", true}, {"0", false}};
    for (const auto& [status, widac] : przypadki) {
        SCOPED_TRACE(status);
        if (*status != 0) {
            Baza().ExecSQL(u"delete from KontrOpis where KontrId = :K and Znaczenie = 130"_s,
                           {{u"K"_s, osoba}});
            if (*status != '-')
                Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 130, :T)"_s,
                               {{u"K"_s, osoba}, {u"T"_s, QString::fromLatin1(status)}});
        }
        EXPECT_EQ(Lista().contains(osoba), widac);
        const QByteArray plik = Eksportuj(2);
        EXPECT_EQ(plik.count('\n'), widac ? 2 : 1) << plik.constData();
        for (const char* d : dane)
            EXPECT_EQ(plik.contains(d), widac) << d;
    }
}

// A firm's payer or one of a payer's recipients who is a natural person: the firms' payer fields carry his
// NIP as stored, for a clerk without the right to see persons as well, also when the person is registered as
// no VAT taxpayer and so has no line of his own in that clerk's file.
TEST_P(OsobyFizyczneEksportu, AFirmsPayerFieldsCarryAPersonsNipAsStoredForEveryClerk)
{
    auto linia = [](const QString& nazwa, const QString& nip, std::map<int, QString> pola) {
        QStringList l(115);
        l[0] = nazwa;
        l[1] = nip;
        l[18] = u"1"_s;
        for (const auto& [nr, wartosc] : pola)
            l[nr] = wartosc;
        return l.join(u'\t');
    };
    const QStringList linie = {
        linia(u"Jan Kowalski"_s, u"5261040828"_s, {{112, u"1"_s}}),
        linia(u"Hurt Płatnik"_s, u"1111111111"_s, {}),
        linia(u"Firma A"_s, u"2222222222"_s, {{94, u"5261040828"_s}}),
        linia(u"Firma B"_s, u"3333333333"_s, {{92, u"1"_s}, {95, u"(5261040828|1111111111)"_s}}),
    };
    const QString plik = katalog.filePath(u"platnicy.txt"_s);
    ZapiszBajty(plik, (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    opcje.BiezacyPlType = 7;
    {
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, plik));
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, false, {});
        ASSERT_EQ(praca.PodajLiczniki().DodaniKontrahenci, 4) << obsluga.Linie().join(u'\n').toStdString();
    }
    // Firm A has a payer of the other kind too, which the field must not show in the person's place.
    const int a = Liczba(u"select KontrId from Kontrahent where Nazwa = 'Firma A'"_s);
    const int hurt = Liczba(u"select KontrId from Kontrahent where Nazwa = 'Hurt Płatnik'"_s);
    Praca().DodajPowiazaniePlatnika(a, hurt, u'D');
    auto pola = [&](const QString& nazwa) {
        for (const QStringList& p : Odczytaj(Eksportuj(2), 2))
            if (p.value(0) == nazwa)
                return QStringList{p.value(94), p.value(95)};
        return QStringList{u"brak"_s};
    };
    EXPECT_EQ(pola(u"Firma A"_s), (QStringList{u"5261040828"_s, QString()}));
    EXPECT_EQ(pola(u"Firma B"_s), (QStringList{QString(), u"(5261040828|1111111111)"_s}));
    const int osoba = Liczba(u"select KontrId from Kontrahent where Nazwa = 'Jan Kowalski'"_s);
    Baza().ExecSQL(u"delete from KontrOpis where KontrId = :K and Znaczenie = 130"_s, {{u"K"_s, osoba}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 130, '0')"_s,
                   {{u"K"_s, osoba}});
    TylkoLogowanie();
    EXPECT_EQ(pola(u"Jan Kowalski"_s), QStringList{u"brak"_s});
    EXPECT_EQ(pola(u"Firma A"_s), (QStringList{u"5261040828"_s, QString()}));
    EXPECT_EQ(pola(u"Firma B"_s), (QStringList{QString(), u"(5261040828|1111111111)"_s}));
}

TRELVO_NA_OBU_SILNIKACH(OsobyFizyczneEksportu);

} // namespace
