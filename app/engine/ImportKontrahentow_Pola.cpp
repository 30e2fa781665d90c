#include "app/engine/ImportKontrahentow.h"

#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ImportKontrahentow_Pola_detail
{

using K = TDmQORKontrahent;

// Text columns of fields 2 to 26 in field order; 0 marks a field with a rule of its own.
struct TKolumnaTekstu {
    int Nr;
    K::TKolumna Kolumna;
    QString (K::*Podaj)() const;
    void (K::*Ustaw)(const QString&);
};
const TKolumnaTekstu KolumnyAdresu[] = {
    {2, K::kSkrot, &K::PodajSkrot, &K::UstawSkrot},    {3, K::kUlica, &K::PodajUlica, &K::UstawUlica},
    {4, K::kKod, &K::PodajKod, &K::UstawKod},          {5, K::kPoczta, &K::PodajPoczta, &K::UstawPoczta},
    {6, K::kMiasto, &K::PodajMiasto, &K::UstawMiasto},
};
const TKolumnaTekstu KolumnyKontaktu[] = {
    {10, K::kNrDomu, &K::PodajNrDomu, &K::UstawNrDomu},
    {11, K::kNrLokalu, &K::PodajNrLokalu, &K::UstawNrLokalu},
    {12, K::kTelefon, &K::PodajTelefon, &K::UstawTelefon},
    {13, K::kFax, &K::PodajFax, &K::UstawFax},
    {14, K::kEMail, &K::PodajEMail, &K::UstawEMail},
    {15, K::kBank, &K::PodajBank, &K::UstawBank},
    {16, K::kKonto, &K::PodajKonto, &K::UstawKonto},
};

// The columns the text fields 2 to 26 and 72 go to, whose lengths the schema gives; a description keeps
// 255 characters.
struct TKolumnaPola {
    int Nr;
    QString Tabela;
    QString Kolumna;
};
// Texts made once (literals, nothing to allocate), as the length look-up is asked for them record by record.
const TKolumnaPola KolumnyPol[] = {
    {2, u"Kontrahent"_s, u"Skrot"_s},         {3, u"Kontrahent"_s, u"Ulica"_s},
    {4, u"Kontrahent"_s, u"Kod"_s},           {5, u"Kontrahent"_s, u"Poczta"_s},
    {6, u"Kontrahent"_s, u"Miasto"_s},        {10, u"Kontrahent"_s, u"NrDomu"_s},
    {11, u"Kontrahent"_s, u"NrLokalu"_s},     {12, u"Kontrahent"_s, u"Telefon"_s},
    {13, u"Kontrahent"_s, u"Fax"_s},          {14, u"Kontrahent"_s, u"EMail"_s},
    {15, u"Kontrahent"_s, u"Bank"_s},         {16, u"Kontrahent"_s, u"Konto"_s},
    {22, u"Kontrahent"_s, u"NrAnalityki"_s},  {23, u"Kontrahent"_s, u"KodKontr"_s},
    {25, u"Kontrahent"_s, u"NaPrzelewie1"_s}, {26, u"Kontrahent"_s, u"NaPrzelewie2"_s},
    {72, u"Sklep"_s, u"NrSeryjny"_s},
};

const TKolumnaPola& KolumnaPola(int nr)
{
    return *std::find_if(std::begin(KolumnyPol), std::end(KolumnyPol),
                         [nr](const TKolumnaPola& k) { return k.Nr == nr; });
}

// The six options of the packed text: field, its part of the text and the note of a bad value.
struct TOpcjaPola {
    int Nr;
    int TUstawieniaRezerwy1::*Ustawienie;
    const char16_t* Blad;
};
const TOpcjaPola Opcje[] = {
    {27, &TUstawieniaRezerwy1::CenyZakupu, u"Błąd w polu 'Ceny zakupu na fakturach'"},
    {28, &TUstawieniaRezerwy1::KwotyZakupu, u"Błąd w polu 'Kwoty zakupu na fakturach'"},
    {29, &TUstawieniaRezerwy1::MetodaWprowadzania, u"Błąd w polu 'Metoda wprowadzania pozycji dokumentu zakupu'"},
    {30, &TUstawieniaRezerwy1::PrzeliczanieVat, u"Błąd w polu 'Przeliczaj VAT w każdej stawce'"},
    {40, &TUstawieniaRezerwy1::PoziomCen, u"Błąd w polu 'Domyślny poziom cen sprzedaży'"},
    {41, &TUstawieniaRezerwy1::KwotySprzedazy, u"Błąd w polu 'Kwoty sprzedaży na fakturach'"},
};

// The number fields taken only when not empty: an empty one changes nothing, and so does one that is no
// number. By field number: a record asks this of some thirty fields.
constexpr auto PolaGdyNiepuste = [] {
    std::array<bool, TImportKontrahentow::LiczbaPol> pola{};
    for (const int nr : {27, 28, 29, 30, 40, 41, 71, 91, 92, 93, 112, 114})
        pola[size_t(nr)] = true;
    return pola;
}();

// A text the column or description keeps as it is: no blanks around it to trim.
[[gnu::always_inline]] inline bool BezBrzegow(const QString& t)
{
    return t.isEmpty() || (!t.front().isSpace() && !t.back().isSpace());
}

} // namespace ImportKontrahentow_Pola_detail

using namespace ImportKontrahentow_Pola_detail;

std::optional<int> TImportKontrahentow::Liczba(int nr, int domyslna)
{
    const bool gdyNiepuste = nr >= 0 && nr < TImportKontrahentow::LiczbaPol && PolaGdyNiepuste[size_t(nr)];
    return P.CalkowitaPola(RekordKontrahenta, nr, Pole(nr), domyslna, FNowy && !gdyNiepuste);
}

std::optional<Currency> TImportKontrahentow::Kwota(int nr)
{
    return P.LiczbaPola(RekordKontrahenta, nr, Pole(nr), FNowy);
}

void TImportKontrahentow::Tekst(int nr, int kolumna, QString (TDmQORKontrahent::*podaj)() const,
                                void (TDmQORKontrahent::*ustaw)(const QString&))
{
    if (!Wybrane(nr))
        return;
    TDmQORKontrahent& k = *FKontrahent;
    if (FDlugosciKolumn.empty())
        FDlugosciKolumn.resize(size_t(LiczbaPol));
    std::optional<int>& dlugosc = FDlugosciKolumn[size_t(nr)];
    if (!dlugosc) {
        const TKolumnaPola& kolumnaPola = KolumnaPola(nr);
        dlugosc = P.Baza().PodajDlugoscKolumny(kolumnaPola.Tabela, kolumnaPola.Kolumna);
    }
    // The column keeps the text trimmed: only what lies beyond that is lost. Most fields need neither.
    const QString& pole = Pole(nr);
    const bool jakWPolu = BezBrzegow(pole) && (*dlugosc <= 0 || pole.size() <= *dlugosc);
    QString przyciety;
    if (!jakWPolu)
        przyciety = *dlugosc > 0 ? P.PrzytnijTekst(pole.trimmed(), *dlugosc, RekordKontrahenta, nr)
                                 : pole.trimmed();
    const QString& tekst = jakWPolu ? pole : przyciety;
    if (BezBrzegow(tekst) && (Porownywane() || tekst.isEmpty())) {
        // A text column's setter writes the trimmed text unless its cell holds that very text: then it writes
        // nothing and the column reads back as before. Looked at in place, most of an update's texts (and a
        // new record's empty ones) need neither the two copies read for the comparison nor the set.
        const TMField& zapisane = k.Pole(TDmQORKontrahent::TKolumna(kolumna));
        const QVariant& komorka = zapisane.Komorka();
        if (zapisane.GetType() == ftString && komorka.typeId() == QMetaType::QString &&
            *static_cast<const QString*>(komorka.constData()) == tekst)
            return;
    }
    // Compared as the column keeps it: blanks around the text are no change.
    UstawIPorownaj([&] { return (k.*podaj)(); }, [&](const QString& t) { (k.*ustaw)(t); }, tekst);
}

void TImportKontrahentow::Opis(int nr, int kod)
{
    if (!Wybrane(nr))
        return;
    // Most of a record's description fields (the empty ones among them) are kept as the file gives them.
    const QString& pole = Pole(nr);
    if (BezBrzegow(pole) && pole.size() <= K::MaksDlugoscOpisu)
        ZmienOpis(kod, pole);
    else
        ZmienOpis(kod, Przyciety(nr, K::MaksDlugoscOpisu));
}

void TImportKontrahentow::ZmienOpis(int kod, const QString& tekst)
{
    // Compared as the description keeps the text: trimmed and held to its length.
    Porownaj(FKontrahent->ZamienOpis(kod, tekst));
}

QString TImportKontrahentow::Przyciety(int nr, int dlugosc) const
{
    // A description keeps the text trimmed: only what lies beyond that is lost. Most fields (an empty one
    // too) need neither, and are given as they are.
    const QString& pole = Pole(nr);
    if (BezBrzegow(pole) && pole.size() <= dlugosc)
        return pole;
    return P.PrzytnijTekst(pole.trimmed(), dlugosc, RekordKontrahenta, nr);
}

void TImportKontrahentow::Odrzuc(int nr, const QString& wartosc)
{
    P.NotujNiePrzyjete(RekordKontrahenta, nr, wartosc);
}

bool TImportKontrahentow::BezSklepu(int nr)
{
    if (!Wybrane(nr) || FKontrahent->CzySklep())
        return false;
    const QString tekst = Pole(nr).trimmed();
    const bool liczbowe = nr == 71 || nr == 73;
    bool ok = false;
    const int liczba = liczbowe ? tekst.toInt(&ok) : 0;
    // A number field's text that is no number is noted as such by its reader.
    if (liczbowe && !tekst.isEmpty() && !ok)
        return false;
    // What a contractor that is no shop holds, as the export writes it: no text, no shop number, role 0.
    const bool brak = tekst.isEmpty() || (nr == 71 && liczba <= 0) || (nr == 73 && liczba == 0);
    if (!brak)
        P.NotujPole(RekordKontrahenta, nr,
                    u"wartości %1 nie przyjęto: kontrahent nie jest sklepem"_s.arg(TxTools::Cytat(tekst)));
    return true;
}

template <class TPodaj, class TUstaw>
void TImportKontrahentow::TakNie(int nr, bool domyslna, TPodaj podaj, TUstaw ustaw)
{
    if (!Wybrane(nr))
        return;
    const std::optional<int> v = Liczba(nr, domyslna ? 1 : 0);
    if (!v)
        return;
    UstawIPorownaj(podaj, ustaw, *v != 0);
}

template <class TPodaj, class TUstaw, class TWartosc>
void TImportKontrahentow::UstawIPorownaj(TPodaj podaj, TUstaw ustaw, const TWartosc& wartosc)
{
    if (!Porownywane()) {
        ustaw(wartosc);
        return;
    }
    // Compared as the record keeps it: a value its rules hold elsewhere or do not take is no change.
    const auto przed = podaj();
    ustaw(wartosc);
    Porownaj(podaj() != przed);
}

template <class TPodaj, class TUstaw>
void TImportKontrahentow::Calkowita(int nr, int domyslna, TPodaj podaj, TUstaw ustaw)
{
    if (!Wybrane(nr))
        return;
    if (const std::optional<int> wartosc = Liczba(nr, domyslna))
        UstawIPorownaj(podaj, ustaw, *wartosc);
}

TImportKontrahentow::TDalej TImportKontrahentow::ZastosujPola()
{
    K& k = *FKontrahent;
    if (FNowy) {
        k.UstawNazwa(FNazwa);
        k.UstawNIP(FNIP);
    } else if (const QString nazwa = FNazwa.trimmed();
               Wybrane(0) && !nazwa.isEmpty() && nazwa != k.PodajNazwa()) {
        // A name of blanks is no name: it would clear the stored one.
        k.UstawNazwa(nazwa);
        ++FZmiany;
    }
    for (const TKolumnaTekstu& t : KolumnyAdresu)
        Tekst(t.Nr, t.Kolumna, t.Podaj, t.Ustaw);
    Opis(7, 115);
    Opis(8, 116);
    Opis(9, 117);
    for (const TKolumnaTekstu& t : KolumnyKontaktu)
        Tekst(t.Nr, t.Kolumna, t.Podaj, t.Ustaw);
    // The roles compare as the record keeps them once one given none takes the default roles: an empty role
    // field, whose role the defaults give back, is no change.
    const auto role = [&] {
        return std::array{k.CzyDostawca(), k.CzyOdbiorca(),           k.CzyProducent(),
                          k.CzySklep(),    k.CzyDostawcaPlatnikiem(), k.CzyOdbiorcaPlatnikiem()};
    };
    const bool porownywane = Porownywane();
    std::array<bool, 6> przed{};
    if (porownywane)
        przed = role();
    const auto rola = [&](int nr, auto ustaw) {
        if (Wybrane(nr))
            if (const std::optional<int> v = Liczba(nr, 0))
                ustaw(*v != 0);
    };
    rola(17, [&](bool v) { k.UstawDostawca(v); });
    rola(18, [&](bool v) { k.UstawOdbiorca(v); });
    rola(19, [&](bool v) { k.UstawProducent(v); });
    // Fields 20 and 71 both give a shop its number: what counts is the number the record keeps after both.
    const int nrSklepu = k.PodajNrSklepu();
    PoleSklepu();
    if (Rodzaje() != TDalej::Dalej)
        return TDalej::KoniecRekordu;
    if (porownywane)
        Porownaj(role() != przed);
    Calkowita(21, 1, [&] { return k.PodajStaly(); }, [&](int v) { k.UstawStaly(v); });
    Tekst(22, K::kNrAnalityki, &K::PodajNrAnalityki, &K::UstawNrAnalityki);
    Tekst(23, K::kKodKontr, &K::PodajKodKontr, &K::UstawKodKontr);
    TakNie(24, false, [&] { return k.CzyZakPracChron(); }, [&](bool v) { k.UstawZakPracChron(v); });
    Tekst(25, K::kNaPrzelewie1, &K::PodajNaPrzelewie1, &K::UstawNaPrzelewie1);
    Tekst(26, K::kNaPrzelewie2, &K::PodajNaPrzelewie2, &K::UstawNaPrzelewie2);
    PolaOpcji(true);
    PolaRabatow();
    PoleDniPoTerminie();
    PolaOpcji(false);
    PoleOkresu();
    PoleKart();
    PoleNumerowRej();
    if (Wybrane(45) && !Pole(45).isEmpty())
        Porownaj(P.UstawOsobyUprawnione(k, Pole(45)));
    if (PoleAktywny() != TDalej::Dalej)
        return TDalej::KoniecRekordu;
    PolaPolaczenia(47);
    PolaPolaczenia(56);
    PolaSlownikowe(65);
    if (!BezSklepu(66))
        PolaSlownikowe(66);
    if (!BezSklepu(67))
        PolaSlownikowe(67);
    PoleNaszegoKonta();
    TakNie(69, false, [&] { return FBlokadyDostawcow && k.CzyBlokadaDostawcy(); },
           [&](bool v) {
               if (FBlokadyDostawcow)
                   k.UstawBlokadeDostawcy(v);
           });
    Opis(70, 5);
    // Empty stands for 0, and 0 (what the export writes for a contractor that is no shop) or less for no
    // number, which the record cannot hold (its numbers start at 1): the number field 20 gave, or the
    // stored one, stays.
    if (Wybrane(71) && !Pole(71).trimmed().isEmpty() && !BezSklepu(71)) {
        const std::optional<int> numer = Liczba(71, 0);
        if (numer && *numer >= 1) {
            k.UstawNrSklepu(*numer);
        } else if (numer && k.CzySklep()) {
            // A shop has a number: the one it keeps is not replaced by none without a word.
            Odrzuc(71, Pole(71).trimmed());
        }
    }
    Porownaj(k.PodajNrSklepu() != nrSklepu);
    if (!BezSklepu(72))
        Tekst(72, K::kNrSeryjny, &K::PodajNrSeryjny, &K::UstawNrSeryjny);
    if (!BezSklepu(73))
        Calkowita(
            73, 0, [&] { return k.PodajRola(); }, [&](int v) { k.UstawRola(v); });
    PoleLogistyki(74);
    PoleLogistyki(75);
    for (int nr = 76; nr <= 87; ++nr)
        Opis(nr, nr - 11);
    PoleTypuDokumentu();
    PoleAdresow();
    PolaSlownikowe(90);
    PoleProdukcji();
    PoleZnacznikaPlatnika(92);
    PoleZnacznikaPlatnika(93);
    if (PolePlatnika() != TDalej::Dalej)
        return TDalej::KoniecRekordu;
    if (PoleKontrahentowPlatnika(95) != TDalej::Dalej || PoleKontrahentowPlatnika(96) != TDalej::Dalej)
        return TDalej::KoniecRekordu;
    if (!Pole(97).trimmed().isEmpty())
        Opis(97, 119);
    PoleZgod();
    PolePochodzenia();
    Opis(100, 139);
    TakNie(101, false, [&] { return k.CzyPracownik(); }, [&](bool v) { k.UstawPracownik(v); });
    // An empty status is what the contractor window gives: no VAT payer for a person without a NIP.
    Calkowita(
        102, CzyOsobaBezNIP() ? 0 : 1, [&] { return k.PodajStatusPodatnikaVat(); },
        [&](int v) { k.UstawStatusPodatnikaVat(v); });
    Opis(103, 133);
    TakNie(104, true, [&] { return k.CzyCzynnyPodatnikUE(); }, [&](bool v) { k.UstawCzynnyPodatnikUE(v); });
    Opis(105, 134);
    TakNie(106, true, [&] { return k.CzyCzynnyPodatnikNonUE(); },
           [&](bool v) { k.UstawCzynnyPodatnikNonUE(v); });
    Opis(107, 135);
    Calkowita(108, 0, [&] { return k.PodajDomyslnyRodzajZobowDost(); },
              [&](int v) { k.UstawDomyslnyRodzajZobowDost(v); });
    Calkowita(109, 0, [&] { return k.PodajDomyslnyRodzajZobowOdb(); },
              [&](int v) { k.UstawDomyslnyRodzajZobowOdb(v); });
    TakNie(110, false, [&] { return k.CzyPotwierdzenieWSAD(); }, [&](bool v) { k.UstawPotwierdzenieWSAD(v); });
    TakNie(111, false, [&] { return k.CzyBlokadaSprzedazy(); }, [&](bool v) { k.UstawBlokadaSprzedazy(v); });
    PoleOsoby();
    PoleTypowOsob();
    if (!Pole(114).isEmpty())
        TakNie(114, false, [&] { return k.CzyPodmiotPowiazany(); }, [&](bool v) { k.UstawPodmiotPowiazany(v); });
    // The transfer texts are never left without a value.
    if (k.PodajNaPrzelewie1().isEmpty())
        k.UstawNaPrzelewie1(u""_s);
    if (k.PodajNaPrzelewie2().isEmpty())
        k.UstawNaPrzelewie2(u""_s);
    return TDalej::Dalej;
}

void TImportKontrahentow::PoleSklepu()
{
    if (!Wybrane(20))
        return;
    K& k = *FKontrahent;
    const std::optional<int> v = Liczba(20, 0);
    if (!v)
        return;
    // The flag compares with the other roles, the number once field 71 has had its say (a negative one keeps
    // the stored number).
    k.UstawSklep(*v != 0);
    if (*v > 0)
        k.UstawNrSklepu(*v);
}

TImportKontrahentow::TDalej TImportKontrahentow::Rodzaje()
{
    K& k = *FKontrahent;
    auto brak = [&] { return !k.CzyDostawca() && !k.CzyOdbiorca() && !k.CzyProducent() && !k.CzySklep(); };
    if (!brak())
        return TDalej::Dalej;
    const bool dostawca = O.Opcja(u"ParUstawDostawce"_s, true);
    const bool odbiorca = O.Opcja(u"ParUstawOdbiorce"_s, true);
    k.UstawDostawca(dostawca);
    if (!(Wybrane(93) && !Pole(93).isEmpty()))
        k.UstawDostawcaPlatnikiem(dostawca && O.Opcja(u"ParUstawDostawcePlatnika"_s, false));
    k.UstawOdbiorca(odbiorca);
    if (!(Wybrane(92) && !Pole(92).isEmpty()))
        k.UstawOdbiorcaPlatnikiem(odbiorca && O.Opcja(u"ParUstawOdbiorcePlatnika"_s, false));
    k.UstawProducent(O.Opcja(u"ParUstawProducenta"_s, false));
    k.UstawSklep(O.Opcja(u"ParUstawSklep"_s, false));
    if (brak())
        return Pomin(u"Nie ustawiono typu kontrahenta"_s);
    return TDalej::Dalej;
}

void TImportKontrahentow::PolaOpcji(bool pierwsze)
{
    K& k = *FKontrahent;
    if (pierwsze) {
        const QString tekst = k.Pole(K::kRezerwa1).GetAsString();
        FOpcje = tekst.trimmed().isEmpty() ? TUstawieniaRezerwy1() : OdczytajTekstRezerwy1(tekst.trimmed());
    }
    for (const TOpcjaPola& o : Opcje) {
        if ((o.Nr <= 30) != pierwsze || !Wybrane(o.Nr) || Pole(o.Nr).isEmpty())
            continue;
        const std::optional<int> liczba = Liczba(o.Nr, -1);
        if (!liczba)
            continue;
        const int v = *liczba;
        if (v == -1) {
            Notuj(QString::fromUtf16(o.Blad));
            continue;
        }
        // Compared as the packed text keeps it: a value that writes no word reads back as the general setting.
        TUstawieniaRezerwy1 nowe = FOpcje;
        nowe.*o.Ustawienie = v;
        nowe = ZapisaneUstawieniaRezerwy1(nowe);
        Porownaj(nowe.*o.Ustawienie != FOpcje.*o.Ustawienie);
        FOpcje = nowe;
    }
    if (!pierwsze)
        k.Pole(K::kRezerwa1).SetAsString(ZlozTekstRezerwy1(FOpcje));
}

void TImportKontrahentow::PolaRabatow()
{
    K& k = *FKontrahent;
    auto procent = [&](int nr) -> std::optional<Currency> {
        if (const std::optional<Currency> v = Kwota(nr))
            return *v / Currency::FromInt(100);
        return std::nullopt;
    };
    if (Wybrane(31))
        if (const std::optional<Currency> v = procent(31))
            UstawIPorownaj([&] { return k.PodajRabatDost(); }, [&](Currency r) { k.UstawRabatDost(r); }, *v);
    Calkowita(32, 0, [&] { return k.PodajFormaPlatDost(); }, [&](int v) { k.UstawFormaPlatDost(v); });
    Calkowita(33, 0, [&] { return k.PodajTermPlatDost(); }, [&](int v) { k.UstawTermPlatDost(v); });
    Calkowita(34, 0, [&] { return k.PodajCzasRealZam(); }, [&](int v) { k.UstawCzasRealZam(v); });
    if (Wybrane(35))
        if (const std::optional<Currency> v = procent(35))
            UstawIPorownaj([&] { return k.PodajRabatOdb(); }, [&](Currency r) { k.UstawRabatOdb(r); }, *v);
    Calkowita(36, 0, [&] { return k.PodajFormaPlatOdb(); }, [&](int v) { k.UstawFormaPlatOdb(v); });
    Calkowita(37, 0, [&] { return k.PodajTermPlatOdb(); }, [&](int v) { k.UstawTermPlatOdb(v); });
    if (Wybrane(38))
        if (const std::optional<Currency> v = Kwota(38))
            UstawIPorownaj([&] { return k.PodajMaxKredyt(); }, [&](Currency m) { k.UstawMaxKredyt(m); }, *v);
}

void TImportKontrahentow::PoleDniPoTerminie()
{
    if (!Wybrane(39))
        return;
    K& k = *FKontrahent;
    const std::optional<int> liczba = Liczba(39, 0);
    if (!liczba)
        return;
    const int v = *liczba;
    if (v == k.PodajMaxPoTermPlat())
        return;
    if (v < -1 || v > 9999) {
        Notuj(u"Błąd w polu 'Maksymalny termin płatności'"_s);
        return;
    }
    Porownaj(true);
    k.UstawMaxPoTermPlat(v);
}

void TImportKontrahentow::PoleOkresu()
{
    if (!Wybrane(42) || Pole(42).isEmpty())
        return;
    const QString tekst = Pole(42);
    const QChar jednostka = tekst.back();
    const int rodzaj = jednostka == u'd' ? 1 : jednostka == u'm' ? 2 : 0;
    if (rodzaj == 0) {
        Notuj(u"Błąd w polu *Okres rozliczeniowy*"_s);
        return;
    }
    bool ok = false;
    const int dlugosc = tekst.chopped(1).trimmed().toInt(&ok);
    if (!ok || dlugosc < 0) {
        Odrzuc(42, tekst);
        return;
    }
    ZmienOpis(102, ZlozOkresRozliczeniowy(rodzaj, dlugosc));
}

TImportKontrahentow::TDalej TImportKontrahentow::PoleAktywny()
{
    if (!Wybrane(46))
        return TDalej::Dalej;
    const std::optional<int> liczba = Liczba(46, 1);
    if (!liczba)
        return TDalej::Dalej;
    const int v = *liczba;
    const int jacy = O.Liczba(u"ParJacyKontrahenci"_s, 1);
    if (jacy == 3 && v == 1)
        return Pomin(u"Kontrahent aktywny"_s);
    if (jacy == 2 && v == 0)
        return Pomin(u"Kontrahent usunięty"_s);
    // A contractor deleted or restored by the file has changed: it is saved, not reported unchanged.
    Porownaj((v != 0) != FKontrahent->CzyAktywny());
    FKontrahent->UstawAktywny(v != 0);
    return TDalej::Dalej;
}

void TImportKontrahentow::PolaSlownikowe(int nr)
{
    if (!Wybrane(nr))
        return;
    const QString nazwa = Pole(nr).trimmed();
    if (nazwa.isEmpty())
        return;
    K& k = *FKontrahent;
    int id = -1;
    QString blad;
    switch (nr) {
    case 65:
        id = P.ZnajdzKraj(nazwa, FNowy ? -1 : k.PodajKrajId());
        blad = u"Błąd w polu 'Kraj'"_s;
        break;
    case 66:
        id = P.ZnajdzKraj(nazwa, FNowy ? -1 : k.PodajKrajId());
        blad = u"Błąd w polu 'Sklep - Kraj'"_s;
        break;
    case 67:
        id = P.ZnajdzMagazyn(nazwa, FNowy ? -1 : k.PodajMagId());
        blad = u"Błąd w polu 'Sklep-magazyn'"_s;
        break;
    default:
        id = P.ZnajdzMagazyn(nazwa, FNowy ? -1 : k.PodajMagazynProducenta());
        blad = u"Błąd w polu 'Magazyn produktów gotowych'"_s;
        break;
    }
    if (id <= 0) {
        if (FNowy)
            Notuj(blad);
        return;
    }
    switch (nr) {
    case 65:
        Porownaj(id != k.PodajKontrKrajId());
        k.UstawKontrKrajId(id);
        break;
    case 66:
        Porownaj(id != k.PodajKrajId());
        k.UstawKrajId(id);
        break;
    case 67:
        Porownaj(id != k.PodajMagId());
        k.UstawMagId(id);
        break;
    default:
        Porownaj(id != k.PodajMagazynProducenta());
        k.UstawMagazynProducenta(id);
        break;
    }
}

void TImportKontrahentow::PoleNaszegoKonta()
{
    if (!Wybrane(68))
        return;
    // Only a number stored changes the contractor: an empty field or one of no own account leaves it be.
    // The own accounts are known by their trimmed numbers, so the field is compared trimmed as well.
    const QString numer = Pole(68).trimmed();
    if (numer.isEmpty())
        return;
    if (FNaszeKonta.contains(numer))
        ZmienOpis(7, numer);
    else
        Notuj(u"Podany numer naszego konta (%1) nie jest zdefiniowany w bazie"_s.arg(
            TxTools::Cytat(numer, {}, {})));
}

void TImportKontrahentow::PoleLogistyki(int nr)
{
    // A field of blanks names nothing: it neither clears the stored name nor joins the dictionary.
    if (!Wybrane(nr) || Pole(nr).trimmed().isEmpty())
        return;
    const QString nazwa = Przyciety(nr, K::MaksDlugoscOpisu);
    // The contractor window offers only the names of the dictionary, so a new name joins it first.
    TQORDaneLogistyczne& slownik = *P.Wykazy().PodajDaneLogistyczne();
    if (nr == 74)
        slownik.DodajRodzajWysylki(nazwa);
    else
        slownik.DodajKuriera(nazwa);
    ZmienOpis(nr == 74 ? 63 : 64, nazwa);
}

void TImportKontrahentow::PoleTypuDokumentu()
{
    if (!Wybrane(88) || Pole(88).isEmpty())
        return;
    const QString nazwa = Pole(88);
    int rodzaj = -1;
    if (nazwa == u"WZ"_s)
        rodzaj = 0;
    else if (nazwa.toLower().contains(u"paragon"_s))
        rodzaj = 1;
    else if (nazwa == u"MW w cenach sprzedaży"_s)
        rodzaj = 2;
    else if (nazwa == u"MW w cenach zakupu"_s)
        rodzaj = 3;
    else if (nazwa == u"Faktura Sprzedaży"_s)
        rodzaj = 4;
    else if (nazwa == u"Faktura Pro forma"_s)
        rodzaj = 5;
    if (rodzaj < 0) {
        Notuj(u"Błąd w polu 'Typ dokumentu finansowego'"_s);
        return;
    }
    const QString tekst = QString::number(rodzaj);
    if (tekst == FKontrahent->PodajOpis(77).trimmed())
        return;
    FKontrahent->UstawOpis(77, tekst);
    Porownaj(true);
}

void TImportKontrahentow::PoleProdukcji()
{
    if (!Wybrane(91) || Pole(91).isEmpty())
        return;
    const std::optional<int> liczba = Liczba(91, -1);
    if (!liczba)
        return;
    const int v = *liczba;
    if (v == 0 || v == 1) {
        Porownaj((v == 0) != FKontrahent->CzyPomijacWydaniePoProdukcji());
        FKontrahent->UstawPomijanieWydaniaPoProdukcji(v == 0);
    } else
        Notuj(u"Błąd w polu 'Utwórz dokument wydania po zakończeniu planu produkcji'"_s);
}

void TImportKontrahentow::PoleZnacznikaPlatnika(int nr)
{
    K& k = *FKontrahent;
    const bool odbiorca = nr == 92;
    if (!Wybrane(nr) || Pole(nr).isEmpty() || !(odbiorca ? k.CzyOdbiorca() : k.CzyDostawca()))
        return;
    const std::optional<int> liczba = Liczba(nr, -1);
    if (!liczba)
        return;
    const int v = *liczba;
    if (v != 0 && v != 1) {
        Notuj(odbiorca ? u"Błąd w polu 'Odbiorca Płatnik'"_s : u"Błąd w polu 'Dostawca Płatnik'"_s);
        return;
    }
    Porownaj((v == 1) != (odbiorca ? k.CzyOdbiorcaPlatnikiem() : k.CzyDostawcaPlatnikiem()));
    if (odbiorca)
        k.UstawOdbiorcaPlatnikiem(v == 1);
    else
        k.UstawDostawcaPlatnikiem(v == 1);
}

void TImportKontrahentow::PolePochodzenia()
{
    if (!Wybrane(99))
        return;
    const QString tekst = Pole(99);
    if (tekst.size() > 1) {
        Notuj(u"Błąd w polu Pochodzenie kontrahenta"_s);
        return;
    }
    ZmienOpis(126, tekst);
}

void TImportKontrahentow::PoleOsoby()
{
    if (!Wybrane(112) || Pole(112).isEmpty() || (!FNowy && FSklep))
        return;
    K& k = *FKontrahent;
    TakNie(112, false, [&] { return k.CzyOsoba(); }, [&](bool v) { k.UstawOsoba(v); });
}

bool TImportKontrahentow::CzyOsobaBezNIP()
{
    K& k = *FKontrahent;
    // As the contractor window tells it: a regular customer, shop, employee or natural person whose NIP field
    // is empty (blanks count as a NIP) and who is no producer. The person mark comes later in the record.
    bool osoba = k.CzyOsoba();
    if (Wybrane(112) && !Pole(112).trimmed().isEmpty()) {
        bool ok = false;
        const int v = Pole(112).trimmed().toInt(&ok);
        osoba = ok ? v != 0 : osoba;
    }
    const bool ktos =
        FStalyKlient || !k.PodajKodKarty().isEmpty() || k.CzySklep() || k.CzyPracownik() || osoba;
    return ktos && FNIP.isEmpty() && !k.CzyProducent();
}
