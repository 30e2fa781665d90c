#include "app/engine/BuforSlownikow.h"
#include "app/engine/ImportTowarow.h"
#include "app/engine/PlikWlasny.h"
#include "app/engine/QorAktual.h"
#include "framework/Liczby.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace ImportTowarow_Zlozone_detail
{

const QString BladKodow = u"Błąd w polu kodów dodatkowych"_s;
const QString BladParametrow = u"Błąd w polu parametrów"_s;
const QString BladStanow = u"Błąd w polu stanów magazynowych"_s;
// Where a parameter's number and values open in a categories field, after its name.
const QRegularExpression OtwarcieParametru(u"\\((\\d*):"_s);

std::optional<int> Liczba(const QString& tekst)
{
    bool ok = false;
    const int wynik = tekst.toInt(&ok);
    return ok ? std::optional<int>(wynik) : std::nullopt;
}

// The warehouses chosen for a stock field: ids joined by "#".
QSet<int> Magazyny(const QString& tekst)
{
    QSet<int> wynik;
    for (const QString& id : tekst.split(u'#', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = id.trimmed().toInt(&ok);
        if (ok)
            wynik.insert(n);
    }
    return wynik;
}

} // namespace ImportTowarow_Zlozone_detail

using namespace ImportTowarow_Zlozone_detail;

void TImportTowarow::UstawAtrybutyKoduDod(int i, const TKodDod& kod)
{
    TDmQORTowar& t = *FTowar;
    if (t.PodajPrefPLUKoduDod(i) != kod.PrefPLU)
        t.UstawPrefPLUKoduDod(i, kod.PrefPLU, false);
    if (t.PodajSubsysKoduDod(i) != kod.Subsys)
        t.UstawSubsysKoduDod(i, kod.Subsys);
    const QString skrot = UtworzSkrot(kod.Skrot);
    if (t.PodajSkrotKoduDod(i) != skrot)
        t.UstawSkrotKoduDod(i, skrot, false);
    if (t.PodajIleWKodzie(i) != kod.IleWKodzie)
        t.UstawIleWKodzie(i, false, kod.IleWKodzie);
    if (t.PodajPoziomCenKoduDod(i) != kod.PoziomCen)
        t.UstawPoziomCenKoduDod(i, kod.PoziomCen, false);
}

QString TImportTowarow::SkrotKoduZPliku(const TKodDod& kod)
{
    const QString skrot = UtworzSkrot(kod.Skrot);
    if (QStringView(skrot).trimmed().isEmpty() ||
        FTowar->PodajNazwySkrocone().UtworzSkrotPrzezObciecie(skrot, nullptr, -1, false, -1) != skrot)
        return {};
    return skrot;
}

bool TImportTowarow::RozbierzKodyRekordu(const QString& lista)
{
    // Cutting a text gives the same items whenever it is cut.
    if (const auto znane = FKodyPartii.constFind(lista); znane != FKodyPartii.cend()) {
        FKodyDod = znane->Kody;
        return znane->Ile > 0 && znane->Wynik == znane->Ile;
    }
    const int ile = TQorAktual::PoliczElementyPola(lista);
    if (ile == 0)
        return true;
    return ile > 0 && TQorAktual::RozbierzKodyDodatkowe(lista, FKodyDod, ile) == ile;
}

TImportTowarow::TDalej TImportTowarow::PoleKodowDodatkowych()
{
    if (FLinia.isEmpty())
        return TDalej::EtapKoncowy;
    if (!CzyBierzePole(28)) {
        P.PominPole(FLinia);
        return TDalej::Dalej;
    }
    const QString pole = P.PobierzPoleTekstowe(FLinia).trimmed();
    if (pole.isEmpty())
        return TDalej::Dalej;
    const QString lista = pole.mid(pole.indexOf(u';') + 1);
    if (!RozbierzKodyRekordu(lista)) {
        FKodyDod.clear();
        Notuj(BladKodow);
        return TDalej::Dalej;
    }
    // A code subsystem is kept beside each code in a column of its own length.
    for (TKodDod& pozycja : FKodyDod)
        pozycja.Subsys = PrzytnijDoKolumny(pozycja.Subsys, u"KodDod"_s, u"SubsysKoduDod"_s, 28);
    TDmQORTowar& t = *FTowar;
    TDmQORListaKodowWazonych& kody = *S.ListaKodowWazonych;
    const int maksDlugosc = O.Liczba(u"ParMaxDlKodu"_s, 13);
    for (const TKodDod& pozycja : FKodyDod) {
        if (pozycja.Kod == t.PodajKod())
            continue;
        if (const int i = ZnajdzKodDod(pozycja.Kod); i >= 0) {
            UstawAtrybutyKoduDod(i, pozycja);
            continue;
        }
        int towId = -1;
        QString komunikat;
        bool aktywny = false;
        if (kody.ZnajdzTowarZKodem(pozycja.Kod, towId, false, nullptr, nullptr, nullptr, nullptr, komunikat,
                                   aktywny) > 0)
            continue;
        // The check before the save looks the code up again; while nothing is written meanwhile, no goods item
        // holds it then either.
        t.ZnanyTowarZKodem(pozycja.Kod, -1);
        QString kod = pozycja.Kod;
        const bool miesciSie = kod.size() <= maksDlugosc;
        try {
            kody.RozkodujKodWazony(kod, nullptr, false, true, true, nullptr);
        } catch (...) {
            Notuj(u"Błąd w kodzie dodatkowym: "_s + TxTools::Cytat(pozycja.Kod, {}, {}));
            continue;
        }
        // A code the file names a short name for takes it at once: the one a new code would make from the
        // goods name, after a search of the stored short names, would only give way to it below.
        if (miesciSie)
            t.DodajKodDod(kod, SkrotKoduZPliku(pozycja));
    }
    // Each named code subsystem gets its entry, with the item's code as its pack code, before the codes
    // take their subsystems: a code can only name an entry the goods item has.
    for (const TKodDod& pozycja : FKodyDod) {
        if (pozycja.Subsys.isEmpty())
            continue;
        int i = ZnajdzSubsysWgKodu(pozycja.Subsys);
        if (i < 0) {
            t.DodajSubsys(pozycja.Subsys);
            i = ZnajdzSubsysWgKodu(pozycja.Subsys);
            if (i >= 0)
                t.UstawKodZgrzewkiSubsys(i, pozycja.Kod);
        } else if (t.PodajKodZgrzewkiSubsys(i) != pozycja.Kod) {
            t.UstawKodZgrzewkiSubsys(i, pozycja.Kod);
        }
    }
    // The codes just added take the file's values in place of a new code's.
    for (const TKodDod& pozycja : FKodyDod)
        if (const int i = ZnajdzKodDod(pozycja.Kod); i >= 0)
            UstawAtrybutyKoduDod(i, pozycja);
    for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i) {
        const QString blad = SprawdzSkrotKoduDod(i, FNowy ? -1 : t.PodajId());
        if (!blad.isEmpty())
            return Odrzuc(blad);
    }
    // The prefix numbers the item (from 1) whose code subsystem is the default: the first entry of an item's
    // subsystem packed with that item's code.
    bool liczba = false;
    const int domyslny = pole.contains(u';') ? pole.left(pole.indexOf(u';')).trimmed().toInt(&liczba) : 0;
    if (liczba && domyslny >= 1 && domyslny <= int(FKodyDod.size())) {
        const QString kodDomyslny = FKodyDod[domyslny - 1].Kod;
        for (const TKodDod& pozycja : FKodyDod)
            for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
                if (t.PodajKodSubsys(i) == pozycja.Subsys && t.PodajKodZgrzewkiSubsys(i) == kodDomyslny) {
                    t.UstawDomyslnySubsys(i);
                    return TDalej::Dalej;
                }
    }
    return TDalej::Dalej;
}

int TImportTowarow::ZnajdzSubsysWgKodu(const QString& kod)
{
    for (int i = 0; i < FTowar->PodajLiczbeSubsys(); ++i)
        if (FTowar->PodajKodSubsys(i) == kod)
            return i;
    return -1;
}

namespace ImportTowarow_Zlozone_detail
{
// What a category's load reads: its row, its resources, and its parameters' rows with theirs. The names as
// the connection keeps them, asked of its watch without a lowered copy of each.
const QStringList TabeleKategorii{u"kategoria"_s, u"katparam"_s, u"zasob"_s, u"parametr"_s};
} // namespace ImportTowarow_Zlozone_detail

QHash<int, std::optional<QSet<int>>>& TImportTowarow::KategorieWczytane()
{
    // A record loaded before is what loading it again would give where the transaction's reads hold (see
    // CzyOdczytyTrwale: on a server, a batch's reads answered again by its buffer) and this connection wrote
    // none of those tables since the first load (a category saved with a parameter added, a rollback to a
    // record's savepoint and another transaction all count): a file naming a few categories in turn would
    // load one at nearly every record otherwise.
    if (!FKategorieWczytane.isEmpty() &&
        (!S.CzyOdczytyTrwale() || !P.Baza().GetPolaczenie().BezZapisowOd(
                                      {FZnakKategorii.first, FZnakKategorii.second}, TabeleKategorii, -1)))
        FKategorieWczytane.clear();
    return FKategorieWczytane;
}

void TImportTowarow::WczytajKategorieRekordu(int id)
{
    TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
    TDmQORKategoria& kategoria = *S.Kategoria;
    FKategoriaRekordu = id;
    QHash<int, std::optional<QSet<int>>>& wczytane = KategorieWczytane();
    if (wczytane.contains(id))
        return;
    // Where other sessions' commits may be read, every record loads its category.
    if (!S.CzyOdczytyTrwale()) {
        kategoria.Wczytaj(id);
        return;
    }
    if (wczytane.isEmpty()) {
        // Writes before a watch began count as touching any row: the watches begin before the load.
        for (const QString& tabela : TabeleKategorii)
            polaczenie.ObserwujZapisy(tabela);
        const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
        FZnakKategorii = {znak.Transakcja, znak.Zapis};
    }
    kategoria.Wczytaj(id);
    wczytane.insert(id, std::nullopt);
}

TDmQORKategoria& TImportTowarow::KategoriaRekordu()
{
    TDmQORKategoria& kategoria = *S.Kategoria;
    if (kategoria.PodajId() != FKategoriaRekordu)
        kategoria.Wczytaj(FKategoriaRekordu);
    return kategoria;
}

bool TImportTowarow::CzyKategoriaMaParametr(int parId)
{
    QHash<int, std::optional<QSet<int>>>& wczytane = KategorieWczytane();
    const auto znana = wczytane.find(FKategoriaRekordu);
    if (znana != wczytane.end() && znana->has_value())
        return (*znana)->contains(parId);
    TDmQORListaParametrow& lista = *KategoriaRekordu().PodajListeParametrow();
    const bool jest = lista.ZnajdzElement(parId, -1);
    // The list's ids, as ZnajdzElement tells them, for the records after this one.
    if (znana != wczytane.end()) {
        QSet<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            int klucz = -1;
            int id = -1;
            if (lista.PodajKlucz(klucz, id) && id >= 0 && klucz < 0)
                idy.insert(id);
        }
        *znana = std::move(idy);
    }
    return jest;
}

void TImportTowarow::DodajNazwyParametrow(const QString& pole, QStringList& nazwy)
{
    const qsizetype dwukropek = pole.indexOf(u':');
    if (dwukropek < 0)
        return;
    QStringView reszta = QStringView(pole).mid(dwukropek + 1).trimmed();
    while (reszta.contains(u'(') && reszta.contains(u':')) {
        const QRegularExpressionMatch m = OtwarcieParametru.match(reszta);
        if (!m.hasMatch())
            return;
        const QString nazwa = reszta.left(m.capturedStart()).trimmed().toString();
        if (!nazwa.isEmpty() && !nazwy.contains(nazwa))
            nazwy.append(nazwa);
        const qsizetype zamkniecie = reszta.indexOf(u')', m.capturedStart() + 1);
        if (zamkniecie < 0)
            return;
        reszta = reszta.mid(zamkniecie + 1);
        if (const qsizetype przecinek = reszta.indexOf(u','); przecinek >= 0)
            reszta = reszta.mid(przecinek + 1);
    }
}

void TImportTowarow::CzytajKategorieZawczasu(const TKluczePartii& klucze)
{
    if (!CzyBierzePole(29) || !S.ListaKategorii || !S.Kategoria)
        return;
    // By the ids the run's dictionaries give the names: a category or parameter another program renamed
    // meanwhile is loaded by its record, whatever this read gives.
    QVariantList kategorie;
    for (const QString& nazwa : klucze.Kategorie)
        if (const int id = S.Kategorie.Id(S.Kategorie.Wiersz(nazwa)); id > 0)
            kategorie.append(id);
    S.Kategoria->CzytajZawczasu(kategorie);
    // What a changed goods item's save checks its parameters against.
    FTowar->CzytajParametryKategoriiZawczasu(kategorie);
    if (klucze.Parametry.isEmpty())
        return;
    QVariantList parametry;
    for (const QString& nazwa : klucze.Parametry)
        if (const int id = S.Parametry.Id(S.Parametry.Wiersz(nazwa)); id > 0)
            parametry.append(id);
    S.CzytajParametryZawczasu(parametry);
}

void TImportTowarow::WczytajKategoriePartii(const QStringList& nazwy, bool zParametrami)
{
    if (!CzyBierzePole(29) || !S.ListaKategorii || !S.Kategoria)
        return;
    for (const QString& nazwa : nazwy)
        if (const int id = S.Kategorie.Id(S.Kategorie.Wiersz(nazwa)); id > 0) {
            WczytajKategorieRekordu(id);
            if (zParametrami)
                FTowar->ParametryKategorii(id);
        }
}

TImportTowarow::TDalej TImportTowarow::PoleKategorii()
{
    if (FLinia.isEmpty())
        return TDalej::EtapKoncowy;
    if (!CzyBierzePole(29)) {
        P.PominPole(FLinia);
        return TDalej::Dalej;
    }
    const QString pole = P.PobierzPoleTekstowe(FLinia).trimmed();
    const qsizetype dwukropek = pole.indexOf(u':');
    // Held to its column, so that no engine refuses the category and a later record finds it.
    const QString nazwa = NazwaSlownika(dwukropek < 0 ? pole : pole.left(dwukropek), u"Kategoria"_s, u"Nazwa"_s, 29);
    const QString parametry = dwukropek < 0 ? QString() : pole.mid(dwukropek + 1).trimmed();
    bool wParametrach = false;
    // The category's look-up and its parameters: a parameter the database refuses skips the record, which
    // then leaves nothing behind, the category it added neither.
    const auto krok = [&] {
        const int id = P.ZnajdzKategorie(nazwa, FNowy ? -1 : FTowar2->PodajKatId());
        if (id <= 0)
            return;
        FTowar->UstawKatId(id);
        WczytajKategorieRekordu(id);
        if (dwukropek < 0)
            return;
        wParametrach = true;
        // Behind a savepoint, without which a server's transaction could not go on after a refusal; a field
        // that can write nothing (see BezZapisowParametrow) needs none.
        std::vector<int> idy;
        if (BezZapisowParametrow(parametry, idy))
            PoleParametrow(parametry, &idy);
        else
            TPartiaZapisow::ZaPunktemZapisu(P.Baza(), u"PoleParametrow"_s, [&] { PoleParametrow(parametry); });
    };
    const TQorAktual::TLiczniki liczniki = P.FLiczniki;
    try {
        // Only a category the look-up may add needs the savepoint of its own around the two: one the list
        // knows is written by nobody.
        if (dwukropek >= 0 && !(S.ListaKategorii && S.Kategoria && S.Kategorie.Wiersz(nazwa) >= 0))
            TPartiaZapisow::ZaPunktemZapisu(P.Baza(), u"PoleKategorii"_s, krok);
        else
            krok();
    } catch (const std::exception& e) {
        // A stop chosen in the category's save question ends the run the normal way.
        if (!wParametrach) {
            if (P.FPrzerwanePrzezOperatora)
                return TDalej::KoniecPetli;
            throw;
        }
        if (P.FPrzerwanePrzezOperatora)
            throw;
        // What the lists and counters took in of the rows just undone goes with them.
        FKategorieWczytane.clear();
        S.WczytajKategorie();
        S.WczytajParametry();
        P.FLiczniki.DodaneKategorie = liczniki.DodaneKategorie;
        P.FLiczniki.DodaneParametry = liczniki.DodaneParametry;
        return Odrzuc(BladParametrow + u": "_s + TQorAktual::PrzyczynaBledu(e));
    } catch (...) {
        if (P.FPrzerwanePrzezOperatora && !wParametrach)
            return TDalej::KoniecPetli;
        throw;
    }
    return TDalej::Dalej;
}

struct TImportTowarow::TOdczytParametrow {
    struct TParametr {
        TQorAktual::TParametrPliku Plik;
        // The number the field names, and the listed value it chooses by it.
        int Numer = 0;
        QString Wybrany;
        bool JestWybrany = false;
    };
    std::vector<TParametr> Parametry;
    // How the reading ended after them: the field's end, or a fault noted as the field's error or as a text
    // that is no number.
    enum TKoniec { Koniec, Blad, NieLiczba } Zakonczenie = Koniec;
    QString TekstNieLiczby;
    // A name or value was held to its column, which the run notes at every record that does so.
    bool Obciety = false;
};

bool TImportTowarow::OdczytajParametr(QString& reszta, TOdczytParametrow& odczyt)
{
    // Held to its column as a dictionary keeps it; a cut leaves a shorter text than the trimmed one.
    auto nazwa = [&](const QString& tekst, const QString& tabela, const QString& kolumna) {
        QString n = NazwaSlownika(tekst, tabela, kolumna, 29);
        if (n.size() != QStringView(tekst).trimmed().size())
            odczyt.Obciety = true;
        return n;
    };
    auto koniec = [&](TOdczytParametrow::TKoniec jak, const QString& tekst = {}) {
        odczyt.Zakonczenie = jak;
        odczyt.TekstNieLiczby = tekst;
        return false;
    };
    if (reszta.isEmpty() || !reszta.contains(u'(') || !reszta.contains(u':'))
        return false;
    const QRegularExpressionMatch m = OtwarcieParametru.match(reszta);
    if (!m.hasMatch())
        return koniec(TOdczytParametrow::Blad);
    TOdczytParametrow::TParametr parametr;
    TQorAktual::TParametrPliku& plik = parametr.Plik;
    plik.Nazwa = nazwa(reszta.left(m.capturedStart()), u"Parametr"_s, u"Nazwa"_s);
    reszta.remove(0, m.capturedStart() + 1);
    const qsizetype zamkniecie = reszta.indexOf(u')');
    if (zamkniecie < 0)
        return koniec(TOdczytParametrow::Blad);
    const QString pozycja = reszta.left(zamkniecie);
    reszta.remove(0, zamkniecie + 1);
    const qsizetype dwukropek = pozycja.indexOf(u':');
    const std::optional<int> nr = Liczba(pozycja.left(dwukropek));
    if (!nr)
        return koniec(TOdczytParametrow::NieLiczba, pozycja.left(dwukropek));
    parametr.Numer = *nr;
    const QString definicja = pozycja.mid(dwukropek + 1);
    plik.Zakres = definicja.contains(u".."_s);
    const QStringList segmenty = definicja.split(u'|');
    for (qsizetype s = 0; s < segmenty.size(); ++s) {
        // A listed value is kept trimmed and to its column; the chosen one is compared in that form, so
        // that the goods item gets the value the file names.
        const QString segment = s + 1 == segmenty.size() && segmenty[s].contains(u".."_s)
                                    ? segmenty[s]
                                    : nazwa(segmenty[s], u"ParWartosc"_s, u"Tekst"_s);
        if (s + 1 == segmenty.size() && segment.contains(u".."_s)) {
            const qsizetype kropki = segment.indexOf(u".."_s);
            const std::optional<int> min = Liczba(segment.left(kropki));
            const std::optional<int> max = Liczba(segment.mid(kropki + 2));
            if (!min || !max)
                return koniec(TOdczytParametrow::NieLiczba, !min ? segment.left(kropki) : segment.mid(kropki + 2));
            plik.WartMin = *min;
            plik.WartMax = *max;
            plik.Wartosci.clear();
            break;
        }
        if (plik.Wartosci.size() == parametr.Numer - 1) {
            parametr.Wybrany = segment;
            parametr.JestWybrany = true;
        }
        plik.Wartosci << segment;
    }
    odczyt.Parametry.push_back(std::move(parametr));
    if (const qsizetype przecinek = reszta.indexOf(u','); przecinek >= 0)
        reszta.remove(0, przecinek + 1);
    return true;
}

bool TImportTowarow::PrzypiszParametr(const TOdczytParametrow& odczyt, size_t i, int znanyId)
{
    const TOdczytParametrow::TParametr& parametr = odczyt.Parametry[i];
    const int parId = znanyId > 0 ? znanyId : P.ZnajdzParametr(parametr.Plik);
    if (parId == -1) {
        Notuj(BladParametrow);
        return false;
    }
    int wartosc = 0;
    if (parametr.Plik.Zakres) {
        const int numer = parametr.Numer;
        wartosc = parametr.Plik.WartMin <= numer && numer <= parametr.Plik.WartMax ? numer : parametr.Plik.WartMin;
    } else {
        // Stored values keep their numbers, so the one found by its text
        // is the goods' value as it stands.
        wartosc = parametr.JestWybrany ? P.PodajNumerWartosci(parId, parametr.Wybrany) : -1;
        if (wartosc < 0)
            wartosc = P.PodajPierwszaWartosc(parId);
    }
    FTowar->UstawWartoscParametru(parId, wartosc);
    // A parameter known without a look-up is one the category lists.
    if (znanyId > 0)
        return true;
    if (!CzyKategoriaMaParametr(parId)) {
        TDmQORKategoria& kategoria = KategoriaRekordu();
        kategoria.PodajListeParametrow()->DodajWierszElementu(parId);
        kategoria.Zapisz();
        FZmieniony = true;
    }
    return true;
}

bool TImportTowarow::BezZapisowParametrow(const QString& tekst, std::vector<int>& idy)
{
    // A text read whole before whose every parameter the look-up answers from what it keeps, as stored and
    // as the field gives it, and the category lists already.
    idy.clear();
    const std::shared_ptr<const TOdczytParametrow> odczyt = FOdczytyParametrow.value(tekst);
    if (!odczyt)
        return false;
    for (const TOdczytParametrow::TParametr& parametr : odczyt->Parametry) {
        const std::optional<int> parId = P.ParametrZapisany(parametr.Plik);
        if (!parId || !CzyKategoriaMaParametr(*parId))
            return false;
        idy.push_back(*parId);
    }
    return true;
}

void TImportTowarow::PoleParametrow(const QString& tekst, const std::vector<int>* idy)
{
    // A text read whole before (nothing in it held to a column, which is noted at each reading) goes by that
    // reading; any other is read a parameter at a time, each taken before the next is read, as the notes of
    // its reading and of the look-ups come in that order.
    std::shared_ptr<const TOdczytParametrow> znany = FOdczytyParametrow.value(tekst);
    std::shared_ptr<TOdczytParametrow> nowy;
    if (!znany) {
        nowy = std::make_shared<TOdczytParametrow>();
        QString reszta = tekst;
        while (OdczytajParametr(reszta, *nowy))
            if (!PrzypiszParametr(*nowy, nowy->Parametry.size() - 1))
                return;
        if (!nowy->Obciety) {
            // A file of ever new texts keeps a bounded number of them.
            if (FOdczytyParametrow.size() >= 1000)
                FOdczytyParametrow.clear();
            FOdczytyParametrow.insert(tekst, nowy);
        }
    } else {
        for (size_t i = 0; i < znany->Parametry.size(); ++i)
            if (!PrzypiszParametr(*znany, i, idy != nullptr && i < idy->size() ? (*idy)[i] : -1))
                return;
    }
    const TOdczytParametrow& odczyt = znany ? *znany : *nowy;
    // A number the parameter cannot take ends the field, as a malformed one does, instead of the run: the
    // goods item keeps its value and the later records of the file are still read.
    if (odczyt.Zakonczenie == TOdczytParametrow::Blad)
        Notuj(BladParametrow);
    else if (odczyt.Zakonczenie == TOdczytParametrow::NieLiczba)
        P.NotujPole(TQorAktual::RekordTowaru, 29,
                    u"%1 nie jest liczbą"_s.arg(TxTools::Cytat(odczyt.TekstNieLiczby)));
}

void TImportTowarow::UstalMagazynyStanow()
{
    const QString klucze[] = {u"ParImportStanow"_s, u"ParImportStanowMin"_s, u"ParImportStanowMax"_s};
    for (size_t i = 0; i < FMagazynyStanow.size(); ++i)
        FMagazynyStanow[i] = Magazyny(O.Tekst(klucze[i], {}));
}

StanBuf& TImportTowarow::Bufor(int pole) const
{
    return pole == 30 ? P.FStany : pole == 31 ? P.FStanyMin : P.FStanyMax;
}

TImportTowarow::TDalej TImportTowarow::PoleStanow(int pole)
{
    if (FLinia.isEmpty())
        return TDalej::EtapKoncowy;
    StanBuf& bufor = Bufor(pole);
    bufor.Clear();
    const QSet<int>& wybrane = FMagazynyStanow[size_t(pole - 30)];
    if (wybrane.isEmpty()) {
        P.PominPole(FLinia);
        return TDalej::Dalej;
    }
    QString tekst = P.PobierzPoleTekstowe(FLinia);
    if (tekst.isEmpty())
        return TDalej::Dalej;
    StanRec& rec = P.FStanRec;
    // A quantity the stock column cannot hold ends the field, as a bad one does, instead of the run.
    auto pozaZakresem = [&](Currency stan, QStringView tekstIlosci) {
        if (stan <= LimitZapisu && stan >= -LimitZapisu)
            return false;
        P.NotujPole(TQorAktual::RekordTowaru, pole,
                    u"%1 przekracza zakres pola"_s.arg(TxTools::Cytat(tekstIlosci.trimmed().toString())));
        return true;
    };
    auto dodaj = [&](int magId, Currency stan) {
        rec.MagId = magId;
        // Stock is a quantity of three decimals, as the goods item reads and the export writes it: a fourth
        // would be a change no file could ever state again.
        rec.Stan = stan.Round(3);
        bufor.Add(rec);
    };
    // A chosen warehouse the database does not hold would take the value without a word.
    TDmQORListaMagazynow& magazyny = *S.ListaMagazynow;
    const auto bezMagazynu = [&](int magId, QStringView tekstIlosci) {
        for (int i = 0; i < magazyny.PodajIlosc(); ++i) {
            magazyny.UstawPozycje(i);
            if (magazyny.PodajId() == magId)
                return;
        }
        P.NotujPole(TQorAktual::RekordTowaru, pole,
                    u"w bazie nie ma magazynu %1: stanu %2 nie przyjęto"_s.arg(magId).arg(
                        TxTools::Cytat(tekstIlosci.trimmed().toString())));
    };
    // The system's decimal mark, and the other one.
    const bool przecinek = PlikWlasny::PrzecinekDziesietny();
    const QChar systemu = przecinek ? u',' : u'.';
    const QChar obcy = przecinek ? u'.' : u',';
    if (!tekst.startsWith(u'(')) {
        // One quantity for every chosen warehouse; either decimal mark, but only one of them: the first other
        // mark becomes the system's, and a second mark of either kind makes no number.
        const qsizetype znak = tekst.indexOf(obcy);
        if (znak >= 0)
            tekst[znak] = systemu;
        // Blanks are no quantity: only an empty field says nothing of the stock.
        const std::optional<Currency> ilosc =
            tekst.trimmed().isEmpty() ? std::nullopt : TQorAktual::PodajLiczbeZTekstu(tekst);
        if (!ilosc) {
            Notuj(TxTools::Cytat(tekst, {}, {}) + u" nie jest liczbą"_s);
            return TDalej::Dalej;
        }
        if (pozaZakresem(*ilosc, tekst))
            return TDalej::Dalej;
        for (int i = 0; i < magazyny.PodajIlosc(); ++i) {
            magazyny.UstawPozycje(i);
            if (wybrane.contains(magazyny.PodajId()))
                dodaj(magazyny.PodajId(), *ilosc);
        }
        QList<int> wybraneIdy(wybrane.cbegin(), wybrane.cend());
        std::sort(wybraneIdy.begin(), wybraneIdy.end());
        for (const int magId : wybraneIdy)
            bezMagazynu(magId, tekst);
        return TDalej::Dalej;
    }
    // Items "(warehouse|quantity)". The export writes the quantity with its own system's decimal mark and no
    // thousands separator, so either mark reads one way only: a file written under another separator (a head
    // office's server, a scheduler's run under C) keeps its stock.
    // Read in place, item by item: every record of a shop's file fills the three stock fields.
    QStringView reszta = QStringView(tekst).sliced(1);
    while (!reszta.isEmpty()) {
        const qsizetype kreska = reszta.indexOf(u'|');
        bool ok = false;
        const int magId = kreska < 0 ? 0 : reszta.first(kreska).toInt(&ok);
        const qsizetype nawias = reszta.indexOf(u')', kreska + 1);
        const QStringView ilosc = nawias < 0 ? QStringView() : reszta.sliced(kreska + 1, nawias - kreska - 1);
        const std::optional<Currency> stan =
            ilosc.trimmed().isEmpty() ? std::nullopt : TQorAktual::PodajLiczbeZTekstu(ilosc);
        if (!ok || !stan) {
            Notuj(BladStanow);
            return TDalej::Dalej;
        }
        if (pozaZakresem(*stan, ilosc))
            return TDalej::Dalej;
        reszta = reszta.sliced(nawias + 1);
        // Still buffered: a warehouse another program adds while the batch runs takes its level.
        if (wybrane.contains(magId)) {
            bezMagazynu(magId, ilosc);
            dodaj(magId, *stan);
        }
        if (reszta.startsWith(u','))
            reszta = reszta.sliced(1);
        if (reszta.startsWith(u'('))
            reszta = reszta.sliced(1);
    }
    return TDalej::Dalej;
}
