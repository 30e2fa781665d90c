#include "goods/DmQORNazwySkrocone.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Kodowanie.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace DmQORNazwySkrocone_detail
{

const QString PolskieLitery = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż"_s;
const QString MaleLitery = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"_s;
const QString ZnakiStale = u"_!@#$%^&*(){}[]<>-=+/\\|?;:,.'\""_s;
constexpr int NumerOstatni = 99999;

// A letter of the Polish alphabet (either case) or a digit: the characters a short name is made of.
bool CzyLiteraLubCyfra(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    return PolskieLitery.contains(c);
}

// Letters and digits alone, in words one space apart, with no space at either end.
bool CzyProsteWyrazy(const QString& tekst)
{
    const QChar* z = tekst.constData();
    const qsizetype n = tekst.size();
    if (n == 0 || z[0] == u' ' || z[n - 1] == u' ')
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (z[i] == u' ' ? z[i - 1] == u' ' : !CzyLiteraLubCyfra(z[i]))
            return false;
    return true;
}

// The texts are literals, whose data no copy allocates: a goods item's save words a message for every short
// name it finds taken.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQORSkrt"_s, id, domyslny);
}

// The Windows-1250 code of a character; 0 for one the code page lacks.
int KodAnsi(QChar znak)
{
    if (znak.unicode() < 128)
        return znak.unicode();
    const QByteArray ansi = Kodowanie::Utf8NaAnsi(QString(znak).toUtf8());
    return ansi.size() == 1 && ansi[0] != '?' ? static_cast<unsigned char>(ansi[0]) : 0;
}

QChar ZnakAnsi(int kod)
{
    const char bajt = char(kod & 0xFF);
    if (bajt == 0)
        return QChar();
    const QString tekst = QString::fromUtf8(Kodowanie::AnsiNaUtf8(QByteArray(1, bajt)));
    return tekst.isEmpty() ? QChar() : tekst[0];
}

// The characters for which the test holds, each once, read up to a character of code 0.
QString ZnakiSpelniajace(const QString& tekst, bool wysokieKody, const QString& wykluczone)
{
    QString wynik;
    for (QChar c : tekst) {
        if (c.isNull())
            break;
        if (CzyZnakSpecjalny(c, wysokieKody) && !wykluczone.contains(c) && !wynik.contains(c))
            wynik += c;
    }
    return wynik;
}

QString Poczatek(bool kodDodatkowy)
{
    return Tekst(u"Skrot"_s, u"Skrót "_s) +
           (kodDodatkowy ? Tekst(u"KoduDod"_s, u"kodu dodatkowego "_s) : QString()) +
           u"'"_s;
}

// The text as TxTools::Trim gives it, shared instead of copied when there is nothing to trim: the names a search
// and a check compare mostly have none.
QString Przyciety(const QString& tekst)
{
    const QStringView v = TxTools::TrimView(tekst);
    return v.size() == tekst.size() ? tekst : v.toString();
}

// The tables the search reads, for the read buffer's rule: named at every search, made once.
const QStringList TabeleSzukania{u"Towar"_s, u"KodDod"_s};
// The same, as the connection keeps its watched tables' names.
const QStringList TabeleOdczytu{u"towar"_s, u"koddod"_s};

// The column as the search compares it, its spaces removed or not.
QString BezSpacji(bool bezSpacji, const QString& kolumna)
{
    return bezSpacji ? u"REPLACE("_s + kolumna + u", ' ', '')"_s : kolumna;
}

// A read ahead for each way of comparing: counting spaces, then without them.
template <class F> std::array<TMSqlOdczytZawczasu, 2> Warianty(F odczyt)
{
    return {odczyt(false), odczyt(true)};
}

// The search's two halves with the goods item `towId` left out for the name `szukany` (as the search compares
// it): the lowest id of another goods item holding it as its own short name, and as an extra code's.
std::pair<QString, QString> Posiadacze(bool bezSpacji, const QString& szukany, const QString& towId)
{
    return {u"(select min(T.TowId) from Towar T where "_s + BezSpacji(bezSpacji, u"T.Skrot"_s) + u" = "_s +
                szukany + u" and T.TowId <> "_s + towId + u')',
            u"(select min(T.TowId) from Towar T, KodDod KD where T.TowId = KD.TowId and "_s +
                BezSpacji(bezSpacji, u"KD.Skrot"_s) + u" = "_s + szukany + u" and KD.TowId <> "_s + towId +
                u')'};
}

// The search with a goods item left out, read ahead by the pair of the short name and the goods item: every
// goods item of the list names its pair, and one for each short name of its extra codes, with no row where
// no other goods item or extra code holds the name; at most a row from each table,
// the lowest id among those of the short name. The search without the goods item left out cannot answer for
// a name the goods item holds itself.
TMSqlOdczytZawczasu OdczytWlasnych(const QString& szukanie, bool bezSpacji)
{
    const auto kolumna = [bezSpacji](const QString& k) { return BezSpacji(bezSpacji, k); };
    const auto posiadacze = Posiadacze(bezSpacji, u"S.Skrot"_s, u"S.TowId"_s);
    const QString kodow = u" TowId, "_s + kolumna(u"Skrot"_s) +
                          u" as Skrot from KodDod where TowId in (:Lista) and Skrot <> ''"_s;
    // The names sought, each with its goods item once, and of each table the lowest id of another goods item
    // holding the name, by a probe of its index (an extra code's goods item left out before its row is looked
    // at), worked out once (materialized) for the two halves that give a row each: the goods' own short
    // name's, with nulls where none holds it, and an extra code's where one does. The goods item found is
    // read by its id alone, where a join let the planner read the whole goods table for a batch's part. The
    // statement begins with "select" all the same (the connection takes one beginning otherwise for a write).
    const auto polowa = [](const QString& id, const QString& zKoduDod) {
        return u"select X."_s + id + u" as TowId, (select Nazwa from Towar where TowId = X."_s + id +
               u") as Nazwa,\r\n(select Aktywny from Towar where TowId = X."_s + id + u") as Aktywny, "_s +
               zKoduDod + u" as ZKoduDod, X.Skrot, X.TowId as Wartosc\r\nfrom X"_s;
    };
    return TMSqlOdczytZawczasu{
        szukanie,
        u"TowId"_s,
        {},
        u"select TowId, Nazwa, Aktywny, ZKoduDod, Skrot, Wartosc from (\r\nwith S as ("_s +
            u"select TowId, "_s + kolumna(u"Skrot"_s) +
            u" as Skrot from Towar where TowId in (:Lista)\r\nunion\r\nselect"_s + kodow +
            u"),\r\nX as materialized (select S.TowId, S.Skrot,\r\n"_s + posiadacze.first +
            u" as WTowarze,\r\n"_s + posiadacze.second + u" as WKodach\r\nfrom S)\r\n"_s +
            polowa(u"WTowarze"_s, u"case when X.WTowarze is null then null else 0 end"_s) +
            u"\r\nunion all\r\n"_s + polowa(u"WKodach"_s, u"1"_s) +
            u" where X.WKodach is not null) as W\r\n"
            "order by Wartosc, Skrot, ZKoduDod"_s};
}

// The extra codes' rows of the goods items of the list, as their load orders them, each with the search's
// halves for its short name with its goods item left out (OdczytWlasnych): first of each table the lowest id
// of another goods item holding the name, with its name, whether it is active and the literal of ZKoduDod;
// then the code's columns as the goods item's load reads them (TDmQORTowar::TekstKodowDod), the name as the
// search's pair names it, the two halves' ids again and the goods item's id. A row with no short name looks
// up no holder.
QString KodyZPosiadaczami(bool bezSpacji)
{
    const auto kolumna = [bezSpacji](const QString& k) { return BezSpacji(bezSpacji, k); };
    const auto posiadacze = Posiadacze(bezSpacji, kolumna(u"KodDod.Skrot"_s), u"KodDod.TowId"_s);
    const auto polowa = [](const QString& id, const QString& przyrostek, const QString& zKoduDod) {
        return u"X."_s + id + u",\r\ncase when X."_s + id +
               u" is null then null else (select Nazwa from Towar where TowId = X."_s + id +
               u") end as Nazwa"_s + przyrostek + u",\r\ncase when X."_s + id +
               u" is null then null else (select Aktywny from Towar where TowId = X."_s + id +
               u") end as Aktywny"_s + przyrostek + u", "_s + zKoduDod + u" as ZKoduDod"_s + przyrostek;
    };
    // The kept rows stand for the load's own answers: its columns, as it names them.
    const QString kolumnyKodu = TDmQORTowar::TekstKodowDod().section(u"\r\nfrom KodDod"_s, 0, 0);
    // The holders are worked out once a row (materialized): each is named three times below. The statement
    // begins with "select" all the same (the connection takes one beginning otherwise for a write).
    return u"select * from (with X as materialized (\r\n"_s + kolumnyKodu + u",\r\n"_s +
           kolumna(u"KodDod.Skrot"_s) + u" as Szukany,\r\ncase when KodDod.Skrot = '' then null else "_s +
           posiadacze.first + u" end as WTowarze,\r\ncase when KodDod.Skrot = '' then null else "_s +
           posiadacze.second +
           u" end as WKodach,\r\n"
           "TowId as Wartosc\r\nfrom KodDod\r\nwhere TowId in (:Lista))\r\nselect "_s +
           polowa(u"WTowarze"_s, u"T"_s, u"0"_s) + u",\r\n"_s + polowa(u"WKodach"_s, u"K"_s, u"1"_s) +
           u",\r\nX.* from X) as W\r\n"
           "order by Wartosc, Kolejnosc"_s;
}

} // namespace DmQORNazwySkrocone_detail

using namespace DmQORNazwySkrocone_detail;

bool CzyZnakSpecjalny(QChar znak, bool wysokieKody)
{
    if (wysokieKody) {
        const int kod = KodAnsi(znak);
        if (kod >= 129 && kod <= 255)
            return true;
    }
    return ZnakiStale.contains(znak);
}

bool PorownajSkroty(const QString& a, const QString& b)
{
    return TxTools::TrimView(a).compare(TxTools::TrimView(b), Qt::CaseInsensitive) == 0;
}

TDmQORNazwySkrocone::TDmQORNazwySkrocone(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORWDBase(owner, wykazy)
{
    ZastosujUstawieniaDomyslne();
}

TDmQORNazwySkrocone::~TDmQORNazwySkrocone() = default;

void TDmQORNazwySkrocone::ZastosujUstawieniaDomyslne()
{
    UstawJakTworzycSkrot(0);
    CzyPolskieZnaki = true;
    CzyMaleLitery = true;
    UstawZnakiSpecjalne(QString());
    UstawSpacjeZamienicNaZnak(u' ');
    UstawInneSeparatory(u"'\""_s);
    UstawMinDlugosc(1);
    UstawMaxDlugosc(12);
    SpacjeUsunacPrzyPorownaniu = false;
}

void TDmQORNazwySkrocone::UstawJakTworzycSkrot(int v)
{
    ++FWersjaUstawien;
    FJakTworzycSkrot = std::clamp(v, 0, 1);
}

void TDmQORNazwySkrocone::UstawZnakiSpecjalne(const QString& v)
{
    ++FWersjaUstawien;
    FZnakiSpecjalne = ZnakiSpelniajace(v, true, QString());
    UstawSpacjeZamienicNaZnak(FSpacjeZamienicNaZnak);
    UstawInneSeparatory(FInneSeparatory);
}

void TDmQORNazwySkrocone::UstawSpacjeZamienicNaZnak(QChar v)
{
    ++FWersjaUstawien;
    const auto dozwolony = [this](QChar c) { return c.isNull() || c == u' ' || FZnakiSpecjalne.contains(c); };
    if (dozwolony(v))
        FSpacjeZamienicNaZnak = v;
    else if (!dozwolony(FSpacjeZamienicNaZnak))
        FSpacjeZamienicNaZnak = FZnakiSpecjalne.isEmpty() ? QChar() : FZnakiSpecjalne[0];
}

void TDmQORNazwySkrocone::UstawInneSeparatory(const QString& v)
{
    ++FWersjaUstawien;
    FInneSeparatory = ZnakiSpelniajace(v, false, FZnakiSpecjalne);
}

void TDmQORNazwySkrocone::UstawMinDlugosc(int v)
{
    ++FWersjaUstawien;
    FMinDlugosc = std::clamp(v, 1, 40);
    FMaxDlugosc = std::max(FMaxDlugosc, FMinDlugosc);
}

void TDmQORNazwySkrocone::UstawMaxDlugosc(int v)
{
    ++FWersjaUstawien;
    FMaxDlugosc = std::clamp(v, 5, 40);
    FMinDlugosc = std::min(FMinDlugosc, FMaxDlugosc);
}

void TDmQORNazwySkrocone::WczytajUstawienia()
{
    TMConfig konfiguracja;
    PodajBazeDanych()->WczytajKonfiguracje(konfiguracja, u"NazwaSkrocona"_s);
    const auto klucz = [&konfiguracja](const char16_t* nazwa) {
        return konfiguracja.FindParam(QString::fromUtf16(nazwa));
    };
    bool jest = false;
    if (auto* p = klucz(u"JakTworzycSkrot")) {
        UstawJakTworzycSkrot(p->GetAsInteger());
        jest = true;
    }
    if (auto* p = klucz(u"CzyPolskieZnaki")) {
        CzyPolskieZnaki = p->GetAsInteger() != 0;
        jest = true;
    }
    if (auto* p = klucz(u"CzyMaleLitery")) {
        CzyMaleLitery = p->GetAsInteger() != 0;
        jest = true;
    }
    if (auto* p = klucz(u"ZnakiSpecjalne")) {
        UstawZnakiSpecjalne(TxTools::Trim(p->GetAsString()));
        jest = true;
    }
    if (auto* p = klucz(u"SpacjeZamienicNaZnak")) {
        UstawSpacjeZamienicNaZnak(ZnakAnsi(p->GetAsInteger()));
        jest = true;
    }
    if (auto* p = klucz(u"InneSeparatory")) {
        UstawInneSeparatory(TxTools::Trim(p->GetAsString()));
        jest = true;
    }
    if (auto* p = klucz(u"MinDlugosc")) {
        UstawMinDlugosc(p->GetAsInteger());
        jest = true;
    }
    if (auto* p = klucz(u"MaxDlugosc")) {
        UstawMaxDlugosc(p->GetAsInteger());
        jest = true;
    }
    if (auto* p = klucz(u"SpacjeUsunacPrzyPorownaniu")) {
        SpacjeUsunacPrzyPorownaniu = p->GetAsInteger() != 0;
        jest = true;
    }
    if (jest)
        return;

    // The older settings of the goods lists.
    konfiguracja = TMConfig();
    PodajBazeDanych()->WczytajKonfiguracje(konfiguracja, u"Wykazy"_s);
    const auto* jak = klucz(u"JakTworzycSkrotTowaru");
    UstawJakTworzycSkrot(jak && jak->GetAsInteger() != 0 ? 1 : 0);
    CzyPolskieZnaki = true;
    CzyMaleLitery = true;
    UstawZnakiSpecjalne(QString());
    if (const auto* spacje = klucz(u"SpacjeWSkrocie")) {
        const int v = spacje->GetAsInteger();
        UstawSpacjeZamienicNaZnak(v == 2 ? QChar(u'_') : v == 1 ? QChar() : QChar(u' '));
    }
    UstawInneSeparatory(u"'\""_s);
    UstawMinDlugosc(1);
    if (const auto* max = klucz(u"MaxSkrotTowaru"))
        UstawMaxDlugosc(max->GetAsInteger());
}

TDmQORNazwySkrocone::TRegulaSkrotu TDmQORNazwySkrocone::ZlamanaRegula(QStringView n) const
{
    const bool spacja = FSpacjeZamienicNaZnak == u' ';
    const auto zawiera = [&n](const auto& warunek) { return std::any_of(n.begin(), n.end(), warunek); };
    if (n.isEmpty())
        return TRegulaSkrotu::Pusty;
    if (n.size() < FMinDlugosc)
        return TRegulaSkrotu::ZaKrotki;
    if (n.size() > FMaxDlugosc)
        return TRegulaSkrotu::ZaDlugi;
    // Every name saved is checked a few times, and most are short and of ASCII letters: a space is told
    // before the list of the other signs allowed is searched, two spaces side by side without a search for
    // the pair, and ASCII, which has no Polish letter and no lower-case letter outside a to z, without a
    // search of those lists.
    if (zawiera([&](QChar c) {
            return !CzyLiteraLubCyfra(c) && !(spacja && c == u' ') && !FZnakiSpecjalne.contains(c);
        }))
        return TRegulaSkrotu::Niedozwolone;
    if (spacja && std::adjacent_find(n.begin(), n.end(),
                                     [](QChar a, QChar b) { return a == u' ' && b == u' '; }) != n.end())
        return TRegulaSkrotu::PodwojneSpacje;
    if (!CzyPolskieZnaki && zawiera([](QChar c) { return c.unicode() >= 128 && PolskieLitery.contains(c); }))
        return TRegulaSkrotu::Polskie;
    if (!CzyMaleLitery && zawiera([](QChar c) {
            const char16_t u = c.unicode();
            return u < 128 ? u >= u'a' && u <= u'z' : MaleLitery.contains(c);
        }))
        return TRegulaSkrotu::Male;
    return TRegulaSkrotu::Brak;
}

bool TDmQORNazwySkrocone::CzySkrotPoprawny(const QString& skrot) const
{
    return ZlamanaRegula(TxTools::TrimView(skrot)) == TRegulaSkrotu::Brak;
}

bool TDmQORNazwySkrocone::SprawdzSkrot(const QString& skrot, QString& komunikat, bool kodDodatkowy) const
{
    const QString n = TxTools::Trim(skrot);
    komunikat = Tekst(u"Skrot"_s, u"Skrót "_s) +
                (kodDodatkowy ? Tekst(u"KoduDodAp"_s, u"kodu dodatkowego '"_s) : u"'"_s) + n + u"' "_s;
    switch (ZlamanaRegula(n)) {
    case TRegulaSkrotu::Pusty:
        komunikat += Tekst(u"Pusty"_s, u"nie został wpisany"_s);
        return false;
    case TRegulaSkrotu::ZaKrotki:
        komunikat += Tekst(u"ZaKrotki"_s, u"jest za krótki. Powinien mieć przynajmniej długość "_s) +
                     QString::number(FMinDlugosc);
        return false;
    case TRegulaSkrotu::ZaDlugi:
        komunikat += Tekst(u"ZaDlugi"_s, u"jest za długi. Powinien mieć najwyżej długość "_s) +
                     QString::number(FMaxDlugosc);
        return false;
    case TRegulaSkrotu::Niedozwolone:
        komunikat += Tekst(u"Niedozwolone"_s, u"zawiera niedozwolone znaki"_s);
        return false;
    case TRegulaSkrotu::PodwojneSpacje:
        komunikat += Tekst(u"PodwojneSpacje"_s, u"zawiera sąsiadujące podwójne znaki odstępu"_s);
        return false;
    case TRegulaSkrotu::Polskie:
        komunikat += Tekst(u"Polskie"_s, u"zawiera polskie znaki"_s);
        return false;
    case TRegulaSkrotu::Male:
        komunikat += Tekst(u"Male"_s, u"zawiera małe litery"_s);
        return false;
    case TRegulaSkrotu::Brak:
        break;
    }
    komunikat += Tekst(u"Poprawny"_s, u"jest poprawny"_s);
    return true;
}

TDmQORNazwySkrocone::TUzycieWTowarze
TDmQORNazwySkrocone::UzycieWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu) const
{
    if (towar == nullptr || skrot.isEmpty())
        return TUzycieWTowarze::Wolny;
    if (indeksKodu >= 0 && PorownajSkroty(skrot, towar->PodajSkrot()))
        return TUzycieWTowarze::KodGlowny;
    const int ile = towar->PodajLiczbeKodowDod();
    for (int i = 0; i < ile; ++i)
        if (i != indeksKodu && PorownajSkroty(skrot, towar->PodajSkrotKoduDod(i)))
            return TUzycieWTowarze::KodDodatkowy;
    return TUzycieWTowarze::Wolny;
}

bool TDmQORNazwySkrocone::CzySkrotWolnyWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu,
                                                QString& komunikat)
{
    const QString n = TxTools::Trim(skrot);
    const bool kodDodatkowy = indeksKodu >= 0;
    komunikat = Tekst(u"Skrot"_s, u"Skrót "_s) +
                (kodDodatkowy ? Tekst(u"KoduDodAp"_s, u"kodu dodatkowego '"_s) : u"'"_s) + n + u"' "_s;
    switch (UzycieWTowarze(n, towar, indeksKodu)) {
    case TUzycieWTowarze::KodGlowny:
        komunikat += Tekst(u"UzywanyGlowny"_s, u"jest używany dla kodu głównego tego samego towaru"_s);
        return false;
    case TUzycieWTowarze::KodDodatkowy:
        komunikat += Tekst(u"UzywanyDla"_s, u"jest używany dla "_s) +
                     (kodDodatkowy ? Tekst(u"Innego"_s, u"innego "_s) : QString()) +
                     Tekst(u"UzywanyDod"_s, u"kodu dodatkowego tego samego towaru"_s);
        return false;
    case TUzycieWTowarze::Wolny:
        break;
    }
    komunikat += Tekst(u"WolnyWTowarze"_s, u" nie jest używany dla innych kodów tego samego towaru"_s);
    return true;
}

bool TDmQORNazwySkrocone::CzySkrotWolnyWTowarze(const QString& skrot, TDmQORTowar* towar, int indeksKodu) const
{
    return UzycieWTowarze(Przyciety(skrot), towar, indeksKodu) == TUzycieWTowarze::Wolny;
}

const QString& TDmQORNazwySkrocone::TekstSzukania(bool bezSpacji, bool zPominieciem)
{
    // The text depends only on the two switches; built once for each, as every goods item saved asks a few
    // times.
    static const auto teksty = [] {
        std::array<QString, 4> wynik;
        for (int wariant = 0; wariant < 4; ++wariant) {
            const bool spacje = wariant & 2;
            const bool pomijaj = wariant & 1;
            const auto bezSpacji = [spacje](const QString& kolumna) {
                return spacje ? u"REPLACE("_s + kolumna + u", ' ', '')"_s : kolumna;
            };
            const auto pomin = [pomijaj](const QString& kolumna) {
                return pomijaj ? u"\r\nand   "_s + kolumna + u" <> :TowId"_s : QString();
            };
            // Both tables in one statement, at most a row from each; the goods' own short name is reported
            // before an extra code's (Szukaj picks it). An "order by" over the union would sort both halves
            // in temporary trees on every search.
            wynik[wariant] =
                u"/* Wyszukiwanie wolnej nazwy skroconej */\r\n"
                "select * from (select TowId, Nazwa, Aktywny, 0 as ZKoduDod from Towar\r\nwhere "_s +
                bezSpacji(u"Skrot"_s) + u" = :Skrot"_s + pomin(u"TowId"_s) +
                u"\r\norder by TowId limit 1) as G\r\nunion all\r\n"
                "select * from (select T.TowId, T.Nazwa, T.Aktywny, 1 as ZKoduDod from Towar T, KodDod KD\r\n"
                "where T.TowId = KD.TowId and "_s +
                bezSpacji(u"KD.Skrot"_s) + u" = :Skrot"_s + pomin(u"T.TowId"_s) +
                u"\r\norder by KD.TowId limit 1) as D"_s;
        }
        return wynik;
    }();
    return teksty[(bezSpacji ? 2 : 0) + (zPominieciem ? 1 : 0)];
}

QString TDmQORNazwySkrocone::SkrotDoSzukania(const QString& skrot) const
{
    QString k = Przyciety(skrot);
    if (SpacjeUsunacPrzyPorownaniu)
        k.remove(u' ');
    return k;
}

void TDmQORNazwySkrocone::CzytajZawczasu(const QStringList& skroty)
{
    // The search with no goods item left out; at most a row from each table, the lowest id among those of
    // the short name.
    static const auto odczyty = Warianty([](bool wariant) {
        const auto kolumna = [wariant](const QString& k) { return BezSpacji(wariant, k); };
        return TMSqlOdczytZawczasu{
            TekstSzukania(wariant, false),
            u"Skrot"_s,
            {},
            u"select TowId, Nazwa, Aktywny, ZKoduDod, Wartosc from (\r\n"
            "select TowId, Nazwa, Aktywny, 0 as ZKoduDod, "_s +
                kolumna(u"Skrot"_s) + u" as Wartosc,\r\nrow_number() over (partition by "_s +
                kolumna(u"Skrot"_s) + u" order by TowId) as Nr\r\nfrom Towar\r\nwhere "_s +
                kolumna(u"Skrot"_s) +
                u" in (:Lista)\r\nunion all\r\n"
                "select T.TowId, T.Nazwa, T.Aktywny, 1 as ZKoduDod, "_s +
                kolumna(u"KD.Skrot"_s) + u" as Wartosc,\r\nrow_number() over (partition by "_s +
                kolumna(u"KD.Skrot"_s) +
                u" order by T.TowId) as Nr\r\nfrom Towar T, KodDod KD\r\nwhere T.TowId = KD.TowId and "_s +
                kolumna(u"KD.Skrot"_s) + u" in (:Lista)) as W\r\nwhere Nr = 1"_s};
    });
    QVariantList wartosci;
    for (const QString& skrot : skroty) {
        const QString k = SkrotDoSzukania(skrot);
        if (!k.isEmpty())
            wartosci.append(k);
    }
    const TMSqlOdczytZawczasu& odczyt = odczyty[SpacjeUsunacPrzyPorownaniu ? 1 : 0];
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    polaczenie.UstawKluczOdczytu(odczyt.Sql, u"Skrot"_s, u"TowId"_s, TabeleSzukania);
    odczyt.Przeczytaj(polaczenie, wartosci);
}

void TDmQORNazwySkrocone::CzytajWolneZawczasu(const std::vector<TSeriaSkrotow>& serie)
{
    // A series walks past a name stored goods items hold; the names past those read are read, for all the
    // series at once, as many as its records still need and two more, twice as many at each round: names
    // alike once shortened walk past a hundred numbers in a large database, and a few rounds reach them. The
    // rounds are bounded: a series still short then asks as before.
    constexpr int NajwiecejRund = 8;
    TMSqlPolaczenie& polaczenie = PolaczenieSzukania();
    const QString& sql = TekstSzukania(SpacjeUsunacPrzyPorownaniu, false);
    std::vector<int> nastepny(serie.size(), 0);
    std::vector<int> wolne(serie.size(), 0);
    for (int runda = 0; runda <= NajwiecejRund; ++runda) {
        QStringList doOdczytu;
        for (size_t s = 0; s < serie.size(); ++s) {
            const TSeriaSkrotow& seria = serie[s];
            while (wolne[s] < seria.Ile) {
                const QString kandydat = seria.Kandydat(nastepny[s]);
                if (kandydat.isEmpty())
                    break;
                const QString k = SkrotDoSzukania(kandydat);
                if (!k.isEmpty() &&
                    !polaczenie.CzyOdczytZachowany(sql, TMSqlParametryWgKolejnosci{{u"Skrot"_s, k}})) {
                    if (runda < NajwiecejRund)
                        for (int n = nastepny[s], ile = (seria.Ile - wolne[s] + 2) << runda; ile > 0; ++n, --ile) {
                            QString dalszy = seria.Kandydat(n);
                            if (dalszy.isEmpty())
                                break;
                            doOdczytu.append(std::move(dalszy));
                        }
                    break;
                }
                if (SzukajSkrotu(kandydat, nullptr, false, -1) < 0)
                    ++wolne[s];
                ++nastepny[s];
            }
        }
        if (doOdczytu.isEmpty())
            return;
        CzytajZawczasu(doOdczytu);
    }
}

void TDmQORNazwySkrocone::CzytajZawczasuWlasne(const QVariantList& idy, bool naZadanie)
{
    if (naZadanie) {
        FWlasneNaZadanie.Odloz(0, idy, [this](const QVariantList& odlozone) {
            CzytajZawczasuWlasne(odlozone);
            PodajBazeDanych()->GetPolaczenie().WyslijOdczyty();
        });
        FKodyPrzeczytane = std::exchange(FKodyCzesci, {});
        return;
    }
    // Read now, it stands in place of a read an earlier batch put off: that one's ids are not these.
    FWlasneNaZadanie.Odloz(0, {}, {});
    FKodyCzesci.clear();
    static const auto odczyty =
        Warianty([](bool wariant) { return OdczytWlasnych(TekstSzukania(wariant, true), wariant); });
    const TMSqlOdczytZawczasu& odczyt = odczyty[SpacjeUsunacPrzyPorownaniu ? 1 : 0];
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    polaczenie.UstawKluczOdczytu(odczyt.Sql, u"Skrot"_s, u"TowId"_s, TabeleSzukania);
    odczyt.PrzeczytajPary(polaczenie, idy, u"Skrot"_s, QMetaType::fromType<QString>());
}

void TDmQORNazwySkrocone::CzytajKodyZawczasu(const QVariantList& idy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Taken before the statement runs: a write meanwhile makes what it reads stale.
    const quint64 od = polaczenie.PoczatekOdczytuZawczasu();
    if (od == 0 || idy.isEmpty())
        return;
    // Read now, it stands in place of a read an earlier batch put off: that one's ids are not these.
    FWlasneNaZadanie.Odloz(0, {}, {});
    for (const QVariant& id : idy)
        FKodyCzesci.insert(id.toInt());
    static const std::array<QString, 2> teksty{KodyZPosiadaczami(false), KodyZPosiadaczami(true)};
    const QString& szukanie = TekstSzukania(SpacjeUsunacPrzyPorownaniu, true);
    polaczenie.UstawKluczOdczytu(TDmQORTowar::TekstKodowDod(), u"TowId"_s, u"TowId"_s, {u"KodDod"_s});
    polaczenie.UstawKluczOdczytu(szukanie, u"Skrot"_s, u"TowId"_s, TabeleSzukania);
    // The cells of a row: each half's holder (its id, name, whether it is active and its literal of
    // ZKoduDod), the code's columns, the name sought, the halves' ids again and the goods item's id.
    constexpr int Polowa = 4, PoKodzie = 4;
    struct TZebraneKody {
        QStringList NazwyKodu;
        QList<TMFieldType> TypyKodu, TypySzukania;
        QHash<qint64, QList<QVariantList>> Kody;
        // By the goods item and the name sought, in the order found; a name a goods item's codes hold twice
        // is one pair.
        std::vector<std::pair<std::pair<qint64, QString>, QList<QVariantList>>> Pary;
        QSet<std::pair<qint64, QString>> ZnanePary;
    };
    auto zebrane = std::make_shared<TZebraneKody>();
    TMSqlOdczytZawczasu::CzytajListePozniej(
        polaczenie, teksty[SpacjeUsunacPrzyPorownaniu ? 1 : 0], idy,
        [zebrane](TMSqlKursor& kursor) {
            const int kolumny = kursor.GetLiczbaKolumn() - 2 * Polowa - PoKodzie;
            if (zebrane->NazwyKodu.isEmpty()) {
                for (int k = 0; k < kolumny; ++k) {
                    zebrane->NazwyKodu.append(kursor.GetNazwaKolumny(2 * Polowa + k));
                    zebrane->TypyKodu.append(kursor.GetTypKolumny(2 * Polowa + k));
                }
                for (int k = 0; k < Polowa; ++k)
                    zebrane->TypySzukania.append(kursor.GetTypKolumny(k));
            }
            QVariantList w;
            while (kursor.Nastepny(w)) {
                const qint64 id = w.value(w.size() - 1).toLongLong();
                zebrane->Kody[id].append(w.mid(2 * Polowa, kolumny));
                const QString szukany = w.value(2 * Polowa + kolumny).toString();
                if (szukany.isEmpty() || zebrane->ZnanePary.contains({id, szukany}))
                    continue;
                zebrane->ZnanePary.insert({id, szukany});
                QList<QVariantList> wiersze;
                for (int polowa = 0; polowa < 2; ++polowa)
                    if (const int p = polowa * Polowa; !w.value(p).isNull())
                        wiersze.append(w.mid(p, Polowa));
                zebrane->Pary.push_back({{id, szukany}, std::move(wiersze)});
            }
        },
        [zebrane, &polaczenie, idy, od, szukanie] {
            const auto wpis = [&](const QStringList& nazwy, const QList<TMFieldType>& typy,
                                  QList<QVariantList> w) {
                auto nowy = polaczenie.NowyWpisOdczytu();
                nowy->Nazwy = nazwy;
                nowy->Typy = typy;
                nowy->Wiersze = std::move(w);
                nowy->Od = od;
                return nowy;
            };
            // No cursor came (a rollback dropped the read): nothing is kept.
            if (zebrane->NazwyKodu.isEmpty())
                return;
            // Bound as the codes' load and the search bind them.
            std::vector<TMSqlParametryWgKolejnosci> parametry;
            std::vector<TMSqlPolaczenie::TZachowywany> kody;
            parametry.reserve(size_t(idy.size()));
            for (const QVariant& id : idy) {
                const qint64 towId = id.toLongLong();
                parametry.push_back(TMSqlParametryWgKolejnosci{{u"TowId"_s, qlonglong(towId)}});
                kody.push_back({&parametry.back(),
                                wpis(zebrane->NazwyKodu, zebrane->TypyKodu, zebrane->Kody.value(towId))});
            }
            polaczenie.ZachowajOdczyty(TDmQORTowar::TekstKodowDod(), kody);
            static const QStringList nazwySzukania{u"TowId"_s, u"Nazwa"_s, u"Aktywny"_s, u"ZKoduDod"_s};
            std::vector<TMSqlParametryWgKolejnosci> parametryPar;
            std::vector<TMSqlPolaczenie::TZachowywany> pary;
            parametryPar.reserve(zebrane->Pary.size());
            for (auto& [para, wiersze] : zebrane->Pary) {
                parametryPar.push_back(
                    TMSqlParametryWgKolejnosci{{u"Skrot"_s, para.second}, {u"TowId"_s, int(para.first)}});
                pary.push_back(
                    {&parametryPar.back(), wpis(nazwySzukania, zebrane->TypySzukania, std::move(wiersze))});
            }
            polaczenie.ZachowajOdczyty(szukanie, pary);
        });
}

void TDmQORNazwySkrocone::ZachowajSkrotDodanego(const QString& skrot, int towId, const QString& nazwa,
                                                bool aktywny)
{
    const QString k = SkrotDoSzukania(skrot);
    if (k.isEmpty())
        return;
    // The goods rows' half gives it, and no extra code of another goods item holds the name.
    PolaczenieSzukania().ZachowajOdczytZnany(TekstSzukania(SpacjeUsunacPrzyPorownaniu, false),
                                             TMSqlParametryWgKolejnosci{{u"Skrot"_s, k}},
                                             {{qlonglong(towId), nazwa, qlonglong(aktywny ? 1 : 0), qlonglong(0)}});
}

bool TDmQORNazwySkrocone::CzySkrotyDodanychWolne(const QStringList& skroty)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (polaczenie.CzyTransakcjaWidziTylkoSwoje())
        return true;
    QStringList lista;
    QVariantMap parametry;
    for (const QString& skrot : skroty) {
        if (const QString k = SkrotDoSzukania(skrot); !k.isEmpty()) {
            const QString p = u"S"_s + QString::number(lista.size());
            lista << u':' + p;
            parametry.insert(p, k);
        }
    }
    if (lista.isEmpty())
        return true;
    // A goods item holding the name by its row and by an extra code is one holder.
    QString sql;
    if (SpacjeUsunacPrzyPorownaniu) {
        // The names without spaces have no index: one read of each table.
        const QString w = u" in ("_s + lista.join(u", "_s) + u')';
        const QString skrot = BezSpacji(true, u"Skrot"_s);
        const QString skrotKodu = BezSpacji(true, u"KD.Skrot"_s);
        sql = u"select S from (select "_s + skrot + u" as S, TowId from Towar where "_s + skrot + w +
              u"\r\nunion\r\nselect "_s + skrotKodu + u", KD.TowId from KodDod KD where "_s + skrotKodu + w +
              u") as W group by S having count(*) > 1"_s;
    } else {
        // Each name by probes of the two short names' indexes: a list of a batch's names given to an "in"
        // would have the planner read both whole tables, at every batch.
        sql = u"select S from (values ("_s + lista.join(u"), ("_s) +
              u")) as V(S) where (select count(*) from (select TowId from Towar where Skrot = V.S\r\nunion\r\n"
              "select TowId from KodDod where Skrot = V.S) as W) > 1"_s;
    }
    const auto kursor = polaczenie.Otworz(sql, parametry);
    QVariantList wiersz;
    return !kursor->Nastepny(wiersz);
}

TMSqlPolaczenie& TDmQORNazwySkrocone::PolaczenieSzukania()
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (FPolaczenieRegul != &polaczenie) {
        // The connection keeps its watches and what it is told of a text for good: both are asked of it once.
        // Any write of the connection to the tables the search reads from here on is marked.
        polaczenie.ObserwujZapisy(u"Towar"_s, u"TowId"_s);
        polaczenie.ObserwujZapisy(u"KodDod"_s, u"TowId"_s);
        FPolaczenieRegul = &polaczenie;
        FRegulyUstawione = 0;
        FOstatnie.clear();
    }
    return polaczenie;
}

TDmQORNazwySkrocone::TZnakDanych TDmQORNazwySkrocone::ZnakDanych()
{
    TMSqlPolaczenie& polaczenie = PolaczenieSzukania();
    if (!polaczenie.CzyOdczytyTrwaja())
        return {};
    const TMSqlPolaczenie::TZnakZapisow znak = polaczenie.PodajZnakZapisow();
    return {znak.Transakcja, znak.Zapis};
}

bool TDmQORNazwySkrocone::CzyDaneTeSame(const TZnakDanych& znak)
{
    // The search reads the goods rows and the extra codes alone: a record's writes to other tables in
    // between (a code subsystem, a parameter, a supplier it adds) leave its answers standing. Other sessions'
    // commits stay unseen only while the transaction's reads hold (SQLite's own transaction, or the read
    // buffer answering them again), and a rollback to a savepoint or the transaction's end moves the mark.
    TMSqlPolaczenie& polaczenie = PolaczenieSzukania();
    if (znak.Transakcja == 0)
        return false;
    // A record asks again and again with no statement in between: where the data version (0 where not known,
    // which no mark's write is) and the transaction are as they were, this connection wrote nothing since,
    // and the tables written need no look. The version alone misses a transaction ended by releasing the
    // savepoint that began it and another begun by a savepoint.
    if (polaczenie.PodajWersjeDanych() == znak.Zapis &&
        polaczenie.PodajZnakZapisow().Transakcja == znak.Transakcja)
        return true;
    return polaczenie.CzyOdczytyTrwaja() &&
           polaczenie.BezZapisowOd({znak.Transakcja, znak.Zapis}, TabeleOdczytu, -1);
}

int TDmQORNazwySkrocone::Szukaj(const QString& sql, const QString& skrot, int pominTowId, int& aktywny,
                                QString& nazwa, bool& wKodzieDod)
{
    // A goods item with its extra codes asks a few names; those of earlier data are no answer.
    constexpr size_t NajwiecejSzukan = 8;
    TMSqlPolaczenie& polaczenie = PolaczenieSzukania();
    auto znane = std::find_if(FOstatnie.begin(), FOstatnie.end(), [&](const TOstatnieSzukanie& o) {
        return o.Skrot == skrot && o.PominTowId == pominTowId && o.Sql == sql;
    });
    // Those of earlier data, not asked again, are let go rather than looked into.
    if (!FOstatnie.empty() && !CzyDaneTeSame(FZnakOstatnich)) {
        FOstatnie.clear();
        znane = FOstatnie.end();
    }
    if (FOstatnie.empty())
        FZnakOstatnich = ZnakDanych();
    const bool znaleziona = znane != FOstatnie.end();
    if (!znaleziona) {
        // Kept only once read: a search that failed is no answer.
        TOstatnieSzukanie o;
        o.Sql = sql;
        o.Skrot = skrot;
        o.PominTowId = pominTowId;
        TMSqlParametryWgKolejnosci wartosci{{u"Skrot"_s, skrot}};
        if (pominTowId >= 0)
            wartosci.Dodaj(u"TowId"_s, pominTowId);
        // At most a row from each table: the goods' own short name ranks before an extra code's. A run's
        // buffer keeps the answer until a write names this short name or a goods item found.
        const unsigned wariant = 1u << ((SpacjeUsunacPrzyPorownaniu ? 2 : 0) + (pominTowId >= 0 ? 1 : 0));
        if ((FRegulyUstawione & wariant) == 0) {
            polaczenie.UstawKluczOdczytu(sql, u"Skrot"_s, u"TowId"_s, TabeleSzukania);
            // Leaving a goods item out is the search without it: one the batch is saving is found there,
            // from the answer its own writes do not change.
            if (pominTowId >= 0)
                polaczenie.UstawOdczytBezWiersza(sql, TekstSzukania(SpacjeUsunacPrzyPorownaniu, false),
                                                 u"TowId"_s);
            FRegulyUstawione |= wariant;
        }
        const auto kursor = polaczenie.Otworz(sql, wartosci);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            const bool zKoduDod = w.value(3).toLongLong() != 0;
            if (o.Id >= 0 && (zKoduDod || !o.WKodzieDod))
                continue;
            o.Id = int(w.value(0).toLongLong());
            o.Nazwa = TxTools::Trim(w.value(1).toString());
            o.Aktywny = int(w.value(2).toLongLong());
            o.WKodzieDod = zKoduDod;
        }
        if (FOstatnie.size() >= NajwiecejSzukan)
            FOstatnie.erase(FOstatnie.begin());
        znane = FOstatnie.insert(FOstatnie.end(), std::move(o));
    }
    const TOstatnieSzukanie& o = *znane;
    if (o.Id < 0)
        return -1;
    aktywny = o.Aktywny;
    nazwa = o.Nazwa;
    wKodzieDod = o.WKodzieDod;
    return o.Id;
}

int TDmQORNazwySkrocone::ZnajdzTowarZeSkrotem(const QString& skrot, QString& komunikat, bool kodDodatkowy,
                                              int pominTowId)
{
    return SzukajSkrotu(skrot, &komunikat, kodDodatkowy, pominTowId);
}

int TDmQORNazwySkrocone::ZnajdzZajetySkrot(const QString& skrot, QString& komunikat, bool kodDodatkowy,
                                           int pominTowId)
{
    return SzukajSkrotu(skrot, &komunikat, kodDodatkowy, pominTowId, false);
}

int TDmQORNazwySkrocone::ZnajdzZajetySkrot(const QString& skrot, int pominTowId)
{
    return SzukajSkrotu(skrot, nullptr, false, pominTowId, false);
}

int TDmQORNazwySkrocone::SzukajSkrotu(const QString& skrot, QString* komunikat, bool kodDodatkowy,
                                      int pominTowId, bool opisBraku)
{
    if (komunikat)
        komunikat->clear();
    const QString k = SkrotDoSzukania(skrot);
    if (TxTools::TrimView(skrot).isEmpty()) {
        if (komunikat && opisBraku)
            *komunikat = Tekst(u"PustaNazwa"_s, u"Pusta nazwa skrócona"_s);
        return -1;
    }
    const QString& sql = TekstSzukania(SpacjeUsunacPrzyPorownaniu, pominTowId >= 0);
    // The extra codes' names of a goods item whose record gives extra codes were read with its part: their
    // checks wait for nothing put off.
    if (pominTowId >= 0 && !(kodDodatkowy && FKodyPrzeczytane.contains(pominTowId)))
        FWlasneNaZadanie.Przed(pominTowId);

    int aktywny = 0;
    bool wKodzieDod = false;
    QString nazwa;
    const int id = Szukaj(sql, k, pominTowId, aktywny, nazwa, wKodzieDod);
    if (komunikat == nullptr || (id < 0 && !opisBraku))
        return id;
    if (id >= 0 && !wKodzieDod) {
        *komunikat = Poczatek(kodDodatkowy) + k + Tekst(u"JestUzywany"_s, u"' jest już używany przez "_s) +
                     (aktywny == 0 ? Tekst(u"Usuniety"_s, u"usunięty "_s) : QString()) +
                     Tekst(u"Towar"_s, u"towar ["_s) + QString::number(id) + u"]: "_s + nazwa;
        return id;
    }
    if (id >= 0) {
        *komunikat = Poczatek(kodDodatkowy) + k +
                     Tekst(u"JestUzywanyDod"_s, u"' jest już używany przez jeden z kodów dodatkowych "_s) +
                     (aktywny == 0 ? Tekst(u"Usunietego"_s, u"usuniętego "_s) : QString()) +
                     Tekst(u"Towaru"_s, u"towaru ["_s) + QString::number(id) + u"]: "_s + nazwa;
        return id;
    }
    *komunikat = Tekst(u"NieZnaleziono"_s, u"Nie znaleziono towaru o nazwie skróconej '"_s) + k + u"'"_s;
    return -1;
}

QString TDmQORNazwySkrocone::CzystyTekst(const QString& nazwa) const
{
    // The separators are fixed special characters, never a letter or a digit: most characters need no search.
    const auto odstepem = [this](QChar c, bool litera) {
        return !litera && (c == u'\t' || c == u'\r' || c == u'\n' || FInneSeparatory.contains(c));
    };
    const auto znak = [&](QChar c) { return odstepem(c, CzyLiteraLubCyfra(c)) ? QChar(u' ') : c; };
    // The blanks around the name and those the separators make there are left out before the one pass that
    // writes the kept characters in place: every name saved is cleaned a few times, and a trimmed copy to
    // change first cost as much as the cleaning.
    const QChar* znaki = nazwa.constData();
    qsizetype od = 0;
    qsizetype do_ = nazwa.size();
    while (od < do_ && znak(znaki[od]).unicode() <= 32)
        ++od;
    while (do_ > od && znak(znaki[do_ - 1]).unicode() <= 32)
        --do_;
    QString czysty(do_ - od, Qt::Uninitialized);
    QChar* koniec = czysty.data();
    for (qsizetype i = od; i < do_; ++i) {
        QChar c = znaki[i];
        const bool litera = CzyLiteraLubCyfra(c);
        if (odstepem(c, litera))
            c = u' ';
        if (litera || c == u' ' || FZnakiSpecjalne.contains(c))
            *koniec++ = c;
    }
    czysty.truncate(koniec - czysty.data());
    return czysty;
}

QString TDmQORNazwySkrocone::PolaczoneWyrazy(const QString& nazwa, bool skracajDlugie) const
{
    // A name of letters and digits whose words stand one space apart is its own clean text and its words
    // joined again, unless it is to be shortened: most goods names are, and they are taken as they are.
    const bool zeSpacja = !FSpacjeZamienicNaZnak.isNull();
    if (zeSpacja && (!skracajDlugie || nazwa.size() <= FMaxDlugosc) && CzyProsteWyrazy(nazwa))
        return nazwa;
    // The words are views of the clean text, joined in one text: a name saved is normalised and shortened a few
    // times, and a list with a text for each word cost more than the rest.
    const QString czysty = CzystyTekst(nazwa);
    QVarLengthArray<QStringView, 16> wyrazy;
    qsizetype pelne = 0;
    for (QStringView w : TxTools::TrimView(czysty).tokenize(u' ', Qt::SkipEmptyParts)) {
        const QStringView wyraz = TxTools::TrimView(w);
        if (wyraz.isEmpty())
            break;
        pelne += wyraz.size() + (zeSpacja && !wyrazy.isEmpty() ? 1 : 0);
        wyrazy.append(wyraz);
    }
    const bool skracaj = skracajDlugie && pelne > FMaxDlugosc;
    QString wynik;
    wynik.reserve(pelne);
    for (qsizetype i = 0; i < wyrazy.size(); ++i) {
        if (i > 0 && zeSpacja)
            wynik += u' ';
        // The last word stays whole.
        wynik += skracaj && i + 1 < wyrazy.size() ? wyrazy[i].left(3) : wyrazy[i];
    }
    return wynik;
}

QString TDmQORNazwySkrocone::Dostosuj(QString baza) const
{
    if (!FSpacjeZamienicNaZnak.isNull() && FSpacjeZamienicNaZnak != u' ')
        baza.replace(u' ', FSpacjeZamienicNaZnak);
    if (!CzyPolskieZnaki)
        baza = TxTools::NoPl(baza);
    if (!CzyMaleLitery)
        baza = baza.toUpper();
    return baza;
}

QChar TDmQORNazwySkrocone::ZnakDopelnienia() const
{
    if (!FSpacjeZamienicNaZnak.isNull() && FSpacjeZamienicNaZnak != u' ')
        return FSpacjeZamienicNaZnak;
    return FZnakiSpecjalne.isEmpty() ? QChar(u'0') : FZnakiSpecjalne[0];
}

QString TDmQORNazwySkrocone::Kandydat(const QString& baza, int numer) const
{
    // The base that fits as it is is the unnumbered candidate itself: no copy is made of it.
    if (numer < 1 && baza.size() <= FMaxDlugosc && baza.size() >= FMinDlugosc)
        return baza;
    QString przyrostek;
    if (numer >= 1)
        przyrostek = (FSpacjeZamienicNaZnak.isNull() ? QString() : QString(FSpacjeZamienicNaZnak)) +
                     QString::number(numer);
    QString c = baza;
    const qsizetype miejsce = std::max<qsizetype>(0, FMaxDlugosc - przyrostek.size());
    if (c.size() > miejsce)
        c = TxTools::Trim(c.left(miejsce));
    const QChar dopelnienie = ZnakDopelnienia();
    while (c.size() < FMinDlugosc - przyrostek.size())
        c += dopelnienie;
    return c + przyrostek;
}

QString TDmQORNazwySkrocone::BazaZeSkracaniemWyrazow(const QString& nazwa) const
{
    if (CzyAktualny(FOstatniaBaza, nazwa))
        return FOstatniaBaza.Wynik;
    QString baza = PolaczoneWyrazy(nazwa, FJakTworzycSkrot == 0);
    QString wynik = TxTools::TrimView(baza).isEmpty() ? QString() : Dostosuj(std::move(baza));
    Zapamietaj(FOstatniaBaza, nazwa, wynik);
    return wynik;
}

bool TDmQORNazwySkrocone::CzyAktualny(const TOstatniWynik& o, const QString& tekst) const
{
    return o.Jest && o.Ustawienia == FWersjaUstawien && o.PolskieZnaki == CzyPolskieZnaki &&
           o.MaleLitery == CzyMaleLitery && o.Tekst == tekst;
}

void TDmQORNazwySkrocone::Zapamietaj(TOstatniWynik& o, const QString& tekst, const QString& wynik) const
{
    o = {true, FWersjaUstawien, CzyPolskieZnaki, CzyMaleLitery, tekst, wynik};
}

QString TDmQORNazwySkrocone::NumerowanySkrotZNazwy(const QString& nazwa, int numer) const
{
    const QString b = BazaZeSkracaniemWyrazow(nazwa);
    return b.isEmpty() ? QString() : Kandydat(b, numer);
}

QString TDmQORNazwySkrocone::UtworzSkrotZeSkracaniemWyrazow(const QString& nazwa, TDmQORTowar* towar,
                                                            int indeksKodu, bool szukajWBazie, int pominTowId,
                                                            const QStringList* zajete)
{
    const QString b = BazaZeSkracaniemWyrazow(nazwa);
    if (b.isEmpty())
        return QString();
    const bool kodDodatkowy = indeksKodu >= 0;
    // The names the goods item's other codes hold, taken once for all the numbers tried, as UzycieWTowarze
    // would take them for each; not before a candidate is asked about (that may read the extra codes).
    QVarLengthArray<QString, 8> wTowarze;
    bool wTowarzeWziete = towar == nullptr;
    const auto wolnyWTowarze = [&](QStringView kandydat) {
        if (kandydat.isEmpty())
            return true;
        if (!wTowarzeWziete) {
            wTowarzeWziete = true;
            if (kodDodatkowy)
                wTowarze.append(towar->PodajSkrot());
            const int ile = towar->PodajLiczbeKodowDod();
            for (int i = 0; i < ile; ++i)
                if (i != indeksKodu)
                    wTowarze.append(towar->PodajSkrotKoduDod(i));
        }
        return std::none_of(wTowarze.begin(), wTowarze.end(), [&](const QString& z) {
            return TxTools::TrimView(z).compare(kandydat, Qt::CaseInsensitive) == 0;
        });
    };
    for (int n = kodDodatkowy ? 1 : 0;; ++n) {
        const QString kandydat = Kandydat(b, n);
        if (n >= NumerOstatni)
            return kandydat;
        if (!wolnyWTowarze(TxTools::TrimView(kandydat)))
            continue;
        if (szukajWBazie && SzukajSkrotu(kandydat, nullptr, kodDodatkowy, pominTowId) != -1)
            continue;
        if (zajete && std::any_of(zajete->begin(), zajete->end(),
                                  [&](const QString& z) { return PorownajSkroty(z, kandydat); }))
            continue;
        return kandydat;
    }
}

QString TDmQORNazwySkrocone::ZnormalizowanyTekst(const QString& nazwa)
{
    // An empty text (a file leaving the short name) gives nothing, and leaves the last text normalised kept.
    if (nazwa.isEmpty())
        return QString();
    if (CzyAktualny(FOstatnieNormalizowanie, nazwa))
        return FOstatnieNormalizowanie.Wynik;
    QString baza = PolaczoneWyrazy(nazwa, false);
    QString wynik = TxTools::TrimView(baza).isEmpty() ? QString() : Kandydat(Dostosuj(std::move(baza)), 0);
    Zapamietaj(FOstatnieNormalizowanie, nazwa, wynik);
    return wynik;
}

QString TDmQORNazwySkrocone::UtworzSkrotPrzezObciecie(const QString& nazwa, TDmQORTowar* towar,
                                                      int indeksKodu, bool szukajWBazie, int pominTowId)
{
    // Without a goods item and the search the first candidate is the answer.
    if (towar == nullptr && !szukajWBazie)
        return ZnormalizowanyTekst(nazwa);
    QString baza = PolaczoneWyrazy(nazwa, false);
    if (TxTools::TrimView(baza).isEmpty())
        return QString();
    const QString b = Dostosuj(std::move(baza));
    for (int n = 0;; ++n) {
        const QString kandydat = Kandydat(b, n);
        // Without a goods item no code of it holds the name: no trimmed copy is made for the question.
        if (towar && UzycieWTowarze(Przyciety(kandydat), towar, indeksKodu) != TUzycieWTowarze::Wolny)
            continue;
        if (szukajWBazie && SzukajSkrotu(kandydat, nullptr, indeksKodu >= 0, pominTowId) >= 0)
            continue;
        return kandydat;
    }
}
