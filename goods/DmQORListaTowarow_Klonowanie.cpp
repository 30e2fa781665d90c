#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMarzownik.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/KlonowanieTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QThread>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ListaTowarow_Klonowanie
{

constexpr int MaksDlugoscNazwyWzorca = 120;
// The notes row that links a goods item and its clone to their transfer template.
constexpr int NotatkaKlonu = 23;

// The clone's transfer template takes the clone's name; a name some transfer template has already gets a
// counter in place of its end.
void NazwijWzorzec(TDmQORWzorzec& wzorzec, TDmQORWDWykazy* wykazy, const QString& nazwaKlonu)
{
    QString podstawa = nazwaKlonu.left(MaksDlugoscNazwyWzorca);
    const int dlugosc = int(podstawa.size());
    wzorzec.UstawNazwa(podstawa);
    int id = -1;
    for (int j = 1; ZnajdzWzorzecPoNazwie(wykazy, id, wzorzec.PodajNazwa(), -1, wzorzec.PodajTypWzorca()); ++j) {
        podstawa = podstawa.left(std::max(0, j <= 9 ? dlugosc - 1 : dlugosc - 5));
        wzorzec.UstawNazwa(podstawa + QString::number(j));
    }
}

} // namespace ListaTowarow_Klonowanie

using namespace ListaTowarow_Klonowanie;

void TDmQORListaTowarow::PMIAkcjaGrupowaKlonowanieClick()
{
    const TQORUprawnienia& prawa = PodajBazeDanych()->GetUprawnienia();
    if (!prawa.Contains(296) || !prawa.Contains(24))
        return;
    // The menu item's own conditions hold here too: clones are new goods, and their templates are transfer
    // templates that head office may keep a shop from editing.
    if (!CzyWolnoDodawacTowary() || !CzyMoznaEdytowacWzorce(Wykazy, 1))
        return;
    ProcentStratyKlonowania = 0;
    if (!WybierzProcentStratyKlonowania(ProcentStratyKlonowania, ZaznaczoneTowary.GetCount()))
        return;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"TxToolsMsgBox_00017", u"Klonowanie kartotek"),
        [this](TPostep& postep) { WykonajKlonowanie(postep); },
        [] { return TekstAkcji(u"TxToolsMsgBox_00016", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(u"TxToolsMsgBox_00014", u"Operacja została przerwana."), false,
        TekstAkcji(u"TxToolsMsgBox_00015", u"Klonowanie kartotek"));
}

void TDmQORListaTowarow::WykonajKlonowanie(TPostep& postep)
{
    const bool powiadomSklepy = Wykazy->CzyCentrala() || Wykazy->CzyZdalneZarzadzanieCenami();
    int numerSklepu = 0;
    const bool sklep = Wykazy->PodajNumerSklepu(numerSklepu, false);
    postep.UstawTekst1(TekstAkcji(u"AFmProgrUstawTek_00006", u"Operacja klonowania kartotek"));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (ZaznaczoneTowary.GetCount() == 0)
        return;

    postep.UstawTekst2(TekstAkcji(u"AFmProgrUstawTek_00007", u"Analiza potrzeb..."));
    TMacSetOfIntegers kandydaci;
    // A shop clones only its own goods; an own goods item may carry no central code at all.
    CzytajZaznaczone(u"select T.TowId from Towar T\r\nwhere not exists (select 1 from Notatki N where N.TowId = "
                     u"T.TowId and N.Kolejnosc = 23)\r\n"_s +
                         (sklep ? u"and coalesce(T.CKU, '') = ''\r\n"_s : QString()),
                     true, [&](int towId, const QVariantList&) { kandydaci.Add(towId); }, u"T.TowId"_s);
    const int ile = kandydaci.GetCount();
    postep.UstawTekst2(TekstAkcji(u"str_00051", u"Można wykonać operację dla ") + QString::number(ile) +
                       TekstAkcji(u"str_00052", u" z zaznaczonych ") +
                       QString::number(ZaznaczoneTowary.GetCount()));
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    QThread::msleep(PauzaPartiiMs);

    auto zrodlo = Utworz<TDmQORTowar>(nullptr, Wykazy);
    auto wzorzec = Utworz<TDmQORWzorzec>(nullptr, Wykazy);
    auto kodyWazone = Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    auto marzownik = UtworzMarzownik(Wykazy, 1);
    const QString prefix = Wykazy->PodajParametr(73)->GetAsString();
    const QString sufix = Wykazy->PodajParametr(74)->GetAsString();
    kodyWazone->Wczytaj();
    TQORBazaDanych& baza = *PodajBazeDanych();

    int i = 0;
    for (const int towId : kandydaci.Values()) {
        zrodlo->Wczytaj(towId);
        TModul<TDmQORElement> element = UtworzElement(zrodlo.get());
        auto& klon = dynamic_cast<TDmQORTowar&>(*element);

        QString kod = zrodlo->PodajKod();
        QString ksztalt = kod;
        if (kodyWazone->PodajIlosc() > 0 && TDmQORListaKodowWazonych::PodajRodzajKoduEtykiety(ksztalt, false) == 5) {
            // The completion walks the definitions: it stops on the one it used, which carries this row's
            // prefix, or ends on the last one when it completed nothing; the next weighed clone takes the
            // prefix of the row where it stopped.
            kod = QString::number(dynamic_cast<TDmQORKodWazony&>(*kodyWazone->PodajElement()).PodajPrefix());
            if (!kodyWazone->UzupelnijKodWazony(kod, 0, nullptr, 1))
                kodyWazone->UstawPozycje(kodyWazone->PodajIlosc() - 1);
        } else {
            kod = kodyWazone->PodajNowyKodWlasny(2);
        }
        klon.UstawKod(kod);
        klon.UstawNazwe(QString());
        klon.UstawNazwe(prefix + zrodlo->PodajNazwe() + sufix);
        if (!zrodlo->PodajCKU().isEmpty())
            klon.UstawCKU(klon.ZnajdzWolnyKodCKU());
        const Currency cena = klon.PodajCeneDet();
        const Currency obnizona =
            (cena - Currency::MulDiv(cena, Currency::FromInt(ProcentStratyKlonowania), Currency::FromInt(100))).Round(4);
        klon.UstawCeneDet(marzownik->ZaokraglijCene(klon.PodajStawke(), obnizona, Currency()));

        wzorzec->Nowy();
        wzorzec->UstawTypWzorca(1);
        NazwijWzorzec(*wzorzec, Wykazy, klon.PodajNazwe());
        wzorzec->UstawParam1(ProcentStratyKlonowania);
        wzorzec->DodajTowar(towId, -1);
        wzorzec->UstawIloscPlus(0, Currency());
        wzorzec->UstawIloscMinus(0, Currency::FromInt(1));

        // The clone, its template and both links commit together, so a goods item is cloned whole or not at
        // all and a later run takes up what is still unlinked.
        try {
            baza.StartTransakcji();
            const int klonId = klon.Zapisz();
            const int pozycja = wzorzec->DodajTowar(klonId, -1);
            wzorzec->UstawIloscPlus(pozycja, Currency::FromInt(1));
            wzorzec->UstawIloscMinus(pozycja, Currency());
            const int wzId = wzorzec->Zapisz();
            for (const int id : {towId, klonId})
                baza.ExecSQL(u"Insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:TowId, :Kolejnosc, "
                             u":Tekst, 0)"_s,
                             {{u"TowId"_s, id}, {u"Kolejnosc"_s, NotatkaKlonu}, {u"Tekst"_s, QString::number(wzId)}});
            const QVariantMap para{{u"Zrodlo"_s, towId}, {u"Klon"_s, klonId}};
            baza.ExecSQL(u"Update Towar set Zmiana = getDate() where TowId in (:Zrodlo, :Klon)"_s, para);
            if (powiadomSklepy)
                baza.ExecSQL(u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n:Zrodlo, :Klon)"_s,
                             para);
            baza.KoniecTransakcji();
        } catch (...) {
            if (baza.GetCzyWTransakcji())
                baza.WycofTransakcji();
            throw;
        }

        if (i % 50 == 0) {
            postep.UstawTekst3(TekstAkcji(u"str_00053", u"Gotowe dla: ") + QString::number(i) +
                               TekstAkcji(u"str_00054", u" z ") + QString::number(ile));
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
            QThread::msleep(PauzaTowarowMs);
        }
        ++i;
    }
}
