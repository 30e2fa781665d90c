#include "app/engine/Adres.h"
#include "app/engine/DbfCtrl.h"
#include "app/engine/Karta.h"
#include "app/engine/KatalogPol.h"
#include "app/engine/KodDod.h"
#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "app/engine/SkladnikAkcyzy.h"
#include "framework/Liczby.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace QorAktual_Pola_detail
{

// A whole number's text as QString::toInt reads it, group separators of the Polish notation left out. A
// sign and up to nine ASCII digits, as nearly every integer field of a file is, are read here at once: the
// general conversion copies the text to bytes and parses it through the locale's rules for each such field
// of every record.
int CalkowitaZTekstu(QStringView liczba, bool& ok)
{
    const qsizetype znak = !liczba.isEmpty() && liczba[0] == u'-' ? 1 : 0;
    if (const qsizetype cyfry = liczba.size() - znak; cyfry >= 1 && cyfry <= 9) {
        int wartosc = 0;
        qsizetype i = znak;
        for (; i < liczba.size() && liczba[i] >= u'0' && liczba[i] <= u'9'; ++i)
            wartosc = wartosc * 10 + (liczba[i].unicode() - u'0');
        if (i == liczba.size()) {
            ok = true;
            return znak ? -wartosc : wartosc;
        }
    }
    QString bufor;
    return TxfTools::BezSeparatorowGrup(liczba, bufor).toInt(&ok);
}

// Where the line's first TAB is, or -1. These helpers are inline, as a function the library build could
// replace from outside is not inlined otherwise, and each field of a record passes through them.
inline qsizetype PierwszyTabulator(QStringView linia)
{
    const char16_t* const poczatek = linia.utf16();
    const char16_t* const koniec = poczatek + linia.size();
    const char16_t* const tab = NastepnyTabulator(poczatek, koniec);
    return tab == koniec ? -1 : tab - poczatek;
}

// The field before the line's first TAB (at `tab`); a line without a TAB (-1) is one field.
inline QStringView PoleLinii(QStringView linia, qsizetype tab)
{
    return tab < 0 ? linia : linia.first(tab);
}

// Takes that field and its TAB off the front of the line: the view moves past them, the text stays as read.
inline void UsunPole(QStringView& linia, qsizetype tab)
{
    linia = tab < 0 ? QStringView() : linia.sliced(tab + 1);
}

// The field before the line's first TAB, and where that TAB is. Only a field ended by a TAB counts, so a line
// of n fields leaves the counter at n - 1; the record reader relies on that.
inline QStringView PoleDoTabulatora(QStringView linia, qsizetype& tab, int& licznik)
{
    tab = PierwszyTabulator(linia);
    if (tab >= 0)
        ++licznik;
    return PoleLinii(linia, tab);
}

// One item "(" values joined by "|" ")" off the front of the text, as views of it: the first n - 1 values
// end at a "|", the last at a ")". False when a delimiter is missing. The text moves past the item, so that
// nothing of the rest of the field nor of a value is copied before it is trimmed.
bool OdetnijPozycje(QStringView& tekst, std::span<QStringView> wartosci)
{
    if (!tekst.startsWith(u'('))
        return false;
    tekst = tekst.sliced(1);
    const qsizetype n = qsizetype(wartosci.size());
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype p = tekst.indexOf(k + 1 < n ? u'|' : u')');
        if (p < 0)
            return false;
        wartosci[k] = tekst.first(p);
        tekst = tekst.sliced(p + 1);
    }
    return true;
}

// Items of the shared form: values trimmed, items separated by a "," with any
// blanks after it; stops after `maks` items or at the end of the text.
int RozbierzPozycje(const QString& pole, int liczbaWartosci, int maks, std::vector<QStringList>& pozycje,
                    QString (*przytnij)(QStringView))
{
    pozycje.clear();
    const QString przyciete = przytnij(pole);
    QStringView tekst = przyciete;
    std::vector<QStringView> wartosci(static_cast<size_t>(liczbaWartosci));
    for (;;) {
        if (!OdetnijPozycje(tekst, wartosci))
            return -1;
        QStringList pozycja;
        pozycja.reserve(liczbaWartosci);
        for (QStringView w : wartosci)
            pozycja << przytnij(w);
        pozycje.push_back(std::move(pozycja));
        if (!tekst.isEmpty()) {
            if (const qsizetype przecinek = tekst.indexOf(u','); przecinek >= 0) {
                tekst = tekst.sliced(przecinek + 1);
                qsizetype od = 0;
                while (od < tekst.size() && tekst[od].unicode() <= 32)
                    ++od;
                tekst = tekst.sliced(od);
            }
        }
        if (int(pozycje.size()) == maks || tekst.isEmpty())
            return int(pozycje.size());
    }
}

// A whole number of an extra code: empty is 0, anything else not a 32-bit
// integer fails the field.
bool LiczbaKodu(QStringView tekst, int& wynik)
{
    if (tekst.isEmpty()) {
        wynik = 0;
        return true;
    }
    // Up to nine digits, as nearly every code's numbers are written, are read here: they cannot overflow.
    if (tekst.size() <= 9) {
        int liczba = 0;
        bool cyfry = true;
        for (QChar z : tekst) {
            if (z < u'0' || z > u'9') {
                cyfry = false;
                break;
            }
            liczba = liczba * 10 + (z.unicode() - u'0');
        }
        if (cyfry) {
            wynik = liczba;
            return true;
        }
    }
    bool ok = false;
    wynik = tekst.toInt(&ok);
    return ok;
}

} // namespace QorAktual_Pola_detail

using namespace QorAktual_Pola_detail;

void TQorAktual::NotujBladPola(int kod, const QString& opis)
{
    const int rodzaj = FLiczbaPol == TKatalogPol::LiczbaPolTowarow ? TKatalogPol::RodzajTowary : 1;
    FBledyPol << u"Pole %1 „%2”: %3"_s.arg(TKatalogPol::KodPola(kod), TKatalogPol::NazwaPola(rodzaj, kod),
                                           opis);
}

void TQorAktual::PominPole(QStringView& linia)
{
    UsunPole(linia, PierwszyTabulator(linia));
    ++FLicznikPol;
}

QStringView TQorAktual::PodejrzyjPole(QStringView linia, qsizetype& tab)
{
    return PoleDoTabulatora(linia, tab, FLicznikPol);
}

void TQorAktual::ZdejmijPole(QStringView& linia, qsizetype tab)
{
    UsunPole(linia, tab);
}

QString TQorAktual::PobierzPoleTekstowe(QStringView& linia)
{
    if (linia.isEmpty())
        return {};
    const int slot = FLicznikPol;
    qsizetype tab = -1;
    const QStringView widok = PoleDoTabulatora(linia, tab, FLicznikPol);
    // The record's slot holds the same text when the line is the record's own: it is shared, not copied. Most
    // of a record's fields are empty: an empty text (not a null one, as a copy of the empty field would be)
    // that takes no copying either.
    static const QString Pusty = u""_s;
    QString pole = widok.isEmpty() ? Pusty
                   : slot < LiczbaSlotow && QStringView(FPola[size_t(slot)]) == widok ? FPola[size_t(slot)]
                                                                                       : widok.toString();
    UsunPole(linia, tab);
    return pole;
}

std::optional<int> TQorAktual::PobierzPoleCalkowite(QStringView& linia, int domyslna)
{
    const int kod = FLicznikPol++;
    const qsizetype tab = PierwszyTabulator(linia);
    const QString tekst = TxTools::Trim(PoleLinii(linia, tab));
    UsunPole(linia, tab);
    if (tekst.isEmpty())
        return domyslna;
    bool ok = false;
    const int wartosc = CalkowitaZTekstu(tekst, ok);
    if (!ok) {
        NotujBladPola(kod, u"%1 nie jest liczbą całkowitą"_s.arg(TxTools::Cytat(tekst)));
        return std::nullopt;
    }
    return wartosc;
}

std::optional<Currency> TQorAktual::PobierzPoleLiczbowe(QStringView& linia)
{
    const int kod = FLicznikPol++;
    const qsizetype tab = PierwszyTabulator(linia);
    const QStringView tekst = PoleLinii(linia, tab);
    const std::optional<Currency> wartosc = PodajLiczbeZTekstu(tekst);
    if (!wartosc)
        NotujBladPola(kod, u"%1 nie jest liczbą"_s.arg(TxTools::Cytat(TxTools::TrimView(tekst))));
    UsunPole(linia, tab);
    return wartosc;
}

std::optional<Currency> TQorAktual::PodajLiczbeZTekstu(QStringView tekst)
{
    const QStringView liczba = TxTools::TrimView(tekst);
    if (liczba.isEmpty())
        return Currency();
    QString bufor;
    return Currency::FromString(TxfTools::BezSeparatorowGrup(liczba, bufor));
}

std::optional<Currency> TQorAktual::LiczbaPola(int rodzajRekordu, int pole, QStringView tekst,
                                               bool wartoscPustego)
{
    const std::optional<Currency> liczba = PodajLiczbeZTekstu(tekst);
    QString blad;
    if (!liczba)
        blad = u"%1 nie jest liczbą"_s.arg(TxTools::Cytat(tekst.trimmed()));
    else if (*liczba > LimitZapisu || *liczba < -LimitZapisu)
        blad = u"%1 przekracza zakres pola"_s.arg(TxTools::Cytat(tekst.trimmed()));
    else
        return liczba;
    // A text is never a stored value's 0: the record keeps what it holds, a new one starts from what an
    // empty field would give it.
    NotujPole(rodzajRekordu, pole, blad);
    return wartoscPustego ? std::optional<Currency>(Currency()) : std::nullopt;
}

std::optional<int> TQorAktual::CalkowitaPola(int rodzajRekordu, int pole, QStringView tekst, int domyslna,
                                             bool wartoscPustego, const QString& opisBledu)
{
    const QStringView liczbaZPliku = tekst.trimmed();
    if (liczbaZPliku.isEmpty())
        return domyslna;
    bool ok = false;
    const int wartosc = CalkowitaZTekstu(liczbaZPliku, ok);
    if (ok)
        return wartosc;
    // Quoted from the file's text itself: a copy of a long field would double what the run holds.
    NotujPole(rodzajRekordu, pole,
              opisBledu.isEmpty() ? u"%1 nie jest liczbą całkowitą"_s.arg(TxTools::Cytat(liczbaZPliku))
                                  : opisBledu.arg(TxTools::Cytat(liczbaZPliku, {}, {})));
    return wartoscPustego ? std::optional<int>(domyslna) : std::nullopt;
}

int TQorAktual::PoliczElementyPola(const QString& pole)
{
    const QStringView tekst = TxTools::TrimView(pole);
    if (tekst.isEmpty())
        return 0;
    if (!tekst.startsWith(u'(') || !tekst.endsWith(u')'))
        return -1;
    return int(tekst.count(u"),(")) + 1;
}

int TQorAktual::RozbierzSkladnikiAkcyzy(const QString& pole, std::vector<TSkladnikAkcyzy>& pozycje,
                                        int oczekiwane)
{
    std::vector<QStringList> wartosci;
    const int wynik = RozbierzPozycje(pole, 6, oczekiwane, wartosci, &TxTools::Trim);
    pozycje.clear();
    for (const QStringList& w : wartosci) {
        // No part holds a bar: an item of more parts than six is no item, not a group code with a bar in it.
        if (w[5].contains(u'|'))
            return -1;
        pozycje.push_back({w[0], w[1], w[2], w[3], w[4], w[5]});
    }
    return wynik;
}

int TQorAktual::RozbierzKarty(const QString& pole, std::vector<TKarta>& pozycje, int oczekiwane)
{
    std::vector<QStringList> wartosci;
    const int wynik = RozbierzPozycje(pole, 8, oczekiwane, wartosci, &TxTools::Trim);
    pozycje.clear();
    for (const QStringList& w : wartosci)
        pozycje.push_back({w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]});
    return wynik;
}

int TQorAktual::RozbierzAdresy(const QString& pole, std::vector<TAdres>& pozycje)
{
    std::vector<QStringList> wartosci;
    const int wynik = RozbierzPozycje(pole, 14, MaksAdresow, wartosci, &TxTools::Trim);
    pozycje.clear();
    for (const QStringList& w : wartosci) {
        TAdres a;
        a.Nazwa = w[0];
        a.Ulica = w[1];
        a.NrDomu = w[2];
        a.NrLokalu = w[3];
        a.Miasto = w[4];
        a.KodPocztowy = w[5];
        a.Poczta = w[6];
        a.Wojewodztwo = w[7];
        a.Powiat = w[8];
        a.Gmina = w[9];
        a.Fax = w[10];
        a.Telefon = w[11];
        a.Email = w[12];
        a.Komentarz = w[13];
        pozycje.push_back(a);
    }
    return wynik;
}

int TQorAktual::RozbierzKodyDodatkowe(const QString& pole, std::vector<TKodDod>& pozycje, int oczekiwane)
{
    pozycje.clear();
    if (oczekiwane > 0)
        pozycje.reserve(size_t(oczekiwane));
    QStringView tekst = TxTools::TrimView(pole);
    std::array<QStringView, 6> w;
    for (;;) {
        if (!OdetnijPozycje(tekst, w))
            return -1;
        TKodDod kod;
        int ilosc = 0;
        // The quantity is written as a whole number; a fraction fails the field.
        if (!LiczbaKodu(TxTools::TrimView(w[3]), kod.PrefPLU) ||
            !LiczbaKodu(TxTools::TrimView(w[4]), ilosc) ||
            !LiczbaKodu(TxTools::TrimView(w[5]), kod.PoziomCen))
            return -1;
        kod.Kod = TxTools::Trim(w[0]);
        kod.Subsys = TxTools::Trim(w[1]);
        kod.Skrot = TxTools::Trim(w[2]);
        kod.IleWKodzie = Currency::FromInt(ilosc);
        pozycje.push_back(std::move(kod));
        if (tekst.startsWith(u','))
            tekst = tekst.sliced(1);
        if (int(pozycje.size()) == oczekiwane || tekst.isEmpty())
            return int(pozycje.size());
    }
}

bool TQorAktual::SprawdzPolaPlikuDbf()
{
    for (const TKolumna& k : FKolumny) {
        const QString& nazwa = k.NazwaPolaDbf;
        bool jest = false;
        for (int i = 0; i < FDbf.FieldCount() && !jest; ++i)
            jest = FDbf.FieldName(i).compare(nazwa, Qt::CaseInsensitive) == 0;
        if (!jest) {
            PokazKomunikat(u"W importowanym pliku brak pola: "_s + nazwa, u"Błąd"_s, 0);
            return false;
        }
    }
    return true;
}
