#include "app/engine/BuforSlownikow.h"
#include "app/engine/ImportTowarow.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/xTools.h"

#include <QScopeGuard>
#include <tuple>

using namespace Qt::StringLiterals;

namespace ImportTowarow_Pola_detail
{

const Currency Sto = Currency::FromInt(100);
// The hundred notes rows of 255 characters.
constexpr int DlugoscNotatek = 100 * 255;
// The columns of the descriptions 1 to 4 (fields 6 to 9).
const QString KolumnyOpisow[] = {u"Opis1"_s, u"Opis2"_s, u"Opis3"_s, u"Opis4"_s};

// A field left empty (its TAB at the line's front), as most of an update's are, is passed over as reading
// it would: an empty text reads as 0 or as the field's default, and there is nothing to report of it.
inline bool PominPustePole(TQorAktual& p, QStringView& linia)
{
    if (!linia.startsWith(u'\t'))
        return false;
    p.PominPole(linia);
    return true;
}

} // namespace ImportTowarow_Pola_detail

using namespace ImportTowarow_Pola_detail;

bool TImportTowarow::CzyBierzePole(int pole) const
{
    const std::vector<int>& mapa = P.PodajMapePol();
    return FNowy || (size_t(pole) < mapa.size() && mapa[size_t(pole)] == 1);
}

// A number is read from the line's own characters, without a text of the field; the field leaves the line after.
std::optional<Currency> TImportTowarow::PobierzLiczbe(int pole)
{
    if (PominPustePole(P, FLinia))
        return Currency();
    qsizetype tab = -1;
    const std::optional<Currency> v =
        P.LiczbaPola(TQorAktual::RekordTowaru, pole, P.PodejrzyjPole(FLinia, tab), FNowy);
    TQorAktual::ZdejmijPole(FLinia, tab);
    return v;
}

std::optional<int> TImportTowarow::PobierzCalkowita(int pole, int domyslna, const QString& opisBledu)
{
    if (PominPustePole(P, FLinia))
        return domyslna;
    qsizetype tab = -1;
    const std::optional<int> v = P.CalkowitaPola(TQorAktual::RekordTowaru, pole, P.PodejrzyjPole(FLinia, tab),
                                                 domyslna, FNowy, opisBledu);
    TQorAktual::ZdejmijPole(FLinia, tab);
    return v;
}

TImportTowarow::TDalej TImportTowarow::PolaProste()
{
    if ((FNowy || P.PodajMapePol()[1] == 1) && !FNazwa.isEmpty())
        FTowar->UstawNazwe(FNazwa);
    TDmQORTowar& t = *FTowar;
    auto tekst = [this] { return P.PobierzPoleTekstowe(FLinia); };
    // The setters are called in place, not through a function object made for every field of every record.
    auto liczba = [this](int pole, auto&& ustaw) {
        if (const std::optional<Currency> v = PobierzLiczbe(pole))
            ustaw(*v);
    };
    auto calkowita = [this](int pole, auto&& ustaw) {
        if (const std::optional<int> v = PobierzCalkowita(pole, 0))
            ustaw(*v);
    };
    // The run's options hold for all its records: asked once a record, not once a price.
    const bool cenyWGroszach = O.Liczba(u"ParFormatCen"_s, 0) == 1;
    auto cena = [&](int pole, void (TDmQORTowar::*ustaw)(Currency), Currency (TDmQORTowar::*podaj)() const) {
        // A price the file does not give is not taken: nothing of it is turned net.
        const std::optional<Currency> v = PobierzLiczbe(pole);
        if (!v)
            return;
        (t.*ustaw)(*v);
        if (cenyWGroszach)
            (t.*ustaw)((t.*podaj)() / Sto);
        FCenyPobrane[size_t(pole - 18)] = true;
    };
    for (int pole = 2; pole <= 23; ++pole) {
        const bool bierze = CzyBierzePole(pole) && !(pole <= 3 && FNaKasach);
        if (!bierze) {
            P.PominPole(FLinia);
        } else {
            switch (pole) {
            case 2:
                t.UstawSkrot(UtworzSkrot(tekst()));
                break;
            case 3:
                calkowita(pole, [&](int v) {
                    if (v > 10) {
                        t.UstawSledzPartii(v - 10);
                        v = 0;
                    }
                    t.UstawTypTowaru(v);
                    if (!FNowy && (t.PodajTypTowaru() != FTowar2->PodajTypTowaru() ||
                                   t.PodajSledzPartii() != FTowar2->PodajSledzPartii()))
                        FZmieniony = true;
                });
                break;
            case 4:
                t.UstawIndeks1(TekstKolumny(pole, u"Indeks1"_s, true));
                break;
            case 5:
                t.UstawIndeks2(TekstKolumny(pole, u"Indeks2"_s, true).replace(u',', u'.'));
                break;
            case 6:
            case 7:
            case 8:
            case 9:
                t.UstawOpis(pole - 5, TekstKolumny(pole, KolumnyOpisow[pole - 6], true));
                break;
            case 10:
                t.UstawNotatki(TekstWieloliniowy(pole, DlugoscNotatek, true));
                if (!FNowy && t.PodajNotatki().compare(FTowar2->PodajNotatki(), Qt::CaseInsensitive) != 0)
                    FZmieniony = true;
                break;
            case 11:
                liczba(pole, [&](Currency v) { t.UstawIleWZgrzewce(v); });
                break;
            case 12:
                liczba(pole, [&](Currency v) { t.UstawIleWCalosci(v); });
                break;
            case 13:
                calkowita(pole, [&](int v) { t.UstawTermWazn(v); });
                break;
            case 14:
                calkowita(pole, [&](int v) { t.UstawPrefPLU(v); });
                break;
            case 15:
                liczba(pole, [&](Currency v) { t.UstawMarze(v / Sto); });
                break;
            case 16:
                liczba(pole, [&](Currency v) { t.UstawHurtRabat(v / Sto); });
                break;
            case 17:
                liczba(pole, [&](Currency v) { t.UstawNocNarzut(v / Sto); });
                break;
            case 18:
                cena(pole, &TDmQORTowar::UstawCeneEw, &TDmQORTowar::PodajCeneEw);
                break;
            case 19:
                cena(pole, &TDmQORTowar::UstawCeneDet, &TDmQORTowar::PodajCeneDet);
                break;
            case 20:
                cena(pole, &TDmQORTowar::UstawCeneHurt, &TDmQORTowar::PodajCeneHurt);
                break;
            case 21:
                cena(pole, &TDmQORTowar::UstawCeneNoc, &TDmQORTowar::PodajCeneNoc);
                break;
            case 22:
                cena(pole, &TDmQORTowar::UstawCeneDod, &TDmQORTowar::PodajCeneDod);
                break;
            default:
                calkowita(pole, [&](int v) { t.UstawJakieZmianyCen(v == 1 || v == 2 ? v : 0); });
                break;
            }
        }
        if (FLinia.isEmpty())
            return TDalej::EtapKoncowy;
    }
    return TDalej::Dalej;
}

TImportTowarow::TDalej TImportTowarow::PolaSlownikowe()
{
    using TKrok = TDalej (TImportTowarow::*)();
    const std::tuple<int, TKrok, const char*> kroki[] = {{24, &TImportTowarow::PoleStawki, "stawka"},
                                                         {25, &TImportTowarow::PoleAsortymentu, "asortyment"},
                                                         {26, &TImportTowarow::PoleArtykulu, "artykul"},
                                                         {27, &TImportTowarow::PoleJednostki, "jednostka"}};
    for (const auto& [pole, krok, nazwa] : kroki) {
        if (FLinia.isEmpty())
            return TDalej::EtapKoncowy;
        if (!CzyBierzePole(pole) || (pole == 24 && FNaKasach)) {
            P.PominPole(FLinia);
            continue;
        }
        try {
            const TDalej d = (this->*krok)();
            if (d != TDalej::Dalej)
                return d;
        } catch (const std::exception& e) {
            // A stop chosen in the save question of a new entry ends the run
            // the normal way.
            if (P.FPrzerwanePrzezOperatora)
                return TDalej::KoniecPetli;
            // An entry the database refuses (a unit or a VAT rate another program stored meanwhile, a rule
            // of its own) is this record's fault alone: the record goes with the reason, the run goes on.
            return Odrzuc(u"Błąd w polu '%1': %2"_s.arg(QLatin1String(nazwa), TQorAktual::PrzyczynaBledu(e)));
        } catch (...) {
            if (P.FPrzerwanePrzezOperatora)
                return TDalej::KoniecPetli;
            throw;
        }
    }
    return TDalej::Dalej;
}

TImportTowarow::TDalej TImportTowarow::PoleStawki()
{
    const std::optional<int> stawka = PobierzCalkowita(24, 2300);
    const QString& opis = P.PodajNieznanyOpisStawki();
    const bool nieznanyOpis = !opis.isEmpty() && stawka;
    // Whatever the record is then stored with is not the file's rate: the end of the run counts it.
    FStawkaSpozaPliku = nieznanyOpis || !stawka;
    // A description the list does not name gives no rate: the goods item keeps its own, a new one 23%.
    if (nieznanyOpis) {
        P.NotujPole(TQorAktual::RekordTowaru, 24, u"nieznany opis stawki VAT %1"_s.arg(TxTools::Cytat(opis)));
        if (!FNowy)
            return TDalej::Dalej;
    }
    if (!stawka)
        return TDalej::Dalej;
    // Hundredths of a per cent from exempt (-1) to 100 %: anything else is no rate, whatever 16 bits make of it.
    const bool stawkaVat = *stawka >= StawkaZwolniona && *stawka <= StawkaNajwyzsza;
    if (!stawkaVat)
        P.NotujPole(TQorAktual::RekordTowaru, 24, u"„%1” nie jest stawką VAT"_s.arg(*stawka));
    if (stawkaVat && !P.SprawdzStawkeVat(qint16(*stawka))) {
        FTowar->UstawStawke(*stawka);
        return TDalej::Dalej;
    }
    FStawkaSpozaPliku = true;
    if (FNowy) {
        if (S.StawkiVat->PodajLiczbe() == 0)
            return Odrzuc(u"Błąd w polu 'stawka'"_s);
        FTowar->UstawStawke(S.StawkiVat->PodajStawke(0));
    }
    return TDalej::Dalej;
}

int TImportTowarow::PierwszyWpis(TDmQORListaElementow& lista, TDmQORElement& rekord, const TIndeksNazw& indeks,
                                 const std::function<void()>& wczytaj, const std::function<void()>& dodajDomyslny)
{
    // The index knows the list's first row with what the run added in the transaction it was read in, while
    // the list keeps its order by id; else the list is read again.
    const auto odswiez = [&] {
        if (indeks.PozaLista() && (!lista.PoleSortowania.isEmpty() || P.NieaktualnyIndeks(indeks)))
            wczytaj();
    };
    odswiez();
    if (indeks.PierwszyWgId() < 0) {
        dodajDomyslny();
        odswiez();
    }
    const int id = indeks.PierwszyWgId();
    // An empty list raises the error its first row does.
    if (id < 0)
        lista.UstawPozycje(0);
    rekord.Wczytaj(id);
    return rekord.PodajId();
}

TImportTowarow::TDalej TImportTowarow::UstawWpis(int id, void (TDmQORTowar::*ustaw)(int), const QString& pole)
{
    if (id > 0) {
        ((*FTowar).*ustaw)(id);
        return TDalej::Dalej;
    }
    // An entry the database refused: the line gives its reason. A stored goods item keeps its own entry,
    // with the same note.
    const QString& odmowa = P.PodajOdmoweSlownika();
    const QString powod = u"Błąd w polu '%1'"_s.arg(pole) + (odmowa.isEmpty() ? QString() : u": "_s + odmowa);
    if (FNowy)
        return Odrzuc(powod);
    if (!odmowa.isEmpty())
        Notuj(powod);
    return TDalej::Dalej;
}

TImportTowarow::TDalej TImportTowarow::PoleAsortymentu()
{
    const QString nazwa = P.PobierzPoleTekstowe(FLinia).trimmed();
    if (FNowy && nazwa.isEmpty()) {
        FTowar->UstawAsId(PierwszyWpis(*S.ListaAsortymentow, *S.Asortyment, S.Asortymenty,
                                       [this] { S.WczytajAsortymenty(); },
                                       [this] { P.ZnajdzAsortyment(u"Pomocniczy"_s, -1); }));
        return TDalej::Dalej;
    }
    // Held to its column, so that every engine stores the same name and none refuses the goods item.
    const int dodane = P.FLiczniki.DodaneAsortymenty;
    const int asId = P.ZnajdzAsortyment(NazwaSlownika(nazwa, u"Asort"_s, u"Nazwa"_s, 25),
                                        FNowy ? -1 : FTowar2->PodajAsId());
    if (P.FLiczniki.DodaneAsortymenty != dodane && asId > 0) {
        // The check's answers for the new assortment are those read ahead for the batch's others; where the
        // connection kept none of them across the new row, read again for the batch's assortments and the new
        // one, in the exchange of the next statement.
        QList<int> jednostki;
        for (int i = 0; i < S.Jednostki.Ilosc(); ++i)
            jednostki.append(S.Jednostki.Id(i));
        const bool znane = FTowar->ZachowajSprawdzenieNowego(asId, FAsortymentyPartii, jednostki);
        FAsortymentyPartii.append(asId);
        if (!znane)
            FTowar->CzytajSprawdzenieZawczasu(FAsortymentyPartii);
    }
    return UstawWpis(asId, &TDmQORTowar::UstawAsId, u"asortyment"_s);
}

TImportTowarow::TDalej TImportTowarow::PoleArtykulu()
{
    const QString nazwa = P.PobierzPoleTekstowe(FLinia).trimmed();
    if (nazwa.isEmpty())
        return TDalej::Dalej;
    // The batch's first article name is looked up with those of its records after this one, in one read.
    S.NazwyArtykulowPartii = [this] {
        QStringList nazwy;
        for (const QString& linia : P.PodejrzyjRekordy(TPartiaZapisow::RekordyWPartii, FNrRekordu))
            nazwy.append(PolaLinii(linia, {26})[0]);
        return nazwy;
    };
    S.ArtykulyDoKoncaPartii = FPartia.RekordyPoBiezacym();
    const auto bezNazw = qScopeGuard([this] { S.NazwyArtykulowPartii = nullptr; });
    return UstawWpis(P.ZnajdzArtykul(NazwaSlownika(nazwa, u"Artykul"_s, u"ArtNazwa"_s, 26),
                                     FNowy ? -1 : FTowar2->PodajArtId()),
                     &TDmQORTowar::UstawArtId, u"artykul"_s);
}

TImportTowarow::TDalej TImportTowarow::PoleJednostki()
{
    QString nazwa = P.PobierzPoleTekstowe(FLinia).trimmed();
    if (O.Opcja(u"ParFormatujJM"_s, false))
        TQorAktual::UjednolicJednostke(nazwa);
    nazwa = NazwaSlownika(nazwa, u"JM"_s, u"Nazwa"_s, 27);
    if (FNowy && nazwa.isEmpty()) {
        FTowar->UstawJMId(PierwszyWpis(*S.ListaJednostek, *S.Jednostka, S.Jednostki,
                                       [this] { S.WczytajJednostki(); },
                                       [this] { P.ZnajdzJednostke(u"szt."_s, -1); }));
        return TDalej::Dalej;
    }
    return UstawWpis(P.ZnajdzJednostke(nazwa, FNowy ? -1 : FTowar2->PodajJMId()), &TDmQORTowar::UstawJMId,
                     u"jednostka"_s);
}
