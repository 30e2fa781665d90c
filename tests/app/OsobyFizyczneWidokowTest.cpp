/*
 * Checks that lists, windows and the goods export give a contractor's name, short name and NIP as
 * stored, whatever his kind and whatever rights the clerk holds. SetUp inserts three contractors
 * with their linked records and notes the new ids in the Kontrahenci array. Helper methods then
 * read one text apiece through the class that supplies it, and the test compares that text with
 * the array. The rights are taken away midway and not given back, so the pass with full rights has
 * to come first.
 */
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/SzukanieKontrahentow.h"
#include "dialogs/QORHistoriaDostaw.h"
#include "documents/QORPrtMag.h"
#include "exchange/NazwyPartii.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORWarunkiListyTowarow.h"
#include "pricing/DaneTowarowHZC.h"
#include "tests/app/SilnikBazy.h"

#include <QDate>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A firm, a natural person and a contractor whose kind was forgotten, each the producer of a goods item, the
// supplier of a receipt of it and of a lot, and the holder of a bank account.
class OsobyFizyczneWidokow : public SilnikBazy
{
protected:
    // Serves as both input and expectation: SetUp inserts these texts and the test later compares
    // against them. Id and TowId stay -1 until SetUp has stored the rows.
    struct TKontrahent {
        const char* Opis;
        QString Nazwa, Skrot, NIP;
        QVariant Osoba;
        int Id = -1;
        int TowId = -1;
    };

    void SetUp() override
    {
        SilnikBazy::SetUp();
        // A skip in the base SetUp leaves only that function, so without this return the inserts
        // below would still run.
        if (IsSkipped())
            return;
        const int magId = Liczba(u"select min(MagId) from Magazyn"_s);
        int nr = 0;
        // Taken by reference, so that the ids written here reach the helpers through the array.
        for (TKontrahent& k : Kontrahenci) {
            ++nr;
            k.Id = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, k.Nazwa},
                                           {u"Skrot"_s, k.Skrot},
                                           {u"NIP"_s, k.NIP},
                                           {u"Osoba"_s, k.Osoba},
                                           {u"Aktywny"_s, 1}});
            // The running number keeps the codes apart: 590000000001 for the first item,
            // 590000000003 for the third.
            k.TowId = Wstaw(u"Towar"_s, {{u"Kod"_s, u"59000000000%1"_s.arg(nr)},
                                         {u"Nazwa"_s, u"Towar %1"_s.arg(nr)},
                                         {u"Producent"_s, k.Id},
                                         {u"Aktywny"_s, 1}});
            Wstaw(u"Dostawca"_s, {{u"TowId"_s, k.TowId}, {u"KontrId"_s, k.Id}}, false);
            // Dated today, so that the receipt falls inside the range Historia reads, which starts
            // yesterday.
            const int dokId = Wstaw(u"Dok"_s, {{u"TypDok"_s, 2},
                                               {u"MagId"_s, magId},
                                               {u"Data"_s, QDate::currentDate().toString(u"yyyy-MM-dd"_s)},
                                               {u"KolejnyWDniu"_s, nr},
                                               {u"NrDok"_s, u"PZ %1"_s.arg(nr)},
                                               {u"Aktywny"_s, 1}});
            Wstaw(u"PozDok"_s,
                  {{u"DokId"_s, dokId}, {u"TowId"_s, k.TowId}, {u"IloscPlus"_s, 1}, {u"Kolejnosc"_s, 1}},
                  false);
            Wstaw(u"DokKontr"_s, {{u"DokId"_s, dokId}, {u"KontrId"_s, k.Id}}, false);
            Wstaw(u"KontoBankoweKontr"_s,
                  {{u"Numer"_s, u"1234"_s}, {u"KontrId"_s, k.Id}, {u"Nazwa"_s, u"konto"_s}});
        }
    }

    // A clerk who may log in and nothing else.
    void TylkoLogowanie()
    {
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj <> 60"_s,
                       {{u"U"_s, Baza().GetUzId()}});
        // The delete above changes only the table; the refresh has to follow it so that the
        // logged-in user's data matches.
        Baza().OdswiezDaneUzytkownika(false);
    }

    // Opens the goods list narrowed to the contractor's own item and finds the columns by name,
    // since their positions depend on what was asked for.
    QString ProducentWWykazieTowarow(const TKontrahent& k)
    {
        TQORWarunkiListyTowarow w;
        w.KolumnyWyniku = quint64(1) << 27;
        w.PokazZwykle = true;
        TMacSetOfIntegers tylko;
        tylko.Add(k.TowId);
        // The conditions hold only a pointer to the set, so tylko must outlive their use.
        w.TylkoTowary = &tylko;
        auto kursor = Wykazy().PodajBuforTowarow()->OtworzListe(w);
        int towId = -1, producent = -1;
        for (int i = 0; i < kursor->GetLiczbaKolumn(); ++i) {
            if (kursor->GetNazwaKolumny(i) == u"TowId"_s)
                towId = i;
            else if (kursor->GetNazwaKolumny(i) == u"NazwaProducenta"_s)
                producent = i;
        }
        // An ASSERT cannot be used in a function that returns a value; the loop condition below
        // keeps a missing column's -1 from being used as an index.
        EXPECT_GE(producent, 0);
        QVariantList wiersz;
        while (producent >= 0 && kursor->Nastepny(wiersz))
            if (wiersz[towId].toInt() == k.TowId)
                return wiersz[producent].toString();
        // No stored text equals "?", so a row that was not found fails the comparison visibly.
        return u"?"_s;
    }
    QString Historia(const TKontrahent& k, bool skrot)
    {
        TQORHistoriaDostaw h;
        EXPECT_TRUE(h.Wczytaj(Baza(), k.TowId, TDateTime::Today() - 1, Currency(), TDateTime(), nullptr));
        // SetUp made one receipt per item, so any other number of deliveries gives "?" and fails
        // the comparison.
        if (h.PodajDostawy().size() != 1)
            return u"?"_s;
        return skrot ? h.PodajDostawy()[0].Skrot : h.PodajDostawy()[0].Kontrahent;
    }
    // Gives a new, unsaved contractor the stored one's NIP, so the search has to come back with
    // the stored one's id and name.
    QString PytanieONIP(const TKontrahent& k)
    {
        auto nowy = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
        nowy->Nowy();
        nowy->UstawNIP(k.NIP);
        int id = -1, liczba = 0;
        QString nazwa;
        EXPECT_TRUE(nowy->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
        EXPECT_EQ(id, k.Id);
        return nazwa;
    }
    QString NazwaINip(const TKontrahent& k, bool nip)
    {
        QString n;
        const QString nazwa = PobierzNazweINipKontrahenta(&Wykazy(), k.Id, n);
        return nip ? n : nazwa;
    }
    QString KontoBankowe(const TKontrahent& k)
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, &Wykazy());
        // Set before loading, so the first row read below belongs to this contractor; all three
        // accounts share the number 1234.
        lista->FiltrKontrId = k.Id;
        lista->Wczytaj();
        return lista->Query->GetEof() ? u"?"_s
                                      : lista->Query->FieldByName(u"NazwaKontrahenta"_s).GetAsString();
    }
    // The lot is an object built here with the contractor's id, not a row from SetUp; the
    // supplier's name is looked up from that id.
    QString DostawcaPartii(const TKontrahent& k)
    {
        TQORPrtMag partia(&Wykazy(), k.TowId, 1);
        partia.KontrId = k.Id;
        TNazwyPartii nazwy;
        nazwy.Wczytaj(&Wykazy(), partia);
        return nazwy.Dostawca;
    }
    QString ProducentHarmonogramu(const TKontrahent& k)
    {
        TDaneTowarowHZC dane(&Baza());
        return dane.Podaj(k.TowId).NazwaProducenta;
    }

    // The three values of Osoba make the cases: null for the firm, 1 for the person, -1 for the
    // forgotten one. Short names differ from full names, as "Kowal" from "Jan Kowalski", so a
    // mixed-up column shows.
    TKontrahent Kontrahenci[3] = {
        {"a firm", u"Hurtownia Alfa"_s, u"ALFA"_s, u"5260001246"_s, QVariant()},
        {"a natural person", u"Jan Kowalski"_s, u"Kowal"_s, u"7740001454"_s, 1},
        {"a contractor whose kind was forgotten", u"Ewa Nowak"_s, u"Nowa"_s, u"1130007764"_s, -1},
    };
};

// The places whose lists and windows name a contractor by his stored data show a firm's, a natural person's
// and a forgotten person's name, short name and NIP as stored, with right 268 and without it; the goods
// export writes the producer's and suppliers' NIP as stored.
TEST_P(OsobyFizyczneWidokow, EveryPlaceShowsTheStoredDataForEveryUser)
{
    using TMiejsce = std::function<QString(const TKontrahent&)>;
    // Pairs a way of reading a text with the member holding the expected value; a new place needs
    // only a row here.
    const struct {
        const char* Miejsce;
        TMiejsce Tekst;
        QString TKontrahent::*Pole;
    } miejsca[] = {
        {"the duplicate-NIP question of the contractor and customer windows",
         [this](const TKontrahent& k) { return PytanieONIP(k); }, &TKontrahent::Nazwa},
        {"the goods lists' producer column",
         [this](const TKontrahent& k) { return ProducentWWykazieTowarow(k); }, &TKontrahent::Nazwa},
        {"the delivery history's contractor", [this](const TKontrahent& k) { return Historia(k, false); },
         &TKontrahent::Nazwa},
        {"the delivery history's short name", [this](const TKontrahent& k) { return Historia(k, true); },
         &TKontrahent::Skrot},
        {"a window's contractor name by id", [this](const TKontrahent& k) { return NazwaINip(k, false); },
         &TKontrahent::Nazwa},
        {"a window's contractor NIP by id", [this](const TKontrahent& k) { return NazwaINip(k, true); },
         &TKontrahent::NIP},
        {"the bank accounts list's holder", [this](const TKontrahent& k) { return KontoBankowe(k); },
         &TKontrahent::Nazwa},
        {"the lot card's supplier", [this](const TKontrahent& k) { return DostawcaPartii(k); },
         &TKontrahent::Nazwa},
        {"the price schedule's producer", [this](const TKontrahent& k) { return ProducentHarmonogramu(k); },
         &TKontrahent::Nazwa},
    };
    for (const bool prawo : {true, false}) {
        if (!prawo)
            TylkoLogowanie();
        // Made anew after the change of rights, once for all three contractors, as the file holds
        // all their goods.
        const QByteArray eksport = Eksportuj(1);
        for (const TKontrahent& k : Kontrahenci) {
            SCOPED_TRACE(std::string(k.Opis) + (prawo ? ", with right 268" : ", without right 268"));
            for (const auto& m : miejsca) {
                SCOPED_TRACE(m.Miejsce);
                EXPECT_EQ(m.Tekst(k).toStdString(), (k.*m.Pole).toStdString());
            }
            EXPECT_TRUE(eksport.contains(k.NIP.toLatin1())) << "the goods export's producer and suppliers";
        }
    }
}

// A TEST_P body runs only for parameters attached to its suite, so the fixture needs this line.
TRELVO_NA_OBU_SILNIKACH(OsobyFizyczneWidokow);

} // namespace
