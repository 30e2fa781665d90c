#include "app/engine/BuforSlownikow.h"
#include "app/engine/ImportTowarow.h"
#include "app/engine/PlikWlasny.h"
#include "app/engine/QorAktual.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/TowaryKontrahenta.h"
#include "framework/QORWDError.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowAkcyza.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ImportTowarow_Pola2_detail
{

const QString BrakKontrahenta = u"Brak kontrahenta z NIPem "_s;
const QString BladDostawcow = u"Błąd w polu NIP-ów dostawców"_s;
const QString BladAkcyzy = u"Błąd w polu *Akcyza*"_s;
const QString SklepInternetowy = u"Sklep internetowy"_s;
const QString StratyTowaru = u"Straty towaru"_s;
const Currency StoProcent = Currency::FromInt(100);
// A complete NIP item: ten digits and the character that ends it.
constexpr int DlugoscNIP = 11;
// What the goods item keeps: one notes row, the ten rows of the gastronomy text, the GTU column.
constexpr int DlugoscWierszaNotatek = 255;
constexpr int DlugoscAtrybutowGastro = 10 * DlugoscWierszaNotatek;

// Dates of fields 68 and 71: "dd.mm.yyyy" when a full stop is anywhere in
// the text, else "yyyymmdd"; characters after the date do not count, and
// `reszta` says whether there are any but blanks.
std::optional<TDateTime> Data(const QString& pole, bool& reszta)
{
    // Read in place: every record of a shop's file gives its novelty date.
    const QStringView tekst(pole);
    const bool zKropka = tekst.contains(u'.');
    reszta = !tekst.mid(zKropka ? 10 : 8).trimmed().isEmpty();
    auto liczba = [tekst](int od, int ile) {
        const QStringView czesc = tekst.mid(od, ile);
        bool ok = false;
        const int n = czesc.toInt(&ok);
        return ok && czesc.size() == ile ? n : -1;
    };
    const int rok = zKropka ? liczba(6, 4) : liczba(0, 4);
    const int miesiac = zKropka ? liczba(3, 2) : liczba(4, 2);
    const int dzien = zKropka ? liczba(0, 2) : liczba(6, 2);
    if (rok < 1 || !QDate::isValid(rok, miesiac, dzien))
        return std::nullopt;
    return TDateTime::FromQDate(QDate(rok, miesiac, dzien));
}

// Cuts the part before the first `znak` off the front of `reszta`; false
// when there is none.
bool Odetnij(QString& reszta, QChar znak, QString& czesc)
{
    const qsizetype k = reszta.indexOf(znak);
    if (k < 0)
        return false;
    czesc = reszta.left(k);
    reszta.remove(0, k + 1);
    return true;
}

// The same over views of a field: nothing of it is copied.
bool Odetnij(QStringView& reszta, QChar znak, QStringView& czesc)
{
    const qsizetype k = reszta.indexOf(znak);
    if (k < 0)
        return false;
    czesc = reszta.first(k);
    reszta = reszta.sliced(k + 1);
    return true;
}

double LiczbaSkladnika(const QString& tekst)
{
    return TQorAktual::PodajLiczbeZTekstu(tekst).value_or(Currency()).ToDouble();
}

// Whether a supplier the NIP buffer found at the run's start is still stored, and its form for a batch: the
// supplier's row in the goods item's list carries nothing the save reads but his id.
const TMSqlOdczytZawczasu& OdczytDostawcy()
{
    static const TMSqlOdczytZawczasu odczyt{
        u"select KontrId from Kontrahent where KontrId = :KontrId"_s, u"KontrId"_s, {},
        u"select KontrId, KontrId as Wartosc from Kontrahent where KontrId in (:Lista)"_s};
    return odczyt;
}

} // namespace ImportTowarow_Pola2_detail

using namespace ImportTowarow_Pola2_detail;

TImportTowarow::TDalej TImportTowarow::PolaDrugiejPolowy()
{
    for (int pole = 33; pole <= 77; ++pole) {
        if (FLinia.isEmpty())
            return TDalej::EtapKoncowy;
        // A stored goods item's loss norms are read here, also when the field is dropped.
        if (pole == 73 && !FNowy)
            FTowar->ZnajdzNormeStrat(0);
        if (!CzyBierzePoleDrugie(pole)) {
            P.PominPole(FLinia);
            continue;
        }
        TDalej d = TDalej::Dalej;
        switch (pole) {
        case 33:
            d = PoleProducenta();
            break;
        case 34:
            d = PoleDostawcow();
            break;
        case 36:
            PoleKoduNaZamowieniach();
            break;
        case 38:
            PoleDrukarek();
            break;
        case 51:
            PoleSubsysKoduGlownego();
            break;
        case 54:
            PoleKoduCN();
            break;
        case 56:
            PoleAkcyzy();
            break;
        case 68:
        case 71:
            PoleDaty(pole);
            break;
        case 72:
            d = PoleSklepuInternetowego();
            break;
        case 73:
            d = PoleStrat();
            break;
        default:
            PoleProste(pole);
            break;
        }
        if (d != TDalej::Dalej)
            return d;
    }
    return TDalej::Dalej;
}

bool TImportTowarow::CzyBierzePoleDrugie(int pole)
{
    const QString& slot = P.PodajPole(pole);
    switch (pole) {
    case 38:
        return CzyBierzePole(pole) && !slot.isEmpty() && slot != u"()"_s;
    case 51:
        return FNowy || (CzyBierzePole(pole) && !slot.isEmpty());
    case 56:
        return CzyBierzePole(pole) && !slot.isEmpty() && FTowar->PodajAkcyzowy() != 0;
    case 57:
        // The price kind at sale is carried twice; field 23's switch rules both.
        return CzyBierzePole(23);
    case 71:
        return CzyBierzePole(pole) && FTowar->PodajStatusZam() == 3;
    case 72:
        return O.JestSklepInternetowy && CzyBierzePole(pole);
    default:
        return CzyBierzePole(pole);
    }
}

QString TImportTowarow::Tekst(int pole, int dlugosc, bool obciete)
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    return P.PrzytnijTekst(obciete ? tekst.trimmed() : tekst, dlugosc, TQorAktual::RekordTowaru, pole);
}

QString TImportTowarow::NazwaSlownika(const QString& tekst, const QString& tabela, const QString& kolumna, int pole)
{
    // The dictionaries keep names trimmed: a cut that ends in blanks must not make a name no entry has.
    return PrzytnijDoKolumny(tekst.trimmed(), tabela, kolumna, pole).trimmed();
}

QString TImportTowarow::TekstKolumny(int pole, const QString& kolumna, bool obciete)
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    return PrzytnijDoKolumny(obciete ? tekst.trimmed() : tekst, u"Towar"_s, kolumna, pole);
}

QString TImportTowarow::PrzytnijDoKolumny(const QString& tekst, const QString& tabela, const QString& kolumna,
                                          int pole)
{
    std::vector<TDlugoscKolumny>& znane = FDlugosciKolumn[size_t(pole)];
    // A field names its table and column by the same texts at every record: a text sharing the kept one's
    // data is that one, without a comparison of its characters.
    const auto ten = [](const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    auto it = std::find_if(znane.begin(), znane.end(), [&](const TDlugoscKolumny& d) {
        return ten(d.Kolumna, kolumna) && ten(d.Tabela, tabela);
    });
    if (it == znane.end())
        it = znane.insert(znane.end(), {tabela, kolumna, P.Baza().PodajDlugoscKolumny(tabela, kolumna)});
    return it->Dlugosc > 0 ? P.PrzytnijTekst(tekst, it->Dlugosc, TQorAktual::RekordTowaru, pole) : tekst;
}

QString TImportTowarow::TekstWieloliniowy(int pole, int dlugosc, bool obciete)
{
    QString tekst = P.PobierzPoleTekstowe(FLinia).replace(u"##EOL##"_s, u"\r\n"_s);
    return P.PrzytnijTekst(obciete ? tekst.trimmed() : tekst, dlugosc, TQorAktual::RekordTowaru, pole);
}

TImportTowarow::TDalej TImportTowarow::PoleProducenta()
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    QString nip = tekst;
    TQorAktual::ZostawCyfry(nip);
    if (nip.isEmpty()) {
        NotujBezNIP(33, tekst);
        return TDalej::Dalej;
    }
    const int id = P.ZnajdzKontrahentaPoNIP(tekst);
    if (id < 0) {
        Notuj(BrakKontrahenta + TxTools::Cytat(tekst, {}, {}));
        return TDalej::Dalej;
    }
    FProducentId = id;
    FTowar->UstawProducenta(id);
    // Of the producer only his flag is needed: a contractor who has gone meanwhile is refused as loading him
    // refuses, without his whole record read.
    if (!OznaczKontrahentaJakoProducenta(&P.Wykazy(), id))
        throw EQORWDError(2001);
    return TDalej::Dalej;
}

void TImportTowarow::NotujBezNIP(int pole, const QString& tekst)
{
    // Blanks say nothing; any other text without a digit is no NIP.
    if (!tekst.trimmed().isEmpty())
        P.NotujPole(TQorAktual::RekordTowaru, pole,
                    u"%1 nie jest numerem NIP"_s.arg(TxTools::Cytat(tekst.trimmed())));
}

void TImportTowarow::DodajNIPyLinii(const QString& producent, const QString& dostawcy, QStringList& nipy)
{
    // Whatever a field names by NIP; what its step will make of it does not matter to a read ahead.
    static const QRegularExpression podzial(u"[()|]"_s);
    QStringList pozycje = dostawcy.split(podzial, Qt::SkipEmptyParts);
    pozycje.append(producent);
    for (const QString& nip : pozycje)
        if (TQorAktual::IleCyfr(nip) > 0)
            nipy.append(nip);
}

void TImportTowarow::CzytajKontrahentowZawczasu(const QStringList& nipy)
{
    // Every contractor a NIP finds, whoever may see his data; then the producer's and the suppliers' loads and
    // their role flags: the rows of the few contractors a file names are asked for record after record.
    P.CzytajKontrahentowPoNIP(nipy);
    QVariantList idy;
    for (const QString& nip : nipy)
        // As the look-ups bind them.
        if (const int id = P.ZnajdzKontrahentaPoNIP(nip); id >= 0)
            idy.append(qlonglong(id));
    FKontrahenciPartii = idy;
    TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
    // The goods never look at their producers' and suppliers' contact persons.
    TDmQORKontrahent::CzytajZawczasu(polaczenie, idy, false, false);
    CzytajRoleZawczasu(&P.Wykazy(), idy);
    if (!idy.isEmpty() && polaczenie.PoczatekOdczytuZawczasu() != 0) {
        // Marking a supplier active names his id only, so the other suppliers' answers stay.
        polaczenie.UstawKluczOdczytu(OdczytDostawcy().Sql, u"KontrId"_s, u"KontrId"_s, {u"Kontrahent"_s});
        OdczytDostawcy().Przeczytaj(polaczenie, idy);
    }
}

void TImportTowarow::SprawdzDostawcow(const QVariantList& idy)
{
    TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
    if (!FKontrahenciPartii.isEmpty())
        if (const QVariantList brakujace = OdczytDostawcy().Brakujace(polaczenie, idy); !brakujace.isEmpty())
            OdczytDostawcy().Przeczytaj(polaczenie, brakujace);
    for (const QVariant& id : idy)
        if (polaczenie.PierwszyWiersz(OdczytDostawcy().Sql, {{u"KontrId"_s, id}}).isEmpty())
            // As loading a contractor who has gone meanwhile refuses.
            throw EQORWDError(2001);
}

TImportTowarow::TDalej TImportTowarow::PoleDostawcow()
{
    FDostawcy.clear();
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    if (tekst.isEmpty())
        return TDalej::Dalej;
    if (!tekst.startsWith(u'(')) {
        Notuj(BladDostawcow);
        return TDalej::KoniecRekordu;
    }
    QStringView reszta = QStringView(tekst).sliced(1);
    QStringView pozycja;
    const int limit = P.LimitNIP();
    while (reszta.size() >= DlugoscNIP &&
           (Odetnij(reszta, u'|', pozycja) || Odetnij(reszta, u')', pozycja))) {
        const qsizetype cyfry = TQorAktual::IleCyfr(pozycja);
        if (cyfry == 0) {
            NotujBezNIP(34, pozycja.toString());
            continue;
        }
        // More digits than a NIP the engine keeps name no contractor: no copy is made of them.
        int id = -1;
        if (limit <= 0 || cyfry <= limit)
            id = P.ZnajdzKontrahentaPoNIP(pozycja.toString());
        if (id < 0)
            Notuj(BrakKontrahenta + TxTools::Cytat(pozycja, {}, {}));
        else if (std::find(FDostawcy.cbegin(), FDostawcy.cend(), id) == FDostawcy.cend())
            FDostawcy.push_back(id);
    }
    if (!reszta.isEmpty())
        Notuj(BladDostawcow);
    return TDalej::Dalej;
}

void TImportTowarow::PoleKoduNaZamowieniach()
{
    const QString kod = P.PobierzPoleTekstowe(FLinia);
    if (kod.isEmpty())
        return;
    TDmQORTowar& t = *FTowar;
    for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i)
        if (t.PodajKodDod(i) == kod) {
            t.UstawKodNaZamowieniach(kod);
            return;
        }
    Notuj(u"%1 nie jest kodem dodatkowym towaru: %2"_s.arg(TxTools::Cytat(kod, {}, {}), t.PodajNazwe()));
}

void TImportTowarow::PoleDrukarek()
{
    TDmQORTowar& t = *FTowar;
    TMacSetOfIntegers stare(10);
    if (!FNowy)
        t.PodajNumeryDrukarek(stare);
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    // Worded only for a fault: every record of a shop's file fills the field.
    const auto blad = [&tekst] {
        return u"Błąd w polu numerów drukarek: %1"_s.arg(TxTools::Cytat(tekst, {}, {}));
    };
    if (!tekst.startsWith(u'(') || !tekst.endsWith(u')')) {
        Notuj(blad());
        return;
    }
    TMacSetOfIntegers nowe(10);
    QStringView reszta = QStringView(tekst).sliced(1, tekst.size() - 2);
    while (!reszta.isEmpty()) {
        QStringView pozycja;
        if (!Odetnij(reszta, u'|', pozycja)) {
            pozycja = reszta;
            reszta = {};
        }
        bool ok = false;
        const int nr = pozycja.trimmed().toInt(&ok);
        // A kitchen printer is numbered 1 to 10: another number is as wrong as a text.
        if (!ok || nr < 1 || nr > 10) {
            Notuj(blad());
            continue;
        }
        nowe.Add(nr);
        reszta = reszta.trimmed();
    }
    // A list of which nothing could be read says nothing: the import clears no printers.
    if (nowe.GetCount() == 0)
        return;
    bool rozne = stare.GetCount() != nowe.GetCount();
    for (int i = 0; i < stare.GetCount() && !rozne; ++i)
        rozne = !nowe.Contains(stare.GetValues(i));
    if (!rozne)
        return;
    for (int i = 0; i < stare.GetCount(); ++i)
        t.UsunNrDrukarki(stare.GetValues(i));
    for (int i = 0; i < nowe.GetCount(); ++i)
        t.DodajNrDrukarki(nowe.GetValues(i));
}

void TImportTowarow::PoleSubsysKoduGlownego()
{
    TDmQORTowar& t = *FTowar;
    // Trimmed as the goods item keeps it, so that it compares with the stored subsystem and the entries.
    const QString subsys = TekstKolumny(51, u"SubsysKoduGlownego"_s, true);
    const QString kod = t.PodajKod();
    for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
        if (t.PodajKodZgrzewkiSubsys(i) == kod) {
            if (t.PodajSubsysKoduGlownego() != subsys) {
                t.UstawSubsysKoduGlownego(subsys);
                FZmieniony = true;
            }
            return;
        }
    // Without an extra code nothing packs the main code: an entry and a subsystem the goods item holds
    // already are found so again at every reading, and are no change.
    const int wpisy = t.PodajLiczbeSubsys();
    bool zmiana = t.PodajSubsysKoduGlownego() != subsys;
    t.DodajSubsys(subsys);
    t.UstawSubsysKoduGlownego(subsys);
    if (t.PodajLiczbeKodowDod() > 0)
        for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
            if (t.PodajKodSubsys(i) == subsys) {
                if (t.PodajKodZgrzewkiSubsys(i).isEmpty()) {
                    t.UstawKodZgrzewkiSubsys(i, kod);
                    zmiana = true;
                }
                break;
            }
    if (zmiana || t.PodajLiczbeSubsys() != wpisy)
        FZmieniony = true;
}

void TImportTowarow::PoleKoduCN()
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    if (tekst.isEmpty())
        return;
    if (ZostawTylkoCyfry(tekst).isEmpty()) {
        Notuj(u"KodCN=%1 nie przeszedł walidacji"_s.arg(TxTools::Cytat(tekst, {}, {})));
        return;
    }
    // A CN code given is saved and sent on to the shops even when it is the stored one.
    FTowar->UstawKodCN(PrzytnijDoKolumny(ZostawTylkoCyfry(tekst), u"Towar"_s, u"KodCN"_s, 54));
    FZmieniony = true;
}

void TImportTowarow::PoleAkcyzy()
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia).trimmed();
    if (tekst.isEmpty()) {
        Notuj(u"Błąd w polu Akcyza"_s);
        return;
    }
    const int ile = TQorAktual::PoliczElementyPola(tekst);
    if (ile < 0 || TQorAktual::RozbierzSkladnikiAkcyzy(tekst, FSkladnikiAkcyzy, ile) < ile) {
        Notuj(BladAkcyzy);
        return;
    }
    // A number that is no number would come in as 0 over the stored item: the field keeps the goods item's
    // excise items and says which text it could not read.
    for (const TSkladnikAkcyzy& s : FSkladnikiAkcyzy)
        for (const QString* liczba : {&s.IleAkcJM, &s.Sklad, &s.CenaMax})
            if (!TQorAktual::PodajLiczbeZTekstu(*liczba)) {
                P.NotujPole(TQorAktual::RekordTowaru, 56,
                            u"%1 nie jest liczbą"_s.arg(TxTools::Cytat(liczba->trimmed())));
                return;
            }
    TDmQORTowar& t = *FTowar;
    t.PodajLiczbeAkcyz();
    t.UsunWszystkieAkcyzy();
    bool bezGrupy = false;
    for (const TSkladnikAkcyzy& s : FSkladnikiAkcyzy) {
        const int grupa = P.ZnajdzGrupeAkcyzowa(NazwaSlownika(s.NazwaGrupy, u"GrupaAkcyzowa"_s, u"Nazwa"_s, 56),
                                                NazwaSlownika(s.KodGrupy, u"GrupaAkcyzowa"_s, u"Kod"_s, 56));
        if (grupa < 1) {
            bezGrupy = true;
            continue;
        }
        const int poz = t.DodajAkcyze(grupa);
        if (poz < 0) {
            Notuj(u"Błąd podczas dodawania składnika akcyzowego"_s);
            break;
        }
        TQORTowAkcyza& a = *t.PodajAkcyze(poz);
        a.UstawKodCN(
            PrzytnijDoKolumny(ZostawTylkoCyfry(s.KodCN), u"TowAkcyza"_s, u"KodCN"_s, 56));
        a.UstawIleAkcJM(LiczbaSkladnika(s.IleAkcJM));
        a.UstawSklad(LiczbaSkladnika(s.Sklad));
        a.UstawCenaMax(LiczbaSkladnika(s.CenaMax));
    }
    // Items dropped for want of their group leave none: the goods item is not marked excise without one.
    if (bezGrupy && t.PodajLiczbeAkcyz() == 0)
        t.UstawAkcyzowy(0);
    // The first item's CN code is the goods item's own, which its save sets there: a code of the file's item
    // that differs is lost, and the record says so.
    if (t.PodajLiczbeAkcyz() == 0)
        return;
    const QString kodSkladnika = t.PodajAkcyze(0)->PodajKodCN();
    const QString kodTowaru = ZostawTylkoCyfry(t.PodajKodCN());
    // Compared as stored: the item as its save will keep it.
    t.PodajAkcyze(0)->UstawKodCN(kodTowaru);
    if (kodSkladnika.isEmpty() || kodSkladnika == kodTowaru)
        return;
    P.NotujPole(TQorAktual::RekordTowaru, 56,
                kodTowaru.isEmpty() ? u"kod CN %1 pierwszego składnika pominięto: towar nie ma kodu CN"_s.arg(
                                          TxTools::Cytat(kodSkladnika))
                                    : u"kod CN %1 pierwszego składnika zastąpiono kodem CN towaru %2"_s.arg(
                                          TxTools::Cytat(kodSkladnika), TxTools::Cytat(kodTowaru)));
}

void TImportTowarow::PoleDaty(int pole)
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    if (pole == 68 && tekst.isEmpty())
        return;
    bool reszta = false;
    const std::optional<TDateTime> data = Data(tekst, reszta);
    if (!data) {
        Notuj(pole == 68 ? u"Błąd w polu 'Nowość Od'"_s : u"Błąd w polu 'Towar wyprzedażowy - przyjęcie do dnia'"_s);
        return;
    }
    if (reszta)
        P.NotujPole(
            TQorAktual::RekordTowaru, pole,
            u"%1 odczytano jako datę %2"_s.arg(TxTools::Cytat(tekst.trimmed()), PlikWlasny::Data8(*data)));
    TDmQORTowar& t = *FTowar;
    if (pole == 68)
        t.UstawNowoscOd(*data);
    else
        t.UstawWyprzedazDo(*data);
    if (FNowy)
        return;
    const bool rozne = pole == 68 ? TdtTools::DateCompare(t.PodajNowoscOd(), FTowar2->PodajNowoscOd()) != 0
                                  : TdtTools::DateCompare(t.PodajWyprzedazDo(), FTowar2->PodajWyprzedazDo()) != 0;
    if (rozne)
        FZmieniony = true;
}

TImportTowarow::TDalej TImportTowarow::PoleSklepuInternetowego()
{
    TDmQORTowar& t = *FTowar;
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    // A file that leaves the field empty says nothing of the shop: its
    // records are not lost for it.
    if (tekst.isEmpty())
        return TDalej::Dalej;
    if (tekst == u"(||)"_s || tekst == u"(0||)"_s || tekst == u"(0||0)"_s) {
        t.UstawWysylacNaSklepInternetowy(false);
        t.UstawNazweSklepInter({});
        t.UstawAktywnyWSklepieInt(false);
    } else {
        QString reszta = tekst.mid(1);
        QString czesc;
        if (!tekst.startsWith(u'(') || !Odetnij(reszta, u'|', czesc)) {
            Notuj(SklepInternetowy);
            return TDalej::KoniecRekordu;
        }
        t.UstawWysylacNaSklepInternetowy(czesc.trimmed() == u"1"_s);
        if (!Odetnij(reszta, u'|', czesc)) {
            Notuj(SklepInternetowy);
            return TDalej::KoniecRekordu;
        }
        t.UstawNazweSklepInter(P.PrzytnijTekst(czesc.trimmed(), DlugoscWierszaNotatek, TQorAktual::RekordTowaru, 72));
        if (!Odetnij(reszta, u')', czesc)) {
            Notuj(SklepInternetowy);
            return TDalej::KoniecRekordu;
        }
        t.UstawAktywnyWSklepieInt(czesc.trimmed() == u"1"_s);
    }
    if (FNowy)
        return TDalej::Dalej;
    if (t.PodajWysylacNaSklepInternetowy() != FTowar2->PodajWysylacNaSklepInternetowy()) {
        FZmieniony = true;
        return TDalej::Dalej;
    }
    // The shop's name and activity live in notes rows, written at once.
    constexpr int WierszNazwy = 135;
    constexpr int WierszAktywnosci = 138;
    const int id = t.PodajId();
    if (t.PodajNazweSklepInter() != P.PodajNotatkeTowaru(id, WierszNazwy)) {
        P.ZapiszNotatkeTowaru(id, t.PodajNazweSklepInter(), WierszNazwy);
        FZmieniony = true;
    }
    const bool aktywny = P.PodajNotatkeTowaru(id, WierszAktywnosci) == u"1"_s;
    FTowar2->UstawAktywnyWSklepieInt(aktywny);
    if (t.CzyAktywnyWSklepieInt() != aktywny) {
        P.ZapiszNotatkeTowaru(id, t.CzyAktywnyWSklepieInt() ? u"1"_s : u"0"_s, WierszAktywnosci);
        FZmieniony = true;
    }
    return TDalej::Dalej;
}

TImportTowarow::TDalej TImportTowarow::PoleStrat()
{
    const QString tekst = P.PobierzPoleTekstowe(FLinia);
    if (tekst.isEmpty())
        return TDalej::Dalej;
    QString reszta = tekst.mid(1);
    QString czesc;
    bool okRodzaj = false;
    bool okOdliczanie = false;
    int rodzaj = 0;
    int odliczanie = 0;
    if (tekst.startsWith(u'(') && Odetnij(reszta, u'|', czesc))
        rodzaj = czesc.trimmed().toInt(&okRodzaj);
    if (okRodzaj && Odetnij(reszta, u'|', czesc))
        odliczanie = czesc.trimmed().toInt(&okOdliczanie);
    if (!okOdliczanie || !Odetnij(reszta, u')', czesc)) {
        Notuj(StratyTowaru);
        return TDalej::KoniecRekordu;
    }
    if (!TQorAktual::PodajLiczbeZTekstu(czesc)) {
        // Read as 0 the norm would replace the stored one with nothing the file meant: the field is noted and
        // the stored norm stays.
        P.NotujPole(TQorAktual::RekordTowaru, 73,
                    u"%1 nie jest liczbą"_s.arg(TxTools::Cytat(czesc.trimmed())));
        return TDalej::Dalej;
    }
    const double norma = LiczbaSkladnika(czesc) / 100;
    WyczyscStraty(FStratyRekordu);
    if (!FNowy && FTowar->PodajLiczbeNormStrat() > 0) {
        const TQORTowStratyMiesa& pierwsza = *FTowar->PodajNormeStrat(0);
        if (pierwsza.IdxRodzStrat == rodzaj && int(pierwsza.Odliczanie) == odliczanie &&
            !CzyNormyRozne(pierwsza.NormaStrat, norma))
            return TDalej::Dalej;
    }
    // The record's end writes this list in place of all the goods item's norms and then drops the item's
    // own, so that a save of the goods does not write them back over it.
    if (!FNowy)
        FTowar->UsunNormeStrat(rodzaj);
    UstawNormeStratWLiscie(FStratyRekordu, rodzaj, odliczanie != 0, norma);
    return TDalej::Dalej;
}

void TImportTowarow::PoleProste(int pole)
{
    TDmQORTowar& t = *FTowar;
    TDmQORTowar& s = *FTowar2;
    auto zmiana = [this](bool rozne) {
        if (!FNowy && rozne)
            FZmieniony = true;
    };
    // Values kept in notes rows that only their own field sets: the working record holds the stored value
    // until the field sets it, so the stored copy need not read the row from the database once more.
    auto zmianaWNotatkach = [&](auto podaj, auto&& ustaw) {
        const auto byla = (t.*podaj)();
        ustaw();
        zmiana((t.*podaj)() != byla);
    };
    // The costs and the production figures (059 to 067) go out with two decimals: a third or fourth one
    // kept here would be a change that no file could ever state again, and the next export would drop it.
    const bool dwieCyfry = pole >= 59 && pole <= 67;
    // The setters below are called in place, not through a function object made for each field of a record.
    auto liczba = [&](auto&& ustaw) {
        if (const std::optional<Currency> v = PobierzLiczbe(pole))
            ustaw(dwieCyfry ? v->Round(2) : *v);
    };
    auto calkowita = [&](auto&& ustaw) {
        if (const std::optional<int> v = PobierzCalkowita(pole, 0))
            ustaw(*v);
    };
    switch (pole) {
    case 35:
        t.UstawZdjecie(Tekst(pole, DlugoscWierszaNotatek, true));
        break;
    case 37:
        liczba([&](Currency v) { t.UstawRabatNaKasach(v / StoProcent); });
        break;
    case 39:
        t.UstawUwagiDoDostaw(TekstWieloliniowy(pole, DlugoscWierszaNotatek, true));
        break;
    case 40:
        calkowita([&](int v) { t.UstawWage(v); });
        break;
    case 41:
        calkowita([&](int v) { t.UstawSzerokosc(v); });
        break;
    case 42:
        calkowita([&](int v) { t.UstawWysokosc(v); });
        break;
    case 43:
        calkowita([&](int v) { t.UstawGlebokosc(v); });
        break;
    case 44:
        calkowita([&](int v) { t.UstawSkladowanie(v); });
        break;
    case 45:
        liczba([&](Currency v) { t.UstawIleNaPalecie(v); });
        break;
    case 46:
        liczba([&](Currency v) { t.UstawMinRabatZReki(v / StoProcent); });
        break;
    case 47:
        liczba([&](Currency v) {
            // The least manual discount goes down to a greatest one below it, and the record says so.
            const Currency min = t.PodajMinRabatZReki();
            t.UstawMaxRabatZReki(v / StoProcent);
            if (t.PodajMinRabatZReki() != min)
                P.NotujPole(TQorAktual::RekordTowaru, 46,
                            u"obniżono do „%1”: nie może przekraczać rabatu maksymalnego"_s.arg(
                                PlikWlasny::Real(t.PodajMinRabatZReki() * 100)));
        });
        break;
    case 48:
        calkowita([&](int v) { t.UstawWysylacNaUrzadzenia(v != 0); });
        break;
    case 49:
        calkowita([&](int v) { t.UstawUkrycNaKasie(v); });
        break;
    case 50:
        calkowita([&](int v) { t.UstawStatusZam(v); });
        break;
    case 52:
        calkowita([&](int v) { t.UstawPrzeznaczenieUE(v != 0); });
        break;
    case 53:
        calkowita([&](int v) { t.UstawPrzeznaczeniePozaUE(v != 0); });
        break;
    case 55:
        calkowita([&](int v) { t.UstawAkcyzowy(v); });
        break;
    case 57:
        calkowita([&](int v) { t.UstawJakieZmianyCen(v == 1 || v == 2 ? v : 0); });
        break;
    case 58:
        t.UstawAtrybutyGastro(TekstWieloliniowy(pole, DlugoscAtrybutowGastro));
        break;
    case 59:
        liczba([&](Currency v) { t.UstawKosztTransportu(v); });
        break;
    case 60:
        liczba([&](Currency v) { t.UstawKosztPrzechowywania(v); });
        break;
    case 61:
        liczba([&](Currency v) { t.UstawKosztyInne(v); });
        break;
    case 62:
        liczba([&](Currency v) {
            zmianaWNotatkach(&TDmQORTowar::PodajGramature, [&] { t.UstawGramature(v.ToDouble()); });
        });
        break;
    case 63:
        liczba([&](Currency v) {
            zmianaWNotatkach(&TDmQORTowar::PodajIloscGlownegoSkladnika,
                             [&] { t.UstawIloscGlownegoSkladnika(v.ToDouble()); });
        });
        break;
    case 64: {
        // An empty field names no warehouse: 0 would be one, which the goods card cannot show.
        if (const std::optional<int> v = PobierzCalkowita(pole, -1))
            zmianaWNotatkach(&TDmQORTowar::PodajMagazynSkladnikaProdukcji,
                             [&] { t.UstawMagazynSkladnikaProdukcji(*v); });
        break;
    }
    case 65:
        liczba([&](Currency v) {
            zmianaWNotatkach(&TDmQORTowar::PodajNarzutKosztowProd, [&] { t.UstawNarzutKosztowProd(v.ToDouble()); });
        });
        break;
    // The file's field 066 is the quantity the mark-up applies to and 067 the percentage, as the export
    // writes them and the field list names them.
    case 66:
        liczba([&](Currency v) {
            zmianaWNotatkach(&TDmQORTowar::PodajIloscNarzutKosztowProd,
                             [&] { t.UstawIloscNarzutKosztowProd(v.ToDouble()); });
        });
        break;
    case 67:
        liczba([&](Currency v) {
            zmianaWNotatkach(&TDmQORTowar::PodajNarzutProcKosztowProd,
                             [&] { t.UstawNarzutProcKosztowProd(v.ToDouble()); });
        });
        break;
    case 69:
        calkowita([&](int v) {
            t.UstawNowoscPrzez(v);
            zmiana(t.PodajNowoscPrzez() != s.PodajNowoscPrzez());
        });
        break;
    case 70:
        calkowita([&](int v) { zmianaWNotatkach(&TDmQORTowar::CzyDanieNaWage, [&] { t.UstawDanieNaWage(v != 0); }); });
        break;
    case 74:
        calkowita([&](int v) {
            t.UstawProfilPartii(v);
            zmiana(t.PodajProfilPartii() != s.PodajProfilPartii());
        });
        break;
    case 75:
        calkowita([&](int v) { zmianaWNotatkach(&TDmQORTowar::CzyPodlegaOO, [&] { t.UstawPodlegaOO(v != 0); }); });
        break;
    case 76:
        calkowita([&](int v) { zmianaWNotatkach(&TDmQORTowar::CzyPodlegaMPP, [&] { t.UstawPodlegaMPP(v != 0); }); });
        break;
    default: // 77
        t.UstawGrupeGTU(TekstKolumny(pole, u"GrupaGTU"_s));
        zmiana(t.PodajGrupeGTU() != s.PodajGrupeGTU());
        break;
    }
}
