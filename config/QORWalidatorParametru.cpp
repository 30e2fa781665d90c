/*
 * Turns values arriving as text, numbers or dates into a parameter's stored text and back, holding
 * numbers and dates within their bounds in both directions. Powiaz ties the methods to the
 * parameter's events: Koduj writes, Dekoduj reads, and the button, calendar and text handlers go
 * through the parameter's own accessors. The methods branch on Typ, and for writing and reading a
 * type without its own case uses the parameter's default conversion. The folder chooser is a
 * single hook shared by the whole program; until it is set, the folder button changes nothing.
 */
#include "config/QORWalidatorParametru.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace
{
constexpr qint64 NajwiekszyNumer = 999999999;

// A function-local static is constructed on the first call, so the hook is ready even when it is
// used during static initialisation.
TQORWalidatorParametru::TWyborKatalogu& WyborKatalogu()
{
    static TQORWalidatorParametru::TWyborKatalogu wybor;
    return wybor;
}

[[maybe_unused]] const bool ZgloszonyPunktWyborKatalogu = PunktyRejestracji::Zglos(
    QStringLiteral("TQORWalidatorParametru::UstawWyborKatalogu"), [] { return bool(WyborKatalogu()); });

// The whole trimmed text has to be a decimal integer that fits 64 bits; "12a", an empty text or an
// overflow gives the fallback.
qint64 Calkowita(const QString& tekst, qint64 domyslna)
{
    bool ok = false;
    const qint64 v = tekst.trimmed().toLongLong(&ok, 10);
    return ok ? v : domyslna;
}

// A number brought into the range of int; anything not finite reads as 0.
qint64 ZLiczby(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. Truncation goes towards zero, so -2.7 gives -2.
    return qint64(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

int DoInt(qint64 v)
{
    return int(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

// The time of day is cut off, so values and bounds compare as whole days.
std::optional<TDateTime> Dzien(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return std::nullopt;
    const auto d = TdtTools::TryFromString(tekst.trimmed());
    if (!d)
        return std::nullopt;
    return TdtTools::Date(*d);
}

// Unlike std::clamp this stays defined when the bounds are crossed, because the lower one is
// tested first: with 10 and 5, the value 7 gives 10 and 12 gives 5.
template <class T>
T Ogranicz(T v, T dolna, T gorna)
{
    if (v < dolna)
        return dolna;
    if (v > gorna)
        return gorna;
    return v;
}

// The candidate of a whole number given as a number of some kind.
qint64 KandydatCalkowity(int rodzaj, int i, double f, double e, TDateTime d)
{
    // Text is handled by the callers, so the default branch stands for a date, whose day number
    // loses its time part by truncation. The floating kinds are rounded instead.
    switch (rodzaj) {
    case TMCfgParam::mftInteger: return i;
    case TMCfgParam::mftFloat: return ZLiczby(TxfTools::Round(f, 0));
    case TMCfgParam::mftExtended: return ZLiczby(TxfTools::Round(e, 0));
    default: return ZLiczby(d.Value());
    }
}

// Fills the asked kind from a whole number.
void WypelnijCalkowita(qint64 v, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d)
{
    // Just the output of the asked kind is written; the others keep what the caller had in them.
    switch (rodzaj) {
    case TMCfgParam::mftString: t = QString::number(v); break;
    case TMCfgParam::mftInteger: i = DoInt(v); break;
    case TMCfgParam::mftFloat: f = double(v); break;
    case TMCfgParam::mftExtended: e = double(v); break;
    case TMCfgParam::mftDateTime: d = TDateTime(double(v)); break;
    }
}
} // namespace

TQORWalidatorParametru::TQORWalidatorParametru(int typ, const QString& wartoscDomyslna,
                                               const QString& granicaDolna, const QString& granicaGorna)
    : Typ(typ), WartoscDomyslna(wartoscDomyslna.trimmed()), GranicaDolna(granicaDolna.trimmed()),
      GranicaGorna(granicaGorna.trimmed())
{
}

void TQORWalidatorParametru::UstawWyborKatalogu(TWyborKatalogu wybor)
{
    WyborKatalogu() = std::move(wybor);
}

void TQORWalidatorParametru::Powiaz(TMCfgParam& p, const std::shared_ptr<TQORWalidatorParametru>& w)
{
    // The handlers use the parameter passed to them, not p, and the validator's fields are const,
    // so one validator can serve several parameters.
    p.OnEncode = [w](TMCfgParam& q, int r, const QString& t, int i, double f, double e, TDateTime d) {
        w->Koduj(q, r, t, i, f, e, d);
    };
    p.OnDecode = [w](const TMCfgParam& q, int r, QString& t, int& i, double& f, double& e, TDateTime& d) {
        w->Dekoduj(q, r, t, i, f, e, d);
    };
    p.OnBtnClick = [w](TMCfgParam& q, bool& b) { w->KliknijPrzycisk(q, b); };
    p.OnPrepareCalendar = [w](TMCfgParam& q, TMCfgParam::TCalendarRecord& k) { w->PrzygotujKalendarz(q, k); };
    p.OnGetText = [w](TMCfgParam& q, QString& t, bool pokaz) { w->PodajTekst(q, t, pokaz); };
    p.OnSetText = [w](TMCfgParam& q, const QString& t, int i) { w->UstawTekst(q, t, i); };
}

bool TQORWalidatorParametru::TekstNaLiczbe(const QString& tekst, double& wartosc)
{
    const auto v = TxfTools::TryFromString(tekst.trimmed());
    if (!v || !std::isfinite(*v))
        return false;
    // Twelve places match the largest count of decimals a bound may ask for, and rounding removes
    // binary noise before values are compared with bounds.
    wartosc = TxfTools::Round(*v, 12);
    return true;
}

void TQORWalidatorParametru::PodajGraniceDziesietne(QString& dolna, QString& gorna, int& min, int& max) const
{
    min = 1;
    max = 4;
    // Bounds "5|2" and "100|3" give the numbers "5" and "100" with 2 to 3 decimals. Without a "|"
    // or with an unreadable count the preset 1 or 4 stays.
    const auto rozdziel = [](const QString& granica, QString& liczba, int& miejsca) {
        const int kreska = granica.indexOf(u'|');
        liczba = (kreska < 0 ? granica : granica.left(kreska)).trimmed();
        if (kreska >= 0)
            miejsca = std::clamp(DoInt(Calkowita(granica.mid(kreska + 1), miejsca)), 0, 12);
    };
    rozdziel(GranicaDolna, dolna, min);
    rozdziel(GranicaGorna, gorna, max);
    // A lower bound of "5|6" with a plain upper bound would give 6 and 4, so the most is raised to
    // 6.
    max = std::max(max, min);
}

void TQORWalidatorParametru::Koduj(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e,
                                   TDateTime d) const
{
    switch (Typ) {
    case 4: {
        qint64 r = 0;
        // Blank text resets to the default, while unreadable text keeps the stored number: with 7
        // stored, "abc" leaves 7.
        if (rodzaj != TMCfgParam::mftString)
            r = KandydatCalkowity(rodzaj, i, f, e, d);
        else if (t.trimmed().isEmpty())
            r = Calkowita(WartoscDomyslna, 0);
        else
            r = Calkowita(t, Calkowita(p.GetValue(), 0));
        // A missing or unreadable bound falls back to the value itself and so does not limit that
        // side.
        const qint64 dolna = Calkowita(GranicaDolna, r), gorna = Calkowita(GranicaGorna, r);
        // The value is narrowed to int after the bounds, since both are 64-bit until here:
        // "3000000000" without bounds is stored as 2147483647.
        p.SetValue(QString::number(DoInt(Ogranicz(r, dolna, gorna))));
        break;
    }
    case 5: {
        std::optional<TDateTime> r;
        switch (rodzaj) {
        case TMCfgParam::mftString: r = Dzien(t); break;
        case TMCfgParam::mftInteger: r = TDateTime(double(i)); break;
        case TMCfgParam::mftFloat: r = std::isfinite(f) ? std::optional(TDateTime(f)) : std::nullopt; break;
        case TMCfgParam::mftExtended: r = std::isfinite(e) ? std::optional(TDateTime(e)) : std::nullopt; break;
        default: r = d; break;
        }
        // An unreadable or blank date falls back to TdtTools::Date(); neither the stored value nor
        // WartoscDomyslna is consulted for this type.
        TDateTime dzien = TdtTools::Date(r.value_or(TdtTools::Date()));
        const TDateTime najwczesniej = Dzien(GranicaDolna).value_or(dzien);
        const TDateTime najpozniej = Dzien(GranicaGorna).value_or(dzien);
        p.SetValue(TdtTools::ToString(Ogranicz(dzien, najwczesniej, najpozniej), TdtTools::dtfCompact));
        break;
    }
    case 6:
        if (rodzaj == TMCfgParam::mftString) {
            // One trailing backslash is dropped from a given path, so "C:\Dane\" is stored as
            // "C:\Dane"; a blank path takes the default as it stands.
            QString sciezka = t.trimmed();
            if (sciezka.isEmpty())
                sciezka = WartoscDomyslna;
            else if (sciezka.endsWith(u'\\'))
                sciezka.chop(1);
            p.SetValue(sciezka.trimmed());
        } else {
            p.DefaultEncode(rodzaj, t, i, f, e, d);
        }
        break;
    case 8: {
        QString dolna, gorna;
        int min = 1, max = 4;
        PodajGraniceDziesietne(dolna, gorna, min, max);
        double r = 0;
        switch (rodzaj) {
        case TMCfgParam::mftString:
            // The stored number is loaded first and the new text then overwrites it. TekstNaLiczbe
            // leaves r alone on failure, so unreadable text keeps the stored number, or 0 if that
            // cannot be read either.
            TekstNaLiczbe(p.GetValue(), r);
            TekstNaLiczbe(t.trimmed().isEmpty() ? WartoscDomyslna : t, r);
            break;
        case TMCfgParam::mftInteger: r = i; break;
        case TMCfgParam::mftFloat: r = f; break;
        case TMCfgParam::mftExtended: r = e; break;
        default: r = d.Value(); break;
        }
        // This has to precede the bounds, because NaN compares false with both of them and would
        // slip through.
        if (!std::isfinite(r)) {
            r = 0;
            TekstNaLiczbe(p.GetValue(), r);
        }
        double granica = 0;
        // The comparison runs after a successful parse, so an empty or unreadable bound leaves its
        // side open.
        if (TekstNaLiczbe(dolna, granica) && r < granica)
            r = granica;
        else if (TekstNaLiczbe(gorna, granica) && r > granica)
            r = granica;
        p.SetValue(TxfTools::ToDBField(r, min, max));
        break;
    }
    case 9: {
        // Blank means none and is stored as -1. With 12 stored, "abc" keeps 12, "-5" becomes -1
        // and "1000000000" becomes 999999999.
        qint64 r = 0;
        if (rodzaj != TMCfgParam::mftString)
            r = KandydatCalkowity(rodzaj, i, f, e, d);
        else if (t.trimmed().isEmpty())
            r = -1;
        else
            r = Calkowita(t, Calkowita(p.GetValue(), -1));
        p.SetValue(QString::number(Ogranicz<qint64>(r, -1, NajwiekszyNumer)));
        break;
    }
    default:
        p.DefaultEncode(rodzaj, t, i, f, e, d);
    }
}

// Bounds are applied again on reading, so a stored 500 under an upper bound of 100 reads as 100.
// The parameter is const here and its stored text stays as it was.
void TQORWalidatorParametru::Dekoduj(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                     TDateTime& d) const
{
    switch (Typ) {
    case 4: {
        qint64 v = Calkowita(p.GetValue(), 0);
        v = Ogranicz(v, Calkowita(GranicaDolna, v), Calkowita(GranicaGorna, v));
        WypelnijCalkowita(v, rodzaj, t, i, f, e, d);
        break;
    }
    case 5: {
        TDateTime v = Dzien(p.GetValue()).value_or(TdtTools::Date());
        v = Ogranicz(v, Dzien(GranicaDolna).value_or(v), Dzien(GranicaGorna).value_or(v));
        switch (rodzaj) {
        case TMCfgParam::mftString: t = TdtTools::ToString(v, TdtTools::dtfCompact); break;
        case TMCfgParam::mftInteger: i = DoInt(ZLiczby(v.Value())); break;
        case TMCfgParam::mftFloat: f = v.Value(); break;
        case TMCfgParam::mftExtended: e = v.Value(); break;
        case TMCfgParam::mftDateTime: d = v; break;
        }
        break;
    }
    case 8: {
        QString dolna, gorna;
        int min = 1, max = 4;
        PodajGraniceDziesietne(dolna, gorna, min, max);
        double v = 0, granica = 0;
        // Unreadable stored text leaves v at 0, which the bounds then adjust: with a lower bound
        // of 5 it reads as 5.
        TekstNaLiczbe(p.GetValue(), v);
        if (TekstNaLiczbe(dolna, granica) && v < granica)
            v = granica;
        else if (TekstNaLiczbe(gorna, granica) && v > granica)
            v = granica;
        switch (rodzaj) {
        case TMCfgParam::mftString: t = TxfTools::ToString(v, min, max); break;
        case TMCfgParam::mftInteger: i = DoInt(ZLiczby(v)); break;
        case TMCfgParam::mftFloat: f = v; break;
        case TMCfgParam::mftExtended: e = v; break;
        case TMCfgParam::mftDateTime: d = TDateTime(v); break;
        }
        break;
    }
    case 9: {
        const qint64 v = Ogranicz<qint64>(Calkowita(p.GetValue(), -1), -1, NajwiekszyNumer);
        // Mirrors Koduj, which stores blank text as -1; the numeric kinds receive the -1 itself.
        if (rodzaj == TMCfgParam::mftString)
            t = v == -1 ? QString() : QString::number(v);
        else
            WypelnijCalkowita(v, rodzaj, t, i, f, e, d);
        break;
    }
    default:
        p.DefaultDecode(rodzaj, t, i, f, e, d);
    }
}

void TQORWalidatorParametru::KliknijPrzycisk(TMCfgParam& p, bool& wDol) const
{
    switch (Typ) {
    case 4:
        p.SetAsInteger(p.GetAsInteger() + (wDol ? -1 : 1));
        break;
    case 8: {
        const double b = p.GetAsExtended();
        double r = TxfTools::Round(b, 0);
        // The sign of the remainder tells which side the rounding went, so a step lands on the
        // next whole number. From 2.3 (r 2, f 0.3) up gives 3 and down gives 2; from 2.7 (r 3, f
        // -0.3) up gives 3 and down gives 2; from 2 they give 3 and 1.
        const double f = TxfTools::Round(b - r, 6);
        if (wDol && f <= 0)
            r -= 1;
        else if (!wDol && f >= 0)
            r += 1;
        p.SetAsExtended(r);
        // A step the bounds cut short of a whole number is undone.
        const double zapisana = p.GetAsExtended();
        // With an upper bound of 2.5, a step up from 2 is cut to 2.5, which is not whole, so 2 is
        // written back.
        if (TxfTools::Round(zapisana - TxfTools::Round(zapisana, 0), 6) != 0)
            p.SetAsExtended(b);
        break;
    }
    case 6: {
        QString sciezka = p.GetAsString();
        // The hook is tested first because calling an empty std::function throws. The chooser
        // starts from the current path, and wDol carries its answer back.
        wDol = WyborKatalogu() && WyborKatalogu()(sciezka);
        if (wDol)
            p.SetAsString(sciezka);
        break;
    }
    default:
        break;
    }
}

void TQORWalidatorParametru::PrzygotujKalendarz(TMCfgParam& p, TMCfgParam::TCalendarRecord& kalendarz) const
{
    if (Typ != 5)
        return;
    // A bound that reads as no date leaves that side of the calendar as it was.
    if (const auto d = Dzien(GranicaDolna))
        kalendarz.MinDate = d;
    if (const auto d = Dzien(GranicaGorna))
        kalendarz.MaxDate = d;
    kalendarz.Date = p.GetAsDateTime();
}

void TQORWalidatorParametru::PodajTekst(TMCfgParam& p, QString& tekst, bool) const
{
    if (Typ == 5) {
        tekst = TdtTools::ToString(p.GetAsDateTime(), TdtTools::dtfDate);
    } else if (Typ == 7) {
        const QStringList& lista = p.GetDropList();
        // An index outside the list shows the nearest line: with three lines, 7 shows the last.
        // The empty list is handled first, since the clamp would otherwise have an upper limit of
        // -1.
        tekst = lista.isEmpty() ? QString() : lista.at(std::clamp(p.GetAsInteger(), 0, int(lista.size()) - 1));
    } else {
        tekst = p.GetValue();
    }
}

void TQORWalidatorParametru::UstawTekst(TMCfgParam& p, const QString& tekst, int indeks) const
{
    // Reads the same dtfDate format that PodajTekst displays, while the stored text uses
    // dtfCompact; change the two methods together.
    if (Typ == 5)
        p.SetAsDateTime(TdtTools::FromString(tekst, TdtTools::dtfDate));
    else if (Typ == 7) {
        // Type 7 ignores the text and goes by the index; -1 or an index past the end leaves the
        // parameter unchanged.
        if (indeks >= 0 && indeks < p.GetDropList().size())
            p.SetAsInteger(indeks);
    } else
        p.SetAsString(tekst);
}
