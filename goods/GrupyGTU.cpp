/*
 * Holds the GTU codes and descriptions in one constant table and serves the code list, the single
 * lookup and the joined text from it. The joined text is built through the same two public
 * functions that callers use, so the table order decides the order everywhere. Display goes
 * through a callback slot filled from outside by UstawPokazText. The table never changes at run
 * time; the slot does.
 */
#include "goods/GrupyGTU.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace GrupyGTU_detail
{

// Raw UTF-16 pointers let the whole table be constexpr; a QString is made from them on each
// request. The code is held without the "GTU_" prefix, which is added for display.
struct TGrupaGTU {
    const char16_t* Kod;
    const char16_t* Opis;
};

// Some descriptions end with a blank, as the tax report's wording was taken.
constexpr std::array<TGrupaGTU, 13> Grupy{{
    {u"01", u"Dostawa napojów alkoholowych - alkoholu etylowego, piwa, wina, napojów fermentowanych i "
            u"wyrobów pośrednich, w rozumieniu przepisów o podatku akcyzowym."},
    {u"02", u"Dostawa towarów, o których mowa w art. 103 ust. 5aa ustawy. "},
    {u"03", u"Dostawa oleju opałowego w rozumieniu przepisów o podatku akcyzowym oraz olejów smarowych, "
            u"pozostałych olejów o kodach CN od 2710 19 71 do 2710 19 99, z wyłączeniem wyrobów o kodzie CN "
            u"2710 19 85 (oleje białe, parafina ciekła) oraz smarów plastycznych zaliczanych do kodu CN 2710 "
            u"19 99, olejów smarowych o kodzie CN 2710 20 90, preparatów smarowych objętych pozycją CN 3403, "
            u"z wyłączeniem smarów plastycznych objętych tą pozycją. "},
    {u"04", u"Dostawa wyrobów tytoniowych, suszu tytoniowego, płynu do papierosów elektronicznych i wyrobów "
            u"nowatorskich, w rozumieniu przepisów o podatku akcyzowym. "},
    {u"05", u"Dostawa odpadów - wyłącznie określonych w poz. 79-91 załącznika nr 15 do ustawy."},
    {u"06", u"Dostawa urządzeń elektronicznych oraz części i materiałów do nich, wyłącznie określonych w "
            u"poz. 7-9, 59-63, 65, 66, 69 i 94-96 załącznika nr 15 do ustawy."},
    {u"07", u"Dostawa pojazdów oraz części samochodowych o kodach wyłącznie CN 8701 - 8708 oraz CN 8708 10."},
    {u"08", u"Dostawa metali szlachetnych oraz nieszlachetnych - wyłącznie określonych w poz. 1-3 załącznika "
            u"nr 12 do ustawy oraz w poz. 12-25, 33-40, 45, 46, 56 i 78 załącznika nr 15 do ustawy. "},
    {u"09", u"Dostawa leków oraz wyrobów medycznych - produktów leczniczych, środków spożywczych specjalnego "
            u"przeznaczenia żywieniowego oraz wyrobów medycznych, objętych obowiązkiem zgłoszenia, o którym "
            u"mowa w art. 37av ust. 1 ustawy z dnia 6 września 2001 r. - Prawo farmaceutyczne (Dz. U. z 2019 "
            u"r. poz. 499, z późn. zm.)."},
    {u"10", u"Dostawa budynków, budowli i gruntów."},
    {u"11", u"Świadczenie usług w zakresie przenoszenia uprawnień do emisji gazów cieplarnianych, o których "
            u"mowa w ustawie z dnia 12 czerwca 2015 r. o systemie handlu uprawnieniami do emisji gazów "
            u"cieplarnianych (Dz. U. z 2018 r. poz. 1201 i 2538 oraz z 2019 r. poz. 730, 1501 i 1532)."},
    {u"12", u"Świadczenie usług o charakterze niematerialnym - wyłącznie: doradczych, księgowych, prawnych, "
            u"zarządczych, szkoleniowych, marketingowych, firm centralnych (head offices), reklamowych, "
            u"badania rynku i opinii publicznej, w zakresie badań naukowych i prac rozwojowych."},
    {u"13", u"Świadczenie usług transportowych i gospodarki magazynowej - Sekcja H PKWiU 2015 symbol ex "
            u"49.4, ex 52.1."},
}};

// The slot is built on the first call, so static initialisers of other source files can use it
// whatever order they run in. It is returned by reference because the same function serves reading
// and setting.
TPokazText& PokazText()
{
    static TPokazText pokaz;
    return pokaz;
}

// The variable exists for its initialiser, which registers the check during static initialisation.
// The lambda looks at the slot when it is called, so a window set later still counts.
[[maybe_unused]] const bool ZgloszonyPunktPokazText =
    PunktyRejestracji::Zglos(QStringLiteral("TFmQORMemo::PokazText"), [] { return bool(PokazText()); });

} // namespace GrupyGTU_detail

namespace gtu = GrupyGTU_detail;

void PodajKodyGTU(QStringList* lista)
{
    if (lista == nullptr)
        return;
    for (const gtu::TGrupaGTU& g : gtu::Grupy)
        lista->append(QString::fromUtf16(g.Kod));
}

QString PodajOpisGrupyGTU(const QString& kod)
{
    // The stored two-digit form is the one that matches: "01" is found, while "1" and "GTU_01"
    // fall through to the empty text.
    for (const gtu::TGrupaGTU& g : gtu::Grupy)
        if (kod == QString::fromUtf16(g.Kod))
            return QString::fromUtf16(g.Opis);
    return {};
}

QString TekstOpisuGrupGTU()
{
    QStringList kody;
    PodajKodyGTU(&kody);
    QString tekst;
    for (const QString& kod : kody) {
        // The separator goes in front of every entry but the first, so the text neither starts nor
        // ends with an empty line.
        if (!tekst.isEmpty())
            tekst += u"\r\n\r\n"_s;
        // The first entry thus starts as "GTU_01", a line break, then its description.
        tekst += u"GTU_"_s + kod + u"\r\n"_s + PodajOpisGrupyGTU(kod);
    }
    return tekst;
}

void PokazOpisGrupGTU()
{
    // Calling an empty std::function throws, hence the test first. The window's answer is dropped
    // because the text is shown read-only and there is nothing to take back.
    if (gtu::PokazText())
        gtu::PokazText()(TekstOpisuGrupGTU(), u"Opis grup GTU"_s, false, true, QString(), false, true);
}

// A second call replaces the earlier window; an empty function turns the display off again.
void UstawPokazText(TPokazText pokaz)
{
    gtu::PokazText() = std::move(pokaz);
}
