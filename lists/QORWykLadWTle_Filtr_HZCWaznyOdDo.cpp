/*
 * Keeps an optional start and an optional end of a period, lets the user pick or clear each,
 * stores them per user and turns them into a SQL condition. Each bound is a date plus a flag, and
 * the date counts only while its flag is set. Bound, field and panel numbers agree throughout: 0
 * is the start, 1 the end. The dialog comes in through ZarejestrujWyborDaty, and until then
 * picking a bound does nothing.
 */
#include "lists/QORWykLadWTle_Filtr_HZCWaznyOdDo.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"

#include <QSettings>
#include <optional>
#include <utility>

namespace
{
// The static lives inside the function, so it is constructed on first use, even when the dialog is
// registered during the start-up of another unit.
TQORWykLadWTle_Filtr_HZCWaznyOdDo::TWyborDaty& WyborDaty()
{
    static TQORWykLadWTle_Filtr_HZCWaznyOdDo::TWyborDaty wybor;
    return wybor;
}

// The lambda looks at the dialog when it is called, not when it is registered here.
[[maybe_unused]] const bool ZgloszonyWyborDaty =
    PunktyRejestracji::Zglos(QStringLiteral("TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty"),
                             [] { return bool(WyborDaty()); });

// Indexed by bound number, like the jest and wartosc arrays of the save and load methods.
const QString WartoscGranicy[2] = {QStringLiteral("WaznyOd"), QStringLiteral("WaznyDo")};

// Below 0.1 is no date, as everywhere the suite keeps dates.
TDateTime CzytajGranice(const QSettings& s, const QString& nazwa)
{
    const QVariant v = s.value(nazwa);
    // A missing value, a value of another type, blank text and text that does not parse all end as
    // a default TDateTime.
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return TDateTime();
    const QString tekst = v.toString().trimmed();
    if (tekst.isEmpty())
        return TDateTime();
    return TdtTools::TryFromString(tekst).value_or(TDateTime());
}
} // namespace

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty(TWyborDaty wybor)
{
    WyborDaty() = std::move(wybor);
}

TQORWykLadWTle_Filtr_HZCWaznyOdDo::TQORWykLadWTle_Filtr_HZCWaznyOdDo(bool domyslnieWidoczny, bool zCzasem)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+P")), ZCzasem(zCzasem)
{
    UstawSkrotTekstem(1, QStringLiteral("Ctrl+K"));
    // Both flags are still false, so these dates do not filter yet; they are what the dialog first
    // shows. 23:59 fits the extra minute that PodajWarunekWaznosciWpisow adds, which makes the
    // limit the next midnight.
    Od = TdtTools::Date();
    Do = ZCzasem ? Od + TDateTime::EncodeTime(23, 59, 0).Value() : Od;
}

quint16 TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajSkrot(int pole) const
{
    // The base class handles the shortcut of field 0; that of field 1 is kept in Skrot2.
    return pole == 1 ? Skrot2 : TQORWykLadWTle_FiltrZPrzyciskiem::PodajSkrot(pole);
}

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::UstawSkrot(int pole, quint16 skrot)
{
    if (pole == 1)
        Skrot2 = skrot;
    else
        TQORWykLadWTle_FiltrZPrzyciskiem::UstawSkrot(pole, skrot);
}

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajEtykiete(int pole, QString& tekst) const
{
    tekst = pole == 0 ? QStringLiteral("Od:") : pole == 1 ? QStringLiteral("Do:") : QString();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCWaznyOdDo::Klonuj() const
{
    // The clone gets the settings but not the bounds, which PrzejmijWartosc carries over.
    return new TQORWykLadWTle_Filtr_HZCWaznyOdDo(CzyDomyslnieWidoczny(), ZCzasem);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    // The cast is valid only for a filter of this class, so it has to stay behind the base class
    // check.
    const auto& inny = static_cast<const TQORWykLadWTle_Filtr_HZCWaznyOdDo&>(filtr);
    Od = inny.Od;
    JestOd = inny.JestOd;
    Do = inny.Do;
    JestDo = inny.JestDo;
    return true;
}

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZapiszDoRejestru(const QString& klucz) const
{
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(klucz);
    const bool jest[2] = {JestOd, JestDo};
    const TDateTime wartosc[2] = {Od, Do};
    for (int i = 0; i < 2; ++i) {
        // Removing first means a cleared bound leaves no old value behind; a missing value is how
        // an unset bound is stored.
        s->remove(WartoscGranicy[i]);
        if (jest[i])
            s->setValue(WartoscGranicy[i], TdtTools::ToString(wartosc[i], TdtTools::dtfCompact));
    }
    s->endGroup();
    Ustawienia::Zapisz(*s);
}

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::OdczytajZRejestru(const QString& klucz)
{
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(klucz);
    // A key that was never written leaves the bounds as they are.
    if (s->childKeys().isEmpty() && s->childGroups().isEmpty()) {
        s->endGroup();
        return;
    }
    bool* jest[2] = {&JestOd, &JestDo};
    TDateTime* wartosc[2] = {&Od, &Do};
    for (int i = 0; i < 2; ++i) {
        const TDateTime v = CzytajGranice(*s, WartoscGranicy[i]);
        *jest[i] = v.Value() >= 0.1;
        // The old date stays when the stored one is absent, so the dialog still has a sensible
        // date to open with.
        if (*jest[i])
            *wartosc[i] = ZCzasem ? v : v.Date();
    }
    s->endGroup();
    // Stored bounds may be in the wrong order. The start wins: from 10 May to 3 May becomes 10 May
    // to 10 May.
    if (JestOd && JestDo && Przed(Do, Od))
        Do = Od;
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                        QString& opis, QString& tekst, QString& podpowiedz,
                                                        bool& zamykany, bool& edytowalny) const
{
    // The base call fills in all outputs first; the ones not set below keep what it gave them.
    TQORWykLadWTle_Filtr::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany,
                                          edytowalny);
    if (n < 0 || n > 1)
        return false;
    opis = n == 0 ? QStringLiteral("Od") : QStringLiteral("Do");
    podpowiedz = n == 0 ? QStringLiteral("Początek przeszukiwanego okresu")
                        : QStringLiteral("Koniec przeszukiwanego okresu");
    tekst = PodajTekstGranicy(n);
    zamykany = CzyGranicaUstawiona(n);
    return true;
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::Kliknij(int pole, TQORWykLadWTle_Abstrakcyjny& /*lista*/)
{
    return (pole == 0 || pole == 1) && WybierzGranice(pole);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::Wyczysc(int pole)
{
    return (pole == 0 || pole == 1) && WyczyscGranice(pole);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::CzyPrzyciskWidoczny(int przycisk) const
{
    return przycisk == 0 || przycisk == 1;
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::CzyPrzyciskAktywny(int przycisk) const
{
    // Button 0 picks a date and button 1 clears it, so the latter is active only with a bound to
    // clear. The methods ending in 2 do the same for the end bound.
    return przycisk == 0 || (przycisk == 1 && JestOd);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::CzyPrzyciskAktywny2(int przycisk) const
{
    return przycisk == 0 || (przycisk == 1 && JestDo);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::KliknijPrzycisk(int przycisk)
{
    return przycisk == 0 ? WybierzGranice(0) : przycisk == 1 && WyczyscGranice(0);
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::KliknijPrzycisk2(int przycisk)
{
    return przycisk == 0 ? WybierzGranice(1) : przycisk == 1 && WyczyscGranice(1);
}

QString TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajOpisPrzycisku(int przycisk) const
{
    if (przycisk == 1)
        return QStringLiteral("Wyczyść");
    return ZCzasem ? QStringLiteral("Wybór daty i czasu") : QStringLiteral("Wybór daty");
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::CzyGranicaUstawiona(int granica) const
{
    return granica == 0 ? JestOd : granica == 1 && JestDo;
}

TDateTime TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajGranice(int granica) const
{
    // Returns the date even when the bound is not set, so ask CzyGranicaUstawiona first.
    return granica == 0 ? Od : Do;
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::Przed(TDateTime a, TDateTime b) const
{
    // Without times two moments of one day count as equal: 18:00 is not after 09:00 of the same
    // day.
    return ZCzasem ? a < b : TdtTools::DateCompare(a, b) < 0;
}

void TQORWykLadWTle_Filtr_HZCWaznyOdDo::UstawGranice(int granica, TDateTime wartosc)
{
    // An empty date only drops the flag; the last date is kept for the next time the dialog opens.
    if (wartosc.Value() < 0.1) {
        (granica == 0 ? JestOd : JestDo) = false;
        return;
    }
    if (granica == 0) {
        Od = wartosc;
        JestOd = true;
        // The bound just set wins and a set opposite bound moves to it. With 5 May to 10 May, a
        // new start of 12 May gives 12 May to 12 May.
        if (JestDo && Przed(Do, Od))
            Do = Od;
    } else {
        Do = wartosc;
        JestDo = true;
        if (JestOd && Przed(Do, Od))
            Od = Do;
    }
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::WyczyscGranice(int granica)
{
    bool& jest = granica == 0 ? JestOd : JestDo;
    // False tells the caller that nothing changed.
    if (!jest)
        return false;
    jest = false;
    return true;
}

bool TQORWykLadWTle_Filtr_HZCWaznyOdDo::WybierzGranice(int granica)
{
    if (!WyborDaty())
        return false;
    // The dialog works on copies, so a cancelled choice leaves the filter as it was.
    TDateTime wartosc = PodajGranice(granica);
    bool ustawiona = CzyGranicaUstawiona(granica);
    const QString tytul = granica == 0 ? QStringLiteral("Początek okresu przeszukiwania")
                                       : QStringLiteral("Koniec okresu przeszukiwania");
    if (!WyborDaty()(wartosc, ustawiona, true, tytul, granica == 1, granica == 0, ZCzasem))
        return false;
    // Accepting with the tick removed passes an empty date, which makes UstawGranice clear the
    // bound.
    UstawGranice(granica, ustawiona ? wartosc : TDateTime());
    return true;
}

QString TQORWykLadWTle_Filtr_HZCWaznyOdDo::PodajTekstGranicy(int granica) const
{
    if (!CzyGranicaUstawiona(granica))
        return QStringLiteral("<bez ograniczeń>");
    const TDateTime v = PodajGranice(granica);
    QString tekst = TdtTools::ToString(v, TdtTools::dtfDate);
    if (ZCzasem)
        tekst += QLatin1Char(' ') + TdtTools::ToString(v, TdtTools::dtfTime);
    return tekst;
}

bool PodajWarunekWaznosciWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    const int i = filtry.ZnajdzRodzaj(19111);
    if (i < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_HZCWaznyOdDo&>(*filtry.Podaj(i));
    if (!f.CzyGranicaUstawiona(0) && !f.CzyGranicaUstawiona(1))
        return false;
    // Price changes count by their start; promotions and cyclic entries while they are still valid.
    const QString typy = QStringLiteral("2, 0)");
    // The text in typy brings its own closing bracket, which is why none follows it in the pieces
    // below.
    if (f.CzyGranicaUstawiona(0)) {
        const TDateTime od = f.CzyZCzasem() ? f.PodajGranice(0) : f.PodajGranice(0).Date();
        const QString s = TdtTools::ToDBField(od, TdtTools::dtfDBDateTime);
        warunek += QStringLiteral("and   ((HW.HarmTyp in (") + typy + QStringLiteral(" and HW.WaznyOd >= ") +
                   s + QStringLiteral(") or\r\n       (HW.HarmTyp not in (") + typy +
                   QStringLiteral(" and HW.WaznyDo >= ") + s + QStringLiteral("))\r\n");
    }
    if (f.CzyGranicaUstawiona(1)) {
        // The limit is exclusive and lies one unit past the chosen end, so the end itself still
        // counts. With times, 14:30 gives WaznyOd < 14:31; with whole days, 3 May gives WaznyOd <
        // 4 May 00:00.
        const TDateTime e = f.CzyZCzasem() ? f.PodajGranice(1) + TDateTime::EncodeTime(0, 1, 0).Value()
                                           : f.PodajGranice(1).Date() + 1.0;
        warunek += QStringLiteral("and   HW.WaznyOd < ") + TdtTools::ToDBField(e, TdtTools::dtfDBDateTime) +
                   QStringLiteral("\r\n");
    }
    return true;
}
