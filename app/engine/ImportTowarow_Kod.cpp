#include "app/engine/BuforSlownikow.h"
#include "app/engine/ImportTowarow.h"
#include "app/engine/QorAktual.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

namespace ImportTowarow_Kod_detail
{

bool SameCyfry(const QString& tekst, bool zPytajnikiem)
{
    for (const QChar c : tekst)
        if (!(c >= u'0' && c <= u'9') && !(zPytajnikiem && c == u'?'))
            return false;
    return true;
}

// Quiet mode of the check-digit test: neither asks nor mends.
constexpr int TrybCichy = 1;

// As many numbered short names as the save tries for one goods item.
constexpr int NajwiecejNumerowanychSkrotow = 28;

bool CzyKodEAN(const QString& kod)
{
    return (kod.size() == 8 || kod.size() == 13) && SameCyfry(kod, false);
}

} // namespace ImportTowarow_Kod_detail

using namespace ImportTowarow_Kod_detail;

QString TImportTowarow::KodSzukany(const QString& kod)
{
    // Goods keep their codes trimmed: blanks around the file's code are no part of the code looked up. A code
    // of blanks alone is looked up as it is, so that it finds no goods item without a code.
    const QString przyciety = kod.trimmed();
    return przyciety.isEmpty() ? kod : przyciety;
}

TImportTowarow::TDalej TImportTowarow::SprawdzKodINazwe()
{
    int towId = -1;
    QString kodGlowny;
    const QString szukany = KodSzukany(FKod);
    const int znaleziony = P.ZnajdzTowarPoKodzie(szukany, towId, kodGlowny);
    // The check before saving looks the same code up; unless a dictionary entry is added meanwhile, this
    // answer stands for it.
    FTowar->ZnanyTowarZKodem(szukany, znaleziony == 0 ? -1 : towId);
    if (znaleziony == 2) {
        if (!O.Opcja(u"ParSzukajTezPoKodachDod"_s, false))
            return Odrzuc(u"Kod tego towaru jest uzywany jako kod dodatkowy"_s);
        if (kodGlowny.trimmed().isEmpty())
            return Odrzuc(u"Podany kod jest kodem dodatkowym. Nie znaleziono kodu głównego tego towaru"_s);
        FKod = kodGlowny;
    }
    FNowy = znaleziony == 0;
    if (FNowy) {
        // Started new only here: a goods item found is read over it, and nothing before looks at it.
        FTowar->Nowy();
        FTowar->UstawKod(FKod);
    } else {
        FTowar->Wczytaj(towId);
        // The stored copy is the row just read: a second read would give the same.
        FTowar2->WczytajJakTowar(*FTowar);
        FNaKasach = P.CzyTowarWyslanyNaKase(towId);
        FTowar->ZnanyStanKas(towId, FNaKasach);
    }
    if (FStatus != BrakStatusu)
        FTowar->UstawAktywny(FStatus == Aktywny);

    QString nazwa;
    if (P.PodajMapePol()[1] == 1) {
        // The goods item keeps the name trimmed: only what lies beyond the blanks around it is cut.
        nazwa = P.PobierzPoleTekstowe(FLinia);
        FNazwa = TQorAktual::DoDlugosci(nazwa, DlugoscNazwy);
        nazwa = nazwa.trimmed();
        FTowar->UstawNazwe(FNazwa);
    } else {
        P.PominPole(FLinia);
    }
    UstawBiezacy();
    // Noted once the record line names the goods by the name it keeps.
    P.PrzytnijTekst(nazwa, DlugoscNazwy, TQorAktual::RekordTowaru, 1);
    P.ZapiszZmianyZnakow(TQorAktual::RekordTowaru);
    NotujPolaPonadFormat();
    if (FLinia.isEmpty())
        return TDalej::EtapKoncowy;

    if (FNowy && FNazwa.isEmpty()) {
        switch (O.Liczba(u"ParTowarBezNazwy"_s, 1)) {
        case 1:
            return Odrzuc(u"Brak nazwy towaru"_s);
        case 2:
            FNazwa = FTowar->PodajNazwe();
            if (FNazwa.isEmpty())
                FNazwa = u"Towar bez nazwy %1"_s.arg(FNumerNazwyAuto++, 4, 10, QChar(u'0'));
            UstawBiezacy();
            break;
        default:
            break;
        }
    }
    const TDalej d = SprawdzKod();
    if (d != TDalej::Dalej)
        return d;
    if (!FNowy && !CzyDowolnaOpcjaDodawania(u"ParAktualTow"_s))
        return Odrzuc(u"Towar o tym kodzie już jest w bazie"_s);
    if (FNowy && O.Liczba(u"ParTowarZTaSamaNazwa"_s, 1) != 2)
        return SprawdzTaSamaNazwe();
    return SprawdzCzyWolnoDodac();
}

TImportTowarow::TDalej TImportTowarow::SprawdzKod()
{
    if (FKod.contains(u'?')) {
        if (!O.Opcja(u"ParKodyWazone"_s, false))
            return Odrzuc(u"Kod ważony"_s);
        // A failed check has written its own line, or none.
        if (!P.SprawdzKodWazony(FKod))
            return TDalej::KoniecRekordu;
    }
    // The short-code bound keeps out the shop's own short codes that come in from outside; a code the
    // numbering has just given is none of them, and with the default first own code 1001 under the
    // default bound 10000 no record without a code could ever be added.
    // The option is looked up only for a code of digits alone: the look-up costs more than the test.
    if (!FBylBezKodu && !FKod.isEmpty() && SameCyfry(FKod, false)) {
        const QString krotkie = O.Tekst(u"ParKodyKrotkie"_s, u"10000"_s);
        if (krotkie.size() >= FKod.size()) {
            bool ok = false;
            const qint64 prog = krotkie.trimmed().toLongLong(&ok);
            // The numbering is asked only of a code that would be short: asking costs reads.
            if ((!ok || FKod.toLongLong() < prog) && !CzyKodWlasny(FKod)) {
                if (!ok)
                    throw EMException(u"„%1” nie jest liczbą"_s.arg(krotkie));
                return Odrzuc(u"Kod krótki"_s);
            }
        }
    }
    if (FKod.isEmpty())
        return TDalej::Dalej;
    const int wynik =
        S.ListaKodowWazonych->RozkodujKodWazony(FKod, nullptr, false, false, true, nullptr);
    UstawBiezacy();
    if (wynik == TDmQORListaKodowWazonych::KodBledny)
        return Odrzuc(u"Błąd w kodzie głównym towaru: "_s + TxTools::Cytat(FKod, {}, {}));
    // An EAN-8 or EAN-13 main code is taken only with its check digit right while the run checks them;
    // the list's own setting (parameter 14) may still leave the check off.
    if (wynik == TDmQORListaKodowWazonych::KodNieWazony && CzyKodEAN(FKod) &&
        O.Opcja(u"ParSprawdzCyfreKontrolna"_s, true)) {
        QString kod = FKod;
        if (!S.ListaKodowWazonych->SprawdzSumeKontrolna(kod, TrybCichy))
            return Odrzuc(u"Błąd sumy kontrolnej"_s);
    }
    if (FKod.startsWith(u'0') && !O.Opcja(u"ParKodyZaczynajaceSieOdZera"_s, true))
        return Odrzuc(u"Kod zaczyna się od zera"_s);
    if (!SameCyfry(FKod, true) && !O.Opcja(u"ParKodyZawierajaceLitery"_s, false))
        return Odrzuc(u"Kod zawiera inne znaki poza cyframi"_s);
    return TDalej::Dalej;
}

bool TImportTowarow::CzyKodWlasny(const QString& kod) const
{
    // A file this program wrote comes back with the numbering's codes: into this database they are its
    // goods items, into another the very codes the numbering gives there.
    try {
        return S.ListaKodowWazonych->CzyKodZNumeracji(kod);
    } catch (...) {
        return false;
    }
}

bool TImportTowarow::CzyDowolnaOpcjaDodawania(const QString& opcjaTowarow) const
{
    for (const QString& opcja : {opcjaTowarow, u"ParNoweArtykuly"_s, u"ParNoweAsortymenty"_s,
                                 u"ParNoweJednostki"_s, u"ParNoweStawki"_s})
        if (O.Opcja(opcja, true))
            return true;
    return false;
}

TImportTowarow::TDalej TImportTowarow::SprawdzTaSamaNazwe()
{
    int towId = -1;
    try {
        towId = P.ZnajdzTowarPoNazwie(FNazwa);
    } catch (...) {
        if (P.FPrzerwanePrzezOperatora)
            return TDalej::KoniecPetli;
        return Odrzuc(u"Błąd szukania towaru o tej samej nazwie"_s);
    }
    if (towId < 0) {
        FNazwaWolna = true;
        return SprawdzCzyWolnoDodac();
    }
    switch (O.Liczba(u"ParTowarZTaSamaNazwa"_s, 1)) {
    case 1:
        return Odrzuc(u"Towar o takiej nazwie jest już w bazie"_s);
    case 3:
        return DodajJakoKodDodatkowy(towId);
    default:
        return SprawdzCzyWolnoDodac();
    }
}

void TImportTowarow::ZachowajDodanyTowar()
{
    TDmQORTowar& t = *FTowar;
    const int id = t.PodajId();
    if (id < 0)
        return;
    // Where the record's name is the one its check asked.
    const bool nazwa = FNazwaWolna && t.PodajNazwe().trimmed() == FNazwa.trimmed();
    if (nazwa)
        P.ZachowajNazweDodanego(FNazwa, id);
    t.PodajNazwySkrocone().ZachowajSkrotDodanego(t.PodajSkrot(), id, t.PodajNazwe(), t.PodajAktywny());
    if (FPartia.CzyBezOczekiwan()) {
        if (nazwa)
            FNazwyDodanych.append(FNazwa);
        FSkrotyDodanych.append(t.PodajSkrot());
        ZachowajSkrotyKodowDod({});
    }
}

QHash<QString, QString> TImportTowarow::SkrotyKodowDod(TDmQORTowar& towar)
{
    QHash<QString, QString> skroty;
    for (int i = 0; i < towar.PodajLiczbeKodowDod(); ++i)
        skroty.insert(towar.PodajKodDod(i), towar.PodajSkrotKoduDod(i));
    return skroty;
}

void TImportTowarow::ZachowajSkrotyKodowDod(const QHash<QString, QString>& zapisane)
{
    TDmQORTowar& t = *FTowar;
    for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i) {
        const QString skrot = t.PodajSkrotKoduDod(i);
        if (!skrot.isEmpty() && zapisane.value(t.PodajKodDod(i)) != skrot)
            FSkrotyDodanych.append(skrot);
    }
}

bool TImportTowarow::CzyDodaneNazwyWolne()
{
    // The articles' read goes with the checks' first statement.
    S.WyslijSprawdzenieArtykulow();
    const bool wolne = P.CzyNazwyDodanychWolne(FNazwyDodanych) &&
                       FTowar->PodajNazwySkrocone().CzySkrotyDodanychWolne(FSkrotyDodanych) &&
                       S.CzyArtykulyAktualne();
    FNazwyDodanych.clear();
    FSkrotyDodanych.clear();
    return wolne;
}

TImportTowarow::TDalej TImportTowarow::DodajJakoKodDodatkowy(int towId)
{
    FTowar->Wczytaj(towId);
    QString kod = FKod;
    TDmQORListaKodowWazonych& kody = *S.ListaKodowWazonych;
    int uzywajacy = -1;
    QString komunikat;
    bool aktywny = false;
    if (kody.ZnajdzTowarZKodem(kod, uzywajacy, false, nullptr, nullptr, nullptr, nullptr, komunikat, aktywny) > 0)
        return TDalej::KoniecRekordu;
    const bool miesciSie = kod.size() <= O.Liczba(u"ParMaxDlKodu"_s, 13);
    try {
        kody.RozkodujKodWazony(kod, nullptr, false, true, true, nullptr);
    } catch (...) {
        Notuj(u"Błąd w kodzie dodatkowym: "_s + TxTools::Cytat(kod, {}, {}));
        return TDalej::KoniecRekordu;
    }
    if (!miesciSie)
        return TDalej::KoniecRekordu;
    FTowar->DodajKodDod(kod, {});
    const int i = ZnajdzKodDod(kod);
    if (i < 0)
        return Odrzuc(u"Błąd podczas dodania kodu dodatkowego"_s);
    FTowar->UstawSkrotKoduDod(i, UtworzSkrot(FTowar->PodajSkrotKoduDod(i)), false);
    const QString blad = SprawdzSkrotKoduDod(i, -1);
    if (!blad.isEmpty())
        return Odrzuc(blad);
    try {
        // The goods gained a code: it counts as updated.
        if (P.AktualizujTowar(*FTowar)) {
            ++P.FLiczniki.PoprawioneTowary;
            if (FPartia.CzyBezOczekiwan())
                FSkrotyDodanych.append(FTowar->PodajSkrotKoduDod(i));
        }
    } catch (...) {
        if (P.FPrzerwanePrzezOperatora)
            return TDalej::KoniecPetli;
    }
    return TDalej::KoniecRekordu;
}

QString TImportTowarow::UtworzSkrot(const QString& tekst)
{
    P.UstawDlugosciSkrotu(FTowar->PodajNazwySkrocone());
    return P.UtworzSkrot(tekst);
}

int TImportTowarow::ZnajdzKodDod(const QString& kod)
{
    for (int i = 0; i < FTowar->PodajLiczbeKodowDod(); ++i)
        if (FTowar->PodajKodDod(i) == kod)
            return i;
    return -1;
}

QString TImportTowarow::SprawdzSkrotKoduDod(int i, int pominTowId)
{
    // The numbered variants keep to the database's lengths for a stored goods item too, so that the
    // variant a first run stored is found again.
    TDmQORNazwySkrocone& nazwy = FTowar->PodajNazwySkrocone();
    P.UstawDlugosciSkrotu(nazwy);
    const QString baza = FTowar->PodajSkrotKoduDod(i).trimmed();
    // The numbers follow the run's counter, one code's after the previous code's; one code still gets no
    // more numbered candidates than the save gives one goods item.
    int kandydaci = 0;
    // The next numbered candidate in place of a name in use; false when none is left.
    const auto nastepny = [&]() {
        QString nowy;
        if (++kandydaci > NajwiecejNumerowanychSkrotow ||
            P.UnikalnaNazwaSkrocona(nowy, baza, FLicznikSkrotow) != 0)
            return false;
        FTowar->UstawSkrotKoduDod(i, nowy, false);
        return true;
    };
    // The name checked (the list gives it trimmed), read again only where a numbered candidate took its
    // place.
    QString skrot = baza;
    // The messages are worded only for a check that fails: most names pass every one.
    for (;;) {
        QString komunikat;
        if (!nazwy.CzySkrotPoprawny(skrot)) {
            nazwy.SprawdzSkrot(skrot, komunikat, true);
            return komunikat;
        }
        bool konflikt = false;
        if (!nazwy.CzySkrotWolnyWTowarze(skrot, FTowar.get(), i)) {
            nazwy.CzySkrotWolnyWTowarze(skrot, FTowar.get(), i, komunikat);
            if (!nastepny())
                return komunikat;
            skrot = FTowar->PodajSkrotKoduDod(i);
            konflikt = true;
        }
        if (nazwy.ZnajdzZajetySkrot(skrot, komunikat, true, pominTowId) >= 0) {
            if (!nastepny())
                return komunikat;
            skrot = FTowar->PodajSkrotKoduDod(i);
            konflikt = true;
        }
        if (!konflikt)
            return {};
    }
}

TImportTowarow::TDalej TImportTowarow::SprawdzCzyWolnoDodac()
{
    if (FNowy && !CzyDowolnaOpcjaDodawania(u"ParNoweTowary"_s))
        return Odrzuc(u"Towaru o tym kodzie nie ma w bazie"_s);
    return TDalej::Dalej;
}
