// The checks a goods item passes before it is written, in their fixed order.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORNazwySkrocone.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORTowar_Sprawdzanie_detail
{

bool JestWiersz(TQORBazaDanych& baza, const QString& sql, int id)
{
    return !baza.GetPolaczenie().PierwszyWiersz(sql, {{u"Id"_s, id}}).isEmpty();
}

// The ids of a category's parameters, as the check before a save reads them.
const QString TekstParametrowKategorii = u"select ParId from KatParam where KatId = :KatId"_s;

} // namespace DmQORTowar_Sprawdzanie_detail

using namespace DmQORTowar_Sprawdzanie_detail;

TDmQORTowar::TSprawdzoneWartosci TDmQORTowar::SprawdzaneWartosci()
{
    TSprawdzoneWartosci w;
    w.BezNazwy = PodajNazwe().trimmed().isEmpty();
    w.ZeStawka = CzyUstawionaStawka();
    w.Nowy = CzyNowy();
    w.Id = w.Nowy ? -1 : PodajId();
    w.Kod = PodajKod();
    w.ZmienionyKod = Pole(kKod).GetAsString() != Pole(kKod).GetPreviousString();
    w.CKU = PodajCKU().trimmed();
    w.Skrot = PodajSkrot();
    w.AsId = PodajAsId();
    w.JMId = PodajJMId();
    w.OpakId = PodajOpakId();
    w.TypTowaru = PodajTypTowaru();
    w.ZKodamiDod = QDodKody->GetActive();
    if (w.ZKodamiDod) {
        const int ile = PodajLiczbeKodowDod();
        // Made room for at once: a save takes these values more than once.
        w.KodyDod.reserve(2 * ile);
        // Both values of a code from its row found once, as PodajKodDod and PodajSkrotKoduDod give them.
        for (int i = 0; i < ile; ++i) {
            if (NaKodzieDod(i))
                w.KodyDod << FPolaKoduDod.Kod->GetAsString().trimmed()
                          << FPolaKoduDod.Skrot->GetAsString().trimmed();
            else
                w.KodyDod << QString() << QString();
        }
    }
    // Taken only once the checks made both: before them there is nothing they passed to compare with.
    TDmQORListaKodowWazonych* lista = ListaKodowWazonych ? ListaKodowWazonych : FListaKodowWazonych.get();
    w.Lista = lista;
    w.Szablony = lista ? lista->PodajIlosc() : 0;
    w.Konfiguracja = Wykazy ? Wykazy->PodajZnacznikWczytaniaKonfiguracji() : 0;
    if (const TDmQORNazwySkrocone* skroty = FNazwySkrocone.get()) {
        w.Skroty = skroty;
        w.MinSkrotu = skroty->PodajMinDlugosc();
        w.MaxSkrotu = skroty->PodajMaxDlugosc();
        w.ZnakiSkrotu = skroty->PodajZnakiSpecjalne();
        w.ZamiastSpacji = skroty->PodajSpacjeZamienicNaZnak();
    }
    return w;
}

bool TDmQORTowar::TeSameSprawdzane(const TSprawdzoneWartosci& przed, const TSprawdzoneWartosci& po)
{
    TSprawdzoneWartosci w = przed;
    // A new goods item found no other holding what it holds; stored since, its own rows are all the
    // look-ups could find more, and they leave them out.
    if (w.Nowy && !po.Nowy) {
        w.Nowy = false;
        w.Id = po.Id;
    }
    if (!po.ZmienionyKod)
        w.ZmienionyKod = false;
    return w == po;
}

void TDmQORTowar::ZachowajSprawdzenie(const TSprawdzoneWartosci& wartosci)
{
    FSprawdzone.reset();
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // The tables the checks read; the goods item's own rows are those of its id.
    ObserwujTabele(polaczenie);
    // Outside a transaction another session may change what was checked before the save.
    const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
    if (znak.Transakcja != 0)
        FSprawdzone = TSprawdzenie{wartosci, znak.Transakcja, znak.Zapis};
}

bool TDmQORTowar::CzySprawdzony()
{
    if (!FSprawdzone)
        return false;
    const TSprawdzoneWartosci teraz = SprawdzaneWartosci();
    // A pack that is the goods item itself is read from its own rows.
    if (!TeSameSprawdzane(FSprawdzone->Wartosci, teraz) || (teraz.OpakId >= 0 && teraz.OpakId == teraz.Id))
        return false;
    // The names as the connection keeps them: found without lowered copies.
    static const QStringList tabele{u"towar"_s, u"koddod"_s, u"asort"_s, u"jm"_s};
    return PodajBazeDanych()->GetPolaczenie().BezZapisowOd({FSprawdzone->Transakcja, FSprawdzone->Zapis}, tabele,
                                                           teraz.Id);
}

int TDmQORTowar::SprawdzSlowniki(bool wZapisie)
{
    // The names as the connection keeps them.
    static const QStringList tabele{u"asort"_s, u"jm"_s};
    // An import's goods fall into a few dozen assortments; a database with more keeps the last ones found.
    constexpr qsizetype NajwiecejZnanych = 1024;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const int asId = PodajAsId();
    const int jmId = PodajJMId();
    const bool zachowac = wZapisie && polaczenie.CzyOdczytyTrwaja();
    auto& z = FSlownikiSprawdzone;
    if (z && (!zachowac || !polaczenie.BezZapisowOd({z->Transakcja, z->Zapis}, tabele, -1)))
        z.reset();
    if (z && z->Asortymenty.contains(asId) && z->Jednostki.contains(jmId))
        return 0;
    // Both look-ups in one statement; the assortment is still reported first.
    const QVariantList ile =
        polaczenie.PierwszyWiersz(TekstSprawdzeniaSlownikow(), {{u"AsId"_s, asId}, {u"JMId"_s, jmId}});
    // A refused check keeps nothing: the save after it looks both up again.
    if (ile.value(0).toLongLong() == 0 || ile.value(1).toLongLong() == 0) {
        z.reset();
        return ile.value(0).toLongLong() == 0 ? 2813 : 2814;
    }
    if (!zachowac)
        return 0;
    if (!z) {
        // Any write to either table from here on lets what was found go.
        ObserwujTabele(polaczenie);
        const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
        if (znak.Transakcja == 0)
            return 0;
        z = TSlownikiSprawdzone{{}, {}, znak.Transakcja, znak.Zapis};
    }
    for (auto [zbior, id] : {std::pair{&z->Asortymenty, asId}, std::pair{&z->Jednostki, jmId}}) {
        if (zbior->size() >= NajwiecejZnanych)
            zbior->clear();
        zbior->insert(id);
    }
    return 0;
}

const QString& TDmQORTowar::TekstSprawdzeniaSlownikow()
{
    static const QString sql = u"select (select count(*) from Asort where AsId = :AsId),\r\n"
                               "       (select count(*) from JM where JMId = :JMId)"_s;
    return sql;
}

int TDmQORTowar::SprawdzPoprawnosc(QString& komunikat)
{
    FSprawdzone.reset();
    const int wynik = SprawdzWKolejnosci(komunikat);
    if (wynik == 0)
        ZachowajSprawdzenie(SprawdzaneWartosci());
    return wynik;
}

int TDmQORTowar::SprawdzWKolejnosci(QString& komunikat, bool wZapisie)
{
    komunikat.clear();
    if (PodajNazwe().trimmed().isEmpty())
        return 2840;
    if (!CzyUstawionaStawka())
        return 2815;
    if (PodajKod().trimmed().isEmpty())
        return 2816;

    TQORBazaDanych& baza = *PodajBazeDanych();
    // A list lent by the caller serves as it is; else the record loads one for its whole life, so an import
    // does not read the weighed-code templates again for every goods item.
    if (ListaKodowWazonych == nullptr) {
        if (!FListaKodowWazonych) {
            FListaKodowWazonych = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
            FListaKodowWazonych->Wczytaj();
        }
    }
    TDmQORListaKodowWazonych& lista = ListaKodowWazonych ? *ListaKodowWazonych : *FListaKodowWazonych;
    const bool nowy = CzyNowy();
    const int wlasneId = nowy ? -1 : PodajId();

    const QString cku = PodajCKU().trimmed();
    if (!cku.isEmpty() && Wykazy->CzyCentrala(false)) {
        TKMQuery q;
        baza.PowiazQuery(q);
        // The index holds only goods with a CKU; the look-up says that it looks for one.
        q.SetSQL(u"select top 1 TowId, Nazwa, Aktywny from Towar\r\nwhere CKU = :CKU\r\nand   CKU <> ''\r\n"
                 "and   TowId <> :TowId"_s);
        q.ParamByName(u"CKU"_s).SetAsString(cku);
        q.ParamByName(u"TowId"_s).SetAsInteger(wlasneId);
        q.Open();
        if (!q.IsEmpty()) {
            komunikat = u"CKU '"_s + cku + u"' jest już używany przez "_s +
                        (q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0 ? u"usunięty "_s : QString()) +
                        u"towar ["_s + QString::number(q.FieldByName(u"TowId"_s).GetAsInteger()) + u"]: "_s +
                        q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            return 2857;
        }
    }
    if (const int wynik = SprawdzSlowniki(wZapisie); wynik != 0)
        return wynik;
    TDmQORNazwySkrocone& skroty = PodajNazwySkrocone();
    if (!skroty.CzySkrotPoprawny(PodajSkrot())) {
        skroty.SprawdzSkrot(PodajSkrot(), komunikat, false);
        return 2823;
    }
    if (skroty.ZnajdzZajetySkrot(PodajSkrot(), komunikat, false, wlasneId) >= 0)
        return 2819;
    komunikat.clear();
    if (PodajOpakId() >= 0 &&
        !JestWiersz(baza, u"select Aktywny from Towar where TowId = :Id and Aktywny <> 0"_s, PodajOpakId()))
        return 2818;

    auto znajdz = [&](const QString& kod, QString& tekst) {
        if (const auto* znane = ZnaneKody())
            for (const auto& [znanyKod, znanyTowId] : *znane)
                if (znanyKod == kod && (znanyTowId < 0 || (!nowy && znanyTowId == wlasneId)))
                    return false;
        // Another goods item holding the code is found even where the engine would list this one first.
        int towId = -1;
        bool aktywny = false;
        const int wynik = lista.ZnajdzTowarZKodem(kod, towId, false, nullptr, nullptr, nullptr, nullptr, tekst,
                                                  aktywny, nowy ? -1 : wlasneId);
        return wynik != 0 && (nowy || towId != wlasneId);
    };

    QString kod = PodajKod();
    // The range of weighed codes binds a code as it is typed, not one that was saved before the range changed.
    const bool zmienionyKod = Pole(kKod).GetAsString() != Pole(kKod).GetPreviousString();
    const int rodzaj = lista.RozkodujKodWazony(kod, nullptr, zmienionyKod, false, true, nullptr);
    if (rodzaj == TDmQORListaKodowWazonych::KodBledny) {
        komunikat = PodajKod();
        return 2894;
    }
    const int typ = PodajTypTowaru();
    // A weighed main code also finds the goods item by its goods number, which becomes an extra code.
    QString numerZKodu;
    if (rodzaj != TDmQORListaKodowWazonych::KodNieWazony) {
        if (typ != 0)
            return 2821;
        numerZKodu = lista.PodajNumerZKoduWazonego(kod);
    }
    if (znajdz(kod, komunikat))
        return 2822;
    komunikat.clear();
    Pole(kKod).SetAsString(kod);

    if (typ != 0 && typ != 3)
        return 0;
    // A list never opened holds no new codes, but a changed main code may now equal a stored extra code.
    const int ile = QDodKody->GetActive() || (!nowy && zmienionyKod) ? PodajLiczbeKodowDod() : 0;
    for (int i = 0; i < ile; ++i) {
        QString e = PodajKodDod(i);
        const int r = lista.RozkodujKodWazony(e, nullptr, false, false, true, nullptr);
        if (r != TDmQORListaKodowWazonych::KodNieWazony) {
            komunikat = PodajKodDod(i);
            return r == TDmQORListaKodowWazonych::KodBledny ? 2895 : 2827;
        }
        if (e == kod) {
            komunikat = e;
            return 2828;
        }
        if (e == numerZKodu)
            numerZKodu.clear();
        if (znajdz(e, komunikat))
            return 2830;
        const QString skrot = PodajSkrotKoduDod(i).trimmed();
        if (!skroty.CzySkrotPoprawny(skrot)) {
            skroty.SprawdzSkrot(skrot, komunikat, true);
            return 2823;
        }
        if (!skroty.CzySkrotWolnyWTowarze(skrot, this, i)) {
            skroty.CzySkrotWolnyWTowarze(skrot, this, i, komunikat);
            return 2824;
        }
        if (skroty.ZnajdzZajetySkrot(skrot, komunikat, true, wlasneId) >= 0)
            return 2819;
        komunikat.clear();
    }
    numerZKodu = numerZKodu.trimmed();
    if (numerZKodu.isEmpty())
        return 0;
    QString numer = numerZKodu;
    if (lista.RozkodujKodWazony(numer, nullptr, false, false, true, nullptr) ==
        TDmQORListaKodowWazonych::KodBledny) {
        komunikat = numerZKodu;
        return 2896;
    }
    int towId = -1;
    bool aktywny = false;
    if (lista.ZnajdzTowarZKodem(numer, towId, false, nullptr, nullptr, nullptr, nullptr, komunikat, aktywny) !=
            0 &&
        (nowy || towId != wlasneId))
        return 2897;
    komunikat.clear();
    DodajKodDod(numer, QString());
    return 0;
}

const std::vector<std::pair<QString, int>>* TDmQORTowar::ZnaneKody()
{
    if (!FTowarZKodem)
        return nullptr;
    // Nothing written since: the cheap test first, as the record's codes are checked one after another.
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const quint64 wersja = polaczenie.PodajWersjeDanych();
    if (wersja != 0 && wersja == FTowarZKodem->WersjaDanych)
        return &FTowarZKodem->Kody;
    // Who holds a code is told by the goods rows and the extra codes alone: the producer or a supplier a
    // record marks in between leaves the answers standing. The names as the connection keeps them.
    static const QStringList tabele{u"towar"_s, u"koddod"_s};
    if (!polaczenie.CzyOdczytyTrwaja() ||
        !polaczenie.BezZapisowOd({FTowarZKodem->Transakcja, FTowarZKodem->Zapis}, tabele, -1))
        return nullptr;
    return &FTowarZKodem->Kody;
}

void TDmQORTowar::ZnanyTowarZKodem(const QString& kod, int towId)
{
    // A record's codes are read one after another with nothing written between: their answers gather until
    // the goods rows or the extra codes are written. A run's records that write none of them read at the same
    // data too: those kept stay few.
    constexpr size_t NajwiecejZnanych = 16;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Any write of the connection to them from here on lets the answers go.
    ObserwujTabele(polaczenie);
    if (!ZnaneKody() || FTowarZKodem->Kody.size() >= NajwiecejZnanych) {
        const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
        FTowarZKodem = TZnaneKody{{}, polaczenie.PodajWersjeDanych(), znak.Transakcja, znak.Zapis};
    }
    FTowarZKodem->Kody.emplace_back(kod, towId);
}

void TDmQORTowar::ZnanyStanKas(int towId, bool naKasach)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Any write of the connection to the goods' till rows from here on lets the answer go.
    ObserwujTabele(polaczenie);
    const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
    FStanKas = TStanKas{towId, naKasach, polaczenie.PodajWersjeDanych(), znak.Transakcja, znak.Zapis};
}

void TDmQORTowar::ObserwujTabele(TMSqlPolaczenie& polaczenie)
{
    if (FPolaczenieObserwowane == &polaczenie)
        return;
    // By the names and id columns the connection's other watchers of them give.
    static const std::pair<QString, QString> tabele[] = {
        {u"Towar"_s, u"TowId"_s},   {u"KodDod"_s, u"TowId"_s}, {u"KasTow"_s, u"TowId"_s},
        {u"Notatki"_s, u"TowId"_s}, {u"Asort"_s, {}},          {u"JM"_s, {}},
        {u"KatParam"_s, {}},        {u"towwartosc"_s, {}},     {u"powiazanie"_s, {}}};
    for (const auto& [tabela, kolumna] : tabele)
        polaczenie.ObserwujZapisy(tabela, kolumna);
    FPolaczenieObserwowane = &polaczenie;
}

bool TDmQORTowar::CzyNaKasach(int id) const
{
    if (FStanKas && FStanKas->TowId == id) {
        TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
        const quint64 wersja = polaczenie.PodajWersjeDanych();
        if (wersja != 0 && wersja == FStanKas->WersjaDanych)
            return FStanKas->NaKasach;
        // Where no data version is known (a server), the answer stands as the read buffer's own would: told by
        // the goods item's till rows alone, while the connection wrote none of them. The name as the
        // connection keeps it.
        static const QStringList tabele{u"kastow"_s};
        if (FStanKas->Transakcja != 0 && polaczenie.CzyOdczytyTrwaja() &&
            polaczenie.BezZapisowOd({FStanKas->Transakcja, FStanKas->Zapis}, tabele, id))
            return FStanKas->NaKasach;
    }
    return CzyTowarJestNaKasach(*PodajBazeDanych(), id);
}

void TDmQORTowar::SprawdzPrzedZapisem()
{
    const bool sprawdzony = CzySprawdzony();
    FSprawdzone.reset();
    FSprawdzoneWZapisie.reset();
    QString komunikat;
    if (sprawdzony) {
        // The checks would write back the main code they read: the one they passed already.
        Pole(kKod).SetAsString(PodajKod());
    } else if (const int kod = SprawdzWKolejnosci(komunikat, true); kod != 0) {
        throw EQORWDError(kod, nullptr, komunikat);
    }
    FSprawdzoneWZapisie = SprawdzaneWartosci();
    if (!QWartosci->GetActive())
        return;
    TMacSetOfIntegers parametry;
    if (PodajKatId() >= 0)
        for (const int parId : ParametryKategorii(PodajKatId()))
            parametry.Add(parId);
    UsunWartosciSpozaZbioru(parametry);
}

void TDmQORTowar::CzytajParametryKategoriiZawczasu(const QVariantList& katIdy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (katIdy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    QVariantList wartosci;
    for (const QVariant& id : katIdy)
        wartosci.append(qlonglong(id.toLongLong()));
    const TMSqlOdczytZawczasu odczyt{
        DmQORTowar_Sprawdzanie_detail::TekstParametrowKategorii,
        u"KatId"_s,
        {},
        u"select ParId, KatId as WgKategorii from KatParam where KatId in (:Lista)"_s};
    odczyt.Przeczytaj(polaczenie, wartosci);
}

std::vector<int> TDmQORTowar::ParametryKategorii(int katId)
{
    // The name as the connection keeps it: found without a lowered copy.
    static const QStringList tabela{u"katparam"_s};
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const bool zachowac = polaczenie.CzyOdczytyTrwaja();
    if (const auto& z = FParametryKategorii; zachowac && z && z->KatId == katId &&
                                            polaczenie.BezZapisowOd({z->Transakcja, z->Zapis}, tabela, -1))
        return z->ParIdy;
    FParametryKategorii.reset();
    // Read straight off the cursor, the id bound as a query's parameter binds it: where a transaction may see
    // other sessions' commits, every save reads them again, and a data set built for a few ids cost more
    // than the read.
    const QString& sql = DmQORTowar_Sprawdzanie_detail::TekstParametrowKategorii;
    std::vector<int> idy;
    {
        const TMSqlParametryWgKolejnosci kat{{u"KatId"_s, qlonglong(katId)}};
        const auto kursor = polaczenie.Otworz(sql, kat);
        QVariantList w;
        while (kursor->Nastepny(w))
            idy.push_back(int(w.value(0).toLongLong()));
    }
    if (!zachowac)
        return idy;
    // Any write to the table from here on lets them go.
    ObserwujTabele(polaczenie);
    if (const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow(); znak.Transakcja != 0)
        FParametryKategorii = TParametryKategorii{katId, idy, znak.Transakcja, znak.Zapis};
    return idy;
}
